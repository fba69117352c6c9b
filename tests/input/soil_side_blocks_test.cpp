/*
 * Runs the input reader over the soil-side blocks and the study-control blocks of a run of bending
 * properties alone, then checks what each block leaves in the shared global tables and controls
 * and in the progress messages. Each test builds its input with Input and runs it through
 * test::EngineRun. The globals outlive a run, so a later run in the same test overwrites the
 * values of an earlier one, and one test shows that every call clears them first. The option
 * switches decide which data lines a block reads, so they must be set before the block.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include <string>
#include <vector>

#include "model/analysis_controls.h"
#include "model/analysis_options.h"
#include "model/soil_side.h"
#include "model/tip_shear.h"
#include "input/input_fixtures.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

// A run of the bending properties of one elastic section, which needs no load case; the
// blocks are read as in every run.
std::string Input(const std::string& options, const std::string& blocks, const std::string& units = "Units USCS") {
  // The blocks come before the section. A block that reports progress therefore writes
  // messages[2], and a block that writes nothing leaves that slot to the section's line, which the
  // tests check.
  return "TARNOV8\nOPTIONS\n" + units + "\nComputeEIOnly YES\n" + options + "END OPTIONS\n" + blocks +
         test::kElasticSection + "END\n";
}

// The code of a run whose study END refuses, a run without a pile, once its block has
// been read.
constexpr int32_t kStudyRefused = 192;

// Radians of the angles read in degrees, to the six decimals of a hand calculation.
constexpr double kAngleTolerance = 5e-7;

TEST(SoilSideBlocks, CommonSoilMovementProfile) {
  test::EngineRun run;
  const std::string block = "SOIL MOVEMENTS\n2\n1 0.0 25.0\n2 120.0 0.0\n";
  // In SI the 25.0 mm of point 1 becomes 0.025 m. The USCS run below keeps 25.0 as given. Index 0
  // holds the single profile that all cases share.
  auto r = run.Run(Input("UseSoilMovement ONE\n", block, "Units SI"));
  ASSERT_EQ(r.code, 0);
  // A reference to the global, so it shows each later run's values without being taken again.
  const SoilMovementProfile& s = g_SoilMovements;
  EXPECT_EQ(s.i_SoilMove_NumPoints(0), 2);
  EXPECT_EQ(s.rd_SoilMove_Depth(2, 0), 120.0);
  EXPECT_EQ(s.rd_SoilMove_Value(1, 0), 0.025);  // millimetres stored as metres
  EXPECT_EQ(r.messages[2], "Reading soil movement data");

  ASSERT_EQ(run.Run(Input("UseSoilMovement ONE\n", block)).code, 0);
  EXPECT_EQ(s.rd_SoilMove_Value(1, 0), 25.0);

  // Point i sits at depth i.0 with a value of 1.0, so the 100th depth is 100.0.
  std::string hundred = "SOIL MOVEMENTS\n100\n";
  for (int i = 1; i <= 100; ++i) hundred += std::to_string(i) + " " + std::to_string(i) + ".0 1.0\n";
  ASSERT_EQ(run.Run(Input("UseSoilMovement ONE\n", hundred)).code, 0);
  EXPECT_EQ(s.i_SoilMove_NumPoints(0), 100);
  EXPECT_EQ(s.rd_SoilMove_Depth(100, 0), 100.0);
}

TEST(SoilSideBlocks, OneSoilMovementProfilePerLoadCase) {
  test::EngineRun run;
  // With ALL, each load case reads its own count and rows in turn. Case 1 takes 2 points and case
  // 2 takes 3, stored under the case number rather than index 0.
  const auto r = run.Run(Input("UseSoilMovement ALL\n",
                               "LOADING\n2\n1 1 1.0 0.0 0.0 1\n2 1 1.0 0.0 0.0 1\n"
                               "SOIL MOVEMENTS\n2\n1 0.0 1.0\n2 10.0 0.0\n3\n1 0.0 2.0\n2 5.0 1.0\n3 10.0 0.0\n"));
  ASSERT_EQ(r.code, 0);
  EXPECT_EQ(g_SoilMovements.i_SoilMove_NumPoints(1), 2);
  EXPECT_EQ(g_SoilMovements.i_SoilMove_NumPoints(2), 3);
  EXPECT_EQ(g_SoilMovements.rd_SoilMove_Value(1, 2), 2.0);
  EXPECT_EQ(g_SoilMovements.rd_SoilMove_Depth(3, 2), 10.0);
  EXPECT_EQ(r.messages[3], "Reading multiple soil movement profile data");
}

TEST(SoilSideBlocks, TipShearRows) {
  test::EngineRun run;
  auto r = run.Run(Input("UseTipShear NO\n", "TIP SHEAR\n2\n1 0.0 0.0\n2 0.5 1500.0\n"));
  ASSERT_EQ(r.code, 0);
  EXPECT_EQ(g_TipShear.i_Num_TipShear_Points, 2);
  EXPECT_EQ(g_TipShear.rd_TipShear_y(2), 0.5);
  EXPECT_EQ(g_TipShear.rd_TipShear_V(2), 1500.0);
  EXPECT_EQ(r.messages[2], "Reading tip shear data");
  // A count of 0 reads no rows and sets the count back to 0 from the previous run's 2.
  r = run.Run(Input("", "TIP SHEAR\n0\n"));
  ASSERT_EQ(r.code, 0);
  EXPECT_EQ(g_TipShear.i_Num_TipShear_Points, 0);
  EXPECT_EQ(r.messages[2], "Reading section properties for Section 1");  // the block writes no line
}

TEST(SoilSideBlocks, BatterAndSlopeInRadians) {
  test::EngineRun run;
  // The angles are given in degrees. For example, 10 × π/180 = 0.174533 and 4 × π/180 = 0.069813,
  // and the effective slope is their exact difference, 0.104720.
  const auto r = run.Run(Input("", "PILE BATTER AND SLOPE\n10.0\n4.0\n"));
  ASSERT_EQ(r.code, 0);
  EXPECT_NEAR(rd_Ground_Slope, 0.174533, kAngleTolerance);
  EXPECT_NEAR(rd_Pile_Batter, 0.069813, kAngleTolerance);
  EXPECT_NEAR(rd_Effective_Slope, 0.104720, kAngleTolerance);
  EXPECT_EQ(rd_Effective_Slope, rd_Ground_Slope - rd_Pile_Batter);
  EXPECT_EQ(r.messages[2], "Reading pile batter and ground slope angles");
}

TEST(SoilSideBlocks, GroupEffectRowsOnlyWithModifiersOn) {
  test::EngineRun run;
  // With the modifiers off, only the row count 3 is read and no rows follow. The short keyword
  // GROUPEFF is taken as this block.
  auto r = run.Run(Input("UsePYModifiers NO\n", "GROUPEFF\n3\n"));
  ASSERT_EQ(r.code, 0);
  EXPECT_EQ(g_Options.i_Num_PYMod_Rows, 3);
  EXPECT_EQ(r.messages[2], "Reading section properties for Section 1");  // the block writes no line

  r = run.Run(Input("UsePYModifiers YES\n", "GROUP EFFECT FACTORS\n2\n1 0.0 0.5 1.0\n2 20.0 0.8 1.2\n"));
  ASSERT_EQ(r.code, 0);
  EXPECT_EQ(g_Options.i_Num_PYMod_Rows, 2);
  EXPECT_EQ(g_PYModifiers.rd_PYMod_Depth(2), 20.0);
  EXPECT_EQ(g_PYModifiers.rd_PYMod_pMult(1), 0.5);
  EXPECT_EQ(g_PYModifiers.rd_PYMod_yMult(2), 1.2);
  EXPECT_EQ(r.messages[2], "Reading p-y multiplier data");
}

TEST(SoilSideBlocks, PrintedDepthsAreSortedAndCloseOnesMerged) {
  test::EngineRun run;
  // The four depths are sorted to 5.0, 5.0000005, 10.0, 20.0. The 5.0000005 merges into the 5.0
  // kept before it, which leaves three depths.
  const auto r = run.Run(Input("PrintPYCurves YES\n",
                               "DEPTHS OF PRINTED P-Y CURVES\n4\n1 10.0\n2 5.0\n3 5.0000005\n4 20.0\n"));
  ASSERT_EQ(r.code, 0);
  const PYOutputDepthTable& t = g_PYOutputDepths;
  ASSERT_EQ(t.i_Num_PY_Output_Depths, 3);
  EXPECT_EQ(t.PYOutputDepths(1).rd_PYOut_Depth, 5.0);
  EXPECT_EQ(t.PYOutputDepths(2).rd_PYOut_Depth, 10.0);
  EXPECT_EQ(t.PYOutputDepths(3).rd_PYOut_Depth, 20.0);
  // No optional y-values follow the depths, so each depth's count of y-values is 0.
  EXPECT_EQ(t.PYOutputDepths(1).i_PYOut_Num_y, 0);
  EXPECT_EQ(r.messages[2], "Reading p-y output depths and optional y-values data");

  // A chain of close depths: each is compared with the depth kept before it.
  ASSERT_EQ(run.Run(Input("PrintPYCurves YES\n",
                          "DEPTHS OF PRINTED P-Y CURVES\n4\n1 1.0000016\n2 1.0000008\n3 1.0\n4 1.0000009\n"))
                .code,
            0);
  // Sorted, the depths are 1.0, 1.0000008, 1.0000009 and 1.0000016. The first two after 1.0 lie
  // within 9E-7 of it and merge. 1.0000016 lies 1.6E-6 from 1.0 and is kept, although it is only
  // 7E-7 from its neighbour 1.0000009.
  ASSERT_EQ(t.i_Num_PY_Output_Depths, 2);
  EXPECT_EQ(t.PYOutputDepths(1).rd_PYOut_Depth, 1.0);
  EXPECT_EQ(t.PYOutputDepths(2).rd_PYOut_Depth, 1.0000016);
}

TEST(SoilSideBlocks, PrintedDepthsWithPrintingOffReadNothingAndClearTheYValues) {
  test::EngineRun run;
  // The second OPTIONS block turns printing off. The bare keyword that follows then reads no
  // lines, so the two depths of the first block stay, sorted with 3.0 first.
  ASSERT_EQ(run.Run(Input("PrintPYCurves YES\n",
                          "DEPTHS OF PRINTED P-Y CURVES\n2\n1 7.0\n2 3.0\n"
                          "OPTIONS\nPrintPYCurves NO\nEND OPTIONS\n"
                          "DEPTHS OF PRINTED P-Y CURVES\n"))
                .code,
            0);
  EXPECT_EQ(g_PYOutputDepths.i_Num_PY_Output_Depths, 2);
  EXPECT_EQ(g_PYOutputDepths.PYOutputDepths(1).rd_PYOut_Depth, 3.0);
}

// The tables that the US customary conversion scales in place start empty in every call.
TEST(SoilSideBlocks, ConvertedTablesAreClearedAtTheStartOfEveryCall) {
  // Stale values are planted in every converted table before a run that gives none of their
  // blocks.
  g_SoilMovements.i_SoilMove_NumPoints(0) = 2;
  g_SoilMovements.rd_SoilMove_Depth(2, 0) = 10.0;
  g_PYModifiers.rd_PYMod_Depth(1) = 5.0;
  g_Options.i_Num_PYMod_Rows = 4;
  g_PYOutputDepths.i_Num_PY_Output_Depths = 1;
  g_PYOutputDepths.PYOutputDepths(1).rd_PYOut_Depth = 3.0;
  test::EngineRun run;
  ASSERT_EQ(run.Run(Input("", "")).code, 0);
  EXPECT_EQ(g_SoilMovements.i_SoilMove_NumPoints(0), 0);
  EXPECT_EQ(g_SoilMovements.rd_SoilMove_Depth(2, 0), 0.0);
  EXPECT_EQ(g_PYModifiers.rd_PYMod_Depth(1), 0.0);
  EXPECT_EQ(g_Options.i_Num_PYMod_Rows, 0);
  EXPECT_EQ(g_PYOutputDepths.i_Num_PY_Output_Depths, 0);
  EXPECT_EQ(g_PYOutputDepths.PYOutputDepths(1).rd_PYOut_Depth, 0.0);
}

TEST(ControlBlocks, FoundationStiffnessReadsThreeLinesOrFiveForMethod2) {
  test::EngineRun run;
  // Method 0 reads three lines: method, point count and distribution.
  ASSERT_EQ(run.Run(Input("ComputeKmatrix NO\n", "FOUNDATION STIFFNESS\n0\n10\n1\n")).code, 0);
  EXPECT_EQ(g_StiffnessControl.i_Kmatrix_Method, 0);
  EXPECT_EQ(g_StiffnessControl.i_Kmatrix_Num_Points, 10);
  EXPECT_EQ(g_StiffnessControl.i_Kmatrix_Distribution, 1);
  // Method 2 reads two more lines: the maximum deflection and then the maximum rotation.
  ASSERT_EQ(run.Run(Input("", "FOUNDATION STIFFNESS\n2\n101\n0\n0.5\n0.01\n")).code, 0);
  EXPECT_EQ(g_StiffnessControl.i_Kmatrix_Num_Points, 101);
  EXPECT_EQ(g_StiffnessControl.rd_Kmatrix_Max_Deflection, 0.5);
  EXPECT_EQ(g_StiffnessControl.rd_Kmatrix_Max_Rotation, 0.01);
}

TEST(ControlBlocks, PushoverLinesFollowTheDistribution) {
  test::EngineRun run;
  // Distribution 2 reads fixity, distribution and count, then that many deflections, then the
  // thrust. The run stops at END with kStudyRefused, after the block has been read.
  ASSERT_EQ(run.Run(Input("ComputePushover YES\n",
                          "PILE PUSHOVER ANALYSIS DATA\n1\n2\n3\n0.1\n0.5\n1.0\n25000.0\n"))
                .code,
            kStudyRefused);
  const PushoverControl& p = g_PushoverControl;
  EXPECT_EQ(p.i_PO_Fixity, 1);
  EXPECT_EQ(p.i_PO_Num_Points, 3);
  EXPECT_EQ(p.rd_PO_User_Deflection(3), 1.0);
  EXPECT_EQ(p.rd_PO_Axial_Thrust, 25000.0);
  // Distribution 0 reads fixity, distribution, count, maximum, minimum and thrust.
  ASSERT_EQ(run.Run(Input("ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n0\n0\n20\n2.0\n0.01\n100.0\n")).code,
            kStudyRefused);
  EXPECT_EQ(p.rd_PO_Max_Deflection, 2.0);
  EXPECT_EQ(p.rd_PO_Min_Deflection, 0.01);
  EXPECT_EQ(p.rd_PO_Axial_Thrust, 100.0);
  // Any other distribution stops where it is read, before the lines that it would take
  // for others: it decides which lines follow.
  for (const char* code : {"3", "-1"}) {
    const auto r = run.Run(Input("ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n0\n" + std::string(code) +
                                                                 "\n20\n2.0\n0.01\n7.0\n"));
    ASSERT_EQ(r.code, 192) << code;
    EXPECT_EQ(test::Slice(r.report, 3, 3),
              (std::vector<std::string>{"Problem:  In the PILE PUSHOVER ANALYSIS DATA data:",
                                        "          the distribution code of the pile-head deflections is " +
                                            std::string(code) + ", on line 9 of",
                                        "          the input data file."}))
        << code;
  }
  // Switched off, the block has no data lines.
  EXPECT_EQ(run.Run(Input("ComputePushover NO\n", "PILE PUSHOVER ANALYSIS DATA\n")).code, 0);
  // With the block reading nothing, its lone "0" line reaches the block loop as an unrecognised
  // line, and the run returns code 199.
  EXPECT_EQ(run.Run(Input("ComputePushover NO\n", "PILE PUSHOVER ANALYSIS DATA\n0\n")).code, 199);
}

TEST(ControlBlocks, BucklingReadsSevenLinesWhateverTheFixity) {
  test::EngineRun run;
  // Fixity 0 still takes all seven lines: fixity, load count, shear, moment, slope, rotational
  // stiffness and maximum compression.
  ASSERT_EQ(run.Run(Input("ComputePileBuckling YES\n",
                          "PILE BUCKLING ANALYSIS DATA\n0\n50\n1000.0\n2000.0\n0.001\n3.0E9\n5.0E6\n"))
                .code,
            kStudyRefused);
  const BucklingControl& b = g_BucklingControl;
  EXPECT_EQ(b.i_Buckling_Num_Loads, 50);
  EXPECT_EQ(b.rd_Buckling_Head_Shear_Input, 1000.0);
  EXPECT_EQ(b.rd_Buckling_Head_Moment_Input, 2000.0);
  EXPECT_EQ(b.rd_Buckling_Head_Slope_Input, 0.001);
  EXPECT_EQ(b.rd_Buckling_Head_Rot_Stiffness_Input, 3.0e9);
  EXPECT_EQ(b.rd_Buckling_Max_Compression, 5.0e6);
}

}  // namespace
}  // namespace tarno
