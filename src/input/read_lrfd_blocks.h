// The LRFD blocks: unfactored load groups and factored load combinations. Both are read
// whatever the LRFD option says; the run uses them only in LRFD runs.
#pragma once

namespace tarno {

// LRFD LOADS: input errors 98 (group count), 97 (group out of order), 95 (distributed
// point count neither 0 nor 2 to 100) and 96 (point out of order) stop the block at once.
void Read_LRFD_Loads();

// LRFD FACTORS AND CASES: input error 94 (combination count) stops the block at once;
// input error 72 (load factors summing to 0 or less) is raised for each such
// combination and the block is read to its end. Resistance factors of 0 or less
// become 0.75.
void Read_LRFD_Factors_And_Cases();

}  // namespace tarno
