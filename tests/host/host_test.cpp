// The command-line host, run as a user runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/host_child.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

namespace fs = std::filesystem;
using test::Read_File;
using test::Read_Lines;
using test::TempDir;
using test::Write_File;

struct HostResult {
  int exit_status;
  std::string out;
  std::string err;
};

HostResult Run_Host(const TempDir& dir, const std::string& arguments) {
  const std::string command = std::string("'") + TARNO_HOST_PATH + "' " + arguments + " >'" +
                              (dir / "host.out").string() + "' 2>'" + (dir / "host.err").string() + "'";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read_File(dir / "host.out"), Read_File(dir / "host.err")};
}

// A small complete analysis: an elastic pile in an elastic subgrade under a head shear.
const std::string kMinimalInput =
    "TARNOV8\nTITLE\na\nb\nc\nd\ne\nOPTIONS\nUnits USCS\nNumberPileIncrements\n40\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\nEND OPTIONS\n"
    "SECTIONS\n1\n1\n11\n50.0\n2\n29000000.0\n20.0\n20.0\n314.159265\n314.159265\n344.83\n344.83\n"
    "SOIL LAYERS\n1\n13 0.0 50.0\n60.0 50.0\n60.0 50.0\nLOADING\n1\n1 1 10000.0 0.0 0.0 1\nEND\n";

