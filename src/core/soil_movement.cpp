/*
 * Reads one soil movement profile at a depth by linear interpolation between its points, which are
 * numbered from 1.
 */
#include "core/soil_movement.h"

#include <cmath>

#include "core/last_place.h"
#include "model/soil_side.h"

namespace tarno {

double fn_Soil_Movement_at_Depth(int32_t p, double d, double depth_factor) {
  if (p < 0 || p > kMaxLoadCases) return 0;
  const SoilMovementProfile& profile = g_SoilMovements;
  const int32_t points = profile.Points(p);
  if (points < 2) return 0;
  const auto z = [&](int32_t i) { return profile.rd_SoilMove_Depth(i, p) * depth_factor; };
  const auto v = [&](int32_t i) { return profile.rd_SoilMove_Value(i, p); };
  d = fn_On_Table_Ends(d, z(1), z(points));
  if (d < z(1) || d > z(points)) return 0;
  int32_t j = 2;
  while (j < points && z(j) < d) ++j;
  if (std::fabs(z(j) - z(j - 1)) < 1e-5) return (v(j - 1) + v(j)) / 2;
  return v(j - 1) + (d - z(j - 1)) * (v(j) - v(j - 1)) / (z(j) - z(j - 1));
}

}  // namespace tarno
