// The entry into the section analysis: the bending properties of one pile section.
#pragma once

#include <cstdint>

namespace tarno {

// Analyses section i_Current_Section: its working set, its dimension block, strand
// details or axial capacities, the hand-over of the run's axial thrusts, and then the
// bending curves of its type: moment-curvature curves (types 0 to 10), the elastic or
// elastic-plastic curves (11, 12) or the tables built from the input bending curves (13).
// A micropile section (14) stops with input error 92. Failures set the error number,
// which the caller tests after every section.
void Compute_Section_Properties();

// Type 13: the moment-curvature tables of section k from its input moment-EI curves,
// refined to up to 150 points, with their report lines and plot records. The section's
// thrusts become the run's thrust list. Curves the pile analysis cannot read (fewer than
// two points, a bending stiffness that is not positive, curvatures that do not rise from
// point to point, thrusts that differ from those of the pile's other sections) stop with
// input error 93.
void Build_Input_Bending_Curves(int32_t k);

}  // namespace tarno
