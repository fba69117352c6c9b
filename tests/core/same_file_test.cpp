// Whether two names are one file, and whether two outputs may share it: names of one file
// that does not exist yet, links, devices, pipes and descriptors the process holds.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/same_file.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using test::Write_File;

// Wraps Look_Up_Name for the case tables and ignores its result, so each case checks only what the
// lookup left in the NamedFile.
NamedFile Named(const std::string& name) {
  NamedFile file;
  Look_Up_Name(name.c_str(), file);
  return file;
}

TEST(SameFile, NamesOfOneFileAndWhetherTwoOutputsMayShareIt) {
  TempDir dir;
  Write_File(dir / "a.txt", "a");
  Write_File(dir / "b.txt", "b");
  fs::create_directory(dir / "sub");
  fs::create_hard_link(dir / "a.txt", dir / "hard.txt");
  fs::create_symlink(dir / "a.txt", dir / "soft.txt");
  fs::create_directory_symlink(dir / "sub", dir / "sub-link");
  int pipe_ends[2];
  ASSERT_EQ(::pipe2(pipe_ends, O_CLOEXEC), 0);
  // With F_DUPFD_CLOEXEC and 3, fcntl returns the lowest free descriptor at or above 3 on the same
  // pipe end, so the two /dev/fd names lead to one pipe through different numbers.
  const int pipe_copy = ::fcntl(pipe_ends[1], F_DUPFD_CLOEXEC, 3);
  const int file_fd = ::open((dir / "a.txt").c_str(), O_WRONLY | O_CLOEXEC);
  // The same duplication on a regular file gives two descriptors that share one open file, which
  // the table treats as a stream.
  const int file_copy = ::fcntl(file_fd, F_DUPFD_CLOEXEC, 3);
  const auto fd = [](int n) { return "/dev/fd/" + std::to_string(n); };
  const std::string d = dir.path().string();
  struct Case {
    std::string a, b;
    bool same, clash;
  };
  // same says whether the two names lead to one file; clash says whether two outputs may not share
  // it, so devices, pipes and descriptor pairs are same but do not clash.
  const Case cases[] = {
      // Regular files, and names of one that does not exist yet.
      {d + "/a.txt", d + "/b.txt", false, false},
      {d + "/a.txt", d + "/hard.txt", true, true},
      {d + "/a.txt", d + "/soft.txt", true, true},
      {d + "/new.txt", d + "/sub/../new.txt", true, true},
      {d + "/sub/new.txt", d + "/sub-link/new.txt", true, true},
      {d + "/sub/new.txt", d + "/sub/other.txt", false, false},
      {d + "/sub", d + "/sub-link", true, true},
      // Devices and pipes are streams: one may serve two outputs.
      {"/dev/null", "/dev/null", true, false},
      {"/dev/null", "/dev/zero", false, false},
      {fd(pipe_ends[1]), fd(pipe_copy), true, false},
      // Descriptors on a regular file are streams too; the file under its own name is not.
      {fd(file_fd), fd(file_copy), true, false},
      {fd(file_fd), d + "/a.txt", true, true},
      {d + "/hard.txt", fd(file_copy), true, true},
  };
  // Each pair is checked in both orders, so Same_File and Outputs_Clash must give the same answer
  // either way round.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a + " and " + c.b);
    const NamedFile a = Named(c.a), b = Named(c.b);
    EXPECT_EQ(Same_File(a, b), c.same);
    EXPECT_EQ(Same_File(b, a), c.same);
    EXPECT_EQ(Outputs_Clash(a, b), c.clash);
    EXPECT_EQ(Outputs_Clash(b, a), c.clash);
  }
  // The symlink is followed, so a descriptor on a.txt and the path soft.txt have one identity.
  EXPECT_TRUE(Same_Identity(Identify_Descriptor(file_fd), Identify_Path((dir / "soft.txt").c_str())));
  EXPECT_FALSE(Same_Identity(Identify_Descriptor(pipe_ends[1]), Identify_Path((dir / "a.txt").c_str())));
  for (const int f : {pipe_ends[0], pipe_ends[1], pipe_copy, file_fd, file_copy}) ::close(f);
}

TEST(SameFile, WhatANameOrADescriptorLeadsTo) {
  TempDir dir;
  Write_File(dir / "a.txt", "a");
  struct Case {
    std::string name;
    bool exists, regular, stream;
  };
  const Case cases[] = {
      {(dir / "a.txt").string(), true, true, false},
      {(dir / "missing.txt").string(), false, false, false},
      {dir.path().string(), true, false, false},
      {"/dev/null", true, false, true},
      {"/dev/stderr", true, Identify_Descriptor(2).regular(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const NamedFile file = Named(c.name);
    EXPECT_EQ(file.identity.exists, c.exists);
    EXPECT_EQ(file.identity.regular(), c.regular);
    EXPECT_EQ(file.stream, c.stream);
  }
  // A negative descriptor gives an identity that does not exist.
  EXPECT_FALSE(Identify_Descriptor(-1).exists);
}

TEST(SameFile, ANameResolvesAgainstTheCurrentDirectoryAndItsLinks) {
  TempDir dir;
  fs::create_directory(dir / "real");
  fs::create_directory_symlink(dir / "real", dir / "link");
  const std::string here = fs::current_path().string();
  // The canonical form resolves any links above the temporary directory itself, so the expected
  // paths match a fully resolved result.
  const std::string real = fs::canonical(dir / "real").string();
  struct Case {
    std::string name, resolved;
  };
  const Case cases[] = {
      {(dir / "link" / "x.txt").string(), real + "/x.txt"},
      {(dir / "link" / "new" / ".." / "." / "x.txt").string(), real + "/x.txt"},
      {(dir / "link" / "new" / "").string(), real + "/new/"},
      {(dir / "real" / ".." / "link").string(), real},
      {"relative.txt", fs::canonical(here).string() + "/relative.txt"},
      {"/no-such-dir/../x", "/x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PathBuffer resolved;
    EXPECT_TRUE(Resolve_Name(c.name.c_str(), resolved));
    EXPECT_EQ(resolved.view(), c.resolved);
  }
  PathBuffer resolved;
  // An empty name cannot be resolved, and Resolve_Name reports it by returning false.
  EXPECT_FALSE(Resolve_Name("", resolved));
}

}  // namespace
}  // namespace tarno
