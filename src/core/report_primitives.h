// The primitives that every report line not written as one fixed line is built from.
// All of them write to the output report; those that do not end the line leave it open
// for the next one.
#pragma once

#include <cstdint>
#include <string_view>

namespace tarno {

// One blank and the value in n - 1 columns, the edit chosen by the value's magnitude
// (a value below 1e-12 in magnitude is written as zero; "Not-a-Number" for NaN).
void Write_Real_Value(double value, int n);
// The value right-justified in w columns; a w outside 1..16 becomes 10, stored back.
void Write_Integer_Value(int32_t value, int32_t& w);
// Exactly ten characters (the text cut or blank-padded to 10).
void Write_Text_10(std::string_view text);
// For w = 10..20 the ten characters centred in w columns; any other w writes nothing.
void Write_Centred_Text_10(std::string_view text, int32_t w);
void Write_Blanks(int32_t n);
// Ends the open line, or writes an empty line when none is open.
void End_Report_Line();
// The whole text, trailing blanks included, then the line ends.
void Write_Text_Line(std::string_view text);
// One blank and the text without its trailing blanks, then the line ends.
void Write_Trimmed_Text_Line(std::string_view text);
// An empty line (or the end of an open one), 80 dashes, the title centred on column 41,
// 80 dashes and an empty line.
void Write_Section_Heading(std::string_view title);

// Text without its trailing blanks.
std::string_view Trim_Right(std::string_view text);
// Text without its leading and trailing blanks.
std::string_view Trim(std::string_view text);

}  // namespace tarno
