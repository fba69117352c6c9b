/*
 * Holds the shared helpers of the sand model tests: builders of expected report, error and plot
 * text, setup of one sand layer on a pile through the global layer, node, slope and option state,
 * and closed-form Reese and API sand curves. Expect_Secants_On_Curve ties these together: it sets
 * alternating node deflections, runs a model routine on layer 1 and compares each node's secant
 * reaction Es y with the closed form at that node's depth. A layer must be set up with
 * Single_Sand_Layer, and the unit system chosen, before a routine is run.
 */
#include "soil/py_sand_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/angles.h"
#include "model/analysis_options.h"
#include "model/pile_node.h"
#include "model/py_state.h"
#include "model/run_state.h"
#include "model/soil_layer.h"
#include "model/soil_side.h"
#include "soil/soil_harness.h"

namespace tarno::test {
namespace {

// The digitised charts of A and B against z/b.
constexpr double kRatios[10] = {0, 0.5, 1, 1.5, 2, 2.5, 3, 4, 5, 6};
// Each of the four tables pairs its entries with kRatios by index; Chart returns the last entry
// for every ratio from 6 up.
constexpr double kAStatic[10] = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88};
constexpr double kBStatic[10] = {2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.50, 0.50};
constexpr double kACyclic[10] = {0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.90, 0.88, 0.88};
constexpr double kBCyclic[10] = {0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.70, 0.55, 0.55, 0.55};

// Interpolates linearly between chart points. For r = 1.25 the loop stops at i = 2, so on kAStatic
// it returns 2.11 + (1.76 - 2.11) x 0.25 / 0.5 = 1.935; for r = 0 it returns v[0].
double Chart(const double (&v)[10], double r) {
  if (r >= 6) return v[9];
  int i = 0;
  while (r > kRatios[i + 1]) ++i;
  return v[i] + (v[i + 1] - v[i]) * (r - kRatios[i]) / (kRatios[i + 1] - kRatios[i]);
}

// The angles and earth-pressure coefficients of a friction angle.
struct Angles {
  // The declaration order matters twice: members initialise in this order, so alpha reads phi and
  // tb reads beta only after they are set, and the structured bindings elsewhere unpack the fields
  // in this order.
  double phi, alpha, beta, k0, ka, tb;
  // alpha is half of phi, beta is 45 degrees plus half of phi, k0 is fixed at 0.4, and ka is the
  // Rankine active coefficient tan^2(45 - phi/2).
  explicit Angles(double phi_deg)
      : phi(Rad(phi_deg)),
        alpha(phi / 2),
        beta(Rad(45 + phi_deg / 2)),
        k0(0.4),
        ka(std::pow(std::tan(Rad(45 - phi_deg / 2)), 2)),
        tb(std::tan(beta)) {}
};

}  // namespace

double Rad(double degrees) { return degrees * kPi / 180; }

// Sets both the radian and the degree globals; the effective slope is the ground slope less the
// batter, so ground 20 and batter 5 give 15.
void Set_Slope(double ground_deg, double batter_deg) {
  rd_Ground_Slope = Rad(ground_deg);
  rd_Pile_Batter = Rad(batter_deg);
  rd_Effective_Slope = rd_Ground_Slope - rd_Pile_Batter;
  rd_Ground_Slope_Degrees = ground_deg;
  rd_Pile_Batter_Degrees = batter_deg;
  rd_Effective_Slope_Degrees = ground_deg - batter_deg;
}

void Set_Unit_System(bool us, bool cyclic) {
  // Option 1 selects US units and option 2 selects SI units.
  g_Options.IUNITS = us ? 1 : 2;
  g_Options.b_Loading_Cyclic = cyclic;
}

// The unit and its leading space are appended only when the unit is not empty.
std::string Value_Line(const std::string &label, const std::string &field, const std::string &unit) {
  std::string line = label + std::string(55 - label.size(), ' ') + "= " + field;
  return unit.empty() ? line : line + " " + unit;
}

