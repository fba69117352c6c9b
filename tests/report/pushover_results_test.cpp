#include "report/pushover_results.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/fortran_format.h"
#include "model/analysis_controls.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/pushover_steps.h"
#include "report/echo_test_support.h"
#include "report/results_test_support.h"
#include "support/run_harness.h"

namespace tarno::test {
namespace {

using Lines = std::vector<std::string>;

// Distribution 1 makes the report name an arithmetic distribution of head deflections.
class PushoverResultsTest : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    g_Options.b_ComputePushover = true;
    PushoverControl& p = g_PushoverControl;
    p.i_PO_Distribution = 1;
    p.rd_PO_Min_Deflection = 0.1;
    p.rd_PO_Max_Deflection = 1.0;
    p.rd_PO_Axial_Thrust = 25000.0;
  }
};

// Steps 1..free free-head (load type 4), then fixed-head steps (type 5); step s pushes
// the head by 0.1 s, needs a shear of 1000 s and develops a moment of 20000 s at 60 s in.
void Keep_Steps(int32_t fixity, int32_t free, int32_t fixed) {
  g_PushoverControl.i_PO_Fixity = fixity;
  // The step count the report shows is the free-head count when there is one, otherwise the
  // fixed-head count.
  g_PushoverControl.i_PO_Num_Points = free > 0 ? free : fixed;
  PushoverSteps& p = g_PushoverSteps;
  p.i_PO_Num_Free_Head_Steps = free;
  p.i_PO_Num_Fixed_Head_Steps = fixed;
  for (int32_t s = 1; s <= free + fixed; ++s) {
    g_LoadCases.i_Load_Type(s) = s <= free ? kDeflectionAndMoment : kDeflectionAndSlope;
    p.rd_PO_Head_Deflection(s) = 0.1 * s;
    p.rd_PO_Head_Shear(s) = 1000.0 * s;
    p.rd_PO_Max_Moment(s) = 20000.0 * s;
    p.rd_PO_Max_Shear(s) = 1100.0 * s;
    p.rd_PO_Depth_Max_Moment(s) = 60.0 * s;
    p.rd_PO_Depth_Max_Shear(s) = 12.0 * s;
  }
  g_LoadCases.i_Number_of_Load_Cases = free + fixed;
}

std::string Joined(const std::vector<std::string>& cells, const std::string& gap) {
  std::string s;
  for (std::size_t k = 0; k < cells.size(); ++k) s += (k == 0 ? "" : gap) + cells[k];
  return s;
}

// The table shows depths in feet, so 60 s inches becomes 5 s and 12 s becomes s; for step 3, 180
// in gives 15 ft.
std::string Wide_Row(int32_t s, const std::string& fixity) {
  return Joined({field::I(s, 5) + "   ", fixity, Real(0.1 * s, 10), Real(1000.0 * s, 10), Real(20000.0 * s, 10),
                 Real(1100.0 * s, 10), Real(5.0 * s, 10), Real(1.0 * s, 10)},
                " ");
}

// The plot record carries the depths as stored, 60 s and 12 s, with two I5 fields before six
// ES(15, 7) values.
std::string Line_17(int32_t s, int32_t type) {
  std::string fields = field::I(s, 5) + field::I(type, 5);
  for (double v : {0.1 * s, 1000.0 * s, 20000.0 * s, 1100.0 * s, 60.0 * s, 12.0 * s}) fields += field::ES(v, 15, 7);
  return Plot_Line(fields, "Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft");
}

