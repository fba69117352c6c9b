#include "core/error_record.h"

#include <string>
#include <vector>

#include "core/errors.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "model/run_state.h"

namespace tarno {

ErrorStop Input_Error_Stop(int n) { return {100 + n, Input_Error_Code(n)}; }

ErrorStop Runtime_Error_Stop(int n) { return {200 + n, Runtime_Error_Code(n)}; }

ErrorStop Stored_Error_Stop(int32_t number) { return {number, "", StopLine::None}; }

namespace {

// The report's line of the stop, for an input error or any other.
void Write_Stop_Line(const ErrorStop& stop) {
  if (stop.number >= 1 && stop.number <= 199)
    Write(report()).nl(2).a("Tarno ended prematurely due to input error number ").a(stop.code);
  else if (stop.number >= 200)
    Write(report()).nl(2).a("Tarno ended prematurely due to runtime error number ").a(stop.code);
}

std::string& Input_Error_Note() {
  static std::string note;
  return note;
}

// The reader's note under the block of an input error, in the report and the message file.
void Write_Input_Error_Note(const ErrorStop& stop) {
  if (stop.number < 100 || stop.number > 199 || Input_Error_Note().empty()) return;
  for (TextFile* file : {&report(), &messages()}) {
    Write w(*file);
    std::string_view note = Input_Error_Note();
    for (std::size_t cut = note.find('\n'); cut != std::string_view::npos; cut = note.find('\n')) {
      w.a("          ").a(note.substr(0, cut)).nl();
      note.remove_prefix(cut + 1);
    }
    w.a("          ").a(note);
  }
}

}  // namespace

void Set_Input_Error_Note(std::string_view note) { Input_Error_Note() = note; }

void Stop_On_Error(const ErrorStop& stop, std::initializer_list<TextFile*> files, const ErrorLinesWriter& write) {
  ErrorRecord& r = g_ErrorRecord;
  if (r.b_Recording) {
    // An error raised while another one's block is being written: a fault of the code,
    // refused where the record is checked; elsewhere its block is part of the other's,
    // which stops the run.
    if constexpr (kErrorRecordChecked)
      throw ErrorRecordFault("error " + std::to_string(stop.number) + " was written inside the block of another error");
    for (TextFile* file : files)
      if (write) write(*file);
    return;
  }
  const bool stopped = Failed();
  if (stopped && !stop.written_after_stop) return;
  if (!stopped) {
    if (stop.line == StopLine::Above_Block) Write_Stop_Line(stop);
    r.Clear();
  }
  {
    // The record stops taking lines when the block ends, on a throw from its writer as
    // well: the error that the throw then raises is written and stored as its own.
    struct Recording {
      explicit Recording(bool on) { g_ErrorRecord.b_Recording = on; }
      ~Recording() { g_ErrorRecord.b_Recording = false; }
    } recording(!stopped);
    for (TextFile* file : files)
      if (write) write(*file);
    if (!stopped) Write_Input_Error_Note(stop);
  }
  if (stopped) return;
  if (stop.line == StopLine::Below_Block) Write_Stop_Line(stop);
  r.i_Written_Number = stop.number;
  i_Error_Number = stop.number;
}

void Record_Error_Line(const TextFile& file, std::string_view line) {
  ErrorRecord& r = g_ErrorRecord;
  if (!r.b_Recording || Failed()) return;
  (&file == &report() ? r.report_lines : r.message_lines).Add(line);
}

namespace {

// The record's lines of one file hold a line that is not blank.
bool Holds_Lines(const ErrorLines& lines) { return lines.view().find_first_not_of(" \n") != std::string_view::npos; }

// The lines on the console between empty lines, from the first that is not blank to the
// last, each without the blanks at its end: a quoted input line stands there as long as
// what it holds, not as the 256 columns of the report.
void Show_Error_Lines(std::string_view lines) {
  std::vector<std::string_view> shown;
  for (std::size_t start = 0; start < lines.size();) {
    std::size_t stop = lines.find('\n', start);
    if (stop == std::string_view::npos) stop = lines.size();
    std::string_view line = lines.substr(start, stop - start);
    line = line.substr(0, line.find_last_not_of(' ') + 1);
    if (!shown.empty() || !line.empty()) shown.push_back(line);
    start = stop + 1;
  }
  while (!shown.empty() && shown.back().empty()) shown.pop_back();
  if (shown.empty()) return;
  Write w(console());
  w.nl();
  for (const std::string_view line : shown) w.a(line).nl();
}

}  // namespace

void Show_Stopping_Error_Block() {
  if (!Names_From_Host() || !Failed() || i_Error_Number == 207) return;
  const ErrorRecord& r = g_ErrorRecord;
  if ((Holds_Lines(r.report_lines) && Written_Through_Console(report())) ||
      (Holds_Lines(r.message_lines) && Written_Through_Console(messages())))
    return;
  Show_Error_Lines((Holds_Lines(r.report_lines) ? r.report_lines : r.message_lines).view());
}

std::string Error_Record_Fault() {
  if (!Failed() || g_ErrorRecord.i_Written_Number == i_Error_Number) return {};
  return "the run stopped with error " + std::to_string(i_Error_Number) + ", which was not written through the writer";
}

void Check_Error_Record() {
  if constexpr (kErrorRecordChecked) {
    if (const std::string fault = Error_Record_Fault(); !fault.empty()) throw ErrorRecordFault(fault);
  }
}

}  // namespace tarno
