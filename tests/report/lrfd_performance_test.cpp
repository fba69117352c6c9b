/*
 * Checks the LRFD pile-head performance summary against a fixture written into the global model
 * tables: four sections of three nodes each and two load combinations. SetUp fills in node depths,
 * capacities, resistance factors and the maxima of each section. Each test may change a few of
 * those globals, captures the report of Write_Pile_Head_Response_Summary or
 * Write_LRFD_Performance_Table, and compares exact lines built from the same column helpers. The
 * wide layout is checked row by row and the narrow layout as two tables, followed by the
 * critical-case blocks and the warning counts; TearDown puts back the node and section fields that
 * SetUp changed.
 */
#include "report/lrfd_performance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/fortran_format.h"
#include "model/analysis_options.h"
#include "model/case_results.h"
#include "model/load_case.h"
#include "model/lrfd.h"
#include "model/lrfd_factored_loads.h"
#include "model/lrfd_performance.h"
#include "model/moment_curvature_table.h"
#include "model/pile_node.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "model/warning_registry.h"
#include "report/pile_head_summary.h"
#include "report/results_test_support.h"
#include "section/study_thrusts.h"

namespace tarno::test {
namespace {

using Lines = std::vector<std::string>;

// Pads a 10-character heading or cell with one space on each side, giving the 12-character width
// that every numeric column has, as kBlank12 and the 12-dash rules show.
std::string Centred(const std::string& text) { return " " + text + " "; }
const std::string kBlank12(12, ' ');

// Places gap between neighbouring cells only, never before the first or after the last; the wide
// table is joined with one space and the narrow tables with four.
std::string Joined(const std::vector<std::string>& cells, const std::string& gap) {
  std::string s;
  for (std::size_t k = 0; k < cells.size(); ++k) s += (k == 0 ? "" : gap) + cells[k];
  return s;
}

// Looks for a whole line equal to text, starting at start, and returns lines.size() when nothing
// matches, so callers compare the result with r.size() or guard it with ASSERT_LT before indexing
// from it.
std::size_t Index_Of(const Lines& lines, const std::string& text, std::size_t start = 0) {
  for (std::size_t k = start; k < lines.size(); ++k)
    if (lines[k] == text) return k;
  return lines.size();
}

// Four sections of three nodes each (12 in apart): 1 a drilled shaft with a shear
// capacity, 2 an elastic section, 3 an elastic-plastic circular section without a shear
// capacity, 4 a tapered elastic-plastic section; two combinations.
class LrfdPerformanceTest : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    g_Options.b_UseLRFD = true;
    g_Pile.i_Number_of_Sections = 4;
    PileNodeTable& nodes = g_Nodes;
    nodes.i_Number_of_Nodes = 12;
    // Section s spans nodes 3s-2 to 3s, so section 1 is nodes 1..3 and section 4 is nodes 10..12,
    // and every node is told its section.
    for (int32_t s = 1; s <= 4; ++s) {
      nodes.i_TopNodeOfSection(s) = 3 * s - 2;
      nodes.i_BottomNodeOfSection(s) = 3 * s;
      for (int32_t k = 3 * s - 2; k <= 3 * s; ++k) nodes.i_SectionOfNode(k) = s;
    }
    // Node k lies at 12(k-1) inches: node 3 at 24 in (2.00 ft), node 11 at 120 in (10.00 ft) and
    // node 12 at 132 in (11.00 ft), the depths that the critical blocks print.
    for (int32_t k = 1; k <= 12; ++k) nodes.rd_Node_Depth(k) = 12.0 * (k - 1);
    g_Sections(1).i_Section_Type = kDrilledShaft;
    // Factored by 0.75 this gives the 750 lbs of section 1's combination-1 row, and factored by
    // 0.9 it gives the 900 lbs of the critical shear block in the last shear test.
    g_Sections(1).rd_Shear_Capacity = 1000.0;
    // The first row expects a capacity of 900000, which is 0.9 × this 1.0e6; setting it to zero is
    // what makes the zero-capacity test's fraction Infinite.
    g_MCTable.rd_NomMomentCap(1, 1) = 1.0e6;
    g_Sections(2).i_Section_Type = kElastic;
    // Section 3 has neither a section shear capacity nor node shear capacities, so its shear
    // columns are expected to read N/A.
    g_Sections(3).i_Section_Type = kElasticPlastic;
    g_Sections(3).i_Elastic_Shape = 2;
    g_Sections(4).i_Section_Type = kElasticPlastic;
    g_Sections(4).i_Elastic_Shape = 1;
    // The tapered section is expected to be checked node by node against the node capacities
    // below, and the critical blocks note that it is tapered.
    g_Sections(4).b_Section_Tapered = true;
    g_Sections(4).rd_Shear_Capacity = 1000.0;
    // Only nodes 7..12 carry values. Section 3 takes the plastic moment of one node (node 8 in
    // combination 1: 0.9 × 500000 = 450000), while section 4 divides the moment at each of nodes
    // 10..12 by that node's own factored capacity.
    const double plastic[] = {0, 0, 0, 0, 0, 0, 400000.0, 500000.0, 450000.0, 400000.0, 500000.0, 250000.0};
    // Factored by 0.75, nodes 10..12 give 750, 375 and 75 lbs. Against the shears 100, -400 and 50
    // set below, the fractions are 0.133, 1.0667 and 0.667, so node 11 fails at 400/375.
    const double shear_capacity[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1000.0, 500.0, 100.0};
    for (int32_t k = 1; k <= 12; ++k) {
      nodes.rd_Node_Plastic_Moment(k) = plastic[k - 1];
      nodes.rd_Node_Shear_Capacity(k) = shear_capacity[k - 1];
    }

