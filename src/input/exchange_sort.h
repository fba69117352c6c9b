// The readers' ascending sort: pairwise exchange over entries 1..n. For i = 1..n-1 and
// j = i+1..n, entries i and j are exchanged when the key of i is greater than the key
// of j, so entries with equal keys are never exchanged with each other.
#pragma once

#include <cstdint>

namespace tarno {

template <class Key, class Exchange>
void Exchange_Sort(int32_t n, Key key, Exchange exchange) {
  for (int32_t i = 1; i < n; ++i)
    for (int32_t j = i + 1; j <= n; ++j)
      if (key(i) > key(j)) exchange(i, j);
}

}  // namespace tarno
