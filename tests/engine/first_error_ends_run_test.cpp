// Whole runs whose input holds an error that a reader, a chapter of the input echo or a
// routine of the reading finds: the first error stops the run where it is found. Its block
// is the only error block of the report and of the message file, nothing is read or
// written after it but the end lines, and the return code is that error's.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "input/input_fixtures.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using Lines = std::vector<std::string>;

std::string Fixture(const std::string& path) { return test::Read_File(std::string(TARNO_TEST_DATA_DIR) + "/" + path); }

// The text with its first occurrence of `from` replaced by `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The headlines of the numbered error blocks of a run file, in every form the run writes
// them ("**** Input Data Error No. 28 ****", "***** Input Error No. 99 *****",
// "**** RUNTIME ERROR NO. 41 ****").
Lines Error_Headlines(const Lines& file) {
  Lines headlines;
  for (const std::string& line : file)
    if (line.rfind("****", 0) == 0 &&
        (line.find(" Error No. ") != std::string::npos || line.find(" ERROR NO. ") != std::string::npos))
      headlines.push_back(line);
  return headlines;
}

// An elastic 50 ft pile in soft clay under one load case, with the given option lines
// and further blocks.
std::string Pile_In_Soft_Clay(const std::string& options, const std::string& blocks) {
  return "TARNOV8\nOPTIONS\nUnits USCS\nComputeEIOnly NO\n" + test::kLateralControls + options + "END OPTIONS\nSECTIONS\n1\n1\n" +
         test::Elastic_Section("50.0") + test::Soft_Clay_Layers("0.0", "60.0") + "LOADING\n1\n1 1 1000.0 0.0 0.0 1\n" +
         blocks + "END\n";
}

