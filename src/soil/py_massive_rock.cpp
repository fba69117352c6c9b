// "MassRock": massive rock after Liang et al. (2009). The curve is the hyperbola
// p = y / (1 / K_i + y / p_u). Its ultimate resistance p_u is the smaller of a wedge
// resistance near the top of the rock (p_us) and a flow resistance at depth (p_ud), both
// from the Hoek-Brown strength of the rock mass (qu, mi, GSI) turned into equivalent
// Mohr-Coulomb parameters at the confining stress of each; the initial modulus K_i comes
// from the rock mass modulus, Poisson's ratio and the pile's bending stiffness. Soil
// movement changes the deflection of the curve but is not applied as a load.

#include "soil/py_massive_rock.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/angles.h"
#include "core/errors.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "input/criterion_input_errors.h"
#include "input/derived_value_checks.h"
#include "input/input_errors.h"
#include "model/analysis_options.h"
#include "model/pile_node.h"
#include "model/pile_property_points.h"
#include "model/py_state.h"
#include "model/run_state.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "soil/layer_gap.h"
#include "soil/py_models.h"
#include "soil/py_print.h"
#include "soil/py_rock_curves.h"
#include "soil/py_site.h"
#include "soil/soil_properties.h"

namespace tarno {
namespace {

constexpr PYPlotLabels kLabels{
    "Line 7:  Massive rock p-y curve depth (in) , no. p-y points on curve no. ",
    "Line 7:  Massive rock p-y curve depth (m), no. p-y points on curve no. ",
    "): y (in), p (lb/in), for Massive Rock",
    "): y (m),  p (kN/m),  for Massive Rock",
};

// Printed points 2 to 16 lie where p reaches 0.1, 0.2, ... 0.96 of p_u: y_r / divisor
// with y_r = p_u / K_i; point 17 lies 1.2 times beyond point 16.
constexpr std::array<double, 15> kPrintedDivisors = {
    9,
    4,  // 0.25 y_r
    2.3333333333333335,
    1.5,
    1,
    0.6666666666666667,
    0.4285714285714286,
    0.25,  // 4 y_r
    0.17647058823529416,
    0.11111111111111116,
    0.09289617486338786,
    0.07526881720430101,
    0.06382978723404253,
    0.05263157894736836,
    0.04166666666666674,
};

// The usual ranges of the modulus ratios: the input rock mass modulus to qu, the intact
// rock modulus to qu.
constexpr double kLowMassRatio = 10;
constexpr double kHighMassRatio = 350;
constexpr double kLowIntactRatio = 75;
constexpr double kHighIntactRatio = 350;

// Maximum interface shear stress per square root of qu: psi in US customary runs, kPa
// otherwise.
constexpr double kTauFactorUS = 5.4194;
constexpr double kTauFactorSI = 14.23025;

// Reference diameter of the initial modulus: 12 in, or 0.3048 m in SI runs.
constexpr double kReferenceDiameterUS = 12;
constexpr double kReferenceDiameterSI = 0.3048;

bool SI_Units() { return g_Options.IUNITS == 2; }

std::string_view Length_Unit_3() { return g_Options.IUNITS == 1 ? "in " : "m  "; }

// ---------------------------------------------------------------------------------------
// Errors 82 to 89 store their number without a stop line; the run ends like any other
// error.

ErrorStop Stored_Input_Error(int32_t n) { return Stored_Error_Stop(100 + n); }

void Write_Depth_Line(Write& w, std::string_view label, double depth) {
  w.a(label).f(depth, 0, 3).a(" ").a(Length_Unit_3()).nl();
}

// Errors 83 and 84: the depth out of the layer's range, or a range of no thickness.
// A node in a gap above the layer (above its top as typed) is named with the gap.
void Write_Depth_Range_Error(TextFile& f, int32_t n, std::string_view problem, int32_t c, bool with_depth, double x) {
  const SoilPropertyProfile& p = g_SoilProfile;
  {
    Write w(f);
    w.nl(2).a("***** Input Error No. ").i(n).a(" *****").nl(2);
    w.a(problem).i(c).a(".").nl(2);
    Write_Depth_Line(w, "Top depth of layer         = ,", p.rd_SoilData_Depth(2 * c - 1));
    Write_Depth_Line(w, "Bottom depth of layer      = ,", p.rd_SoilData_Depth(2 * c));
    if (with_depth)
      Write_Depth_Line(w, "Nodal point depth of layer = ,", x);
    else
      w.nl();
    w.a("Please revise the input data for this layer.").nl();
  }
  if (with_depth) Write_Gap_Lines(f, false, c, x);
}

void Stop_With_Depth_Range_Error(int32_t n, std::string_view problem, int32_t c, bool with_depth, double x) {
  Stop_On_Error(Stored_Input_Error(n), {&report(), &messages()},
                [&](TextFile& file) { Write_Depth_Range_Error(file, n, problem, c, with_depth, x); });
}

// Errors 83 and 84, or 87 and 88, for a property of layer c at depth x; false when the
// run has stopped.
bool Depth_In_Layer(int32_t c, double x, int32_t outside_error, int32_t thickness_error, std::string_view property) {
  const SoilPropertyProfile& p = g_SoilProfile;
  const double d1 = p.rd_SoilData_Depth(2 * c - 1);
  const double d2 = p.rd_SoilData_Depth(2 * c);
  const std::string what(property);
  if (x < d1 || x > d2) {
    Stop_With_Depth_Range_Error(outside_error, "The nodal point depth is out-of-range for " + what + " for layer ", c,
                                true, x);
    return false;
  }
  if (d2 - d1 <= 0) {
    Stop_With_Depth_Range_Error(thickness_error,
                                "The depth range for " + what + " is less than or equal to zero for layer ", c, false,
                                x);
    return false;
  }
  return true;
}

// Ei at depth x inside layer c, linear between its two points. Outside the layer or in a
// layer of no thickness it stops the run; within this model the depth checks come first,
// so that is never reached.
double fn_Ei_at_Depth_X(int32_t c, double x) {
  const SoilPropertyProfile& p = g_SoilProfile;
  const double d1 = p.rd_SoilData_Depth(2 * c - 1);
  const double d2 = p.rd_SoilData_Depth(2 * c);
  if (x > d2 || !(d2 > d1)) {
    Runtime_Error(8,
                  "The intact rock modulus of massive rock layer " + std::to_string(c) +
                      " was asked for at a depth outside the layer.",
                  "Please report this problem together with the input data file.");
    return 0.0;
  }
  return fn_Layer_Value_at_Depth_X(p.rd_Intact_Rock_Modulus, c, x);
}

// ---------------------------------------------------------------------------------------
// The curve.

// Mohr-Coulomb parameters equivalent to the Hoek-Brown strength at one confining stress.
struct MohrCoulomb {
  double sigma1 = 0;
  double phi = 0;  // radians
  double c = 0;
};

struct HoekBrown {
  double qu = 0;
  double mb = 0;
  double s = 0;
  double a = 0;

