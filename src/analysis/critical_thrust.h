// Whether a converged solution of the pile lies beyond the critical axial thrust of the
// pile as the solution found it.
//
// A converged solution has a stiffness: the nodes' bending stiffness R(k) = EI, the soil's
// secant moduli K(k), the tip shear's secant stiffness, the pile-head condition, and the
// thrust q = Q h^2. Its difference equations are the equations of equilibrium of the
// energy (written with the equations' factor h^3)
//   2E = sum over k = 2..n-1 of R(k) (y(k-1) - 2 y(k) + y(k+1))^2
//      - q sum over k = 1..n-1 of (y(k+1) - y(k))^2
//      + sum over k of w(k) K(k) h^4 y(k)^2         (w = 1/2 at the head and the tip, 1 else)
//      + c (y(2) - y(1))^2                           (the head's rotational restraint)
//      + kt h^3 y(n)^2                               (the tip shear, kt = Vt / y(n))
// with c = 0 for a head free to rotate (types 1 and 4), c = 2 R(1) for a head held at its
// slope (types 2 and 5) and c = 2 R(1) h Kr / (2 R(1) + h Kr) for a rotational restraint
// Kr (type 3); a prescribed head deflection (types 4 and 5) fixes y(1), whose row and
// column drop out. The load terms do not enter. With a uniform EI this energy's
// stiffness times the deflections is exactly the solver's equations, the fictitious nodes
// eliminated by the homogeneous head rows and the rows of the head (types 1 to 3) and of
// the tip halved. Where EI changes between the first two or the last two nodes the
// solver's head and tip rows take the mean of the two in place of the inner node's EI
// (the solver's rows are then not symmetric); the energy is the mechanics of the pile,
// and the two differ in those two rows alone, by half the change of EI there.
//
// Past the first critical thrust of this stiffness it has a negative eigenvalue, and an
// equilibrium that it carries is unstable: the secant iteration can settle on the
// reversed deflection, which is no result. The test counts the negative eigenvalues
// (Negative_Eigenvalue_Count), so it holds at every thrust beyond the first critical one,
// not only up to the second. A thrust of zero or a tension adds a positive
// semi-definite term, so a pile that the soil holds is never refused under it. Since the
// soil's and the bending's tangent stiffness lie at or below their secants, a solution
// that this test refuses is unstable under its tangent stiffness as well.
#pragma once

#include <string>
#include <string_view>

#include "analysis/band_inertia.h"
#include "model/pile_node.h"

namespace tarno {

// The stiffness of the converged system above, from the node table (EI, soil moduli, the
// tip deflection) and the solution step (head condition, rotational restraint, thrust,
// tip shear).
void Form_Converged_Stiffness(SymmetricBand& band);

// The same stiffness from the bending stiffness, soil moduli and tip deflection of the
// given node table (of the step being solved: its nodes and increment), at the given
// axial thrust, with the head condition of the solution step.
void Form_Stiffness(SymmetricBand& band, const PileNodeTable& nodes, double thrust);

// Whether the stiffness of the last solution has a negative eigenvalue: the thrust lies
// beyond the critical thrust of the pile with the bending and soil stiffness found.
bool fn_Beyond_Critical_Thrust();

// The critical axial thrust of the pile with the bending and soil stiffness of the node
// table: the least compression beyond which that stiffness has a negative eigenvalue (the
// count of fn_Beyond_Critical_Thrust), found by bisection on the count to about one part
// in 1e10. 0 where the stiffness is not positive definite without a thrust; infinite
// where no thrust up to 1e300 makes it indefinite.
double fn_Critical_Axial_Thrust(const PileNodeTable& nodes);

// Where the stiffness of the last solution is not positive definite under a zero or
// tensile thrust, which cannot make a pile buckle: it is not positive for another cause
// (a soil modulus or a bending stiffness below zero). The sentence says so under the
// thrust and names the smallest soil modulus and the smallest bending stiffness of the
// nodes, each with its node and depth; `found` names whose stiffness it is ("the
// analysis found").
std::string Stiffness_Not_Positive_Text(std::string_view found);

// What the block of a step whose last iteration lies beyond the critical axial thrust
// says of its compressive thrust, from the critical thrusts of the step's first iteration
// (the pile's initial bending and soil stiffness) and of its last: where the thrust lies
// beyond the first, that it exceeds the critical thrust of the pile; where it lies only
// beyond the last and the same step converges without its thrust (asked of
// converges_without_thrust only then), that the lateral load softened the pile until its
// stiffness could not carry the thrust; both with the two critical thrusts and the
// buckling analysis as the way to the pile's capacity. Empty where the step fails
// without its thrust too: the lateral load alone is the cause, and the thrust none. A
// first critical thrust of 0 (an initial stiffness not positive without a thrust) does
// not show the thrust beyond it.
std::string Thrust_Cause_Text(double thrust, double first_critical, double last_critical,
                              bool (*converges_without_thrust)());

// For the block of an error that stops a load case or a study step that did not end in
// a result: what the stiffness of its last iteration says, in sentences wrapped at the
// width of the error texts, or an empty text where that stiffness is positive definite
// (fn_Beyond_Critical_Thrust). Under a compressive thrust: Thrust_Cause_Text of the step
// (the first iteration's stiffness that of Step_Start_Nodes, the step solved again
// without its thrust by fn_Step_Converges_Without_Thrust); under a zero or tensile
// thrust, Stiffness_Not_Positive_Text.
std::string Last_Iteration_Stiffness_Text();

}  // namespace tarno
