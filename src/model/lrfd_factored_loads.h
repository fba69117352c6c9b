// The factored pile-head loads of the LRFD combinations and their distinct axial thrusts,
// which the analysis of each combination takes, formed before the input echo
// (pile/lrfd_loads.h); the LRFD chapter of the echo prints them.
#pragma once

#include <cstdint>

#include "model/lrfd.h"
#include "model/table.h"

namespace tarno {

// Entry c belongs to combination c.
struct LrfdFactoredLoads {
  // The sums over the load types of factor times load, before the batter turns them.
  Table1<double, kMaxLrfdCombinations> rd_LRFD_Factored_Horiz_Force{};
  Table1<double, kMaxLrfdCombinations> rd_LRFD_Factored_Vert_Force{};
  // Transverse shear at the pile head: the factored horizontal force, turned into the
  // pile's axes when the pile is battered.
  Table1<double, kMaxLrfdCombinations> rd_LRFD_Factored_Shear{};
  Table1<double, kMaxLrfdCombinations> rd_LRFD_Factored_Moment{};
  // Axial thrust: the factored vertical force, turned into the pile's axes when the pile
  // is battered.
  Table1<double, kMaxLrfdCombinations> rd_LRFD_Factored_Axial{};
  // The distinct factored thrusts, ascending, in the input's unit of force (lbs or kN).
  Table1<double, kMaxLrfdCombinations> rd_LRFD_Sorted_Axial_Thrust{};
  int32_t i_Number_of_LRFD_Unique_Thrusts = 0;
  // Position in rd_LRFD_Sorted_Axial_Thrust of combination c's thrust.
  Table1<int32_t, kMaxLrfdCombinations> i_LRFD_Thrust_Index{};
};

inline constinit LrfdFactoredLoads g_LrfdFactoredLoads;

}  // namespace tarno
