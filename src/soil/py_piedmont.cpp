// "Piedmont": residual soil whose initial p-y modulus E_py comes from one in-situ test per
// layer (standard penetration, cone penetration, dilatometer or pressuremeter test). The
// curve is linear with b E_py up to 0.001 b, logarithmic up to 0.0375 b and constant
// beyond. Soil movement changes the deflection of the curve but is not applied as a load.

#include "soil/py_piedmont.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "model/analysis_options.h"
#include "model/py_state.h"
#include "model/run_state.h"
#include "model/soil_profile.h"
#include "soil/py_models.h"
#include "soil/py_print.h"
#include "soil/py_rock_curves.h"
#include "soil/py_site.h"

namespace tarno {
namespace {

constexpr PYPlotLabels kLabels{
    "Line 7:  Piedmont residual p-y curve depth (in), no. p-y points on curve no. ",
    "Line 7:  Piedmont residual p-y curve depth (m), no. p-y points on curve no. ",
    "): y(in), p(lb/in), for Piedmont residual soil",
    "): y(m),  p(kN/m),  for Piedmont residual soil",
};

enum FieldTest : int32_t { kSPT = 1, kCPT = 2, kDMT = 3, kPMT = 4 };

struct FieldTestText {
  std::string_view name;
  std::string_view value_label;
  PYUnits value_unit;  // begins with a blank of its own
};

constexpr std::array<FieldTestText, 4> kFieldTests = {{
    {"Standard Penetration Test", "SPT  N60-value", {" blows/ft", " blows/0.3 m"}},
    {"Cone Penetration Test", "CPT qc", {" psi", " kPa"}},
    {"Dilatometer Test", "DMT Edmt", {" psi", " kPa"}},
    {"Pressuremeter Test", "DMT Epmt", {" psi", " kPa"}},
}};

// psi and psi per inch in kPa and kPa per metre.
constexpr double kKPaPerPsi = 6.894757293168;
constexpr double kMetresPerInch = 0.0254;

// The factor of 1 / (1 + ln 37.5) of the logarithmic branch, and the ultimate resistance
// per b^2 E_py.
constexpr double kLogFactor = 0.21624703162973105;
constexpr double kUltimateFactor = 0.00811202840151955;

const Table1<double, kMaxSoilPoints>& Test_Values(int32_t type) {
  const SoilPropertyProfile& p = g_SoilProfile;
  switch (type) {
    case kSPT:
      return p.rd_SPT_N;
    case kCPT:
      return p.rd_CPT_qc;
    case kDMT:
      return p.rd_DMT_Modulus;
    default:
      return p.rd_PMT_Modulus;
  }
}

// The initial p-y modulus of test value v in US customary units (psi/in), or in SI
// (kPa/m) with the same factors converted; 0 for another test type or unit system.
double Initial_PY_Modulus(int32_t type, int32_t units, double v) {
  if (units == 1) {
    switch (type) {
      case kSPT:
        return 22 * v;
      case kCPT:
        return 0.813581360593824 * v;
      case kDMT:
        return 0.076 * v;
      case kPMT:
        return 0.235 * v;
      default:
        return 0.0;
    }
  }
  if (units == 2) {
    switch (type) {
      case kSPT:
        return 151.684660449696 * v / kMetresPerInch;
      case kCPT:
        return 0.813581360593824 * v / kMetresPerInch;
      case kDMT:
        return v / kKPaPerPsi * 0.52400155404 / kMetresPerInch;
      case kPMT:
        return v / kKPaPerPsi * 1.6202679631499999 / kMetresPerInch;
      default:
        return 0.0;
    }
  }
  return 0.0;
}

bool Known_Units() { return g_Options.IUNITS == 1 || g_Options.IUNITS == 2; }

struct PiedmontCurve {
  double b = 0;
  double e_py = 0;
  double y1 = 0;  // end of the linear branch
  double y2 = 0;  // end of the logarithmic branch
  double k = 0;   // initial modulus b E_py
  double p_u = 0;

  PiedmontCurve(double diameter, double modulus)
      : b(diameter),
        e_py(modulus),
        y1(0.001 * diameter),
        y2(0.0375 * diameter),
        k(diameter * modulus),
        p_u(kUltimateFactor * diameter * diameter * modulus) {}

