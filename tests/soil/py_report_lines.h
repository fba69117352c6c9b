// The lines that printed p-y curves write, as the tests expect them: report value lines
// and plot records, and the two numbers of a "Line 8" point record.
#pragma once

#include <cstdlib>
#include <string>
#include <utility>

namespace tarno::test {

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

}  // namespace tarno::test
