#include "analysis/buckling_capacity.h"

#include <algorithm>

namespace tarno {

bool fn_Fit_Resolves_Curve(const BucklingFitResolution& fit) {
  if (fit.rise >= kToleranceMoveMargin * fit.tolerance_move) return true;
  return fit.points >= kScatterShowingFitPoints && fit.r_squared >= kResolvedFitRSquared;
}

BucklingCapacity Decide_Buckling_Capacity(const BucklingEvidence& e) {
  using Basis = BucklingCapacityBasis;
  if (e.only_zero_thrust) return {Basis::NotMeasured};
  if (!e.deflected) return {Basis::NoDeflection};
  if (!e.resolved) return {Basis::TooFarBelow};
  if (e.has_slope && !(e.slope_a > 0)) return {Basis::NotApproached, e.peak};
  // From here a slope is positive: its asymptote is the fitted capacity.
  const double fitted = e.has_slope ? 1 / e.slope_a : 0;
  BucklingCapacity c;
  if (!e.has_slope) {
    c.basis = Basis::NotFitted;
    c.capacity = std::min(e.max_compression, e.peak);
  } else if (fitted < e.peak) {
    c.basis = Basis::BelowCarriedThrust;
    c.capacity = e.peak;
  } else if (!e.curve_resolved) {
    // No estimate: the capacity is what the trials carried, as the estimate bounded by
    // them would give it.
    c.basis = Basis::NotResolved;
    c.capacity = std::min(e.max_compression, e.peak);
  } else if (e.max_compression > e.peak) {
    // The trials stopped below the maximum.
    c.capacity = std::min(e.max_compression, e.peak);
  } else {
    c.capacity = std::min(e.max_compression, fitted);
  }
  c.limited_by_structural = c.capacity == e.max_compression && e.lowered;
  c.limited_by_maximum = c.capacity == e.max_compression && !e.lowered;
  c.limited_by_peak = c.capacity == e.peak;
  return c;
}

}  // namespace tarno
