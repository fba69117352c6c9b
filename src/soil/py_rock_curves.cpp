/*
 * Builds the initial-modulus rule and interpolates a layer property linearly between the profile's
 * top and bottom depth points of that layer.
 */
#include "soil/py_rock_curves.h"

#include "soil/soil_properties.h"

namespace tarno {

SmallDeflectionRule Initial_Modulus_Rule(double modulus) {
  return {SmallDeflectionRule::Test::Below, kInitialModulusDeflection, modulus,
          SmallDeflectionRule::Multipliers::YOnly};
}

double fn_Layer_Value_at_Depth_X(const Table1<double, kMaxSoilPoints>& v, int32_t c, double x) {
  const Table1<double, kMaxSoilPoints>& d = g_SoilProfile.rd_SoilData_Depth;
  const double d1 = d(2 * c - 1);
  const double d2 = d(2 * c);
  // Equal depths leave no span to interpolate over, so the top value is returned.
  if (d2 == d1) return v(2 * c - 1);
  return fn_Value_Between(d1, d2, v(2 * c - 1), v(2 * c), x);
}

}  // namespace tarno
