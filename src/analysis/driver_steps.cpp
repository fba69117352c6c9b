/*
 * Sets up and solves one analysis step for the drivers, sharing all state through globals such as
 * g_Nodes, g_SolutionStep, g_NodeResponse and g_Options. A step lays its nodes out with load
 * terms, stiffness, section and layer maps and soil movement. It then reads a load-case row's
 * pile-head condition into g_SolutionStep and iterates the pile solution, with the p-y pass and,
 * when bending is nonlinear, the stiffness update. Study trials turn the iteration's end into
 * record, drop or end of series, and Trial_End_Text and Write_Trials_End put that end into report
 * sentences. After each call that can stop, Failed() is checked before going on.
 */
#include "analysis/driver_steps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "analysis/node_response.h"
#include "analysis/pile_solver.h"
#include "core/errors.h"
#include "core/error_text.h"
#include "core/fortran_format.h"
#include "core/report_primitives.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "core/value_lines.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/pile_node.h"
#include "model/pile_property_points.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "model/solution_step.h"
#include "model/unit_labels.h"
#include "pile/distributed_loads.h"
#include "pile/lrfd_loads.h"
#include "pile/node_layout.h"
#include "pile/pile_properties.h"
#include "section/study_thrusts.h"
#include "soil/py_dispatch.h"

