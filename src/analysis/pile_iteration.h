// The solve-until-converged loop of the pile: one finite-difference solution, the
// convergence test, a new secant soil modulus at every node, a new bending stiffness, until
// the largest change of deflection is within the tolerance after more than five
// iterations. The load cases and the analysis drivers each run it with their own settings;
// what they do when it ends (an error, a quiet end of the trials, a result) stays theirs.
#pragma once

#include <cstdint>

#include "analysis/nonlinear_ei.h"
#include "model/pile_node.h"

namespace tarno {

struct PileIterationSettings {
  // The p-y pass between two solutions.
  void (*py_pass)() = nullptr;
  // The bending stiffness follows the moment-curvature curves (a full analysis with
  // nonlinear bending), chosen among these curves.
  bool update_ei = false;
  ThrustCurveSet curves = ThrustCurveSet::LoadCases;
  // A head deflection or a largest change that is not a number is runtime error 28, with
  // the nodes' undefined values listed in the run-time message file.
  bool test_not_a_number = false;
  // A deflection at any node or a largest change that is not finite ends the iterations
  // quietly: the caller stops its series there or reports its own error. Otherwise (the
  // load cases) it stops the run with input error 93, as do moments, shears or soil
  // reactions that are not finite in a converged solution.
  bool end_on_non_finite = false;
  // The maximum moment, shear and stress are reset before every solution (else the
  // caller resets them once).
  bool reset_maxima_every_iteration = false;
  // Load cases: a trace line per iteration in the run-time message file and a copy of
  // the last five in the report, headed at the limit less four by the case number.
  bool trace = false;
  int32_t case_number = 0;
  // Load cases: the limit bounds an acceptable answer, so a solution that converges with
  // the head deflection at or beyond it ends as one that reached the limit unconverged.
  bool limit_converged_deflection = false;
  // The step is solved without its thrust only to learn whether it converges
  // (fn_Step_Converges_Without_Thrust): its bending stiffness still follows the curves of
  // its own thrust, probe_bending_thrust, and a converged solution whose moments, shears
  // or soil reactions are not finite ends as NonFinite instead of stopping the run.
  bool probe = false;
  double probe_bending_thrust = 0;
};

enum class PileIterationEnd {
  Converged,             // within the tolerance after more than five iterations
  BeyondCriticalThrust,  // converged, but the thrust lies beyond the critical thrust of
                         // the pile with the stiffness found (fn_Beyond_Critical_Thrust):
                         // an unstable equilibrium, no result. Tested before the limit on
                         // the deflection, which means nothing for such a solution.
  DeflectionLimit,       // after iteration 10 the head deflection reached the limit (with
                         // limit_converged_deflection: also at convergence, at any
                         // iteration)
  IterationLimit,        // the iterations limit was reached without convergence
  NonFinite,             // a deflection or the largest change is not finite
  Stopped,               // an error number is set
};

// The largest changes of deflection of a step's iterations, one per iteration, as far as
// the errors of a step that did not converge read them.
struct DeflectionChanges {
  int32_t iterations = 0;       // the changes added
  double smallest = 0;          // the smallest change
  int32_t smallest_at = 0;      // the iteration that first reached it
  double low_since = 0;         // the smallest and the largest change of the iterations
  double high_since = 0;        // after smallest_at (0 where there are none)

  void Add(double change);
  // The iterations since the smallest change, over which the change has not fallen
  // below it.
  int32_t Iterations_Since_Smallest() const { return iterations - smallest_at; }
  // Whether the change no longer falls: over the last iterations, at least a tenth of
  // them and at least kCycleIterations, no change has come below the smallest change of
  // the iterations before them. The iteration then cycles (its changes stay bounded, as
  // the deflection limit bounds the deflections), and more iterations will not converge.
  bool No_Longer_Falls() const;
};

// The fewest iterations over which a change that has not fallen counts as one that no
// longer falls.
inline constexpr int32_t kCycleIterations = 10;

struct PileIterationResult {
  PileIterationEnd end = PileIterationEnd::Stopped;
  int32_t iterations = 0;           // the last iteration run
  DeflectionChanges changes;        // the largest change of deflection of each iteration
};

// The iterations limit that the errors of a step that did not converge advise at most;
// where the limit is at or above it, they name the other causes instead.
inline constexpr int32_t kAdvisedIterationsLimit = 1000;

// Whether the iterations limit lies below kAdvisedIterationsLimit, so that an error may
// advise raising it.
bool fn_More_Iterations_Advised();

// With update_ei: the thrust of the current step (of a probe, probe_bending_thrust) in
// the units of the thrust lists (kips in US customary runs, kN in SI), its curves among
// the settings' set, then the bending stiffness of every node. Called before the first
// solution and between two solutions.
void Update_Step_EI(const PileIterationSettings& settings);

// Runs iterations 1 to the iterations limit of the current step from the state the caller
// has set up (nodes, starting moduli and EI, head condition, first p-y pass). Keeps that
// state and the settings for Step_Start_Nodes and fn_Step_Converges_Without_Thrust.
PileIterationResult Iterate_Pile_Solution(const PileIterationSettings& settings);

// The node table as the last step's iterations began: the bending stiffness and the soil
// moduli of its first iteration, the pile's initial stiffness.
const PileNodeTable& Step_Start_Nodes();

// Solves the step whose iterations ran last once more from where they began, with its
// settings but without its axial thrust in the equations of the pile (the second-order
// share that the critical thrust measures), quietly, and says whether that converges to a
// result. The bending stiffness follows the curves of the step's own thrust, as the step
// read them: the sections as the thrust leaves them are the pile whose lateral load is
// asked of, whatever other thrusts the run has curves of. Leaves the nodes, the solution
// step, the maxima, the pile properties and the warnings counted as the step left them,
// so that its error block still reads the step's own last iteration. For the blocks of a
// step that did not end in a result alone: the solve costs a step's iterations. An error
// that the solve meets (the solver's own, or a p-y curve's) stops the run as in any step.
bool fn_Step_Converges_Without_Thrust();

}  // namespace tarno
