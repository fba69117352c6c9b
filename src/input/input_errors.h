// Error blocks shared by the block readers.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "core/error_record.h"

namespace tarno {

class TextFile;

// How a section reader reports a line it cannot use. The current format writes its
// message, then the input error 99 block quoting the line on the report and the message
// file, and stops with input error 99; the earlier generations of the format write their
// message on the report only and stop with input error 95.
enum class LineErrorStyle { Quoted99, ReportOnly95 };

// Writes the lines to each file in turn (one write statement per file), then stops with
// input error n.
void Stop_With_Lines(std::initializer_list<TextFile*> files, std::initializer_list<std::string_view> lines, int n);

// True when a count, code or index read by the current block lies in lo..hi. Otherwise
// stops with input error 92, which names the block, the item ("number of layers"), the
// value and the allowed range.
// A cause, when given, writes above the block what the block reader says of the value
// (Input_Error_Below).
bool Count_In_Range(std::string_view item, int64_t value, int64_t lo, int64_t hi, const ErrorLinesWriter& cause = {});

// Count_In_Range for a count or code that the block has read from a line of the input
// data file (count_line; 0: the last line read), which the error names with the value.
bool Count_Read_In_Range(std::string_view item, int64_t value, int64_t lo, int64_t hi, long count_line = 0,
                         const ErrorLinesWriter& cause = {});

// The text of a problem in the block's data behind "In the <block> data:", on that line or
// from the next (Behind_Subject).
std::string In_The_Data(std::string_view block, std::string_view text);

// Input error 92 with its own text: the problem after the block's name, then the allowed
// range or codes.
void Stop_Input_Out_Of_Range(std::string_view problem, std::string_view allowed, const ErrorLinesWriter& cause = {});

// Before the profile of load case c in a block that reads one for each of the load cases
// of LOADING (option: the option line that asks for them; count_line: the line of their
// count): true when a data line follows. Where a block keyword or END follows, the block
// ends there: before the first profile it gives none, which the checks at END name with
// the option; before a later one it stops with input error 91, which says that the
// block holds fewer profiles than the load cases and quotes the keyword line.
bool Case_Profile_Follows(std::string_view option, int32_t c, int32_t cases, long count_line);

// Input error 93: a value the analysis cannot work with, and why.
void Stop_Input_Unusable(std::string_view item, std::string_view why);

// A real value for an error message: the report's field for its magnitude, without the
// leading blanks.
std::string Number_Text(double value);

// The value with its unit, for a message: Number_Text, or the exponent form for a value
// that the report's field would show as zero or cannot hold (-1000 in the field of
// values up to 1000). An empty unit adds nothing.
std::string Value_Text(double v, std::string_view unit);

// Two values with their unit, for a message that sets them side by side: each as
// Value_Text gives it, unless the two differ and would read the same; both are then
// written with the fewest further decimals that tell them apart, in the form (fixed point
// or exponent) that the field chose.
std::pair<std::string, std::string> Value_Texts_Apart(double a, double b, std::string_view unit);

}  // namespace tarno
