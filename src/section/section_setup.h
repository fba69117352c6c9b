// Set-up of the section under analysis for its moment-curvature curves: depth and width
// in the bending frame, outline and bars turned to the loading direction, the 100 slices
// with their areas, the concrete constants and, for prestressed sections, the prestrains
// with the report of prestress losses and of the capacity estimates.
#pragma once

#include <cstdint>

namespace tarno {

// position (along the section) and tapered are for sections whose dimensions vary along
// their length; a section that does not taper ignores position. angle is the loading
// direction in radians. Failures set the error number.
void Initialize_EI_Vars(double position, double angle, bool tapered, int32_t concrete_model,
                        int32_t core_concrete_model);

// Prestrains left by the effective prestress, the capacities by the PCI equations and,
// once per section, their report. Called by the set-up for prestressed sections.
void Calc_Bending_Strains_Due_To_Prestressing();

}  // namespace tarno
