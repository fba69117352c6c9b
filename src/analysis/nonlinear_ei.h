// The bending stiffness of the pile's nodes brought into line with the moments they carry,
// between two finite-difference solutions: the secant stiffness of the section's
// moment-curvature curve at the axial thrust of the step (interpolated between the two
// curves whose thrusts bracket it), elastic-plastic sections elastic up to their moment
// capacity and capacity over curvature beyond it, elastic sections unchanged.
#pragma once

#include <cstdint>

namespace tarno {

// The curves that a step chooses its bending stiffness among, set where its iterations
// are set up.
enum class ThrustCurveSet {
  LoadCases,  // the load cases' thrusts alone (load cases, LRFD combinations, the
              // stiffness and pile-length studies, which take a load case's thrust)
  AllCurves,  // every curve of the run, the studies' own thrusts among them (the
              // push-over steps and buckling trials at thrusts of their own)
};

// The curves that a step at axial thrust p (table units: kips in US customary runs, kN in
// SI runs) reads: the lower alone, or the two whose thrusts bracket p, between which the
// bending values are interpolated in thrust.
struct ThrustCurves {
  int32_t lower = 0;  // 0: no curve, or p is not a number
  int32_t upper = 0;  // 0: the lower curve alone
};

// Among the thrusts of the set (the load cases' thrusts, or every curve's): the curve of
// the entry j with thrust j <= p < thrust j + 1 (the first entry when p is at most the
// first thrust, the last when it is at least the last), alone when p is the thrust of
// entry j, and with the curve of entry j + 1 when p lies between the two. A step at a
// thrust of the set reads that thrust's curve alone.
ThrustCurves fn_Thrust_Curves(double p, ThrustCurveSet set);

// The same among the thrusts of the input bending curves (CurveThrusts's input thrusts),
// at which the sections of type 13 keep their curves: curve j is that of input thrust j.
ThrustCurves fn_Input_Curves(double p);

// The curves of one update at an axial thrust: those that the sections whose curves the
// engine computes (and the elastic-plastic sections) read, among the step's set, and
// those that a section whose curves the input gives (type 13) reads, among its own
// thrusts, between which it interpolates whatever thrusts the load cases and the studies
// take.
struct StepCurves {
  ThrustCurves computed;
  ThrustCurves input;
};

// The curves of a step at axial thrust p (table units) among the given set.
StepCurves fn_Step_Curves(double p, ThrustCurveSet set);

// Updates the bending stiffness of every node for the curves chosen and axial thrust p
// in table units (the caller passes its thrust divided by 1000 in US customary runs).
// Each node's moment is recomputed from the last solution; in US customary runs it is
// left in kip-in. Between two curves every bending value of the node (its secant and
// its initial stiffness) is interpolated in thrust, so that no value of one curve stays
// behind. An upper curve that a section lacks because its thrust, one no load case has,
// lies beyond the section's axial range leaves that section's nodes on the lower curve
// alone. A curve that is not one of the run's, a thrust that is not a number or a
// curve without points stops the run with runtime error 8.
void Update_Nodal_EI(const StepCurves& curves, double p);

// The nominal moment capacity of section s at axial thrust p (table units) for a study at
// a thrust of its own: that of p's curve, or interpolated in thrust between the two
// around it among all curves; in the solver's units as the table keeps it.
double fn_Nominal_Moment_At_Thrust(int32_t s, double p);

// The same for a section of input bending curves (type 13) among its own curves: that of
// the curve at p, or interpolated in thrust between the two around it (fn_Input_Curves).
double fn_Input_Curves_Nominal_Moment(int32_t s, double p);

// Which of the two curves of a node's update a reading is of: the lower curve (or the
// only one) or the upper, between which the node's values are interpolated in thrust.
enum class NodeCurve { Lower, Upper };

// The secant bending stiffness of node k on the curve of section s at thrust curve j, in
// the solver's units, from the node's curvature (taken from the deflections); the
// initial stiffness while the node's moment is within the curve's first point. Sets the
// node's initial stiffness to the curve's first one. Within a solve loop the segment of
// the curve that the node lies on is kept for the next pass, for each of its two curves.
double fn_Secant_EI_at_Node(int32_t k, int32_t s, int32_t j, NodeCurve which = NodeCurve::Lower);

// Empties what the solve loops keep of the update (the section at each node's depth, the
// segment found last on each node's curves, whether a curve's curvatures rise), whose
// entries are keyed by the loop generation: with the run state, so that a generation
// that starts again from zero finds no entry of an earlier run.
void Clear_Nonlinear_EI_Caches();

}  // namespace tarno
