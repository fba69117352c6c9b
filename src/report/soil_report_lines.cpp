/*
 * Tells which unit system the run uses by comparing the IUNITS option with the run's two unit
 * codes, and writes chapter titles framed between two equal rules of dashes.
 */
#include "report/soil_report_lines.h"

#include "core/report_primitives.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "model/analysis_options.h"
#include "model/run_state.h"

namespace tarno {

bool US_Customary_Run() { return g_Options.IUNITS == g_Run.i_Units_USCS; }
bool SI_Run() { return g_Options.IUNITS == g_Run.i_Units_SI; }

void Write_Framed_Title(int rule_length, int indent, std::string_view title) {
  const std::string rule(static_cast<std::size_t>(rule_length), '-');
  Write(report()).a(rule).nl().x(indent).a(title).nl().a(rule).nl();
}

}  // namespace tarno
