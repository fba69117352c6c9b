// Whole runs that end in an error: the error's block stands in the run-time message file
// as it stands in the report, before the end line that names the error, whatever routine
// wrote it (the non-convergence report of a load case, the axial thrust of the section
// analysis, a push-over step, a p-y criterion, the input echo, the checks at END).

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/buckling_pipe_fixture.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using Lines = std::vector<std::string>;
using test::Buckling_Pipe;

// The block of the report from the line that holds the headline to the stop lines,
// without the empty lines that end it.
Lines Report_Block(const Lines& report, const std::string& headline) {
  const auto from = std::find_if(report.begin(), report.end(),
                                 [&](const std::string& l) { return l.find(headline) != std::string::npos; });
  if (from == report.end()) return {};
  auto to = std::find_if(from, report.end(), [](const std::string& l) {
    return l.rfind("Tarno ended prematurely", 0) == 0 || l.rfind("The analysis ended", 0) == 0;
  });
  while (to != from && (to - 1)->empty()) --to;
  return Lines(from, to);
}

// The block of the run's error in the report, which must stand in the message file too,
// followed there by the end line that names the error.
Lines Expect_Block_In_Both_Files(const test::RunResult& r, const std::string& headline) {
  const Lines block = Report_Block(r.report, headline);
  EXPECT_GT(block.size(), 3u) << headline;
  const auto at = std::search(r.messages.begin(), r.messages.end(), block.begin(), block.end());
  if (block.empty() || at == r.messages.end()) {
    ADD_FAILURE() << "not in the message file: " << ::testing::PrintToString(block);
    return block;
  }
  const std::string end_line = std::string("The analysis ended due to ") + (r.code < 200 ? "input" : "runtime") +
                               " error No. " + std::to_string(r.code % 100) + ".";
  EXPECT_NE(std::find(at + static_cast<long>(block.size()), r.messages.end(), end_line), r.messages.end());
  return block;
}

TEST(ErrorBlockFiles, RuntimeErrorBlocksStandInTheMessageFileBeforeItsEndLine) {
  struct Case {
    const char* what;
    std::string input;
    int32_t code;
    std::string headline;
  };
  const Case cases[] = {
      {"a load case that does not converge",
       Buckling_Pipe({{test::kPipeIterationsLimit, "30"}, {test::kPipeTolerance, "1.0E-20"}}), 210,
       "****  Runtime Error No. 10  ****"},
      {"a load case's thrust above the squash load",
       Buckling_Pipe({{test::kPipeLoadCase, "1 1 20000.0 0.0 2000000.0 1"}}), 224, "**** Runtime Error No. 24 ****"},
      {"a push-over step pushed beyond the deflection limit",
       Buckling_Pipe({{test::kPipePushoverSwitch, "ComputePushover YES"},
                      {test::kPipeBucklingBlock,
                       "PILE PUSHOVER ANALYSIS DATA\n0\n1\n3\n200.0\n1.0\n0.0\nPILE BUCKLING ANALYSIS DATA"}}),
       248, "**** Runtime Error No. 48 ****"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const test::RunResult r = test::EngineRun(test::RunScope::Whole).Run(c.input);
    ASSERT_EQ(r.code, c.code);
    Expect_Block_In_Both_Files(r, c.headline);
  }
}

// Input errors found once the analysis has begun, or in the input echo, stand in the
// report as in the message file: a Reese sand whose friction angle is 0 (input error 8,
// which wrote to the message file alone), a tip shear curve whose first point holds a
// shear at no deflection (input error 50) and one whose shear falls below 0 at a point
// within it or at its last point, which stops at END (input error 93). A curve that the
// run does not use is not judged.
TEST(ErrorBlockFiles, InputErrorBlocksStandInTheReportAsInTheMessageFile) {
  const std::string composite = std::string(TARNO_EXAMPLES_DIR) + "/composite-pile-input-bending-curves.inp";
  const std::string tip_shear = std::string(TARNO_EXAMPLES_DIR) + "/short-shaft-tip-shear.inp";
  struct Case {
    const char* what;
    std::string input;
    int32_t code;
    std::string headline;
    std::string names;  // the start of a line of the block
  };
  const Case cases[] = {
      {"a Reese sand of friction angle 0",
       test::File_With_Lines(composite, {{73, "110.0 0.0 0.0"}, {74, "110.0 0.0 0.0"}}), 108,
       "**** Input Data Error No. 8 ****", "Problem:  Zero was input for the friction angle for a sand"},
      {"a tip shear at no tip deflection", test::File_With_Lines(tip_shear, {{66, "1 0.0 5000.0"}}), 150,
       "**** Input Data Error No. 50 ****", "           error at point 1."},
      {"a tip shear below 0", test::File_With_Lines(tip_shear, {{67, "2 0.1 -30000.0"}}), 193,
       "**** Input Data Error No. 93 ****",
       "          resistance curve at the pile tip is -30000. lbs; it must be 0 or more."},
      {"the last tip shear point below 0", test::File_With_Lines(tip_shear, {{69, "4 2.0 -60000.0"}}), 193,
       "**** Input Data Error No. 93 ****", "Problem:  In the TIP SHEAR data: the tip shear force of point 4 of the shear"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const test::RunResult r = test::EngineRun(test::RunScope::Whole).Run(c.input);
    ASSERT_EQ(r.code, c.code);
    const Lines block = Expect_Block_In_Both_Files(r, c.headline);
    EXPECT_NE(std::find_if(block.begin(), block.end(),
                           [&](const std::string& l) { return l.rfind(c.names, 0) == 0; }),
              block.end())
        << ::testing::PrintToString(block);
  }
  const test::RunResult unused = test::EngineRun(test::RunScope::Whole)
                                     .Run(test::File_With_Lines(tip_shear, {{14, "UseTipShear NO"},
                                                                            {67, "2 0.1 -30000.0"}}));
  EXPECT_EQ(unused.code, 0);
}

}  // namespace
}  // namespace tarno
