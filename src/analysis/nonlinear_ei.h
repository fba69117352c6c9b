// The bending stiffness of the pile's nodes brought into line with the moments they carry,
// between two finite-difference solutions: the secant stiffness of the section's
// moment-curvature curve at the axial thrust of the step (interpolated between the two
// curves whose thrusts bracket it), elastic-plastic sections elastic up to their moment
// capacity and capacity over curvature beyond it, elastic sections unchanged.
#pragma once

#include <cstdint>

namespace tarno {

// The thrust curve for the axial thrust p (table units: kips in US customary runs, kN in
// SI runs): 1 when p is at most the first thrust of the run's list, the last curve when
// it is at least the last thrust, else the j with thrust j <= p < thrust j + 1. 0 when
// there is no curve or p is not a number.
int32_t fn_Thrust_Curve_Index(double p);

// The curves that a step at axial thrust p (table units) reads: the lower alone, or the
// two whose thrusts bracket p, between which the stiffness is interpolated in thrust.
struct ThrustCurves {
  int32_t lower = 0;  // 0: no curve, or p is not a number
  int32_t upper = 0;  // 0: the lower curve alone
};

// The curves of a load case (or LRFD combination, or a study at a load case's thrust)
// are chosen among the load cases' thrusts of the list alone, as if no study had added
// any: fn_Thrust_Curve_Index's curve and the next, when p lies above the first thrust
// and below the last. A study at a thrust of its own (study) chooses among every thrust:
// the curve of p itself when it is listed, else the two around it, and the first or the
// last curve alone beyond the list.
ThrustCurves fn_Thrust_Curves(double p, bool study);

// Updates rd_Node_EI of every node for the curves chosen and axial thrust p in table
// units. A study's upper curve that a section lacks (its thrust lies beyond the section's
// axial range) leaves that section's nodes on the lower curve alone.
void Update_Nodal_EI(ThrustCurves curves, double p);

// The nominal moment capacity of section s at axial thrust p (table units) for a study at
// a thrust of its own: that of p's curve, or interpolated in thrust between the two
// around it; in the solver's units as the table keeps it.
double fn_Nominal_Moment_At_Thrust(int32_t s, double p);

// Updates rd_Node_EI of every node for thrust curve j and axial thrust p in table units
// (the caller passes its thrust divided by 1000 in US customary runs). Each node's moment
// is recomputed from the last solution; in US customary runs it is left in kip-in. A
// curve index outside the run's curves, a thrust that is not a number or a curve without
// points stops the run with runtime error 8.
void Update_Nodal_EI(int32_t j, double p);

// The secant bending stiffness of node k on the curve of section s at thrust curve j, in
// the solver's units, from the node's curvature (taken from the deflections); the
// initial stiffness while the node's moment is within the curve's first point. Sets the
// node's initial stiffness to the curve's first one.
double fn_Secant_EI_at_Node(int32_t k, int32_t s, int32_t j);

}  // namespace tarno
