// The moment-curvature reports of a run through the host: a run holds its set of reports
// without an open file for each, so that it writes them all under a low limit on open
// files, and a run of more curves than the reports that a run writes says how many got
// none, in the listing, the report and the message file, with a warning of its own.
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
using test::Read_File;
using test::Read_Lines;
using test::TempDir;
using Lines = std::vector<std::string>;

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

// 20 pipe sections, each at the 100 thrusts of its load cases and the push-over's: 2020
// curves, the most reports that a run writes and 20 curves more, under a limit of open
// files that leaves the host its three standard streams, the four run files and five
// more. Every report of the list is written; the 20 curves after the 2000th, section 20's
// thrusts 82 to 101, get none: the listing counts them, the report and the message file
// say so once in the user's terms (no word of the list that the host writes for
// itself), and the run ends with warning 391, counted once per such curve.
TEST(CurveReports, ARunPastTheLastReportWritesEveryReportUnderALimitOfItsRunFilesAndAFewMore) {
  TempDir dir(test::kShortDir);
  fs::copy_file(fs::path(TARNO_TEST_DATA_DIR) / "host" / "fixtures" / "curves_past_the_reports_si.inp", dir / "c.inp");
  HostOptions options({(dir / "c.inp").string()});
  options.open_file_limit = 3 + 4 + 5;
  const HostEnd end = test::Run_Host_Child(options, std::chrono::seconds(240));
  EXPECT_EQ(end.exit_status, 0) << end.err;
  EXPECT_EQ(end.err, "");
  EXPECT_EQ(end.out, "Return code -391: the analysis ended normally with warning 391 (see the report).\n"
                     "Report:       " + (dir / "c.report.txt").string() + "\n" +
                     "Plot data:    " + (dir / "c.plot.txt").string() + "\n" +
                     "Run messages: " + (dir / "c.messages.txt").string() + "\n" +
                     "Moment-curvature reports: 2000 files, " + (dir / "c.mc1.txt").string() + " to " +
                     (dir / "c.mc2000.txt").string() + "\n" +
                     "Moment-curvature curves without a report file: 20, after the 2000 files that a run writes "
                     "(see the report).\n");
  EXPECT_EQ(Written_Reports(dir.path(), "c"), One_To(2000));

  const Lines notice = {"No moment-curvature report file was written for Section 20, axial",
                        "thrusts 82 to 101 (20 curves): tarno writes at most 2000",
                        "moment-curvature report files, and these curves come after the 2000th."};
  for (const char* file : {"c.report.txt", "c.messages.txt"}) {
    SCOPED_TRACE(file);
    const Lines lines = Read_Lines(dir / file);
    const auto at = std::find(lines.begin(), lines.end(), notice[0]);
    ASSERT_LE(notice.size(), static_cast<std::size_t>(lines.end() - at));
    EXPECT_EQ(Lines(at, at + static_cast<long>(notice.size())), notice);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.starts_with("No moment-curvature report file"); }),
              1);
    EXPECT_EQ(Read_File(dir / file).find("M_vs_EI_report_names.txt"), std::string::npos);
  }
  const Lines report = Read_Lines(dir / "c.report.txt");
  const auto summary = std::find(report.begin(), report.end(), "The following warning was reported 20 times");
  ASSERT_LE(5, report.end() - summary);
  EXPECT_EQ(Lines(summary + 1, summary + 5),
            (Lines{"", "**** Warning ****", "",
                   "More moment-curvature curves were computed than a run writes report files"}));
}

// The reports that the host names beside the input differ, but two of them may be one
// file: a link that the user left among them, b.mc3.txt to b.mc1.txt (entries 1 and 3),
// or a hard link b.mc2.txt of an earlier b.mc1.txt. The run stops at the later report
// with runtime error 7 naming both files, instead of writing the later curve over the
// earlier one; the earlier report holds its own curve, and no later curve gets a file.
TEST(CurveReports, TwoReportsBesideTheInputThatAreOneFileStopTheRunNamingBoth) {
  TempDir clean;
  fs::copy_file(fs::path(TARNO_EXAMPLES_DIR) / "rc-shaft-section-only.inp", clean / "b.inp");
  ASSERT_EQ(test::Run_Host_Child(HostOptions({(clean / "b.inp").string()})).exit_status, 0);
  ASSERT_EQ(Written_Reports(clean.path(), "b"), One_To(4));
  struct Case {
    const char* what;
    int earlier, later;
    bool hard;
  };
  for (const Case& c : {Case{"b.mc3.txt a link to b.mc1.txt", 1, 3, false},
                        Case{"b.mc2.txt a hard link of b.mc1.txt", 1, 2, true}}) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    fs::copy_file(clean / "b.inp", dir / "b.inp");
    const auto report = [&](int k) { return dir / ("b.mc" + std::to_string(k) + ".txt"); };
    if (c.hard) {
      test::Write_File(report(c.earlier), "earlier\n");
      fs::create_hard_link(report(c.earlier), report(c.later));
    } else {
      fs::create_symlink(report(c.earlier).filename(), report(c.later));
    }
    const HostEnd end = test::Run_Host_Child(HostOptions({(dir / "b.inp").string()}));
    EXPECT_EQ(end.exit_status, 2);
    EXPECT_EQ(end.out, "Return code 207: the analysis ended due to runtime error No. 7.\n");
    EXPECT_EQ(end.err, "\n**** Runtime Error No. 7 ****\n\n"
                       "Problem:  The moment-curvature report file of Section 1, axial thrust " +
                           std::to_string(c.later) + "\n"
                           "          is the file of an earlier curve's report as well:\n"
                           "          " + report(c.earlier).string() + "\n"
                           "          " + report(c.later).string() + "\n"
                           "Solution: Remove the moment-curvature reports beside the input that are links to\n"
                           "          one another, or move the input file to another folder (tarno writes\n"
                           "          the reports beside the input).\n\n");
    EXPECT_EQ(Read_File(report(c.earlier)), Read_File(clean / ("b.mc" + std::to_string(c.earlier) + ".txt")));
    EXPECT_FALSE(fs::exists(report(4)));
  }
}

}  // namespace
}  // namespace tarno
