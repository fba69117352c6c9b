// The depth of the neutral axis at which the section carries the axial thrust of its
// curve, at the curvature of the current step: a Newton iteration on the axial force
// with a central-difference slope, started from the depth of the step before.
#pragma once

#include <cstdint>

namespace tarno {

// Finds the depth for thrust j of the section's thrust list, stores it in rd_Sec_NA_Depth
// of the current step and leaves it in rd_NA_Start for the next step. The slices keep the
// strains, stresses and forces of the search's last evaluation. A search whose residual,
// slope or step is not finite, or that finds no depth meeting the force tolerance within
// 1000 iterations, stops the run with runtime error 16.
void Find_Neutral_Axis(int32_t j);

// The axial force at depth c less the thrust (the residual of the search).
double fn_Axial_Force_Residual(double depth, double thrust);

// The largest residual the search accepts for a thrust: 1e-6 times the largest of the
// thrust, the section's axial capacities and one force unit (kips or kN).
double fn_Neutral_Axis_Force_Tolerance(double thrust);

}  // namespace tarno
