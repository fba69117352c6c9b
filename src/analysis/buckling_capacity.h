// The buckling capacity that the pile's trials and their hyperbolic fit support, and the
// sentences of the buckling chapter that say where it comes from.
#pragma once

#include <cstdint>

namespace tarno {

// What the hyperbolic fit of the trials shows of the curve it measures, Q = X / P rising
// along the line Q = b + a X (X = y - y(1), the change of the head deflection from the
// trial at zero thrust; P the thrust): over the fitted trials the line rises by
// |a| (largest X - smallest X). Each head deflection is known to within the convergence
// tolerance, so that the tolerance alone moves the Q of a trial at thrust P by up to
// 2 tol / P, and the rise between the first and the last fitted trial by up to
// 2 tol (1 / P first + 1 / P last).
struct BucklingFitResolution {
  int32_t points = 0;         // the fitted trials (after the first, before a change of sign)
  double r_squared = 0;       // of the fit
  double rise = 0;            // of Q along the fitted line over the fitted trials
  double tolerance_move = 0;  // what the tolerance alone can move that rise by
};

// A rise of at least this many times what the tolerance alone can move it by is the
// pile's, whatever the scatter of the trials about the line.
inline constexpr double kToleranceMoveMargin = 2;
// From this many fitted trials their scatter about the fitted line shows the error of the
// iterations itself, which often lies far inside the tolerance: the rise is the pile's
// where the line explains at least this share of the spread of Q (R-squared), the rise
// along it being then about ten times the scatter of the trials about it.
inline constexpr int32_t kScatterShowingFitPoints = 6;
inline constexpr double kResolvedFitRSquared = 0.9;

// Whether the fit resolves the curve it measures: a rise of at least kToleranceMoveMargin
// times what the tolerance alone can move it by, or, with kScatterShowingFitPoints fitted
// trials or more, an R-squared of at least kResolvedFitRSquared. Trials far below the
// capacity rise by almost nothing, and a fit of the iterations' scatter gives any
// asymptote at all: uncorrelated scatter alone gives an R-squared of 0.9 with six fitted
// trials or more in fewer than one case in a hundred, a single jump between trials no
// more than 0.75; with fewer trials R-squared tells little (with two it is always 1).
bool fn_Fit_Resolves_Curve(const BucklingFitResolution& fit);

// What the trials and the fit of their head deflections give.
struct BucklingEvidence {
  double max_compression = 0;  // the maximum compression load that the trials rise to
  bool lowered = false;        // that maximum was lowered to the axial capacity of pile section 1
  double peak = 0;             // the thrust of the last fitted trial, the largest the pile carried
  bool only_zero_thrust = false;  // no recorded trial carried a thrust above zero
  bool deflected = false;      // the head deflected in a recorded trial
  bool resolved = true;        // a trial's head deflection differs from the first one's by more than
                               // the convergence tolerance of their iterations allows
  bool has_slope = false;      // a hyperbola was fitted through two distinct changes of the deflection
  double slope_a = 0;          // its slope a, whose inverse is the fitted capacity where it is positive
  bool curve_resolved = true;  // the fit resolves the curve it measures (fn_Fit_Resolves_Curve)
};

// Where the capacity comes from, and so which sentence the chapter gives it.
enum class BucklingCapacityBasis {
  Estimated,           // the hyperbolic estimate, bounded by the maximum and the peak thrust
  NotApproached,       // a fit without a positive slope: the trials did not approach buckling
  BelowCarriedThrust,  // a positive fit below the peak thrust, which the pile carried
  NoDeflection,        // no trial deflected the head: no capacity
  NotMeasured,         // no trial but the one at zero thrust was carried: no capacity
  TooFarBelow,         // the head deflections change within the tolerance: no capacity
  NotResolved,         // a positive fit that does not resolve its curve: the peak thrust, no estimate
  NotFitted,           // no hyperbola was fitted (too few changes of the deflection): the peak thrust
};

// Whether the chapter reports the hyperbolic fit (its parameters and R-squared): only
// where one was fitted and the capacity was decided from it.
constexpr bool fn_Reports_Fit(BucklingCapacityBasis basis) {
  return basis == BucklingCapacityBasis::Estimated || basis == BucklingCapacityBasis::NotApproached ||
         basis == BucklingCapacityBasis::BelowCarriedThrust || basis == BucklingCapacityBasis::NotResolved;
}

// The capacity concluded and the blocks that say what limits it.
struct BucklingCapacity {
  BucklingCapacityBasis basis = BucklingCapacityBasis::Estimated;
  double capacity = 0;                 // 0 without a capacity
  bool limited_by_structural = false;  // the maximum, lowered to the structural capacity
  bool limited_by_maximum = false;     // the maximum as the input gave it
  bool limited_by_peak = false;        // the peak axial thrust reached
};

// The capacity of the pile from its trials. Trials that carried no thrust above zero
// measured none. Without a deflection there is none either, nor where the head
// deflections change by no more than their iterations' tolerance allows, which tells
// the change that the thrust makes from the iterations' own error: such trials lie too
// far below the capacity to show it. Without a fitted slope (too few changes of the
// deflection to fit) the capacity is the peak thrust, which the pile carried. A fit
// without a positive slope has no asymptote in compression, and a positive fit below the
// peak thrust contradicts a thrust that the pile carried: in both the capacity is the
// peak thrust. So it is where the fit does not resolve the curve it measures, which
// estimates nothing. Otherwise the estimate stands, bounded by the maximum compression load and,
// where the trials stopped below that maximum, by the peak thrust. The capacity that
// equals the maximum or the peak is limited by it, except where the trials did not
// approach buckling, did not deflect or measured nothing, whose own sentences say all
// there is.
BucklingCapacity Decide_Buckling_Capacity(const BucklingEvidence& evidence);

}  // namespace tarno
