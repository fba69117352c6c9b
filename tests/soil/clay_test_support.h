// What the clay p-y model tests share: one or two clay layers on a vertical pile, the
// soil values in US customary or SI units, a run of one layer's model, and the report and
// plot lines the printed curves are compared with.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/units.h"
#include "model/analysis_options.h"
#include "model/pile_node.h"
#include "model/py_state.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "soil/soil_harness.h"

namespace tarno::test {

using TextLines = std::vector<std::string>;

// A report value line: the label, "= " from column 56, the field and the unit.
inline std::string Value(const std::string& label, const std::string& field, const std::string& unit = "") {
  std::string line = label + std::string(55 - label.size(), ' ') + "= " + field;
  return unit.empty() ? line : line + " " + unit;
}

// A plot record: the numeric fields, then the label from column 105.
inline std::string Plot(const std::string& numbers, const std::string& label) {
  return numbers + std::string(104 - numbers.size(), ' ') + label;
}

// The two reals of a "Line 8" record.
inline std::pair<double, double> Point_Of(const std::string& record) {
  return {std::strtod(record.substr(0, 15).c_str(), nullptr), std::strtod(record.substr(15, 15).c_str(), nullptr)};
}

// TextLines first..first+count-1 of a file's lines (as many as there are).
inline TextLines Slice(const TextLines& lines, std::size_t first, std::size_t count) {
  if (first >= lines.size()) return {};
  const std::size_t last = std::min(lines.size(), first + count);
  return TextLines(lines.begin() + static_cast<long>(first), lines.begin() + static_cast<long>(last));
}

// The unit system of a test case, with the conversions from the US customary values the
// cases are written in (psf, pcf, pci, inches) to the run's internal units.
struct ClayUnits {
  bool us = true;
  double length = 1;  // inches to the internal length
  double stress_si = 0;
  double unit_weight_si = 0;
  double modulus_si = 0;
  double Stress(double psf) const { return us ? psf / 144 : psf * stress_si; }
  double Unit_Weight(double pcf) const { return us ? pcf / 1728 : pcf * unit_weight_si; }
  double Modulus(double pci) const { return us ? pci : pci * modulus_si; }
};

inline constexpr ClayUnits kUS{true, 1, 0, 0, 0};
inline constexpr ClayUnits kSI{false, 0.0254, 0.04788025898033334, 0.15708746, 271.4471376};

// Sets the unit system of the run and its labels.
inline void Use_Units(const ClayUnits& u) {
  g_Options.IUNITS = u.us ? 1 : 2;
  Set_Unit_Labels(g_Options.IUNITS);
}

inline void Set_Epsilon_50(int32_t c, double top, double bottom) {
  g_SoilProfile.rd_Epsilon50(2 * c - 1) = top;
  g_SoilProfile.rd_Epsilon50(2 * c) = bottom;
}

inline void Set_J(int32_t c, double top, double bottom) {
  g_SoilProfile.rd_J_Factor(2 * c - 1) = top;
  g_SoilProfile.rd_J_Factor(2 * c) = bottom;
}

inline void Set_k(int32_t c, double top, double bottom) {
  g_Layers.rd_k_Top(c) = top;
  g_Layers.rd_k_Bottom(c) = bottom;
}

// Runs the model of layer c over the layer's nodes (or printed-depth slots).
inline void Run_Layer(int32_t (*model)(int32_t), int32_t c) {
  i_Current_TopNode = g_Layers.i_TopNodeInLayer(c);
  i_Current_BottomNode = g_Layers.i_BottomNodeInLayer(c);
  model(c);
}

// The soil resistance the stored modulus gives at node k: Es times the node's deflection.
inline double Reaction_At(int32_t k) { return g_Nodes.rd_Node_Es(k) * std::abs(g_Nodes.rd_Node_Deflection(k)); }

// Node k deflected by multiples[k % N] y50, to the right at even nodes and to the left at
// odd ones, for the nodes below the head (2 to 51).
template <std::size_t N>
void Deflect_Nodes(const double (&multiples)[N], double y50) {
  for (int32_t k = 2; k <= 51; ++k)
    g_Nodes.rd_Node_Deflection(k) = (k % 2 == 0 ? 1 : -1) * multiples[k % N] * y50;
}

// The reaction of every node 2 to 51 against the closed form p(z, |y|) at its depth.
template <class ClosedForm>
void Expect_Reactions_On(const ClosedForm& m, const std::string& what) {
  for (int32_t k = 2; k <= 51; ++k) {
    const double expected = m.p(g_Nodes.rd_Node_Depth_Vertical(k), std::abs(g_Nodes.rd_Node_Deflection(k)));
    EXPECT_NEAR(Reaction_At(k), expected, 1e-9 * std::abs(expected)) << what << " node " << k;
  }
}

// The lines that open a printed block of layer 1 (its top at the pile head, the ground
// surface there): the title between empty lines, the layer number and the depths of the
// layer's top, of the curve below the pile head and below the ground surface.
inline TextLines Block_Opening(const std::string& title, const std::string& depth, const std::string& unit) {
  return {"",
          "",
          title,
          "",
          Value("Soil Layer Number", "           1"),
          Value("Depth of top of Layer 1 below pile head", "       0.000", unit),
          Value("Depth of p-y curve below pile head", depth, unit),
          Value("Depth of p-y curve below ground surface", depth, unit)};
}

// The head of the p-y table: an empty line, the column titles and the rule.
inline TextLines Table_Heading(bool us) {
  return {"", us ? "   y, inches         p, lbs/in   " : "   y, meters          p, kN/m    ",
          "---------------   ---------------"};
}

inline TextLines Joined(TextLines a, const TextLines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The report of one printed curve of one layer: the block up to the table's rule, then 17
// rows and the three empty lines that close the layer.
inline void Expect_Printed_Block(const TextLines& report, const TextLines& head) {
  ASSERT_EQ(report.size(), head.size() + 17 + 3);
  EXPECT_EQ(Slice(report, 0, head.size()), head);
  EXPECT_EQ(Slice(report, head.size() + 17, 3), TextLines(3, ""));
}

// The 17 "Line 8" records after the "Line 7" record: the point k at y[k] with the curve's
// p there (for a point on a joint of two branches, where a curve steps by a little, the p
// just beside it) and the model's label.
template <class Curve>
void Expect_Printed_Points(const TextLines& plot, const std::array<double, 17>& y, const Curve& p,
                           const std::string& label) {
  ASSERT_EQ(plot.size(), 18u);
  for (int k = 0; k < 17; ++k) {
    const auto [yk, pk] = Point_Of(plot[1 + k]);
    EXPECT_NEAR(yk, y[k], 1e-7 * (1 + std::abs(y[k]))) << k;
    bool on_curve = false;
    for (double f : {1.0, 1 - 1e-9, 1 + 1e-9}) on_curve = on_curve || std::abs(pk - p(y[k] * f)) <= 1e-6 * (1 + std::abs(pk));
    EXPECT_TRUE(on_curve) << "point " << k + 1 << ": p " << pk << ", the curve gives " << p(y[k]);
    EXPECT_EQ(plot[1 + k].substr(104), "Line 8(" + std::to_string(k + 1) + label);
  }
}

// Matlock's (1970) soft clay curve on level ground, written from the method: pu from the
// shallow wedge 3 + gamma z / c + J z / b, capped at 9, times c b; the static cube root
// up to 8 y50; under cyclic loading the plateau 0.5 3^(1/3) pu beyond 3 y50 below the
// transition depth xr = 6 c b / (gamma b + J c), and above it the fall to the plateau
// times z / xr at 15 y50.
struct MatlockClosedForm {
  double c = 0;
  double gamma = 0;
  double j = 0.5;
  double eps50 = 0;
  double b = 0;
  bool cyclic = false;

  double y50() const { return 2.5 * eps50 * b; }
  double xr() const { return 6 * c * b / (gamma * b + j * c); }
  double pu(double z) const { return std::min(3 + gamma * z / c + j * z / b, 9.0) * c * b; }
  double p(double z, double y) const {
    const double u = pu(z);
    const double r = y / y50();
    if (!cyclic) return r <= 8 ? 0.5 * u * std::cbrt(r) : u;
    if (r <= 3) return 0.5 * u * std::cbrt(r);
    const double plateau = 0.5 * std::cbrt(3.0) * u;
    if (z >= xr()) return plateau;
    const double end = plateau * z / xr();
    return r <= 15 ? plateau + (end - plateau) * (r - 3) / 12 : end;
  }
};

}  // namespace tarno::test
