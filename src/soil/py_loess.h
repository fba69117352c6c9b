// The loess model's cone tip resistance at a depth, which the layering correction uses
// for loess layers as well.
#pragma once

#include <cstdint>

namespace tarno {

// qc at depth x inside layer c, linear between the layer's two property points (the top
// value in a layer of no thickness), also left in the curve's scratch values with the two
// point numbers. The unit system u plays no part.
double fn_Qc_at_Depth_X(int32_t c, int32_t u, double x);

// The number of cycles of the loess resistance: 1 under static loading; under cyclic
// loading the input number, taken as 1 when its magnitude is below 1 (the logarithm would
// make the resistance zero or negative).
double Loess_Number_of_Cycles();

// The ultimate resistance of loess from qc at vertical depth x below the pile head (the
// depth that chose the layer), for a pile of diameter b: qc scaled from 0.5 at the pile
// head to 1 at 2 b, p_u0 = 0.409 qc and p_u = b p_u0 / (1 + 0.24 ln |cycles|).
struct LoessResistance {
  bool adjusted = false;  // x lies above 2 b
  double qc_adj = 0;
  double p_u0 = 0;
  double p_u = 0;
};
LoessResistance Loess_Ultimate_Resistance(double qc, double x, double b, double cycles);

}  // namespace tarno
