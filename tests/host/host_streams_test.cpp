// The host where it meets its own standard streams and the names it is given: a standard
// stream that is one of the run's files under another name is refused before anything is
// written; the host's own lines go to standard error when a run file is written through
// standard output, and a failed write of them is said and ends the host in failure; the
// standard descriptors that the caller closed are taken by /dev/null, so that no run file
// takes their numbers; one device or stream may take two outputs; and an input named
// through a descriptor is refused.
#include <signal.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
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
using test::Read_File;
using test::TempDir;
using test::Write_File;

// A small run of one curve: a report of about 50 KB, a plot file, a message file and one
// moment-curvature report, a.mc1.txt.
fs::path Copy_Input(const TempDir& dir) {
  fs::copy_file(fs::path(TARNO_EXAMPLES_DIR) / "steel-pipe-soft-clay.inp", dir / "a.inp");
  return dir / "a.inp";
}

std::set<std::string> Entries(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

// The host's lines of a normal run with every output a regular file but the one named
// (0 none, 1 report, 2 plot, 3 messages).
std::string Normal_Lines(const TempDir& dir, int stream) {
  std::string lines = "Return code 0: the analysis ended normally.\n";
  if (stream != 1) lines += "Report:       " + (dir / "a.report.txt").string() + "\n";
  if (stream != 2) lines += "Plot data:    " + (dir / "a.plot.txt").string() + "\n";
  if (stream != 3) lines += "Run messages: " + (dir / "a.messages.txt").string() + "\n";
  return lines + "Moment-curvature report: " + (dir / "a.mc1.txt").string() + "\n";
}

// `tarno a.inp > a.report.txt` and its kin: the host's lines would be written over the
// report's first lines, or after its closing lines with `>>`. Each run file, opened by the
// caller as the host's standard output or error under its own name or another, is refused
// before the run, and nothing is written but the one line that says so, on the other
// stream: a refusal on standard error would join the very file it protects.
TEST(HostStreams, AStandardStreamThatIsOneOfTheRunsFilesIsRefused) {
  struct Case {
    const char* what;
    bool standard_error;
    HostOutput mode;
    std::string stream;  // the file the caller opens for the stream
    std::string named;   // the run file that the host names
    std::vector<std::string> options;
  };
  const Case cases[] = {
      {"> a.report.txt", false, HostOutput::Truncate, "a.report.txt", "a.report.txt", {}},
      {">> a.plot.txt", false, HostOutput::Append, "a.plot.txt", "a.plot.txt", {}},
      {"2> a.messages.txt", true, HostOutput::Truncate, "a.messages.txt", "a.messages.txt", {}},
      {"2>> a.messages.txt", true, HostOutput::Append, "a.messages.txt", "a.messages.txt", {}},
      {">> a.inp", false, HostOutput::Append, "a.inp", "a.inp", {}},
      {"> a.mc1.txt", false, HostOutput::Truncate, "a.mc1.txt", "a.mc1.txt", {}},
      {">> a link to a.report.txt", false, HostOutput::Append, "link.txt", "a.report.txt", {}},
      {"--report r.txt 2>> r.txt", true, HostOutput::Append, "r.txt", "r.txt", {"--report", "r.txt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path input = Copy_Input(dir);
    const std::string input_text = Read_File(input);
    const fs::path stream = dir / c.stream;
    if (c.stream == "link.txt") {
      Write_File(dir / "a.report.txt", "earlier\n");
      fs::create_hard_link(dir / "a.report.txt", stream);
    } else if (c.stream != "a.inp") {
      Write_File(stream, "earlier\n");
    }
    const std::set<std::string> before = Entries(dir.path());
    HostOptions options({input.string()});
    options.args.insert(options.args.end(), c.options.begin(), c.options.end());
    options.directory = dir.path();
    (c.standard_error ? options.error : options.output) = c.mode;
    (c.standard_error ? options.error_file : options.output_file) = stream;
    const HostEnd end = test::Run_Host_Child(options);
    EXPECT_EQ(end.exit_status, 4);
    const std::string refusal = std::string("tarno: the standard ") + (c.standard_error ? "error" : "output") +
                                " is the run's file " + (dir / c.named).string() + "; send it elsewhere\n";
    const std::string kept = c.stream == "a.inp" ? input_text : c.mode == HostOutput::Append ? "earlier\n" : "";
    EXPECT_EQ(c.standard_error ? end.out : end.err, refusal);
    EXPECT_EQ(Read_File(stream), kept);
    EXPECT_EQ(Entries(dir.path()), before);
  }
}

// Both standard streams on the run's own files, as `tarno a.inp >> a.report.txt 2>&1`
// leaves them, after an earlier run of a.inp: the refusal has no stream left that is not
// one of the files it protects, so it writes to neither, and every file of the earlier
// run stays as it was, byte for byte.
TEST(HostStreams, WhenBothStandardStreamsAreRunFilesTheRefusalWritesToNeither) {
  struct Case {
    const char* what;
    const char* output;
    const char* error;
  };
  const Case cases[] = {
      {">> a.report.txt 2>&1", "a.report.txt", "a.report.txt"},
      {">> a.messages.txt 2>&1", "a.messages.txt", "a.messages.txt"},
      {">> a.plot.txt 2>> a.messages.txt", "a.plot.txt", "a.messages.txt"},
      {"> a.mc1.txt 2>> a.report.txt", "a.mc1.txt", "a.report.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path input = Copy_Input(dir);
    HostOptions earlier({input.string()});
    ASSERT_EQ(test::Run_Host_Child(earlier).exit_status, 0);
    std::map<std::string, std::string> before;
    for (const std::string& name : Entries(dir.path())) before[name] = Read_File(dir / name);
    HostOptions options({input.string()});
    options.output = HostOutput::Append;
    options.output_file = dir / c.output;
    options.error = HostOutput::Append;
    options.error_file = dir / c.error;
    const HostEnd end = test::Run_Host_Child(options);
    EXPECT_EQ(end.exit_status, 4);
    std::map<std::string, std::string> after;
    for (const std::string& name : Entries(dir.path())) after[name] = Read_File(dir / name);
    EXPECT_EQ(after, before);
  }
}

// The refusals of the arguments keep to the same rule, whichever argument they stop at
// and whichever input's files the streams are: with an earlier run's files present, each
// command below exits 4 and leaves every file as it was, byte for byte. A refusal whose
// standard error is a run file goes to standard output, with the usage where the
// refusal gives it; one whose two streams are run files goes to neither.
TEST(HostStreams, EveryRefusalOfTheArgumentsFollowsTheRuleOfTheStreams) {
  const std::string usage = test::Run_Host_Child(HostOptions({"--bogus"})).err;
  ASSERT_TRUE(usage.starts_with("usage: tarno INPUT")) << usage;
  const std::string unknown = "tarno: unknown option --bogus\n";
  ASSERT_TRUE(usage.ends_with(unknown)) << usage;
  const std::string usage_text = usage.substr(0, usage.size() - unknown.size());
  struct Case {
    const char* what;
    std::vector<std::string> args;  // "a.inp" and "b.inp" stand for their paths
    const char* output;             // the run file that standard output appends to, or nullptr for a pipe
    const char* error;              // likewise standard error
    std::string said;               // what the pipe of the other stream holds
  };
  const Case cases[] = {
      {"--plot '' >> a.report.txt 2>&1", {"a.inp", "--plot", ""}, "a.report.txt", "a.report.txt", ""},
      {"--bogus >> a.report.txt 2>&1", {"a.inp", "--bogus"}, "a.report.txt", "a.report.txt", ""},
      {"b.inp >> a.plot.txt 2>> a.messages.txt", {"a.inp", "b.inp"}, "a.plot.txt", "a.messages.txt", ""},
      {"--report >> a.report.txt 2>&1", {"a.inp", "--report"}, "a.report.txt", "a.report.txt", ""},
      {"--plot '' 2>> a.messages.txt", {"a.inp", "--plot", ""}, nullptr, "a.messages.txt",
       "tarno: an empty file name was given for --plot\n"},
      {"--bogus 2>> a.messages.txt", {"a.inp", "--bogus"}, nullptr, "a.messages.txt", usage_text + unknown},
      {"b.inp a.inp 2>> a.messages.txt, the second input's file", {"b.inp", "a.inp"}, nullptr, "a.messages.txt",
       usage_text + "tarno: only one input file can be given\n"},
      {"--bogus a.inp 2>> a.report.txt, the input after the fault", {"--bogus", "a.inp"}, nullptr, "a.report.txt",
       usage_text + unknown},
      {"'' --report a.report.txt 2>> a.report.txt, an output given without an input",
       {"", "--report", "a.report.txt"}, nullptr, "a.report.txt",
       "tarno: an empty file name was given for the input file\n"},
      {"--messages '' >> a.mc1.txt, standard output alone", {"a.inp", "--messages", ""}, "a.mc1.txt", nullptr,
       "tarno: an empty file name was given for --messages\n"},
  };
  TempDir dir;
  const fs::path input = Copy_Input(dir);
  ASSERT_EQ(test::Run_Host_Child(HostOptions({input.string()})).exit_status, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::map<std::string, std::string> before;
    for (const std::string& name : Entries(dir.path())) before[name] = Read_File(dir / name);
    HostOptions options;
    for (const std::string& a : c.args)
      options.args.push_back(a == "a.inp" || a == "b.inp" || a == "a.report.txt" ? (dir / a).string() : a);
    options.directory = dir.path();
    if (c.output != nullptr) {
      options.output = HostOutput::Append;
      options.output_file = dir / c.output;
    }
    if (c.error != nullptr) {
      options.error = HostOutput::Append;
      options.error_file = dir / c.error;
    }
    const HostEnd end = test::Run_Host_Child(options);
    EXPECT_EQ(end.exit_status, 4);
    EXPECT_EQ(c.output == nullptr ? end.out : end.err, c.said);
    std::map<std::string, std::string> after;
    for (const std::string& name : Entries(dir.path())) after[name] = Read_File(dir / name);
    EXPECT_EQ(after, before);
  }
}

// `tarno *.inp` names as many inputs as the folder holds: every input after the first
// counts for the rule of the streams, the last of ten as the first. With an earlier run of
// the last input present, each command line of 1 to 10 further inputs ending in that
// input exits 4 and leaves every file as it was, byte for byte: its refusal and usage go
// to standard output when standard error appends to that run's report, and to neither
// stream when both append to its files.
TEST(HostStreams, EveryFurtherInputCountsForTheRuleOfTheStreamsHoweverManyThereAre) {
  TempDir dir;
  fs::path inputs[11];
  for (int k = 0; k < 11; ++k) {
    inputs[k] = dir / ("in" + std::to_string(k) + ".inp");
    fs::copy_file(fs::path(TARNO_EXAMPLES_DIR) / "steel-pipe-soft-clay.inp", inputs[k]);
  }
  ASSERT_EQ(test::Run_Host_Child(HostOptions({inputs[10].string()})).exit_status, 0);
  const std::string refusal = "tarno: only one input file can be given\n";
  for (int further = 1; further <= 10; ++further) {
    for (const char* output : {static_cast<const char*>(nullptr), "in10.plot.txt"}) {
      SCOPED_TRACE(std::to_string(further) + " further inputs" + (output == nullptr ? "" : ", both streams"));
      std::map<std::string, std::string> before;
      for (const std::string& name : Entries(dir.path())) before[name] = Read_File(dir / name);
      HostOptions options;
      for (int k = 0; k < further; ++k) options.args.push_back(inputs[k].string());
      options.args.push_back(inputs[10].string());
      options.error = HostOutput::Append;
      options.error_file = dir / (output == nullptr ? "in10.report.txt" : "in10.messages.txt");
      if (output != nullptr) {
        options.output = HostOutput::Append;
        options.output_file = dir / output;
      }
      const HostEnd end = test::Run_Host_Child(options);
      EXPECT_EQ(end.exit_status, 4);
      if (output == nullptr) {
        EXPECT_TRUE(end.out.starts_with("usage: tarno INPUT")) << end.out;
        EXPECT_TRUE(end.out.ends_with(refusal)) << end.out;
      }
      std::map<std::string, std::string> after;
      for (const std::string& name : Entries(dir.path())) after[name] = Read_File(dir / name);
      EXPECT_EQ(after, before);
    }
  }
}

// A run file written through the host's standard output, named as the descriptor in each
// of its forms, onto a pipe or a log file: the stream holds that file alone, as the run
// writes it to a regular file, and the host's lines are on standard error, where they name
// the other outputs.
TEST(HostStreams, TheHostsLinesGoToStandardErrorWhenARunFileIsWrittenThroughStandardOutput) {
  TempDir dir;
  const fs::path input = Copy_Input(dir);
  const HostEnd regular = test::Run_Host_Child(HostOptions({input.string()}));
  ASSERT_EQ(regular.exit_status, 0) << regular.err;
  ASSERT_EQ(regular.out, Normal_Lines(dir, 0));
  struct Case {
    int output;  // 1 report, 2 plot, 3 messages
    const char* option;
    const char* name;
  };
  const Case cases[] = {
      {2, "--plot", "/dev/stdout"},
      {2, "--plot", "/dev/fd/1"},
      {2, "--plot", "/proc/self/fd/1"},
      {3, "--messages", "/dev/stdout"},
  };
  const std::string files[4] = {"", Masked(Read_File(dir / "a.report.txt")), Masked(Read_File(dir / "a.plot.txt")),
                                 Masked(Read_File(dir / "a.messages.txt"))};
  for (const Case& c : cases) {
    // The message file echoes its own name: "stdout" for /dev/stdout.
    std::string file = files[c.output];
    if (const std::size_t echo = file.find("\na.messages.txt\n"); c.output == 3 && echo != std::string::npos)
      file.replace(echo, 16, "\nstdout\n");
    for (const bool to_log : {false, true}) {
      SCOPED_TRACE(std::string(c.option) + " " + c.name + (to_log ? " > log" : " | cat"));
      HostOptions options({input.string(), c.option, c.name});
      if (to_log) {
        options.output = HostOutput::Truncate;
        options.output_file = dir / "log.txt";
      }
      const HostEnd end = test::Run_Host_Child(options);
      EXPECT_EQ(end.exit_status, 0);
      EXPECT_EQ(end.err, Normal_Lines(dir, c.output));
      EXPECT_EQ(Masked(to_log ? Read_File(dir / "log.txt") : end.out), file);
    }
  }
}

// `tarno big.inp --report /dev/stdout | head`: the reader goes after the first lines of
// a report larger than the pipe. The run ends in runtime error 7, and its block and the
// host's line that says so reach the standard error instead of the closed pipe.
TEST(HostStreams, AReportOnStandardOutputWhoseReaderGoesLeavesTheHostsLineOnStandardError) {
  TempDir dir;
  fs::copy_file(fs::path(TARNO_TEST_DATA_DIR) / "section" / "fixtures" / "families_us.inp", dir / "big.inp");
  test::Fifo pipe(dir / "out.fifo");
  pipe.Open_Reader();
  HostOptions options({(dir / "big.inp").string(), "--report", "/dev/stdout"});
  options.output = HostOutput::Truncate;
  options.output_file = pipe.path();
  test::HostChild host(options);
  EXPECT_EQ(pipe.Read(4096, std::chrono::seconds(30)).size(), 4096u);
  pipe.Close_Reader();
  const HostEnd end = host.Wait(std::chrono::seconds(60));
  ASSERT_FALSE(end.timed_out);
  EXPECT_EQ(end.exit_status, 2);
  EXPECT_EQ(end.err,
            "\n**** Runtime Error No. 7 ****\n\n"
            "Problem:  The output report file could not be written completely: /dev/stdout\n"
            "          It is a pipe whose reading program has stopped reading.\n"
            "Solution: Let the program that reads the pipe read until the run has ended, or\n"
            "          name with --report a regular file.\n\n"
            "Return code 207: the analysis ended due to runtime error No. 7.\n");
  EXPECT_NE(Read_File(dir / "big.messages.txt").find("**** Runtime Error No. 7 ****"), std::string::npos);
}

// `tarno a.inp > /dev/full`: the host's lines cannot be written. They go to standard
// error with a line that says why, and a run that ended normally ends the host in failure;
// the status of a run that failed stays. The usage text of --help is the host's own line too.
TEST(HostStreams, AFailedWriteOfTheHostsLinesIsSaidAndEndsANormalRunInFailure) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  TempDir dir;
  const fs::path input = Copy_Input(dir);
  Write_File(dir / "empty.inp", "");
  struct Case {
    std::vector<std::string> args;
    int exit_status;
    std::string lines;  // standard error: the block of an error that ended the run and the host's lines
  };
  const std::string kFull = "tarno: cannot write to the standard output: No space left on device\n";
  const Case cases[] = {
      {{input.string()}, 4, Normal_Lines(dir, 0)},
      {{(dir / "empty.inp").string()},
       1,
       "\n**** Input Data Error No. 25 ****\n\nLength of input file is 0 bytes. No analysis can be performed.\n\n"
       "Return code 125: the analysis ended due to input error No. 25.\n"
       "Report:       " + (dir / "empty.report.txt").string() + "\n"
       "Plot data:    " + (dir / "empty.plot.txt").string() + "\n"
       "Run messages: " + (dir / "empty.messages.txt").string() + "\n"},
      {{"--help"}, 4, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0]);
    HostOptions options(c.args);
    options.output = HostOutput::Truncate;
    options.output_file = "/dev/full";
    const HostEnd end = test::Run_Host_Child(options);
    EXPECT_EQ(end.exit_status, c.exit_status);
    if (c.lines.empty()) {
      EXPECT_EQ(end.err.rfind("usage: tarno INPUT", 0), 0u) << end.err;
      EXPECT_EQ(end.err.substr(end.err.size() - kFull.size()), kFull);
    } else {
      EXPECT_EQ(end.err, c.lines + kFull);
    }
  }
}

// Standard descriptors closed by the caller (`>&-`, `<&- 2>&-`, all three): without
// /dev/null on them, the run files would take their numbers, a name of descriptor 1 would
// lead to one of them, and what the engine writes to standard error would land in one.
// The run ends as with every descriptor open, its files as they would be.
TEST(HostStreams, ClosedStandardDescriptorsAreTakenByDevNullBeforeTheRun) {
  TempDir dir;
  const fs::path input = Copy_Input(dir);
  ASSERT_EQ(test::Run_Host_Child(HostOptions({input.string()})).exit_status, 0);
  const std::string report = Masked(Read_File(dir / "a.report.txt"));
  const std::string plot = Read_File(dir / "a.plot.txt");
  struct Case {
    const char* what;
    std::vector<int> closed;
    std::vector<std::string> options;
    int exit_status;
  };
  const Case cases[] = {
      {">&-", {1}, {}, 0},
      {">&- with the report on /dev/stdout", {1}, {"--report", "/dev/stdout", "--plot", "p.txt"}, 0},
      {"<&- 2>&-", {0, 2}, {}, 0},
      // The message file cannot take the error block: it goes to standard error, which
      // is no run file.
      {"<&- 2>&- with the messages on /dev/full", {0, 2}, {"--plot", "p.txt", "--messages", "/dev/full"}, 2},
      {"<&- >&- 2>&-", {0, 1, 2}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!fs::exists("/dev/full") && c.exit_status == 2) continue;
    for (const char* name : {"a.report.txt", "a.plot.txt", "p.txt"}) fs::remove(dir / name);
    HostOptions options({input.string()});
    options.args.insert(options.args.end(), c.options.begin(), c.options.end());
    options.directory = dir.path();
    options.closed = c.closed;
    const HostEnd end = test::Run_Host_Child(options);
    EXPECT_EQ(end.exit_status, c.exit_status);
    // The host's lines go to standard error when the report is on standard output.
    const bool on_stdout = c.options.size() > 1 && c.options[1] == "/dev/stdout";
    if (on_stdout) {
      EXPECT_EQ(end.err.rfind("Return code 0: the analysis ended normally.\n", 0), 0u) << end.err;
    } else {
      EXPECT_EQ(end.err, "");
    }
    // The report holds the run's own error block alone, and the plot file none.
    if (!on_stdout) {
      const std::string written = Masked(Read_File(dir / "a.report.txt"));
      if (c.exit_status == 0) {
        EXPECT_EQ(written, report);
      }
      const std::size_t block = written.find("**** Runtime Error No. 7 ****");
      EXPECT_EQ(block == std::string::npos, c.exit_status == 0);
      if (block != std::string::npos) {
        EXPECT_EQ(written.find("**** Runtime Error", block + 1), std::string::npos);
      }
    }
    const fs::path plot_file = c.options.empty() ? dir / "a.plot.txt" : dir / "p.txt";
    if (c.exit_status == 0) {
      EXPECT_EQ(Read_File(plot_file), plot);
    }
    EXPECT_EQ(Read_File(plot_file).find("Runtime Error"), std::string::npos);
  }
}

// Two outputs on one device or stream each write through a stream of their own; two
// outputs that are one regular file, or an output that is the input, stay refused.
TEST(HostStreams, TwoOutputsMayShareADeviceButNotARegularFile) {
  TempDir dir;
  const fs::path input = Copy_Input(dir);
  Write_File(dir / "r.txt", "");
  fs::create_hard_link(dir / "r.txt", dir / "r-link.txt");
  struct Case {
    std::vector<std::string> options;
    std::string refused;  // the file named in the refusal, or empty for a run
  };
  const Case cases[] = {
      {{"--plot", "/dev/null", "--messages", "/dev/null"}, ""},
      {{"--report", "/dev/null", "--plot", "/dev/null", "--messages", "/dev/null"}, ""},
      {{"--plot", "/dev/stdout", "--messages", "/proc/self/fd/1"}, ""},
      {{"--report", "r.txt", "--messages", "r-link.txt"}, "r.txt"},
      {{"--plot", "r.txt", "--messages", "./r.txt"}, "r.txt"},
      {{"--report", "a.inp"}, "a.inp"},
  };
  for (const Case& c : cases) {
    std::string what;
    for (const std::string& o : c.options) what += o + " ";
    SCOPED_TRACE(what);
    HostOptions options({input.string()});
    options.args.insert(options.args.end(), c.options.begin(), c.options.end());
    options.directory = dir.path();
    const HostEnd end = test::Run_Host_Child(options);
    if (c.refused.empty()) {
      EXPECT_EQ(end.exit_status, 0) << end.err;
    } else {
      EXPECT_EQ(end.exit_status, 4);
      EXPECT_EQ(end.err, "tarno: two of the run files are the same file: " + (dir / c.refused).string() + "\n");
    }
  }
}

// An input named through a descriptor (with the input itself on standard input, or a
// descriptor that is not open) leaves no directory or stem for the outputs beside it: it
// is refused, and nothing is written beside the descriptor's name.
TEST(HostStreams, AnInputNamedThroughADescriptorIsRefused) {
  TempDir dir;
  const fs::path input = Copy_Input(dir);
  for (const std::string name : {"/dev/stdin", "/dev/fd/0", "/proc/self/fd/0", "/dev/fd/9"}) {
    SCOPED_TRACE(name);
    HostOptions options({name, "--report", (dir / "r.txt").string(), "--plot", (dir / "p.txt").string(),
                         "--messages", (dir / "m.txt").string()});
    options.input_file = input;
    const HostEnd end = test::Run_Host_Child(options);
    EXPECT_EQ(end.exit_status, 4);
    EXPECT_EQ(end.out, "");
    EXPECT_EQ(end.err, "tarno: cannot read the input file " + name +
                           ": it is named through a descriptor of the process, beside which no output can be "
                           "named; name the file itself\n");
    EXPECT_FALSE(fs::exists(name + ".mc1.txt"));
    EXPECT_FALSE(fs::exists(dir / "r.txt"));
  }
}

}  // namespace
}  // namespace tarno
