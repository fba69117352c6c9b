// "User p-y": the curve at a depth is interpolated between the two curves the input
// gives at the layer's top and bottom, first in y on each curve, then in the vertical
// depth between the two curve depths: the depth that chose the node's layer, so that
// under a batter every node of the layer lies between its curves.

#include "soil/py_user_curves.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "core/errors.h"
#include "model/py_state.h"
#include "model/run_state.h"
#include "model/soil_profile.h"
#include "soil/py_models.h"
#include "soil/py_print.h"
#include "soil/py_site.h"

namespace tarno {
namespace {

constexpr PYPlotLabels kLabels{
    "Line 7:  User-input p-y curve depth (in), no. p-y points on curve no. ",
    "Line 7:  User-input p-y curve depth (m), no. p-y points on curve no. ",
    "): y(in), p(lb/in), for user-input p-y curve",
    "): y(m),  p(kN/m),  for user-input p-y curve",
};

// The printed deflections, as fractions of the diameter.
constexpr std::array<double, 17> kPrintedFractions = {0,       0.0002, 0.00125, 0.0025,  0.00375, 0.005,
                                                      0.00625, 0.0075, 0.00875, 0.01,    0.01125, 0.0125,
                                                      0.01375, 0.015,  0.04,    0.075,   0.1};

// Below this deflection the model stores the initial slope.
constexpr double kSmallDeflection = 1e-14;

int32_t Point_Count(int32_t j) { return std::min(g_UserPY.i_UserPY_NumPoints(j), kMaxUserPYPoints); }

// A curve the interpolation can use: at least two points, the first at y = 0 and the
// second at a positive y (the initial slope is taken from it).
bool Check_Curve(int32_t c, int32_t j) {
  const UserPYCurve& u = g_UserPY;
  const int32_t n = Point_Count(j);
  if (n >= 2 && u.rd_UserPY_y(j, 1) == 0 && u.rd_UserPY_y(j, 2) > 0) return true;
  Input_Error(93,
              "The user-input p-y curve at the " + std::string(j % 2 == 1 ? "top" : "bottom") + " of soil layer " +
                  std::to_string(c) + " has " + std::to_string(n) +
                  " points.\nA curve needs at least 2 points, its first point at y = 0 and a positive y at\n"
                  "its second point.",
              "Correct the points of the user-input p-y curve.");
  return false;
}

// p on curve j at deflection y: the first p at the first y, the last p beyond the last y,
// else linear on the segment that holds y.
double P_On_Curve(int32_t j, double y) {
  const UserPYCurve& u = g_UserPY;
  const int32_t n = Point_Count(j);
  if (y == u.rd_UserPY_y(j, 1)) return u.rd_UserPY_p(j, 1);
  if (y > u.rd_UserPY_y(j, n)) return u.rd_UserPY_p(j, n);
  for (int32_t i = 2; i <= n; ++i) {
    const double y1 = u.rd_UserPY_y(j, i - 1);
    const double y2 = u.rd_UserPY_y(j, i);
    if (y1 < y && y <= y2) {
      const double p1 = u.rd_UserPY_p(j, i - 1);
      return p1 + (y - y1) * (u.rd_UserPY_p(j, i) - p1) / (y2 - y1);
    }
  }
  return u.rd_UserPY_p(j, 1);
}

double Initial_Slope(int32_t j) { return g_UserPY.rd_UserPY_p(j, 2) / g_UserPY.rd_UserPY_y(j, 2); }

}  // namespace

double fn_Between_User_Curves(int32_t c, double xv, double top, double bottom) {
  const double d1 = g_UserPY.rd_UserPY_p(2 * c - 1, 0);
  const double d2 = g_UserPY.rd_UserPY_p(2 * c, 0);
  if (xv < d1 || d2 == d1) return top;
  if (xv > d2) return bottom;
  return top + (bottom - top) * (xv - d1) / (d2 - d1);
}

int32_t Compute_PY_UserPY(int32_t c) {
  if (i_Current_BottomNode < i_Current_TopNode) return 0;
  if (!Check_Curve(c, 2 * c - 1) || !Check_Curve(c, 2 * c)) return 0;
  for (int32_t i = i_Current_TopNode; i <= i_Current_BottomNode; ++i) {
    PYSite s;
    if (!Begin_PY_Site(kPYUserPY, c, i, s)) return 0;
    const auto p = [&](double y) {
      return fn_Between_User_Curves(c, s.xv, P_On_Curve(2 * c - 1, y), P_On_Curve(2 * c, y));
    };
    if (s.print) {
      Write_PY_Block_Title("p-y Curve Computed by Interpolation Between User-input Curves");
      Write_PY_Layer_Lines(s, 12);
      Write_PY_Diameter_Line("Pile diameter", s.b);
      Write_PY_Value_Line("p-multiplier", s.pmult, F12(3));
      Write_PY_Value_Line("y-multiplier", s.ymult, F12(3));
      std::array<double, kPrintedFractions.size()> y{};
      for (std::size_t k = 0; k < y.size(); ++k) y[k] = kPrintedFractions[k] * s.b;
      Write_PY_Curve(s, kLabels, y, p);
      continue;
    }
    const double slope = PY_Depth_Value(s, kPYModelSlots, false, [](const PYSite& site) {
      const int32_t layer = site.layer;
      return fn_Between_User_Curves(layer, site.xv, Initial_Slope(2 * layer - 1), Initial_Slope(2 * layer));
    });
    if (Failed()) return 0;
    const SmallDeflectionRule initial{SmallDeflectionRule::Test::Below, kSmallDeflection, slope,
                                      SmallDeflectionRule::Multipliers::None};
    Store_PY_Spring(s, PY_Secant_Modulus(p, s, initial).es);
    if (Failed()) return 0;
  }
  return 0;
}

}  // namespace tarno
