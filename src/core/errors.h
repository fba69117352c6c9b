// Errors and warnings of a run.
//
// A routine that meets a fatal condition writes its error block, calls Stop_On_Error with
// the error's code and number and returns; every caller tests Failed() right after the
// call and returns at once, so the run unwinds to the end of the run. Warnings never stop
// a run: Record_Warning counts them and Write_Warning_Summary lists them at the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/error_text.h"

namespace tarno {

// Records the error number (100 + n for input error n, 200 + n for runtime error n)
// after writing the report's "ended prematurely" line for it; the error's lines end
// there. An error whose own block follows that line gives write_after, which writes it
// (runtime error 20); those lines are then the error's. Input error 25, the empty input
// file, takes its report block so by itself. A run that has stopped already keeps its
// first error: nothing is written and the number stays.
void Stop_On_Error(std::string_view code, int32_t number, void (*write_after)() = nullptr);

// The record of the error that ends the run (g_ErrorRecord, model/run_state.h) holds the
// lines that the report and the run-time message file take from Begin_Error_Lines until
// the run stops, through Stop_On_Error or with its error number stored directly: the
// error as its writer wrote it, whatever its form, cause lines above a headline
// included. A routine that writes an error block of its own begins the lines right
// before its first line. The house error functions below begin them themselves unless
// they are being recorded already, and the input reader begins them anew at every line
// of the input data file that it reads: while the input is read the report takes nothing
// but errors, so whatever a block reader writes after reading a line and before it stops
// belongs to the error of that line. Nothing is begun once the run has stopped: its
// first error keeps the record.
void Begin_Error_Lines();
void Begin_Error_Lines_Unless_Begun();
// The lines that follow belong to no error (the input has been read).
void End_Error_Lines();

// A note that the input reader keeps while it reads: an input error that stops the run
// meanwhile writes it under its block, whatever the block's form, in the report and the
// run-time message file, each of its lines ('\n' between them) behind the 10 blanks of a
// block's continuation lines. Empty: no note.
void Set_Input_Error_Note(std::string_view note);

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
