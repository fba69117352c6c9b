// The depth of the neutral axis at which the section carries the axial thrust of its
// curve, at the curvature of the current step: a Newton iteration on the axial force
// with a central-difference slope, started from the depth of the step before. Where the
// Newton step stalls (a flat force, as when every bar has yielded under a tensile
// thrust, a slope or step that is not finite, or no convergence), the search probes
// outwards from its best depth for a depth whose force lies on the other side of the
// thrust and halves that bracket.
#pragma once

#include <cstdint>

namespace tarno {

// Finds the depth for thrust j of the section's thrust list, stores it in rd_Sec_NA_Depth
// of the current step and leaves it in rd_NA_Start for the next step. The slices keep the
// state of the search's last evaluation, or of the depth taken. When no depth carries
// the thrust at the curvature of a step after the first (the thrust exceeds what the
// bent section can carry), no depth is stored and b_End_Of_Curve is set: the curve ends
// at the step before. Runtime error 16 stops the run when the first step has no such
// depth, when the force jumps past the thrust without meeting it, or when the force is
// not a number.
void Find_Neutral_Axis(int32_t j);

// The axial force at depth c less the thrust (the residual of the search).
double fn_Axial_Force_Residual(double depth, double thrust);

// The largest residual the search accepts for a thrust: 1e-6 times the largest of the
// thrust, the section's axial capacities and one force unit (kips or kN).
double fn_Neutral_Axis_Force_Tolerance(double thrust);

}  // namespace tarno