    g_LoadCases.i_Number_of_Load_Cases = 2;
    LrfdCombination& comb = g_LrfdCombinations;
    comb.i_Number_of_LRFD_Combinations = 2;
    // Each combination uses a different pair of factors, so every capacity differs between the two
    // combinations: 0.9 and 0.75 here, 0.75 and 0.9 in combination 2.
    comb.rd_LRFD_Moment_Resistance_Factor(1) = 0.9;
    comb.rd_LRFD_Shear_Resistance_Factor(1) = 0.75;
    comb.rd_LRFD_Moment_Resistance_Factor(2) = 0.75;
    comb.rd_LRFD_Shear_Resistance_Factor(2) = 0.9;
    // The name is longer than the 45-character name column, and the rows expect only its first 45
    // characters (name1).
    comb.s_LRFD_Combination_Name(1) = "Strength I with a name longer than the forty-five characters of the column";
    comb.s_LRFD_Combination_Name(2) = "Service";
    // Both combinations point to thrust 1, the only unique thrust counted below; the thrust-index
    // tests set combination 2's index to 0 so that it falls outside.
    g_LrfdFactoredLoads.i_LRFD_Thrust_Index(1) = 1;
    g_LrfdFactoredLoads.i_LRFD_Thrust_Index(2) = 1;
    g_AxialThrusts.i_Number_of_Unique_Axial_Thrusts = 1;
    Make_Curve_List();
    // These fill the last two numeric columns of every row of combination 1.
    g_CaseSummary.rd_Case_Head_Deflection(1) = 0.35;
    g_CaseSummary.rd_Case_Head_Rotation(1) = -0.004;

    // Combination 1: the shaft reaches its moment capacity exactly, the circular
    // section 0.9999 of it; the tapered section's shear fails at node 11.
    Section_Maxima(1, 1, 900000.0, 2, 600.0, 1);
    // Section 2 is elastic, so its maxima are only printed, next to Infinite capacities and N/A
    // results.
    Section_Maxima(2, 1, 12345.0, 5, -80.0, 4);
    // 449955 / 450000 = 0.9999, just under 1, so this section passes while section 1's exact 1.0
    // fails.
    Section_Maxima(3, 1, 449955.0, 8, 250.0, 7);
    // The moments 100000, 300000 and 200000 face 360000, 450000 and 225000, giving 0.278, 0.667
    // and 0.889. Node 12 therefore supplies the row's moment, even though node 11 carries the
    // largest moment.
    Node_Values(1, {100000.0, 300000.0, 200000.0}, {100.0, -400.0, 50.0});
    // Combination 2: the shaft's shear fails, the tapered section's moment at node 12.
    Section_Maxima(1, 2, -100000.0, 3, 950.0, 3);
    // Nothing develops here. The node of the maximum moment is node 7, the section's top node,
    // whose 0.75 × 400000 = 300000 the first test reads back.
    Section_Maxima(3, 2, 0.0, 7, 0.0, 7);
    // Only node 12 carries a moment: 240000 against 0.75 × 250000 = 187500 gives the 1.2800 of the
    // critical moment block, the greatest fraction in the fixture.
    Node_Values(2, {0.0, 0.0, 240000.0}, {0.0, 0.0, 0.0});
  }
  // Clears the node tables, the nominal capacity entry and the elastic shapes that SetUp wrote,
  // and only then runs the base teardown.
  void TearDown() override {
    for (int32_t s = 1; s <= 4; ++s) g_Nodes.i_TopNodeOfSection(s) = g_Nodes.i_BottomNodeOfSection(s) = 0;
    g_Nodes.i_SectionOfNode.fill(1);
    g_Nodes.rd_Node_Plastic_Moment.fill(0.0);
    g_Nodes.rd_Node_Shear_Capacity.fill(0.0);
    g_MCTable.rd_NomMomentCap(1, 1) = 0;
    for (int32_t s = 1; s <= 4; ++s) g_Sections(s).i_Elastic_Shape = 0;
    ResultsTest::TearDown();
  }

