// Line forms shared by the soil and LRFD chapters of the input echo.
#pragma once

#include <string>
#include <string_view>

namespace tarno {

// The run's unit system: US customary or SI.
bool US_Customary_Run();
bool SI_Run();

// A framed chapter title: a rule of rule_length dashes, the title after indent blanks,
// the rule again and an empty line.
void Write_Framed_Title(int rule_length, int indent, std::string_view title);

}  // namespace tarno
