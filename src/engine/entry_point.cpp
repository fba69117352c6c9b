// TarnoRun: one call is one complete run. The front of the run checks the guard, resets
// the run state, reads NAMES.DAT, opens the run files and reads the input; the run
// sequence analyses; the end of the run writes the closing lines and gives the return code.

#include <array>
#include <chrono>
#include <exception>
#include <filesystem>
#include <mutex>
#include <string>

#include "analysis/pile_solver.h"
#include "analysis/results_link.h"
#include "core/errors.h"
#include "core/fortran_format.h"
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
#include "model/lrfd.h"
#include "model/pile_node.h"
#include "model/pile_property_points.h"
#include "model/pushover_steps.h"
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
  g_Options.b_PrintSummaryOnly = false;
  g_Options.b_PrintFullReport = true;
  g_Options.b_PrintNarrowReport = false;
  g_Options.b_Loading_Cyclic = false;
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

constexpr std::string_view kNameRunFilesSolution =
    "Name four different files in NAMES.DAT, each in a directory that can be\n"
    "written, and provide the file M_vs_EI_report_names.txt.";
constexpr std::string_view kWriteRunFilesSolution =
    "Make room on the device that holds the file, or name in NAMES.DAT a file\n"
    "on a device that can take it.";
constexpr std::string_view kHeldRunFileSolution =
    "Wait until the other run has ended, or name in NAMES.DAT files that no\n"
    "other run is writing.";


// Reads one line of NAMES.DAT into name. A missing line leaves the name blank; a line
// that cannot be read, is longer than the field or holds a NUL is corrupted (false).
bool Read_Name_Line(InputFile& file, FixedText<256>& name) {
  std::string line;
  if (!file.Next_Line(line)) {
    name = "";
    return true;
  }
  if (line.size() > 256 || line.find('\0') != std::string::npos) return false;
  name = line;
  return true;
}

void Read_Names_File() {
  InputFile names;
  if (!names.Open("NAMES.DAT")) {
    Write(console()).nl(2).a("**** Runtime Error No. 2 ****").nl(2).a("Contents of file NAMES.DAT is corrupted.");
    Stop_On_Error("RUN00002", 202);
    return;
  }
  struct NameLine {
    FixedText<256>& name;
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
      Write(console()).nl(2).a("**** Runtime Error No. ").i(n).a(" ****").nl(2).a(lines[k].corrupted);
      Stop_On_Error(Runtime_Error_Code(n), 200 + n);
      return;
    }
  }
  names.Close();
  for (const NameLine& line : lines) {
    if (line.name.is_blank()) {
      Write(console()).a("**** Runtime Error No. 17 ****").nl(2).a(line.blank);
      Stop_On_Error("RUN00017", 217);
      return;
    }
  }
}

void Open_Run_Files() {
  const std::string names[] = {
      std::string(g_RunFiles.s_Input_File_Name.trimmed()), std::string(g_RunFiles.s_Report_File_Name.trimmed()),
      std::string(g_RunFiles.s_Plot_File_Name.trimmed()), std::string(g_RunFiles.s_Run_Message_File_Name.trimmed())};
  static constexpr std::string_view kWhat[] = {"input data file", "output report file", "plot output file",
                                               "runtime message file"};
  const auto same_file = [&](int i, int j) {
    Run_File_Error("The " + std::string(kWhat[i]) + " and the " + std::string(kWhat[j]) +
                       " named in NAMES.DAT\nare the same file: " + names[i],
                   kNameRunFilesSolution);
  };
  // The first of the files i < j that is the same file as j, or -1.
  const auto earlier_name_of = [&](int j) {
    for (int i = 0; i < j; ++i)
      if (Is_Same_Kept_File(i, j)) return i;
    return -1;
  };
  Keep_Run_File_Names(names);
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j)
      if (Is_Same_Kept_File(i, j)) {
        same_file(i, j);
        return;
      }
  if (!input().Open(names[0])) {
    Run_File_Error("The input data file cannot be opened: " + names[0], kNameRunFilesSolution);
    return;
  }
  const char mark = Run_Decimal_Mark();
  TextFile* outputs[] = {&report(), &plot(), &messages()};
  const char marks[] = {mark, '.', mark};
  for (int k = 0; k < 3; ++k) {
    if (outputs[k]->Open(names[k + 1], marks[k])) continue;
    const std::string what(kWhat[k + 1]);
    if (!outputs[k]->held_elsewhere()) {
      Run_File_Error("The " + what + " cannot be opened for writing: " + names[k + 1], kNameRunFilesSolution);
      return;
    }
    // The lock that refused it may be this run's own, on the file of an earlier name that
    // a link made one with this one when the file came into being: the test below names
    // the two, with the other files open to take the error.
    Keep_Run_File_Names(names);
    if (earlier_name_of(k + 1) >= 0) continue;
    Run_File_Error("The " + what + " is being written by another run: " + names[k + 1], kHeldRunFileSolution);
    return;
  }
  // A link to a file that did not exist before this run created it passes the test
  // above; now that every file exists, their device and inode are compared. Of two names
  // of one file the later was refused by the lock of the earlier (or, where the file
  // system keeps no locks, is closed before anything is written to it), and the error
  // goes to the files that remain.
  Keep_Run_File_Names(names);
  for (int j = 1; j < 4; ++j)
    if (const int i = earlier_name_of(j); i >= 0) {
      outputs[j - 1]->Close();
      same_file(i, j);
      return;
    }
}

