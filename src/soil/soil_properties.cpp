// The interpolated soil properties (friction angle, epsilon-50, J) and the two averages
// from the ground surface (effective unit weight, cohesion). The interpolation compares
// depths exactly; at an interface it takes the mean of the two values when both are
// usable.

#include "soil/soil_properties.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/errors.h"
#include "core/last_place.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "core/vertical_depth.h"
#include "model/analysis_options.h"
#include "model/pile_node.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"

namespace tarno {
namespace {

// A value below this counts as not given at an interface.
constexpr double kNotGiven = 1e-20;
constexpr double kSurfaceTolerance = 1e-6;
// An average may reach this fraction of an increment beyond the last point.
constexpr double kExcessFraction = 1e-6;

using PointValues = Table1<double, kMaxSoilPoints>;

enum class BelowProfile { FrictionAngleError, DeepestValue, Zero };

bool US_Units() { return g_Options.IUNITS == 1; }

void Write_Error_4(TextFile& file, double x) {
  const bool in_report = &file == &report();
  Write w(file);
  w.nl().a("**** Input Data Error No. 4 ****").nl(2);
  w.a("An error was detected that is related to an incompatibility");
  if (in_report) w.x(17);
  w.nl().a("between the input data defining the embedment of the pile and").nl();
  w.a("the maximum depth of the soil shear strength data.").nl(2);
  w.a("Problem:  The value for a pile station depth is ");
  if (US_Units())
    w.f(x / 12, 0, 3).a(in_report ? " feet." : " feet");
  else
    w.f(x, 0, 3).a(in_report ? " meters." : " meters");
  w.nl().a("This depth is below the deepest extent of the input data for").nl();
  w.a("soil friction angle versus depth.").nl(2);
  w.a("Solution:  Please revise the input data by either extending ").nl();
  w.a("the maximum depth for soil friction angle or shorten the ").nl();
  w.a("pile to correct this problem.").nl();
}

// Friction angle, epsilon-50 and J: linear within a layer with exact depth comparisons.
double Interpolated_Property(const PointValues& v, double x, BelowProfile below) {
  const SoilPropertyProfile& p = g_SoilProfile;
  const PointValues& d = p.rd_SoilData_Depth;
  const int32_t n = p.i_Num_SoilData_Points;
  int32_t k = 0;
  for (int32_t j = 2; j <= n; ++j) {
    if (x <= d(j)) {
      k = j;
      break;
    }
  }
  if (k == 0) {
    switch (below) {
      case BelowProfile::FrictionAngleError:
        Stop_On_Error(Input_Error_Stop(4), {&report(), &messages()}, [x](TextFile& file) { Write_Error_4(file, x); });
        return 0.0;
      case BelowProfile::DeepestValue:
        return n >= 1 ? v(n) : 0.0;
      case BelowProfile::Zero:
        return 0.0;
    }
  }
  if (x == d(n)) return v(k);
  if (x != d(k)) {
    const double dz = d(k) - d(k - 1);
    // Only a depth above a first layer of no thickness meets a zero divisor here.
    if (dz == 0) return v(k - 1);
    return fn_Value_Between(d(k - 1), d(k), v(k - 1), v(k), x);
  }
  if (d(k) != d(k + 1)) return v(k);
  // Exactly on an interface (k the bottom point of the upper layer): the mean of two
  // usable values, else the usable one; the upper value at a pile tip that ends the upper
  // layer.
  const double a = v(k);
  const double b = v(k + 1);
  double m = a < kNotGiven ? b : (a + b) * 0.5;
  if (b < kNotGiven) m = a;
  return fn_Tip_Ends_Layer(x, k / 2) ? a : m;
}

void Write_Error_15(TextFile& file, double x) {
  const bool in_report = &file == &report();
  Write w(file);
  w.nl().a("**** Input Data Error No. 15 ****").nl(2);
  w.a("An error was encountered due to an incompatibility between the data ").nl();
  w.a("defining pile penetration depth and effective unit weights versus depth. ").nl(2);
  w.a("Problem:  The value for a pile nodal depth is ");
  if (US_Units())
    w.f(x / 12, 0, 4).a(in_report ? " ft" : " feet.");
  else
    w.f(x, 0, 4).a(in_report ? " m " : " meters. ");
  if (in_report) {
    w.nl().a("          The pile penetration depth is below the deepest extent of the input ").nl();
    w.a("          data for effective unit weight versus depth.").nl(2);
  } else {
    w.nl().a("          This depth is below the deepest extent of the input data for").nl();
    w.a("          effective unit weight versus depth.").nl(2);
  }
  w.a("Solution: Please revise the input data by either extending the maximum").nl();
  w.a("          depth for effective unit weight or shorten the length of pile").nl();
  w.a("          to be within the range of defined soil layers.").nl();
}

void Write_Error_3(TextFile& file, double x, double deepest) {
  Write w(file);
  w.a("**** Input Data Error No. 3 ****").nl(2);
  w.a("An error was detected that is related to an incompatibility").nl();
  w.a("between the input data defining the embedment of the pile and").nl();
  w.a("the maximum depth of the soil shear strength data.").nl(2);
  w.a("Problem:  The value for a pile station depth is ").es(x, 12, 4).nl();
  w.a("          This depth is ").es(x - deepest, 12, 4).a(" below the deepest extent of the ").nl();
  w.a("          input data for soil shear strength versus depth.").nl(2);
  w.a("Solution: Please revise the input data by either extending the maximum").nl();
  w.a("          depth for soil shear strength or shorten the pile to correct").nl();
  w.a("          this problem.").nl();
}

enum class Average { UnitWeight, Cohesion };

// The trapezoid mean of a profile from its first point down to x, divided by the depth
// below the ground surface. A depth below the profile's last point by a millionth of an
// increment or more is the average's error when `beyond` is Error; otherwise it takes,
// as a smaller excess does, the trapezoids down to that point over its whole depth.
enum class Beyond { Error, LastPoint };
double Average_From_Surface(Average which, double x, Beyond beyond = Beyond::Error) {
  const SoilPropertyProfile& p = g_SoilProfile;
  const bool gamma = which == Average::UnitWeight;
  const PointValues& d = gamma ? p.rd_UnitWeight_Depth : p.rd_SoilData_Depth;
  const PointValues& v = gamma ? p.rd_Gamma_Eff : p.rd_Cohesion;
  const int32_t m = gamma ? p.i_Num_UnitWeight_Points : p.i_Num_SoilData_Points;
  if (x < rd_Ground_Surface_Depth) return 0.0;
  const double z = x - rd_Ground_Surface_Depth;
  if (z < kSurfaceTolerance) {
    if (!gamma) return fn_Cu_at_Depth_X(x);
    for (int32_t k = 1; k <= m; ++k)
      if (v(k) > 0) return v(k);
    return m >= 1 ? v(m) : 0.0;
  }
  double sum = 0.0;
  int32_t k = 2;
  for (; k <= m && x >= d(k); ++k) sum += (v(k) + v(k - 1)) * 0.5 * (d(k) - d(k - 1)) / z;
  if (k > m) {
    const double deepest = m >= 1 ? d(m) : 0.0;
    if (beyond == Beyond::Error && x - deepest >= g_Nodes.rd_Increment_Length * kExcessFraction) {
      if (gamma)
        Stop_On_Error(Input_Error_Stop(15), {&messages(), &report()}, [x](TextFile& file) { Write_Error_15(file, x); });
      else
        Stop_On_Error(Input_Error_Stop(3), {&report(), &messages()},
                      [x, deepest](TextFile& file) { Write_Error_3(file, x, deepest); });
    }
    return sum;
  }
  const double dz = d(k) - d(k - 1);
  if (dz >= kSurfaceTolerance) {
    const double part = x - d(k - 1);
    sum += (2 * v(k - 1) + (v(k) - v(k - 1)) * part / dz) * 0.5 * part / z;
  }
  return sum;
}

}  // namespace

double fn_Soil_Depth_of_Site(double v) {
  const double tip = fn_Pile_Tip_Vertical_Depth();
  if (!fn_Within_Last_Place(v, tip)) return v;
  const SoilPropertyProfile& p = g_SoilProfile;
  const int32_t n = std::min(p.i_Num_SoilData_Points, kMaxSoilPoints);
  for (int32_t j = 1; j <= n; ++j)
    if (fn_Within_Last_Place(tip, p.rd_SoilData_Depth(j))) return p.rd_SoilData_Depth(j);
  return tip;
}

bool fn_Tip_Ends_Layer(double x, int32_t c) {
  const SoilLayers& l = g_Layers;
  if (c < 1 || c > std::min(l.i_Number_of_Layers, kMaxLayers)) return false;
  return fn_Within_Last_Place(x, fn_Pile_Tip_Vertical_Depth()) && !fn_Clearly_Less(l.XLayerBottom(c), x);
}

double fn_Value_Between(double x1, double x2, double v1, double v2, double x) {
  const double rise = (x - x1) * (v2 - v1);
  if (std::isfinite(rise)) return v1 + rise / (x2 - x1);
  const double t = (x - x1) / (x2 - x1);
  return v1 * (1 - t) + v2 * t;
}

double fn_Layer_k_at_Depth(int32_t c, double xv) {
  const SoilLayers& l = g_Layers;
  const double top = l.rd_k_Top(c);
  const double bottom = l.rd_k_Bottom(c);
  const double thickness = l.XLayerBottom(c) - l.XLayerTop(c);
  if (bottom == top || thickness == 0) return top;
  return fn_Value_Between(l.XLayerTop(c), l.XLayerBottom(c), top, bottom, xv);
}

double fn_Phi_at_Depth_X(double x) {
  return Interpolated_Property(g_SoilProfile.rd_Friction_Angle, x, BelowProfile::FrictionAngleError);
}

double fn_Epsilon_50_at_Depth_X(double x) {
  return Interpolated_Property(g_SoilProfile.rd_Epsilon50, x, BelowProfile::DeepestValue);
}

double fn_J_at_Depth_X(double x) { return Interpolated_Property(g_SoilProfile.rd_J_Factor, x, BelowProfile::Zero); }

double fn_Avg_Gamma_at_Depth_X(double x) { return Average_From_Surface(Average::UnitWeight, x); }

double fn_Avg_Gamma_at_Profile_Depth(double x) {
  return Average_From_Surface(Average::UnitWeight, x, Beyond::LastPoint);
}

double fn_Avg_Cu_at_Depth_X(double x) { return Average_From_Surface(Average::Cohesion, x); }

}  // namespace tarno
