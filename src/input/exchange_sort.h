// The readers' ascending sort: pairwise exchange over entries 1..n. For i = 1..n-1 and
// j = i+1..n, entries i and j are exchanged when the key of i is greater than the key
// of j, so entries with equal keys are never exchanged with each other.
#pragma once

#include <cmath>
#include <cstdint>

namespace tarno {

template <class Key, class Exchange>
void Exchange_Sort(int32_t n, Key key, Exchange exchange) {
  for (int32_t i = 1; i < n; ++i)
    for (int32_t j = i + 1; j <= n; ++j)
      if (key(i) > key(j)) exchange(i, j);
}

// Removes from the sorted entries 1..n every entry that lies within tolerance of an
// earlier kept entry (compared with the kept entry, so a run of small steps is not merged
// into one). The later entries move up one place through move_up(k), which makes entry k
// take entry k + 1. Returns the number of entries kept.
template <class Key, class MoveUp>
int32_t Remove_Close_Entries(int32_t n, double tolerance, Key key, MoveUp move_up) {
  for (int32_t i = 1; i <= n; ++i) {
    int32_t j = i + 1;
    while (j <= n) {
      if (std::fabs(key(i) - key(j)) < tolerance) {
        for (int32_t k = j; k < n; ++k) move_up(k);
        --n;
      } else {
        ++j;
      }
    }
  }
  return n;
}

}  // namespace tarno
