// The table of texts in one block: every entry reads back as set, whatever the order and
// lengths of the settings, and clearing blanks exactly what was set.
#include "model/text_table.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace tarno {
namespace {

using Texts = TextTable<6, 8>;

// The entries 1..6 as a FixedText<8> table would read them.
std::vector<std::string> Expected(const std::map<long, std::string>& set) {
  // Entries with no setting stay empty strings, which is how a blank entry reads back once
  // trimmed.
  std::vector<std::string> out(6);
  // The map holds only the last setting of each index, so repeated settings count only as their
  // final value.
  for (const auto& [k, s] : set) {
    // The text is cut to the width of 8 before trailing blanks are dropped, so "  a  " gives "  a"
    // and "123456789" gives "12345678".
    std::string cut = s.substr(0, 8);
    while (!cut.empty() && cut.back() == ' ') cut.pop_back();
    out[static_cast<std::size_t>(k - 1)] = cut;
  }
  return out;
}

TEST(TextTable, EveryEntryReadsBackAsSetInAnyOrderOfSettings) {
  struct Case {
    const char* what;
    std::vector<std::pair<long, std::string>> settings;
  };
  const Case cases[] = {
      {"in order", {{1, "a"}, {2, "bb"}, {3, "ccc"}}},
      {"a gap left blank", {{1, "a"}, {4, "dddd"}}},
      {"backwards", {{6, "f"}, {5, "ee"}, {1, "a"}}},
      {"a middle entry longer", {{1, "a"}, {2, "bb"}, {3, "ccc"}, {2, "BBBBBB"}}},
      {"a middle entry shorter", {{1, "aaaa"}, {2, "bbbbbb"}, {3, "cc"}, {2, "B"}}},
      {"a middle entry blanked and set again", {{1, "a"}, {2, "bb"}, {3, "c"}, {2, ""}, {3, "CCC"}, {2, "xy"}}},
      {"cut to the width", {{1, "123456789"}, {2, "abcdefghijk"}}},
      {"trailing blanks dropped, leading kept", {{1, "  a  "}, {2, "        x"}}},
      {"every entry full, then each replaced", {{1, "11111111"}, {2, "22222222"}, {3, "33333333"},
                                                {4, "44444444"}, {5, "55555555"}, {6, "66666666"},
                                                {3, "3"}, {1, "1"}, {6, "6"}, {3, "33333333"}}},
  };
  for (const Case& c : cases) {
    // One static table serves every case, and Clear at the start of each case keeps one case's
    // entries out of the next.
    static Texts table;
    table.Clear();
    std::map<long, std::string> set;
    for (const auto& [k, s] : c.settings) {
      table(k) = s;
      set[k] = s;
    }
    const std::vector<std::string> expected = Expected(set);
    // Every entry 1..6 is checked, including those never set, which must read back blank.
    for (long k = 1; k <= 6; ++k) {
      EXPECT_EQ(table(k).trimmed(), expected[static_cast<std::size_t>(k - 1)]) << c.what << ", entry " << k;
      // is_blank must agree with the expected text being empty, so an entry set to "" reads as
      // blank.
      EXPECT_EQ(table(k).is_blank(), expected[static_cast<std::size_t>(k - 1)].empty()) << c.what;
    }
  }
}

TEST(TextTable, ClearingBlanksEveryEntry) {
  static Texts table;
  table(2) = "two";
  table(5) = "five";
  table.Clear();
  for (long k = 1; k <= 6; ++k) EXPECT_TRUE(table(k).is_blank()) << k;
  // After Clear, setting entry 1 must not bring back the cleared "two" in entry 2.
  table(1) = "one";  // the block starts again from its beginning
  EXPECT_EQ(table(1).trimmed(), "one");
  EXPECT_TRUE(table(2).is_blank());
}

}  // namespace
}  // namespace tarno
