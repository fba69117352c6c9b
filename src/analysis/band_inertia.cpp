#include "analysis/band_inertia.h"

#include <algorithm>
#include <cmath>

namespace tarno {

int32_t Negative_Eigenvalue_Count(SymmetricBand& band) {
  double largest = 0;
  for (int32_t k = band.first; k <= band.last; ++k) largest = std::max(largest, band.magnitude(k));
  const double raise = kBandRounding * largest;
  int32_t negative = 0;
  for (int32_t k = band.first; k <= band.last; ++k) {
    // The factors of the two rows above: l1 = L(k, k - 1), l2 = L(k, k - 2), and their
    // pivots.
    const bool one_above = k - 1 >= band.first;
    const bool two_above = k - 2 >= band.first;
    const double l1 = one_above ? band.next(k - 1) : 0.0;
    const double d1 = one_above ? band.diagonal(k - 1) : 0.0;
    const double l2 = two_above ? band.second(k - 2) : 0.0;
    const double d2 = two_above ? band.diagonal(k - 2) : 0.0;
    double pivot = band.diagonal(k) + raise - l1 * l1 * d1 - l2 * l2 * d2;
    if (!std::isfinite(pivot)) return negative + 1;
    if (pivot < 0) ++negative;
    // A pivot of exactly 0 (a leading block singular to the last digit, or a band of
    // zeros) is taken as the raise, so that the rows below it stay defined.
    if (pivot == 0) pivot = raise;
    band.diagonal(k) = pivot;
    if (k + 1 <= band.last) {
      const double coupled = one_above ? band.second(k - 1) * l1 * d1 : 0.0;
      band.next(k) = pivot == 0 ? 0.0 : (band.next(k) - coupled) / pivot;
    }
    if (k + 2 <= band.last) band.second(k) = pivot == 0 ? 0.0 : band.second(k) / pivot;
  }
  return negative;
}

}  // namespace tarno
