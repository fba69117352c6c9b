/*
 * Checks the pile-head stiffness matrix chapter in two ways. Directly, on head values placed in
 * g_CaseSummary. Through a solved stiffness run, where it follows the last load case. Keep_Steps
 * stores the steps: the first half are zero-rotation steps and the second half zero-deflection
 * steps. The chapter divides head shear and moment by deflection or rotation, prints the two
 * tables, writes a count record and one record per pair of steps to the plot file, and keeps each
 * term in g_KMatrix. The ResultsTest fixture restores the global tables afterwards.
 */
#include "report/stiffness_matrix_chapter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/pile_harness.h"
#include "core/fortran_format.h"
#include "model/analysis_controls.h"
#include "model/analysis_options.h"
#include "model/case_results.h"
#include "model/load_case.h"
#include "model/stiffness_matrix.h"
#include "report/load_case_results.h"
#include "report/results_test_support.h"
#include "support/run_harness.h"

namespace tarno::test {
namespace {

using Lines = std::vector<std::string>;

// Inheriting gives each TEST_F here ResultsTest's SetUp and TearDown.
class StiffnessMatrixChapterTest : public ResultsTest {};

struct HeadValues {
  double y, slope, shear, moment;
};

// Head values of the steps 1..2n.
void Keep_Steps(const std::vector<HeadValues>& steps) {
  CaseSummary& cs = g_CaseSummary;
  for (std::size_t k = 0; k < steps.size(); ++k) {
    // Case-summary rows are indexed from 1, so step k sits in row k + 1.
    const auto row = static_cast<long>(k + 1);
    cs.rd_Case_K_Head_Deflection(row) = steps[k].y;
    cs.rd_Case_K_Head_Slope(row) = steps[k].slope;
    cs.rd_Case_K_Head_Shear(row) = steps[k].shear;
    cs.rd_Case_K_Head_Moment(row) = steps[k].moment;
  }
  // Integer division: six steps give three points, and an odd last step would be dropped.
  g_StiffnessControl.i_Kmatrix_Num_Points = static_cast<int32_t>(steps.size() / 2);
}

std::string Row(std::initializer_list<double> values) {
  std::string s;
  // Each table cell is a 13-character field with the point.
  for (double v : values) s += Real(v, 13);
  return s;
}

std::string Undefined() { return "    Undefined"; }

// Plot-file fields are 15 characters wide, so eight values take 120 characters.
std::string ES(double v) { return field::ES(v, 15, 7); }

TEST_F(StiffnessMatrixChapterTest, ThreePointsGiveTheChapterAndPairedRecords) {
  // Method 1 adds the line naming load case 1 under the method heading.
  g_StiffnessControl.i_Kmatrix_Method = 1;
  // Step 1 gives K22 = |2000/0.1| = 20000 and K32 = |-50000/0.1| = 500000. Step 4 gives K23 =
  // 400/0.001 = 400000 and K33 = 90000/0.001 = 9e7. Shear and moment print as absolute values.
  // Deflection keeps its sign (-0.2), but rotation prints unsigned (0.002).
  Keep_Steps({{0.1, 0.0, 2000.0, -50000.0},
              {-0.2, 0.0, -3000.0, 80000.0},
              {0.4, 0.0, 5000.0, -120000.0},
              {0.0, 0.001, 400.0, -90000.0},
              {0.0, -0.002, -700.0, 170000.0},
              {0.0, 0.004, 1200.0, -300000.0}});
  const ResultFiles out = Capture_Files([] { Write_Pile_Head_Stiffness_Matrix(); });
  const std::string rule(80, '-');
  const std::string dashes = "  -----------  -----------  -----------  -----------  -----------  -----------";
  const Lines expected = {
      "",
      "",
      rule,
      "                       Computed Pile-head Stiffness Matrix Values   ",
      "                      K[2,2], K[2,3], K[3,2], K[3,3] for Pile Head  ",
      rule,
      "",
      "Computation Method Used for Pile-head Stiffnesses",
      "-------------------------------------------------",
      "",
      "  Computations Based Maximum Displacements Computed in Load Case 1",
      "",
      "",
      "  The K[2,2] and K[3,2] stiffnesses are computed using the zero rotation and ",
      "  shear pile-head condition. ",
      "",
      "  K[2,2] = abs(Shear Reaction/Top y)",
      "  K[3,2] = abs(Moment Reaction/Top y)",
      "",
      "    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,2]       K[3,2]  ",
      "   Deflection    Rotation   Shear Reac.   Mom. Reac.      V/y          M/y    ",
      "     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. ",
      dashes,
      Row({0.1, 0.0, 2000.0, 50000.0, 20000.0, 500000.0}),
      Row({-0.2, 0.0, 3000.0, 80000.0, 15000.0, 400000.0}),
      Row({0.4, 0.0, 5000.0, 120000.0, 12500.0, 300000.0}),
      "",
      "  The K[2,3] and K[3,3] stiffnesses are computed using the zero displacment and ",
      "  moment pile-head condition. ",
      "",
      "  K[2,3] = abs(Shear Reaction/Top Rotation) ",
      "  K[3,3] = abs(Moment Reaction/Top Rotation)",
      "",
      "    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,3]       K[3,3]  ",
      "   Deflection    Rotation   Shear Reac.   Mom. Reac.     V/rot.       M/rot.  ",
      "     inches       radians       lbs         in-lbs       lb/rad     in-lb/rad ",
      dashes,
      Row({0.0, 0.001, 400.0, 90000.0, 400000.0, 90000000.0}),
      Row({0.0, 0.002, 700.0, 170000.0, 350000.0, 85000000.0}),
      Row({0.0, 0.004, 1200.0, 300000.0, 300000.0, 75000000.0}),
      ""};
  EXPECT_EQ(out.report, expected);

  // Record k pairs the k-th zero-rotation step with the k-th zero-deflection step.
  const std::string label = "  Line 15: V, M, K22, K23, K32, K33, ytop, theta";
  ASSERT_EQ(out.plot.size(), 4u);
  EXPECT_EQ(out.plot[0], Plot_Line("    3", "Line 14: Number of stiffness matrix K-values computed"));
  // Record 2 takes V, y and K22/K32 from step 2, and M, theta and K23/K33 from step 5. Terms are
  // in the label's order K22, K23, K32, K33, and y is written unsigned as 0.2.
  EXPECT_EQ(out.plot[2], ES(3000.0) + ES(170000.0) + ES(15000.0) + ES(350000.0) + ES(400000.0) + ES(85000000.0) +
                             ES(0.2) + ES(0.002) + label);
  // Terms are indexed by step: step 6 gives 300000/0.004 = 7.5e7.
  EXPECT_NEAR(g_KMatrix.rd_K33(6), 75000000.0, 1e-6);
}

// A term whose head deflection (or rotation) is 0 has no value: "Undefined" in its table,
// with a note under that table alone, 0 in "Line 15" and in its term, and counted.
TEST_F(StiffnessMatrixChapterTest, ZeroHeadDeflectionOrRotationLeavesTheTermWithoutValue) {
  g_StiffnessControl.i_Kmatrix_Method = 2;
  // Steps 3 and 4 are the zero-deflection steps, and their rotation is 0.
  Keep_Steps({{0.1, 0.0, 2000.0, -50000.0}, {0.2, 0.0, 3000.0, -80000.0}, {0.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}});
  const ResultFiles out = Capture_Files([] { Write_Pile_Head_Stiffness_Matrix(); });
  const std::string no_terms = Row({0.0, 0.0, 0.0, 0.0}) + Undefined() + Undefined();
  std::size_t rows = 0;
  for (const std::string& l : out.report) rows += l == no_terms;
  // Both zero-deflection steps print zeros and two "Undefined" cells.
  EXPECT_EQ(rows, 2u);
  EXPECT_TRUE(Holds_Block(out.report, {no_terms, no_terms,
                                       "  Undefined: a step whose Top Rotation is 0 moved the pile head by nothing,",
                                       "  and gives K[2,3] and K[3,3] no value."}));
  // Both zero-rotation steps have a nonzero y, so no note follows the first table.
  EXPECT_FALSE(Holds_Block(out.report, {"  Undefined: a step whose Top y is 0 moved the pile head by nothing, and"}));
  // K23 and K33 of two steps make four terms without value.
  EXPECT_EQ(g_KMatrix.i_Terms_Without_Value, 4);
  ASSERT_EQ(out.plot.size(), 3u);
  // The first record pairs step 1 with step 3. Its M, K23, K33 and theta are 0.
  EXPECT_EQ(out.plot[1].substr(0, 120), std::string(ES(2000.0)) + ES(0.0) + ES(20000.0) + ES(0.0) + ES(500000.0) +
                                            ES(0.0) + ES(0.1) + ES(0.0));
  EXPECT_EQ(g_KMatrix.rd_K23(3), 0.0);
  EXPECT_EQ(g_KMatrix.rd_K33(4), 0.0);
}

TEST_F(StiffnessMatrixChapterTest, UnitSystemsOtherThanUSCustomaryPrintSIHeadings) {
  for (int32_t units : {2, 3}) {
    Set_Full_Analysis(units);
    g_Options.IUNITS = units;
    g_StiffnessControl.i_Kmatrix_Method = 7;  // no method line
    Keep_Steps({{0.01, 0.0, 20.0, 5.0}, {0.0, 0.01, 5.0, 8.0}});
    const Lines r = Capture_Files([] { Write_Pile_Head_Stiffness_Matrix(); }).report;
    // With method 7, the slot that method 1 fills with the load-case line is blank instead, so the
    // chapter has 35 lines.
    ASSERT_EQ(r.size(), 35u);
    EXPECT_EQ(r[9], "");
    EXPECT_EQ(r[10], "");
    // The unit row of the zero-rotation table; the lines checked next are the zero-deflection
    // table's heading and unit rows.
    EXPECT_EQ(r[19], "     meters       radians       kN          kN-m          kN/m        kN-m/m  ");
    EXPECT_EQ(r[30], "   Deflection    Rotation   Shear Reac.   Mom. React.    V/rot.       M/rot.  ");
    EXPECT_EQ(r[31], "     meters       radians       kN           kN-m        kN/rad      kN-m/rad ");
  }
}

// The stiffness steps of a linear elastic pile, solved and reported as the stiffness
// analysis does: steps 1..n with zero head rotation, n+1..2n with zero head deflection.
TEST_F(StiffnessMatrixChapterTest, LastStiffnessStepOfALinearPileWritesConstantReciprocalStiffnesses) {
  const int32_t n = 3;
  g_StiffnessControl.i_Kmatrix_Num_Points = n;
  g_StiffnessControl.i_Kmatrix_Method = 2;
  // With these two flags, the load-case results of every step except the last write nothing, and
  // the last writes the stiffness chapter.
  g_Options.b_PrintSummaryOnly = true;
  b_Kmatrix_Run = true;
  std::vector<ResultFiles> outs;
  for (int32_t s = 1; s <= 2 * n; ++s) {
    // Steps 1..3 impose deflections of 0.01, 0.02 and 0.03 with zero slope. Steps 4..6 impose
    // slopes of 0.0001 to 0.0003 with zero deflection.
    const double level = s <= n ? s : s - n;
    const int32_t k = s <= n ? Solve_Case(kDeflectionAndSlope, 0.01 * level, 0.0, 0.0, s, 400)
                             : Solve_Case(kDeflectionAndSlope, 0.0, 0.0001 * level, 0.0, s, 400);
    // Solve_Case only raises the case count to s, so it is set to 2n here before each step's
    // results are written.
    g_LoadCases.i_Number_of_Load_Cases = 2 * n;
    outs.push_back(Capture_Files([&] { Write_Load_Case_Results(s, k); }));
  }
  for (int32_t s = 0; s < 2 * n - 1; ++s) {
    EXPECT_TRUE(outs[static_cast<std::size_t>(s)].report.empty());
    EXPECT_TRUE(outs[static_cast<std::size_t>(s)].plot.empty());
  }
  const ResultFiles& last = outs.back();
  ASSERT_FALSE(last.report.empty());
  EXPECT_EQ(last.report[3], "                       Computed Pile-head Stiffness Matrix Values   ");
  // One count record plus one record per pair of steps.
  EXPECT_EQ(last.plot.size(), 1u + n);

  // A linear pile has one stiffness at every level.
  const StiffnessMatrixTerms& km = g_KMatrix;
  for (int32_t k = 2; k <= n; ++k) {
    EXPECT_NEAR(km.rd_K22(k) / km.rd_K22(1), 1.0, 1e-9);
    EXPECT_NEAR(km.rd_K32(k) / km.rd_K32(1), 1.0, 1e-9);
    EXPECT_NEAR(km.rd_K23(n + k) / km.rd_K23(n + 1), 1.0, 1e-9);
    EXPECT_NEAR(km.rd_K33(n + k) / km.rd_K33(n + 1), 1.0, 1e-9);
  }
  // Against the semi-infinite elastic beam on a Winkler foundation (beta L = 15):
  // K22 = 4 EI b^3, K32 = K23 = 2 EI b^2, K33 = 2 EI b, b = (Es / 4 EI)^(1/4). The
  // difference scheme is of second order: (b h)^2 is 1.4e-3 at 400 increments.
  const double ei = 1.0e10;
  // b = (1000/4e10)^(1/4) ≈ 0.01257 per inch, and b·1200 ≈ 15. The step length is 1200/400 = 3, so
  // (b·3)^2 ≈ 1.42e-3 and the tolerance is about 2.8e-3.
  const double b = std::pow(1000.0 / (4 * ei), 0.25);
  const double tolerance = 2 * std::pow(b * 3.0, 2);
  // The expected K22 is 4·1e10·b^3, about 79500 lb/in.
  EXPECT_NEAR(km.rd_K22(1) / (4 * ei * b * b * b), 1.0, tolerance);
  EXPECT_NEAR(km.rd_K32(1) / (2 * ei * b * b), 1.0, tolerance);
  EXPECT_NEAR(km.rd_K23(n + 1) / (2 * ei * b * b), 1.0, tolerance);
  EXPECT_NEAR(km.rd_K33(n + 1) / (2 * ei * b), 1.0, tolerance);
}

}  // namespace
}  // namespace tarno::test
