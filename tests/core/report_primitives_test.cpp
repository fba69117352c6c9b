/*
 * Exercises the primitives that build report lines piece by piece. Each test opens the shared
 * report() in a fresh temporary directory with a decimal mark, writes through the primitives, then
 * closes the file and compares its lines against worked column counts.
 */
#include "core/report_primitives.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/run_files.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using test::Read_Lines;

// Collects what the primitives write to the report.
class ReportPrimitives : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(report().Open((dir_ / "report.txt").string(), '.')); }
  void TearDown() override { report().Close(); }
  // Closes the report before reading it, so the text written so far is in the file; TearDown
  // closes it a second time.
  std::vector<std::string> Lines() {
    report().Close();
    return Read_Lines(dir_ / "report.txt");
  }
  test::TempDir dir_;
};

TEST_F(ReportPrimitives, BuildAValueLineFromPieces) {
  report().Put("Pile length");
  Write_Blanks(3);
  Write_Real_Value(600.0, 12);
  Write_Trimmed_Text_Line("in      ");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Pile length     600.000000 in"}));
}

// The width is passed by reference and reset to 10 when it lies outside 1 to 16, so "7" lands
// after nine blanks. A value too wide for its field, such as 123456 in four columns, becomes
// asterisks.
TEST_F(ReportPrimitives, IntegerWidthOutsideOneToSixteenBecomesTen) {
  int32_t w = 0;
  Write_Integer_Value(7, w);
  EXPECT_EQ(w, 10);
  w = 17;
  Write_Integer_Value(8, w);
  EXPECT_EQ(w, 10);
  w = 16;
  Write_Integer_Value(9, w);
  EXPECT_EQ(w, 16);
  w = 4;
  Write_Integer_Value(123456, w);
  End_Report_Line();
  EXPECT_EQ(Lines(), (std::vector<std::string>{std::string(9, ' ') + "7" + std::string(9, ' ') + "8" +
                                                std::string(15, ' ') + "9****"}));
}

// Widths 9 and 21 write nothing, which leaves the two bars side by side; Write_Text_10 pads
// "Moment" to ten columns.
TEST_F(ReportPrimitives, CentredTextOnlyForWidthsTenToTwenty) {
  Write_Centred_Text_10("Depth", 11);
  report().Put("|");
  Write_Centred_Text_10("Depth", 20);
  report().Put("|");
  Write_Centred_Text_10("Depth", 9);
  Write_Centred_Text_10("Depth", 21);
  report().Put("|");
  Write_Text_10("Moment");
  report().Put("|");
  End_Report_Line();
  EXPECT_EQ(Lines(), (std::vector<std::string>{" Depth     |     Depth          ||Moment    |"}));
}

// Write_Trimmed_Text_Line writes one blank before the text and drops only trailing blanks, so two
// leading blanks become three.
TEST_F(ReportPrimitives, EndReportLineEndsTheOpenLineThenWritesEmptyOnes) {
  report().Put("open");
  End_Report_Line();
  End_Report_Line();
  Write_Text_Line("kept   ");
  Write_Trimmed_Text_Line("  lead kept   ");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"open", "", "kept   ", "   lead kept"}));
}

// A title of n characters gets (81 - n) / 2 leading blanks by integer division: 27 characters get
// 27 blanks and 20 get 30.
TEST_F(ReportPrimitives, SectionHeadingCentresTheTitle) {
  Write_Section_Heading("Summary of Warning Messages");  // 27 characters: column 28
  Write_Section_Heading(std::string(20, 'T'));           // column 31
  Write_Section_Heading(std::string(90, 'L'));           // too long to centre: column 1
  const std::string dashes(80, '-');
  EXPECT_EQ(Lines(), (std::vector<std::string>{"", dashes, std::string(27, ' ') + "Summary of Warning Messages",
                                               dashes, "", "", dashes, std::string(30, ' ') + std::string(20, 'T'),
                                               dashes, "", "", dashes, std::string(90, 'L'), dashes, ""}));
}

// Ending the open line takes the place of the heading's leading empty line, so only five lines
// result and the title is third.
TEST_F(ReportPrimitives, SectionHeadingEndsAnOpenLineFirst) {
  report().Put("text");
  Write_Section_Heading("ab");
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "text");
  EXPECT_EQ(lines[2], std::string(39, ' ') + "ab");
}

TEST(ReportPrimitivesComma, RealValueUsesTheReportsDecimalMark) {
  test::TempDir dir;
  ASSERT_TRUE(report().Open((dir / "r.txt").string(), ','));
  Write_Real_Value(12.5, 12);
  End_Report_Line();
  report().Close();
  EXPECT_EQ(Read_Lines(dir / "r.txt"), (std::vector<std::string>{"   12,500000"}));
}

}  // namespace
}  // namespace tarno
