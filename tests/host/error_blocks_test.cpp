// An error that ends a run, told where the user typed the command: the host's standard
// error shows the error's block as the report holds it, from its headline to its last
// line, once, before the host's own lines on standard output name the return code and the
// files. An output written through standard error that holds the block shows it there
// already, and the block is not shown a second time.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/error_blocks.h"
#include "support/host_child.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

namespace fs = std::filesystem;
using test::HostEnd;
using test::HostOptions;
using test::Lines;
using test::Read_Lines;
using test::TempDir;
using test::Write_File;

// The example with its line number line (counted from 1) replaced.
std::string Example_With(int line, const std::string& text) {
  return test::File_With_Lines(fs::path(TARNO_EXAMPLES_DIR) / "steel-pipe-soft-clay.inp", {{line, text}});
}

// The block of the report's lines that starts at its headline and ends at its last line
// that is not blank before the line that says the run ended prematurely.
std::vector<std::string> Report_Block(const std::vector<std::string>& report, const std::string& headline) {
  auto line = report.begin();
  while (line != report.end() && *line != headline) ++line;
  std::vector<std::string> block;
  for (; line != report.end() && line->rfind("Tarno ended prematurely", 0) != 0; ++line) block.push_back(*line);
  while (!block.empty() && block.back().find_first_not_of(' ') == std::string::npos) block.pop_back();
  return block;
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// An unknown keyword line, a value that no soil can have and a head shear that deflects
// the pile beyond the limit, with a decimal point and with the decimal comma.
TEST(ErrorBlocks, TheBlockOfAnErrorThatEndsTheRunReachesStandardErrorAsTheReportHoldsIt) {
  struct Case {
    const char* what;
    std::string input;
    bool comma;
    std::string headline;
    std::string return_line;
    int exit_status;
  };
  const Case cases[] = {
      {"SOIL LAYER for SOIL LAYERS", Example_With(48, "SOIL LAYER"), false, "***** Input Error No. 99 *****",
       "Return code 199: the analysis ended due to input error No. 99.", 1},
      {"a negative cohesion", Example_With(51, "50.0 -400.0 0.02"), false, "**** Input Data Error No. 93 ****",
       "Return code 193: the analysis ended due to input error No. 93.", 1},
      {"ten times the head shear", Example_With(58, "1 1 200000.0 0.0 100000.0 1"), false,
       "**** Runtime Error No. 9 ****", "Return code 209: the analysis ended due to runtime error No. 9.", 2},
      {"ten times the head shear, decimal comma", Example_With(58, "1 1 200000.0 0.0 100000.0 1"), true,
       "**** Runtime Error No. 9 ****", "Return code 209: the analysis ended due to runtime error No. 9.", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    Write_File(dir / "a.inp", c.input);
    HostOptions options({(dir / "a.inp").string()});
    if (c.comma) options.args.push_back("--comma");
    const HostEnd end = test::Run_Host_Child(options);
    EXPECT_EQ(end.exit_status, c.exit_status);
    EXPECT_EQ(end.out.rfind(c.return_line + "\n", 0), 0u) << end.out;
    const std::vector<std::string> block = Report_Block(Read_Lines(dir / "a.report.txt"), c.headline);
    ASSERT_GT(block.size(), 2u);
    std::string shown = "\n";
    for (const std::string& line : block) shown += line + "\n";
    EXPECT_EQ(end.err, shown + "\n");
    if (c.comma) {
      EXPECT_NE(end.err.find(",8090E+02"), std::string::npos) << end.err;
    }
  }
}

// The report or the message file written to standard error holds the block there: the
// block stands once on standard error, with the rest of that file.
TEST(ErrorBlocks, AnOutputOnStandardErrorThatHoldsTheBlockShowsItOnce) {
  TempDir dir;
  Write_File(dir / "a.inp", Example_With(51, "50.0 -400.0 0.02"));
  for (const char* option : {"--report", "--messages"}) {
    SCOPED_TRACE(option);
    const HostEnd end = test::Run_Host_Child(HostOptions({(dir / "a.inp").string(), option, "/dev/stderr"}));
    EXPECT_EQ(end.exit_status, 1);
    EXPECT_EQ(Count(end.err, "**** Input Data Error No. 93 ****"), 1u) << end.err;
    EXPECT_NE(end.err.find("The analysis ended due to input error No. 93."), std::string::npos) << end.err;
  }
}

}  // namespace
}  // namespace tarno
