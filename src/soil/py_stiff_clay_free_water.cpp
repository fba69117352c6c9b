// "StfClyBW": stiff clay below free water (Reese, Cox and Koop 1975), static and cyclic,
// limited by the initial line k z, with the sloping-ground factor on the wedge
// resistance and the layering correction's equivalent depth.

#include <array>
#include <cmath>
#include <cstdint>

#include "core/angles.h"
#include "core/report_primitives.h"
#include "core/run_files.h"
#include "core/text_file.h"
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
#include "soil/py_table.h"
#include "soil/soil_properties.h"

namespace tarno {
namespace {

// The static plot titles and row suffixes, in US and SI.
constexpr PYPlotLabels kStaticLabels{
    "Line 7:  Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. ",
    "Line 7:  Stiff clay with free water p-y curve depth (m), no. p-y points on curve no. ",
    "): y(in), p(lb/in), for static stiff clay w/free water",
    "): y(m),  p(kN/m),  for static stiff clay w/free water",
};
// The cyclic set reuses the static first-line titles and changes only the row suffixes.
constexpr PYPlotLabels kCyclicLabels{
    kStaticLabels.line7_us,
    kStaticLabels.line7_si,
    "): y(in), p(lb/in), for cyclic stiff clay w/free water",
    "): y(m),  p(kN/m),  for cyclic stiff clay w/free water",
};

// Below 500 psf and above 8000 psf (US), below 23.94 kPa and above 383.04 kPa (SI).
constexpr CohesionRangeWarnings kCohesionWarnings{
    3.4722222222222223, 55.55555555555556, 23.940129, 383.04206667, 3051, 3052, 3053, 3054};

// Below this deflection the model stores the initial slope k z.
constexpr double kSmallDeflection = 1e-14;

// Must equal the 13 stepped and 4 tail points that Printed_Deflections fills.
constexpr int kPrintedPoints = 17;

// The curve of one depth, for y >= 0, limited to the initial line kz y.
struct StiffClayFreeWaterCurve {
  double pc = 0;  // the smaller of the wedge and the flow resistance
  // Set to epsilon-50 times the diameter.
  double y50 = 0;
  // Taken from the equivalent depth ratio ze / b.
  double as = 0;
  // Taken from the same depth ratio; only the cyclic branch uses it.
  double ac = 0;
  double pr = 0;  // the residual resistance at large deflections
  // The initial slope k times the true depth z, not ze.
  double kz = 0;
  bool cyclic = false;

  // A square-root rise to As y50, a power-law drop to 6 As y50, a linear drop to 18 As y50, then
  // pr. The pieces join: at 6 As y50, 0.055 * 5^1.25 is about 0.411, matching the linear branch's
  // constant. At 18 As y50 the linear branch subtracts 0.0625 * 12 As = 0.75 As, which equals pr.
  double Static(double y) const {
    const double root = 0.5 * pc * std::sqrt(y / y50);
    if (y <= as * y50) return root;
    if (y <= 6 * as * y50) return root - 0.055 * pc * std::pow(y / (as * y50) - 1, 1.25);
    if (y <= 18 * as * y50) return 0.5 * pc * std::sqrt(6 * as) - 0.411 * pc - 0.0625 * pc * (y - 6 * as * y50) / y50;
    return pr;
  }

  // Rises from zero to a peak of ac pc at 0.45 yp. At 0.6 yp, (1/3)^2.5 is about 0.064, so the
  // first branch gives about 0.936 ac pc and joins the linear drop. At 1.8 yp that drop has taken
  // off 0.085 * 1.2 = 0.102 pc yp / y50, which the flat tail keeps.
  double Cyclic(double y) const {
    const double yp = 4.1 * as * y50;
    if (y <= 0.6 * yp) return ac * pc * (1 - std::pow(std::fabs((y - 0.45 * yp) / (0.45 * yp)), 2.5));
    if (y <= 1.8 * yp) return 0.936 * ac * pc - 0.085 * pc * (y - 0.6 * yp) / y50;
    return 0.936 * ac * pc - 0.102 * pc * yp / y50;
  }

