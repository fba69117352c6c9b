/*
 * Writes the report's block titles, each underlined with as many dashes as the title has
 * characters, and its value lines with "= " aligned at column 56.
 */
#include "section/report_lines.h"

#include <string>

#include "core/run_files.h"
#include "core/text_file.h"

namespace tarno {

void Write_Block_Title(std::string_view title) {
  Write(report()).nl().a(title).nl().a(std::string(title.size(), '-')).nl();
}

void Write_Value_Line(std::string_view label, double value, int width, int decimals, std::string_view unit) {
  Write w(report());
  w.a(label).t(56).a("= ").f(value, width, decimals);
  if (!unit.empty()) w.x(1).a(unit);
}

}  // namespace tarno
