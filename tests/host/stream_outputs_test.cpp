// Run files that are streams: a pipe, or the caller's own standard output named as
// /dev/stdout and redirected by the caller with `>` or `>>`. A stream is written through
// itself at its own position, so that what the caller wrote there before stays; it is
// never emptied or rewound, and the host's own lines go to its standard error instead of
// joining it. Since a stream cannot
// take lines back, it gets its closing lines only after every regular file has taken
// its own: when the report cannot take its closing lines, a message file on a stream
// holds the error and never "This analysis ended normally".
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/host_child.h"
#include "support/masked_text.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

namespace fs = std::filesystem;
using test::HostEnd;
using test::HostOptions;
using test::HostOutput;
using test::Masked;
using test::TempDir;
using test::Read_File;
using test::Write_File;

// An elastic pile of 20 sections in 40 layers of elastic subgrade, with 80 rows of
// p-multipliers: a report of about 60 KB with a plot file and a message file of a few,
// so that a file-size limit at the report's length before its closing lines cuts only
// the report. (The host writes the list of 2000 moment-curvature report names first,
// about 50 KB beside an input in a short directory, under the same limit.) It has no
// ComputeEIOnly line, so that no bending curve fills the plot file.
std::string Long_Report_Run() {
  std::string input =
      "TARNOV8\nTITLE\nstreams\n\n\n\n\nOPTIONS\nUnits USCS\nNumberPileIncrements\n40\nIterationsLimit\n100\n"
      "MaxDeflectionLimit\n100.0\nUsePYModifiers YES\nEND OPTIONS\nSECTIONS\n20\n";
  for (int k = 1; k <= 20; ++k)
    input += std::to_string(k) + "\n11\n2.5\n2\n29000000.0\n20.0\n20.0\n314.159265\n314.159265\n344.83\n344.83\n";
  input += "SOIL LAYERS\n40\n";
  for (int k = 0; k < 40; ++k)
    input += "13 " + std::to_string(1.25 * k) + " " + std::to_string(1.25 * (k + 1)) + "\n60.0 50.0\n60.0 50.0\n";
  input += "GROUP EFFECT FACTORS\n80\n";
  for (int k = 0; k < 80; ++k) input += std::to_string(k + 1) + " " + std::to_string(50.0 * k / 79) + " 1.0 1.0\n";
  return input + "LOADING\n1\n1 1 10000.0 0.0 0.0 1\nEND\n";
}

const std::string kPreviousLine = "PREVIOUS LOG LINE\n";
// The normal end of the report and the message file: an empty line, the line, an empty line.
const std::string kNormalEnd = "\nThis analysis ended normally \n\n";

// Where the stream goes: a pipe that the test reads, or a log file opened as `>` or `>>`.
enum class Stream { Pipe, Truncated_Log, Appended_Log };

struct StreamRun {
  HostEnd end;
  std::string stream;  // what reached the pipe or the log file
};

// Runs the input of dir with the run file given by option ("--report" or "--messages")
// named /dev/stdout, standard output going to the stream.
StreamRun Run_On_Stream(const TempDir& dir, const std::string& option, Stream stream, rlim_t limit) {
  HostOptions options({(dir / "x.inp").string(), option, "/dev/stdout"});
  options.file_size_limit = limit;
  const fs::path log = dir / "log.txt";
  Write_File(log, kPreviousLine);
  if (stream != Stream::Pipe) {
    options.output = stream == Stream::Truncated_Log ? HostOutput::Truncate : HostOutput::Append;
    options.output_file = log;
  }
  StreamRun run{test::Run_Host_Child(options), ""};
  run.stream = stream == Stream::Pipe ? run.end.out : Read_File(log);
  return run;
}

