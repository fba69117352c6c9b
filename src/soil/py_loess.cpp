// "KS Loess": loess described by its cone tip resistance qc. The ultimate resistance
// falls with the logarithm of the number of load cycles (valid for 1 to 10 cycles) and
// the curve approaches it asymptotically from the initial slope Ei = p_u / y_ref. Soil
// movement changes the deflection of the curve but is not applied as a load.

#include "soil/py_loess.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "core/errors.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "core/value_lines.h"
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
    "Line 7:  Loess p-y curve depth (in), no. p-y points on curve no. ",
    "Line 7:  Loess p-y curve depth (m), no. p-y points on curve no. ",
    "): y(in), p(lb/in), for Loess",
    "): y(m),  p(kN/m),  for Loess",
};

// The printed deflections in multiples of y_ref.
constexpr std::array<double, 17> kPrintedMultiples = {0, 0.25, 0.5, 0.75, 1,  1.5, 2,  3, 4,
                                                      6, 8,    12,  16,   23, 30,  40, 50};

// Reference deflection: 0.117 in, or the same length in metres.
constexpr double kReferenceDeflectionUS = 0.117;
constexpr double kReferenceDeflectionSI = 0.0029718;

// More cycles than this stop the run.
constexpr double kMaxCycles = 10.1;

// Below this curve deflection the model stores the limit of its secant, Ei.
constexpr double kSmallDeflection = 1e-14;

void Write_Error_70(TextFile& file, int32_t c, double cycles) {
  Write(file)
      .nl(2)
      .a("**** Input Data Error No. 70 ****")
      .nl(2)
      .a("Problem: Soil layer ")
      .i(c)
      .a(" is a loess and the input value for the number of cycles of loading = ")
      .f(cycles, 12, 1)
      .nl()
      .a("This value is greater than 10. The soil model for loess is valid only for 1 to 10 cycles of loading. ")
      .nl()
      .a("Solution: Revise the input data so that the number of cycles of loading is in the range of 1 to 10.")
      .nl();
}

struct LoessCurve {
  double qc_adj = 0;  // qc, reduced near the pile head
  double p_u0 = 0;
  double p_u = 0;
  double ei = 0;
  double y_ref = 0;

  double operator()(double y) const { return ei * y / (1 + y / y_ref * (1 + 0.1 * std::exp(-y / y_ref))); }
};

void Print_Curve(const PYSite& s, bool adjusted, double cycles, const LoessCurve& w) {
  constexpr PYUnits kStress{"psi", "kPa"};
  Write_PY_Block_Title("p-y Curve for Loess");
  Write_PY_Layer_Lines(s, 10);
  Write_PY_Diameter_Line("Pile diameter", s.b);
  Write_PY_Value_Line(adjusted ? "Depth Adj. Cone tip resistance" : "Cone tip resistance", w.qc_adj, F12(3), kStress);
  Write_PY_Value_Line("Initial Modulus, Ei", w.ei, F12(3), kStress);
  Write_PY_Value_Line("p_u0", w.p_u0, F12(3), kStress);
  Write_PY_Value_Line("p_u", w.p_u, F12(3), kForcePerLengthUnit);
  Write_PY_Value_Line("Number of Cycles of Loading", std::trunc(cycles), F12(0), {"cycles", "cycles"});
  Write_PY_Value_Line("p-multiplier", s.pmult, F12(5));
  Write_PY_Value_Line("y-multiplier", s.ymult, F12(5));
  std::array<double, kPrintedMultiples.size()> y{};
  for (std::size_t k = 0; k < y.size(); ++k) y[k] = kPrintedMultiples[k] * w.y_ref;
  Write_PY_Curve(s, kLabels, y, w);
}

}  // namespace

double Loess_Number_of_Cycles() {
  const AnalysisOptions& o = g_Options;
  if (!o.b_Loading_Cyclic || std::fabs(o.rd_Number_of_Cycles) < 1) return 1.0;
  return o.rd_Number_of_Cycles;
}

LoessResistance Loess_Ultimate_Resistance(double qc, double x, double b, double cycles) {
  LoessResistance r;
  // Near the pile head (a vertical depth below 2 b) qc is scaled from 0.5 at the head
  // to 1 at 2 b, where it meets the unscaled value below.
  r.adjusted = x < 2 * b;
  r.qc_adj = r.adjusted ? qc * (0.5 + x / (4 * b)) : qc;
  r.p_u0 = 0.409 * r.qc_adj;
  r.p_u = b * r.p_u0 / (1 + 0.24 * std::log(std::fabs(cycles)));
  return r;
}

double fn_Qc_at_Depth_X(int32_t c, int32_t /*u*/, double x) {
  PYWorkValues& w = g_PYWork;
  w.i_PY_Point_Top = 2 * c - 1;
  w.i_PY_Point_Bottom = 2 * c;
  w.rd_PY_Test_Value = fn_Layer_Value_at_Depth_X(g_SoilProfile.rd_CPT_qc, c, x);
  return w.rd_PY_Test_Value;
}

int32_t Compute_PY_KSLoess(int32_t c) {
  const AnalysisOptions& o = g_Options;
  if (o.b_Loading_Cyclic && std::fabs(o.rd_Number_of_Cycles) > kMaxCycles) {
    Stop_On_Error({170, "INP00170"}, {&messages(), &report()},
                  [&](TextFile& file) { Write_Error_70(file, c, o.rd_Number_of_Cycles); });
    return 0;
  }
  const double cycles = Loess_Number_of_Cycles();
  for (int32_t i = i_Current_TopNode; i <= i_Current_BottomNode; ++i) {
    PYSite s;
    if (!Begin_PY_Site(kPYKSLoess, c, i, s)) return 0;
    // The resistance and the curve of the depth.
    struct Record {
      LoessCurve w;
      bool adjusted = false;
    } d;
    PY_Depth_Record(s, 0, d, [&](Record& k) {
      const LoessResistance r = Loess_Ultimate_Resistance(fn_Qc_at_Depth_X(c, o.IUNITS, s.xv), s.xv, s.b, cycles);
      k.adjusted = r.adjusted;
      k.w.qc_adj = r.qc_adj;
      k.w.p_u0 = r.p_u0;
      k.w.p_u = r.p_u;
      k.w.y_ref = o.IUNITS == 1 ? kReferenceDeflectionUS : kReferenceDeflectionSI;
      k.w.ei = k.w.p_u / k.w.y_ref;
      return true;
    });
    if (Failed()) return 0;
    const LoessCurve& w = d.w;
    const bool adjusted = d.adjusted;
    if (s.print) {
      Print_Curve(s, adjusted, cycles, w);
      continue;
    }
    // At zero deflection p / y is 0 / 0; the limit of the secant is stored instead.
    const SmallDeflectionRule initial{SmallDeflectionRule::Test::Below, kSmallDeflection, w.ei,
                                      SmallDeflectionRule::Multipliers::PandY};
    Store_PY_Spring(s, PY_Secant_Modulus(w, s, initial).es);
    if (Failed()) return 0;
  }
  return 0;
}

}  // namespace tarno
