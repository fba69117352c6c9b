// The axial thrusts for which the moment-curvature curves of a section are computed,
// checked against the section's nominal axial capacities.
#pragma once

#include <cstdint>

namespace tarno {

// In a bending-properties-only run, keeps the thrusts of the section's list that lie
// strictly between the tensile and the compressive capacity (the section's list and the
// run's thrust list shrink to them, for this section and every later one). In a full
// analysis with nonlinear bending every load case's thrust must lie within the
// capacities and the push-over's strictly between them: the first that does not stops
// the run with runtime error 24 or 25 (26 or 27 in an LRFD run). A buckling trial's
// thrust outside that range gets no curve of the section. Writes the thrust count lines.
// Other run kinds check nothing.
void Select_Section_Thrusts();

// The error block of a thrust beyond a capacity, number 24 to 27: the thrust of entry j
// of the load cases' thrust list, or (j = 0) the push-over analysis's.
void Write_Axial_Thrust_Error(int32_t number, int32_t j, double thrust, double capacity);

}  // namespace tarno
