// An output text file as the system hands it out: locked from its opening to its
// closing, emptied only once the lock is taken, rewound and cut back in place.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/errors.h"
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

// Every form of an error block's headline gives its number (100 + n for input error n,
// 200 + n for runtime error n); a heading without a number or a warning gives none.
TEST(TextFile, TheHeadlineOfAnErrorBlockGivesItsNumber) {
  const std::pair<const char*, int32_t> cases[] = {
      {"**** Input Data Error No. 93 ****", 193},
      {"***** Input Error No. 99 *****", 199},
      {"***** Input Data Error No. 41 *****", 141},
      {"  ****  Runtime Error No. 10  ****  ", 210},
      {" ***** Runtime Error No. 30 *****", 230},
      {"**** Runtime Error No. 28 has occured when computing top deflection ****", 228},
      {"**** RUNTIME ERROR NO. 5 ****", 205},
      {"**** INPUT ERROR NO. 61 ****", 161},
      {"**** INPUT ERROR ****", 0},
      {"**** Warning - Possible Input Data Error ****", 0},
      {"Problem:  Runtime Error No. 7 is not a headline", 0},
      {"", 0},
  };
  for (const auto& [line, number] : cases) EXPECT_EQ(Error_Headline_Number(line), number) << line;
}

// A file that keeps blocks keeps each from its first line to the next first line or to
// End_Kept_Block, the last four of them; Open and Rewind forget them, and lines of a file
// that is not open are not kept.
TEST(TextFile, KeepsTheLastBlocksThatBeginWithTheirFirstLine) {
  TempDir dir;
  TextFile file([](std::string_view line) { return line.rfind("BLOCK", 0) == 0; });
  Write(file).a("BLOCK 0");
  EXPECT_TRUE(file.kept_blocks().empty());
  ASSERT_TRUE(file.Open((dir / "f.txt").string(), '.'));
  Write(file).a("before\nBLOCK 1\n  its line\n\nBLOCK 2\nits line");
  file.End_Kept_Block();
  Write(file).a("after");
  EXPECT_EQ(file.kept_blocks(), (std::vector<std::string>{"BLOCK 1\n  its line\n\n", "BLOCK 2\nits line\n"}));
  for (int k = 3; k <= 6; ++k) Write(file).a("BLOCK " + std::to_string(k));
  EXPECT_EQ(file.kept_blocks(),
            (std::vector<std::string>{"BLOCK 3\n", "BLOCK 4\n", "BLOCK 5\n", "BLOCK 6\n"}));
  // A block longer than the file keeps is not kept at all.
  Write(file).a("BLOCK 7\n" + std::string(TextFile::kKeptBlockBytes, 'x'));
  EXPECT_EQ(file.kept_blocks().back(), "BLOCK 6\n");
  ASSERT_TRUE(file.Rewind());
  EXPECT_TRUE(file.kept_blocks().empty());
  Write(file).a("BLOCK 8");
  EXPECT_EQ(file.kept_blocks(), (std::vector<std::string>{"BLOCK 8\n"}));
  ASSERT_TRUE(file.Open((dir / "g.txt").string(), '.'));
  EXPECT_TRUE(file.kept_blocks().empty());
  EXPECT_TRUE(file.Close());
}

}  // namespace
}  // namespace tarno
