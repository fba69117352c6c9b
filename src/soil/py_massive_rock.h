// The massive-rock properties of a layer at a depth, each linear between the layer's top
// point 2c-1 and its bottom point 2c. A depth outside the layer, a layer of no thickness
// or a value out of its range stops the run with its input error (stored directly, 100
// plus its number), writes the block to the report and the run-time message file and
// gives 0.
#pragma once

#include <cstdint>

namespace tarno {

// Poisson's ratio: input errors 83 (depth outside the layer), 84 (no thickness), 85
// (ratio <= 0) and 86 (ratio >= 0.5).
double fn_Poissons_Ratio_at_Depth_X(int32_t c, double x);

// The rock mass modulus of the input (0 when it is to be computed): input errors 87
// (depth outside the layer), 88 (no thickness) and 89 (modulus < 0).
double fn_Rock_Mass_Modulus_at_Depth_X(int32_t c, double x);

// The Hoek-Brown constant mi and the geological strength index of layer c: the values of
// its top point.
double fn_HB_mi_of_Layer(int32_t c);
double fn_HB_GSI_of_Layer(int32_t c);

}  // namespace tarno