  double operator()(double y) const {
    if (y < y1) return k * y;
    if (y < y2) return e_py * y * (1 - kLogFactor * std::log(1000 * y / b)) * b;
    return p_u;
  }
};

void Print_Curve(const PYSite& s, int32_t type, double v, const PiedmontCurve& w) {
  const FieldTestText& test = kFieldTests[static_cast<std::size_t>(type - 1)];
  Write_PY_Block_Title("p-y Curve Computed Using the Piedmont Residual Soil Criteria");
  Write_PY_Layer_Lines(s, 10);
  Write_PY_Diameter_Line("Pile diameter", s.b);
  Write(report()).a("Type of Field Test").t(56).a("= ").a(test.name);
  if (Known_Units()) Write_PY_Value_Line(test.value_label, v, F12(3), test.value_unit);
  Write_PY_Value_Line("Initial p-y Modulus from Field Tests", w.e_py, F12(3), {"psi/in", "kPa/m"});
  Write_PY_Value_Line("p-multiplier", s.pmult, F12(5));
  Write_PY_Value_Line("y-multiplier", s.ymult, F12(5));
  std::array<double, 17> y{};
  y[0] = 0;
  y[1] = w.y1;
  for (int k = 3; k <= 15; ++k) y[k - 1] = w.y1 + (k - 2) * (w.y2 - w.y1) / 14;
  y[15] = w.y2;
  y[16] = 1.05 * w.y2;
  Write_PY_Curve(s, kLabels, y, w);
}

}  // namespace

double fn_Initial_PY_Modulus_at_Depth_X(int32_t c, int32_t u, double x) {
  PYWorkValues& w = g_PYWork;
  const int32_t type = g_SoilProfile.i_Field_Test_Type(2 * c - 1);
  w.i_PY_Point_Top = 2 * c - 1;
  w.i_PY_Point_Bottom = 2 * c;
  w.i_PY_Test_Type = type;
  w.rd_PY_Test_Value = type >= kSPT && type <= kPMT ? fn_Layer_Value_at_Depth_X(Test_Values(type), c, x) : 0.0;
  return Initial_PY_Modulus(type, u, w.rd_PY_Test_Value);
}

int32_t Compute_PY_Piedmont(int32_t c) {
  if (i_Current_BottomNode < i_Current_TopNode) return 0;
  const int32_t type = g_SoilProfile.i_Field_Test_Type(2 * c - 1);
  if (type < kSPT || type > kPMT) {
    Input_Error(92,
                "The field test type of Piedmont residual soil layer " + std::to_string(c) + " is " +
                    std::to_string(type) + ".\nThe allowed types are 1 (SPT), 2 (CPT), 3 (DMT) and 4 (PMT).",
                "Correct the field test type of the layer.");
    return 0;
  }
  // In a unit system the model does not know, the modulus carries over from the previous
  // node (0 at the first).
  double e_py = 0;
  for (int32_t i = i_Current_TopNode; i <= i_Current_BottomNode; ++i) {
    PYSite s;
    if (!Begin_PY_Site(kPYPiedmont, c, i, s)) return 0;
    // The modulus and the test value of the depth; a kept pair leaves the test's values
    // in the work values as its computation did.
    struct Record {
      double e_here = 0;
      double test_value = 0;
    } d;
    PY_Depth_Record(s, 0, d, [&](Record& r) {
      r.e_here = fn_Initial_PY_Modulus_at_Depth_X(c, g_Options.IUNITS, s.xv);
      r.test_value = g_PYWork.rd_PY_Test_Value;
      return true;
    });
    if (Failed()) return 0;
    PYWorkValues& work = g_PYWork;
    work.i_PY_Point_Top = 2 * c - 1;
    work.i_PY_Point_Bottom = 2 * c;
    work.i_PY_Test_Type = type;
    work.rd_PY_Test_Value = d.test_value;
    if (Known_Units()) e_py = d.e_here;
    const double v = d.test_value;
    const PiedmontCurve w(s.b, e_py);
    if (s.print) {
      Print_Curve(s, type, v, w);
      continue;
    }
    Store_PY_Spring(s, PY_Secant_Modulus(w, s, Initial_Modulus_Rule(w.k)).es);
    if (Failed()) return 0;
  }
  return 0;
}

}  // namespace tarno
