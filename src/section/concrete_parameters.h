// Constants of the concrete stress-strain law, derived from the section's f'c before the
// curvature steps: modulus, modulus of rupture, strain at peak stress, cracking strain.
#pragma once

#include <cstdint>

namespace tarno {

// Main concrete, for concrete model code 1 (no concrete: Ec = 0 only) or 2 to 4.
void Compute_Concrete_Parameters(int32_t concrete_model);

// The same for the concrete filling a core (its own constants, Ec = 57.5 sqrt(psi) and
// a fixed strain at peak stress of 0.002).
void Compute_Concrete_Parameters_Inside_Core(int32_t core_concrete_model);

// Tensile strain at which the parabola f'c (2 e/e0 - (e/e0)^2) reaches the modulus of
// rupture fr (negative), for the strain at peak stress eps0; -eps0 when fr is beyond the
// parabola's reach, 0 without strength. Stresses in one unit.
double fn_Concrete_Cracking_Strain(double fc, double fr, double eps0);

// Confined concrete after Mander, Priestley and Park: f = f'cc r x / (r - 1 + x^r),
// x = strain / strain at f'cc, r = Ec / (Ec - f'cc / strain at f'cc), with the Ec of the
// main concrete or of the concrete inside a core. 0 for strains of 0 or less and where the
// law is undefined (f'cc or its strain not positive, Ec not above the secant modulus).
double fn_Confined_Concrete_Stress(double strain, double fcc, double strain_at_fcc);
double fn_Confined_Concrete_Stress_Inside_Core(double strain, double fcc, double strain_at_fcc);

}  // namespace tarno
