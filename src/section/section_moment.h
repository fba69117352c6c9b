// The bending moment of the section at the neutral axis just found: the moments of the
// section's materials about its mid-depth, from the slice stresses and forces that the
// last axial-force evaluation left, summed by section shape into the curve's moment,
// stiffness and extreme-fibre strains of the current step.
#pragma once

#include <cstdint>

namespace tarno {

// Stores rd_Sec_Moment, rd_Sec_EI, rd_Sec_Comp_Strain and rd_Sec_Tension_Face_Strain of
// the current step of curve j. The moment of every shape but the steel pipe never falls
// below that of the step before: the curve keeps its largest moment so far.
void Compute_Section_Moment(int32_t j);

// The moment of one material about the section mid-depth, into its component moment.
void Compute_Concrete_Moment();
void Compute_Concrete_Moment_Inside_Core();
void Compute_Rebar_Moment();
void Compute_Core_Moment();    // over the core's slices
void Compute_Casing_Moment();  // the casing
void Compute_Steel_Pipe_Moment();  // the wall of a steel pipe: the casing sum

}  // namespace tarno
