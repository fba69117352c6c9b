// The constant pi and the conversions of angles between degrees and radians: the input
// gives angles in degrees, the models work in radians, and the messages and the report
// give them back in degrees.
#pragma once

namespace tarno {

inline constexpr double kPi = 3.141592653589793;

// An angle in degrees in radians: degrees x pi / 180; for an angle so large that pi
// times it overflows, in the order that cannot.
double Radians(double degrees);

// An angle in radians in degrees: radians x 180 / pi; for an angle so large that 180
// times it overflows, in the order that cannot.
double Degrees(double radians);

}  // namespace tarno
