// Checks of values read from the input file against what the tables and the models can
// hold. Each check that fails writes its error block naming the block being read and
// stops the run; the reader then returns.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarno {

// Input error 92 when value lies outside lo..hi: "item" names what was read, for example
// "the number of layers". True when the value is inside.
bool Check_Input_Range(std::string_view item, int64_t value, int64_t lo, int64_t hi);

// Input error 92 with its own text: the problem line(s) after the block and the allowed
// range or codes.
void Stop_Input_Out_Of_Range(std::string_view problem, std::string_view allowed);

// Input error 93: a value the analysis cannot work with, and why.
void Stop_Input_Unusable(std::string_view item, std::string_view why);

// A real value for an error message: the report's field for its magnitude, without the
// leading blanks.
std::string Number_Text(double value);

}  // namespace tarno
