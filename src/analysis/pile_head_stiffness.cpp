// The pile-head stiffness matrix at n load levels.
//
// Steps 1..n hold the head rotation at zero and load the head by a shear (method 0) or a
// deflection (methods 1 and 2); steps n+1..2n hold the head deflection at zero and load
// it by a moment or a rotation. The load levels of each group rise to their maximum in
// a logarithmic or an arithmetic series. Every step is solved afresh on the full pile
// with no load along it, and each converged step goes to the per-case results, which
// keep its head values and form the stiffness terms after the last one.

#include <cmath>
#include <string>

#include "analysis/analysis_drivers.h"
#include "analysis/critical_thrust.h"
#include "analysis/driver_steps.h"
#include "analysis/pile_iteration.h"
#include "analysis/results_link.h"
#include "core/error_text.h"
#include "core/errors.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "core/value_lines.h"
#include "core/warning_catalogue.h"
#include "model/analysis_controls.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/pile_node.h"
#include "model/run_state.h"
#include "model/stiffness_matrix.h"
#include "model/unit_labels.h"

namespace tarno {
namespace {

constexpr std::string_view kBlock = "FOUNDATION STIFFNESS";

// The step list takes two rows of the load-case table per point.
static_assert(2 * kMaxControlPoints <= kLoadCaseRows);

bool Stiffness_Controls_Usable() {
  const StiffnessControl& k = g_StiffnessControl;
  return Control_Code_In_Range(kBlock, "stiffness matrix method", k.i_Kmatrix_Method, 0, 2) &&
         Control_Code_In_Range(kBlock, "distribution of the load levels", k.i_Kmatrix_Distribution, 0, 1) &&
         Control_Code_In_Range(kBlock, "number of points", k.i_Kmatrix_Num_Points, 0, kMaxControlPoints);
}

// Method 0 loads the head by a force and a moment: those of the starting case when it is
// loaded by them, else the shear and moment the solution of load case 1 gave at the
// head. A value too small to load the pile is replaced by a small force or moment of the
// run's units.
void Force_Maxima(const StiffnessStartingCase& start, double& shear, double& moment) {
  if (start.load_type == kShearAndMoment) {
    shear = start.condition_1;
    moment = start.condition_2;
  } else {
    const CaseHeadValues head = Results_Link().case_1_head();
    shear = head.shear;
    moment = head.moment;
  }
  const bool us = g_Options.IUNITS == g_Run.i_Units_USCS;
  if (std::fabs(shear) < 1e-7) shear = us ? 10.0 : 0.0444822;
  if (std::fabs(moment) < 1e-7) moment = us ? 1.0 : 0.0001129848;
}

void Build_Step_List(const StiffnessStartingCase& start) {
  const StiffnessControl& c = g_StiffnessControl;
  const int32_t n = c.i_Kmatrix_Num_Points;
  double first_max = 0, second_max = 0;
  int32_t first_type = kDeflectionAndSlope, second_type = kDeflectionAndSlope;
  switch (c.i_Kmatrix_Method) {
    case 0:
      Force_Maxima(start, first_max, second_max);
      first_type = kShearAndSlope;
      second_type = kDeflectionAndMoment;
      break;
    case 1: {
      const CaseHeadValues head = Results_Link().case_1_head();
      first_max = head.deflection;
      second_max = head.rotation;
      break;
    }
    default:
      first_max = c.rd_Kmatrix_Max_Deflection;
      second_max = c.rd_Kmatrix_Max_Rotation;
      break;
  }
  LoadCase& rows = g_LoadCases;
  double first = 0, second = 0;
  for (int32_t k = 1; k <= n; ++k) {
    first = c.Load_Level(first_max, k, first);
    second = c.Load_Level(second_max, k, second);
    rows.i_Load_Type(k) = first_type;
    rows.rd_Load_Condition_1(k) = first;
    rows.rd_Load_Condition_2(k) = 0;
    rows.i_Load_Type(n + k) = second_type;
    rows.rd_Load_Condition_1(n + k) = 0;
    rows.rd_Load_Condition_2(n + k) = second;
    rows.rd_Axial_Thrust_Force(k) = rows.rd_Axial_Thrust_Force(n + k) = start.axial_thrust;
  }
}

// What step s imposes on the pile head and what it holds there, as the block of a step
// that stopped names it: a shear or a deflection with the head rotation held at 0 (steps
// 1..n), a moment or a rotation with the head deflection held at 0 (steps n+1..2n).
std::string Step_Text(int32_t s) {
  const LoadCase& rows = g_LoadCases;
  const int32_t n = g_StiffnessControl.i_Kmatrix_Num_Points;
  const bool translation = s <= n;
  const std::string length(g_Labels.s_Label_Length.trimmed());
  std::string imposed;
  switch (rows.i_Load_Type(s)) {
    case kShearAndSlope: imposed = "shear of " + Force_Value_Text(rows.rd_Load_Condition_1(s)); break;
    case kDeflectionAndMoment:
      imposed = "moment of " + Quantity_Text(rows.rd_Load_Condition_2(s), length + "-" +
                                                                       std::string(g_Labels.s_Label_Force.trimmed()));
      break;
    default:
      imposed = translation ? "deflection of " + Quantity_Text(rows.rd_Load_Condition_1(s), length)
                            : "rotation of " + Quantity_Text(rows.rd_Load_Condition_2(s), "radians");
      break;
  }
  return "Step " + std::to_string(s) + " of " + std::to_string(2 * n) + " imposes a pile-head " + imposed +
         ", with the pile-head " + (translation ? "rotation" : "deflection") + " held at 0.";
}

// The two values of step s under their own names, in the digits of the sentence that
// names the step (Step_Text).
void Write_Step_Values(TextFile& file, int32_t s) {
  const LoadCase& rows = g_LoadCases;
  const double v1 = rows.rd_Load_Condition_1(s), v2 = rows.rd_Load_Condition_2(s);
  const auto line = [&](std::string_view label, double v, LoadingValue kind) {
    Write_Loading_Line(file, label, v, kind, LoadingDigits::AsNamed);
  };
  switch (rows.i_Load_Type(s)) {
    case kShearAndSlope:
      line("Shear      = ", v1, LoadingValue::Force);
      line("Slope      = ", v2, LoadingValue::Slope);
      break;
    case kDeflectionAndMoment:
      line("Deflection = ", v1, LoadingValue::Deflection);
      line("Moment     = ", v2, LoadingValue::Moment);
      break;
    default:
      line("Deflection = ", v1, LoadingValue::Deflection);
      line("Slope      = ", v2, LoadingValue::Slope);
      break;
  }
}

// The first lines of the block of a step that did not converge: the step and the
// iteration reached, what the step imposes and its values.
void Write_Step_Failure_Head(TextFile& file, int32_t s, int32_t k) {
  Write(file).nl(3).a("A computational error occurred when computing the pile-head stiffness matrix").nl();
  Write(file).a("Loading step = ").i(s);
  Write(file).a("Iteration Count = ").i(k).nl();
  Write(file).a(Wrap_Words(Step_Text(s)));
  Write_Step_Values(file, s);
  Write(file).a("");  // an empty line
}

// The block of a step that did not converge. At the iterations limit it is runtime error
// 45, on the message file and the report, which advises more iterations only where the
// limit lies below the advised one; a head deflection beyond the limit before it, or a
// step that converged beyond the critical thrust of the pile (beyond_critical, which the
// block says), ends the analysis without its matrix and without an error, the block on
// the report alone, and the run ends with a warning of its own. A step that did not
// converge says what the stiffness of its last iteration says where it is not positive
// definite; one at the deflection limit gives the head deflection of its last iteration.
void Write_Step_Failure(int32_t s, int32_t k, bool beyond_critical = false) {
  const std::string note = beyond_critical ? "" : Last_Iteration_Stiffness_Text();
  if (!beyond_critical && k >= g_Options.i_IterationsLimit) {
    Stop_On_Error(Runtime_Error_Stop(45), {&messages(), &report()}, [&](TextFile& file) {
      Write_Step_Failure_Head(file, s, k);
      if (fn_More_Iterations_Advised())
        Write(file).a(
            "The analysis has reached the iterations limit. Please increase the maximum iterations allowed and "
            "repeat the analysis.");
      else
        Write(file).a(Wrap_Words("The analysis has reached the iterations limit of " +
                                 std::to_string(g_Options.i_IterationsLimit) +
                                 ". More iterations are not likely to give a solution: increase the convergence "
                                 "tolerance, or reduce the pile-head loads of the stiffness matrix, which may load "
                                 "the pile above its capacity.",
                                 78));
      if (!note.empty()) Write(file).a(note);
    });
    return;
  }
  Write_Step_Failure_Head(report(), s, k);
  if (beyond_critical) {
    const std::string thrust = Force_Value_Text(g_LoadCases.rd_Axial_Thrust_Force(s));
    Write(report())
        .a(Wrap_Words("The step converged at an axial thrust of " + thrust +
                      " beyond the critical axial thrust of the pile: the pile buckles under it with the bending "
                      "and soil stiffness that the step found."));
  } else {
    const std::string length(g_Labels.s_Label_Length.trimmed());
    Write(report()).a(Wrap_Words("Its pile-head deflection of " + Quantity_Text(g_Nodes.rd_Node_Deflection(1), length) +
                                 " reached the deflection limit (MaxDeflectionLimit) of " +
                                 Quantity_Text(g_Options.rd_MaxDeflectionLimit, length) +
                                 " before the step converged."));
    if (!note.empty()) Write(report()).a(note);
  }
  const bool last = s == 2 * g_StiffnessControl.i_Kmatrix_Num_Points;
  Write(report())
      .a(Wrap_Words(std::string("The pile-head stiffness matrix was not computed") +
                    (last ? "." : ": the steps after this one were not made.")))
      .nl();
  Record_Warning(-kWarningStiffnessMatrixNotComputed);
}

void Stop_Not_Finite(int32_t k) {
  Stop_On_Error(Stored_Error_Stop(228), {&messages(), &report()}, [k](TextFile& file) {
    Write(file).a("**** Runtime Error No. 28 has occured when computing pile-head stiffness matrix ****").nl();
    Write(file).a("Either top deflection or maximum change in deflection is not a number ");
    Write(file).a("after iteration ").i(k).a(" in the pile-head stiffness computation.");
  });
}

// Method 1 steps up to the head deflection and rotation that load case 1 reached: where
// that case moved the pile head by nothing, every step would be 0 and measure nothing.
// The study makes no step; the block says why and what to change, and the run ends with
// a warning of its own.
bool Method_1_Steps_Move_Something() {
  if (g_StiffnessControl.i_Kmatrix_Method != 1) return true;
  const CaseHeadValues head = Results_Link().case_1_head();
  if (head.deflection != 0 || head.rotation != 0) return true;
  const std::string length(g_Labels.s_Label_Length.trimmed());
  const std::string load_case = g_Options.b_UseLRFD ? "factored load combination 1" : "load case 1";
  Write(report())
      .nl(3)
      .a(Wrap_Words("The pile-head stiffness matrix was not computed: method 1 steps up to the pile-head deflection "
                    "and rotation that " +
                        load_case + " reached, " + Quantity_Text(head.deflection, length) + " and " +
                        Quantity_Text(head.rotation, "radians") +
                        ", so that each of its steps would move the pile head by nothing.",
                    78));
  Write(report())
      .a(Wrap_Words("Give " + load_case +
                        " a loading that moves the pile head, or give the maximum pile-head deflection and rotation "
                        "of the steps in the FOUNDATION STIFFNESS block (method 2).",
                    78))
      .nl();
  Record_Warning(-kWarningStiffnessStepsMoveNothing);
  return false;
}

enum class StepEnd { Next, LastStep, Stopped };

StepEnd Run_Stiffness_Step(int32_t s) {
  Write(messages()).a("Computing pile response for pile-head stiffness case ").i(s);
  const PileIterationResult result = Solve_Head_Loaded_Step(s, true, ThrustCurveSet::LoadCases);
  switch (result.end) {
    case PileIterationEnd::Stopped:
      return StepEnd::Stopped;
    case PileIterationEnd::NonFinite:
      Stop_Not_Finite(result.iterations);
      return StepEnd::Stopped;
    case PileIterationEnd::BeyondCriticalThrust:
      Write_Step_Failure(s, result.iterations, true);
      return StepEnd::LastStep;
    case PileIterationEnd::DeflectionLimit:
      Write_Step_Failure(s, result.iterations);
      return Failed() ? StepEnd::Stopped : StepEnd::LastStep;
    case PileIterationEnd::IterationLimit:
      // The count passed the limit when the last iteration ended unconverged.
      Write_Step_Failure(s, result.iterations + 1);
      return StepEnd::Stopped;
    case PileIterationEnd::Converged:
      break;
  }
  Results_Link().report_stiffness_step(s, result.iterations);
  return Failed() ? StepEnd::Stopped : StepEnd::Next;
}

}  // namespace

bool Run_Pile_Head_Stiffness_Analysis(const StiffnessStartingCase& start) {
  if (!g_Options.b_ComputeKmatrix) return false;
  if (!Stiffness_Controls_Usable()) return false;
  const int32_t n = g_StiffnessControl.i_Kmatrix_Num_Points;
  if (n < 1 || !Method_1_Steps_Move_Something()) return false;
  g_KMatrix.i_Terms_Without_Value = 0;
  Build_Step_List(start);
  LoadCase& rows = g_LoadCases;
  const int32_t cases = rows.i_Number_of_Load_Cases;
  rows.i_Number_of_Load_Cases = 2 * n;
  g_Options.b_PrintSummaryOnly = true;
  // The results of the last step write the matrix.
  bool computed = true;
  for (int32_t s = 1; s <= 2 * n && computed; ++s) computed = Run_Stiffness_Step(s) == StepEnd::Next;
  rows.i_Number_of_Load_Cases = cases;
  // A matrix with a term that has no value (a half whose steps moved the head by
  // nothing) was not computed in full.
  return computed && g_KMatrix.i_Terms_Without_Value == 0;
}

}  // namespace tarno
