// TarnoRun: one call is one complete run. The front of the run checks the guard, resets
// the run state, reads NAMES.DAT, opens the run files and reads the input; the run
// sequence analyses; the end of the run writes the closing lines and gives the return code.

#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <exception>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "analysis/nonlinear_ei.h"
#include "analysis/pile_solver.h"
#include "analysis/results_link.h"
#include "core/error_record.h"
#include "core/errors.h"
#include "core/file_faults.h"
#include "core/fortran_format.h"
#include "core/names_from_host.h"
#include "core/report_primitives.h"
#include "core/run_files.h"
#include "core/units.h"
#include "engine/run_sequence.h"
#include "input/input_file.h"
#include "input/read_input_file.h"
#include "model/analysis_options.h"
#include "model/buckling_trials.h"
#include "model/case_results.h"
#include "model/length_trials.h"
#include "model/load_case.h"
#include "model/lrfd.h"
#include "model/pile_node.h"
#include "model/pile_property_points.h"
#include "model/pushover_steps.h"
#include "model/run_file_lists.h"
#include "model/run_files.h"
#include "model/run_state.h"
#include "model/soil_keywords.h"
#include "model/soil_layer.h"
#include "model/soil_side.h"
#include "model/solution_step.h"
#include "model/stiffness_matrix.h"
#include "model/warning_registry.h"
#include "report/load_case_results.h"
#include "report/pushover_results.h"
#include "tarno/tarno.h"

