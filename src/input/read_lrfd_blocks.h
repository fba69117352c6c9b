// The LRFD blocks: unfactored load groups and factored load combinations. Both are read
// whatever the LRFD option says; the run uses them only in LRFD runs.
#pragma once

namespace tarno {

// LRFD LOADS: input errors 98 (group count), 97 (group out of order), 95 (distributed
// point count neither 0 nor 2 to 100) and 96 (point out of order) stop the block at once.
void Read_LRFD_Loads();

// LRFD FACTORS AND CASES: input error 94 (combination count) stops the block at once.
// Resistance factors of 0 or less become 0.75.
void Read_LRFD_Factors_And_Cases();

// At END, where this input gives LRFD FACTORS AND CASES: input error 72 for the first
// combination whose load factors sum to 0 or less (in the current grammar a factor below
// 0 has stopped the run before, naming it). False when the run has stopped.
bool Check_LRFD_Factor_Sums();

}  // namespace tarno
