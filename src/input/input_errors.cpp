/*
 * Builds the error blocks that the block readers stop with: range errors 92 on counts, unusable
 * values 93, missing load-case profiles 91, and given lines written to given files. Numbers in
 * messages go through Number_Text, then Value_Text, which switches to the exponent form where the
 * field fails, then Value_Texts_Apart, which widens two values that print alike. Each message
 * about a block's data is put behind the block's name by In_The_Data.
 */
#include "input/input_errors.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/control_characters.h"
#include "core/errors.h"
#include "core/error_text.h"
#include "core/fortran_format.h"
#include "core/report_primitives.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "input/input_file.h"

namespace tarno {

void Stop_With_Lines(std::initializer_list<TextFile*> files, std::initializer_list<std::string_view> lines, int n) {
  Stop_On_Error(Input_Error_Stop(n), files, [&](TextFile& file) {
    Write w(file);
    // Lines are joined by line ends, with none after the last, within one Write per file.
    bool first = true;
    for (std::string_view line : lines) {
      if (!first) w.nl();
      w.a(line);
      first = false;
    }
  });
}

std::string Number_Text(double value) {
  return std::string(Trim(field::Real_Value(value, 12, report().decimal_mark())));
}

std::string Value_Text(double v, std::string_view unit) {
  std::string number = Number_Text(v);
  // The field shows values below 1e-12 as zero, and has no room for the sign of -1000.
  if ((v != 0 && std::fabs(v) < 1e-12) || number.find('*') != std::string::npos)
    number = field::ES(v, 0, 4, report().decimal_mark());
  return unit.empty() ? number : number + " " + std::string(unit);
}

std::pair<std::string, std::string> Value_Texts_Apart(double a, double b, std::string_view unit) {
  std::string first = Value_Text(a, ""), second = Value_Text(b, "");
  // Only values that differ yet print alike are rewritten; equal values keep their Value_Text.
  if (a != b && first == second) {
    const char mark = report().decimal_mark();
    // The field's form: the exponent form has an E or a sign after its first character.
    const bool exponent =
        first.find('E') != std::string::npos || first.find_first_of("+-", 1) != std::string::npos;
    const std::size_t point = first.find(mark);
    const std::size_t digits_end = exponent ? first.find_first_of("E+-", point + 1) : first.size();
    // For "1.23" the mark is at 1 and the digits end at 4, so shown is 2 and the search for
    // decimals that tell a and b apart starts at 3; no mark gives 0.
    const int shown = point == std::string::npos ? 0 : static_cast<int>(digits_end - point - 1);
    const int d = field::Decimals_Apart(a, b, shown + 1, exponent, mark);
    first = exponent ? field::ES(a, 0, d, mark) : field::F(a, 0, d, mark);
    second = exponent ? field::ES(b, 0, d, mark) : field::F(b, 0, d, mark);
  }
  if (unit.empty()) return {first, second};
  const std::string with = " " + std::string(unit);
  return {first + with, second + with};
}

std::string In_The_Data(std::string_view block, std::string_view text) {
  return Behind_Subject("In the " + std::string(block) + " data:", text);
}

void Stop_Input_Out_Of_Range(std::string_view problem, std::string_view allowed, const ErrorLinesWriter& cause) {
  // The allowed range or codes go on their own line under the problem.
  Input_Error_Below(cause, 92, In_The_Data(Input_Block(), problem) + "\n" + std::string(allowed),
                    "Correct the input data.");
}

bool Count_In_Range(std::string_view item, int64_t value, int64_t lo, int64_t hi, const ErrorLinesWriter& cause) {
  // Both bounds are allowed.
  if (value >= lo && value <= hi) return true;
  Stop_Input_Out_Of_Range("the " + std::string(item) + " is " + std::to_string(value) + ".",
                          "The allowed range is " + std::to_string(lo) + " to " + std::to_string(hi) + ".", cause);
  return false;
}

bool Count_Read_In_Range(std::string_view item, int64_t value, int64_t lo, int64_t hi, long count_line,
                         const ErrorLinesWriter& cause) {
  if (value >= lo && value <= hi) return true;
  // A count_line of 0 names the line just read.
  const long line = count_line > 0 ? count_line : input().line_number();
  Stop_Input_Out_Of_Range("the " + std::string(item) + " is " + std::to_string(value) + ", on line " +
                              std::to_string(line) + " of the input data file.",
                          "The allowed range is " + std::to_string(lo) + " to " + std::to_string(hi) + ".", cause);
  return false;
}

bool Case_Profile_Follows(std::string_view option, int32_t c, int32_t cases, long count_line) {
  std::string keyword_line;
  // Block_Loop_Line_Follows puts the line back, so a data line, or the end of the file, which the
  // read then meets, gives true, and a keyword stays for the block loop.
  if (!Block_Loop_Line_Follows(&keyword_line)) return true;
  // With no profile at all, the checks at END name the missing profiles.
  if (c == 1) return false;
  const std::string block = Input_Block();
  const std::string keyword(FixedText<256>(keyword_line).trimmed());
  const std::string note = Control_Character_Note(keyword_line);
  // The keyword line was put back, which took one off the line count, so its number is
  // line_number() + 1.
  Input_Error_Quoting(91,
                      Wrap_Words("The " + block + " data hold fewer profiles than the LOADING block holds load cases: " +
                                 std::string(option) + " reads one profile for each of the " + std::to_string(cases) +
                                 " load cases that line " + std::to_string(count_line) +
                                 " of the input data file gives, and the keyword line \"" + keyword +
                                 "\" stands where the profile of load case " + std::to_string(c) + " is read, after " +
                                 std::to_string(c - 1) + ".") +
                          "\nThe line as read, line " + std::to_string(input().line_number() + 1) +
                          " of the input data file:",
                      note.empty() ? keyword_line : keyword_line + "\n" + note,
                      "Give every load case of the LOADING block its profile, or make the count on line " +
                          std::to_string(count_line) + " the number of load cases that the block holds.");
  return false;
}

void Stop_Input_Unusable(std::string_view item, std::string_view why) {
  // The item ends with its value, without a full stop: the two are fitted apart, so that
  // a flow never runs the reason on behind the value.
  Input_Error(93, Fit_Text(In_The_Data(Input_Block(), item)) + "\n" + Fit_Text(why), "Correct the input data.");
}

}  // namespace tarno
