// Line forms shared by the soil and LRFD chapters of the input echo.
#pragma once

#include <string>
#include <string_view>

namespace tarno {

// The run's unit system: US customary or SI.
bool US_Customary_Run();
bool SI_Run();

// A value line of the echo: the label from column 1, "= " from column 56, the value
// through Write_Real_Value with width 12, then the unit text exactly as given (for
// example " deg." or " psf"; empty for a value without a unit).
void Write_Echo_Value_Line(std::string_view label, double value, std::string_view unit);

// A unit label as printed after a value: one blank and the label without its trailing
// blanks.
std::string Unit_After_Value(std::string_view label);

// A framed chapter title: a rule of rule_length dashes, the title after indent blanks,
// the rule again and an empty line.
void Write_Framed_Title(int rule_length, int indent, std::string_view title);

}  // namespace tarno
