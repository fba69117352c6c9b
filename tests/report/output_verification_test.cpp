/*
 * Checks the equilibrium check that ends each load-case report. The largest moment and force
 * imbalances kept in g_Verify decide whether the report gets the confirmation line or a warning
 * block, with a second warning block in the message file. Some tests solve a real case and write
 * its results. Others lay out a pile at rest, seed g_Verify's maxima and close the chain through
 * one of the two verify entry points. Expected text comes from helpers for the US customary report
 * warning and the message warning; the SI report block is written out inline.
 */
#include "report/output_verification.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "analysis/pile_harness.h"
#include "core/fortran_format.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/output_verification.h"
#include "model/pile_node.h"
#include "report/load_case_results.h"
#include "report/results_test_support.h"

namespace tarno::test {
namespace {

using Lines = std::vector<std::string>;

// Adds nothing to ResultsTest, so every test here starts from that fixture's setup.
class OutputVerificationTest : public ResultsTest {};

// Tests match this line exactly, so any change to its wording has to be made here as well.
const std::string kConfirmation =
    "Output Verification: Computed forces and moments are within specified convergence limits.";

// Compares whole lines, not substrings; an empty list gives false.
bool Has_Line(const Lines& lines, const std::string& text) {
  for (const std::string& l : lines)
    if (l == text) return true;
  return false;
}

// A pile of 10 increments at rest (no deflection, no load) whose chain is closed with
// the given maxima already found: the tip segment adds nothing to them.
ResultFiles Close_Chain_With(double moment, double force, int32_t verify_number = 1) {
  TestPile pile;
  pile.increments = 10;
  Lay_Out_Pile(pile);
  return Capture_Files([&] {
    // The maxima are seeded inside the capture, after the pile is laid out, so the verify call
    // continues from them. Nodes 9 and 4 are the numbers that later show as "at node 9" and "at
    // node 4" in the message warning.
    OutputVerification& v = g_Verify;
    v.rd_Max_Moment_Imbalance = moment;
    v.i_Node_Max_Moment_Imbalance = 9;
    v.rd_Max_Force_Imbalance = force;
    v.i_Node_Max_Force_Imbalance = 4;
    // verify_number picks the entry point; the verdict test runs both with the same inputs and
    // expects the same outcome.
    if (verify_number == 1)
      Verify_Output_Equilibrium(12, 1);
    else
      Verify_Output_Equilibrium_2(12, 1);
  });
}

// The report's warning block in US customary units. moment and force arrive already formatted, so
// the caller sets their width, as with Real(x, 12).
Lines Report_Warning_USCS(const std::string& moment, const std::string& force) {
  return {"",
          "",
          "**** Warning - POSSIBLE Solution ERROR 5501 ****",
          "",
          "Problem: The force and moment imbalances may be too large for a good solution.",
          "",
          "The cause of the imbalance may be due to extreme changes in magnitude",
          "of nonlinear bending stiffness within three nodal points of the top of the pile",
          "which may affect the finite difference computation of shear force.",
          "",
          "Solution: Please examine curves and printed output for deflection, moment, ",
          "shear force, and number of iterations to determine if computed values are ",
          "reasonable. If the shear force shows large changes, increase the number of ",
          "pile increments and repeat the analysis.",
          "",
          "Maximum internal moment imbalance for pile        = " + moment + " in-lbs",
          "Maximum internal lateral force imbalance for pile = " + force + " lbs"};
}

// The message-file block is shared by both unit systems. Only the headline and the value strings
// differ, and the value strings carry their own units and node numbers.
Lines Message_Warning(const std::string& headline, const std::string& moment, const std::string& force) {
  return {"",
          "",
          headline,
          "",
          "Force and moment imbalances may be too large for a good solution.",
          "",
          "The cause of the imbalance may be due to extreme changes in magnitude",
          "of nonlinear bending stiffness within three nodal points of the top of the pile",
          "which may affect the finite difference computation of shear force.",
          "",
          "Please examine curves and printed output for deflection, moment, shear force,",
          "and number of iterations to determine if computed values are reasonable.",
          "If the shear force shows large changes, increase the number of nodal points",
          "(pile increments) and repeat the analysis.",
          "",
          "Maximum internal moment imbalance for pile solution         = " + moment,
          "Maximum internal lateral force imbalance for pile  solution = " + force};
}

TEST_F(OutputVerificationTest, SolvedPilesAreInBalance) {
  struct Case {
    int32_t type;
    double c1, c2, thrust;
  };
  // Covers load types 1 to 5, some with axial thrust, so that every head condition is checked for
  // balance.
  const Case cases[] = {
      {1, 1000.0, 50000.0, 0.0}, {1, 1000.0, 0.0, 200000.0}, {2, 1000.0, 0.0, 100000.0},
      {3, 1000.0, 1.0e9, 0.0},   {4, 0.05, 10000.0, 0.0},    {5, 0.05, 0.001, 50000.0},
  };
  for (const Case& c : cases) {
    // The index Solve_Case returns is passed on as the second argument of Write_Load_Case_Results.
    const int32_t k = Solve_Case(c.type, c.c1, c.c2, c.thrust);
    const ResultFiles out = Capture_Files([&] { Write_Load_Case_Results(1, k); });
    // Rounding of a solution whose moments reach about 1e5 in-lb.
    EXPECT_LT(std::fabs(g_Verify.rd_Max_Moment_Imbalance), 1e-6) << "type " << c.type;
    EXPECT_LT(std::fabs(g_Verify.rd_Max_Force_Imbalance), 1e-6) << "type " << c.type;
    // A balanced solution must also write the confirmation line, not just leave small imbalances.
    EXPECT_TRUE(Has_Line(out.report, kConfirmation)) << "type " << c.type;
  }
}

TEST_F(OutputVerificationTest, LoadTheSolutionDidNotCarryShowsAsImbalance) {
  const int32_t k = Solve_Case(kShearAndMoment, 1000.0, 0.0);
  // 0.1 lb/in more at node 20: the segments next to it lose their balance.
  const double h = g_Nodes.rd_Increment_Length;
  const double extra = 0.1;
  g_Nodes.rd_Node_Load_Term(20) += extra;
  const ResultFiles out = Capture_Files([&] { Write_Load_Case_Results(1, k); });
  const OutputVerification& v = g_Verify;
  // The moment balance of a segment takes its upper node's load over half the segment.
  EXPECT_NEAR(v.rd_Max_Moment_Imbalance, h * h * extra / 2, 1e-6);
  // The reported node is two above the index of the changed node (20 gives 22), as in the
  // not-a-number test, where node 10 gives 12.
  EXPECT_EQ(v.i_Node_Max_Moment_Imbalance, 22);
  EXPECT_NEAR(v.rd_Max_Force_Imbalance, h * extra / 2, 1e-6);
  // Both neighbouring segments gain the same force imbalance, h × 0.1 / 2, so the test accepts
  // either node.
  EXPECT_TRUE(v.i_Node_Max_Force_Imbalance == 21 || v.i_Node_Max_Force_Imbalance == 22);
  EXPECT_FALSE(Has_Line(out.report, kConfirmation));
  EXPECT_TRUE(Has_Line(out.report, "**** Warning - POSSIBLE Solution ERROR 5501 ****"));
  // The message file uses 550 where the report uses 5501, with the same capitals.
  EXPECT_TRUE(Has_Line(out.messages, "**** Warning - POSSIBLE Solution ERROR 550 ****"));
}

TEST_F(OutputVerificationTest, VerdictComparesTheMomentImbalanceWithTheLimitOfTheUnits) {
  struct Case {
    int32_t units;
    double moment;
    bool within;
  };
  // The comparison uses the absolute value: -1.0 passes in US units and 1.0000001 fails, so that
  // limit is 1.0. The SI limit lies between 0.00011298 and 0.000113.
  const Case cases[] = {
      {1, 1.0, true},         {1, -1.0, true},        {1, 1.0000001, false},
      {2, 0.00011298, true},  {2, 0.000113, false},   {2, -0.5, false},
  };
  for (const Case& c : cases)
    for (int32_t verify_number : {1, 2}) {
      // Units are set again on every pass, so each case runs in its own unit system whatever the
      // last one left.
      Set_Full_Analysis(c.units);
      const ResultFiles out = Close_Chain_With(c.moment, 0.0, verify_number);
      EXPECT_EQ(Has_Line(out.report, kConfirmation), c.within) << c.units << " " << c.moment;
      // The message file gets the warning only when the report drops the confirmation.
      EXPECT_EQ(out.messages.empty(), c.within) << c.units << " " << c.moment;
    }
}

TEST_F(OutputVerificationTest, ForceImbalanceNeverDecides) {
  const ResultFiles out = Close_Chain_With(0.5, 1.0e6);
  // A force imbalance of 1e6 still yields exactly a blank line, the confirmation and a blank line.
  EXPECT_EQ(out.report, (Lines{"", kConfirmation, ""}));
}

TEST_F(OutputVerificationTest, SummaryOnlyAndStiffnessRunsWriteOnlyTheWarning) {
  for (bool summary_only : {true, false}) {
    Set_Full_Analysis(1);
    g_Options.b_PrintSummaryOnly = summary_only;
    // The two flags are switched together, so one pass tests a summary-only run and the other a
    // K-matrix run.
    g_Options.b_ComputeKmatrix = !summary_only;
    // Within the limit these runs write nothing at all, not even the confirmation.
    EXPECT_TRUE(Close_Chain_With(1.0, 0.0).report.empty());
    EXPECT_EQ(Close_Chain_With(2.5, -3.25).report, Report_Warning_USCS(Real(2.5, 12), Real(-3.25, 12)));
  }
}

TEST_F(OutputVerificationTest, WarningBlocksOfAUSCustomaryRun) {
  // With no Set_Full_Analysis call, the fixture's run writes US customary units.
  const ResultFiles out = Close_Chain_With(2.5, -3.25);
  EXPECT_EQ(out.report, Report_Warning_USCS(Real(2.5, 12), Real(-3.25, 12)));
  // Values in the message file are field::E with width 12 and 5 digits, followed by the nodes
  // Close_Chain_With seeded.
  EXPECT_EQ(out.messages, Message_Warning("**** Warning - POSSIBLE Solution ERROR 550 ****",
                                          field::E(2.5, 12, 5) + " in-lbs at node 9",
                                          field::E(-3.25, 12, 5) + " lbs at node 4"));
}

TEST_F(OutputVerificationTest, WarningBlocksOfAnSIRun) {
  Set_Full_Analysis(2);
  const ResultFiles out = Close_Chain_With(0.25, 12.0);
  // The SI block differs from the US one in the headline's capitals, the "top three nodal points"
  // wording, m-kN and kN, and a blank line after each maximum.
  const Lines report = {"",
                        "",
                        "**** Warning - Possible Solution Error 5501 ****",
                        "",
                        "Force and moment imbalances may be too large for a good solution.",
                        "",
                        "The cause of the imbalance may be due to extreme changes in magnitude",
                        "of nonlinear bending stiffness within the top three nodal points of the pile",
                        "which may affect the finite difference computation of shear force.",
                        "",
                        "Please examine curves and printed output for deflection, moment, shear force,",
                        "and number of iterations to determine if computed values are reasonable.",
                        "If the shear force shows large changes, increase the number of nodal points",
                        "(pile increments) and repeat the analysis.",
                        "",
                        "Maximum internal moment imbalance for pile        = " + Real(0.25, 12) + " m-kN",
                        "",
                        "Maximum internal lateral force imbalance for pile = " + Real(12.0, 12) + " kN",
                        ""};
  EXPECT_EQ(out.report, report);
  EXPECT_EQ(out.messages, Message_Warning("**** Warning - Possible Solution Error 550 ****",
                                          field::E(0.25, 12, 5) + " m-kN at node 9",
                                          field::E(12.0, 12, 5) + " kN at node 4"));
}

TEST_F(OutputVerificationTest, ImbalanceThatIsNotANumberIsBeyondTheLimit) {
  TestPile pile;
  pile.increments = 10;
  Lay_Out_Pile(pile);
  // A soil modulus without a value next to the tip.
  g_Nodes.rd_Node_Es(10) = std::numeric_limits<double>::quiet_NaN();
  // Writing the results runs the verification itself, so g_Verify ends with the NaN that the pile
  // produces.
  const ResultFiles out = Capture_Files([] { Write_Load_Case_Results(1, 6); });
  // A NaN imbalance fails the within-limit test, so the warning is written in place of the
  // confirmation.
  EXPECT_FALSE(Has_Line(out.report, kConfirmation));
  EXPECT_TRUE(Has_Line(out.report, "**** Warning - POSSIBLE Solution ERROR 5501 ****"));
  EXPECT_TRUE(std::isnan(g_Verify.rd_Max_Moment_Imbalance));
  // As with node 20 giving 22 above, the NaN at index 10 is reported at nodes 12 and 11.
  EXPECT_EQ(g_Verify.i_Node_Max_Moment_Imbalance, 12);
  EXPECT_EQ(g_Verify.i_Node_Max_Force_Imbalance, 11);
}

}  // namespace
}  // namespace tarno::test
