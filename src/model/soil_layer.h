// The soil profile's layers: the criterion and depths of every layer, the nodes it holds
// and the layering correction's equivalent depths.
#pragma once

#include <cstdint>

#include "model/table.h"

namespace tarno {

inline constexpr int32_t kMaxLayers = 40;
// The per-layer tables have room beyond the last usable layer, so that a loop that looks
// at the layer below the last one stays inside them.
inline constexpr int32_t kLayerTableSize = 80;

// Value of an equivalent top depth that the layering correction has not computed yet.
inline constexpr double kEquivDepthNotComputed = -12345.0;

struct SoilLayers {
  Table1<double, kMaxLayers> rd_Equiv_Top_Depth{};
  Table1<bool, kMaxLayers> b_Layer_Below_Rock{};

  int32_t i_Number_of_Layers = 0;
  // Index of the layer's keyword in s_Soil_Keyword (1 "SoftClay" .. 17 "HyLiqSnd").
  Table1<int32_t, kLayerTableSize> i_SoilLayer_py_Type{};
  Table1<double, kLayerTableSize> XLayerTop{};  // depths below the pile head
  Table1<double, kLayerTableSize> XLayerBottom{};
  // Modulus of subgrade reaction at the layer's top and bottom ("WeakRock": the initial
  // rock mass modulus).
  Table1<double, kLayerTableSize> rd_k_Top{};
  Table1<double, kLayerTableSize> rd_k_Bottom{};
  // First and last pile node in the layer.
  Table1<int32_t, kLayerTableSize> i_TopNodeInLayer{};
  Table1<int32_t, kLayerTableSize> i_BottomNodeInLayer{};
  // Resistance integrals of the layering correction: F0 over the layers above the layer,
  // F1 over the layer itself within the pile's length.
  Table1<double, kLayerTableSize> rd_F0_Integral{};
  Table1<double, kLayerTableSize> rd_F1_Integral{};
  // The layering correction's marks: the layer has the keyword index of the layer above;
  // the layer is the first rock layer or lies below it.
  Table1<bool, kMaxLayers> b_Same_Type_As_Above{};
  Table1<bool, kMaxLayers> b_Rock_Or_Below_Rock{};
};

inline constinit SoilLayers g_Layers;

// The J value of the clay criteria.
inline constinit double rd_J_Default = 0.5;

}  // namespace tarno
