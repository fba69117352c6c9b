/*
 * Builds the axial thrusts at which each pile section gets its moment-curvature curves, and hands
 * them to the section being computed. Make_Curve_List merges the distinct load-case thrusts with
 * the push-over thrust and the buckling trial thrusts into g_CurveThrusts, and records which curve
 * each load thrust takes. Hand_Over_Section_Thrusts copies that list into the section working set,
 * and builds it only while section 1 is current. The axial-range helpers test trial thrusts
 * against the sections' computed capacities, and Run_Thrusts lists every thrust of a full analysis
 * by taker.
 */
#include "section/study_thrusts.h"

#include <algorithm>
#include <cmath>

#include "model/analysis_controls.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/lrfd.h"
#include "model/lrfd_factored_loads.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "model/section_working_set.h"
#include "section/axial_thrust_checks.h"

namespace tarno {
namespace {

// The lists hold kips in US customary runs, the studies' thrusts are pounds.
double Force_To_List() { return g_Options.IUNITS == g_Run.i_Units_USCS ? 1000.0 : 1.0; }

static_assert(kMaxInputCurves <= kMaxUniqueThrusts, "the curve list holds every thrust of the input bending curves");

// Clamped so that a negative or oversized section count cannot index past the section table.
int32_t Pile_Sections() { return std::clamp(g_Pile.i_Number_of_Sections, 0, kMaxPileSections); }

}  // namespace

bool fn_Studies_Take_Own_Thrusts() {
  const AnalysisOptions& o = g_Options;
  // Neither study asked for, or linear bending, gives false at once. Otherwise the first section
  // with computed capacities decides.
  if (!fn_Nonlinear_Bending() || !(o.b_ComputePushover || o.b_ComputePileBuckling)) return false;
  for (int32_t s = 1; s <= Pile_Sections(); ++s)
    if (fn_Has_Computed_Capacities(g_Sections(s).i_Section_Type)) return true;
  return false;
}

double fn_Buckling_Cap() {
  const PileSection& sec = g_Sections(1);
  const double capacity = sec.rd_Nom_Axial_Capacity_Sec;
  if (!fn_Has_Computed_Capacities(sec.i_Section_Type)) return 0;
  // Only a positive capacity strictly below the input maximum counts. With an input maximum of
  // 1000, a capacity of 800 gives 800, while 1200 or 0 gives 0.
  return capacity > 0 && capacity < g_BucklingControl.rd_Buckling_Max_Compression ? capacity : 0;
}

double fn_Buckling_Maximum_Compression() {
  const double cap = fn_Buckling_Cap();
  return cap > 0 ? cap : g_BucklingControl.rd_Buckling_Max_Compression;
}

// Sections without computed capacities are skipped, so a pile with none of them returns 0 for any
// thrust. last_section is cut to the pile's section count.
int32_t fn_Section_Outside_Axial_Range(double thrust, int32_t last_section) {
  const int32_t last = std::min(last_section, Pile_Sections());
  for (int32_t s = 1; s <= last; ++s) {
    const PileSection& sec = g_Sections(s);
    if (!fn_Has_Computed_Capacities(sec.i_Section_Type)) continue;
    if (!fn_Thrust_In_Axial_Range(thrust, sec.rd_Nom_Tensile_Capacity_Sec, sec.rd_Nom_Axial_Capacity_Sec)) return s;
  }
  return 0;
}

bool fn_Within_Axial_Ranges(double thrust, int32_t last_section) {
  return fn_Section_Outside_Axial_Range(thrust, last_section) == 0;
}

// The studies' thrusts join the load cases' in ascending order, each once; a study
// thrust equal to a load case's takes that curve, which keeps the load case's value.
void Make_Curve_List() {
  CurveThrusts& c = g_CurveThrusts;
  c.Clear();
  const UniqueAxialThrusts& load = g_AxialThrusts;
  const int32_t n = std::clamp(load.i_Number_of_Unique_Axial_Thrusts, 0, kMaxUniqueThrusts);
  double study[kMaxStudyThrusts] = {};
  int32_t added = 0;
  // NaN compares unequal to everything, so when no push-over thrust is taken the test below never
  // sets i_Pushover_Curve.
  double pushover = std::nan("");
  if (fn_Studies_Take_Own_Thrusts()) {
    const double kilo = Force_To_List();
    if (g_Options.b_ComputePushover && std::isfinite(g_PushoverControl.rd_PO_Axial_Thrust)) {
      // The study thrusts are held in the list's unit: pounds become kips in a US customary run.
      pushover = g_PushoverControl.rd_PO_Axial_Thrust / kilo;
      study[added++] = pushover;
    }
    // The END line of the input has checked the controls of a buckling analysis asked
    // for; a trial outside the axial range of pile section 1 ends the trials.
    if (g_Options.b_ComputePileBuckling) {
      const int32_t trials = std::min(g_BucklingControl.i_Buckling_Num_Loads, kMaxControlPoints);
      const double pmax = fn_Buckling_Maximum_Compression();
      for (int32_t t = 1; t <= trials; ++t) {
        const double thrust = Buckling_Trial_Thrust(t, trials, pmax);
        // The range test runs on the thrust in the input's unit, before division. The first
        // non-finite or out-of-range trial stops every later trial as well.
        if (!std::isfinite(thrust) || !fn_Within_Axial_Ranges(thrust, 1)) break;
        study[added++] = thrust / kilo;
      }
    }
    std::sort(study, study + added);
    // Exact duplicates are dropped, for example a push-over thrust equal to a buckling trial, and
    // added becomes the count of distinct study thrusts.
    added = static_cast<int32_t>(std::unique(study, study + added) - study);
  }
  // Merged in ascending order, a load case's thrust first on a tie.
  int32_t j = 0, i = 1, k = 0;
  while (i <= n || k < added) {
    // This is a two-list merge, ascending as long as the load list is ascending. The load entry is
    // taken when the study thrusts are used up or when the next study thrust is not smaller.
    const bool from_load = i <= n && (k >= added || !(study[k] < load.rd_Unique_Axial_Thrust(i)));
    ++j;
    if (from_load) {
      c.rd_Curve_Thrust(j) = load.rd_Unique_Axial_Thrust(i);
      c.i_Curve_of_Load_Thrust(i) = j;
      c.i_Load_Entry_of_Curve(j) = i;
      // An equal study thrust is consumed with the load entry and gets no curve of its own. For
      // loads 100, 200 and studies 150, 200 the curves are 100, 150, 200, with j = 3.
      if (k < added && study[k] == load.rd_Unique_Axial_Thrust(i)) ++k;
      ++i;
    } else {
      c.rd_Curve_Thrust(j) = study[k++];
    }
    // The push-over curve is found by value, so it may be a load case's curve when the two thrusts
    // tie.
    if (c.rd_Curve_Thrust(j) == pushover) c.i_Pushover_Curve = j;
  }
  c.i_Number_of_Curve_Thrusts = j;
  c.i_Number_of_Load_Thrusts = n;
  // Only study thrusts that got a curve of their own count: 1 in the example above.
  c.i_Number_of_Study_Thrusts = j - n;
  // The first section of input bending curves gives the thrusts of every such section.
  for (int32_t s = 1; s <= Pile_Sections(); ++s) {
    const PileSection& sec = g_Sections(s);
    if (sec.i_Section_Type != kUserBendingCurves) continue;
    const double kilo = Force_To_List();
    // The count is clamped to the table size, and the break below stops at the first type-13
    // section.
    c.i_Number_of_Input_Thrusts = std::clamp(sec.i_Input_Num_Thrusts, 0, kMaxInputCurves);
    for (int32_t t = 1; t <= c.i_Number_of_Input_Thrusts; ++t)
      c.rd_Input_Curve_Thrust(t) = sec.rd_Input_Thrust(t) / kilo;
    break;
  }
}

// Thrusts stay in the input's unit with no division. The buckling trials use the typed maximum
// compression, without the capacity cut or the range stop that Make_Curve_List applies.
std::vector<RunThrust> Run_Thrusts() {
  std::vector<RunThrust> thrusts;
  const AnalysisOptions& o = g_Options;
  // An LRFD run lists its combinations in place of the load cases, never both.
  if (fn_Lateral_LRFD_Run()) {
    const int32_t m = std::clamp(g_LrfdCombinations.i_Number_of_LRFD_Combinations, 0, kMaxLrfdCombinations);
    for (int32_t c = 1; c <= m; ++c)
      thrusts.push_back({g_LrfdFactoredLoads.rd_LRFD_Factored_Axial(c), ThrustTaker::LrfdCombination, c});
  } else {
    const int32_t n = std::clamp(g_LoadCases.i_Number_of_Load_Cases, 0, kLoadCaseRows);
    for (int32_t c = 1; c <= n; ++c)
      thrusts.push_back({g_LoadCases.rd_Axial_Thrust_Force(c), ThrustTaker::LoadCase, c});
  }
  if (o.b_ComputePushover) thrusts.push_back({g_PushoverControl.rd_PO_Axial_Thrust, ThrustTaker::Pushover, 0});
  if (o.b_ComputePileBuckling) {
    const BucklingControl& b = g_BucklingControl;
    const int32_t trials = std::min(b.i_Buckling_Num_Loads, kMaxControlPoints);
    for (int32_t t = 1; t <= trials; ++t) {
      const double thrust = Buckling_Trial_Thrust(t, trials, b.rd_Buckling_Max_Compression);
      thrusts.push_back({thrust, ThrustTaker::BucklingTrial, t});
    }
  }
  return thrusts;
}

int32_t fn_Input_Curve_Outside(const PileSection& sec, double thrust) {
  const int32_t n = std::clamp(sec.i_Input_Num_Thrusts, 0, kMaxInputCurves);
  if (n < 1) return 0;
  const double kilo = Force_To_List();
  const double p = thrust / kilo;
  // The bounds are the first and last input thrusts, so the curves' thrusts are taken to rise with
  // their index.
  if (p < sec.rd_Input_Thrust(1) / kilo) return 1;
  if (p > sec.rd_Input_Thrust(n) / kilo) return n;
  return 0;
}

void Hand_Over_Section_Thrusts() {
  SectionWorkingSet& w = g_SectionWork;
  // Zeroed first so that entries past the new count keep nothing from the previous section.
  w.rd_Section_Thrust_List.fill(0.0);
  if (fn_Full_Analysis()) {
    // Only section 1 builds the list. Later sections reuse it as built.
    if (g_Pile.i_Current_Section == 1) Make_Curve_List();
    const CurveThrusts& curves = g_CurveThrusts;
    w.i_Section_Thrust_Count = curves.i_Number_of_Curve_Thrusts;
    for (int32_t j = 1; j <= curves.i_Number_of_Curve_Thrusts; ++j) w.rd_Section_Thrust_List(j) = curves.rd_Curve_Thrust(j);
  } else {
    const UniqueAxialThrusts& run = g_AxialThrusts;
    const int32_t n = std::clamp(run.i_Number_of_Unique_Axial_Thrusts, 0, kMaxUniqueThrusts);
    w.i_Section_Thrust_Count = n;
    for (int32_t j = 1; j <= n; ++j) w.rd_Section_Thrust_List(j) = run.rd_Unique_Axial_Thrust(j);
  }
  w.i_MC_Mode = 1;
}

}  // namespace tarno
