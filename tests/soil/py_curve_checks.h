// Helpers of the p-y model tests: the expected form of report value lines and plot
// records, the points of "Line 8" records, and running one model over a layer's range.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/units.h"
#include "model/analysis_options.h"
#include "model/pile_node.h"
#include "model/py_state.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "soil/py_models.h"

namespace tarno::test {

// A report value line: the label, "= " from column 56, the field and the unit.
inline std::string Value_Line(const std::string& label, const std::string& field, const std::string& unit = "") {
  std::string line = label + std::string(label.size() < 55 ? 55 - label.size() : 0, ' ') + "= " + field;
  return unit.empty() ? line : line + " " + unit;
}

// A plot record: the numeric fields, then the label from column 105.
inline std::string Plot_Record(const std::string& numbers, const std::string& label) {
  return numbers + std::string(104 - numbers.size(), ' ') + label;
}

// The two reals of a "Line 8" record.
inline std::pair<double, double> Point_Of(const std::string& record) {
  return {std::strtod(record.substr(0, 15).c_str(), nullptr), std::strtod(record.substr(15, 15).c_str(), nullptr)};
}

// The label of a report value line (the text before column 56, without trailing blanks).
inline std::string Label_Of(const std::string& line) {
  std::string label = line.substr(0, 55);
  while (!label.empty() && label.back() == ' ') label.pop_back();
  return label;
}

// The lines of a block that follow the line equal to first, up to count of them.
inline std::vector<std::string> Lines_After(const std::vector<std::string>& lines, const std::string& first,
                                            std::size_t count) {
  for (std::size_t k = 0; k < lines.size(); ++k)
    if (lines[k] == first)
      return std::vector<std::string>(lines.begin() + static_cast<long>(k),
                                      lines.begin() + static_cast<long>(std::min(lines.size(), k + count)));
  return {};
}

// Runs the model over the node (or printed-depth slot) range of layer c.
inline void Run_Layer_Model(int32_t c, PYModelRoutine model) {
  i_Current_TopNode = g_Layers.i_TopNodeInLayer(c);
  i_Current_BottomNode = g_Layers.i_BottomNodeInLayer(c);
  model(c);
}

// Runs the model over nodes first..last only.
inline void Run_Nodes(int32_t c, int32_t first, int32_t last, PYModelRoutine model) {
  i_Current_TopNode = first;
  i_Current_BottomNode = last;
  model(c);
}

// The lines in order.
inline std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const std::vector<std::string>& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The start of a printed curve's block in a US customary run: two empty lines, the title,
// an empty line, the layer number in its field and the three depths in feet.
inline std::vector<std::string> US_Block_Head(const std::string& title, int32_t c, const std::string& layer_field,
                                              const std::string& top, const std::string& depth,
                                              const std::string& below_ground) {
  return {"",
          "",
          title,
          "",
          Value_Line("Soil Layer Number", layer_field),
          Value_Line("Depth of top of Layer " + std::to_string(c) + " below pile head", top, "ft"),
          Value_Line("Depth of p-y curve below pile head", depth, "ft"),
          Value_Line("Depth of p-y curve below ground surface", below_ground, "ft")};
}

// The multiplier lines of 1 and 1, the US table heading and the first row (0, 0).
inline std::vector<std::string> US_Block_Tail_Without_Multipliers() {
  return {Value_Line("p-multiplier", "     1.00000"),
          Value_Line("y-multiplier", "     1.00000"),
          "",
          "   y, inches         p, lbs/in   ",
          "---------------   ---------------",
          "       0.00000           0.00000"};
}

// Sets the node's deflection, runs the model of layer c over that node alone and returns
// the node's modulus.
inline double Es_At_Node(int32_t c, int32_t node, double deflection, PYModelRoutine model) {
  g_Nodes.rd_Node_Deflection(node) = deflection;
  Run_Nodes(c, node, node, model);
  return g_Nodes.rd_Node_Es(node);
}

// The unit system (1 US customary, 2 SI) and its labels.
inline void Use_Units(int32_t units) {
  g_Options.IUNITS = units;
  Set_Unit_Labels(units);
}

// The report begins with the expected lines and holds `more` lines after them.
inline void Expect_Report_Begins(const std::vector<std::string>& report, const std::vector<std::string>& expected,
                                 std::size_t more) {
  ASSERT_EQ(report.size(), expected.size() + more);
  EXPECT_EQ(std::vector<std::string>(report.begin(), report.begin() + static_cast<long>(expected.size())), expected);
}

// The "Line 8" records that follow the "Line 7" record plot[0] lie at the deflections y
// and carry p(y), to the precision of their fields.
template <class Curve>
void Expect_Plot_Points(const std::vector<std::string>& plot, const std::vector<double>& y, const Curve& p,
                        const std::string& what) {
  ASSERT_EQ(plot.size(), y.size() + 1) << what;
  for (std::size_t k = 0; k < y.size(); ++k) {
    const auto [yk, pk] = Point_Of(plot[k + 1]);
    EXPECT_NEAR(yk, y[k], 1e-7 * std::fabs(y[k])) << what << " point " << k + 1;
    EXPECT_NEAR(pk, p(y[k]), 1e-7 * std::fabs(p(y[k]))) << what << " point " << k + 1;
  }
}

// The values of one property at the top and the bottom point of layer c.
inline void Set_Layer_Points(Table1<double, kMaxSoilPoints>& values, int32_t c, double top, double bottom) {
  values(2 * c - 1) = top;
  values(2 * c) = bottom;
}

}  // namespace tarno::test
