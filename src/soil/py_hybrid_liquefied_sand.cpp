// "HyLiqSnd": the hybrid curve of liquefied sand, the lower envelope of two curves:
//   - the residual-strength curve: Matlock's cube-root curve with the residual shear
//     strength Sr of the liquefied sand as cohesion and J = 0.5;
//   - the dilative curve of Rollins et al. (2005), with this model's own diameter factor.
// Sr and epsilon-50 come from the layer's input or, when not given, from the corrected
// blow count (N1)60-cs. All curve arithmetic is in SI units (metres, kN/m, kPa); a US
// customary run converts its inputs on entry and the resistance and deflection back.

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/errors.h"
#include "core/report_primitives.h"
#include "core/run_files.h"
#include "core/text_file.h"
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
    "Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. ",
    "Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. ",
    "): y(in), p(lb/in), hybrid model for liquefied sand",
    "): y(m), p(kN/m), hybrid model for liquefied sand",
};

constexpr double kMetresPerInch = 0.0254;
constexpr double kMetresPerFoot = 0.3048;
constexpr double kLbPerInPerKNPerM = 5.710146660845636;
constexpr double kReportLbPerInPerKNPerM = 5.71014666084564;  // the report's own figure
constexpr double kKNPerM3PerPci = 271.4471312;
constexpr double kPcfPerKNPerM3 = 6.36588050287927;
constexpr double kCubicInchesPerCubicFoot = 1728;
constexpr double kMillimetresPerMetre = 1000;

// The small-pile diameter factor meets 3.81 ln(bm) + 5.6 at 0.3 m.
constexpr double kSmallPileFactor = 1.0128636155181834;
// Up to this normalized depth (metres) the dilative curve keeps to the depths it was
// derived from.
constexpr double kRecommendedDepth = 6.0;

constexpr int kPrintedPoints = 17;

// How the two curves meet; 0 when the three tests name no case.
enum IntersectionCase : int32_t {
  kCaseUndetermined = 0,
  kDilativeThroughout = 1,     // the dilative curve lies under the residual curve
  kOneCrossing = 2,            // dilative below, residual above one intersection
  kDilativeReachesResidual = 3,  // the dilative curve reaches Pu_res before its limit
  kTwoCrossings = 4,           // dilative, then residual, then the dilative limit
  kNoCrossing = 5,
};

// A property of layer c at vertical depth xv, linear between the layer's two points over
// its top and bottom; the top value in a layer of no thickness.
double Layer_Value(const Table1<double, kMaxSoilPoints>& v, int32_t c, double xv) {
  const double top = v(2 * c - 1);
  const double bottom = v(2 * c);
  const double t = g_Layers.XLayerTop(c);
  const double h = g_Layers.XLayerBottom(c) - t;
  if (h == 0) return top;
  return top + (xv - t) * (bottom - top) / h;
}

struct HybridCurve {
  bool us = true;
  double bm = 0;     // diameter, m
  double zm = 0;     // depth below the ground surface, m
  double gamma = 0;  // average effective unit weight, kN/m3
  double zn = 0;     // normalized depth, m
  double n = 0;      // blow count
  bool sr_from_spt = false;
  SPTResidualStrength spt;
  double sr = 0;  // kPa
  double eps50 = 0;
  bool eps50_input = false;
  MatlockCubeRootCurve residual;  // m, kN/m
  RollinsDilativeCurve dilative;
  double yu_dil = 0;  // m
  double y_int = 0;   // the rising parts meet here (m, kN/m)
  double p_int = 0;
  IntersectionCase intersection = kCaseUndetermined;
  double y_second = 0;  // the case's second point (m, kN/m)
  double p_second = 0;

  double pu_res() const { return residual.pu; }
  double pu_dil() const { return dilative.Limit(); }
  // The lower envelope, kN/m at y metres.
  double P_SI(double y) const {
    const double r = residual(y);
    const double d = dilative.p(kMillimetresPerMetre * y);
    return d < r ? d : r;
  }
  // p in lb/in or kN/m at y in inches or metres.
  double operator()(double y) const { return us ? kLbPerInPerKNPerM * P_SI(y * kMetresPerInch) : P_SI(y); }
};