// Fixity 2 gives one table in which steps 1 to 5 are free-head and 6 to 9 fixed-head.
TEST_F(PushoverResultsTest, BothHeadConditionsGiveOneTableOfAllSteps) {
  Keep_Steps(2, 5, 4);
  const ResultFiles out = Capture_Files([] { Write_Pushover_Results(); });
  Lines expected = {""};
  for (const std::string& l : Heading("Results of Push-over Analysis")) expected.push_back(l);
  const Lines body = {
      "Computation Methods Used for Push-over Analyses:",
      " - Computations use both free-head and fixed-head conditions",
      " - Computations use an arithmetic distribution of pile-head deflections",
      "",
      At_56("Number of push-over steps", "=            5"),
      At_56("Minimum pushover deflection", "= " + Real(0.1, 12) + " in"),
      At_56("Maximum pushover deflection", "= " + Real(1.0, 12) + " in"),
      At_56("Axial thrust force for pushover analysis", "= " + Real(25000.0, 12) + " lbs"),
      "",
      "",
      Joined({"Pushover", " Pile-head", " Pile-head", " Pile-head", "Max Moment", " Max Shear", " Depth to ", " Depth to "},
             " "),
      Joined({"  Point ", "  Fixity  ", "Deflection", "   Shear  ", "  in Pile ", "  in Pile ", "Max Moment", " Max Shear"},
             " "),
      Joined({" Number ", " Condition", "  inches  ", "    lbs   ", "in-lb(abs)", " lbs (abs)", "   feet   ", "   feet   "},
             " "),
      Joined({"--------", "----------", "----------", "----------", "----------", "----------", "----------",
              "----------"},
             " ")};
  expected.insert(expected.end(), body.begin(), body.end());
  for (int32_t s = 1; s <= 9; ++s) expected.push_back(Wide_Row(s, s <= 5 ? " Free-head" : "Fixed-head"));
  EXPECT_EQ(out.report, expected);

  ASSERT_EQ(out.plot.size(), 10u);
  EXPECT_EQ(out.plot[0],
            Plot_Line("    5    4    2",
                      "Line 16: # free-head pushover steps computed, # fixed-head pushover steps computed, pushover BC type"));
  EXPECT_EQ(out.plot[1], Line_17(1, 4));
  EXPECT_EQ(out.plot[9], Line_17(9, 5));
}

// With fixity 1 and no free-head steps, the fixed-head steps are numbered from 1 and only those
// rows follow the rule line.
TEST_F(PushoverResultsTest, FixedHeadStepsStartAtRowOne) {
  Keep_Steps(1, 0, 3);
  const ResultFiles out = Capture_Files([] { Write_Pushover_Results(); });
  EXPECT_EQ(out.report[6], " - Computations use fixed-head conditions");
  const Lines rows(out.report.end() - 3, out.report.end());
  EXPECT_EQ(rows, (Lines{Wide_Row(1, "Fixed-head"), Wide_Row(2, "Fixed-head"), Wide_Row(3, "Fixed-head")}));
  EXPECT_EQ(out.plot.size(), 4u);
}

TEST_F(PushoverResultsTest, NarrowSIReportLeavesOutTheDepths) {
  Set_Full_Analysis(2);
  g_Options.b_ComputePushover = true;
  g_Options.b_PrintNarrowReport = true;
  Keep_Steps(0, 2, 0);
  const ResultFiles out = Capture_Files([] { Write_Pushover_Results(); });
  const Lines& r = out.report;
  // The narrow layout drops the two depth columns and joins the rest with four spaces. Values are
  // printed as kept, with only the unit labels switched.
  ASSERT_EQ(r.size(), 21u);
  EXPECT_EQ(r[10], At_56("Minimum pushover deflection", "= " + Real(0.1, 12) + " m"));
  EXPECT_EQ(r[12], At_56("Axial thrust force for pushover analysis", "= " + Real(25000.0, 12) + " kN"));
  EXPECT_EQ(r[17], Joined({" Number ", " Condition", "  meters  ", "    kN    ", "kN-m (abs)", " kN (abs) "}, "    "));
  EXPECT_EQ(r[20], Joined({field::I(2, 5) + "   ", " Free-head", Real(0.2, 10), Real(2000.0, 10), Real(40000.0, 10),
                           Real(2200.0, 10)},
                          "    "));
  // The record still carries both depths, unscaled.
  EXPECT_EQ(out.plot[2].substr(70, 30), field::ES(120.0, 15, 7) + field::ES(24.0, 15, 7));
  EXPECT_EQ(out.plot[2].substr(104),
            "Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), PO Shear(kN), X Mmax(m), X MaxV(m)");
}

