// The report's value lines (a label, "= " from column 56, the value) and the value texts
// they print: the line forms of the input echo, the section report and the buckling report.
#pragma once

#include <string>
#include <string_view>

#include "core/run_files.h"

namespace tarno {

// The label and, from column 56, "= "; the line stays open for the value.
void Write_Value_Label(std::string_view label);

// A value line: the label, "= " from column 56, the value through Write_Real_Value with
// width 12, then a blank and the unit (nothing after the value when the unit is empty).
void Write_Real_Value_Line(std::string_view label, double value, std::string_view unit);

// The label (which holds its own "= "), the value through Write_Real_Value with width 12,
// then the suffix as given.
void Write_Real_Value_After(std::string_view label, double value, std::string_view suffix);

// A value line whose value is an integer in w columns (w = 0: as wide as it needs).
void Write_Integer_Value_Line(std::string_view label, long long value, int w);

// The label and, from column 56, the text (which begins with its own "=").
void Write_Text_Value_Line(std::string_view label, std::string_view text);

// The field of Write_Real_Value as text, with the report's decimal mark.
std::string Real_Value_Text(double value, int n);

// A value in a sentence: its field of width 12 without the blanks around it, a blank and
// the unit ("2.540000 m").
std::string Quantity_Text(double value, std::string_view unit);

// A force in a sentence, with the run's force unit ("11000. kN").
std::string Force_Value_Text(double force);

// A number truncated towards zero and written as an integer in w columns (w = 0: as wide
// as it needs; w asterisks when it does not fit). Any finite value is safe, however large.
std::string Truncated_Integer_Text(double value, int w);

// A fixed-point field without its leading and trailing blanks.
std::string Stripped_Fixed_Text(double value, int w, int d, char decimal_mark);

// Writes the same block, block(file), on the run-time message file and then on the report:
// the notices of the input echo, and every error block that is not of the house form
// (Input_Error and Runtime_Error write theirs on both files as well), so that each
// error's block stands in the message file beside its end line.
template <class Block>
void Write_On_Messages_And_Report(Block&& block) {
  block(messages());
  block(report());
}

}  // namespace tarno
