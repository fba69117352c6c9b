// The angle constants: each is the double that the models and the section geometry took
// before it had one home, so that no result moves.

#include "core/angles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarno {
namespace {

TEST(Angles, TheDerivedConstantsAreTheDoublesOfTheirFormulas) {
  EXPECT_EQ(kQuarterPi, 0.7853981633974483);
  EXPECT_EQ(kPiOver64, 0.04908738521234052);
  EXPECT_EQ(kQuarterPi, std::atan(1.0));
  // cos 45 degrees to the last place, and its eleven significant digits.
  EXPECT_EQ(kCos45, std::sqrt(0.5));
  EXPECT_EQ(kCos45To11Digits, 0.70710678119);
  EXPECT_LT(std::fabs(kCos45To11Digits - kCos45), 0.5e-11);
  EXPECT_NE(kCos45To11Digits, kCos45);
}

TEST(Angles, DegreesAndRadians) {
  EXPECT_EQ(Radians(45.0), kQuarterPi);
  EXPECT_EQ(Radians(180.0), kPi);
  EXPECT_EQ(Degrees(kPi), 180.0);
  // An angle so large that pi or 180 times it overflows still converts.
  EXPECT_NEAR(Radians(1.7e308), 1.7e308 / 180 * kPi, 1e292);
  EXPECT_NEAR(Degrees(1e306), 1e306 / kPi * 180, 1e291);
}

}  // namespace
}  // namespace tarno
