#include "core/vertical_depth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/units.h"
#include "model/analysis_options.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "model/soil_side.h"

namespace tarno {
namespace {

// The state that the comparisons read, put back when a test ends.
class SoilSideDepths : public ::testing::Test {
 protected:
  void SetUp() override {
    units_ = g_Options.IUNITS;
    converted_ = b_Units_Converted;
    batter_ = rd_Pile_Batter;
    length_ = g_Pile.rd_Pile_Length;
  }
  void TearDown() override {
    g_Options.IUNITS = units_;
    b_Units_Converted = converted_;
    rd_Pile_Batter = batter_;
    g_Pile.rd_Pile_Length = length_;
  }

 private:
  int32_t units_ = 0;
  bool converted_ = false;
  double batter_ = 0, length_ = 0;
};

// A 70 ft pile at a batter of 30 degrees either way, and at none: a depth within a few
// units in the last place of the tip's vertical depth lies at it, one beyond that above or
// below it; the comparison decides alike on the depths in feet as typed and in inches as
// the analysis holds them.
TEST_F(SoilSideDepths, ADepthWithinTheLastPlaceOfTheTipLiesAtItInFeetAndInInches) {
  g_Options.IUNITS = g_Run.i_Units_USCS;
  for (const double degrees : {30.0, -30.0, 0.0}) {
    rd_Pile_Batter = degrees * std::numbers::pi / 180;
    g_Pile.rd_Pile_Length = 70.0;
    b_Units_Converted = false;
    const double tip = fn_Pile_Tip_Vertical_Depth();
    EXPECT_EQ(tip, 70.0 * std::cos(rd_Pile_Batter));
    const auto ulps = [tip](int n) {
      double v = tip;
      for (int i = 0; i < std::abs(n); ++i) v = std::nextafter(v, n < 0 ? 0.0 : 100.0);
      return v;
    };
    struct Case {
      double v;
      int where;  // -1 above the tip, 0 at it, 1 below it
    };
    const Case cases[] = {{tip, 0},        {ulps(1), 0},         {ulps(-1), 0},        {ulps(3), 0},
                          {ulps(-3), 0},   {ulps(16), 1},        {ulps(-16), -1},      {tip + 1e-10, 1},
                          {tip - 1e-10, -1}, {65.0, tip < 65 ? 1 : -1}, {0.0, -1}};
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << degrees << " degrees, " << c.v - tip << " ft from the tip");
      for (const bool converted : {false, true}) {
        b_Units_Converted = converted;
        g_Pile.rd_Pile_Length = converted ? 70.0 * kInchesPerFoot : 70.0;
        const double v = converted ? c.v * kInchesPerFoot : c.v;
        EXPECT_EQ(fn_Above_Pile_Tip(v), c.where < 0) << converted;
        EXPECT_EQ(fn_Below_Pile_Tip(v), c.where > 0) << converted;
        if (c.where == 0) {
          EXPECT_EQ(fn_Depth_Below_Pile_Tip(v), 0.0) << converted;
        }
      }
    }
  }
  // The head lies at the vertical depth 0, and depths along the pile and vertical depths
  // are one another's images under the batter.
  rd_Pile_Batter = 30 * std::numbers::pi / 180;
  EXPECT_EQ(fn_Vertical_Depth_of_Pile_Point(0.0), 0.0);
  EXPECT_NEAR(fn_Pile_Depth_at_Vertical_Depth(fn_Vertical_Depth_of_Pile_Point(70.0)), 70.0, 1e-12);
}

}  // namespace
}  // namespace tarno
