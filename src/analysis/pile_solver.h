// One linear finite-difference solution of the laterally loaded beam-column.
#pragma once

#include <cstdint>

#include "model/table.h"

namespace tarno {

// The small dense system that ties the recursion to the pile-head condition.
using HeadMatrix = Table2_1<double, 5, 5>;
using HeadVector = Table1<double, 5>;

// Solves the pile for the nodal EI, soil moduli and load terms of g_Nodes and the head
// condition, thrust and tip shear of g_SolutionStep: the difference equations are
// eliminated from the tip upwards, the head condition fixes the head deflections and the
// deflections follow downwards. Leaves the deflections (with the fictitious nodes at both
// ends), the tip shear used and the change measures. Iteration 1 starts the change
// measures afresh. On a failure the error is set and no deflection is changed.
void Solve_Pile_Deflections(int32_t iteration);

// The tip shear at a tip deflection, from the tip-shear table: linear between rows, the
// last row's shear beyond the table, with the sign of the tip deflection. A table of
// fewer than two rows gives no tip shear. The solver takes it at the tip deflection of
// the solution before.
double fn_Tip_Shear_At(double tip_deflection);

// The pile at rest, from which every solution step starts (a load case, an LRFD
// combination, each step of the studies, each buckling trial): the deflection of every
// node and of the two fictitious nodes above the head 0. The first bending-stiffness
// update of a step reads the head's curvature through the fictitious node, so that one
// left at the previous step's value would start the step from that step's bending.
void Set_Pile_At_Rest();

// The solver's working storage, the head system with its right-hand side and solution
// among it, back to zero as in a fresh process: a run starts from it, so that neither the
// dump of runtime error 11 nor the test for a system that overflowed reads what an
// earlier run left.
void Clear_Pile_Solver_Work();

// Solves the leading n x n block of a x = b by elimination without row exchange. A pivot
// of magnitude below 1e-50 stops the run with runtime error 11 and a dump of a, b and x.
void Solve_Gauss_Elimination(HeadMatrix& a, HeadVector& b, HeadVector& x, int32_t n);

}  // namespace tarno
