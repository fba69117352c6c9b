// The finite-difference pile solution: its discrete force balance, its order of
// convergence, the change measures, the tip shear, the head conditions and the small-
// pivot failure with its dump.
#include "analysis/pile_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "analysis/pile_harness.h"
#include "core/run_files.h"
#include "model/analysis_options.h"
#include "model/pile_node.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "model/solution_step.h"
#include "model/tip_shear.h"
#include "support/error_blocks.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

constexpr double kEI = 1.0e10;
constexpr double kK = 1000;
const double kSqrtKEI = std::sqrt(kK * kEI);

// A short pile whose tip moves: soil modulus and load vary with depth, EI varies along
// the inner nodes (equal at the first two and the last two nodes), with axial thrust and
// a tip-shear table.
void Lay_Out_Varied_Pile() {
  test::Lay_Out_Pile({100, 300, kEI, kK, 0});
  PileNodeTable& nodes = g_Nodes;
  const int32_t n = nodes.i_Number_of_Nodes;
  for (int32_t k = 1; k <= n; ++k) {
    const double x = nodes.rd_Node_Depth(k);
    nodes.rd_Node_Es(k) = 500 + 5 * x;
    nodes.rd_Node_Load_Term(k) = 5 - 0.01 * x;
    nodes.rd_Node_EI(k) = kEI * (1 + x / 600);
  }
  nodes.rd_Node_EI(2) = nodes.rd_Node_EI(1);
  nodes.rd_Node_EI(n) = nodes.rd_Node_EI(n - 1);
  g_Options.b_UseTipShear = true;
  TipShearTable& ts = g_TipShear;
  ts.i_Num_TipShear_Points = 3;
  ts.rd_TipShear_y(1) = 0;
  ts.rd_TipShear_V(1) = 0;
  ts.rd_TipShear_y(2) = 0.01;
  ts.rd_TipShear_V(2) = 500;
  ts.rd_TipShear_y(3) = 1;
  ts.rd_TipShear_V(3) = 2000;
}

struct HeadCase {
  int32_t type;
  double condition1;
  double condition2;
};

// The head shear of the central difference at the head, from the fictitious nodes above
// it that the solution leaves.
double Central_Head_Shear() {
  const NodeArray& y = g_Nodes.rd_Node_Deflection;
  const SolutionStep& st = g_SolutionStep;
  const double h = g_Nodes.rd_Increment_Length;
  return g_Nodes.rd_Node_EI(1) * (y(3) - 2 * y(2) + 2 * st.rd_Y_Above_Head_1 - st.rd_Y_Above_Head_2) / (2 * h * h * h) +
         st.rd_Current_Axial_Thrust * (y(2) - st.rd_Y_Above_Head_1) / (2 * h);
}

// Tip shear less head shear equals the sum of load less soil reaction over the nodes'
// lengths, to round-off. The head shear is the prescribed one (types 1 to 3), the one
// the node walk writes back (type 4), and for type 5, whose written-back shear is a
// one-sided difference of the moments, the central difference at the head.
TEST(PileSolverBalance, ForcesBalanceToRoundOffForEveryHeadCondition) {
  const HeadCase cases[] = {{1, 1e4, 2e5}, {2, 1e4, 0.001}, {3, 1e4, 1e9}, {4, 0.2, 1e5}, {5, 0.2, -0.001}};
  for (const HeadCase& c : cases) {
    SCOPED_TRACE("head type " + std::to_string(c.type));
    Lay_Out_Varied_Pile();
    test::Set_Head(c.type, c.condition1, c.condition2, 0.3 * kSqrtKEI);
    // A few solutions, so the tip shear (taken at the previous tip deflection) is not 0.
    for (int32_t k = 1; k <= 3; ++k) Solve_Pile_Deflections(k);
    ASSERT_FALSE(Failed());
    ASSERT_GT(std::fabs(g_SolutionStep.rd_Tip_Shear), 1.0);
    const test::Walk walk = test::Walk_Nodes();
    double head_shear = c.condition1;
    if (c.type <= 3) {
      EXPECT_NEAR(walk.head_shear, c.condition1, 1e-9 * c.condition1);
    } else {
      EXPECT_EQ(g_SolutionStep.rd_Head_Shear, walk.head_shear);
      head_shear = Central_Head_Shear();
      EXPECT_NEAR(walk.head_shear, head_shear, (c.type == 4 ? 1e-9 : 2e-3) * std::fabs(head_shear));
    }
    EXPECT_LT(std::fabs(test::Force_Balance_Residual(head_shear)), 1e-9);
  }
}

