#include "input/check_input_at_end.h"

#include <algorithm>
#include <string>

#include "engine/errors.h"
#include "engine/fortran_format.h"
#include "model/analysis_options.h"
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
    if (type == kElastic || type == kElasticPlastic) continue;
    Input_Error(92,
                "The OPTIONS block has no ComputeEIOnly line, so the analysis keeps the elastic\n"
                "bending stiffness of each section, but section " +
                    field::I(s, 0) + " is of type " + field::I(type, 0) +
                    ", which has none.\nThe allowed section types without that line are 11 and 12.",
                "Add the line ComputeEIOnly NO (full analysis) or ComputeEIOnly YES\n"
                "(bending properties only) to the OPTIONS block.");
    return;
  }
}

}  // namespace tarno
