// "Cem Silt": a cemented soil with both cohesion and friction. The ultimate
// resistance is a frictional part, the sand wedge or flow-around resistance,
// plus a cohesive part, the soft-clay resistance with J = rd_J_Default. The
// curve has the sand curve's pieces: the initial line k ze y, a parabola up to
// ym = b/60, a straight segment from (ym, Pm) to (yu = 3b/80, Pu) and the
// plateau Pu, and is one of three shapes by where the initial line meets the
// rest.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/angles.h"
#include "core/errors.h"
#include "core/report_primitives.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "input/criterion_input_errors.h"
#include "input/derived_value_checks.h"
#include "model/analysis_options.h"
#include "model/py_state.h"
#include "model/run_state.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "model/soil_side.h"
#include "model/unit_labels.h"
#include "soil/layer_end_defaults.h"
#include "soil/layer_gap.h"
#include "soil/py_models.h"
#include "soil/py_print.h"
#include "soil/py_sand_tables.h"
#include "soil/py_site.h"
#include "soil/py_slope.h"
#include "soil/soil_properties.h"

namespace tarno {
namespace {

constexpr PYPlotLabels kLabels{
    "Line 7:  Cemented silt p-y curve depth (in), no. p-y points on curve no. ",
    "Line 7:  Cemented silt p-y curve depth (m), no. p-y points on curve no. ",
    "): y(in), p(lb/in), for cemented c-phi",
    "): y(m),  p(kN/m),  for cemented c-phi",
};

constexpr int kPrintedPoints = 17;
constexpr double kSmallDeflection = 1e-14;

constexpr PYUnits kSmallLengthUnit{"in", "m"};

// Default subgrade modulus when the layer gives none: the cohesive default of
// the stiff clays by the cohesion class and the loading, plus a frictional
// increment by the unit weight and the friction angle. The cohesive table has
// the same values as the default k of the stiff clay without free water; it is
// written here with this model's own SI constants until the two are brought
// together.
struct CohesiveDefaultK {
  double limit_us;  // psi
  double limit_si;  // kPa
  double static_us, static_si;
  double cyclic_us, cyclic_si;
};
constexpr std::array<CohesiveDefaultK, 4> kCohesiveDefaultK = {{
    {6.944444444444445, 47.8803, 250, 67861.8, 100, 27144.71},
    {13.88888888888889, 95.7606, 500, 135723.6, 200, 54289.4},
    {27.77777777777778, 191.5212, 1000, 271447.2, 400, 108578.9},
    {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(), 2000, 542894.4, 800, 217157.7},
}};

// The frictional increment: rows heavier / lighter soil, columns phi <= 30, <=
// 36, above. Soil up to 77.88 pcf counts as the lighter.
constexpr double kLightGammaPci = 0.04507112268518519;
constexpr double kFrictionIncrementUS[2][3] = {{25, 90, 225}, {20, 60, 125}};
constexpr double kFrictionIncrementSI[2][3] = {{6786.18, 24430.24, 61075.6}, {5428.94, 16286.83, 33930.9}};


// The deflection at which the lines p = s1 y + c1 and p = s2 y + c2 meet.
double fn_Line_Intersection_Y(double s1, double c1, double s2, double c2) { return (c2 - c1) / (s1 - s2); }

// shape: 1 with the parabola (yk < ym), 2 tri-linear (ym <= Ymu < yu), 3
// bi-linear (yu <= Yur), 0 none of them.
struct CementedSiltCurve {
  double kx = 0;
  double ym = 0, yu = 0;
  double pm = 0, pu = 0;
  double m = 0, n = 0, c = 0;
  double yk = 0;
  double ymu = 0, pmu = 0;
  double yur = 0;
  int shape = 0;

