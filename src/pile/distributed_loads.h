// Distributed lateral loads at the nodes: a piecewise-linear profile of (depth, load per
// unit length) averaged over each node's tributary length.
#pragma once

#include <algorithm>
#include <cstdint>

namespace tarno {

// The distributed-load profile of the current load case: the case number with one
// profile per case, else 0.
inline constinit int32_t i_DistLoad_Profile = 0;

// The integral of the polyline through n points (depth d(i), load w(i), i = 1..n, in
// non-decreasing depth; zero above the first and below the last point) over [a, b].
// head_scan: the interval belongs to the head node of an unfactored profile, whose scan
// starts at point 1 without comparing depths. Two points at one depth make a step: an
// interval that starts at the step takes the deeper value, one that ends there the
// shallower value. Allocates nothing; the caller divides by the tributary length.
template <class Depth, class Load>
double Integrate_Load_Profile(int32_t n, Depth d, Load w, double a, double b, bool head_scan) {
  if (n <= 0) return 0.0;
  if (d(1) >= b || a > d(n)) return 0.0;
  const auto between = [&](int32_t i, double z) { return w(i - 1) + (w(i) - w(i - 1)) * (z - d(i - 1)) / (d(i) - d(i - 1)); };
  int32_t l = 1;
  if (!head_scan) {
    while (l < n && d(l) < a) ++l;
  }
  double t = a == d(l) ? w(l) : 0.0;
  if (l >= 2) t = between(l, a);
  if (d(1) > a) {
    a = d(1);
    t = w(1);
  }
  if (l < n && a == d(l) && d(l + 1) == d(l)) {
    ++l;
    t = w(l);
  }
  int32_t v = 1;
  while (v <= n && d(v) < b) ++v;
  if (v > n) v = n;
  double u = b == d(v) ? w(v) : 0.0;
  if (v >= 2 && d(v - 1) < b && b < d(v)) u = between(v, b);
  if (b > d(n)) {
    b = d(n);
    v = n;
    u = w(n);
  }
  if (v <= l) return (b - a) * (t + u) / 2;
  if (v == l + 1) return ((d(l) - a) * (t + w(l)) + (b - d(l)) * (w(l) + u)) / 2;
  double f = (d(l) - a) * (t + w(l)) / 2;
  for (int32_t j = l; j <= v - 1; ++j) f += (d(j + 1) - d(j)) * (w(j) + w(j + 1)) / 2;
  return f + (b - d(v)) * (u + w(v)) / 2;
}

// The average of profile p over the tributary length of the node at depth x (half an
// increment at the head and the tip, one increment elsewhere). Profile 0 acts only with
// "UseDistributedLoading ONE" and a load case's profile only with "ALL": otherwise 0.
double fn_Distributed_Load_at_Depth_X(double x, int32_t p);

}  // namespace tarno
