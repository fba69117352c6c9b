// The run's curve list: the thrusts at which the section pass computes every section's
// moment-curvature curves. It holds the load cases' thrusts, each with its curve, and
// beside them the axial thrusts of the push-over analysis and of the buckling trials, so
// that these studies read their bending stiffness at their own thrusts instead of at the
// nearest load case's. The studies never take a load case's place: the load cases' list
// stays as the input built it.
#pragma once

#include <cstdint>

namespace tarno {

// Whether the push-over steps and the buckling trials take curves at thrusts of their own:
// in a full analysis with nonlinear bending whose pile holds a section with computed
// bending curves (types 0 to 10) and none whose curves the input gives (type 13, which
// keeps its own thrusts).
bool fn_Studies_Take_Own_Thrusts();

// The maximum compression load of the buckling trials: the input's, or the axial
// capacity of pile section 1 when that section has computed capacities and its capacity
// is below the input's (see fn_Buckling_Cap).
double fn_Buckling_Maximum_Compression();

// The axial capacity of pile section 1 that lowers the input's maximum compression load
// of the buckling trials, 0 when it does not lower it.
double fn_Buckling_Cap();

// The first of sections 1 to last_section with computed capacities whose axial range
// (strictly between its tensile and its compressive capacity) does not hold the axial
// thrust (in pounds or kN); 0 when every one holds it.
int32_t fn_Section_Outside_Axial_Range(double thrust, int32_t last_section);

// Whether an axial thrust (in pounds or kN) lies strictly between the tensile and the
// compressive capacity of every section 1 to last_section with computed capacities.
bool fn_Within_Axial_Ranges(double thrust, int32_t last_section);

// Positions 1..keep of candidates 1..count thinned evenly: the first and the last kept
// (keep >= 2), the others spread between them. keep is at most count; positions go to
// picked[0 .. keep - 1].
void Thin_Evenly(int32_t count, int32_t keep, int32_t* picked);

// Starts the curve list of the run's section pass at the load cases' thrusts, each its
// own curve; when pile section 1 has no computed capacities to bound the studies'
// thrusts, these join it at once. Called as the section pass begins with section 1.
void Start_Curve_Thrusts();

// Sets the curve list to the load cases' thrusts and adds, each once, the push-over's
// axial thrust and the buckling trials within the axial range of pile section 1 (its
// capacities are those of the section pass under way), thinned evenly to at most
// kMaxBucklingCurveThrusts with the first and the last kept, however many thrusts the
// load cases take. Without studies that take their own thrusts the list is the load
// cases' alone.
void Add_Study_Thrusts();

// Copies the curve list into the working set of the current section.
void Hand_Over_Section_Thrusts();

}  // namespace tarno
