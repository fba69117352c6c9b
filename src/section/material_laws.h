// Stress-strain laws of the section's materials. Each law turns the slice strains of the
// trial neutral axis into one stress column of the slices (compression positive; ksi in
// US customary runs, kPa in SI runs) and raises the cracked and yielded flags of the
// curvature step. They keep no state and allocate nothing: the neutral-axis search
// evaluates them many times per step.
#pragma once

namespace tarno {

void Compute_Concrete_Stress();              // the main concrete
void Compute_Concrete_Stress_Inside_Core();  // the concrete filling a core
void Compute_Rebar_Stress();                 // bars or prestressing steel
void Compute_Core_Stress();                  // the steel core, over the core's slices
void Compute_Casing_Stress();                // the casing, or the wall of a steel pipe

}  // namespace tarno
