// The lines that the OPTIONS blocks pass over with warning 390 set no option: the host
// lists them on standard error with their line numbers, after its own lines, so that the
// user learns where they typed a line that did nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/host_child.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

namespace fs = std::filesystem;
using test::HostEnd;
using test::HostOptions;
using test::TempDir;

const std::string kHeading = "OPTIONS lines passed over with warning 390 (no option lines, so they set nothing):\n";

std::string Pipe_With(std::initializer_list<std::pair<int, std::string>> lines) {
  return test::File_With_Lines(fs::path(TARNO_EXAMPLES_DIR) / "steel-pipe-soft-clay.inp", lines);
}

TEST(LinesPassedOver, TheHostListsThemOnStandardErrorAfterItsLines) {
  struct Case {
    const char* what;
    std::string input;
    int exit_status;
    std::string out_begins;  // the host's first line
    std::string err_ends;    // what standard error ends with
  };
  const std::string normal = "Return code -390: the analysis ended normally with warning 390 (see the report).";
  // The block of an error that ends the run comes before them, as the run writes it.
  const Case cases[] = {
      {"a line that is near no option line", Pipe_With({{31, "PrintNarrowReport NO\nNarrowReport YES"}}), 0, normal,
       kHeading + "Line 32: NarrowReport YES\n"},
      {"lines of two OPTIONS blocks, blank lines passed over without a word",
       Pipe_With({{13, "UsePYModifiers NO\nModifiers none\n"}, {34, "END OPTIONS\nOPTIONS\nNarrowReport YES\nEND OPTIONS"}}),
       0, normal, kHeading + "Line 14: Modifiers none\nLine 38: NarrowReport YES\n"},
      {"a line before an error of the input", Pipe_With({{13, "UsePYModifiers NO\nModifiers none"}, {51, "50.0 -400.0 0.02"}}),
       1, "Return code 193: the analysis ended due to input error No. 93.",
       kHeading + "Line 14: Modifiers none\n"},
      {"no line passed over", Pipe_With({}), 0, "Return code 0: the analysis ended normally.", ""},
      // A control character reaches the terminal as a mark, named under the line.
      {"a line with a control character", Pipe_With({{31, "PrintNarrowReport NO\nNarrowReport\x1b[2J YES"}}), 0,
       normal,
       kHeading + "Line 32: NarrowReport?[2J YES\n  It holds a control character, ESC (byte 27) in column 13, shown as\n"
                  "  \"?\".\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    fs::create_directory(dir / "tmp");
    test::Write_File(dir / "a.inp", c.input);
    HostOptions options({(dir / "a.inp").string()});
    options.environment = {{"TMPDIR", (dir / "tmp").string()}};
    const HostEnd end = test::Run_Host_Child(options);
    EXPECT_EQ(end.exit_status, c.exit_status);
    EXPECT_EQ(end.out.rfind(c.out_begins + "\n", 0), 0u) << end.out;
    if (c.err_ends.empty()) {
      EXPECT_EQ(end.err, "");
    } else {
      ASSERT_GE(end.err.size(), c.err_ends.size()) << end.err;
      if (c.exit_status != 0) {
        EXPECT_EQ(end.err.find("**** Input Data Error No. 93 ****"), 1u) << end.err;
      }
      EXPECT_EQ(end.err.substr(end.err.size() - c.err_ends.size()), c.err_ends) << end.err;
    }
    for (const char ch : end.out + end.err) EXPECT_FALSE(static_cast<unsigned char>(ch) < 32 && ch != '\n') << end.err;
    // The private directory is gone with the list in it.
    EXPECT_TRUE(fs::is_empty(dir / "tmp"));
  }
}

// With the report written through standard output the host's lines go to standard error,
// and the list follows them there.
TEST(LinesPassedOver, TheListFollowsTheHostsLinesOnStandardError) {
  TempDir dir;
  test::Write_File(dir / "a.inp", Pipe_With({{31, "PrintNarrowReport NO\nNarrowReport YES"}}));
  const HostEnd end = test::Run_Host_Child(HostOptions({(dir / "a.inp").string(), "--report", "/dev/stdout"}));
  EXPECT_EQ(end.exit_status, 0);
  const std::size_t code = end.err.find("Return code -390:");
  const std::size_t list = end.err.find(kHeading);
  ASSERT_NE(code, std::string::npos) << end.err;
  ASSERT_NE(list, std::string::npos) << end.err;
  EXPECT_LT(code, list);
  EXPECT_EQ(end.err.substr(list), kHeading + "Line 32: NarrowReport YES\n");
}

}  // namespace
}  // namespace tarno
