/*
 * Builds the pile's finite-difference equations as a banded matrix and finds the sign of its
 * determinant. Uniform_Pile makes a pile, and Difference_System turns a pile and a thrust into a
 * BandSystem. Determinant_Sign eliminates a copy of that system, and Critical_Thrusts scans
 * thrusts for changes in that sign. Node_Equations reuses the same rows to give each node's
 * residual for given deflections. All of these share one layout: columns y(-1), y(0), then
 * y(1..n), and rows for the two head conditions, then one row per node.
 */
#include "analysis/difference_system.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace tarno::test {

// Row r keeps kWidth slots for columns r - kLeft to r - kLeft + kWidth - 1, all zero at the start.
BandSystem::BandSystem(int32_t size) : size_(size), entries_(static_cast<std::size_t>(size) * kWidth, 0.0) {}

double& BandSystem::at(int32_t r, int32_t c) {
  if (!holds(r, c)) throw std::out_of_range("outside the band");
  // The slot is the column's offset from the band's left edge: for row 5, column 4 sits at 5 * 9 +
  // (4 - 5 + 2) = 46.
  return entries_[static_cast<std::size_t>(r) * kWidth + static_cast<std::size_t>(c - r + kLeft)];
}

double BandSystem::at(int32_t r, int32_t c) const {
  // Outside the band this reads 0 instead of throwing, so any position may be read.
  return holds(r, c) ? entries_[static_cast<std::size_t>(r) * kWidth + static_cast<std::size_t>(c - r + kLeft)] : 0.0;
}

void BandSystem::swap_rows(int32_t r, int32_t s) {
  // For s > r the columns run from row r's left edge to row s's right edge, covering both bands.
  // Reads outside a row's band give 0 and writes there are skipped, so entries that would move out
  // of the band are dropped.
  for (int32_t c = std::max(0, r - kLeft); c < std::min(size_, s - kLeft + kWidth); ++c) {
    const BandSystem& self = *this;
    const double x = self.at(r, c), y = self.at(s, c);
    if (holds(r, c)) at(r, c) = y;
    if (holds(s, c)) at(s, c) = x;
  }
}

DiscretePile Uniform_Pile(int32_t increments, double length, double ei, double es, int32_t head_type,
                          double rotational_stiffness) {
  DiscretePile p;
  // Entries run from 0 to increments + 1, so nodes() gives increments + 1.
  p.ei.assign(static_cast<std::size_t>(increments) + 2, ei);
  p.es.assign(static_cast<std::size_t>(increments) + 2, es);
  p.h = length / increments;
  p.head_type = head_type;
  p.rotational_stiffness = rotational_stiffness;
  return p;
}

BandSystem Difference_System(const DiscretePile& pile, double thrust) {
  const int32_t n = pile.nodes();
  const double h = pile.h;
  const double h4 = h * h * h * h;
  // The thrust enters every row scaled by h^2.
  const double q = thrust * h * h;
  const auto column = [](int32_t k) { return k + 1; };  // y(k), k from -1
  // The system holds n + 2 unknowns: the n nodes plus the two fictitious nodes above the head. The
  // head row reaches column 4, so with fewer than 3 nodes at throws out_of_range.
  BandSystem a(n + 2);
  // Entry 0 is reached as r(m - 1) for node 1's row.
  const auto r = [&](int32_t k) { return pile.ei[static_cast<std::size_t>(std::max(k, 1))]; };  // R(0) = R(1)
  const double r1 = r(1);
  // The head: a shear row and the second condition (types 1 to 3), or the deflection and
  // the second condition (types 4 and 5), without load.
  const auto first = [&](int32_t k) -> double& { return a.at(0, column(k)); };
  const auto second = [&](int32_t k) -> double& { return a.at(1, column(k)); };
  if (pile.head_type <= 3) {
    // The shear row spans y(-1), y(0), y(2) and y(3), and s folds in the thrust: at zero thrust s
    // is 2.
    const double s = 2 - q / r1;
    first(3) = 1;
    first(2) = -s;
    first(0) = s;
    first(-1) = -1;
  } else {
    // Types 4 and 5 fix the head deflection, so the homogeneous row reads y(1) = 0.
    first(1) = 1;
  }
  switch (pile.head_type) {
    case 1:
    case 4:
      // The row reads y(2) - 2 y(1) + y(0) = 0, a zero second difference at the head.
      second(2) = 1;
      second(1) = -2;
      second(0) = 1;
      break;
    case 2:
    case 5:
      // The row reads y(2) - y(0) = 0, a zero central-difference slope.
      second(2) = 1;
      second(0) = -1;
      break;
    // Any other type, 3 included, ties the second difference to the slope through tau = h Kr / (2
    // R(1)).
    default: {
      const double tau = h * pile.rotational_stiffness / (2 * r1);
      second(2) = 1 - tau;
      second(1) = -2;
      second(0) = 1 + tau;
      break;
    }
  }
  // The inner nodes; at node n - 1 the fictitious node below the tip is 2 y(n) - y(n-1).
  for (int32_t m = 1; m <= n - 1; ++m) {
    const auto row = [&](int32_t k) -> double& { return a.at(m + 1, column(k)); };
    const double k = pile.es[static_cast<std::size_t>(m)];
    // Entries are added with += because at m = n - 1 the fold below adds to columns this row has
    // already set.
    row(m - 2) += r(m - 1);
    row(m - 1) += q - 2 * r(m - 1) - 2 * r(m);
    row(m) += r(m - 1) + 4 * r(m) + r(m + 1) - 2 * q + k * h4;
    const double after = r(m + 1);
    row(m + 1) += q - 2 * r(m) - 2 * r(m + 1);
    // When m + 2 exceeds n, the coefficient of y(n+1) is spread over columns n (times 2) and n - 1
    // (times -1).
    if (m + 2 <= n) {
      row(m + 2) += after;
    } else {
      row(n) += 2 * after;
      row(n - 1) -= after;
    }
  }
  // The tip: zero moment and the tip's shear balance, its right side - 2 Vt h^3 taken to
  // the left for a tip shear in proportion to the tip's deflection.
  const auto tip = [&](int32_t k) -> double& { return a.at(n + 1, column(k)); };
  const double sn = r(n) + r(n - 1);
  tip(n) = sn - 2 * q + pile.es[static_cast<std::size_t>(n)] * h4 + 2 * pile.tip_spring * h * h * h;
  tip(n - 1) = -2 * (sn - q);
  tip(n - 2) = sn;
  return a;
}

