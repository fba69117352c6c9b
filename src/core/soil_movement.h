// The free-field soil movement of a SOIL MOVEMENTS profile at a depth below the pile head:
// the one reading of a profile, which the nodes of every load case and step take and the
// checks of the input at END ask for the pile head.
#pragma once

#include <cstdint>

namespace tarno {

// The soil movement of profile p (0 the common profile of "UseSoilMovement ONE", else the
// profile of load case p under "ALL") at the vertical depth d below the pile head, in the
// units of the analysis (inches or metres), as are the profile's point depths: each stored
// depth is taken times depth_factor, 1 once the input's units are converted and
// kInchesPerFoot for the feet that US customary input holds before (the product that the
// conversion forms). Linear between the points, taken in the order of depth; the mean of
// the two points about d when they lie closer than 1e-5 (a step); 0 above the first point
// and below the last. A profile of fewer than two points, or a number that names no
// profile, moves the soil nowhere.
double fn_Soil_Movement_at_Depth(int32_t p, double d, double depth_factor = 1.0);

}  // namespace tarno
