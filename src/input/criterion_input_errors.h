// Input errors of the p-y criteria that the END line of the input file raises too, for a
// value typed at an end of a layer where no node of the criterion need fall: the
// conditions that each criterion judges its values by, and the blocks of the criterion's
// own errors. The criteria judge their nodes by the same conditions and stop with the same
// blocks; after a block written at a node, a criterion may add the lines of the node (a
// gap above the layer).
#pragma once

#include <cstdint>
#include <string_view>

#include "core/error_record.h"

namespace tarno {

// A cohesion of the clays and cemented c-phi soil, in psi or kPa, that counts as none:
// below 1E-10.
bool Zero_Cohesion(double cohesion);

// A friction angle, in radians, that counts as none: below 1E-10.
bool Zero_Friction_Angle(double phi_radians);

// Whether an effective slope of that magnitude (radians) is not flatter than the friction
// angle (radians): cos^2 of the slope less cos^2 of the angle below 1E-10.
bool Slope_Reaches_Friction_Angle(double slope_radians, double phi_radians);

// Input error 1: a friction angle of 0 in the API sand of soil layer c.
void Stop_On_API_Sand_Zero_Friction_Angle(int32_t c);

// Input error 2 (API sand) and 9 (sand): the effective slope of the run is not flatter
// than the friction angle phi_degrees of soil layer c.
void Stop_On_API_Sand_Slope(int32_t c, double phi_degrees);
void Stop_On_Sand_Slope(int32_t c, double phi_degrees);

// Input error 8: a friction angle of 0 in a sand (Reese); `after` adds the lines of the
// depth to each file.
void Stop_On_Sand_Zero_Friction_Angle(const ErrorLinesWriter& after = {});

// The zero cohesion of a clay criterion below the top of layer c: input error 12 (soft
// clay), 71 (soft clay with J), 14 (stiff clay with free water), 13 (the two stiff clays
// without free water: the forms of their limiting modulus and of their initial line
// differ). The criterion's index chooses the block.
void Stop_On_Clay_Zero_Cohesion(int32_t criterion);

// Input error 48: the cohesion of the cemented c-phi soil of layer c is 0 or less at the
// depth below the pile head; depth in inches or metres, cohesion in psi or kPa.
void Stop_On_Cemented_Silt_Zero_Cohesion(int32_t c, double depth, double cohesion);

// Input error 10: a friction angle of 0 in cemented c-phi soil; `after` as for input
// error 8.
void Stop_On_Cemented_Silt_Zero_Friction_Angle(const ErrorLinesWriter& after = {});

// Cemented c-phi soil of layer c under an effective slope not flatter than its friction
// angle phi_degrees: runtime error 23 where the slope is steeper, input error 11 where it
// equals the angle and the soil has no cohesion there.
void Stop_On_Cemented_Silt_Steeper_Slope(int32_t c, double phi_degrees);
void Stop_On_Cemented_Silt_Slope(int32_t c, double phi_degrees);

// The lines that follow a slope error of layer c, whose criterion compares the effective
// slope with the friction angle phi (degrees) there, and the not-a-number errors of sand
// under such a slope:
//   "In this case, for layer c the effective slope angle is e degrees: the"
//   "ground slope angle of s degrees less the pile batter angle of b"
//   "degrees. Its magnitude reaches or exceeds the friction angle of phi degrees."
//   ""
//   "The friction angle of this soil must be higher than the effective slope"
//   "angle in order to run."
void Write_Effective_Slope_Lines(TextFile& file, int32_t c, double phi_degrees);

// Input error 49: an RQD of weak rock below 0 or above 100 %. False when it stops the run.
bool RQD_Allowed(double rqd);

// Input errors 85 and 86: a Poisson's ratio of massive rock layer c of 0 or less, or of
// 0.5 or more. False when it stops the run.
bool Poissons_Ratio_Allowed(int32_t c, double nu);

// Input error 89: a rock mass modulus Em of massive rock layer c below 0. False when it
// stops the run.
bool Rock_Mass_Modulus_Allowed(int32_t c, double em);

// Input error 82: the intact rock modulus Ei and the rock mass modulus Em of massive rock
// are both 0. Its number is stored without a stop line, as the criterion's errors 82 to
// 89 are.
void Stop_On_Massive_Rock_Moduli_Zero();

}  // namespace tarno
