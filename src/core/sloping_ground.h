// The sloping-ground factors F1 and F2 that the clay and cemented models apply to their
// ultimate resistance, and the criteria that read them: the models take the pair from
// here, and the check of the effective slope at the END of the input asks the same list;
// and the criteria that read the slope at all, which the input echo asks.
#pragma once

#include <cstdint>

namespace tarno {

// The effective slope, in degrees either way, from which F2 is infinite (at 45 degrees,
// where cos(t + 45 degrees) is 0) or negative (beyond): no layer whose criterion reads
// the factors can lie under a slope as steep as this.
inline constexpr double kSlopingGroundFactorLimit = 45.0;

// The effective slope of a ground slope and a pile batter in degrees as the input gives
// them: the slope less the batter, formed once in degrees, and the same angle in radians.
// The checks of the input and the models read this one value.
struct EffectiveSlope {
  double degrees = 0;
  double radians = 0;
};
EffectiveSlope Effective_Slope(double slope_degrees, double batter_degrees);

// Whether the effective slope (degrees) of the slope and the batter given (degrees)
// reaches the limit either way. The difference of two angles typed with decimals is
// rounded in binary (64.1 less 19.1 is 44.99999999999999), so an effective slope within
// a few units in the last place of the larger of the two angles below the limit counts
// as on it: every pair whose difference is the limit as typed meets it, as slope 45 with
// batter 0 does, and every pair that passes lies clearly within it.
bool Effective_Slope_Reaches(double effective_degrees, double limit, double slope_degrees, double batter_degrees);

// Whether the clay and cemented models can lie under the effective slope (degrees) of a
// ground slope and a pile batter given in degrees: it does not reach
// kSlopingGroundFactorLimit either way (Effective_Slope_Reaches).
bool Sloping_Ground_Factors_Defined(double effective_degrees, double slope_degrees, double batter_degrees);

// Whether the p-y criterion of a layer (its soil keyword index) reads F1 and F2: the five
// clay criteria (soft clay, soft clay with J, stiff clay with and without free water,
// with k) and cemented c-phi soil, whose cohesive part is the soft clay's.
bool Reads_Sloping_Ground_Factors(int32_t criterion);

// Whether the p-y criterion of a layer (its soil keyword index) reads the effective
// slope at all: those that read F1 and F2, and the two sands (Reese and API), whose
// wedge resistance the slope changes. The other criteria take level ground whatever the
// slope.
bool Reads_Ground_Slope(int32_t criterion);

// F1 = 1 / (1 + tan t) and F2 = cos t x cos45 / cos(t + pi/4) of the effective slope
// (radians, signed; t is its magnitude), with a model's own constant for cos 45 degrees.
// A run has one slope, so the pair is formed again only when the slope or the constant
// differs from the last call's.
struct SlopingGroundFactorPair {
  double f1 = 1;
  double f2 = 1;
};
const SlopingGroundFactorPair& Sloping_Ground_Factor_Pair(double slope, double cos45);

}  // namespace tarno
