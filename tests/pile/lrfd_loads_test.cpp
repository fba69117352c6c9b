#include "pile/lrfd_loads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/run_files.h"
#include "input/input_fixtures.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/lrfd.h"
#include "model/lrfd_factored_loads.h"
#include "model/lrfd_node_loads.h"
#include "model/pile_node.h"
#include "model/run_state.h"
#include "pile/node_fixture.h"
#include "pile/node_layout.h"
#include "support/error_blocks.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using LRFDNodalLoads = test::NodeTableTest;

struct Point {
  double depth, load;
};

struct Group {
  int32_t type;
  std::vector<Point> points;
};

void Set_Groups(const std::vector<Group>& groups) {
  LrfdLoadGroup& g = g_LrfdLoads;
  g.Clear();
  g.i_Number_of_LRFD_Loads = static_cast<int32_t>(groups.size());
  for (std::size_t j = 0; j < groups.size(); ++j) {
    const long jj = static_cast<long>(j + 1);
    g.i_LRFD_Load_Type(jj) = groups[j].type;
    g.i_LRFD_Num_Dist_Points(jj) = static_cast<int32_t>(groups[j].points.size());
    for (std::size_t i = 0; i < groups[j].points.size(); ++i) {
      g.rd_LRFD_Dist_Depth(static_cast<long>(i + 1), jj) = groups[j].points[i].depth;
      g.rd_LRFD_Dist_Load(static_cast<long>(i + 1), jj) = groups[j].points[i].load;
    }
  }
}

// The nodal loads of type k times their tributary lengths, summed over the nodes.
double Nodal_Total(int32_t k) {
  const PileNodeTable& nodes = g_Nodes;
  const int32_t n = nodes.i_Number_of_Nodes;
  const double h = nodes.rd_Increment_Length;
  double total = 0;
  for (int32_t i = 1; i <= n; ++i)
    total += g_LrfdNodeLoads.rd_LRFD_Node_Dist_Load(i, k) * (i == 1 || i == n ? h / 2 : h);
  return total;
}

TEST_F(LRFDNodalLoads, EachTypesNodalLoadsCarryTheWholeIntegralOfItsGroups) {
  test::Lay_Out_Nodes(40, 400);  // nodes every 10
  Set_Groups({
      {1, {{20, 0.0}, {40, 4.0}, {40, 1.0}, {60, 1.0}}},  // a step on a node
      {2, {{23, 2.0}, {33, 2.0}, {33, 5.0}, {48, 5.0}}},  // a step inside an interval
      {3, {{12, 2.0}, {37, 2.0}}},                        // ends inside two intervals
      {4, {{380, 1.0}, {420, 1.0}}},                      // runs past the tip
      {5, {{50, 7.0}}},                                   // a single point carries nothing
      {6, {{0, 1.0}, {400, 1.0}}},                        // two groups of one type add up,
      {7, {{0, 9.0}, {400, 9.0}}},                        // a group of another type stays apart
      {6, {{100, 3.0}, {200, 3.0}}},
  });
  Compute_LRFD_Distributed_Loads();
  const double integrals[kLrfdLoadTypes] = {60, 95, 50, 20, 0, 700, 3600, 0, 0, 0, 0, 0, 0};
  for (int32_t k = 1; k <= kLrfdLoadTypes; ++k)
    EXPECT_NEAR(Nodal_Total(k), integrals[k - 1], 1e-12 * integrals[k - 1]) << "type " << k;
  // Uniform loads give their value at every node, the head and the tip included.
  for (int32_t i : {1, 2, 41}) EXPECT_DOUBLE_EQ(g_LrfdNodeLoads.rd_LRFD_Node_Dist_Load(i, 7), 9.0) << i;
  // 35..45 holds the step: (17.5 + 5) / 10; 45..55 lies beyond it.
  EXPECT_DOUBLE_EQ(g_LrfdNodeLoads.rd_LRFD_Node_Dist_Load(5, 1), 2.25);
  EXPECT_DOUBLE_EQ(g_LrfdNodeLoads.rd_LRFD_Node_Dist_Load(6, 1), 1.0);
  EXPECT_EQ(g_LrfdNodeLoads.s_LRFD_Load_Type_Name(8).view(), "Horizontal Soil Pressures     ");
}