// The intersection case from the three tests, with the case's second point. A point that
// is not a finite number leaves the case undetermined.
void Classify_Intersection(HybridCurve& h) {
  const double pd = h.dilative.pd;
  const RollinsCoefficients& k = h.dilative.k;
  const double pu_res = h.pu_res();
  const double pu_dil = h.pu_dil();
  h.y_int = std::pow(pu_res * std::pow(h.residual.y50, -1.0 / 3.0) /
                         (2 * std::pow(kMillimetresPerMetre, k.C) * pd * k.A * std::pow(k.B, k.C)),
                     1 / (k.C - 1.0 / 3.0));
  h.p_int = pd * k.A * std::pow(kMillimetresPerMetre * k.B * h.y_int, k.C);
  const bool r = h.residual.yu() > h.yu_dil;
  const bool d = pu_dil > pu_res;
  const bool s = h.y_int > h.yu_dil;
  h.intersection = kCaseUndetermined;
  if (r && !d && s) h.intersection = kDilativeThroughout;
  if (r && d && !s) h.intersection = kOneCrossing;
  if (!r && d && s) h.intersection = kDilativeReachesResidual;
  if (r && !d && !s) h.intersection = kTwoCrossings;
  if (!r && !d && s) h.intersection = kNoCrossing;
  switch (h.intersection) {
    case kOneCrossing:
      h.y_second = h.y_int;
      h.p_second = h.p_int;
      break;
    case kDilativeReachesResidual:
      h.y_second = std::pow(pu_res / (pd * k.A * std::pow(k.B, k.C)), 1 / k.C) / kMillimetresPerMetre;
      h.p_second = pu_res;
      break;
    case kTwoCrossings:
      h.y_second = h.residual.y50 * std::pow(2 * pu_dil / pu_res, 3);
      h.p_second = pu_dil;
      break;
    default:
      break;
  }
  if (!std::isfinite(h.y_int) || !std::isfinite(h.p_int) || !std::isfinite(h.y_second) ||
      !std::isfinite(h.p_second))
    h.intersection = kCaseUndetermined;
}

// The curve of one site. Fails when a property function fails or the curve has values
// that are not finite numbers.
bool Form_Hybrid_Curve(const PYSite& s, double gamma, HybridCurve& h);

bool Hybrid_Curve(const PYSite& s, HybridCurve& h) {
  const double gamma = Soil_Property_at_Site(s, SiteProperty::Avg_Gamma);
  if (Failed()) return false;
  g_PYWork.rd_PY_Avg_Gamma = gamma;
  return PY_Depth_Record(s, 0, h, [&](HybridCurve& r) { return Form_Hybrid_Curve(s, gamma, r); });
}

// The curve at the site from the unit weight read there.
bool Form_Hybrid_Curve(const PYSite& s, double gamma, HybridCurve& h) {
  const SoilPropertyProfile& p = g_SoilProfile;
  const int32_t c = s.layer;
  h.us = PY_US_Units();
  h.bm = h.us ? s.b * kMetresPerInch : s.b;
  h.zm = h.us ? s.z * kMetresPerInch : s.z;
  h.gamma = h.us ? gamma * kKNPerM3PerPci : gamma;
  const double pd = h.bm < 0.3 ? h.bm / 0.3 * kSmallPileFactor : Rollins_Large_Pile_Diameter_Factor(h.bm);

  h.n = Layer_Value(p.rd_SPT_N, c, s.xv);
  h.sr_from_spt = !(p.rd_Residual_Strength(2 * c - 1) > 0) && !(p.rd_Residual_Strength(2 * c) > 0);
  if (h.sr_from_spt) {
    h.spt = Residual_Strength_From_SPT(h.n);
    h.sr = h.spt.kpa;
  } else {
    h.sr = Residual_Strength_kPa(Layer_Value(p.rd_Residual_Strength, c, s.xv), h.us);
  }

  // Where the layer gives no positive epsilon-50 at the depth, the blow count gives it.
  h.eps50 = Soil_Property_at_Site(s, SiteProperty::Epsilon_50);
  if (Failed()) return false;
  h.eps50_input = h.eps50 > 0;
  if (!h.eps50_input) h.eps50 = Epsilon_50_From_SPT(h.n);

  h.residual.pu = Residual_Ultimate_Resistance(h.sr, h.bm, h.gamma, h.zm);
  h.residual.y50 = 2.5 * h.eps50 * h.bm;

  h.zn = c == 1 ? h.zm : h.gamma * h.zm / 10;
  h.dilative = Rollins_Dilative_Curve(h.zn, pd);
  h.yu_dil = h.dilative.yu_mm / kMillimetresPerMetre;
  const RollinsDilativeCurve& r = h.dilative;
  if (!Liquefied_Curve_Is_Finite("hybrid liquefied sand", c, s.xv, h.zn, gamma,
                                 {{"A", r.k.A},
                                  {"B", r.k.B},
                                  {"C", r.k.C},
                                  {"Pd", r.pd},
                                  {"Sr", h.sr},
                                  {"Epsilon_50", h.eps50},
                                  {"Pu_res", h.pu_res()},
                                  {"Y50", h.residual.y50},
                                  {"Yu_res", h.residual.yu()},
                                  {"Pu_dil", h.pu_dil()},
                                  {"Yu_dil", h.yu_dil}}))
    return false;
  Classify_Intersection(h);
  return true;
}

