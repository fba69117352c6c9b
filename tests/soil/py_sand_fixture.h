// Shared pieces of the sand and cemented c-phi model tests: report and plot
// lines as the models write them, a single sand layer on a uniform pile, and
// the published closed forms of the Reese, Cox and Koop (1974) and API RP 2A
// sand curves on level ground, written independently of the engine's code.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "support/run_harness.h"

namespace tarno::test {

// A report value line: the label, "= " from column 56, the field and the unit.
std::string Value_Line(const std::string &label, const std::string &field, const std::string &unit = "");


// The first lines of a printed block of layer 1 (from the pile head) at 10 ft
// in US units: two empty lines, the title, an empty line, the layer number and
// the three depths.
std::vector<std::string> Block_Head_At_10_ft(const std::string &title);

// The three slope-angle lines of level ground without batter.
std::vector<std::string> Level_Ground_Lines();

// The parts one after the other.
std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts);

// The two reals of a "Line 8" record.
std::pair<double, double> Plot_Point(const std::string &record);

// The lines from the first one equal to first up to (not including) the first
// following one equal to last; empty when first is missing.
std::vector<std::string> Lines_Between(const std::vector<std::string> &lines, const std::string &first,
                                       const std::string &last);

// One layer of keyword index type from 0 to length (internal units) with
// constant unit weight (internal units) and friction angle (degrees), the
// subgrade modulus k_top at the top and k_bottom at the bottom, on a vertical
// pile of the given increments and diameter reaching the layer's bottom.
void Single_Sand_Layer(int32_t type, double length, int32_t increments, double diameter, double gamma, double phi_deg,
                       double k_top, double k_bottom);

// Sets the range of layer c and runs the routine in the current mode.
void Run_Layer(int32_t c, int32_t (*routine)(int32_t));

// Degrees to radians.
double Rad(double degrees);

// The ground slope and the pile batter in degrees, and the effective slope.
void Set_Slope(double ground_deg, double batter_deg);

// Gives every node the deflection y (and -y at odd nodes when alternate is
// set).
void Set_Deflections(double y, bool alternate = false);

// The report lines of an error block followed by the closing lines of
// Stop_On_Error for an input error ("INP...") or a runtime error ("RUN...").
std::vector<std::string> With_Stop_Line(std::vector<std::string> block, const std::string &code);

// The block of input error 9 of the Reese sand of layer 1, up to its empty line before
// the lines of Effective_Slope_Lines.
std::vector<std::string> Reese_Sand_Slope_Error_Block();

// The lines after a slope error of layer 1 that compare the effective slope with the
// friction angle, the four angles as the lines print them ("35.00").
std::vector<std::string> Effective_Slope_Lines(const std::string &effective, const std::string &ground,
                                               const std::string &batter, const std::string &phi);

// Expects the slope error block in the message file and in the report, each
// followed by the slope lines (none when empty), and in the report then the
// closing lines.
class RunFileCapture;
void Expect_Slope_Error(RunFileCapture &files, const std::vector<std::string> &block,
                        const std::vector<std::string> &slope_lines, const std::string &code);

// Runs the model of layer 1 with every node deflected by fraction x b
// (alternately to either side) and expects Es |y| = p(z, |y|) within 1e-6 at
// each of the nodes.
void Expect_Secants_On_Curve(const std::string &name, int32_t (*routine)(int32_t), double b,
                             const std::function<double(double z, double y)> &p);

// One layer of a sand criterion from the pile head in one unit system and
// loading.
struct SandCurveCase {
  const char *name;
  bool us;
  bool cyclic;
  double length;  // of the layer and the pile, 50 increments
  double b, gamma, phi, k;
};

// For each case: the layer, then Expect_Secants_On_Curve with the closed form
// Curve.
template <class Curve>
void Expect_Closed_Form_Cases(int32_t type, int32_t (*routine)(int32_t), std::initializer_list<SandCurveCase> cases);

// Reese, Cox and Koop (1974) on level ground, depth z = H below the ground
// surface.
struct ReeseSand {
  double pst = 0, psd = 0, a = 0, b = 0;
  double pu = 0, pm = 0, ym = 0, yu = 0, kz = 0, n = 0, c = 0, yk = 0;
  ReeseSand(double phi_deg, double gamma, double diameter, double z, double k, bool cyclic);
  // The curve of another resistance Ps (the wedge on a slope) with the same A,
  // B and k z.
  void Set_Resistance(double ps, double diameter);
  double p(double y) const;
};

// The Reese wedge resistance at depth z (= H) on a slope of slope_deg degrees
// (effective slope, positive), for a deflection on the side of the slope
// (same_side) or against it: D = 1 +- tan(t) tan(beta), F = 4 s^3 - 3 s^2 + 1
// with s = tan(t) tan(beta) / D, and the sloped active coefficient.
double Sloped_Reese_Wedge(double phi_deg, double gamma, double diameter, double z, double slope_deg, bool same_side);

// API RP 2A sand on level ground.
struct APISand {
  double c1 = 0, c2 = 0, c3 = 0, pu = 0, a = 0, kz = 0;
  APISand(double phi_deg, double gamma, double diameter, double z, double k, bool cyclic);
  double p(double y) const;
};

void Set_Unit_System(bool us, bool cyclic);

template <class Curve>
void Expect_Closed_Form_Cases(int32_t type, int32_t (*routine)(int32_t), std::initializer_list<SandCurveCase> cases) {
  for (const SandCurveCase &t : cases) {
    Single_Sand_Layer(type, t.length, 50, t.b, t.gamma, t.phi, t.k, t.k);
    Set_Unit_System(t.us, t.cyclic);
    Expect_Secants_On_Curve(t.name, routine, t.b,
                            [&](double z, double y) { return Curve(t.phi, t.gamma, t.b, z, t.k, t.cyclic).p(y); });
  }
}

// True when a and b agree within the relative tolerance (absolute near zero).
bool Near(double a, double b, double relative);

}  // namespace tarno::test
