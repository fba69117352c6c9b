// Pile-head deflection against pile length: one load case solved on ever shorter piles.
//
// Trial t has the length (1 - 0.05 (t - 1)) L0, computed in that order, and the same
// number of increments as the pile. The series ends at its last length when the next
// trial pile would reach less than 5 % of L0 below the ground surface, and before it
// when a trial does not converge within the iterations limit, when its head deflection
// reaches the limit, when its solution is not finite or when it converges beyond the
// critical thrust of the pile: the chapter then says at which trial and length, and why.
// A converged trial is recorded only when its head deflection is short of the limit and
// its last change strictly within the tolerance.

#include <cmath>
#include <string>

#include "analysis/analysis_drivers.h"
#include "analysis/driver_steps.h"
#include "analysis/pile_iteration.h"
#include "analysis/pile_solver.h"
#include "core/plot_record.h"
#include "core/report_primitives.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "core/value_lines.h"
#include "model/analysis_options.h"
#include "model/length_trials.h"
#include "model/load_case.h"
#include "model/pile_node.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "model/soil_profile.h"
#include "model/solution_step.h"
#include "pile/distributed_loads.h"
#include "soil/py_dispatch.h"

namespace tarno {
namespace {

bool US_Units() { return g_Options.IUNITS == g_Run.i_Units_USCS; }

// The loading of load case c, by its load type.
void Write_Case_Loading(int32_t c) {
  const LoadCase& lc = g_LoadCases;
  const double v1 = lc.rd_Load_Condition_1(c);
  const double v2 = lc.rd_Load_Condition_2(c);
  switch (lc.i_Load_Type(c)) {
    case kShearAndMoment:
      Write(report()).a("Boundary Condition Type 1, Shear and Moment").nl();
      Write_Loading_Line("Shear      = ", v1, LoadingValue::Force);
      Write_Loading_Line("Moment     = ", v2, LoadingValue::Moment);
      break;
    case kShearAndSlope:
      Write(report()).a("Boundary Condition Type 2, Shear and Slope").nl();
      Write_Loading_Line("Shear      = ", v1, LoadingValue::Force);
      Write_Loading_Line("Slope      = ", v2, LoadingValue::Slope);
      break;
    case kShearAndRotationalStiffness:
      Write(report()).a("Boundary Condition Type 3, Shear and Rotational Restraint").nl();
      Write_Loading_Line("Shear      = ", v1, LoadingValue::Force);
      Write_Loading_Line("Rot. Rest. = ", v2, LoadingValue::RotationalStiffness);
      break;
    case kDeflectionAndMoment:
      Write(report()).a("Boundary Condition Type 4, Deflection and Moment").nl();
      Write_Loading_Line("Deflection = ", v1, LoadingValue::Deflection);
      Write_Loading_Line("Moment     = ", v2, LoadingValue::Moment);
      break;
    case kDeflectionAndSlope:
      Write(report()).a("Boundary Condition Type 5, Deflection and Slope").nl();
      Write_Loading_Line("Deflection = ", v1, LoadingValue::Deflection);
      Write_Loading_Line("Slope      = ", v2, LoadingValue::Slope);
      break;
    default:
      return;
  }
  Write_Loading_Line("Axial Load = ", lc.rd_Axial_Thrust_Force(c), LoadingValue::Force);
}

// The trial that ended the series before its last length (0: none), its length and why.
struct SeriesEnd {
  int32_t trial = 0;
  double length = 0;
  StudyTrialEnd why = StudyTrialEnd::Record;
};

// The lengths of the trials, and how many the study makes at most: trial t has the length
// (1 - 0.05 (t - 1)) L0, and no trial reaches less than 5 % of L0 below the ground.
double Trial_Length(int32_t t, double l0) { return (1.0 - 0.05 * (t - 1)) * l0; }
bool fn_Too_Short(double lt, double l0) { return lt < rd_Ground_Surface_Depth + 0.05 * l0; }
int32_t Trials_Made_At_Most(double l0) {
  int32_t n = 0;
  while (n < kMaxLengthTrials && !fn_Too_Short(Trial_Length(n + 1, l0), l0)) ++n;
  return n;
}

// The sentence under the table that says at which trial and length the series ended
// before its last length, and why.
void Write_Series_End(const SeriesEnd& end, double l0) {
  if (end.trial == 0) return;
  const bool us = US_Units();
  Write_Trials_End(end.trial, Trials_Made_At_Most(l0),
                   "a pile length of " + Quantity_Text(end.length / (us ? 12.0 : 1.0), us ? "ft" : "m"),
                   Trial_End_Text(end.why));
}

void Write_Length_Report(int32_t c, const SeriesEnd& end, double l0) {
  const LengthTrial& t = g_LengthTrials;
  const int32_t n = t.i_LT_Num_Points(c);
  const bool us = US_Units();
  const std::string rule(80, '-');
  Write(report()).nl(2).a(rule).nl().x(12).a("Pile-head Deflection vs. Pile Length for Load Case ").i(c).nl().a(rule).nl();
  Write_Case_Loading(c);
  if (n >= 1) {
    Write(report()).nl(2).a("    Pile       Pile Head       Maximum       Maximum");
    Write(report()).a("   Length      Deflection      Moment         Shear ");
    Write(report()).a(us ? "    feet         inches        ln-lbs          lbs " : "   meters        meters         kN-m           kN  ");
    Write(report()).a("------------  ------------  ------------  ------------");
    for (int32_t s = 1; s <= n; ++s) {
      Write_Real_Value(t.rd_LT_Pile_Length(s) / (us ? 12.0 : 1.0), 11);
      Write_Real_Value(t.rd_LT_Head_Deflection(s), 14);
      Write_Real_Value(t.rd_LT_Max_Moment(s), 14);
      Write_Real_Value(t.rd_LT_Max_Shear(s), 14);
      End_Report_Line();
    }
    PlotRecord().i5(n).label("Line 11a: Num. points on Ytop vs. pile length curve for load case ").i(c);
    for (int32_t s = 1; s <= n; ++s)
      PlotRecord()
          .es(t.rd_LT_Pile_Length(s))
          .es(t.rd_LT_Head_Deflection(s))
          .es(t.rd_LT_Max_Moment(s))
          .es(t.rd_LT_Max_Shear(s))
          .label(us ? "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)"
                    : "Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)");
  } else {
    Write(report()).nl(2).a("No computations for top deflection vs. pile length were successful for this load case.").nl();
    Write(report()).a("Results of last two iterations:").nl();
    PlotRecord().i5(0).label("Line 11b: Num. points on Ytop vs. pile length curve for load case ").i(c);
  }
  Write_Series_End(end, l0);
}

// Row s of the study from the converged trial.
void Record_Trial(int32_t c) {
  LengthTrial& t = g_LengthTrials;
  if (t.i_LT_Num_Points(c) >= kLengthTrialRows) return;
  const int32_t s = ++t.i_LT_Num_Points(c);
  Walk_Nodes_For_Maxima();
  t.rd_LT_Max_Moment(s) = g_NodeResponse.rd_Max_Moment;
  t.rd_LT_Max_Shear(s) = g_NodeResponse.rd_Max_Shear;
  t.rd_LT_Pile_Length(s) = g_Nodes.rd_Node_Depth(g_Nodes.i_Number_of_Nodes);
  t.rd_LT_Head_Deflection(s) = g_Nodes.rd_Node_Deflection(1);
}

// Trial t of load case c on a pile of length lt.
StudyTrialEnd Run_Length_Trial(int32_t c, int32_t t, double lt) {
  g_SolutionStep.rd_Tip_Shear = 0;
  Lay_Out_Step_Nodes(lt, StepLoads::DistributedProfile, c);
  if (Failed()) return StudyTrialEnd::Stopped;
  Write(messages()).a("Computing lateral response of pile for load case number ").i(c).a(", trial length ").i(t);
  Compute_PY_All_Layers(1);
  if (Failed()) return StudyTrialEnd::Stopped;
  Set_Head_Condition_From_Row(c);
  const StudyTrialEnd end = Solve_Study_Trial(ThrustCurveSet::LoadCases);
  if (end == StudyTrialEnd::Record) Record_Trial(c);
  return end;
}

}  // namespace

void Run_Deflection_vs_Pile_Length(int32_t c) {
  if (c < 1 || c > kMaxLoadCases) return;
  LengthTrial& trials = g_LengthTrials;
  trials.i_LT_Num_Points(c) = 0;
  const double l0 = g_Pile.rd_Pile_Length;
  SeriesEnd ended;
  for (int32_t t = 1; t <= kMaxLengthTrials; ++t) {
    const double lt = Trial_Length(t, l0);
    g_Nodes.rd_Node_Load_Term.fill(0.0);
    Set_Pile_At_Rest();
    if (fn_Too_Short(lt, l0)) break;
    const StudyTrialEnd end = Run_Length_Trial(c, t, lt);
    if (end == StudyTrialEnd::Stopped) return;
    if (fn_Ends_Series(end)) {
      ended = {t, lt, end};
      break;
    }
  }
  Write_Length_Report(c, ended, l0);
  g_Pile.rd_Pile_Length = l0;
  g_Nodes.rd_Increment_Length = l0 / g_Options.i_NumberPileIncrements;
  g_Options.b_PrintSummaryOnly = false;
}

}  // namespace tarno
