#include "analysis/pile_iteration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "analysis/pile_harness.h"
#include "core/run_files.h"
#include "model/analysis_options.h"
#include "model/pile_node.h"
#include "model/run_state.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

// Every p-y pass softens the soil by a tenth, so the deflections keep changing.
void Softening_Pass() {
  for (int32_t k = 1; k <= g_Nodes.i_Number_of_Nodes; ++k) g_Nodes.rd_Node_Es(k) *= 0.9;
}
int g_passes = 0;
void Counting_Pass() { ++g_passes; }
void Undefined_Modulus_Pass() { g_Nodes.rd_Node_Es(7) = std::numeric_limits<double>::quiet_NaN(); }

class PileIteration : public ::testing::Test {
 protected:
  void SetUp() override {
    i_Error_Number = 0;
    g_Options.i_IterationsLimit = 30;
    g_Options.rd_ConvergenceTolerance = 1e-5;
    g_Options.rd_MaxDeflectionLimit = 100.0;
    test::Lay_Out_Pile({});
    test::Set_Head(1, 1000.0, 0.0);
    ASSERT_TRUE(report().Open((dir_ / "r.txt").string(), '.'));
    ASSERT_TRUE(messages().Open((dir_ / "m.txt").string(), '.'));
  }
  void TearDown() override {
    report().Close();
    messages().Close();
    i_Error_Number = 0;
  }
  std::vector<std::string> Report() {
    report().Close();
    return test::Read_Lines(dir_ / "r.txt");
  }
  std::vector<std::string> Messages() {
    messages().Close();
    return test::Read_Lines(dir_ / "m.txt");
  }
  test::TempDir dir_;
};

TEST_F(PileIteration, ALinearSoilConvergesAtTheSixthIterationNotBefore) {
  g_passes = 0;
  PileIterationSettings settings;
  settings.py_pass = Counting_Pass;
  settings.trace = true;
  settings.case_number = 1;
  const PileIterationResult r = Iterate_Pile_Solution(settings);
  EXPECT_EQ(r.end, PileIterationEnd::Converged);
  EXPECT_EQ(r.iterations, 6);
  EXPECT_EQ(g_passes, 5);  // no p-y pass after the converged solution
  EXPECT_EQ(r.smallest_change, 0.0);
  const auto lines = Messages();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0].substr(0, 16), "Iteration 1,    ");
  EXPECT_EQ(lines[0].substr(16, 8), "Y(top) =");
  EXPECT_TRUE(Report().empty());  // the report copy only covers the last five of the limit
}

TEST_F(PileIteration, ExcessDeflectionStopsOnlyAfterTheTenthIteration) {
  g_Options.rd_MaxDeflectionLimit = 1e-9;
  PileIterationSettings settings;
  settings.py_pass = Softening_Pass;
  const PileIterationResult r = Iterate_Pile_Solution(settings);
  EXPECT_EQ(r.end, PileIterationEnd::DeflectionLimit);
  EXPECT_EQ(r.iterations, 11);
}

TEST_F(PileIteration, TheLastFiveIterationsAreCopiedToTheReport) {
  PileIterationSettings settings;
  settings.py_pass = Softening_Pass;
  settings.trace = true;
  settings.case_number = 3;
  const PileIterationResult r = Iterate_Pile_Solution(settings);
  EXPECT_EQ(r.end, PileIterationEnd::IterationLimit);
  EXPECT_EQ(r.iterations, 30);
  const auto lines = Report();
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[2], "Analysis Case 3 has failed to converge within 30 iterations.");
  EXPECT_EQ(lines[4], "The following lines are a few of the results from the last five iterations.");
  EXPECT_EQ(lines[6].substr(0, 25), "Iteration 26,    Y(top) =");
  EXPECT_EQ(lines[10].substr(0, 25), "Iteration 30,    Y(top) =");
  EXPECT_EQ(Messages().size(), 30u);
}

TEST_F(PileIteration, AnUndefinedValueIsRuntimeError28WithTheNodesListed) {
  PileIterationSettings settings;
  settings.py_pass = Undefined_Modulus_Pass;
  settings.test_not_a_number = true;
  const PileIterationResult r = Iterate_Pile_Solution(settings);
  EXPECT_EQ(r.end, PileIterationEnd::Stopped);
  EXPECT_EQ(i_Error_Number, 228);
  const auto report_lines = Report();
  ASSERT_EQ(report_lines.size(), 3u);
  EXPECT_EQ(report_lines[0], "**** Runtime Error No. 28 has occured when computing top deflection ****");
  EXPECT_EQ(report_lines[2], "Top deflection is Not-A-Number after iteration 2");
  const auto message_lines = Messages();
  EXPECT_NE(std::find(message_lines.begin(), message_lines.end(),
                      "Iteration 2, computed soil modulus Es is not-a-number at node 7"),
            message_lines.end());
}

TEST_F(PileIteration, AStudyEndsItsIterationsQuietlyAtAValueThatIsNotFinite) {
  PileIterationSettings settings;
  settings.py_pass = Undefined_Modulus_Pass;
  settings.end_on_non_finite = true;
  const PileIterationResult r = Iterate_Pile_Solution(settings);
  EXPECT_EQ(r.end, PileIterationEnd::NonFinite);
  EXPECT_EQ(r.iterations, 2);
  EXPECT_EQ(i_Error_Number, 0);
  EXPECT_TRUE(Report().empty());
}

}  // namespace
}  // namespace tarno
