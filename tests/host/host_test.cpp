// The command-line host, run as a user runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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

const std::string kMinimalInput = "TARNOV8\nOPTIONS\nUnits USCS\nEND OPTIONS\nTITLE\na\nb\nc\nd\ne\nEND\n";

TEST(Host, RunsAnInputAndWritesTheOutputsBesideIt) {
  TempDir dir;
  Write_File(dir / "pile.inp", kMinimalInput);
  const HostResult r = Run_Host(dir, "'" + (dir / "pile.inp").string() + "'");
  EXPECT_EQ(r.exit_status, 0) << r.err;
  EXPECT_NE(r.out.find("Return code 0: the analysis ended normally."), std::string::npos) << r.out;
  EXPECT_NE(r.out.find((dir / "pile.report.txt").string()), std::string::npos) << r.out;
  EXPECT_EQ(Read_Lines(dir / "pile.report.txt"), (std::vector<std::string>{"", "This analysis ended normally ", ""}));
  EXPECT_TRUE(fs::exists(dir / "pile.plot.txt"));
  EXPECT_TRUE(fs::exists(dir / "pile.messages.txt"));
  EXPECT_FALSE(fs::exists(dir / "NAMES.DAT"));  // the host's own files stay in its private directory
}

TEST(Host, NamedOutputsAndTheDecimalComma) {
  TempDir dir;
  Write_File(dir / "pile.inp", kMinimalInput);
  const HostResult r =
      Run_Host(dir, "'" + (dir / "pile.inp").string() + "' --comma --report '" + (dir / "r.txt").string() +
                        "' --plot '" + (dir / "p.txt").string() + "' --messages '" + (dir / "m.txt").string() + "'");
  EXPECT_EQ(r.exit_status, 0) << r.err;
  const auto messages = Read_Lines(dir / "m.txt");
  ASSERT_GE(messages.size(), 7u);
  EXPECT_EQ(messages[6], "Runtime for moment-curvature computations = 0,000 seconds");
  EXPECT_TRUE(fs::exists(dir / "r.txt"));
  EXPECT_TRUE(fs::exists(dir / "p.txt"));
}

TEST(Host, ExitStatusFollowsTheReturnCode) {
  TempDir dir;
  Write_File(dir / "empty.inp", "");
  HostResult r = Run_Host(dir, "'" + (dir / "empty.inp").string() + "'");
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_NE(r.out.find("Return code 125: the analysis ended due to input error No. 25."), std::string::npos) << r.out;

  r = Run_Host(dir, "'" + (dir / "missing.inp").string() + "'");
  EXPECT_EQ(r.exit_status, 2);
  EXPECT_NE(r.out.find("Return code 207: the analysis ended due to runtime error No. 7."), std::string::npos) << r.out;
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

TEST(Host, HelpShowsUsage) {
  TempDir dir;
  const HostResult r = Run_Host(dir, "--help");
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_NE(r.out.find("usage: tarno INPUT [--comma] [--report FILE] [--plot FILE] [--messages FILE]"),
            std::string::npos);
}

}  // namespace
}  // namespace tarno
