// A component harness for the pile solution: fills the node table, the pile's single
// elastic section and the head condition directly, without an input file.
#pragma once

#include <cstdint>

namespace tarno::test {

struct TestPile {
  int32_t increments = 100;
  double length = 1200;        // along the pile
  double ei = 1.0e10;          // bending stiffness at every node
  double es = 1000;            // soil modulus at every node
  double load = 0;             // load term at every node
  double diameter = 20;        // of the circular elastic section
};

// Lays out increments + 1 nodes over the pile with uniform EI, soil modulus and load
// term: one elastic circular section, zero deflections, no soil movement, no tip shear,
// no error. The head condition is type 1 with no load.
void Lay_Out_Pile(const TestPile& pile);

// Sets the head condition: the two conditions have the meanings of the head type
// (shear and moment, shear and slope, shear and rotational stiffness, deflection and
// moment, deflection and slope).
void Set_Head(int32_t type, double condition1, double condition2, double thrust = 0);

// Solves repeatedly (iterations 1, 2, ...) until the largest change of deflection is at
// most tolerance or the limit is reached; returns the number of solutions made.
int32_t Solve(double tolerance = 1e-12, int32_t limit = 200);

// What a walk of the nodes after a solution gives.
struct Walk {
  double head_deflection = 0;
  double head_slope = 0;
  double head_moment = 0;   // of node 1's call
  double head_shear = 0;
  double max_moment = 0;    // signed, largest magnitude; shallower node on a tie
  double depth_of_max_moment = 0;
  double tip_deflection = 0;
};
Walk Walk_Nodes();

// Vt - V(head) - the sum of w (F - Es y) over the nodes, w = h/2 at the two ends and h
// elsewhere, relative to the sum of the magnitudes of its terms: the discrete force
// balance of a solution, with the head shear of the last walk.
double Force_Balance_Residual(double head_shear);

}  // namespace tarno::test