  // Writes the maximum moment and maximum shear of section s in combination c, each with its node,
  // into the global case results.
  static void Section_Maxima(int32_t s, int32_t c, double moment, int32_t moment_node, double shear,
                             int32_t shear_node) {
    CaseResults& cr = g_CaseResults;
    cr.rd_Case_Section_Max_Moment(s, c) = moment;
    cr.i_Case_Section_Max_Moment_Node(s, c) = moment_node;
    cr.rd_Case_Section_Max_Shear(s, c) = shear;
    cr.i_Case_Section_Max_Shear_Node(s, c) = shear_node;
  }
  // Moments and shears of the tapered section's nodes 10..12.
  static void Node_Values(int32_t c, std::vector<double> moments, std::vector<double> shears) {
    // Each vector needs at least three entries; entry k goes to node 10 + k.
    for (int32_t k = 0; k < 3; ++k) {
      g_CaseResults.rd_Case_Node_Moment(10 + k, c) = moments[static_cast<std::size_t>(k)];
      g_CaseResults.rd_Case_Node_Shear(10 + k, c) = shears[static_cast<std::size_t>(k)];
    }
  }
};

// Builds a resistance-factor cell: the factor in a 7-wide field with 2 decimals, three spaces to
// make 10, then centred to 12.
std::string Factor(double f) { return Centred(field::F(f, 7, 2) + "   "); }

