/*
 * Tests the run's warning registry and error stops. Warnings are recorded by negative number and
 * counted per kind. The summary is written to a report file: kinds in ascending number, each with
 * its count, text and notes. The run's return code is the one kind's negated number, -300 for two
 * kinds or more, or the error number, which wins over warnings. Each test starts from an empty
 * registry, an error number of 0 and a report freshly opened in a temporary directory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/warning_catalogue.h"
#include "core/run_files.h"
#include "model/run_state.h"
#include "model/warning_registry.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

class Warnings : public ::testing::Test {
 protected:
  void SetUp() override {
    g_Warnings.Clear();
    i_Error_Number = 0;
    // A fatal failure in SetUp skips the test body, so no test writes to a report that did not
    // open.
    ASSERT_TRUE(report().Open((dir_ / "report.txt").string(), '.'));
  }
  void TearDown() override {
    report().Close();
    g_Warnings.Clear();
    i_Error_Number = 0;
  }
  std::vector<std::string> Report_Lines() {
    // The report is closed before it is read so that every line written is in the file; afterwards
    // it stays closed, and writing again needs it reopened.
    report().Close();
    return test::Read_Lines(dir_ / "report.txt");
  }
  test::TempDir dir_;
};

TEST_F(Warnings, OneKindRecordedThreeTimesReturnsItsNegatedNumber) {
  for (int k = 0; k < 3; ++k) Record_Warning(-302);
  Write_Warning_Summary();
  // Read after the summary is written, the count is 1 for three records of one kind; the count
  // test reads it before the summary and gets one per record.
  EXPECT_EQ(g_Warnings.i_Number_of_Warnings, 1);
  EXPECT_EQ(Run_Return_Code(), -302);
}

TEST_F(Warnings, TwoKindsReturnMinus300) {
  Record_Warning(-302);
  Record_Warning(-303);
  Write_Warning_Summary();
  EXPECT_EQ(g_Warnings.i_Number_of_Warnings, 2);
  EXPECT_EQ(Run_Return_Code(), -300);
}

TEST_F(Warnings, AnErrorWinsOverWarnings) {
  Record_Warning(-302);
  Record_Warning(-303);
  Write_Warning_Summary();
  i_Error_Number = 210;
  EXPECT_EQ(Run_Return_Code(), 210);
}

TEST_F(Warnings, SummaryListsNumbersInAscendingOrderWithCountsAndTexts) {
  // 3041 is recorded first, yet 302 is listed first: the summary orders kinds by number, not by
  // when they were recorded.
  Record_Warning(-3041);
  Record_Warning(-302);
  Record_Warning(-3041);
  Write_Warning_Summary();
  const std::string dashes(80, '-');
  EXPECT_EQ(Report_Lines(),
            (std::vector<std::string>{
                "", dashes, std::string(27, ' ') + "Summary of Warning Messages", dashes, "",
                // The count line ends with an empty line; text 302 starts with one.
                "The following warning was reported 1 times", "", "", "**** Warning ****", "",
                "An unreasonable value was input for friction angle has been specified",
                "for a soil layer defined uisng the sand criteria. The input value is",
                "either smaller than 20 degrees or higher than 48 degrees. The input",
                "data should be checked for correctness.", "",
                "The following warning was reported 2 times", "", "", "**** Warning ****", "",
                "An unreasonable input value for shear strength has been specified for a soil",
                "defined using the soft clay criteria. The input value is greater than 1250 psf. ",
                "Please check your input data for correctness.", ""}));
}

TEST_F(Warnings, ANumberWithoutTextGetsOnlyItsCountLine) {
  Record_Warning(-77);
  Write_Warning_Summary();
  const std::vector<std::string> lines = Report_Lines();
  // Seven lines: the five of the heading (empty, dashes, title, dashes, empty), the count line and
  // one empty line, with no text between.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[5], "The following warning was reported 1 times");
  EXPECT_EQ(lines[6], "");
}

// The notes recorded with a warning stand under its text, one line each and in the
// order recorded; a run keeps the first 50 of them and says so.
TEST_F(Warnings, NotesStandUnderTheirWarningsText) {
  Record_Warning_With_Note(-kWarningUnknownOptionLine, "Line 7: Loading Cycle");
  Record_Warning(-302);
  Record_Warning_With_Note(-kWarningUnknownOptionLine, "Line 9: Units: USCS");
  Write_Warning_Summary();
  EXPECT_EQ(Run_Return_Code(), -300);
  std::vector<std::string> lines = Report_Lines();
  const auto text = std::find(lines.begin(), lines.end(), "The following warning was reported 2 times");
  ASSERT_NE(text, lines.end());
  EXPECT_EQ(std::vector<std::string>(text, lines.end()),
            (std::vector<std::string>{
                "The following warning was reported 2 times", "", "**** Warning - Possible Input Data Error ****", "",
                "A line of the OPTIONS block is not one of its option lines and was passed",
                "over: it set no option, and the options it may have been meant for keep",
                "their values. Each such line, with its line number in the input data file:",
                "Line 7: Loading Cycle", "Line 9: Units: USCS", ""}));

  // Calling SetUp again clears the registry and reopens the report that Report_Lines closed, so
  // the second half runs as a fresh test.
  SetUp();
  // kMaxWarningNotes + 2 notes of one kind: the last lines show notes 49 and 50 kept, 51 and 52
  // dropped, and the line that says how many are listed.
  for (int k = 1; k <= kMaxWarningNotes + 2; ++k)
    Record_Warning_With_Note(-kWarningUnknownOptionLine, "Line " + std::to_string(k) + ": x");
  Write_Warning_Summary();
  EXPECT_EQ(Run_Return_Code(), -kWarningUnknownOptionLine);
  lines = Report_Lines();
  EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
            (std::vector<std::string>{"Line 49: x", "Line 50: x", "(50 of them are listed.)", ""}));
}

TEST_F(Warnings, CountStopsAtTenThousand) {
  // Five records past the cap of 10000; both the kind's count and the total stop there.
  for (int k = 0; k < 10005; ++k) Record_Warning(-316);
  EXPECT_EQ(g_Warnings.i_Warning_Count(316), 10000);
  EXPECT_EQ(g_Warnings.i_Number_of_Warnings, 10000);
  Write_Warning_Summary();
  EXPECT_EQ(Report_Lines()[5], "The following warning was reported 10000 times");
  EXPECT_EQ(Run_Return_Code(), -316);
}

TEST_F(Warnings, NumbersOutsideTheRegistryAreRefused) {
  // 0 and numbers beyond 10000 either way are refused, so the summary writes only the line that no
  // messages were generated.
  Record_Warning(0);
  Record_Warning(-10001);
  Record_Warning(10001);
  EXPECT_EQ(g_Warnings.i_Number_of_Warnings, 0);
  Write_Warning_Summary();
  EXPECT_EQ(Run_Return_Code(), 0);
  EXPECT_EQ(Report_Lines(),
            (std::vector<std::string>{"", "", "No error or warning messages were generated by this analysis.", ""}));
}

// The writer's stop line names the error's code below its block, or above it; an error
// that stores its number writes no stop line.
TEST_F(Warnings, StopOnErrorWritesTheEndedPrematurelyLines) {
  struct Case {
    ErrorStop stop;
    std::vector<std::string> report;
  };
  const Case cases[] = {
      {Runtime_Error_Stop(10), {"block", "", "", "Tarno ended prematurely due to runtime error number RUN00010"}},
      {{125, "INP00025", StopLine::Above_Block},
       {"", "", "Tarno ended prematurely due to input error number INP00025", "block"}},
      {Stored_Error_Stop(228), {"block"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stop.number);
    // Each case resets the error number, since the first error sticks, and reopens the report,
    // which the previous Report_Lines closed.
    i_Error_Number = 0;
    ASSERT_TRUE(report().Open((dir_ / "report.txt").string(), '.'));
    Stop_On_Error(c.stop, {&report()}, [](TextFile& file) { Write(file).a("block"); });
    EXPECT_EQ(i_Error_Number, c.stop.number);
    EXPECT_EQ(Report_Lines(), c.report);
  }
}

// The first error ends the run: a later one, and its house-form block, write nothing and
// leave the first number.
TEST_F(Warnings, ASecondErrorKeepsTheFirst) {
  Stop_On_Error(Runtime_Error_Stop(10), {&report()}, [](TextFile& file) { Write(file).a("block"); });
  // The first stop has already set the number, so this stop, Input_Error and Runtime_Error all
  // write nothing and keep 210.
  Stop_On_Error(Input_Error_Stop(25), {&report()}, [](TextFile& file) { Write(file).a("second"); });
  Input_Error(92, "problem", "solution");
  Runtime_Error(8, "problem", "solution");
  EXPECT_EQ(i_Error_Number, 210);
  EXPECT_EQ(Report_Lines(), (std::vector<std::string>{"block", "", "",
                                                      "Tarno ended prematurely due to runtime error number RUN00010"}));
}

TEST_F(Warnings, ErrorCodesFollowTheNumberingRule) {
  // The code is the prefix and the number padded to five digits: 13 gives INP00013.
  EXPECT_EQ(Input_Error_Code(13), "INP00013");
  EXPECT_EQ(Runtime_Error_Code(11), "RUN00011");
}

}  // namespace
}  // namespace tarno
