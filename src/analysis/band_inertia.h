// The number of negative eigenvalues of a symmetric five-diagonal matrix, by the signs of
// the pivots of its L D L^T factorisation (Sylvester's law of inertia).
//
// The matrix H is factorised without pivoting, row by row from `first` to `last`, in
// O(n) operations and in place; nothing is allocated. Where every pivot is positive H is
// positive definite. At the first negative pivot the leading block that ends there has
// exactly one negative eigenvalue, so H has one at least: that pivot follows a positive
// definite leading block, whose factorisation is stable. The count beyond it is the
// inertia of the matrix that the factorisation reached.
//
// Rounding: the entries of H carry the rounding of the terms that formed them, and the
// factorisation adds its own; the computed factors are the exact factors of H + E, with E
// no larger than some tens of units of the last place of M, the largest sum of the
// magnitudes of the terms of a diagonal entry. The band is therefore factorised with its
// diagonal raised by s = kBandRounding M. A positive semi-definite H (a pile under no
// thrust or under a tension, however little soil holds it) then gives no negative pivot,
// whatever the rounding: H + s I + E is positive definite. A negative pivot shows that H
// has an eigenvalue below -(s - |E|), which is negative: what is counted is never made by
// rounding. The price is a matrix whose smallest eigenvalue lies between -s and 0, which
// is not counted: for a pile, a thrust within a small fraction of a percent of its
// critical thrust (a few hundredths of a percent on a short pile of 500 increments, less
// elsewhere).
//
// Not for matrices whose entries are not finite: a pivot that is not finite ends the
// factorisation and counts as one more negative eigenvalue (the matrix cannot be shown
// to be positive definite).
#pragma once

#include <cstdint>

#include "model/pile_node.h"
#include "model/table.h"

namespace tarno {

// The raise of the diagonal, as a fraction of the largest magnitude M: about 450 units of
// the last place of M, well above the rounding of the assembly and of a factorisation of
// a band of width two (E above), and far below the change that a thrust 0.5 % beyond a
// critical thrust makes in the smallest eigenvalue of a pile's stiffness.
inline constexpr double kBandRounding = 1e-13;

// Rows and columns first..last of a symmetric matrix with two diagonals on each side:
// diagonal(k) = H(k, k), next(k) = H(k, k + 1), second(k) = H(k, k + 2), and
// magnitude(k) the sum of the magnitudes of the terms whose sum is H(k, k) (at least
// |H(k, k)|). next and second beyond the last row are not read.
struct SymmetricBand {
  using Row = Table1<double, kMaxNodes>;
  int32_t first = 1;
  int32_t last = 0;
  Row diagonal{}, next{}, second{}, magnitude{};
};

// The number of negative eigenvalues of the band, rounding discounted as above. Replaces
// the band by its factors: diagonal(k) by the pivot d(k), next(k) by L(k + 1, k) and
// second(k) by L(k + 2, k).
int32_t Negative_Eigenvalue_Count(SymmetricBand& band);

}  // namespace tarno
