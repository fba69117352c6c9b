// Wrong output names given to the host, as a user types them: the run ends in runtime
// error 7, and its block reaches the standard error, where the user reads which file
// could not be opened or written and why, on a terminal as with the streams redirected.
// Its advice names the option that named the file, or, for a moment-curvature report,
// which the host names beside the input, tells the user to move the input; never the
// lists that the host writes for itself.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "support/error_blocks.h"
#include "support/host_child.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

namespace fs = std::filesystem;
using test::HostEnd;
using test::HostOptions;
using test::Read_File;
using test::TempDir;
using test::Write_File;

const std::string kReturnCode7 = "Return code 207: the analysis ended due to runtime error No. 7.\n";

// An elastic pile in an elastic subgrade under one head shear: no moment-curvature curve.
const std::string kElasticPile =
    "TARNOV8\nTITLE\nwrong names\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nNumberPileIncrements\n40\n"
    "IterationsLimit\n100\nMaxDeflectionLimit\n100.0\nEND OPTIONS\n"
    "SECTIONS\n1\n1\n11\n50.0\n2\n29000000.0\n20.0\n20.0\n314.159265\n314.159265\n344.83\n344.83\n"
    "SOIL LAYERS\n1\n13 0.0 50.0\n60.0 50.0\n60.0 50.0\nLOADING\n1\n1 1 10000.0 0.0 0.0 1\nEND\n";

// The runtime error 7 block as the console takes it: problem and solution lines as given.
std::string Block(const std::vector<std::string>& problem, const std::vector<std::string>& solution) {
  std::string block = "\n**** Runtime Error No. 7 ****\n\n";
  for (std::size_t k = 0; k < problem.size(); ++k) block += (k == 0 ? "Problem:  " : "          ") + problem[k] + "\n";
  for (std::size_t k = 0; k < solution.size(); ++k)
    block += (k == 0 ? "Solution: " : "          ") + solution[k] + "\n";
  return block + "\n";
}

bool Running_As_Root() { return ::geteuid() == 0; }

// One wrong name of each kind for one of the outputs, the others by default beside the
// input. A folder that the user cannot write is no fault for root, whom permissions do
// not stop: that row is skipped then.
TEST(WrongOutputNames, StandardErrorNamesTheFileTheCauseAndTheOption) {
  TempDir dir;
  Write_File(dir / "x.inp", kElasticPile);
  fs::create_directory(dir / "somedir");
  fs::create_directory(dir / "locked");
  fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
  test::Fifo fifo(dir / "out.fifo");
  const std::string missing = (dir / "nodir" / "r.txt").string(), folder = (dir / "somedir").string(),
                    locked = (dir / "locked" / "r.txt").string(), pipe = fifo.path().string();
  struct Case {
    const char* what;
    const char* option;
    std::string name;
    std::string file;  // "output report file", as the block names it
    const char* fault;
    std::string cause;
    std::vector<std::string> solution;
    bool needs_permissions = false;
  };
  const Case cases[] = {
      {"a directory", "--report", folder, "output report file", "cannot be opened for writing", "It is a directory.",
       {"Name with --report a file, not a directory."}},
      {"a missing folder", "--report", missing, "output report file", "cannot be opened for writing",
       "The directory that should hold it does not exist.",
       {"Create the directory, or name with --report a file in a directory that", "exists."}},
      {"/proc/self/fd/01, a name the system refuses", "--plot", "/proc/self/fd/01", "plot output file",
       "cannot be opened for writing", "It does not exist and cannot be created in its directory.",
       {"Correct the name of the file, or name with --plot a file in a", "directory where files can be created."}},
      {"a FIFO without a reader", "--messages", pipe, "runtime message file", "cannot be opened for writing",
       "It is a pipe that no program is reading.",
       {"Start the program that reads the pipe before the run, or name with", "--messages a regular file."}},
      {"/dev/full", "--plot", "/dev/full", "plot output file", "could not be written completely",
       "No space is left on the device that holds it.",
       {"Make room on the device that holds the file, or name with --plot a", "file on a device that can take it."}},
      {"a descriptor that is not open", "--report", "/dev/fd/9", "output report file", "cannot be opened for writing",
       "It names a descriptor that is not open.",
       {"Open the descriptor for writing before the run, or name with --report", "a file."}},
      {"a folder that cannot be written", "--report", locked, "output report file", "cannot be opened for writing",
       "Permission to write it, or to create it in its directory, is denied.",
       {"Allow the file to be written, or name with --report a file in a", "directory that can be written."},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.needs_permissions && Running_As_Root()) {
      std::cout << "skipped: " << c.what << ", which does not stop root\n";
      continue;
    }
    if (c.name == "/dev/full" && !fs::exists("/dev/full")) continue;
    for (const char* file : {"x.report.txt", "x.plot.txt", "x.messages.txt"}) fs::remove(dir / file);
    const HostEnd end = test::Run_Host_Child(HostOptions({(dir / "x.inp").string(), c.option, c.name}));
    ASSERT_FALSE(end.timed_out);
    EXPECT_EQ(end.exit_status, 2);
    EXPECT_EQ(end.out, kReturnCode7);
    const std::string block = Block({"The " + c.file + " " + c.fault + ": " + c.name, c.cause}, c.solution);
    EXPECT_EQ(end.err, block);
    // Every line but the one that names the file fits the report's width.
    std::vector<std::string> lines = test::Lines(end.err);
    std::erase_if(lines, [&](const std::string& line) { return line.find(c.name) != std::string::npos; });
    test::Expect_Within_Report_Width(lines, c.what);
    if (std::string(c.option) != "--messages") {
      EXPECT_NE(Read_File(dir / "x.messages.txt").find(block), std::string::npos);
    }
  }
  fs::permissions(dir / "locked", fs::perms::owner_all);
}