std::vector<std::string> Block_Head_At_10_ft(const std::string &title) {
  return {"",
          "",
          title,
          "",
          Value_Line("Soil Layer Number", "           1"),
          Value_Line("Depth of top of Layer 1 below pile head", "       0.000", "ft"),
          Value_Line("Depth of p-y curve below pile head", "      10.000", "ft"),
          Value_Line("Depth of p-y curve below ground surface", "      10.000", "ft")};
}

std::vector<std::string> Level_Ground_Lines() {
  return {Value_Line("Ground slope angle", "       0.000", "degrees"),
          Value_Line("Pile batter angle", "       0.000", "degrees"),
          Value_Line("Effective slope angle", "       0.000", "degrees")};
}

std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const std::vector<std::string> &p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Parses columns 1-15 and 16-30 with strtod, which yields 0 for a field that holds no number.
std::pair<double, double> Plot_Point(const std::string &record) {
  return {std::strtod(record.substr(0, 15).c_str(), nullptr), std::strtod(record.substr(15, 15).c_str(), nullptr)};
}

// The search for last starts after first, so when the two are equal the result runs to the next
// occurrence; when last is missing, it runs to the end.
std::vector<std::string> Lines_Between(const std::vector<std::string> &lines, const std::string &first,
                                       const std::string &last) {
  const auto begin = std::find(lines.begin(), lines.end(), first);
  if (begin == lines.end()) return {};
  return std::vector<std::string>(begin, std::find(begin + 1, lines.end(), last));
}

// Unit weight and friction angle take the same value at the top and the bottom of the layer; only
// k may vary.
void Single_Sand_Layer(int32_t type, double length, int32_t increments, double diameter, double gamma, double phi_deg,
                       double k_top, double k_bottom) {
  Set_Soil_Layers({{type, 0, length}});
  Set_Unit_Weight(1, gamma, gamma);
  Set_Friction_Angle(1, phi_deg, phi_deg);
  g_Layers.rd_k_Top(1) = k_top;
  g_Layers.rd_k_Bottom(1) = k_bottom;
  Lay_Out_Soil_Pile(increments, length, diameter, diameter);
}

// The routine reads the current node range from these globals, so they are set first. Its return
// value is ignored, and callers check i_Error_Number instead.
void Run_Layer(int32_t c, int32_t (*routine)(int32_t)) {
  i_Current_TopNode = g_Layers.i_TopNodeInLayer(c);
  i_Current_BottomNode = g_Layers.i_BottomNodeInLayer(c);
  routine(c);
}

void Set_Deflections(double y, bool alternate) {
  // With alternate set, odd nodes get -y, so node 1 moves to the negative side and node 2 to the
  // positive side.
  for (int32_t k = 1; k <= g_Nodes.i_Number_of_Nodes; ++k) g_Nodes.rd_Node_Deflection(k) = alternate && k % 2 ? -y : y;
}

std::vector<std::string> With_Stop_Line(std::vector<std::string> block, const std::string &code) {
  // rfind at position 0 tests only for the prefix, so "INP..." codes give "input" and any other
  // code gives "runtime".
  const bool input = code.rfind("INP", 0) == 0;
  block.insert(block.end(), {"", "",
                             std::string("Tarno ended prematurely due to ") + (input ? "input" : "runtime") +
                                 " error number " + code});
  return block;
}

std::vector<std::string> Reese_Sand_Slope_Error_Block() {
  return {"**** Input Data Error No. 9 ****",
          "",
          "An error was found in the input data when computing a p-y curve using the ",
          "Reese sand criteria for layer 1.",
          "",
          "Problem:  The effective slope angle, the ground slope less the pile batter, can ",
          "          not be greater than the friction angle of the sand because the slope ",
          "          would be unstable.",
          "",
          "Solution: Set the ground slope and the pile batter so that the effective slope ",
          "          angle is less than the angle of friction.",
          ""};
}

