// Pile buckling: a fixed pile-head lateral loading with axial thrusts rising from zero to
// the maximum compression load, one solution per thrust, and a hyperbola fitted to the
// growth of the head deflection with thrust,
//   thrust = [y - y(1)] / (b + a [y - y(1)]),
// whose asymptote 1/a estimates the buckling capacity; a fit whose slope a is not positive
// has no such asymptote (the trials stayed far from buckling), and an asymptote below the
// largest thrust of the trials is contradicted by a thrust that the pile carried: the
// capacity is then that largest thrust (Decide_Buckling_Capacity). The series of trials
// ends at the first trial that does not converge, reaches the deflection limit, has no
// finite solution, converges beyond the critical thrust of the pile (an unstable
// equilibrium, often the reversed deflection) or lies outside the axial range of a
// section; the trials recorded until then are reported and fitted, and the chapter says
// which trial ended them and why.
// Trials whose head deflections are all 0 show no buckling, and the chapter says so
// instead of estimating a capacity (the plot file's capacity is then 0). So do trials
// whose head deflections change by no more than the convergence tolerance allows, which
// cannot tell the thrust's effect from the iterations' own error, and a study whose pile
// carried no trial but the one at zero thrust, which has measured nothing: its capacity
// lies below the thrust of the first trial not carried where the pile refused that trial
// (the deflection limit, the stability test, the axial range), while one that did not
// converge bounds nothing; the chapter names that trial with the reason, and these runs
// end with a warning of their own. A positive fit that does not resolve the curve it
// measures (fn_Fit_Resolves_Curve: its rise stands out neither from what the tolerance
// alone can move it by nor from the scatter of enough trials) estimates nothing either:
// the capacity is then the largest thrust carried, and the run ends with the warning of
// trials within the tolerance. Without a fit (too few trials) no fitting parameters
// are printed, and the capacity is the largest thrust carried. Every trial
// starts from a pile at rest and, on a pile whose studies take their own thrusts, reads
// the curve of its own thrust. The plot file carries every trial of the chapter's table.
//
// The controls of the trials (the fixity, the number of axial loads, a positive maximum,
// a lateral load that deflects the pile, thrusts that can be represented) were checked at
// the END line of the input. Thrusts of the maximum that the axial capacity of pile
// section 1 lowers, which only the section analysis knows, stop the run with input error
// 93 before the first trial, and so does a fit that cannot be represented as numbers
// (thrusts, or changes of the head deflection, too small for its quotients and sums),
// before anything of the chapter is written.

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/analysis_drivers.h"
#include "analysis/buckling_capacity.h"
#include "analysis/buckling_fit_check.h"
#include "analysis/driver_steps.h"
#include "analysis/nonlinear_ei.h"
#include "analysis/pile_iteration.h"
#include "core/error_text.h"
#include "core/errors.h"
#include "core/plot_record.h"
#include "core/report_primitives.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "core/value_lines.h"
#include "core/warning_catalogue.h"
#include "input/buckling_controls.h"
#include "model/analysis_controls.h"
#include "model/analysis_options.h"
#include "model/buckling_trials.h"
#include "model/load_case.h"
#include "model/moment_curvature_table.h"
#include "model/pile_node.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "model/solution_step.h"
#include "model/unit_labels.h"
#include "pile/distributed_loads.h"
#include "section/study_thrusts.h"
#include "soil/py_dispatch.h"

