// The finite-difference equations of a pile as the solver states them in its own comment,
// assembled here apart from the engine as one dense system over y(-1), y(0), y(1..n): the
// two rows of the pile-head condition (homogeneous: no load), then the equation of every
// node, the inner nodes' with R(0) = R(1) and y(n+1) = 2 y(n) - y(n-1), and the tip's.
// Its determinant vanishes where the pile has a buckled shape without load: the smallest
// thrust at which its sign changes is the first critical thrust of the discrete pile.
#pragma once

#include <cstdint>
#include <vector>

namespace tarno::test {

struct DiscretePile {
  std::vector<double> ei;  // entries 1..n: R(k); entry 0 unused
  std::vector<double> es;  // entries 1..n: K(k)
  double h = 0;            // the increment
  int32_t head_type = 1;   // 1 to 5
  double rotational_stiffness = 0;  // Kr of head type 3
  double tip_spring = 0;            // a tip shear Vt = tip_spring y(n) against the tip's deflection
  int32_t nodes() const { return static_cast<int32_t>(ei.size()) - 1; }
};

// A pile of n + 1 nodes with one EI and one soil modulus.
DiscretePile Uniform_Pile(int32_t increments, double length, double ei, double es, int32_t head_type,
                          double rotational_stiffness = 0);

// A square system whose row r holds entries in the columns r - 2 to r + 6 only: every
// row of the pile's reaches at most two columns left of the diagonal and four right of it
// (the head's shear row), and the row exchanges of the elimination widen the right side
// by two.
class BandSystem {
 public:
  explicit BandSystem(int32_t size);
  int32_t size() const { return size_; }
  double& at(int32_t r, int32_t c);
  double at(int32_t r, int32_t c) const;
  bool holds(int32_t r, int32_t c) const { return c >= r - kLeft && c < r - kLeft + kWidth && c >= 0 && c < size_; }
  // Exchanges rows r and r + 1 or r + 2 within the band (entries that leave it are 0).
  void swap_rows(int32_t r, int32_t s);

 private:
  static constexpr int32_t kLeft = 2, kWidth = 9;
  int32_t size_;
  std::vector<double> entries_;
};

// The system at the axial thrust: rows 0 and 1 the head's condition, row 1 + m the
// equation of node m; column 0 y(-1), column 1 y(0), column 1 + k y(k).
BandSystem Difference_System(const DiscretePile& pile, double thrust);

// The sign of the determinant (+1, -1, or 0 for an exactly singular system), by
// elimination with partial pivoting.
int32_t Determinant_Sign(BandSystem a);

// The thrusts of the first count changes of sign of the determinant above 0 (the first:
// the first critical thrust), found by steps of 1 % from `start` and bisection to 1e-10
// (two roots within one step would be missed: the tests that use it take piles whose
// first critical thrusts lie apart).
std::vector<double> Critical_Thrusts(const DiscretePile& pile, double start, int32_t count);

// The solver's equations of nodes first..n for the deflections y(1..n) (entry 0 unused),
// the fictitious nodes above the head from its two homogeneous rows: the residual of
// node m in entry m. With a given head deflection (types 4 and 5) y(1) is taken as 0 and
// node 1 has no equation (first = 2); otherwise first = 1.
std::vector<double> Node_Equations(const DiscretePile& pile, double thrust, std::vector<double> y);

}  // namespace tarno::test
