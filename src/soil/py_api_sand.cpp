// "API Sand": the sand criterion of the API recommended practice. The curve is
// p = A Pu tanh(k z y / (A Pu)); Pu is the smaller of the wedge and the
// flow-around resistance, the wedge modified on sloping ground; A is 0.9 under
// cyclic loading and 3 - 0.8 z / b (at least 0.9) under static loading.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "core/angles.h"
#include "core/errors.h"
#include "core/report_primitives.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "input/criterion_input_errors.h"
#include "model/analysis_options.h"
#include "model/py_state.h"
#include "model/run_state.h"
#include "model/soil_profile.h"
#include "model/soil_side.h"
#include "soil/py_models.h"
#include "soil/py_print.h"
#include "soil/py_sand_tables.h"
#include "soil/py_site.h"
#include "soil/py_slope.h"

namespace tarno {
namespace {

constexpr PYPlotLabels kLabels{
    "Line 7:  API sand p-y curve depth (in), no. p-y points on curve no. ",
    "Line 7:  API sand p-y curve depth (m), no. p-y points on curve no. ",
    "): y(in), p(lb/in), for API sand",
    "): y(m),  p(kN/m),  for API sand",
};

constexpr int kPrintedPoints = 17;
constexpr double kSmallDeflection = 1e-14;
// The printed deflection step of a curve without initial slope.
constexpr double kFlatCurveStepUS = 0.05;
constexpr double kFlatCurveStepSI = 0.00127;

struct APISandCurve {
  double z = 0;
  double kz = 0;
  double apu = 0;  // A Pu

