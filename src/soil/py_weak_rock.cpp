// "WeakRock": the weak-rock criterion of Reese (1997). The rock is described by its
// unconfined compressive strength qu, its initial modulus Eir (the layer's k values), the
// rock quality designation RQD and the strain factor k_rm. The curve is linear with the
// initial modulus Kir up to y_A, then follows (Pu / 2)(y / yrm)^0.25 up to Pu.

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/errors.h"
#include "core/report_primitives.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "input/criterion_input_errors.h"
#include "model/analysis_options.h"
#include "model/py_state.h"
#include "model/run_state.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "soil/layer_gap.h"
#include "soil/py_models.h"
#include "soil/py_print.h"
#include "soil/py_rock_curves.h"
#include "soil/py_site.h"
#include "soil/soil_properties.h"

namespace tarno {
namespace {

constexpr PYPlotLabels kLabels{
    "Line 7:  Weak rock p-y curve depth (in), no. p-y points on curve no. ",
    "Line 7:  Weak rock p-y curve depth (m), no. p-y points on curve no. ",
    "): y(in), p(lb/in), for weak rock",
    "): y(m),  p(kN/m),  for weak rock",
};

// The fractions of the way from y_A to 16 yrm of printed points 3 to 15.
constexpr std::array<double, 13> kPrintedFractions = {0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3,
                                                      0.4,  0.5,  0.6,  0.7,  0.8, 0.9};

// Strength limits of the warnings: psi in US customary runs, kPa in SI runs.
constexpr double kLowStrengthUS = 100;
constexpr double kHighStrengthUS = 1000;
constexpr double kLowStrengthSI = 689.5;
constexpr double kHighStrengthSI = 6895;

// k_rm outside (0, 0.01] stops the run; outside [0.00005, 0.0005] it is unusual.
constexpr double kMaxKrm = 0.01;
constexpr double kLowKrm = 0.00005;
constexpr double kHighKrm = 0.0005;

// A strength below this on a node after the first of the range stops the run.
constexpr double kNoStrength = 1e-10;

// Values below this count as not given at an interface.
constexpr double kNotGiven = 1e-20;

std::string_view Length_Unit() { return PY_US_Units() ? "in" : "m"; }

// ---------------------------------------------------------------------------------------
// Error blocks.

void Write_Error_62(TextFile& f, int32_t c) {
  Write(f)
      .a("**** Input Data Error No. 62 ****")
      .nl(2)
      .a("Problem:   The input value for compressive strength is less than or equal to zero.")
      .nl(2)
      .a("Solution:  Check the input values for layer ")
      .i(c);
}

void Write_Error_16(TextFile& f) {
  Write(f)
      .a("**** Input Data Error No. 16 ****")
      .nl(2)
      .a("An error was detected when computing the p-y curve for weak rock.")
      .nl()
      .a("Problem:   The input value for the compressive strength of a weak rock was ")
      .nl()
      .a("           input as negative or zero (0).")
      .nl(2)
      .a("Solution:  Check the depth values for soil layering and soil shear strength ")
      .nl()
      .a("           values and correct the input data.")
      .nl();
}

void Write_Error_63_Problem(TextFile& f, double x) {
  Write(f)
      .a("**** Input Data Error No. 63 ****")
      .nl(2)
      .a("Problem:  The input value for k_rm for weak rock is less than or equal to zero ")
      .nl()
      .a("          or greater than 0.01 at depth = ")
      .f(x, 0, 3)
      .a(" ")
      .a(Length_Unit());
}

// The problem to both files, then the solution and the k_rm profile to the report.
void Stop_With_Error_63(int32_t c, double x) {
  Stop_On_Error({163, "INP00163"}, {&messages(), &report()}, [&](TextFile& file) {
    Write_Error_63_Problem(file, x);
    const GapValue krm{"k_rm", &g_SoilProfile.rd_k_rm, ""};
    const bool gap = Write_Gap_Lines(file, true, c, x, &krm);
    if (&file != &report()) return;
    if (gap) End_Report_Line();
    Write(file)
        .a("Solution: Check the input values for layer ")
        .i(c)
        .nl(2)
        .a("The input data are:")
        .nl(2)
        .a("   Depth        k_rm   ")
        .nl()
        .x(3)
        .a(Length_Unit())
        .nl()
        .a("----------   ----------");
    const SoilPropertyProfile& p = g_SoilProfile;
    for (int32_t k = 1; k <= p.i_Num_SoilData_Points; ++k) {
      Write_Real_Value(p.rd_SoilData_Depth(k), 10);
      Write_Blanks(3);
      Write_Real_Value(p.rd_k_rm(k), 10);
      End_Report_Line();
    }
    End_Report_Line();
  });
}

void Write_Runtime_Error_22(TextFile& f, int32_t c) {
  Write(f)
      .a("**** Runtime Error No. 22 ****")
      .nl(2)
      .a("An error was detected when computing the p-y curve for weak rock. ")
      .nl()
      .a("Problem:  The input value for k_rm is less than or equal to zero. ")
      .nl()
      .a("Solution: Check the input values for weak rock properties in soil layer ")
      .i(c)
      .nl();
}

void Write_Error_31(TextFile& f, double x) {
  Write(f)
      .a("**** Input Data Error No. 31 ****")
      .nl(2)
      .a("An error was detected that is related to an incompatibility")
      .nl()
      .a("between the input data defining the embedment of the pile and")
      .nl()
      .a("the maximum depth of the soil shear strength data.")
      .nl(2)
      .a("Problem:  The value for a pile station depth is ")
      .es(x, 12, 4)
      .nl()
      .a("This depth is below the deepest extent of the input data for")
      .nl()
      .a("RQD versus depth.")
      .nl(2)
      .a("Solution:  Revise the input data by either extending the ")
      .nl()
      .a("maximum depth for RQD or shorten the pile to correct this ")
      .nl()
      .a("problem.")
      .nl();
}

void Write_Runtime_Error_20(TextFile& f) {
  Write(f)
      .a("**** Runtime Error No. 20 ****")
      .nl(2)
      .a("Problem:  The top and bottom elevations for weak rock layer are equal.")
      .nl()
      .a("Solution: Correct the input data for elevations defining weak rock layer.")
      .nl();
}

// ---------------------------------------------------------------------------------------
// The weak-rock properties at a depth.

// RQD in percent at depth x over all property points; at an interface the mean of the two
// values, or the one that is given. Input error 31 below the profile, 49 for a value
// outside 0..100; 0 after an error.
double fn_RQD_at_Depth_X(double x) {
  const SoilPropertyProfile& p = g_SoilProfile;
  const Table1<double, kMaxSoilPoints>& d = p.rd_SoilData_Depth;
  const Table1<double, kMaxSoilPoints>& r = p.rd_RQD;
  const int32_t n = p.i_Num_SoilData_Points;
  int32_t k = 0;
  for (int32_t j = 2; j <= n; ++j) {
    if (d(j) >= x) {
      k = j;
      break;
    }
  }
  if (k == 0) {
    Stop_On_Error(Input_Error_Stop(31), {&report(), &messages()}, [x](TextFile& file) { Write_Error_31(file, x); });
    return 0.0;
  }
  double rqd = 0;
  if (x == d(n) || (x == d(k) && d(k + 1) != d(k))) {
    rqd = r(k);
  } else if (x == d(k)) {
    if (r(k + 1) < kNotGiven)
      rqd = r(k);
    else if (r(k) < kNotGiven)
      rqd = r(k + 1);
    else
      rqd = (r(k) + r(k + 1)) / 2;
  } else if (d(k) == d(k - 1)) {
    rqd = r(k);  // above a first layer of no thickness: nothing to interpolate along
  } else {
    rqd = fn_Value_Between(d(k - 1), d(k), r(k - 1), r(k), x);
  }
  return RQD_Allowed(rqd) ? rqd : 0.0;
}

// k_rm at depth x: at a property point its own value (at the top of a lower layer that
// gives one, that layer's), elsewhere linear through layer c. At the pile tip on an
// interface that ends the upper layer (fn_Tip_Ends_Layer) the upper layer's value holds,
// unless it gives none (the layer above is not weak rock): then that of the rock below,
// which the curve belongs to.
double fn_k_rm_at_Depth_X(double x, int32_t c) {
  const SoilPropertyProfile& p = g_SoilProfile;
  const Table1<double, kMaxSoilPoints>& d = p.rd_SoilData_Depth;
  const Table1<double, kMaxSoilPoints>& kr = p.rd_k_rm;
  const int32_t n = p.i_Num_SoilData_Points;
  int32_t k = n < 2 ? 1 : n;
  for (int32_t j = 1; j <= n - 1; ++j) {
    if (d(j) < x && x <= d(j + 1)) {
      k = j + 1;
      break;
    }
  }
  if (n >= 1 && x == d(n)) return kr(n);
  if (k < n && x == d(k)) {
    const bool lower_given = d(k + 1) == d(k) && kr(k + 1) > 0;
    if (!fn_Tip_Ends_Layer(x, k / 2)) return lower_given ? kr(k + 1) : kr(k);
    return kr(k) <= 0 && lower_given ? kr(k + 1) : kr(k);
  }
  if (x == d(k)) return kr(k);
  return fn_Layer_Value_at_Depth_X(kr, c, x);
}

// Eir at depth x, linear between the top and bottom values of layer c (which has a
// thickness).
double Eir_Between_Layer_Ends(int32_t c, double x) {
  const SoilLayers& l = g_Layers;
  return l.rd_k_Top(c) +
         (x - l.XLayerTop(c)) * (l.rd_k_Bottom(c) - l.rd_k_Top(c)) / (l.XLayerBottom(c) - l.XLayerTop(c));
}

// Eir at depth x inside layer c. Runtime error 20 and 0 when the layer has no thickness.
double fn_Eir_at_Depth_X(int32_t c, double x) {
  const SoilLayers& l = g_Layers;
  if (l.XLayerTop(c) == l.XLayerBottom(c)) {
    // The block follows the stop line.
    Stop_On_Error({220, "RUN00020", StopLine::Above_Block}, {&report(), &messages()}, Write_Runtime_Error_20);
    return 0.0;
  }
  return Eir_Between_Layer_Ends(c, x);
}

bool Is_Weak_Or_Vuggy_Rock(int32_t c) {
  const PYModelEntry* m = Find_PY_Model(c);
  return m == &g_PY_Models[kPYWeakRock] || m == &g_PY_Models[kPYVuggyLS];
}

// Depth into the rock: from the top of the uppermost weak-rock or vuggy-limestone layer
// of the unbroken run of such layers that ends with layer c.
double Depth_Into_Rock(int32_t c, double x) {
  const SoilLayers& l = g_Layers;
  double xr = x + 1e-8 - l.XLayerTop(c);
  for (int32_t above = c - 1; above >= 1 && Is_Weak_Or_Vuggy_Rock(above); --above)
    xr += l.XLayerBottom(above) - l.XLayerTop(above);
  return xr;
}

// Eir of the curve: the layer's value when it does not vary.
double Initial_Rock_Modulus(int32_t c, double x) {
  const SoilLayers& l = g_Layers;
  return l.rd_k_Top(c) == l.rd_k_Bottom(c) ? l.rd_k_Top(c) : Eir_Between_Layer_Ends(c, x);
}

// ---------------------------------------------------------------------------------------
// The curve.

// The depth value slots of the model.
constexpr int32_t kRQDSlot = kPYModelSlots;
constexpr int32_t kEirSlot = kPYModelSlots + 1;
constexpr int32_t kKrmSlot = kPYModelSlots + 2;

struct WeakRockCurve {
  double qu = 0;
  double rqd = 0;
  double alpha_r = 0;
  double eir = 0;    // at the depth, the value printed
  double gamma = 0;  // average effective unit weight from the surface
  double krm = 0;
  double xr = 0;
  double pu = 0;
  double kir = 0;
  double yrm = 0;
  double ya = 0;
  double base = 0;  // pu / (2 yrm^0.25) / Kir, the base of the power that gives ya

