// The two line forms of the section analysis report blocks.
#pragma once

#include <string_view>

namespace tarno {

// An empty line, the title, a line of as many "-" as the title has characters, and an
// empty line.
void Write_Block_Title(std::string_view title);

// label, "= " from column 56, the value in F(width).(decimals), then one blank and the
// unit (nothing after the value when the unit is empty).
void Write_Value_Line(std::string_view label, double value, int width, int decimals, std::string_view unit);

}  // namespace tarno
