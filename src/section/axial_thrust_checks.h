// The axial thrusts for which the moment-curvature curves of a section are computed,
// checked against the section's nominal axial capacities.
#pragma once

#include <cstdint>

#include "core/last_place.h"

namespace tarno {

// Whether an axial thrust lies at an end of the axial range: one value with the capacity
// there (fn_Within_Last_Place). A capacity follows from the section's dimensions and
// strengths, and a thrust typed as the capacity that the report prints (in another unit,
// kips from pounds) rounds apart from it by as much.
inline bool fn_Thrust_At_Axial_End(double thrust, double capacity) { return fn_Within_Last_Place(thrust, capacity); }

// Whether an axial thrust lies within the axial range of a section of these nominal
// capacities (tension negative): the one rule for every kind of run. The range runs from
// the tensile capacity, included, so that a section without tensile strength (plain
// concrete, a tensile capacity of 0) takes a thrust of 0, up to but not including the
// compressive capacity: at the squash load the section carries no moment, and there is
// no bending curve to compute. A thrust at an end (fn_Thrust_At_Axial_End) lies on it.
inline bool fn_Thrust_In_Axial_Range(double thrust, double tensile, double compressive) {
  return (tensile <= thrust || fn_Thrust_At_Axial_End(thrust, tensile)) && thrust < compressive &&
         !fn_Thrust_At_Axial_End(thrust, compressive);
}

// Applies the axial range (fn_Thrust_In_Axial_Range) to the current section's thrusts.
// In a bending-properties-only run, keeps the thrusts of the section's list that lie
// within it (the section's list and the run's thrust list shrink to them, for this
// section and every later one). In a full analysis with nonlinear bending, the first
// thrust of a load case, an LRFD combination or the push-over analysis outside it stops
// the run with runtime error 24 or 25 (26 or 27 in an LRFD run); a buckling trial's
// thrust outside it gets no curve of the section. Writes the thrust count lines. Other
// run kinds check nothing.
void Select_Section_Thrusts();

// The error block of a thrust outside the axial range, number 24 to 27: the thrust of
// entry j of the load cases' thrust list, which the block names by the load cases (the
// LRFD combinations in an LRFD run, 26 and 27) whose thrust it is, or (j = 0) the
// push-over analysis's. The thrust and the capacity stand in fields of three decimals,
// or of as many more as tell the two apart.
void Write_Axial_Thrust_Error(int32_t number, int32_t j, double thrust, double capacity);

}  // namespace tarno
