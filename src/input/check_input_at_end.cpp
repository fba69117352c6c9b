#include "input/check_input_at_end.h"

#include <string>

#include "core/errors.h"
#include "core/fortran_format.h"
#include "input/section_geometry_checks.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/run_state.h"

namespace tarno {

void Check_Required_Choices() {
  const AnalysisOptions& o = g_Options;
  if (o.IUNITS != g_Run.i_Units_USCS && o.IUNITS != g_Run.i_Units_SI) {
    Input_Error(92,
                "The input data file has no Units line in its OPTIONS block: its unit system is not chosen. "
                "Every input data file chooses its own; the choice of an earlier run is not kept.\n"
                "The allowed choices are 1 (Units USCS) and 2 (Units SI).",
                "Add the line Units USCS or Units SI to the OPTIONS block.");
    return;
  }
  Check_Bars_And_Strands_Fit();
}

void Check_Load_Cases() {
  const AnalysisOptions& o = g_Options;
  const LoadCase& table = g_LoadCases;
  const int32_t n = table.i_Number_of_Load_Cases;
  if (!fn_Thrusts_From_LRFD_Loads() && (n < 0 || n > kMaxLoadCases)) {
    Input_Error(92,
                "The number of load cases is " + field::I(n, 0) +
                    ", left by the steps of an analysis\nthat stopped in an earlier run.\nThe allowed range is 0 to " +
                    field::I(kMaxLoadCases, 0) + ".",
                "Add a LOADING block to the input data file.");
    return;
  }
  if (!fn_Full_Analysis() || o.b_UseLRFD) return;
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

}  // namespace tarno
