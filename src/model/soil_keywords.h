// The soil keyword table: a layer's criterion index k selects entry k, and every p-y
// dispatcher compares the layer's entry with the model keywords.
#pragma once

#include <cstdint>

#include "model/fixed_text.h"
#include "model/table.h"

namespace tarno {

inline constinit Table1<FixedText<10>, 20> s_Soil_Keyword{};

// The index of a layer's criterion: its keyword's entry in the soil keyword table.
enum SoilCriterion : int32_t {
  kSoftClay = 1,
  kStiffClayBelowWater = 2,
  kStiffClayAboveWater = 3,
  kStiffClayWithK = 4,
  kSand = 5,
  kApiSand = 6,
  kLiquefiedSand = 7,
  kWeakRock = 8,
  kVuggyLimestone = 9,
  kPiedmont = 10,
  kCementedSilt = 11,
  kLoess = 12,
  kElasticSubgrade = 13,
  kUserPY = 14,
  kSoftClayWithJ = 15,
  kMassiveRock = 16,
  kHybridLiquefiedSand = 17,
  kFrozenSoil = 18,
};

}  // namespace tarno
