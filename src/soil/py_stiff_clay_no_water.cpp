// "StfClyAW" and "StfClyAK": stiff clay above free water (Welch and Reese 1972), a
// fourth-root curve whose cyclic form is the static one stretched in y by
// 1 + 0.6 log10 N. "StfClyAW" keeps a limiting modulus at very small deflections;
// "StfClyAK" limits the curve to the initial line k z, with k from the layer data or a
// default by the cohesion.

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/angles.h"
#include "core/run_files.h"
#include "input/criterion_input_errors.h"
#include "input/input_errors.h"
#include "model/analysis_options.h"
#include "model/py_state.h"
#include "model/run_state.h"
#include "model/soil_keywords.h"
#include "model/soil_layer.h"
#include "soil/py_clay_curves.h"
#include "soil/py_models.h"
#include "soil/py_print.h"
#include "soil/py_site.h"
#include "soil/py_slope.h"
#include "soil/soil_properties.h"

namespace tarno {
namespace {

constexpr PYPlotLabels kLabels{
    "Line 7:  Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. ",
    "Line 7:  Stiff clay w/o free water p-y curve depth (m), no. p-y points on curve no. ",
    "): y(in), p(lb/in), for stiff clay w/o water",
    "): y(m),  p(kN/m),  for stiff clay w/o water",
};
constexpr PYPlotLabels kLabelsWithK{
    "Line 7:  Stiff clay w/o free water with k p-y curve depth (in), no. p-y points on curve no. ",
    "Line 7:  Stiff clay w/o free water with k p-y curve depth (m), no. p-y points on curve no. ",
    "): y(in), p(lb/in), for stiff clay w/o water with k",
    "): y(m),  p(kN/m),  for stiff clay w/o water with k",
};

// Below 500 psf and above 8000 psf (US), below 23.94 kPa and above 383.04 kPa (SI).
constexpr CohesionRangeWarnings kCohesionWarnings{
    3.4722222222222223, 55.55555555555556, 23.94, 383.04, 3061, 3062, 3063, 3064};
constexpr CohesionRangeWarnings kCohesionWarningsWithK{
    3.4722222222222223, 55.55555555555556, 23.94, 383.04, 3261, 3262, 3263, 3264};

// "StfClyAK" stores the initial slope k z below this deflection.
constexpr double kSmallDeflection = 1e-14;

constexpr int kPrintedPoints = 17;

// The curve of one depth, for y >= 0: 0.5 pu (y / y50)^(1/4) up to 16 y50, then pu;
// cyclic, the smaller of pu and the curve stretched in y by 1 + 0.6 log10 N. With the
// initial line, the fourth root is limited to kz y.
struct StiffClayNoWaterCurve {
  double pu = 0;
  double y50 = 0;
  double stretch = 1;
  double kz = 0;
  bool initial_line = false;
  bool cyclic = false;

  double Limited(double root, double y) const {
    if (!initial_line) return root;
    const double line = kz * y;
    return line < root ? line : root;
  }