  double operator()(double y) const {
    if (y < ya) return kir * y;
    const double p = pu / 2 * std::pow(y / yrm, 0.25);
    return p < pu ? p : pu;
  }
};

// The strength warnings and input error 62, which are not made at a layer interface.
// False when the run has stopped.
bool Check_Strength(int32_t c, double qu) {
  if (b_AtNode) return true;
  if (PY_US_Units()) {
    if (qu < kLowStrengthUS) Record_Warning(-3071);
    if (qu > kHighStrengthUS) Record_Warning(-3072);
  }
  if (qu <= 0) {
    Stop_On_Error(Input_Error_Stop(62), {&messages(), &report()}, [c](TextFile& file) { Write_Error_62(file, c); });
    return false;
  }
  if (!PY_US_Units()) {
    if (qu < kLowStrengthSI) Record_Warning(-3073);
    if (qu > kHighStrengthSI) Record_Warning(-3074);
  }
  return true;
}

// The curve of layer c at the site; false when the run has stopped.
bool Build_Curve(int32_t c, const PYSite& s, WeakRockCurve& w) {
  const double x = s.xv;
  const double b = s.b;
  w.qu = Soil_Property_at_Site(s, SiteProperty::Cu);
  if (Failed() || !Check_Strength(c, w.qu)) return false;
  w.rqd = PY_Depth_Value(s, kRQDSlot, false, [](const PYSite& site) { return fn_RQD_at_Depth_X(site.xv); });
  if (Failed()) return false;
  w.eir = PY_Depth_Value(s, kEirSlot, false, [](const PYSite& site) { return fn_Eir_at_Depth_X(site.layer, site.xv); });
  if (Failed()) return false;
  w.alpha_r = 1 - 0.006666666667 * w.rqd;
  if (s.index != i_Current_TopNode && w.qu < kNoStrength) {
    Stop_On_Error(Input_Error_Stop(16), {&messages(), &report()}, Write_Error_16);
    return false;
  }
  w.gamma = Soil_Property_at_Site(s, SiteProperty::Avg_Gamma);
  if (Failed()) return false;
  g_PYWork.rd_PY_Avg_Gamma = w.gamma;
  w.krm = PY_Depth_Value(s, kKrmSlot, false, [](const PYSite& site) { return fn_k_rm_at_Depth_X(site.xv, site.layer); });
  if (Failed()) return false;
  if (!(w.krm > 0 && w.krm <= kMaxKrm)) {
    Stop_With_Error_63(c, x);
    return false;
  }
  // The values typed at the layer's ends are held to the same range, whether a node lies
  // on them or not.
  for (const int32_t point : {2 * c - 1, 2 * c}) {
    const SoilPropertyProfile& p = g_SoilProfile;
    if (p.rd_k_rm(point) > 0 && p.rd_k_rm(point) <= kMaxKrm) continue;
    Stop_With_Error_63(c, p.rd_SoilData_Depth(point));
    return false;
  }
  if (w.krm < kLowKrm) Record_Warning(-316);
  if (w.krm > kHighKrm) Record_Warning(-317);
  // The resistance, the initial modulus and the curve's deflections of the depth.
  const bool formed = PY_Depth_Record(s, 0, w, [&](WeakRockCurve& r) {
    r.xr = Depth_Into_Rock(c, x);
    const double eir = Initial_Rock_Modulus(c, x);
    if (r.xr <= 3 * b) {
      r.pu = r.qu * r.alpha_r * b * (1 + 1.4 * r.xr / b);
      r.kir = eir * (100 + 400 * r.xr / (3 * b));
    } else {
      r.pu = 5.2 * r.alpha_r * r.qu * b;
      r.kir = 500 * eir;
    }
    r.yrm = r.krm * b;
    if (r.yrm <= 0) {
      Stop_On_Error(Runtime_Error_Stop(22), {&report(), &messages()},
                    [c](TextFile& file) { Write_Runtime_Error_22(file, c); });
      return false;
    }
    r.base = r.pu / (2 * std::pow(r.yrm, 0.25)) / r.kir;
    r.ya = std::pow(r.pu / (2 * std::pow(r.yrm, 0.25) * r.kir), 1.333);
    return true;
  });
  if (!formed) return false;
  if (w.base <= 0) Write(messages()).a("ERROR 2 BEFORE EQN 11");
  return true;
}

void Print_Curve(const PYSite& s, const WeakRockCurve& w) {
  const bool us = PY_US_Units();
  Write_PY_Block_Title("p-y Curve Computed Using Weak Rock Criteria");
  Write_PY_Layer_Lines(s, 12);
  Write_PY_Diameter_Line("Pile diameter", s.b);
  if (us)
    Write_PY_Value_Line("Average effective unit weight", 1728 * w.gamma, F12(3), {"pcf", "pcf"});
  else
    Write_PY_Value_Line("Average effective unit weight", w.gamma, F12(5), {"kN/m3", "kN/m3"});
  Write_PY_Value_Line("Unconfined compressive strength", w.qu, F12(3), {"psi", "kPa"});
  Write_PY_Value_Line("Eir", w.eir, F12(0), {"psi", "kPa"});
  Write_PY_Value_Line("RQD", w.rqd, F12(3), {"%", "%"});
  Write_PY_Value_Line("k_rm", w.krm, F12(5));
  Write_PY_Value_Line("Alpha_r", w.alpha_r, F12(3));
  Write_PY_Value_Line("Xr", w.xr, F12(3), {"in", "m"});
  Write_PY_Value_Line("K_ir", w.kir, ES12(5), kForcePerLengthUnit);
  Write_PY_Value_Line("Yu", 3 * s.b / 80, F12(5), {"in", "m"});
  Write_PY_Value_Line("Yrm", w.yrm, F12(5), {"in", "m"});
  Write_PY_Value_Line("Y_A", w.ya, ES12(5), {"in", "m"});
  Write_PY_Value_Line("Pu", w.pu, F12(3), kForcePerLengthUnit);
  Write_PY_Value_Line("p-multiplier", s.pmult, F12(5));
  Write_PY_Value_Line("y-multiplier", s.ymult, F12(5));
  std::array<double, 17> y{};
  y[0] = 0;
  y[1] = w.ya;
  for (std::size_t k = 0; k < kPrintedFractions.size(); ++k)
    y[k + 2] = w.ya + kPrintedFractions[k] * (16 * w.yrm - w.ya);
  y[15] = 16 * w.yrm;
  y[16] = 20 * w.yrm;
  Write_PY_Curve(s, kLabels, y, w);
  End_Report_Line();
}

}  // namespace

int32_t Compute_PY_WeakRock(int32_t c) {
  Correct_Number_of_Cycles(CycleCorrection::NonPositiveToOne);
  for (int32_t i = i_Current_TopNode; i <= i_Current_BottomNode; ++i) {
    PYSite s;
    if (!Begin_PY_Site(kPYWeakRock, c, i, s)) return 0;
    WeakRockCurve w;
    if (!Build_Curve(c, s, w)) return 0;
    if (s.print) {
      Print_Curve(s, w);
      continue;
    }
    // The linear range stores Kir as it is, without the multipliers. At zero deflection
    // it does so also when the curve has no linear range (no strength at an interface
    // node), where the secant would be 0 / 0.
    const double limit = w.ya > 0 ? w.ya : std::numeric_limits<double>::denorm_min();
    const SmallDeflectionRule linear{SmallDeflectionRule::Test::Below, limit, w.kir,
                                     SmallDeflectionRule::Multipliers::None};
    Store_PY_Spring(s, PY_Secant_Modulus(w, s, linear).es);
    if (Failed()) return 0;
  }
  return 0;
}

}  // namespace tarno
