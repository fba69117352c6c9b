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
