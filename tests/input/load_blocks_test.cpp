/*
 * Runs small inputs through the engine harness and checks what the LOADING, AXIAL THRUST LOADS and
 * LRFD blocks leave in the global load tables: the load cases, the distributed-load profiles and
 * the sorted list of distinct axial thrusts. Each test builds its text with Input, runs it with
 * the fixture's EngineRun, then reads g_LoadCases, g_DistLoads or g_AxialThrusts directly. These
 * globals outlive a run, so several tests preset entries before a run to show which ones the
 * reading clears, and a second run in the same test sees what the first one left. The fixture
 * gives every test one pile section, because no input here holds a SECTIONS block.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/lrfd.h"
#include "model/pile_section.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using test::EngineRun;

// An input with the given option lines (after the unit system) and blocks.
std::string Input(const std::string& options, const std::string& blocks, const std::string& units = "Units USCS") {
  // The given option lines come after the fixed ones, so a later line such as
  // UseDistributedLoading ONE or UseLRFD YES replaces the NO written above it, since the last
  // option line wins; every input ends with END after its blocks.
  return "TARNOV8\nOPTIONS\n" + units + "\nUseDistributedLoading NO\nUseLRFD NO\nComputeInteraction NO\n" +
         test::kLateralControls + options +
         "END OPTIONS\n" + blocks + "END\n";
}

class LoadBlocks : public ::testing::Test {
 protected:
  // None of these inputs gives a SECTIONS block: a full analysis takes the pile of an
  // earlier run, here one elastic section.
  void SetUp() override {
    // Elastic is the only section type that a full analysis accepts without a ComputeEIOnly line,
    // and Input never writes one unless a test passes it.
    g_Pile.i_Number_of_Sections = 1;
    g_Sections(1).i_Section_Type = kElastic;
  }
  // The section count is a global as well; putting it back to 0 keeps this fixture's pile out of
  // the tests that follow.
  void TearDown() override { g_Pile.i_Number_of_Sections = 0; }
  // The thrust list is built only once a pile section has been read; the sections'
  // default type then needs the analysis chosen.
  void With_One_Section() {
    g_Pile.i_Number_of_Sections = 1;
    g_Sections(1).i_Section_Type = kDrilledShaft;
  }
  test::RunResult Run(const std::string& text) { return run_.Run(text); }
  // One harness serves the whole test, so consecutive Run calls share the engine's global state.
  EngineRun run_;
};

TEST_F(LoadBlocks, LoadingStoresEveryCaseAndTheInvertedLengthFlag) {
  // Each row gives the case number, load type, two load conditions, axial thrust and length flag;
  // the 1.0D9 of case 3 checks that a D exponent reads like an E one.
  const auto r = Run(Input("",
                           "LOADING\n3\n"
                           "1 1 10000.0 0.0 500.0 1\n"
                           "2 4 0.5 -2.5E5 0.0 0\n"
                           "3 3 2000.0 1.0D9 100.0 2\n"));
  ASSERT_EQ(r.code, 0);
  const LoadCase& c = g_LoadCases;
  EXPECT_EQ(c.i_Number_of_Load_Cases, 3);
  EXPECT_EQ(c.i_Load_Type(1), 1);
  EXPECT_EQ(c.i_Load_Type(2), 4);
  EXPECT_EQ(c.i_Load_Type(3), 3);
  EXPECT_EQ(c.rd_Load_Condition_1(1), 10000.0);
  EXPECT_EQ(c.rd_Load_Condition_2(2), -2.5e5);
  EXPECT_EQ(c.rd_Load_Condition_2(3), 1.0e9);
  EXPECT_EQ(c.rd_Axial_Thrust_Force(1), 500.0);
  EXPECT_FALSE(c.b_Compute_Top_y_vs_Length(1));  // flag 1: off
  EXPECT_TRUE(c.b_Compute_Top_y_vs_Length(2));   // any other flag: on
  EXPECT_TRUE(c.b_Compute_Top_y_vs_Length(3));
  // Index 2 is the LOADING progress line, after the two lines written while reading the options.
  EXPECT_EQ(r.messages[2], "Reading pile head loading data");
}

TEST_F(LoadBlocks, ReadsSpanLinesSkipBlankLinesDropSurplusValuesAndTakeCarriageReturns) {
  // The count line carries surplus words, case 1 starts on one line and ends two lines later past
  // an empty and an all-blank line with 99 and 98 left over, case 2 is separated by commas, and
  // every line ends in CR LF.
  const auto r = Run(Input("",
                           "LOADING\r\n"
                           "2 surplus words\r\n"
                           "1 2 3000.0\r\n"
                           "\r\n"
                           "   \r\n"
                           "0.001 7.5 1 99 98\r\n"
                           "2,5,0.25,0.0,,\r\n"));
  ASSERT_EQ(r.code, 191) << "an empty value between two commas is unreadable";
  // The same input with the last two values filled in reads, and case 1 then holds type 2,
  // conditions 3000.0 and 0.001, thrust 7.5 and flag 1.
  const auto ok = Run(Input("",
                            "LOADING\r\n"
                            "2 surplus words\r\n"
                            "1 2 3000.0\r\n"
                            "\r\n"
                            "   \r\n"
                            "0.001 7.5 1 99 98\r\n"
                            "2,5,0.25,0.0,12.0,1\r\n"));
  ASSERT_EQ(ok.code, 0);
  EXPECT_EQ(g_LoadCases.i_Load_Type(1), 2);
  EXPECT_EQ(g_LoadCases.rd_Load_Condition_1(1), 3000.0);
  EXPECT_EQ(g_LoadCases.rd_Load_Condition_2(1), 0.001);
  EXPECT_EQ(g_LoadCases.rd_Axial_Thrust_Force(1), 7.5);
  EXPECT_FALSE(g_LoadCases.b_Compute_Top_y_vs_Length(1));
  EXPECT_EQ(g_LoadCases.i_Load_Type(2), 5);
  EXPECT_EQ(g_LoadCases.rd_Axial_Thrust_Force(2), 12.0);
}

TEST_F(LoadBlocks, TheLaterLoadingBlockWins) {
  // The second block replaces the first one whole: the count falls from 2 to 1 and row 1 takes
  // type 5 and condition 7.0.
  ASSERT_EQ(Run(Input("", "LOADING\n2\n1 1 1.0 2.0 3.0 1\n2 1 4.0 5.0 6.0 1\nLOADING\n1\n1 5 7.0 8.0 9.0 0\n")).code,
            0);
  EXPECT_EQ(g_LoadCases.i_Number_of_Load_Cases, 1);
  EXPECT_EQ(g_LoadCases.i_Load_Type(1), 5);
  EXPECT_EQ(g_LoadCases.rd_Load_Condition_1(1), 7.0);
}

TEST_F(LoadBlocks, CommonDistributedLoadDepthsAreInchesInUSRuns) {
  // One load case, then the common profile of three depth and value points. In a US run the depths
  // read as 2.5 and 10.0 come back as 30.0 and 120.0, a factor of 12, while the values stay as
  // read.
  const std::string block = "LOADING\n1\n1 1 1000.0 0.0 0.0 1\n3\n1 0.0 10.0\n2 2.5 20.0\n3 10.0 0.0\n";
  ASSERT_EQ(Run(Input("UseDistributedLoading ONE\n", block)).code, 0);
  const DistributedLoadProfile& d = g_DistLoads;
  // Index 0 of the profile tables is the common profile that UseDistributedLoading ONE reads.
  EXPECT_EQ(d.i_DistLoad_Num_Points(0), 3);
  EXPECT_EQ(d.rd_DistLoad_Depth(1, 0), 0.0);
  EXPECT_EQ(d.rd_DistLoad_Depth(2, 0), 30.0);
  EXPECT_EQ(d.rd_DistLoad_Depth(3, 0), 120.0);
  EXPECT_EQ(d.rd_DistLoad_Value(2, 0), 20.0);

  // The same block in SI keeps its depths; d still refers to the global table, now refilled by
  // this run.
  ASSERT_EQ(Run(Input("UseDistributedLoading ONE\n", block, "Units SI")).code, 0);
  EXPECT_EQ(d.rd_DistLoad_Depth(2, 0), 2.5);  // metres as read
}

TEST_F(LoadBlocks, ACommonProfileWithoutPointsClearsEveryProfile) {
  // Entries far from the common profile, up to point 50 of profile 100, are preset so the checks
  // below show that the whole table is cleared, not only profile 0.
  g_DistLoads.rd_DistLoad_Depth(7, 5) = 3.0;
  g_DistLoads.rd_DistLoad_Value(50, 100) = 4.0;
  g_DistLoads.rd_DistLoad_Value(1, 0) = 5.0;
  // END then refuses the switch whose profile has no point, once the block has cleared them.
  ASSERT_EQ(Run(Input("UseDistributedLoading ONE\n", "LOADING\n1\n1 1 1000.0 0.0 0.0 1\n0\n")).code, 192);
  EXPECT_EQ(g_DistLoads.i_DistLoad_Num_Points(0), 0);
  EXPECT_EQ(g_DistLoads.rd_DistLoad_Depth(7, 5), 0.0);
  EXPECT_EQ(g_DistLoads.rd_DistLoad_Value(50, 100), 0.0);
  EXPECT_EQ(g_DistLoads.rd_DistLoad_Value(1, 0), 0.0);
}

TEST_F(LoadBlocks, ProfilesPerLoadCase) {
  // A point 3 preset for case 1, whose profile gives no point, tests how far the clearing of that
  // profile reaches.
  g_DistLoads.rd_DistLoad_Depth(3, 1) = 9.0;
  // With ALL each load case reads its own profile after the rows: case 1 gives 0 points and case 2
  // gives two, whose depths 1.0 and 4.0 come back as 12.0 and 48.0.
  ASSERT_EQ(Run(Input("UseDistributedLoading ALL\n",
                      "LOADING\n2\n1 1 1000.0 0.0 0.0 1\n2 1 2000.0 0.0 0.0 1\n"
                      "0\n"
                      "2\n1 1.0 5.0\n2 4.0 6.0\n"))
                .code,
            0);
  const DistributedLoadProfile& d = g_DistLoads;
  EXPECT_EQ(d.i_DistLoad_Num_Points(1), 0);
  EXPECT_EQ(d.rd_DistLoad_Depth(1, 1), 0.0);
  EXPECT_EQ(d.rd_DistLoad_Depth(2, 1), 0.0);
  EXPECT_EQ(d.rd_DistLoad_Depth(3, 1), 9.0);  // only the first two points are cleared
  EXPECT_EQ(d.i_DistLoad_Num_Points(2), 2);
  EXPECT_EQ(d.rd_DistLoad_Depth(1, 2), 12.0);
  EXPECT_EQ(d.rd_DistLoad_Depth(2, 2), 48.0);
  EXPECT_EQ(d.rd_DistLoad_Value(2, 2), 6.0);
}

TEST_F(LoadBlocks, AxialThrustLoadsAreSortedAndShareTheCaseCount) {
  // Preset so the check below shows that this run emptied the list.
  g_AxialThrusts.rd_Unique_Axial_Thrust(4) = 8.0;
  // The thrust block gives three rows, 300, 100 and 200, after one LOADING case of type 2; its
  // count replaces the case count of 1 and the thrusts are stored in rising order.
  const auto r = Run(
      Input("ComputeEIOnly YES\n", "LOADING\n1\n1 2 1.0 2.0 3.0 1\nAXIAL THRUST LOADS\n3\n1 300.0\n2 100.0\n3 200.0\n"));
  ASSERT_EQ(r.code, 0);
  EXPECT_EQ(g_LoadCases.i_Number_of_Load_Cases, 3);
  EXPECT_EQ(g_LoadCases.rd_Axial_Thrust_Force(1), 100.0);
  EXPECT_EQ(g_LoadCases.rd_Axial_Thrust_Force(2), 200.0);
  EXPECT_EQ(g_LoadCases.rd_Axial_Thrust_Force(3), 300.0);
  EXPECT_EQ(g_LoadCases.i_Load_Type(1), 2);              // the other fields stay
  EXPECT_EQ(g_AxialThrusts.rd_Unique_Axial_Thrust(4), 0.0);  // no section: cleared, not built
  // Index 3 follows the LOADING progress line at index 2.
  EXPECT_EQ(r.messages[3], "Reading axial thrust force data for EI-only computations");
}

TEST_F(LoadBlocks, AxialThrustCountBelowOneBecomesOneAndReadsNoLine) {
  // Row 1 keeps the thrust that a LOADING block of the same input gave it.
  const auto r = Run(Input("ComputeEIOnly YES\n", "LOADING\n1\n1 1 1.0 0.0 42.0 1\nAXIAL THRUST LOADS\n0\n"));
  ASSERT_EQ(r.code, 0);
  EXPECT_EQ(g_LoadCases.i_Number_of_Load_Cases, 1);
  EXPECT_EQ(g_LoadCases.rd_Axial_Thrust_Force(1), 42.0);
  EXPECT_EQ(r.messages[3], "");  // no progress line
  // Of the rows of an earlier call nothing is kept: the row starts as in a fresh process.
  const auto alone = Run(Input("ComputeEIOnly YES\n", "AXIAL THRUST LOADS\n0\n"));
  ASSERT_EQ(alone.code, 0);
  EXPECT_EQ(g_LoadCases.i_Number_of_Load_Cases, 1);
  EXPECT_EQ(g_LoadCases.rd_Axial_Thrust_Force(1), 0.0);
  EXPECT_EQ(g_LoadCases.i_Load_Type(1), 0);
  // Without a LOADING block the line at index 2 is empty too, so the thrust block wrote no
  // progress line.
  EXPECT_EQ(alone.messages[2], "");
}

TEST_F(LoadBlocks, DistinctThrustsAreSortedWithoutExactDuplicatesInKips) {
  With_One_Section();
  // Thrusts 100, 0, 100, 50 and 100.0000001: the repeated 100 is stored once and the rest are
  // sorted and divided by 1000, giving 0, 0.05, 0.1 and 0.1000000001.
  const std::string cases =
      "LOADING\n5\n1 1 1.0 0.0 100.0 1\n2 1 1.0 0.0 0.0 1\n3 1 1.0 0.0 100.0 1\n4 1 1.0 0.0 50.0 1\n"
      "5 1 1.0 0.0 100.0000001 1\n";
  ASSERT_EQ(Run(Input("ComputeEIOnly NO\n", cases)).code, 0);
  const UniqueAxialThrusts& t = g_AxialThrusts;
  ASSERT_EQ(t.i_Number_of_Unique_Axial_Thrusts, 4);
  EXPECT_EQ(t.rd_Unique_Axial_Thrust(1), 0.0);
  EXPECT_EQ(t.rd_Unique_Axial_Thrust(2), 0.05);
  EXPECT_EQ(t.rd_Unique_Axial_Thrust(3), 0.1);
  EXPECT_EQ(t.rd_Unique_Axial_Thrust(4), 100.0000001 / 1000.0);  // not exactly equal: kept
  // Entries past the count of 4 are zero.
  EXPECT_EQ(t.rd_Unique_Axial_Thrust(5), 0.0);

  // A second run in SI with thrusts 30 and -20 replaces the list of four by these two in rising
  // order.
  ASSERT_EQ(Run(Input("ComputeEIOnly NO\n", "LOADING\n2\n1 1 1.0 0.0 30.0 1\n2 1 1.0 0.0 -20.0 1\n", "Units SI"))
                .code,
            0);
  ASSERT_EQ(t.i_Number_of_Unique_Axial_Thrusts, 2);
  EXPECT_EQ(t.rd_Unique_Axial_Thrust(1), -20.0);  // kN as given
  EXPECT_EQ(t.rd_Unique_Axial_Thrust(2), 30.0);
}

TEST_F(LoadBlocks, LRFDRunsTakeTheThrustsOfTheLRFDLoads) {
  With_One_Section();
  // The thrust of the load-case rows is not among them.
  const std::string blocks =
      "AXIAL THRUST LOADS\n1\n1 7000.0\n"
      "LRFD LOADS\n3\n1 1 0.0 0.0 2000.0 0\n2 2 0.0 0.0 1000.0 0\n3 5 0.0 0.0 2000.0 0\n"
      "LRFD FACTORS AND CASES\n1\n1 1 1 1 1 1 1 1 1 1 1 1 1 1 0.9 0.9\nAll\n";
  // The LRFD loads give thrusts 2000, 1000 and 2000; the repeat is dropped and, divided by 1000,
  // the list is 1.0 and 2.0, without the 7000 of the AXIAL THRUST LOADS row.
  ASSERT_EQ(Run(Input("ComputeEIOnly NO\nUseLRFD YES\n", blocks)).code, 0);
  ASSERT_EQ(g_AxialThrusts.i_Number_of_Unique_Axial_Thrusts, 2);
  EXPECT_EQ(g_AxialThrusts.rd_Unique_Axial_Thrust(1), 1.0);
  EXPECT_EQ(g_AxialThrusts.rd_Unique_Axial_Thrust(2), 2.0);
}

// With ComputeInteraction the thrusts are given: the list is built from the input
// thrusts of the load cases (rather than left as zeros), also in LRFD runs.
TEST_F(LoadBlocks, ComputeInteractionBuildsTheListFromTheGivenThrusts) {
  With_One_Section();
  // Thrusts 5000 and -1000 come from the thrust block and 2000 from one LRFD load.
  const std::string blocks =
      "AXIAL THRUST LOADS\n2\n1 5000.0\n2 -1000.0\n"
      "LRFD LOADS\n1\n1 1 0.0 0.0 2000.0 0\n";
  // AASHTO is the code line that ComputeInteraction YES reads. The list holds -1.0 and 5.0, the
  // thrust-block values sorted and divided by 1000, without the 2000 of the LRFD load.
  ASSERT_EQ(Run(Input("ComputeEIOnly YES\nUseLRFD YES\nComputeInteraction YES\nAASHTO\n", blocks)).code, 0);
  ASSERT_EQ(g_AxialThrusts.i_Number_of_Unique_Axial_Thrusts, 2);
  EXPECT_EQ(g_AxialThrusts.rd_Unique_Axial_Thrust(1), -1.0);
  EXPECT_EQ(g_AxialThrusts.rd_Unique_Axial_Thrust(2), 5.0);
}

// A run of the bending properties alone keeps the load-case table that an earlier call
// left; a full analysis without a LOADING block drops it and has no load case to solve.
TEST_F(LoadBlocks, AStaleCaseCountLargerThanTheLoadingTableIsInputError92) {
  With_One_Section();
  g_LoadCases.i_Number_of_Load_Cases = 202;  // as a stopped push-over run of an earlier call leaves it
  // With no LOADING block the bending run rejects the stale count of 202, outside 0 to 100, with
  // input error 92.
  const auto bending = Run(Input("ComputeEIOnly YES\n", ""));
  ASSERT_EQ(bending.code, 192);
  EXPECT_EQ(std::vector<std::string>(bending.report.begin(), bending.report.begin() + 7),
            (std::vector<std::string>{"", "**** Input Data Error No. 92 ****", "",
                                      "Problem:  The number of load cases is 202, left by the steps of an analysis",
                                      "          that stopped in an earlier run.",
                                      "          The allowed range is 0 to 100.",
                                      "Solution: Add a LOADING block to the input data file."}));
  g_LoadCases.i_Number_of_Load_Cases = 202;
  // The full analysis instead reports that it has no load case and sets the count back to 0.
  const auto full = Run(Input("ComputeEIOnly NO\n", ""));
  ASSERT_EQ(full.code, 192);
  EXPECT_EQ(full.report.at(3), "Problem:  The full analysis has no load case to solve:");
  EXPECT_EQ(full.report.at(4), "          the input data hold no LOADING block.");
  EXPECT_EQ(g_LoadCases.i_Number_of_Load_Cases, 0);
}

TEST_F(LoadBlocks, AFullAnalysisWithoutComputeEIOnlyNeedsElasticSections) {
  // Clears any analysis type that an earlier test left in the global options before these runs,
  // none of which gives a ComputeEIOnly line.
  g_Options.i_Analysis_Type = 0;
  g_Pile.i_Number_of_Sections = 3;
  g_Sections(1).i_Section_Type = kElastic;
  g_Sections(2).i_Section_Type = kElastic;
  g_Sections(3).i_Section_Type = kElastic;
  const std::string one_case = "LOADING\n1\n1 1 1000.0 0.0 0.0 1\n";
  EXPECT_EQ(Run(Input("", one_case)).code, 0);

  // An elastic-plastic section would stay elastic beyond its plastic moment.
  g_Sections(2).i_Section_Type = kElasticPlastic;
  const auto plastic = Run(Input("", one_case));
  ASSERT_EQ(plastic.code, 192);
  EXPECT_EQ(std::vector<std::string>(plastic.report.begin() + 3, plastic.report.begin() + 7),
            (std::vector<std::string>{
                "Problem:  The OPTIONS block has no ComputeEIOnly line, so the analysis keeps",
                "          the elastic bending stiffness of each section, but section 2 is of",
                "          type 12, which would then stay elastic beyond its plastic moment.",
                "          The allowed section type without that line is 11."}));

  // A steel pipe, type 4, fails for another reason: the report says it has no elastic bending
  // stiffness to keep.
  g_Sections(2).i_Section_Type = kSteelPipe;
  const auto r = Run(Input("", one_case));
  ASSERT_EQ(r.code, 192);
  EXPECT_EQ(std::vector<std::string>(r.report.begin(), r.report.begin() + 9),
            (std::vector<std::string>{
                "", "**** Input Data Error No. 92 ****", "",
                "Problem:  The OPTIONS block has no ComputeEIOnly line, so the analysis keeps",
                "          the elastic bending stiffness of each section, but section 2 is of",
                "          type 4, which has none.",
                "          The allowed section type without that line is 11.",
                "Solution: Add the line ComputeEIOnly NO (full analysis) or ComputeEIOnly YES",
                "          (bending properties only) to the OPTIONS block."}));
  // A ComputeEIOnly line lifts the restriction: NO runs the full analysis with the steel pipe, and
  // YES with only a thrust block also ends with code 0.
  EXPECT_EQ(Run(Input("ComputeEIOnly NO\n", one_case)).code, 0);
  EXPECT_EQ(Run(Input("ComputeEIOnly YES\n", "AXIAL THRUST LOADS\n1\n1 0.0\n")).code, 0);
}

}  // namespace
}  // namespace tarno
