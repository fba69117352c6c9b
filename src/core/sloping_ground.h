// The sloping-ground factors F1 and F2 that the clay and cemented models apply to their
// ultimate resistance, and the criteria that read them: the models take the pair from
// here, and the check of the effective slope at the END of the input asks the same list.
#pragma once

#include <cstdint>

namespace tarno {

// The effective slope, in degrees either way, from which F2 is infinite (at 45 degrees,
// where cos(t + 45 degrees) is 0) or negative (beyond): no layer whose criterion reads
// the factors can lie under a slope as steep as this.
inline constexpr double kSlopingGroundFactorLimit = 45.0;

// Whether the clay and cemented models can lie under the effective slope of a ground
// slope and a pile batter given in degrees: the slope less the batter, formed and
// compared in degrees, lies within kSlopingGroundFactorLimit either way. Every pair whose
// difference is 45 degrees meets the limit exactly (slope 46 with batter 1 as slope 45
// with batter 0), as the radians of the two angles would not: the radians of 46 less
// those of 1 fall below the radians of 45.
bool Sloping_Ground_Factors_Defined(double slope_degrees, double batter_degrees);

// Whether the p-y criterion of a layer (its soil keyword index) reads F1 and F2: the five
// clay criteria (soft clay, soft clay with J, stiff clay with and without free water,
// with k) and cemented c-phi soil, whose cohesive part is the soft clay's.
bool Reads_Sloping_Ground_Factors(int32_t criterion);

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
