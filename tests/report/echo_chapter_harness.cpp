/*
 * Gives the report tests one way to run an echo chapter on a prepared model. Read_Input zeroes the
 * model tables that keep their values between runs, reads the input through a full engine run,
 * then sets the unit labels and clears the warnings. Run_Chapter opens the report and message
 * writers on files in a temporary directory, calls the chapter and returns the lines of both
 * files. Read_Input has to come first, because chapters print from the global state the run
 * leaves. Lines_From and Find_Line cut that output into the pieces the tests compare.
 */
#include "report/echo_chapter_harness.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/run_files.h"
#include "core/units.h"
#include "model/analysis_options.h"
#include "model/lrfd.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "model/soil_side.h"
#include "model/warning_registry.h"
#include "support/run_harness.h"

namespace tarno::test {

namespace {

void Clear_Kept_Input() {
  SoilPropertyProfile& p = g_SoilProfile;
  // Pointers to members let one fill(0.0) loop zero every real-valued property table of the
  // profile; the integer tables are zeroed separately below.
  for (auto table :
       {&SoilPropertyProfile::rd_Gamma_Eff, &SoilPropertyProfile::rd_Cohesion, &SoilPropertyProfile::rd_Friction_Angle,
        &SoilPropertyProfile::rd_Epsilon50, &SoilPropertyProfile::rd_J_Factor, &SoilPropertyProfile::rd_RQD,
        &SoilPropertyProfile::rd_k_rm, &SoilPropertyProfile::rd_SPT_N, &SoilPropertyProfile::rd_CPT_qc,
        &SoilPropertyProfile::rd_DMT_Modulus, &SoilPropertyProfile::rd_PMT_Modulus,
        &SoilPropertyProfile::rd_Elastic_Subgrade, &SoilPropertyProfile::rd_Residual_Strength,
        &SoilPropertyProfile::rd_HB_qu, &SoilPropertyProfile::rd_HB_GSI, &SoilPropertyProfile::rd_HB_mi,
        &SoilPropertyProfile::rd_Poisson_Ratio, &SoilPropertyProfile::rd_Intact_Rock_Modulus,
        &SoilPropertyProfile::rd_RockMass_Modulus})
    (p.*table).fill(0.0);
  p.i_Field_Test_Type.fill(0);
  p.i_HB_Rock_Type.fill(0);
  g_Layers.rd_k_Top.fill(0.0);
  g_Layers.rd_k_Bottom.fill(0.0);
  g_LrfdCombinations.Clear();
  rd_Pile_Batter = 0.0;
}

}  // namespace

std::string Fixture_Path(const std::string& name) {
  return std::string(TARNO_TEST_DATA_DIR) + "/report/fixtures/" + name;
}

void Read_Input(const std::string& input_text) {
  Clear_Kept_Input();
  EngineRun run;
  const RunResult r = run.Run(input_text);
  // An ASSERT in a void helper returns only from this helper, so a failed read skips the label and
  // warning resets below while the calling test goes on.
  ASSERT_EQ(r.code, 0) << "the input of the chapter test was not read";
  // The labels are set after the run because the unit system is only known once the input has been
  // read.
  Set_Unit_Labels(g_Options.IUNITS);
  g_Warnings.Clear();
}

ChapterOutput Run_Chapter(void (*chapter)(), char decimal_mark) {
  TempDir dir;
  const auto report_path = dir / "chapter.report";
  const auto messages_path = dir / "chapter.messages";
  report().Open(report_path.string(), decimal_mark);
  messages().Open(messages_path.string(), decimal_mark);
  chapter();
  report().Close();
  messages().Close();
  return {Read_Lines(report_path), Read_Lines(messages_path)};
}

std::vector<std::string> Lines_From(const std::vector<std::string>& lines, std::size_t first, std::size_t count) {
  // With 10 lines, first 8 and count 5, last is 10 and two lines come back; a first at or past the
  // end gives none.
  if (first >= lines.size()) return {};
  const std::size_t last = std::min(lines.size(), first + count);
  return std::vector<std::string>(lines.begin() + static_cast<long>(first), lines.begin() + static_cast<long>(last));
}

std::size_t Find_Line(const std::vector<std::string>& lines, const std::string& text, std::size_t start) {
  for (std::size_t i = start; i < lines.size(); ++i)
    if (lines[i] == text) return i;
  return lines.size();
}

}  // namespace tarno::test
