#include "input/check_input_at_end.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "core/fortran_format.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/lrfd.h"
#include "model/pile_section.h"
#include "model/run_state.h"

namespace tarno {

void Check_Required_Choices() {
  const AnalysisOptions& o = g_Options;
  if (o.IUNITS != g_Run.i_Units_USCS && o.IUNITS != g_Run.i_Units_SI) {
    Input_Error(92,
                "The unit system of the OPTIONS block is " + field::I(o.IUNITS, 0) +
                    ": no Units line has chosen it.\nThe allowed range is 1 (Units USCS) to 2 (Units SI).",
                "Add the line Units USCS or Units SI to the OPTIONS block.");
    return;
  }
  if (o.i_Analysis_Type == g_Run.i_Analysis_EI_Only || o.i_Analysis_Type == g_Run.i_Analysis_Full) return;
  const int32_t sections = std::min(g_Pile.i_Number_of_Sections, kMaxPileSections);
  for (int32_t s = 1; s <= sections; ++s) {
    const int32_t type = g_Sections(s).i_Section_Type;
    if (type == kElastic) continue;
    // An elastic-plastic section has an elastic stiffness, which would hold beyond its
    // plastic moment.
    const std::string_view why =
        type == kElasticPlastic ? ",\nwhich would then stay elastic beyond its plastic moment." : ", which has none.";
    Input_Error(92,
                "The OPTIONS block has no ComputeEIOnly line, so the analysis keeps the elastic\n"
                "bending stiffness of each section, but section " +
                    field::I(s, 0) + " is of type " + field::I(type, 0) + std::string(why) +
                    "\nThe allowed section type without that line is 11.",
                "Add the line ComputeEIOnly NO (full analysis) or ComputeEIOnly YES\n"
                "(bending properties only) to the OPTIONS block.");
    return;
  }
}

namespace {

// The cases that a full analysis solves, and how its messages name them.
struct SolvedCases {
  int32_t number;
  std::string_view article;  // "a"
  std::string_view name;     // "load case"
  std::string_view block;    // the block that gives them
};

SolvedCases Solved_Cases() {
  if (g_Options.b_UseLRFD)
    return {g_LrfdCombinations.i_Number_of_LRFD_Combinations, "an", "LRFD load combination", "LRFD FACTORS AND CASES"};
  return {g_LoadCases.i_Number_of_Load_Cases, "a", "load case", "LOADING"};
}

// Input error 92 for a study that has no case to take its axial thrust from.
void Stop_Study_Without_Case(std::string_view study, std::string_view option, const SolvedCases& cases) {
  const std::string switch_name(option), name(cases.name);
  Input_Error(92,
              "The " + std::string(study) + " (" + switch_name + " YES)\nhas no " + name +
                  " to take its axial thrust from.\nThe allowed number of " + name + "s is 1 to " +
                  field::I(kMaxLoadCases, 0) + ".",
              "Add " + std::string(cases.article) + " " + name + " to the " + std::string(cases.block) +
                  " block,\nor switch the study off with " + switch_name + " NO.");
}

}  // namespace

void Check_Load_Cases() {
  const AnalysisOptions& o = g_Options;
  const LoadCase& table = g_LoadCases;
  const int32_t n = table.i_Number_of_Load_Cases;
  const bool thrusts_from_table = !o.b_UseLRFD || o.b_ComputeInteraction;
  if (thrusts_from_table && (n < 0 || n > kMaxLoadCases)) {
    Input_Error(92,
                "The number of load cases is " + field::I(n, 0) +
                    ", left by the steps of an analysis\nthat stopped in an earlier run.\nThe allowed range is 0 to " +
                    field::I(kMaxLoadCases, 0) + ".",
                "Add a LOADING block to the input data file.");
    return;
  }
  if (o.i_Analysis_Type == g_Run.i_Analysis_EI_Only) return;
  if (!o.b_UseLRFD) {
    for (int32_t c = 1; c <= n; ++c) {
      const int32_t type = table.i_Load_Type(c);
      if (type >= kShearAndMoment && type <= kDeflectionAndSlope) continue;
      Input_Error(92,
                  "Load case " + field::I(c, 0) + " of the " + field::I(n, 0) + " load cases has the load type " +
                      field::I(type, 0) + ":\nno LOADING block has given it one.\nThe allowed range is 1 to 5.",
                  "Give every load case in the LOADING block of the input data file.");
      return;
    }
  }
  const SolvedCases cases = Solved_Cases();
  if (cases.number > 0) return;
  // The stiffness matrix starts from load case 1; push-over and buckling take the bending
  // stiffness of their steps from the moment-curvature curves, which are computed at the
  // thrusts of the load cases.
  const bool curves = o.i_Analysis_Type == g_Run.i_Analysis_Full;
  if (o.b_ComputeKmatrix)
    Stop_Study_Without_Case("pile-head stiffness matrix", "ComputeKmatrix", cases);
  else if (o.b_ComputePushover && curves)
    Stop_Study_Without_Case("push-over analysis", "ComputePushover", cases);
  else if (o.b_ComputePileBuckling && curves)
    Stop_Study_Without_Case("pile buckling analysis", "ComputePileBuckling", cases);
}

}  // namespace tarno