// The three outputs in one folder that does not exist: one block names them together
// with their one cause, and its advice names the three options.
TEST(WrongOutputNames, OutputsThatFailForOneCauseAreNamedTogether) {
  TempDir dir;
  Write_File(dir / "x.inp", kElasticPile);
  const fs::path r = dir / "nodir" / "r.txt", p = dir / "nodir" / "p.txt", m = dir / "nodir" / "m.txt";
  const HostEnd end = test::Run_Host_Child(
      HostOptions({(dir / "x.inp").string(), "--report", r.string(), "--plot", p.string(), "--messages", m.string()}));
  EXPECT_EQ(end.exit_status, 2);
  EXPECT_EQ(end.out, kReturnCode7);
  EXPECT_EQ(end.err, Block({"The output report file cannot be opened for writing: " + r.string(),
                            "The plot output file cannot be opened for writing: " + p.string(),
                            "The runtime message file cannot be opened for writing: " + m.string(),
                            "The directory that should hold them does not exist."},
                           {"Create the directory, or name with --report, --plot and --messages a",
                            "file in a directory that exists."}));
}

// An output written through the standard error (--messages /dev/stderr) that takes the
// block shows it there already: the standard error holds it once.
TEST(WrongOutputNames, TheBlockReachesAStandardErrorThatAnOutputWritesOnlyOnce) {
  TempDir dir;
  Write_File(dir / "x.inp", kElasticPile);
  for (const char* option : {"--messages", "--report"}) {
    SCOPED_TRACE(option);
    const HostEnd end = test::Run_Host_Child(HostOptions(
        {(dir / "x.inp").string(), option, "/dev/stderr", "--plot", (dir / "nodir" / "p.txt").string()}));
    EXPECT_EQ(end.exit_status, 2);
    std::size_t blocks = 0;
    for (std::size_t at = end.err.find("**** Runtime Error No. 7 ****"); at != std::string::npos;
         at = end.err.find("**** Runtime Error No. 7 ****", at + 1))
      ++blocks;
    EXPECT_EQ(blocks, 1u) << end.err;
    EXPECT_NE(end.err.find("Problem:  The plot output file cannot be opened for writing: " +
                           (dir / "nodir" / "p.txt").string() + "\n"),
              std::string::npos)
        << end.err;
  }
}

