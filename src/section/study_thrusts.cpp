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

namespace tarno {
namespace {

// The list holds kips in US customary runs, the studies' thrusts are pounds.
double Force_To_List() { return g_Options.IUNITS == g_Run.i_Units_USCS ? 1000.0 : 1.0; }

int32_t Pile_Sections() { return std::clamp(g_Pile.i_Number_of_Sections, 0, kMaxPileSections); }

bool Lateral_LRFD_Run() {
  return g_Options.b_UseLRFD && g_Options.i_Analysis_Type != g_Run.i_Analysis_EI_Only;
}

// Position of thrust v in the list, or of the first entry above it (count + 1 when none).
int32_t Position_Of(double v) {
  const UniqueAxialThrusts& list = g_AxialThrusts;
  int32_t i = 1;
  while (i <= list.i_Number_of_Unique_Axial_Thrusts && list.rd_Unique_Axial_Thrust(i) < v) ++i;
  return i;
}

bool Listed(double v) {
  const int32_t i = Position_Of(v);
  return i <= g_AxialThrusts.i_Number_of_Unique_Axial_Thrusts && g_AxialThrusts.rd_Unique_Axial_Thrust(i) == v;
}

// Adds thrust v (list units) for the study of the given origin, in its place; a thrust
// already listed stays as it is (a study entry takes the origin as well). A full list
// takes nothing more.
void Insert_Thrust(double v, StudyThrustOrigin origin) {
  UniqueAxialThrusts& list = g_AxialThrusts;
  const int32_t n = list.i_Number_of_Unique_Axial_Thrusts;
  const int32_t i = Position_Of(v);
  if (i <= n && list.rd_Unique_Axial_Thrust(i) == v) {
    if (list.i_Added_By_Study(i) != kThrustOfLoadCases) list.i_Added_By_Study(i) |= origin;
    return;
  }
  if (n >= kMaxUniqueThrusts) return;
  for (int32_t k = n; k >= i; --k) {
    list.rd_Unique_Axial_Thrust(k + 1) = list.rd_Unique_Axial_Thrust(k);
    list.i_Added_By_Study(k + 1) = list.i_Added_By_Study(k);
  }
  list.rd_Unique_Axial_Thrust(i) = v;
  list.i_Added_By_Study(i) = origin;
  list.i_Number_of_Unique_Axial_Thrusts = n + 1;
  ++list.i_Number_of_Study_Thrusts;
}

// The controls of the trials were checked at the END line of the input: the trials of a
// buckling analysis that is asked for are formed.
bool Buckling_Trials_Formed() { return g_Options.b_ComputePileBuckling; }

// The buckling trials that join the list: the trials up to the first whose thrust lies
// outside the axial range of pile section 1 (that trial ends the series), thinned to at
// most kMaxBucklingThrustsInList and to what the list still has room for.
void Add_Buckling_Thrusts() {
  if (!Buckling_Trials_Formed()) return;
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
  const int32_t room = kMaxUniqueThrusts - g_AxialThrusts.i_Number_of_Unique_Axial_Thrusts;
  int32_t picked[kMaxBucklingThrustsInList] = {};
  int32_t keep = std::min(count, kMaxBucklingThrustsInList);
  for (; keep > 0; --keep) {
    Thin_Evenly(count, keep, picked);
    int32_t added = 0;
    for (int32_t m = 0; m < keep; ++m) added += Listed(trial[picked[m] - 1]) ? 0 : 1;
    if (added <= room) break;
  }
  for (int32_t m = 0; m < keep; ++m) Insert_Thrust(trial[picked[m] - 1], kThrustOfBuckling);
}

// The LRFD list of factored thrusts follows the run's list; each combination's curve
// index moves with its thrust.
void Update_Factored_Thrusts(const Table1<double, kMaxUniqueThrusts>& before) {
  LrfdFactoredLoads& f = g_LrfdFactoredLoads;
  const UniqueAxialThrusts& list = g_AxialThrusts;
  for (int32_t i = 1; i <= kMaxUniqueThrusts; ++i) f.rd_LRFD_Sorted_Axial_Thrust(i) = list.rd_Unique_Axial_Thrust(i);
  f.i_Number_of_LRFD_Unique_Thrusts = list.i_Number_of_Unique_Axial_Thrusts;
  const int32_t m = std::clamp(g_LrfdCombinations.i_Number_of_LRFD_Combinations, 0, kMaxLrfdCombinations);
  for (int32_t c = 1; c <= m; ++c) {
    const int32_t old = f.i_LRFD_Thrust_Index(c);
    if (old >= 1 && old <= kMaxUniqueThrusts) f.i_LRFD_Thrust_Index(c) = Position_Of(before(old));
  }
}

}  // namespace

bool fn_Studies_Take_Own_Thrusts() {
  const AnalysisOptions& o = g_Options;
  if (o.i_Analysis_Type != g_Run.i_Analysis_Full || !(o.b_ComputePushover || o.b_ComputePileBuckling)) return false;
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

bool fn_Within_Axial_Ranges(double thrust, int32_t last_section) {
  const int32_t last = std::min(last_section, Pile_Sections());
  for (int32_t s = 1; s <= last; ++s) {
    const PileSection& sec = g_Sections(s);
    if (!fn_Has_Computed_Capacities(sec.i_Section_Type)) continue;
    if (!(sec.rd_Nom_Tensile_Capacity_Sec < thrust && thrust < sec.rd_Nom_Axial_Capacity_Sec)) return false;
  }
  return true;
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

void Add_Study_Thrusts() {
  UniqueAxialThrusts& list = g_AxialThrusts;
  list.Forget_Study_Thrusts();
  if (!fn_Studies_Take_Own_Thrusts()) return;
  const Table1<double, kMaxUniqueThrusts> before = list.rd_Unique_Axial_Thrust;
  if (g_Options.b_ComputePushover && std::isfinite(g_PushoverControl.rd_PO_Axial_Thrust))
    Insert_Thrust(g_PushoverControl.rd_PO_Axial_Thrust / Force_To_List(), kThrustOfPushover);
  Add_Buckling_Thrusts();
  if (Lateral_LRFD_Run()) Update_Factored_Thrusts(before);
}

void Hand_Over_Section_Thrusts() {
  SectionWorkingSet& w = g_SectionWork;
  if (Lateral_LRFD_Run()) {
    const LrfdFactoredLoads& lrfd = g_LrfdFactoredLoads;
    w.i_Section_Thrust_Count = lrfd.i_Number_of_LRFD_Unique_Thrusts;
    for (int32_t j = 1; j <= kMaxSectionThrusts; ++j) w.rd_Section_Thrust_List(j) = lrfd.rd_LRFD_Sorted_Axial_Thrust(j);
  } else {
    const UniqueAxialThrusts& run = g_AxialThrusts;
    w.i_Section_Thrust_Count = run.i_Number_of_Unique_Axial_Thrusts;
    for (int32_t j = 1; j <= kMaxSectionThrusts; ++j) w.rd_Section_Thrust_List(j) = run.rd_Unique_Axial_Thrust(j);
  }
  w.i_MC_Mode = 1;
}

}  // namespace tarno