// The printed deflections (m) of the curve's case.
std::array<double, kPrintedPoints> Printed_Deflections(const HybridCurve& h) {
  std::array<double, kPrintedPoints> y{};
  const auto evenly_to = [&y](double end) {
    for (int k = 1; k <= 15; ++k) y[k - 1] = (k - 1) * end / 15;
    y[15] = end;
    y[16] = 1.5 * end;
  };
  switch (h.intersection) {
    case kDilativeReachesResidual:
      evenly_to(h.y_second);
      break;
    case kOneCrossing: {
      // The points up to the intersection take the share of the resistance reached
      // there, at least one step and at most all fifteen.
      const double share = 17 * h.p_int / h.pu_res();
      const int n = share >= 17 ? 15 : share >= 3 ? static_cast<int>(share) - 1 : 2;
      const double yu_res = h.residual.yu();
      for (int k = 2; k <= n; ++k) y[k - 1] = (k - 1) * h.y_int / (n - 1);
      for (int k = n + 1; k <= 15; ++k) y[k - 1] = h.y_int + (k - n) * (yu_res - h.y_int) / (16 - n);
      y[15] = yu_res > h.yu_dil ? yu_res : h.yu_dil;
      y[16] = 1.5 * y[15];
      break;
    }
    case kTwoCrossings:
      for (int k = 1; k <= 9; ++k) y[k - 1] = (k - 1) * h.y_int / 8;
      for (int k = 10; k <= 15; ++k) y[k - 1] = h.y_int + (k - 9) * (h.y_second - h.y_int) / 7;
      y[15] = h.y_second;
      y[16] = 1.5 * h.y_second;
      break;
    default:
      evenly_to(h.yu_dil);
      break;
  }
  return y;
}

double Report_Length(const HybridCurve& h, double metres) { return h.us ? metres / kMetresPerInch : metres; }
double Report_Force(const HybridCurve& h, double kn) { return h.us ? kn * kReportLbPerInPerKNPerM : kn; }

constexpr PYUnits kLengthUnit{"in", "m"};
constexpr PYUnits kMetreUnit{"m", "m"};

void Write_Intersection_Lines(const HybridCurve& h) {
  constexpr std::string_view kCount = "Number of intersection points between curves";
  switch (h.intersection) {
    case kDilativeThroughout:
    case kNoCrossing:
      Write_PY_Integer_Line(kCount, 0, 12);
      break;
    case kOneCrossing:
    case kDilativeReachesResidual:
      Write_PY_Integer_Line(kCount, 1, 12);
      Write_PY_Value_Line("Intersection point y_i ", Report_Length(h, h.y_second), F12(5), kLengthUnit);
      Write_PY_Value_Line("Intersection point p_i ", Report_Force(h, h.p_second), F12(3), kForcePerLengthUnit);
      break;
    case kTwoCrossings:
      Write_PY_Integer_Line(kCount, 2, 12);
      Write_PY_Value_Line("First intersection point y_1i ", Report_Length(h, h.y_int), F12(5), kLengthUnit);
      Write_PY_Value_Line("First intersection point p_1i ", Report_Force(h, h.p_int), F12(3), kForcePerLengthUnit);
      Write_PY_Value_Line("Second intersection point y_2i ", Report_Length(h, h.y_second), F12(5), kLengthUnit);
      Write_PY_Value_Line("Second intersection point p_2i ", Report_Force(h, h.p_second), F12(3),
                          kForcePerLengthUnit);
      break;
    case kCaseUndetermined:
      break;
  }
}

