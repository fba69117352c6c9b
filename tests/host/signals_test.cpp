// The host under the signals and limits of the system, started as a shell starts it (every
// signal at its default disposition) or as a supervisor does (some signals blocked): a
// file-size limit ends the run in runtime error 7 naming the file; an interruption,
// termination or hang-up removes the host's private directory, wherever TMPDIR puts it,
// before the host ends as the signal would end it; a signal that the caller blocks stays
// blocked; and a private directory that cannot be made or filled is named with the cause.
#include <signal.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/host_child.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::HostEnd;
using test::HostOptions;
using test::Read_File;
using test::TempDir;

constexpr auto kDeadline = 30s;

// The entries of a directory.
int Entries(const fs::path& dir) {
  int n = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) ++n;
  return n;
}

// The report of this example is about 100 KB: a limit of 97 blocks of 1 KiB cuts it, while
// the host's own files and the message file stay below it (the list of moment-curvature
// report names, 2000 names beside the input, stays below it in a short directory).
TEST(HostSignals, AFileSizeLimitEndsTheRunInRuntimeError7NamingTheReport) {
  TempDir dir(test::kShortDir);
  fs::copy_file(fs::path(TARNO_EXAMPLES_DIR) / "rc-shaft-interaction-diagram-si.inp", dir / "x.inp");
  fs::create_directory(dir / "tmp");
  HostOptions options({(dir / "x.inp").string(), "--plot", "/dev/null"});
  options.file_size_limit = 97 * 1024;
  options.environment = {{"TMPDIR", (dir / "tmp").string()}};
  const HostEnd end = test::Run_Host_Child(options, kDeadline);
  ASSERT_FALSE(end.timed_out);
  ASSERT_TRUE(end.exited) << "ended by signal " << end.signal;
  EXPECT_EQ(end.exit_status, 2);
  EXPECT_EQ(end.out.substr(0, end.out.find('\n')), "Return code 207: the analysis ended due to runtime error No. 7.");
  const fs::path report = dir / "x.report.txt";
  const std::string block =
      "\n**** Runtime Error No. 7 ****\n\n"
      "Problem:  The output report file could not be written completely: " +
      report.string() +
      "\n"
      "          It has reached the limit on the size of the files that the run may\n"
      "          write.\n"
      "Solution: Raise the file-size limit under which the run is started (ulimit -f).\n\n";
  EXPECT_EQ(end.err, block);
  const std::string messages = Read_File(dir / "x.messages.txt");
  EXPECT_NE(messages.find(block), std::string::npos) << messages;
  EXPECT_NE(messages.find("\nThe analysis ended due to runtime error No. 7.\n"), std::string::npos);
  for (const fs::path& file : {report, dir / "x.messages.txt"})
    EXPECT_EQ(Read_File(file).find("ended normally"), std::string::npos) << file;
  EXPECT_LE(fs::file_size(report), 97u * 1024u);
  EXPECT_EQ(Entries(dir / "tmp"), 0);
}

// The host held in the middle of a run by a plot file on a pipe that is never read, in
// its own working directory; the pipe's reader.
struct HeldRun {
  HeldRun(const TempDir& dir, HostOptions options) : plot(dir / "plot.fifo") {
    fs::copy_file(fs::path(TARNO_EXAMPLES_DIR) / "lrfd-drilled-shaft.inp", dir / "x.inp");
    plot.Open_Reader();
    options.args = {(dir / "x.inp").string(), "--plot", plot.path().string()};
    options.directory = dir.path();
    host = std::make_unique<test::HostChild>(options);
  }
  test::Fifo plot;
  std::unique_ptr<test::HostChild> host;
};

// The host is held in the middle of a run by a plot file on a pipe that is never read:
// its private directory exists then. Each ending signal removes it, and the host ends by
// that signal, as it would have without the host's handler.
TEST(HostSignals, AnEndingSignalRemovesThePrivateDirectoryAndEndsTheHostAsItWould) {
  for (const int signal_number : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE("signal " + std::to_string(signal_number));
    TempDir dir;
    fs::create_directory(dir / "tmp");
    HostOptions options;
    options.environment = {{"TMPDIR", (dir / "tmp").string()}};
    HeldRun run(dir, options);
    ASSERT_TRUE(run.plot.Wait_Full(kDeadline));
    EXPECT_EQ(Entries(dir / "tmp"), 1);
    ASSERT_EQ(::kill(run.host->pid(), signal_number), 0);
    const HostEnd end = run.host->Wait(kDeadline);
    ASSERT_FALSE(end.timed_out);
    EXPECT_FALSE(end.exited);
    EXPECT_EQ(end.signal, signal_number);
    EXPECT_EQ(Entries(dir / "tmp"), 0);
  }
}

