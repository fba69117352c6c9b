// "Elast SG": a linear spring p = k_s b y, k_s the layer's elastic subgrade modulus
// varying linearly with depth through the layer.

#include <array>
#include <cstdint>

#include "core/run_files.h"
#include "model/soil_profile.h"
#include "model/py_state.h"
#include "model/run_state.h"
#include "soil/py_models.h"
#include "soil/py_print.h"
#include "soil/py_site.h"

namespace tarno {
namespace {

constexpr PYPlotLabels kLabels{
    "Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. ",
    "Line 7:  elastic subgrade p-y curve depth (m), no. p-y points on curve no. ",
    "): y(in), p(lb/in), for elastic subgrade",
    "): y(m),  p(kN/m),  for elastic subgrade",
};

// The printed deflections are steps of this fraction of the diameter.
constexpr double kPrintedStep = 0.0125;
constexpr int kPrintedPoints = 17;

// k_s at vertical depth xv, linear between the layer's two property points; the top
// value in a layer of no thickness.
double Subgrade_Modulus(int32_t c, double xv) {
  const SoilPropertyProfile& p = g_SoilProfile;
  const double top = p.rd_Elastic_Subgrade(2 * c - 1);
  const double bottom = p.rd_Elastic_Subgrade(2 * c);
  const double d1 = p.rd_SoilData_Depth(2 * c - 1);
  const double d2 = p.rd_SoilData_Depth(2 * c);
  if (d2 == d1) return top;
  return top + (xv - d1) * (bottom - top) / (d2 - d1);
}

void Print_Curve(const PYSite& s, double ks) {
  Write_PY_Block_Title("p-y Curve for Elastic Subgrade");
  Write_PY_Layer_Lines(s, 10);
  Write_PY_Value_Line("Pile diameter", s.b, F12(3), {"in", "m"});
  Write_PY_Value_Line("Elastic subgrade modulus", ks, F12(3), kModulusUnit);
  Write_PY_Value_Line("p-multiplier", s.pmult, F12(5));
  Write_PY_Value_Line("y-multiplier", s.ymult, F12(5));
  std::array<double, kPrintedPoints> y{};
  for (int k = 0; k < kPrintedPoints; ++k) y[k] = k * kPrintedStep * s.b;
  Write_PY_Curve(s, kLabels, y, [&](double v) { return ks * s.b * v; });
}

}  // namespace

int32_t Compute_PY_ElastSG(int32_t c) {
  for (int32_t i = i_Current_TopNode; i <= i_Current_BottomNode; ++i) {
    PYSite s;
    if (!Begin_PY_Site(kPYElastSG, c, i, s)) return 0;
    const double ks =
        PY_Depth_Value(s, kPYModelSlots, false, [](const PYSite& site) { return Subgrade_Modulus(site.layer, site.xv); });
    if (Failed()) return 0;
    if (s.print) {
      Print_Curve(s, ks);
      continue;
    }
    const SmallDeflectionRule linear{SmallDeflectionRule::Test::Always, 0, ks * s.b,
                                     SmallDeflectionRule::Multipliers::PandY};
    Store_PY_Spring(s, PY_Secant_Modulus([&](double v) { return ks * s.b * v; }, s, linear).es);
    if (Failed()) return 0;
  }
  return 0;
}

}  // namespace tarno
