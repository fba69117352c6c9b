/*
 * Tests the forming of LRFD factored loads together with the chapter that echoes them. Each test
 * reads an input, either a fixture or one built by Lrfd_Input, and runs Form_And_Echo through the
 * chapter harness. It then checks the report lines and the globals that forming leaves: the
 * factored shear, axial force and moment of each combination, the ascending list of unique thrusts
 * with each combination's index into it, and the thrusts handed to g_AxialThrusts. The cases cover
 * the batter rotation and its threshold, combinations that share one thrust, the narrow SI layout,
 * and factors or group types set after reading to values the input checks refuse.
 */
#include "report/echo_lrfd_loads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/angles.h"
#include "model/load_case.h"
#include "model/lrfd.h"
#include "model/lrfd_factored_loads.h"
#include "model/run_state.h"
#include "model/soil_side.h"
#include "pile/lrfd_loads.h"
#include "report/echo_chapter_harness.h"
#include "support/error_blocks.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using test::ChapterOutput;

// Assembles a whole LRFD input; options goes inside the option block before END OPTIONS, and
// batter_degrees is the second value of the batter section.
std::string Lrfd_Input(const std::string& units, const std::string& batter_degrees, const std::string& loads,
                       const std::string& combinations, const std::string& options = "") {
  return "TARNOV8\nOPTIONS\nUnits " + units + "\nUseLRFD YES\nComputeEIOnly NO\n" + test::kLateralControls + options +
         "END OPTIONS\n" + test::One_Pipe_Section(units) + "PILE BATTER AND SLOPE\n0.0\n" + batter_degrees + "\nLRFD LOADS\n" + loads +
         "LRFD FACTORS AND CASES\n" + combinations + "END\n";
}

// Two groups (dead and live) and two combinations.
const std::string kTwoGroups = "2\n1 1 1000.0 20000.0 50000.0 0\n2 2 500.0 10000.0 20000.0 0\n";
// On each combination line the number is followed by the load factors, 13 of them as the zeroing
// loop below assumes, and then further values; the combination name sits on the next line.
const std::string kTwoCombinations =
    "2\n1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.75\nStrength I\n"
    "2 0.9 0 0 0 0 0 0 0 0 0 0 0 0 0 0\nStrength IV\n";

// The run's two steps: the factored loads formed, then the chapter that prints them.
void Form_And_Echo() {
  // When forming returns false, the chapter is skipped and none of its lines are printed.
  if (Form_LRFD_Factored_Loads()) Echo_LRFD_Loads();
}

bool Has_Line(const std::vector<std::string>& lines, const std::string& text) {
  return std::find(lines.begin(), lines.end(), text) != lines.end();
}

