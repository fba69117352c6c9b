/*
 * Checks how the LRFD LOADS and LRFD FACTORS AND CASES blocks fill g_LrfdLoads and
 * g_LrfdCombinations, through bending-property runs of one elastic section that read both blocks
 * whatever UseLRFD says. A load row with a nonzero count of distributed points is followed by that
 * many depth-and-load lines, and each combination row is followed by a name line. The last test
 * shows that a later call empties the load groups but keeps the combinations.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/lrfd.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

// A run of the bending properties of one elastic section, which reads the blocks and
// needs no load case.
std::string Input(const std::string& blocks) {
  // The elastic section follows the test's blocks, and END closes the input.
  return "TARNOV8\nOPTIONS\nUnits USCS\nUseLRFD NO\nComputeEIOnly YES\nEND OPTIONS\n" + blocks + test::kElasticSection +
         "END\n";
}

TEST(LRFDBlocks, LoadGroupsWithAndWithoutDistributedLoads) {
  test::EngineRun run;
  // Load 1 has no distributed points; load 2, of type 13, has 2, read from the two depth-and-load
  // lines after its row.
  const auto r = run.Run(Input(
      "LRFD LOADS\n2\n"
      "1 1 1000.0 -2.0E4 50000.0 0\n"
      "2 13 10.0 20.0 30.0 2\n"
      "1 0.0 5.0\n"
      "2 10.0 0.0\n"));
  ASSERT_EQ(r.code, 0);  // read although LRFD is off
  const LrfdLoadGroup& g = g_LrfdLoads;
  EXPECT_EQ(g.i_Number_of_LRFD_Loads, 2);
  EXPECT_EQ(g.i_LRFD_Load_Type(1), 1);
  EXPECT_EQ(g.rd_LRFD_Horiz_Force(1), 1000.0);
  EXPECT_EQ(g.rd_LRFD_Moment(1), -2.0e4);
  EXPECT_EQ(g.rd_LRFD_Axial_Force(1), 50000.0);
  EXPECT_EQ(g.i_LRFD_Num_Dist_Points(1), 0);
  EXPECT_EQ(g.i_LRFD_Load_Type(2), 13);
  EXPECT_EQ(g.i_LRFD_Num_Dist_Points(2), 2);
  EXPECT_EQ(g.rd_LRFD_Dist_Depth(2, 2), 10.0);  // feet as read: the unit normalisation converts them
  EXPECT_EQ(g.rd_LRFD_Dist_Load(1, 2), 5.0);
  EXPECT_EQ(r.messages[2], "Reading LRFD unfactored load data");
}

TEST(LRFDBlocks, CombinationsKeepTheirNamesAndReplaceResistanceFactorsOfZeroOrLess) {
  test::EngineRun run;
  // Thirteen load factors follow each index, then the moment and shear resistance factors. Row 1's
  // moment factor of -1.0 and row 2's of 0.0 both read back as 0.75, while row 3's 0.8 is kept,
  // and the blanks inside a name are kept.
  const auto r = run.Run(Input(
      "LRFD FACTORS AND CASES\n3\n"
      "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0.5 -1.0 0.9\n"
      "Strength I, with   blanks\n"
      "2 0.9 0 0 0 0 0 0 0 0 0 0\n 0 0 0.0 0.85\n"  // values spread over two lines
      "Strength II\n"
      "3 1 1 1 1 1 1 1 1 1 1 1 1 1 0.8 0.7 surplus\n"
      "\n"));  // a blank name line
  ASSERT_EQ(r.code, 0);
  const LrfdCombination& c = g_LrfdCombinations;
  EXPECT_EQ(c.i_Number_of_LRFD_Combinations, 3);
  EXPECT_EQ(c.rd_LRFD_Load_Factor(1, 1), 1.25);
  EXPECT_EQ(c.rd_LRFD_Load_Factor(2, 1), 1.75);
  EXPECT_EQ(c.rd_LRFD_Load_Factor(13, 1), 0.5);
  EXPECT_EQ(c.rd_LRFD_Moment_Resistance_Factor(1), 0.75);
  EXPECT_EQ(c.rd_LRFD_Shear_Resistance_Factor(1), 0.9);
  EXPECT_EQ(c.rd_LRFD_Moment_Resistance_Factor(2), 0.75);
  EXPECT_EQ(c.rd_LRFD_Shear_Resistance_Factor(2), 0.85);
  EXPECT_EQ(c.rd_LRFD_Moment_Resistance_Factor(3), 0.8);
  EXPECT_EQ(c.s_LRFD_Combination_Name(1).trimmed(), "Strength I, with   blanks");
  EXPECT_EQ(c.s_LRFD_Combination_Name(2).trimmed(), "Strength II");
  EXPECT_TRUE(c.s_LRFD_Combination_Name(3).is_blank());
  // The progress line ends with a blank.
  EXPECT_EQ(r.messages[2], "Reading LRFD load and resistance factor data ");
}

TEST(LRFDBlocks, LoadGroupsStartEmptyInEveryCallAndCombinationsAreKept) {
  test::EngineRun run;
  ASSERT_EQ(run.Run(Input("LRFD LOADS\n1\n1 2 1.0 2.0 3.0 2\n1 0.0 1.0\n2 5.0 1.0\n"
                          "LRFD FACTORS AND CASES\n1\n1 1 1 1 1 1 1 1 1 1 1 1 1 1 0.9 0.9\nAll\n"))
                .code,
            0);
  // A second call with no LRFD block clears the load count and the first call's distributed
  // depths, while the one combination stays.
  ASSERT_EQ(run.Run(Input("")).code, 0);
  EXPECT_EQ(g_LrfdLoads.i_Number_of_LRFD_Loads, 0);
  EXPECT_EQ(g_LrfdLoads.rd_LRFD_Dist_Depth(2, 1), 0.0);
  EXPECT_EQ(g_LrfdCombinations.i_Number_of_LRFD_Combinations, 1);
}

}  // namespace
}  // namespace tarno
