// The lines that printed p-y curves write, as the tests expect them: report value lines
// and plot records, the two numbers of a "Line 8" point record, and a block of lines
// within a file.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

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

// The lines from the first one that equals the first line of `block`, as many as the
// block has (fewer at the end of the file); empty when no line equals it.
inline std::vector<std::string> Lines_Like(const std::vector<std::string>& lines,
                                           const std::vector<std::string>& block) {
  if (block.empty()) return {};
  const auto at = std::find(lines.begin(), lines.end(), block.front());
  const auto size = std::min<std::ptrdiff_t>(lines.end() - at, static_cast<std::ptrdiff_t>(block.size()));
  return {at, at + size};
}

}  // namespace tarno::test
