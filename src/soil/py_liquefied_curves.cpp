/*
 * Implements the liquefied-sand curve functions declared in the header. Rollins_Coefficients feeds
 * Rollins_Dilative_Curve, which works out the limit and its deflection once, so p() only takes the
 * smaller of the rising curve and the limit. The residual-strength functions give Sr, ε50 and the
 * ultimate resistance that a MatlockCubeRootCurve needs. Liquefied_Curve_Is_Finite is the check
 * made on a formed curve before it is stored or printed.
 */
#include "soil/py_liquefied_curves.h"

#include <cmath>
#include <string>

#include "core/errors.h"
#include "input/derived_value_checks.h"
#include "input/input_errors.h"

namespace tarno {
namespace {

constexpr double kPsfPerKpa = 20.8854351212083;
constexpr double kPsfPerPsi = 144;

// The residual strength from N = 16 on, held in each unit.
constexpr double kSPTCapPsi = 5.15614817361111;
constexpr double kSPTCapKpa = 35.55038871304321;

}  // namespace

double Rollins_Large_Pile_Diameter_Factor(double bm) { return 3.81 * std::log(bm) + 5.6; }

RollinsCoefficients Rollins_Coefficients(double zn) {
  // With zn at -1 or below, d is zero or negative and the fractional powers give zero, infinity or
  // NaN.
  const double d = zn + 1;
  return {3e-07 * std::pow(d, 6.05), 2.8 * std::pow(d, 0.11), 2.85 * std::pow(d, -0.41)};
}

double RollinsDilativeCurve::p(double y_mm) const {
  const double rising = pd * k.A * std::pow(k.B * y_mm, k.C);
  const double limit = Limit();
  return rising < limit ? rising : limit;
}

RollinsDilativeCurve Rollins_Dilative_Curve(double zn, double pd) {
  RollinsDilativeCurve c;
  c.k = Rollins_Coefficients(zn);
  c.pd = pd;
  c.q150 = c.k.A * std::pow(kRollinsEndDeflection * c.k.B, c.k.C);
  // Written as a negated comparison so that a NaN q150 counts as limited.
  c.limited = !(c.q150 < kRollinsLimit);
  c.pu = c.limited ? kRollinsLimit : c.q150;
  // Solves A (B y)^C = pu for y: ln(pu / A) / C = ln B + ln y.
  c.yu_mm = c.limited ? std::exp(std::log(c.pu / c.k.A) / c.k.C - std::log(c.k.B)) : kRollinsEndDeflection;
  return c;
}

double MatlockCubeRootCurve::operator()(double y) const {
  if (y <= yu() && y50 > 0) return 0.5 * pu * std::pow(y / y50, 1.0 / 3.0);
  return pu;
}

double Residual_Strength_kPa(double stored, bool us_units) {
  // Converts psi to psf and then to kPa: 1 psi gives 144 psf, or about 6.895 kPa.
  return us_units ? stored * kPsfPerPsi / kPsfPerKpa : stored;
}

SPTResidualStrength Residual_Strength_From_SPT(double n) {
  // The cubic equals the cap at N = 16 (about 742.49 psf), and it equals the linear part at N = 5
  // (87.928907 psf).
  if (n > 16) return {kSPTCapPsi * kPsfPerPsi, kSPTCapKpa};
  const double psf = n < 5 ? 87.928907 * n / 5 : ((0.083467 * n + 2.000777) * n - 12.642774) * n + 90.689977;
  return {psf, psf / kPsfPerKpa};
}

double Epsilon_50_From_SPT(double n) {
  // At N = 0 this gives 0.1537; the lower bound takes over from about N = 25.
  const double e = 0.1537 * std::exp(-0.229 * n);
  if (e < 0.0005) return 0.0005;
  if (e > 0.05) return 0.05;
  return e;
}

double Residual_Ultimate_Resistance(double sr_kpa, double bm, double gamma, double zm) {
  // The negated tests also give zero for a NaN strength or diameter.
  if (!(sr_kpa > 0) || !(bm > 0)) return 0.0;
  const double deep = 9 * sr_kpa * bm;
  const double shallow = sr_kpa * bm * (3 + gamma * zm / sr_kpa + 0.5 * zm / bm);
  return shallow < deep ? shallow : deep;
}

bool Liquefied_Curve_Is_Finite(std::string_view model, int32_t layer, double xv, double zn, double gamma,
                               std::initializer_list<LiquefiedCurveValue> values) {
  std::string bad;
  int32_t count = 0;
  for (const LiquefiedCurveValue& v : values)
    if (!std::isfinite(v.value)) bad += (count++ == 0 ? "" : ", ") + std::string(v.name);
  if (bad.empty()) return true;
  // A zn of -1 or below with a finite gamma is reported as input error 93. Any other non-finite
  // value stops the run as a soil value that is not finite.
  if (zn <= -1 && std::isfinite(gamma)) {
    const std::string where = "The " + std::string(model) + " p-y curve of soil layer " + std::to_string(layer) +
                              " at the depth " + Number_Text(xv) + " below the pile head";
    Input_Error(93,
                where + " has the normalized depth " + Number_Text(zn) +
                    " m,\nfrom the average effective unit weight " + Number_Text(gamma) +
                    " down to that depth. The curve is defined for normalized depths above -1 m.",
                "Give effective unit weights that are not negative.");
    return false;
  }
  // Only extreme soil properties make the curve's values overflow.
  Stop_Soil_Value_Not_Finite(layer, (count == 1 ? "the value " : "the values ") + bad + " of its " + std::string(model) + " p-y curve\nat the depth " +
                                        Number_Text(xv) + " below the pile head,");
  return false;
}

}  // namespace tarno
