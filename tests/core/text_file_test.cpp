// An output text file as the system hands it out: locked from its opening to its
// closing, emptied only once the lock is taken, rewound and cut back in place.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/text_file.h"
#include "support/other_open.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using test::OtherOpen;
using test::Read_File;
using test::TempDir;
using test::Write_File;

TEST(TextFile, AFileHeldByAnotherOpenIsNeitherEmptiedNorWritten) {
  TempDir dir;
  const std::string path = (dir / "report.txt").string();
  Write_File(path, "the other run's report\n");
  TextFile file;
  {
    OtherOpen other(path);
    const RunLock lock = other.Lock();
    if (lock == RunLock::Not_Supported) GTEST_SKIP() << "no file locks on " << path;
    ASSERT_EQ(lock, RunLock::Taken);
    EXPECT_FALSE(file.Open(path, '.'));
    EXPECT_TRUE(file.held_elsewhere());
    EXPECT_FALSE(file.is_open());
    Write(file).a("discarded");
    EXPECT_EQ(Read_File(path), "the other run's report\n");
  }
  // Free again once the other descriptor is closed: emptied, then written.
  ASSERT_TRUE(file.Open(path, '.'));
  EXPECT_FALSE(file.held_elsewhere());
  EXPECT_EQ(Read_File(path), "");
  Write(file).a("this run");
  EXPECT_TRUE(file.Close());
  EXPECT_EQ(Read_File(path), "this run\n");
}

// The lock belongs to the open file: a second open in the same process cannot take it,
// starting the file again keeps it, and closing the file releases it.
TEST(TextFile, TheLockLastsFromOpeningThroughARewindToClosing) {
  TempDir dir;
  const std::string path = (dir / "report.txt").string();
  TextFile file;
  ASSERT_TRUE(file.Open(path, '.'));
  OtherOpen other(path);
  const RunLock first = other.Lock();
  if (first == RunLock::Not_Supported) GTEST_SKIP() << "no file locks on " << path;
  EXPECT_EQ(first, RunLock::Held_Elsewhere);
  Write(file).a("read back before the rewind");
  ASSERT_TRUE(file.Flush());
  EXPECT_TRUE(file.Rewind());
  EXPECT_EQ(Read_File(path), "");
  EXPECT_EQ(other.Lock(), RunLock::Held_Elsewhere);
  Write(file).a("after the rewind");
  EXPECT_TRUE(file.Close());
  EXPECT_EQ(Read_File(path), "after the rewind\n");
  EXPECT_EQ(other.Lock(), RunLock::Taken);
}

TEST(TextFile, CutBackToTheMarkDropsWhatCameAfterIt) {
  TempDir dir;
  const std::string path = (dir / "messages.txt").string();
  TextFile file;
  ASSERT_TRUE(file.Open(path, '.'));
  Write(file).a("kept");
  ASSERT_TRUE(file.Mark());
  Write(file).a("reached the file");
  ASSERT_TRUE(file.Flush());
  Write(file).a("still in the buffer");
  Write(file, Advance::No).a("an open line");
  file.Cut_Back_To_Mark();
  EXPECT_EQ(Read_File(path), "kept\n");
  EXPECT_FALSE(file.line_open());
  Write(file).a("written after the cut");
  EXPECT_TRUE(file.Close());
  EXPECT_EQ(Read_File(path), "kept\nwritten after the cut\n");
}

// A line already ended is written over in place, where it still waits in the buffer and
// where it has reached a regular file; a stream keeps what reached it, and nothing is
// written over beyond the lines ended or behind a cut.
TEST(TextFile, OverwriteChangesAnEndedLineInTheBufferOrInTheFile) {
  TempDir dir;
  const std::string path = (dir / "plot.txt").string();
  TextFile file;
  ASSERT_TRUE(file.Open(path, '.'));
  const std::uint64_t first = file.Next_Line_Offset();
  Write(file).a("    3    1    1  first");
  const std::uint64_t second = file.Next_Line_Offset();
  Write(file).a("second");
  EXPECT_TRUE(file.Overwrite(first + 10, "    0"));  // still in the buffer
  ASSERT_TRUE(file.Flush());
  EXPECT_TRUE(file.Overwrite(second, "SECOND"));  // in the file
  Write(file).a("third");
  EXPECT_FALSE(file.Overwrite(file.Next_Line_Offset() - 2, "xyz"));  // beyond the lines ended
  EXPECT_TRUE(file.Close());
  EXPECT_EQ(Read_File(path), "    3    1    0  first\nSECOND\nthird\n");

  int pipe_ends[2];
  ASSERT_EQ(::pipe(pipe_ends), 0);
  TextFile stream;
  ASSERT_TRUE(stream.Open("/dev/fd/" + std::to_string(pipe_ends[1]), '.'));
  ASSERT_EQ(stream.kind(), FileKind::Stream);
  Write(stream).a("reached");
  EXPECT_TRUE(stream.Overwrite(0, "R"));
  ASSERT_TRUE(stream.Flush());
  EXPECT_FALSE(stream.Overwrite(0, "r"));
  EXPECT_TRUE(stream.Close());
  ::close(pipe_ends[1]);
  char read_back[16] = {};
  EXPECT_EQ(::read(pipe_ends[0], read_back, sizeof read_back), 8);
  EXPECT_EQ(std::string(read_back), "Reached\n");
  ::close(pipe_ends[0]);
}

// A device is shared by design: two files open on /dev/null at once, neither locked.
TEST(TextFile, ADeviceIsNotLocked) {
  TextFile a, b;
  ASSERT_TRUE(a.Open("/dev/null", '.'));
  EXPECT_TRUE(b.Open("/dev/null", '.'));
  Write(a).a("one");
  Write(b).a("two");
  EXPECT_TRUE(a.Close());
  EXPECT_TRUE(b.Close());
}

// The observer of a file is told every line written to it while it is open, as written,
// with its line end: also the lines of a file whose writes have failed, which the file
// no longer takes.
TEST(TextFile, TellsItsObserverEveryLineAsWritten) {
  static std::vector<std::string> told;
  told.clear();
  TempDir dir;
  TextFile file([](const TextFile&, std::string_view line) { told.emplace_back(line); });
  Write(file).a("before the opening");
  EXPECT_TRUE(told.empty());
  ASSERT_TRUE(file.Open((dir / "f.txt").string(), '.'));
  Write(file).a("one\n  two  ").nl(2);
  Write(file, Advance::No).a("three, ");
  Write(file).a("ended by another writer");
  EXPECT_EQ(told, (std::vector<std::string>{"one\n", "  two  \n", "\n", "\n", "three, ended by another writer\n"}));
  EXPECT_TRUE(file.Close());
  told.clear();
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  ASSERT_TRUE(file.Open("/dev/full", '.'));
  Write(file).a("lost");
  EXPECT_FALSE(file.Flush());
  Write(file).a("after the failure");
  EXPECT_EQ(told, (std::vector<std::string>{"lost\n", "after the failure\n"}));
  file.Close();
}

}  // namespace
}  // namespace tarno
