// The Hoek-Brown rock types of massive-rock layers and the constant mi they give, which
// every massive-rock layer takes from its rock type code before the input echo.
#pragma once

#include <cstdint>
#include <string_view>

namespace tarno {

inline constexpr int32_t kFirstRockType = 1;
inline constexpr int32_t kLastNamedRockType = 42;
inline constexpr int32_t kLastRockType = 71;

// Whether rock type code t names a rock: 1..42 a named rock, 43..71 unclassified rock.
constexpr bool fn_Is_Rock_Type(int32_t t) { return t >= kFirstRockType && t <= kLastRockType; }

// What rock type code t names, and the Hoek-Brown material constant mi it gives: the
// group, name and mi of a named rock (1..42); the group "unclassified", no name and mi =
// t - 39 for 43..71; no group, no name and mi = 0 for any other code.
struct RockType {
  std::string_view group;
  std::string_view name;
  int32_t mi = 0;
};
RockType Rock_Type(int32_t t);

// Sets rd_HB_mi at the top and the bottom point of every massive-rock layer from the
// layer's rock type code (that of its top line, which its bottom line takes), and 0 for a
// code that names no rock, so that no layer keeps an mi of an earlier run. Called once per
// run, with the layers' other derived values before the input echo, which prints it;
// the p-y curves of massive rock read it.
void Take_Hoek_Brown_mi();

// Stops the run with input error 92 where the rock type code of massive-rock layer c
// names no rock (result false): the echo of the layer's block asks it where it names the
// rock type, so that the run stops there, before any p-y curve is built.
bool Check_Rock_Type_Code(int32_t c);

}  // namespace tarno