// The error of a smooth case falls with the square of the increment.
TEST(PileSolverBalance, ErrorFallsFourfoldWhenTheIncrementIsHalved) {
  const double beta = std::pow(kK / (4 * kEI), 0.25);
  struct Order {
    int32_t type;
    double exact;
    bool moment;
  };
  const Order cases[] = {{1, 2 * 1e4 * beta / kK, false}, {2, -1e4 / (2 * beta), true}};
  for (const Order& c : cases) {
    double error[2];
    for (int32_t i = 0; i < 2; ++i) {
      test::Lay_Out_Pile({100 * (i + 1), 1200, kEI, kK, 0});
      test::Set_Head(c.type, 1e4, 0);
      test::Solve();
      const test::Walk w = test::Walk_Nodes();
      error[i] = (c.moment ? w.head_moment : w.head_deflection) - c.exact;
    }
    EXPECT_NEAR(error[0] / error[1], 4.0, 0.2) << "head type " << c.type;
  }
}

TEST(PileSolverChange, AnUnloadedPileComesToRestAndTheLargestChangeIsTheOldDeflection) {
  test::Lay_Out_Pile({100, 1200, kEI, kK, 0});
  for (int32_t k = 1; k <= 101; ++k) g_Nodes.rd_Node_Deflection(k) = 0.001 * k;
  g_Nodes.rd_Node_Deflection(40) = -0.5;
  Solve_Pile_Deflections(1);
  for (int32_t k = 1; k <= 102; ++k) EXPECT_EQ(g_Nodes.rd_Node_Deflection(k), 0.0) << "node " << k;
  EXPECT_EQ(g_SolutionStep.rd_Max_Deflection_Change, 0.5);
  EXPECT_EQ(g_SolutionStep.i_Node_of_Max_Change, 40);
  EXPECT_EQ(g_SolutionStep.rd_Change_of_Max_Change, 0.5);
}

TEST(PileSolverChange, ASecondIdenticalSolutionChangesNothingAndIsCreditedToNode2) {
  test::Lay_Out_Pile({100, 1200, kEI, kK, 0});
  test::Set_Head(1, 1e4, 0);
  Solve_Pile_Deflections(1);
  const double first = g_SolutionStep.rd_Max_Deflection_Change;
  EXPECT_EQ(first, std::fabs(g_Nodes.rd_Node_Deflection(1)));
  EXPECT_EQ(g_SolutionStep.i_Node_of_Max_Change, 2);  // the head moves most, counted at node 2
  Solve_Pile_Deflections(2);
  EXPECT_EQ(g_SolutionStep.rd_Max_Deflection_Change, 0.0);
  EXPECT_EQ(g_SolutionStep.i_Node_of_Max_Change, 2);
  EXPECT_EQ(g_SolutionStep.rd_Change_of_Max_Change, first);
  // Iteration 1 starts the measures afresh.
  Solve_Pile_Deflections(1);
  EXPECT_EQ(g_SolutionStep.rd_Change_of_Max_Change, 0.0);
  g_Nodes.rd_Node_Deflection(1) += 0.25;
  Solve_Pile_Deflections(1);
  EXPECT_EQ(g_SolutionStep.rd_Change_of_Max_Change, g_SolutionStep.rd_Max_Deflection_Change);
}

TEST(PileSolverChange, TiedChangesKeepTheShallowerNode) {
  test::Lay_Out_Pile({100, 1200, kEI, kK, 0});
  g_Nodes.rd_Node_Deflection(30) = 0.5;
  g_Nodes.rd_Node_Deflection(60) = -0.5;
  Solve_Pile_Deflections(1);
  EXPECT_EQ(g_SolutionStep.i_Node_of_Max_Change, 30);
}