// The system is taken by value because the elimination overwrites it.
int32_t Determinant_Sign(BandSystem a) {
  const int32_t n = a.size();
  int32_t sign = 1;
  for (int32_t k = 0; k < n; ++k) {
    // The multipliers lie within two rows below the pivot.
    const int32_t rows_end = std::min(n, k + 3);
    int32_t pivot = k;
    for (int32_t i = k + 1; i < rows_end; ++i)
      if (std::fabs(a.at(i, k)) > std::fabs(a.at(pivot, k))) pivot = i;
    // A pivot of exactly 0 means every candidate in the column is 0, so the determinant is 0.
    if (std::as_const(a).at(pivot, k) == 0) return 0;
    if (pivot != k) {
      a.swap_rows(k, pivot);
      sign = -sign;
    }
    // The determinant is the product of the pivots, so each negative pivot flips the sign, as each
    // row swap does.
    if (a.at(k, k) < 0) sign = -sign;
    for (int32_t i = k + 1; i < rows_end; ++i) {
      if (a.at(i, k) == 0) continue;
      const double f = a.at(i, k) / a.at(k, k);
      // Row k's band ends at k + 6, never beyond row i's, so every write stays inside row i's
      // band.
      for (int32_t j = k; j < n && a.holds(k, j); ++j) a.at(i, j) -= f * a.at(k, j);
    }
  }
  return sign;
}

std::vector<double> Critical_Thrusts(const DiscretePile& pile, double start, int32_t count) {
  std::vector<double> roots;
  // The sign at zero thrust is the reference, and each later change of sign marks one root.
  int32_t sign = Determinant_Sign(Difference_System(pile, 0));
  // hi grows by 1 % per step from start (1000, 1010, 1020.1, ...), so start must be positive. The
  // loop ends only once count roots are found.
  for (double lo = 0, hi = start; static_cast<int32_t>(roots.size()) < count; lo = hi, hi *= 1.01) {
    const int32_t s = Determinant_Sign(Difference_System(pile, hi));
    if (s == sign) continue;
    double a = lo, b = hi;
    // The bisection keeps a on lo's sign and b on the other, until the gap falls below 1e-10 of b.
    while (b - a > 1e-10 * b) {
      const double mid = (a + b) / 2;
      (Determinant_Sign(Difference_System(pile, mid)) == sign ? a : b) = mid;
    }
    roots.push_back((a + b) / 2);
    // The new sign becomes the reference for the next root.
    sign = s;
  }
  return roots;
}

// y is taken by value so that its entry 1 can be zeroed for types 4 and 5.
std::vector<double> Node_Equations(const DiscretePile& pile, double thrust, std::vector<double> y) {
  const int32_t n = pile.nodes();
  const BandSystem a = Difference_System(pile, thrust);
  // Y over y(-1), y(0), y(1..n): the fictitious nodes from the head's rows.
  std::vector<double> full(static_cast<std::size_t>(n) + 2, 0.0);
  if (pile.head_type >= 4) y[1] = 0;
  for (int32_t k = 1; k <= n; ++k) full[static_cast<std::size_t>(k) + 1] = y[static_cast<std::size_t>(k)];
  // From 2, the sum covers only the known node deflections; from 0, it is the whole row.
  const auto product = [&](int32_t row, int32_t from) {
    double sum = 0;
    for (int32_t j = from; j < n + 2; ++j) sum += a.at(row, j) * full[static_cast<std::size_t>(j)];
    return sum;
  };
  if (pile.head_type <= 3) {
    // a00 y(-1) + a01 y(0) = -rest0; a10 y(-1) + a11 y(0) = -rest1.
    const double det = a.at(0, 0) * a.at(1, 1) - a.at(0, 1) * a.at(1, 0);
    const double b0 = -product(0, 2), b1 = -product(1, 2);
    full[0] = (b0 * a.at(1, 1) - a.at(0, 1) * b1) / det;
    full[1] = (a.at(0, 0) * b1 - b0 * a.at(1, 0)) / det;
  } else {
    // Row 1 alone gives y(0), held in full[1], while full[0] stays 0.
    full[1] = -product(1, 2) / a.at(1, 1);  // y(-1) enters only node 1's equation
  }
  std::vector<double> residual(static_cast<std::size_t>(n) + 1, 0.0);
  // Node m's equation is row m + 1. Entries not computed stay 0: entry 0 always, and entry 1 for
  // types 4 and 5.
  for (int32_t m = pile.head_type >= 4 ? 2 : 1; m <= n; ++m) residual[static_cast<std::size_t>(m)] = product(m + 1, 0);
  return residual;
}

}  // namespace tarno::test
