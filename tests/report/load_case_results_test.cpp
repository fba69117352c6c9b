/*
 * Tests Write_Load_Case_Results on piles that the ResultsTest fixture and Solve_Case set up and
 * solve. Capture_Files collects the report, plot and message lines. The expectations describe a
 * default pile of 41 nodes at 2.5 ft with soil springs of 1000 and EI 1.0e10. Besides the report
 * text, the tests check the case's values kept in g_CaseSummary and g_CaseResults: head values,
 * maxima and their depths, per-section maxima and soil reactions. They also cover the unit
 * systems, the narrow report, the printing increment, summary-only and stiffness-matrix runs, an
 * out-of-range case number, LRFD combinations and soil movement. Every test solves or lays out a
 * pile before writing, because the writer reads the node table g_Nodes.
 */
#include "report/load_case_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "analysis/node_response.h"
#include "analysis/pile_harness.h"
#include "core/fortran_format.h"
#include "model/analysis_options.h"
#include "model/case_results.h"
#include "model/load_case.h"
#include "model/lrfd.h"
#include "model/lrfd_factored_loads.h"
#include "model/pile_node.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "model/soil_side.h"
#include "model/solution_step.h"
#include "model/stiffness_matrix.h"
#include "report/results_test_support.h"
#include "support/run_harness.h"

