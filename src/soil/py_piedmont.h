// The initial p-y modulus of a Piedmont residual-soil layer from its field test.
#pragma once

#include <cstdint>

namespace tarno {

// E_py at depth x inside layer c for unit system u (1 US customary, psi/in; 2 SI, kPa/m),
// from the layer's field test value linear between its two property points (the top
// value in a layer of no thickness); 0 for a test type outside 1 to 4 or another unit
// system. Leaves the two point numbers, the test type and the test value (0 for an
// unknown test) in the curve's scratch values.
double fn_Initial_PY_Modulus_at_Depth_X(int32_t c, int32_t u, double x);

}  // namespace tarno