// A moment-curvature report that cannot be opened: a directory in its place beside the
// input, or the input in a folder that cannot be written (outputs elsewhere; skipped for
// root). The block names the report by its file, fits 80 columns but for its path, and
// tells the user to move the input, since the host names the reports beside it.
TEST(WrongOutputNames, AMomentCurvatureReportThatCannotBeOpenedTellsTheUserToMoveTheInput) {
  struct Case {
    const char* what;
    bool locked_folder;
    std::string cause;
    std::vector<std::string> solution;
  };
  const Case cases[] = {
      {"a directory in its place", false, "It is a directory.",
       {"Move the input file to a folder where its moment-curvature reports can",
        "be written (tarno writes them beside the input)."}},
      {"the input in a folder that cannot be written", true,
       "Permission to write it, or to create it in its directory, is denied.",
       {"Allow the file to be written, or move the input file to a folder where",
        "its moment-curvature reports can be written (tarno writes them beside", "the input)."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.locked_folder && Running_As_Root()) {
      std::cout << "skipped: " << c.what << ", which does not stop root\n";
      continue;
    }
    TempDir dir;
    fs::create_directory(dir / "in");
    fs::create_directory(dir / "out");
    fs::copy_file(fs::path(TARNO_EXAMPLES_DIR) / "rc-shaft-nonlinear-ei-si.inp", dir / "in" / "x.inp");
    const fs::path curve = dir / "in" / "x.mc1.txt";
    if (c.locked_folder)
      fs::permissions(dir / "in", fs::perms::owner_read | fs::perms::owner_exec);
    else
      fs::create_directory(curve);
    const HostEnd end = test::Run_Host_Child(HostOptions(
        {(dir / "in" / "x.inp").string(), "--report", (dir / "out" / "r.txt").string(), "--plot",
         (dir / "out" / "p.txt").string(), "--messages", (dir / "out" / "m.txt").string()}));
    fs::permissions(dir / "in", fs::perms::owner_all);
    EXPECT_EQ(end.exit_status, 2);
    EXPECT_EQ(end.out, kReturnCode7);
    const std::string block = Block({"The moment-curvature report file of Section 1, axial thrust 1",
                                     "cannot be opened for writing: " + curve.string(), c.cause},
                                    c.solution);
    EXPECT_EQ(end.err, block);
    EXPECT_NE(Read_File(dir / "out" / "m.txt").find(block), std::string::npos);
    for (const std::string& line : test::Lines(block))
      if (line.find(curve.string()) == std::string::npos) {
        EXPECT_LE(line.size(), 80u) << line;
      }
  }
}

// The input in a folder that cannot be written, through which the host names the
// moment-curvature reports of a concrete or steel section. The first refusal, of the
// outputs beside the input or of one given elsewhere, names that folder too, and its
// advice is enough: the input copied to a folder that can be written runs, and so does
// an input without such a section whose outputs are named elsewhere. (Run as another
// user where the test runs as root.)
TEST(WrongOutputNames, AnInputFolderThatCannotBeWrittenIsNamedInTheFirstRefusal) {
  TempDir dir;
  const fs::path in = dir / "in", out = dir / "out";
  fs::create_directory(in);
  fs::create_directory(out);
  fs::copy_file(fs::path(TARNO_EXAMPLES_DIR) / "steel-pipe-soft-clay.inp", in / "a.inp");
  Write_File(in / "e.inp", kElasticPile);
  fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(out, fs::perms::all);
  fs::permissions(in, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                          fs::perms::others_exec);
  const std::vector<std::string> folder = {
      "The input's folder cannot be written either: " + in.string(),
      "Permission to create files in it is denied, and tarno writes there,",
      "beside the input, the moment-curvature reports of the input's concrete", "and steel sections."};
  const std::vector<std::string> copy = {"An input with a concrete or steel section needs a folder that can be",
                                         "written: copy the input file to one and run it there."};
  const auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct Case {
    const char* what;
    std::vector<std::string> args;
    int exit_status;
    std::string err;
  };
  const Case cases[] = {
      {"the outputs beside the input",
       {(in / "a.inp").string()},
       2,
       Block(join({"The output report file cannot be opened for writing: " + (in / "a.report.txt").string(),
                   "The plot output file cannot be opened for writing: " + (in / "a.plot.txt").string(),
                   "The runtime message file cannot be opened for writing: " + (in / "a.messages.txt").string(),
                   "Permission to write them, or to create them in their directories, is", "denied."},
                  folder),
             join({"Allow the file to be written, or name with --report, --plot and",
                   "--messages a file in a directory that can be written."},
                  copy))},
      {"a message file in a folder that does not exist",
       {(in / "a.inp").string(), "--report", (out / "r").string(), "--plot", (out / "p").string(), "--messages",
        (dir / "nodir" / "m").string()},
       2,
       Block(join({"The runtime message file cannot be opened for writing: " + (dir / "nodir" / "m").string(),
                   "The directory that should hold it does not exist."},
                  folder),
             join({"Create the directory, or name with --messages a file in a directory", "that exists."}, copy))},
      {"the input copied to a folder that can be written", {(out / "a.inp").string()}, 0, ""},
      {"an elastic pile with its outputs elsewhere",
       {(in / "e.inp").string(), "--report", (out / "r").string(), "--plot", (out / "p").string(), "--messages",
        (out / "m").string()},
       0,
       ""},
  };
  fs::copy_file(in / "a.inp", out / "a.inp");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HostOptions options(c.args);
    if (Running_As_Root()) options.user = 65534;
    options.environment = {{"TMPDIR", out.string()}};
    const HostEnd end = test::Run_Host_Child(options);
    EXPECT_EQ(end.exit_status, c.exit_status);
    EXPECT_EQ(end.err, c.err);
  }
  fs::permissions(in, fs::perms::owner_all);
}

}  // namespace
}  // namespace tarno