TEST(FirstErrorEndsRun, NothingButTheEndLinesFollowTheFirstErrorBlock) {
  const std::string one_cycle = Fixture("report/fixtures/cyclic_loading_one_cycle.inp");
  const std::string shaft_without_cover =
      "TARNOV8\nOPTIONS\nUnits USCS\nComputeEIOnly YES\nEND OPTIONS\nSECTIONS\n1\n1\n1\n20.0\n0.0\n36.0\n" +
      test::kDefaultConcrete +
      "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n29000000.0\n301\n1\n1.0\n0.79\n"
      "0.0\n0.0\nAXIAL THRUST LOADS\n1\n1 0.0\nEND\n";
  struct Case {
    const char* what;
    std::string input;
    int32_t code;
    std::string headline;
  };
  const Case cases[] = {
      // The echo's loading chapter finds the count of cycles outside 2 to 5000 and ends the
      // run there: neither the rest of the chapter nor the cross-check of the same count
      // (input error 22) follows it.
      {"a count of cycles of 1", one_cycle, 128, "**** Input Data Error No. 28 ****"},
      {"a count of cycles of 5001", Replaced(one_cycle, "Loading CYCLIC\n1\n", "Loading CYCLIC\n5001\n"), 128,
       "**** Input Data Error No. 28 ****"},
      // The factors of combinations 1 and 3 sum to 0: the reader stops at the first.
      {"two LRFD combinations without load factors", Fixture("input/fixtures/lrfd_zero_factors.inp"), 172,
       "***** Input Data Error No. 72 *****"},
      // The tip shear chapter finds its first point off 0; the printed depth below the tip
      // would be input error 30 in the chapter after it.
      {"a tip shear curve off 0 and a printed depth below the tip",
       Pile_In_Soft_Clay("UseTipShear YES\nPrintPYCurves YES\n",
                         "TIP SHEAR\n2\n1 0.5 0.0\n2 1.0 10.0\nDEPTHS OF PRINTED P-Y CURVES\n1\n1 70.0\n"),
       150, "**** Input Data Error No. 50 ****"},
      // The bar circle has no cover (runtime error 41) and more bundles than bars (42).
      {"a bar circle without cover and with 301 bundles", shaft_without_cover, 241,
       "**** RUNTIME ERROR NO. 41 ****"},
      // The option line in another letter case stops the block before the increments line
      // (input error 55).
      {"an option line in lower case before a bad value line",
       Pile_In_Soft_Clay("loading static\nNumberPileIncrements\n39\n", ""), 199, "***** Input Error No. 99 *****"},
      {"a decimal comma in a count", Replaced(Pile_In_Soft_Clay("", ""), "LOADING\n1\n", "LOADING\n1,5\n"), 191,
       "**** Input Data Error No. 91 ****"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const test::RunResult r = test::EngineRun(test::RunScope::Whole).Run(c.input);
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(Error_Headlines(r.report), Lines{c.headline});
    EXPECT_EQ(Error_Headlines(r.messages), Lines{c.headline});
    EXPECT_LE(std::count_if(r.report.begin(), r.report.end(),
                            [](const std::string& l) { return l.rfind("Tarno ended prematurely", 0) == 0; }),
              1);
    // No chapter after the block, and the report ends with the error's end line.
    const auto block = std::find(r.report.begin(), r.report.end(), c.headline);
    EXPECT_EQ(std::find(block, r.report.end(), std::string(80, '-')), r.report.end());
    ASSERT_GE(r.report.size(), 2u);
    EXPECT_EQ(r.report.end()[-2], "The analysis ended due to " +
                                      std::string(c.code < 200 ? "input" : "runtime") + " error No. " +
                                      std::to_string(c.code % 100) + ".");
  }
}

// The first p-y curves of a load case stop at a sand without friction (input error 8), in
// a pile 1,000,000 in. wide at its tip: the pile is not solved with them, whose head
// system would be runtime error 11, and the error's block is the only one.
TEST(FirstErrorEndsRun, TheFirstCurvesOfALoadCaseThatStopTheRunAreNotSolved) {
  const std::string input = Replaced(Fixture("report/fixtures/soil_layers_us.inp"), "24.0\n24.0\n", "24.0\n1000000\n");
  const test::RunResult r = test::EngineRun(test::RunScope::Whole).Run(input);
  EXPECT_EQ(r.code, 108);
  EXPECT_EQ(Error_Headlines(r.report), Lines{"**** Input Data Error No. 8 ****"});
  EXPECT_EQ(Error_Headlines(r.messages), Lines{"**** Input Data Error No. 8 ****"});
}

// The summary of warnings is one of the end lines of a run that an error stopped: in the
// report it follows the error's end line, and lists what the run recorded before the
// error; in the message file the warning note follows the end line. The steel pipe in
// soft clay with an upper cohesion above 1250 psf (warning 3041) over a lower one of 0,
// which the soft clay curves of the first load case stop at (input error 12): 0 at its top
// and 1E-7 psf at its bottom, whose second node has less than the criterion takes for none.
TEST(FirstErrorEndsRun, TheSummaryOfWarningsFollowsTheEndLineOfTheError) {
  std::string input = test::Read_File(std::string(TARNO_EXAMPLES_DIR) + "/steel-pipe-soft-clay.inp");
  input = Replaced(input, "50.0 400.0 0.02\n50.0 500.0 0.02\n", "50.0 1400.0 0.02\n50.0 1500.0 0.02\n");
  input = Replaced(input, "55.0 600.0 0.01\n55.0 900.0 0.01\n", "55.0 0.0 0.01\n55.0 1.0E-7 0.01\n");
  const test::RunResult r = test::EngineRun(test::RunScope::Whole).Run(input);
  EXPECT_EQ(r.code, 112);
  const std::string end_line = "The analysis ended due to input error No. 12.";
  const auto end = std::find(r.report.begin(), r.report.end(), end_line);
  ASSERT_NE(end, r.report.end());
  const std::string rule(80, '-');
  ASSERT_GT(r.report.end() - end, 7);
  EXPECT_EQ(Lines(end + 1, end + 7),
            (Lines{"", "", rule, std::string(27, ' ') + "Summary of Warning Messages", rule, ""}));
  EXPECT_EQ(end[7].rfind("The following warning was reported ", 0), 0u) << end[7];
  EXPECT_NE(std::find(end, r.report.end(),
                      "defined using the soft clay criteria. The input value is greater than 1250 psf. "),
            r.report.end());
  EXPECT_EQ(Error_Headlines(Lines(end, r.report.end())), Lines{});
  const auto message_end = std::find(r.messages.begin(), r.messages.end(), end_line);
  ASSERT_NE(message_end, r.messages.end());
  const auto note = std::find(message_end, r.messages.end(), "This analysis ended with one or more warning messages. ");
  ASSERT_NE(note, r.messages.end());
  EXPECT_TRUE(std::all_of(message_end + 1, note, [](const std::string& l) { return l.empty(); }));
}

}  // namespace
}  // namespace tarno
