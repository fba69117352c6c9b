// Value rules shared by the result chapters: signed maxima, quotients that may have no
// value, and cells for values that have none.
#pragma once

#include <cmath>
#include <string_view>

namespace tarno {

// Replaces current with value when |value| > |current|: the first of equal magnitudes
// stays, and a value that is not a number never replaces. True when it replaced.
inline bool Raise_Signed_Maximum(double value, double& current) {
  if (!(std::fabs(value) > std::fabs(current))) return false;
  current = value;
  return true;
}

// |numerator / denominator| in q when the denominator is not 0 and the quotient is a
// finite number; otherwise false with q = 0. The division is made only when its result
// is representable.
bool Magnitude_Of_Quotient(double numerator, double denominator, double& q);

// Write_Real_Value with width n, or, for a value that has none, one blank and the text
// right-aligned in n - 1 columns.
void Write_Real_Value_Or_Text(double value, bool has_value, std::string_view text, int n);

}  // namespace tarno
