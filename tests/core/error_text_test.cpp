// The word wrap of the engine's own error texts, the fit that keeps a hand-broken text
// within the report's width, and the break after a text's subject.
#include "core/error_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tarno {
namespace {

TEST(ErrorText, WordsWrapAtTheWidthAndALongerWordStandsAlone) {
  EXPECT_EQ(Wrap_Words("one two three four", 9), "one two\nthree\nfour");
  EXPECT_EQ(Wrap_Words("  spaced   words  ", 20), "spaced words");
  EXPECT_EQ(Wrap_Words("a /a/path/longer/than/the/width b", 10), "a\n/a/path/longer/than/the/width\nb");
  EXPECT_EQ(Wrap_Words(std::string(70, 'x') + " y"), std::string(70, 'x') + "\ny");
}

// A text whose lines fit stands as written, its line breaks included; a paragraph with a
// line too wide is flowed again, and the paragraphs around it keep their breaks. A line
// that ends in '.' or ':' ends its paragraph.
TEST(ErrorText, FitFlowsOnlyTheParagraphsThatHoldALineTooWide) {
  struct Case {
    const char* what;
    std::string text, fitted;
  };
  const Case cases[] = {
      {"lines that fit", "a b\nc d.\ne", "a b\nc d.\ne"},
      {"an empty text", "", ""},
      {"a sentence broken by hand too late", "one two three\nfour five.", "one two\nthree four\nfive."},
      {"the next sentence keeps its own line", "one two three.\nfour.", "one two\nthree.\nfour."},
      {"a value after a colon", "one two three:\nfour five", "one two\nthree:\nfour five"},
      {"a paragraph that fits after one that does not", "one two three four.\nfive six\nseven.",
       "one two\nthree\nfour.\nfive six\nseven."},
  };
  for (const Case& c : cases) EXPECT_EQ(Fit_Text(c.text, 10), c.fitted) << c.what;
}

// A text stands behind its subject while its first line fits there, and starts the next
// line otherwise; only the first line counts, as the lines below are the text's own.
TEST(ErrorText, ATextTooLongForItsSubjectsLineStartsTheNext) {
  struct Case {
    const char* what;
    std::string text, placed;
  };
  const Case cases[] = {
      {"a text that fits", "b c.", "In a: b c."},
      {"a text one character too long", "b cd.", "In a:\nb cd."},
      {"a first line that fits, the next not", "b c\nd e f g h i j", "In a: b c\nd e f g h i j"},
      {"a first line too long", "bcdef\ng", "In a:\nbcdef\ng"},
  };
  for (const Case& c : cases) EXPECT_EQ(Behind_Subject("In a:", c.text, 10), c.placed) << c.what;
}

}  // namespace
}  // namespace tarno