namespace tarno {

void Lay_Out_Step_Nodes_And_Loads(double length, StepLoads loads, int32_t soil_movement_case) {
  PileNodeTable& nodes = g_Nodes;
  // Load terms are cleared first, so that with StepLoads::None, or in LRFD runs, a node keeps 0
  // unless a later step sets its term.
  nodes.rd_Node_Load_Term.fill(0.0);
  Set_Pile_At_Rest();
  g_Pile.rd_Pile_Length = length;
  Lay_Out_Pile_Nodes();
  // A failed layout leaves the node count without meaning, so nothing below may run.
  if (Failed()) return;
  const int32_t n = nodes.i_Number_of_Nodes;
  // In LRFD runs the profile is not read here; Compute_LRFD_Distributed_Loads sets the loads after
  // the section and layer maps are made.
  const bool distributed = loads == StepLoads::DistributedProfile && !g_Options.b_UseLRFD;
  for (int32_t k = 1; k <= n; ++k) {
    const double x = nodes.rd_Node_Depth(k);
    if (distributed) nodes.rd_Node_Load_Term(k) = fn_Distributed_Load_at_Depth_X(x, i_DistLoad_Profile);
    Compute_Pile_Properties_at_Depth(x);
    // The reference stiffness follows the node's own depth, so that a shortened pile
    // does not start from the stiffness of another depth.
    nodes.rd_Node_EI(k) = g_PropertyPoints.rd_EI_at_X;
    nodes.rd_Node_EI_Initial(k) = g_PropertyPoints.rd_EI_at_X;
  }
  Assign_Nodes_To_Sections(n);
  Assign_Nodes_To_Layers(n);
  if (g_Options.b_UseLRFD) Compute_LRFD_Distributed_Loads();
  Set_Soil_Movement_At_Nodes(soil_movement_case);
}

void Lay_Out_Step_Nodes(double length, StepLoads loads, int32_t soil_movement_case) {
  Lay_Out_Step_Nodes_And_Loads(length, loads, soil_movement_case);
  if (Failed()) return;
  // Starting moduli are set only after a layout that did not stop.
  Set_Starting_Soil_Moduli(StartingRockModels::VuggyOnly);
}

void Set_Head_Condition_From_Row(int32_t r) {
  const LoadCase& rows = g_LoadCases;
  SolutionStep& step = g_SolutionStep;
  const double v1 = rows.rd_Load_Condition_1(r);
  const double v2 = rows.rd_Load_Condition_2(r);
  step.i_Head_BC_Type = rows.i_Load_Type(r);
  step.rd_Current_Axial_Thrust = rows.rd_Axial_Thrust_Force(r);
  // Compute_Node_Response takes rd_Tip_Shear as the shear at the last node, so a head-loaded step
  // gets a free tip.
  step.rd_Tip_Shear = 0;
  // Fields that the type does not name keep their earlier values; the response at node 1 later
  // writes back the head shear or moment that the condition left free.
  switch (step.i_Head_BC_Type) {
    case kHeadShearMoment:
      step.rd_Head_Shear = v1;
      step.rd_Head_Moment = v2;
      break;
    case kHeadShearSlope:
      step.rd_Head_Shear = v1;
      step.rd_Head_Slope = v2;
      break;
    case kHeadShearRotationalRestraint:
      step.rd_Head_Shear = v1;
      step.rd_Head_Rot_Stiffness = v2;
      break;
    case kHeadDeflectionMoment:
      step.rd_Head_Deflection = v1;
      step.rd_Head_Moment = v2;
      break;
    case kHeadDeflectionSlope:
      step.rd_Head_Deflection = v1;
      step.rd_Head_Slope = v2;
      break;
    default:
      break;  // the readers and the step lists admit no other type
  }
}

PileIterationResult Solve_Head_Loaded_Step(int32_t s, bool reset_maxima_every_iteration, ThrustCurveSet curves) {
  NodeResponse& r = g_NodeResponse;
  // These maxima are cleared before the step because Compute_Node_Response only ever raises
  // rd_Max_Total_Stress and never lowers it.
  r.rd_Max_Moment = r.rd_Max_Total_Stress = r.rd_Max_Shear = 0;
  Set_Head_Condition_From_Row(s);
  // The full pile is used, with no load along it and the common soil-movement profile only (case
  // 0).
  Lay_Out_Step_Nodes(g_Pile.rd_Pile_Length, StepLoads::None, 0);
  if (Failed()) return {};
  PileIterationSettings settings = Step_Iteration_Settings(curves);
  // The stiffness for the step's thrust is set before the first solution; a stop here skips the
  // iterations.
  Update_Step_EI(settings);
  if (Failed()) return {};
  settings.end_on_non_finite = true;
  settings.reset_maxima_every_iteration = reset_maxima_every_iteration;
  return Iterate_Pile_Solution(settings);
}

ThrustCurveSet Study_Curve_Set() {
  return fn_Studies_Take_Own_Thrusts() ? ThrustCurveSet::AllCurves : ThrustCurveSet::LoadCases;
}

StudyTrialEnd Solve_Study_Trial(ThrustCurveSet curves) {
  PileIterationSettings settings = Step_Iteration_Settings(curves);
  Update_Step_EI(settings);
  if (Failed()) return StudyTrialEnd::Stopped;
  NodeResponse& r = g_NodeResponse;
  r.rd_Max_Moment = r.rd_Max_Total_Stress = r.rd_Max_Shear = 0;
  settings.end_on_non_finite = true;
  // Each end of the iteration maps to the trial end of the same meaning, with NotConverged
  // standing for the iteration limit; only Converged goes on to the checks below.
  switch (Iterate_Pile_Solution(settings).end) {
    case PileIterationEnd::Stopped:
      return StudyTrialEnd::Stopped;
    case PileIterationEnd::DeflectionLimit:
      return StudyTrialEnd::DeflectionLimit;
    case PileIterationEnd::IterationLimit:
      return StudyTrialEnd::NotConverged;
    case PileIterationEnd::NonFinite:
      return StudyTrialEnd::NotFinite;
    case PileIterationEnd::BeyondCriticalThrust:
      return StudyTrialEnd::BeyondCriticalThrust;
    case PileIterationEnd::Converged:
      break;
  }
  // A converged trial is recorded only when its head deflection is short of the limit and its last
  // change is strictly below the tolerance. A change equal to the tolerance gives Dropped.
  if (!fn_Beyond_Deflection_Limit(g_Nodes.rd_Node_Deflection(1)) &&
      g_SolutionStep.rd_Max_Deflection_Change < g_Options.rd_ConvergenceTolerance)
    return StudyTrialEnd::Record;
  return StudyTrialEnd::Dropped;
}

PileIterationSettings Step_Iteration_Settings(ThrustCurveSet curves) {
  PileIterationSettings settings;
  settings.py_pass = Compute_PY_Iteration_Pass;
  // The update is left off when fn_Nonlinear_Bending is false, so EI stays as the layout set it.
  settings.update_ei = fn_Nonlinear_Bending();
  settings.curves = curves;
  return settings;
}

double Walk_Nodes_For_Maxima() {
  NodeResponse& r = g_NodeResponse;
  r.rd_Max_Moment = 0;
  r.rd_Max_Shear = 0;
  double head_shear = 0;
  // The walk goes from node 1 down because each node's shear reads the moment already stored for
  // the node above it.
  for (int32_t k = 1; k <= g_Nodes.i_Number_of_Nodes; ++k) {
    Compute_Node_Response(k);
    if (k == 1) head_shear = r.rd_Shear_at_Node;
    // The comparison is strict, so on a tie the shallower node wins; the signed value is kept,
    // e.g. moments -5 and 4 leave -5.
    if (std::fabs(r.rd_Moment_at_Node) > std::fabs(r.rd_Max_Moment)) r.rd_Max_Moment = r.rd_Moment_at_Node;
    if (std::fabs(r.rd_Shear_at_Node) > std::fabs(r.rd_Max_Shear)) r.rd_Max_Shear = r.rd_Shear_at_Node;
  }
  return head_shear;
}

bool Control_Code_In_Range(std::string_view block, std::string_view item, int32_t value, int32_t lo,
                           int32_t hi) {
  // Both bounds are inclusive.
  if (value >= lo && value <= hi) return true;
  Input_Error(
      92,
      Behind_Subject(std::string(block) + " block:", "the " + std::string(item) + " is " + field::I(value, 0) + ".") +
          "\nThe allowed range is " + field::I(lo, 0) + " to " + field::I(hi, 0) + ".",
      "Correct the " + std::string(block) + " data.");
  return false;
}

std::string Trial_End_Text(StudyTrialEnd end) {
  switch (end) {
    case StudyTrialEnd::NotConverged:
      return "it did not converge within the limit of " + std::to_string(g_Options.i_IterationsLimit) + " iterations.";
    case StudyTrialEnd::DeflectionLimit:
      return "its pile-head deflection reached the limit of " +
             Quantity_Text(g_Options.rd_MaxDeflectionLimit, g_Labels.s_Label_Length.trimmed()) + ".";
    case StudyTrialEnd::NotFinite:
      return "its solution gave a deflection that is not a number.";
    case StudyTrialEnd::BeyondCriticalThrust:
      return "it converged beyond the critical thrust of the pile: the pile buckles under that thrust with the "
             "bending and soil stiffness that the trial found.";
    // Record, Dropped and Stopped do not end a series quietly, so they give an empty sentence.
    default:
      return "";
  }
}

void Write_Trials_End(int32_t trial, int32_t trials, std::string_view where, std::string_view why) {
  constexpr std::size_t kLine = 80;
  Write(report()).nl().a("The trials ended at trial ").i(trial).a(" of ").i(trials).a(", at ").a(where).a(":");
  // Only a sentence longer than 80 characters is wrapped; a shorter one is written as it stands.
  Write(report()).a(why.size() > kLine ? Wrap_Words(why) : std::string(why));
}

void Write_Loading_Line(std::string_view label, double value, LoadingValue kind) {
  Write_Loading_Line(report(), label, value, kind);
}

namespace {

// The decimals, d or more, of the F field that shows the value as a sentence gives it (the
// field of Write_Real_Value of 12 columns): the fewest at which the two read back as one
// number, up to the 17 significant digits that give any value.
int Decimals_As_Named(double value, int d) {
  const std::string named(Trim(field::Real_Value(value, 12)));
  char* end = nullptr;
  const double shown = std::strtod(named.c_str(), &end);
  // If the sentence field cannot be parsed, or the value is infinite or NaN, the requested
  // decimals are kept.
  if (end == named.c_str() || !std::isfinite(value)) return d;
  const auto reads = [](const std::string& text) { return std::strtod(text.c_str(), nullptr); };
  int decimals = d;
  while (decimals < 17 && reads(field::F(value, 0, decimals)) != shown) ++decimals;
  return decimals;
}

}  // namespace

void Write_Loading_Line(TextFile& file, std::string_view label, double value, LoadingValue kind,
                        LoadingDigits digits) {
  const std::string force(g_Labels.s_Label_Force.trimmed());
  const std::string length(g_Labels.s_Label_Length.trimmed());
  const std::string moment = length + "-" + force;
  // The fixed field of d decimals, 15 columns wide at the field's own decimals.
  const auto fixed = [&](Write& w, int d) {
    // The width grows by each extra decimal so the integer part keeps its columns: with d = 0 and
    // 3 decimals found, the field is 18 wide.
    const int decimals = digits == LoadingDigits::AsNamed ? Decimals_As_Named(value, d) : d;
    w.f(value, 15 + decimals - d, decimals);
  };
  Write w(file);
  w.a(label);
  switch (kind) {
    case LoadingValue::Force:
      fixed(w, 0);
      w.x(1).a(force);
      break;
    case LoadingValue::Moment:
      fixed(w, 0);
      w.x(1).a(moment);
      break;
    case LoadingValue::Slope:
      fixed(w, 5);
      break;
    case LoadingValue::RotationalStiffness:
      // The rotational stiffness is always written in exponent form, 15 columns with 7 decimals,
      // and LoadingDigits has no effect on it.
      w.es(value, 15, 7).x(1).a(moment).a("/Radian");
      break;
    case LoadingValue::Deflection:
      fixed(w, 5);
      w.x(1).a(length);
      break;
  }
}

}  // namespace tarno
