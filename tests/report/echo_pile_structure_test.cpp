#include "report/echo_pile_structure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/pile_property_points.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "report/echo_test_support.h"

namespace tarno::test {
namespace {

using Lines = std::vector<std::string>;

Captured Pile_Structure() {
  return Capture([] { Echo_Pile_Structure(); });
}

// The lines from "Pile Section No. k:" up to the next section's caption or the end of the
// report, without the empty lines that close them.
Lines Section_Block(const Lines& report, int k) {
  const auto first = std::find(report.begin(), report.end(), "Pile Section No. " + std::to_string(k) + ":");
  if (first == report.end()) return {};
  auto last = std::find_if(first + 1, report.end(), [](const std::string& l) { return l.rfind("Pile Section No. ", 0) == 0; });
  while (last != first + 1 && (last - 1)->empty()) --last;
  return Lines(first, last);
}

// The third value of each input curve point is completed for the section analysis.
TEST(PileStructure, CompletesTheInputBendingCurves) {
  Read_Input(Fixture_Text("sections_us.inp"));
  PileSection& ei = g_Sections(13);
  ei.rd_Input_Curvature(1, 1) = 99.0;  // whatever the reader left is replaced
  Pile_Structure();
  EXPECT_DOUBLE_EQ(ei.rd_Input_Curvature(1, 1), 1000.0 / 1.0e6);
  EXPECT_DOUBLE_EQ(ei.rd_Input_Curvature(2, 1), 2000.0 / 5.0e5);
  EXPECT_DOUBLE_EQ(ei.rd_Input_Curvature(1, 2), 300.0 / 1.0e5);

  // A moment-curvature curve starting at (0, 1e-9): EI of its first point is 0, and it
  // takes the EI of the second point.
  Read_Input(Fixture_Text("elastic_sections_us.inp"));
  PileSection& phi = g_Sections(13);
  Pile_Structure();
  EXPECT_DOUBLE_EQ(phi.rd_Input_EI(1, 1), 1000.0 / 0.001);
  EXPECT_DOUBLE_EQ(phi.rd_Input_EI(2, 1), 1000.0 / 0.001);
  EXPECT_DOUBLE_EQ(phi.rd_Input_EI(3, 1), 3000.0 / 0.004);
}

// Zero divisors give 0, never a non-finite value; a one-point curve does not borrow the
// EI of a point it does not have.
TEST(PileStructure, ZeroDivisorsAndOnePointCurves) {
  Read_Input(Fixture_Text("elastic_sections_us.inp"));
  PileSection& s = g_Sections(13);
  s.i_Input_Num_Points(1) = 1;
  s.rd_Input_Moment(1, 1) = 500.0;
  s.rd_Input_Curvature(1, 1) = 0.0;
  s.rd_Input_EI(2, 1) = 777.0;  // a value beyond the curve
  Captured out = Pile_Structure();
  EXPECT_EQ(s.rd_Input_EI(1, 1), 0.0);
  Lines block = Section_Block(out.report, 13);
  EXPECT_EQ(block[block.size() - 1],
            "      1         500.00000000000000           0.000000000000           0.000000000000");

  s.b_Input_M_vs_Curvature = false;
  s.b_Input_M_vs_EI = true;
  s.rd_Input_EI(1, 1) = 0.0;
  s.rd_Input_Curvature(1, 1) = 5.0;
  Pile_Structure();
  EXPECT_EQ(s.rd_Input_Curvature(1, 1), 0.0);
}

TEST(PileStructure, NonPositiveDiameterIsErrorTwentySevenAfterTheChapter) {
  Read_Input(Fixture_Text("elastic_sections_us.inp"));
  g_PropertyPoints.rd_Point_Diameter(26) = 0.0;
  const Captured out = Pile_Structure();
  EXPECT_EQ(i_Error_Number, 127);
  const Lines block = {"",
                       "**** Input Data Error No. 27 ****",
                       "",
                       "Problem:  Zero values for one of the following values were entered for ",
                       "          one or more values of pile diameter.",
                       "",
                       "Solution: NONE of these values may be zero. Correct the pile property ",
                       "          data in your input data.",
                       ""};
  // The whole chapter comes first, its last section included.
  const auto at = std::search(out.report.begin(), out.report.end(), block.begin(), block.end());
  ASSERT_NE(at, out.report.end());
  EXPECT_EQ(*(at - 3), "      3                      3000.                  750000.         0.00400000000000");
  EXPECT_EQ(out.messages, block);
}

TEST(PileStructure, MicropileAndUnknownTypes) {
  Read_Input(Fixture_Text("elastic_sections_us.inp"));
  g_Sections(1).i_Section_Type = kMicropile;
  g_Sections(1).rd_Section_Diameter = 6.0;
  g_Sections(2).i_Section_Type = 15;
  const Captured out = Pile_Structure();
  EXPECT_EQ(Section_Block(out.report, 1),
            (Lines{"Pile Section No. 1:", "", At_56("   Section type", "= Micropile"),
                   At_56("   Length of section", "=    10.000000 ft"), At_56("   Section Width", "=     6.000000 in")}));
  EXPECT_EQ(Section_Block(out.report, 2), (Lines{"Pile Section No. 2:"}));
}

// More property points than the table holds list the table only.
TEST(PileStructure, DiameterTableStaysInsideItsTable) {
  Read_Input(Fixture_Text("elastic_sections_us.inp"));
  g_PropertyPoints.i_Number_of_Property_Points = 45;
  const Captured out = Pile_Structure();
  const auto last_row = std::find_if(out.report.begin(), out.report.end(),
                                     [](const std::string& l) { return l.rfind(" 40 ", 0) == 0; });
  ASSERT_NE(last_row, out.report.end());
  EXPECT_EQ(*(last_row + 1), "");
}

}  // namespace
}  // namespace tarno::test
