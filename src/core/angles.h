// The constant pi and the conversions of angles between degrees and radians: the input
// gives angles in degrees, the models work in radians, and the messages and the report
// give them back in degrees.
#pragma once

namespace tarno {

inline constexpr double kPi = 3.141592653589793;

// The angle constants derived from it, the one home of each: pi / 4 (45 degrees, and the
// factor of the area of a circle of its diameter) and pi / 64 (the factor of the moment of
// inertia of a circle of its diameter to the fourth), exact divisions of kPi by powers of
// two, 0.7853981633974483 and 0.04908738521234052.
inline constexpr double kQuarterPi = kPi / 4;
inline constexpr double kPiOver64 = kPi / 64;

// cos 45 degrees, sqrt(2) / 2 to the last place of a double, and the same to eleven
// significant digits, which the soft clay criteria and the stiff clay criteria without
// free water take in their sloping-ground factor F2 (the stiff clay with free water and
// cemented c-phi soil take the full value); each criterion keeps its own.
inline constexpr double kCos45 = 0.7071067811865476;
inline constexpr double kCos45To11Digits = 0.70710678119;

// An angle in degrees in radians: degrees x pi / 180; for an angle so large that pi
// times it overflows, in the order that cannot.
double Radians(double degrees);

// An angle in radians in degrees: radians x 180 / pi; for an angle so large that 180
// times it overflows, in the order that cannot.
double Degrees(double radians);

}  // namespace tarno
