/*
 * Tests the writing of p-y table values: PY_Table_Field turns a value into a 12-character field
 * whose form depends on its magnitude (zero, exponent, eight-decimal, five-decimal, whole-number,
 * overflow stars or Not-a-Number), and the heading and row writers put these fields into the run's
 * report. The fixture opens the report with a chosen decimal mark before each test and closes it
 * to read the lines back, so a row's decimal mark comes from how the report was opened.
 */
#include "soil/py_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/run_files.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

// Every case here uses a point as the decimal mark.
std::string Field(double v) { return PY_Table_Field(v, '.'); }

TEST(PYTableField, EachClassAndItsBounds) {
  const struct {
    double v;
    const char* field;
  } cases[] = {
      {0, "     0.00000"},
      {-0.0, "     0.00000"},
      {5e-13, "     0.00000"},          // below 1e-12: zero
      {2e-12, " 2.00000E-12"},          // the exponent class
      {0.0000001234, " 1.23400E-07"},
      {1e-5, "  0.00001000"},           // the lower bound of the eight-decimal class
      {0.000123, "  0.00012300"},
      {0.001, "  0.00100000"},          // still eight decimals
      {0.0010001, "     0.00100"},
      {12.3456789, "    12.34568"},
      {99999.5, " 99999.50000"},
      {99999.999995, "     100000."},   // between the two bounds: the whole-number class
      {100000, "     100000."},
      {123456.7, "     123457."},
      {99999999, "   99999999."},
      {1.0e8, " 1.00000E+08"},
      {123456789012, " 1.23457E+11"},
      {-12345.6, " ***********"},       // F11.5 cannot hold it
      {-0.5, "    -0.50000"},
  };
  // The bounds sit next to each other, e.g. 0.001 stays in eight decimals while 0.0010001 falls
  // into five, and 1e8 leaves the whole-number class for the exponent one.
  for (const auto& t : cases) EXPECT_EQ(Field(t.v), t.field) << t.v;
  // NaN fills the 12 characters with a word instead of a number.
  EXPECT_EQ(Field(std::numeric_limits<double>::quiet_NaN()), "Not-a-Number");
}

class PYTableOutput : public ::testing::Test {
 protected:
  // Every test starts with the report open and a point as the decimal mark.
  void SetUp() override { ASSERT_TRUE(report().Open((dir_ / "report.txt").string(), '.')); }
  void TearDown() override { report().Close(); }
  std::vector<std::string> Lines() {
    // Closed before reading so the written lines are in the file; TearDown then closes it again.
    report().Close();
    return test::Read_Lines(dir_ / "report.txt");
  }
  test::TempDir dir_;
};

TEST_F(PYTableOutput, HeadingsOfEachUnitSystem) {
  Write_PY_Table_Heading(1);
  Write_PY_Table_Heading(2);
  Write_PY_Table_Heading(3);
  // Units 1 and 2 each start with an empty line then their headings; unit 3 writes only the
  // dashes.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"", "   y, inches         p, lbs/in   ", "---------------   ---------------", "",
                                                "   y, meters          p, kN/m    ", "---------------   ---------------",
                                                "---------------   ---------------"}));
}

TEST_F(PYTableOutput, RowsOfZerosAndOfANaN) {
  Write_PY_Table_Row(0, 0);
  Write_PY_Table_Row(std::nan(""), 1.5);
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "       0.00000           0.00000");
  // A row is two fields with their spacing, 32 characters.
  EXPECT_EQ(lines[0].size(), 32u);
  EXPECT_EQ(lines[1], "  Not-a-Number           1.50000");
}

TEST_F(PYTableOutput, TheRunsDecimalComma) {
  report().Close();
  // Reopened with a comma, so every field in the row uses it.
  ASSERT_TRUE(report().Open((dir_ / "report.txt").string(), ','));
  Write_PY_Table_Row(0.25, 1234.5);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"       0,25000        1234,50000"}));
}

}  // namespace
}  // namespace tarno
