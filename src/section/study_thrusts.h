// The run's curve list: the thrusts at which the section pass computes every section's
// moment-curvature curves. It holds the load cases' thrusts, each with its curve, and
// beside them the axial thrusts of the push-over analysis and of every buckling trial, so
// that these studies read their bending stiffness at their own thrusts instead of
// between the load cases'. The studies never take a load case's place: the load cases'
// list stays as the input built it.
#pragma once

#include <cstdint>
#include <vector>

#include "model/pile_section.h"

namespace tarno {

// Whether the push-over steps and the buckling trials take curves at thrusts of their own:
// in a full analysis with nonlinear bending whose pile holds a section with computed
// bending curves (types 0 to 10). A section whose curves the input gives (type 13) beside
// it keeps its own curves at its own thrusts and reads them by interpolation in thrust;
// the other sections take curves at the studies' thrusts all the same.
bool fn_Studies_Take_Own_Thrusts();

// The maximum compression load of the buckling trials: the input's, or the axial
// capacity of pile section 1 when that section has computed capacities and its capacity
// is below the input's (see fn_Buckling_Cap).
double fn_Buckling_Maximum_Compression();

// The axial capacity of pile section 1 that lowers the input's maximum compression load
// of the buckling trials, 0 when it does not lower it.
double fn_Buckling_Cap();

// The first of sections 1 to last_section with computed capacities whose axial range
// (fn_Thrust_In_Axial_Range) does not hold the axial thrust (in pounds or kN); 0 when
// every one holds it.
int32_t fn_Section_Outside_Axial_Range(double thrust, int32_t last_section);

// Whether an axial thrust (in pounds or kN) lies within the axial range of every section
// 1 to last_section with computed capacities.
bool fn_Within_Axial_Ranges(double thrust, int32_t last_section);

// Makes the curve list of a full analysis, the one writer of it: the load cases' thrusts
// (g_AxialThrusts: the distinct thrusts of the load cases, or those of the factored
// combinations of an LRFD run), each its own curve, and, where the studies take their own
// thrusts, each once beside them the push-over's axial thrust and the thrust of every
// buckling trial up to the first that lies outside the axial range of pile section 1 (the
// maximum that the trials rise to lowered to its axial capacity), which ends the trials.
// Beside the list, the thrusts of the input bending curves of the pile's first section
// of type 13, which every such section keeps its curves at. Section 1's capacities must
// be known: the section pass makes the list as it hands pile section 1 its thrusts, and
// a full analysis without a section pass makes it before the load cases. Once per call.
void Make_Curve_List();

// What takes an axial thrust of a full analysis.
enum class ThrustTaker { LoadCase, LrfdCombination, Pushover, BucklingTrial };

// An axial thrust of a full analysis, in the input's unit of force (lbs or kN), and what
// takes it: the load case, LRFD combination or buckling trial of that number, or the
// push-over (number 0).
struct RunThrust {
  double thrust = 0;
  ThrustTaker taker = ThrustTaker::LoadCase;
  int32_t number = 0;
};

// The axial thrusts at which a full analysis takes the bending stiffness of its pile, as
// the input gives them before the analysis starts, taker by taker and in input order:
// every load case's (in an LRFD run every combination's factored thrust), which the
// stiffness study and the pile-length studies take as well, the push-over's, and every
// buckling trial's as the maximum compression load typed forms them. The buckling
// analysis may lower that maximum to the axial capacity of pile section 1 and ends its
// trials at the first it cannot carry, which only the analysis knows.
std::vector<RunThrust> Run_Thrusts();

// The curve of a section of input bending curves (type 13) that an axial thrust (in the
// input's unit of force) outside the curves' thrusts takes alone, judged as the pile
// analysis judges it, in the units of its curves: 1 below the first curve's thrust, the
// last above the last's. 0 for a thrust from the first curve's to the last's (on a curve,
// or read between two) and for a section without curves.
int32_t fn_Input_Curve_Outside(const PileSection& sec, double thrust);

// Hands the current section its thrusts in the working set: in a full analysis the
// curve list (which pile section 1 first makes, its capacities being known by then), in
// a bending-properties-only run the run's thrust list as the sections before it have
// left it.
void Hand_Over_Section_Thrusts();

}  // namespace tarno