  // Rock without strength (qu = 0, which only the strength at an interface can give)
  // has none at any confining stress.
  MohrCoulomb At(double sigma3) const {
    if (!(qu > 0)) return {sigma3, 0, 0};
    const double sigma1 = sigma3 + qu * std::pow(mb * sigma3 / qu + s, a);
    const double ds = sigma1 - sigma3;
    const double sigma_n = sigma3 + ds * ds / (0.5 * qu * mb + 2 * ds);
    const double tau = (sigma_n - sigma3) * std::sqrt(1 + qu * mb / (2 * ds));
    // 2 tau / ds is at most 1 in exact arithmetic; rounding must not take it past the
    // domain of the arc sine.
    const double phi = kPi / 2 - std::asin(std::min(1.0, 2 * tau / ds));
    return {sigma1, phi, tau - sigma_n * std::tan(phi)};
  }
};

struct MassiveRockCurve {
  // Inputs at the depth.
  double ei_pile = 0;  // bending stiffness EI of the pile
  double gamma = 0;    // average effective unit weight from the surface
  double qu = 0;
  double mi = 0;
  double gsi = 0;
  double nu = 0;
  double ei = 0;     // intact rock modulus
  double em_in = 0;  // rock mass modulus of the input; above 0 it is used (option 2)
  HoekBrown hb;
  // Shallow (wedge) resistance.
  double h_socket = 0;
  double sigma3_s = 0;
  MohrCoulomb shallow;
  std::array<double, 5> c_terms{};
  double p_us = 0;
  // Deep (flow) resistance.
  double sigma3_d = 0;
  MohrCoulomb deep;
  double p_active = 0;
  double tau_max = 0;
  double p_ud = 0;
  double p_u = 0;
  double em = 0;  // rock mass modulus used
  double k_i = 0;

