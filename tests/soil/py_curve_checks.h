// Helpers of the p-y model tests: the expected form of report value lines and plot
// records, the points of "Line 8" records, and running one model over a layer's range.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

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
inline std::vector<std::string> Lines_After(const std::vector<std::string>& lines, const std::string& first, std::size_t count) {
  for (std::size_t k = 0; k < lines.size(); ++k)
    if (lines[k] == first) return std::vector<std::string>(lines.begin() + static_cast<long>(k), lines.begin() + static_cast<long>(std::min(lines.size(), k + count)));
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

// The values of one property at the top and the bottom point of layer c.
inline void Set_Layer_Points(Table1<double, kMaxSoilPoints>& values, int32_t c, double top, double bottom) {
  values(2 * c - 1) = top;
  values(2 * c) = bottom;
}

}  // namespace tarno::test
