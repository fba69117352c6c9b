/*
 * These are report-line building blocks: each writes through report(), and only the Line and
 * Heading functions end the line. Both trims remove blanks alone.
 */
#include "core/report_primitives.h"

#include <string>

#include "core/fortran_format.h"
#include "core/run_files.h"
#include "model/fixed_text.h"

namespace tarno {

std::string_view Trim_Right(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return Trim_Right(text);
}

void Write_Real_Value(double value, int n) {
  TextFile& file = report();
  // When Line_For_Append yields no line, nothing is written.
  if (std::string* line = file.Line_For_Append()) field::Append_Real_Value(*line, value, n, file.decimal_mark());
}

void Write_Integer_Value(int32_t value, int32_t& w) {
  // Since w is a reference, the corrected width serves the caller's later calls too.
  if (w < 1 || w > 16) w = 10;
  report().Put(field::I(value, w));
}

void Write_Text_10(std::string_view text) { report().Put(FixedText<10>(text).view()); }

void Write_Centred_Text_10(std::string_view text, int32_t w) {
  if (w < 10 || w > 20) return;
  // For w = 15 the five spare columns split as 3 before and 2 after, so the odd one goes before.
  const int before = (w - 10 + 1) / 2;
  const int after = (w - 10) / 2;
  Write(report(), Advance::No).x(before).a(FixedText<10>(text).view()).x(after);
}

void Write_Blanks(int32_t n) { Write(report(), Advance::No).x(n); }

void End_Report_Line() { report().End_Line(); }

void Write_Text_Line(std::string_view text) {
  report().Put(text);
  report().End_Line();
}

void Write_Trimmed_Text_Line(std::string_view text) {
  report().Put(" ");
  report().Put(Trim_Right(text));
  report().End_Line();
}

void Write_Section_Heading(std::string_view title) {
  End_Report_Line();
  const std::string dashes(80, '-');
  // A 20-character title starts in column 31, after 30 blanks; a title of 80 or more characters
  // starts in column 1.
  const long start = 41 - static_cast<long>(title.size() / 2);
  Write(report()).a(dashes).nl().x(static_cast<int>(start > 1 ? start - 1 : 0)).a(title).nl().a(dashes).nl();
}

}  // namespace tarno
