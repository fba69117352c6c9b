#include "section/axial_thrust_checks.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/error_text.h"
#include "core/errors.h"
#include "core/fortran_format.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "core/value_lines.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/lrfd.h"
#include "model/lrfd_factored_loads.h"
#include "model/run_state.h"
#include "model/section_capacities.h"
#include "model/section_working_set.h"
#include "model/pile_section.h"
#include "model/unit_labels.h"
#include "section/moment_curvature_report.h"
#include "section/study_thrusts.h"

namespace tarno {

namespace {

// The load cases (in an LRFD run the factored combinations, its load cases) whose axial
// thrust is the given one, in the units of the thrust lists (kips in US customary runs),
// by their own numbers in rising order.
std::vector<int32_t> Cases_With_Thrust(double thrust, bool lrfd) {
  const double kilo = g_Options.IUNITS == g_Run.i_Units_USCS ? 1000.0 : 1.0;
  const int32_t n = lrfd ? std::clamp(g_LrfdCombinations.i_Number_of_LRFD_Combinations, 0, kMaxLrfdCombinations)
                         : std::clamp(g_LoadCases.i_Number_of_Load_Cases, 0, static_cast<int32_t>(kMaxLoadCases));
  std::vector<int32_t> cases;
  for (int32_t c = 1; c <= n; ++c) {
    const double force = lrfd ? g_LrfdFactoredLoads.rd_LRFD_Factored_Axial(c) : g_LoadCases.rd_Axial_Thrust_Force(c);
    if (force / kilo == thrust) cases.push_back(c);
  }
  return cases;
}

// "load case no. 3", or for several "load cases 1, 2 and 4", a run of three or more
// numbers as "1 to 3"; "LRFD load case ..." in an LRFD run.
std::string Cases_Text(const std::vector<int32_t>& cases, bool lrfd) {
  const std::string kind = lrfd ? "LRFD load case" : "load case";
  if (cases.empty()) return (lrfd ? "an " : "a ") + kind;
  if (cases.size() == 1) return kind + " no. " + field::I(cases.front(), 0);
  std::vector<std::string> runs;
  for (std::size_t i = 0; i < cases.size();) {
    std::size_t last = i;
    while (last + 1 < cases.size() && cases[last + 1] == cases[last] + 1) ++last;
    if (last >= i + 2) {
      runs.push_back(field::I(cases[i], 0) + " to " + field::I(cases[last], 0));
      i = last + 1;
    } else {
      runs.push_back(field::I(cases[i++], 0));
    }
  }
  std::string text = kind + "s ";
  for (std::size_t k = 0; k < runs.size(); ++k)
    text += (k == 0 ? "" : k + 1 == runs.size() ? " and " : ", ") + runs[k];
  return text;
}

}  // namespace

void Write_Axial_Thrust_Error(int32_t number, int32_t j, double thrust, double capacity) {
  struct Text {
    std::string_view subject, problem_end, thrust, capacity, pushover_thrust;
  };
  static constexpr Text kTexts[] = {
      {"The axial thrust load", "exceeds the axial structural capacity in compression.",
       "          Axial thrust load                  = ", "          Nominal axial compressive capacity = ",
       "          Push-over axial thrust load        = "},
      {"The axial thrust load", "exceeds the axial structural capacity in tension.",
       "          Axial thrust load              = ", "          Nominal axial tensile capacity = ",
       "          Push-over axial thrust load    = "},
      {"The axial thrust loading", "exceeds the nominal axial compression capacity.",
       "          Factored axial thrust loading      = ", "          Nominal axial compression capacity = ",
       "          Push-over axial thrust loading     = "},
      {"The axial thrust load", "exceeds the nominal axial tension capacity.",
       "          Factored axial thrust load     = ", "          Nominal axial tensile capacity = ",
       "          Push-over axial thrust load    = "},
  };
  if (number < 24 || number > 27) return;
  const Text& text = kTexts[number - 24];
  const std::string_view force = g_Labels.s_Label_Sec_Force.view();
  const std::vector<int32_t> cases = j >= 1 ? Cases_With_Thrust(thrust, number >= 26) : std::vector<int32_t>{};
  // The problem on one line for one load case; the subject of several, and the push-over
  // analysis's (j = 0), on lines of their own that fit the report's width.
  const std::string subject = std::string(text.subject) +
                              (j >= 1 ? " for " + Cases_Text(cases, number >= 26) : " of the push-over analysis");
  // On the message file and the report; the block's last line ends before the stop lines.
  Stop_On_Error(Runtime_Error_Stop(number), {&messages(), &report()}, [&](TextFile& file) {
    Write w(file);
    w.nl(2).a("**** Runtime Error No. ").i(number).a(" ****").nl(2);
    if (cases.size() == 1)
      Write_Labelled_Lines(w, "Problem:  ", subject + " " + std::string(text.problem_end));
    else
      Write_Labelled_Lines(w, "Problem:  ", Wrap_Words(subject) + "\n" + std::string(text.problem_end));
    // The points of the two fields in one column, whatever their decimals.
    const int decimals = field::Decimals_Apart(thrust, capacity, 3, false, file.decimal_mark());
    w.a(j >= 1 ? text.thrust : text.pushover_thrust)
        .f(thrust, 12 + decimals, decimals)
        .x(1)
        .a(force)
        .nl()
        .a(text.capacity)
        .f(capacity, 12 + decimals, decimals)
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
      if (fn_Thrust_In_Axial_Range(t, pt, pc)) list(++kept) = t;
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
    if (fn_Thrust_In_Axial_Range(t, pt, pc)) continue;
    // A load case's thrust and the push-over's outside the range stop the run; a
    // buckling trial's alone has no curve of the section.
    const int32_t entry = curves.Load_Entry(j);
    if (entry > 0 || j == curves.i_Pushover_Curve) {
      if (t < pt)
        Write_Axial_Thrust_Error(lrfd ? 27 : 25, entry, t, pt);
      else
        Write_Axial_Thrust_Error(lrfd ? 26 : 24, entry, t, pc);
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