// Dead loads (two groups), live loads with a distributed load, wind loads, a group of
// every other type; three combinations, one without resistance factors and one with
// every factor; the pile is battered by 10 degrees.
TEST(EchoLRFDLoads, BatteredUSRunGivesItsExpectedChapterAndLoads) {
  test::Read_Input(test::Read_File(test::Fixture_Path("lrfd_us_battered.inp")));
  const ChapterOutput out = test::Run_Chapter(Form_And_Echo);
  // The whole report must match the stored fixture line for line, and no run-time message may be
  // written.
  EXPECT_EQ(out.report, test::Read_Lines(test::Fixture_Path("lrfd_us_battered.report")));
  EXPECT_TRUE(out.messages.empty());

  // Factored horizontal force, moment and vertical force of each combination, by hand.
  const double h[] = {1.25 * 1000 + 1.75 * 500, 0.9 * 1000 + 0.5 * 500 + 2000, 1000 + 500 + 2000};
  const double m[] = {1.25 * 20000 + 1.75 * 10000, 0.9 * 20000 + 0.5 * 10000 + 40000, 20000 + 10000 + 40000};
  const double v[] = {1.25 * 60000 + 1.75 * 20000, 0.9 * 60000 + 0.5 * 20000, 60000 + 20000};
  // This is 10 degrees in radians; the two lines below rotate the horizontal and vertical totals
  // by the batter angle.
  const double b = 10.0 * kPi / 180.0;
  const LrfdFactoredLoads& f = g_LrfdFactoredLoads;
  for (int c = 1; c <= 3; ++c) {
    // Worked for combination 1: h = 2125, v = 110000, cos 10° ≈ 0.98481 and sin 10° ≈ 0.17365, so
    // shear ≈ 2092.7 + 19101.3 ≈ 21194 and axial ≈ -369.0 + 108328.9 ≈ 107960.
    const double shear = std::cos(b) * h[c - 1] + std::sin(b) * v[c - 1];
    const double axial = -std::sin(b) * h[c - 1] + std::cos(b) * v[c - 1];
    // The tolerances are relative: one part in 10^9 of each expected value.
    EXPECT_NEAR(f.rd_LRFD_Factored_Shear(c), shear, 1e-9 * std::abs(shear)) << "combination " << c;
    EXPECT_NEAR(f.rd_LRFD_Factored_Axial(c), axial, 1e-9 * std::abs(axial)) << "combination " << c;
    EXPECT_NEAR(f.rd_LRFD_Factored_Moment(c), m[c - 1], 1e-9 * m[c - 1]) << "combination " << c;
    // The thrust along the pile and the shear across it keep the resultant of the loads.
    EXPECT_NEAR(std::hypot(f.rd_LRFD_Factored_Shear(c), f.rd_LRFD_Factored_Axial(c)), std::hypot(h[c - 1], v[c - 1]),
                1e-6);
  }
  // Ascending thrusts: combination 2, then 3, then 1; handed on in kips.
  EXPECT_EQ(f.i_Number_of_LRFD_Unique_Thrusts, 3);
  // The index maps a combination to its place in the ascending list; the vertical totals 110000,
  // 64000 and 80000 rank 3, 1 and 2, and the small rotation keeps that order.
  EXPECT_EQ(f.i_LRFD_Thrust_Index(1), 3);
  EXPECT_EQ(f.i_LRFD_Thrust_Index(2), 1);
  EXPECT_EQ(f.i_LRFD_Thrust_Index(3), 2);
  const UniqueAxialThrusts& t = g_AxialThrusts;
  EXPECT_EQ(t.i_Number_of_Unique_Axial_Thrusts, 3);
  // US thrusts are handed on divided by 1000, from lbs to kips; slot 4, past the three thrusts, is
  // expected to be zero.
  EXPECT_DOUBLE_EQ(t.rd_Unique_Axial_Thrust(1), f.rd_LRFD_Factored_Axial(2) / 1000.0);
  EXPECT_DOUBLE_EQ(t.rd_Unique_Axial_Thrust(2), f.rd_LRFD_Factored_Axial(3) / 1000.0);
  EXPECT_DOUBLE_EQ(t.rd_Unique_Axial_Thrust(3), f.rd_LRFD_Factored_Axial(1) / 1000.0);
  EXPECT_EQ(t.rd_Unique_Axial_Thrust(4), 0.0);
  // The sorted list in lbs and the handed-on list in kips are in the same order.
  EXPECT_DOUBLE_EQ(f.rd_LRFD_Sorted_Axial_Thrust(1) / 1000.0, t.rd_Unique_Axial_Thrust(1));
}

