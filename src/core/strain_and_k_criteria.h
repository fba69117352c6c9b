// The p-y criteria whose property lines give a cohesion, the strain eps50 and the subgrade
// modulus k: the one list of them, which the checks of the input values ask (a value is
// judged where the layer's criterion reads it) and the layer-end defaults follow (an end
// typed 0 takes its criterion's default of the values that the criterion reads).
#pragma once

#include <cstdint>

#include "model/soil_keywords.h"

namespace tarno {

// Whether the p-y criterion of a layer (its soil keyword index) gives a cohesion c on its
// property lines: the five clay criteria (soft clay, soft clay with J, stiff clay with and
// without free water, with k) and cemented c-phi soil. (The rock criteria's qu in the same
// field is a strength that their reader judges.)
constexpr bool Reads_Cohesion(int32_t criterion) {
  switch (criterion) {
    case kSoftClay:
    case kStiffClayBelowWater:
    case kStiffClayAboveWater:
    case kStiffClayWithK:
    case kCementedSilt:
    case kSoftClayWithJ: return true;
    default: return false;
  }
}

// Whether the p-y criterion of a layer reads eps50: every criterion that gives a cohesion
// (cemented c-phi soil reads it and does not use it), and hybrid liquefied sand.
constexpr bool Reads_Epsilon50(int32_t criterion) {
  return Reads_Cohesion(criterion) || criterion == kHybridLiquefiedSand;
}

// Whether the p-y criterion of a layer (its soil keyword index) reads a subgrade modulus
// k, whose 0 takes the criterion's default: stiff clay with free water, stiff clay with k,
// the two sands (Reese and API) and cemented c-phi soil. (Weak rock's Eir, in the same
// field of the property lines, is not a k.)
constexpr bool Reads_Subgrade_Modulus(int32_t criterion) {
  switch (criterion) {
    case kStiffClayBelowWater:
    case kStiffClayWithK:
    case kSand:
    case kApiSand:
    case kCementedSilt: return true;
    default: return false;
  }
}

}  // namespace tarno