std::vector<std::string> Effective_Slope_Lines(const std::string &effective, const std::string &ground,
                                               const std::string &batter, const std::string &phi) {
  return {"In this case, for layer 1 the effective slope angle is " + effective + " degrees: the",
          "ground slope angle of " + ground + " degrees less the pile batter angle of " + batter,
          "degrees. Its magnitude reaches or exceeds the friction angle of " + phi + " degrees.",
          "",
          "The friction angle of this soil must be higher than the effective slope",
          "angle in order to run."};
}

// The message file holds the block and the slope lines; only the report also ends with the stop
// lines.
void Expect_Slope_Error(RunFileCapture &files, const std::vector<std::string> &block,
                        const std::vector<std::string> &slope_lines, const std::string &code) {
  std::vector<std::string> lines = block;
  lines.insert(lines.end(), slope_lines.begin(), slope_lines.end());
  EXPECT_EQ(files.Messages(), lines);
  EXPECT_EQ(files.Report(), With_Stop_Line(lines, code));
}

// The comparison uses the positive y even at odd nodes deflected by -y, so it holds only when the
// model gives the same Es on both sides. Node 1 is not checked.
void Expect_Secants_On_Curve(const std::string &name, int32_t (*routine)(int32_t), double b,
                             const std::function<double(double z, double y)> &p) {
  // The fractions run from 1e-4 b to 0.2 b, so the deflections cover the initial line, the
  // parabola, the straight line and the plateau for b = 24 (ym = 0.4, yu = 0.9).
  for (const double fraction : {1e-4, 0.002, 0.004, 0.01, 0.02, 0.03, 0.05, 0.2}) {
    const double y = fraction * b;
    Set_Deflections(y, true);
    Run_Layer(1, routine);
    ASSERT_EQ(i_Error_Number, 0) << name;
    for (const int32_t node : {2, 3, 6, 9, 15, 26, 51}) {
      const double z = g_Nodes.rd_Node_Depth_Vertical(node);
      const double es = g_Nodes.rd_Node_Es(node);
      EXPECT_TRUE(Near(es * y, p(z, y), 1e-6))
          << name << " z/b " << z / b << " y " << y << ": " << es * y << " vs " << p(z, y);
    }
  }
}

// pst is the wedge resistance and psd the flow-around resistance; the curve uses the smaller one,
// scaled by A and B taken from the charts at z/diameter.
ReeseSand::ReeseSand(double phi_deg, double gamma, double diameter, double z, double k, bool cyclic) {
  const auto [phi, alpha, beta, k0, ka, tb] = Angles(phi_deg);
  const double bracket = k0 * z * std::tan(phi) * std::sin(beta) / (std::tan(beta - phi) * std::cos(alpha)) +
                         tb / std::tan(beta - phi) * (diameter + z * tb * std::tan(alpha)) +
                         k0 * z * tb * (std::tan(phi) * std::sin(beta) - std::tan(alpha)) - ka * diameter;
  pst = gamma * z * bracket;
  psd = ka * diameter * gamma * z * (std::pow(tb, 8) - 1) + k0 * diameter * gamma * z * std::tan(phi) * std::pow(tb, 4);
  a = Chart(cyclic ? kACyclic : kAStatic, z / diameter);
  b = Chart(cyclic ? kBCyclic : kBStatic, z / diameter);
  kz = k * z;
  Set_Resistance(std::min(pst, psd), diameter);
}

