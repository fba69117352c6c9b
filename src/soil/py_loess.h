// The loess model's cone tip resistance at a depth, which the layering correction uses
// for loess layers as well.
#pragma once

#include <cstdint>

namespace tarno {

// qc at depth x inside layer c, linear between the layer's two property points (the top
// value in a layer of no thickness), also left in the curve's scratch values with the two
// point numbers. The unit system u plays no part.
double fn_Qc_at_Depth_X(int32_t c, int32_t u, double x);

}  // namespace tarno
