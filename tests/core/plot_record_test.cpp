/*
 * Checks that each PlotRecord writes its numbers from column one: i5 as 5-wide integers, x10 as
 * ten blanks and es as 15-wide fields with seven decimals. The label then either starts at column
 * 105 or, with label_after_numbers, follows the numbers after two blanks. Integers added after the
 * label are written without padding.
 */
#include "core/plot_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/run_files.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

TEST(PlotRecord, NumbersFromColumnOneLabelFromColumn105) {
  test::TempDir dir;
  ASSERT_TRUE(plot().Open((dir / "plot.txt").string(), '.'));
  PlotRecord().i5(3).i5(1).i5(0).label("Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F");
  PlotRecord().i5(0).es(0.0).es(0.0).label("Line 18: Number of buckling points computed, Vtop, Mtop");
  PlotRecord().i5(150).x10().es(-12.5).es(1.0e100).label("Line 4acd : Section ").i(1).a(", Thrust ").i(2);
  PlotRecord().es(1.5).es(2.5).label_after_numbers("Line 15: V, M, K22, K23, K32, K33, ytop, theta");
  plot().Close();
  const auto lines = test::Read_Lines(dir / "plot.txt");
  ASSERT_EQ(lines.size(), 4u);
  // Three 5-wide integers fill 15 columns, and 89 blanks bring the line to 104, so the label
  // starts at column 105.
  EXPECT_EQ(lines[0], "    3    1    0" + std::string(89, ' ') + "Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F");
  EXPECT_EQ(lines[1], "    0  0.0000000E+00  0.0000000E+00" + std::string(69, ' ') +
                          "Line 18: Number of buckling points computed, Vtop, Mtop");
  EXPECT_EQ(lines[2], "  150           -1.2500000E+01  1.0000000+100" + std::string(59, ' ') +
                          "Line 4acd : Section 1, Thrust 2");
  EXPECT_EQ(lines[3], "  1.5000000E+00  2.5000000E+00  Line 15: V, M, K22, K23, K32, K33, ytop, theta");
}

}  // namespace
}  // namespace tarno
