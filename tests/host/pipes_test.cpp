// Run files that are named pipes. The run never waits for a pipe: an output pipe that no
// program reads stops it at once with runtime error 7 naming the pipe, an input pipe is
// refused without a byte of it being read, and a pipe whose reader stops reading ends
// the run in runtime error 7 naming it, never in a silent kill by SIGPIPE.
#include <sys/ioctl.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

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
using test::Fifo;
using test::HostEnd;
using test::HostOptions;
using test::Read_File;
using test::TempDir;
using test::Write_File;

// A deadline far beyond what any of these runs takes, and far below a test's timeout.
constexpr auto kDeadline = 20s;

// An elastic pile in an elastic subgrade under one head shear.
const std::string kElasticPile =
    "TARNOV8\nTITLE\npipes\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nNumberPileIncrements\n40\n"
    "IterationsLimit\n100\nMaxDeflectionLimit\n100.0\nEND OPTIONS\n"
    "SECTIONS\n1\n1\n11\n50.0\n2\n29000000.0\n20.0\n20.0\n314.159265\n314.159265\n344.83\n344.83\n"
    "SOIL LAYERS\n1\n13 0.0 50.0\n60.0 50.0\n60.0 50.0\nLOADING\n1\n1 1 10000.0 0.0 0.0 1\nEND\n";

std::string No_Reader_Block(const std::string& what, const fs::path& pipe, const std::string& option) {
  return "\n**** Runtime Error No. 7 ****\n\n"
         "Problem:  The " +
         what + " cannot be opened for writing: " + pipe.string() +
         "\n"
         "          It is a pipe that no program is reading.\n"
         "Solution: Start the program that reads the pipe before the run, or name with\n"
         "          " +
         option + " a regular file.\n\n";
}

// Each output file in turn is a pipe that nobody reads: the run stops at once, every
// other output and the standard error name the pipe, and the pipe receives nothing.
TEST(Pipes, AnOutputPipeThatNoProgramReadsStopsTheRunAtOnce) {
  struct Case {
    const char* option;
    const char* what;
  };
  const Case cases[] = {{"--report", "output report file"},
                        {"--plot", "plot output file"},
                        {"--messages", "runtime message file"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    Write_File(dir / "x.inp", kElasticPile);
    Fifo pipe(dir / "out.fifo");
    const HostEnd end = test::Run_Host_Child({{(dir / "x.inp").string(), c.option, pipe.path().string()}}, kDeadline);
    ASSERT_FALSE(end.timed_out);
    EXPECT_EQ(end.exit_status, 2);
    EXPECT_EQ(end.out.substr(0, end.out.find('\n')), "Return code 207: the analysis ended due to runtime error No. 7.");
    const std::string block = No_Reader_Block(c.what, pipe.path(), c.option);
    EXPECT_EQ(end.err, block);
    for (const auto& [option, file] : {std::pair<std::string, const char*>{"--report", "x.report.txt"},
                                       {"--plot", "x.plot.txt"},
                                       {"--messages", "x.messages.txt"}})
      if (option != c.option) {
        EXPECT_NE(Read_File(dir / file).find(block), std::string::npos) << file;
      }
  }
}

// A pipe as the input data file, which a writer has filled: the host refuses it in one
// line, and the engine, given it through NAMES.DAT, stops with runtime error 7; neither
// takes a byte of it, and neither waits.
TEST(Pipes, AnInputPipeIsRefusedWithoutAByteOfItBeingRead) {
  TempDir dir;
  Fifo pipe(dir / "in.fifo");
  const int both_ends = ::open(pipe.path().c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(both_ends, 0);
  ASSERT_EQ(::write(both_ends, kElasticPile.data(), kElasticPile.size()), static_cast<ssize_t>(kElasticPile.size()));
  const auto held = [&] {
    int bytes = 0;
    return ::ioctl(both_ends, FIONREAD, &bytes) == 0 ? bytes : -1;
  };

  const HostEnd host = test::Run_Host_Child({{pipe.path().string()}}, kDeadline);
  ASSERT_FALSE(host.timed_out);
  EXPECT_EQ(host.exit_status, 4);
  EXPECT_EQ(host.err, "tarno: cannot read the input file " + pipe.path().string() +
                          ": it is not a regular file but a pipe, a device or a socket\n");
  EXPECT_EQ(held(), static_cast<int>(kElasticPile.size()));

  const fs::path report = dir / "r.txt", plot = dir / "p.txt", messages = dir / "m.txt";
  Write_File(dir / "NAMES.DAT",
             pipe.path().string() + "\n" + report.string() + "\n" + plot.string() + "\n" + messages.string() + "\n");
  Write_File(dir / "M_vs_EI_report_names.txt", "");
  const test::EngineEnd engine = test::Call_Engine_In_Child(dir.path(), RLIM_INFINITY, nullptr, kDeadline);
  ASSERT_FALSE(engine.timed_out);
  EXPECT_EQ(engine.code, 207);
  EXPECT_EQ(engine.console,
            "\n**** Runtime Error No. 7 ****\n\n"
            "Problem:  The input data file cannot be opened: " +
                pipe.path().string() +
                "\n"
                "          It is not a regular file but a pipe, a device or a socket.\n"
                "Solution: Name in NAMES.DAT an input data file that is a regular file.\n\n");
  EXPECT_EQ(held(), static_cast<int>(kElasticPile.size()));
  ::close(both_ends);
}

// A report on a pipe whose reader stops after 100 bytes, once the report fills the pipe:
// the host is not killed by SIGPIPE but ends in runtime error 7 naming the report, and
// the message file and the standard error say so; the message file does not end normally.
TEST(Pipes, AReportPipeWhoseReaderStopsEndsInRuntimeError7NamingIt) {
  TempDir dir;
  fs::copy_file(fs::path(TARNO_EXAMPLES_DIR) / "rc-shaft-interaction-diagram-si.inp", dir / "x.inp");
  Fifo pipe(dir / "report.fifo");
  pipe.Open_Reader();
  test::HostChild host({{(dir / "x.inp").string(), "--report", pipe.path().string()}});
  // The report is larger than the pipe holds: once the pipe is full the host waits for
  // the reader with more of the report still to write.
  ASSERT_TRUE(pipe.Wait_Full(kDeadline));
  EXPECT_EQ(pipe.Read(100, kDeadline).size(), 100u);
  pipe.Close_Reader();
  const HostEnd end = host.Wait(kDeadline);
  ASSERT_FALSE(end.timed_out);
  EXPECT_TRUE(end.exited) << "ended by signal " << end.signal;
  EXPECT_EQ(end.exit_status, 2);
  EXPECT_EQ(end.out.substr(0, end.out.find('\n')), "Return code 207: the analysis ended due to runtime error No. 7.");
  const std::string messages = Read_File(dir / "x.messages.txt");
  const std::string block =
      "\n**** Runtime Error No. 7 ****\n\n"
      "Problem:  The output report file could not be written completely: " +
      pipe.path().string() +
      "\n"
      "          It is a pipe whose reading program has stopped reading.\n"
      "Solution: Let the program that reads the pipe read until the run has ended, or\n"
      "          name with --report a regular file.\n\n";
  EXPECT_NE(messages.find(block), std::string::npos) << messages;
  EXPECT_EQ(end.err, block);
  EXPECT_EQ(messages.find("This analysis ended normally"), std::string::npos);
  EXPECT_NE(messages.find("\nThe analysis ended due to runtime error No. 7.\n"), std::string::npos);
}

}  // namespace
}  // namespace tarno
