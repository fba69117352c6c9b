#include "section/axial_thrust_checks.h"

#include <algorithm>
#include <string_view>

#include "core/errors.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "core/value_lines.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/run_state.h"
#include "model/section_capacities.h"
#include "model/section_working_set.h"
#include "model/pile_section.h"
#include "model/unit_labels.h"
#include "section/moment_curvature_report.h"
#include "section/study_thrusts.h"

namespace tarno {

void Write_Axial_Thrust_Error(int32_t number, int32_t j, double thrust, double capacity) {
  struct Text {
    std::string_view problem, problem_end, thrust, capacity;
  };
  static constexpr Text kTexts[] = {
      {"Problem:  The axial thrust load for load case no. ", " exceeds the axial structural capacity in compression.",
       "          Axial thrust load                  = ", "          Nominal axial compressive capacity = "},
      {"Problem:  The axial thrust load for LRFD load case no. ", " exceeds the axial structural capacity in tension.",
       "          Axial thrust load              = ", "          Nominal axial tensile capacity = "},
      {"Problem:  The axial thrust loading for LRFD load case no. ", " exceeds the nominal axial compression capacity.",
       "          Factored axial thrust loading      = ", "          Nominal axial compression capacity = "},
      {"Problem:  The axial thrust load for LRFD load case no. ", " exceeds the nominal axial tension capacity.",
       "          Factored axial thrust load     = ", "          Nominal axial tensile capacity = "},
  };
  if (number < 24 || number > 27) return;
  const Text& text = kTexts[number - 24];
  // Position 0: the push-over analysis's own thrust.
  const std::string_view subject = text.problem.substr(0, text.problem.find(" for "));
  const std::string_view force = g_Labels.s_Label_Sec_Force.view();
  // On the message file and the report; the block's last line ends before the stop lines.
  Write_On_Messages_And_Report([&](TextFile& file) {
    Write w(file);
    w.nl(2).a("**** Runtime Error No. ").i(number).a(" ****").nl(2);
    if (j >= 1)
      w.a(text.problem).i(j);
    else
      w.a(subject).a(" of the push-over analysis");
    w.a(text.problem_end)
        .nl()
        .a(text.thrust)
        .f(thrust, 15, 3)
        .x(1)
        .a(force)
        .nl()
        .a(text.capacity)
        .f(capacity, 15, 3)
        .x(1)
        .a(force)
        .nl(2)
        .a("Solution: Change the properties of the section to increase the axial structural capacity.")
        .nl();
  });
  Stop_On_Error(Runtime_Error_Code(number), 200 + number);
}

void Select_Section_Thrusts() {
  SectionWorkingSet& w = g_SectionWork;
  const double pc = g_Capacities.rd_Nom_Axial_Capacity;
  const double pt = g_Capacities.rd_Nom_Tensile_Capacity;
  int32_t count = w.i_Section_Thrust_Count;
  if (count < 0) count = 0;
  if (count > kMaxSectionThrusts) count = kMaxSectionThrusts;
  auto& list = w.rd_Section_Thrust_List;
  w.b_Thrust_Without_Curve.fill(false);

  const int32_t analysis = g_Options.i_Analysis_Type;
  if (analysis == g_Run.i_Analysis_EI_Only) {
    int32_t kept = 0;
    for (int32_t j = 1; j <= count; ++j) {
      const double t = list(j);
      if (pt < t && t < pc) list(++kept) = t;
    }
    list.fill(kept + 1, kMaxSectionThrusts, 0.0);
    w.i_Section_Thrust_Count = kept;
    g_AxialThrusts.i_Number_of_Unique_Axial_Thrusts = kept;
    Write_EI_Only_Thrust_Count(kept != count);
    return;
  }
  if (analysis != g_Run.i_Analysis_Full) return;
  if (g_Pile.i_Current_Section == 1) {
    // The capacities of pile section 1 are known now: they bound the buckling trials.
    Add_Study_Thrusts();
    if (g_AxialThrusts.i_Number_of_Study_Thrusts > 0) {
      Hand_Over_Section_Thrusts();
      count = std::clamp(w.i_Section_Thrust_Count, 0, kMaxSectionThrusts);
    }
  }
  const bool lrfd = g_Options.b_UseLRFD;
  const UniqueAxialThrusts& run = g_AxialThrusts;
  int32_t load_case_entry = 0;  // the position among the load cases' thrusts
  for (int32_t j = 1; j <= count; ++j) {
    const double t = list(j);
    const int32_t added = run.i_Added_By_Study(j);
    if (added == kThrustOfLoadCases) {
      ++load_case_entry;
      if (t > pc) {
        Write_Axial_Thrust_Error(lrfd ? 26 : 24, load_case_entry, t, pc);
        return;
      }
      if (t < pt) {
        Write_Axial_Thrust_Error(lrfd ? 27 : 25, load_case_entry, t, pt);
        return;
      }
      continue;
    }
    if (pt < t && t < pc) continue;
    if ((added & kThrustOfPushover) != 0) {
      Write_Axial_Thrust_Error(lrfd ? (t >= pc ? 26 : 27) : (t >= pc ? 24 : 25), 0, t, t >= pc ? pc : pt);
      return;
    }
    w.b_Thrust_Without_Curve(j) = true;
  }
  if (lrfd)
    Write_LRFD_Thrust_Count();
  else
    Write_Conventional_Thrust_Count();
}

}  // namespace tarno
