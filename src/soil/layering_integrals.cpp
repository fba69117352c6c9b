#include "soil/layering_integrals.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/angles.h"
#include "core/errors.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "core/vertical_depth.h"
#include "input/derived_value_checks.h"
#include "pile/pile_properties.h"
#include "input/input_errors.h"
#include "model/analysis_options.h"
#include "model/pile_property_points.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "pile/pile_properties.h"
#include "soil/layering_resistance.h"
#include "soil/py_liquefied_curves.h"
#include "soil/py_loess.h"
#include "soil/py_models.h"
#include "soil/py_print.h"
#include "soil/py_rock_curves.h"
#include "soil/py_user_curves.h"
#include "soil/soil_properties.h"

namespace tarno {
namespace {

constexpr int32_t kPanels = 100;

// A depth within this distance of a layer's end is that end (the strength functions'
// interface tolerance).
constexpr double kEndTolerance = 1e-6;

constexpr double kSoftClayJ = 0.5;
constexpr double kStiffClayNoWaterJ = 0.5;

// The liquefied-sand resistances are formed in SI units; US customary runs convert with
// these figures.
constexpr double kMetresPerInch = 0.0254;
constexpr double kKNPerM3PerPci = 271.4471312;
constexpr double kLbPerInPerKNPerM = 5.710146660845636;
// The small-pile diameter factor meets 3.81 ln(bm) + 5.6 at 0.3 m.
constexpr double kSmallPileFactor = 1.0128636155181834;

// One of the 101 points of a layer.
struct IntegrationPoint {
  // Vertical depth below the pile head: the soil's properties, and the pile's diameter
  // where the pile reaches that depth.
  double x = 0;
  double zt = 0;  // true depth below the ground surface
  double ze = 0;  // equivalent depth below the ground surface
  double xe = 0;  // equivalent depth below the pile head
  double b = 0;
  double gamma = 0;
};

// A property of layer c at depth x: the layer's own top or bottom value at its two ends,
// where the property functions would blend (or refuse) the values of the two layers that
// meet there; the property function elsewhere.
double Layer_Property(const Table1<double, kMaxSoilPoints>& values, int32_t c, double x, double (*at_depth)(double)) {
  const SoilLayers& l = g_Layers;
  if (std::fabs(x - l.XLayerTop(c)) <= kEndTolerance) return values(2 * c - 1);
  if (std::fabs(x - l.XLayerBottom(c)) <= kEndTolerance) return values(2 * c);
  return at_depth(x);
}

LayerResistanceDepth Resistance_Depth(const IntegrationPoint& p) { return {p.b, p.gamma, p.zt, p.ze}; }

// Soft clay, under cyclic loading reduced by 0.72, and by ze / xr as well above the
// transition depth xr.
double Soft_Clay_Resistance(const IntegrationPoint& p, double c, double j) {
  const double pu = Layer_Clay_Resistance(Resistance_Depth(p), c, j);
  if (!g_Options.b_Loading_Cyclic) return pu;
  const double xr = 6 * c * p.b / (p.b * p.gamma + c * j);
  // No transition depth (zero, or no value without cohesion and unit weight): static.
  if (!(xr > 0)) return pu;
  if (xr <= p.xe) return pu * kSoftClayCyclicFactor;
  return pu * kSoftClayCyclicFactor * p.ze / xr;
}

// The two liquefied sands in SI units: the pile in metres, the depth below the ground in
// metres, the unit weight in kN/m3, the dilative curve's limit Pd q in kN/m.
struct LiquefiedPoint {
  double bm = 0;
  double zm = 0;
  double gamma = 0;
  double dilative_limit = 0;
};

LiquefiedPoint Liquefied_Point(const IntegrationPoint& p, int32_t c) {
  const bool us = PY_US_Units();
  LiquefiedPoint q;
  q.bm = us ? p.b * kMetresPerInch : p.b;
  q.zm = us ? p.zt * kMetresPerInch : p.zt;
  q.gamma = us ? p.gamma * kKNPerM3PerPci : p.gamma;
  const double pd = q.bm < 0.3 ? q.bm / 0.3 * kSmallPileFactor : Rollins_Large_Pile_Diameter_Factor(q.bm);
  // Below the first layer the depth is normalized by the overburden.
  const double zn = c == 1 ? q.zm : q.zm * q.gamma / 10;
  q.dilative_limit = Rollins_Dilative_Curve(zn, pd).Limit();
  return q;
}

double In_Run_Units(double kn_per_m) { return PY_US_Units() ? kn_per_m * kLbPerInPerKNPerM : kn_per_m; }

// The residual strength (kPa) of a hybrid layer at depth x, as its p-y model forms it:
// the layer's input strength where it gives one, else the strength from the blow count.
double Hybrid_Residual_Strength(int32_t c, double x) {
  const SoilPropertyProfile& s = g_SoilProfile;
  if (s.rd_Residual_Strength(2 * c - 1) > 0 || s.rd_Residual_Strength(2 * c) > 0)
    return Residual_Strength_kPa(fn_Layer_Value_at_Depth_X(s.rd_Residual_Strength, c, x), PY_US_Units());
  return Residual_Strength_From_SPT(fn_Layer_Value_at_Depth_X(s.rd_SPT_N, c, x)).kpa;
}

// Between the last points of the layer's top and bottom curves, by the depths of the
// two curves, as the p-y model reads them.
double User_Curve_Resistance(int32_t c, double x) {
  const UserPYCurve& u = g_UserPY;
  const auto last_p = [&](int32_t k) {
    const int32_t n = std::clamp(u.i_UserPY_NumPoints(k), 0, kMaxUserPYPoints);
    return n == 0 ? 0.0 : u.rd_UserPY_p(k, n);
  };
  return fn_Between_User_Curves(c, x, last_p(2 * c - 1), last_p(2 * c));
}

// pu of layer c at point p. False when a property function stopped the run.
bool Point_Resistance(int32_t c, PYModel model, const IntegrationPoint& p, double& pu) {
  const SoilPropertyProfile& s = g_SoilProfile;
  pu = 0;
  switch (model) {
    case kPYSoftClay:
    case kPYSoftClyJ: {
      const double cu = Layer_Property(s.rd_Cohesion, c, p.x, fn_Cu_at_Depth_X);
      if (Failed()) {
        Write(messages()).a("An incorrect depth was input to fn_Cu_at_Depth_X for soft clay in Compute_F1");
        return false;
      }
      const double j = model == kPYSoftClay ? kSoftClayJ : Layer_Property(s.rd_J_Factor, c, p.x, fn_J_at_Depth_X);
      pu = Soft_Clay_Resistance(p, cu, j);
      return true;
    }
    case kPYStfClyBW:
    case kPYStfClyAW:
    case kPYStfClyAK: {
      const double cu = Layer_Property(s.rd_Cohesion, c, p.x, fn_Cu_at_Depth_X);
      if (Failed()) return false;
      const bool cyclic = g_Options.b_Loading_Cyclic;
      pu = model == kPYStfClyBW ? Layer_Stiff_Clay_Free_Water_Resistance(Resistance_Depth(p), cu, cyclic)
                                : Layer_Clay_Resistance(Resistance_Depth(p), cu, kStiffClayNoWaterJ);
      return true;
    }
    case kPYSand:
    case kPYAPISand:
    case kPYCemSilt: {
      const double phi = Radians(Layer_Property(s.rd_Friction_Angle, c, p.x, fn_Phi_at_Depth_X));
      if (Failed()) return false;
      const LayerResistanceDepth d = Resistance_Depth(p);
      const bool cyclic = g_Options.b_Loading_Cyclic;
      pu = model == kPYSand      ? Layer_Sand_Resistance(d, phi, cyclic)
           : model == kPYAPISand ? Layer_API_Sand_Resistance(d, phi, cyclic)
                                 : Layer_Cemented_Silt_Resistance(d, phi, cyclic);
      return true;
    }
    case kPYLiqSand:
      pu = In_Run_Units(Liquefied_Point(p, c).dilative_limit);
      return true;
    case kPYHyLiqSnd: {
      const LiquefiedPoint q = Liquefied_Point(p, c);
      const double residual = Residual_Ultimate_Resistance(Hybrid_Residual_Strength(c, p.x), q.bm, q.gamma, q.zm);
      pu = In_Run_Units(Smaller(q.dilative_limit, residual));
      return true;
    }
    case kPYUserPY:
      pu = User_Curve_Resistance(c, p.x);
      return true;
    case kPYKSLoess: {
      const double qc = fn_Qc_at_Depth_X(c, g_Options.IUNITS, p.x);
      pu = Loess_Ultimate_Resistance(qc, p.x, p.b, Loess_Number_of_Cycles()).p_u;
      return true;
    }
    default:
      return true;  // no resistance of its own ("Elast SG", rock, no model)
  }
}

// The four depths of point i = 0..100 of layer c: the first and the spacing of the depth
// below the pile head, and the true and equivalent depths below the ground at point 0.
struct PointLayout {
  double x0 = 0;
  double end = 0;  // the last point's depth below the pile head
  double dz = 0;
  double zt0 = 0;
  double ze0 = 0;
};

IntegrationPoint Point_At(const PointLayout& layout, int32_t i) {
  IntegrationPoint p;
  const double d = i * layout.dz;
  // The last point is the layer's end (the bottom or the pile tip) itself, not a depth
  // that rounding puts a little beside it.
  p.x = i == kPanels ? layout.end : layout.x0 + d;
  p.zt = layout.zt0 + d;
  p.ze = layout.ze0 + d;
  p.xe = rd_Ground_Surface_Depth + p.ze;
  return p;
}

void Integrate_Layer(int32_t c, const PointLayout& layout) {
  SoilLayers& l = g_Layers;
  l.rd_F1_Integral(c) = 0;
  const PYModel model = fn_Layer_PY_Model(c);
  if (rd_Ground_Surface_Depth < 0 && layout.dz < 0) {
    Write(messages()).a("An error has occurred in the computation of F1 DeltaX in the layering computations");
    // The layer ends above the pile head: no part of the pile lies in it.
    return;
  }
  double odd = 0;
  double even = 0;
  double ends = 0;
  for (int32_t i = 0; i <= kPanels; ++i) {
    IntegrationPoint p = Point_At(layout, i);
    Compute_Pile_Properties_at_Depth(fn_Pile_Depth_at_Vertical_Depth(p.x));
    p.b = g_PropertyPoints.rd_Diameter_at_X;
    p.gamma = fn_Avg_Gamma_at_Depth_X(p.x);
    if (Failed()) return;
    double pu = 0;
    if (!Point_Resistance(c, model, p, pu)) return;
    if (i == 0 || i == kPanels)
      ends += pu;
    else if (i % 2 == 1)
      odd += pu;
    else
      even += pu;
  }
  const double f1 = layout.dz / 3 * (ends + 4 * odd + 2 * even);
  if (!std::isfinite(f1)) {
    Stop_Soil_Value_Not_Finite(c, "the integral of the ultimate soil resistance in the layering correction");
    return;
  }
  l.rd_F1_Integral(c) = f1;
}

}  // namespace

void Compute_F1_Layer1() {
  const SoilLayers& l = g_Layers;
  const double g = rd_Ground_Surface_Depth;
  PointLayout layout;
  layout.end = std::min(l.XLayerBottom(1), fn_Pile_Tip_Vertical_Depth());
  if (g >= 0) {
    layout.x0 = l.XLayerTop(1);
    layout.dz = (layout.end - layout.x0) / kPanels;
  } else {
    // The ground lies above the pile head: from the pile head down.
    layout.x0 = 0;
    layout.dz = layout.end / kPanels;
    layout.zt0 = layout.ze0 = -g;
  }
  Integrate_Layer(1, layout);
}

void Compute_F1(int32_t c) {
  const SoilLayers& l = g_Layers;
  const double g = rd_Ground_Surface_Depth;
  PointLayout layout;
  layout.x0 = l.XLayerTop(c);
  layout.end = std::min(l.XLayerBottom(c), fn_Pile_Tip_Vertical_Depth());
  layout.dz = (layout.end - layout.x0) / kPanels;
  layout.zt0 = layout.x0 - g;
  layout.ze0 = l.rd_Equiv_Top_Depth(c);
  Integrate_Layer(c, layout);
}

}  // namespace tarno
