// The checks at the END line of the input file that every switch of the OPTIONS block
// has what it asks for: the block that gives its data, a run that does what it asks, and
// load cases for a full analysis to solve.
#pragma once

#include <string>
#include <string_view>

namespace tarno {

// Stops with input error 92, naming the switch and the block, at the first of these:
// - a full LRFD analysis (UseLRFD YES) whose input holds a LOADING block, whose load
//   cases, distributed loads and length-study flags it would not use (a run of the
//   bending properties alone takes its thrusts as without LRFD); an LRFD analysis that
//   asks for UseSoilMovement ALL (one profile per LOADING case); or, in a full analysis,
//   UseDistributedLoading ONE or ALL (profiles of LOADING; an LRFD analysis takes the
//   distributed loads of its LRFD LOADS groups);
// - a run of the bending properties alone (ComputeEIOnly YES) that asks for a stiffness
//   matrix, a push-over or a buckling analysis, which need a pile; or whose pile has a
//   section whose bending properties are computed at axial thrusts (any type but 11, 12
//   and 13) while neither an AXIAL THRUST LOADS block nor a LOADING case of this input
//   gives a thrust;
// - a full analysis with no load case to solve (no LOADING block, or one of 0 cases; in
//   an LRFD analysis no LRFD FACTORS AND CASES block) that asks for a stiffness matrix,
//   or with nonlinear bending for a push-over or buckling analysis; else unless it
//   prints p-y curves (PrintPYCurves YES with a depth), which are then its result;
// - a switch of a full analysis whose block gives nothing to work with (the list is the
//   table kSwitchNeeds of the source file): soil movements, tip shear, printed p-y
//   curves, distributed loads, a stiffness matrix or a push-over analysis;
// - a stiffness matrix of method 1 whose load case 1 holds the head rotation at 0 (load
//   type 2 or 5 with a slope of 0): its rotation steps would be 0 and the rotational
//   terms of the matrix cannot be formed.
// Called at END once the sections and the load cases have been checked. False when the
// run has stopped.
bool Check_Switch_Blocks();

// Stops with input error 92 when the OPTIONS block has no "ComputeEIOnly" line (the run
// then keeps each section's elastic bending stiffness) while a pile section is of a type
// other than elastic (11): the nonlinear types have none, and an elastic-plastic section
// (12) would stay elastic beyond its plastic moment. Called at END once the unit system
// has been checked. False when the run has stopped.
bool Check_Bending_Stiffness_Choice();

// A full analysis whose input holds no block of load cases (neither LOADING nor AXIAL
// THRUST LOADS; in an LRFD analysis no LRFD FACTORS AND CASES block) has no load case,
// whatever cases an earlier call of the process left in the table: such a run either
// stops at END or only prints p-y curves. Called at END before any check of the cases.
void Drop_Load_Cases_Not_Given();

// What input error 99 says under a line that the block loop does not know, met after a
// block that reads its data lines, or a part of them, only while a switch of the OPTIONS
// block is on, and whose switch is off: the block and its keyword line (line
// keyword_line), the option line that switches it off (or none), what the block has
// read, and what to do: switch it on, or leave out those lines. Empty when the block is
// none such or its switch is on.
std::string Switched_Off_Block_Advice(std::string_view block, long keyword_line);

// Input error 92 for UseSoilMovement ALL with a SOIL MOVEMENTS block (its keyword line
// given) that comes before any LOADING block, or after one of no load case that is
// followed by profile lines: it has no load case to read a profile for.
void Stop_On_Soil_Movements_Without_Cases(long keyword_line);

// Input error 92 for UseSoilMovement ALL in an LRFD analysis, which has no LOADING cases
// to read its profiles for; the SOIL MOVEMENTS block raises it before the profile lines,
// which no reader would take.
void Stop_On_Soil_Movements_Per_Case_In_LRFD();

}  // namespace tarno
