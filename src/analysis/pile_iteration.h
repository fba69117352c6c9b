// The solve-until-converged loop of the pile: one finite-difference solution, the
// convergence test, a new secant soil modulus at every node, a new bending stiffness, until
// the largest change of deflection is within the tolerance after more than five
// iterations. The load cases and the analysis drivers each run it with their own settings;
// what they do when it ends (an error, a quiet end of the trials, a result) stays theirs.
#pragma once

#include <cstdint>

#include "analysis/nonlinear_ei.h"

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

struct PileIterationResult {
  PileIterationEnd end = PileIterationEnd::Stopped;
  int32_t iterations = 0;           // the last iteration run
  double smallest_change = 0;       // the smallest largest change of deflection
};

// The iterations limit that the errors of a step that did not converge advise at most;
// where the limit is at or above it, they name the other causes instead.
inline constexpr int32_t kAdvisedIterationsLimit = 1000;

// Whether the iterations limit lies below kAdvisedIterationsLimit, so that an error may
// advise raising it.
bool fn_More_Iterations_Advised();

// Whether a head deflection is at or beyond the excess deflection limit (MaxDeflectionLimit),
// in either direction: the one test of the limit for the load cases, the LRFD
// combinations and every step of the studies.
bool fn_Beyond_Deflection_Limit(double head_deflection);

// With update_ei: the thrust of the current step in the units of the thrust lists (kips
// in US customary runs, kN in SI), its curves among the settings' set, then the bending
// stiffness of every node. Called before the first solution and between two solutions.
void Update_Step_EI(const PileIterationSettings& settings);

// Runs iterations 1 to the iterations limit of the current step from the state the caller
// has set up (nodes, starting moduli and EI, head condition, first p-y pass).
PileIterationResult Iterate_Pile_Solution(const PileIterationSettings& settings);

}  // namespace tarno
