#include "analysis/pile_iteration.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "analysis/critical_thrust.h"
#include "analysis/node_response.h"
#include "analysis/nonlinear_ei.h"
#include "analysis/pile_response_faults.h"
#include "analysis/pile_solver.h"
#include "core/errors.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "core/value_lines.h"
#include "model/analysis_options.h"
#include "model/pile_node.h"
#include "model/pile_property_points.h"
#include "model/run_state.h"
#include "model/solution_step.h"
#include "model/warning_registry.h"
#include "soil/py_site.h"

namespace tarno {
namespace {

void Reset_Maxima() {
  g_NodeResponse.rd_Max_Moment = 0;
  g_NodeResponse.rd_Max_Total_Stress = 0;
  g_NodeResponse.rd_Max_Shear = 0;
}

// The largest change passes over a node whose deflection is not a number, so a solution
// that is not finite inside the pile can still show a finite head and change.
bool All_Deflections_Finite() {
  for (int32_t j = 1; j <= g_Nodes.i_Number_of_Nodes; ++j)
    if (!std::isfinite(g_Nodes.rd_Node_Deflection(j))) return false;
  return true;
}

// Whether the moments, shears, slopes, stresses and soil reactions of the solution are
// finite at every node, as the walks of the reports and the drivers will compute them.
bool All_Responses_Finite() {
  const PileNodeTable& nodes = g_Nodes;
  const NodeResponse& r = g_NodeResponse;
  for (int32_t j = 1; j <= nodes.i_Number_of_Nodes; ++j) {
    Compute_Node_Response(j);
    for (const double v : {r.rd_Moment_at_Node, r.rd_Shear_at_Node, r.rd_Slope_at_Node, r.rd_Total_Stress_at_Node,
                           nodes.rd_Node_Es(j) * nodes.rd_Node_Deflection(j)})
      if (!std::isfinite(v)) return false;
  }
  return true;
}

// Runtime error 28: the block says which value is undefined (on the message file and the
// report), then the message file lists every undefined deflection, soil modulus and
// bending stiffness by node.
void Stop_Not_A_Number(int32_t k) {
  Stop_On_Error(Stored_Error_Stop(228), {&messages(), &report()}, [k](TextFile& file) {
    if (std::isnan(g_Nodes.rd_Node_Deflection(1))) {
      Write(file).a("**** Runtime Error No. 28 has occured when computing top deflection ****").nl();
      Write(file).a("Top deflection is Not-A-Number after iteration ").i(k);
    } else {
      Write(file).a("**** Runtime Error No. 28 has occured when computing change in deflections ****").nl();
      Write(file).a("Maximum change in deflection is Not-A-Number after iteration ").i(k);
    }
    if (&file != &messages()) return;
    for (int32_t j = 1; j <= g_Nodes.i_Number_of_Nodes; ++j) {
      if (std::isnan(g_Nodes.rd_Node_Deflection(j)))
        Write(file).a("Iteration ").i(k).a(", computed deflection Y is not-a-number at node ").i(j);
      if (std::isnan(g_Nodes.rd_Node_Es(j)))
        Write(file).a("Iteration ").i(k).a(", computed soil modulus Es is not-a-number at node ").i(j);
      if (std::isnan(g_Nodes.rd_Node_EI(j)))
        Write(file).a("Iteration ").i(k).a(", computed EI is not-a-number at node ").i(j);
    }
  });
}

// One trace line of iteration k; the report's copy has one blank more before "Y(top)".
void Write_Trace_Line(TextFile& file, int32_t k, std::string_view y_label) {
  const SolutionStep& step = g_SolutionStep;
  Write(file)
      .a("Iteration ")
      .i(k)
      .a(",")
      .t(17)
      .a(y_label)
      .es(g_Nodes.rd_Node_Deflection(1), 12, 4)
      .a(", dYmax =")
      .es(step.rd_Max_Deflection_Change, 12, 4)
      .a(" at node ")
      .i(step.i_Node_of_Max_Change)
      .a(", Delta dYmax =")
      .es(step.rd_Change_of_Max_Change, 12, 4);
}

// The trace of iteration k: one line in the run-time message file, and in the report a
// copy of each of the last five iterations.
void Write_Trace(const PileIterationSettings& settings, int32_t k) {
  Write_Trace_Line(messages(), k, "Y(top) =");
  const int32_t limit = g_Options.i_IterationsLimit;
  if (k <= limit - 5) return;
  if (k == limit - 4) {
    Write(report())
        .nl(2)
        .a("Analysis Case ")
        .i(settings.case_number)
        .a(" has failed to converge within ")
        .i(limit)
        .a(" iterations.")
        .nl();
    Write(report()).a("The following lines are a few of the results from the last five iterations.").nl();
  }
  Write_Trace_Line(report(), k, " Y(top) =");
}

// The state from which the last step's iterations began, and their settings.
struct StepStart {
  PileNodeTable nodes;
  SolutionStep step;
  PileIterationSettings settings;
};
StepStart s_Start;

// What a solve of the step without its thrust changes and gives back: the state of the
// step's own last iteration.
struct KeptState {
  PileNodeTable nodes;
  SolutionStep step;
  NodeResponse response;
  PilePropertyPoints properties;
  WarningRegistry warnings;
};
KeptState s_Kept;

PileIterationResult Iterate_From_Start(const PileIterationSettings& settings) {
  // Between two solutions only the deflections and the bending stiffness change: the p-y
  // passes keep what depends on the depth of each node.
  const PYDepthValuesKept depth_values;
  PileIterationResult result;
  const SolutionStep& step = g_SolutionStep;
  for (int32_t k = 1; k <= g_Options.i_IterationsLimit; ++k) {
    result.iterations = k;
    if (settings.reset_maxima_every_iteration) Reset_Maxima();
    Solve_Pile_Deflections(k);
    if (Failed()) return result;
    const double y_top = g_Nodes.rd_Node_Deflection(1);
    const double change = step.rd_Max_Deflection_Change;
    if (settings.test_not_a_number && (std::isnan(y_top) || std::isnan(change))) {
      Stop_Not_A_Number(k);
      return result;
    }
    if (!(std::isfinite(change) && All_Deflections_Finite())) {
      if (!settings.end_on_non_finite) {
        Stop_Pile_Response_Not_Finite(settings.case_number, "the deflections of the pile");
        return result;
      }
      result.end = PileIterationEnd::NonFinite;
      return result;
    }
    if (settings.trace) Write_Trace(settings, k);
    result.changes.Add(change);
    if (g_Options.rd_ConvergenceTolerance >= std::fabs(change)) {
      if (k > 5) {
        if (fn_Beyond_Critical_Thrust()) {
          result.end = PileIterationEnd::BeyondCriticalThrust;
          return result;
        }
        if (settings.limit_converged_deflection && fn_Beyond_Deflection_Limit(y_top)) {
          result.end = PileIterationEnd::DeflectionLimit;
          return result;
        }
        if (!All_Responses_Finite()) {
          if (settings.probe) {
            result.end = PileIterationEnd::NonFinite;
            return result;
          }
          Stop_Pile_Response_Not_Finite(settings.case_number, "the bending moments, shears or soil reactions");
          return result;
        }
        result.end = PileIterationEnd::Converged;
        return result;
      }
    } else if (k > 10 && fn_Beyond_Deflection_Limit(y_top)) {
      result.end = PileIterationEnd::DeflectionLimit;
      return result;
    }
    settings.py_pass();
    if (Failed()) return result;
    Update_Step_EI(settings);
    if (Failed()) return result;
  }
  result.end = PileIterationEnd::IterationLimit;
  return result;
}

}  // namespace

void DeflectionChanges::Add(double change) {
  ++iterations;
  if (iterations == 1 || change < smallest) {
    smallest = change;
    smallest_at = iterations;
    low_since = high_since = 0;
  } else if (iterations == smallest_at + 1) {
    low_since = high_since = change;
  } else {
    low_since = std::fmin(low_since, change);
    high_since = std::fmax(high_since, change);
  }
}

bool DeflectionChanges::No_Longer_Falls() const {
  const int32_t over = std::max(kCycleIterations, iterations / 10);
  return smallest_at >= 1 && Iterations_Since_Smallest() >= over;
}

bool fn_More_Iterations_Advised() { return g_Options.i_IterationsLimit < kAdvisedIterationsLimit; }

void Update_Step_EI(const PileIterationSettings& settings) {
  if (!settings.update_ei) return;
  const double thrust = settings.probe ? settings.probe_bending_thrust : g_SolutionStep.rd_Current_Axial_Thrust;
  const double p = g_Options.IUNITS == g_Run.i_Units_USCS ? thrust / 1000.0 : thrust;
  Update_Nodal_EI(fn_Step_Curves(p, settings.curves), p);
}

PileIterationResult Iterate_Pile_Solution(const PileIterationSettings& settings) {
  s_Start.nodes = g_Nodes;
  s_Start.step = g_SolutionStep;
  s_Start.settings = settings;
  return Iterate_From_Start(settings);
}

const PileNodeTable& Step_Start_Nodes() { return s_Start.nodes; }

bool fn_Step_Converges_Without_Thrust() {
  KeptState& kept = s_Kept;
  kept.nodes = g_Nodes;
  kept.step = g_SolutionStep;
  kept.response = g_NodeResponse;
  kept.properties = g_PropertyPoints;
  kept.warnings = g_Warnings;
  // The start holds the bending stiffness of the step's thrust already.
  g_Nodes = s_Start.nodes;
  g_SolutionStep = s_Start.step;
  g_SolutionStep.rd_Current_Axial_Thrust = 0;
  Reset_Maxima();
  PileIterationSettings settings = s_Start.settings;
  settings.test_not_a_number = false;
  settings.end_on_non_finite = true;
  settings.trace = false;
  settings.probe = true;
  settings.probe_bending_thrust = s_Start.step.rd_Current_Axial_Thrust;
  const bool converged = Iterate_From_Start(settings).end == PileIterationEnd::Converged && !Failed();
  g_Nodes = kept.nodes;
  g_SolutionStep = kept.step;
  g_NodeResponse = kept.response;
  g_PropertyPoints = kept.properties;
  g_Warnings = kept.warnings;
  return converged;
}

}  // namespace tarno
