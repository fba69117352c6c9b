// The soil profile's layers and the layering correction's equivalent depths.
#pragma once

#include <cstdint>

#include "model/table.h"

namespace tarno {

inline constexpr int32_t kMaxLayers = 40;

// Value of an equivalent top depth that the layering correction has not computed yet.
inline constexpr double kEquivDepthNotComputed = -12345.0;

struct SoilLayers {
  Table1<double, kMaxLayers> rd_Equiv_Top_Depth{};
  Table1<bool, kMaxLayers> b_Layer_Below_Rock{};
};

inline SoilLayers g_Layers;

// The J value of the clay criteria.
inline double rd_J_Default = 0.5;

}  // namespace tarno
