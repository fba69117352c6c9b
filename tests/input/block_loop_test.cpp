#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/input_fixtures.h"
#include "model/input_text.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using test::EngineRun;
using Lines = std::vector<std::string>;

const std::string kTitle = "TITLE\nline one\nline two\nline three\nline four\nline five\n";
const std::string kUnits = "OPTIONS\nUnits USCS\nEND OPTIONS\n";
// The options of a run that ends normally with a section: the bending properties alone.
const std::string kBendingOnly = "OPTIONS\nUnits USCS\nComputeEIOnly YES\nEND OPTIONS\n";
const std::string& kSection = test::kElasticSection;

using test::Unrecognized_Line_Block;

Lines With(Lines lines, const Lines& more) {
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

// The block quotes the line as read, with its line number; a tab, which looks like blanks
// in the quoted line, is named with its column. A line near keyword lines of the loop
// (but for letter case, blanks, a mark, within two edits, cut short or with more after
// it) names them as they must be written.
TEST(BlockLoop, KeywordLinesMatchOnlyExactlyFromColumnOne) {
  struct Case {
    std::string line;
    Lines further;
  };
  const std::string tab = ": a keyword line takes blanks, not tabs.";
  const Lines title = test::Near_Keyword_Lines({"TITLE"});
  const Lines options = test::Near_Keyword_Lines({"OPTIONS"});
  const Case cases[] = {
      {" TITLE", title},
      {"Title", title},
      {"TITLE:", title},
      {"TITLE\t", With({"It holds a tab in column 6" + tab}, title)},
      {"OPTIONS x", options},
      {"\tOPTIONS", With({"It holds a tab in column 1" + tab}, options)},
      {"Loading", test::Near_Keyword_Lines({"LOADING"})},
      {"SOIL LAYER", test::Near_Keyword_Lines({"SOIL LAYERS"})},
      {"SOIL_LAYERS", test::Near_Keyword_Lines({"SOIL LAYERS"})},
      {"Sections", test::Near_Keyword_Lines({"SECTIONS"})},
      {"PILE BATTER", test::Near_Keyword_Lines({"PILE BATTER AND SLOPE"})},
      {"LRFD FACTORS", test::Near_Keyword_Lines({"LRFD FACTORS AND CASES"})},
      {"Group Effect Factors", test::Near_Keyword_Lines({"GROUPEFF", "GROUP EFFECT FACTORS"})},
      {"DEPTH OF PRINTED P-Y CURVES", test::Near_Keyword_Lines({"DEPTHS OF PRINTED P-Y CURVES"})},
      {"End", test::Near_Keyword_Lines({"END"})},
      {"END.", test::Near_Keyword_Lines({"END"})},
      // Near nothing: END takes one edit at most (AN and LID are two from it), and a
      // beginning of four letters is no keyword cut short.
      {"ENDS OF", {}},
      {"AN", {}},
      {"LID", {}},
      {"LRFD", {}},
      {"1 0.0 20.0", {}},
      // A line of OPTIONS outside the block says where it belongs.
      {"END OPTIONS",
       {"It is a line of the OPTIONS block, which reads it only between its",
        "keyword line OPTIONS and END OPTIONS.",
        "Write the option lines between OPTIONS and END OPTIONS, each from", "column 1."}},
  };
  for (const Case& c : cases) {
    EngineRun run;
    const auto r = run.Run("TARNOV8\n" + c.line + "\nEND\n");
    EXPECT_EQ(r.code, 199) << c.line;
    const Lines block = Unrecognized_Line_Block(c.line, 2, c.further);
    ASSERT_GE(r.report.size(), block.size() + 5);
    EXPECT_EQ(Lines(r.report.begin(), r.report.begin() + static_cast<long>(block.size())), block) << c.line;
    EXPECT_EQ(r.report[block.size() + 2], "Tarno ended prematurely due to input error number INP00099");
    EXPECT_EQ(r.report[block.size() + 4], "The analysis ended due to input error No. 99.");
    // The message file: the progress line, then the same block.
    EXPECT_EQ(Lines(r.messages.begin() + 1, r.messages.begin() + 1 + static_cast<long>(block.size())), block)
        << c.line;
  }
}

// The control characters of a quoted line (any byte below 32 but the tab, and DEL) are
// shown as a visible mark in both files and on the terminal, so that no input drives the
// terminal that shows it, and the block names each of them with its column, up to four;
// a NUL byte is shown as a blank.
TEST(BlockLoop, TheControlCharactersOfAQuotedLineAreShownAsMarksAndNamed) {
  struct Case {
    std::string line;   // as typed
    std::string shown;  // as the files show it
    Lines further;
  };
  const Case cases[] = {
      {"SOIL]0;xLAYERS", "SOIL?]0;x?LAYERS",
       {"It holds 2 control characters, each shown as \"?\": ESC (byte 27) in",
        "column 5, BEL (byte 7) in column 10."}},
      {"TITLE\r\rx", "TITLE??x",
       With({"It holds 2 control characters, each shown as \"?\": CR (byte 13) in",
             "column 6, CR (byte 13) in column 7."},
            test::Near_Keyword_Lines({"TITLE"}))},
      {"OPTIONS\x7f", "OPTIONS?",
       With({"It holds a control character, DEL (byte 127) in column 8, shown as", "\"?\"."},
            test::Near_Keyword_Lines({"OPTIONS"}))},
      {"A\x01" "B\x02" "C\x03" "D\x04" "E\x1f", "A?B?C?D?E?",
       {"It holds 5 control characters, each shown as \"?\": SOH (byte 1) in",
        "column 2, STX (byte 2) in column 4, ETX (byte 3) in column 6, EOT",
        "(byte 4) in column 8, and 1 more."}},
      {std::string("N\0T\x1b", 4), "N T?",
       {"It holds a NUL byte in column 2, shown as a blank.",
        "It holds a control character, ESC (byte 27) in column 4, shown as \"?\"."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    EngineRun run;
    const auto r = run.Run("TARNOV8\n" + c.line + "\nEND\n");
    EXPECT_EQ(r.code, 199);
    const Lines block = Unrecognized_Line_Block(c.shown, 2, c.further);
    ASSERT_GE(r.report.size(), block.size());
    EXPECT_EQ(Lines(r.report.begin(), r.report.begin() + static_cast<long>(block.size())), block);
    EXPECT_EQ(Lines(r.messages.begin() + 1, r.messages.begin() + 1 + static_cast<long>(block.size())), block);
    for (const Lines* file : {&r.report, &r.messages, &r.plot})
      for (const std::string& line : *file)
        for (const char ch : line) EXPECT_FALSE((static_cast<unsigned char>(ch) < 32 && ch != '\t') || ch == 127) << line;
  }
}

TEST(BlockLoop, TrailingBlanksAndCarriageReturnsStillMatch) {
  EngineRun run;
  const auto r = run.Run("TARNOV8\r\nOPTIONS\r\nUnits USCS  \r\nComputeEIOnly YES\r\nEND OPTIONS\r\nTITLE    \r\na\r\nb\r\nc\r\nd\r\ne\r\n" +
                         kSection + "END  \r\n");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(g_InputText.s_Title(1).trimmed(), "a");
  EXPECT_EQ(g_InputText.s_Title(5).trimmed(), "e");
}

TEST(BlockLoop, LinesAfterEndAreNeverRead) {
  EngineRun run;
  EXPECT_EQ(run.Run("TARNOV8\n" + kBendingOnly + kTitle + kSection + "END\nnot a keyword\n\n").code, 0);
}

TEST(BlockLoop, ABlankLineWhereAKeywordIsExpectedIsError99) {
  EngineRun run;
  const auto r = run.Run("TARNOV8\n" + kTitle + "\nEND\n");
  EXPECT_EQ(r.code, 199);
  EXPECT_EQ(Lines(r.report.begin(), r.report.begin() + 11),
            Unrecognized_Line_Block("", 8, {"The line is blank: a keyword line is expected here, and a blank line is none."}));
  // A line of blanks and tabs is blank too.
  const auto tabs = EngineRun().Run("TARNOV8\n" + kTitle + " \t \nEND\n");
  EXPECT_EQ(Lines(tabs.report.begin(), tabs.report.begin() + 11),
            Unrecognized_Line_Block(" \t ", 8, {"The line is blank: a keyword line is expected here, and a blank line is none."}));
}

TEST(BlockLoop, TitleTakesFiveLinesWhateverTheyHold) {
  EngineRun run;
  const auto r = run.Run("TARNOV8\n" + kBendingOnly + "TITLE\nA 256-character title line keeps its blanks\nb\nOPTIONS\nEND\nx\n" + kSection + "END\n");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(g_InputText.s_Title(1).view().size(), 256u);
  EXPECT_EQ(g_InputText.s_Title(3).trimmed(), "OPTIONS");
  EXPECT_EQ(g_InputText.s_Title(4).trimmed(), "END");
  EXPECT_EQ(g_InputText.s_Title(5).trimmed(), "x");
}

TEST(BlockLoop, EndOfFileBeforeEndIsInputError91NamingTheBlockAndQuotingTheLastLine) {
  struct Case {
    const char* what;
    std::string input;
    Lines problem;
  };
  const std::string ends = "Problem:  The input data file ends before its END line, ";
  const std::string expected = ends + "where a block keyword or";
  const Case cases[] = {
      {"inside a block: END becomes title line 4", "TARNOV8\nTITLE\na\nb\nc\nEND\n",
       {ends + "while the", "          TITLE data were being read.",
        "          Its last line that is not blank is line 6 of the input data file:", "          END"}},
      {"inside a data read that has passed over blank lines at the end",
       "TARNOV8\n" + kBendingOnly + "LOADING\n2\n1 1 10000.0 0.0 0.0 1\n\n \t\n",
       {ends + "while the", "          LOADING data were being read.",
        "          Its last line that is not blank is line 8 of the input data file:",
        "          1 1 10000.0 0.0 0.0 1"}},
      {"inside a block of a long keyword",
       "TARNOV8\nOPTIONS\nUnits USCS\nComputeEIOnly YES\nComputePileBuckling YES\nEND OPTIONS\n"
       "PILE BUCKLING ANALYSIS DATA\n0\n",
       {ends + "while the", "          PILE BUCKLING ANALYSIS DATA data were being read.",
        "          Its last line that is not blank is line 8 of the input data file:", "          0"}},
      {"after the block of the longest keyword", "TARNOV8\n" + kUnits + "DEPTHS OF PRINTED P-Y CURVES\n",
       {expected, "          END was expected after the DEPTHS OF PRINTED P-Y CURVES data.",
        "          Its last line that is not blank is line 5 of the input data file:",
        "          DEPTHS OF PRINTED P-Y CURVES"}},
      {"after a whole block", "TARNOV8\n" + kUnits + kTitle,
       {expected, "          END was expected after the TITLE data.",
        "          Its last line that is not blank is line 10 of the input data file:", "          line five"}},
      {"after the header line alone", "TARNOV8 header text",
       {expected, "          END was expected after the header line.",
        "          Its last line that is not blank is line 1 of the input data file:",
        "          TARNOV8 header text"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EngineRun run;
    const auto r = run.Run(c.input);
    EXPECT_EQ(r.code, 191);
    Lines block{"", "**** Input Data Error No. 91 ****", ""};
    block.insert(block.end(), c.problem.begin(), c.problem.end());
    block.insert(block.end(), {"Solution: Complete the input data and end the file with a line END.", "", "", "",
                               "Tarno ended prematurely due to input error number INP00091"});
    ASSERT_GE(r.report.size(), block.size());
    EXPECT_EQ(Lines(r.report.begin(), r.report.begin() + static_cast<long>(block.size())), block);
    for (const std::string& line : c.problem) EXPECT_LE(line.size(), 80u) << line;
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
