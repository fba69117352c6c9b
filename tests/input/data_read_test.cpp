#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "input/input_file.h"
#include "model/run_state.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

// Opens a temporary input file holding the text for the reads of one test.
class DataReads : public ::testing::Test {
 protected:
  void Use(const std::string& text) {
    test::Write_File(dir_ / "in.txt", text);
    ASSERT_TRUE(input().Open((dir_ / "in.txt").string()));
  }
  void TearDown() override { input().Close(); }
  test::TempDir dir_;
};

TEST_F(DataReads, ValuesGoOnToFollowingLinesSkippingBlankOnes) {
  Use("1\n\n   \n 2.5, 3\n");
  int32_t a = 0, c = 0;
  double b = 0;
  DataRead() >> a >> b >> c;
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2.5);
  EXPECT_EQ(c, 3);
}

TEST_F(DataReads, EachReadStartsOnANewLineAndDiscardsTheRest) {
  Use("1 2 3\n4, 5\nEND\n");
  int32_t a = 0, b = 0;
  DataRead() >> a;
  DataRead() >> b;
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 4);
  EXPECT_TRUE(Is_Keyword(Read_Keyword_Line(), "END"));
}

TEST_F(DataReads, SeparatorsAreBlanksTabsAndCommas) {
  Use("1,2 , 3\t4 ,5\r\n");
  int32_t v[5] = {};
  DataRead() >> v[0] >> v[1] >> v[2] >> v[3] >> v[4];
  for (int k = 0; k < 5; ++k) EXPECT_EQ(v[k], k + 1);
}

TEST_F(DataReads, RealsInFixedAndExponentForms) {
  Use(".5 5. 1.5D2 -2e-3 +4 1E+2 7\n");
  double v[7] = {};
  DataRead() >> v[0] >> v[1] >> v[2] >> v[3] >> v[4] >> v[5] >> v[6];
  const double expected[7] = {0.5, 5.0, 150.0, -0.002, 4.0, 100.0, 7.0};
  for (int k = 0; k < 7; ++k) EXPECT_DOUBLE_EQ(v[k], expected[k]) << k;
}

TEST_F(DataReads, UnreadableValuesThrowWithTheValueAndTheLine) {
  struct Case {
    const char* text;
    bool integer;
  };
  const Case cases[] = {
      {"abc", false}, {"NaN", false},     {"Inf", false},   {"inf", false},      {"1e999", false},
      {"3*0.5", false}, {"1 /", false},   {"1,,2", false},  {",1", false},       {"1.", true},
      {"3.0", true},  {"2147483648", true}, {"1e2", true},  {"--1", false},      {"1.5e", false},
      {"e5", false},  {".", false},
  };
  for (const Case& c : cases) {
    Use(std::string(c.text) + "\n");
    try {
      if (c.integer) {
        int32_t a = 0;
        DataRead() >> a >> a;
      } else {
        double a = 0;
        DataRead() >> a >> a >> a;
      }
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const InputReadError& e) {
      EXPECT_EQ(e.kind, InputReadError::Kind::BadValue) << c.text;
      EXPECT_EQ(e.line, c.text);
      EXPECT_EQ(e.line_number, 1);
    }
  }
}

// A read that leaves values unread on its line while the line holds a comma between two
// digits stops, naming the first such comma, whether the read has passed it or not: the
// comma is a separator, so a decimal comma has split its number and shifted the values
// after it, or the line holds more comma-separated values than the read takes. A line
// whose values the read takes to its end, and a line without such a comma, are read as
// before and the rest of the line is discarded.
TEST_F(DataReads, AReadThatLeavesValuesUnreadOnALineWithACommaBetweenDigitsStops) {
  struct Case {
    const char* line;
    int values;         // reals the read takes
    const char* named;  // the number of the error; empty: no error
  };
  const Case cases[] = {
      {"50,5 400.0 0.02", 3, "50,5"},  // read as 50, 5 and 400: the comma lies in the part read
      {"50.0 400,5 0.02", 3, "400,5"},
      {"50,5 400.0 0.02", 4, ""},      // every value taken
      {"50,0 400,0 0,02", 3, "50,0"},
      {"50,0 400,0 0,02", 5, "50,0"},  // the last comma after the last value read
      {"50,0 400,0 0,02", 6, ""},
      {"50.0,400.0,0.02", 3, ""},
      {"50.0,400.0,0.02,7", 3, "50.0,400.0"},  // one value more than the read takes
      {"7 1,5 ,", 3, ""},                      // a trailing comma is no value
      {"1,5", 1, "1,5"},
      {"1, 5", 1, ""},
      {"1 ,5", 1, ""},
      {"1,5e3 7", 2, "1,5"},
      {"1.5,2.5,3.5 4", 2, "1.5,2.5"},
      {"1 2 3,", 2, ""},
      {"1 2 x,5", 2, ""},
  };
  for (const Case& c : cases) {
    Use(std::string(c.line) + "\n\n7\n");
    std::string named;
    try {
      DataRead read;
      double v = 0;
      for (int k = 0; k < c.values; ++k) read >> v;
    } catch (const InputReadError& e) {
      EXPECT_EQ(e.kind, InputReadError::Kind::CommaBetweenDigits) << c.line;
      EXPECT_EQ(e.line, c.line);
      EXPECT_EQ(e.line_number, 1);
      EXPECT_EQ(e.last_line_number, 1);
      named = e.value;
    }
    EXPECT_EQ(named, c.named) << c.line << " read " << c.values;
    if (named.empty()) {
      double next = 0;
      DataRead() >> next;  // the rest of the line was discarded
      EXPECT_EQ(next, 7.0) << c.line;
    }
  }
}