namespace tarno::test {
namespace {

using Lines = std::vector<std::string>;

class LoadCaseResultsTest : public ResultsTest {};

// The 80-dash rule above and below the chapter title.
const std::string kRule(80, '-');

// The lines from the first equal to text, count of them.
Lines From(const Lines& lines, const std::string& text, std::size_t count) {
  // The result has up to count lines from the first exact match, fewer near the end of the report,
  // and is empty when nothing matches.
  for (std::size_t k = 0; k < lines.size(); ++k)
    if (lines[k] == text) return Lines(lines.begin() + static_cast<long>(k),
                                       lines.begin() + static_cast<long>(std::min(lines.size(), k + count)));
  return {};
}

bool Has_Line(const Lines& lines, const std::string& text) { return !From(lines, text, 1).empty(); }

// Report lines that begin with prefix.
std::size_t Count_Starting(const Lines& lines, const std::string& prefix) {
  std::size_t n = 0;
  for (const std::string& l : lines)
    if (l.rfind(prefix, 0) == 0) ++n;
  return n;
}

// The rows of the node table: the lines after its dash line up to the next empty line.
Lines Table_Rows(const Lines& lines) {
  std::size_t k = 0;
  while (k < lines.size() && lines[k].rfind("---------- ", 0) != 0 && lines[k].rfind("-----------  ", 0) != 0) ++k;
  Lines rows;
  for (++k; k < lines.size() && !lines[k].empty(); ++k) rows.push_back(lines[k]);
  return rows;
}

TEST_F(LoadCaseResultsTest, SolvedElasticPileGivesTheCaseChapterAndKeepsItsSummary) {
  // Solve_Case returns the iteration count, which the writer prints in the summary as "Number of
  // iterations".
  const int32_t k = Solve_Case(kShearAndMoment, 1000.0, 0.0);
  // Walk_Nodes gives the expected head shear, head slope, maximum moment and its depth, computed
  // apart from the writer.
  const Walk walk = Walk_Nodes();
  const ResultFiles out = Capture_Files([&] { Write_Load_Case_Results(1, k); });
  const Lines& r = out.report;

  const Lines head = {"",
                      "",
                      kRule,
                      "                 Computed Values of Pile Loading and Deflection",
                      "                   for Lateral Loading for Load Case Number 1",
                      kRule,
                      "",
                      "Pile-head conditions are Shear and Moment (Loading Type 1)",
                      "",
                      "Shear force at pile head                               =       1000.0 lbs",
                      "Applied moment at pile head                            =          0.0 in-lbs",
                      "Axial thrust load on pile head                         =          0.0 lbs",
                      "",
                      "   Depth    Deflect.    Bending     Shear      Slope      Total     Bending   Soil Res.  Soil "
                      "Spr.  Distrib. ",
                      "     X          y       Moment      Force        S       Stress    Stiffness      p        Es*h "
                      "    Lat. Load",
                      "   feet      inches     in-lbs       lbs      radians     psi*      in-lb^2    lb/inch    lb/inch "
                      "   lb/inch ",
                      "---------- ---------- ---------- ---------- ---------- ---------- ---------- ---------- ---------- "
                      "----------"};
  ASSERT_GE(r.size(), head.size());
  EXPECT_EQ(Lines(r.begin(), r.begin() + static_cast<long>(head.size())), head);

  // The head row: depth 0, deflection, moment, shear, slope, stress, EI, soil reaction
  // -Es y, Es h/2 at the head, no distributed load.
  const PileNodeTable& nodes = g_Nodes;
  const double y1 = nodes.rd_Node_Deflection(1);
  const double h = nodes.rd_Increment_Length;
  // A row is ten 10-wide fields joined by single blanks, 109 characters. At the head the moment
  // and stress are 0, because no moment or axial load is applied, and the spring term is 1000
  // times half an increment.
  std::string row1 = Real(0.0, 10);
  for (double v : {y1, 0.0, walk.head_shear, walk.head_slope, 0.0, 1.0e10, -1000.0 * y1, 1000.0 * h / 2, 0.0})
    row1 += " " + Real(v, 10);
  const Lines rows = Table_Rows(r);
  // With the default printing increment there is one row per node, 41 in all.
  ASSERT_EQ(rows.size(), 41u);
  EXPECT_EQ(rows[0], row1);

  // The depth of the maximum moment is kept in inches and printed in feet, hence the division by
  // 12. The maximum shear is the applied 1000 at depth 0.
  const Lines tail = {"",
                      "* The above values of total stress are combined axial and bending stresses. ",
                      "",
                      "",
                      "Output Verification: Computed forces and moments are within specified convergence limits.",
                      "",
                      "",
                      "Output Summary for Load Case No. 1:",
                      "",
                      "Pile-head deflection             = " + Real(y1, 14) + " inches",
                      "Computed slope at pile head      = " + Real(walk.head_slope, 14) + " radians",
                      "Maximum bending moment           = " + Real(walk.max_moment, 14) + " inch-lbs",
                      "Maximum shear force              = " + Real(1000.0, 14) + " lbs",
                      "Depth of maximum bending moment  = " + Real(walk.depth_of_max_moment / 12.0, 14) +
                          " feet below pile head",
                      "Depth of maximum shear force     = " + Real(0.0, 14) + " feet below pile head",
                      "Number of iterations             = " + field::I(k, 14),
                      "Number of zero deflection points = " + field::I(5, 14),
                      ""};
  ASSERT_GE(r.size(), tail.size());
  EXPECT_EQ(Lines(r.end() - static_cast<long>(tail.size()), r.end()), tail);

  // The kept summary is the walk of the solution; the head shear is the applied one.
  const CaseSummary& cs = g_CaseSummary;
  // The kept head values must equal the printed ones exactly, not just closely.
  EXPECT_EQ(cs.rd_Case_Head_Deflection(1), y1);
  EXPECT_EQ(cs.rd_Case_Head_Rotation(1), walk.head_slope);
  EXPECT_NEAR(cs.rd_Case_Head_Shear(1), 1000.0, 1e-6);
  EXPECT_EQ(cs.rd_Case_Max_Moment(1), walk.max_moment);
  EXPECT_EQ(cs.rd_Case_Depth_Max_Moment(1), walk.depth_of_max_moment);
  EXPECT_NEAR(cs.rd_Case_Max_Shear(1), 1000.0, 1e-6);
  EXPECT_EQ(cs.rd_Case_Depth_Max_Shear(1), 0.0);

  // Soil reactions -Es y over the tributary lengths balance the head shear.
  double reaction = 0;
  for (int32_t i = 1; i <= nodes.i_Number_of_Nodes; ++i) {
    EXPECT_EQ(nodes.rd_Node_Soil_Reaction(i), -1000.0 * nodes.rd_Node_Deflection(i));
    EXPECT_EQ(g_CaseResults.rd_Case_Node_Soil_Reaction(i, 1), nodes.rd_Node_Soil_Reaction(i));
    // The end nodes carry half an increment and the others a whole one. The reactions summed this
    // way must come to -1000, opposing the 1000 lb head shear.
    reaction += (i == 1 || i == nodes.i_Number_of_Nodes ? h / 2 : h) * nodes.rd_Node_Soil_Reaction(i);
  }
  EXPECT_NEAR(reaction, -1000.0, 1e-6);
  // With one section, that section's maximum is the pile's maximum, which lies at node 3.
  EXPECT_EQ(g_CaseResults.rd_Case_Section_Max_Moment(1, 1), walk.max_moment);
  EXPECT_EQ(g_CaseResults.i_Case_Section_Max_Moment_Node(1, 1), 3);

  // Plot: Line 9 for case 1, then one Line 10 per node.
  ASSERT_EQ(out.plot.size(), 42u);
  // The header fields give 1 load, 41 nodes and units 1, which is USCS.
  EXPECT_EQ(out.plot[0], Plot_Line("    1   41    1", "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI"));
  // plot[2] belongs to node 2, whose depth is one increment h in inches. Each value is a 15-wide E
  // field with 7 decimals.
  EXPECT_EQ(out.plot[2], Plot_Line(field::ES(h, 15, 7) + field::ES(nodes.rd_Node_Deflection(2), 15, 7) +
                                       field::ES(g_CaseResults.rd_Case_Node_Moment(2, 1), 15, 7) +
                                       field::ES(g_CaseResults.rd_Case_Node_Shear(2, 1), 15, 7) +
                                       field::ES(nodes.rd_Node_Soil_Reaction(2), 15, 7) + field::ES(1.0e10, 15, 7),
                                   "Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)"));
  // A solved case writes nothing to the message file.
  EXPECT_TRUE(out.messages.empty());
}

TEST_F(LoadCaseResultsTest, SIRunWritesSIUnits) {
  // Units 2 is SI. Type 5 is a 0.01 m displacement with zero rotation and a 10 kN axial load.
  Set_Full_Analysis(2);
  const int32_t k = Solve_Case(kDeflectionAndSlope, 0.01, 0.0, 10.0);
  const ResultFiles out = Capture_Files([&] { Write_Load_Case_Results(1, k); });
  EXPECT_EQ(From(out.report, "Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)", 4),
            (Lines{"Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)",
                   "Displacement of pile head                              =     0.010000 meters",
                   "Rotation of pile head                                  =    0.000E+00 radians",
                   "Axial load on pile head                                =       10.000 kN"}));
  std::string units;
  // The SI unit row is ten 10-character fields joined by single blanks, the same layout as the
  // wide USCS row.
  for (const char* u : {"  meters  ", "  meters  ", "   kN-m   ", "    kN    ", "  radians ", "   kPa*   ",
                        "  kN-m^2  ", "   kN/m   ", "   kN/m   ", "   kN/m   "})
    units += (units.empty() ? "" : " ") + std::string(u);
  EXPECT_TRUE(Has_Line(out.report, units));
  EXPECT_EQ(Count_Starting(out.report, "Pile-head deflection             = "), 1u);
  EXPECT_TRUE(Has_Line(out.report, "Pile-head deflection             = " + Real(0.01, 14) + " meters"));
  // The label on node 1's plot line, from column 104 onward, names the SI units.
  EXPECT_EQ(out.plot[1].substr(104), "Line 10(  1) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)");
}

TEST_F(LoadCaseResultsTest, PileHeadConditionBlocksFollowTheLoadType) {
  struct Case {
    int32_t units, type;
    double c1, c2, thrust;
    Lines expected;
  };
  // Between a rotation of 5e-11 and one of 1e-10 the note changes from fixed head to rotated head.
  // Type 3 has no blank line after its title and writes "lb" for the shear. The SI cases print
  // three decimals.
  const Case cases[] = {
      {1, 2, 500.0, 5e-11, 100.0,
       {"Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)", "",
        "Shear force at pile head                               =        500.0 lbs",
        "Rotation of pile head                                  =    0.500E-10 radians",
        "Axial load at pile head                                =        100.0 lbs", "",
        "(Zero slope for this load indicates fixed-head conditions)", ""}},
      {1, 2, 500.0, 1e-10, 100.0,
       {"Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)", "",
        "Shear force at pile head                               =        500.0 lbs",
        "Rotation of pile head                                  =    0.100E-09 radians",
        "Axial load at pile head                                =        100.0 lbs", "",
        "(Non-zero slope for this load does indicates rotated pile-head condition)", ""}},
      {1, 3, 500.0, 1.0e8, 0.0,
       {"Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)",
        "Shear force at pile head                               =        500.0 lb",
        "Rotational stiffness                                   =  100000000.0 in-lb/rad",
        "Axial load at pile head                                =          0.0 lbs", ""}},
      {2, 4, 0.005, 12.5, 3.0,
       {"Pile-head conditions are Displacement and Moment (Loading Type 4)",
        "Displacement of pile head                              =     0.005000 meters",
        "Moment at pile head                                    =       12.500 kN-m",
        "Axial load at pile head                                =        3.000 kN", ""}},
      {2, 1, 2.0, -1.5, 0.0,
       {"Pile-head conditions are Shear and Moment (Loading Type 1)", "",
        "Shear force at pile head                               =        2.000 kN",
        "Applied moment at pile head                            =       -1.500 kN-m",
        "Axial thrust load on pile head                         =        0.000 kN", ""}},
  };
  for (const Case& c : cases) {
    Set_Full_Analysis(c.units);
    g_Options.b_PrintNarrowReport = true;
    const int32_t k = Solve_Case(c.type, c.c1, c.c2, c.thrust);
    const ResultFiles out = Capture_Files([&] { Write_Load_Case_Results(1, k); });
    EXPECT_EQ(Lines(out.report.begin() + 7, out.report.begin() + 7 + static_cast<long>(c.expected.size())),
              c.expected)
        << "type " << c.type;
  }
}

TEST_F(LoadCaseResultsTest, NarrowReportPrintsSixColumnsAndNoNotes) {
  g_Options.b_PrintNarrowReport = true;
  const int32_t k = Solve_Case(kShearAndMoment, 1000.0, 0.0);
  const ResultFiles out = Capture_Files([&] { Write_Load_Case_Results(1, k); });
  // Each title one column right inside its 11 columns, 2 blanks after every column.
  const Lines table = From(out.report, "    Depth      Deflect.      Bending       Shear      Soil Res.     Bending   ", 5);
  ASSERT_EQ(table.size(), 5u);
  EXPECT_EQ(table[1], "      X            y         Moment        Force          p        Stiffness  ");
  EXPECT_EQ(table[2], "    feet        inches       in-lbs         lbs        lb/inch      in-lb^2   ");
  EXPECT_EQ(table[3], "-----------  -----------  -----------  -----------  -----------  -----------  ");
  const PileNodeTable& nodes = g_Nodes;
  const double y1 = nodes.rd_Node_Deflection(1);
  EXPECT_EQ(table[4], Real(0.0, 11) + "  " + Real(y1, 11) + "  " + Real(0.0, 11) + "  " + Real(1000.0, 11) + "  " +
                          Real(-1000.0 * y1, 11) + "  " + Real(1.0e10, 11) + "  ");
  // The narrow report leaves out the footnotes that start with "* ".
  EXPECT_EQ(Count_Starting(out.report, "* "), 0u);
}

TEST_F(LoadCaseResultsTest, PrintingIncrementChoosesTheRows) {
  struct Case {
    int32_t increment;
    std::vector<double> depths_ft;  // of the rows printed (41 nodes at 2.5 ft)
  };
  // The pile is 100 ft long. An increment of 10 prints every tenth node, 25 ft apart, and 15
  // prints every fifteenth, 37.5 ft apart. Zero or a negative increment prints only the head row.
  const Case cases[] = {
      {10, {0.0, 25.0, 50.0, 75.0, 100.0}},  // the tip is printed: 40 is a multiple of 10
      {15, {0.0, 37.5, 75.0}},               // the tip is not
      {0, {0.0}},
      {-3, {0.0}},
  };
  for (const Case& c : cases) {
    g_Options.i_Printing_Increment = c.increment;
    const int32_t k = Solve_Case(kShearAndMoment, 1000.0, 0.0);
    const ResultFiles out = Capture_Files([&] { Write_Load_Case_Results(1, k); });
    std::vector<double> printed;
    // The first 10 characters of a row are its depth in feet.
    for (const std::string& row : Table_Rows(out.report)) printed.push_back(std::stod(row.substr(0, 10)));
    EXPECT_EQ(printed, c.depths_ft) << "increment " << c.increment;
    // The printing increment thins only the report. The plot keeps all 42 lines.
    EXPECT_EQ(out.plot.size(), 42u);
  }
}

// A pile of 4 increments with no load: the node values are then set directly.
void Lay_Out_Small_Pile() {
  // A pile of 4 increments has nodes 1 to 5, and the deflection tables also hold node 6 below the
  // tip.
  TestPile pile;
  pile.increments = 4;
  Lay_Out_Pile(pile);
  g_LoadCases.i_Number_of_Load_Cases = 1;
  g_LoadCases.i_Load_Type(1) = kShearAndMoment;
}

// The "(none)" result for a missing label makes a failed comparison show a readable value.
std::string Summary_Line(const Lines& report, const std::string& label) {
  for (const std::string& l : report)
    if (l.rfind(label, 0) == 0) return l.substr(label.size());
  return "(none)";
}

TEST_F(LoadCaseResultsTest, ZeroDeflectionPointsCountStrictSignChanges) {
  struct Case {
    std::vector<double> y;  // nodes 1..5 and the node below the tip
    int32_t points;
  };
  // Only a change from strictly positive to strictly negative counts, or the reverse. A zero
  // between 1 and -1 breaks both pairs, giving 0, and 1, -1, 1 gives two changes.
  const Case cases[] = {
      {{1, 1, 0, -1, -1, -1}, 0},  // the zero breaks both pairs
      {{1, -1, 1, 1, 1, 1}, 2},
      {{1, 1, 1, 1, 1, -1}, 1},  // between the tip and the node below it
  };
  for (const Case& c : cases) {
    Lay_Out_Small_Pile();
    // Deflections are scaled to thousandths of an inch. The index shifts by one because the vector
    // starts at 0.
    for (int32_t i = 1; i <= 6; ++i) g_Nodes.rd_Node_Deflection(i) = 1e-3 * c.y[static_cast<std::size_t>(i - 1)];
    const ResultFiles out = Capture_Files([] { Write_Load_Case_Results(1, 6); });
    EXPECT_EQ(Summary_Line(out.report, "Number of zero deflection points = "), field::I(c.points, 14));
  }
}

TEST_F(LoadCaseResultsTest, TinyDeflectionIsPrintedAsZeroButKept) {
  Lay_Out_Small_Pile();
  g_Nodes.rd_Node_Deflection(3) = 1e-21;
  const ResultFiles out = Capture_Files([] { Write_Load_Case_Results(1, 6); });
  // The second field, one blank and 10 wide, prints the 1e-21 deflection as zero.
  EXPECT_EQ(Table_Rows(out.report)[2].substr(10, 11), " " + Real(0.0, 10));
  ASSERT_EQ(out.plot.size(), 6u);
  // The plot's second 15-wide field shows zero as well.
  EXPECT_EQ(out.plot[3].substr(15, 15), field::ES(0.0, 15, 7));
  // The kept case result holds the unrounded 1e-21.
  EXPECT_EQ(g_CaseResults.rd_Case_Node_Deflection(3, 1), 1e-21);
}

TEST_F(LoadCaseResultsTest, CaseWithoutMomentReportsItsMaximaAtThePileHead) {
  int32_t k = Solve_Case(kShearAndMoment, 1000.0, 0.0);
  Capture_Files([&] { Write_Load_Case_Results(1, k); });
  ASSERT_GT(g_CaseSummary.rd_Case_Depth_Max_Moment(1), 0.0);
  // Case 2 has no load at all: every moment and shear is 0.
  k = Solve_Case(kShearAndMoment, 0.0, 0.0, 0.0, 2);
  const ResultFiles out = Capture_Files([&] { Write_Load_Case_Results(2, k); });
  EXPECT_EQ(g_CaseSummary.rd_Case_Depth_Max_Moment(2), 0.0);
  EXPECT_EQ(g_CaseSummary.rd_Case_Depth_Max_Shear(2), 0.0);
  // With every moment 0, the printed depth of the maximum is the head.
  EXPECT_EQ(Summary_Line(out.report, "Depth of maximum bending moment  = "), Real(0.0, 14) + " feet below pile head");
}

TEST_F(LoadCaseResultsTest, SectionMaximaNameANodeOfTheirSection) {
  int32_t k = Solve_Case(kShearAndMoment, 1000.0, 0.0);
  // Two sections: nodes 1..20 and 21..41.
  PileNodeTable& nodes = g_Nodes;
  // The pile is split into two sections after solving. Only the writer's per-section maxima depend
  // on the split.
  for (int32_t i = 21; i <= 41; ++i) nodes.i_SectionOfNode(i) = 2;
  nodes.i_BottomNodeOfSection(1) = 20;
  nodes.i_TopNodeOfSection(2) = 21;
  nodes.i_BottomNodeOfSection(2) = 41;
  g_Pile.i_Number_of_Sections = 2;
  Capture_Files([&] { Write_Load_Case_Results(1, k); });
  int32_t deepest = 21;
  for (int32_t i = 22; i <= 41; ++i)
    if (std::fabs(g_CaseResults.rd_Case_Node_Moment(i, 1)) > std::fabs(g_CaseResults.rd_Case_Node_Moment(deepest, 1)))
      deepest = i;
  EXPECT_EQ(g_CaseResults.i_Case_Section_Max_Moment_Node(2, 1), deepest);
  EXPECT_EQ(g_CaseResults.rd_Case_Section_Max_Moment(2, 1), g_CaseResults.rd_Case_Node_Moment(deepest, 1));
  // The largest shear of section 1 is the applied head shear at node 1.
  EXPECT_EQ(g_CaseResults.i_Case_Section_Max_Shear_Node(1, 1), 1);

  // Without any moment or shear each section keeps its own top node.
  k = Solve_Case(kShearAndMoment, 0.0, 0.0, 0.0, 2);
  // The section of nodes 21 to 41 is set to 2 again after the new solve.
  for (int32_t i = 21; i <= 41; ++i) nodes.i_SectionOfNode(i) = 2;
  Capture_Files([&] { Write_Load_Case_Results(2, k); });
  EXPECT_EQ(g_CaseResults.i_Case_Section_Max_Moment_Node(2, 2), 21);
  EXPECT_EQ(g_CaseResults.i_Case_Section_Max_Shear_Node(2, 2), 21);
  EXPECT_EQ(g_CaseResults.i_Case_Section_Max_Moment_Node(1, 2), 1);
}

TEST_F(LoadCaseResultsTest, SummaryOnlyWritesNoReportButPlotsAndKeepsTheCase) {
  // Summary-only mode writes no report lines, yet the plot keeps all 42 lines and the case's
  // summary and node results are still stored.
  g_Options.b_PrintSummaryOnly = true;
  const int32_t k = Solve_Case(kShearAndMoment, 1000.0, 0.0);
  const ResultFiles out = Capture_Files([&] { Write_Load_Case_Results(1, k); });
  EXPECT_TRUE(out.report.empty());
  EXPECT_EQ(out.plot.size(), 42u);
  EXPECT_EQ(g_CaseSummary.rd_Case_Head_Deflection(1), g_Nodes.rd_Node_Deflection(1));
  EXPECT_EQ(g_CaseResults.rd_Case_Node_Deflection(41, 1), g_Nodes.rd_Node_Deflection(41));
}

TEST_F(LoadCaseResultsTest, StiffnessStepKeepsOnlyItsHeadValues) {
  g_Options.b_PrintSummaryOnly = true;
  // A stiffness-matrix step keeps its head deflection, slope, moment and shear in the K tables and
  // also its head rotation, writes no report or plot, and raises no error.
  b_Kmatrix_Run = true;
  // A step beyond the load cases' tables: nothing but the head values may be kept.
  const int32_t step = 150;
  const int32_t k = Solve_Case(kDeflectionAndSlope, 0.02, 0.0, 0.0, step);
  // The load-case count is raised to 202 after the solve, which places step 150 inside it.
  g_LoadCases.i_Number_of_Load_Cases = 202;
  const Walk walk = Walk_Nodes();
  const ResultFiles out = Capture_Files([&] { Write_Load_Case_Results(step, k); });
  EXPECT_TRUE(out.report.empty());
  EXPECT_TRUE(out.plot.empty());
  EXPECT_EQ(i_Error_Number, 0);
  const CaseSummary& cs = g_CaseSummary;
  EXPECT_EQ(cs.rd_Case_K_Head_Deflection(step), g_Nodes.rd_Node_Deflection(1));
  EXPECT_EQ(cs.rd_Case_K_Head_Slope(step), walk.head_slope);
  EXPECT_EQ(cs.rd_Case_K_Head_Moment(step), walk.head_moment);
  EXPECT_EQ(cs.rd_Case_K_Head_Shear(step), walk.head_shear);
  EXPECT_EQ(cs.rd_Case_Head_Rotation(step), walk.head_slope);
}

TEST_F(LoadCaseResultsTest, CaseNumberWithoutASummaryRowIsAnInternalError) {
  const int32_t k = Solve_Case(kShearAndMoment, 1000.0, 0.0);
  // Case 205 has no summary row. 208 is 200 plus the runtime error number, printed as "Runtime
  // Error No. 8", and no plot lines are written.
  const ResultFiles out = Capture_Files([&] { Write_Load_Case_Results(205, k); });
  EXPECT_EQ(i_Error_Number, 208);
  EXPECT_TRUE(Has_Line(out.report, "**** Runtime Error No. 8 ****"));
  EXPECT_TRUE(out.plot.empty());
}

TEST_F(LoadCaseResultsTest, LrfdCombinationIsShownWithItsNameAndFactoredLoads) {
  g_Options.b_UseLRFD = true;
  const int32_t k = Solve_Case(kShearAndMoment, 1500.0, 20000.0, 3000.0);
  // The head block takes its values from the factored LRFD loads. The title calls the case an LRFD
  // load case, and the combination name is padded to 256 characters.
  g_LoadCases.i_Load_Type(1) = 0;  // LRFD runs read no LOADING rows
  g_LrfdCombinations.s_LRFD_Combination_Name(1) = "Strength I";
  g_LrfdFactoredLoads.rd_LRFD_Factored_Shear(1) = 1500.0;
  g_LrfdFactoredLoads.rd_LRFD_Factored_Moment(1) = 20000.0;
  g_LrfdFactoredLoads.rd_LRFD_Factored_Axial(1) = 3000.0;
  const ResultFiles out = Capture_Files([&] { Write_Load_Case_Results(1, k); });
  const Lines expected = {"                 for Lateral Loading for LRFD Load Case Number 1",
                          kRule,
                          "",
                          "",
                          "Load Case No. 1:  " + Padded("Strength I", 256),
                          "",
                          "",
                          "Pile-head conditions are Shear and Moment (Loading Type 1)",
                          "",
                          "Shear force at pile head                               =       1500.0 lbs",
                          "Applied moment at pile head                            =      20000.0 in-lbs",
                          "Axial thrust load on pile head                         =       3000.0 lbs"};
  EXPECT_EQ(Lines(out.report.begin() + 4, out.report.begin() + 4 + static_cast<long>(expected.size())), expected);
}

TEST_F(LoadCaseResultsTest, SoilReactionTakesTheSoilMovementOfTheCase) {
  Solve_Case(kShearAndMoment, 1000.0, 0.0);
  PileNodeTable& nodes = g_Nodes;
  const int32_t n = nodes.i_Number_of_Nodes;
  // The soil moves with the pile, and a distributed load of 5 lb/in acts along it.
  for (int32_t i = 1; i <= n; ++i) nodes.rd_SoilMove_AtNode(i) = nodes.rd_Node_Deflection(i);
  g_Options.b_UseDistributedLoading_One = true;
  // Index 0 of g_DistLoads holds the one profile used for every case when
  // b_UseDistributedLoading_One is set. Its two points give 5 lb/in from the head to the pile's
  // length.
  g_DistLoads.i_DistLoad_Num_Points(0) = 2;
  g_DistLoads.rd_DistLoad_Depth(1, 0) = 0.0;
  g_DistLoads.rd_DistLoad_Value(1, 0) = 5.0;
  g_DistLoads.rd_DistLoad_Depth(2, 0) = g_Pile.rd_Pile_Length;
  g_DistLoads.rd_DistLoad_Value(2, 0) = 5.0;

  struct Case {
    bool one, all;
    int32_t case_points;
    double reaction_at_node_10;  // with y = ys the movement form leaves -q
  };
  const double y10 = nodes.rd_Node_Deflection(10);
  // The soil movement applies with the "one" flag, or with the "all" flag only when case 1 has
  // profile points. Otherwise node 10's reaction stays -1000 times its deflection.
  const Case cases[] = {
      {false, false, 0, -1000.0 * y10},
      {true, false, 0, -5.0},
      {false, true, 2, -5.0},    // the case's own profile acts as well
      {false, true, 0, -1000.0 * y10},  // ALL without a profile for the case
  };
  for (const Case& c : cases) {
    g_Options.b_UseSoilMovement_One = c.one;
    g_Options.b_UseSoilMovement_All = c.all;
    g_SoilMovements.i_SoilMove_NumPoints(1) = c.case_points;
    Capture_Files([] { Write_Load_Case_Results(1, 6); });
    EXPECT_NEAR(nodes.rd_Node_Soil_Reaction(10), c.reaction_at_node_10, 1e-12) << c.one << c.all << c.case_points;
  }
}

}  // namespace
}  // namespace tarno::test
