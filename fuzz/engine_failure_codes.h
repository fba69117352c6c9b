// The return codes that the input fuzz target and the test of its inputs take as
// findings: no input, however bad, may end a run there.
#pragma once

#include <cstdint>

namespace tarno::fuzz {

// 208, the internal consistency failure (runtime error 8: an index outside its table, a
// result that is not finite about to be stored), and 999, the internal error of the
// soil-property interpolation (an interface of the soil profile without its pair of
// points). Bad input ends in a numbered input or runtime error of its own instead.
inline bool Is_Engine_Failure_Code(int32_t code) { return code == 208 || code == 999; }

}  // namespace tarno::fuzz