// With t = 0 this reduces to the level wedge: root is sin(phi), ka_slope becomes (1 - sin phi)/(1
// + sin phi) = ka, d = 1, s = 0 and f = 1. A slope steeper than phi makes the root's argument
// negative, and the result is NaN.
double Sloped_Reese_Wedge(double phi_deg, double gamma, double diameter, double z, double slope_deg, bool same_side) {
  const auto [phi, alpha, beta, k0, ka, tb] = Angles(phi_deg);
  const double t = Rad(slope_deg);
  const double root = std::sqrt(std::cos(t) * std::cos(t) - std::cos(phi) * std::cos(phi));
  const double ka_slope = std::cos(t) * (std::cos(t) - root) / (std::cos(t) + root);
  const double tt = std::tan(t) * tb;
  const double d = same_side ? 1 + tt : 1 - tt;
  const double s = tt / d;
  const double f = 4 * s * s * s - 3 * s * s + 1;
  return gamma * z *
         (f * k0 * z * std::tan(phi) * std::sin(beta) / (std::tan(beta - phi) * std::cos(alpha)) +
          tb / std::tan(beta - phi) * (diameter / d + z * tb * std::tan(alpha) / (d * d)) +
          f * k0 * z * tb * (std::tan(phi) * std::sin(beta) - std::tan(alpha)) - ka_slope * diameter);
}

// pu = A ps and pm = B ps are set at ym = b/60 and yu = 3b/80; for b = 24 these are 0.4 and 0.9.
// The parabola c y^(1/n) passes through (ym, pm) with the slope m of the straight line there.
void ReeseSand::Set_Resistance(double ps, double diameter) {
  pu = a * ps;
  pm = b * ps;
  ym = diameter / 60;
  yu = 3 * diameter / 80;
  const double m = (pu - pm) / (yu - ym);
  n = pm / (m * ym);
  c = pm / std::pow(ym, 1 / n);
  // yk is where kz y meets the parabola: kz y = c y^(1/n) gives y^(1 - 1/n) = c/kz.
  yk = std::pow(c / kz, n / (n - 1));
}

// The initial line up to where it meets the parabola, the straight line or the
// plateau.
double ReeseSand::p(double y) const {
  double upper = pu;
  if (y <= ym)
    upper = c * std::pow(y, 1 / n);
  else if (y <= yu)
    upper = pm + (pu - pm) * (y - ym) / (yu - ym);
  // At y = ym both branches give pm, and past yu the resistance stays at pu.
  return std::min(kz * y, upper);
}

APISand::APISand(double phi_deg, double gamma, double diameter, double z, double k, bool cyclic) {
  const auto [phi, alpha, beta, k0, ka, tb] = Angles(phi_deg);
  const double tbp = std::tan(beta - phi);
  // c1, c2 and c3 are the shallow and deep coefficients that do not depend on depth, so pu is the
  // smaller of the shallow form (c1 z + c2 D) gamma z and the deep form c3 D gamma z.
  c1 = tb * tb * std::tan(alpha) / tbp + k0 * (std::tan(phi) * std::sin(beta) / (std::cos(alpha) * tbp) +
                                               tb * (std::tan(phi) * std::sin(beta) - std::tan(alpha)));
  c2 = tb / tbp - ka;
  c3 = ka * (std::pow(tb, 8) - 1) + k0 * std::tan(phi) * std::pow(tb, 4);
  pu = std::min((c1 * z + c2 * diameter) * gamma * z, c3 * diameter * gamma * z);
  // Under static loading A = 3 - 0.8 z/D, which is 1.4 at z/D = 2 and stays at 0.9 from z/D =
  // 2.625 down.
  a = cyclic ? 0.9 : std::max(0.9, 3 - 0.8 * z / diameter);
  kz = k * z;
}

// The curve starts with slope kz and approaches A pu as y grows. At z = 0 both pu and kz are zero
// and the quotient is 0/0, so a caller at the surface compares with 0 instead.
double APISand::p(double y) const { return a * pu * std::tanh(kz * y / (a * pu)); }

bool Near(double a, double b, double relative) {
  // The 1e-30 floor makes two zeros compare equal. Near(100, 100.00005, 1e-6) holds because 5e-5
  // is at most 1e-4.
  return std::fabs(a - b) <= relative * std::max({std::fabs(a), std::fabs(b), 1e-30});
}

}  // namespace tarno::test
