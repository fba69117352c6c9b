// The run between the input reader and the end of the run: the input echo and the unit
// conversion, then either the bending properties of the sections alone or the full
// analysis, which lays out the pile, computes the sections' bending stiffness and solves
// every load case (or LRFD combination) by iteration, writes the summary and runs the
// closing analyses that the options ask for.

#include "engine/run_sequence.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>

#include "analysis/analysis_drivers.h"
#include "analysis/critical_thrust.h"
#include "pile/distributed_loads.h"
#include "analysis/driver_steps.h"
#include "pile/lrfd_loads.h"
#include "pile/node_layout.h"
#include "pile/pile_properties.h"
#include "analysis/pile_iteration.h"
#include "core/errors.h"
#include "core/fortran_format.h"
#include "report/non_convergence_report.h"
#include "core/plot_record.h"
#include "core/report_primitives.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "core/value_lines.h"
#include "core/units.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/lrfd.h"
#include "model/lrfd_factored_loads.h"
#include "model/pile_node.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "model/solution_step.h"
#include "model/stiffness_matrix.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "model/unit_labels.h"
#include "report/input_echo.h"
#include "report/load_case_results.h"
#include "report/pile_head_summary.h"
#include "section/section_properties.h"
#include "section/study_thrusts.h"
#include "soil/hoek_brown_rock_types.h"
#include "soil/layer_end_defaults.h"
#include "soil/layering_correction.h"
#include "soil/py_dispatch.h"

