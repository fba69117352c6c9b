// The Hoek-Brown rock types of massive-rock layers and the constant mi they give.
#pragma once

#include <cstdint>
#include <string>

namespace tarno {

inline constexpr int32_t kFirstRockType = 1;
inline constexpr int32_t kLastNamedRockType = 42;
inline constexpr int32_t kLastRockType = 71;

// The Hoek-Brown material constant mi of rock type code t: the table value for the named
// rocks 1..42, t - 39 for the unclassified codes 43..71, 0 for any other code.
int32_t Hoek_Brown_mi(int32_t t);

// The report line that names rock type code t (1..71); empty for any other code.
std::string Rock_Type_Line(int32_t t);

// For massive-rock layer c: writes the rock type line of its code and sets rd_HB_mi at
// the layer's top and bottom points. A code outside 1..71 names no rock and gives no mi:
// it stops the run with input error 92 (result false), so that no p-y curve is built
// from an mi left over from an earlier run.
bool Set_Hoek_Brown_mi(int32_t c);

}  // namespace tarno