bool Has_Line(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(Host, RunsAnInputAndWritesTheOutputsBesideIt) {
  TempDir dir;
  Write_File(dir / "pile.inp", kMinimalInput);
  const HostResult r = Run_Host(dir, "'" + (dir / "pile.inp").string() + "'");
  EXPECT_EQ(r.exit_status, 0) << r.err;
  EXPECT_NE(r.out.find("Return code 0: the analysis ended normally."), std::string::npos) << r.out;
  EXPECT_NE(r.out.find((dir / "pile.report.txt").string()), std::string::npos) << r.out;
  EXPECT_TRUE(Has_Line(Read_Lines(dir / "pile.report.txt"), "This analysis ended normally "));
  EXPECT_TRUE(fs::exists(dir / "pile.plot.txt"));
  EXPECT_TRUE(fs::exists(dir / "pile.messages.txt"));
  EXPECT_FALSE(fs::exists(dir / "NAMES.DAT"));  // the host's own files stay in its private directory
}

// The list of moment-curvature report names that the host writes names one file per
// curve beside the input: a section analysed at four thrusts writes the first four, and
// the host names them by their count, the first and the last. A report of an earlier run
// that this run did not write is not among them.
TEST(Host, WritesTheMomentCurvatureReportsBesideTheInputAndNamesThem) {
  TempDir dir;
  fs::copy_file(fs::path(TARNO_EXAMPLES_DIR) / "rc-shaft-section-only.inp", dir / "shaft.inp");
  Write_File(dir / "shaft.mc5.txt", "an earlier run's curve\n");
  fs::last_write_time(dir / "shaft.mc5.txt", fs::file_time_type::clock::now() - std::chrono::hours(1));
  const HostResult r = Run_Host(dir, "'" + (dir / "shaft.inp").string() + "'");
  EXPECT_EQ(r.exit_status, 0) << r.err;
  for (int k = 1; k <= 4; ++k) {
    const fs::path mc = dir / ("shaft.mc" + std::to_string(k) + ".txt");
    EXPECT_TRUE(fs::exists(mc) && fs::file_size(mc) > 0) << mc;
  }
  EXPECT_EQ(Read_File(dir / "shaft.mc5.txt"), "an earlier run's curve\n");
  EXPECT_NE(r.out.find("\nMoment-curvature reports: 4 files, " + (dir / "shaft.mc1.txt").string() + " to " +
                       (dir / "shaft.mc4.txt").string() + "\n"),
            std::string::npos)
      << r.out;
}

// One curve: its one report is named alone.
TEST(Host, NamesASingleMomentCurvatureReport) {
  TempDir dir;
  fs::copy_file(fs::path(TARNO_EXAMPLES_DIR) / "rc-shaft-nonlinear-ei-si.inp", dir / "shaft.inp");
  const HostResult r = Run_Host(dir, "'" + (dir / "shaft.inp").string() + "'");
  EXPECT_EQ(r.exit_status, 0) << r.err;
  EXPECT_NE(r.out.find("Run messages: " + (dir / "shaft.messages.txt").string() +
                       "\nMoment-curvature report: " + (dir / "shaft.mc1.txt").string() + "\n"),
            std::string::npos)
      << r.out;
}

TEST(Host, NamedOutputsAndTheDecimalComma) {
  TempDir dir;
  Write_File(dir / "pile.inp", kMinimalInput);
  const HostResult r =
      Run_Host(dir, "'" + (dir / "pile.inp").string() + "' --comma --report '" + (dir / "r.txt").string() +
                        "' --plot '" + (dir / "p.txt").string() + "' --messages '" + (dir / "m.txt").string() + "'");
  EXPECT_EQ(r.exit_status, 0) << r.err;
  const auto messages = Read_Lines(dir / "m.txt");
  const auto line = std::find_if(messages.begin(), messages.end(), [](const std::string& m) {
    return m.rfind("Runtime for moment-curvature computations = ", 0) == 0;
  });
  ASSERT_NE(line, messages.end());
  EXPECT_NE(line->find(','), std::string::npos) << *line;
  EXPECT_EQ(line->find('.'), std::string::npos) << *line;
  EXPECT_TRUE(fs::exists(dir / "r.txt"));
  EXPECT_TRUE(fs::exists(dir / "p.txt"));
}

TEST(Host, ExitStatusFollowsTheReturnCode) {
  TempDir dir;
  Write_File(dir / "empty.inp", "");
  HostResult r = Run_Host(dir, "'" + (dir / "empty.inp").string() + "'");
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_NE(r.out.find("Return code 125: the analysis ended due to input error No. 25."), std::string::npos) << r.out;

  if (fs::exists("/dev/full")) {
    Write_File(dir / "pile.inp", kMinimalInput);
    // A run stopped by runtime error 7 lists no file: it may have been stopped by another
    // run, which may be writing any of them.
    r = Run_Host(dir, "'" + (dir / "pile.inp").string() + "' --plot /dev/full");
    EXPECT_EQ(r.exit_status, 2);
    EXPECT_EQ(r.out, "Return code 207: the analysis ended due to runtime error No. 7.\n");
  }
}

// The input is checked before the engine runs: a user who names no readable input gets
// one line about it, and no output is named.
TEST(Host, AnInputThatCannotBeReadIsRefusedInOneLine) {
  TempDir dir;
  struct Case {
    fs::path input;
    std::string problem;
  };
  fs::create_directory(dir / "folder.inp");
  const Case cases[] = {{dir / "missing.inp", "it does not exist"}, {dir / "folder.inp", "it is a directory"}};
  for (const Case& c : cases) {
    const HostResult r = Run_Host(dir, "'" + c.input.string() + "'");
    EXPECT_EQ(r.exit_status, 4);
    EXPECT_EQ(r.err, "tarno: cannot read the input file " + c.input.string() + ": " + c.problem + "\n");
    EXPECT_EQ(r.out, "");
  }
  EXPECT_FALSE(fs::exists(dir / "missing.report.txt"));
}

// A run that ends in runtime error 7 shows no output as its own: another run may hold or
// be writing any of them. The outputs of an earlier run under the other names take this
// run's error in place of the earlier results.
TEST(Host, ShowsOnlyTheOutputsThatTheRunWrote) {
  TempDir dir;
  Write_File(dir / "pile.inp", kMinimalInput);
  ASSERT_EQ(Run_Host(dir, "'" + (dir / "pile.inp").string() + "'").exit_status, 0);
  const HostResult r =
      Run_Host(dir, "'" + (dir / "pile.inp").string() + "' --report '" + (dir / "no" / "report.txt").string() + "'");
  EXPECT_EQ(r.exit_status, 2);
  EXPECT_EQ(r.out, "Return code 207: the analysis ended due to runtime error No. 7.\n");
  EXPECT_EQ(test::Read_File(dir / "pile.plot.txt").rfind("\n**** Runtime Error No. 7 ****\n", 0), 0u);
}

TEST(Host, RefusesToRunWhenItCannot) {
  TempDir dir;
  Write_File(dir / "pile.inp", kMinimalInput);
  HostResult r = Run_Host(dir, "'" + (dir / "pile.inp").string() + "' --report '" + (dir / "pile.inp").string() + "'");
  EXPECT_EQ(r.exit_status, 4);
  EXPECT_NE(r.err.find("same file"), std::string::npos) << r.err;
  EXPECT_EQ(Read_File(dir / "pile.inp"), kMinimalInput);

  r = Run_Host(dir, "");
  EXPECT_EQ(r.exit_status, 4);
  EXPECT_NE(r.err.find("usage: tarno INPUT"), std::string::npos);

  r = Run_Host(dir, "--bogus");
  EXPECT_EQ(r.exit_status, 4);

  r = Run_Host(dir, "'" + (dir / std::string(300, 'x')).string() + "'");
  EXPECT_EQ(r.exit_status, 4);
  EXPECT_NE(r.err.find("longer than 256 characters"), std::string::npos) << r.err;
}

// NAMES.DAT loses a name's trailing blanks and one trailing carriage return, and a line
// break splits a name in two: such a name is refused before anything is written, so that
// the engine never writes a file of another name (an existing trail.txt stays as it is).
TEST(Host, RefusesANameThatNamesDatCannotCarry) {
  TempDir dir;
  Write_File(dir / "pile.inp", kMinimalInput);
  Write_File(dir / "pile.inp ", kMinimalInput);
  Write_File(dir / "trail.txt", "the user's own file\n");
  const std::string input = (dir / "pile.inp").string();
  struct Case {
    std::vector<std::string> args;
    fs::path refused;
  };
  const Case cases[] = {
      {{input, "--report", (dir / "trail.txt ").string()}, dir / "trail.txt "},
      {{input, "--plot", (dir / "two\nlines.txt").string()}, dir / "two\nlines.txt"},
      {{input, "--messages", (dir / "return.txt\r").string()}, dir / "return.txt\r"},
      {{(dir / "pile.inp ").string()}, dir / "pile.inp "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refused.string());
    const test::HostEnd end = test::Run_Host_Child(test::HostOptions(c.args));
    EXPECT_EQ(end.exit_status, 4);
    EXPECT_EQ(end.out, "");
    EXPECT_EQ(end.err, "tarno: the file name \"" + c.refused.string() +
                           "\" ends in a blank or holds a line break, which the engine cannot take\n");
  }
  EXPECT_EQ(Read_File(dir / "trail.txt"), "the user's own file\n");
  EXPECT_FALSE(fs::exists(dir / "pile.report.txt"));
}

// The moment-curvature reports are named beside the input, and the last of the 2000 names,
// INPUT-stem.mc2000.txt, is the longest: an input whose path leaves it more than 256
// characters is refused before the run, as an output of that length is, saying what is
// long: the folder, where no input's name would leave it short enough, or else the
// input's own name, with the most characters before its extension that its folder
// allows. One character less and every curve name fits and the run writes its report.
TEST(Host, AnInputWhoseMomentCurvatureReportNamesWouldPass256CharactersIsRefused) {
  TempDir dir(test::kShortDir);
  const fs::path out = dir / "out";
  fs::create_directory(out);
  enum class Refused { No, Folder, Name };
  struct Case {
    std::size_t folder_length;  // the input's folder, of its own beside out
    std::size_t stem_length;    // the input's name before ".inp"
    Refused refused;
  };
  // The last name is the folder's path, a separator, the stem and the 11 characters of
  // ".mc2000.txt": the stem that makes it 256 characters in a folder of the length.
  const std::size_t top = dir.path().string().size() + 1;
  const auto fitting = [&](std::size_t folder) { return 256 - top - folder - 1 - 11; };
  const Case cases[] = {{fitting(1), 1, Refused::No},      {fitting(1) + 1, 1, Refused::Folder},
                        {fitting(1) + 4, 1, Refused::Folder}, {1, fitting(1), Refused::No},
                        {1, fitting(1) + 1, Refused::Name},    {100, fitting(100) + 5, Refused::Name}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.folder_length) + ", " + std::to_string(c.stem_length));
    const fs::path input = dir / std::string(c.folder_length, 'f') / (std::string(c.stem_length, 'x') + ".inp");
    ASSERT_LE(input.string().size(), 256u);
    fs::create_directory(input.parent_path());
    fs::copy_file(fs::path(TARNO_EXAMPLES_DIR) / "steel-pipe-soft-clay.inp", input);
    const test::HostEnd end = test::Run_Host_Child(test::HostOptions(
        {input.string(), "--report", (out / "r").string(), "--plot", (out / "p").string(), "--messages",
         (out / "m").string()}));
    const std::string stem = input.parent_path() / std::string(c.stem_length, 'x');
    const std::string last = stem + ".mc2000.txt";
    const std::string refusal =
        "tarno: the moment-curvature reports beside the input would have paths longer than 256 characters, up to " +
        last + "; ";
    switch (c.refused) {
      case Refused::No:
        EXPECT_EQ(last.size(), 256u);
        EXPECT_EQ(end.exit_status, 0) << end.err;
        EXPECT_NE(end.out.find("Moment-curvature report: " + stem + ".mc1.txt\n"), std::string::npos) << end.out;
        EXPECT_TRUE(fs::exists(stem + ".mc1.txt"));
        break;
      case Refused::Folder:
        EXPECT_EQ(end.err, refusal + "move the input to a folder with a shorter path than " +
                               input.parent_path().string() + "\n");
        break;
      case Refused::Name:
        EXPECT_EQ(end.err, refusal + "the input's name is too long for its folder " + input.parent_path().string() +
                               ": give it a name of at most " +
                               std::to_string(256 - 11 - input.parent_path().string().size() - 1) +
                               " characters before its extension\n");
        break;
    }
    if (c.refused != Refused::No) {
      EXPECT_EQ(end.exit_status, 4);
      EXPECT_EQ(end.out, "");
      EXPECT_TRUE(fs::is_empty(out));
      EXPECT_FALSE(fs::exists(stem + ".mc1.txt"));
    }
    fs::remove_all(input.parent_path());
    for (const char* file : {"r", "p", "m"}) fs::remove(out / file);
  }
}

