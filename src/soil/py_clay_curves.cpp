/*
 * Supplies the pieces shared by the clay p-y criteria: cohesion classes with their default ε50 and
 * subgrade modulus, cohesion range warnings, and the Matlock soft-clay curve.
 * Matlock_Soft_Clay_Depth forms a depth's transition depth, equivalent depth, bearing factor,
 * sloped ultimate resistance, y50 and curve through PY_Depth_Record. The Write_ functions print
 * the report block from that formed depth. Store_Matlock_Spring turns the curve's secant modulus
 * into the stored spring, or reports a numbered error when the modulus is NaN. The two depth-ratio
 * functions give capped cubic coefficients.
 */
#include "soil/py_clay_curves.h"

#include <cmath>
#include <string>

#include "core/angles.h"
#include "core/errors.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "core/value_lines.h"
#include "input/criterion_input_errors.h"
#include "model/analysis_options.h"
#include "model/py_state.h"
#include "model/run_state.h"
#include "soil/py_print.h"

namespace tarno {
namespace {

// 0.5 x 3^(1/3): the static curve's value at 3 y50 as a fraction of pu.
constexpr double kCyclicPlateau = 0.7211247851537042;
// 0.5 x (1e-5)^(1/3): the static curve's value at 1e-5 y50 as a fraction of pu, so that
// its secant there is 0.010772173450159421 pu / (1e-5 y50).
constexpr double kLimitingSecantFactor = 0.010772173450159421;

}  // namespace

// The three limits must ascend in the run's units; a cohesion equal to limits[1] falls in class 2,
// and any value at or above limits[2] in class 3.
int32_t Cohesion_Class(const CohesionClasses& classes, double c) {
  const std::array<double, 3>& limits = PY_US_Units() ? classes.us : classes.si;
  if (c < limits[0]) return 0;
  if (c < limits[1]) return 1;
  if (c < limits[2]) return 2;
  return 3;
}

double Default_Epsilon_50(const ClayDefaults& d, double c) { return d.eps50[Cohesion_Class(d.classes, c)]; }

double Default_Subgrade_Modulus(const ClayDefaults& d, double c) {
  const bool us = PY_US_Units();
  const ClassValues& k = g_Options.b_Loading_Cyclic ? (us ? d.k_cyclic_us : d.k_cyclic_si)
                                                    : (us ? d.k_static_us : d.k_static_si);
  return k[Cohesion_Class(d.classes, c)];
}

// Interface depths get no range warnings; a warning number of 0 switches that check off, and each
// recorded number is negated.
void Record_Cohesion_Range_Warnings(const CohesionRangeWarnings& w, double c, bool at_interface) {
  if (at_interface) return;
  const bool us = PY_US_Units();
  const int32_t low = us ? w.us_low_warning : w.si_low_warning;
  const int32_t high = us ? w.us_high_warning : w.si_high_warning;
  if (low != 0 && c < (us ? w.us_low : w.si_low)) Record_Warning(-low);
  if (high != 0 && c > (us ? w.us_high : w.si_high)) Record_Warning(-high);
}

// Zero cohesion is tolerated only at the layer's top node.
bool Zero_Cohesion_Below_Layer_Top(int32_t i, double c) { return i > i_Current_TopNode && Zero_Cohesion(c); }

// Static loading counts as one cycle, so the block title chooses the cyclic wording only for two
// or more cycles.
double Clay_Number_of_Cycles() { return g_Options.b_Loading_Cyclic ? g_Options.rd_Number_of_Cycles : 1.0; }

double Matlock_Transition_Depth(double c, double gamma, double j, double b) {
  // Example: c = 10, b = 20, J = 0.5, gamma = 0.04 gives 1200 / 5.8 = 206.9, above the floor 2.5 b
  // = 50.
  const double xr = 6 * c * b / (c * j + b * gamma);
  // A soil with neither cohesion nor unit weight at the depth leaves 0 / 0: the floor.
  return xr >= 2.5 * b ? xr : 2.5 * b;
}

double Matlock_Bearing_Factor(double c, double gamma, double j, double b, double z, double ze) {
  return gamma * z / c + 3 + j * ze / b;
}

double Matlock_Level_Ground_Resistance(double c, double gamma, double j, double b, double z, double ze) {
  return c * b * (3 + j * ze / b) + gamma * z * b;
}

// Pu = c b min(Np, 9).
double Matlock_Ultimate_Resistance(double c, double b, double np) { return np < 9 ? c * b * np : 9 * c * b; }

double MatlockCurve::operator()(double y) const {
  // elim is the cube-root curve's secant at 1e-5 y50, so the initial line meets the curve there
  // without a jump.
  if (y < 1e-5 * y50) return y * elim;
  if (y <= 3 * y50) return 0.5 * pu * std::cbrt(y / y50);
  // At 8 y50 the cube root gives 0.5 x 2 = 1.0 Pu, so the static curve joins its plateau
  // continuously.
  if (!cyclic) return y <= 8 * y50 ? 0.5 * pu * std::cbrt(y / y50) : pu;
  // At or below the transition depth the cyclic curve stays at pcyc past 3 y50; above it, it runs
  // linearly to pend at 15 y50.
  if (xr - ze <= 0) return pcyc;
  if (y <= 15 * y50) return pcyc + (y - 3 * y50) * (pend - pcyc) / (12 * y50);
  return pend;
}

MatlockCurve Matlock_Curve(double pu, double y50, double ze, double xr, MatlockEnd end) {
  MatlockCurve m;
  m.pu = pu;
  m.y50 = y50;
  m.ze = ze;
  m.xr = xr;
  m.cyclic = g_Options.b_Loading_Cyclic;
  m.pcyc = kCyclicPlateau * pu;
  const double proportional = m.pcyc * ze / xr;
  // pend = pcyc ze / xr; CappedAtPlateau holds it to pcyc, e.g. ze = 2 xr gives 2 pcyc, capped to
  // pcyc, and a NaN ratio also gives pcyc.
  m.pend = end == MatlockEnd::CappedAtPlateau && !(proportional < m.pcyc) ? m.pcyc : proportional;
  m.elim = kLimitingSecantFactor * pu / (1e-5 * y50);
  return m;
}

// m[0] stays 0 and m[k] = (2k/15)^3, so m[15] = 8, where the static curve reaches Pu, and m[16]
// lies past it.
std::array<double, 17> Matlock_Static_Printed_Multiples() {
  std::array<double, 17> m{};
  for (int k = 1; k <= 15; ++k) {
    const double t = 2.0 * k / 15;
    m[k] = t * t * t;
  }
  m[16] = 8.5;
  return m;
}

namespace {

MatlockDepth Form_Matlock_Depth(const PYSite& s, const MatlockSoil& soil, const MatlockRules& rules) {
  MatlockDepth d;
  d.xr = Matlock_Transition_Depth(soil.c, soil.gamma, soil.j, s.b);
  // The first layer uses the true depth; the rules can also switch deeper layers to true depth
  // below xr.
  d.ze = s.layer == 1 ? s.z : s.ze;
  if (rules.true_depth_below_transition && s.layer != 1 && s.xv > d.xr) d.ze = s.z;
  d.np_level = Matlock_Bearing_Factor(soil.c, soil.gamma, soil.j, s.b, s.z, d.ze);
  d.pu_level = Matlock_Level_Ground_Resistance(soil.c, soil.gamma, soil.j, s.b, s.z, d.ze);
  d.slope = Sloping_Ground_Factors(SlopeRule::A, kCos45To11Digits, s);
  // The sloping-ground factor scales Np only when the ground is sloped, and the cap of 9 applies
  // after it.
  d.pu = Matlock_Ultimate_Resistance(soil.c, s.b, d.slope.sloped ? d.np_level * d.slope.applied : d.np_level);
  // Example: ε50 = 0.01 and b = 24 give y50 = 0.6.
  d.y50 = 2.5 * soil.eps50 * s.b;
  d.curve = Matlock_Curve(d.pu, d.y50, d.ze, d.xr, rules.end);
  return d;
}

}  // namespace

MatlockDepth Matlock_Soft_Clay_Depth(const PYSite& s, const MatlockSoil& soil, const MatlockRules& rules) {
  MatlockDepth kept;
  // The depth is formed in the callback, with the side of SlopeRule A's sloping-ground factor; the
  // caller gets kept as PY_Depth_Record leaves it.
  PY_Depth_Record(s, Slope_Factor_Side(SlopeRule::A, s), kept, [&](MatlockDepth& d) {
    d = Form_Matlock_Depth(s, soil, rules);
    return true;
  });
  return kept;
}

void Write_Matlock_Block_Opening(const PYSite& s, const MatlockDepth& d, std::string_view static_title,
                                 std::string_view cyclic_title) {
  Write_PY_Block_Title(Clay_Number_of_Cycles() >= 2 ? cyclic_title : static_title);
  Write_PY_Layer_Lines(s, 12);
  Write_PY_Value_Line("Equiv. depth of p-y curve below ground surface", PY_Report_Depth(d.ze), F12(3), kDepthUnit);
  Write_PY_Slope_Angle_Lines();
  Write_PY_Diameter_Line("Pile diameter", s.b);
}

void Write_Matlock_Slope_Factor_Lines(const MatlockDepth& d) {
  Write_PY_Value_Line("Positive-y Sloping Ground Factor", d.slope.positive, F12(3));
  Write_PY_Value_Line("Negative-y Sloping Ground Factor", d.slope.negative, F12(3));
  Write_PY_Value_Line("Sloping Ground Factor", d.slope.applied, F12(3));
}

void Write_Matlock_Curve(const PYSite& s, const PYPlotLabels& labels, const std::array<double, 17>& multiples,
                         const MatlockDepth& d) {
  std::array<double, 17> y = multiples;
  for (double& v : y) v *= d.y50;
  Write_PY_Curve(s, labels, y, d.curve);
}

bool Store_Matlock_Spring(const PYSite& s, const MatlockDepth& d, const MatlockModulusErrors& errors) {
  // Below 1e-5 y50 the modulus is the initial slope elim rather than a secant.
  const SmallDeflectionRule limiting{SmallDeflectionRule::Test::Below, 1e-5 * d.y50, d.curve.elim,
                                     SmallDeflectionRule::Multipliers::None};
  const PYModulus m = PY_Secant_Modulus(d.curve, s, limiting);
  // The modulus is stored before the NaN test, so a failed depth still writes its value.
  Store_PY_Modulus(s, m.es);
  if (std::isnan(m.es)) {
    // The number is 200 plus the limiting number when the small-deflection rule gave the modulus,
    // else plus the secant number.
    const int32_t number = 200 + (m.small ? errors.limiting_number : errors.secant_number);
    Stop_On_Error(Stored_Error_Stop(number), {&messages(), &report()}, [&](TextFile& file) {
      Write(file)
          .a(m.small ? errors.limiting_headline : errors.secant_headline)
          .nl(2)
          .a(m.small ? errors.limiting_text : errors.secant_text)
          .i(s.index)
          .nl(2)
          .a("This problem is usually due to a required soil property or a y-multiplier equal to zero.");
    });
    return false;
  }
  Write_PY_Load_Term(s);
  return true;
}

// Example: r = 1 gives 0.2345 + 0.29588 - 0.07861 + 0.0069 = 0.4587; above r = 3.3 the value is
// fixed at 0.6.
double fn_As_at_Depth_Ratio(double r) {
  if (r > 3.3) return 0.6;
  const double as = 0.2345 + 0.2958796 * r - 0.0786111 * r * r + 0.0068981 * r * r * r;
  return as > 0.6 ? 0.6 : as;
}

// Example: r = 1 gives 0.2 + 0.15333 - 0.075 + 0.01167 = 0.29; above r = 1.5 it is fixed at 0.3.
double fn_Ac_at_Depth_Ratio(double r) {
  if (r > 1.5) return 0.3;
  const double ac = 0.2 + 0.153333 * r - 0.075 * r * r + 0.011667 * r * r * r;
  return ac > 0.3 ? 0.3 : ac;
}

}  // namespace tarno
