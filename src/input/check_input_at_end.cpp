#include "input/check_input_at_end.h"

#include <string>

#include "core/errors.h"
#include "core/fortran_format.h"
#include "input/bending_curve_checks.h"
#include "input/buckling_controls.h"
#include "input/derived_value_checks.h"
#include "input/elastic_section_checks.h"
#include "input/layer_depth_checks.h"
#include "input/layer_end_value_checks.h"
#include "input/physical_value_checks.h"
#include "input/prescribed_deflection_checks.h"
#include "input/read_input_file.h"
#include "input/read_load_blocks.h"
#include "input/read_lrfd_blocks.h"
#include "input/read_options_block.h"
#include "input/read_sections_block.h"
#include "input/section_geometry_checks.h"
#include "input/study_step_checks.h"
#include "input/switch_block_checks.h"
#include "model/analysis_options.h"
#include "model/input_text.h"
#include "model/load_case.h"
#include "model/run_state.h"

namespace tarno {
namespace {

// One check at END: whether the run goes on after it.
using EndCheckRun = bool (*)(const EndOfInputChecks&);

// A check that stops the run through the error number alone.
template <void (*check)()>
bool Run_And_Go_On(const EndOfInputChecks&) {
  check();
  return !Failed();
}

template <bool (*check)()>
bool Run(const EndOfInputChecks&) {
  return check();
}

bool Check_Units(const EndOfInputChecks& checks) {
  checks.check_units();
  return !Failed();
}

struct EndCheck {
  EndCheckRun run;
  bool every_grammar;  // false: only where the grammar checks the values (check_values)
};

// The checks at END, in their order. The sizes of the values as typed come before every
// check that derives a quantity from a value, so that a value beyond them is named as
// typed; the rules of the table before the checks of quantities formed from two values or
// more; the tables in depth before the checks that read a table at a depth (the soil
// movement at the pile head), so that a table out of order is named for itself.
constexpr EndCheck kEndChecks[] = {
    {Run_And_Go_On<Drop_Load_Cases_Not_Given>, true},    // what no input of this call gave
    {Run_And_Go_On<Check_Sections_At_End>, true},        // micropiles
    {Check_Units, true},                                 // the unit system
    {Run_And_Go_On<Check_Option_Values_At_End>, false},  // the numeric controls no block gave
    {Run<Check_Bending_Stiffness_Choice>, false},        // ComputeEIOnly
    {Run_And_Go_On<Check_Load_Cases>, false},            // the load-case table
    {Run<Check_Value_Sizes>, false},                     // every value's size, as typed
    {Run<Check_Physical_Values>, false},                 // the rules of the table of values
    {Run<Check_Layer_End_Values>, false},                // criteria's rules at a layer's ends
    {Run<Check_LRFD_Factor_Sums>, true},                 // LRFD load factors that sum to 0 or less
    {Run<Check_Pile_Increments>, false},                 // the finite differences of the pile
    {Run<Check_Elastic_Sections>, false},                // geometry and E x I of types 11 and 12
    {Run<Check_Bending_Curve_Tables>, false},            // the bending curves of type 13, in thrust
    {Run_And_Go_On<Check_Bars_And_Strands_Fit>, false},  // bars and strands as placed
    {Run<Check_Soil_Layer_Depths>, false},               // thicknesses and overlaps of the layers
    {Run<Check_Buckling_Controls>, true},                // the buckling trials' controls
    {Run<Check_Study_Steps>, true},                      // stiffness and push-over steps that move nothing
    {Run<Check_Switch_Blocks>, true},                    // switches and their blocks
    {Run<Check_Depth_Tables>, false},                    // tables in depth, soil and loads on the pile
    {Run<Check_Prescribed_Deflections>, false},          // head deflections the input prescribes
};

}  // namespace

void Finish_Input_Checks(const EndOfInputChecks& checks) {
  for (const EndCheck& check : kEndChecks) {
    if (!check.every_grammar && !checks.check_values) continue;
    if (!check.run(checks)) return;
  }
  Build_Distinct_Axial_Thrusts();
}

void Check_Required_Choices() {
  const AnalysisOptions& o = g_Options;
  if (o.IUNITS != g_Run.i_Units_USCS && o.IUNITS != g_Run.i_Units_SI) {
    Input_Error(92,
                "The input data file has no Units line in its OPTIONS block: its unit system is not chosen. "
                "Every input data file chooses its own; the choice of an earlier run is not kept.\n"
                "The allowed choices are 1 (Units USCS) and 2 (Units SI).",
                "Add the line Units USCS or Units SI to the OPTIONS block.");
  }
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
    if (Block_Given(GivenBlock::AxialThrustLoads)) {
      // The rows without a load type are those of AXIAL THRUST LOADS, the block of the
      // thrusts of a run of the bending properties alone, which this analysis is not.
      const long full = Last_Option_Line({"ComputeEIOnly NO"});
      const std::string analysis =
          "The full analysis (" +
          (full > 0 ? "ComputeEIOnly NO at line " + std::to_string(full) : std::string("no ComputeEIOnly YES line")) +
          ")";
      const std::string thrusts =
          "the AXIAL THRUST LOADS block at line " + std::to_string(Block_Lines(Read_Axial_Thrust_Loads).line);
      const long loading = Block_Lines(Read_Loading).line;
      if (loading == 0)
        Input_Error(92,
                    Fit_Text(analysis + " solves the load cases of a LOADING block, but the input data hold none: " +
                             "the " + field::I(n, 0) + " axial thrusts of " + thrusts +
                             " of the input data file are those of a run of the bending properties alone "
                             "(ComputeEIOnly YES), and give no pile-head loads."),
                    Fit_Text("Set ComputeEIOnly YES to compute the bending properties at these thrusts, or give "
                             "the load cases in a LOADING block."));
      else
        Input_Error(92,
                    Fit_Text("Load case " + field::I(c, 0) + " of the " + field::I(n, 0) +
                             " load cases has the load type " + field::I(type, 0) + ": " + thrusts +
                             " of the input data file, after the LOADING block at line " + std::to_string(loading) +
                             ", gave the load cases its " + field::I(n, 0) +
                             " axial thrusts, and no LOADING block has given load case " + field::I(c, 0) +
                             " a load type. " + analysis +
                             " takes its load cases from the LOADING block; the AXIAL THRUST LOADS block gives the "
                             "thrusts of a run of the bending properties alone."),
                    Fit_Text("Leave out the AXIAL THRUST LOADS block, or set ComputeEIOnly YES for the bending "
                             "properties alone."));
      return;
    }
    Input_Error(92,
                "Load case " + field::I(c, 0) + " of the " + field::I(n, 0) + " load cases has the load type " +
                    field::I(type, 0) + ":\nno LOADING block has given it one.\nThe allowed range is 1 to 5.",
                "Give every load case in the LOADING block of the input data file.");
    return;
  }
}

}  // namespace tarno
