// The error that ends a run: its one writer, its record and the copy of it that the
// terminal shows.
//
// Every error that ends the run is written by Stop_On_Error, and by nothing else. The
// writer begins the record of the error, writes the error's block to the files it names,
// each in its turn, and stops the run with the error's number. While it writes, the
// record takes every line that the report and the run-time message file take
// (Record_Error_Line, the observer of those two files), whatever its form: cause lines
// above a headline, a headline of another form, or none. So the record holds the error
// whole, as its writer wrote it, and through the tarno host the terminal shows it
// (Show_Stopping_Error_Block); nothing that is written before or after the block is
// taken. The house error functions of core/errors.h are calls of this writer, and so is
// every other error site.
//
// The first error of a run keeps the run: once the run has stopped the writer writes
// nothing, but for an error that names every run file that failed (runtime error 7),
// whose block is written all the same while the first error keeps its number and its
// record.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarno {

class TextFile;

// Where the report's line that says that the run ended prematurely ("Tarno ended
// prematurely due to input error number INP00013") stands: below the block, above it
// (the block follows that line), or nowhere, for an error that stores its number
// without the line.
enum class StopLine { Below_Block, Above_Block, None };

// How an error ends the run.
struct ErrorStop {
  ErrorStop(int32_t number_, std::string code_, StopLine line_ = StopLine::Below_Block,
            bool written_after_stop_ = false)
      : number(number_), code(std::move(code_)), line(line_), written_after_stop(written_after_stop_) {}

  // The run's error number: 100 + n for input error n, 200 + n for runtime error n, 999
  // for the internal error of the soil-property interpolation.
  int32_t number;
  // The code that the stop line names ("INP00013", "RUN00011").
  std::string code;
  StopLine line;
  // The block is written in a run that has stopped already as well, which keeps its error.
  bool written_after_stop;
};

// Input error n and runtime error n, with the codes of the numbering rule and the stop
// line below the block.
ErrorStop Input_Error_Stop(int n);
ErrorStop Runtime_Error_Stop(int n);
// The error number stored without a stop line.
ErrorStop Stored_Error_Stop(int32_t number);

// What an error writes to one of its files: write(file) writes the block, or the part of
// it, that the file takes.
using ErrorLinesWriter = std::function<void(TextFile&)>;

// The one writer of an error that ends the run: begins the record, calls write for each
// of the files in the order given, ends the record and stops the run as stop says,
// writing the stop line to the report where stop puts it. In a run that has stopped
// already it writes nothing, unless stop.written_after_stop, and the run keeps its error
// and its record.
void Stop_On_Error(const ErrorStop& stop, std::initializer_list<TextFile*> files, const ErrorLinesWriter& write);

// A note that the input reader keeps while it reads: an input error that the writer
// stops the run with meanwhile has the note written under its block, whatever the
// block's form, in the report and the run-time message file, each of its lines ('\n'
// between them) behind the 10 blanks of a block's continuation lines; the record takes
// it with the block. Empty: no note.
void Set_Input_Error_Note(std::string_view note);

// The lines that one file took while the error was written, one after another with their
// line ends: all of them, since the record takes nothing but the error's own lines.
struct ErrorLines {
  std::vector<char> c_Text;

  std::string_view view() const { return {c_Text.data(), c_Text.size()}; }
  void Add(std::string_view line) { c_Text.insert(c_Text.end(), line.begin(), line.end()); }
};

// The record of the error that ends the run, as its writer wrote it to the report and to
// the run-time message file. Emptied at the start of every call; the first error of a
// run keeps it.
struct ErrorRecord {
  ErrorLines report_lines;
  ErrorLines message_lines;
  // The writer is writing a block that the record takes.
  bool b_Recording = false;
  // The number with which the writer stopped the run, 0 before it has.
  int32_t i_Written_Number = 0;

  void Clear() { *this = ErrorRecord{}; }
};

inline constinit ErrorRecord g_ErrorRecord;

// The observer of the report and the run-time message file (TextFile's LineObserver):
// while the writer writes the block of the error that ends the run, the record takes
// each line that either file takes.
void Record_Error_Line(const TextFile& file, std::string_view line);

// Through the tarno host, the error that stopped the run reaches the console whole, as
// its writer wrote it to the report (or to the message file, where it wrote nothing to
// the report): the lines of the record, from the first that is not blank to the last,
// each without its trailing blanks, between empty lines. Once: not when a run file that
// holds them is written through the console's stream. Called where the run stops, before
// its closing lines; runtime error 7 shows each of its blocks as it writes it
// (Run_File_Error).
void Show_Stopping_Error_Block();

// What is wrong with the error that stopped the run when it did not stop through the
// writer, whose number was stored by another hand: its block, if it has one, never
// reached the record, nor the terminal. Empty when the run has not stopped or the writer
// stopped it.
std::string Error_Record_Fault();

// Checked in the debug and test builds (TARNO_CHECK_ERRORS), where a run that stopped with
// an error not written through the writer ends in ErrorRecordFault, which leaves the run
// as an internal failure, instead of ending without its error on the terminal.
#if defined(TARNO_CHECK_ERRORS) && TARNO_CHECK_ERRORS
inline constexpr bool kErrorRecordChecked = true;
#else
inline constexpr bool kErrorRecordChecked = false;
#endif

class ErrorRecordFault : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Throws ErrorRecordFault with Error_Record_Fault() when the build checks the record and
// the run's error does not stand in it; does nothing otherwise.
void Check_Error_Record();

}  // namespace tarno
