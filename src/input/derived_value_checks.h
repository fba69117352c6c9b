// Checks of what the run derives from the input values: the geometry of the pile
// sections, and the areas, inertias, stiffnesses, capacities, converted depths and soil
// values formed from them. A value that no pile can have, or one that makes a derived
// quantity too large or too small to be represented as a finite number (an overflow, or
// a division by a number below the smallest normal one), stops the run with input error
// 93, which names the item and prints its input value. Each check runs where its values
// are first derived, before any of them is written to the report or used by a model, so
// that no result of the run is ever an infinite or undefined number.
#pragma once

#include <cstdint>
#include <string_view>

namespace tarno {

// At the END line of the input file, for the values that the input echo, the unit
// conversion and the pile properties derive from the input alone:
// - lengths and depths whose conversion from feet to inches (US customary input)
//   overflows, the pile length, the sum of the section lengths, and a pile too short or
//   too long for the fourth power of its increments to be a usable divisor;
// - the depths of the soil layers: their thicknesses and overlaps (layer_depth_checks.h);
// - the geometry of elastic and elastic-plastic sections (a pipe wall of no thickness or
//   thicker than half the pipe, an embedded pole wider than its drilled hole), their
//   values as divisors, their bending stiffness E x I at the top and the bottom and the
//   yield curvature of an elastic-plastic section, its plastic moment at the top over
//   E x I there;
// - soil strengths and unit weights that are not zero but fall below the smallest
//   normal number once converted to the internal units (every p-y model divides by
//   some);
// - of the studies that are on: the maxima of the stiffness matrix's load levels, which
//   the stiffnesses divide by (method 2), the push-over deflections of a series between
//   a minimum and a maximum, and the buckling thrusts as the trials form them: the step,
//   which the hyperbolic fit divides by, and the largest, unless the axial capacity of
//   pile section 1 may lower the maximum they rise to (Check_Buckling_Thrusts);
//   with them, every control of the buckling trials (Check_Buckling_Controls).
void Check_Input_Derived_Values();

// At the END line, the controls of the buckling trials of a full analysis that asks for
// them (ComputePileBuckling YES with its PILE BUCKLING ANALYSIS DATA block; a missing
// block is the switch checks' error): input error 92 for a fixity outside 0 to 2, a
// number of axial loads outside 2 to 101 and a pile head that the trials do not load
// (condition 0 with shear and moment 0, 1 with shear and slope 0, 2 with shear 0) where
// no distributed load or soil movement acts on them; input error 93 for a maximum
// compression load that is not above 0 and for thrusts that cannot be represented as
// numbers. The buckling analysis relies on these checks and makes none of its own.
bool Check_Buckling_Controls();

// The section analysis of the current section (types 0 to 10) checks the geometry that
// no pile can have in two steps. First, before anything is placed in it: an outside
// dimension that is not positive, a casing or pipe wall of no thickness or thicker than
// half the diameter, a core that does not fit inside its casing, a corner chamfer
// outside 0 to half the width.
void Check_Section_Dimensions();

// Then, once the working set is filled and before any block of the section is written:
// a void that does not fit inside the section, a bar or strand whose centre lies outside
// the section's concrete (outside the section, in the casing's wall, inside a core or in
// a void) and bars of a larger total area than the section; and the magnitudes: every
// dimension, area and material value usable as a divisor, and the bounds of the
// section's areas, inertias, capacities, stiffnesses, yield strains and prestress
// finite.
void Check_Section_Values();

// Input error 93 for a quantity that the soil models derived from the properties of soil
// layer c and came out not finite (an integral of the layering correction, a p-y curve):
// names the quantity, the layer and its most extreme property (the one farthest from
// ordinary sizes, in orders of magnitude; the unit weights of the layers above count, as
// the vertical stress sums them), in the units of the analysis. Called where the
// quantity is formed, before it is stored or printed.
void Stop_Soil_Value_Not_Finite(int32_t c, std::string_view quantity);

// The thrusts of the buckling trials as Buckling_Trial_Thrust forms them from the maximum
// they rise to: the maximum compression load, or the axial capacity of pile section 1
// that it is lowered to (capacity > 0). The largest must be a number and the first above
// zero a normal number with a representable reciprocal (the hyperbolic fit divides by
// the thrusts); otherwise input error 93, which names the maximum and the capacity.
// Called by the buckling analysis on a pile section 1 with computed capacities (whose
// thrusts the END line leaves to it), before it writes anything or forms any thrust.
bool Check_Buckling_Thrusts(double capacity);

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

// Input error 93 for a pile response that is not finite: the loading of the step being
// solved (its pile-head condition and axial thrust, printed from the solution step), or
// the soil and pile properties with it, gives `what` a value that cannot be represented
// as a number. case_number is the load case, 0 when the caller does not know it (a step
// of an analysis driver, or the solution itself).
void Stop_Pile_Response_Not_Finite(int32_t case_number, std::string_view what);

}  // namespace tarno
