// LRFD loading: unfactored load groups by load type and the factored combinations.
#pragma once

#include <cstdint>

#include "model/fixed_text.h"
#include "model/table.h"

namespace tarno {

inline constexpr int32_t kMaxLrfdLoads = 100;
inline constexpr int32_t kMaxLrfdDistPoints = 50;
inline constexpr int32_t kMaxLrfdCombinations = 100;
// Dead, live, earthquake, impact, wind, water, ice, horizontal soil pressures, live roof,
// rain, snow, temperature, special: codes 1 to 13, also the factor index of a combination.
inline constexpr int32_t kLrfdLoadTypes = 13;

// Group j of the parallel tables: one load type's pile-head loads and distributed load.
struct LrfdLoadGroup {
  int32_t i_Number_of_LRFD_Loads = 0;
  Table1<int32_t, kMaxLrfdLoads> i_LRFD_Load_Type{};
  Table1<double, kMaxLrfdLoads> rd_LRFD_Horiz_Force{};
  Table1<double, kMaxLrfdLoads> rd_LRFD_Moment{};
  Table1<double, kMaxLrfdLoads> rd_LRFD_Axial_Force{};
  Table1<int32_t, kMaxLrfdLoads> i_LRFD_Num_Dist_Points{};                    // 0 or 2 to 50
  Table2_1<double, kMaxLrfdDistPoints, kMaxLrfdLoads> rd_LRFD_Dist_Depth{};  // point i of group j, as read
  Table2_1<double, kMaxLrfdDistPoints, kMaxLrfdLoads> rd_LRFD_Dist_Load{};

  // The groups the count holds, and the distributed-load points of group j: only these
  // are ever other than 0, so that clearing and the unit conversion visit those alone.
  int32_t Groups() const {
    return i_Number_of_LRFD_Loads < 0 ? 0 : i_Number_of_LRFD_Loads > kMaxLrfdLoads ? kMaxLrfdLoads : i_Number_of_LRFD_Loads;
  }
  int32_t Points(long j) const {
    const int32_t n = i_LRFD_Num_Dist_Points(j);
    return n < 0 ? 0 : n > kMaxLrfdDistPoints ? kMaxLrfdDistPoints : n;
  }
  template <class Op>
  void Each_Point_Depth(Op op) {
    for (long j = 1; j <= Groups(); ++j)
      for (long i = 1; i <= Points(j); ++i) op(rd_LRFD_Dist_Depth(i, j));
  }
  void Clear() {
    for (long j = 1; j <= Groups(); ++j) {
      rd_LRFD_Dist_Depth.fill_column(j, Points(j), 0);
      rd_LRFD_Dist_Load.fill_column(j, Points(j), 0);
    }
    const int32_t groups = Groups();
    i_LRFD_Load_Type.fill(1, groups, 0);
    rd_LRFD_Horiz_Force.fill(1, groups, 0);
    rd_LRFD_Moment.fill(1, groups, 0);
    rd_LRFD_Axial_Force.fill(1, groups, 0);
    i_LRFD_Num_Dist_Points.fill(1, groups, 0);
    i_Number_of_LRFD_Loads = 0;
  }
};

// Combination c of the parallel tables: a factor per load type (k, c) and two
// resistance factors, each greater than 0 once read.
struct LrfdCombination {
  int32_t i_Number_of_LRFD_Combinations = 0;
  Table2_1<double, kLrfdLoadTypes, kMaxLrfdCombinations> rd_LRFD_Load_Factor{};
  Table1<double, kMaxLrfdCombinations> rd_LRFD_Moment_Resistance_Factor{};
  Table1<double, kMaxLrfdCombinations> rd_LRFD_Shear_Resistance_Factor{};
  Table1<FixedText<256>, kMaxLrfdCombinations> s_LRFD_Combination_Name{};

  void Clear() {
    i_Number_of_LRFD_Combinations = 0;
    rd_LRFD_Load_Factor.fill(0);
    rd_LRFD_Moment_Resistance_Factor.fill(0);
    rd_LRFD_Shear_Resistance_Factor.fill(0);
    s_LRFD_Combination_Name.fill(FixedText<256>());
  }
};

inline constinit LrfdLoadGroup g_LrfdLoads;
inline constinit LrfdCombination g_LrfdCombinations;

}  // namespace tarno