TEST_F(LrfdPerformanceTest, WideTableChecksEveryCombinationAndSection) {
  const ResultFiles out = Capture_Files([] { Write_Pile_Head_Response_Summary(); });
  const Lines& r = out.report;
  // This is the wide table's first heading line. Every later check is an offset from it: the rows
  // of combination 1 at head+6..9, combination 2 from head+10, the fail count at head+15 and the
  // critical blocks from head+16.
  const std::size_t head = Index_Of(r, Joined({"    ", "       ", kBlank12, Centred(" Factored "), Centred("  Maximum "),
                                               Centred("Fact. Mom."), Centred(" Pass/Fail"), kBlank12,
                                               Centred(" Factored "), Centred("  Maximum "), Centred("Fac. Shear"),
                                               Centred(" Pass/Fail"), kBlank12, kBlank12, std::string(44, ' ')},
                                              " "));
  ASSERT_LT(head + 16, r.size());
  EXPECT_EQ(r[head + 3],
            Joined({" No.", "  No.  ", Centred("for Moment"), Centred("of Section"), Centred("in Section"),
                    Centred("in Section"), Centred("of Section"), Centred(" for Shear"), Centred("of Section"),
                    Centred("in Section"), Centred("in Section"), Centred("in Section"), Centred(" Developed"),
                    Centred(" Developed"), "        Name of Load Case Combination        "},
                   " "));
  EXPECT_EQ(r[head + 4], Joined({"    ", "       ", kBlank12, Centred("  in-lbs  "), Centred("  in-lbs  "), kBlank12,
                                 kBlank12, kBlank12, Centred("    lbs   "), Centred("    lbs   "), kBlank12, kBlank12,
                                 Centred("  inches  "), Centred("  Radians "), std::string(44, ' ')},
                                " "));
  EXPECT_EQ(r[head + 5], Joined({"----", "-------", std::string(12, '-'), std::string(12, '-'), std::string(12, '-'),
                                 std::string(12, '-'), std::string(12, '-'), std::string(12, '-'), std::string(12, '-'),
                                 std::string(12, '-'), std::string(12, '-'), std::string(12, '-'),
                                 std::string(12, '-'), std::string(12, '-'), std::string(45, '-')},
                                " "));
  // This is the first 45 characters of combination 1's name.
  const std::string name1 = "Strength I with a name longer than the forty-";
  const std::string pass = Centred("   Pass   ");
  const std::string fail = Centred("   FAIL   ");
  const std::string na = Centred("    N/A   ");
  const std::string infinite = Centred(" Infinite ");
  // A fraction of exactly 1.0 fails; the case number stands on the row of section 1 only.
  EXPECT_EQ(r[head + 6], Joined({"  1 ", "   1   ", Factor(0.9), Real(900000.0, 12), Real(900000.0, 12), Real(1.0, 12),
                                 fail, Factor(0.75), Real(750.0, 12), Real(600.0, 12), Real(0.8, 12), pass,
                                 Real(0.35, 12), Real(-0.004, 12), name1},
                                " "));
  // The elastic section is never checked.
  EXPECT_EQ(r[head + 7], Joined({"    ", "   2   ", Factor(0.9), infinite, Real(12345.0, 12), na, na, Factor(0.75),
                                 infinite, Real(-80.0, 12), na, na, Real(0.35, 12), Real(-0.004, 12), name1},
                                " "));
  // The circular elastic-plastic section: the capacity of the node of its maximum
  // moment; without a shear capacity its shear is not checked.
  EXPECT_EQ(r[head + 8], Joined({"    ", "   3   ", Factor(0.9), Real(450000.0, 12), Real(449955.0, 12),
                                 Real(0.9999, 12), pass, Factor(0.75), na, Real(250.0, 12), na, na, Real(0.35, 12),
                                 Real(-0.004, 12), name1},
                                " "));
  // The tapered section: the node with the greatest fraction of its own capacity.
  EXPECT_EQ(r[head + 9], Joined({"    ", "   4   ", Factor(0.9), Real(225000.0, 12), Real(200000.0, 12),
                                 Real(200000.0 / 225000.0, 12), pass, Factor(0.75), Real(375.0, 12), Real(-400.0, 12),
                                 Real(400.0 / 375.0, 12), fail, Real(0.35, 12), Real(-0.004, 12), name1},
                                " "));
  // Only the case number on combination 2's first row is checked; its failures show up in the
  // count and the critical blocks.
  EXPECT_EQ(r[head + 10].substr(0, 4), "  2 ");
  EXPECT_EQ(r[head + 14], "");
  // The four failures are section 1's moment and section 4's shear in combination 1, and section
  // 1's shear and section 4's moment in combination 2; each one raises a warning 400.
  EXPECT_EQ(r[head + 15], "4 LRFD load combinations have failed.");
  EXPECT_EQ(g_Warnings.i_Warning_Count(400), 4);
  EXPECT_EQ(g_LrfdPerformance.i_LRFD_Fail_Count, 4);

  // The critical moment is section 4 in combination 2 at 1.28, ahead of section 1's 1.0; the
  // critical shear is section 4 in combination 1 at 1.0667, ahead of section 1's 1.0556.
  const Lines critical = {"",
                          "",
                          "The load case and pile section with the greatest level of developed moment ",
                          "capacity:",
                          "",
                          "LRFD Load Case No.                    = 2",
                          "Pile Section No.                      = 4  (Note this section is tapered)",
                          "Node Number of Max. Developed Moment  = 12",
                          "Depth of Maximum Developed Moment     = 11.00 ft",
                          "Maximum Developed Bending Moment      = 240000. in-lbs",
                          "Factored Moment Capacity at Node      = 187500. in-lbs",
                          "Fraction of Allowable Moment Capacity = 1.2800",
                          "",
                          "",
                          "The load case and pile section with the greatest level of developed shear ",
                          "capacity:",
                          "",
                          "LRFD Load Case No.                    = 1",
                          "Pile Section No.                      = 4  (Note this section is tapered)",
                          "Node Number of Maximum Shear Force    = 11",
                          "Depth of Maximum Developed Shear      = 10.00 ft",
                          "Maximum Developed Shear Force         = -400.00 lbs",
                          "Factored Shear Capacity at Node       = 375.00 lbs",
                          "Fraction of Allowable Shear Capacity  = 1.0667"};
  EXPECT_EQ(Lines(r.begin() + static_cast<long>(head + 16), r.end()), critical);

  // The circular section without any moment in combination 2 takes its top node's capacity.
  EXPECT_EQ(g_LrfdPerformance.rd_LRFD_Moment_Capacity(3, 2), 0.75 * 400000.0);
}

