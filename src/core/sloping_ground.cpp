/*
 * Holds the criteria lists that decide which layers read the slope factors, plus the numeric side
 * of the sloping-ground check: the effective slope, its test against the limit with a tolerance
 * scaled to the inputs, and a one-entry cache of F1 and F2.
 */
#include "core/sloping_ground.h"

#include <cmath>

#include "core/angles.h"
#include "model/soil_keywords.h"

namespace tarno {

bool Reads_Sloping_Ground_Factors(int32_t criterion) {
  switch (criterion) {
    case kSoftClay:
    case kStiffClayBelowWater:
    case kStiffClayAboveWater:
    case kStiffClayWithK:
    case kSoftClayWithJ:
    case kCementedSilt: return true;
    default: return false;
  }
}

bool Reads_Ground_Slope(int32_t criterion) {
  return Reads_Sloping_Ground_Factors(criterion) || criterion == kSand || criterion == kApiSand;
}

EffectiveSlope Effective_Slope(double slope_degrees, double batter_degrees) {
  const double degrees = slope_degrees - batter_degrees;
  return {degrees, Radians(degrees)};
}

// Example: slope 64.1 and batter 19.1 give 44.99999999999999; the unit of 64.1 is about 1.4e-14,
// so the bound is 45 less about 5.7e-14, and the slope reaches the limit. Because the test is a
// negated less-than, a NaN slope reaches it too.
bool Effective_Slope_Reaches(double effective_degrees, double limit, double slope_degrees, double batter_degrees) {
  // Four units in the last place: the two angles' rounding to binary and that of their
  // difference come to one and a half at most.
  constexpr double kUnits = 4;
  const double larger = std::fmax(std::fabs(slope_degrees), std::fabs(batter_degrees));
  const double unit = std::nextafter(larger, HUGE_VAL) - larger;
  return !(std::fabs(effective_degrees) < limit - kUnits * unit);
}

bool Sloping_Ground_Factors_Defined(double effective_degrees, double slope_degrees, double batter_degrees) {
  return !Effective_Slope_Reaches(effective_degrees, kSlopingGroundFactorLimit, slope_degrees, batter_degrees);
}

const SlopingGroundFactorPair& Sloping_Ground_Factor_Pair(double slope, double cos45) {
  static SlopingGroundFactorPair last;
  static double last_slope = 0, last_cos45 = 0;
  static bool formed = false;
  // Negated equality makes a NaN slope form the pair again on every call; formed forces the first
  // call to form it even for a zero slope.
  if (!formed || !(last_slope == slope) || !(last_cos45 == cos45)) {
    const double t = std::fabs(slope);
    last_slope = slope;
    last_cos45 = cos45;
    last.f1 = 1 / (1 + std::tan(t));
    last.f2 = std::cos(t) * cos45 / std::cos(t + kQuarterPi);
    formed = true;
  }
  return last;
}

}  // namespace tarno
