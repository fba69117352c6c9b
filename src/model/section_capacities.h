// Axial capacities and concrete constants of the section under analysis.
//
// Rewritten for every section: kips in US customary runs, kN in SI runs; stresses ksi or
// kPa; strains dimensionless with compression positive.
#pragma once

namespace tarno {

struct SectionCapacities {
  double rd_Nom_Axial_Capacity = 0;    // nominal axial (compression) capacity
  double rd_Nom_Tensile_Capacity = 0;  // nominal axial tensile capacity, negative
  double rd_Tensile_Cracking_Load = 0;  // axial tension that cracks the concrete, negative
};

// Constants of the concrete stress-strain law.
struct ConcreteParameters {
  double rd_Concrete_Ec = 0;               // modulus of elasticity
  double rd_Concrete_Rupture_Modulus = 0;  // modulus of rupture fr, negative (tension)
  double rd_Eps0 = 0;                      // strain at the peak compressive stress
  double rd_Concrete_Cracking_Strain = 0;  // tensile strain at which the concrete cracks, negative
};

inline constinit SectionCapacities g_Capacities;
inline constinit ConcreteParameters g_Concrete;       // the main concrete
inline constinit ConcreteParameters g_Core_Concrete;  // the concrete filling a core
}  // namespace tarno
