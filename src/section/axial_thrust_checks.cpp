#include "section/axial_thrust_checks.h"

#include <string_view>

#include "core/errors.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/run_state.h"
#include "model/section_capacities.h"
#include "model/section_working_set.h"
#include "model/unit_labels.h"
#include "section/moment_curvature_report.h"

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
  const std::string_view force = g_Labels.s_Label_Sec_Force.view();
  Write(report())
      .nl(2)
      .a("**** Runtime Error No. ")
      .i(number)
      .a(" ****")
      .nl(2)
      .a(text.problem)
      .i(j)
      .a(text.problem_end)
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
  const bool lrfd = g_Options.b_UseLRFD;
  for (int32_t j = 1; j <= count; ++j) {
    const double t = list(j);
    if (t > pc) {
      Write_Axial_Thrust_Error(lrfd ? 26 : 24, j, t, pc);
      return;
    }
    if (t < pt) {
      Write_Axial_Thrust_Error(lrfd ? 27 : 25, j, t, pt);
      return;
    }
  }
  if (lrfd)
    Write_LRFD_Thrust_Count();
  else
    Write_Conventional_Thrust_Count();
}

}  // namespace tarno
