// Pieces that several of the rock and field-test p-y models share: the rule by which
// they store their initial modulus at a deflection of practically zero, and a property
// interpolated linearly through one layer.
#pragma once

#include <cstdint>

#include "model/soil_profile.h"
#include "soil/py_site.h"

namespace tarno {

// Below this curve deflection the vuggy-limestone, massive-rock and Piedmont models store
// their initial modulus divided by the y-multiplier; the p-multiplier does not apply.
inline constexpr double kInitialModulusDeflection = 1e-14;

SmallDeflectionRule Initial_Modulus_Rule(double modulus);

// The value of v at depth x inside layer c, linear between the layer's top point 2c-1 and
// its bottom point 2c; the top value when the layer has no thickness.
double fn_Layer_Value_at_Depth_X(const Table1<double, kMaxSoilPoints>& v, int32_t c, double x);

}  // namespace tarno
