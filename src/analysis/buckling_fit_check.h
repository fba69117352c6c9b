// The check of the hyperbolic fit of the buckling trials before its results are written.
#pragma once


namespace tarno {

// What the hyperbolic fit of the buckling trials formed from their thrusts and head
// deflections, undefined values already replaced as the fit replaces them.
struct BucklingFitTerms {
  bool quotients_finite = true;  // each change of the head deflection over its thrust
  double sxx = 0;                // the sum of squares of the changes about their mean
  double syy = 0;                // the sum of squares of the quotients about their mean
  double dx_max = 0;             // the largest deviation of a change from its mean
  double dy_max = 0;             // the largest deviation of a quotient from its mean
  double a = 0, b = 0, r_squared = 0;
};

// Whether the fit can be reported: every quotient finite, both sums finite and, where
// their deviations are not all zero, normal numbers (squares that fell below the normal
// numbers, or to zero, have lost their digits, and the fit divides by the sums), a, b,
// R-squared and the capacity 1/a (a slope of 0 has none) finite. Otherwise input error
// 93, naming the pile-head loading when a sum fell below the normal numbers (the loading
// changes the head deflection too little), else the maximum compression load (its
// thrusts are too small for the quotients). Called before anything of the buckling
// results is written.
bool Check_Buckling_Fit(const BucklingFitTerms& terms);

}  // namespace tarno
