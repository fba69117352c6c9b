/*
 * Tests that each rock type code gives its Hoek-Brown mi and its report line. Through
 * Echo_Soil_Layers, it checks that a valid code writes that line and sets mi at both points of a
 * two-point rock layer. An invalid code must stop the chapter with input error 92 and leave mi as
 * it was.
 */
#include "report/hoek_brown_rock_types.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/run_state.h"
#include "model/soil_profile.h"
#include "report/echo_chapter_harness.h"
#include "report/echo_soil_layers.h"
#include "support/error_blocks.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

// One code with its expected mi and rock type line. mi 0 and an empty line stand for a code that
// names no rock.
struct RockCase {
  int32_t code;
  int32_t mi;
  std::string line;
};

// Codes 43 to 71 are unclassified with mi = code - 39: 43 gives 4, 44 gives 5 and 71 gives 32.
// Codes 0, 72 and -5 get 0 and an empty line.
TEST(HoekBrownRockTypes, CodesNameTheirRockAndGiveItsConstant) {
  const RockCase cases[] = {
      {1, 12, "   The rock type is (sedimentary) anhydrite, Hoek-Brown Material Constant mi = 12"},
      {15, 10, "   The rock type is (sedimentary) sparitic limestones, Hoek-Brown Material Constant mi = 10"},
      {16, 26, "   The rock type is (metamorphic) amphibolites, Hoek-Brown Material Constant mi = 26"},
      {35, 32, "   The rock type is (igneous) granite, Hoek-Brown Material Constant mi = 32"},
      {39, 25, "   The rock type is (igneous) perioditite, Hoek-Brown Material Constant mi = 25"},
      {42, 13, "   The rock type is (igneous) tuff, Hoek-Brown Material Constant mi = 13"},
      {43, 4, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 4"},
      {44, 5, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 5"},
      {71, 32, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 32"},
      {0, 0, ""},
      {72, 0, ""},
      {-5, 0, ""},
  };
  for (const RockCase& c : cases) {
    EXPECT_EQ(Hoek_Brown_mi(c.code), c.mi) << "code " << c.code;
    EXPECT_EQ(Rock_Type_Line(c.code), c.line) << "code " << c.code;
  }
}

// A two-layer USCS profile. The layer headed "16 10 20" repeats one point line, so both of its
// points carry code as their third value.
std::string Rock_Input(int32_t code) {
  const std::string line = "150 1000 " + std::to_string(code) + " 0.25 50 1e6 0\n";
  return "TARNOV8\nOPTIONS\nUnits USCS\nComputeEIOnly NO\n" + test::kLateralControls + "END OPTIONS\n" + test::One_Pipe_Section() + "SOIL LAYERS\n2\n"
         "1 0 10\n110 500 0.02\n110 500 0.02\n16 10 20\n" +
         line + line + test::kOneLoadCase + "END\n";
}

// The first layer takes profile points 1 and 2, so the second layer's mi lands at points 3 and 4.
// Code 44 gives 5 there.
TEST(HoekBrownRockTypes, TheChapterSetsMiAtBothPointsOfTheLayer) {
  test::Read_Input(Rock_Input(44));
  const test::ChapterOutput out = test::Run_Chapter(Echo_Soil_Layers);
  const std::string line = "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 5";
  const auto at = std::find(out.report.begin(), out.report.end(), line);
  ASSERT_NE(at, out.report.end());
  EXPECT_EQ(*(at - 1), "            in massive rock.");
  EXPECT_EQ(*(at + 1), "");
  EXPECT_EQ(g_SoilProfile.rd_HB_mi(3), 5.0);
  EXPECT_EQ(g_SoilProfile.rd_HB_mi(4), 5.0);
  EXPECT_EQ(g_SoilProfile.rd_HB_mi(1), 0.0);  // other layers keep theirs
}

// A code that names no rock would leave the layer with whatever mi an earlier run left:
// the run stops instead, before any p-y curve is built from it.
TEST(HoekBrownRockTypes, CodeOutsideTheTableStopsWithInputError92) {
  // 0 and 72 lie just outside the 1 to 71 range on each side.
  for (int32_t code : {0, 72}) {
    test::Read_Input(Rock_Input(code));
    // Presetting 7 stands for a value left by an earlier run, so the test can see that the chapter
    // leaves it in place.
    g_SoilProfile.rd_HB_mi(3) = 7.0;
    g_SoilProfile.rd_HB_mi(4) = 7.0;
    const test::ChapterOutput out = test::Run_Chapter(Echo_Soil_Layers);
    // i_Error_Number is expected as 192, while the printed block is headed No. 92.
    EXPECT_EQ(i_Error_Number, 192) << "code " << code;
    const std::vector<std::string> block = {
        "**** Input Data Error No. 92 ****",
        "",
        "Problem:  In the SOIL LAYERS data:",
        "          the rock type code of massive rock layer 2 is " + std::to_string(code) + ".",
        "          The allowed codes are 1 to 42 (named rock types) and 43 to 71",
        "          (unclassified rock with the Hoek-Brown constant mi = code - 39).",
        "Solution: Correct the rock type code of the layer."};
    // The same block must appear in both the report and the message file, and every error block
    // must fit the report width.
    for (const auto* lines : {&out.report, &out.messages}) {
      const auto head = std::find(lines->begin(), lines->end(), block[0]);
      ASSERT_NE(head, lines->end()) << "code " << code;
      EXPECT_EQ(std::vector<std::string>(head, head + static_cast<long>(block.size())), block);
      test::Expect_Error_Blocks_Within_Report_Width(*lines, "code " + std::to_string(code));
    }
    EXPECT_EQ(g_SoilProfile.rd_HB_mi(3), 7.0);
    EXPECT_EQ(g_SoilProfile.rd_HB_mi(4), 7.0);
    // Neither the rock type line nor the lowest-layer summary may appear, which shows the chapter
    // stopped at the error.
    for (const std::string& line : out.report) {
      EXPECT_EQ(line.find("The rock type is"), std::string::npos);
      EXPECT_EQ(line.find("Depth of the lowest soil layer"), std::string::npos);  // the chapter stops
    }
  }
}

}  // namespace
}  // namespace tarno
