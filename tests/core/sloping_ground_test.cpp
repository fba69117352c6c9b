// The effective slope of a ground slope and a pile batter, formed once, and the limits it
// is compared with: a pair whose difference is the limit as typed meets it, whatever the
// binary rounding of its decimals.

#include "core/sloping_ground.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/angles.h"

namespace tarno {
namespace {

TEST(EffectiveSlopeLimits, TheEffectiveSlopeIsFormedOnceInDegreesAndHeldInRadiansToo) {
  const EffectiveSlope e = Effective_Slope(64.1, 19.1);
  EXPECT_EQ(e.degrees, 64.1 - 19.1);
  EXPECT_EQ(e.radians, Radians(64.1 - 19.1));
  EXPECT_LT(e.degrees, 45.0);  // 44.99999999999999: the rounding the limits allow for
  EXPECT_EQ(Effective_Slope(10.0, 30.0).degrees, -20.0);
}

TEST(EffectiveSlopeLimits, APairOfTheLimitAsTypedReachesIt) {
  struct Case {
    double slope, batter, limit;
    bool reaches;
  };
  const Case cases[] = {
      {45.0, 0.0, 45, true},         {-45.0, 0.0, 45, true},       {46.0, 1.0, 45, true},
      {64.1, 19.1, 45, true},        {66.1, 21.1, 45, true},       {-19.1, -64.1, 45, true},
      {64.59, 19.59, 45, true},      {89.9, 0.0, 45, true},        {45.0, -45.0, 90, true},
      {80.1, -9.9, 90, true},        {44.99, 0.0, 45, false},      {64.09, 19.1, 45, false},
      {-21.11, -66.1, 45, false},    {0.0, 0.0, 45, false},        {89.99, 0.0, 90, false},
      // Within a unit in the last place of 45 counts as on it; 1e-12 below does not.
      {std::nextafter(45.0, 0.0), 0.0, 45, true}, {45.0 - 1e-12, 0.0, 45, false},
  };
  for (const Case& c : cases) {
    const double effective = Effective_Slope(c.slope, c.batter).degrees;
    EXPECT_EQ(Effective_Slope_Reaches(effective, c.limit, c.slope, c.batter), c.reaches)
        << c.slope << " / " << c.batter << " against " << c.limit;
    if (c.limit == kSlopingGroundFactorLimit) {
      EXPECT_EQ(Sloping_Ground_Factors_Defined(effective, c.slope, c.batter), !c.reaches) << c.slope << " / " << c.batter;
    }
  }
}

// Where the factors are defined, F2 = cos t cos 45 / cos(t + 45 degrees) is a number
// above 0 for either constant of cos 45, up to the largest effective slope that passes.
TEST(EffectiveSlopeLimits, TheFactorsAreNumbersAboveZeroUpToTheLimit) {
  double below = 45.0;
  while (!Sloping_Ground_Factors_Defined(below, below, 0.0)) below = std::nextafter(below, 0.0);
  EXPECT_GT(below, 45.0 - 1e-13);
  for (const double cos45 : {kCos45, kCos45To11Digits})
    for (const double degrees : {0.0, 30.0, -30.0, 44.99, below, -below}) {
      const SlopingGroundFactorPair& f = Sloping_Ground_Factor_Pair(Effective_Slope(degrees, 0.0).radians, cos45);
      EXPECT_TRUE(std::isfinite(f.f2) && f.f2 > 0) << degrees;
      EXPECT_TRUE(std::isfinite(f.f1) && f.f1 > 0) << degrees;
    }
}

}  // namespace
}  // namespace tarno