void Print_Curve(const PYSite& s, const HybridCurve& h) {
  const bool us = h.us;
  Write(report()).nl(2).a("p-y Curve Computed Using the Hybrid Model for Liquefied Sand").nl().a(std::string(60, '-')).nl();
  Write_PY_Value_Line("Depth of top of Layer " + std::to_string(s.layer) + " below pile head",
                      PY_Report_Depth(g_Layers.XLayerTop(s.layer)), F12(3), kDepthUnit);
  Write_PY_Value_Line("Depth of p-y curve below pile head", PY_Report_Depth(s.xv), F12(3), kDepthUnit);
  Write_PY_Value_Line("Depth of p-y curve below ground surface", us ? h.zm / kMetresPerFoot : s.z, F12(3), kDepthUnit);
  if (s.layer > 1) Write_PY_Value_Line("Normalized depth below ground surface in meters", h.zn, F12(3), kMetreUnit);
  Write_PY_Diameter_Line("Pile Diameter", s.b);
  Write_PY_Value_Line("Pile Diameter in meters", h.bm, F12(3), kMetreUnit);
  Write_PY_Value_Line("Average Effective Unit Weight",
                      us ? h.gamma * kPcfPerKNPerM3 / kCubicInchesPerCubicFoot : h.gamma, F12(5), {"pci", "kN/m3"});
  if (us) Write_PY_Value_Line("Average Effective Unit Weight", h.gamma * kPcfPerKNPerM3, F12(3), {"pcf", "pcf"});
  if (h.sr_from_spt) {
    Write_PY_Value_Line("Input value for SPT blowcount (N1)60-cs", h.n, F12(1), {"bl/ft", "bl/0.3 m"});
    Write_PY_Value_Line("Computed value for residual shear strength", us ? h.spt.psf : h.spt.kpa, F12(4),
                        {"psf", "kPa"});
  }
  Write_PY_Value_Line(h.eps50_input ? "Input value for Epsilon_50" : "Value of Epsilon_50 computed from STP blowcount",
                      h.eps50, F12(4));
  const RollinsCoefficients& k = h.dilative.k;
  Write_PY_Value_Line("A Coefficient", k.A, k.A > 0.0001 ? F12(6) : ES12(5));
  Write_PY_Value_Line("B Coefficient", k.B, F12(6));
  Write_PY_Value_Line("C Coefficient", k.C, F12(6));
  Write_PY_Value_Line("Diameter Factor Pd", h.dilative.pd, F12(6));
  Write_PY_Value_Line("Y50 on Residual Curve", Report_Length(h, h.residual.y50), F12(5), kLengthUnit);
  Write_PY_Value_Line("Yu on Residual Curve", Report_Length(h, h.residual.yu()), F12(5), kLengthUnit);
  Write_PY_Value_Line("Pu on Residual Curve", Report_Force(h, h.pu_res()), F12(3), kForcePerLengthUnit);
  Write_PY_Value_Line("Yu on Dilative Curve", Report_Length(h, h.yu_dil), F12(5), kLengthUnit);
  Write_PY_Value_Line("Pu on Dilative Curve", Report_Force(h, h.pu_dil()), F12(3), kForcePerLengthUnit);
  Write_Intersection_Lines(h);
  Write_PY_Value_Line("Upper limit for Pu", Report_Force(h, h.pu_dil()), F12(3), kForcePerLengthUnit);
  Write_PY_Value_Line("p-multiplier", s.pmult, F12(5));
  Write_PY_Value_Line("y-multiplier", s.ymult, F12(5));
  End_Report_Line();
  if (s.layer > 1) {
    Write_Text_Line("The depth of the p-y curve was normalized to the initial vertical stress divided ");
    if (us) {
      Write_Text_Line("by 63.66 pcf(10 kN/cu. m.), as recommended by Rollins, et al. (2005)");
      End_Report_Line();
    } else {
      Write_Text_Line("by 10 kN/cu. m., as recommended by Rollins, et al. (2005)");
    }
  }
  if (h.zn > kRecommendedDepth) {
    Write_Text_Line("WARNING: The normalized depth of the p-y curve is deeper than the maximum depth ");
    if (us) {
      Write_Text_Line("of 19.69 feet (6.0 meters) recommended by Rollins, et al. (2005)");
      End_Report_Line();
    } else {
      Write_Text_Line("of 6.0 meters recommended by Rollins, et al. (2005)");
    }
  }
  Write_PY_Curve_Start(s, kLabels, kPrintedPoints);
  const std::array<double, kPrintedPoints> y = Printed_Deflections(h);
  for (int k = 0; k < kPrintedPoints; ++k) {
    const double p = us ? kLbPerInPerKNPerM * h.P_SI(y[k]) : h.P_SI(y[k]);
    Write_PY_Point(k + 1, s.ymult * Report_Length(h, y[k]), s.pmult * p, kLabels);
  }
  End_Report_Line();
}