// The text of a run file as it is when the file is named /dev/stdout: the echo of the
// file names in the report and the message file says "stdout" for it.
std::string Named_Stdout(std::string text, const std::string& label, const std::string& name) {
  const std::string from = label + "\n" + name + "\n", to = label + "\nstdout\n";
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// The message file on each kind of stream, with and without a failure of the report at
// its closing lines: the stream holds exactly what the message file holds when it is a
// regular file, after what the log held before; the host's own lines, and the block of a
// failed report, are on its standard error.
TEST(StreamOutputs, AMessageFileOnAStreamIsWrittenAtItsPositionAndEndsAsTheRunEnds) {
  TempDir dir(test::kShortDir);
  Write_File(dir / "x.inp", Long_Report_Run());
  const HostEnd full = test::Run_Host_Child(HostOptions({(dir / "x.inp").string()}));
  ASSERT_EQ(full.exit_status, 0) << full.err;
  const std::string report = Read_File(dir / "x.report.txt");
  ASSERT_EQ(report.rfind(kNormalEnd), report.size() - kNormalEnd.size());
  const rlim_t before_closing = report.size() - kNormalEnd.size();

  for (const bool fails : {false, true}) {
    SCOPED_TRACE(fails ? "the report cannot take its closing lines" : "every file takes its closing lines");
    const rlim_t limit = fails ? before_closing : RLIM_INFINITY;
    HostOptions regular({(dir / "x.inp").string()});
    regular.file_size_limit = limit;
    const HostEnd alone = test::Run_Host_Child(regular);
    EXPECT_EQ(alone.exit_status, fails ? 2 : 0);
    const std::string messages =
        Masked(Named_Stdout(Read_File(dir / "x.messages.txt"), "Name of runtime message file:", "x.messages.txt"));
    if (fails) {
      EXPECT_EQ(messages.find("ended normally"), std::string::npos);
      EXPECT_NE(messages.find("Problem:  The output report file could not be written completely: " +
                              (dir / "x.report.txt").string() + "\n"),
                std::string::npos);
      EXPECT_NE(messages.find("\nThe analysis ended due to runtime error No. 7.\n"), std::string::npos);
    } else {
      EXPECT_NE(messages.find(kNormalEnd), std::string::npos);
    }

    for (const Stream stream : {Stream::Pipe, Stream::Truncated_Log, Stream::Appended_Log}) {
      SCOPED_TRACE(stream == Stream::Pipe ? "| cat" : stream == Stream::Truncated_Log ? "> log" : ">> log");
      const StreamRun run = Run_On_Stream(dir, "--messages", stream, limit);
      EXPECT_EQ(run.end.exit_status, fails ? 2 : 0);
      std::string expected = stream == Stream::Appended_Log ? kPreviousLine : "";
      expected += messages;
      EXPECT_EQ(Masked(run.stream), expected);
      // The block that names the report reaches the standard error too, before the host's
      // line.
      const std::string report_block = "\n**** Runtime Error No. 7 ****\n\nProblem:  The output report file ";
      EXPECT_EQ(run.end.err.rfind(fails ? report_block : "Return code 0: ", 0), 0u) << run.end.err;
      if (fails) {
        EXPECT_NE(run.end.err.find("\n\nReturn code 207: "), std::string::npos) << run.end.err;
      }
    }
  }
}

// The report on the caller's stream: it is not emptied at its opening nor when the run
// starts it again after reading the input, so the log keeps its earlier line, and the
// report follows it as it is when it is a regular file.
TEST(StreamOutputs, AReportOnTheCallersStreamIsNeitherEmptiedNorRewound) {
  TempDir dir(test::kShortDir);
  Write_File(dir / "x.inp", Long_Report_Run());
  ASSERT_EQ(test::Run_Host_Child(HostOptions({(dir / "x.inp").string()})).exit_status, 0);
  const std::string report =
      Masked(Named_Stdout(Read_File(dir / "x.report.txt"), "Name of output report file:", "x.report.txt"));
  for (const Stream stream : {Stream::Pipe, Stream::Truncated_Log, Stream::Appended_Log}) {
    SCOPED_TRACE(stream == Stream::Pipe ? "| cat" : stream == Stream::Truncated_Log ? "> log" : ">> log");
    const StreamRun run = Run_On_Stream(dir, "--report", stream, RLIM_INFINITY);
    EXPECT_EQ(run.end.exit_status, 0);
    const std::string expected = (stream == Stream::Appended_Log ? kPreviousLine : "") + report;
    EXPECT_EQ(Masked(run.stream), expected);
    EXPECT_EQ(run.end.err.rfind("Return code 0: ", 0), 0u) << run.end.err;
  }
}

}  // namespace
}  // namespace tarno
