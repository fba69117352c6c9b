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
    std::string_view pushover_subject, pushover_thrust;  // the push-over's form
  };
  static constexpr Text kTexts[] = {
      {"Problem:  The axial thrust load for load case no. ", " exceeds the axial structural capacity in compression.",
       "          Axial thrust load                  = ", "          Nominal axial compressive capacity = ",
       "The axial thrust load", "          Push-over axial thrust load        = "},
      {"Problem:  The axial thrust load for LRFD load case no. ", " exceeds the axial structural capacity in tension.",
       "          Axial thrust load              = ", "          Nominal axial tensile capacity = ",
       "The axial thrust load", "          Push-over axial thrust load    = "},
      {"Problem:  The axial thrust loading for LRFD load case no. ", " exceeds the nominal axial compression capacity.",
       "          Factored axial thrust loading      = ", "          Nominal axial compression capacity = ",
       "The axial thrust loading", "          Push-over axial thrust loading     = "},
      {"Problem:  The axial thrust load for LRFD load case no. ", " exceeds the nominal axial tension capacity.",
       "          Factored axial thrust load     = ", "          Nominal axial tensile capacity = ",
       "The axial thrust load", "          Push-over axial thrust load    = "},
  };
  if (number < 24 || number > 27) return;
  const Text& text = kTexts[number - 24];
  const std::string_view force = g_Labels.s_Label_Sec_Force.view();
  // On the message file and the report; the block's last line ends before the stop lines.
  Stop_On_Error(Runtime_Error_Stop(number), {&messages(), &report()}, [&](TextFile& file) {
    Write w(file);
    w.nl(2).a("**** Runtime Error No. ").i(number).a(" ****").nl(2);
    // j = 0: the push-over analysis's own thrust, whose lines fit the report's width.
    if (j >= 1)
      w.a(text.problem).i(j).a(text.problem_end);
    else
      w.a("Problem:  ").a(text.pushover_subject).a(" of the push-over analysis").nl().x(9).a(text.problem_end);
    w.nl()
        .a(j >= 1 ? text.thrust : text.pushover_thrust)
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
}

void Select_Section_Thrusts() {
  SectionWorkingSet& w = g_SectionWork;
  const double pc = g_Capacities.rd_Nom_Axial_Capacity;
  const double pt = g_Capacities.rd_Nom_Tensile_Capacity;
  const int32_t count = std::clamp(w.i_Section_Thrust_Count, 0, kMaxSectionThrusts);
  auto& list = w.rd_Section_Thrust_List;
  w.b_Thrust_Without_Curve.fill(false);

  if (!fn_Full_Analysis()) {
    // The thrusts outside the range are dropped for this section and every later one:
    // the run's list keeps those that remain.
    UniqueAxialThrusts& kept_thrusts = g_AxialThrusts;
    int32_t kept = 0;
    for (int32_t j = 1; j <= count; ++j) {
      const double t = list(j);
      if (pt < t && t < pc) list(++kept) = t;
    }
    list.fill(kept + 1, kMaxSectionThrusts, 0.0);
    w.i_Section_Thrust_Count = kept;
    kept_thrusts.rd_Unique_Axial_Thrust.fill(0);
    for (int32_t j = 1; j <= std::min(kept, kMaxUniqueThrusts); ++j) kept_thrusts.rd_Unique_Axial_Thrust(j) = list(j);
    kept_thrusts.i_Number_of_Unique_Axial_Thrusts = kept;
    Write_EI_Only_Thrust_Count(kept != count);
    return;
  }
  if (!fn_Nonlinear_Bending()) return;
  const bool lrfd = fn_Lateral_LRFD_Run();
  const CurveThrusts& curves = g_CurveThrusts;
  for (int32_t j = 1; j <= count; ++j) {
    const double t = list(j);
    // A load case's thrust and the push-over's must lie within the capacities, or the
    // run stops; a buckling trial's alone that lies outside them has no curve of the
    // section.
    const int32_t entry = curves.Load_Entry(j);
    if (entry > 0 || j == curves.i_Pushover_Curve) {
      if (t > pc) {
        Write_Axial_Thrust_Error(lrfd ? 26 : 24, entry, t, pc);
        return;
      }
      if (t < pt) {
        Write_Axial_Thrust_Error(lrfd ? 27 : 25, entry, t, pt);
        return;
      }
      continue;
    }
    if (!fn_Study_Thrust_In_Range(t, pt, pc)) w.b_Thrust_Without_Curve(j) = true;
  }
  if (lrfd)
    Write_LRFD_Thrust_Count();
  else
    Write_Conventional_Thrust_Count();
}

}  // namespace tarno
