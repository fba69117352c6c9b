// "Sand": the p-y criterion of Reese, Cox and Koop for sand, static or cyclic.
// The ultimate resistance is the smaller of the wedge and the flow-around
// resistance (the wedge modified on sloping ground); the curve is the initial
// line k z y, a parabola up to Ym = b/60, a straight line to (Yu = 3b/80, Pu)
// and the plateau Pu.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "core/errors.h"
#include "core/report_primitives.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "core/value_lines.h"
#include "input/criterion_input_errors.h"
#include "model/analysis_options.h"
#include "model/py_state.h"
#include "model/run_state.h"
#include "model/soil_profile.h"
#include "model/soil_side.h"
#include "soil/layer_gap.h"
#include "soil/py_models.h"
#include "soil/py_print.h"
#include "soil/py_sand_tables.h"
#include "soil/py_site.h"
#include "soil/py_slope.h"

namespace tarno {
namespace {

constexpr PYPlotLabels kLabels{
    "Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. ",
    "Line 7:  Reese sand p-y curve depth (m), no. p-y points on curve no. ",
    "): y(in), p(lb/in), for sand",
    "): y(m),  p(kN/m),  for sand",
};

constexpr int kPrintedPoints = 17;
// Below this deflection the model stores the initial slope k z.
constexpr double kSmallDeflection = 1e-14;

constexpr PYUnits kSmallLengthUnit{"in", "m"};

// The curve at one depth. shape: 1 normal (Yk < Ym < Yu), 2 tri-linear (Ym < Yk
// < Yu), 3 bi-linear (Ym < Yu < Yk), 0 none of these.
struct ReeseSandCurve {
  double kz = 0;
  double ym = 0, yu = 0, yk = 0;
  double pm = 0, pu = 0, pk = 0;
  double m = 0, n = 0, c = 0;
  int shape = 0;

