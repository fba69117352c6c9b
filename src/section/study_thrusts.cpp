#include "section/study_thrusts.h"

#include <algorithm>
#include <cmath>

#include "core/ascending_place.h"
#include "model/analysis_controls.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "model/section_working_set.h"

namespace tarno {
namespace {

// The lists hold kips in US customary runs, the studies' thrusts are pounds.
double Force_To_List() { return g_Options.IUNITS == g_Run.i_Units_USCS ? 1000.0 : 1.0; }

int32_t Pile_Sections() { return std::clamp(g_Pile.i_Number_of_Sections, 0, kMaxPileSections); }

// Adds thrust v (list units) for a study, in its place among the curves, and returns its
// curve; a thrust already listed keeps its curve. The load cases' curves above it move
// up by one with the push-over's.
int32_t Insert_Study_Thrust(double v) {
  CurveThrusts& c = g_CurveThrusts;
  const int32_t n = c.i_Number_of_Curve_Thrusts;
  const int32_t place = fn_Place_In_Ascending(c.rd_Curve_Thrust, n, v);
  if (place >= 1 && c.rd_Curve_Thrust(place) == v) return place;
  if (n >= kMaxCurveThrusts) return 0;  // the studies add at most kMaxStudyThrusts
  const int32_t at = place + 1;
  for (int32_t k = n; k >= at; --k) c.rd_Curve_Thrust(k + 1) = c.rd_Curve_Thrust(k);
  c.rd_Curve_Thrust(at) = v;
  for (int32_t i = 1; i <= kMaxUniqueThrusts; ++i)
    if (c.i_Curve_of_Load_Thrust(i) >= at) ++c.i_Curve_of_Load_Thrust(i);
  if (c.i_Pushover_Curve >= at) ++c.i_Pushover_Curve;
  c.i_Number_of_Curve_Thrusts = n + 1;
  ++c.i_Number_of_Study_Thrusts;
  return at;
}

// The buckling trials that join the curve list: the trials up to the first whose thrust
// lies outside the axial range of pile section 1 (that trial ends the series), thinned
// to at most kMaxBucklingCurveThrusts.
void Add_Buckling_Thrusts() {
  // The END line of the input has checked the controls of a buckling analysis asked for.
  if (!g_Options.b_ComputePileBuckling) return;
  const int32_t n = g_BucklingControl.i_Buckling_Num_Loads;
  const double pmax = fn_Buckling_Maximum_Compression();
  const double kilo = Force_To_List();
  double trial[kMaxControlPoints + 1] = {};
  int32_t count = 0;
  for (int32_t t = 1; t <= n; ++t) {
    const double thrust = Buckling_Trial_Thrust(t, n, pmax);
    if (!std::isfinite(thrust) || !fn_Within_Axial_Ranges(thrust, 1)) break;
    trial[count++] = thrust / kilo;
  }
  int32_t picked[kMaxBucklingCurveThrusts] = {};
  const int32_t keep = std::min(count, kMaxBucklingCurveThrusts);
  Thin_Evenly(count, keep, picked);
  for (int32_t m = 0; m < keep; ++m) Insert_Study_Thrust(trial[picked[m] - 1]);
}

}  // namespace

bool fn_Studies_Take_Own_Thrusts() {
  const AnalysisOptions& o = g_Options;
  if (!fn_Nonlinear_Bending() || !(o.b_ComputePushover || o.b_ComputePileBuckling)) return false;
  bool computed = false;
  for (int32_t s = 1; s <= Pile_Sections(); ++s) {
    const int32_t type = g_Sections(s).i_Section_Type;
    if (type == kUserBendingCurves) return false;
    computed = computed || fn_Has_Computed_Capacities(type);
  }
  return computed;
}

double fn_Buckling_Cap() {
  const PileSection& sec = g_Sections(1);
  const double capacity = sec.rd_Nom_Axial_Capacity_Sec;
  if (!fn_Has_Computed_Capacities(sec.i_Section_Type)) return 0;
  return capacity > 0 && capacity < g_BucklingControl.rd_Buckling_Max_Compression ? capacity : 0;
}

double fn_Buckling_Maximum_Compression() {
  const double cap = fn_Buckling_Cap();
  return cap > 0 ? cap : g_BucklingControl.rd_Buckling_Max_Compression;
}

int32_t fn_Section_Outside_Axial_Range(double thrust, int32_t last_section) {
  const int32_t last = std::min(last_section, Pile_Sections());
  for (int32_t s = 1; s <= last; ++s) {
    const PileSection& sec = g_Sections(s);
    if (!fn_Has_Computed_Capacities(sec.i_Section_Type)) continue;
    if (!(sec.rd_Nom_Tensile_Capacity_Sec < thrust && thrust < sec.rd_Nom_Axial_Capacity_Sec)) return s;
  }
  return 0;
}

bool fn_Within_Axial_Ranges(double thrust, int32_t last_section) {
  return fn_Section_Outside_Axial_Range(thrust, last_section) == 0;
}

void Thin_Evenly(int32_t count, int32_t keep, int32_t* picked) {
  if (keep <= 0) return;
  if (keep == 1) {
    picked[0] = 1;
    return;
  }
  // Position 1 + m (count - 1) / (keep - 1), rounded to the nearest whole number.
  const int64_t span = count - 1, steps = keep - 1;
  for (int64_t m = 0; m < keep; ++m) picked[m] = static_cast<int32_t>(1 + (2 * m * span + steps) / (2 * steps));
}

void Start_Curve_Thrusts() {
  g_CurveThrusts.Take_Load_Thrusts(g_AxialThrusts);
  if (!fn_Has_Computed_Capacities(g_Sections(1).i_Section_Type)) Add_Study_Thrusts();
}

void Add_Study_Thrusts() {
  CurveThrusts& curves = g_CurveThrusts;
  curves.Take_Load_Thrusts(g_AxialThrusts);
  if (!fn_Studies_Take_Own_Thrusts()) return;
  if (g_Options.b_ComputePushover && std::isfinite(g_PushoverControl.rd_PO_Axial_Thrust))
    curves.i_Pushover_Curve = Insert_Study_Thrust(g_PushoverControl.rd_PO_Axial_Thrust / Force_To_List());
  Add_Buckling_Thrusts();
}

void Hand_Over_Section_Thrusts() {
  SectionWorkingSet& w = g_SectionWork;
  const CurveThrusts& curves = g_CurveThrusts;
  w.i_Section_Thrust_Count = curves.i_Number_of_Curve_Thrusts;
  for (int32_t j = 1; j <= kMaxSectionThrusts; ++j) w.rd_Section_Thrust_List(j) = curves.rd_Curve_Thrust(j);
  w.i_MC_Mode = 1;
}

}  // namespace tarno
