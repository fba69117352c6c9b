/*
 * Runs report code against temporary output files and puts shared global state back between tests.
 * Capture_Files opens the report, plot and message writers on files in a temporary directory, runs
 * the body, closes the writers and returns the lines of each file. Set_Full_Analysis and
 * Solve_Case fill the global options, load cases and pile, so a test can report on a freshly
 * solved case. ResultsTest's SetUp clears the tables a test starts from, and TearDown resets the
 * wider set that chapters and solves leave behind.
 */
#include "report/results_test_support.h"

#include "analysis/pile_harness.h"
#include "core/fortran_format.h"
#include "core/run_files.h"
#include "core/units.h"
#include "model/analysis_controls.h"
#include "model/analysis_options.h"
#include "model/case_results.h"
#include "model/load_case.h"
#include "model/lrfd.h"
#include "model/lrfd_factored_loads.h"
#include "model/lrfd_performance.h"
#include "model/output_verification.h"
#include "model/pile_node.h"
#include "model/pile_property_points.h"
#include "model/pile_section.h"
#include "model/pushover_steps.h"
#include "model/run_state.h"
#include "model/soil_side.h"
#include "model/solution_step.h"
#include "model/stiffness_matrix.h"
#include "model/warning_registry.h"
#include "support/run_harness.h"

namespace tarno::test {

ResultFiles Capture_Files(const std::function<void()>& body, char decimal_mark) {
  TempDir dir;
  const std::string report_path = (dir / "case.report").string();
  const std::string plot_path = (dir / "case.plot").string();
  const std::string messages_path = (dir / "case.messages").string();
  report().Open(report_path, decimal_mark);
  // The plot file always takes the point, whatever decimal mark the report and message file get.
  plot().Open(plot_path, '.');
  messages().Open(messages_path, decimal_mark);
  // Cleared so an error number left by an earlier test cannot show in what body writes.
  i_Error_Number = 0;
  body();
  report().Close();
  plot().Close();
  messages().Close();
  // The files are read while dir is still in scope, after all three writers are closed.
  return {Read_Lines(report_path), Read_Lines(plot_path), Read_Lines(messages_path)};
}

void Set_Full_Analysis(int32_t units) {
  // Built once with default values; assigning it resets every option before the three overrides
  // below.
  static const AnalysisOptions first_run{};
  g_Options = first_run;
  g_Options.IUNITS = units;
  g_Options.i_Analysis_Type = g_Run.i_Analysis_Full;
  g_Options.i_Printing_Increment = 1;
  Set_Unit_Labels(units);
}

int32_t Solve_Case(int32_t type, double condition1, double condition2, double thrust, int32_t case_number,
                   int32_t increments) {
  TestPile pile;
  pile.increments = increments;
  Lay_Out_Pile(pile);
  Set_Head(type, condition1, condition2, thrust);
  LoadCase& l = g_LoadCases;
  l.i_Load_Type(case_number) = type;
  l.rd_Load_Condition_1(case_number) = condition1;
  l.rd_Load_Condition_2(case_number) = condition2;
  l.rd_Axial_Thrust_Force(case_number) = thrust;
  // Only raises the count: solving case 3 after case 5 keeps 5 load cases.
  if (l.i_Number_of_Load_Cases < case_number) l.i_Number_of_Load_Cases = case_number;
  return Solve();
}

std::string Padded(const std::string& text, std::size_t width) {
  std::string s = text;
  // Longer text is not cut: "ab" at width 4 gives "ab  ", and "abcdef" at width 4 stays "abcdef".
  if (s.size() < width) s.resize(width, ' ');
  return s;
}

std::string Real(double v, int n) { return field::Real_Value(v, n, '.'); }

void ResultsTest::SetUp() {
  Set_Full_Analysis(1);
  g_LoadCases.Clear();
  g_CaseResults.Clear();
  g_Warnings.Clear();
  b_Kmatrix_Run = false;
}

void ResultsTest::TearDown() {
  // Resets more than SetUp clears, including the stiffness, pushover and LRFD tables, the pile
  // geometry counts and the per-section fields that solves and chapters write.
  i_Error_Number = 0;
  static const AnalysisOptions first_run{};
  g_Options = first_run;
  g_LoadCases.Clear();
  g_CaseResults.Clear();
  g_Warnings.Clear();
  g_StiffnessControl.Clear();
  g_PushoverControl.Clear();
  g_PushoverSteps.Clear();
  g_LrfdCombinations.Clear();
  g_Verify = OutputVerification{};
  b_Kmatrix_Run = false;
  g_Pile.i_Number_of_Sections = 0;
  g_Pile.rd_Pile_Length = 0;
  g_PropertyPoints.i_Number_of_Property_Points = 0;
  g_SoilMovements.Clear();
  g_DistLoads.Clear();
  LrfdFactoredLoads& f = g_LrfdFactoredLoads;
  for (auto* t : {&f.rd_LRFD_Factored_Shear, &f.rd_LRFD_Factored_Moment, &f.rd_LRFD_Factored_Axial}) t->fill(0.0);
  f.i_LRFD_Thrust_Index.fill(0);
  g_Nodes.rd_SoilMove_AtNode.fill(0.0);
  // Sections are indexed from 1 up to kMaxPileSections inclusive.
  for (int32_t s = 1; s <= kMaxPileSections; ++s) {
    g_Sections(s).i_Section_Type = 0;
    g_Sections(s).b_Section_Tapered = false;
    g_Sections(s).rd_Shear_Capacity = 0;
  }
}

}  // namespace tarno::test
