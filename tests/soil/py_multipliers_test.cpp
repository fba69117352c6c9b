/*
 * Checks the p- and y-multipliers read from the depth table. Between rows they are linearly
 * interpolated, and above the first row or below the last they are 1. A repeated depth makes a
 * step where the deeper row applies at that depth and starts the next segment. With the option
 * off, or with a single row, both multipliers are 1 everywhere.
 */
#include "soil/py_multipliers.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <tuple>

#include "model/analysis_options.h"
#include "model/soil_side.h"
#include "soil/soil_harness.h"

namespace tarno {
namespace {

using test::Set_Multiplier_Rows;

TEST(Multipliers, InterpolatedBetweenRowsAndOneOutsideThem) {
  Set_Multiplier_Rows({{0, 1.0, 2.0}, {10, 0.5, 3.0}});
  // Half-way between the rows: 1.0 + 0.5 * (0.5 - 1.0) = 0.75 and 2.0 + 0.5 * (3.0 - 2.0) = 2.5.
  EXPECT_DOUBLE_EQ(fn_Pmult_at_Depth_X(5), 0.75);
  EXPECT_DOUBLE_EQ(fn_Ymult_at_Depth_X(5), 2.5);
  EXPECT_EQ(fn_Pmult_at_Depth_X(0), 1.0);
  EXPECT_EQ(fn_Ymult_at_Depth_X(0), 2.0);
  EXPECT_EQ(fn_Pmult_at_Depth_X(10), 0.5);
  EXPECT_EQ(fn_Ymult_at_Depth_X(10), 3.0);
  EXPECT_EQ(fn_Pmult_at_Depth_X(10.001), 1.0);  // below the table
  EXPECT_EQ(fn_Ymult_at_Depth_X(10.001), 1.0);
  EXPECT_EQ(fn_Pmult_at_Depth_X(-0.5), 1.0);  // above the first row
}

TEST(Multipliers, ARepeatedDepthMakesAStep) {
  Set_Multiplier_Rows({{0, 1.0, 1.0}, {10, 1.0, 1.0}, {10, 0.5, 2.0}, {20, 0.5, 2.0}});
  EXPECT_EQ(fn_Pmult_at_Depth_X(9.999), 1.0);
  EXPECT_EQ(fn_Pmult_at_Depth_X(10), 0.5);
  EXPECT_EQ(fn_Ymult_at_Depth_X(10), 2.0);
  EXPECT_EQ(fn_Pmult_at_Depth_X(15), 0.5);
  EXPECT_EQ(fn_Pmult_at_Depth_X(20), 0.5);
  // A step in the middle of a sloping table: the deeper row starts the next segment.
  Set_Multiplier_Rows({{0, 1.0, 1.0}, {10, 0.8, 1.0}, {10, 0.4, 1.0}, {20, 0.6, 1.0}});
  // 5 lies in the first segment, (1.0 + 0.8) / 2 = 0.9; 15 lies in the segment that starts at the
  // deeper row at 10, (0.4 + 0.6) / 2 = 0.5.
  EXPECT_DOUBLE_EQ(fn_Pmult_at_Depth_X(5), 0.9);
  EXPECT_DOUBLE_EQ(fn_Pmult_at_Depth_X(15), 0.5);
}

TEST(Multipliers, OneEverywhereWhenOffOrWithOneRow) {
  Set_Multiplier_Rows({{0, 0.3, 0.7}, {10, 0.3, 0.7}});
  g_Options.b_UsePYModifiers = false;
  EXPECT_EQ(fn_Pmult_at_Depth_X(5), 1.0);
  EXPECT_EQ(fn_Ymult_at_Depth_X(5), 1.0);
  Set_Multiplier_Rows({{10, 0.3, 0.7}});
  EXPECT_EQ(fn_Pmult_at_Depth_X(10), 1.0);
  EXPECT_EQ(fn_Ymult_at_Depth_X(10), 1.0);
  // Leaves the shared options with multipliers off and no rows, so later tests start without a
  // table.
  g_Options.b_UsePYModifiers = false;
  g_Options.i_Num_PYMod_Rows = 0;
}

}  // namespace
}  // namespace tarno
