/*
 * Tests the echoes of pile-head loading, the pile-tip shear curve and the p-y output depths. Each
 * test reads fixture or inline input into the global tables, changes some entries, and captures
 * what one echo function writes to the report and to the messages. Captured lines are compared
 * exactly, and Body drops the first five report lines so that indexes start below them. An input
 * error is checked in three places: its block in the messages, the same block in the report, and
 * i_Error_Number, which these tests expect at 100 above the printed number (150 for No. 50).
 */
#include "report/echo_pile_head.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/angles.h"

#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/run_state.h"
#include "model/soil_profile.h"
#include "model/soil_side.h"
#include "model/tip_shear.h"
#include "report/echo_test_support.h"
#include "support/run_harness.h"

namespace tarno::test {
namespace {

using Lines = std::vector<std::string>;

Lines Body(const Captured& out) {
  return out.report.size() > 5 ? Lines(out.report.begin() + 5, out.report.end()) : Lines{};
}

// The echo functions work on global tables that the tests overwrite. Reading the fixture again
// gives those tables its values before a test or case changes them.
void Read_Lateral_Us() { Read_Input(Fixture_Text("lateral_us.inp")); }

TEST(PileHeadLoading, TypeOutsideOneToFiveGetsNoRow) {
  Read_Lateral_Us();
  // Load case 2 gets type 6, one above the accepted range. The expected rows show case 1 at
  // body[5] and case 3 directly after it, so case 2 leaves no row and no gap.
  g_LoadCases.i_Load_Type(2) = 6;
  const Captured out = Capture([] { Echo_Pile_Head_Loading(); });
  const Lines body = Body(out);
  EXPECT_EQ(body[5], "   1     1     V =       10000. lbs   M =       0.0000 in-lbs            50000.          No");
  EXPECT_EQ(body[6], "   3     3     V =       10000. lbs   R =   1.0000E+09 in-lbs            50000.          No");
}

// The block must match the printed text word for word, so it is copied exactly, spacing included.
// Only the point number changes from case to case.
Lines Tip_Shear_Error(int point) {
  return {"**** Input Data Error No. 50 ****",
          "",
          "Problem:   The input data for shear resistance at the pile tip appears to be in ",
          "           error at point " + std::to_string(point) + ".",
          "",
          "Solution:  Check that the first point is (0,0) and that the x-values sucessively ",
          "           increase in deflection and magnitude."};
}

// The curve starts at (0, 0), as the error's solution says: a first point with a shear
// force but no displacement is refused as one with a displacement is.
TEST(TipShearCurve, StartsAtZeroDisplacementAndShearAndIncreases) {
  // Each case writes its points as (displacement, shear) pairs into the 1-based table. bad_point
  // is the 1-based number of the point expected in the error. Tracing the cases: (0, 5), (0, -5)
  // and (0.1, 0) fail at point 1, while a third point whose displacement equals (0.5) or falls
  // below (0.4) the second fails at point 3.
  struct Case {
    std::vector<std::pair<double, double>> points;
    int bad_point;  // 0: accepted
  };
  const Case cases[] = {
      {{{0.0, 0.0}, {0.5, 10.0}}, 0},
      {{{0.0, 5.0}, {0.5, 10.0}}, 1},
      {{{0.0, -5.0}, {0.5, 10.0}}, 1},
      {{{0.1, 0.0}, {0.5, 10.0}}, 1},
      {{{0.0, 0.0}, {0.5, 10.0}, {0.5, 12.0}}, 3},
      {{{0.0, 0.0}, {0.5, 10.0}, {0.4, 12.0}}, 3},
  };
  for (const Case& c : cases) {
    Read_Lateral_Us();
    TipShearTable& t = g_TipShear;
    // Only the first i_Num_TipShear_Points entries are written. The count decides how far the echo
    // reads the curve.
    t.i_Num_TipShear_Points = static_cast<int32_t>(c.points.size());
    for (std::size_t i = 0; i < c.points.size(); ++i) {
      t.rd_TipShear_y(static_cast<long>(i + 1)) = c.points[i].first;
      t.rd_TipShear_V(static_cast<long>(i + 1)) = c.points[i].second;
    }
    const Captured out = Capture([] { Echo_Tip_Shear_Curve(); });
    // Three heading lines come before one row per point. Two points give rows_end = 5, and the
    // output that follows starts at body[5].
    const std::size_t rows_end = 3 + c.points.size();
    const Lines body = Body(out);
    const Lines after_rows(body.begin() + static_cast<long>(rows_end), body.end());
    if (c.bad_point == 0) {
      EXPECT_EQ(i_Error_Number, 0);
      // An accepted curve is followed by exactly three empty lines and writes no message.
      EXPECT_EQ(after_rows, (Lines{"", "", ""}));
      EXPECT_TRUE(out.messages.empty());
      continue;
    }
    EXPECT_EQ(i_Error_Number, 150);
    EXPECT_EQ(out.messages, Tip_Shear_Error(c.bad_point));
    Lines report = Tip_Shear_Error(c.bad_point);
    // In the report, the error block is followed by two empty lines and the line that ends the run
    // with the error's INP code.
    report.insert(report.end(), {"", "", "Tarno ended prematurely due to input error number INP00050"});
    EXPECT_EQ(after_rows, report);
  }
}

// A curve without points has no first point to test, whatever an earlier run left there.
TEST(TipShearCurve, EmptyCurveIsNotChecked) {
  Read_Lateral_Us();
  // No points remain, but y(1) is left at 3.0, a first point that would be refused if it were
  // read. The expected output is only the three heading lines and four empty lines, with no error.
  g_TipShear.i_Num_TipShear_Points = 0;
  g_TipShear.rd_TipShear_y(1) = 3.0;
  const Captured out = Capture([] { Echo_Tip_Shear_Curve(); });
  EXPECT_EQ(i_Error_Number, 0);
  EXPECT_EQ(Body(out), (Lines{"Point     Displacement     Tip Shear Force", " No.           in                  lbs",
                              "-----     ------------     ---------------", "", "", "", ""}));
}

// Replaces the depth table with the given depths, stored from entry 1 on. An empty list sets the
// count to 0.
void Set_Depths(const std::vector<double>& depths) {
  PYOutputDepthTable& t = g_PYOutputDepths;
  t.i_Num_PY_Output_Depths = static_cast<int32_t>(depths.size());
  for (std::size_t k = 0; k < depths.size(); ++k) t.PYOutputDepths(static_cast<long>(k + 1)).rd_PYOut_Depth = depths[k];
}

// The printed depths are vertical depths: the fixture's pile of 50 ft stands at a batter
// of -2 degrees, its tip 49.969541 ft below its head. A depth below it is named in the
// digits that tell it from the tip's, which the block gives with the tip along the pile.
TEST(PYOutputDepths, DepthBelowTheTipIsErrorThirty) {
  // At a batter of -2 degrees, the tip lies 50 cos(2°) = 49.969541 ft down. A depth of 50 is told
  // apart from it at two decimals (50.00 against 49.97), but 49.971 needs three (49.971 against
  // 49.970). At a batter of 0, the tip's vertical depth is its length, and only the first tail
  // line is expected.
  const Lines head = {"**** Input Data Error No. 30 ****",
                      "",
                      "",
                      "Problem:  Printing of a p-y curve was specified below the pile tip.",
                      "",
                      "",
                      "Solution:  Specify printing depths only for depths above the pile tip.",
                      "",
                      ""};
  const struct {
    double batter, depth;
    Lines tail;
  } cases[] = {
      {-2.0,
       50.0,
       {"Input Point 3 at 50.00 ft was not printed because it is below the pile tip.",
        "The tip of the pile lies at a vertical depth of 49.97 ft below the pile head",
        "(50.000000 ft along the pile at a batter of -2.000000 degrees)."}},
      {-2.0,
       49.971,
       {"Input Point 3 at 49.971 ft was not printed because it is below the pile tip.",
        "The tip of the pile lies at a vertical depth of 49.970 ft below the pile head",
        "(50.000000 ft along the pile at a batter of -2.000000 degrees)."}},
      {0.0, 50.001, {"Input Point 3 at 50.001 ft was not printed because it is below the pile tip."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.depth);
    Read_Lateral_Us();
    // The batter is kept both in radians and in degrees, so both are set together for the case.
    rd_Pile_Batter = Radians(c.batter);
    rd_Pile_Batter_Degrees = c.batter;
    Set_Depths({10.0, 20.0, c.depth});
    const Captured out = Capture([] { Echo_PY_Output_Depths(); });
    Lines block = head;
    block.insert(block.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(i_Error_Number, 130);
    EXPECT_EQ(out.messages, block);
    ASSERT_GE(out.report.size(), 5 + block.size());
    EXPECT_EQ(Lines(out.report.begin() + 5, out.report.begin() + 5 + static_cast<long>(block.size())), block);
    // The depth below the tip is dropped from the table, leaving the two accepted depths.
    EXPECT_EQ(g_PYOutputDepths.i_Num_PY_Output_Depths, 2);
  }
}

TEST(PYOutputDepths, DepthAboveTheGroundIsErrorTwentyNine) {
  // The single soil layer's line puts its top at 5.0 ft. The first printing depth, 2.0 ft,
  // therefore lies above the ground surface.
  Read_Input(Echo_Input("Units USCS\nComputeEIOnly NO\nPrintPYCurves YES\n" + kLateralControls,
                        "SECTIONS\n1\n1\n11\n50.0\n2\n29000000.0\n24.0\n24.0\n452.39\n452.39\n16286.0\n16286.0\n"
                        "SOIL LAYERS\n1\n1 5.0 60.0\n60.0 500.0 0.02\n60.0 500.0 0.02\n"
                        "LOADING\n1\n1 1 1000.0 0.0 0.0 1\nDEPTHS OF PRINTED P-Y CURVES\n2\n1 2.0\n2 10.0\n"));
  const Captured out = Capture([] { Echo_PY_Output_Depths(); });
  EXPECT_EQ(i_Error_Number, 129);
  EXPECT_EQ(out.messages, (Lines{"**** Input Data Error No. 29 ****", "",
                                 "Problem:  A depth above the ground surface was specified for the printing",
                                 "of a p-y curve.", "", "Solution:  Specify a depth between the ground surface and pile tip.",
                                 ""}));
  // The report gives the same block as the messages with other wrapping and spacing, so each
  // version is compared in full.
  EXPECT_EQ(Lines(out.report.begin() + 5, out.report.begin() + 12),
            (Lines{"**** Input Data Error No. 29 ****", "",
                   "Problem:  A depth above the ground surface was specified for the printing ",
                   "          of a p-y curve.", "", "Solution: Specify a depth between the ground surface and pile tip.",
                   ""}));
  // After the error, printing of p-y curves is turned off.
  EXPECT_EQ(g_Options.ib_PrintPYCurves, 0);
}

TEST(PYOutputDepths, AcceptedDepthsDecideWhetherCurvesArePrinted) {
  Read_Lateral_Us();
  // An empty depth table turns both forms of the print switch off.
  Set_Depths({});
  Capture([] { Echo_PY_Output_Depths(); });
  EXPECT_EQ(g_Options.ib_PrintPYCurves, 0);
  EXPECT_FALSE(g_Options.b_PrintPYCurves);

  // The ground surface and the tip's vertical depth, 50 ft along the pile at -2 degrees.
  Set_Depths({0.0, 50.0 * std::cos(rd_Pile_Batter)});
  // Both ends of the allowed range are accepted: depth 0 and exactly the tip's vertical depth.
  // Both depths are kept, and printing is switched on.
  const Captured out = Capture([] { Echo_PY_Output_Depths(); });
  EXPECT_EQ(g_Options.ib_PrintPYCurves, 1);
  EXPECT_TRUE(g_Options.b_PrintPYCurves);
  EXPECT_EQ(g_PYOutputDepths.i_Num_PY_Output_Depths, 2);
  EXPECT_EQ(Body(out)[0], "Lateral load-transfer (p-y) curves are computed and output at 2 depths.");
}

}  // namespace
}  // namespace tarno::test