// The least and the greatest deflection of user-defined steps, wherever they stand in
// the series.
TEST_F(PushoverResultsTest, UserDefinedDeflectionsGiveTheirLeastAndGreatest) {
  struct Case {
    std::vector<double> points;
    double least, greatest;
  };
  const Case cases[] = {
      {{0.1, 0.3}, 0.1, 0.3},
      {{0.2, 0.5, 0.05, 0.3}, 0.05, 0.5},
      {{0.25}, 0.25, 0.25},
      {{-0.2, 0.1}, -0.2, 0.1},
  };
  for (const Case& c : cases) {
    const int32_t n = static_cast<int32_t>(c.points.size());
    Keep_Steps(0, n, 0);
    PushoverControl& p = g_PushoverControl;
    // Distribution 2 takes the range from the user-defined deflections instead of the fixture's
    // minimum and maximum.
    p.i_PO_Distribution = 2;
    for (int32_t k = 1; k <= n; ++k) p.rd_PO_User_Deflection(k) = c.points[static_cast<std::size_t>(k - 1)];
    p.rd_PO_User_Deflection(n + 1) = 9.0;  // beyond the count: not a step
    const ResultFiles out = Capture_Files([] { Write_Pushover_Results(); });
    ASSERT_GT(out.report.size(), 11u);
    EXPECT_EQ(out.report[10], At_56("Minimum pushover deflection", "= " + Real(c.least, 12) + " in")) << n;
    EXPECT_EQ(out.report[11], At_56("Maximum pushover deflection", "= " + Real(c.greatest, 12) + " in")) << n;
  }
}

// examples/pipe-pile-stiffness-pushover-buckling-si.inp pushed to the user-defined
// deflections 0.1 and 0.3 m.
TEST(PushoverResultsRun, UserDefinedDeflectionsPrintTheirLeastAndGreatest) {
  EngineRun run(RunScope::Whole);
  const RunResult r = run.Run(File_With_Lines(std::string(TARNO_EXAMPLES_DIR) + "/pipe-pile-stiffness-pushover-buckling-si.inp",
                                              {{61, "2"}, {62, "2"}, {63, "0.1"}, {64, "0.3"}, {65, "2000.0"}}));
  ASSERT_EQ(r.code, 0);
  // The step-count line is found by exact text, so the two lines after it must be the minimum and
  // then the maximum.
  const auto at = std::find(r.report.begin(), r.report.end(),
                            At_56("Number of push-over steps", "=            2"));
  ASSERT_NE(at, r.report.end());
  // The full run prints these values with six decimals in a 12-character field.
  EXPECT_EQ(*(at + 1), At_56("Minimum pushover deflection", "=     0.100000 m"));
  EXPECT_EQ(*(at + 2), At_56("Maximum pushover deflection", "=     0.300000 m"));
}

TEST_F(PushoverResultsTest, UnknownFixityGivesNoRows) {
  Keep_Steps(3, 2, 0);
  // With fixity 3 and distribution 5, the methods heading is followed by an empty line instead of
  // method lines.
  g_PushoverControl.i_PO_Distribution = 5;
  const ResultFiles out = Capture_Files([] { Write_Pushover_Results(); });
  EXPECT_EQ(out.report[5], "Computation Methods Used for Push-over Analyses:");
  EXPECT_EQ(out.report[6], "");
  EXPECT_EQ(out.report.back().substr(0, 8), "--------");
  EXPECT_EQ(out.plot.size(), 1u);
}

TEST_F(PushoverResultsTest, NothingWithoutAPushover) {
  // The fixture turns the pushover on, so it is switched off here after setup.
  g_Options.b_ComputePushover = false;
  Keep_Steps(0, 2, 0);
  const ResultFiles out = Capture_Files([] { Write_Pushover_Results(); });
  // Even with steps kept, nothing is written to either file.
  EXPECT_TRUE(out.report.empty());
  EXPECT_TRUE(out.plot.empty());
}

}  // namespace
}  // namespace tarno::test
