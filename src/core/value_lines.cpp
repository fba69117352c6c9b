/*
 * Writes the report's value lines and builds value texts for sentences. A value line is made of
 * several Write statements on one open line: the label statement leaves it open with Advance::No,
 * and the last statement ends it.
 */
#include "core/value_lines.h"

#include <cmath>

#include "core/fortran_format.h"
#include "core/report_primitives.h"
#include "core/text_file.h"
#include "model/unit_labels.h"

namespace tarno {

void Write_Value_Label(std::string_view label) { Write(report(), Advance::No).a(label).t(56).a("= "); }

void Write_Real_Value_Line(std::string_view label, double value, std::string_view unit) {
  Write_Value_Label(label);
  Write_Real_Value(value, 12);
  // Named, so the line ends when w is destroyed at the return, after the optional unit; with an
  // empty unit the line still ends, right after the value.
  Write w(report());
  if (!unit.empty()) w.x(1).a(unit);
}

void Write_Real_Value_After(std::string_view label, double value, std::string_view suffix) {
  Write(report(), Advance::No).a(label);
  Write_Real_Value(value, 12);
  Write(report()).a(suffix);
}

void Write_Integer_Value_Line(std::string_view label, long long value, int w) {
  Write_Value_Label(label);
  Write(report()).i(value, w);
}

void Write_Text_Value_Line(std::string_view label, std::string_view text) {
  Write(report()).a(label).t(56).a(text);
}

std::string Real_Value_Text(double value, int n) { return field::Real_Value(value, n, report().decimal_mark()); }

std::string Quantity_Text(double value, std::string_view unit) {
  return std::string(Trim(Real_Value_Text(value, 12))) + " " + std::string(unit);
}

std::string Force_Value_Text(double force) { return Quantity_Text(force, g_Labels.s_Label_Force.trimmed()); }

std::string Truncated_Integer_Text(double value, int w) {
  double t = std::trunc(value);
  // This also turns -0.0, as from -0.4, into +0.0.
  if (t == 0.0) t = 0.0;  // no sign on a zero count
  // Under 1e18 the value fits a long long; a larger one, such as 3e20, takes the digits of a fixed
  // field with its trailing '.' dropped.
  if (std::fabs(t) < 1e18) return field::I(static_cast<long long>(t), w);
  std::string digits = field::F(t, 0, 0);
  if (!digits.empty() && digits.back() == '.') digits.pop_back();
  if (w <= 0) return digits;
  if (digits.size() > static_cast<std::size_t>(w)) return std::string(static_cast<std::size_t>(w), '*');
  return std::string(static_cast<std::size_t>(w) - digits.size(), ' ') + digits;
}

std::string Stripped_Fixed_Text(double value, int w, int d, char decimal_mark) {
  return std::string(Trim(field::F(value, w, d, decimal_mark)));
}

}  // namespace tarno