  // The curve before the initial line limits it.
  double f(double y) const {
    if (y > yk || y >= ym) {
      if (y <= ym) return n == 0 ? 0.0 : c * std::pow(y, 1 / n);
      if (y <= yu) return pm + m * (y - ym);
      return pu;
    }
    return kz * y;
  }
  double operator()(double y) const { return std::min(f(y), kz * y); }
};

// Everything the report block shows of one curve.
struct ReeseSandValues {
  SandSoil soil;
  SandEarthPressure e;
  double pst = 0, psd = 0, ps = 0;
  double a = 0, b = 0;
  ReeseSandCurve curve;
};

ReeseSandCurve Build_Curve(const PYSite &s, double k, double ps, double a, double b) {
  ReeseSandCurve q;
  q.yu = 3 * s.b / 80;
  q.ym = s.b / 60;
  q.pu = a * ps;
  q.pm = b * ps;
  q.m = (q.pu - q.pm) / (q.yu - q.ym);
  q.kz = k * s.z;
  if (s.z > 0) {
    // With the coefficient tables n = 1.25 B / (A - B) lies above 1.6, so the
    // exponent n / (n - 1) is always defined.
    q.n = q.pm / (q.m * q.ym);
    q.c = q.pm / std::pow(q.ym, 1 / q.n);
    // A flat initial line (k = 0 where the layer's modulus falls to 0 at its
    // bottom) never meets the parabola: the whole curve is p = 0, Yk and Pk
    // stay 0 and the curve has none of the three shapes.
    if (q.kz == 0) return q;
    q.yk = std::pow(q.c / q.kz, q.n / (q.n - 1));
    q.pk = q.c * std::pow(q.yk, 1 / q.n);
  }
  if (q.yk < q.ym && q.ym < q.yu)
    q.shape = 1;
  else if (q.ym < q.yk && q.yk < q.yu)
    q.shape = 2;
  else if (q.ym < q.yu && q.yu < q.yk)
    q.shape = 3;
  return q;
}

// The block on the message file, as the criterion gives it, and on the report, where
// every error block stands beside the end line that names it; at a depth in a gap above
// the layer, the friction angle that the gap takes from the layer above.
void Write_Error_8(const PYSite &s) {
  Stop_On_Sand_Zero_Friction_Angle([&](TextFile &file) {
    const GapValue phi{"friction angle", &g_SoilProfile.rd_Friction_Angle, "degrees"};
    Write_Gap_Lines(file, false, s.layer, s.xv, &phi);
  });
}

void Write_Warning_302() {
  Write(messages())
      .nl()
      .a("**** Warning ****")
      .nl(2)
      .a("An unreasonable value for friction angle was input for a Reese sand "
         "layer. ")
      .nl()
      .a("The input value is either smaller than 20 degrees or higher than 48 "
         "degrees.")
      .nl()
      .a("The input data should be checked for correctness.")
      .nl(2)
      .a("The input value for friction angle was used in computations.")
      .nl();
  Record_Warning(-302);
}

// Runtime error 31 (a not-a-number secant modulus) or 32 (a not-a-number
// initial slope), on the message file and the report, the error number stored without a
// stop line.
void Write_Not_A_Number_Error(const PYSite &s, bool small, double phi_deg) {
  Stop_On_Error(Stored_Error_Stop(small ? 232 : 231), {&messages(), &report()}, [&](TextFile &file) {
    {
      Write w(file);
      w.a(small ? "**** Runtime Error No. 32 ****" : "**** Runtime Error No. 31 ****").nl(2);
      w.a("The computed value of soil modulus computed in Reese Sand is "
          "not-a-number for ")
          .nl();
      w.a("node number ").i(s.index);
      w.a(small ? ". Nodal depth below pile head = " : ". Depth of node below pile head = ");
      w.f(PY_Report_Depth(rd_Ground_Surface_Depth + s.z), 0, 3).x(1).a(PY_US_Units() ? "ft" : "m").nl(2);
      w.a("This problem is usually due to a required soil property being left "
          "equal to zero ")
          .nl();
      w.a("or the combined effect of pile batter and ground slope exceeding the "
          "friction ")
          .nl();
      w.a("angle of one of the sand layers.").nl();
    }
    if (Effective_Slope_Reaches_Friction_Angle(phi_deg)) Write_Effective_Slope_Lines(file, s.layer, phi_deg);
  });
}

// The 17 printed deflections (unscaled) of the curve's shape; a shape that is
// none of the three takes the spacing of the normal shape.
std::array<double, kPrintedPoints> Printed_Deflections(const ReeseSandCurve &q, double b) {
  std::array<double, kPrintedPoints> y{};
  if (q.shape == 2) {
    const double s2 = (q.pu - q.pk) / (q.yu - q.yk);
    const double y2 = (q.pu - q.yu * s2) / (q.kz - s2);
    y[1] = y2;
    for (int k = 3; k <= 14; ++k) y[k - 1] = y2 + (k - 2) * (q.yu - y2) / 13;
    y[14] = q.yu;
    y[15] = 1.2 * q.yu;
    y[16] = 1.4 * q.yu;
  } else if (q.shape == 3) {
    const double y3 = q.pu / q.kz;
    for (int k = 2; k <= 14; ++k) y[k - 1] = (k - 1) * y3 / 14;
    y[14] = y3;
    y[15] = 1.2 * y3;
    y[16] = 1.4 * y3;
  } else {
    y[1] = q.yk;
    for (int k = 3; k <= 12; ++k) y[k - 1] = q.yk + (k - 2) * (q.ym - q.yk) / 11;
    y[12] = q.ym;
    y[13] = 13 * b / 480;
    y[14] = q.yu;
    y[15] = 1.2 * q.yu;
    y[16] = 1.4 * q.yu;
  }
  return y;
}

void Print_Curve(const PYSite &s, const ReeseSandValues &v) {
  const ReeseSandCurve &q = v.curve;
  const bool cyclic = g_Options.b_Loading_Cyclic;
  Write_PY_Block_Title(cyclic ? "p-y Curve in Sand for Cyclic Loading "
                                "Conditions Computed Using Reese Criteria"
                              : "p-y Curve in Sand for Static Loading "
                                "Conditions Computed Using Reese Criteria");
  Write_PY_Layer_Lines(s, 12);
  Write_PY_Value_Line("Equiv. depth of p-y curve below ground surface", PY_Report_Depth(s.ze), F12(3), kDepthUnit);
  Write_PY_Slope_Angle_Lines();
  Write_PY_Diameter_Line("Pile Diameter", s.b);
  Write_PY_Value_Line("Angle of Friction", v.soil.phi_deg, F12(3), kDegreesUnit);
  Write_PY_Value_Line("Average Effective Unit Weight", PY_US_Units() ? v.soil.gamma * 1728 : v.soil.gamma, F12(3),
                      {"pcf", "kN/m3"});
  Write_PY_Value_Line("k_py", v.soil.k, F12(3), kModulusUnit);
  Write_PY_Value_Line("K active", v.e.ka, F12(3));
  Write_PY_Value_Line("K passive", v.e.kp, F12(3));
  Write_PY_Value_Line("K0", v.e.k0, F12(3));
  Write_PY_Value_Line("Pst", v.pst, F12(3), kForcePerLengthUnit);
  Write_PY_Value_Line("Psd", v.psd, F12(3), kForcePerLengthUnit);
  Write_PY_Value_Line(v.psd <= v.pst ? "Ps = Psd (deep controls)" : "Ps = Pst (shallow controls)", v.ps, F12(3),
                      kForcePerLengthUnit);
  Write_PY_Value_Line(cyclic ? "A (cyclic)" : "A (static)", v.a, F12(4));
  Write_PY_Value_Line(cyclic ? "B (cyclic)" : "B (static)", v.b, F12(4));
  Write_PY_Value_Line("C = Pm/(Ym^(1/n))", q.c, F12(4));
  Write_PY_Value_Line("n = Pm/(m Ym)", q.n, F12(4));
  Write_PY_Value_Line("m = (Pu-Pm)/(Yu-Ym)", q.m, F12(4));
  Write_PY_Value_Line("Yk = [c/(kx)]^(n/(n-1))", q.yk, F12(4), kSmallLengthUnit);
  Write_PY_Value_Line("Pk", q.pk, F12(3), kForcePerLengthUnit);
  Write_PY_Value_Line("Ym = b/60", q.ym, F12(4), kSmallLengthUnit);
  Write_PY_Value_Line("Pm = B ps", q.pm, F12(3), kForcePerLengthUnit);
  Write_PY_Value_Line("Yu = 3b/80", q.yu, F12(4), kSmallLengthUnit);
  Write_PY_Value_Line("Pu = A Ps", q.pu, F12(3), kForcePerLengthUnit);
  Write_PY_Value_Line("Maximum Es value", q.kz, F12(3), {"lb/in/in", "kN/m/m"});
  Write_PY_Value_Line("p-multiplier", s.pmult, F12(5));
  Write_PY_Value_Line("y-multiplier", s.ymult, F12(5));
  End_Report_Line();
  if (i_Num_Rock_Layers_Above != 0)
    Write(report())
        .a("This layer is below one or more layers of rock. In this case, the "
           "layering ")
        .nl()
        .a("correction is not used and the true depth below the ground surface "
           "is used ")
        .nl()
        .a("when computing the p-y curve. ")
        .nl();
  else
    Write(report()).a("This p-y curve is computed using the equivalent depth.").nl();
  switch (q.shape) {
    case 1:
      Write_Text_Line("This curve has the normal shape where Yk < Ym < Yu.");
      break;
    case 2:
      Write_Text_Line("This curve has a tri-linear shape because Ym < Yk < Yu.");
      break;
    case 3:
      Write_Text_Line("This curve has a bi-linear shape because Ym < Yu < Yk.");
      break;
    default:
      break;
  }
  Write_PY_Curve_Start(s, kLabels, kPrintedPoints);
  const std::array<double, kPrintedPoints> y = Printed_Deflections(q, s.b);
  for (int k = 1; k <= kPrintedPoints; ++k) {
    double yk = y[k - 1];
    const double f = q.f(yk);
    double p = f;
    if (q.kz * yk < f) {
      p = q.kz * yk;
      // The last two points stand on the plateau where the initial line meets
      // it.
      if (q.kz > 0 && k == 16) {
        yk = q.pu / q.kz;
        p = q.pu;
      } else if (q.kz > 0 && k == 17) {
        yk = 1.025 * q.yu + q.pu / q.kz;
        p = q.pu;
      }
    }
    Write_PY_Point(k, s.ymult * yk, s.pmult * p, kLabels);
  }
  if (v.soil.default_k)
    Write(report())
        .nl()
        .a("The above p-y curve was computed using internal default values of "
           "k.")
        .nl();
  else
    End_Report_Line();
}

}  // namespace

int32_t Compute_PY_Sand(int32_t c) {
  for (int32_t i = i_Current_TopNode; i <= i_Current_BottomNode; ++i) {
    PYSite s;
    if (!Begin_PY_Site(kPYSand, c, i, s)) return 0;
    ReeseSandValues v;
    SandSoil &soil = v.soil;
    if (!Sand_Soil_at_Depth(s, soil) || !Sand_Subgrade_Modulus(c, s.xv, soil)) return 0;
    const double phi = soil.phi;
    if (soil.default_k) {
      soil.k = fn_API_Default_k(phi, soil.gamma, g_Options.IUNITS);
      if (Failed()) return 0;
    }
    if (Zero_Friction_Angle(phi)) {
      Write_Error_8(s);
      return 0;
    }
    if (soil.phi_deg < 20 || soil.phi_deg > 48) Write_Warning_302();
    // The resistances, coefficients and curve of the depth; the wedge reads the side of
    // the deflection on a slope.
    const bool formed = PY_Depth_Record(s, Wedge_Side(WedgeVariant::Sand, s.yd), v, [&](ReeseSandValues& r) {
      const SandSoil& rs = r.soil;
      r.e = Sand_Earth_Pressure(phi);
      if (Slope_Reaches_Friction_Angle(rd_Effective_Slope, phi)) {
        Stop_On_Sand_Slope(c, rs.phi_deg);
        return false;
      }
      const double ka_wedge = Sloped_Active_Coefficient(phi, r.e.ka);
      r.psd = Reese_Flow_Resistance(rs.gamma, s.z, s.b, phi, r.e.k0, r.e.ka);
      const WedgeSoil w{rs.gamma, s.z, s.ze, s.b, phi, r.e.k0, ka_wedge};
      r.pst = Reese_Wedge_Resistance(WedgeVariant::Sand, w, s.yd, r.psd).pst;
      r.ps = std::min(r.pst, r.psd);
      const SandABTables t = Sand_AB_Tables(g_Options.b_Loading_Cyclic);
      r.a = fn_Coefficient_at_Depth_Ratio(s.ze, s.b, t.a, kSandDepthRatios);
      r.b = fn_Coefficient_at_Depth_Ratio(s.ze, s.b, t.b, kSandDepthRatios);
      r.curve = Build_Curve(s, rs.k, r.ps, r.a, r.b);
      return true;
    });
    if (!formed) return 0;
    if (s.print) {
      Print_Curve(s, v);
      continue;
    }
    const SmallDeflectionRule initial{SmallDeflectionRule::Test::Below, kSmallDeflection, v.curve.kz,
                                      SmallDeflectionRule::Multipliers::None};
    const PYModulus es = PY_Secant_Modulus(v.curve, s, initial);
    Store_PY_Modulus(s, es.es);
    if (std::isnan(es.es)) {
      Write_Not_A_Number_Error(s, es.small, soil.phi_deg);
      return 0;
    }
    if (!Check_PY_Modulus_Finite(s, es.es)) return 0;
    Write_PY_Load_Term(s);
  }
  return 0;
}

}  // namespace tarno
