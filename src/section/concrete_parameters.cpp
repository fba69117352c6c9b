#include "section/concrete_parameters.h"

#include <cmath>

#include "model/section_capacities.h"
#include "model/section_working_set.h"

namespace tarno {
namespace {

// The law's constants for f'c (ksi in US runs, kPa in SI runs). The formulas work in
// ksi: an SI f'c is converted to ksi for them and the stresses back to kPa, on copies, so
// the working values of the section stay exactly as they were.
void Set_Concrete_Constants(int32_t model, double fc_work, double ec_factor, double fixed_eps0,
                            ConcreteParameters& out) {
  if (model == kConcreteModelNone) {
    out.rd_Concrete_Ec = 0;
    return;
  }
  if (model < 2 || model > 4) return;
  const bool si = g_SectionWork.i_Section_Units == 2;
  const double fc = si ? fc_work / kKpaPerKsi : fc_work;
  const double root = fc > 0 ? std::sqrt(1000.0 * fc) : 0.0;  // sqrt of f'c in psi
  const double ec = ec_factor * root;
  const double fr = -(g_SectionWork.i_Steel_Model == kSteelModelRebar ? 0.0075 : 0.004) * root;
  const double eps0 = fixed_eps0 > 0 ? fixed_eps0 : (ec > 0 ? 1.7 * fc / ec : 0.0);
  out.rd_Concrete_Ec = si ? ec * kKpaPerKsi : ec;
  out.rd_Concrete_Rupture_Modulus = si ? fr * kKpaPerKsi : fr;
  out.rd_Eps0 = eps0;
  out.rd_Concrete_Cracking_Strain = fn_Concrete_Cracking_Strain(fc, fr, eps0);
}

double Confined_Stress(double strain, double fcc, double strain_at_fcc, double ec) {
  if (!(strain > 0) || !(fcc > 0) || !(strain_at_fcc > 0)) return 0.0;
  const double secant = fcc / strain_at_fcc;
  if (!(ec > secant)) return 0.0;
  const double r = ec / (ec - secant);
  const double x = strain / strain_at_fcc;
  return fcc * r * x / (r - 1.0 + std::pow(x, r));
}

}  // namespace

double fn_Concrete_Cracking_Strain(double fc, double fr, double eps0) {
  if (!(fc > 0)) return 0.0;
  const double under_root = 1.0 + fr / fc;
  return -(1.0 - std::sqrt(under_root > 0 ? under_root : 0.0)) * eps0;
}

void Compute_Concrete_Parameters(int32_t concrete_model) {
  Set_Concrete_Constants(concrete_model, g_SectionWork.rd_Work_Concrete_fc, 57.0, 0.0, g_Concrete);
}

void Compute_Concrete_Parameters_Inside_Core(int32_t core_concrete_model) {
  Set_Concrete_Constants(core_concrete_model, g_SectionWork.rd_Work_Core_Concrete_fc, 57.5, 0.002,
                         g_Core_Concrete);
}

double fn_Confined_Concrete_Stress(double strain, double fcc, double strain_at_fcc) {
  return Confined_Stress(strain, fcc, strain_at_fcc, g_Concrete.rd_Concrete_Ec);
}

double fn_Confined_Concrete_Stress_Inside_Core(double strain, double fcc, double strain_at_fcc) {
  return Confined_Stress(strain, fcc, strain_at_fcc, g_Core_Concrete.rd_Concrete_Ec);
}

}  // namespace tarno