  // At small deflections the line kz y is the smaller value, so the curve starts along the initial
  // slope.
  double operator()(double y) const {
    const double p = cyclic ? Cyclic(y) : Static(y);
    const double line = kz * y;
    return line < p ? line : p;
  }
};

// Everything the model computes for the curve of one site.
struct Depth {
  double c = 0;
  double ca = 0;  // average cohesion of the wedge
  double gamma = 0;
  double k = 0;
  double eps50 = 0;
  // The equivalent depth of the layering correction, copied from the site.
  double ze = 0;
  double pct = 0;  // with the sloping-ground factor
  // The flow-around limit, 11 c b.
  double pcd = 0;
  StiffClayFreeWaterCurve curve;
};

// Needs c, ca, gamma, k, eps50 and ze already in d. Fills the curve and the two limits pct and
// pcd.
void Form_Curve(const PYSite& s, Depth& d) {
  const bool cyclic = g_Options.b_Loading_Cyclic;
  StiffClayFreeWaterCurve& p = d.curve;
  p.cyclic = cyclic;
  p.as = fn_As_at_Depth_Ratio(d.ze / s.b);
  p.ac = fn_Ac_at_Depth_Ratio(d.ze / s.b);
  p.kz = d.k * s.z;
  // The wedge resistance uses the true depth z in the weight and cohesion term but ze in the 2.83
  // ca term.
  d.pct = (d.gamma * s.z + 2 * d.ca) * s.b + 2.83 * d.ca * d.ze;
  const SlopeFactors slope = Sloping_Ground_Factors(SlopeRule::B, kCos45, s);
  // Only the wedge resistance takes the sloping-ground factor; pcd does not.
  if (slope.sloped) d.pct *= slope.applied;
  d.pcd = 11 * d.c * s.b;
  p.pc = d.pct < d.pcd ? d.pct : d.pcd;
  p.y50 = d.eps50 * s.b;
  // Each form's residual equals its curve's tail. For cyclic, 0.102 * 4.1 = 0.4182; for static,
  // see Static. Cyclic computes its own tail, so only Static reads pr.
  p.pr = cyclic ? p.pc * (0.936 * p.ac - 0.4182 * p.as) : p.pc * (0.5 * std::sqrt(6 * p.as) - 0.411 - 0.75 * p.as);
}

// The printed deflections: static in multiples of As y50, cyclic in multiples of the
// cyclic reference deflection 4.1 As y50.
std::array<double, kPrintedPoints> Printed_Deflections(const StiffClayFreeWaterCurve& p) {
  // Thirteen evenly stepped points cover 0 to 6 As y50 (static) or 0 to 0.6 yp (cyclic). Four tail
  // points then include the branch ends 18 As y50 or 1.8 yp.
  std::array<double, kPrintedPoints> y{};
  const double unit = p.cyclic ? 4.1 * p.as * p.y50 : p.as * p.y50;
  const double step = p.cyclic ? 0.05 : 0.5;
  const std::array<double, 4> tail = p.cyclic ? std::array<double, 4>{1.0, 1.4, 1.8, 1.9}
                                              : std::array<double, 4>{10, 14, 18, 19};
  for (int k = 0; k < 13; ++k) y[k] = step * k * unit;
  for (int k = 0; k < 4; ++k) y[13 + k] = tail[k] * unit;
  return y;
}

// Writes the value lines, then the table. The cyclic table is laid out here, while the static one
// uses Write_PY_Curve.
void Print_Curve(const PYSite& s, const Depth& d) {
  const bool us = PY_US_Units();
  const bool cyclic = d.curve.cyclic;
  const StiffClayFreeWaterCurve& p = d.curve;
  Write_PY_Block_Title(cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water"
                              : "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water");
  Write_PY_Layer_Lines(s, 12);
  Write_PY_Value_Line(cyclic ? "Equivalent Depth of p-y curve" : "Equivalent depth of p-y curve",
                      PY_Report_Depth(d.ze), F12(3), kDepthUnit);
  Write_PY_Diameter_Line("Pile diameter", s.b);
  const PYUnits stress{"psf", "kPa"};
  Write_PY_Value_Line(cyclic ? "c (at curve depth)" : "Undrained cohesion at curve depth", us ? d.c * 144 : d.c, F12(3),
                      stress);
  Write_PY_Value_Line("Average cohesion between ground surface and depth", us ? d.ca * 144 : d.ca,
                      F12(cyclic && !us ? 3 : 5), stress);
  Write_PY_Value_Line("Average Eff. Unit Weight", us ? d.gamma * 1728 : d.gamma, F12(us ? 3 : 5), {"pcf", "kN/m3"});
  Write_PY_Value_Line("k", d.k, F12(3), kModulusUnit);
  Write_PY_Value_Line("Epsilon50", d.eps50, F12(5));
  Write_PY_Value_Line("y50", p.y50, F12(3), {"in", "m"});
  Write_PY_Value_Line("As", p.as, F12(cyclic ? 3 : 5));
  Write_PY_Value_Line(cyclic ? "Ac" : "Ac (not used)", p.ac, F12(5));
  Write_PY_Value_Line("pct", d.pct, F12(3), kForcePerLengthUnit);
  Write_PY_Value_Line("pcd", d.pcd, F12(3), kForcePerLengthUnit);
  Write_PY_Value_Line("pc", p.pc, F12(3), kForcePerLengthUnit);
  // Labelled pu, but the value is the residual resistance pr.
  Write_PY_Value_Line("pu", p.pr, F12(3), kForcePerLengthUnit);
  Write_PY_Value_Line("p-multiplier", s.pmult, F12(5));
  Write_PY_Value_Line("y-multiplier", s.ymult, F12(5));
  if (cyclic)
    Write_PY_Value_Line("Number of Cycles of Loading", std::trunc(g_Options.rd_Number_of_Cycles), F12(0),
                        {"cycles", "cycles"});
  const std::array<double, kPrintedPoints> y = Printed_Deflections(p);
  if (!cyclic) {
    Write_PY_Curve(s, kStaticLabels, y, p);
    return;
  }
  // The cyclic table's rows take the report's general number field.
  Write_PY_Curve_Start(s, kCyclicLabels, kPrintedPoints);
  // Each row applies the y-multiplier to the deflection and the p-multiplier to the resistance,
  // and feeds the same pair to the plot line, numbered from 1.
  for (int k = 0; k < kPrintedPoints; ++k) {
    const double ys = s.ymult * y[k];
    const double ps = s.pmult * p(y[k]);
    Write_Blanks(3);
    Write_Real_Value(ys, 12);
    Write_Blanks(5);
    Write_Real_Value(ps, 12);
    End_Report_Line();
    Write_PY_Plot_Line8(k + 1, ys, ps, kCyclicLabels);
  }
}

}  // namespace

// Walks the nodes of layer c from top to bottom, storing one spring per node, or printing in print
// mode. Every path returns 0.
int32_t Compute_PY_StfClyBW(int32_t c) {
  if (i_Current_BottomNode < i_Current_TopNode) return 0;
  // The cohesion of the previous node in this loop, starting at zero.
  double c_previous = 0;
  for (int32_t i = i_Current_TopNode; i <= i_Current_BottomNode; ++i) {
    PYSite s;
    if (!Begin_PY_Site(kPYStfClyBW, c, i, s)) return 0;
    Depth d;
    d.c = Soil_Property_at_Site(s, SiteProperty::Cu);
    if (Failed()) return 0;
    const bool at_interface = b_AtNode;
    g_PYWork.rd_PY_Cohesion = d.c;
    // Here the zero-cohesion stop comes before the range warnings.
    if (Zero_Cohesion_Below_Layer_Top(i, d.c)) {
      Stop_On_Clay_Zero_Cohesion(kStiffClayBelowWater);
      return 0;
    }
    Record_Cohesion_Range_Warnings(kCohesionWarnings, d.c, at_interface);
    d.gamma = Soil_Property_at_Site(s, SiteProperty::Avg_Gamma);
    if (Failed()) return 0;
    g_PYWork.rd_PY_Avg_Gamma = d.gamma;
    // Kept before c_previous takes this node's cohesion, so the lambda averages with the node
    // above.
    const double c_before = c_previous;
    c_previous = d.c;
    // The lambda's false result comes back as formed == false and ends the layer.
    const bool formed = PY_Depth_Record(s, Slope_Factor_Side(SlopeRule::B, s), d, [&](Depth& r) {
      // The wedge's cohesion: from the ground surface down in layer 1; in deeper layers
      // the mean of this and the previous index's cohesion.
      r.ca = i == i_Current_TopNode ? r.c : (c_before + r.c) / 2;
      // For layer 1, the average cohesion from the ground surface to this depth replaces the value
      // set above, whatever the index.
      if (c == 1) {
        r.ca = fn_Avg_Cu_at_Depth_X(s.xv);
        if (Failed()) return false;
      }
      r.k = fn_Layer_k_at_Depth(c, s.xv);
      // A top k of zero or below in the layer data selects the default derived from the cohesion.
      if (g_Layers.rd_k_Top(c) <= 0) r.k = Default_Subgrade_Modulus(kStiffClayFreeWaterDefaults, r.c);
      r.eps50 = Soil_Property_at_Site(s, SiteProperty::Epsilon_50);
      if (Failed()) return false;
      // A zero or negative epsilon-50 means the default derived from the cohesion.
      if (r.eps50 <= 0) r.eps50 = Default_Epsilon_50(kStiffClayFreeWaterDefaults, r.c);
      r.ze = s.ze;
      Form_Curve(s, r);
      return true;
    });
    if (!formed) return 0;
    if (s.print) {
      Print_Curve(s, d);
      continue;
    }
    // Below 1e-14 the stored modulus is kz, with no multipliers applied.
    const SmallDeflectionRule initial{SmallDeflectionRule::Test::Below, kSmallDeflection, d.curve.kz,
                                      SmallDeflectionRule::Multipliers::None};
    const double es = PY_Secant_Modulus(d.curve, s, initial).es;
    Store_PY_Modulus(s, es);
    // The message is written only for static loading.
    if (!d.curve.cyclic && std::isnan(es)) Write(messages()).a("Not-a-Number error in stiff clay with water at line 502");
    Write_PY_Load_Term(s);
  }
  return 0;
}

}  // namespace tarno
