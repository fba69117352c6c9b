// The factored pile-head loads of the LRFD combinations: sums by load type, factored
// loads, the pile-batter transformation and the list of distinct factored thrusts.
#pragma once

#include <cstdint>

#include "input/lrfd_load_sums.h"
#include "model/lrfd.h"
#include "model/table.h"

namespace tarno {

// Factored thrusts closer than this are one entry of the thrust list.
inline constexpr double kThrustTolerance = 1e-15;

// What the chapter prints besides the stored factored loads: the unfactored totals and
// group counts per load type, and the factored horizontal and vertical forces of every
// combination before the batter transformation.
struct LrfdLoadSums : LrfdTypeSums {
  Table1<double, kMaxLrfdCombinations> rd_Factored_Horiz_Force{};
  Table1<double, kMaxLrfdCombinations> rd_Factored_Vert_Force{};
};

// Fills sums and the factored loads of every combination (shear, moment and axial thrust
// in the pile's axes), the ascending list of distinct factored thrusts in input units and
// the position of every combination's thrust in it. A factored load that is not a finite
// number stops the run with input error 93 (result false).
bool Compute_LRFD_Factored_Loads(LrfdLoadSums& sums);

// Hands the list of distinct factored thrusts to the section analysis: in kips in US
// customary runs, unchanged (kN) in SI runs.
void Use_LRFD_Thrusts_For_Sections();

}  // namespace tarno
