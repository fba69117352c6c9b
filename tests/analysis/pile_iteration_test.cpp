#include "analysis/pile_iteration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "analysis/pile_harness.h"
#include "core/errors.h"
#include "core/run_files.h"
#include "model/analysis_options.h"
#include "model/pile_node.h"
#include "model/run_state.h"
#include "model/solution_step.h"
#include "model/warning_registry.h"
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
// A pass that counts a warning, as the p-y passes of some soils do at every pass, and
// softens the soil while the step carries a compression (only_under_thrust) or always.
void Thrust_Softening_Pass() {
  Record_Warning(-302);
  if (g_SolutionStep.rd_Current_Axial_Thrust > 0) Softening_Pass();
}
void Warning_Softening_Pass() {
  Record_Warning(-302);
  Softening_Pass();
}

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
  EXPECT_EQ(r.changes.smallest, 0.0);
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

// The change no longer falls where, over the last iterations (a tenth of them, at least
// ten), none came below the smallest change of the iterations before them: a tie does
// not fall. The smallest change, where it was reached, and the range of the changes
// since are what the error block gives.
TEST(DeflectionChanges, NoLongerFallsWhereTheLastIterationsBringNoNewSmallestChange) {
  struct Case {
    const char* what;
    std::vector<double> changes;
    bool no_longer_falls;
    double smallest;
    int32_t smallest_at;
    double low_since, high_since;
  };
  const auto falling = [](int32_t n) {
    std::vector<double> c;
    for (int32_t k = 1; k <= n; ++k) c.push_back(1.0 / k);
    return c;
  };
  const auto then = [](std::vector<double> c, int32_t n, double a, double b) {
    for (int32_t k = 0; k < n; ++k) c.push_back(k % 2 == 0 ? a : b);
    return c;
  };
  const std::vector<Case> cases = {
      {"falling at every iteration", falling(30), false, 1.0 / 30, 30, 0, 0},
      {"ten iterations above the smallest", then(falling(10), 10, 0.2, 0.3), true, 0.1, 10, 0.2, 0.3},
      {"nine iterations above it", then(falling(10), 9, 0.2, 0.3), false, 0.1, 10, 0.2, 0.3},
      {"ten iterations at it and above it: a tie does not fall", then(falling(10), 10, 0.1, 0.3), true, 0.1, 10,
       0.1, 0.3},
      {"a new smallest change at the last iteration", then(then(falling(10), 19, 0.2, 0.3), 1, 0.05, 0), false,
       0.05, 30, 0, 0},
      {"fewer iterations than the least that count", then(falling(1), 9, 2.0, 3.0), false, 1.0, 1, 2.0, 3.0},
      // Of 200 iterations the last 20 count.
      {"19 of 200 above the smallest", then(falling(181), 19, 0.5, 0.6), false, 1.0 / 181, 181, 0.5, 0.6},
      {"20 of 200 above the smallest", then(falling(180), 20, 0.5, 0.6), true, 1.0 / 180, 180, 0.5, 0.6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DeflectionChanges changes;
    for (const double change : c.changes) changes.Add(change);
    EXPECT_EQ(changes.iterations, static_cast<int32_t>(c.changes.size()));
    EXPECT_EQ(changes.No_Longer_Falls(), c.no_longer_falls);
    EXPECT_DOUBLE_EQ(changes.smallest, c.smallest);
    EXPECT_EQ(changes.smallest_at, c.smallest_at);
    EXPECT_DOUBLE_EQ(changes.low_since, c.low_since);
    EXPECT_DOUBLE_EQ(changes.high_since, c.high_since);
  }
}

// A step that the softening of its soil left beyond its critical thrust (3e6 lbs against
// about 6.3e6 of the soil it started from) is solved again without its thrust: that
// converges where only the thrust softened the soil, and not where the soil softens
// whatever the thrust. Either way the step stands as its own iterations left it (nodes,
// solution step, the warnings its passes counted) and the solve writes no trace; its
// first iteration's stiffness is the one the step started from.
TEST_F(PileIteration, TheStepSolvedAgainWithoutItsThrustLeavesTheStepAsItWas) {
  for (void (*pass)() : {Thrust_Softening_Pass, Warning_Softening_Pass}) {
    const bool only_under_thrust = pass == Thrust_Softening_Pass;
    SCOPED_TRACE(only_under_thrust ? "softening under the thrust" : "softening always");
    g_Warnings.Clear();
    test::Lay_Out_Pile({});
    test::Set_Head(1, 1000.0, 0.0, 3.0e6);
    PileIterationSettings settings;
    settings.py_pass = pass;
    settings.trace = true;
    settings.case_number = 1;
    const PileIterationResult r = Iterate_Pile_Solution(settings);
    ASSERT_EQ(r.end, PileIterationEnd::IterationLimit);
    const PileNodeTable nodes = g_Nodes;
    const SolutionStep step = g_SolutionStep;
    const int32_t warnings = g_Warnings.i_Warning_Count(302);
    ASSERT_EQ(warnings, 30);  // a pass after every iteration that did not converge

    EXPECT_EQ(fn_Step_Converges_Without_Thrust(), only_under_thrust);
    EXPECT_EQ(i_Error_Number, 0);
    for (int32_t k = 1; k <= nodes.i_Number_of_Nodes; ++k) {
      EXPECT_EQ(g_Nodes.rd_Node_Deflection(k), nodes.rd_Node_Deflection(k)) << k;
      EXPECT_EQ(g_Nodes.rd_Node_Es(k), nodes.rd_Node_Es(k)) << k;
      EXPECT_EQ(Step_Start_Nodes().rd_Node_Es(k), 1000.0) << k;
    }
    EXPECT_EQ(g_SolutionStep.rd_Current_Axial_Thrust, 3.0e6);
    EXPECT_EQ(g_SolutionStep.rd_Max_Deflection_Change, step.rd_Max_Deflection_Change);
    EXPECT_EQ(g_SolutionStep.rd_Change_of_Max_Change, step.rd_Change_of_Max_Change);
    EXPECT_EQ(g_Warnings.i_Warning_Count(302), warnings);
    EXPECT_EQ(Messages().size(), 30u);
    ASSERT_TRUE(messages().Open((dir_ / "m.txt").string(), '.'));
  }
  g_Warnings.Clear();
}

}  // namespace
}  // namespace tarno