TEST_F(LrfdPerformanceTest, NarrowReportWritesMomentAndShearTables) {
  g_Options.b_PrintNarrowReport = true;
  const Lines r = Capture_Files([] { Write_Pile_Head_Response_Summary(); }).report;
  // The moment and shear tables share this first heading line, so the shear table is found by
  // searching again from moment_head + 1.
  const std::size_t moment_head = Index_Of(
      r, Joined({"    ", "       ", kBlank12, Centred(" Factored "), Centred("  Maximum "), Centred(" Pass/Fail")}, "    "));
  ASSERT_LT(moment_head + 16, r.size());
  EXPECT_EQ(r[moment_head + 6], Joined({"  1 ", "   1   ", Factor(0.9), Real(900000.0, 12), Real(900000.0, 12),
                                        Centred("   FAIL   ")},
                                       "    "));
  // Each narrow table counts its own failures, two for moment and two for shear, while the
  // warnings still total four.
  EXPECT_EQ(r[moment_head + 15], "2 LRFD load combinations have failed.");
  EXPECT_EQ(r[moment_head + 16], "");
  const std::size_t shear_head = Index_Of(
      r, Joined({"    ", "       ", kBlank12, Centred(" Factored "), Centred("  Maximum "), Centred(" Pass/Fail")}, "    "),
      moment_head + 1);
  ASSERT_LT(shear_head + 15, r.size());
  EXPECT_EQ(r[shear_head + 3], Joined({" No.", "  No.  ", Centred(" for Shear"), Centred("of Section"),
                                       Centred("in Section"), Centred("in Section")},
                                      "    "));
  EXPECT_EQ(r[shear_head + 15], "2 LRFD load combinations have failed.");
  EXPECT_EQ(g_Warnings.i_Warning_Count(400), 4);
}

TEST_F(LrfdPerformanceTest, WithoutShearCapacityOfSectionOneOnlyMomentIsReported) {
  // With no shear capacity on section 1, the test expects the shear block to vanish and only the
  // two moment failures to warn, even though section 4 keeps its node shear capacities.
  g_Sections(1).rd_Shear_Capacity = 0;
  const Lines r = Capture_Files([] { Write_Pile_Head_Response_Summary(); }).report;
  EXPECT_EQ(Index_Of(r, "The load case and pile section with the greatest level of developed shear "), r.size());
  EXPECT_EQ(r.back(), "Fraction of Allowable Moment Capacity = 1.2800");
  EXPECT_EQ(g_Warnings.i_Warning_Count(400), 2);
}

TEST_F(LrfdPerformanceTest, NothingDevelopedKeepsTheFirstPairCritical) {
  // After Clear, the maximum nodes are set back to each section's top node, 3s-2, so that node
  // lookups stay inside their sections.
  g_CaseResults.Clear();
  for (int32_t s = 1; s <= 4; ++s)
    for (int32_t c = 1; c <= 2; ++c)
      g_CaseResults.i_Case_Section_Max_Moment_Node(s, c) = g_CaseResults.i_Case_Section_Max_Shear_Node(s, c) = 3 * s - 2;
  const Lines r = Capture_Files([] { Write_Pile_Head_Response_Summary(); }).report;
  const LrfdPerformanceTable& t = g_LrfdPerformance;
  // Every fraction is zero, so no pair displaces the first one, combination 1 and section 1.
  EXPECT_EQ(t.i_LRFD_Critical_Moment_Case, 1);
  EXPECT_EQ(t.i_LRFD_Critical_Moment_Section, 1);
  EXPECT_EQ(t.i_LRFD_Critical_Shear_Case, 1);
  EXPECT_EQ(t.i_LRFD_Critical_Shear_Section, 1);
  // A section that is not tapered reports its shear at the node of its maximum (its top
  // node, the pile head, when nothing is developed); the moment block names no node.
  const std::size_t k = Index_Of(r, "All LRFD load combinations have passed for all pile sections.");
  ASSERT_LT(k, r.size());
  EXPECT_EQ(Lines(r.begin() + static_cast<long>(k + 1), r.end()),
            (Lines{"", "", "The load case and pile section with the greatest level of developed moment ", "capacity:", "",
                   "LRFD Load Case No.                    = 1", "Pile Section No.                      = 1", "", "",
                   "The load case and pile section with the greatest level of developed shear ", "capacity:", "",
                   "LRFD Load Case No.                    = 1", "Pile Section No.                      = 1",
                   "Node Number of Maximum Shear Force    = 1", "Depth of Maximum Developed Shear      = 0.00 ft",
                   "Maximum Developed Shear Force         = 0.00 lbs",
                   "Factored Shear Capacity at Node       = 750.00 lbs",
                   "Fraction of Allowable Shear Capacity  = 0.0000"}));
}