// The moment-curvature report names, in file order. A name longer than its field keeps
// its place in the list as a blank name, for which no report file is written.
void Read_MvsEI_Report_Names() {
  InputFile list;
  g_RunFiles.i_Number_of_MvsEI_Report_Names = 0;
  g_RunFiles.s_MvsEI_Report_Name.Clear();
  if (!list.Open("M_vs_EI_report_names.txt")) {
    Run_File_Error("The file M_vs_EI_report_names.txt cannot be opened.", kNameRunFilesSolution);
    return;
  }
  std::string line;
  while (g_RunFiles.i_Number_of_MvsEI_Report_Names < kMaxMvsEIReportNames && list.Next_Line(line)) {
    const int32_t k = ++g_RunFiles.i_Number_of_MvsEI_Report_Names;
    g_RunFiles.s_MvsEI_Report_Name(k) = line.size() > 256 ? std::string() : line;
  }
}

void Check_Input_Size_And_Read() {
  std::error_code ec;
  const auto size = std::filesystem::file_size(std::string(g_RunFiles.s_Input_File_Name.trimmed()), ec);
  if (ec) {
    Run_File_Error("The input data file cannot be read: " + std::string(g_RunFiles.s_Input_File_Name.trimmed()),
                   kNameRunFilesSolution);
    return;
  }
  if (size == 0) {
    Write(messages())
        .nl(2)
        .a("**** Input Data Error No. 25 ****")
        .nl(2)
        .a("Size of the input data file is 0 bytes. No analysis could be performed.")
        .nl();
    Stop_On_Error("INP00025", 125);
    return;
  }
  g_Run.s_Header_Word = Read_Header_Word();
  if (!g_Run.s_Header_Word.equals("TARNOV8")) {
    Input_Error(90,
                "The first word of the input data file is \"" + std::string(g_Run.s_Header_Word.trimmed()) +
                    "\", not TARNOV8.\nNo analysis was performed.",
                "Begin the input data file with a line that starts with TARNOV8.");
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

// "The analysis ended due to input error No. n." or "... runtime error No. n.", in the
// message file and then the report, for an error number E of 100 to 299.
void Write_Error_End_Lines(int32_t e) {
  if (e >= 100 && e <= 199) {
    Write(messages()).nl().a("The analysis ended due to input error No. ").i(e - 100).a(".").nl();
    Write(report()).nl().a("The analysis ended due to input error No. ").i(e - 100).a(".").nl();
  } else if (e >= 200 && e <= 299) {
    Write(messages()).nl().a("The analysis ended due to runtime error No. ").i(e - 200).a(".").nl();
    Write(report()).nl().a("The analysis ended due to runtime error No. ").i(e - 200).a(".").nl();
  }
}

// The output files in the order of their checks, and what the error texts call them.
constexpr std::string_view kWhatOutput[] = {"output report file", "plot output file", "runtime message file"};

std::array<TextFile*, 3> Output_Files() { return {&report(), &plot(), &messages()}; }

// Runtime error 7 for every output file whose writes have failed and that no block has
// named yet (named[k]), named in the files that can still take it; true when it named
// one. A run that has already stopped keeps its error.
bool Stop_On_Unwritten_Run_File(bool (&named)[3]) {
  const std::array<TextFile*, 3> files = Output_Files();
  std::string problem;
  for (std::size_t k = 0; k < files.size(); ++k)
    if (files[k]->is_open() && !files[k]->Flush() && !named[k]) {
      named[k] = true;
      problem += (problem.empty() ? "The " : "\nThe ") + std::string(kWhatOutput[k]) +
                 " could not be written completely: " + files[k]->path();
    }
  if (problem.empty()) return false;
  Run_File_Error(problem, kWriteRunFilesSolution);
  return true;
}

// The closing lines of the run, which follow its error number E: the error's end lines,
// the warning note and summary, the normal end when E = 0, and the run times.
void Write_Closing_Lines() {
  Write_Error_End_Lines(i_Error_Number);
  if (g_Warnings.i_Number_of_Warnings > 0) {
    Write(messages())
        .nl(2)
        .a("This analysis ended with one or more warning messages. ")
        .nl(2)
        .a("See the output report file for more details about these messages.")
        .nl(2);
    Write_Warning_Summary();
  }
  if (i_Error_Number == 0) {
    Write(messages()).nl().a("This analysis ended normally ").nl();
    Write(report()).nl().a("This analysis ended normally ").nl();
  }
  Write(messages())
      .a("Runtime for moment-curvature computations = ")
      .a(Seconds_Text(g_Run.rd_MC_End_Time - g_Run.rd_Start_Time))
      .a(" seconds")
      .nl();
  Write(messages())
      .a("Runtime for entire analysis by Tarno      = ")
      .a(Seconds_Text(Wall_Clock_Seconds() - g_Run.rd_Start_Time))
      .a(" seconds");
}

int32_t End_Of_Run() {
  const std::array<TextFile*, 3> files = Output_Files();
  bool named[3] = {};
  // The closing lines go out only after everything before them has reached its file: a
  // file that could not take all of it is named first (each block may fail in turn), and
  // the closing lines then follow the error.
  while (Stop_On_Unwritten_Run_File(named)) {
  }
  for (;;) {
    bool took[3];
    for (std::size_t k = 0; k < files.size(); ++k) took[k] = files[k]->Mark();
    Write_Closing_Lines();
    bool complete = true;
    for (std::size_t k = 0; k < files.size(); ++k)
      if (took[k] && !files[k]->Flush()) complete = false;
    if (complete) break;
    // A file did not take its closing lines: every file goes back to its length before
    // them, so that none ends as if the run had ended otherwise, the failure is named,
    // and the closing lines of the run's error follow. Each round leaves one file fewer
    // that can be written.
    for (std::size_t k = 0; k < files.size(); ++k)
      if (took[k]) files[k]->Cut_Back_To_Mark();
    while (Stop_On_Unwritten_Run_File(named)) {
    }
  }
  input().Close();
  // Closed in the reverse order of their opening, which releases their locks: a run that
  // waits for the files takes the report first and fails there until all are free, so
  // that it never empties a report while the plot or the message file is still held.
  for (std::size_t k = files.size(); k-- > 0;) {
    const bool was_open = files[k]->is_open();
    if (!files[k]->Close() && was_open && !named[k]) {
      Write_Error_Block(console(), "**** Runtime Error No. 7 ****",
                        "The " + std::string(kWhatOutput[k]) + " could not be written completely: " + files[k]->path(),
                        kWriteRunFilesSolution);
      if (!Failed()) i_Error_Number = 207;
    }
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
  return End_Of_Run();
}

std::mutex g_run_mutex;

}  // namespace
}  // namespace tarno

extern "C" TARNO_API int32_t TARNO_CALL TarnoRun(int32_t guard, int32_t decimal_selector) {
  std::lock_guard<std::mutex> lock(tarno::g_run_mutex);
  try {
    return tarno::Run(guard, decimal_selector);
  } catch (...) {
    return 208;
  }
}