// A relative TMPDIR is taken from the host's working directory, though the host works in
// its private directory during the call; an empty one counts as unset, and the next
// variable is taken. The private directory is where they say, and SIGTERM removes it.
TEST(HostSignals, ARelativeOrEmptyTmpdirHoldsThePrivateDirectoryThatASignalRemoves) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> environment;
    std::string holder;  // the directory that holds the private directory, in the test's
  };
  const Case cases[] = {
      {"TMPDIR=t", {{"TMPDIR", "t"}}, "t"},
      {"TMPDIR=./t/", {{"TMPDIR", "./t/"}}, "t"},
      {"TMPDIR= TMP=t", {{"TMPDIR", ""}, {"TMP", "t"}}, "t"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    fs::create_directory(dir / "t");
    HostOptions options;
    options.environment = c.environment;
    HeldRun run(dir, options);
    ASSERT_TRUE(run.plot.Wait_Full(kDeadline));
    EXPECT_EQ(Entries(dir / c.holder), 1);
    ASSERT_EQ(::kill(run.host->pid(), SIGTERM), 0);
    const HostEnd end = run.host->Wait(kDeadline);
    ASSERT_FALSE(end.timed_out);
    EXPECT_EQ(end.signal, SIGTERM);
    EXPECT_EQ(Entries(dir / c.holder), 0);
  }
}

// A caller that blocks SIGTERM (a supervisor's mask, inherited) keeps it blocked in the
// host: a SIGTERM sent in the middle of the run waits, and the run ends normally once its
// pipe is read; SIGINT, which the caller did not block, still ends it.
TEST(HostSignals, ASignalThatTheCallerBlocksStaysBlocked) {
  for (const bool interrupt_too : {false, true}) {
    SCOPED_TRACE(interrupt_too ? "SIGTERM, then SIGINT" : "SIGTERM");
    TempDir dir;
    fs::create_directory(dir / "tmp");
    HostOptions options;
    options.blocked = {SIGTERM};
    options.environment = {{"TMPDIR", (dir / "tmp").string()}};
    HeldRun run(dir, options);
    ASSERT_TRUE(run.plot.Wait_Full(kDeadline));
    ASSERT_EQ(::kill(run.host->pid(), SIGTERM), 0);
    if (interrupt_too) {
      ASSERT_EQ(::kill(run.host->pid(), SIGINT), 0);
    }
    run.plot.Read_To_End(kDeadline);
    const HostEnd end = run.host->Wait(kDeadline);
    ASSERT_FALSE(end.timed_out);
    if (interrupt_too) {
      EXPECT_EQ(end.signal, SIGINT);
    } else {
      EXPECT_TRUE(end.exited) << "ended by signal " << end.signal;
      EXPECT_EQ(end.exit_status, 0) << end.err;
    }
    EXPECT_EQ(Entries(dir / "tmp"), 0);
  }
}

// A private directory that cannot be made (TMPDIR names no directory) or filled (the list
// of 2000 moment-curvature report names goes beyond a file-size limit): the host says
// where it was to be made and why, runs nothing and leaves nothing behind.
TEST(HostSignals, APrivateDirectoryThatCannotBeMadeOrFilledIsNamedWithTheCause) {
  TempDir dir;
  fs::copy_file(fs::path(TARNO_EXAMPLES_DIR) / "steel-pipe-soft-clay.inp", dir / "x.inp");
  fs::create_directory(dir / "tmp");
  struct Case {
    const char* what;
    std::string tmpdir;
    rlim_t file_size_limit;
    std::string line;
  };
  const Case cases[] = {
      {"TMPDIR names no directory", (dir / "missing").string(), RLIM_INFINITY,
       "tarno: cannot make a private directory in " + (dir / "missing").string() +
           ": No such file or directory\n"},
      {"ulimit -f 8", (dir / "tmp").string(), 8 * 1024,
       "tarno: cannot write M_vs_EI_report_names.txt in a private directory in " + (dir / "tmp").string() +
           ": File too large\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HostOptions options({(dir / "x.inp").string()});
    options.environment = {{"TMPDIR", c.tmpdir}};
    options.file_size_limit = c.file_size_limit;
    const HostEnd end = test::Run_Host_Child(options, kDeadline);
    EXPECT_EQ(end.exit_status, 4);
    EXPECT_EQ(end.out, "");
    EXPECT_EQ(end.err, c.line);
    EXPECT_EQ(Entries(dir / "tmp"), 0);
    EXPECT_FALSE(fs::exists(dir / "x.report.txt"));
  }
}

}  // namespace
}  // namespace tarno
