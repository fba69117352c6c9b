// Input errors of the p-y criteria that the END line of the input file raises too, for a
// value typed at an end of a layer where no node of the criterion need fall: each with the
// block of the criterion's own error.
#pragma once

#include <cstdint>

namespace tarno {

// Input error 1: a friction angle of 0 in the API sand of soil layer c.
void Stop_On_API_Sand_Zero_Friction_Angle(int32_t c);

// Input error 82: the intact rock modulus Ei and the rock mass modulus Em of massive rock
// are both 0. Its number is stored without a stop line, as the criterion's errors 82 to
// 89 are.
void Stop_On_Massive_Rock_Moduli_Zero();

}  // namespace tarno