namespace tarno {
namespace {

constexpr std::string_view kProgramVersion = "2026-12.001";

void Store_Constants() {
  g_Run.i_Units_USCS = 1;
  g_Run.i_Units_SI = 2;
  g_Run.i_Analysis_EI_Only = 2;
  g_Run.i_Analysis_Full = 3;
  static constexpr std::string_view kKeywords[] = {
      "SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "Sand",     "API Sand", "Liq Sand",
      "WeakRock", "Vuggy LS", "Piedmont", "Cem Silt", "KS Loess", "Elast SG", "User p-y",
      "SoftClyJ", "MassRock", "HyLiqSnd", "Frz Soil", "Undefined", "Undefined"};
  for (int k = 1; k <= 20; ++k) s_Soil_Keyword(k) = kKeywords[k - 1];
  for (int k = 1; k <= 7; ++k) g_Run.i_Index_List_7(k) = k;
  for (int k = 1; k <= 9; ++k) g_Run.i_Index_List_9(k) = k;
  for (int k = 1; k <= 11; ++k) g_Run.i_Index_List_11(k) = k;
}

// The pile of the previous call: its node tables, the head condition it solved last and
// what its solutions left beside the nodes (the deflections of the two fictitious nodes
// above the head among them), and the results of its load cases and studies. A call
// starts from none of it, so that its files depend on its own input alone.
void Clear_Pile_State() {
  g_Nodes.Clear();
  Clear_Pile_Solver_Work();
  Clear_Nonlinear_EI_Caches();
  g_SolutionStep = SolutionStep{};
  g_NodeResponse = NodeResponse{};
  g_CaseResults.Clear_Kept();
  g_LengthTrials = LengthTrial{};
  g_PushoverSteps.Clear();
  g_BucklingTrials = BucklingTrial{};
  g_KMatrix = StiffnessMatrixTerms{};
}

// What a call resets; every other table keeps what the previous call left.
void Reset_Run_State() {
  g_Warnings.Clear();
  i_Error_Number = 0;
  g_ErrorRecord.Clear();
  // No note of an earlier call's reads stands under an error of this one.
  Begin_Block_Reads();
  // The curve list and its map of the load cases' thrusts are made anew by every full
  // analysis: none is read from an earlier call.
  g_CurveThrusts.Clear();
  g_Options.b_PrintSummaryOnly = false;
  g_Options.b_PrintFullReport = true;
  g_Options.b_PrintNarrowReport = false;
  g_Options.b_Loading_Cyclic = false;
  // Every input chooses its unit system: a Units line of an earlier call is not kept.
  g_Options.IUNITS = 0;
  rd_J_Default = 0.5;
  g_PropertyPoints.i_Number_of_Property_Points = 0;
  Clear_Pile_State();
  // The tables that the US customary conversion scales in place start empty, so that no
  // value kept from an earlier call is converted twice.
  g_SoilMovements.Clear();
  g_PYModifiers.Clear();
  g_Options.i_Num_PYMod_Rows = 0;
  g_PYOutputDepths.Clear();
  g_LrfdLoads.Clear();
  g_Layers.rd_Equiv_Top_Depth(1) = 0.0;
  for (int c = 2; c <= kMaxLayers; ++c) {
    g_Layers.rd_Equiv_Top_Depth(c) = kEquivDepthNotComputed;
    g_Layers.b_Layer_Below_Rock(c) = false;
  }
  Clear_Unit_Converted_Tables();
}

const std::string kNameRunFilesSolution =
    Wrap_Words("Name four different files in " + std::string(kNamesList) +
               ", each in a directory that can be written, and provide the file " + kCurveNamesList + ".");
// Through the tarno host, which writes both lists for itself.
const std::string kHostRunFilesSolution =
    Wrap_Words("Name with --report, --plot and --messages three different files, none of them the input file.");
constexpr std::string_view kHostListSolution =
    "Start the run again: tarno writes this file for each run in a private\n"
    "directory of its own.";

// Reads one line of NAMES.DAT into name. A missing line leaves the name blank; a line
// that cannot be read, is longer than the field or holds a NUL is corrupted (false).
bool Read_Name_Line(InputFile& file, FixedText<kMaxFileNameLength>& name) {
  std::string line;
  if (!file.Next_Line(line)) {
    name = "";
    return true;
  }
  if (line.size() > kMaxFileNameLength || line.find('\0') != std::string::npos) return false;
  name = line;
  return true;
}

void Read_Names_File() {
  g_RunFiles.b_Names_From_Host = false;
  InputFile names;
  if (!names.Open(kNamesList)) {
    Stop_On_Error(Runtime_Error_Stop(2), {&console()}, [](TextFile& file) {
      Write(file)
          .nl(2)
          .a("**** Runtime Error No. 2 ****")
          .nl(2)
          .a("Contents of file ")
          .a(kNamesList)
          .a(" is corrupted.");
    });
    return;
  }
  struct NameLine {
    FixedText<kMaxFileNameLength>& name;
    std::string_view corrupted;
    std::string_view blank;
  };
  const NameLine lines[] = {
      {g_RunFiles.s_Input_File_Name, "The name of the input data file is corrupted.",
       "Input data filename information corrupted. No analysis was performed."},
      {g_RunFiles.s_Report_File_Name, "The name of the output report file is corrupted.",
       "Output filename information is corrupted. No analysis was performed."},
      {g_RunFiles.s_Plot_File_Name, "The name of the plot output file is corrupted.",
       "Plot output filename information is corrupted. No analysis was performed."},
      {g_RunFiles.s_Run_Message_File_Name, "Name of runtime message file is corrupted",
       "Run message filename information is corrupted. No analysis performed."},
  };
  for (int k = 0; k < 4; ++k) {
    if (!Read_Name_Line(names, lines[k].name)) {
      const int n = k + 3;
      Stop_On_Error(Runtime_Error_Stop(n), {&console()}, [&](TextFile& file) {
        Write(file).nl(2).a("**** Runtime Error No. ").i(n).a(" ****").nl(2).a(lines[k].corrupted);
      });
      return;
    }
  }
  std::string host_line;
  g_RunFiles.b_Names_From_Host = names.Next_Line(host_line) && host_line == kNamesFromHostLine;
  names.Close();
  for (const NameLine& line : lines) {
    if (line.name.is_blank()) {
      Stop_On_Error(Runtime_Error_Stop(17), {&console()},
                    [&](TextFile& file) { Write(file).a("**** Runtime Error No. 17 ****").nl(2).a(line.blank); });
      return;
    }
  }
}

// The four run files as NAMES.DAT names them: input, report, plot, messages.
using RunFileNames = std::string[4];

constexpr std::string_view kWhat[] = {"input data file", "output report file", "plot output file",
                                      "runtime message file"};

void Stop_Same_Run_Files(const RunFileNames& names, int i, int j) {
  Run_File_Error("The " + std::string(kWhat[i]) + " and the " + std::string(kWhat[j]) +
                     (Names_From_Host() ? " given to tarno" : " named in " + std::string(kNamesList)) +
                     "\nare the same file: " + names[i],
                 Names_From_Host() ? kHostRunFilesSolution : kNameRunFilesSolution);
}

// The first of the run files i < j that is the same file as j, or -1.
int Earlier_Name_Of(int j) {
  for (int i = 0; i < j; ++i)
    if (Kept_Files_Clash(i, j)) return i;
  return -1;
}

// Two names of one file stop the run before any file is opened.
bool Refuse_Same_Run_Files(const RunFileNames& names) {
  Keep_Run_File_Names(names);
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j)
      if (Kept_Files_Clash(i, j)) {
        Stop_Same_Run_Files(names, i, j);
        return false;
      }
  return true;
}

bool Open_Input_File(const std::string& name) {
  if (input().Open(name)) return true;
  const int error = input().open_error();
  Run_File_Error("The input data file cannot be opened: " + name + "\n" + File_Fault_Cause(error, FileUse::Read),
                 File_Fault_Advice(error, FileUse::Read, Input_File_Place()));
  return false;
}

// The output files in the order of their opening.
std::array<TextFile*, 3> Output_Files() { return {&report(), &plot(), &messages()}; }

// Through the tarno host, which names the moment-curvature reports beside the input: when
// the input's folder cannot be written, the lines that say so, added to the problem and
// the solution of the outputs that could not be opened, so that the advice to name them
// elsewhere does not lead to a second refusal at the first report of a concrete or steel
// section. Nothing for a folder that can be written, or for a host of its own, which
// names the reports in its list.
void Say_Unwritable_Curve_Folder(std::string& problem, std::string& solution) {
  if (!Names_From_Host()) return;
  const std::string input(g_RunFiles.s_Input_File_Name.trimmed());
  const std::size_t slash = input.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : input.substr(0, slash);
  if (access(folder.c_str(), W_OK | X_OK) == 0) return;
  const bool read_only = errno == EROFS;
  problem += "\nThe input's folder cannot be written either: " + folder + "\n" +
             Wrap_Words(std::string(read_only ? "It is on a file system that can only be read"
                                              : "Permission to create files in it is denied") +
                        ", and tarno writes there, beside the input, the moment-curvature reports of the input's "
                        "concrete and steel sections.");
  solution += "\n" + Wrap_Words("An input with a concrete or steel section needs a folder that can be written: copy "
                                "the input file to one and run it there.");
}

// Runtime error 7 naming the output files files[k] for each k of which (in the files
// that can still take it): files that failed for one cause are named together, followed
// by the cause and its advice, and each piece of advice is given once. When they are
// named at their opening, the input's folder is named too where it cannot take the
// moment-curvature reports (Say_Unwritable_Curve_Folder).
void Stop_On_Run_File_Faults(const std::array<TextFile*, 3>& files, const std::vector<std::size_t>& which,
                             ErrorFiles error_files) {
  std::string problem, solution;
  std::vector<const TextFile*> group;  // the files of one cause named so far
  for (std::size_t u = 0; u < which.size(); ++u) {
    const TextFile& file = *files[which[u]];
    problem += (u == 0 ? "The " : "\nThe ") + std::string(kWhat[which[u] + 1]) + " " + Run_File_Fault(file, false);
    group.push_back(&file);
    const std::string cause = Run_File_Cause(file);
    if (u + 1 < which.size() && Run_File_Cause(*files[which[u + 1]]) == cause) continue;
    if (!cause.empty()) problem += "\n" + Run_File_Cause(group);
    const std::string advice = Run_File_Advice(group);
    if (solution.find(advice) == std::string::npos) solution += (solution.empty() ? "" : "\n") + advice;
    group.clear();
  }
  if (error_files == ErrorFiles::Every_Output) Say_Unwritable_Curve_Folder(problem, solution);
  Run_File_Error(problem, solution, error_files);
}

// Opens the report, the plot file and the message file, in this order. A file that
// cannot be opened stops the run, but every other one that can be opened still is, and
// takes the error naming the files that could not: no file under the run's names is
// left from an earlier run as if this one had ended normally. A file that another run
// holds is left alone, and so are those after it: that run took the report first and is
// taking the rest of them (or is releasing them in the reverse order), so they are its
// files, and this run's error in them would mix the two runs or stop the other.
void Open_Output_Files(const RunFileNames& names) {
  const std::array<TextFile*, 3> outputs = Output_Files();
  const char mark = Run_Decimal_Mark();
  const char marks[] = {mark, '.', mark};
  // The message file tells how far the run got: each of its lines reaches the file as it
  // ends, so that a run that is interrupted leaves it saying so.
  const Flushing flushing[] = {Flushing::Blocks, Flushing::Blocks, Flushing::Each_Line};
  std::vector<std::size_t> refused;
  for (int k = 0; k < 3; ++k) {
    TextFile& file = *outputs[k];
    if (file.Open(names[k + 1], marks[k], flushing[k])) continue;
    // The lock that refused it may be this run's own, on the file of an earlier name that
    // a link made one with this one when the file came into being: the test below names
    // the two, with the other files open to take the error.
    if (file.held_elsewhere()) {
      Keep_Run_File_Names(names);
      if (Earlier_Name_Of(k + 1) >= 0) continue;
    }
    refused.push_back(static_cast<std::size_t>(k));
    if (file.held_elsewhere()) break;
  }
  if (!refused.empty()) {
    Stop_On_Run_File_Faults(outputs, refused, ErrorFiles::Every_Output);
    return;
  }
  // A link to a file that did not exist before this run created it passes the test
  // before the opening; now that every file exists, their device and inode are compared.
  // Of two names of one file the later was refused by the lock of the earlier (or, where
  // the file system keeps no locks, is closed before anything is written to it), and the
  // error goes to the files that remain.
  Keep_Run_File_Names(names);
  for (int j = 1; j < 4; ++j)
    if (const int i = Earlier_Name_Of(j); i >= 0) {
      outputs[j - 1]->Close();
      Stop_Same_Run_Files(names, i, j);
      return;
    }
}

void Open_Run_Files() {
  const RunFileNames names = {
      std::string(g_RunFiles.s_Input_File_Name.trimmed()), std::string(g_RunFiles.s_Report_File_Name.trimmed()),
      std::string(g_RunFiles.s_Plot_File_Name.trimmed()), std::string(g_RunFiles.s_Run_Message_File_Name.trimmed())};
  if (Refuse_Same_Run_Files(names) && Open_Input_File(names[0])) Open_Output_Files(names);
}

// The moment-curvature report names, in file order. A name longer than its field keeps
// its place in the list as a blank name, for which no report file is written.
void Read_MvsEI_Report_Names() {
  InputFile list;
  g_RunFiles.i_Number_of_MvsEI_Report_Names = 0;
  g_RunFiles.s_MvsEI_Report_Name.Clear();
  if (!list.Open(kCurveNamesList)) {
    Run_File_Error("The file " + std::string(kCurveNamesList) + " cannot be opened.\n" +
                       File_Fault_Cause(list.open_error(), FileUse::Read),
                   Names_From_Host() ? kHostListSolution : kNameRunFilesSolution);
    return;
  }
  std::string line;
  while (g_RunFiles.i_Number_of_MvsEI_Report_Names < kMaxMvsEIReportNames && list.Next_Line(line)) {
    const int32_t k = ++g_RunFiles.i_Number_of_MvsEI_Report_Names;
    g_RunFiles.s_MvsEI_Report_Name(k) = line.size() > kMaxFileNameLength ? std::string() : line;
  }
}

void Check_Input_Size_And_Read() {
  std::error_code ec;
  const std::string name(g_RunFiles.s_Input_File_Name.trimmed());
  const auto size = std::filesystem::file_size(name, ec);
  if (ec) {
    Run_File_Error("The input data file cannot be read: " + name + "\n" + File_Fault_Cause(ec.value(), FileUse::Read),
                   File_Fault_Advice(ec.value(), FileUse::Read, Input_File_Place()));
    return;
  }
  if (size == 0) {
    // The report's block follows its stop line.
    ErrorStop stop = Input_Error_Stop(25);
    stop.line = StopLine::Above_Block;
    Stop_On_Error(stop, {&messages(), &report()}, [](TextFile& file) {
      if (&file == &messages())
        Write(file)
            .nl(2)
            .a("**** Input Data Error No. 25 ****")
            .nl(2)
            .a("Size of the input data file is 0 bytes. No analysis could be performed.")
            .nl();
      else
        Write(file)
            .nl()
            .a("**** Input Data Error No. 25 ****")
            .nl(2)
            .a("Length of input file is 0 bytes. No analysis can be performed.");
    });
    return;
  }
  const HeaderLine header = Read_Header_Line();
  g_Run.s_Header_Word = header.word;
  if (header.utf16 != HeaderLine::Utf16::No || !g_Run.s_Header_Word.equals("TARNOV8")) {
    Stop_On_Header_Line(header);
    return;
  }
  Read_Input_File();
}

void Front_Of_Run() {
  Read_Names_File();
  if (Failed()) return;
  Open_Run_Files();
  if (Failed()) return;
  Read_MvsEI_Report_Names();
  if (Failed()) return;
  Check_Input_Size_And_Read();
}

void Internal_Error(const std::string& what) {
  if (Failed()) return;
  Runtime_Error(8, "An internal consistency check failed: " + what + ".",
                "Please report this problem together with the input data file.");
}

// A time in seconds as F15.3 without its leading and trailing blanks.
std::string Seconds_Text(double seconds) {
  return std::string(Trim(field::F(seconds, 15, 3, messages().decimal_mark())));
}

// Runtime error 7 for every output file whose writes have failed and that no block has
// named yet (named[k]), named in the files that can still take it; true when it named
// one. A run that has already stopped keeps its error.
bool Stop_On_Unwritten_Run_File(bool (&named)[3]) {
  const std::array<TextFile*, 3> files = Output_Files();
  std::vector<std::size_t> unwritten;
  for (std::size_t k = 0; k < files.size(); ++k)
    if (files[k]->is_open() && !files[k]->Flush() && !named[k]) {
      named[k] = true;
      unwritten.push_back(k);
    }
  if (unwritten.empty()) return false;
  Stop_On_Run_File_Faults(files, unwritten, ErrorFiles::Report_And_Messages);
  return true;
}

// The closing lines of the run in the report or the message file, which follow its error
// number E: the error's end line, the warning note (message file) or summary (report),
// the normal end when E = 0, and the run times (message file).
void Write_Closing_Lines(TextFile& file) {
  const bool message_file = &file == &messages();
  Write_Error_End_Line(file, i_Error_Number);
  if (g_Warnings.i_Number_of_Warnings > 0) {
    if (message_file)
      Write(file)
          .nl(2)
          .a("This analysis ended with one or more warning messages. ")
          .nl(2)
          .a("See the output report file for more details about these messages.")
          .nl(2);
    else
      Write_Warning_Summary();
  }
  if (i_Error_Number == 0) Write(file).nl().a("This analysis ended normally ").nl();
  if (!message_file) return;
  Write(file)
      .a("Runtime for moment-curvature computations = ")
      .a(Seconds_Text(g_Run.rd_MC_End_Time - g_Run.rd_Start_Time))
      .a(" seconds")
      .nl();
  Write(file)
      .a("Runtime for entire analysis by Tarno      = ")
      .a(Seconds_Text(Wall_Clock_Seconds() - g_Run.rd_Start_Time))
      .a(" seconds");
}

int32_t End_Of_Run() {
  const std::array<TextFile*, 3> files = Output_Files();
  bool named[3] = {};
  // The closing lines go out only after everything before them has reached its file: a
  // file that could not take all of it is named first (each block may fail in turn).
  // When a file cannot take its closing lines, none of the files keeps them, so that
  // none ends as if the run had ended otherwise; the failure is named and the closing
  // lines of the run's error follow. Each round leaves one file fewer that can be
  // written.
  do {
    while (Stop_On_Unwritten_Run_File(named)) {
    }
  } while (!Write_Whole({&report(), &messages()}, Write_Closing_Lines));
  input().Close();
  // The moment-curvature reports were opened after the outputs and are released first.
  Release_Curve_Reports();
  // Closed in the reverse order of their opening, which releases their locks: a run that
  // waits for the files takes the report first and fails there until all are free, so
  // that it never empties a report while the plot or the message file is still held.
  for (std::size_t k = files.size(); k-- > 0;) {
    const bool was_open = files[k]->is_open();
    if (!files[k]->Close() && was_open && !named[k])
      Closing_File_Error("The " + std::string(kWhat[k + 1]) + " " + Run_File_Fault(*files[k]),
                         Run_File_Advice(*files[k]));
  }
  return Run_Return_Code();
}

int32_t Run(int32_t guard, int32_t decimal_selector) {
  g_Run.rd_Start_Time = Wall_Clock_Seconds();
  g_Run.rd_MC_End_Time = g_Run.rd_Start_Time;
  g_RunFiles.s_Decimal_Mark = decimal_selector == TARNO_DECIMAL_COMMA ? "COMMA" : "POINT";
  g_Run.s_Program_Version = kProgramVersion;
  if (guard != TARNO_GUARD) return 99;
  Store_Constants();
  Reset_Run_State();
  // The stiffness-matrix and push-over analyses reach their chapters through the link.
  Register_Results_Chapters({Write_Load_Case_Results, Write_Pushover_Results});
  try {
    Front_Of_Run();
    if (!Failed() && !b_Stop_After_Input) Run_Sequence();
  } catch (const std::exception& e) {
    Internal_Error(e.what());
  } catch (...) {
    Internal_Error("unexpected failure");
  }
  // A run that stopped with an error not written through the error writer leaves here
  // where the record is checked, as an internal failure of the engine.
  Check_Error_Record();
  Show_Stopping_Error_Block();
  return End_Of_Run();
}

// A call that an exception ended before its end of the run leaves no file of the run
// open, and none held: each is closed as it stands, without its closing lines.
void Abandon_Run_Files() noexcept {
  input().Close();
  Abandon_Curve_Reports();
  for (TextFile* file : Output_Files()) file->Abandon();
}

std::mutex g_run_mutex;

}  // namespace
}  // namespace tarno

extern "C" TARNO_API int32_t TARNO_CALL TarnoRun(int32_t guard, int32_t decimal_selector) {
  std::lock_guard<std::mutex> lock(tarno::g_run_mutex);
  try {
    return tarno::Run(guard, decimal_selector);
  } catch (...) {
    tarno::Abandon_Run_Files();
    return 208;
  }
}
