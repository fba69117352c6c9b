// Errors and warnings of a run.
//
// A routine that meets a fatal condition gives its error block to Stop_On_Error
// (core/error_record.h), which writes it and stops the run, and returns; every caller
// tests Failed() right after the call and returns at once, so the run unwinds to the end
// of the run. Warnings never stop a run: Record_Warning counts them and
// Write_Warning_Summary lists them at the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/error_record.h"
#include "core/error_text.h"

namespace tarno {

// Counts one occurrence of a warning; the number is passed negated (-302).
// Numbers of magnitude 0 or above 10000 are outside the registry and are refused.
void Record_Warning(int32_t number);

// Records the warning as Record_Warning does, with a note of one line that names what
// this occurrence concerns ("Line 7: Loading Cycle"); the summary lists the notes under
// the warning's text. A run keeps the first kMaxWarningNotes notes and counts the rest.
void Record_Warning_With_Note(int32_t number, std::string_view note);

// Writes "Summary of Warning Messages" with each recorded number, its count and text,
// and under the text the notes recorded with it.
void Write_Warning_Summary();

// The run's return code once the warning summary has counted the warning kinds: the
// error number when one is set, else the one recorded warning number (negated, as
// recorded), -300 for several kinds of warnings, or 0.
int32_t Run_Return_Code();

// The line of the end of the run that says which error ended it, for the run's error
// number E: "The analysis ended due to input error No. n." (E = 100 + n), "... runtime
// error No. n." (E = 200 + n) or "... internal error No. 999.", between an empty line
// before it and the end of its line; nothing for any other E.
class TextFile;
void Write_Error_End_Line(TextFile& file, int32_t e);

// "INP00013" for input error 13, "RUN00011" for runtime error 11.
std::string Input_Error_Code(int n);
std::string Runtime_Error_Code(int n);

// Writes an error block in the house form to the report and then to the run-time message
// file, and stops with input error n (Input_Error) or runtime error n (Runtime_Error):
//   headline "**** Input Data Error No. n ****" or "**** Runtime Error No. n ****"
//   between empty lines, the problem lines ("Problem:  " then continuation lines indented
//   by 10 blanks), the solution lines ("Solution: " likewise), an empty line. A '\n' in
//   the problem or solution text starts a continuation line.
// These are the engine's own errors: their texts keep to the report's 80 columns. A
// paragraph of the problem or the solution that holds a line wider than kErrorTextWidth
// is flowed again at that width (Fit_Text); texts whose lines fit stand as written.
// Neither writes anything in a run that has stopped already.
void Input_Error(int n, std::string_view problem, std::string_view solution);
void Runtime_Error(int n, std::string_view problem, std::string_view solution);

// Input_Error below the lines that cause(file) writes to each file first: a notice of the
// block reader's own that says why the error came, which stands in the error's record
// with it.
void Input_Error_Below(const ErrorLinesWriter& cause, int n, std::string_view problem, std::string_view solution);

// Input_Error for a problem that ends by quoting a line of the input as it was read: the
// quoted line follows the fitted problem text on a line of its own, as it stands.
void Input_Error_Quoting(int n, std::string_view problem, std::string_view quoted, std::string_view solution);

// The lines of an error block's text: the label ("Problem:  ", "Solution: ", or ten
// blanks for a line of the problem that continues it) before its first line and ten
// blanks before each following line; a '\n' in the text starts a line.
class Write;
void Write_Labelled_Lines(Write& w, std::string_view label, std::string_view text);

// The block of Input_Error/Runtime_Error written to one file only (the console, for
// errors met before the run files are open).
void Write_Error_Block(TextFile& file, std::string_view headline, std::string_view problem,
                       std::string_view solution);

}  // namespace tarno
