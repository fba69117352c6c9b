// The run files as the operating system hands them out: a link that makes two of them one
// file once the run has created it, a device that takes no more data, a file that may grow
// no further, a file that another open holds. Each ends the run in runtime error 7, named
// in the files that can still be written or else on the console, and no file ends as if
// the run had ended normally.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/text_file.h"
#include "model/analysis_options.h"
#include "support/error_blocks.h"
#include "support/host_child.h"
#include "support/masked_text.h"
#include "support/other_open.h"
#include "support/run_harness.h"
#include "tarno/tarno.h"

namespace tarno {
namespace {

namespace fs = std::filesystem;
using test::EngineRun;
using test::Masked;
using test::OtherOpen;
using test::Read_File;
using test::Read_Lines;
using test::RunScope;
using test::Write_File;
using Lines = std::vector<std::string>;

// An elastic pile in an elastic subgrade under one head shear: a whole run whose plot
// file holds a few hundred records.
const std::string kLateralRun =
    "TARNOV8\nTITLE\nrun files\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nNumberPileIncrements\n100\n"
    "IterationsLimit\n100\nMaxDeflectionLimit\n100.0\nEND OPTIONS\n"
    "SECTIONS\n1\n1\n11\n50.0\n2\n29000000.0\n20.0\n20.0\n314.159265\n314.159265\n344.83\n344.83\n"
    "SOIL LAYERS\n1\n13 0.0 50.0\n60.0 50.0\n60.0 50.0\nLOADING\n1\n1 1 10000.0 0.0 0.0 1\nEND\n";

const std::string kNormalEnd = "This analysis ended normally ";

bool Has_Line(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The last line that is neither empty nor one of the message file's run times.
std::string Closing_Line(const Lines& lines) {
  for (auto it = lines.rbegin(); it != lines.rend(); ++it)
    if (!it->empty() && it->rfind("Runtime for ", 0) != 0) return *it;
  return "";
}

// Index of the first line equal to line, or the size when there is none.
size_t Find_Line(const Lines& lines, const std::string& line) {
  return static_cast<size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

// The lines of the error 7 block from its headline on: headline, empty line, problem
// lines, solution lines.
Lines Block_At(const Lines& lines, size_t headline, size_t count) {
  if (headline + count > lines.size()) return {};
  return Lines(lines.begin() + static_cast<long>(headline), lines.begin() + static_cast<long>(headline + count));
}

// The four run files of a run directory, with some of them replaced by other paths.
struct RunNames {
  fs::path input, report, plot, messages;
  explicit RunNames(const EngineRun& run)
      : input(run.input()), report(run.report()), plot(run.plot()), messages(run.messages()) {}
};

int32_t Run_With_Names(const EngineRun& run, const RunNames& names, const std::string& input_text) {
  Write_File(run.input(), input_text);
  Write_File(run.dir() / "NAMES.DAT", names.input.string() + "\n" + names.report.string() + "\n" +
                                          names.plot.string() + "\n" + names.messages.string() + "\n");
  Write_File(run.dir() / "M_vs_EI_report_names.txt", "");
  return test::Call_In(run.dir().path(), TARNO_GUARD, 1, RunScope::Whole);
}

TEST(RunFiles, APlotFileLinkedToTheReportIsRefusedBeforeAnythingIsWrittenToIt) {
  EngineRun run(RunScope::Whole);
  RunNames names(run);
  names.plot = run.dir() / "plot-link";
  fs::create_symlink(run.report(), names.plot);  // the report does not exist yet
  testing::internal::CaptureStderr();
  EXPECT_EQ(Run_With_Names(run, names, kLateralRun), 207);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // the message file took the error
  const Lines block{"**** Runtime Error No. 7 ****", "",
                    "Problem:  The output report file and the plot output file named in NAMES.DAT",
                    "          are the same file: " + run.report().string(),
                    "Solution: Name four different files in NAMES.DAT, each in a directory that can",
                    "          be written, and provide the file M_vs_EI_report_names.txt."};
  const Lines report = Read_Lines(run.report()), messages = Read_Lines(run.messages());
  EXPECT_EQ(report, (Lines{"", block[0], block[1], block[2], block[3], block[4], block[5], "", "", "",
                           "Tarno ended prematurely due to runtime error number RUN00007", "",
                           "The analysis ended due to runtime error No. 7.", ""}));
  EXPECT_EQ(Block_At(messages, 1, block.size()), block);
  EXPECT_EQ(Closing_Line(messages), "The analysis ended due to runtime error No. 7.");
}

// Outputs may share a device or a stream, each writing through a stream of its own; a
// regular file is never shared, nor is the input, whatever name leads to it.
TEST(RunFiles, TwoOutputsMayShareADeviceOrAStreamButNotARegularFile) {
  EngineRun run(RunScope::Whole);
  Write_File(run.input(), kLateralRun);
  const fs::path shared = run.dir() / "shared.txt";
  const int fd = ::open(shared.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
  const int on_input = ::open(run.input().c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  const auto by = [](const char* dir, int n) { return fs::path(dir + std::to_string(n)); };
  struct Case {
    const char* what;
    fs::path report, plot, messages;
    int32_t code;
  };
  const Case cases[] = {
      {"one device for the plot and the messages", run.report(), "/dev/null", "/dev/null", 0},
      {"one device under three names", "/dev/null", "/dev/../dev/null", "/dev/null", 0},
      {"two descriptors of one regular file", by("/dev/fd/", fd), run.plot(), by("/proc/self/fd/", copy), 0},
      {"a descriptor and the regular file's own name", by("/dev/fd/", fd), shared, run.messages(), 207},
      {"the input and a descriptor on it", by("/dev/fd/", on_input), run.plot(), run.messages(), 207},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunNames names(run);
    names.report = c.report;
    names.plot = c.plot;
    names.messages = c.messages;
    ASSERT_EQ(::ftruncate(fd, 0), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run_With_Names(run, names, kLateralRun), c.code);
    const std::string console = testing::internal::GetCapturedStderr();
    if (c.code != 0) {
      const std::string text = console + Read_File(shared) + Read_File(run.messages());
      EXPECT_NE(text.find("are the same file: "), std::string::npos) << text;
      continue;
    }
    EXPECT_EQ(console, "");
    if (c.report.string().rfind("/dev/fd/", 0) == 0) {
      // The report and the message file went whole through the two descriptors.
      const Lines lines = Read_Lines(shared);
      EXPECT_TRUE(Has_Line(lines, kNormalEnd));
      EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                              [](const std::string& l) { return l.rfind("Runtime for entire analysis", 0) == 0; }),
                1);
    }
  }
  EXPECT_EQ(Read_File(run.input()), kLateralRun);
  for (const int f : {fd, copy, on_input}) ::close(f);
}

TEST(RunFiles, AMessageFileLinkedToTheReportSendsTheErrorToTheConsole) {
  EngineRun run(RunScope::Whole);
  RunNames names(run);
  names.messages = run.dir() / "messages-link";
  fs::create_symlink(run.report(), names.messages);
  testing::internal::CaptureStderr();
  EXPECT_EQ(Run_With_Names(run, names, kLateralRun), 207);
  const std::string console = testing::internal::GetCapturedStderr();
  EXPECT_NE(console.find("Problem:  The output report file and the runtime message file named in NAMES.DAT\n"
                         "          are the same file: " +
                         run.report().string()),
            std::string::npos)
      << console;
  const Lines report = Read_Lines(run.report());
  EXPECT_EQ(report.at(1), "**** Runtime Error No. 7 ****");
  EXPECT_EQ(Closing_Line(report), "The analysis ended due to runtime error No. 7.");
  EXPECT_FALSE(Has_Line(Read_Lines(run.plot()), kNormalEnd));
}

// The end of a run says which error ended it, the internal error of the soil-property
// interpolation among them, so that no message file of a run that failed ends without a
// word of it; a run that ended normally or with warnings gets no such line.
TEST(RunFiles, TheEndLineNamesEveryKindOfError) {
  const std::pair<int32_t, std::string> cases[] = {
      {125, "\nThe analysis ended due to input error No. 25.\n\n"},
      {207, "\nThe analysis ended due to runtime error No. 7.\n\n"},
      {999, "\nThe analysis ended due to internal error No. 999.\n\n"},
      {0, ""},
      {-302, ""},
  };
  test::TempDir dir;
  for (const auto& [error, text] : cases) {
    SCOPED_TRACE(error);
    TextFile file;
    ASSERT_TRUE(file.Open((dir / "end.txt").string(), '.'));
    Write_Error_End_Line(file, error);
    ASSERT_TRUE(file.Close());
    EXPECT_EQ(Read_File(dir / "end.txt"), text);
  }
}

// Every output of the run but the one that could not be opened holds the error block
// and does not end normally.
void Expect_Block_In_Other_Outputs(const RunNames& names, fs::path RunNames::*failed, const Lines& block) {
  for (const fs::path RunNames::*other : {&RunNames::report, &RunNames::plot, &RunNames::messages}) {
    if (other == failed) continue;
    SCOPED_TRACE((names.*other).string());
    const Lines lines = Read_Lines(names.*other);
    EXPECT_EQ(Block_At(lines, Find_Line(lines, block[0]), block.size()), block);
    EXPECT_FALSE(Has_Line(lines, kNormalEnd));
  }
}

// A socket at path, bound and left unread; -1 when the path is too long for one.
int Bound_Socket(const fs::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.string().size() >= sizeof address.sun_path) return -1;
  std::strcpy(address.sun_path, path.c_str());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// An output that cannot be opened names the cause the system gave, with advice that
// fits it, in every other output, which is opened all the same; the console takes the
// block when the message file is the one. The run goes in a child of its own session,
// which has no terminal.
TEST(RunFiles, AnOutputThatCannotBeOpenedNamesTheCauseInEveryOtherOutput) {
  constexpr int kClosed = 200;  // a descriptor that the process does not hold
  ASSERT_EQ(::fcntl(kClosed, F_GETFD), -1);
  struct Case {
    const char* cause;
    fs::path RunNames::*file;
    const char* what;
    std::string name;  // below the run directory unless it starts with '/'
    Lines lines;       // the cause and the advice
  };
  const Case cases[] = {
      {"no such directory", &RunNames::report, "output report file", "missing/report.txt",
       {"          The directory that should hold it does not exist.",
        "Solution: Create the directory, or name in NAMES.DAT a file in a directory that",
        "          exists."}},
      {"a directory", &RunNames::report, "output report file", "folder",
       {"          It is a directory.", "Solution: Name in NAMES.DAT a file, not a directory."}},
      {"permission denied", &RunNames::plot, "plot output file", "locked/plot.txt",
       {"          Permission to write it, or to create it in its directory, is denied.",
        "Solution: Allow the file to be written, or name in NAMES.DAT a file in a",
        "          directory that can be written."}},
      {"a pipe without a reader", &RunNames::messages, "runtime message file", "fifo",
       {"          It is a pipe that no program is reading.",
        "Solution: Start the program that reads the pipe before the run, or name in",
        "          NAMES.DAT a regular file."}},
      {"a socket", &RunNames::report, "output report file", "socket",
       {"          It is a socket, which cannot be opened as a file.",
        "Solution: Name in NAMES.DAT a regular file, a pipe or a device, not a socket."}},
      {"a terminal device without a terminal", &RunNames::plot, "plot output file", "/dev/tty",
       {"          It is a device that is not there, such as /dev/tty without a terminal.",
        "Solution: Start the run where the device is there (from a terminal for",
        "          /dev/tty), or name in NAMES.DAT a regular file."}},
      {"a descriptor that is not open", &RunNames::report, "output report file", "/dev/fd/" + std::to_string(kClosed),
       {"          It names a descriptor that is not open.",
        "Solution: Open the descriptor for writing before the run, or name in NAMES.DAT a", "          file."}},
      {"a descriptor name with a separator after it", &RunNames::plot, "plot output file", "/dev/stdout/",
       {"          Its name ends in a separator (/), but it is no directory.",
        "Solution: Name in NAMES.DAT the file without the separator at the end of its",
        "          name."}},
      {"a descriptor number with a leading zero", &RunNames::messages, "runtime message file", "/proc/self/fd/01",
       {"          It does not exist and cannot be created in its directory.",
        "Solution: Correct the name of the file, or name in NAMES.DAT a file in a",
        "          directory where files can be created."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cause);
    if (c.file == &RunNames::plot && c.name == "locked/plot.txt" && ::geteuid() == 0) continue;  // root may write
    if (c.name == "/dev/tty" && !fs::exists("/dev/tty")) continue;
    EngineRun run(RunScope::Whole);
    fs::create_directory(run.dir() / "folder");
    fs::create_directory(run.dir() / "locked");
    fs::permissions(run.dir() / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    const test::Fifo fifo(run.dir() / "fifo");
    const int socket = Bound_Socket(run.dir() / "socket");
    if (c.name == "socket" && socket < 0) continue;
    RunNames names(run);
    names.*c.file = c.name.front() == '/' ? fs::path(c.name) : run.dir() / c.name;
    Write_File(run.input(), kLateralRun);
    Write_File(run.dir() / "NAMES.DAT", names.input.string() + "\n" + names.report.string() + "\n" +
                                            names.plot.string() + "\n" + names.messages.string() + "\n");
    Write_File(run.dir() / "M_vs_EI_report_names.txt", "");
    const test::EngineEnd end = test::Call_Engine_In_Child(run.dir().path(), RLIM_INFINITY, [] { ::setsid(); });
    EXPECT_EQ(end.code, 207);
    Lines block = {"**** Runtime Error No. 7 ****", "",
                   "Problem:  The " + std::string(c.what) + " cannot be opened for writing: " + (names.*c.file).string()};
    block.insert(block.end(), c.lines.begin(), c.lines.end());
    Expect_Block_In_Other_Outputs(names, c.file, block);
    // Every line but the one that names the file fits the report's width.
    test::Expect_Within_Report_Width(Lines(block.begin() + 3, block.end()), c.cause);
    if (c.file == &RunNames::messages)
      EXPECT_EQ(Block_At(test::Lines(end.console), 1, block.size()), block) << end.console;
    else
      EXPECT_EQ(end.console, "");
    if (socket >= 0) ::close(socket);
    fs::permissions(run.dir() / "locked", fs::perms::owner_all);
  }
}

// After a run that ended normally, a run of the same input whose report or plot file
// cannot be opened leaves none of the earlier files saying that it ended normally: every
// other output is opened and takes the error, and the one that could not be opened is
// named there.
TEST(RunFiles, AnOutputThatCannotBeOpenedLeavesNoEarlierFileEndingNormally) {
  struct Case {
    fs::path RunNames::*file;
    const char* what;
  };
  const Case cases[] = {{&RunNames::report, "output report file"}, {&RunNames::plot, "plot output file"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EngineRun run(RunScope::Whole);
    ASSERT_EQ(Run_With_Names(run, RunNames(run), kLateralRun), 0);
    ASSERT_EQ(Closing_Line(Read_Lines(run.messages())), kNormalEnd);
    RunNames names(run);
    names.*c.file = run.dir() / "nodir" / "file.txt";
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run_With_Names(run, names, kLateralRun), 207);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    const Lines block = {"**** Runtime Error No. 7 ****", "",
                         "Problem:  The " + std::string(c.what) +
                             " cannot be opened for writing: " + (names.*c.file).string(),
                         "          The directory that should hold it does not exist."};
    Expect_Block_In_Other_Outputs(names, c.file, block);
    const Lines messages = Read_Lines(run.messages());
    EXPECT_TRUE(Has_Line(messages, "The analysis ended due to runtime error No. 7.")) << Read_File(run.messages());
  }
}

// The message file tells how far a run got while the run goes on: each of its lines has
// reached the file when the run stops at a plot file that no program reads on. (Written
// in blocks, the whole message file of this run would still be waiting in its buffer.)
TEST(RunFiles, TheMessageFileShowsHowFarARunGotWhileItRuns) {
  test::TempDir dir;
  std::string input = kLateralRun;
  input.replace(input.find("\n100\nIterationsLimit"), 4, "\n400");
  input.replace(input.find("LOADING\n1\n"), 10, "LOADING\n3\n1 1 20000.0 0.0 0.0 1\n1 1 30000.0 0.0 0.0 1\n");
  Write_File(dir / "a.inp", input);
  test::Fifo plot(dir / "plot.fifo");
  plot.Open_Reader();
  test::HostChild host(test::HostOptions({(dir / "a.inp").string(), "--plot", plot.path().string()}));
  ASSERT_TRUE(plot.Wait_Full(std::chrono::seconds(60)));
  const std::string messages = Read_File(dir / "a.messages.txt");
  const Lines lines = test::Lines(messages);
  EXPECT_TRUE(Has_Line(lines, "Reading of input data completed")) << messages;
  EXPECT_TRUE(Has_Line(lines, "Computing lateral response of pile for load number 1")) << messages;
  EXPECT_FALSE(Has_Line(lines, kNormalEnd));
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), '\n');
  plot.Read_To_End(std::chrono::seconds(60));
  const test::HostEnd end = host.Wait(std::chrono::seconds(60));
  EXPECT_EQ(end.exit_status, 0) << end.err;
  EXPECT_EQ(Closing_Line(Read_Lines(dir / "a.messages.txt")), kNormalEnd);
}

// Each output file in turn on a device that is always full: the other two name it and
// end with the error; the console takes the error when the message file is the full one.
TEST(RunFiles, AFileOnAFullDeviceEndsTheRunInRuntimeError7NamingIt) {
  const fs::path full = "/dev/full";
  if (!fs::exists(full)) GTEST_SKIP() << "no " << full;
  struct Case {
    fs::path RunNames::*file;
    const char* what;
  };
  const Case cases[] = {{&RunNames::report, "output report file"},
                        {&RunNames::plot, "plot output file"},
                        {&RunNames::messages, "runtime message file"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EngineRun run(RunScope::Whole);
    RunNames names(run);
    names.*c.file = full;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run_With_Names(run, names, kLateralRun), 207);
    const std::string console = testing::internal::GetCapturedStderr();
    const Lines block{"**** Runtime Error No. 7 ****", "",
                      "Problem:  The " + std::string(c.what) + " could not be written completely: /dev/full",
                      "          No space is left on the device that holds it.",
                      "Solution: Make room on the device that holds the file, or name in NAMES.DAT a",
                      "          file on a device that can take it."};
    std::string console_block;
    for (const std::string& line : block) console_block += line + "\n";
    if (names.messages == full) {
      EXPECT_NE(console.find(console_block), std::string::npos) << console;
    } else {
      EXPECT_EQ(console, "");
    }
    for (const fs::path& written : {names.report, names.messages}) {
      if (written == full) continue;
      SCOPED_TRACE(written.string());
      const Lines lines = Read_Lines(written);
      EXPECT_FALSE(Has_Line(lines, kNormalEnd));
      EXPECT_EQ(Block_At(lines, Find_Line(lines, block[0]), block.size()), block);
      EXPECT_EQ(Closing_Line(lines), "The analysis ended due to runtime error No. 7.");
    }
    if (names.plot != full) {
      EXPECT_FALSE(Read_Lines(names.plot).empty());
    }
  }
}

// An embedding host that holds the report itself, through an open of its own, stops the
// run just as another process would: the lock belongs to the open file, not to the
// process. The lock of a call is gone when the call returns.
TEST(RunFiles, AReportHeldByAnotherOpenInTheSameProcessIsLeftAlone) {
  EngineRun run(RunScope::Whole);
  Write_File(run.report(), "the other run's report\n");
  Write_File(run.plot(), "the other run's plot\n");
  std::string console;
  {
    OtherOpen other(run.report());
    const RunLock lock = other.Lock();
    if (lock == RunLock::Not_Supported) GTEST_SKIP() << "no file locks on " << run.report();
    ASSERT_EQ(lock, RunLock::Taken);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run_With_Names(run, RunNames(run), kLateralRun), 207);
    console = testing::internal::GetCapturedStderr();
  }
  EXPECT_EQ(console, "\n**** Runtime Error No. 7 ****\n\n"
                     "Problem:  The output report file is being written by another run: " +
                         run.report().string() +
                         "\n"
                         "Solution: Wait until the other run has ended, or name in NAMES.DAT files that no\n"
                         "          other run is writing.\n\n");
  EXPECT_EQ(Read_File(run.report()), "the other run's report\n");
  EXPECT_EQ(Read_File(run.plot()), "the other run's plot\n");
  EXPECT_FALSE(fs::exists(run.messages()));

  ASSERT_EQ(test::Call_In(run.dir().path(), TARNO_GUARD, 1, RunScope::Whole), 0);
  EXPECT_EQ(Closing_Line(Read_Lines(run.report())), kNormalEnd);
  for (const fs::path& file : {run.report(), run.plot(), run.messages()}) {
    SCOPED_TRACE(file.string());
    EXPECT_EQ(OtherOpen(file).Lock(), RunLock::Taken);
  }
}

// An elastic pile whose report is longer than its plot file, and both longer than the
// message file: a limit on the size of a file cuts them one at a time. It has no
// ComputeEIOnly line, so that no bending curve fills the plot file.
const std::string kSmallPlotRun =
    "TARNOV8\nTITLE\nfile sizes\n\n\n\n\nOPTIONS\nUnits USCS\nNumberPileIncrements\n40\n"
    "IterationsLimit\n100\nMaxDeflectionLimit\n100.0\nEND OPTIONS\n"
    "SECTIONS\n1\n1\n11\n50.0\n2\n29000000.0\n20.0\n20.0\n314.159265\n314.159265\n344.83\n344.83\n"
    "SOIL LAYERS\n1\n13 0.0 50.0\n60.0 50.0\n60.0 50.0\nLOADING\n1\n1 1 10000.0 0.0 0.0 1\nEND\n";

// Runs the whole engine on the files of the run directory in a child process in which no
// file may grow beyond limit bytes, as on a device that is full at that size.
test::EngineEnd Run_In_Child(const EngineRun& run, rlim_t limit) {
  // Without a ComputeEIOnly line an elastic section keeps its elastic stiffness and
  // writes no curve to the plot file, as in a fresh process, whatever an earlier call in
  // this one chose.
  return test::Call_Engine_In_Child(run.dir().path(), limit, [] { g_Options.i_Analysis_Type = 0; });
}

// Where the closing lines "This analysis ended normally " begin in a file's text.
size_t Closing_Start(const std::string& text) { return text.rfind("\nThis analysis ended normally \n"); }

enum File { kReport, kPlot, kMessages };

const std::string kSizeLimitCause =
    "          It has reached the limit on the size of the files that the run may\n"
    "          write.\n";
const std::string kSizeLimitCauseOfSeveral =
    "          They have reached the limit on the size of the files that the run may\n"
    "          write.\n";

// The runtime error 7 block that names the output files that the file-size limit cut,
// with one cause for all of them.
std::string Write_Error_Block(const EngineRun& run, const std::vector<File>& files) {
  const fs::path paths[] = {run.report(), run.plot(), run.messages()};
  const char* what[] = {"output report file", "plot output file", "runtime message file"};
  std::string block = "\n**** Runtime Error No. 7 ****\n\n";
  for (size_t k = 0; k < files.size(); ++k)
    block += std::string(k == 0 ? "Problem:  The " : "          The ") + what[files[k]] +
             " could not be written completely: " + paths[files[k]].string() + "\n";
  return block + (files.size() > 1 ? kSizeLimitCauseOfSeveral : kSizeLimitCause) +
         "Solution: Raise the file-size limit under which the run is started (ulimit -f).\n\n";
}

// A limit at every kind of place: in the report's closing lines, just before them, in the
// middle of the report, at the end of the plot file, in the message file's closing lines
// and at nothing at all (a full device). Each file holds what came before its cut or
// before its closing lines, whichever is first; the message file names the files cut
// when it can still take their blocks and its own closing lines, and the console does
// when it cannot.
TEST(RunFiles, AFileSizeLimitAnywhereLeavesNoFileEndingNormally) {
  EngineRun run(RunScope::Whole);
  Write_File(run.input(), kSmallPlotRun);
  Write_File(run.dir() / "NAMES.DAT", run.input().string() + "\n" + run.report().string() + "\n" +
                                          run.plot().string() + "\n" + run.messages().string() + "\n");
  Write_File(run.dir() / "M_vs_EI_report_names.txt", "");
  ASSERT_EQ(Run_In_Child(run, RLIM_INFINITY).code, 0);
  const std::string report = Read_File(run.report()), plot = Read_File(run.plot()),
                    messages = Read_File(run.messages());
  const size_t r = report.size(), p = plot.size(), m = messages.size();
  const size_t report_closing = Closing_Start(report), messages_closing = Closing_Start(messages);
  ASSERT_EQ(report_closing, r - 32);
  ASSERT_NE(messages_closing, std::string::npos);
  ASSERT_LT(p, report_closing - 1);
  ASSERT_LT(m, p - 1);

  struct Case {
    const char* where;
    size_t limit;
    std::vector<std::vector<File>> message_blocks;  // blocks that the message file takes
    std::vector<std::vector<File>> console_blocks;  // blocks that only the console takes
  };
  const Case cases[] = {
      {"the report's last byte", r - 1, {{kReport}}, {}},
      {"the start of the report's closing lines", report_closing, {{kReport}}, {}},
      {"the report's last byte before its closing lines", report_closing - 1, {{kReport}}, {}},
      {"the middle of the report", (p + report_closing) / 2, {{kReport}}, {}},
      {"the plot file's last byte", p - 1, {{kReport, kPlot}}, {}},
      {"the message file's last byte", m - 1, {}, {{kReport, kPlot}, {kMessages}}},
      {"nothing", 0, {}, {{kReport, kPlot, kMessages}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("a limit at ") + c.where + " (" + std::to_string(c.limit) + " bytes)");
    const test::EngineEnd limited = Run_In_Child(run, c.limit);
    EXPECT_EQ(limited.code, 207);
    std::string console;
    for (const std::vector<File>& block : c.console_blocks) console += Write_Error_Block(run, block);
    EXPECT_EQ(limited.console, console);

    const std::string cut_report = Read_File(run.report());
    EXPECT_EQ(cut_report.size(), std::min(c.limit, report_closing));
    EXPECT_EQ(Masked(cut_report), Masked(report.substr(0, std::min(c.limit, report_closing))));
    EXPECT_EQ(Read_File(run.plot()), plot.substr(0, std::min(c.limit, p)));
    std::string expected_messages = messages.substr(0, std::min(c.limit, messages_closing));
    if (!c.message_blocks.empty()) {
      for (const std::vector<File>& block : c.message_blocks) expected_messages += Write_Error_Block(run, block);
      expected_messages +=
          "\nThe analysis ended due to runtime error No. 7.\n\n"
          "Runtime for moment-curvature computations = 0.000 seconds\n\n"
          "Runtime for entire analysis by Tarno      = 0.000 seconds\n";
    }
    EXPECT_EQ(Masked(Read_File(run.messages())), Masked(expected_messages));
  }
}

// Input and outputs on a full device: the moment-curvature report file fails first, and
// neither the report nor the message file can take its block; the console takes it, and
// then the block that names the three run files.
TEST(RunFiles, OnAFullDeviceTheConsoleNamesEveryFileThatCouldNotBeWritten) {
  EngineRun run(RunScope::Whole);
  Write_File(run.input(), Read_File(fs::path(TARNO_EXAMPLES_DIR) / "pipe-pile-in-api-sand.inp"));
  Write_File(run.dir() / "NAMES.DAT", run.input().string() + "\n" + run.report().string() + "\n" +
                                          run.plot().string() + "\n" + run.messages().string() + "\n");
  const fs::path curve = run.dir() / "run.mc1.txt";
  Write_File(run.dir() / "M_vs_EI_report_names.txt", curve.string() + "\n");
  const test::EngineEnd full = Run_In_Child(run, 0);
  EXPECT_EQ(full.code, 207);
  EXPECT_EQ(full.console,
            "\n**** Runtime Error No. 7 ****\n\n"
            "Problem:  The moment-curvature report file of Section 1, axial thrust 1\n"
            "          (entry 1 of M_vs_EI_report_names.txt)\n"
            "          could not be written completely: " +
                curve.string() + "\n" + kSizeLimitCause +
                "Solution: Raise the file-size limit under which the run is started (ulimit -f).\n\n" +
                Write_Error_Block(run, {kReport, kPlot, kMessages}));
  for (const fs::path& file : {run.report(), run.plot(), run.messages(), curve}) {
    SCOPED_TRACE(file.string());
    EXPECT_EQ(fs::file_size(file), 0u);
  }
}

}  // namespace
}  // namespace tarno