TEST_F(LrfdPerformanceTest, CriticalShearOfASectionThatIsNotTaperedIsAtItsMaximum) {
  // Only section 1 develops shear, largest at its node 3.
  g_Sections(4).b_Section_Tapered = false;
  g_Sections(4).i_Section_Type = kDrilledShaft;
  g_Sections(4).rd_Shear_Capacity = 1.0e9;
  Node_Values(1, {0, 0, 0}, {0, 0, 0});
  Node_Values(2, {0, 0, 0}, {0, 0, 0});
  const Lines r = Capture_Files([] { Write_Pile_Head_Response_Summary(); }).report;
  const std::size_t k = Index_Of(r, "The load case and pile section with the greatest level of developed shear ");
  ASSERT_LT(k + 9, r.size());
  EXPECT_EQ(r[k + 3], "LRFD Load Case No.                    = 2");
  EXPECT_EQ(r[k + 4], "Pile Section No.                      = 1");
  EXPECT_EQ(r[k + 5], "Node Number of Maximum Shear Force    = 3");
  EXPECT_EQ(r[k + 6], "Depth of Maximum Developed Shear      = 2.00 ft");
  EXPECT_EQ(r[k + 7], "Maximum Developed Shear Force         = 950.00 lbs");
  EXPECT_EQ(r[k + 8], "Factored Shear Capacity at Node       = 900.00 lbs");
  EXPECT_EQ(r[k + 9], "Fraction of Allowable Shear Capacity  = 1.0556");
}

TEST_F(LrfdPerformanceTest, ZeroCapacityAgainstADemandIsAnInfiniteFractionThatFails) {
  // Section 1 now faces zero capacity in both combinations. The failures rise to five, and the
  // test expects combination 1, the first with an Infinite fraction, to stay critical.
  g_MCTable.rd_NomMomentCap(1, 1) = 0;
  const Lines r = Capture_Files([] { Write_Pile_Head_Response_Summary(); }).report;
  const LrfdPerformanceTable& t = g_LrfdPerformance;
  EXPECT_EQ(t.i_LRFD_Critical_Moment_Case, 1);
  EXPECT_EQ(t.i_LRFD_Critical_Moment_Section, 1);
  EXPECT_NE(Index_Of(r, "5 LRFD load combinations have failed."), r.size());
  bool shown = false;
  for (const std::string& l : r)
    shown = shown || l.find(Real(0.0, 12) + " " + Real(900000.0, 12) + " " + Centred(" Infinite ") + " " +
                            Centred("   FAIL   ")) != std::string::npos;
  EXPECT_TRUE(shown);
}

TEST_F(LrfdPerformanceTest, ThrustIndexOutsideTheCurvesIsAnInternalError) {
  g_LrfdFactoredLoads.i_LRFD_Thrust_Index(2) = 0;
  const ResultFiles out = Capture_Files([] { Write_LRFD_Performance_Table(); });
  EXPECT_EQ(i_Error_Number, 208);
  EXPECT_EQ(out.report[1], "**** Runtime Error No. 8 ****");
}

TEST_F(LrfdPerformanceTest, SummaryStopsAtTheInternalErrorOfItsTable) {
  g_LrfdFactoredLoads.i_LRFD_Thrust_Index(2) = 0;
  // Both layouts get the same bad index, and in each the critical blocks must be absent after the
  // error.
  for (const bool narrow : {false, true}) {
    SCOPED_TRACE(narrow ? "narrow" : "wide");
    g_Options.b_PrintNarrowReport = narrow;
    const Lines r = Capture_Files([] { Write_Pile_Head_Response_Summary(); }).report;
    EXPECT_EQ(i_Error_Number, 208);
    EXPECT_NE(Index_Of(r, "**** Runtime Error No. 8 ****"), r.size());
    EXPECT_EQ(Index_Of(r, "The load case and pile section with the greatest level of developed moment "), r.size());
  }
}

}  // namespace
}  // namespace tarno::test
