/*
 * Computes the sloping-ground terms of the p-y models from the signed rd_Effective_Slope and a
 * site's direction deflection. The clay factor pair and the Reese wedge each sort that deflection
 * against the slope (Applied_Slope_Factor, Wedge_D). Slope_Factor_Side and Wedge_Side turn the
 * same sorting into a depth-record side, so a kept record is reused only while the deflection
 * stays on that side. Wedge_Bracket evaluates the Pst bracket for any D and F; level ground passes
 * 1 and 1.
 */
#include "soil/py_slope.h"

#include <cmath>

#include "core/angles.h"
#include "core/sloping_ground.h"
#include "model/soil_side.h"

namespace tarno {
namespace {

double Pow2(double v) { return v * v; }

// D divides b and divides the H term squared, so a caller passes a D of 1 or one it has checked
// above 1e-20.
double Wedge_Bracket(const WedgeSoil& w, double d, double f) {
  const double alpha = w.phi / 2;
  const double beta = kQuarterPi + w.phi / 2;
  const double tphi = std::tan(w.phi);
  const double tb = std::tan(beta);
  const double ta = std::tan(alpha);
  const double sb = std::sin(beta);
  const double ca = std::cos(alpha);
  const double tbp = std::tan(beta - w.phi);
  return w.gamma * w.z *
         (f * w.k0 * w.h * tphi * sb / (tbp * ca) + (tb / tbp) * (w.b / d + w.h * tb * ta / (d * d)) +
          f * w.k0 * w.h * tb * (tphi * sb - ta) - w.ka_wedge * w.b);
}

// The factor of a clay rule that applies at the site's deflection.
enum class AppliedFactor : int32_t { Positive, Negative, None };

// Rule A with yd = 0 gives None, so the factor is 1. Rule B with yd = 0 gives Negative, since 0 <
// 1e-20.
AppliedFactor Applied_Slope_Factor(SlopeRule rule, const PYSite& s) {
  const double yd = s.yd;
  if (s.print || yd > 1e-20) return AppliedFactor::Positive;
  if (rule == SlopeRule::A ? yd < -1e-20 : yd < 1e-20) return AppliedFactor::Negative;
  return AppliedFactor::None;
}

// The wedge's D on a slope: 1, 1 + T on the side of the slope, 1 - T on the other.
enum class WedgeD : int32_t { Level, SameSide, OtherSide };

// A zero deflection lands on different sides: for Sand, 0 > 1e-14 is false, so it is the negative
// side. For APISand, !(0 < -1e-14) is true, so it is the positive side.
WedgeD Wedge_D(WedgeVariant variant, double yd) {
  const double slope = rd_Effective_Slope;
  bool same_side = false;
  switch (variant) {
    case WedgeVariant::Sand:
      same_side = (yd > 1e-14) == (slope > 1e-14);
      break;
    case WedgeVariant::APISand:
      same_side = !(yd < -1e-14) == (slope > 1e-14);
      break;
    case WedgeVariant::CementedSilt:
      if (yd == 1e-14 || slope == 1e-14) return WedgeD::Level;
      same_side = (yd > 1e-14) == (slope > 1e-14);
      break;
  }
  return same_side ? WedgeD::SameSide : WedgeD::OtherSide;
}

// The slope beyond which the variant's wedge is modified.
double Wedge_Slope_Gate(WedgeVariant variant) {
  return variant == WedgeVariant::Sand ? 1e-15 : variant == WedgeVariant::APISand ? 1e-10 : 1e-20;
}

}  // namespace

// Swapping f1 and f2 by the slope's sign means the positive-y factor is F1 only on a positive
// slope.
SlopeFactors Sloping_Ground_Factors(SlopeRule rule, double cos45, const PYSite& s) {
  const double slope = rd_Effective_Slope;
  const double t = std::fabs(slope);
  const SlopingGroundFactorPair& pair = Sloping_Ground_Factor_Pair(slope, cos45);
  const double f1 = pair.f1;
  const double f2 = pair.f2;
  SlopeFactors out;
  out.sloped = t > 1e-20;
  out.positive = slope > 1e-20 ? f1 : f2;
  out.negative = slope > 1e-20 ? f2 : f1;
  switch (Applied_Slope_Factor(rule, s)) {
    case AppliedFactor::Positive:
      out.applied = out.positive;
      break;
    case AppliedFactor::Negative:
      out.applied = out.negative;
      break;
    case AppliedFactor::None:
      out.applied = 1.0;
      break;
  }
  return out;
}

// The negated comparison returns 0 for a NaN slope. The side is 1 + the AppliedFactor value
// (Positive 0, Negative 1, None 2), so reordering that enum changes the sides of kept records.
int32_t Slope_Factor_Side(SlopeRule rule, const PYSite& s) {
  if (!(std::fabs(rd_Effective_Slope) > 1e-20)) return 0;
  return 1 + static_cast<int32_t>(Applied_Slope_Factor(rule, s));
}

// With T = 0.5 on the same side, D = 1.5, s = 1/3 and F = 4/27 - 3/9 + 1 ≈ 0.815. On the other
// side, D = 0.5, s = 1 and F = 2. When D is at most 1e-20, the level Pst stays unless flow
// replaces it.
WedgeResistance Reese_Wedge_Resistance(WedgeVariant variant, const WedgeSoil& w, double yd, double psd) {
  const double slope = rd_Effective_Slope;
  const double t = std::fabs(slope);
  WedgeResistance out;
  out.pst = Wedge_Bracket(w, 1.0, 1.0);
  if (!(t > Wedge_Slope_Gate(variant))) return out;
  out.sloped = true;
  const double tt = std::tan(t) * std::tan(kQuarterPi + w.phi / 2);
  const WedgeD d = Wedge_D(variant, yd);
  out.d = d == WedgeD::Level ? 1.0 : d == WedgeD::SameSide ? 1 + tt : 1 - tt;
  if (out.d > 1e-20) {
    const double r = tt / out.d;
    out.f = 4 * r * r * r - 3 * r * r + 1;
    out.pst = Wedge_Bracket(w, out.d, out.f);
  }
  const bool flow = variant == WedgeVariant::Sand           ? out.d <= 1e-10 && t > 1e-10
                    : variant == WedgeVariant::APISand      ? out.d <= 1e-10
                                                            : out.d <= 1e-20;
  if (flow) out.pst = psd;
  return out;
}

// Gives 1, 2 or 3 from the WedgeD values Level, SameSide and OtherSide, and 0 when the variant's
// gate leaves the wedge level.
int32_t Wedge_Side(WedgeVariant variant, double yd) {
  if (!(std::fabs(rd_Effective_Slope) > Wedge_Slope_Gate(variant))) return 0;
  return 1 + static_cast<int32_t>(Wedge_D(variant, yd));
}

double Reese_Level_Ground_Wedge_Resistance(const WedgeSoil& w) { return Wedge_Bracket(w, 1.0, 1.0); }

// tb4 holds tan^4(beta), and tb4 * tb4 is tan^8(beta).
double Reese_Flow_Resistance(double gamma, double z, double b, double phi, double k0, double ka) {
  const double tb = std::tan(kQuarterPi + phi / 2);
  const double tb4 = Pow2(Pow2(tb));
  return gamma * z * b * (ka * (tb4 * tb4 - 1) + k0 * std::tan(phi) * tb4);
}

// The negated comparison sends a NaN slope back to the level-ground ka.
double Sloped_Active_Coefficient(double phi, double ka) {
  const double t = std::fabs(rd_Effective_Slope);
  if (!(t > 1e-10)) return ka;
  const double ct = std::cos(t);
  const double r = std::sqrt(ct * ct - Pow2(std::cos(phi)));
  return ct * (ct - r) / (ct + r);
}

}  // namespace tarno
