// Input errors of the p-y criteria that the END line of the input file raises too, for a
// value typed at an end of a layer where no node of the criterion need fall: each with the
// block of the criterion's own error.
#pragma once

#include <cstdint>
#include <string_view>

namespace tarno {

// Input error 1: a friction angle of 0 in the API sand of soil layer c.
void Stop_On_API_Sand_Zero_Friction_Angle(int32_t c);

// Input error 82: the intact rock modulus Ei and the rock mass modulus Em of massive rock
// are both 0. Its number is stored without a stop line, as the criterion's errors 82 to
// 89 are.
void Stop_On_Massive_Rock_Moduli_Zero();

// Input errors 85, 86 and 89 of massive rock layer c: a value of the layer outside its
// range, named by the problem, the label of its line and the value. Their numbers are
// stored without a stop line, as error 82's.
void Stop_On_Massive_Rock_Value(int32_t n, std::string_view problem, int32_t c, std::string_view value_label,
                                double value);

// Input error 85 (nu of 0 or less) or 86 (nu of 0.5 or more) for Poisson's ratio nu of
// massive rock layer c, at a node or as typed at an end of the layer.
void Stop_On_Poissons_Ratio_Out_Of_Range(int32_t c, double nu);

}  // namespace tarno
