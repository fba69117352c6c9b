// The control characters that a line of the input may hold, as every written line shows
// them: NUL as a blank, every other one (below 32 but the tab, and DEL) as a mark that
// takes its column, and no other byte changed.
#include "core/control_characters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/run_harness.h"

namespace tarno {
namespace {

namespace fs = std::filesystem;

TEST(ControlCharacters, EveryControlCharacterAndNoOtherByteIsShownAsAMark) {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  std::string shown = bytes;
  Show_Control_Characters(shown);
  ASSERT_EQ(shown.size(), 256u);
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    const char expected = b == 0 ? ' ' : ((b < 32 && b != '\t') || b == 127) ? kControlCharacterMark : bytes[b];
    EXPECT_EQ(shown[b], expected);
    EXPECT_EQ(Control_Character_Name(bytes[b]).empty(), b > 31 && b != 127);
  }
  EXPECT_EQ(Control_Character_Name('\x1b'), "ESC");
  EXPECT_EQ(Control_Character_Name('\r'), "CR");
  EXPECT_EQ(Control_Character_Name('\x7f'), "DEL");
  // From a position on: what stands before it is the caller's.
  std::string part = "\x1b" "a\x1b";
  Show_Control_Characters(part, 1);
  EXPECT_EQ(part, "\x1b" "a?");
}

// A title line echoed in the report shows its control characters as marks; no file of the
// run holds one, and the run ends as the example does.
TEST(ControlCharacters, NoFileOfARunHoldsAControlCharacterOfItsInput) {
  const fs::path example = fs::path(TARNO_EXAMPLES_DIR) / "steel-pipe-soft-clay.inp";
  test::EngineRun run(test::RunScope::Whole);
  const auto r = run.Run(test::File_With_Lines(example, {{3, "A title\x1b[2J with ESC, CR\r and DEL\x7f"}}));
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(std::find_if(r.report.begin(), r.report.end(),
                         [](const std::string& line) { return line.find("A title?[2J with ESC, CR? and DEL?") == 0; }),
            r.report.end());
  for (const std::vector<std::string>* file : {&r.report, &r.plot, &r.messages})
    for (const std::string& line : *file)
      for (const char c : line) EXPECT_FALSE(Is_Control_Character(c)) << line;
}

}  // namespace
}  // namespace tarno
