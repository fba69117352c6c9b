// The moment-curvature reports of a run through the host: a run holds its set of reports
// without an open file for each, so that it writes them all under a low limit on open
// files.
#include <gtest/gtest.h>

#include <algorithm>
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

// The moment-curvature reports beside the input stem.mc<k>.txt, by k, that are not empty.
std::vector<int> Written_Reports(const fs::path& dir, const std::string& stem) {
  std::vector<int> written;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    const std::string head = stem + ".mc";
    if (!name.starts_with(head) || !name.ends_with(".txt") || fs::file_size(entry.path()) == 0) continue;
    written.push_back(std::stoi(name.substr(head.size(), name.size() - head.size() - 4)));
  }
  std::sort(written.begin(), written.end());
  return written;
}

std::vector<int> One_To(int n) {
  std::vector<int> k(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) k[static_cast<std::size_t>(i)] = i + 1;
  return k;
}

// The buckling study of 101 trials writes 101 reports; under `ulimit -n 64` it stopped at
// the 57th with runtime error 7, "The system can open no more files".
TEST(CurveReports, TheBucklingStudyOf101TrialsEndsNormallyUnderALimitOf64OpenFiles) {
  TempDir dir(test::kShortDir);
  fs::copy_file(fs::path(TARNO_TEST_DATA_DIR) / ".." / "bench" / "buckling-101-trials.inp", dir / "b.inp");
  HostOptions options({(dir / "b.inp").string()});
  options.open_file_limit = 64;
  const HostEnd end = test::Run_Host_Child(options);
  EXPECT_EQ(end.exit_status, 0) << end.err;
  EXPECT_EQ(end.err, "");
  EXPECT_NE(end.out.find("Moment-curvature reports: 101 files, " + (dir / "b.mc1.txt").string() + " to " +
                         (dir / "b.mc101.txt").string() + "\n"),
            std::string::npos)
      << end.out;
  EXPECT_EQ(Written_Reports(dir.path(), "b"), One_To(101));
}

}  // namespace
}  // namespace tarno
