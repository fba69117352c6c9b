/*
 * Tests the model's fixed-index tables and fixed-width texts. A table holds both ends of its
 * declared range, including a lower bound of -1. fill writes only the range it is given. Checked
 * builds throw TableIndexError for an index just past either end of any dimension. FixedText pads
 * with blanks, cuts to its width and compares case-sensitively.
 */
#include "model/table.h"

#include <gtest/gtest.h>

#include "model/fixed_text.h"

namespace tarno {
namespace {

TEST(Table, HoldsItsWholeIndexRange) {
  Table<double, -1, 506> nodes{};
  nodes(-1) = 1.5;
  nodes(506) = 2.5;
  EXPECT_EQ(nodes(-1), 1.5);
  EXPECT_EQ(nodes(506), 2.5);
  // Filling 1..505 must leave the ends -1 and 506 as they were set above.
  nodes.fill(1, 505, 7.0);
  EXPECT_EQ(nodes(-1), 1.5);
  EXPECT_EQ(nodes(1), 7.0);
  EXPECT_EQ(nodes(505), 7.0);
  EXPECT_EQ(nodes(506), 2.5);

  Table2_1<int, 3, 4> grid{};
  grid(3, 4) = 9;
  grid(1, 1) = 1;
  EXPECT_EQ(grid(3, 4), 9);
  EXPECT_EQ(grid(1, 1), 1);
  EXPECT_EQ(grid(2, 2), 0);
}

TEST(Table, IndexOutsideTheRangeIsCaughtInCheckedBuilds) {
  // Range checks exist only when kTableIndexChecked is on, so other builds skip this test.
  if (!kTableIndexChecked) GTEST_SKIP() << "index checks are off in this build";
  Table1<int, 20> sections{};
  EXPECT_THROW(sections(0), TableIndexError);
  EXPECT_THROW(sections(21), TableIndexError);
  Table2_1<int, 3, 4> grid{};
  EXPECT_THROW(grid(1, 5), TableIndexError);
  EXPECT_THROW(grid(4, 1), TableIndexError);
  Table3_1<double, 2, 3, 4> cube{};
  EXPECT_THROW(cube(1, 4, 1), TableIndexError);
}

TEST(FixedText, PadsCutsAndCompares) {
  FixedText<7> word("TARNOV8xyz");
  EXPECT_EQ(word.view(), "TARNOV8");
  FixedText<10> keyword("Sand");
  EXPECT_EQ(keyword.view(), "Sand      ");
  EXPECT_EQ(keyword.trimmed(), "Sand");
  EXPECT_TRUE(keyword.equals("Sand  "));
  EXPECT_FALSE(keyword.equals("sand"));
  EXPECT_TRUE(FixedText<5>("").is_blank());
}

}  // namespace
}  // namespace tarno
