/*
 * Forms the ultimate lateral resistance pu of each criterion at one depth, for the layering
 * correction's search and integrals. Each takes the smaller of a wedge and a flow expression
 * through Smaller, then scales it by a criterion factor. No state is kept between calls.
 */
#include "soil/layering_resistance.h"

#include <algorithm>
#include <cmath>

#include "soil/py_clay_curves.h"
#include "soil/py_sand_tables.h"
#include "soil/py_slope.h"

namespace tarno {

// The model is the entry's position in g_PY_Models, by pointer difference; no entry gives
// kPYModelCount, which the callers' switches send to their default.
PYModel fn_Layer_PY_Model(int32_t c) {
  const PYModelEntry* m = Find_PY_Model(c);
  return m == nullptr ? kPYModelCount : static_cast<PYModel>(m - g_PY_Models.data());
}

// A NaN in a fails the comparison and returns b; a NaN in b also returns b.
double Smaller(double a, double b) { return a < b ? a : b; }

double Layer_Clay_Resistance(const LayerResistanceDepth& d, double c, double j) {
  return Smaller(Matlock_Level_Ground_Resistance(c, d.gamma, j, d.b, d.zt, d.ze), 9 * c * d.b);
}

double Layer_Stiff_Clay_Free_Water_Resistance(const LayerResistanceDepth& d, double c, bool cyclic) {
  const double pc = Smaller((2 * c + d.gamma * d.zt) * d.b + 2.83 * c * d.ze, 11 * c * d.b);
  const double as = fn_As_at_Depth_Ratio(d.ze / d.b);
  if (!cyclic) return pc * (1.224744872 * std::sqrt(as) - 0.411 - 0.75 * as);
  return pc * (0.936 * fn_Ac_at_Depth_Ratio(d.ze / d.b) - 0.4182 * as);
}

double Layer_Sand_Resistance(const LayerResistanceDepth& d, double phi, bool cyclic) {
  const SandEarthPressure e = Sand_Earth_Pressure(phi);
  const WedgeSoil w{d.gamma, d.zt, d.ze, d.b, phi, e.k0, e.ka};
  const double pst = Reese_Level_Ground_Wedge_Resistance(w);
  const double psd = Reese_Flow_Resistance(d.gamma, d.zt, d.b, phi, e.k0, e.ka);
  double a = 0;
  double b_coefficient = 0;
  Compute_Sand_AB_Coefficients(d.ze, d.b, cyclic, a, b_coefficient);
  // Only the A coefficient is used; B is filled and dropped.
  return a * Smaller(pst, psd);
}

double Layer_API_Sand_Resistance(const LayerResistanceDepth& d, double phi, bool cyclic_coefficient) {
  const SandEarthPressure e = Sand_Earth_Pressure(phi);
  const APISandCoefficients k = API_Sand_Coefficients(e, e.ka);
  // Static example: zt / b = 1 gives 3 - 0.8 = 2.2; from zt / b = 2.625 down, the floor 0.9 holds.
  const double a = cyclic_coefficient ? 0.9 : std::max(0.9, 3 - 0.8 * d.zt / d.b);
  return a * Smaller(d.gamma * d.zt * (k.c1 * d.ze + k.c2 * d.b), k.c3 * d.gamma * d.b * d.zt);
}

double Layer_Cemented_Silt_Resistance(const LayerResistanceDepth& d, double phi, bool cyclic) {
  const SandEarthPressure e = Sand_Earth_Pressure(phi);
  const APISandCoefficients k = API_Sand_Coefficients(e, e.ka);
  const double a = fn_Coefficient_at_Depth_Ratio(d.ze, d.b, Sand_AB_Tables(cyclic).a, kSandDepthRatios);
  // Unlike API sand, the wedge's leading factor takes ze rather than zt.
  return a * Smaller(d.gamma * d.ze * (k.c1 * d.ze + k.c2 * d.b), k.c3 * d.gamma * d.b * d.zt);
}

}  // namespace tarno