// The tip deflection of the previous solution picks the tip shear.
double Tip_Shear_At(double previous_tip_deflection, int32_t rows) {
  test::Lay_Out_Pile({100, 1200, kEI, kK, 0});
  g_Options.b_UseTipShear = true;
  TipShearTable& ts = g_TipShear;
  ts.i_Num_TipShear_Points = rows;
  const double y[] = {0, 0.1, 0.3, 0.6};
  const double v[] = {0, 100, 150, 160};
  for (int32_t i = 1; i <= 4; ++i) {
    ts.rd_TipShear_y(i) = y[i - 1];
    ts.rd_TipShear_V(i) = v[i - 1];
  }
  g_Nodes.rd_Node_Deflection(101) = previous_tip_deflection;
  Solve_Pile_Deflections(1);
  return g_SolutionStep.rd_Tip_Shear;
}

TEST(PileSolverTipShear, TableRowsBetweenRowsAndBeyondTheTableWithTheTipsSign) {
  EXPECT_EQ(Tip_Shear_At(0.3, 4), 150.0);
  EXPECT_EQ(Tip_Shear_At(0.1, 4), 100.0);
  EXPECT_DOUBLE_EQ(Tip_Shear_At(0.05, 4), 50.0);
  EXPECT_DOUBLE_EQ(Tip_Shear_At(-0.45, 4), -155.0);
  EXPECT_EQ(Tip_Shear_At(0.7, 4), 160.0);
  EXPECT_EQ(Tip_Shear_At(-2.0, 4), -160.0);
  g_Options.b_UseTipShear = false;
  g_Nodes.rd_Node_Deflection(101) = 0.3;
  Solve_Pile_Deflections(2);
  EXPECT_EQ(g_SolutionStep.rd_Tip_Shear, 0.0);
}

// A table of fewer than two rows gives no tip shear, rather than reading a row that is
// not there or flipping the sign of an earlier value at every solution.
TEST(PileSolverTipShear, ATableOfFewerThanTwoRowsGivesNoTipShear) {
  EXPECT_EQ(Tip_Shear_At(-0.05, 0), 0.0);
  EXPECT_EQ(Tip_Shear_At(-0.05, 1), 0.0);
  g_SolutionStep.rd_Tip_Shear = 40;
  g_Nodes.rd_Node_Deflection(101) = -0.05;
  Solve_Pile_Deflections(2);
  EXPECT_EQ(g_SolutionStep.rd_Tip_Shear, 0.0);
}

TEST(PileSolverTipShear, TwoRowsAtOneDeflectionGiveTheirMean) {
  test::Lay_Out_Pile({100, 1200, kEI, kK, 0});
  g_Options.b_UseTipShear = true;
  g_TipShear.i_Num_TipShear_Points = 2;
  g_TipShear.rd_TipShear_y(1) = g_TipShear.rd_TipShear_y(2) = 0.2;
  g_TipShear.rd_TipShear_V(1) = 10;
  g_TipShear.rd_TipShear_V(2) = 30;
  g_Nodes.rd_Node_Deflection(101) = 0.1;
  Solve_Pile_Deflections(1);
  EXPECT_EQ(g_SolutionStep.rd_Tip_Shear, 20.0);
  EXPECT_TRUE(std::isfinite(g_Nodes.rd_Node_Deflection(1)));
}

TEST(PileSolverHead, SoilMovementAtTheHeadShiftsAPrescribedDeflectionAndSlopeOnly) {
  for (int32_t type : {4, 5}) {
    test::Lay_Out_Pile({100, 1200, kEI, kK, 0});
    g_Nodes.rd_SoilMove_AtNode(1) = 0.05;
    test::Set_Head(type, 0.2, 0);
    Solve_Pile_Deflections(1);
    EXPECT_DOUBLE_EQ(g_Nodes.rd_Node_Deflection(1), type == 5 ? 0.25 : 0.2) << "head type " << type;
  }
}

TEST(PileSolverHead, Node2TakesNode1sEIUnlessItsSectionIsElastic) {
  for (int32_t type : {kElastic, kElasticPlastic, kDrilledShaft}) {
    test::Lay_Out_Pile({100, 1200, kEI, kK, 0});
    g_Sections(1).i_Section_Type = type;
    g_Nodes.rd_Node_EI(2) = 2 * kEI;
    Solve_Pile_Deflections(1);
    EXPECT_EQ(g_Nodes.rd_Node_EI(2), type == kDrilledShaft ? kEI : 2 * kEI) << "section type " << type;
  }
}

