// Two values of one quantity that differ by no more than the rounding of binary
// arithmetic are one value.
#pragma once

#include <cmath>
#include <limits>

namespace tarno {

// Whether a and b are one value: within a few units in the last place of the larger of
// them. A value formed by a product or a conversion (a depth along the pile times the
// cosine of the batter, feet to inches, a capacity from the dimensions and strengths of a
// section) and one typed to the last digit of the report differ by that much at most.
inline bool fn_Within_Last_Place(double a, double b) {
  constexpr double kUnitsInTheLastPlace = 4;
  const double magnitude = std::fmax(std::fabs(a), std::fabs(b));
  return std::fabs(a - b) <= kUnitsInTheLastPlace * std::numeric_limits<double>::epsilon() * magnitude;
}

// Whether a is less than b by more than that (fn_Within_Last_Place).
inline bool fn_Clearly_Less(double a, double b) { return a < b && !fn_Within_Last_Place(a, b); }

// x, or the end of a table in depth from first to last (first <= last) that x lies
// beyond by no more than a few units in the last place (fn_Within_Last_Place): a depth at
// the end of a table reads the table there, not what the table gives beyond its ends.
inline double fn_On_Table_Ends(double x, double first, double last) {
  if (x < first && fn_Within_Last_Place(x, first)) return first;
  if (x > last && fn_Within_Last_Place(x, last)) return last;
  return x;
}

}  // namespace tarno