// The note on how the two curves make up the curve of the given case.
void Write_Case_Note(IntersectionCase c) {
  switch (c) {
    case kDilativeThroughout:
      Write_Text_Line("NOTE: The dilative curve defines the whole p-y curve for liquefied sand ");
      Write_Text_Line("because it underlies the residual stress curve.");
      break;
    case kOneCrossing:
      Write_Text_Line("NOTE: The lower section of the p-y curve is defined by dilative curve for ");
      Write_Text_Line("liquefied sand and the upper section is defined by residual stress curve.");
      Write_Text_Line("The intersection point of the two curves is detailed above.");
      break;
    case kDilativeReachesResidual:
      Write_Text_Line("NOTE: The dilative curve for liquefied sand intercepts the residual stress ");
      Write_Text_Line(PY_US_Units() ? "curve at a pile displacement less than 5.906 inches (150 mm)."
                                    : "curve at a pile displacement less than 0.150 meters (150 mm).");
      Write_Text_Line("The intersection point of the two curves is detailed above.");
      break;
    case kTwoCrossings:
      Write_Text_Line("NOTE: The dilative and residual stress curves used to compute this p-y curve ");
      Write_Text_Line("cross twice and the hybrid p-y curve is defined by the lower portions of the ");
      Write_Text_Line("two curves. The first section of the p-y curve is defined by the dilative ");
      Write_Text_Line("curve for liquefied sand, the middle section of the p-y curve is defined by ");
      Write_Text_Line("the parabolic section of the residual strength curve, and the upper section ");
      Write_Text_Line("of the p-y curve is defined by the peak strength of the dilative curve for ");
      Write_Text_Line("liquefied sand. The intersection points of the two curves are detailed above.");
      break;
    case kNoCrossing:
    case kCaseUndetermined:
      break;
  }
}

}  // namespace

int32_t Compute_PY_HyLiqSnd(int32_t c) {
  bool printed = false;
  IntersectionCase last_case = kCaseUndetermined;
  for (int32_t i = i_Current_TopNode; i <= i_Current_BottomNode; ++i) {
    PYSite s;
    if (!Begin_PY_Site(kPYHyLiqSnd, c, i, s)) return 0;
    HybridCurve curve;
    if (!Hybrid_Curve(s, curve)) return 0;
    if (s.print) {
      Print_Curve(s, curve);
      printed = true;
      last_case = curve.intersection;
      continue;
    }
    // The envelope starts with the zero slope of the dilative curve.
    const SmallDeflectionRule zero{SmallDeflectionRule::Test::ExactZero, 0, 0, SmallDeflectionRule::Multipliers::None};
    Store_PY_Spring(s, PY_Secant_Modulus(curve, s, zero).es);
    if (Failed()) return 0;
  }
  if (printed) Write_Case_Note(last_case);
  return 0;
}

}  // namespace tarno
