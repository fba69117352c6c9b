// The place of a value among the first n entries of an ascending one-based list, the one
// search that the thrust lists are read with: where a thrust falls between two curves,
// and where a new thrust joins the list unless it is listed already.
#pragma once

#include <cstdint>

namespace tarno {

// The number of entries 1..n of the ascending list t at or below p: the j with
// t(j) <= p < t(j + 1), 0 when p lies below t(1) and n when it is at least t(n).
// A p that is not a number lies at or below no entry (0).
template <class List>
int32_t fn_Place_In_Ascending(const List& t, int32_t n, double p) {
  if (n < 1 || !(t(1) <= p)) return 0;
  // t(lo) <= p < t(hi), with t(n + 1) taken as above every p.
  int32_t lo = 1;
  int32_t hi = n + 1;
  while (hi - lo > 1) {
    const int32_t mid = lo + (hi - lo) / 2;
    if (t(mid) <= p)
      lo = mid;
    else
      hi = mid;
  }
  return lo;
}

}  // namespace tarno
