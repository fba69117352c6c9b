#include "report/lrfd_factored_loads.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/errors.h"
#include "core/fortran_format.h"
#include "input/exchange_sort.h"
#include "model/load_case.h"
#include "model/lrfd_factored_loads.h"
#include "model/soil_side.h"
#include "report/soil_report_lines.h"

namespace tarno {
namespace {

static_assert(kMaxUniqueThrusts == kMaxLrfdCombinations, "every combination's thrust needs its entry");

// Sorts entries 1..m of the list ascending and removes every entry that lies within the
// thrust tolerance of an earlier kept entry, the later entries moving up. Returns the
// number of entries kept.
int32_t Sort_Distinct(Table1<double, kMaxLrfdCombinations>& list, int32_t m) {
  Exchange_Sort(
      m, [&](int32_t i) { return list(i); }, [&](int32_t i, int32_t j) { std::swap(list(i), list(j)); });
  return Remove_Close_Entries(
      m, kThrustTolerance, [&](int32_t i) { return list(i); }, [&](int32_t k) { list(k) = list(k + 1); });
}

// The position of the kept entry that a thrust was merged into: the first entry within
// the tolerance (for a kept thrust, its own entry). 0 when there is none.
int32_t Kept_Position(const Table1<double, kMaxLrfdCombinations>& list, int32_t n, double thrust) {
  for (int32_t i = 1; i <= n; ++i)
    if (std::abs(list(i) - thrust) < kThrustTolerance) return i;
  return 0;
}

}  // namespace

bool Compute_LRFD_Factored_Loads(LrfdLoadSums& sums) {
  const LrfdLoadGroup& loads = g_LrfdLoads;
  const LrfdCombination& combinations = g_LrfdCombinations;
  LrfdFactoredLoads& f = g_LrfdFactoredLoads;
  f.rd_LRFD_Factored_Shear.fill(0);
  f.rd_LRFD_Factored_Moment.fill(0);
  f.rd_LRFD_Factored_Axial.fill(0);
  f.rd_LRFD_Sorted_Axial_Thrust.fill(0);
  f.i_LRFD_Thrust_Index.fill(0);
  f.i_Number_of_LRFD_Unique_Thrusts = 0;
  sums.rd_Type_Horiz_Force.fill(0);
  sums.rd_Type_Moment.fill(0);
  sums.rd_Type_Axial_Force.fill(0);
  sums.i_Type_Groups.fill(0);
  sums.rd_Factored_Horiz_Force.fill(0);
  sums.rd_Factored_Vert_Force.fill(0);

  const int32_t groups = std::clamp(loads.i_Number_of_LRFD_Loads, 0, kMaxLrfdLoads);
  for (int32_t j = 1; j <= groups; ++j) {
    const int32_t t = loads.i_LRFD_Load_Type(j);
    if (t < 1 || t > kLrfdLoadTypes) continue;
    sums.rd_Type_Horiz_Force(t) += loads.rd_LRFD_Horiz_Force(j);
    sums.rd_Type_Moment(t) += loads.rd_LRFD_Moment(j);
    sums.rd_Type_Axial_Force(t) += loads.rd_LRFD_Axial_Force(j);
    ++sums.i_Type_Groups(t);
  }

  const int32_t m = std::clamp(combinations.i_Number_of_LRFD_Combinations, 0, kMaxLrfdCombinations);
  const bool battered = std::abs(rd_Pile_Batter) > kBatterThreshold;
  const double cos_b = std::cos(rd_Pile_Batter);
  const double sin_b = std::sin(rd_Pile_Batter);
  for (int32_t c = 1; c <= m; ++c) {
    double h = 0, moment = 0, v = 0;
    for (int32_t k = 1; k <= kLrfdLoadTypes; ++k) {
      const double factor = combinations.rd_LRFD_Load_Factor(k, c);
      h += factor * sums.rd_Type_Horiz_Force(k);
      moment += factor * sums.rd_Type_Moment(k);
      v += factor * sums.rd_Type_Axial_Force(k);
    }
    if (!std::isfinite(h) || !std::isfinite(moment) || !std::isfinite(v)) {
      Input_Error(93,
                  "In the LRFD data: the factored loads of load combination " + field::I(c, 0) +
                      " are too large\nto be represented as numbers.",
                  "Reduce the unfactored loads or the load factors of the combination.");
      return false;
    }
    sums.rd_Factored_Horiz_Force(c) = h;
    sums.rd_Factored_Vert_Force(c) = v;
    f.rd_LRFD_Factored_Moment(c) = moment;
    // A battered pile takes the loads in its own axes: shear across it, thrust along it.
    f.rd_LRFD_Factored_Shear(c) = battered ? cos_b * h + sin_b * v : h;
    f.rd_LRFD_Factored_Axial(c) = battered ? -sin_b * h + cos_b * v : v;
  }

  for (int32_t c = 1; c <= m; ++c) f.rd_LRFD_Sorted_Axial_Thrust(c) = f.rd_LRFD_Factored_Axial(c);
  const int32_t n = Sort_Distinct(f.rd_LRFD_Sorted_Axial_Thrust, m);
  if (n < kMaxLrfdCombinations) f.rd_LRFD_Sorted_Axial_Thrust.fill(n + 1, kMaxLrfdCombinations, 0.0);
  f.i_Number_of_LRFD_Unique_Thrusts = n;
  for (int32_t c = 1; c <= m; ++c) {
    const int32_t i = Kept_Position(f.rd_LRFD_Sorted_Axial_Thrust, n, f.rd_LRFD_Factored_Axial(c));
    if (i == 0) {
      Runtime_Error(8,
                    "An internal consistency check failed: the factored thrust of LRFD load\ncombination " +
                        field::I(c, 0) + " is missing from the list of distinct thrusts.",
                    "Please report this problem together with the input data file.");
      return false;
    }
    f.i_LRFD_Thrust_Index(c) = i;
  }
  return true;
}

void Use_LRFD_Thrusts_For_Sections() {
  LrfdFactoredLoads& f = g_LrfdFactoredLoads;
  const int32_t n = f.i_Number_of_LRFD_Unique_Thrusts;
  if (US_Customary_Run())
    for (int32_t i = 1; i <= n; ++i) f.rd_LRFD_Sorted_Axial_Thrust(i) /= 1000.0;  // lbs to kips
  UniqueAxialThrusts& thrusts = g_AxialThrusts;
  for (int32_t i = 1; i <= kMaxUniqueThrusts; ++i) thrusts.rd_Unique_Axial_Thrust(i) = f.rd_LRFD_Sorted_Axial_Thrust(i);
  thrusts.i_Number_of_Unique_Axial_Thrusts = n;
}

}  // namespace tarno
