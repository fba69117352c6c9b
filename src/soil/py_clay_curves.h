// Pieces that the clay p-y models share and that the layering correction reuses: the
// defaults chosen by the class of the cohesion (epsilon-50 and the subgrade modulus), the
// cohesion range warnings, the guards every clay model applies, the Matlock soft clay
// curve and the two depth-ratio coefficients of stiff clay with free water.
//
// Each model keeps its own constants: two tables below may look alike and still differ
// in their last digits, and each model uses its own.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "soil/py_print.h"
#include "soil/py_site.h"
#include "soil/py_slope.h"

namespace tarno {

// ---------------------------------------------------------------------------------------
// Values chosen by the cohesion.

// Three limits that split the undrained cohesion into four classes: class 0 below the
// first limit, class k from limit k-1 up to (not including) limit k, class 3 at or above
// the last. The limits are in psi in US customary runs and in kPa in any other unit
// system.
struct CohesionClasses {
  std::array<double, 3> us;
  std::array<double, 3> si;
};

// 0..3; a cohesion that is not a number falls in class 3.
int32_t Cohesion_Class(const CohesionClasses& classes, double c);

using ClassValues = std::array<double, 4>;

// A model's defaults for an epsilon-50 and a subgrade modulus that the input leaves at 0.
// The modulus is in pci in US customary runs and in kN/m3 otherwise.
struct ClayDefaults {
  CohesionClasses classes;
  ClassValues eps50;
  ClassValues k_static_us;
  ClassValues k_static_si;
  ClassValues k_cyclic_us;
  ClassValues k_cyclic_si;
};

double Default_Epsilon_50(const ClayDefaults& d, double c);

// The static or the cyclic column by the run's loading.
double Default_Subgrade_Modulus(const ClayDefaults& d, double c);

// Soft clay (with or without J): 500, 1000 and 4000 psf. No modulus defaults.
inline constexpr ClayDefaults kSoftClayDefaults{
    {{3.4722222222222223, 6.944444444444445, 27.77777777777778},
     {23.94012949016667, 47.88025898033334, 191.52103592133335}},
    {0.02, 0.01, 0.005, 0.004},
    {},
    {},
    {},
    {},
};

// Stiff clay with free water: 1000, 2000 and 4000 psf.
inline constexpr ClayDefaults kStiffClayFreeWaterDefaults{
    {{6.944444444444445, 13.88888888888889, 27.77777777777778},
     {47.88025898033334, 95.76051796066668, 191.52103592133335}},
    {0.011, 0.007, 0.005, 0.004},
    {250, 500, 1000, 2000},
    {67861.775, 135723.55, 271447.1, 542894.2},
    {100, 200, 400, 800},
    {27144.71, 54289.42, 108578.84, 217157.68},
};

// Stiff clay without free water (both forms): 1000, 2000 and 4000 psf.
inline constexpr ClayDefaults kStiffClayNoWaterDefaults{
    {{6.944444444444445, 13.88888888888889, 27.77777777777778}, {47.88025694, 95.76051388, 191.5210278}},
    {0.011, 0.007, 0.005, 0.004},
    {250, 500, 1000, 2000},
    {67861.8, 135723.6, 271447.2, 542894.4},
    {100, 200, 400, 800},
    {27144.71, 54289.4, 108578.9, 217157.7},
};

// ---------------------------------------------------------------------------------------
// Guards and warnings of the node loop.

// The warnings a model records for a cohesion below its low limit or above its high
// limit, in US customary runs (limits in psi) or otherwise (kPa). A warning number of 0
// means no such warning.
struct CohesionRangeWarnings {
  double us_low = 0;
  double us_high = 0;
  double si_low = 0;
  double si_high = 0;
  int32_t us_low_warning = 0;
  int32_t us_high_warning = 0;
  int32_t si_low_warning = 0;
  int32_t si_high_warning = 0;
};

// Records the warnings that the cohesion c meets, unless the depth lies on a layer
// interface (at_interface: b_AtNode straight after the cohesion was read). The value is
// used unchanged.
void Record_Cohesion_Range_Warnings(const CohesionRangeWarnings& w, double c, bool at_interface);

// A cohesion below 1e-10 at an index after the first of the layer's range: the clay
// models stop there. The first index may hold a zero cohesion (a profile that starts at
// zero strength at the ground surface).
bool Zero_Cohesion_Below_Layer_Top(int32_t i, double c);

// The number of cycles the clay curves and their reports use: 1 under static loading,
// else the run's number of cycles.
double Clay_Number_of_Cycles();

// ---------------------------------------------------------------------------------------
// Matlock soft clay.

// Transition depth xr = 6 c b / (c J + b gamma), raised to 2.5 b when smaller or without
// a value (no cohesion and no unit weight).
double Matlock_Transition_Depth(double c, double gamma, double j, double b);

// Bearing factor on level ground, Np = gamma z / c + 3 + J ze / b: the unit weight acts
// over the true depth z, the J term over the equivalent depth ze.
double Matlock_Bearing_Factor(double c, double gamma, double j, double b, double z, double ze);

// c b Np on level ground, without the cap of 9, written without dividing by the cohesion:
// c b (3 + J ze / b) + gamma z b. A zero cohesion (allowed at the top of a layer) gives
// the unit-weight term alone where c b Np has no value.
double Matlock_Level_Ground_Resistance(double c, double gamma, double j, double b, double z, double ze);

// pu = c b Np while Np is below 9, else 9 c b.
double Matlock_Ultimate_Resistance(double c, double b, double np);

// The Matlock curve of one depth, for y >= 0:
//   y < 1e-5 y50:  y elim (the limiting modulus, the secant of the cube root at 1e-5 y50);
//   y <= 3 y50:    0.5 pu (y / y50)^(1/3);
//   static:        the same cube root up to 8 y50, where it reaches pu, then pu;
//   cyclic:        pcyc beyond 3 y50 where ze >= xr; above xr, linear from pcyc at 3 y50
//                  to pend at 15 y50, then pend.
struct MatlockCurve {
  double pu = 0;
  double y50 = 0;
  double elim = 0;
  double pcyc = 0;
  double pend = 0;
  double ze = 0;
  double xr = 0;
  bool cyclic = false;
  double operator()(double y) const;
};

// How the cyclic end value above the transition depth is formed.
enum class MatlockEnd {
  CappedAtPlateau,  // the smaller of pcyc and pcyc ze / xr
  Proportional,     // pcyc ze / xr
};

// The curve for pu and y50 at equivalent depth ze, with pcyc = 0.5 3^(1/3) pu (the static
// value at 3 y50) and elim the static curve's secant at 1e-5 y50, in both unit systems:
// the curve is continuous there, so that a node whose deflection lies near that point
// does not jump between two resistances from one iteration to the next. The shape
// follows the run's loading.
MatlockCurve Matlock_Curve(double pu, double y50, double ze, double xr, MatlockEnd end);

// The soft clay models warn of a cohesion above 1250 psf (US) or 59.85 kPa (SI).
inline constexpr CohesionRangeWarnings kSoftClayCohesionWarnings{
    0, 8.680555555555555, 0, 59.850323725416665, 0, 3041, 0, 3042};

// The deflections at which the soft clay models print their static curve, in multiples
// of y50: 0, then (2 k / 15)^3 for k = 1..15 (the last is 8, where the curve reaches pu),
// and 8.5.
std::array<double, 17> Matlock_Static_Printed_Multiples();

// The soil of a soft clay curve at its depth.
struct MatlockSoil {
  double c = 0;      // undrained cohesion
  double gamma = 0;  // average effective unit weight from the ground surface
  double j = 0;
  double eps50 = 0;  // after its default
};

// Where the soft clay models differ in forming the curve of a depth.
struct MatlockRules {
  // Below the transition depth (the depth below the pile head greater than xr) a layer
  // other than the first takes the true depth in place of the equivalent depth.
  bool true_depth_below_transition = false;
  MatlockEnd end = MatlockEnd::CappedAtPlateau;
};

// Everything a soft clay model computes for the curve of one site.
struct MatlockDepth {
  double xr = 0;
  double ze = 0;        // the equivalent depth the curve uses
  double np_level = 0;  // bearing factor on level ground
  double pu_level = 0;  // c b Np on level ground, without the cap (division-free)
  double pu = 0;        // after the sloping-ground factor and the cap of 9
  double y50 = 0;       // 2.5 eps50 b
  SlopeFactors slope;
  MatlockCurve curve;
};

// The transition depth, the bearing factor, the sloping-ground factors (the positive-y
// factor F1 on a positive slope, chosen by the sign of the node's deflection), the
// ultimate resistance and the curve of the site.
MatlockDepth Matlock_Soft_Clay_Depth(const PYSite& s, const MatlockSoil& soil, const MatlockRules& rules);

// Print mode, the first lines of a soft clay block: the title for static loading, or for
// cyclic loading when the run has two or more cycles; the layer's lines, the equivalent
// depth, the slope angles and the pile diameter.
void Write_Matlock_Block_Opening(const PYSite& s, const MatlockDepth& d, std::string_view static_title,
                                 std::string_view cyclic_title);

// The positive-y, negative-y and applied sloping-ground factors.
void Write_Matlock_Slope_Factor_Lines(const MatlockDepth& d);

// Print mode: the table heading, "Line 7" and the points of the curve at the deflections
// multiples x y50. (The plot record "Line 7" follows the block's cycles line; the report
// and the plot file are written separately, so it is written with the points it heads.)
void Write_Matlock_Curve(const PYSite& s, const PYPlotLabels& labels, const std::array<double, 17>& multiples,
                         const MatlockDepth& d);

// The report texts of the two modulus checks of a soft clay model: the limiting modulus
// and the secant modulus that are not a number.
struct MatlockModulusErrors {
  int32_t limiting_number = 0;
  std::string_view limiting_headline;
  std::string_view limiting_text;  // followed by the node number
  int32_t secant_number = 0;
  std::string_view secant_headline;
  std::string_view secant_text;
};

// Compute mode: stores the limiting modulus (without the multipliers) below 1e-5 y50,
// else the secant pmult p(y) / (ymult y). A stored modulus that is not a number writes
// its runtime error to the report and sets the error number; otherwise the load term
// follows. False when the run stops.
bool Store_Matlock_Spring(const PYSite& s, const MatlockDepth& d, const MatlockModulusErrors& errors);

// ---------------------------------------------------------------------------------------
// Stiff clay with free water.

// As at depth ratio r = ze / b: 0.6 when r > 3.3, else
// 0.2345 + 0.2958796 r - 0.0786111 r^2 + 0.0068981 r^3, reduced to 0.6 when larger.
double fn_As_at_Depth_Ratio(double r);

// Ac at depth ratio r: 0.3 when r > 1.5, else 0.2 + 0.153333 r - 0.075 r^2 + 0.011667 r^3,
// reduced to 0.3 when larger.
double fn_Ac_at_Depth_Ratio(double r);

}  // namespace tarno
