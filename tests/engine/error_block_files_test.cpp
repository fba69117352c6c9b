// Whole runs that end in a runtime error: the error's block stands in the run-time message
// file as it stands in the report, before the end line that names the error, whatever
// routine wrote it (the non-convergence report of a load case, the axial thrust of the
// section analysis, a push-over step).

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
    const Lines block = Report_Block(r.report, c.headline);
    ASSERT_GT(block.size(), 3u);
    const auto at = std::search(r.messages.begin(), r.messages.end(), block.begin(), block.end());
    ASSERT_NE(at, r.messages.end()) << ::testing::PrintToString(block);
    const std::string end_line = "The analysis ended due to runtime error No. " + std::to_string(c.code - 200) + ".";
    EXPECT_NE(std::find(at + static_cast<long>(block.size()), r.messages.end(), end_line), r.messages.end());
  }
}

}  // namespace
}  // namespace tarno
