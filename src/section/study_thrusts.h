// The axial thrusts of the push-over analysis and of the buckling trials in the run's
// thrust list, so that the section pass computes the bending curves that these studies
// read at their own thrusts instead of at the nearest load case's.
#pragma once

#include <cstdint>

namespace tarno {

// Most buckling trials that join the thrust list; the trials between two of them take
// the bending stiffness interpolated in thrust between their curves.
inline constexpr int32_t kMaxBucklingThrustsInList = 20;

// Whether the push-over steps and the buckling trials take curves at thrusts of their own:
// in a full analysis whose pile holds a section with computed bending curves (types 0 to
// 10) and none whose curves the input gives (type 13, which keeps its own thrusts).
bool fn_Studies_Take_Own_Thrusts();

// The maximum compression load of the buckling trials: the input's, or the axial
// capacity of pile section 1 when that section has computed capacities and its capacity
// is below the input's (0 when no capacity lowers it: see fn_Buckling_Cap).
double fn_Buckling_Maximum_Compression();

// The axial capacity of pile section 1 that lowers the input's maximum compression load
// of the buckling trials, 0 when it does not lower it.
double fn_Buckling_Cap();

// Whether an axial thrust (in pounds or kN) lies strictly between the tensile and the
// compressive capacity of every section 1 to last_section with computed capacities.
bool fn_Within_Axial_Ranges(double thrust, int32_t last_section);

// Positions 1..keep of candidates 1..count thinned evenly: the first and the last kept
// (keep >= 2), the others spread between them. keep is at most count; positions go to
// picked[0 .. keep - 1].
void Thin_Evenly(int32_t count, int32_t keep, int32_t* picked);

// Adds the studies' thrusts to the run's thrust list (in an LRFD run also to the list of
// factored thrusts, whose combinations keep their curves), each once: the push-over's
// axial thrust, and the buckling trials within the axial range of pile section 1 (its
// capacities are those of the section pass under way), thinned to fit. Called once per
// run, as the section pass begins with section 1.
void Add_Study_Thrusts();

// Copies the thrust list into the working set of the current section: the factored
// thrusts in an LRFD run that analyses the pile, else the run's list.
void Hand_Over_Section_Thrusts();

}  // namespace tarno
