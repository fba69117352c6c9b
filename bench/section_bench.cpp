// The moment-curvature curves of one reinforced-concrete section at 10 axial thrusts: a
// 36 in drilled shaft of 4 ksi concrete with 12 bars, thrusts 0 to 900 kips, in a lateral
// analysis (the curves that the pile analysis reads).
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/angles.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/moment_curvature_table.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "model/section_working_set.h"
#include "section/moment_curvature.h"
#include "section/section_capacities.h"
#include "section/section_working_set.h"

namespace {

// Puts a 36 in drilled shaft into section 1 and makes it the only and current section. It then
// fills the working set, the capacities and ten thrusts, so that Compute_Moment_Curvature(1) has
// everything it reads. It is reset from a default PileSection first, so no field of an earlier
// setting stays.
void Set_Up_Shaft() {
  using namespace tarno;
  static const PileSection blank{};
  PileSection& s = g_Sections(1);
  s = blank;
  s.i_Section_Type = kDrilledShaft;
  s.rd_Section_Diameter = 36;
  s.rd_Concrete_fc = 4000;
  s.rd_Rebar_Fy = 60000;
  s.rd_Steel_E = 29e6;
  s.i_Number_of_Bars = 12;
  // Bar i lies at angle 2π(i − 1)/12 on a circle of radius 14.5. Bar 1 is at (14.5, 0) and bar 4
  // is at (0, 14.5), which leaves 18 − 14.5 = 3.5 in from each bar's centre to the shaft's face.
  for (int32_t i = 1; i <= 12; ++i) {
    const double angle = 2 * kPi * (i - 1) / 12;
    s.rd_Bar_X(i) = 14.5 * std::cos(angle);
    s.rd_Bar_Y(i) = 14.5 * std::sin(angle);
    s.rd_Bar_Diameter(i) = 1.128;
    s.rd_Bar_Area(i) = 1.0;
  }
  g_Pile.i_Number_of_Sections = 1;
  g_Pile.i_Current_Section = 1;
  g_Options.IUNITS = 1;
  g_Options.i_Analysis_Type = g_Run.i_Analysis_Full;
  g_Options.b_UseLRFD = false;
  g_Options.b_PrintSummaryOnly = false;
  i_Error_Number = 0;
  Fill_Section_Working_Set();
  Compute_Axial_Capacity();
  Compute_Tensile_Capacities();
  // Thrust j is 100(j − 1), giving 0, 100, …, 900, written to both lists with a count of 10 in
  // each.
  for (int32_t j = 1; j <= 10; ++j) {
    g_SectionWork.rd_Section_Thrust_List(j) = 100.0 * (j - 1);
    g_AxialThrusts.rd_Unique_Axial_Thrust(j) = 100.0 * (j - 1);
  }
  g_SectionWork.i_Section_Thrust_Count = 10;
  g_AxialThrusts.i_Number_of_Unique_Axial_Thrusts = 10;
}

void Moment_Curvature_Of_A_Shaft(benchmark::State& state) {
  Set_Up_Shaft();
  for (auto _ : state) {
    tarno::Compute_Moment_Curvature(1);
    // Reading curve 10's nominal moment capacity keeps the computation from being optimised away.
    benchmark::DoNotOptimize(tarno::g_MCTable.rd_NomMomentCap(1, 10));
  }
  // The error number was zeroed in Set_Up_Shaft, so any nonzero value comes from the timed runs.
  if (tarno::i_Error_Number != 0) state.SkipWithError("the moment-curvature computation failed");
}

}  // namespace

BENCHMARK(Moment_Curvature_Of_A_Shaft)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
