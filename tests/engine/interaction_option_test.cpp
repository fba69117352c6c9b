// ComputeInteraction YES is recorded only: the section analysis takes the same axial
// thrusts as with NO, and no number of the run changes (docs/input-file.md says so, and
// the README's row of the interaction example). Examples of a section-only run, a full
// analysis and an LRFD analysis are run with the option as they give it and with the
// other choice: every file is the same but for the line under the heading of the section
// chapter that says where the thrusts come from.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/masked_text.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFromInput = "Axial thrust force values were determined from input values";

struct InteractionCase {
  const char* example;
  const char* given;     // the option line(s) of the example
  const char* other;     // the other choice
  const char* line_no;   // the section chapter's line with ComputeInteraction NO
};

const InteractionCase kCases[] = {
    {"rc-shaft-interaction-diagram-si.inp", "ComputeInteraction YES\nACI318\n", "ComputeInteraction NO\n",
     "Axial thrust force values were determined from pile-head loading conditions"},
    {"steel-pipe-soft-clay.inp", "ComputeInteraction NO\n", "ComputeInteraction YES\nEurocode2\n",
     "Axial thrust force values were determined from pile-head loading conditions"},
    {"lrfd-drilled-shaft.inp", "ComputeInteraction NO\n", "ComputeInteraction YES\nAASHTO\n",
     "Axial thrust force values were determined from LRFD load combinations"},
};

struct Files {
  int32_t code = 0;
  std::vector<std::string> report, plot, messages;
  std::vector<std::vector<std::string>> curves;  // the moment-curvature files, in order
};

// The run's files with its clock and its directory masked.
Files Run_Masked(const std::string& input) {
  test::EngineRun run(test::RunScope::Whole);
  std::vector<std::string> names;
  for (int k = 1; k <= 10; ++k) names.push_back("mc" + std::to_string(k) + ".txt");
  const test::RunResult r = run.Run(input, 1, names);
  const std::string dir = run.dir().path().string();
  const auto masked = [&dir](std::vector<std::string> lines) {
    for (std::string& line : lines)
      for (std::size_t at; (at = line.find(dir)) != std::string::npos;) line.replace(at, dir.size(), "<dir>");
    return test::Masked(std::move(lines));
  };
  Files f{r.code, masked(r.report), masked(r.plot), masked(r.messages), {}};
  for (const std::string& name : names)
    if (fs::exists(run.dir() / name)) f.curves.push_back(test::Read_Lines(run.dir() / name));
  return f;
}

TEST(InteractionOption, ChangesNoNumberOfASectionOnlyFullOrLrfdRun) {
  for (const InteractionCase& c : kCases) {
    SCOPED_TRACE(c.example);
    const std::string given = test::Read_File(fs::path(TARNO_EXAMPLES_DIR) / c.example);
    const std::size_t at = given.find(c.given);
    ASSERT_NE(at, std::string::npos);
    std::string other = given;
    other.replace(at, std::string(c.given).size(), c.other);

    const Files a = Run_Masked(given);
    const Files b = Run_Masked(other);
    ASSERT_LE(a.code, 0);
    EXPECT_EQ(a.code, b.code);
    EXPECT_EQ(a.plot, b.plot);
    EXPECT_EQ(a.messages, b.messages);
    EXPECT_FALSE(a.curves.empty());
    EXPECT_EQ(a.curves, b.curves);
    ASSERT_EQ(a.report.size(), b.report.size());
    const bool given_yes = std::string(c.given).starts_with("ComputeInteraction YES");
    int differing = 0;
    for (std::size_t k = 0; k < a.report.size(); ++k) {
      if (a.report[k] == b.report[k]) continue;
      ++differing;
      EXPECT_EQ(a.report[k], given_yes ? kFromInput : c.line_no);
      EXPECT_EQ(b.report[k], given_yes ? c.line_no : kFromInput);
    }
    EXPECT_EQ(differing, 1);
  }
}

}  // namespace
}  // namespace tarno
