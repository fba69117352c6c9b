// "Vuggy LS": strong rock of the vuggy-limestone kind, described by its uniaxial
// compressive strength qu alone (c = qu / 2). The curve rises with 2000 c up to 0.0004 b,
// then with 100 c up to the failure deflection 0.0024 b, where it reaches b c; beyond it
// only a small residual resistance 0.5 (average unit weight) b z remains. The model
// follows the pile's own deflection: soil movement neither changes the deflection of the
// curve nor acts as a load.

#include <array>
#include <cstdint>

#include "core/errors.h"
#include "model/py_state.h"
#include "model/run_state.h"
#include "model/soil_layer.h"
#include "soil/py_models.h"
#include "soil/py_print.h"
#include "soil/py_rock_curves.h"
#include "soil/py_site.h"
#include "soil/soil_properties.h"

namespace tarno {
namespace {

constexpr PYPlotLabels kLabels{
    "Line 7:  Vuggy limestone p-y curve depth (in), no. p-y points on curve no. ",
    "Line 7:  Vuggy limestone p-y curve depth (m), no. p-y points on curve no. ",
    "): y(in), p(lb/in), for vuggy limestone rock",
    "): y(m),  p(kN/m),  for vuggy limestone rock",
};

// The usual range of the strength: c from 500 to 1250 psi (qu 1000 to 2500 psi), or c
// from 3447.38 kPa to qu 17236.89 kPa.
constexpr double kLowCohesionUS = 500;
constexpr double kHighStrengthUS = 2500;
constexpr double kLowCohesionSI = 3447.38;
constexpr double kHighStrengthSI = 17236.89;

struct VuggyCurve {
  double c = 0;      // half the uniaxial compressive strength
  double gamma = 0;  // average effective unit weight from the surface
  double b = 0;
  double z = 0;
  double y1 = 0;  // end of the initial line
  double p1 = 0;
  double y2 = 0;  // failure deflection, where p reaches b c

  VuggyCurve(double cohesion, double avg_gamma, const PYSite& s)
      : c(cohesion), gamma(avg_gamma), b(s.b), z(s.z), y1(0.0004 * s.b), p1(0.8 * s.b * cohesion) {
    // y1 + (b c - p1) / (100 c), written without dividing by c
    y2 = y1 + 0.002 * b;
  }

  double operator()(double y) const {
    if (y < y1) return 2000 * c * y;
    if (y <= y2) return p1 + 100 * c * (y - y1);
    return 0.5 * gamma * b * z;
  }
};

bool Strength_Unusual(double c) {
  if (PY_US_Units()) return c < kLowCohesionUS || 2 * c > kHighStrengthUS;
  return c < kLowCohesionSI || 2 * c > kHighStrengthSI;
}

void Print_Curve(const PYSite& s, const VuggyCurve& w) {
  Write_PY_Block_Title("p-y Curve for Vuggy Limestone (Strong Rock) Criteria");
  Write_PY_Layer_Lines(s, 12);
  Write_PY_Diameter_Line("Pile diameter", s.b);
  Write_PY_Value_Line("Uniaxial compressive strength", 2 * w.c, F12(3), {"psi", "kPa"});
  Write_PY_Value_Line("p-multiplier", s.pmult, F12(5));
  Write_PY_Value_Line("y-multiplier", s.ymult, F12(5));
  std::array<double, 17> y{};
  y[0] = 0;
  for (int k = 2; k <= 16; ++k) y[k - 1] = w.y1 + (k - 2) * (w.y2 - w.y1) / 15;
  y[16] = w.y2;
  Write_PY_Curve(s, kLabels, y, w);
}

}  // namespace

int32_t Compute_PY_VuggyLS(int32_t c) {
  for (int32_t i = i_Current_TopNode; i <= i_Current_BottomNode; ++i) {
    PYSite s;
    if (!Begin_PY_Site(kPYVuggyLS, c, i, s)) return 0;
    const double qu = Soil_Property_at_Site(s, SiteProperty::Cu);
    if (Failed()) return 0;
    g_PYWork.rd_PY_Cohesion = 0.5 * qu;
    const double gamma = Soil_Property_at_Site(s, SiteProperty::Avg_Gamma);
    if (Failed()) return 0;
    g_PYWork.rd_PY_Avg_Gamma = gamma;
    // A curve at the very top of the layer is not tested.
    if (s.xv > g_Layers.XLayerTop(c) && Strength_Unusual(0.5 * qu)) Record_Warning(-308);
    VuggyCurve w(0.0, 0.0, s);
    PY_Depth_Record(s, 0, w, [&](VuggyCurve& r) {
      r = VuggyCurve(0.5 * qu, gamma, s);
      return true;
    });
    if (s.print) {
      Print_Curve(s, w);
      continue;
    }
    s.y = PY_Deflection_Without_Movement(s);
    Store_PY_Spring(s, PY_Secant_Modulus(w, s, Initial_Modulus_Rule(2000 * w.c)).es);
    if (Failed()) return 0;
  }
  return 0;
}

}  // namespace tarno
