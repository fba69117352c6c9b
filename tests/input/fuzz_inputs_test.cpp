#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/run_harness.h"

namespace tarno {
namespace {

namespace fs = std::filesystem;

// The input files of the fuzz target's corpus and the inputs it once failed on.
std::vector<fs::path> Fuzz_Inputs() {
  std::vector<fs::path> files;
  for (const char* dir : {"corpus", "regressions"}) {
    const fs::path path = fs::path(TARNO_TEST_DATA_DIR) / ".." / "fuzz" / dir;
    for (const auto& entry : fs::directory_iterator(path))
      if (entry.is_regular_file() && entry.path().filename() != "README.md") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// What the fuzz target checks, as an ordinary test: every input ends with a return code
// of the engine's own, never in the internal consistency failure (208), and with the run
// files closed.
TEST(FuzzInputs, EveryCorpusAndRegressionInputEndsInAnOrderlyWay) {
  const auto files = Fuzz_Inputs();
  ASSERT_FALSE(files.empty());
  for (const fs::path& file : files) {
    test::EngineRun run;
    const auto r = run.Run(test::Read_File(file));
    EXPECT_NE(r.code, 208) << file;
    const bool known = r.code <= 0 || (r.code > 100 && r.code < 300) || r.code == 999;
    EXPECT_TRUE(known) << file << ": " << r.code;
    ASSERT_FALSE(r.messages.empty()) << file;
    EXPECT_EQ(r.messages.back().rfind("Runtime for entire analysis by Tarno", 0), 0u) << file;
  }
}

}  // namespace
}  // namespace tarno