  double operator()(double y) const {
    switch (shape) {
      case 1:
        if (y < yk) return kx * y;
        if (y <= ym) return n == 0 ? 0.0 : c * std::pow(y, 1 / n);
        if (y <= yu) return pm + m * (y - ym);
        return pu;
      case 2:
        // From Ymu the curve follows the segment through (ym, Pm) and (yu, Pu),
        // so it reaches Pu at yu whether the segment rises or falls.
        if (y < ymu) return kx * y;
        if (y < yu) return pmu + m * (y - ymu);
        return pu;
      case 3:
        if (y < yur) return kx * y;
        return pu;
      default:
        return 0.0;
    }
  }
};

CementedSiltCurve Build_Curve(double b, double kx, double pphi, double pc, double a) {
  CementedSiltCurve q;
  q.kx = kx;
  q.ym = b / 60;
  q.yu = 3 * b / 80;
  q.pm = 1.5 * pphi + pc;
  q.pu = a * pphi + pc;
  q.m = (q.pu - q.pm) / (q.yu - q.ym);
  // No resistance at ym makes the parabola p = 0 (n = 0); a level segment makes
  // it the level line p = Pm (n infinite), which the initial line meets at Pm /
  // kx.
  q.n = q.pm == 0 ? 0.0 : q.pm / (std::fabs(q.m) * q.ym);
  q.c = q.n == 0 ? 0.0 : q.pm / std::pow(q.ym, 1 / q.n);
  const double exponent = std::isinf(q.n) ? 1.0 : q.n / (q.n - 1);
  q.yk = kx == 0 ? 0.0 : std::pow(q.c / kx, exponent);
  q.ymu = fn_Line_Intersection_Y(kx, 0, q.m, q.pm - q.m * q.ym);
  q.yur = fn_Line_Intersection_Y(kx, 0, 0, q.pu);
  if (q.ym <= q.ymu && q.ymu < q.yu && q.yur < q.yu) {
    q.shape = 2;
    q.pmu = kx * q.ymu;
  } else if (q.yur >= q.yu) {
    q.shape = 3;
  } else if (0 <= q.yk && q.yk < q.ym) {
    q.shape = 1;
  }
  return q;
}

// The 17 printed deflections (unscaled). A flat initial line (kx = 0 at the
// ground surface) never reaches Pu: the bi-linear spacing then ends at yu.
std::array<double, kPrintedPoints> Printed_Deflections(const CementedSiltCurve &q) {
  std::array<double, kPrintedPoints> y{};
  if (q.shape == 1) {
    y[1] = q.yk;
    for (int k = 3; k <= 14; ++k) y[k - 1] = q.yk + (k - 2) * (q.ym - q.yk) / 13;
    y[14] = q.ym;
    y[15] = q.yu;
    y[16] = 1.05 * q.yu;
  } else if (q.shape == 2) {
    for (int k = 2; k <= 14; ++k) y[k - 1] = (k - 1) * q.ymu / 14;
    y[14] = q.ymu;
    y[15] = q.yu;
    y[16] = 1.05 * q.yu;
  } else {
    const double yur = std::isfinite(q.yur) ? q.yur : q.yu;
    for (int k = 2; k <= 15; ++k) y[k - 1] = (k - 1) * yur / 15;
    y[15] = yur;
    y[16] = 1.05 * yur;
  }
  return y;
}

// Everything the report block shows of one curve.
struct CementedSiltValues {
  double gamma = 0;
  double c = 0;
  double phi_deg = 0;
  double k = 0;
  double a = 0, b = 0;
  double pphi = 0, pc = 0;
  CementedSiltCurve curve;
};

void Write_Error_46_Lines(TextFile &file) {
  Write(file)
      .nl(2)
      .a("**** Runtime Error No. 46 ****")
      .nl(2)
      .a("Problem:  The curve shape could not be determined for cemented c-phi "
         "soil p-y curve.")
      .nl()
      .a("Solution: Check the input data for the cemented c-phi soil layers.")
      .nl();
}

// The value lines of the report block from "Soil Layer Number" to "Pu = A
// Pu,phi + Pu,c"; the two lines of the layer's equivalent top depth only when
// asked.
void Write_Value_Lines(const PYSite &s, const CementedSiltValues &v, bool equivalent_top_lines) {
  const bool us = PY_US_Units();
  const CementedSiltCurve &q = v.curve;
  Write_PY_Layer_Lines(s, 12);
  if (equivalent_top_lines) {
    const std::string layer = std::to_string(s.layer);
    const double e = g_Layers.rd_Equiv_Top_Depth(s.layer);
    Write_PY_Value_Line("Equiv. depth of top of Layer " + layer + " below pile head",
                        PY_Report_Depth(rd_Ground_Surface_Depth + e), F12(3), kDepthUnit);
    Write_PY_Value_Line("Equiv. depth of top of Layer " + layer + " below ground surface", PY_Report_Depth(e), F12(3),
                        kDepthUnit);
  }
  Write_PY_Value_Line("Equiv. depth of p-y curve below ground surface", PY_Report_Depth(s.ze), F12(3), kDepthUnit);
  Write_PY_Diameter_Line("Pile diameter", s.b);
  Write_PY_Value_Line("Avg. eff. unit weight to depth", v.gamma, F12(5), {"pci", "kN/m3"});
  if (us) Write_PY_Value_Line("Average Effective Unit Weight", v.gamma * 1728, F12(3), {"pcf", "pcf"});
  Write_PY_Value_Line("Undrained cohesion", v.c, F12(3), {"psi", "kPa"});
  if (us) Write_PY_Value_Line("Undrained cohesion", v.c * 144, F12(3), {"psf", "psf"});
  Write_PY_Value_Line("Angle of friction, phi", v.phi_deg, F12(3), {" deg.", " deg."});
  Write_PY_Value_Line("k (interp. from input)", v.k, F12(3), kModulusUnit);
  Write_PY_Value_Line("x/B ratio", s.ze / s.b, F12(3));
  Write_PY_Value_Line("A parameter = fn(x/B)", v.a, F12(5));
  Write_PY_Value_Line("B parameter = fn(x/B)", v.b, F12(5));
  Write_PY_Value_Line("ym = b/60", q.ym, F12(5), kSmallLengthUnit);
  Write_PY_Value_Line("yu = 3b/80", q.yu, F12(5), kSmallLengthUnit);
  Write_PY_Value_Line("Pu,phi", v.pphi, F12(3), kForcePerLengthUnit);
  Write_PY_Value_Line("Pu,c", v.pc, F12(3), kForcePerLengthUnit);
  Write_PY_Value_Line("Pm = 1.5 Pu,phi + 1.0 Pu,c", q.pm, F12(3), kForcePerLengthUnit);
  Write_PY_Value_Line("Pu = A Pu,phi + Pu,c", q.pu, F12(3), kForcePerLengthUnit);
}

void Stop_With_Error_46(const PYSite &s, const CementedSiltValues &v) {
  Stop_On_Error(Runtime_Error_Stop(46), {&report(), &messages()}, [&](TextFile &file) {
    Write_Error_46_Lines(file);
    if (&file == &report()) Write_Value_Lines(s, v, false);
  });
}

void Print_Curve(const PYSite &s, const CementedSiltValues &v) {
  const CementedSiltCurve &q = v.curve;
  Write_PY_Block_Title(g_Options.b_Loading_Cyclic ? "p-y Curve Computed Using the Cyclic Criteria for Cemented Silt"
                                                  : "p-y Curve Computed Using the Static Criteria for Cemented Silt");
  Write_Value_Lines(s, v, true);
  switch (q.shape) {
    case 1:
      Write_Text_Line(
          "This is a type 1 curve, including the parabolic section, "
          "with Yk < Ym < Yu.");
      Write_PY_Value_Line("Slope m from point m to point u", q.m, F12(5));
      Write_PY_Value_Line("Parabola exponent n", q.n, F12(5));
      Write_PY_Value_Line("S", q.c, F12(5));
      Write_PY_Value_Line("yk", q.yk, F12(5), kSmallLengthUnit);
      Write_PY_Value_Line("Pk", q.kx * q.yk, F12(3), kForcePerLengthUnit);
      break;
    case 2:
      Write_Text_Line("This is a type 2 (tri-linear) curve with Ym < Ymu < Yu.");
      Write_PY_Value_Line("Ymu", q.ymu, F12(5), kSmallLengthUnit);
      Write_PY_Value_Line("Pmu", q.pmu, F12(5), kForcePerLengthUnit);
      break;
    default: {
      // A flat initial line (kx = 0 at the ground surface) never reaches Pu:
      // the curve is p = 0 from y = 0, which the two lines then show.
      const bool reaches = std::isfinite(q.yur);
      Write_Text_Line("This is a type 3 (bi-linear) curve with Yu < Yur.");
      Write_PY_Value_Line("Yur", reaches ? q.yur : 0.0, F12(5), kSmallLengthUnit);
      Write_PY_Value_Line("Pur", reaches ? q.pu : 0.0, F12(5), kForcePerLengthUnit);
      break;
    }
  }
  Write_PY_Value_Line("p-multiplier", s.pmult, F12(5));
  Write_PY_Value_Line("y-multiplier", s.ymult, F12(5));
  const std::array<double, kPrintedPoints> y = Printed_Deflections(q);
  Write_PY_Curve(s, kLabels, y, q);
}

}  // namespace

double Cemented_Silt_Default_k(double c, double gamma, double phi_deg) {
  const bool us = PY_US_Units();
  const bool cyclic = g_Options.b_Loading_Cyclic;
  double k = 0;
  for (const CohesiveDefaultK &row : kCohesiveDefaultK) {
    if (c < (us ? row.limit_us : row.limit_si)) {
      k = cyclic ? (us ? row.cyclic_us : row.cyclic_si) : (us ? row.static_us : row.static_si);
      break;
    }
  }
  const int light = Is_Below_Water_Table(gamma, kLightGammaPci, !us) ? 1 : 0;
  const int column = phi_deg <= 30 ? 0 : phi_deg <= 36 ? 1 : 2;
  return k + (us ? kFrictionIncrementUS : kFrictionIncrementSI)[light][column];
}

int32_t Compute_PY_CemSilt(int32_t c) {
  const SoilLayers &l = g_Layers;
  for (int32_t i = i_Current_TopNode; i <= i_Current_BottomNode; ++i) {
    PYSite s;
    if (!Begin_PY_Site(kPYCemSilt, c, i, s)) return 0;
    CementedSiltValues v;
    v.gamma = Soil_Property_at_Site(s, SiteProperty::Avg_Gamma);
    if (Failed()) return 0;
    v.c = Soil_Property_at_Site(s, SiteProperty::Cu);
    if (Failed()) return 0;
    // A zero cohesion is accepted at the top of the layer; a negative one
    // nowhere.
    if (Zero_Cohesion(v.c) && (s.xv > l.XLayerTop(c) || v.c < 0)) {
      Stop_On_Cemented_Silt_Zero_Cohesion(c, s.xv, v.c);
      return 0;
    }
    v.phi_deg = Soil_Property_at_Site(s, SiteProperty::Phi);
    if (Failed()) return 0;
    const double phi = Radians(v.phi_deg);
    if (Zero_Friction_Angle(phi)) {
      Stop_On_Cemented_Silt_Zero_Friction_Angle([&](TextFile &f) {
        const GapValue phi{"friction angle", &g_SoilProfile.rd_Friction_Angle, "degrees"};
        Write_Gap_Lines(f, true, c, s.xv, &phi);
      });
      return 0;
    }
    if (l.rd_k_Top(c) > 0) {
      v.k = fn_Layer_k_at_Depth(c, s.xv);
      if (!Check_Subgrade_Modulus(c, s.xv, v.k)) return 0;
    } else {
      v.k = Cemented_Silt_Default_k(v.c, v.gamma, v.phi_deg);
    }
    // The resistances and curve of the depth; the wedge and the sloping-ground factor
    // read the side of the deflection on a slope.
    const int32_t side = 4 * Wedge_Side(WedgeVariant::CementedSilt, s.yd) + Slope_Factor_Side(SlopeRule::B, s);
    const bool formed = PY_Depth_Record(s, side, v, [&](CementedSiltValues& r) {
      const SandEarthPressure e = Sand_Earth_Pressure(phi);
      const double t = std::fabs(rd_Effective_Slope);
      if (t > phi) {
        Stop_On_Cemented_Silt_Steeper_Slope(c, r.phi_deg);
        return false;
      }
      const double ka_wedge = Sloped_Active_Coefficient(phi, e.ka);
      if (Slope_Reaches_Friction_Angle(t, phi) && r.c <= 0) {
        Stop_On_Cemented_Silt_Slope(c, r.phi_deg);
        return false;
      }
      const SandABTables tables = Sand_AB_Tables(g_Options.b_Loading_Cyclic);
      r.a = fn_Coefficient_at_Depth_Ratio(s.ze, s.b, tables.a, kSandDepthRatios);
      r.b = fn_Coefficient_at_Depth_Ratio(s.ze, s.b, tables.b, kSandDepthRatios);
      const double kx = r.k * s.ze;
      // A printed curve takes the positive side of the slope rules, as its points
      // do.
      const double yd = s.print ? 1.0 : s.yd;
      const double psd = Reese_Flow_Resistance(r.gamma, s.z, s.b, phi, e.k0, e.ka);
      const WedgeSoil w{r.gamma, s.z, s.ze, s.b, phi, e.k0, ka_wedge};
      const double pst = Reese_Wedge_Resistance(WedgeVariant::CementedSilt, w, yd, psd).pst;
      r.pphi = std::min(pst, psd);
      double np = rd_J_Default * s.ze / s.b + 3 + r.gamma * s.z / r.c;
      np *= Sloping_Ground_Factors(SlopeRule::B, kCos45, s).factor();
      // Without cohesion there is no cohesive part, even where gamma z / c is not
      // a number.
      const double cohesive = r.c * s.b * np;
      r.pc = cohesive < 9 * r.c * s.b ? cohesive : 9 * r.c * s.b;
      r.curve = Build_Curve(s.b, kx, r.pphi, r.pc, r.a);
      if (r.curve.shape == 0) {
        // Only values that are not finite leave the shape open; extreme soil properties
        // give them.
        if (!std::isfinite(kx) || !std::isfinite(r.pphi) || !std::isfinite(r.pc))
          Stop_Soil_Value_Not_Finite(c, "the initial slope or the resistances of its p-y curve");
        else
          Stop_With_Error_46(s, r);
        return false;
      }
      return true;
    });
    if (!formed) return 0;
    const double kx = v.k * s.ze;
    if (s.print) {
      Print_Curve(s, v);
      continue;
    }
    const SmallDeflectionRule initial{SmallDeflectionRule::Test::Below, kSmallDeflection, kx,
                                      SmallDeflectionRule::Multipliers::None};
    const double es = PY_Secant_Modulus(v.curve, s, initial).es;
    if (es < 0) Write(messages()).a("An error ocurred");
    if (!Check_PY_Modulus_Finite(s, es)) return 0;
    Store_PY_Spring(s, es);
  }
  return 0;
}

}  // namespace tarno