// The solution refuses a head condition it does not know, or a node count its tables do
// not hold, as an internal error, and leaves the deflections alone.
TEST(PileSolverHead, AnUnknownHeadConditionIsAnInternalError) {
  test::TempDir dir;
  ASSERT_TRUE(report().Open((dir / "report.txt").string(), '.'));
  for (int32_t type : {0, 6}) {
    test::Lay_Out_Pile({100, 1200, kEI, kK, 0});
    g_Nodes.rd_Node_Deflection(1) = 0.125;
    test::Set_Head(type, 1e4, 0);
    Solve_Pile_Deflections(1);
    EXPECT_EQ(i_Error_Number, 208);
    EXPECT_EQ(g_Nodes.rd_Node_Deflection(1), 0.125);
  }
  test::Lay_Out_Pile({100, 1200, kEI, kK, 0});
  g_Nodes.i_Number_of_Nodes = kMaxNodes + 1;
  Solve_Pile_Deflections(1);
  EXPECT_EQ(i_Error_Number, 208);
  report().Close();
  const std::vector<std::string> lines = test::Read_Lines(dir / "report.txt");
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[1], "**** Runtime Error No. 8 ****");
  EXPECT_EQ(lines[3], "Problem:  The pile-head boundary condition type is 0; the pile solution knows");
  EXPECT_EQ(lines[4], "          types 1 to 5.");
  test::Expect_Error_Blocks_Within_Report_Width(lines);
  i_Error_Number = 0;
}

// Collects what a failure writes to the report and the message file.
class SmallPivot : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(report().Open((dir_ / "report.txt").string(), '.'));
    ASSERT_TRUE(messages().Open((dir_ / "messages.txt").string(), '.'));
  }
  void TearDown() override {
    report().Close();
    messages().Close();
    i_Error_Number = 0;
  }
  void Close() {
    report().Close();
    messages().Close();
  }
  std::vector<std::string> Report() { return test::Read_Lines(dir_ / "report.txt"); }
  std::vector<std::string> Messages() { return test::Read_Lines(dir_ / "messages.txt"); }
  test::TempDir dir_;
};

// Without soil a free pile has no stiffness against rigid movement: the head system is
// singular and the run stops with runtime error 11 and a dump of the head system.
TEST_F(SmallPivot, AFreePileWithoutSoilStopsWithTheDumpOfTheHeadSystem) {
  // A solution with a known head system first: y = w / k everywhere.
  test::Lay_Out_Pile({100, 1000, kEI, 40, 10});
  Solve_Pile_Deflections(1);
  ASSERT_FALSE(Failed());
  test::Lay_Out_Pile({100, 1000, kEI, 0, 0});
  for (int32_t k = 1; k <= 102; ++k) g_Nodes.rd_Node_Deflection(k) = 0.5;
  test::Set_Head(1, 1000, 5e5);
  Solve_Pile_Deflections(1);
  EXPECT_EQ(i_Error_Number, 211);
  for (int32_t k = 1; k <= 102; ++k) ASSERT_EQ(g_Nodes.rd_Node_Deflection(k), 0.5) << "node " << k;
  Close();

  const std::vector<std::string> block = {
      "",
      "",
      "**** Runtime Error No. 11 ****",
      "",
      "PROBLEM",
      "          Node number = 2",
      "          Pivot value =  0.00000E+00",
      "",
      "Solution: This error usually occurs when a lateral bearing capacity failure occurs. ",
      "          Reduce the load on the pile and repeat the analysis.",
      "          You may also consider increasing pile diameter or pile length.",
      "",
      "",
      "[A] matrix ",
      "",
      "A[1,1] =   1.0000E+00     A[1,2] =  -2.0000E+00     A[1,3] =   0.0000E+00     A[1,4] =   2.0000E+00     "
      "A[1,5] =  -1.0000E+00     ",
      "A[2,1] =   1.0000E+00     A[2,2] =   0.0000E+00     A[2,3] =   1.0000E+00     A[2,4] =  -2.0000E+00     "
      "A[2,5] =   1.0000E+00     ",
      "A[3,1] =   0.0000E+00     A[3,2] =   1.0000E+00     A[3,3] =  -2.0000E+00     A[3,4] =   1.0000E+00     "
      "A[3,5] =   0.0000E+00     ",
      "A[4,1] =   0.0000E+00     A[4,2] =   1.0000E+00     A[4,3] =  -2.0000E+00     A[4,4] =   1.0000E+00     "
      "A[4,5] =   0.0000E+00     ",
      "A[5,1] =   0.0000E+00     A[5,2] =   0.0000E+00     A[5,3] =   1.0000E+00     A[5,4] =  -2.0000E+00     "
      "A[5,5] =   1.0000E+00     ",
      "",
      "",
      "{b} vector ",
      "",
      "b{1} =   2.0000E-04",
      "b{2} =  -2.0000E-04",
      "b{3} =   0.0000E+00",
      "b{4} =   5.0000E-03",
      "b{5} =   0.0000E+00",
      "",
      "",
      "{x} vector ",
      "",
      "x{1} =   2.5000E-01",
      "x{2} =   2.5000E-01",
      "x{3} =   2.5000E-01",
      "x{4} =   2.5000E-01",
      "x{5} =   2.5000E-01",
  };
  std::vector<std::string> expected_report = block;
  expected_report[4] = "Problem:  Solution failed due to small pivot value in Gauss solver.";
  for (const char* line : {"", "", "Tarno ended prematurely due to runtime error number RUN00011"})
    expected_report.push_back(line);
  std::vector<std::string> expected_messages = block;
  expected_messages[4] = "Problem:  Solution failed due to small pivot value.";
  EXPECT_EQ(Report(), expected_report);
  EXPECT_EQ(Messages(), expected_messages);
}