// A script whose variable is empty gives an empty name: it is refused, and the default
// file that it would have left the option to is not written over; an empty input name
// is said to be one, not answered with the usage alone.
TEST(Host, AnEmptyFileNameIsRefused) {
  TempDir dir;
  Write_File(dir / "pile.inp", kMinimalInput);
  for (const char* file : {"pile.report.txt", "pile.plot.txt", "pile.messages.txt"})
    Write_File(dir / file, "the user's own file\n");
  const std::string input = (dir / "pile.inp").string();
  struct Case {
    std::vector<std::string> args;
    std::string refusal;
  };
  const Case cases[] = {
      {{input, "--report", ""}, "tarno: an empty file name was given for --report\n"},
      {{input, "--plot", "", "--comma"}, "tarno: an empty file name was given for --plot\n"},
      {{"--messages", "", input}, "tarno: an empty file name was given for --messages\n"},
      {{""}, "tarno: an empty file name was given for the input file\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal);
    const test::HostEnd end = test::Run_Host_Child(test::HostOptions(c.args));
    EXPECT_EQ(end.exit_status, 4);
    EXPECT_EQ(end.out, "");
    EXPECT_EQ(end.err, c.refusal);
  }
  for (const char* file : {"pile.report.txt", "pile.plot.txt", "pile.messages.txt"})
    EXPECT_EQ(Read_File(dir / file), "the user's own file\n") << file;
}

// Started in a working directory that has since been removed, with the input named
// relative to it or absolute: the host says that it cannot find the current directory and
// why, makes no private directory and writes nothing.
TEST(Host, AWorkingDirectoryThatHasBeenRemovedIsNamedWithTheCause) {
  TempDir dir;
  Write_File(dir / "pile.inp", kMinimalInput);
  fs::create_directory(dir / "tmp");
  for (const std::string& input : {std::string("pile.inp"), (dir / "pile.inp").string()}) {
    SCOPED_TRACE(input);
    fs::create_directory(dir / "gone");
    const std::string command = "cd '" + (dir / "gone").string() + "' && rmdir '" + (dir / "gone").string() +
                                "' && TMPDIR='" + (dir / "tmp").string() + "' '" +
                                TARNO_HOST_PATH + "' '" + input + "' >'" + (dir / "host.out").string() + "' 2>'" +
                                (dir / "host.err").string() + "'";
    const int status = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 4);
    EXPECT_EQ(Read_File(dir / "host.out"), "");
    EXPECT_EQ(Read_File(dir / "host.err"), "tarno: cannot find the current directory: No such file or directory\n");
    EXPECT_TRUE(fs::is_empty(dir / "tmp"));
    EXPECT_FALSE(fs::exists(dir / "pile.report.txt"));
  }
}

// The usage, and where the guides and the examples are: for this host, which is not
// installed, in the source tree (scripts/test-install checks an installed one).
TEST(Host, HelpShowsUsageAndWhereTheGuidesAndExamplesAre) {
  TempDir dir;
  const HostResult r = Run_Host(dir, "--help");
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_NE(r.out.find("usage: tarno INPUT [--comma] [--report FILE] [--plot FILE] [--messages FILE]"),
            std::string::npos);
  const fs::path source = fs::path(TARNO_EXAMPLES_DIR).parent_path();
  EXPECT_NE(r.out.find("The guides to the input file and to the files a run writes, and examples to start from:\n"
                       "  " + (source / "docs" / "input-file.md").string() + "\n"
                       "  " + (source / "docs" / "output-files.md").string() + "\n"
                       "  " + (source / "examples").string() + "/\n"),
            std::string::npos)
      << r.out;
}

}  // namespace
}  // namespace tarno
