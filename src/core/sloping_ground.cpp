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

bool Sloping_Ground_Factors_Defined(double slope_degrees, double batter_degrees) {
  return std::fabs(slope_degrees - batter_degrees) < kSlopingGroundFactorLimit;
}

const SlopingGroundFactorPair& Sloping_Ground_Factor_Pair(double slope, double cos45) {
  static SlopingGroundFactorPair last;
  static double last_slope = 0, last_cos45 = 0;
  static bool formed = false;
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
