// Two runs of the command-line host on the same output files. A file that one run is
// writing stops the other with runtime error 7 naming it, and stays as the first run
// leaves it; the files never hold parts of both runs.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/host_child.h"
#include "support/masked_text.h"
#include "support/other_open.h"
#include "support/run_harness.h"

extern char** environ;

namespace tarno {
namespace {

namespace fs = std::filesystem;
using test::Masked;
using test::OtherOpen;
using test::Read_File;
using test::Read_Lines;
using test::TempDir;
using test::Write_File;
using Lines = std::vector<std::string>;

// An elastic pile in an elastic subgrade under a head shear of the given size.
std::string Elastic_Pile(const std::string& shear) {
  return "TARNOV8\nTITLE\nshear " + shear +
         "\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nNumberPileIncrements\n40\nIterationsLimit\n100\n"
         "MaxDeflectionLimit\n100.0\nEND OPTIONS\nSECTIONS\n1\n1\n11\n50.0\n2\n29000000.0\n20.0\n20.0\n314.159265\n314.159265\n344.83\n344.83\n"
         "SOIL LAYERS\n1\n13 0.0 50.0\n60.0 50.0\n60.0 50.0\nLOADING\n1\n1 1 " +
         shear + " 0.0 0.0 1\nEND\n";
}

// A host process started on an input with the given output files; its standard output
// and error go to files of its own.
class HostProcess {
 public:
  HostProcess(const fs::path& input, const fs::path (&outputs)[3], const fs::path& log) : out_(log), err_(log) {
    out_ += ".out";
    err_ += ".err";
    const std::vector<std::string> args = {TARNO_HOST_PATH, input.string(), "--report", outputs[0].string(),
                                           "--plot",        outputs[1].string(), "--messages", outputs[2].string()};
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  HostProcess(const HostProcess&) = delete;
  HostProcess& operator=(const HostProcess&) = delete;
  ~HostProcess() { Wait(); }

  // The exit status (-1 when the process did not start or did not exit).
  int Wait() {
    int status = 0;
    if (pid_ > 0 && waitpid(pid_, &status, 0) == pid_) exit_status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    pid_ = -1;
    return exit_status_;
  }
  std::string out() const { return Read_File(out_); }
  std::string err() const { return Read_File(err_); }

 private:
  pid_t pid_ = -1;
  int exit_status_ = -1;
  fs::path out_, err_;
};

const std::string kReturnCode7 = "Return code 207: the analysis ended due to runtime error No. 7.";

// The block of runtime error 7 for a run file that another run is writing, which the
// host's option names.
Lines Held_Block(const std::string& what, const fs::path& path) {
  Lines block = {"", "**** Runtime Error No. 7 ****", "",
                 "Problem:  The " + what + " is being written by another run: " + path.string()};
  if (what == "output report file")
    block.insert(block.end(), {"Solution: Wait until the other run has ended, or name with --report files that",
                               "          no other run is writing."});
  else if (what == "plot output file")
    block.insert(block.end(), {"Solution: Wait until the other run has ended, or name with --plot files that no",
                               "          other run is writing."});
  else
    block.insert(block.end(), {"Solution: Wait until the other run has ended, or name with --messages files that",
                               "          no other run is writing."});
  block.push_back("");
  return block;
}

std::string Text(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Each run file in turn held by another process (this one, with the lock a run takes):
// the run stops there with the error on the console, the files it opened before take it
// too (the plot file as well), and the held file and those after it keep what they held.
TEST(RunFileFaults, AFileThatAnotherRunHoldsIsLeftAsItIs) {
  const char* what[] = {"output report file", "plot output file", "runtime message file"};
  for (int held = 0; held < 3; ++held) {
    SCOPED_TRACE(what[held]);
    TempDir dir;
    Write_File(dir / "x.inp", Elastic_Pile("10000.0"));
    const fs::path outputs[3] = {dir / "x.report.txt", dir / "x.plot.txt", dir / "x.messages.txt"};
    for (const fs::path& file : outputs) Write_File(file, "the other run's " + file.filename().string() + "\n");
    OtherOpen other(outputs[held]);
    const RunLock lock = other.Lock();
    if (lock == RunLock::Not_Supported) GTEST_SKIP() << "no file locks on " << dir.path();
    ASSERT_EQ(lock, RunLock::Taken);

    HostProcess host(dir / "x.inp", outputs, dir / "host");
    EXPECT_EQ(host.Wait(), 2);
    EXPECT_EQ(test::Lines(host.out()).at(0), kReturnCode7);
    const Lines block = Held_Block(what[held], outputs[held]);
    EXPECT_EQ(host.err(), Text(block));
    for (int k = held; k < 3; ++k)
      EXPECT_EQ(Read_File(outputs[k]), "the other run's " + outputs[k].filename().string() + "\n") << what[k];
    if (held > 0) {
      Lines report = block;
      for (const char* line : {"", "", "Tarno ended prematurely due to runtime error number RUN00007", "",
                               "The analysis ended due to runtime error No. 7.", ""})
        report.push_back(line);
      EXPECT_EQ(Read_Lines(outputs[0]), report);
    }
    if (held > 1) {
      EXPECT_EQ(Read_File(outputs[1]), Text(block));  // opened before the held file: it says why the run stopped
    }
  }
}

// A second host on the names of a first that is in the middle of its run, holding its
// report and message file while it waits on a plot file that is a pipe nobody reads yet.
// The second stops at the report and lists none of the files as its own, though the first
// keeps writing them (their times are set after the second's start, as the first's
// writes would set them).
TEST(RunFileFaults, ARunThatAnotherRunStoppedListsNoneOfTheFiles) {
  TempDir dir;
  fs::copy_file(fs::path(TARNO_EXAMPLES_DIR) / "lrfd-drilled-shaft.inp", dir / "x.inp");
  Write_File(dir / "y.inp", Elastic_Pile("10000.0"));
  test::Fifo plot(dir / "plot.fifo");
  plot.Open_Reader();
  const fs::path report = dir / "same.report.txt", messages = dir / "same.messages.txt";
  const std::vector<std::string> names = {"--report", report.string(), "--plot", plot.path().string(),
                                          "--messages", messages.string()};
  std::vector<std::string> first_args = {(dir / "x.inp").string()}, second_args = {(dir / "y.inp").string()};
  first_args.insert(first_args.end(), names.begin(), names.end());
  second_args.insert(second_args.end(), names.begin(), names.end());
  test::HostChild first{test::HostOptions(first_args)};
  ASSERT_TRUE(plot.Wait_Full(std::chrono::seconds(30)));
  const auto later = fs::file_time_type::clock::now() + std::chrono::seconds(30);
  fs::last_write_time(report, later);
  fs::last_write_time(messages, later);

  const test::HostEnd second = test::Run_Host_Child(test::HostOptions(second_args));
  EXPECT_EQ(second.exit_status, 2);
  EXPECT_EQ(second.out, kReturnCode7 + "\n");
  EXPECT_EQ(second.err, Text(Held_Block("output report file", report)));

  const std::string rest = plot.Read_To_End(std::chrono::seconds(30));
  const test::HostEnd ended = first.Wait(std::chrono::seconds(30));
  EXPECT_EQ(ended.exit_status, 0) << ended.err;
  EXPECT_NE(ended.out.find("Report:       " + report.string() + "\n"), std::string::npos) << ended.out;
}

// Another process holds the report's lock and keeps appending to the plot file and the
// moment-curvature report all through a second host's run, so that their times move after
// its call begins and neither holds a lock the host could see. The host, refused at the
// report, lists none of them as its own, nor the message file.
TEST(RunFileFaults, ARefusedRunListsNoFileThatAnotherProcessKeepsWriting) {
  TempDir dir;
  fs::copy_file(fs::path(TARNO_EXAMPLES_DIR) / "steel-pipe-soft-clay.inp", dir / "x.inp");
  const fs::path outputs[3] = {dir / "x.report.txt", dir / "x.plot.txt", dir / "x.messages.txt"};
  const fs::path curve = dir / "x.mc1.txt";
  for (const fs::path& file : {outputs[0], outputs[1], outputs[2], curve}) Write_File(file, "the other run's\n");
  OtherOpen holder(outputs[0]);
  const RunLock lock = holder.Lock();
  if (lock == RunLock::Not_Supported) GTEST_SKIP() << "no file locks on " << dir.path();
  ASSERT_EQ(lock, RunLock::Taken);
  std::atomic<bool> stop{false};
  std::thread writer([&] {
    const int plot = ::open(outputs[1].c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    const int mc = ::open(curve.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    while (!stop) {
      for (const int fd : {plot, mc})
        if (::write(fd, "more\n", 5) != 5) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ::close(plot);
    ::close(mc);
  });

  HostProcess host(dir / "x.inp", outputs, dir / "host");
  const int status = host.Wait();
  stop = true;
  writer.join();
  EXPECT_EQ(status, 2);
  EXPECT_EQ(host.out(), kReturnCode7 + "\n");
}

// The moment-curvature report file of the first curve held by another run: the report,
// the message file and the standard error name it, and it keeps what it held.
TEST(RunFileFaults, AMomentCurvatureReportThatAnotherRunHoldsIsLeftAsItIs) {
  TempDir dir;
  fs::copy_file(fs::path(TARNO_EXAMPLES_DIR) / "pipe-pile-in-api-sand.inp", dir / "x.inp");
  const fs::path outputs[3] = {dir / "x.report.txt", dir / "x.plot.txt", dir / "x.messages.txt"};
  const fs::path curve = dir / "x.mc1.txt";
  Write_File(curve, "the other run's curve\n");
  OtherOpen other(curve);
  const RunLock lock = other.Lock();
  if (lock == RunLock::Not_Supported) GTEST_SKIP() << "no file locks on " << dir.path();
  ASSERT_EQ(lock, RunLock::Taken);

  HostProcess host(dir / "x.inp", outputs, dir / "host");
  EXPECT_EQ(host.Wait(), 2);
  EXPECT_EQ(Read_File(curve), "the other run's curve\n");
  const Lines block = {"**** Runtime Error No. 7 ****",
                       "",
                       "Problem:  The moment-curvature report file of Section 1, axial thrust 1",
                       "          is being written by another run: " + curve.string(),
                       "Solution: Wait until the other run has ended, or move the input file to a folder",
                       "          where its moment-curvature reports can be written (tarno writes them",
                       "          beside the input)."};
  Lines console = {""};
  console.insert(console.end(), block.begin(), block.end());
  console.push_back("");
  EXPECT_EQ(host.err(), Text(console));
  for (const fs::path& file : {outputs[0], outputs[2]}) {
    SCOPED_TRACE(file.string());
    const Lines lines = Read_Lines(file);
    const auto at = std::find(lines.begin(), lines.end(), block[0]);
    ASSERT_LE(block.size(), static_cast<size_t>(lines.end() - at));
    EXPECT_EQ(Lines(at, at + static_cast<long>(block.size())), block);
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "This analysis ended normally "), lines.end());
  }
}

// The moment-curvature reports beside the input stem x, 1 to count, each with what it
// holds.
std::vector<std::string> Curve_Reports(const TempDir& dir, int count) {
  std::vector<std::string> texts;
  for (int k = 1; k <= count; ++k) texts.push_back(Read_File(dir / ("x.mc" + std::to_string(k) + ".txt")));
  return texts;
}

// How many descriptors of the process pid are open on the moment-curvature reports of
// the stem x in dir.
int Open_Curve_Reports(pid_t pid, const TempDir& dir) {
  int open = 0;
  for (const auto& fd : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd")) {
    std::error_code ec;
    const fs::path target = fs::read_symlink(fd.path(), ec);
    open += !ec && target.parent_path() == dir.path() && target.filename().string().starts_with("x.mc");
  }
  return open;
}

// Two inputs of one stem, x.inp and x.dat, run with outputs of their own: their
// moment-curvature reports have the same names beside them. The first run is held up
// writing its message file, a pipe that holds one page and that nobody reads, once its
// section pass has written its reports (one, or 21 of a pile with three studies); it
// holds one file open for them, the first report, whose lock stands for the whole set. A
// second run started then stops at that report with runtime error 7 naming it, lists
// nothing and leaves every report as the first run wrote it. The first run then ends
// normally and lists the reports as its own.
TEST(RunFileFaults, TheMomentCurvatureReportsAreHeldToTheEndOfTheirRunByTheFirst) {
  struct Case {
    const char* input;
    int reports;
    std::string listed;  // the listing's line after the stem's directory
  };
  const Case cases[] = {
      {"steel-pipe-soft-clay.inp", 1, "Moment-curvature report: <dir>/x.mc1.txt"},
      {"pipe-pile-stiffness-pushover-buckling-si.inp", 21,
       "Moment-curvature reports: 21 files, <dir>/x.mc1.txt to <dir>/x.mc21.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    TempDir dir;
    fs::copy_file(fs::path(TARNO_EXAMPLES_DIR) / c.input, dir / "x.inp");
    fs::copy_file(dir / "x.inp", dir / "x.dat");
    const fs::path curve = dir / "x.mc1.txt";
    test::Fifo messages(dir / "m1.fifo");
    messages.Open_Reader();
    if (!messages.Hold_At_Most(4096)) GTEST_SKIP() << "the pipe's size cannot be set";
    test::HostChild first{test::HostOptions({(dir / "x.inp").string(), "--report", (dir / "r1").string(), "--plot",
                                             (dir / "p1").string(), "--messages", messages.path().string()})};
    ASSERT_TRUE(messages.Wait_Full(std::chrono::seconds(30)));
    ASSERT_TRUE(fs::exists(dir / ("x.mc" + std::to_string(c.reports) + ".txt")));
    if (OtherOpen(curve).Lock() == RunLock::Not_Supported) GTEST_SKIP() << "no file locks on " << dir.path();
    EXPECT_EQ(Open_Curve_Reports(first.pid(), dir), 1);
    const std::vector<std::string> first_reports = Curve_Reports(dir, c.reports);

    const test::HostEnd second = test::Run_Host_Child(test::HostOptions(
        {(dir / "x.dat").string(), "--report", (dir / "r2").string(), "--plot", (dir / "p2").string(), "--messages",
         (dir / "m2").string()}));
    EXPECT_EQ(second.exit_status, 2);
    EXPECT_EQ(second.out, kReturnCode7 + "\n");
    EXPECT_EQ(second.err, Text({"", "**** Runtime Error No. 7 ****", "",
                                "Problem:  The moment-curvature report file of Section 1, axial thrust 1",
                                "          is being written by another run: " + curve.string(),
                                "Solution: Wait until the other run has ended, or move the input file to a folder",
                                "          where its moment-curvature reports can be written (tarno writes them",
                                "          beside the input).", ""}));
    EXPECT_EQ(Curve_Reports(dir, c.reports), first_reports);

    messages.Read_To_End(std::chrono::seconds(30));
    const test::HostEnd ended = first.Wait(std::chrono::seconds(30));
    EXPECT_EQ(ended.exit_status, 0) << ended.err;
    std::string listed = c.listed;
    for (std::size_t at; (at = listed.find("<dir>")) != std::string::npos;) listed.replace(at, 5, dir.path().string());
    EXPECT_NE(ended.out.find(listed + "\n"), std::string::npos) << ended.out;
    EXPECT_EQ(Curve_Reports(dir, c.reports), first_reports);
  }
}

// Two host processes started together on two inputs with the same output names, a few
// times over. Either the second finds the report held and stops there, leaving the
// first's files whole, or it starts after the first has ended and writes whole files of
// its own: the files always equal one run's files when it runs alone.
TEST(RunFileFaults, TwoRunsOnTheSameOutputNamesNeverMixTheirFiles) {
  TempDir dir;
  fs::create_directories(dir / "a");
  fs::create_directories(dir / "b");
  fs::create_directories(dir / "same");
  const fs::path inputs[2] = {dir / "a" / "x.inp", dir / "b" / "x.inp"};
  Write_File(inputs[0], Elastic_Pile("10000.0"));
  Write_File(inputs[1], Elastic_Pile("20000.0"));
  const fs::path outputs[3] = {dir / "same" / "x.report.txt", dir / "same" / "x.plot.txt",
                               dir / "same" / "x.messages.txt"};
  const auto files_now = [&] {
    std::vector<std::string> texts;
    for (const fs::path& file : outputs) texts.push_back(Masked(Read_File(file)));
    return texts;
  };
  std::vector<std::string> alone[2];
  for (int k = 0; k < 2; ++k) {
    HostProcess host(inputs[k], outputs, dir / "alone");
    ASSERT_EQ(host.Wait(), 0) << host.err();
    alone[k] = files_now();
  }
  ASSERT_NE(alone[0][0], alone[1][0]);

  for (int trial = 1; trial <= 5; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    HostProcess a(inputs[0], outputs, dir / "a" / "host");
    HostProcess b(inputs[1], outputs, dir / "b" / "host");
    const int status[2] = {a.Wait(), b.Wait()};
    const HostProcess* runs[2] = {&a, &b};
    const std::vector<std::string> now = files_now();
    for (int k = 0; k < 2; ++k) {
      if (status[k] == 0) continue;
      EXPECT_EQ(status[k], 2);
      EXPECT_EQ(runs[k]->err(), Text(Held_Block("output report file", outputs[0])));
      EXPECT_EQ(status[1 - k], 0);
    }
    EXPECT_TRUE(now == alone[0] || now == alone[1]) << now[0];
    for (int k = 0; k < 2; ++k)
      if (status[k] != 0) {
        EXPECT_EQ(now, alone[1 - k]);
      }
  }
}

}  // namespace
}  // namespace tarno
