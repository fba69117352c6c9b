// Sloping ground: the factor pair of the clay and cemented models on their ultimate
// resistance, and the sloped Reese wedge of the sand and cemented models. Both read the
// effective slope (rd_Effective_Slope, radians, signed) and take the direction deflection
// of the site (the node deflection, not reduced by the soil movement).
#pragma once

#include "soil/py_site.h"

namespace tarno {

// How a clay model chooses between F1 = 1 / (1 + tan t) and
// F2 = cos t x cos45 / cos(t + pi/4), t = |effective slope|. The positive-y factor is F1
// on a positive slope (above 1e-20), else F2; the negative-y factor is the other one.
//   A: the positive-y factor for a deflection above 1e-20, the negative-y factor below
//      -1e-20, 1 between.
//   B: the positive-y factor above 1e-20, the negative-y factor below 1e-20 (a zero
//      deflection counts as negative), 1 at exactly 1e-20.
// Print mode takes the positive-y factor under both rules.
enum class SlopeRule { A, B };

struct SlopeFactors {
  double positive = 1;
  double negative = 1;
  double applied = 1;   // the factor for the site's deflection
  bool sloped = false;  // t > 1e-20: the factor applies
  double factor() const { return sloped ? applied : 1.0; }
};

// cos45 is the model's own constant for cos 45 degrees. The pair is that of
// core/sloping_ground.h: F2 is finite and positive for t below 45 degrees, which the
// checks at the END of the input hold under every layer whose criterion reads the
// factors (Reads_Sloping_Ground_Factors).
SlopeFactors Sloping_Ground_Factors(SlopeRule rule, double cos45, const PYSite& s);

// What Sloping_Ground_Factors reads of the site's deflection, as the side of a depth
// record (soil/py_site.h): 0 where the factor does not apply, else 1 for the positive-y
// factor, 2 for the negative-y factor and 3 for 1.
int32_t Slope_Factor_Side(SlopeRule rule, const PYSite& s);

// The three ways the wedge resistance is modified on a slope. With T = tan t tan(beta),
// D = 1 + T when the deflection and the slope lie on the same side, else 1 - T, and
// F = 4 s^3 - 3 s^2 + 1 with s = T / D:
//   Sand:         sloped when t > 1e-15; each side positive above 1e-14; the flow
//                 resistance replaces the wedge when D <= 1e-10 (and t > 1e-10).
//   APISand:      sloped when t > 1e-10; the deflection negative only below -1e-14, the
//                 slope positive above 1e-14; the flow resistance when D <= 1e-10.
//   CementedSilt: sloped when t > 1e-20; each side positive above 1e-14 and negative
//                 below it, D = 1 when either is exactly 1e-14; the flow resistance when
//                 D <= 1e-20.
enum class WedgeVariant { Sand, APISand, CementedSilt };

// The soil of a wedge: alpha = phi/2 and beta = pi/4 + phi/2 follow from phi (radians).
struct WedgeSoil {
  double gamma = 0;  // average effective unit weight
  double z = 0;      // depth below the ground surface (the leading factor)
  double h = 0;      // depth of the wedge (the bracket): the equivalent depth
  double b = 0;      // pile diameter
  double phi = 0;
  double k0 = 0;
  double ka_wedge = 0;  // active coefficient of the wedge (Ka' on a slope)
};

struct WedgeResistance {
  double pst = 0;
  bool sloped = false;
  double d = 1;
  double f = 1;
};

// Pst = gamma z [F K0 H tan(phi) sin(beta) / (tan(beta - phi) cos(alpha))
//               + (tan(beta) / tan(beta - phi)) (b / D + H tan(beta) tan(alpha) / D^2)
//               + F K0 H tan(beta) (tan(phi) sin(beta) - tan(alpha)) - Ka' b],
// with D = F = 1 on level ground; psd replaces it where the variant says so.
WedgeResistance Reese_Wedge_Resistance(WedgeVariant variant, const WedgeSoil& w, double yd, double psd);

// What Reese_Wedge_Resistance reads of the deflection yd, as the side of a depth record:
// 0 on level ground (as the variant counts it), else a number for each way it sets D.
int32_t Wedge_Side(WedgeVariant variant, double yd);

// Pst on level ground, D = F = 1, whatever the effective slope (the layering correction's
// resistance has no slope term).
double Reese_Level_Ground_Wedge_Resistance(const WedgeSoil& w);

// Flow around the pile: Psd = gamma z b [Ka (tan^8(beta) - 1) + K0 tan(phi) tan^4(beta)]
// with the level-ground active coefficient ka.
double Reese_Flow_Resistance(double gamma, double z, double b, double phi, double k0, double ka);

// The active coefficient of a wedge on a slope, cos t (cos t - r) / (cos t + r) with
// r = sqrt(cos^2 t - cos^2 phi), when t > 1e-10; the level-ground ka otherwise. The
// caller has stopped the run where cos^2 t - cos^2 phi < 1e-10.
double Sloped_Active_Coefficient(double phi, double ka);

}  // namespace tarno
