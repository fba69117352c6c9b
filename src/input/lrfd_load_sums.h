// The unfactored loads of the LRFD groups summed by load type, and the factored
// pile-head loads of a combination formed from them: the check of the input's sizes and
// the LRFD chapter of the echo share them.
#pragma once

#include <cstdint>

#include "model/lrfd.h"
#include "model/table.h"

namespace tarno {

// The pile counts as battered when the batter angle exceeds this in magnitude (radians).
inline constexpr double kBatterThreshold = 1e-6;

// The pile-head loads of the groups of each load type, summed in the groups' order, and
// the number of groups of the type.
struct LrfdTypeSums {
  Table1<double, kLrfdLoadTypes> rd_Type_Horiz_Force{};
  Table1<double, kLrfdLoadTypes> rd_Type_Moment{};
  Table1<double, kLrfdLoadTypes> rd_Type_Axial_Force{};
  Table1<int32_t, kLrfdLoadTypes> i_Type_Groups{};
};

// The sums of the groups that the count holds; a group of a type outside 1 to 13 adds
// nothing.
void Sum_LRFD_Loads_By_Type(const LrfdLoadGroup& loads, LrfdTypeSums& sums);

// The factored pile-head loads of a combination: the sum over the load types of factor
// times load, horizontal and vertical, and in the pile's axes (shear across it, thrust
// along it) for a pile battered by batter radians.
struct LrfdFactoredHeadLoads {
  double horizontal = 0, moment = 0, vertical = 0;
  double shear = 0, axial = 0;
};

LrfdFactoredHeadLoads Factored_Head_Loads(const LrfdCombination& combinations, int32_t c, const LrfdTypeSums& sums,
                                          double batter);

}  // namespace tarno
