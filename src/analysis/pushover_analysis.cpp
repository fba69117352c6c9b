// The push-over analysis: the pile head is pushed through a series of prescribed
// deflections with a free head (zero moment), a fixed head (zero rotation) or both. Each
// step is solved afresh on the full pile with no load along it; a converged step keeps
// the head shear (the push-over force) and moment it needed and the largest moment and
// shear along the pile with their depths. Any step that does not converge, or converges
// beyond the critical thrust of the pile, stops the whole analysis with an error and
// nothing is reported.

#include <cmath>
#include <string>

#include "analysis/analysis_drivers.h"
#include "analysis/critical_thrust.h"
#include "analysis/driver_steps.h"
#include "analysis/node_response.h"
#include "analysis/pile_iteration.h"
#include "analysis/results_link.h"
#include "core/error_text.h"
#include "core/errors.h"
#include "core/report_primitives.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "core/value_lines.h"
#include "model/analysis_controls.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/pile_node.h"
#include "model/run_state.h"
#include "model/solution_step.h"
#include "model/unit_labels.h"

namespace tarno {
namespace {

constexpr std::string_view kBlock = "PILE PUSHOVER ANALYSIS DATA";

bool Pushover_Controls_Usable() {
  const PushoverControl& p = g_PushoverControl;
  if (!Control_Code_In_Range(kBlock, "pile-head fixity condition", p.i_PO_Fixity, 0, 2)) return false;
  if (!Control_Code_In_Range(kBlock, "distribution of pile-head deflections", p.i_PO_Distribution, 0, 2))
    return false;
  // Both head conditions take two rows of the load-case table per point.
  static_assert(2 * kMaxControlPoints <= kLoadCaseRows);
  return Control_Code_In_Range(kBlock, "number of pushover points", p.i_PO_Num_Points, 0, kMaxControlPoints);
}

// Head deflection k of the series.
double Step_Deflection(int32_t k) {
  const PushoverControl& p = g_PushoverControl;
  const int32_t n = p.i_PO_Num_Points;
  switch (p.i_PO_Distribution) {
    case 0:
      return Logarithmic_Series_Value(p.rd_PO_Min_Deflection, p.rd_PO_Max_Deflection, k, n);
    case 1:
      if (n <= 1) return p.rd_PO_Min_Deflection;
      return p.rd_PO_Min_Deflection + (k - 1) * ((p.rd_PO_Max_Deflection - p.rd_PO_Min_Deflection) / (n - 1));
    default:
      return p.rd_PO_User_Deflection(k);
  }
}

// The rows 1..S of the step list; returns S.
int32_t Build_Step_List() {
  const PushoverControl& p = g_PushoverControl;
  const int32_t n = p.i_PO_Num_Points;
  LoadCase& rows = g_LoadCases;
  int32_t s = 0;
  const auto add = [&](int32_t type, double deflection) {
    ++s;
    rows.i_Load_Type(s) = type;
    rows.rd_Load_Condition_1(s) = deflection;
    rows.rd_Load_Condition_2(s) = 0;
    rows.rd_Axial_Thrust_Force(s) = p.rd_PO_Axial_Thrust;
  };
  if (p.i_PO_Fixity != 1)
    for (int32_t k = 1; k <= n; ++k) add(kDeflectionAndMoment, Step_Deflection(k));
  if (p.i_PO_Fixity != 0)
    for (int32_t k = 1; k <= n; ++k) add(kDeflectionAndSlope, Step_Deflection(k));
  return s;
}

// How a step failed.
enum class StepFailure { IterationLimit, DeflectionLimit, BeyondCriticalThrust };

// Runtime error 48: step s of the S steps did not converge within the iterations limit
// (k the iteration count reached), its head deflection reached the limit unconverged, or
// it converged beyond the critical thrust of the pile, which the block then says instead
// of the advice on the iterations; more iterations are advised only where the limit lies
// below the advised one. The block names the step: its head condition and the deflection
// it was pushed to, then what the stiffness of its last iteration says where it is not
// positive definite (stiffness_note).
void Write_Not_Converged(TextFile& file, int32_t s, int32_t steps, int32_t k, StepFailure failure,
                         const std::string& stiffness_note) {
  const LoadCase& rows = g_LoadCases;
  const bool beyond_critical = failure == StepFailure::BeyondCriticalThrust;
  Write(file).nl(3).a("**** Runtime Error No. 48 ****").nl();
  if (beyond_critical) {
    const std::string thrust = Force_Value_Text(rows.rd_Axial_Thrust_Force(s));
    Write(file)
        .a(Wrap_Words("The push-over step converged at an axial thrust of " + thrust +
                      " beyond the critical axial thrust of the pile: the pile buckles under it with the bending "
                      "and soil stiffness that the step found. Reduce the push-over's axial thrust, or find the "
                      "buckling capacity of the pile with the buckling analysis."))
        .nl();
  } else if (failure == StepFailure::DeflectionLimit) {
    Write(file)
        .a(Wrap_Words("The push-over step had not converged after " + std::to_string(k) +
                      " iterations, and its pile-head deflection lies at or beyond the excess deflection limit of " +
                      std::string(Trim(Real_Value_Text(g_Options.rd_MaxDeflectionLimit, 12))) + " " +
                      std::string(g_Labels.s_Label_Length.trimmed()) +
                      " (MaxDeflectionLimit), where a step is not iterated further. Push the head to deflections "
                      "below the limit, or raise MaxDeflectionLimit above the largest push-over deflection."))
        .nl();
  } else if (fn_More_Iterations_Advised()) {
    Write(file).a("The limit on iterations has been reached in computing pile pushover analysis. ");
    Write(file).a("Please increase the maximum number of iterations to 1000 in the Program Options ");
    Write(file).a("and Settings and repeat the analysis.").nl();
  } else {
    Write(file)
        .a("The limit of ")
        .i(g_Options.i_IterationsLimit)
        .a(" iterations has been reached. Please increase the convergence");
    Write(file).a("tolerance in the Program Options and Settings and repeat the analysis.").nl();
  }
  Write(file)
      .a(beyond_critical ? "The push-over step that failed is step "
                         : "The push-over step that did not converge is step ")
      .i(s)
      .a(" of ")
      .i(steps)
      .a(rows.i_Load_Type(s) == kDeflectionAndMoment ? ": free head, with a" : ": fixed head, with a");
  Write(file)
      .a("pile-head deflection of ")
      .a(Trim(Real_Value_Text(rows.rd_Load_Condition_1(s), 12)))
      .x(1)
      .a(g_Labels.s_Label_Length.trimmed())
      .a(".")
      .nl();
  if (!stiffness_note.empty()) Write(file).a(stiffness_note).nl();
}

void Stop_Not_Converged(int32_t s, int32_t steps, int32_t k, StepFailure failure) {
  // A step beyond the critical thrust says so in its problem already.
  const std::string note = failure == StepFailure::BeyondCriticalThrust ? "" : Last_Iteration_Stiffness_Text();
  Stop_On_Error(Stored_Error_Stop(248), {&messages(), &report()},
                [&](TextFile& file) { Write_Not_Converged(file, s, steps, k, failure, note); });
}

void Stop_Not_Finite(int32_t s, int32_t k) {
  Stop_On_Error(Stored_Error_Stop(228), {&messages(), &report()}, [&](TextFile& file) {
    Write(file).nl(2).a("**** Runtime Error No. 28 has occured during pushover analysis ****").nl();
    Write(file)
        .a("Either top deflection or maximum change in deflection is not a number after iteration ")
        .i(k)
        .a(" for pushover analysis.")
        .nl();
    Write(file).a("The pushover analysis step is ").i(s);
  });
}

// The row of the converged step: the head values and the largest moment and shear
// magnitudes, a later node of an equal magnitude moving the depth down.
PushoverRow Step_Row() {
  const NodeResponse& r = g_NodeResponse;
  const PileNodeTable& nodes = g_Nodes;
  PushoverRow row;
  for (int32_t k = 1; k <= nodes.i_Number_of_Nodes; ++k) {
    Compute_Node_Response(k);
    if (k == 1) {
      row.head_deflection = nodes.rd_Node_Deflection(1);
      row.head_shear = r.rd_Shear_at_Node;
      row.head_moment = r.rd_Moment_at_Node;
    }
    const double moment = std::fabs(r.rd_Moment_at_Node);
    const double shear = std::fabs(r.rd_Shear_at_Node);
    if (moment >= row.max_moment) {
      row.max_moment = moment;
      row.depth_max_moment = nodes.rd_Node_Depth(k);
    }
    if (shear >= row.max_shear) {
      row.max_shear = shear;
      row.depth_max_shear = nodes.rd_Node_Depth(k);
    }
  }
  return row;
}

}  // namespace

void Run_Pushover_Analysis() {
  if (!g_Options.b_ComputePushover) return;
  if (!Pushover_Controls_Usable()) return;
  const ThrustCurveSet curves = Study_Curve_Set();
  LoadCase& rows = g_LoadCases;
  const int32_t steps = Build_Step_List();
  const int32_t cases = rows.i_Number_of_Load_Cases;
  rows.i_Number_of_Load_Cases = steps;
  int32_t free_head = 0, fixed_head = 0;
  for (int32_t s = 1; s <= steps; ++s) {
    Write(messages()).a("Computing pile response for pushover case ").i(s);
    const PileIterationResult result = Solve_Head_Loaded_Step(s, false, curves);
    switch (result.end) {
      case PileIterationEnd::Stopped:
        return;
      case PileIterationEnd::NonFinite:
        Stop_Not_Finite(s, result.iterations);
        return;
      case PileIterationEnd::BeyondCriticalThrust:
        Stop_Not_Converged(s, steps, result.iterations, StepFailure::BeyondCriticalThrust);
        return;
      case PileIterationEnd::DeflectionLimit:
        Stop_Not_Converged(s, steps, result.iterations, StepFailure::DeflectionLimit);
        return;
      case PileIterationEnd::IterationLimit:
        // The count passed the limit when the last iteration ended unconverged.
        Stop_Not_Converged(s, steps, result.iterations + 1, StepFailure::IterationLimit);
        return;
      case PileIterationEnd::Converged:
        break;
    }
    if (rows.i_Load_Type(s) == kDeflectionAndMoment)
      ++free_head;
    else
      ++fixed_head;
    Results_Link().keep_pushover_step(s, Step_Row());
    if (Failed()) return;
  }
  Results_Link().write_pushover_results(free_head, fixed_head);
  rows.i_Number_of_Load_Cases = cases;
}

}  // namespace tarno
