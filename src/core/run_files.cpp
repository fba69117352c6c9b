#include "core/run_files.h"

#include <algorithm>
#include <vector>

#include "core/error_record.h"
#include "core/errors.h"
#include "core/file_faults.h"
#include "core/names_from_host.h"
#include "core/same_file.h"
#include "model/run_file_lists.h"
#include "model/run_files.h"

namespace tarno {

// The report and the message file take the lines of the error that ends the run into its
// record as they are written (core/error_record.h).
TextFile& report() {
  static TextFile file(Record_Error_Line);
  return file;
}

TextFile& plot() {
  static TextFile file;
  return file;
}

TextFile& messages() {
  static TextFile file(Record_Error_Line);
  return file;
}

TextFile& console() {
  static TextFile file;
  if (!file.is_open()) file.Attach_Stderr();
  return file;
}

bool Write_Whole(std::initializer_list<TextFile*> files, const std::function<void(TextFile&)>& write) {
  std::vector<TextFile*> taken;
  // First the regular files (regular true), then every other.
  const auto take = [&](bool regular) {
    for (TextFile* file : files) {
      if ((file->kind() == FileKind::Regular) != regular || !file->Mark()) continue;  // a failed file takes nothing
      write(*file);
      taken.push_back(file);
      if (!file->Flush()) return false;
    }
    return true;
  };
  if (take(true) && take(false)) return true;
  for (TextFile* file : taken) file->Cut_Back_To_Mark();
  return false;
}

bool Names_From_Host() { return g_RunFiles.b_Names_From_Host; }

namespace {

// Where the user named the files (all outputs, or all moment-curvature reports): in the
// list file, or, through the tarno host, with the options that name the outputs, or
// nowhere for a moment-curvature report, which the host names beside the input.
NamePlace Place_Of(std::span<const TextFile* const> files) {
  const auto output = [](const TextFile* file) { return file == &report() || file == &plot() || file == &messages(); };
  const bool outputs = std::all_of(files.begin(), files.end(), output);
  if (!Names_From_Host()) return In_List(outputs ? kNamesList : kCurveNamesList);
  if (!outputs) return {"", true};
  std::string options;
  for (std::size_t k = 0; k < files.size(); ++k) {
    const TextFile* file = files[k];
    options += k == 0 ? "" : k + 1 == files.size() ? " and " : ", ";
    options += file == &report() ? "--report" : file == &plot() ? "--plot" : "--messages";
  }
  return {"with " + options, false};
}

}  // namespace

NamePlace Input_File_Place() { return Names_From_Host() ? NamePlace{"as the input", false} : In_List(kNamesList); }

std::string Run_File_Cause(std::span<const TextFile* const> files) {
  const TextFile& file = *files.front();
  return file.held_elsewhere() ? std::string() : File_Fault_Cause(file.cause(), FileUse::Write, files.size() > 1);
}

std::string Run_File_Cause(const TextFile& file) {
  const TextFile* const one[] = {&file};
  return Run_File_Cause(one);
}

std::string Run_File_Fault(const TextFile& file, bool with_cause) {
  std::string fault = file.held_elsewhere()                    ? "is being written by another run: "
                      : file.fault() == FileFault::Not_Opened ? "cannot be opened for writing: "
                                                               : "could not be written completely: ";
  fault += file.path();
  if (with_cause && !file.held_elsewhere()) fault += "\n" + Run_File_Cause(file);
  return fault;
}

std::string Run_File_Advice(std::span<const TextFile* const> files) {
  const TextFile& file = *files.front();
  const NamePlace place = Place_Of(files);
  if (file.held_elsewhere()) return Held_File_Advice(place);
  return File_Fault_Advice(file.cause(), FileUse::Write, place);
}

std::string Run_File_Advice(const TextFile& file) {
  const TextFile* const one[] = {&file};
  return Run_File_Advice(one);
}

bool Written_Through_Console(const TextFile& file) { return file.writable() && file.Same_File_As(console()); }

namespace {

void Write_Run_File_Error_Block(TextFile& file, std::string_view problem, std::string_view solution) {
  Write_Error_Block(file, "**** Runtime Error No. 7 ****", problem, solution);
}

}  // namespace

void Run_File_Error(std::string_view problem, std::string_view solution, ErrorFiles files) {
  // Each file takes the block whole or not at all. The user who gave a wrong name reads
  // it where they typed it, unless a file that took it is written through the console's
  // stream and shows it there already; the console takes it as well when the message
  // file cannot.
  const auto block = [&](TextFile& file) { Write_Run_File_Error_Block(file, problem, solution); };
  bool shown = false;
  ErrorStop stop = Runtime_Error_Stop(7);
  stop.written_after_stop = true;
  Stop_On_Error(stop, {&report(), &plot(), &messages(), &console()}, [&](TextFile& file) {
    if (&file == &console()) {
      if ((Names_From_Host() && !shown) || (!Names_From_Host() && !messages().writable())) block(file);
      return;
    }
    if (&file == &plot() && files != ErrorFiles::Every_Output) return;
    if (Write_Whole({&file}, block) && Written_Through_Console(file)) shown = true;
  });
}

void Closing_File_Error(std::string_view problem, std::string_view solution) {
  Stop_On_Error({207, "", StopLine::None, true}, {&console()},
                [&](TextFile& file) { Write_Run_File_Error_Block(file, problem, solution); });
}

namespace {

// The run files of the call, looked up once for the tests of the moment-curvature report
// names against them.
struct KeptRunFiles {
  std::string names[4];
  NamedFile files[4];
  bool kept = false;
};

KeptRunFiles& Kept_Run_Files() {
  static KeptRunFiles kept;
  return kept;
}

// Run files i and j (0 input, 1 report, 2 plot, 3 messages) may not be one file and are:
// the input shares with nothing, two outputs share only a stream.
bool Clash(const NamedFile& a, int i, const NamedFile& b, int j) {
  return i == 0 || j == 0 ? Same_File(a, b) : Outputs_Clash(a, b);
}

}  // namespace

void Keep_Run_File_Names(const std::string (&names)[4]) {
  KeptRunFiles& kept = Kept_Run_Files();
  for (int k = 0; k < 4; ++k) {
    kept.names[k] = names[k];
    Look_Up_Name(names[k].c_str(), kept.files[k]);
  }
  kept.kept = true;
}

bool Kept_Files_Clash(int i, int j) {
  const KeptRunFiles& kept = Kept_Run_Files();
  return Clash(kept.files[i], i, kept.files[j], j);
}

bool Is_Run_File(const std::string& name, const std::string (&run_files)[4]) {
  KeptRunFiles& kept = Kept_Run_Files();
  bool same_names = kept.kept;
  for (int k = 0; same_names && k < 4; ++k) same_names = kept.names[k] == run_files[k];
  if (!same_names) Keep_Run_File_Names(run_files);
  NamedFile file;
  Look_Up_Name(name.c_str(), file);
  // The name as a fifth output (index 4): it clashes with the input and with any output
  // that it may not share.
  for (int k = 0; k < 4; ++k)
    if (!kept.names[k].empty() && Clash(file, 4, kept.files[k], k)) return true;
  return false;
}

namespace {

// A moment-curvature report that the run has opened: its entry of the list, and the
// file it is.
struct OpenedCurveReport {
  int32_t entry = 0;
  FileIdentity file;
};

// The run's moment-curvature reports: the first that it opened, held to the end of the
// run, the one whose curve is being written, and every one opened so far.
struct CurveReports {
  TextFile first;
  TextFile current;
  std::vector<OpenedCurveReport> opened;
};

CurveReports& Curve_Reports() {
  static CurveReports reports;
  return reports;
}

// Closes a report at the end of the run; a closing that fails, and that no block has
// named yet, is named on the console in runtime error 7.
void Release_Curve_Report(TextFile& file) {
  // Not open, or its failed write was named when its curve was written.
  const bool named = !file.is_open() || file.fault() != FileFault::None;
  if (file.Close() || named) return;
  Closing_File_Error("The moment-curvature report file " + Run_File_Fault(file), Run_File_Advice(file));
}

}  // namespace

int32_t Earlier_Curve_Report_Entry(const std::string& name) {
  NamedFile file;
  Look_Up_Name(name.c_str(), file);
  // Every report opened exists; a name that leads to no file is none of them.
  if (file.stream || !file.identity.exists) return 0;
  for (const OpenedCurveReport& opened : Curve_Reports().opened)
    if (Same_Identity(opened.file, file.identity)) return opened.entry;
  return 0;
}

TextFile& Open_Curve_Report(const std::string& name, int32_t entry) {
  CurveReports& reports = Curve_Reports();
  TextFile& file = reports.first.is_open() ? reports.current : reports.first;
  if (file.Open(name, '.')) reports.opened.push_back({entry, Identify_Path(name.c_str())});
  return file;
}

bool Finish_Curve_Report(TextFile& file) {
  return &file == &Curve_Reports().first ? file.Flush_And_Free_Buffer() : file.Close();
}

void Release_Curve_Reports() {
  CurveReports& reports = Curve_Reports();
  Release_Curve_Report(reports.current);
  Release_Curve_Report(reports.first);
  reports.opened.clear();
}

void Abandon_Curve_Reports() noexcept {
  CurveReports& reports = Curve_Reports();
  reports.current.Abandon();
  reports.first.Abandon();
  reports.opened.clear();
}

void Tell_Host_Curves_Without_File(int32_t total) {
  if (!Names_From_Host()) return;
  TextFile count_file;
  if (count_file.Open(kUnfiledCurveCountFile, '.')) Write(count_file).i(total);
}

char Run_Decimal_Mark() { return g_RunFiles.s_Decimal_Mark.equals("COMMA") ? ',' : '.'; }

}  // namespace tarno