  bool option2() const { return em_in > 0; }

  // y / (1 / K_i + y / p_u), written so that neither a zero K_i (a pile without bending
  // stiffness) nor a zero p_u (rock without strength) divides.
  double operator()(double y) const {
    if (y <= 0 || !(p_u > 0)) return 0.0;
    return k_i * p_u * y / (p_u + k_i * y);
  }
};

// The pile's EI for the curve: in compute mode the node's initial EI when it is a number,
// else the value of the previous node of the call; in print mode the initial EI of the
// top node of the first section that reaches down to the depth.
double Pile_EI(const PYSite& s, double previous) {
  const PileNodeTable& nodes = g_Nodes;
  if (!s.print) {
    const double ei = nodes.rd_Node_EI_Initial(s.index);
    return std::isnan(ei) ? previous : ei;
  }
  const PilePropertyPoints& pp = g_PropertyPoints;
  const int32_t sections = std::clamp(pp.i_Number_of_Property_Points / 2, 0, 20);
  for (int32_t k = 1; k <= sections; ++k)
    if (pp.rd_Point_Depth(2 * k) >= s.xv)
      return nodes.rd_Node_EI_Initial(std::clamp(nodes.i_TopNodeOfSection(k), 0, 505));
  return previous;
}

}  // namespace

double fn_Poissons_Ratio_at_Depth_X(int32_t c, double x) {
  if (!Depth_In_Layer(c, x, 83, 84, "Poisson's ratio")) return 0.0;
  const double nu = fn_Layer_Value_at_Depth_X(g_SoilProfile.rd_Poisson_Ratio, c, x);
  if (nu <= 0 || nu >= 0.5) {
    Stop_On_Poissons_Ratio_Out_Of_Range(c, nu);
    return 0.0;
  }
  return nu;
}

double fn_Rock_Mass_Modulus_at_Depth_X(int32_t c, double x) {
  if (!Depth_In_Layer(c, x, 87, 88, "rock mass modulus")) return 0.0;
  const double em = fn_Layer_Value_at_Depth_X(g_SoilProfile.rd_RockMass_Modulus, c, x);
  if (em < 0) {
    Stop_On_Massive_Rock_Value(89, "The interpolated value for rock mass modulus is less than zero for layer ", c,
                               "Interpolated value of rock mass modulus = ", em);
    return 0.0;
  }
  return em;
}

double fn_HB_mi_of_Layer(int32_t c) { return g_SoilProfile.rd_HB_mi(2 * c - 1); }

double fn_HB_GSI_of_Layer(int32_t c) { return g_SoilProfile.rd_HB_GSI(2 * c - 1); }

namespace {

// The input checks of the layer's values at the depth; false when the run has stopped.
bool Read_Layer_Values(int32_t c, double x, MassiveRockCurve& w) {
  w.nu = fn_Poissons_Ratio_at_Depth_X(c, x);
  if (Failed()) return false;
  w.ei = fn_Ei_at_Depth_X(c, x);
  if (Failed()) return false;
  w.em_in = fn_Rock_Mass_Modulus_at_Depth_X(c, x);
  if (Failed()) return false;
  // Without strength every ratio lies outside its range.
  const auto outside = [&](double modulus, double low, double high) {
    if (!(w.qu > 0)) return true;
    const double r = modulus / w.qu;
    return r < low || r > high;
  };
  if (w.option2()) {
    if (outside(w.em_in, kLowMassRatio, kHighMassRatio)) Record_Warning(-330);
  } else if (outside(w.ei, kLowIntactRatio, kHighIntactRatio)) {
    Record_Warning(-331);
  }
  if (w.ei <= 0 && w.em_in <= 0) {
    Stop_On_Massive_Rock_Moduli_Zero();
    return false;
  }
  return true;
}

// The wedge resistance near the top of the rock.
void Shallow_Resistance(const PYSite& s, MassiveRockCurve& w) {
  const double phi = w.shallow.phi;
  const double c = w.shallow.c;
  const double gamma = w.gamma;
  const double h = w.h_socket;
  const double b = s.b;
  const double alpha = phi / 2;
  const double beta = kQuarterPi + phi / 2;
  const double k0 = 1 - std::sin(phi);
  const double q = w.sigma3_s + 0.5 * gamma * h;
  // The shear strength c + K0 Q tan(phi) acting over the wedge's side, H tan(beta) /
  // cos(alpha) long: a force per unit length, like the other four terms.
  const double c1 = (c + k0 * q * std::tan(phi)) * h * std::tan(beta) / std::cos(alpha);
  const double a = 2 * h * std::tan(beta) * std::tan(alpha);
  const double c2 =
      (((w.sigma3_s + gamma * h) * b + (2 * w.sigma3_s + gamma * h) * h * std::tan(beta) * std::tan(alpha)) *
           std::tan(beta) +
       2 * c1 * std::cos(alpha) * std::cos(beta) + (a + b) * c) /
      (std::sin(beta) - std::tan(phi) * std::cos(beta));
  const double c3 = (a + b) * c / std::cos(beta) + c2 * std::tan(phi);
  const double c4 = k0 * h * std::tan(beta) * q / std::cos(alpha);
  // K0 b gamma (H - 2 c / (gamma |tan(pi/4 - phi/2)|) + sigma3 / gamma), multiplied out so
  // that a zero unit weight does not divide.
  const double c5 = std::max(0.0, k0 * b * (gamma * h - 2 * c / std::fabs(std::tan(kQuarterPi - phi / 2)) + w.sigma3_s));
  w.c_terms = {c1, c2, c3, c4, c5};
  w.p_us = (2 * c1 * std::cos(alpha) + c3) * std::sin(beta) + c2 * std::cos(beta) - 2 * c4 * std::sin(alpha) - c5;
}

// The flow resistance at depth.
void Deep_Resistance(const PYSite& s, MassiveRockCurve& w) {
  const double ka = std::pow(std::tan(kQuarterPi - w.deep.phi / 2), 2);
  w.p_active = std::max(0.0, w.sigma3_d * ka - 2 * w.deep.c * std::sqrt(ka));
  w.tau_max = (g_Options.IUNITS == 1 ? kTauFactorUS : kTauFactorSI) * std::sqrt(std::max(w.qu, 0.0));
  w.p_ud = s.b * (kQuarterPi * w.deep.sigma1 - w.p_active + 2 * w.tau_max / 3);
}

bool Form_Curve(int32_t c, const PYSite& s, MassiveRockCurve& w);

// The curve of layer c at the site; false when the run has stopped.
bool Build_Curve(int32_t c, const PYSite& s, MassiveRockCurve& w) {
  w.gamma = Soil_Property_at_Site(s, SiteProperty::Avg_Gamma);
  if (Failed()) return false;
  g_PYWork.rd_PY_Avg_Gamma = w.gamma;
  w.qu = Soil_Property_at_Site(s, SiteProperty::HB_qu);
  if (Failed()) return false;
  w.mi = fn_HB_mi_of_Layer(c);
  w.gsi = fn_HB_GSI_of_Layer(c);
  if (!Read_Layer_Values(c, s.xv, w)) return false;
  // The strength, resistances and initial modulus of the depth, formed anew when the
  // pile's EI for the curve differs from the kept record's.
  const auto same_pile = [&](const MassiveRockCurve& kept) { return kept.ei_pile == w.ei_pile; };
  return PY_Depth_Record(s, 0, w, [&](MassiveRockCurve& r) { return Form_Curve(c, s, r); }, same_pile);
}

// The part of the curve that follows from the layer's values read at the site; false
// when the run has stopped.
bool Form_Curve(int32_t c, const PYSite& s, MassiveRockCurve& w) {
  const SoilLayers& l = g_Layers;
  w.hb = {w.qu, w.mi * std::exp((w.gsi - 100) / 28), std::exp((w.gsi - 100) / 9), std::max(0.5, 0.65 - w.gsi / 200)};

  // How deep the site lies in the rock: the vertical depth, as the depth that chose its
  // layer and the stresses below.
  w.h_socket = s.xv - l.XLayerTop(c);
  const double third = w.h_socket / 3;
  const double gamma_third = fn_Avg_Gamma_at_Depth_X(l.XLayerTop(c) + third);
  if (Failed()) return false;
  w.sigma3_s = std::max(0.0, gamma_third * third);
  w.shallow = w.hb.At(w.sigma3_s);
  w.sigma3_d = std::max(0.0, s.z * w.gamma);
  w.deep = w.hb.At(w.sigma3_d);
  if (w.qu > 0) {
    Shallow_Resistance(s, w);
    Deep_Resistance(s, w);
  }
  w.p_u = w.p_ud > w.p_us ? w.p_us : w.p_ud;
  if (w.qu > 0 && !(std::isfinite(w.p_us) && std::isfinite(w.p_ud))) {
    // Only extreme rock properties make the two resistances overflow.
    Stop_Soil_Value_Not_Finite(c, "the ultimate resistance of its p-y curve at the depth " + Number_Text(s.xv) +
                                      "\nbelow the pile head,");
    return false;
  }
  if (w.qu > 0 && !(w.p_u > 0)) {
    // Rock far weaker than massive rock (qu of a few psi) at depth: the flow resistance
    // comes out negative and the hyperbola would have a pole.
    Input_Error(93,
                "The massive rock of soil layer " + std::to_string(c) +
                    " has no positive ultimate resistance\nat the depth " + Number_Text(s.xv) +
                    " below the pile head (p_us = " + Number_Text(w.p_us) + ", p_ud = " + Number_Text(w.p_ud) +
                    ").\nIts uniaxial compressive strength qu = " + Number_Text(w.qu) +
                    " is too small for the\nmassive rock criterion.",
                "Check the uniaxial compressive strength of the layer, or describe the layer by\na criterion for "
                "soil or weak rock.");
    return false;
  }

  w.em = w.option2() ? w.em_in : w.ei / 100 * std::exp(w.gsi / 21.7);
  const double b_ref = SI_Units() ? kReferenceDiameterSI : kReferenceDiameterUS;
  w.k_i = s.b / b_ref * w.em * std::exp(-2 * w.nu) * std::pow(w.ei_pile / (w.em * std::pow(s.b, 4)), 0.284);
  return true;
}

void Print_Curve(const PYSite& s, const MassiveRockCurve& w) {
  constexpr PYUnits kStress{"psi", "kPa"};
  constexpr PYUnits kLength{"in", "m"};
  constexpr PYUnits kRadians{"rad", "rad"};
  constexpr PYUnits kDeg{"deg", "deg"};
  Write_PY_Block_Title("p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009");
  Write_PY_Layer_Lines(s, 10);
  Write_PY_Diameter_Line("Pile diameter", s.b);
  Write_PY_Value_Line("Bending Stiffness of pile", w.ei_pile, Real_Value_Field(12), {"lb-in^2", "kN-m^2"});
  Write_PY_Value_Line("Uniaxial compressive strength", w.qu, F12(3), kStress);
  if (PY_US_Units())
    Write_PY_Value_Line("Average Effective Unit Weight", 1728 * w.gamma, F12(3), {"pcf", "pcf"});
  else
    Write_PY_Value_Line("Average Effective Unit Weight", w.gamma, F12(3), {"kN/m3", "kN/m3"});
  Write_PY_Value_Line("Poisson's Ratio", w.nu, F12(4));
  Write_PY_Value_Line("Hoek-Brown Material Index, mi", std::trunc(w.mi), I_Field(10));
  Write_PY_Value_Line("Geological Strength Index, GSI", w.gsi, F12(3));
  Write_PY_Value_Line("H_socket", w.h_socket, F12(3), kLength);
  Write_PY_Value_Line("Blast damage factor", 0, F12(3));
  Write_PY_Value_Line("m_b", w.hb.mb, F12(3));
  Write_PY_Value_Line("a", w.hb.a, Real_Value_Field(12));
  Write_PY_Value_Line("s", w.hb.s, Real_Value_Field(12));
  Write_PY_Value_Line("Intact Rock Modulus", w.ei, Real_Value_Field(12), kStress);
  Write_PY_Value_Line(w.option2() ? "Rock Mass Modulus (from input)" : "Rock Mass Modulus (computed)", w.em,
                      Real_Value_Field(12), kStress);
  Write_PY_Value_Line("Sigma_1 for p_us", w.shallow.sigma1, F12(3), kStress);
  Write_PY_Value_Line("Sigma at H_socket/3 for p_us", w.sigma3_s, F12(3), kStress);
  Write_PY_Value_Line("Sigma_1 for p_ud", w.deep.sigma1, F12(3), kStress);
  Write_PY_Value_Line("Sigma_3 used for p_ud", w.sigma3_d, F12(3), kStress);
  Write_PY_Value_Line("Maximum interface shear stress, Tau_max", w.tau_max, F12(3), kStress);
  Write_PY_Value_Line("P_active", w.p_active, F12(3), kStress);
  Write_PY_Value_Line("Effective cohesion for p_us", w.shallow.c, F12(3), kStress);
  Write_PY_Value_Line("Effective friction in radians for p_us", w.shallow.phi, F12(3), kRadians);
  Write_PY_Value_Line("Effective friction in degrees for p_us", Degrees(w.shallow.phi), F12(3), kDeg);
  for (std::size_t k = 0; k < w.c_terms.size(); ++k)
    Write_PY_Value_Line("C" + std::to_string(k + 1), w.c_terms[k], Real_Value_Field(12), kForcePerLengthUnit);
  Write_PY_Value_Line("Effective cohesion for p_ud", w.deep.c, F12(3), kStress);
  Write_PY_Value_Line("Effective friction angle in radians for p_ud", w.deep.phi, F12(3), kRadians);
  Write_PY_Value_Line("Effective friction angle in degrees for p_ud", Degrees(w.deep.phi), F12(3), kDeg);
  Write_PY_Value_Line("p_us", w.p_us, F12(3), kForcePerLengthUnit);
  Write_PY_Value_Line("p_ud", w.p_ud, F12(3), kForcePerLengthUnit);
  Write_PY_Value_Line(w.p_ud > w.p_us ? "p_u (shallow conditions control)" : "p_u (deep conditions control)", w.p_u,
                      F12(3), kForcePerLengthUnit);
  Write_PY_Value_Line("K_i", w.k_i, F12(3), kStress);
  Write_PY_Value_Line("p-multiplier", s.pmult, F12(5));
  Write_PY_Value_Line("y-multiplier", s.ymult, F12(5));
  Write(report()).nl().a(w.option2() ? "Computation Option 2: Input value for rock mass modulus used in computations."
                                     : "Computation Option 1: Rock mass modulus value computed internally.");
  const double y_r = w.k_i > 0 ? w.p_u / w.k_i : 0.0;
  std::array<double, 17> y{};
  y[0] = 0;
  for (std::size_t k = 0; k < kPrintedDivisors.size(); ++k) y[k + 1] = y_r / kPrintedDivisors[k];
  y[16] = 1.2 * y_r / kPrintedDivisors.back();
  Write_PY_Curve(s, kLabels, y, w);
}

}  // namespace

int32_t Compute_PY_MassRock(int32_t c) {
  double ei_pile = 0;
  for (int32_t i = i_Current_TopNode; i <= i_Current_BottomNode; ++i) {
    PYSite s;
    if (!Begin_PY_Site(kPYMassRock, c, i, s)) return 0;
    MassiveRockCurve w;
    ei_pile = w.ei_pile = Pile_EI(s, ei_pile);
    if (!Build_Curve(c, s, w)) return 0;
    if (s.print) {
      Print_Curve(s, w);
      continue;
    }
    Store_PY_Spring(s, PY_Secant_Modulus(w, s, Initial_Modulus_Rule(w.k_i)).es);
    if (Failed()) return 0;
  }
  return 0;
}

}  // namespace tarno