// A batter of magnitude up to 1e-6 radians is no batter: no transformation page, and the
// stored shear and thrust are the horizontal and vertical forces.
TEST(EchoLRFDLoads, BatterUpToTheThresholdLeavesTheLoadsUntransformed) {
  // Only 1.1e-6 exceeds the threshold; 1e-6 and -1e-6 both have a magnitude equal to it and count
  // as no batter.
  for (double batter : {0.0, 1e-6, -1e-6, 1.1e-6}) {
    test::Read_Input(Lrfd_Input("USCS", "0.0", kTwoGroups, kTwoCombinations));
    // The batter is set after reading, because Read_Input zeroes it before the run.
    rd_Pile_Batter = batter;
    const ChapterOutput out = test::Run_Chapter(Form_And_Echo);
    const bool battered = batter > 1e-6;
    EXPECT_EQ(Has_Line(out.report, "Factored Loads Transformed for Pile Batter by Load Combination:"), battered)
        << "batter " << batter;
    const LrfdFactoredLoads& f = g_LrfdFactoredLoads;
    if (battered) {
      // At 1.1e-6 the shear gains about 1.1e-6 * 97500 ≈ 0.107, so it no longer equals 2125
      // exactly.
      EXPECT_NE(f.rd_LRFD_Factored_Shear(1), 2125.0);
    } else {
      // Untransformed values are the plain sums: 1.25*1000 + 1.75*500 = 2125 and 1.25*50000 +
      // 1.75*20000 = 97500, then 0.9*1000 and 0.9*50000 for combination 2.
      EXPECT_EQ(f.rd_LRFD_Factored_Shear(1), 2125.0) << "batter " << batter;
      EXPECT_EQ(f.rd_LRFD_Factored_Axial(1), 97500.0) << "batter " << batter;
      EXPECT_EQ(f.rd_LRFD_Factored_Shear(2), 900.0) << "batter " << batter;
      EXPECT_EQ(f.rd_LRFD_Factored_Axial(2), 45000.0) << "batter " << batter;
    }
  }
}

TEST(EchoLRFDLoads, CombinationsWithOneThrustShareOneListEntry) {
  // A (1.0 DL + 1.0 LL) and C each give 70000 and B (0.5 DL) gives 25000, so there are two
  // thrusts: B first, with A and C sharing the second.
  test::Read_Input(Lrfd_Input("USCS", "0.0", kTwoGroups,
                              "3\n1 1.0 1.0 0 0 0 0 0 0 0 0 0 0 0 0 0\nA\n"
                              "2 0.5 0 0 0 0 0 0 0 0 0 0 0 0 0 0\nB\n"
                              "3 1.0 1.0 0 0 0 0 0 0 0 0 0 0 0 0 0\nC\n"));
  const ChapterOutput out = test::Run_Chapter(Form_And_Echo);
  const LrfdFactoredLoads& f = g_LrfdFactoredLoads;
  EXPECT_EQ(f.i_Number_of_LRFD_Unique_Thrusts, 2);
  EXPECT_EQ(f.i_LRFD_Thrust_Index(1), 2);
  EXPECT_EQ(f.i_LRFD_Thrust_Index(2), 1);
  EXPECT_EQ(f.i_LRFD_Thrust_Index(3), 2);
  // The count line sits two lines above this header, and the rows sit two and three lines below
  // it.
  const std::size_t list = test::Find_Line(out.report, "Number   Factored Axial Thrust");
  // Printed in lbs; the section analysis gets kips.
  EXPECT_EQ(
      test::Lines_From(out.report, list - 2, 6),
      (std::vector<std::string>{"Number of Unique Axial Thrust Values = 2", "", "Number   Factored Axial Thrust",
                                "------   ---------------------", "   1       25000.000", "   2       70000.000"}));
  // The two thrust rows are the last lines of the report.
  EXPECT_EQ(list + 4, out.report.size());
  EXPECT_EQ(g_AxialThrusts.i_Number_of_Unique_Axial_Thrusts, 2);
  // 25000 and 70000 lbs divide exactly into 25 and 70 kips, so exact equality holds.
  EXPECT_EQ(g_AxialThrusts.rd_Unique_Axial_Thrust(1), 25.0);
  EXPECT_EQ(g_AxialThrusts.rd_Unique_Axial_Thrust(2), 70.0);
}

