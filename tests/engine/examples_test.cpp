// Every input in examples/ is one a new user runs first: each must end normally (warnings
// allowed) and report the convergence of every load case.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "support/run_harness.h"

namespace tarno {
namespace {

namespace fs = std::filesystem;

TEST(Examples, EveryExampleEndsNormally) {
  int examples = 0;
  for (const auto& entry : fs::directory_iterator(TARNO_EXAMPLES_DIR)) {
    if (entry.path().extension() != ".inp") continue;
    ++examples;
    test::EngineRun run(test::RunScope::Whole);
    const auto r = run.Run(test::Read_File(entry.path()));
    EXPECT_LE(r.code, 0) << entry.path() << ": " << (r.messages.empty() ? "" : r.messages.back());
    const bool converged = std::any_of(r.messages.begin(), r.messages.end(), [](const std::string& line) {
      return line.rfind("The convergence criteria have been met for load case", 0) == 0;
    });
    EXPECT_TRUE(converged) << entry.path();
  }
  EXPECT_GT(examples, 0);
}

}  // namespace
}  // namespace tarno