TEST_F(LRFDNodalLoads, AFactoredLoadIsTheFactorWeightedSumOverTheTypes) {
  test::Lay_Out_Nodes(40, 400);
  Set_Groups({{1, {{0, 2.0}, {400, 2.0}}}, {13, {{0, 0.0}, {400, 40.0}}}});
  Compute_LRFD_Distributed_Loads();
  g_LrfdCombinations.rd_LRFD_Load_Factor.fill(0);
  g_LrfdCombinations.rd_LRFD_Load_Factor(1, 2) = 1.25;
  g_LrfdCombinations.rd_LRFD_Load_Factor(13, 2) = 0.5;
  g_LrfdCombinations.rd_LRFD_Load_Factor(3, 2) = 100;  // a type without load adds nothing
  for (int32_t i : {1, 11, 41}) {
    const double expected = 1.25 * 2.0 + 0.5 * g_LrfdNodeLoads.rd_LRFD_Node_Dist_Load(i, 13);
    EXPECT_DOUBLE_EQ(fn_Factored_Load_at_Node(i, 2), expected) << i;
  }
  EXPECT_DOUBLE_EQ(g_LrfdNodeLoads.rd_LRFD_Node_Dist_Load(11, 13), 10.0);
  EXPECT_EQ(fn_Factored_Load_at_Node(11, 1), 0.0);    // a combination with no factors
  EXPECT_EQ(fn_Factored_Load_at_Node(0, 2), 0.0);     // outside the tables
  EXPECT_EQ(fn_Factored_Load_at_Node(11, 101), 0.0);
}

// A 40 ft elastic pile in 40 increments of 12 in with the LRFD blocks given.
std::string LRFD_Input(const std::string& lrfd_blocks) {
  return "TARNOV8\nOPTIONS\nUnits USCS\nUseLRFD YES\n" + test::kLateralControls +
         "NumberPileIncrements\n40\nEND OPTIONS\n" +
         test::Sections_Block({test::Elastic_Section("40.0")}) + test::Soft_Clay_Layers("0.0", "50.0") +
         lrfd_blocks + "LRFD FACTORS AND CASES\n1\n1 1.25 0 1.5 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nStrength I\n";
}

// Reads the LRFD input, changes what the input could not give (after_read), lays out the
// nodes and returns the report lines of the nodal loads.
std::vector<std::string> Nodal_Load_Report(const std::string& lrfd_blocks, void (*after_read)() = nullptr) {
  test::EngineRun run;
  const auto r = run.Run(LRFD_Input(lrfd_blocks) + "END\n");
  EXPECT_EQ(r.code, 0);
  if (after_read != nullptr) after_read();
  test::Normalise_Read_Input();
  Lay_Out_Pile_Nodes();
  EXPECT_EQ(i_Error_Number, 0);
  Assign_Nodes_To_Sections(g_Nodes.i_Number_of_Nodes);
  Assign_Nodes_To_Layers(g_Nodes.i_Number_of_Nodes);
  test::TempDir dir;
  EXPECT_TRUE(report().Open((dir / "report.txt").string(), '.'));
  Compute_LRFD_Distributed_Loads();
  report().Close();
  return test::Read_Lines(dir / "report.txt");
}

TEST_F(LRFDNodalLoads, ALoadedTypeWritesOneTableOfItsLoadedNodes) {
  // Depths in feet, converted to inches: dead loads 10 lb/in from 0 to 30 in and a second
  // dead load group of 4 lb/in from 12 to 24 in that ends in a step at node 3; earthquake
  // loads rising from 0 at 456 in to 8 lb/in at the tip; a live load whose two points lie
  // at one depth (which the END line refuses: its second point is moved there after the
  // reading) and a wind load without points load nothing.
  const auto lines = Nodal_Load_Report(
      "LRFD LOADS\n5\n"
      "1 1 0.0 0.0 0.0 2\n1 0.0 10.0\n2 2.5 10.0\n"
      "2 1 0.0 0.0 0.0 3\n1 1.0 4.0\n2 2.0 4.0\n3 2.0 0.0\n"
      "3 3 0.0 0.0 0.0 2\n1 38.0 0.0\n2 40.0 8.0\n"
      "4 2 0.0 0.0 0.0 2\n1 5.0 3.0\n2 6.0 3.0\n"
      "5 5 100.0 0.0 0.0 0\n",
      [] { g_LrfdLoads.rd_LRFD_Dist_Depth(2, 4) = 5.0; });
  // Each table: its heading block, one row per loaded node, two empty lines.
  std::vector<std::string> expected;
  const auto table = [&expected](const std::string& padded_name, const std::vector<std::string>& rows) {
    const std::vector<std::string> heading = {
        "", "", "Distributed Lateral Loads for LRFD:", "-----------------------------------", "", "",
        "Sums of Distributed Lateral Load Per Unit Length due to " + padded_name, "",
        "   Depth     Distributed Load", "    in" + std::string(12, ' ') + "lb/in", "----------   ----------------"};
    expected.insert(expected.end(), heading.begin(), heading.end());
    expected.insert(expected.end(), rows.begin(), rows.end());
    expected.insert(expected.end(), {"", ""});
  };
  table("Dead Loads                    ", {"      0.00        10.00", "     12.00        12.00", "     24.00        12.00"});
  table("Earthquake Loads              ", {"    456.00         0.50", "    468.00         4.00", "    480.00         7.00"});
  EXPECT_EQ(lines, expected);
  // 1.25 dead + 1.5 earthquake.
  EXPECT_DOUBLE_EQ(fn_Factored_Load_at_Node(2, 1), 1.25 * 12.0);
  EXPECT_DOUBLE_EQ(fn_Factored_Load_at_Node(41, 1), 1.5 * 7.0);
}