  double operator()(double y) const {
    if (!cyclic) return y <= 16 * y50 ? Limited(0.5 * pu * std::pow(y / y50, 0.25), y) : pu;
    const double p = Limited(0.5 * pu * std::pow(y / (stretch * y50), 0.25), y);
    return pu < p ? pu : p;
  }
};

// Everything the two models compute for the curve of one site.
struct Depth {
  double c = 0;
  double gamma = 0;
  double eps50 = 0;
  double k = 0;
  double log_cycles = 0;  // log10 N
  double put = 0;         // the wedge resistance with the sloping-ground factor
  double pud = 0;
  StiffClayNoWaterCurve curve;
  double elim = 0;  // "StfClyAW": the modulus below the limiting deflection
};

enum class Form { LimitingModulus, InitialLine };

// The depth value slot of layer 1's average cohesion.
constexpr int32_t kAvgCuSlot = kPYModelSlots;

// The cohesion, unit weight and epsilon-50 at the site, in the models' order; false when
// the run stops.
bool Read_Soil(const PYSite& s, Form form, Depth& d) {
  d.c = Soil_Property_at_Site(s, SiteProperty::Cu);
  if (Failed()) return false;
  const bool at_interface = b_AtNode;
  g_PYWork.rd_PY_Cohesion = d.c;
  if (Zero_Cohesion_Below_Layer_Top(s.index, d.c)) {
    Stop_On_Clay_Zero_Cohesion(form == Form::LimitingModulus ? kStiffClayAboveWater : kStiffClayWithK);
    return false;
  }
  Record_Cohesion_Range_Warnings(form == Form::LimitingModulus ? kCohesionWarnings : kCohesionWarningsWithK, d.c,
                                 at_interface);
  // Layer 1 reads its average cohesion from the ground surface, which the curve does not
  // use; the call keeps that layer's checks of the cohesion profile.
  if (s.layer == 1) {
    PY_Depth_Value(s, kAvgCuSlot, false, [](const PYSite& site) { return fn_Avg_Cu_at_Depth_X(site.xv); });
    if (Failed()) return false;
  }
  d.gamma = Soil_Property_at_Site(s, SiteProperty::Avg_Gamma);
  if (Failed()) return false;
  g_PYWork.rd_PY_Avg_Gamma = d.gamma;
  d.eps50 = Soil_Property_at_Site(s, SiteProperty::Epsilon_50);
  if (Failed()) return false;
  if (d.eps50 <= 0) d.eps50 = Default_Epsilon_50(kStiffClayNoWaterDefaults, d.c);
  return true;
}

void Form_Curve(const PYSite& s, Form form, Depth& d) {
  d.put = (0.5 * s.ze + 3 * s.b) * d.c + d.gamma * s.z * s.b;
  const SlopeFactors slope = Sloping_Ground_Factors(SlopeRule::B, kCos45To11Digits, s);
  if (slope.sloped) d.put *= slope.applied;
  d.pud = 9 * d.c * s.b;
  StiffClayNoWaterCurve& p = d.curve;
  p.pu = d.put < d.pud ? d.put : d.pud;
  p.y50 = 2.5 * d.eps50 * s.b;
  p.cyclic = g_Options.b_Loading_Cyclic;
  d.log_cycles = std::log10(Clay_Number_of_Cycles());
  p.stretch = 1 + 0.6 * d.log_cycles;
  p.initial_line = form == Form::InitialLine;
  p.kz = d.k * s.z;
}

// Fourth-power steps up to the curve's end (16 + 9.6 log10 N) y50, then 1.25 times it.
std::array<double, kPrintedPoints> Printed_Deflections(const Depth& d) {
  const double end = (16 + 9.6 * d.log_cycles) * d.curve.y50;
  std::array<double, kPrintedPoints> y{};
  for (int k = 0; k < 16; ++k) {
    const double t = k / 15.0;
    y[k] = t * t * t * t * end;
  }
  y[16] = 1.25 * end;
  return y;
}

void Write_Soil_Lines(const Depth& d, Form form) {
  const bool us = PY_US_Units();
  const bool cyclic = d.curve.cyclic;
  if (form == Form::LimitingModulus) {
    Write_PY_Value_Line("Undrained cohesion", d.c, F12(3), {"psi", "kPa"});
    if (us) Write_PY_Value_Line("Undrained cohesion", d.c * 144, F12(3), {"psf", ""});
    Write_PY_Value_Line("Average effective unit weight", d.gamma, F12(5), {"pci", "kN/m3"});
    if (us) Write_PY_Value_Line("Average effective unit weight", d.gamma * 1728, F12(3), {"pcf", ""});
    Write_PY_Value_Line("Epsilon-50", d.eps50, F12(5));
    return;
  }
  Write_PY_Value_Line("Undrained cohesion", us ? d.c * 144 : d.c, F12(3), {"psf", "kPa"});
  Write_PY_Value_Line(cyclic ? "Average Eff. Unit Weight" : "Average eff. unit weight", us ? d.gamma * 1728 : d.gamma,
                      F12(us ? 3 : 5), {"pcf", "kN/m3"});
  Write_PY_Value_Line(cyclic ? "kpy" : "k_py", d.k, F12(0), kModulusUnit);
  Write_PY_Value_Line(cyclic ? "Epsilon-50" : "Epsilon_50", d.eps50, F12(5));
}

void Print_Curve(const PYSite& s, const Depth& d, Form form) {
  const bool cyclic = d.curve.cyclic;
  const bool limiting = form == Form::LimitingModulus;
  const char* title = cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                             : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water";
  if (limiting) {
    Write_PY_Block_Title(title);
    Write_PY_Integer_Line("Soil Layer Number", s.layer, 12);
    Write_PY_Value_Line("Depth of p-y curve below pile head", PY_Report_Depth(s.xv), F12(3), kDepthUnit);
    Write_PY_Value_Line("Depth of p-y curve below ground surface", PY_Report_Depth(s.z), F12(3), kDepthUnit);
    Write_PY_Value_Line("Depth of top of layer " + std::to_string(s.layer) + " below pile head",
                        PY_Report_Depth(g_Layers.XLayerTop(s.layer)), F12(3), kDepthUnit);
    // Where the flow resistance governs the report gives the true depth.
    Write_PY_Value_Line("Equiv. depth of p-y curve below ground surface", PY_Report_Depth(d.pud <= d.put ? s.z : s.ze),
                        F12(3), kDepthUnit);
    Write_PY_Diameter_Line("Pile diameter", s.b);
    Write_PY_Slope_Angle_Lines();
  } else {
    Write_PY_Block_Title(std::string(title) + "\nwith Option of Defining Initial k");
    Write_PY_Layer_Lines(s, 12);
    Write_PY_Value_Line(cyclic ? "Equivalent Depth of p-y curve" : "Equivalent depth of p-y curve",
                        PY_Report_Depth(s.ze), F12(3), kDepthUnit);
    Write_PY_Diameter_Line("Pile diameter", s.b);
  }
  Write_Soil_Lines(d, form);
  Write_PY_Value_Line("Pct", d.put, F12(3), kForcePerLengthUnit);
  Write_PY_Value_Line("Pcd", d.pud, F12(3), kForcePerLengthUnit);
  Write_PY_Value_Line("Pu", d.curve.pu, F12(3), kForcePerLengthUnit);
  Write_PY_Value_Line("y50", d.curve.y50, F12(limiting ? 5 : 3), {"in", "m"});
  Write_PY_Value_Line("p-multiplier", s.pmult, F12(5));
  Write_PY_Value_Line("y-multiplier", s.ymult, F12(5));
  const double cycles = g_Options.rd_Number_of_Cycles;
  if (cyclic && limiting) Write_PY_Value_Line("Number of cycles of loading", cycles, F12(0), {"cycles", "cycles"});
  if (cyclic && !limiting)
    Write_PY_Value_Line("Number of Cycles of Loading", std::trunc(cycles), F12(0), {"cycles", "cycles"});
  Write_PY_Curve(s, limiting ? kLabels : kLabelsWithK, Printed_Deflections(d), d.curve);
}

}  // namespace

int32_t Compute_PY_StfClyAW(int32_t c) {
  Correct_Number_of_Cycles(CycleCorrection::BelowOneToOne);
  if (i_Current_BottomNode < i_Current_TopNode) return 0;
  for (int32_t i = i_Current_TopNode; i <= i_Current_BottomNode; ++i) {
    PYSite s;
    if (!Begin_PY_Site(kPYStfClyAW, c, i, s)) return 0;
    const double ylim = 2e-5 * s.b;
    Depth d;
    if (!Read_Soil(s, Form::LimitingModulus, d)) return 0;
    PY_Depth_Record(s, Slope_Factor_Side(SlopeRule::B, s), d, [&](Depth& r) {
      Form_Curve(s, Form::LimitingModulus, r);
      // Below ylim the static secant at ylim, with both multipliers.
      r.elim = 0.5 * r.curve.pu * std::pow(r.curve.y50 / ylim, 0.75) / r.curve.y50;
      return true;
    });
    if (s.print) {
      Print_Curve(s, d, Form::LimitingModulus);
      continue;
    }
    const StiffClayNoWaterCurve& p = d.curve;
    const SmallDeflectionRule limiting{SmallDeflectionRule::Test::Below, ylim, d.elim,
                                       SmallDeflectionRule::Multipliers::PandY};
    Store_PY_Spring(s, PY_Secant_Modulus(p, s, limiting).es);
  }
  return 0;
}

int32_t Compute_PY_StfClyAK(int32_t c) {
  Correct_Number_of_Cycles(CycleCorrection::ExactZeroToOne);
  if (i_Current_BottomNode < i_Current_TopNode) return 0;
  for (int32_t i = i_Current_TopNode; i <= i_Current_BottomNode; ++i) {
    PYSite s;
    if (!Begin_PY_Site(kPYStfClyAK, c, i, s)) return 0;
    Depth d;
    if (!Read_Soil(s, Form::InitialLine, d)) return 0;
    PY_Depth_Record(s, Slope_Factor_Side(SlopeRule::B, s), d, [&](Depth& r) {
      r.k = fn_Layer_k_at_Depth(c, s.xv);
      if (g_Layers.rd_k_Top(c) == 0) r.k = Default_Subgrade_Modulus(kStiffClayNoWaterDefaults, r.c);
      Form_Curve(s, Form::InitialLine, r);
      return true;
    });
    if (s.print) {
      Print_Curve(s, d, Form::InitialLine);
      continue;
    }
    const SmallDeflectionRule initial{SmallDeflectionRule::Test::Below, kSmallDeflection, d.curve.kz,
                                      SmallDeflectionRule::Multipliers::None};
    Store_PY_Spring(s, PY_Secant_Modulus(d.curve, s, initial).es);
  }
  return 0;
}

}  // namespace tarno
