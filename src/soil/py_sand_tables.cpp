/*
 * Supplies the computations the sand models share. A and B come either from the ten-point tables,
 * by linear interpolation on H/b, or from polynomial fits. Sand_Earth_Pressure turns a friction
 * angle into the values that API_Sand_Coefficients needs. For each node a caller reads the soil
 * with Sand_Soil_at_Depth, then the layer's modulus with Sand_Subgrade_Modulus, and only when that
 * sets default_k does it call fn_API_Default_k, whose fit is in pci and is scaled for SI runs.
 */
#include "soil/py_sand_tables.h"

#include <cmath>
#include <string>

#include "core/angles.h"
#include "core/errors.h"
#include "core/fortran_format.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "input/input_errors.h"
#include "model/py_state.h"
#include "model/run_state.h"
#include "model/soil_layer.h"
#include "model/soil_side.h"
#include "soil/soil_properties.h"

namespace tarno {
namespace {

// K0 is fixed and does not depend on the friction angle.
constexpr double kK0 = 0.4;

// One lb/in3 in kN/m3: a pound-force of 4.4482216152605 N on a cubic inch of
// 0.0254^3 m3.
constexpr double kKNm3PerPci = 4.4482216152605e-3 / (0.0254 * 0.0254 * 0.0254);

// Default subgrade modulus of sand: the submerged / above-water-table split of
// the unit weight.
constexpr double kSubmergedGammaPci = 0.045;
// The fits are in pci; SI values are scaled by the factor they were made with,
// except the constant top row.
constexpr double kPciToKNm3 = 271.4471378;
constexpr double kFitLowerPhi = 27.6423;
constexpr double kFitUpperPhi = 45.0;

// The US customary fit (pci) at phi in degrees.
double API_Default_k_US(double phi_d, bool submerged) {
  // The three branches meet. At 27.6423 degrees both fits give about 10.2066 pci, which the linear
  // branch through zero also reaches. At 45 degrees they give the constants returned above that
  // angle, so k is continuous in phi.
  if (phi_d < kFitLowerPhi) return (submerged ? 10.206825192482938 : 10.206780684071944) * phi_d / kFitLowerPhi;
  if (phi_d <= kFitUpperPhi) {
    if (submerged) return ((0.0166 * phi_d - 1.55262) * phi_d + 58.42955) * phi_d - 769.18353;
    return (0.4168 * phi_d - 8.1254) * phi_d - 83.664;
  }
  return submerged ? 228.76571999999987 : 394.71299999999997;
}

void Write_Error_13(TextFile &file) {
  Write(file)
      .nl(2)
      .a("**** Runtime Error No. 13 ****")
      .nl(2)
      .a("Problem:  Generic units have been selected for use in computations "
         "in      ")
      .nl()
      .a("combination with default values of k for a layer classified as API "
         "sand    ")
      .nl()
      .a("criteria. This combination of data cannot be used because Tarno "
         "cannot     ")
      .nl()
      .a("compute default values of subgrade modulus in generic units.         "
         "      ")
      .nl(2)
      .a("Solution:  You must select either US customary for SI units for the  "
         "      ")
      .nl()
      .a("units of computation to use a default value for subgrade subgrade "
         "modulus  ")
      .nl()
      .a("for the API sand criteria or enter an appropriate proper value by "
         "entering ")
      .nl()
      .a("a non-zero for k.");
}

}  // namespace

SandABTables Sand_AB_Tables(bool cyclic) {
  // The tables are namespace-scope constants, so the returned references stay valid.
  if (cyclic) return {kSandA_Cyclic, kSandB_Cyclic};
  return {kSandA_Static, kSandB_Static};
}

// Example, static A at x = 2.5 and b = 2: r = 1.25, the loop stops at i = 3 (1.25 < 1.5), giving
// 2.11 + 0.25 (1.76 - 2.11) / 0.5 = 1.935. For a ratio between 5 and 6 the loop stops at i = last.
double fn_Coefficient_at_Depth_Ratio(double x, double b, const DepthRatioTable &values, const DepthRatioTable &ratios) {
  constexpr std::size_t last = DepthRatioTable().size() - 1;
  const double r = x / b;
  if (r > ratios[last]) return values[last];
  std::size_t i = 1;
  while (i < last && !(r < ratios[i])) ++i;
  return values[i - 1] + (r - ratios[i - 1]) * (values[i] - values[i - 1]) / (ratios[i] - ratios[i - 1]);
}

void Compute_Sand_AB_Coefficients(double x, double b, bool cyclic, double &a, double &b_coefficient) {
  const double r = x / b;
  if (!cyclic) {
    // Beyond 4.5 the tables' deep values replace the fits. At r = 0 the static fits give A ≈ 2.864
    // and B ≈ 2.232, close to the tables' 2.83 and 2.14.
    if (r > 4.5) {
      a = 0.88;
      b_coefficient = 0.5;
      return;
    }
    a = ((0.0045936285796 * r + 0.074871794968) * r - 0.870099479427) * r + 2.8640755231;
    b_coefficient =
        (((0.0025501165889 * r - 0.024445998838) * r + 0.15396620175) * r - 0.81524631159) * r + 2.231503527;
    return;
  }
  if (r > 4.5) {
    a = 0.88;
    b_coefficient = 0.55;
    return;
  }
  a = (((0.085777777176 - 0.006414918343 * r) * r - 0.39451281907) * r + 0.66530380578) * r + 0.69106991751;
  b_coefficient =
      (((0.031137529453 - 0.00022843825948 * r) * r - 0.25846270511) * r + 0.56156876456) * r + 0.51513983583;
}

SandEarthPressure Sand_Earth_Pressure(double phi) {
  SandEarthPressure e;
  e.phi = phi;
  e.alpha = phi / 2;
  e.beta = kQuarterPi + phi / 2;
  e.k0 = kK0;
  // Example: phi = 30 degrees gives Ka = tan²(30°) = 1/3 and Kp = tan²(60°) = 3.
  const double ta = std::tan(kQuarterPi - phi / 2);
  const double tb = std::tan(e.beta);
  e.ka = ta * ta;
  e.kp = tb * tb;
  return e;
}

// ka is passed apart from e.ka so that a sloped active coefficient can enter C2 and C3; C1 uses no
// active coefficient.
APISandCoefficients API_Sand_Coefficients(const SandEarthPressure &e, double ka) {
  const double tphi = std::tan(e.phi);
  const double ta = std::tan(e.alpha);
  APISandCoefficients c;
  c.c1 = std::tan(e.beta) * (e.kp * ta + e.k0 * (tphi * std::sin(e.beta) * (1 / std::cos(e.alpha) + 1) - ta));
  c.c2 = e.kp - ka;
  c.c3 = e.kp * e.kp * (e.kp + e.k0 * tphi) - ka;
  return c;
}

bool Is_Below_Water_Table(double gamma, double limit_pci, bool si) {
  return gamma <= (si ? limit_pci * kKNm3PerPci : limit_pci);
}

double fn_API_Default_k(double phi, double gamma, int32_t unit_system) {
  if (unit_system == 3) {
    // Generic units cannot scale the pci fit. The stop is written to both files and 0 is returned,
    // so the caller must check Failed().
    Stop_On_Error(Runtime_Error_Stop(13), {&report(), &messages()}, Write_Error_13);
    return 0.0;
  }
  if (unit_system != 1 && unit_system != 2) return 0.0;
  const double phi_d = Degrees(phi);
  const bool submerged = Is_Below_Water_Table(gamma, kSubmergedGammaPci, unit_system == 2);
  if (unit_system == 1) return API_Default_k_US(phi_d, submerged);
  // These constants are the US values above 45 degrees multiplied by kPciToKNm3.
  if (phi_d > kFitUpperPhi) return submerged ? 62097.79992075618 : 107143.7141024514;
  return API_Default_k_US(phi_d, submerged) * kPciToKNm3;
}

bool Check_Subgrade_Modulus(int32_t c, double xv, double k) {
  // Because the test is written as !(k < 0), a NaN k passes as valid.
  if (!(k < 0)) return true;
  Input_Error(93,
              "The subgrade modulus k of soil layer " + std::to_string(c) + " is " + Number_Text(k) + " at the depth " +
                  Number_Text(xv) +
                  " below the pile head.\n"
                  "It varies from " +
                  Number_Text(g_Layers.rd_k_Top(c)) + " at the top of the layer to " +
                  Number_Text(g_Layers.rd_k_Bottom(c)) + " at its bottom.",
              "Give a subgrade modulus of zero or more at the bottom of the layer.");
  return false;
}

bool Sand_Soil_at_Depth(const PYSite &s, SandSoil &soil) {
  soil.gamma = Soil_Property_at_Site(s, SiteProperty::Avg_Gamma);
  if (Failed()) return false;
  soil.phi_deg = Soil_Property_at_Site(s, SiteProperty::Phi);
  if (Failed()) return false;
  soil.phi = Radians(soil.phi_deg);
  // The values are copied to g_PYWork only after both reads succeed, so a failed read leaves it
  // unchanged.
  g_PYWork.rd_PY_Avg_Gamma = soil.gamma;
  g_PYWork.rd_PY_Phi = soil.phi;
  return true;
}

bool Sand_Subgrade_Modulus(int32_t c, double xv, SandSoil &soil) {
  SoilLayers &l = g_Layers;
  if (l.rd_k_Top(c) <= 0) {
    // Zeroing both layer values persists in g_Layers, so every later node of this layer takes the
    // default path as well.
    l.rd_k_Top(c) = 0;
    l.rd_k_Bottom(c) = 0;
    soil.default_k = true;
    soil.k = 0;
    return true;
  }
  soil.k = fn_Layer_k_at_Depth(c, xv);
  return Check_Subgrade_Modulus(c, xv, soil.k);
}

bool Effective_Slope_Reaches_Friction_Angle(double phi_degrees) {
  // fabs makes a slope in either direction count.
  return std::fabs(rd_Effective_Slope_Degrees) >= phi_degrees;
}

}  // namespace tarno