// The narrow report leaves out the factor table and the names of the factored totals;
// the batter table keeps its names and has no unit line. SI runs print kN, kN-m and m.
TEST(EchoLRFDLoads, NarrowSIReport) {
  // One dead group of 10 kN, 20 kN-m and 500 kN with two distributed-load points, factored by 1.2,
  // gives 12 kN, 24 kN-m and 600 kN.
  test::Read_Input(Lrfd_Input("SI", "-5.0", "1\n1 1 10.0 20.0 500.0 2\n1 0.0 2.0\n2 3.0 0.0\n",
                              "1\n1 1.2 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.8\nStrength I\n", "PrintNarrowReport YES\n"));
  const ChapterOutput out = test::Run_Chapter(Form_And_Echo);
  // The batter table row ends in the combination name padded with spaces to 256 characters.
  const std::string name = "Strength I" + std::string(246, ' ');
  EXPECT_EQ(out.report[8], "Group          Type            kN           kN-m           kN        Dist. Lds. ");
  EXPECT_EQ(out.report[10], "   1    Dead Load   (DL)         10.00         20.00        500.00        2");
  const std::size_t points = test::Find_Line(out.report, "Point           Depth          Distributed Load");
  EXPECT_EQ(test::Lines_From(out.report, points, 5),
            (std::vector<std::string>{
                "Point           Depth          Distributed Load", "                  m                kN/m      ",
                "-----     ----------------     ----------------", "   1                 0.00                 2.00",
                "   2                 3.00                 0.00"}));
  EXPECT_TRUE(Has_Line(out.report, "      Type              kN           kN-M           kN           Loads   "));
  EXPECT_FALSE(Has_Line(out.report, "Summary of Load and Resistance Factors:"));
  EXPECT_TRUE(Has_Line(out.report, "Factored Horizontal Force =                    12.00 kN"));
  EXPECT_TRUE(Has_Line(out.report, "Factored Vertical Force   =                   600.00 kN"));
  EXPECT_TRUE(Has_Line(out.report, "Factored Moment           =                    24.00 kN-m"));
  const std::size_t totals = test::Find_Line(out.report, "Totals of Factored Loads by Load Combination:");
  EXPECT_EQ(test::Lines_From(out.report, totals, 9),
            (std::vector<std::string>{"Totals of Factored Loads by Load Combination:", std::string(45, '-'), "", "",
                                      "      Load             Factored           Factored           Factored    ",
                                      "   Combination       Horiz. Force          Moment           Vert. Force  ",
                                      "     Number               kN                kN-m                kN       ",
                                      "----------------   ----------------   ----------------   ----------------",
                                      "        1                     12.00              24.00             600.00"}));
  // At -5 degrees, cos ≈ 0.99619 and sin ≈ -0.08716, so shear ≈ 11.954 - 52.293 = -40.34 and axial
  // ≈ 1.046 + 597.717 = 598.76, the row checked below.
  const double b = -5.0 * kPi / 180.0;
  EXPECT_TRUE(Has_Line(out.report, "Pile PileBatter =  -5.000 degrees"));
  EXPECT_TRUE(Has_Line(out.report, "   T(1,1) =  Cos(PileBatter) =   0.9962   T(1,2) = Sin(PileBatter) =  -0.0872"));
  EXPECT_TRUE(Has_Line(out.report, "   T(2,1) = -Sin(PileBatter) =   0.0872   T(2,2) = Cos(PileBatter) =   0.9962"));
  const std::size_t batter = test::Find_Line(
      out.report,
      "  Combination         Shear Force          Moment          Axial Force      Load Combination Name  ");
  // When the header is missing, Find_Line returns the size, and the ASSERT stops the test before
  // report[batter + 2] is read.
  ASSERT_LT(batter + 2, out.report.size());
  const LrfdFactoredLoads& f = g_LrfdFactoredLoads;
  EXPECT_NEAR(f.rd_LRFD_Factored_Shear(1), std::cos(b) * 12.0 + std::sin(b) * 600.0, 1e-9);
  EXPECT_NEAR(f.rd_LRFD_Factored_Axial(1), -std::sin(b) * 12.0 + std::cos(b) * 600.0, 1e-9);
  EXPECT_EQ(out.report[batter + 2], "        1                    -40.34              24.00             598.76" + name);
  // SI thrusts stay in kN.
  EXPECT_DOUBLE_EQ(g_AxialThrusts.rd_Unique_Axial_Thrust(1), f.rd_LRFD_Factored_Axial(1));
  EXPECT_TRUE(Has_Line(out.report, "   1         598.763"));
}

