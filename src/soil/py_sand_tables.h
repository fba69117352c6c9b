// Pieces of the sand criteria that the cemented c-phi model and the layering
// correction use as well: the depth coefficients A and B of the Reese sand
// curves (as tables and as polynomial fits), the earth-pressure coefficients of
// a friction angle, the API sand coefficients C1, C2 and C3, the default
// subgrade modulus of sand, and the lines that explain a ground slope steeper
// than the friction angle.
#pragma once

#include <array>
#include <cstdint>

#include "soil/py_site.h"

namespace tarno {

class TextFile;

// Ten points of a coefficient against the depth ratio H/b (index 0 is the first
// point).
using DepthRatioTable = std::array<double, 10>;

inline constexpr DepthRatioTable kSandDepthRatios = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
inline constexpr DepthRatioTable kSandA_Static = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88};
inline constexpr DepthRatioTable kSandB_Static = {2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.50, 0.50};
inline constexpr DepthRatioTable kSandA_Cyclic = {0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.90, 0.88, 0.88};
inline constexpr DepthRatioTable kSandB_Cyclic = {0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.70, 0.55, 0.55, 0.55};

// The A and B tables of static or cyclic loading.
struct SandABTables {
  const DepthRatioTable &a;
  const DepthRatioTable &b;
};
SandABTables Sand_AB_Tables(bool cyclic);

// The coefficient at the depth ratio r = x / b: the last value beyond the last
// ratio, else linear on the segment whose upper ratio is the first one above r
// (the last segment when there is none); a ratio below the first extends the
// first segment. The ratios must be ascending.
double fn_Coefficient_at_Depth_Ratio(double x, double b, const DepthRatioTable &values, const DepthRatioTable &ratios);

// A and B of the Reese sand criterion as polynomial fits of the depth ratio x /
// b, constant beyond 4.5 (the form the layering correction uses).
void Compute_Sand_AB_Coefficients(double x, double b, bool cyclic, double &a, double &b_coefficient);

// The earth-pressure values of a friction angle phi (radians): alpha = phi/2,
// beta = pi/4 + phi/2, K0 = 0.4, Ka = tan^2(pi/4 - phi/2), Kp = tan^2(beta).
struct SandEarthPressure {
  double phi = 0;
  double alpha = 0;
  double beta = 0;
  double k0 = 0;
  double ka = 0;
  double kp = 0;
};
SandEarthPressure Sand_Earth_Pressure(double phi);

// The API sand coefficients with the active coefficient ka (the level-ground
// Ka, or Ka' on a slope for C2 and C3):
//   C1 = tan(beta) [Kp tan(alpha) + K0 (tan(phi) sin(beta) (1/cos(alpha) + 1) -
//   tan(alpha))] C2 = Kp - ka,  C3 = Kp^2 (Kp + K0 tan(phi)) - ka.
struct APISandCoefficients {
  double c1 = 0;
  double c2 = 0;
  double c3 = 0;
};
APISandCoefficients API_Sand_Coefficients(const SandEarthPressure &e, double ka);

// Whether soil of effective unit weight gamma (in the run's units) lies below
// the water table by a limit given in lb/in3: in SI runs the limit is the same
// unit weight in kN/m3, so that a US customary input and its SI twin fall on
// the same side. A unit weight at the limit counts as below.
bool Is_Below_Water_Table(double gamma, double limit_pci, bool si);

// The default initial subgrade modulus of sand (force per length cubed) from
// the friction angle phi (radians) and the average effective unit weight, below
// or above the water table by the unit weight (up to 0.045 lb/in3, 77.76 pcf,
// counts as below). Unit system 3 (generic units) stops with runtime error 13
// and gives 0; any other system but 1 and 2 gives 0. The caller tests Failed().
double fn_API_Default_k(double phi, double gamma, int32_t unit_system);

// False, with input error 93, when the subgrade modulus k at vertical depth xv
// of layer c is negative (a positive top value over a negative bottom value):
// the curve would pull the pile towards the soil.
bool Check_Subgrade_Modulus(int32_t c, double xv, double k);

// The sand soil at a curve's depth: the mean effective unit weight from the
// surface and the friction angle (also left in g_PYWork), and the layer's
// subgrade modulus.
struct SandSoil {
  double gamma = 0;
  double phi_deg = 0;
  double phi = 0;  // radians
  double k = 0;
  // The layer gives no subgrade modulus (top value <= 0): both of its values
  // are set to 0 for the rest of the run and k is 0 here, for the caller's
  // default.
  bool default_k = false;
};

// The unit weight and friction angle at the site's vertical depth (false when
// either function fails); the subgrade modulus of layer c there (false on input
// error 93).
bool Sand_Soil_at_Depth(const PYSite &s, SandSoil &soil);
bool Sand_Subgrade_Modulus(int32_t c, double xv, SandSoil &soil);

// Whether the effective slope (rd_Effective_Slope_Degrees, either way) reaches a friction
// angle of phi_degrees: the slope on which the sands and cemented c-phi soil decide.
bool Effective_Slope_Reaches_Friction_Angle(double phi_degrees);

}  // namespace tarno
