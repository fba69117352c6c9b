/*
 * Writes the "Program Options and Settings" chapter of the input echo from the shared g_Options,
 * g_Run and g_RunFiles state. Echo_Program_Options decides once whether the run only computes
 * bending properties. In that case the analysis controls and the print options are left out. The
 * chapter lists the computational mode, the units, the analysis and loading options, and the
 * output options. Last, it replaces a convergence tolerance that is not positive. The echo above
 * therefore still shows the tolerance as it was typed, and the reset note comes after it.
 */
#include "report/echo_program_options.h"

#include <string>

#include "core/report_primitives.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "core/value_lines.h"
#include "model/analysis_options.h"
#include "model/run_files.h"
#include "model/run_state.h"
#include "model/unit_labels.h"
#include "section/report_lines.h"

namespace tarno {
namespace {

// The default tolerance in inches, and the same tolerance in metres.
constexpr double kDefaultToleranceInches = 0.000001;
constexpr double kDefaultToleranceMetres = 2.54e-8;

// Each call begins a new Write on the report file with the given text.
void Line(std::string_view text) { Write(report()).a(text); }

// One of two lines by the option.
void Choice(bool on, std::string_view if_on, std::string_view if_off) { Line(on ? if_on : if_off); }

// Only called for a full analysis. The run's length label is trimmed once and serves both the
// tolerance line and the maximum-deflection line.
void Write_Analysis_Controls() {
  const AnalysisOptions& o = g_Options;
  const std::string_view length = g_Labels.s_Label_Length.trimmed();
  Line("Analysis Control Options:");
  Write_Integer_Value_Line(" - Maximum number of iterations allowed", o.i_IterationsLimit, 12);
  Write_Value_Label(" - Deflection tolerance for convergence");
  // The tolerance is written in exponent form, width 12 with 4 digits, because its values are tiny
  // (such as 1e-6). This is the typed value: a 0 tolerance shows here as 0 and is reset only later
  // by Default_Convergence_Tolerance.
  Write(report()).e(o.rd_ConvergenceTolerance, 12, 4).x(1).a(length);
  Write_Value_Line(" - Maximum allowable deflection", o.rd_MaxDeflectionLimit, 12, 4, length);
  Write_Integer_Value_Line(" - Number of pile increments", o.i_NumberPileIncrements, 12);
  End_Report_Line();

  Line("Loading Type and Number of Cycles of Loading:");
  if (o.b_Loading_Cyclic) {
    Line(" - Cyclic loading specified");
    Write_Value_Label(" - Number of cycles of loading");
    // The cycle count is held as a double and printed through Truncated_Integer_Text with width
    // 12.
    Write(report()).a(Truncated_Integer_Text(o.rd_Number_of_Cycles, 12)).a(" cycles ");
  } else {
    Line(" - Static loading specified");
    End_Report_Line();
  }

  Choice(o.b_UsePYModifiers, " - Analysis uses p-y modification factors for p-y curves",
         " - Use of p-y modification factors for p-y curves not selected");
  // The one-load and many-load flags are tested separately, so both lines print when both are set;
  // the no-load line prints only when neither is set.
  if (o.b_UseDistributedLoading_One)
    Line(" - Analysis includes loading by one distributed lateral load acting on pile");
  if (o.b_UseDistributedLoading_All)
    Line(" - Analysis includes loading by multiple distributed lateral loads acting on pile");
  if (!o.b_UseDistributedLoading_One && !o.b_UseDistributedLoading_All)
    Line(" - No distributed lateral loads are entered");
  if (o.b_UseSoilMovement_One)
    Line(" - Analysis includes loading by one lateral soil movement profile acting on pile");
  if (o.b_UseSoilMovement_All)
    Line(" - Analysis includes loading by multiple lateral soil movement profiles acting on pile");
  if (!o.b_UseSoilMovement_One && !o.b_UseSoilMovement_All)
    Line(" - Loading by lateral soil movements acting on pile not selected");
  Choice(o.b_UseTipShear, " - Analysis includes tip shear resistance for short pile or shaft",
         " - Input of shear resistance at the pile tip not selected");
  Choice(o.b_ComputeKmatrix, " - Compute pile-head foundation stiffness matrix  ",
         " - Computation of pile-head foundation stiffness matrix not selected");
  Choice(o.b_ComputePushover, " - Compute push-over analysis of pile for specified deflections",
         " - Push-over analysis of pile not selected");
  Choice(o.b_ComputePileBuckling, " - Compute buckling analysis of pile for specified loading",
         " - Buckling analysis of pile not selected");
  End_Report_Line();
}

void Write_Print_Options() {
  const AnalysisOptions& o = g_Options;
  if (o.b_PrintSummaryOnly) {
    Line(" - Report only summary tables of pile-head deflection, maximum bending moment,");
    Line("   and maximum shear force in output report file.");
  } else {
    Line(" - Values of pile-head deflection, bending moment, shear force, and ");
    Line("   soil reaction are printed for full length of pile.");
    Write_Integer_Value_Line(" - Printing Increment (nodal spacing of output points)", o.i_Printing_Increment, 0);
  }
  // The p-y print setting is an integer, and any nonzero value counts as on.
  Choice(o.ib_PrintPYCurves != 0, " - p-y curves computed and reported at user-specified depths",
         " - No p-y curves to be computed and reported for user-specified depths");
}

// Replaces a tolerance of 0 or less by the default of the run's units, with a note.
void Default_Convergence_Tolerance() {
  AnalysisOptions& o = g_Options;
  // Only a strictly positive tolerance is kept. Negative values are replaced as well, even though
  // the note speaks of 0.
  if (o.rd_ConvergenceTolerance > 0) return;
  // Any unit system other than USCS, SI and generic included, gets the metre default.
  if (o.IUNITS == g_Run.i_Units_USCS) {
    o.rd_ConvergenceTolerance = kDefaultToleranceInches;
    Write(report()).a("(Specified convergence tolerance of 0 reset by program to 0.000001 inches)").nl();
  } else {
    o.rd_ConvergenceTolerance = kDefaultToleranceMetres;
    Write(report()).a("(Specified convergence tolerance of 0 reset by program to 0.0000000254 meters)").nl();
  }
}

}  // namespace

// ei_only is true when fn_Full_Analysis reports no full analysis. Such a run prints neither the
// analysis controls nor the print options, but still prints the units, the decimal mark and the
// report width.
void Echo_Program_Options() {
  const AnalysisOptions& o = g_Options;
  const bool ei_only = !fn_Full_Analysis();
  Write_Section_Heading("Program Options and Settings");

  Line("Computational Options:");
  // The unfactored-load line needs both no LRFD and a full analysis, so a bending-only run without
  // LRFD prints only the bending-properties line.
  if (!o.b_UseLRFD && !ei_only) Line(" - Use unfactored loads in computations (conventional analysis)");
  if (o.b_UseLRFD) Line(" - Use Load and Resistance Factors (LRFD) in computations");
  if (ei_only) Line(" - Compute nonlinear bending properties of pile only");

  Line("Engineering Units Used for Data Input and Computations:");
  // A unit code that is neither USCS nor SI prints the units heading with no unit line below it.
  if (o.IUNITS == g_Run.i_Units_USCS) {
    Line(" - US Customary System Units (pounds, feet, inches)");
    End_Report_Line();
  } else if (o.IUNITS == g_Run.i_Units_SI) {
    Line(" - International System Units (kilonewtons, meters, millimeters)");
    End_Report_Line();
  }

  if (!ei_only) Write_Analysis_Controls();

  Line("Output Options:");
  // Only the exact text "COMMA" selects decimal commas; any other mark is reported as decimal
  // points.
  Choice(g_RunFiles.s_Decimal_Mark.equals("COMMA"), " - Output files use decimal commas to denote decimal symbols.",
         " - Output files use decimal points to denote decimal symbols.");
  if (!ei_only) Write_Print_Options();
  if (o.b_PrintNarrowReport) {
    Line(" - Print using narrow report formats");
    Line("   (Note: Some output information is omitted from the narrow report formats)");
  } else {
    Line(" - Print using wide report formats");
  }
  // Runs after every option line so that the echo keeps the typed tolerance, and before the
  // chapter's closing blank lines, so its note stays inside the chapter.
  Default_Convergence_Tolerance();
  Write(report()).nl(2);
}

}  // namespace tarno
