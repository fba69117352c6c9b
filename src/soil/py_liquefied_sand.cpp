// "Liq Sand": the empirical concave-upward curve of liquefied sand after Rollins et al.
// (2005). The curve is formed in SI units (depth and diameter in metres, deflection in
// millimetres, resistance in kN/m); a US customary run converts its depth, diameter and
// deflection on the way in and the resistance back to pounds per inch.

#include <array>
#include <cstdint>
#include <string>

#include "core/errors.h"
#include "core/report_primitives.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "model/analysis_options.h"
#include "model/py_state.h"
#include "model/run_state.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "soil/py_liquefied_curves.h"
#include "soil/py_models.h"
#include "soil/py_print.h"
#include "soil/py_site.h"
#include "soil/soil_properties.h"

namespace tarno {
namespace {

constexpr PYPlotLabels kLabels{
    "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. ",
    "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. ",
    "): y(in), p(lb/in), for liquefied sand",
    "): y(m),  p(kN/m),  for liquefied sand",
};

constexpr double kMetresPerInch = 0.0254;
constexpr double kMillimetresPerInch = 25.4;
constexpr double kMillimetresPerMetre = 1000;
constexpr double kLbPerInPerKNPerM = 5.710147152;
// 10 kN per cubic metre in pounds per cubic inch.
constexpr double kTenKNPerM3InPci = 0.0368396;
constexpr double kCubicInchesPerCubicFoot = 1728;

// Up to this normalized depth (metres) the curve keeps to the depths it was derived from.
constexpr double kRecommendedDepth = 6.0;

constexpr int kPrintedPoints = 17;
// The printed deflections of a curve below the limit, in metres and in inches.
constexpr std::array<double, kPrintedPoints> kPrintedMetres = {
    0, 0.003, 0.0065, 0.01, 0.0125, 0.015, 0.03, 0.045, 0.06, 0.075, 0.09, 0.1, 0.115, 0.125, 0.14, 0.15, 0.1575};
constexpr std::array<double, kPrintedPoints> kPrintedInches = {
    0, 0.125, 0.25, 0.375, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0, 5.5, 5.905511811023622, 6.200787401574804};

// The curve of one site in the run's units.
struct LiquefiedSandCurve {
  bool us = true;
  double bm = 0;     // diameter, metres
  double zn = 0;     // normalized depth, metres
  RollinsDilativeCurve rollins;
  double pu = 0;     // upper limit of p, run units
  double yu = 0;     // where p reaches pu, run length unit