// Factors of zero or less enter the sums but not the expression; a combination without
// a positive factor shows an empty expression and zero loads.
TEST(EchoLRFDLoads, FactoredLoadExpressionShowsOnlyPositiveFactors) {
  test::Read_Input(Lrfd_Input("USCS", "0.0", kTwoGroups,
                              "2\n1 0 1.5 0 0 0 0 0 0 0 0 0 0 0 0 0\nLive only\n"
                              "2 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0\nNone\n"));
  LrfdCombination& c = g_LrfdCombinations;
  for (int k = 1; k <= 13; ++k) c.rd_LRFD_Load_Factor(k, 2) = 0.0;  // no reader accepts such a combination
  const ChapterOutput out = test::Run_Chapter(Form_And_Echo);
  // Combination 1 has DL at 0 and LL at 1.5, so only the live term appears, with its plus sign.
  EXPECT_TRUE(Has_Line(out.report, "Factored Load =  + 1.50*LL "));
  const std::size_t second = test::Find_Line(out.report, "Factored Load Combination No. 2");
  // Searching from the second heading keeps combination 1's lines from matching; the empty
  // expression is 8 lines below that heading and the zero horizontal force is 10 lines below.
  EXPECT_EQ(test::Find_Line(out.report, "Factored Load =  ", second), second + 8);
  EXPECT_EQ(test::Find_Line(out.report, "Factored Horizontal Force =                     0.00 lbs", second),
            second + 10);
  EXPECT_EQ(g_LrfdFactoredLoads.rd_LRFD_Factored_Axial(2), 0.0);
}

TEST(EchoLRFDLoads, NegativeFactorEntersTheSums) {
  test::Read_Input(Lrfd_Input("USCS", "0.0", kTwoGroups, "1\n1 1.0 0.5 0 0 0 0 0 0 0 0 0 0 0 0 0\nUplift\n"));
  g_LrfdCombinations.rd_LRFD_Load_Factor(2, 1) = -0.5;  // the checks at END refuse such a factor
  const ChapterOutput out = test::Run_Chapter(Form_And_Echo);
  EXPECT_TRUE(Has_Line(out.report, "Factored Load =  1.00*DL "));
  // With LL at -0.5: 1000 - 250 = 750, 20000 - 5000 = 15000 and 50000 - 10000 = 40000.
  EXPECT_EQ(g_LrfdFactoredLoads.rd_LRFD_Factored_Shear(1), 750.0);
  EXPECT_EQ(g_LrfdFactoredLoads.rd_LRFD_Factored_Moment(1), 15000.0);
  EXPECT_EQ(g_LrfdFactoredLoads.rd_LRFD_Factored_Axial(1), 40000.0);
  const std::size_t table = test::Find_Line(out.report, "Summary of Load and Resistance Factors:");
  // The first combination row is five lines below the table title; the LL factor of -0.5 prints as
  // -- in the same way as the zero factor after it.
  EXPECT_EQ(out.report[table + 5].substr(0, 25), "  1    1.00    --     -- ");
}

TEST(EchoLRFDLoads, GroupOfAnUnknownTypeEntersNoTotal) {
  test::Read_Input(Lrfd_Input("USCS", "0.0", kTwoGroups, kTwoCombinations));
  g_LrfdLoads.i_LRFD_Load_Type(2) = 14;  // the reader refuses such a type
  const ChapterOutput out = test::Run_Chapter(Form_And_Echo);
  // The row of the unknown type prints the group number and its values with no type name.
  EXPECT_EQ(out.report[11], "   2        500.00      10000.00      20000.00        0");
  EXPECT_TRUE(Has_Line(out.report, "Live Loads   (LL)          0.00          0.00          0.00         0"));
  // Only the dead load, 1.25*1000, enters the shear of combination 1, and the live total is zero.
  EXPECT_EQ(g_LrfdFactoredLoads.rd_LRFD_Factored_Shear(1), 1250.0);
}

}  // namespace
}  // namespace tarno
