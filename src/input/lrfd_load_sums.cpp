/*
 * Adds the LRFD groups' unfactored head loads into one total per load type, then weighs those
 * totals by a combination's factors to form its head loads. Sum_LRFD_Loads_By_Type fills the sums
 * that Factored_Head_Loads reads.
 */
#include "input/lrfd_load_sums.h"

#include <algorithm>
#include <cmath>

namespace tarno {

void Sum_LRFD_Loads_By_Type(const LrfdLoadGroup& loads, LrfdTypeSums& sums) {
  // Zeroed first, so that sums reused from an earlier call hold only this call's groups.
  sums.rd_Type_Horiz_Force.fill(0);
  sums.rd_Type_Moment.fill(0);
  sums.rd_Type_Axial_Force.fill(0);
  sums.i_Type_Groups.fill(0);
  const int32_t groups = std::clamp(loads.i_Number_of_LRFD_Loads, 0, kMaxLrfdLoads);
  for (int32_t j = 1; j <= groups; ++j) {
    const int32_t t = loads.i_LRFD_Load_Type(j);
    if (t < 1 || t > kLrfdLoadTypes) continue;
    sums.rd_Type_Horiz_Force(t) += loads.rd_LRFD_Horiz_Force(j);
    sums.rd_Type_Moment(t) += loads.rd_LRFD_Moment(j);
    sums.rd_Type_Axial_Force(t) += loads.rd_LRFD_Axial_Force(j);
    ++sums.i_Type_Groups(t);
  }
}

LrfdFactoredHeadLoads Factored_Head_Loads(const LrfdCombination& combinations, int32_t c, const LrfdTypeSums& sums,
                                          double batter) {
  LrfdFactoredHeadLoads l;
  for (int32_t k = 1; k <= kLrfdLoadTypes; ++k) {
    const double factor = combinations.rd_LRFD_Load_Factor(k, c);
    l.horizontal += factor * sums.rd_Type_Horiz_Force(k);
    l.moment += factor * sums.rd_Type_Moment(k);
    l.vertical += factor * sums.rd_Type_Axial_Force(k);
  }
  const bool battered = std::abs(batter) > kBatterThreshold;
  // Rotates the loads into the pile's axes. For example, H 10, V 0 and a batter of π/6 give a
  // shear of 8.66 and an axial load of −5.
  l.shear = battered ? std::cos(batter) * l.horizontal + std::sin(batter) * l.vertical : l.horizontal;
  l.axial = battered ? -std::sin(batter) * l.horizontal + std::cos(batter) * l.vertical : l.vertical;
  return l;
}

}  // namespace tarno
