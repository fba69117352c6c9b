// The analyses that the run makes besides its load cases. Each solves its own series of
// steps (shortened piles, stiffness steps, push-over steps, buckling trials) with the
// solve-until-converged loop of the pile, laying the nodes, starting moduli and bending
// stiffness out afresh for every step, and reuses the load-case rows as its list of
// steps. Every one of them returns at once when a solution, a p-y model or the EI update
// sets the error number; the caller then ends the run.
#pragma once

#include <cstdint>

namespace tarno {

// After load case 1 has converged, with the p-y models' print switch on: prints the p-y
// curve of the soil at every depth of the printed-curves list through the layers' models
// in print mode, then lays the regular nodes out again. A listed depth above the ground
// surface prints no curve at all and is reported as the non-fatal input error 23.
void Write_PY_Curves_At_Specified_Depths();

// For load case c: solves the case on piles of 100 %, 95 %, 90 %, ... of the pile length
// until the pile would reach less than 5 % of the length below the ground surface, a
// trial does not converge, its head deflection reaches the limit or it converges beyond
// the critical thrust of the pile, then reports the
// head deflection and the largest moment and shear against the pile length. Restores the
// pile length and increment on return; the later load cases print their node tables.
void Run_Deflection_vs_Pile_Length(int32_t c);

// The load case that the pile-head stiffness matrix starts from: load case 1, or in an
// LRFD run factored combination 1 (a shear and a moment, with its factored thrust).
struct StiffnessStartingCase {
  int32_t load_type = 0;     // a LoadType
  double condition_1 = 0;    // shear or deflection, as the load type says
  double condition_2 = 0;    // moment, slope or rotational stiffness
  double axial_thrust = 0;   // the thrust of every step
};

// The pile-head stiffness matrix at n load levels: n steps with the head rotation held at
// zero, n with the head deflection held at zero, each reported through the per-case
// results, which form the stiffness terms after the last step. The steps take the rows
// of the load-case table. Returns at once without the option. Whether the matrix was
// computed in full: false where a step stopped without a result (the block says why), an
// error ended the analysis, a term has no value (a half of the matrix whose steps moved
// the head by nothing: "Undefined" in the chapter), or method 1 made no step because
// load case 1 moved the pile head by nothing (warning 396).
bool Run_Pile_Head_Stiffness_Analysis(const StiffnessStartingCase& start);

// Pushes the pile head through a series of prescribed deflections with a free head, a
// fixed head or both, records the head shear and moment and the largest moment and shear
// of every step and writes the push-over results. Returns at once without the option.
void Run_Pushover_Analysis();

// Solves the pile under a fixed head loading and axial thrusts rising from zero to the
// maximum compression load, fits a hyperbola to the head deflection against thrust and
// reports the buckling capacity. Without any recorded trial: runtime error 47.
void Run_Pile_Buckling_Analysis();

}  // namespace tarno
