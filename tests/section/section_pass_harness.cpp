/*
 * Drives a full section pass for the tests. Read runs the engine on the input, writes the input
 * echo to separate files, converts the units and points the run files at this run's directory.
 * Analyse must follow Read: it opens the report, plot and message files, analyses each section
 * until one fails, and returns the error number and the lines of the three files.
 */
#include "section/section_pass_harness.h"

#include <gtest/gtest.h>

#include "core/run_files.h"
#include "core/units.h"
#include "model/analysis_options.h"
#include "model/pile_section.h"
#include "model/run_files.h"
#include "model/run_state.h"
#include "model/warning_registry.h"
#include "pile/lrfd_loads.h"
#include "report/input_echo.h"
#include "section/section_properties.h"

namespace tarno::test {

void SectionPassRun::Read(const std::string& input_text, const std::vector<std::string>& report_names) {
  // A run keeps the options its input does not name; every test starts without LRFD.
  g_Options.b_UseLRFD = false;
  const RunResult r = engine_.Run(input_text);
  // This ASSERT returns from Read alone, so a caller that does not check for failure goes on with
  // an unread model.
  ASSERT_EQ(r.code, 0) << "the input was not read";
  // As a run does before the echo, the factored loads and thrusts of an LRFD run; the
  // echo prepares the data of later steps (the columns of input bending curves). Its
  // lines are not looked at here.
  Set_Unit_Labels(g_Options.IUNITS);
  // The echo goes to its own files so that its lines never appear in pass.report.
  report().Open((dir_ / "echo.report").string(), '.');
  messages().Open((dir_ / "echo.messages").string(), '.');
  if (fn_Lateral_LRFD_Run()) Form_LRFD_Factored_Loads();
  Write_Input_Echo();
  report().Close();
  messages().Close();
  ASSERT_EQ(i_Error_Number, 0) << "the input echo failed";
  // Any IUNITS other than 1 marks the units as converted.
  b_Units_Converted = g_Options.IUNITS != 1;
  if (g_Options.IUNITS == 1)
    Convert_Input_Units_USCS();
  else
    Convert_Input_Units_SI();
  // Warning counts that tests read afterwards come from Analyse alone.
  g_Warnings.Clear();
  RunFiles& f = g_RunFiles;
  f.s_Input_File_Name = engine_.input().string();
  f.s_Report_File_Name = (dir_ / "pass.report").string();
  f.s_Plot_File_Name = Plot_Path().string();
  f.s_Run_Message_File_Name = (dir_ / "pass.messages").string();
  f.i_Number_of_MvsEI_Report_Names = static_cast<int32_t>(report_names.size());
  for (int32_t k = 1; k <= f.i_Number_of_MvsEI_Report_Names; ++k) {
    const std::string& name = report_names[static_cast<std::size_t>(k - 1)];
    // An empty name stays blank and an absolute name is kept; any other name is taken inside the
    // run directory.
    f.s_MvsEI_Report_Name(k) = name.empty() || name.front() == '/' ? name : (dir_ / name).string();
  }
}

SectionPass SectionPassRun::Analyse() {
  SectionPass pass;
  report().Open(std::string(g_RunFiles.s_Report_File_Name.trimmed()), '.');
  plot().Open(std::string(g_RunFiles.s_Plot_File_Name.trimmed()), '.');
  messages().Open(std::string(g_RunFiles.s_Run_Message_File_Name.trimmed()), '.');
  // The loop sets the current section before each call and stops at the first failure.
  for (int32_t k = 1; k <= g_Pile.i_Number_of_Sections && !Failed(); ++k) {
    g_Pile.i_Current_Section = k;
    Compute_Section_Properties();
  }
  // As the end of a run does.
  Release_Curve_Reports();
  // The error is kept before being cleared, so a second Analyse on the same run starts without it.
  pass.error = i_Error_Number;
  report().Close();
  plot().Close();
  messages().Close();
  i_Error_Number = 0;
  // The files are read only after Close, so their whole contents are there.
  pass.report = Read_Lines(dir_ / "pass.report");
  pass.plot = Read_Lines(Plot_Path());
  pass.messages = Read_Lines(dir_ / "pass.messages");
  return pass;
}

std::string Section_Fixture(const std::string& name) {
  return std::string(TARNO_TEST_DATA_DIR) + "/section/fixtures/" + name;
}

std::string Match_Fragments(const std::vector<std::string>& lines, const std::vector<std::string>& fragments) {
  std::vector<std::vector<std::string>> blocks(1);
  std::vector<std::string> names(1);
  for (const std::string& f : fragments) {
    if (f == "====") {
      blocks.emplace_back();
      names.emplace_back();
    } else if (!f.empty() && f[0] == '#' && blocks.back().empty()) {
      names.back() = f;
    } else {
      blocks.back().push_back(f);
    }
  }
  std::size_t from = 0;
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    const auto& block = blocks[b];
    if (block.empty()) continue;
    // best_at stays at lines.size() when no line equals the block's first line.
    std::size_t best = 0, best_at = lines.size();
    bool found = false;
    // The search starts where the previous block's match ended.
    for (std::size_t at = from; at < lines.size() && !found; ++at) {
      if (lines[at] != block[0]) continue;
      std::size_t k = 0;
      while (k < block.size() && at + k < lines.size() && lines[at + k] == block[k]) ++k;
      if (k == block.size()) {
        found = true;
        from = at + k;
      } else if (k > best) {
        best = k;
        best_at = at;
      }
    }
    if (found) continue;
    std::string why = "block " + std::to_string(b + 1) + " " + names[b] + ": ";
    if (best_at == lines.size())
      return why + "first line not found after line " + std::to_string(from) + ": [" + block[0] + "]";
    return why + "line " + std::to_string(best + 1) + " differs:\n  expected [" + block[best] + "]\n  found    [" +
           (best_at + best < lines.size() ? lines[best_at + best] : std::string("<end>")) + "]";
  }
  return "";
}

}  // namespace tarno::test