TEST_F(LRFDNodalLoads, NoDistributedPointsWritesNoTableAndNoFactoredLoad) {
  const auto lines = Nodal_Load_Report("LRFD LOADS\n2\n1 1 1000.0 0.0 0.0 0\n2 3 0.0 5.0 0.0 0\n");
  EXPECT_TRUE(lines.empty());
  for (int32_t i = 1; i <= g_Nodes.i_Number_of_Nodes; ++i) ASSERT_EQ(fn_Factored_Load_at_Node(i, 1), 0.0) << i;
}

// A thrust within the tolerance of a kept entry but not equal to it points to the entry
// it was merged into, whatever index an earlier call left.
TEST(LRFDFactoredLoads, AMergedThrustPointsToItsKeptEntry) {
  g_Options.IUNITS = g_Run.i_Units_USCS;
  LrfdLoadGroup& g = g_LrfdLoads;
  g.i_Number_of_LRFD_Loads = 2;
  g.i_LRFD_Load_Type(1) = 1;
  g.i_LRFD_Load_Type(2) = 2;
  g.rd_LRFD_Axial_Force(1) = 1e-16;
  LrfdCombination& c = g_LrfdCombinations;
  c.i_Number_of_LRFD_Combinations = 2;
  c.rd_LRFD_Load_Factor(1, 1) = 1;
  c.rd_LRFD_Load_Factor(2, 2) = 1;
  g_LrfdFactoredLoads.i_LRFD_Thrust_Index(1) = 7;
  g_LrfdFactoredLoads.i_LRFD_Thrust_Index(2) = 7;
  ASSERT_TRUE(Form_LRFD_Factored_Loads());
  const LrfdFactoredLoads& f = g_LrfdFactoredLoads;
  EXPECT_EQ(f.i_Number_of_LRFD_Unique_Thrusts, 1);
  EXPECT_EQ(f.rd_LRFD_Sorted_Axial_Thrust(1), 0.0);
  EXPECT_EQ(f.i_LRFD_Thrust_Index(1), 1);
  EXPECT_EQ(f.i_LRFD_Thrust_Index(2), 1);
  EXPECT_EQ(g_AxialThrusts.i_Number_of_Unique_Axial_Thrusts, 1);
}

TEST(LRFDFactoredLoads, AFactoredLoadTooLargeToRepresentStopsWithInputError93) {
  // Loads and factors whose products are not representable. The checks at END refuse
  // them (a factored load beyond its usable size): set after reading, they still stop
  // the run before the echo prints a number that is not one.
  g_Options.IUNITS = g_Run.i_Units_USCS;
  LrfdLoadGroup& g = g_LrfdLoads;
  g.i_Number_of_LRFD_Loads = 2;
  for (int32_t j : {1, 2}) {
    g.i_LRFD_Load_Type(j) = 1;
    g.rd_LRFD_Horiz_Force(j) = 1.0e200;
  }
  g_LrfdCombinations.i_Number_of_LRFD_Combinations = 1;
  g_LrfdCombinations.rd_LRFD_Load_Factor(1, 1) = 1.0e150;
  g_AxialThrusts.i_Number_of_Unique_Axial_Thrusts = 1;
  g_AxialThrusts.rd_Unique_Axial_Thrust(1) = 0.001;
  test::TempDir dir;
  ASSERT_TRUE(report().Open((dir / "report.txt").string(), '.'));
  ASSERT_TRUE(messages().Open((dir / "messages.txt").string(), '.'));
  EXPECT_FALSE(Form_LRFD_Factored_Loads());
  report().Close();
  messages().Close();
  EXPECT_EQ(i_Error_Number, 193);
  const std::vector<std::string> block = {
      "**** Input Data Error No. 93 ****", "",
      "Problem:  In the LRFD data: the factored loads of load combination 1 are too",
      "          large to be represented as numbers.",
      "Solution: Reduce the unfactored loads or the load factors of the combination."};
  for (const char* file : {"report.txt", "messages.txt"}) {
    const std::vector<std::string> lines = test::Read_Lines(dir / file);
    const auto head = std::find(lines.begin(), lines.end(), block[0]);
    ASSERT_GE(lines.end() - head, static_cast<long>(block.size())) << file;
    EXPECT_EQ(std::vector<std::string>(head, head + static_cast<long>(block.size())), block) << file;
    test::Expect_Error_Blocks_Within_Report_Width(lines, file);
  }
  EXPECT_EQ(g_AxialThrusts.rd_Unique_Axial_Thrust(1), 0.001);  // the thrust list is left alone
}

}  // namespace
}  // namespace tarno