  // p (lb/in or kN/m) at the deflection y (in or m).
  double operator()(double y) const {
    if (us) return kLbPerInPerKNPerM * rollins.p(kMillimetresPerInch * y);
    return rollins.p(kMillimetresPerMetre * y);
  }
};

LiquefiedSandCurve Liquefied_Sand_Curve(const PYSite& s, double gamma) {
  LiquefiedSandCurve c;
  c.us = PY_US_Units();
  c.bm = c.us ? s.b * kMetresPerInch : s.b;
  const double pd = c.bm <= 0.3 ? c.bm / 0.3 : Rollins_Large_Pile_Diameter_Factor(c.bm);
  // Below the first layer the depth is the initial vertical effective stress over
  // 10 kN/m3.
  if (s.layer == 1)
    c.zn = c.us ? s.z * kMetresPerInch : s.z;
  else
    c.zn = c.us ? gamma * s.z / kTenKNPerM3InPci * kMetresPerInch : gamma * s.z / 10;
  c.rollins = Rollins_Dilative_Curve(c.zn, pd);
  c.pu = c.us ? c.rollins.Limit() * kLbPerInPerKNPerM : c.rollins.Limit();
  c.yu = c.rollins.yu_mm / (c.us ? kMillimetresPerInch : kMillimetresPerMetre);
  return c;
}

void Print_Curve(const PYSite& s, double gamma, const LiquefiedSandCurve& c) {
  const bool us = c.us;
  Write(report()).nl(2).a("p-y Curve Computed Using Liquefied Sand Criteria").nl(2);
  Write_PY_Value_Line("Depth of top of Layer " + std::to_string(s.layer) + " below pile head",
                      PY_Report_Depth(g_Layers.XLayerTop(s.layer)), F12(3), kDepthUnit);
  Write_PY_Value_Line("Depth of p-y curve below pile head", PY_Report_Depth(rd_Ground_Surface_Depth + s.z), F12(3),
                      kDepthUnit);
  Write_PY_Value_Line("Depth of p-y curve below ground surface", PY_Report_Depth(s.z), F12(3), kDepthUnit);
  if (s.layer > 1)
    Write_PY_Value_Line("Normalized depth below ground surface in meters*", c.zn, F12(3), {"m", "m"});
  Write_PY_Diameter_Line("Pile diameter", s.b);
  Write_PY_Value_Line("Pile diameter in meters", c.bm, F12(3), {"m", "m"});
  Write_PY_Value_Line("Average effective unit weight", us ? gamma * kCubicInchesPerCubicFoot : gamma,
                      F12(us ? 3 : 5), {"pcf", "kN/m3"});
  Write_PY_Value_Line("A", c.rollins.k.A, F12(5));
  Write_PY_Value_Line("B", c.rollins.k.B, F12(5));
  Write_PY_Value_Line("C", c.rollins.k.C, F12(5));
  Write_PY_Value_Line("Pd", c.rollins.pd, F12(5));
  Write_PY_Value_Line("Upper limit Pu", c.pu, F12(3), kForcePerLengthUnit);
  Write_PY_Value_Line("Yu", c.yu, F12(5), {"in", "m"});
  Write_PY_Value_Line("p-multiplier", s.pmult, F12(5));
  Write_PY_Value_Line("y-multiplier", s.ymult, F12(5));
  End_Report_Line();
  if (s.layer > 1) {
    Write_Text_Line("The depth of the p-y curve was equated to the initial vertical stress divided ");
    Write_Text_Line("by 10 kN/m3, as recommended by Rollins, et al. (2005)");
  }
  if (c.zn > kRecommendedDepth) {
    Write_Text_Line("NOTE: The normalized depth of the p-y curve is deeper than the depth of ");
    Write_Text_Line("6.0 meters recommended by Rollins, et al. (2005)");
  }
  std::array<double, kPrintedPoints> y{};
  if (c.rollins.limited) {
    for (int k = 1; k <= 15; ++k) y[k - 1] = (k - 1) * c.yu / 15;
    y[15] = c.yu;
    y[16] = 1.05 * c.yu;
  } else {
    y = us ? kPrintedInches : kPrintedMetres;
  }
  Write_PY_Curve(s, kLabels, y, c);
  End_Report_Line();
}

}  // namespace

int32_t Compute_PY_LiqSand(int32_t c) {
  Correct_Number_of_Cycles(CycleCorrection::NonPositiveToOne);
  for (int32_t i = i_Current_TopNode; i <= i_Current_BottomNode; ++i) {
    PYSite s;
    if (!Begin_PY_Site(kPYLiqSand, c, i, s)) return 0;
    const double gamma = Soil_Property_at_Site(s, SiteProperty::Avg_Gamma);
    if (Failed()) return 0;
    g_PYWork.rd_PY_Avg_Gamma = gamma;
    LiquefiedSandCurve curve;
    PY_Depth_Record(s, 0, curve, [&](LiquefiedSandCurve& r) {
      r = Liquefied_Sand_Curve(s, gamma);
      return true;
    });
    const RollinsDilativeCurve& r = curve.rollins;
    if (!Liquefied_Curve_Is_Finite(
            "liquefied sand", c, s.xv, curve.zn, gamma,
            {{"A", r.k.A}, {"B", r.k.B}, {"C", r.k.C}, {"Pd", r.pd}, {"Pu", curve.pu}, {"Yu", curve.yu}}))
      return 0;
    if (s.print) {
      Print_Curve(s, gamma, curve);
      continue;
    }
    // The curve starts with zero slope.
    const SmallDeflectionRule zero{SmallDeflectionRule::Test::ExactZero, 0, 0, SmallDeflectionRule::Multipliers::None};
    Store_PY_Spring(s, PY_Secant_Modulus(curve, s, zero).es);
    if (Failed()) return 0;
  }
  return 0;
}

}  // namespace tarno
