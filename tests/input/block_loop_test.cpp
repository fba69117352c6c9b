#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/input_text.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using test::EngineRun;
using Lines = std::vector<std::string>;

const std::string kTitle = "TITLE\nline one\nline two\nline three\nline four\nline five\n";
const std::string kUnits = "OPTIONS\nUnits USCS\nEND OPTIONS\n";

// The error 99 block as it appears in both files, quoting the line padded to 256.
Lines Unrecognized_Block(const std::string& line) {
  return {"", "", "***** Input Error No. 99 *****", "", "The following line is unrecognized or is out-of-order", "",
          line + std::string(256 - line.size(), ' '), "", ""};
}

TEST(BlockLoop, KeywordLinesMatchOnlyExactlyFromColumnOne) {
  for (const std::string line : {" TITLE", "Title", "TITLE:", "TITLE\t", "OPTIONS x"}) {
    EngineRun run;
    const auto r = run.Run("TARNOV8\n" + line + "\nEND\n");
    EXPECT_EQ(r.code, 199) << line;
    ASSERT_GE(r.report.size(), 9u);
    EXPECT_EQ(Lines(r.report.begin(), r.report.begin() + 9), Unrecognized_Block(line)) << line;
    EXPECT_EQ(r.report[11], "Tarno ended prematurely due to input error number INP00099");
    EXPECT_EQ(r.report[13], "The analysis ended due to input error No. 99.");
    // The message file: the progress line, then the same block.
    EXPECT_EQ(Lines(r.messages.begin() + 1, r.messages.begin() + 10), Unrecognized_Block(line)) << line;
  }
}

TEST(BlockLoop, TrailingBlanksAndCarriageReturnsStillMatch) {
  EngineRun run;
  const auto r = run.Run("TARNOV8\r\nOPTIONS\r\nUnits USCS  \r\nEND OPTIONS\r\nTITLE    \r\na\r\nb\r\nc\r\nd\r\ne\r\nEND  \r\n");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(g_InputText.s_Title(1).trimmed(), "a");
  EXPECT_EQ(g_InputText.s_Title(5).trimmed(), "e");
}

TEST(BlockLoop, LinesAfterEndAreNeverRead) {
  EngineRun run;
  EXPECT_EQ(run.Run("TARNOV8\n" + kUnits + kTitle + "END\nnot a keyword\n\n").code, 0);
}

TEST(BlockLoop, ABlankLineWhereAKeywordIsExpectedIsError99) {
  EngineRun run;
  const auto r = run.Run("TARNOV8\n" + kTitle + "\nEND\n");
  EXPECT_EQ(r.code, 199);
  EXPECT_EQ(Lines(r.report.begin(), r.report.begin() + 9), Unrecognized_Block(""));
}

TEST(BlockLoop, TitleTakesFiveLinesWhateverTheyHold) {
  EngineRun run;
  const auto r = run.Run("TARNOV8\n" + kUnits + "TITLE\nA 256-character title line keeps its blanks\nb\nOPTIONS\nEND\nx\nEND\n");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(g_InputText.s_Title(1).view().size(), 256u);
  EXPECT_EQ(g_InputText.s_Title(3).trimmed(), "OPTIONS");
  EXPECT_EQ(g_InputText.s_Title(4).trimmed(), "END");
  EXPECT_EQ(g_InputText.s_Title(5).trimmed(), "x");
}

TEST(BlockLoop, EndOfFileBeforeEndIsInputError91NamingTheBlock) {
  {
    EngineRun run;
    const auto r = run.Run("TARNOV8\nTITLE\na\nb\nc\nEND\n");  // END becomes title line 4
    EXPECT_EQ(r.code, 191);
    EXPECT_EQ(Lines(r.report.begin(), r.report.begin() + 6),
              (Lines{"", "**** Input Data Error No. 91 ****", "",
                     "Problem:  The input data file ends before its END line, while the TITLE data were being read.",
                     "Solution: Complete the input data and end the file with a line END.", ""}));
    EXPECT_EQ(r.report[8], "Tarno ended prematurely due to input error number INP00091");
  }
  {
    EngineRun run;
    const auto r = run.Run("TARNOV8\n" + kTitle);
    EXPECT_EQ(r.code, 191);
    EXPECT_EQ(r.report[3],
              "Problem:  The input data file ends before its END line, while the input data were being read.");
  }
}

TEST(BlockLoop, ProgressLinesComeInBlockOrder) {
  EngineRun run;
  const auto r = run.Run("TARNOV8\n" + kTitle + kTitle + "END\n");
  EXPECT_EQ(Lines(r.messages.begin(), r.messages.begin() + 3),
            (Lines{"Input of data begun", "Reading title data", "Reading title data"}));
}

}  // namespace
}  // namespace tarno
