// The host under the signals and limits of the system, started as a shell starts it (every
// signal at its default disposition): a file-size limit ends the run in runtime error 7
// naming the file, and an interruption, termination or hang-up removes the host's private
// directory before the host ends as the signal would end it.
#include <signal.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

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
// the host's own files and the message file stay below it.
TEST(HostSignals, AFileSizeLimitEndsTheRunInRuntimeError7NamingTheReport) {
  TempDir dir;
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
  EXPECT_EQ(end.err, "");
  const fs::path report = dir / "x.report.txt";
  const std::string messages = Read_File(dir / "x.messages.txt");
  EXPECT_NE(messages.find("\n**** Runtime Error No. 7 ****\n\n"
                          "Problem:  The output report file could not be written completely: " +
                          report.string() +
                          "\n"
                          "          It has reached the limit on the size of the files that the run may write.\n"
                          "Solution: Raise the file-size limit under which the run is started (ulimit -f).\n"),
            std::string::npos)
      << messages;
  EXPECT_NE(messages.find("\nThe analysis ended due to runtime error No. 7.\n"), std::string::npos);
  for (const fs::path& file : {report, dir / "x.messages.txt"})
    EXPECT_EQ(Read_File(file).find("ended normally"), std::string::npos) << file;
  EXPECT_LE(fs::file_size(report), 97u * 1024u);
  EXPECT_EQ(Entries(dir / "tmp"), 0);
}

// The host is held in the middle of a run by a plot file on a pipe that is never read:
// its private directory exists then. Each ending signal removes it, and the host ends by
// that signal, as it would have without the host's handler.
TEST(HostSignals, AnEndingSignalRemovesThePrivateDirectoryAndEndsTheHostAsItWould) {
  for (const int signal_number : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE("signal " + std::to_string(signal_number));
    TempDir dir;
    fs::copy_file(fs::path(TARNO_EXAMPLES_DIR) / "lrfd-drilled-shaft.inp", dir / "x.inp");
    fs::create_directory(dir / "tmp");
    test::Fifo plot(dir / "plot.fifo");
    plot.Open_Reader();
    HostOptions options({(dir / "x.inp").string(), "--plot", plot.path().string()});
    options.environment = {{"TMPDIR", (dir / "tmp").string()}};
    test::HostChild host(options);
    ASSERT_TRUE(plot.Wait_Full(kDeadline));
    EXPECT_EQ(Entries(dir / "tmp"), 1);
    ASSERT_EQ(::kill(host.pid(), signal_number), 0);
    const HostEnd end = host.Wait(kDeadline);
    ASSERT_FALSE(end.timed_out);
    EXPECT_FALSE(end.exited);
    EXPECT_EQ(end.signal, signal_number);
    EXPECT_EQ(Entries(dir / "tmp"), 0);
  }
}

}  // namespace
}  // namespace tarno