  // A curve without resistance (Pu = 0) is p = 0 even where k z = 0 makes the
  // argument of tanh 0 / 0.
  double operator()(double y) const {
    if (!(z >= 1e-10) || apu == 0) return 0.0;
    return apu * std::tanh(kz * y / apu);
  }
};

struct APISandValues {
  SandSoil soil;
  double a = 0;
  APISandCoefficients coefficients;
  double pus = 0, pud = 0, pu = 0;
  APISandCurve curve;
};

void Print_Curve(const PYSite &s, const APISandValues &v) {
  const bool us = PY_US_Units();
  Write_PY_Block_Title(g_Options.b_Loading_Cyclic ? "p-y Curve Computed Using API Sand Criteria for Cyclic Loading"
                                                  : "p-y Curve Computed Using API Sand Criteria for Static Loading");
  Write_PY_Layer_Lines(s, 12);
  Write_PY_Value_Line(
      us ? "Equiv. depth of p-y curve below ground surface" : "Equivalent depth of p-y curve below ground surface",
      PY_Report_Depth(s.ze), F12(3), kDepthUnit);
  Write_PY_Diameter_Line("Pile diameter", s.b);
  Write_PY_Value_Line("Average effective unit weight", us ? v.soil.gamma * 1728 : v.soil.gamma, F12(us ? 3 : 5),
                      {"pcf", "kN/m3"});
  Write_PY_Slope_Angle_Lines();
  Write_PY_Value_Line("Angle of friction", v.soil.phi_deg, F12(3), kDegreesUnit);
  Write_PY_Value_Line("A", v.a, F12(5));
  Write_PY_Value_Line("k_py", v.soil.k, F12(3), kModulusUnit);
  Write_PY_Value_Line("C1", v.coefficients.c1, F12(5));
  Write_PY_Value_Line("C2", v.coefficients.c2, F12(5));
  Write_PY_Value_Line("C3", v.coefficients.c3, F12(5));
  Write_PY_Value_Line("Pus", v.pus, F12(3), kForcePerLengthUnit);
  Write_PY_Value_Line("Pud", v.pud, F12(3), kForcePerLengthUnit);
  Write_PY_Value_Line("Pu", v.pu, F12(3), kForcePerLengthUnit);
  Write_PY_Value_Line("p-multiplier", s.pmult, F12(5));
  Write_PY_Value_Line("y-multiplier", s.ymult, F12(5));
  End_Report_Line();
  if (i_Num_Rock_Layers_Above != 0)
    Write(report())
        .a("This layer is below one or more layers of rock. In this case, the ")
        .nl()
        .a("layering correction is not used and the true depth below the "
           "ground ")
        .nl()
        .a("surface is used when computing the p-y curve. ");
  else
    Write(report()).a("This p-y curve is computed using the equivalent depth.");
  const APISandCurve &q = v.curve;
  const double dy = q.kz == 0 ? (us ? kFlatCurveStepUS : kFlatCurveStepSI) : (kPi / 16) * q.apu / q.kz;
  std::array<double, kPrintedPoints> y{};
  for (int k = 0; k < kPrintedPoints; ++k) y[k] = k * dy;
  Write_PY_Curve(s, kLabels, y, q);
  if (v.soil.default_k)
    Write(report())
        .nl()
        .a("The above p-y curve was computed using the internal default value "
           "of k.")
        .nl();
}

}  // namespace

int32_t Compute_PY_APISand(int32_t c) {
  for (int32_t i = i_Current_TopNode; i <= i_Current_BottomNode; ++i) {
    PYSite s;
    if (!Begin_PY_Site(kPYAPISand, c, i, s)) return 0;
    APISandValues v;
    SandSoil &soil = v.soil;
    if (!Sand_Soil_at_Depth(s, soil)) return 0;
    const double phi = soil.phi;
    if (soil.phi_deg < 20 || soil.phi_deg > 48) Record_Warning(-303);
    if (!Sand_Subgrade_Modulus(c, s.xv, soil)) return 0;
    // A zero friction angle is accepted at the top of the layer's range; a
    // negative one nowhere, since the default subgrade modulus would turn
    // negative with it.
    if (Zero_Friction_Angle(phi) && (i > i_Current_TopNode || phi < 0)) {
      Stop_On_API_Sand_Zero_Friction_Angle(c);
      return 0;
    }
    // The resistances, coefficients and curve of the depth; the wedge reads the side of
    // the deflection on a slope.
    const bool formed = PY_Depth_Record(s, Wedge_Side(WedgeVariant::APISand, s.yd), v, [&](APISandValues& r) {
      SandSoil& rs = r.soil;
      const SandEarthPressure e = Sand_Earth_Pressure(phi);
      const double t = std::fabs(rd_Effective_Slope);
      r.pud = Reese_Flow_Resistance(rs.gamma, s.z, s.b, phi, e.k0, e.ka);
      if (t <= 1e-10) {
        r.coefficients = API_Sand_Coefficients(e, e.ka);
        r.pus = (r.coefficients.c1 * s.ze + r.coefficients.c2 * s.b) * rs.gamma * s.z;
      } else {
        if (Slope_Reaches_Friction_Angle(t, phi)) {
          Stop_On_API_Sand_Slope(c, rs.phi_deg);
          return false;
        }
        const double ka_wedge = Sloped_Active_Coefficient(phi, e.ka);
        const WedgeSoil w{rs.gamma, s.z, s.ze, s.b, phi, e.k0, ka_wedge};
        r.pus = Reese_Wedge_Resistance(WedgeVariant::APISand, w, s.yd, r.pud).pst;
        r.coefficients = API_Sand_Coefficients(e, ka_wedge);
      }
      r.pu = std::min(r.pus, r.pud);
      if (rs.k == 0) {
        rs.k = fn_API_Default_k(phi, rs.gamma, g_Options.IUNITS);
        if (Failed()) return false;
      }
      r.a = g_Options.b_Loading_Cyclic ? 0.9 : std::max(0.9, 3 - 0.8 * s.z / s.b);
      r.curve = {s.z, rs.k * s.z, r.a * r.pu};
      return true;
    });
    if (!formed) return 0;
    if (s.print) {
      Print_Curve(s, v);
      continue;
    }
    const SmallDeflectionRule initial{SmallDeflectionRule::Test::Below, kSmallDeflection, v.curve.kz,
                                      SmallDeflectionRule::Multipliers::None};
    const double es = PY_Secant_Modulus(v.curve, s, initial).es;
    if (!Check_PY_Modulus_Finite(s, es)) return 0;
    Store_PY_Spring(s, es);
  }
  return 0;
}

}  // namespace tarno
