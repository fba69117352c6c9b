// The ultimate lateral resistances of the layering correction on level ground, one per
// criterion, shared by the equivalent-depth search (which takes the true depth for both
// depths) and the layer integrals. The clay forms never divide by the cohesion, so a
// layer that starts at zero strength has a resistance at every depth.
#pragma once

#include <cstdint>

#include "soil/py_models.h"

namespace tarno {

// The static soft clay curve's value at 3 y50 as a fraction of pu, 0.5 x 3^(1/3): the
// cyclic reduction of the soft clay resistance.
inline constexpr double kSoftClayCyclicFactor = 0.7211247851537042;

// The p-y model of layer c's keyword; kPYModelCount for a keyword that has none.
PYModel fn_Layer_PY_Model(int32_t c);

// The pile and the depths of one resistance.
struct LayerResistanceDepth {
  double b = 0;      // pile diameter
  double gamma = 0;  // average effective unit weight from the ground surface
  double zt = 0;     // true depth below the ground surface: the unit-weight terms
  double ze = 0;     // equivalent depth below the ground surface: the bearing terms
};

// The smaller of a and b (b when a is not a number).
double Smaller(double a, double b);

// Soft clay and stiff clay without free water, static: the smaller of
// c b (3 + j ze / b) + gamma zt b and 9 c b.
double Layer_Clay_Resistance(const LayerResistanceDepth& d, double c, double j);

// Stiff clay with free water: pc = the smaller of (2 c + gamma zt) b + 2.83 c ze and
// 11 c b, times 1.224744872 sqrt(As) - 0.411 - 0.75 As static, or
// 0.936 Ac - 0.4182 As cyclic, with As and Ac at ze / b. c is the layer's own cohesion,
// in the wedge and in the flow around the pile alike.
double Layer_Stiff_Clay_Free_Water_Resistance(const LayerResistanceDepth& d, double c, bool cyclic);

// Reese sand: A min(Pst, Psd), the wedge over the equivalent depth with the leading
// factor gamma zt, A from the polynomial fits at ze / b. phi in radians.
double Layer_Sand_Resistance(const LayerResistanceDepth& d, double phi, bool cyclic);

// API sand: A min(gamma zt (C1 ze + C2 b), C3 gamma b zt), A = max(0.9, 3 - 0.8 zt / b),
// or 0.9 with the cyclic coefficient.
double Layer_API_Sand_Resistance(const LayerResistanceDepth& d, double phi, bool cyclic_coefficient);

// Cemented c-phi soil, its frictional part alone: A min(gamma ze (C1 ze + C2 b),
// C3 gamma b zt), A from the sand table of the loading at ze / b.
double Layer_Cemented_Silt_Resistance(const LayerResistanceDepth& d, double phi, bool cyclic);

}  // namespace tarno
