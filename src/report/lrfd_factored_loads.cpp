/*
 * Computes the factored pile-head loads of each LRFD combination and builds the ascending list of
 * distinct factored axial thrusts. Compute_LRFD_Factored_Loads clears the shared
 * g_LrfdFactoredLoads and the caller's sums, sums the unfactored loads by type, and factors each
 * combination. It then sorts a copy of the thrusts, merges entries within kThrustTolerance, and
 * records each combination's position in that list. Use_LRFD_Thrusts_For_Sections reads that list,
 * so it runs afterwards: it converts the list to kips in US customary runs and copies it into
 * g_AxialThrusts.
 */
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

// Use_LRFD_Thrusts_For_Sections copies kMaxUniqueThrusts entries out of a list sized
// kMaxLrfdCombinations, so the two sizes must stay equal.
static_assert(kMaxUniqueThrusts == kMaxLrfdCombinations, "every combination's thrust needs its entry");

// Sorts entries 1..m of the list ascending and removes every entry that lies within the
// thrust tolerance of an earlier kept entry, the later entries moving up. Returns the
// number of entries kept.
int32_t Sort_Distinct(Table1<double, kMaxLrfdCombinations>& list, int32_t m) {
  Exchange_Sort(
      m, [&](int32_t i) { return list(i); }, [&](int32_t i, int32_t j) { std::swap(list(i), list(j)); });
  // Example: the sorted list 5, 5, 7 keeps 5 and 7 and returns 2, with 7 shifted up into slot 2.
  return Remove_Close_Entries(
      m, kThrustTolerance, [&](int32_t i) { return list(i); }, [&](int32_t k) { list(k) = list(k + 1); });
}

// The position of the kept entry that a thrust was merged into: the first entry within
// the tolerance (for a kept thrust, its own entry). 0 when there is none.
int32_t Kept_Position(const Table1<double, kMaxLrfdCombinations>& list, int32_t n, double thrust) {
  // The scan runs from the smallest entry up, so a thrust near two kept entries takes the first
  // one.
  for (int32_t i = 1; i <= n; ++i)
    if (std::abs(list(i) - thrust) < kThrustTolerance) return i;
  return 0;
}

}  // namespace

bool Compute_LRFD_Factored_Loads(LrfdLoadSums& sums) {
  const LrfdCombination& combinations = g_LrfdCombinations;
  LrfdFactoredLoads& f = g_LrfdFactoredLoads;
  f.rd_LRFD_Factored_Shear.fill(0);
  f.rd_LRFD_Factored_Moment.fill(0);
  f.rd_LRFD_Factored_Axial.fill(0);
  f.rd_LRFD_Sorted_Axial_Thrust.fill(0);
  f.i_LRFD_Thrust_Index.fill(0);
  f.i_Number_of_LRFD_Unique_Thrusts = 0;
  sums.rd_Factored_Horiz_Force.fill(0);
  sums.rd_Factored_Vert_Force.fill(0);
  Sum_LRFD_Loads_By_Type(g_LrfdLoads, sums);

  // The clamp keeps a bad count inside the tables; a negative count factors no combination.
  const int32_t m = std::clamp(combinations.i_Number_of_LRFD_Combinations, 0, kMaxLrfdCombinations);
  for (int32_t c = 1; c <= m; ++c) {
    const LrfdFactoredHeadLoads l = Factored_Head_Loads(combinations, c, sums, rd_Pile_Batter);
    const double h = l.horizontal, moment = l.moment, v = l.vertical;
    // The check comes before storing, so when a combination fails only the earlier combinations
    // hold factored values.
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
    f.rd_LRFD_Factored_Shear(c) = l.shear;
    f.rd_LRFD_Factored_Axial(c) = l.axial;
  }

  // The sort works on a copy, so rd_LRFD_Factored_Axial stays in combination order for the
  // position lookup below.
  for (int32_t c = 1; c <= m; ++c) f.rd_LRFD_Sorted_Axial_Thrust(c) = f.rd_LRFD_Factored_Axial(c);
  const int32_t n = Sort_Distinct(f.rd_LRFD_Sorted_Axial_Thrust, m);
  // Removing entries shifts values up and leaves leftovers past slot n; zeroing them keeps the
  // tail empty, because the section list later copies every slot.
  if (n < kMaxLrfdCombinations) f.rd_LRFD_Sorted_Axial_Thrust.fill(n + 1, kMaxLrfdCombinations, 0.0);
  f.i_Number_of_LRFD_Unique_Thrusts = n;
  for (int32_t c = 1; c <= m; ++c) {
    const int32_t i = Kept_Position(f.rd_LRFD_Sorted_Axial_Thrust, n, f.rd_LRFD_Factored_Axial(c));
    // A 0 means a factored thrust matched no kept entry; this is treated as an internal error, and
    // the run stops before any later position is set.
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
  // The conversion happens in place, so after this call g_LrfdFactoredLoads also holds the thrusts
  // in kips.
  if (US_Customary_Run())
    for (int32_t i = 1; i <= n; ++i) f.rd_LRFD_Sorted_Axial_Thrust(i) /= 1000.0;  // lbs to kips
  UniqueAxialThrusts& thrusts = g_AxialThrusts;
  // The whole table is copied, zero tail included; only the first n entries count as thrusts.
  for (int32_t i = 1; i <= kMaxUniqueThrusts; ++i) thrusts.rd_Unique_Axial_Thrust(i) = f.rd_LRFD_Sorted_Axial_Thrust(i);
  thrusts.i_Number_of_Unique_Axial_Thrusts = n;
}

}  // namespace tarno