namespace tarno {
namespace {

bool US_Units() { return g_Options.IUNITS == g_Run.i_Units_USCS; }

// Each layer begins where the one above it ends; the first at the ground surface.
void Chain_Soil_Layers() {
  SoilLayers& l = g_Layers;
  for (int32_t c = 1; c <= l.i_Number_of_Layers && c < kLayerTableSize; ++c) l.XLayerTop(c + 1) = l.XLayerBottom(c);
  l.XLayerTop(1) = rd_Ground_Surface_Depth;
}

void Write_Plot_Line_2() {
  PlotRecord().i5(g_Pile.i_Number_of_Sections).label("Line 2 : Total number of sections");
}

// The head of the report chapter of the section pass.
void Write_Section_Chapter_Head() {
  Write_Section_Heading("Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness");
  if (g_Options.b_ComputeInteraction)
    Write(report()).a("Axial thrust force values were determined from input values").nl();
  else if (fn_Lateral_LRFD_Run())  // LRFD forms combinations
    Write(report()).a("Axial thrust force values were determined from LRFD load combinations").nl();
  else
    Write(report()).a("Axial thrust force values were determined from pile-head loading conditions").nl();
  Write(report()).a("Number of Pile Sections Analyzed = ").i(g_Pile.i_Number_of_Sections).nl();
}

// The section pass: the bending properties of every section, with their progress lines
// (in a full analysis the start line is followed by an empty line).
void Compute_All_Sections(std::string_view start_line, std::string_view end_line, bool blank_after_start) {
  for (int32_t s = 1; s <= g_Pile.i_Number_of_Sections; ++s) {
    g_Pile.i_Current_Section = s;
    Write(messages()).a(start_line).i(s).nl(blank_after_start ? 1 : 0);
    if (s == 1) Write_Section_Chapter_Head();
    Write(report()).a("Pile Section No. ").i(s).a(":").nl().a("-------------------");
    Compute_Section_Properties();
    if (Failed()) return;
    Write(messages()).a(end_line).i(s).nl();
  }
  g_Run.rd_MC_End_Time = Wall_Clock_Seconds();
}

// The pile-head condition of case c: an LRFD combination acts as a shear and a moment
// with its factored axial thrust.
void Set_Head_Condition(int32_t c) {
  if (!g_Options.b_UseLRFD) {
    Set_Head_Condition_From_Row(c);
    return;
  }
  SolutionStep& step = g_SolutionStep;
  step.rd_Tip_Shear = 0;
  step.i_Head_BC_Type = kHeadShearMoment;
  step.rd_Current_Axial_Thrust = g_LrfdFactoredLoads.rd_LRFD_Factored_Axial(c);
  step.rd_Head_Shear = g_LrfdFactoredLoads.rd_LRFD_Factored_Shear(c);
  step.rd_Head_Moment = g_LrfdFactoredLoads.rd_LRFD_Factored_Moment(c);
}

// The block of runtime error 9 of load case c in one file; its problem ends with the line
// that names the case, then what the stiffness of the last iteration says where it is
// not positive definite (stiffness_note, empty otherwise). The run-time message file's
// copy spaces its lines differently: no empty line after the problem, one after the limit
// and after the first solution line.
void Write_Excess_Deflection_Block(TextFile& file, bool message_copy, int32_t c, const std::string& stiffness_note) {
  const std::string_view unit = g_Labels.s_Label_Length.view();
  const int32_t after_problem = message_copy ? 0 : 1, after_limit = message_copy ? 1 : 0;
  Write(file).nl(2).a("**** Runtime Error No. 9 ****").nl();
  Write(file).a("An error in the analysis was detected by the program. ").nl();
  Write(file)
      .a("Problem:  The computed deflection is larger than the specified excess deflection limit.")
      .nl(after_problem);
  // The deflection's magnitude and the limit in the digits that tell them apart.
  const double head = g_Nodes.rd_Node_Deflection(1), limit = g_Options.rd_MaxDeflectionLimit;
  const int d = field::Decimals_Apart(std::fabs(head), limit, 4, true, file.decimal_mark());
  Write(file)
      .a("          The computed deflection of the pile head is ")
      .es(head, 8 + d, d)
      .a(" ")
      .a(unit);
  Write(file)
      .a("          The specified excess deflection limit is    ")
      .es(limit, 8 + d, d)
      .a(" ")
      .a(unit)
      .nl(after_limit);
  Write(file).a("          This error may be due to overloading the pile or bad input data.");
  // The case in lines indented as the problem's.
  Write case_lines(file);
  Write_Labelled_Lines(case_lines, "          ", Stopped_Case_Text(c));
  if (!stiffness_note.empty()) {
    Write note_lines(file);
    Write_Labelled_Lines(note_lines, "          ", stiffness_note);
  }
  Write(file)
      .a("Solution: Please check input values for pile loading and soil properties for accuracy ")
      .nl(after_limit);
  Write(file).a("          and/or increase the diameter and/or length of the pile if necessary.").nl();
}

// Runtime error 9: the head deflection of load case c reached the excess deflection limit,
// whether or not the case had converged.
void Stop_Excess_Deflection(int32_t c) {
  const std::string note = Last_Iteration_Stiffness_Text();
  Stop_On_Error(Runtime_Error_Stop(9), {&report(), &messages()},
                [&](TextFile& file) { Write_Excess_Deflection_Block(file, &file == &messages(), c, note); });
}

// Runtime error 12: load case c converged beyond the critical thrust of the pile with the
// bending and soil stiffness that its solution found, on an equilibrium that is unstable
// (often the deflection reversed against the load): it has no result, whatever its
// deflection. Under a zero or tensile thrust, which cannot make a pile buckle, the
// stiffness is not positive for another cause, which the block names instead.
void Stop_Beyond_Critical_Thrust(int32_t c) {
  if (!(g_SolutionStep.rd_Current_Axial_Thrust > 0)) {
    Runtime_Error(12, Stiffness_Not_Positive_Text("the analysis found") + "\n" + Stopped_Case_Text(c),
                  "Check the soil moduli and the bending stiffness of the pile: a value below zero, or one in the "
                  "wrong unit.");
    return;
  }
  const std::string thrust = Force_Value_Text(g_SolutionStep.rd_Current_Axial_Thrust);
  Runtime_Error(12,
                "The pile buckles under the axial thrust of " + thrust +
                    ": with the bending and soil stiffness that the analysis found, that thrust lies beyond the "
                    "critical axial thrust of the pile, and the converged deflections are an unstable equilibrium, "
                    "not a result.\n" +
                    Stopped_Case_Text(c),
                "Reduce the axial thrust, or find the buckling capacity of the pile with the buckling analysis "
                "(ComputePileBuckling YES).");
}

// Lays out the nodes of case c and sets their loads, stiffness, soil movement and
// starting moduli, and the head condition.
void Set_Up_Load_Case(int32_t c, double pile_length) {
  i_DistLoad_Profile = g_Options.b_UseDistributedLoading_All ? c : 0;
  Lay_Out_Step_Nodes_And_Loads(pile_length, StepLoads::DistributedProfile, c);
  if (Failed()) return;
  Write(messages()).a("Computing lateral response of pile for load number ").i(c);
  if (g_Options.b_UseLRFD) {
    PileNodeTable& nodes = g_Nodes;
    for (int32_t k = 1; k <= nodes.i_Number_of_Nodes; ++k) nodes.rd_Node_Load_Term(k) = fn_Factored_Load_at_Node(k, c);
  }
  Set_Starting_Soil_Moduli(StartingRockModels::VuggyAndMassiveRock);
  if (Failed()) return;
  Set_Head_Condition(c);
}

// The p-y curves at the listed depths of an analysis that has no load case, which are
// then its result: the nodes of the pile laid out as for a case, unloaded.
void Write_Listed_PY_Curves(double pile_length, int32_t kept_print_py_curves) {
  Lay_Out_Step_Nodes_And_Loads(pile_length, StepLoads::None, 0);
  if (Failed()) return;
  Set_Starting_Soil_Moduli(StartingRockModels::VuggyAndMassiveRock);
  if (Failed()) return;
  g_Options.ib_PrintPYCurves = kept_print_py_curves;
  Write_PY_Curves_At_Specified_Depths();
  g_Options.ib_PrintPYCurves = 0;
}

// The results of converged case c after k iterations, and the studies that follow it.
void Finish_Converged_Case(int32_t c, int32_t k, int32_t kept_print_py_curves) {
  Write(messages()).nl().a("The convergence criteria have been met for load case ").i(c);
  if (c == 1) {
    g_Options.ib_PrintPYCurves = kept_print_py_curves;
    if (g_Options.ib_PrintPYCurves == 0) {
      PlotRecord().i5(0).label("Line 6 : number of output p-y curves");
    } else {
      Write_PY_Curves_At_Specified_Depths();
      if (Failed()) return;
      g_Options.ib_PrintPYCurves = 0;
    }
  }
  b_Kmatrix_Run = false;
  g_CaseResults.Note_Kept(0, c);
  for (int32_t s = 1; s <= kMaxSections; ++s) g_CaseResults.rd_Case_Section_Max_Moment(s, c) = 0;
  Write_Load_Case_Results(c, k);
  if (!g_Options.b_UseLRFD) {
    if (g_LoadCases.b_Compute_Top_y_vs_Length(c)) {
      Write(messages()).nl().a("Computing top deflection vs. pile embedment length for load case ").i(c).a(".");
      Run_Deflection_vs_Pile_Length(c);
      if (Failed()) return;
    } else {
      PlotRecord().i5(0).label("Line 11: Num. points on Ytop vs. Length curve for load case ").i(c);
    }
  } else {
    PlotRecord().i5(0).label("Line 11: Num. points on Ytop vs. Length curve for LRFD load case ").i(c);
  }
  Write(messages()).nl().a("Completed analysis of load case ").i(c).nl();
}

// Solves load case c by iteration to convergence.
void Solve_Load_Case(int32_t c, double pile_length, int32_t kept_print_py_curves) {
  Set_Up_Load_Case(c, pile_length);
  if (Failed()) return;
  PileIterationSettings settings = Step_Iteration_Settings(ThrustCurveSet::LoadCases);
  Update_Step_EI(settings);
  if (Failed()) return;
  Compute_PY_All_Layers(1);
  if (Failed()) return;
  settings.test_not_a_number = true;
  settings.reset_maxima_every_iteration = true;
  settings.trace = true;
  settings.case_number = c;
  settings.limit_converged_deflection = true;
  const PileIterationResult result = Iterate_Pile_Solution(settings);
  switch (result.end) {
    case PileIterationEnd::Stopped:
    case PileIterationEnd::NonFinite:  // not asked for: undefined values are error 28 here
      return;
    case PileIterationEnd::BeyondCriticalThrust:
      Stop_Beyond_Critical_Thrust(c);
      return;
    case PileIterationEnd::DeflectionLimit:
      Stop_Excess_Deflection(c);
      return;
    case PileIterationEnd::IterationLimit: {
      // The run ends here for every head condition: the return code would be the same
      // after the remaining cases, whose results could not be reported.
      const std::string note = Last_Iteration_Stiffness_Text();
      Stop_On_Error(Runtime_Error_Stop(10), {&messages(), &report()}, [&](TextFile& file) {
        Write_Nonconvergence_Report(file, c, g_SolutionStep.rd_Max_Deflection_Change,
                                    g_SolutionStep.rd_Change_of_Max_Change, result.changes, note);
      });
      return;
    }
    case PileIterationEnd::Converged:
      Finish_Converged_Case(c, result.iterations, kept_print_py_curves);
      return;
  }
}

void Run_Section_Properties_Only() {
  Write_Plot_Line_2();
  Compute_All_Sections("Start computing nonlinear bending stiffness of EI only section ",
                       "Completed computing nonlinear bending stiffness of EI only section ", false);
}

// Where "Line 1" starts in the plot file. Its third field says whether the stiffness
// matrix is computed: written as asked before the analysis, and set to 0 where the
// stiffness analysis ends without its matrix.
std::uint64_t g_Plot_Line_1_Offset = 0;

// The field follows the analysis type and the unit system (I5 each). A plot file written
// to a stream that has taken the record already keeps it as written.
void Mark_Stiffness_Matrix_Not_Computed() {
  constexpr std::uint64_t kStiffnessField = 10;
  plot().Overwrite(g_Plot_Line_1_Offset + kStiffnessField, field::I(0, 5));
}

// The stiffness matrix starts from load case 1: in an LRFD analysis factored
// combination 1, a shear and a moment with its factored thrust.
StiffnessStartingCase Stiffness_Starting_Case() {
  if (fn_Lateral_LRFD_Run()) {
    const LrfdFactoredLoads& f = g_LrfdFactoredLoads;
    return {kShearAndMoment, f.rd_LRFD_Factored_Shear(1), f.rd_LRFD_Factored_Moment(1), f.rd_LRFD_Factored_Axial(1)};
  }
  const LoadCase& lc = g_LoadCases;
  return {lc.i_Load_Type(1), lc.rd_Load_Condition_1(1), lc.rd_Load_Condition_2(1), lc.rd_Axial_Thrust_Force(1)};
}

void Run_Full_Analysis() {
  Chain_Soil_Layers();
  Write_Plot_Line_2();
  Lay_Out_Pile_Nodes();
  if (Failed()) return;
  // The section pass makes the curve list as pile section 1 takes its thrusts; without
  // it the list is the load cases' thrusts, each with its entry, which the LRFD
  // performance table reads.
  if (fn_Nonlinear_Bending()) {
    Assign_Nodes_To_Sections(g_Nodes.i_Number_of_Nodes);
    Compute_All_Sections("Starting computation of nonlinear bending stiffness for section ",
                         "Completed computation of nonlinear bending stiffness for section ", true);
    if (Failed()) return;
  } else {
    Make_Curve_List();
  }
  const int32_t kept_print_py_curves = g_Options.ib_PrintPYCurves;
  g_Options.ib_PrintPYCurves = 0;
  int32_t cases = g_LoadCases.i_Number_of_Load_Cases;
  if (g_Options.b_UseLRFD) {
    cases = g_LrfdCombinations.i_Number_of_LRFD_Combinations;
    g_LoadCases.i_Number_of_Load_Cases = cases;
  }
  Compute_Layering_Equivalent_Depths();  // an error here ends the run in the first case
  const double pile_length = g_Pile.rd_Pile_Length;
  if (cases == 0 && kept_print_py_curves != 0) {
    Write_Listed_PY_Curves(pile_length, kept_print_py_curves);
    if (Failed()) return;
  }
  for (int32_t c = 1; c <= cases; ++c) {
    i_Current_Load_Case = c;
    Solve_Load_Case(c, pile_length, kept_print_py_curves);
    if (Failed()) return;
  }
  i_Current_Load_Case = cases + 1;
  Write_Pile_Head_Response_Summary();
  Write(messages()).a("Completed analysis of all pile loading cases");
  if (g_Options.b_ComputeKmatrix) {
    Write(messages()).a("Computing pile-head stiffness matrix components.").nl();
    if (!Run_Pile_Head_Stiffness_Analysis(Stiffness_Starting_Case())) Mark_Stiffness_Matrix_Not_Computed();
    if (Failed()) return;  // a study that failed ends the run before the next one starts
  }
  if (g_Options.b_ComputePushover)
    Run_Pushover_Analysis();
  else
    PlotRecord().i5(0).i5(0).i5(0).label("Line 16: Number pushover steps computed, pushover BC type");
  if (Failed()) return;
  if (g_Options.b_ComputePileBuckling)
    Run_Pile_Buckling_Analysis();
  else
    PlotRecord().i5(0).es(0.0).es(0.0).label("Line 18: Number of buckling points computed, Vtop, Mtop");
}

}  // namespace

double Wall_Clock_Seconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Run_Sequence() {
  Write(messages()).a("Reading of input data completed").nl();
  if (US_Units())
    b_Units_Converted = false;
  else if (g_Options.IUNITS == g_Run.i_Units_SI)
    b_Units_Converted = true;
  Set_Unit_Labels(g_Options.IUNITS);
  if (!report().Rewind()) {
    Run_File_Error("The output report file " + Run_File_Fault(report()), Run_File_Advice(report()));
    return;
  }
  g_Plot_Line_1_Offset = plot().Next_Line_Offset();
  PlotRecord()
      .i5(g_Options.i_Analysis_Type)
      .i5(g_Options.IUNITS)
      .i5(g_Options.b_ComputeKmatrix ? 1 : 0)
      .label("Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F");
  Chain_Soil_Layers();
  Take_Layer_End_Defaults();  // the echo prints them
  Take_Hoek_Brown_mi();       // as well
  Derive_Elastic_Section_End_Values();
  // The loads that the analysis of each LRFD combination takes, and the thrusts of the
  // section pass; the echo prints them.
  if (fn_Lateral_LRFD_Run() && !Form_LRFD_Factored_Loads()) return;
  Write_Input_Echo();
  if (Failed()) return;
  if (US_Units())
    Convert_Input_Units_USCS();
  else
    Convert_Input_Units_SI();
  if (Failed()) return;
  if (fn_Full_Analysis())
    Run_Full_Analysis();
  else
    Run_Section_Properties_Only();
}

}  // namespace tarno
