/*
 * Converts angles both ways, dividing first only when multiplying first would overflow to
 * infinity.
 */
#include "core/angles.h"

#include <cmath>

namespace tarno {

double Radians(double degrees) {
  const double radians = degrees * kPi / 180.0;
  return std::isfinite(radians) ? radians : degrees / 180.0 * kPi;
}

double Degrees(double radians) {
  const double degrees = radians * 180.0 / kPi;
  return std::isfinite(degrees) ? degrees : radians / kPi * 180.0;
}

}  // namespace tarno
