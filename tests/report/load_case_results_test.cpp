#include "report/load_case_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include "analysis/node_response.h"
#include "analysis/pile_harness.h"
#include "engine/fortran_format.h"
#include "model/analysis_options.h"
#include "model/case_results.h"
#include "model/load_case.h"
#include "model/lrfd.h"
#include "model/lrfd_factored_loads.h"
#include "model/pile_node.h"
#include "model/pile_section.h"
#include "model/soil_side.h"
#include "model/solution_step.h"
#include "model/stiffness_matrix.h"
#include "report/results_test_support.h"
#include "support/run_harness.h"

namespace tarno::test {
namespace {

using Lines = std::vector<std::string>;

class LoadCaseResultsTest : public ResultsTest {};

const std::string kRule(80, '-');

// The lines from the first equal to text, count of them.
Lines From(const Lines& lines, const std::string& text, std::size_t count) {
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
  const int32_t k = Solve_Case(kShearAndMoment, 1000.0, 0.0);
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
  std::string row1 = Real(0.0, 10);
  for (double v : {y1, 0.0, walk.head_shear, walk.head_slope, 0.0, 1.0e10, -1000.0 * y1, 1000.0 * h / 2, 0.0})
    row1 += " " + Real(v, 10);
  const Lines rows = Table_Rows(r);
  ASSERT_EQ(rows.size(), 41u);
  EXPECT_EQ(rows[0], row1);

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
    reaction += (i == 1 || i == nodes.i_Number_of_Nodes ? h / 2 : h) * nodes.rd_Node_Soil_Reaction(i);
  }
  EXPECT_NEAR(reaction, -1000.0, 1e-6);
  EXPECT_EQ(g_CaseResults.rd_Case_Section_Max_Moment(1, 1), walk.max_moment);
  EXPECT_EQ(g_CaseResults.i_Case_Section_Max_Moment_Node(1, 1), 3);

  // Plot: Line 9 for case 1, then one Line 10 per node.
  ASSERT_EQ(out.plot.size(), 42u);
  EXPECT_EQ(out.plot[0], Plot_Line("    1   41    1", "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI"));
  EXPECT_EQ(out.plot[2], Plot_Line(field::ES(h, 15, 7) + field::ES(nodes.rd_Node_Deflection(2), 15, 7) +
                                       field::ES(g_CaseResults.rd_Case_Node_Moment(2, 1), 15, 7) +
                                       field::ES(g_CaseResults.rd_Case_Node_Shear(2, 1), 15, 7) +
                                       field::ES(nodes.rd_Node_Soil_Reaction(2), 15, 7) + field::ES(1.0e10, 15, 7),
                                   "Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)"));
  EXPECT_TRUE(out.messages.empty());
}

TEST_F(LoadCaseResultsTest, SIRunWritesSIUnits) {
  Set_Full_Analysis(2);
  const int32_t k = Solve_Case(kDeflectionAndSlope, 0.01, 0.0, 10.0);
  const ResultFiles out = Capture_Files([&] { Write_Load_Case_Results(1, k); });
  EXPECT_EQ(From(out.report, "Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)", 4),
            (Lines{"Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)",
                   "Displacement of pile head                              =     0.010000 meters",
                   "Rotation of pile head                                  =    0.000E+00 radians",
                   "Axial load on pile head                                =       10.000 kN"}));
  std::string units;
  for (const char* u : {"  meters  ", "  meters  ", "   kN-m   ", "    kN    ", "  radians ", "   kPa*   ",
                        "  kN-m^2  ", "   kN/m   ", "   kN/m   ", "   kN/m   "})
    units += (units.empty() ? "" : " ") + std::string(u);
  EXPECT_TRUE(Has_Line(out.report, units));
  EXPECT_EQ(Count_Starting(out.report, "Pile-head deflection             = "), 1u);
  EXPECT_TRUE(Has_Line(out.report, "Pile-head deflection             = " + Real(0.01, 14) + " meters"));
  EXPECT_EQ(out.plot[1].substr(104), "Line 10(  1) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)");
}

TEST_F(LoadCaseResultsTest, PileHeadConditionBlocksFollowTheLoadType) {
  struct Case {
    int32_t units, type;
    double c1, c2, thrust;
    Lines expected;
  };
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
  EXPECT_EQ(Count_Starting(out.report, "* "), 0u);
}

TEST_F(LoadCaseResultsTest, PrintingIncrementChoosesTheRows) {
  struct Case {
    int32_t increment;
    std::vector<double> depths_ft;  // of the rows printed (41 nodes at 2.5 ft)
  };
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
    for (const std::string& row : Table_Rows(out.report)) printed.push_back(std::stod(row.substr(0, 10)));
    EXPECT_EQ(printed, c.depths_ft) << "increment " << c.increment;
    EXPECT_EQ(out.plot.size(), 42u);
  }
}

}  // namespace
}  // namespace tarno::test