namespace tarno {
namespace {

bool US_Units() { return g_Options.IUNITS == g_Run.i_Units_USCS; }

// Sections with a computed moment-curvature relation have an axial capacity and a
// nominal moment capacity of their own.
bool Section_1_Has_Capacities() { return fn_Has_Computed_Capacities(g_Sections(1).i_Section_Type); }

// Why the series of trials ended before its last trial was recorded, or why a trial that
// converged was dropped and the next one followed.
enum class TrialsEnded {
  AllMade,
  NotConverged,
  DeflectionLimit,
  NotFinite,
  BeyondCriticalThrust,
  OutsideAxialRange,
  DroppedTolerance,  // converged, its last change of deflection at the tolerance
};

// A trial that the pile did not carry (0: none), its thrust and why: the trial that ended
// the series, or the first one that was not recorded; for a thrust outside the axial
// range, the first section that has no curve there.
struct TrialsEnd {
  TrialsEnded why = TrialsEnded::AllMade;
  int32_t trial = 0;
  double thrust = 0;
  int32_t section = 0;
};

TrialsEnded From_Trial_End(StudyTrialEnd end) {
  switch (end) {
    case StudyTrialEnd::NotConverged: return TrialsEnded::NotConverged;
    case StudyTrialEnd::DeflectionLimit: return TrialsEnded::DeflectionLimit;
    case StudyTrialEnd::BeyondCriticalThrust: return TrialsEnded::BeyondCriticalThrust;
    default: return TrialsEnded::NotFinite;
  }
}

// Lowers the maximum compression load to the axial capacity of pile section 1.
void Lower_To_Structural_Capacity(double capacity) {
  Write(report()).nl(3).a("WARNING:  The maximum compression loading specified for the pile buckling ");
  Write(report()).a("          analysis exceeds the structural capacity of the pile. The maximum ");
  Write(report()).a("          compression loading has been reduced to the axial compression ");
  Write(report()).a("          capacity of the pile.").nl();
  g_BucklingControl.rd_Buckling_Max_Compression = capacity;
  Record_Warning(-356);
}

// The head loading of trial t into its load-case row.
void Set_Trial_Row(int32_t t, double thrust, const BucklingTrialLoads& loads) {
  LoadCase& rows = g_LoadCases;
  rows.i_Load_Type(t) = loads.load_type;
  rows.rd_Load_Condition_1(t) = loads.head_shear;
  rows.rd_Load_Condition_2(t) = loads.head_second;
  rows.rd_Axial_Thrust_Force(t) = thrust;
}

void Record_Trial(double thrust) {
  BucklingTrial& bt = g_BucklingTrials;
  if (bt.i_Buckling_Num_Trials >= kBucklingTrialRows) return;
  const int32_t s = ++bt.i_Buckling_Num_Trials;
  bt.rd_Buckling_Head_Shear(s) = Walk_Nodes_For_Maxima();
  bt.rd_Buckling_Axial_Thrust(s) = thrust;
  bt.rd_Buckling_Head_Deflection(s) = g_Nodes.rd_Node_Deflection(1);
  bt.rd_Buckling_Max_Moment(s) = g_NodeResponse.rd_Max_Moment;
  bt.rd_Buckling_Max_Shear(s) = g_NodeResponse.rd_Max_Shear;
}

// Trial t: the pile laid out with the trials' distributed load and soil movement (the
// common profile, soil movement case 0), its head loading at the thrust.
StudyTrialEnd Run_Buckling_Trial(int32_t t, double thrust, ThrustCurveSet curves, const BucklingTrialLoads& loads) {
  g_SolutionStep.rd_Tip_Shear = 0;
  const bool distributed = loads.distributed_profile != kNoDistributedProfile;
  i_DistLoad_Profile = distributed ? loads.distributed_profile : 0;
  Lay_Out_Step_Nodes(g_Pile.rd_Pile_Length, distributed ? StepLoads::DistributedProfile : StepLoads::None, 0);
  if (Failed()) return StudyTrialEnd::Stopped;
  Write(messages()).a("Computing lateral response of pile buckling trial ").i(t);
  Compute_PY_All_Layers(1);
  if (Failed()) return StudyTrialEnd::Stopped;
  Set_Trial_Row(t, thrust, loads);
  Set_Head_Condition_From_Row(t);
  const StudyTrialEnd end = Solve_Study_Trial(curves);
  if (end == StudyTrialEnd::Record) Record_Trial(thrust);
  return end;
}

// What the fit found: the rows fitted, whether they have a slope a at all (two
// distinct deflections at least) and what it shows of the curve it measures.
struct HyperbolicFit {
  int32_t rows = 0;
  bool has_slope = false;
  BucklingFitResolution resolution;
};

// The fit of the rows before the first change of sign (or zero) of the head deflection.
// a, b, R-squared and the fitted capacity go to the trial record. Without a usable fit
// the capacity is 0. A fit that cannot be represented as numbers stops the run with
// input error 93 (the error number is then set).
HyperbolicFit Fit_Hyperbola() {
  BucklingTrial& bt = g_BucklingTrials;
  const int32_t rows = bt.i_Buckling_Num_Trials;
  const auto& y = bt.rd_Buckling_Head_Deflection;
  const auto& p = bt.rd_Buckling_Axial_Thrust;
  // The signs are compared as such: the product of two small deflections may fall to
  // zero without either being zero.
  const auto opposite_or_zero = [&](int32_t i) {
    return y(i) == 0 || y(1) == 0 || std::signbit(y(i)) != std::signbit(y(1));
  };
  int32_t m = rows;
  for (int32_t i = 2; i <= rows; ++i) {
    if (opposite_or_zero(i)) {
      m = i - 1;
      break;
    }
  }
  const int32_t points = m - 1;
  double x_mean = 0, y_mean = 0;
  BucklingFitTerms terms;
  for (int32_t i = 2; i <= m; ++i) {
    x_mean += y(i) - y(1);
    const double quotient = (y(i) - y(1)) / p(i);
    terms.quotients_finite = terms.quotients_finite && std::isfinite(quotient);
    y_mean += quotient;
  }
  double sxy = 0, sxx = 0, syy = 0;
  double x_low = 0, x_high = 0;
  if (points >= 1) {
    x_mean /= points;
    y_mean /= points;
    x_low = x_high = y(2) - y(1);
    for (int32_t i = 2; i <= m; ++i) {
      const double dx = (y(i) - y(1)) - x_mean;
      const double dy = (y(i) - y(1)) / p(i) - y_mean;
      sxy += dy * dx;
      sxx += dx * dx;
      syy += dy * dy;
      terms.dx_max = std::max(terms.dx_max, std::fabs(dx));
      terms.dy_max = std::max(terms.dy_max, std::fabs(dy));
      x_low = std::min(x_low, y(i) - y(1));
      x_high = std::max(x_high, y(i) - y(1));
    }
  }
  // A fit through fewer than two distinct points has no slope: a is then 0 and b 1.
  double a = points >= 1 && sxx > 0 ? sxy / sxx : std::nan("");
  double b = y_mean - x_mean * a;
  double capacity = 0;
  if (!std::isnan(a)) capacity = 1 / a;
  if (std::isnan(a)) a = 0;
  if (std::isnan(b)) b = 1;
  double r2 = 0;
  if (points >= 1 && sxx > 0 && syy > 0) {
    const double r = sxy / (std::sqrt(sxx / points) * points * std::sqrt(syy / points));
    r2 = r * r;
  }
  if (std::isnan(r2)) r2 = 0;
  terms.sxx = sxx;
  terms.syy = syy;
  terms.a = a;
  terms.b = b;
  terms.r_squared = r2;
  if (!Check_Buckling_Fit(terms)) return {};
  bt.rd_Buckling_Fit_Slope_a = a;
  bt.rd_Buckling_Fit_Intercept_b = b;
  bt.rd_Buckling_Fit_R_Squared = r2;
  // A slope of 0 has no asymptote: no capacity is estimated.
  bt.rd_Buckling_Capacity = std::isfinite(capacity) ? capacity : 0;
  const double tolerance = g_Options.rd_ConvergenceTolerance;
  const BucklingFitResolution resolution{
      .points = points,
      .r_squared = r2,
      .rise = std::fabs(a) * (x_high - x_low),
      .tolerance_move = points >= 1 ? 2 * tolerance / p(2) + 2 * tolerance / p(m) : 0};
  return {m, points >= 1 && sxx > 0, resolution};
}

// Why a trial was not carried, as a sentence that starts with its subject ("it ...").
std::string Not_Carried_Text(const TrialsEnd& end) {
  switch (end.why) {
    case TrialsEnded::NotConverged: return Trial_End_Text(StudyTrialEnd::NotConverged);
    case TrialsEnded::DeflectionLimit: return Trial_End_Text(StudyTrialEnd::DeflectionLimit);
    case TrialsEnded::NotFinite: return Trial_End_Text(StudyTrialEnd::NotFinite);
    case TrialsEnded::BeyondCriticalThrust: return Trial_End_Text(StudyTrialEnd::BeyondCriticalThrust);
    case TrialsEnded::OutsideAxialRange:
      return "it was not made: the thrust lies outside the axial range of pile section " + std::to_string(end.section) +
             ".";
    case TrialsEnded::DroppedTolerance:
      return "its last change of deflection was not below the convergence tolerance.";
    case TrialsEnded::AllMade:
      break;
  }
  return "";
}

// Whether a trial that the pile did not carry bounds the capacity from above: a trial
// refused by the stability test, one whose head deflection reached the limit, or one
// whose thrust lies beyond the axial range of a section, which no pile carries. A trial
// that did not converge within the iterations limit, or whose solution is not a number,
// has not shown what the pile carries: more iterations may let it converge.
bool fn_Bounds_Capacity(TrialsEnded why) {
  return why == TrialsEnded::DeflectionLimit || why == TrialsEnded::BeyondCriticalThrust ||
         why == TrialsEnded::OutsideAxialRange;
}

// The sentence that says which trial ended the series before its last and why.
void Write_Series_End(const TrialsEnd& end) {
  if (end.why == TrialsEnded::AllMade) return;
  Write_Trials_End(end.trial, g_BucklingControl.i_Buckling_Num_Loads, "an axial thrust of " + Force_Value_Text(end.thrust),
                   Not_Carried_Text(end));
}

// The largest change of the head deflection of a recorded trial from that of the first.
double Largest_Deflection_Change() {
  const BucklingTrial& bt = g_BucklingTrials;
  double largest = 0;
  for (int32_t s = 2; s <= bt.i_Buckling_Num_Trials; ++s)
    largest = std::max(largest, std::fabs(bt.rd_Buckling_Head_Deflection(s) - bt.rd_Buckling_Head_Deflection(1)));
  return largest;
}

// Each trial's head deflection is known to within the convergence tolerance of its
// iterations, so that a change between two of them up to twice the tolerance may be the
// iterations' own error rather than the thrust's.
double Resolvable_Deflection_Change() { return 2 * g_Options.rd_ConvergenceTolerance; }

// Whether the head did not deflect in any recorded trial.
bool No_Trial_Deflected() {
  const BucklingTrial& bt = g_BucklingTrials;
  for (int32_t s = 1; s <= bt.i_Buckling_Num_Trials; ++s)
    if (bt.rd_Buckling_Head_Deflection(s) != 0) return false;
  return true;
}

void Write_Head_Loading() {
  const LoadCase& rows = g_LoadCases;
  const double v1 = rows.rd_Load_Condition_1(1);
  const double v2 = rows.rd_Load_Condition_2(1);
  switch (g_BucklingControl.i_Buckling_Fixity) {
    case 0:
      Write(report()).a("Pile-head Condition 0, Shear Force and Moment").nl();
      Write_Loading_Line("Shear      = ", v1, LoadingValue::Force);
      Write_Loading_Line("Moment     = ", v2, LoadingValue::Moment);
      break;
    case 1:
      Write(report()).a("Pile-head Condition 1, Shear Force and Pile-head Slope").nl();
      Write_Loading_Line("Shear      = ", v1, LoadingValue::Force);
      Write_Loading_Line("Slope      = ", v2, LoadingValue::Slope);
      break;
    default:
      Write(report()).a("Pile-head Condition 2, Shear Force and Rotational Restraint").nl();
      Write_Loading_Line("Shear      = ", v1, LoadingValue::Force);
      Write_Loading_Line("Rot. Rest. = ", v2, LoadingValue::RotationalStiffness);
      break;
  }
}

// Runtime error 47: no trial was recorded. The sentence that says why the first trial was
// not made is the error's cause, above its block in the report.
void Stop_No_Trial(const TrialsEnd& end) {
  Stop_On_Error(Stored_Error_Stop(247), {&messages(), &report()}, [&](TextFile& file) {
    if (&file == &report()) Write_Series_End(end);
    Write(file).nl(2).a("**** Runtime Error No. 47 ****").nl();
    Write(file).a("Problem: No computations for pile buckling were successful.");
    Write(file).a("         This may be due to either no pile-head loading being specified or ");
    Write(file).a("         by a pile-head loading that is too high to obtain ");
    Write(file).a("         a solution.");
    Write(file).a("Solution: Please revise the input data for control of pile buckling analyses.").nl();
  });
  PlotRecord().i5(0).es(0.0).es(0.0).label("Line 18: Number of buckling points computed, Vtop, Mtop");
}

void Write_Trial_Table() {
  const BucklingTrial& bt = g_BucklingTrials;
  Write(report()).nl(2).a("   Trial          Axial        Pile Head        Maximum        Maximum  ");
  Write(report()).a("   Thrust         Thrust       Deflection       Moment          Shear   ");
  Write(report()).a(US_Units() ? "   Number           lbs          inches         in-lbs           lbs    "
                               : "   Number           kN           meters          kN-m            kN     ");
  Write(report()).a("------------   ------------   ------------   ------------   ------------");
  for (int32_t s = 1; s <= bt.i_Buckling_Num_Trials; ++s) {
    int32_t w = 8;
    Write_Integer_Value(s, w);
    Write_Blanks(7);
    Write_Real_Value(bt.rd_Buckling_Axial_Thrust(s), 12);
    Write_Blanks(3);
    Write_Real_Value(bt.rd_Buckling_Head_Deflection(s), 12);
    Write_Blanks(3);
    Write_Real_Value(bt.rd_Buckling_Max_Moment(s), 12);
    Write_Blanks(3);
    Write_Real_Value(bt.rd_Buckling_Max_Shear(s), 12);
    End_Report_Line();
  }
}

// The largest moment of the trials against the nominal moment capacity of section 1, by
// magnitude whatever the direction of loading: at the first thrust of the list, or, where
// the trials take curves at their own thrusts, the largest share of any trial's moment in
// the capacity at that trial's thrust.
void Write_Moment_Utilisation(bool own_thrusts) {
  const BucklingTrial& bt = g_BucklingTrials;
  const double kilo = US_Units() ? 1000.0 : 1.0;
  double percent = 0;
  if (own_thrusts) {
    for (int32_t s = 1; s <= bt.i_Buckling_Num_Trials; ++s) {
      const double mn = fn_Nominal_Moment_At_Thrust(1, bt.rd_Buckling_Axial_Thrust(s) / kilo);
      percent = std::max(percent, std::fabs(bt.rd_Buckling_Max_Moment(s) * 100 / mn));
    }
  } else {
    const double mn = g_MCTable.rd_NomMomentCap(1, 1);
    double mx = 0;
    for (int32_t s = 1; s <= bt.i_Buckling_Num_Trials; ++s)
      mx = std::max(mx, std::fabs(bt.rd_Buckling_Max_Moment(s)));
    percent = std::fabs(mx * 100 / mn);
  }
  if (!std::isfinite(percent)) return;
  Write(report()).nl().a("Maximum moment is ").f(percent, 6, 2).a("% of the plastic moment capacity of pile section 1").nl();
}

void Write_Notes() {
  Write(report()).a("Note: The axial buckling capacity is a function of pile-head loading, pile-head ");
  Write(report()).a("fixity conditions, pile embedment, pile dimensions and stiffness, and local soil");
  Write(report()).a("conditions. It is recommended that all analyses of pile buckling be performed ");
  Write(report()).a("using the maximum pile-head loads expected for the structure in order to compute");
  Write(report()).a("the most conservative estimate of pile buckling capacity.").nl();
  Write(report()).a("The pile buckling capacity estimated from the hyperbolic curve fitting method ");
  Write(report()).a("usually over-estimates the pile buckling capacity for nonlinear piles because ");
  Write(report()).a("buckling capacity may be controlled by the development of a plastic hinge in ");
  Write(report()).a("the pile. Please check the magnitude of maximum moment developed in the pile ");
  Write(report()).a("and compare the value to the plastic moment capacity for the pile. If the ");
  Write(report()).a("values are close, report the buckling capacity as the last computed value of ");
  Write(report()).a("axial thrust for which a solution was reported. ").nl();
}

// The sentences of a study whose pile carried only the trial at zero thrust. Where the
// first trial that it did not carry (not_carried) bounds the capacity, the capacity lies
// below its thrust; where that trial failed for a cause that bounds nothing (it did not
// converge, or its solution is not a number), the sentences say so, and what may give
// an estimate.
std::string Not_Measured_Text(const TrialsEnd& not_carried) {
  std::string text =
      "The pile carried only the trial at zero axial thrust: the trials measured no buckling capacity, and none is "
      "estimated.";
  std::string why = Not_Carried_Text(not_carried);
  if (!why.empty()) why.pop_back();  // its full stop: the sentence goes on
  const std::string trial = "trial " + std::to_string(not_carried.trial) + ", " + Force_Value_Text(not_carried.thrust);
  if (not_carried.trial > 0 && fn_Bounds_Capacity(not_carried.why))
    text += " The capacity lies below the axial thrust of " + trial + ", the first trial that the pile did not carry (" +
            why + ").";
  else if (not_carried.trial > 0)
    text += " The first trial that the pile did not carry, " + trial + ", bounds nothing: " + why +
            ", which does not show whether the pile carries that thrust.";
  if (not_carried.why == TrialsEnded::NotConverged)
    return text + " A larger IterationsLimit, more trials, or a lower maximum compression loading give an estimate.";
  return text + " More trials, or a lower maximum compression loading, give an estimate.";
}

// The sentences of trials whose head deflections change by no more than the tolerance
// allows: the largest change and the tolerance, and what gives an estimate. Where the
// head deflection itself lies within that change, the pile-head loading deflects the
// head too little, whatever the thrust; otherwise the thrusts lie too far below the
// capacity.
std::string Too_Far_Below_Text() {
  const std::string length(g_Labels.s_Label_Length.trimmed());
  const double y1 = g_BucklingTrials.rd_Buckling_Head_Deflection(1);
  const std::string change = "the largest change from the trial at zero thrust is " +
                             Quantity_Text(Largest_Deflection_Change(), length) +
                             ", within twice the tolerance, to which each deflection is known";
  const std::string tolerance = "the convergence tolerance of " + Quantity_Text(g_Options.rd_ConvergenceTolerance, length);
  if (std::fabs(y1) <= Resolvable_Deflection_Change())
    return "The pile-head loading deflects the head too little for the iterations to show buckling: the pile-head "
           "deflections of the trials, " +
           Quantity_Text(y1, length) + " at zero thrust, and their changes lie within " + tolerance + " (" + change +
           "), and no capacity is estimated. Give a pile-head loading that deflects the head by more.";
  return "The trials lie too far below the buckling capacity to show it: their pile-head deflections change by no "
         "more than " +
         tolerance + " allows (" + change + "), and no capacity is estimated. Raise the maximum compression loading.";
}

// The sentences of a positive fit that does not resolve the curve it measures: its rise
// against what the tolerance alone can move it by, then why the scatter of the trials
// does not show the rise instead (R-squared below 0.9, or too few fitted trials), and what
// gives an estimate. The capacity is the peak thrust, which the pile carried.
std::string Not_Resolved_Text(const BucklingFitResolution& fit) {
  static_assert(kToleranceMoveMargin == 2 && kScatterShowingFitPoints == 6 && kResolvedFitRSquared == 0.9,
                "the sentences name the limits of the test in words");
  const std::string length(g_Labels.s_Label_Length.trimmed());
  const std::string per_force = length + "/" + std::string(g_Labels.s_Label_Force.trimmed());
  const std::string trials = std::to_string(fit.points) + " fitted trials";
  const bool few = fit.points < kScatterShowingFitPoints;
  std::string text =
      "Axial Buckling capacity is the maximum axial thrust from analysis: the trials do not resolve the curve that "
      "the hyperbolic fit measures, so the fit estimates no capacity, and the capacity is at least that thrust. The "
      "rise of [y-y(1)]/P along the fitted line over the " +
      trials + ", " + Quantity_Text(fit.rise, per_force) + ", is less than twice the " +
      Quantity_Text(fit.tolerance_move, per_force) + " by which the convergence tolerance of " +
      Quantity_Text(g_Options.rd_ConvergenceTolerance, length) + " alone can move it, and ";
  text += few ? trials + " are too few for their scatter about the line to show the rise instead (six or more are "
                         "needed)."
              : "the line explains too little of the scatter of the trials to show the rise instead: R-squared is " +
                    std::string(Trim(Real_Value_Text(fit.r_squared, 12))) + ", below 0.9.";
  return text + " Raise the maximum compression loading" + (few ? ", give more trials" : "") +
         ", or lower the convergence tolerance.";
}

// The fitted estimate, the peak thrust and the sentences that say what the decided
// capacity is and what limits it. No capacity is estimated from trials that did not
// deflect the head, carried no thrust above zero (not_carried: the first trial that the
// pile did not carry) or changed the head deflection within the tolerance, and none
// printed from a fit that is not positive, that lies below a thrust the pile carried, that
// does not resolve its curve, or that was not made: the capacity is then the peak thrust.
void Write_Capacity(const BucklingCapacity& decided, double estimate, double peak, const TrialsEnd& not_carried,
                    const BucklingFitResolution& resolution) {
  using Basis = BucklingCapacityBasis;
  const std::string force(g_Labels.s_Label_Force.trimmed());
  Write(report()).nl(2).a("Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y-y(1)]/(b+a[y-y(1)]").nl();
  if (decided.basis == Basis::Estimated) {
    Write(report(), Advance::No).a("Pile buckling capacity estimated from hyperbolic curve = ");
    Write_Real_Value(estimate, 12);
    Write(report()).x(1).a(force);
  }
  if (decided.basis != Basis::NoDeflection && decided.basis != Basis::NotMeasured && decided.basis != Basis::TooFarBelow)
    Write_Real_Value_Line("Maximum axial thrust from analysis", peak, force);
  switch (decided.basis) {
    case Basis::NotMeasured:
      Write(report()).a(Wrap_Words(Not_Measured_Text(not_carried))).nl();
      return;
    case Basis::TooFarBelow:
      Write(report()).a(Wrap_Words(Too_Far_Below_Text())).nl();
      return;
    case Basis::NotFitted:
      Write(report())
          .nl()
          .a(Wrap_Words("Axial Buckling capacity is the maximum axial thrust from analysis: the trials give fewer "
                        "than two changes of the pile-head deflection of one sign, too few for a hyperbolic fit, so "
                        "the capacity is at least that thrust. More trials give an estimate."))
          .nl();
      break;
    case Basis::NoDeflection:
      Write(report())
          .a("The pile head did not deflect in any recorded trial (every head deflection")
          .nl()
          .a("is 0): without a lateral deflection the trials cannot show buckling, and no")
          .nl()
          .a("buckling capacity is estimated.")
          .nl();
      return;
    case Basis::NotApproached:
      Write(report())
          .nl()
          .a("Axial Buckling capacity is the maximum axial thrust from analysis: the trials ")
          .nl()
          .a("did not approach buckling, and the hyperbolic fit gives no positive capacity.")
          .nl();
      return;
    case Basis::BelowCarriedThrust:
      Write(report())
          .nl()
          .a(Wrap_Words("Axial Buckling capacity is the maximum axial thrust from analysis: the hyperbolic fit gives " +
                        std::string(Trim(Real_Value_Text(estimate, 12))) + " " + force +
                        ", below a thrust that the pile carried in the trials, so the capacity is at least that "
                        "thrust."))
          .nl();
      break;
    case Basis::NotResolved:
      Write(report()).nl().a(Wrap_Words(Not_Resolved_Text(resolution))).nl();
      break;
    case Basis::Estimated: break;
  }
  if (decided.limited_by_structural)
    Write(report())
        .nl()
        .a("Axial Buckling capacity is limited by the axial structural capacity of the ")
        .nl()
        .a("pile.")
        .nl();
  if (decided.limited_by_maximum)
    Write(report())
        .nl()
        .a(Wrap_Words("Axial Buckling capacity is limited by the maximum compression loading of the analysis."))
        .nl();
  if (decided.limited_by_peak)
    Write(report())
        .nl()
        .a("Axial Buckling capacity is limited by the peak axial thrust reached in the ")
        .nl()
        .a("buckling analysis.")
        .nl();
}

void Write_Buckling_Report(bool lowered_to_capacity, bool own_thrusts, const TrialsEnd& end,
                           const TrialsEnd& not_carried) {
  BucklingTrial& bt = g_BucklingTrials;
  const double pmax = g_BucklingControl.rd_Buckling_Max_Compression;
  const std::string force(g_Labels.s_Label_Force.trimmed());
  const std::string length(g_Labels.s_Label_Length.trimmed());
  const int32_t rows = bt.i_Buckling_Num_Trials;
  // With fewer than three rows no hyperbola is fitted; the capacity is then the last
  // thrust reached. The fit comes first, so that a fit that cannot be represented stops
  // the run before anything of the chapter is written.
  const bool fitted = rows >= 3;
  HyperbolicFit fit{.rows = rows, .has_slope = false, .resolution = {}};
  if (fitted) {
    fit = Fit_Hyperbola();
    if (Failed()) return;
  } else if (rows >= 1) {
    bt.rd_Buckling_Fit_Slope_a = 0;
    bt.rd_Buckling_Fit_Intercept_b = 0;
    bt.rd_Buckling_Fit_R_Squared = 0;
    bt.rd_Buckling_Capacity = 0;
  }
  Write_Section_Heading("Results of Pile Buckling Analysis");
  Write(report(), Advance::No).a("Maximum Compression Loading for Pile Buckling Analysis = ");
  Write_Real_Value(pmax, 12);
  Write(report()).x(1).a(force).nl();
  Write_Head_Loading();
  if (rows < 1) {
    Stop_No_Trial(end);
    return;
  }
  Write_Trial_Table();
  Write_Series_End(end);
  if (Section_1_Has_Capacities()) Write_Moment_Utilisation(own_thrusts);

  const int32_t m = fit.rows;
  const double peak = bt.rd_Buckling_Axial_Thrust(m);
  const double estimate = bt.rd_Buckling_Capacity;
  // The trials are recorded in rising thrust: the last one recorded is the largest.
  const bool only_zero_thrust = !(bt.rd_Buckling_Axial_Thrust(rows) > 0);
  const BucklingCapacity decided =
      Decide_Buckling_Capacity({.max_compression = pmax,
                                .lowered = lowered_to_capacity,
                                .peak = peak,
                                .only_zero_thrust = only_zero_thrust,
                                .deflected = !No_Trial_Deflected(),
                                .resolved = Largest_Deflection_Change() > Resolvable_Deflection_Change(),
                                .has_slope = fit.has_slope,
                                .slope_a = bt.rd_Buckling_Fit_Slope_a,
                                .curve_resolved = fn_Fit_Resolves_Curve(fit.resolution)});
  Write_Capacity(decided, estimate, peak, not_carried, fit.resolution);
  // Where no fit was made, or none decided the capacity, there are no fitting parameters.
  const bool reports_fit = fn_Reports_Fit(decided.basis);
  if (!reports_fit) bt.rd_Buckling_Fit_Slope_a = bt.rd_Buckling_Fit_Intercept_b = 0;
  if (reports_fit) {
    Write_Real_Value_Line("Fitting parameter a (slope)", bt.rd_Buckling_Fit_Slope_a, force);
    Write_Real_Value_Line("Fitting parameter b (intercept)", bt.rd_Buckling_Fit_Intercept_b, force);
  }
  Write_Real_Value_Line("Lateral pile deflection at zero axial thrust, y(1)", bt.rd_Buckling_Head_Deflection(1), length);
  if (reports_fit) Write_Real_Value_Line("R-squared for fitted curve", bt.rd_Buckling_Fit_R_Squared, "");
  End_Report_Line();
  Write_Notes();
  bt.rd_Buckling_Capacity = decided.capacity;
  if (decided.basis == BucklingCapacityBasis::NotMeasured)
    Record_Warning(fn_Bounds_Capacity(not_carried.why) ? -kWarningBucklingNotMeasured : -kWarningBucklingNothingBounded);
  if (decided.basis == BucklingCapacityBasis::TooFarBelow || decided.basis == BucklingCapacityBasis::NotResolved)
    Record_Warning(-kWarningBucklingTrialsTooFarBelow);

  // The plot file carries every trial of the chapter's table, the rows after a change of
  // sign of the head deflection, which the fit leaves out, among them.
  const bool us = US_Units();
  PlotRecord()
      .i5(rows)
      .es(decided.capacity)
      .es(bt.rd_Buckling_Fit_Slope_a)
      .es(bt.rd_Buckling_Fit_Intercept_b)
      .label(us ? "Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept"
                : "Line 17a: Num. Buckling points, Buckling capacity (kN), a slope, b intercept");
  for (int32_t i = 1; i <= rows; ++i)
    PlotRecord()
        .es(bt.rd_Buckling_Axial_Thrust(i))
        .es(bt.rd_Buckling_Head_Deflection(i))
        .es(bt.rd_Buckling_Max_Moment(i))
        .es(bt.rd_Buckling_Max_Shear(i))
        .label(us ? "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)"
                  : "Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)");
}

}  // namespace

void Run_Pile_Buckling_Analysis() {
  // The END line checked the thrusts of the maximum as given, but for a pile section 1
  // whose axial capacity may lower that maximum, which only the section analysis knows:
  // its thrusts are checked here as the trials will form them, from the maximum they
  // rise to, before anything is written.
  const double capacity = fn_Buckling_Cap();
  if (Section_1_Has_Capacities() && !Check_Buckling_Thrusts(capacity)) return;
  if (capacity > 0) Lower_To_Structural_Capacity(capacity);
  const BucklingControl& b = g_BucklingControl;
  const int32_t n = b.i_Buckling_Num_Loads;
  g_BucklingTrials.i_Buckling_Num_Trials = 0;
  // The trials read curves at their own thrusts when the section pass computed them, and
  // carry the loads decided for them.
  const ThrustCurveSet curves = Study_Curve_Set();
  const BucklingTrialLoads loads = Buckling_Trial_Loads();
  const bool own_thrusts = curves == ThrustCurveSet::AllCurves;
  TrialsEnd end, not_carried;
  const auto note_not_carried = [&](const TrialsEnd& trial) {
    if (not_carried.trial == 0) not_carried = trial;
  };
  for (int32_t t = 1; t <= n; ++t) {
    const double thrust = Buckling_Trial_Thrust(t, n, b.rd_Buckling_Max_Compression);
    // A thrust beyond the axial range of a section has no curve there: the trials end.
    const int32_t outside = own_thrusts ? fn_Section_Outside_Axial_Range(thrust, g_Pile.i_Number_of_Sections) : 0;
    if (outside > 0) {
      end = {TrialsEnded::OutsideAxialRange, t, thrust, outside};
      note_not_carried(end);
      break;
    }
    const StudyTrialEnd trial = Run_Buckling_Trial(t, thrust, curves, loads);
    if (trial == StudyTrialEnd::Stopped) return;
    // A trial dropped for its deflection or its last change; the next one follows.
    if (trial == StudyTrialEnd::Dropped)
      note_not_carried({fn_Beyond_Deflection_Limit(g_Nodes.rd_Node_Deflection(1)) ? TrialsEnded::DeflectionLimit
                                                                                  : TrialsEnded::DroppedTolerance,
                        t, thrust, 0});
    if (fn_Ends_Series(trial)) {
      end = {From_Trial_End(trial), t, thrust, 0};
      note_not_carried(end);
      break;
    }
  }
  Write_Buckling_Report(capacity > 0, own_thrusts, end, not_carried);
}

}  // namespace tarno
