// The curves of liquefied sand, shared by the two liquefied-sand p-y models and the
// layering correction's layer resistance:
//   - the concave-upward dilative curve of Rollins et al. (2005), p = Pd A (B y)^C with y
//     in millimetres and p in kN/m, its coefficients growing with the normalized depth
//     (metres), limited to 15 Pd kN/m and reaching its end at 150 mm;
//   - the residual-strength curve of the hybrid model: Matlock's cube-root curve with the
//     residual shear strength of the liquefied sand as cohesion and J = 0.5, and the
//     residual strength itself, from input or from the corrected blow count (N1)60-cs.
// Everything here works in SI units (metres, millimetres, kN/m, kPa, kN/m3); each caller
// converts its own run units with its own constants.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace tarno {

// ---------------------------------------------------------------------------------------
// Rollins dilative curve.

// The curve's resistance limit (kN/m, before the diameter factor) and the deflection
// (mm) up to which the curve is defined.
inline constexpr double kRollinsLimit = 15;
inline constexpr double kRollinsEndDeflection = 150;

// The diameter factor of a pile of bm metres from 0.3 m up: 3.81 ln bm + 5.6. Below
// 0.3 m each user scales the factor with the diameter in its own way.
double Rollins_Large_Pile_Diameter_Factor(double bm);

// The coefficients at the normalized depth zn (metres).
struct RollinsCoefficients {
  double A = 0;
  double B = 0;
  double C = 0;
};
RollinsCoefficients Rollins_Coefficients(double zn);

// The dilative curve of one depth and one pile.
struct RollinsDilativeCurve {
  RollinsCoefficients k;
  double pd = 0;       // diameter factor
  double q150 = 0;     // A (150 B)^C, kN/m: the curve without the factor at 150 mm
  bool limited = false;  // q150 reaches the 15 kN/m limit
  double pu = 0;       // the smaller of q150 and 15, kN/m
  double yu_mm = 0;    // where the curve reaches pu: 150 mm, or where A (B y)^C is 15

  double Limit() const { return pd * pu; }  // kN/m
  // p in kN/m at y_mm millimetres: the smaller of the limit and Pd A (B y)^C.
  double p(double y_mm) const;
};
RollinsDilativeCurve Rollins_Dilative_Curve(double zn, double pd);

// ---------------------------------------------------------------------------------------
// Residual-strength curve of the hybrid model.

// Matlock's static cube-root curve: p = 0.5 pu (y / y50)^(1/3) up to 8 y50, pu beyond.
// The soft-clay criteria use the same curve.
struct MatlockCubeRootCurve {
  double pu = 0;
  double y50 = 0;

  double yu() const { return 8 * y50; }
  // A curve without a positive y50 stands at pu from the start.
  double operator()(double y) const;
};

// Sr in kPa from the residual strength as stored for the run (psi in US customary runs,
// kPa otherwise). The hybrid p-y curve and the hybrid layer's resistance in the layering
// correction both convert with this, so that the two see the same strength.
double Residual_Strength_kPa(double stored, bool us_units);

// The residual strength from the blow count N: in psf a linear rise below N = 5, a cubic
// from 5 to 16, the value at 16 beyond; in kPa the same divided by 20.8854351212083 (the
// value beyond 16 held as its own constant in either unit).
struct SPTResidualStrength {
  double psf = 0;
  double kpa = 0;
};
SPTResidualStrength Residual_Strength_From_SPT(double n);

// The strain at half the residual resistance from N: 0.1537 exp(-0.229 N), kept within
// 0.0005 .. 0.05.
double Epsilon_50_From_SPT(double n);

// The residual curve's ultimate resistance (kN/m): the smaller of 9 Sr bm and
// Sr bm (3 + gamma zm / Sr + 0.5 zm / bm), gamma in kN/m3, zm in metres below the ground
// surface. No resistance without a positive strength and a positive diameter (the
// second form would divide by them).
double Residual_Ultimate_Resistance(double sr_kpa, double bm, double gamma, double zm);

// ---------------------------------------------------------------------------------------
// The check of a formed curve.

// One value of a formed curve, by the name the report gives it.
struct LiquefiedCurveValue {
  std::string_view name;
  double value = 0;
};

// True when every value of the curve of layer `layer` at the vertical depth xv is a finite
// number. Otherwise the run stops, and nothing of the curve may be stored or printed:
//   - with input error 93 when the normalized depth zn is -1 m or less, where the
//     coefficients (zn + 1)^k are not defined; only a negative average effective unit
//     weight (gamma, in the run's units) gives such a depth;
//   - with runtime error 8 otherwise, naming the values that are not finite.
// `model` names the curve in the messages ("liquefied sand").
bool Liquefied_Curve_Is_Finite(std::string_view model, int32_t layer, double xv, double zn, double gamma,
                               std::initializer_list<LiquefiedCurveValue> values);

}  // namespace tarno