// The deflection-and-moment system has order 4: the dump shows the fifth row and column
// as an earlier system left them.
TEST_F(SmallPivot, ADeflectionAndMomentHeadWithoutSoilFailsAtPivot3) {
  test::Lay_Out_Pile({100, 1000, kEI, 0, 0});
  test::Set_Head(1, 1000, 0);
  Solve_Pile_Deflections(1);
  ASSERT_EQ(i_Error_Number, 211);
  i_Error_Number = 0;
  ASSERT_TRUE(report().Open((dir_ / "report.txt").string(), '.'));
  test::Set_Head(4, 0.1, 0);
  Solve_Pile_Deflections(1);
  EXPECT_EQ(i_Error_Number, 211);
  Close();
  const std::vector<std::string> lines = Report();
  ASSERT_GT(lines.size(), 20u);
  EXPECT_EQ(lines[5], "          Node number = 3");
  EXPECT_EQ(lines[15].substr(104), "A[1,5] =  -1.0000E+00     ");
  EXPECT_EQ(lines[19],
            "A[5,1] =   0.0000E+00     A[5,2] =   0.0000E+00     A[5,3] =   1.0000E+00     A[5,4] =  -2.0000E+00     "
            "A[5,5] =   1.0000E+00     ");
}

// Solves a 2 x 2 system whose first pivot is p.
void Solve_With_Pivot(double first, double last, HeadVector& x) {
  HeadMatrix a;
  HeadVector b;
  a(1, 1) = first;
  a(1, 2) = 1;
  a(2, 1) = 0;
  a(2, 2) = last;
  b(1) = 1;
  b(2) = 2;
  Solve_Gauss_Elimination(a, b, x, 2);
}

TEST_F(SmallPivot, APivotOfExactly1e50PassesAndASmallerOneFails) {
  HeadVector x;
  Solve_With_Pivot(1e-50, 1, x);
  EXPECT_FALSE(Failed());
  EXPECT_EQ(x(2), 2.0);
  Solve_With_Pivot(9.9e-51, 1, x);
  EXPECT_EQ(i_Error_Number, 211);
}

TEST_F(SmallPivot, AnUndefinedPivotPassesWithUndefinedValues) {
  HeadVector x;
  Solve_With_Pivot(std::numeric_limits<double>::quiet_NaN(), 1, x);
  EXPECT_FALSE(Failed());
  EXPECT_TRUE(std::isnan(x(1)));
}

// The last pivot is tested like the others: a zero there would give infinite values.
TEST_F(SmallPivot, AZeroLastPivotFailsToo) {
  HeadVector x;
  Solve_With_Pivot(1, 0, x);
  EXPECT_EQ(i_Error_Number, 211);
  Close();
  const std::vector<std::string> lines = Report();
  ASSERT_GT(lines.size(), 6u);
  EXPECT_EQ(lines[5], "          Node number = 2");
}

}  // namespace
}  // namespace tarno