// A read that goes on to the next line: a comma between two digits on any line of it
// counts, and the values left unread on its last line stop it; the error quotes the line
// of the comma and names the last line.
TEST_F(DataReads, AReadOverSeveralLinesStopsOnACommaOfAnyOfThem) {
  struct Case {
    const char* text;
    const char* named;   // empty: no error
    long comma_line;     // the line the error quotes
    const char* quoted;
  };
  const Case cases[] = {
      {"1,5\n7 8\n", "1,5", 1, "1,5"},      // 1, 5, 7 and 8 left over
      {"1\n2,5 3\n", "2,5", 2, "2,5 3"},
      {"1,5\n\n7\n", "", 0, ""},           // every value taken
      {"1 2\n7 8\n", "", 0, ""},
  };
  for (const Case& c : cases) {
    Use(c.text);
    std::string named;
    try {
      double a = 0, b = 0, d = 0;
      DataRead() >> a >> b >> d;
    } catch (const InputReadError& e) {
      EXPECT_EQ(e.kind, InputReadError::Kind::CommaBetweenDigits) << c.text;
      EXPECT_EQ(e.line_number, c.comma_line) << c.text;
      EXPECT_EQ(e.line, c.quoted) << c.text;
      EXPECT_EQ(e.last_line_number, 2) << c.text;
      named = e.value;
    }
    EXPECT_EQ(named, c.named) << c.text;
  }
}

// A value that cannot be read is named as such, even where the line also holds a decimal
// comma; and a read that ends in a run that has stopped adds nothing to its error.
TEST_F(DataReads, ADecimalCommaGivesWayToAnEarlierError) {
  Use("1,5 abc 2,5\n");
  try {
    double a = 0, b = 0, c = 0;
    DataRead() >> a >> b >> c;
    ADD_FAILURE() << "no error";
  } catch (const InputReadError& e) {
    EXPECT_EQ(e.kind, InputReadError::Kind::BadValue);
    EXPECT_EQ(e.value, "abc");
  }
  Use("1,5\n");
  i_Error_Number = 192;
  double a = 0;
  EXPECT_NO_THROW(DataRead() >> a);
  i_Error_Number = 0;
}

// A real where the field needs an integer, after a comma between two digits that the read
// has passed, names that comma with its line: the comma has split a number written with a
// decimal comma and shifted a real into the integer's field. Without such a comma before
// it, or where the value is no number at all, the value alone is named.
TEST_F(DataReads, ARealInAnIntegersFieldAfterACommaBetweenDigitsNamesTheComma) {
  struct Case {
    const char* text;
    const char* value;        // the value that cannot be read
    const char* comma;        // the comma the error names; empty: none
    long comma_line;
  };
  const Case cases[] = {
      {"1 20,5 0.0 7\n", "0.0", "20,5", 1},     // read as 1, 20, 5 and then 0.0
      {"1,5 2 3.0\n", "3.0", "1,5", 1},
      {"1 2,5\n3.0 4\n", "3.0", "2,5", 1},      // the comma on the read's first line
      {"1 2 3.0 4,5\n", "3.0", "", 0},          // the comma after the value: no shift before it
      {"1 2,5 x\n", "x", "", 0},                // no number
      {"1 2.5,3 4\n", "2.5", "", 0},            // the comma just after the value
  };
  for (const Case& c : cases) {
    Use(c.text);
    try {
      int32_t v = 0;
      DataRead() >> v >> v >> v >> v;
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const InputReadError& e) {
      EXPECT_EQ(e.kind, InputReadError::Kind::BadValue) << c.text;
      EXPECT_EQ(e.value, c.value) << c.text;
      EXPECT_EQ(e.comma_number, c.comma) << c.text;
      EXPECT_EQ(e.comma_line_number, c.comma_line) << c.text;
    }
  }
}

TEST_F(DataReads, EndOfFileInsideAReadThrows) {
  Use("1\n\n");
  int32_t a = 0, b = 0;
  try {
    DataRead() >> a >> b;
    ADD_FAILURE() << "no error at the end of the file";
  } catch (const InputReadError& e) {
    EXPECT_EQ(e.kind, InputReadError::Kind::EndOfFile);
  }
  EXPECT_EQ(a, 1);
}

TEST_F(DataReads, TextValuesAreOneWordOrAQuotedText) {
  Use("AASHTO foo\n'two words' x\nAVeryLongInteractionCode\n");
  FixedText<11> code, quoted, cut;
  DataRead() >> code;
  DataRead() >> quoted;
  DataRead() >> cut;
  EXPECT_EQ(code.trimmed(), "AASHTO");
  EXPECT_EQ(quoted.trimmed(), "two words");
  EXPECT_EQ(cut.view(), "AVeryLongIn");
}

TEST_F(DataReads, KeywordLinesAreCutAt256AndPadded) {
  Use(std::string(300, 'K') + "\nshort\n");
  EXPECT_EQ(Read_Keyword_Line().view(), std::string(256, 'K'));
  const FixedText<256> line = Read_Keyword_Line();
  EXPECT_TRUE(Is_Keyword(line, "short"));
  EXPECT_FALSE(Is_Keyword(line, "shor"));
  EXPECT_THROW(Read_Keyword_Line(), InputReadError);
}

TEST_F(DataReads, HeaderWordIsTheFirstWordOfLineOne) {
  Use("  TARNOV8extra,rest\n");
  EXPECT_EQ(Read_Header_Line().word.view(), "TARNOV8");
  Use("A/B\n");
  EXPECT_EQ(Read_Header_Line().word.view(), "A      ");
  Use("   \nTARNOV8\n");
  EXPECT_EQ(Read_Header_Line().word.view(), "3      ");
}

}  // namespace
}  // namespace tarno
