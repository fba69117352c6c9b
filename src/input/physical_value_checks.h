// The check, at the END line of the input file, of the values that no pile, section or
// soil can have.
#pragma once

namespace tarno {

// Every value that the section's type or the layer's p-y criterion reads, the tip shear
// curve, the loads, the studies' controls, the angles of the slope and the printing
// increment, as the input gives them, one kind of value after another. Every real value
// that the run reads there, whatever sign it may have, must also be of a usable size as it
// was typed, in the unit it was typed in (value_check_support.h: 0, or a magnitude from
// 1E-200 to 1E+200; the pile-head conditions of the load cases and of the buckling
// trials, the horizontal forces and moments of the LRFD groups, the factored pile-head
// shears and moments of the LRFD combinations and the strength f'c of concrete to
// 1E+100), the values that the checks below
// leave to others included:
// - OPTIONS: the limiting pile deflection (its rule, above 0, is the block's own).
// - sections: a length, a dimension (depth, width of an elastic H-pile, pole diameter),
//   a flange or web thickness, an area or a moment of inertia, a yield stress or an
//   elastic modulus (of the bars, the casing, the core, the pipe or an elastic section),
//   the maximum aggregate size of a concrete section, and the diameter and area of each
//   bar, must be greater than 0. The bottom area or moment of inertia of a tapered
//   rectangular, circular or pipe section may be given as 0: the pile properties then
//   derive it from the section's dimensions. A prestressed section's initial prestressing
//   force must be 0 or more, its prestress loss fraction 0 or more and below 1.
// - soil layers: a cohesion (of the clay and cemented criteria), an effective unit
//   weight (of a layer whose criterion, or the criterion of a layer below it, reads the
//   average unit weight from the ground surface), a strain eps50, a subgrade modulus k
//   (of the stiff clays that read one, the sands, cemented c-phi soil and the elastic
//   subgrade), the test value
//   that a Piedmont residual soil's test type chooses (SPT N60, cone resistance,
//   dilatometer or pressuremeter modulus), the intact rock modulus Ei and the rock mass
//   modulus Em of massive rock and the resistance p of every point of a user-input p-y
//   curve must be 0 or more; 0 keeps its meaning in each criterion (no cohesion, a
//   default eps50 or k, no resistance, a derived Em). A friction angle (of the sands and cemented c-phi
//   soil) must be 0 or more and below 90 degrees; 0 keeps the criteria's own errors, and
//   their range warnings stay for the angles between. The RQD of weak rock must lie from
//   0 to 100 %, and the deflections of a user-input p-y curve must rise from each point
//   to the next.
// - TIP SHEAR: with UseTipShear YES, the tip shear force of every point of this input's
//   curve must be 0 or more (its first point, (0, 0), is the input echo's check).
// - GROUP EFFECT FACTORS: with UsePYModifiers YES and two rows or more (the p-y curves
//   read no table of one row), a p-multiplier must be 0 or more (0 takes the soil's
//   resistance away) and a y-multiplier greater than 0.
// - the loads, of any sign: the pile-head conditions and thrusts of the load cases (and
//   of AXIAL THRUST LOADS), the distributed loads and soil movements that the run
//   applies, the loads and factors of an LRFD run and the factored loads that each
//   combination takes at the pile head (input/lrfd_load_sums.h: shear, moment and axial
//   thrust, in the pile's axes), the p- and y-multipliers and the depths
//   of their rows, the depths of the printed p-y curves (as typed, before their reader
//   makes close ones one), the controls of the stiffness matrix and the push-over,
//   and the pile-head loading of the buckling trials (their maximum compression load is
//   the buckling controls' own, Check_Buckling_Controls, but for one above the usable
//   sizes that no axial capacity of pile section 1 lowers).
// - PILE BATTER AND SLOPE: the ground slope, the pile batter and the effective slope (the
//   slope less the batter) must lie above -90 and below 90 degrees, whatever the soil;
//   under a layer whose criterion reads the sloping-ground factors (the clays and
//   cemented c-phi soil, core/sloping_ground.h) the effective slope must lie within 45
//   degrees, beyond which the factor F2 is infinite or negative. The angles are compared
//   in degrees as the input gives them; the slope and the batter are of a usable size.
// - OPTIONS: a printing increment that this input gives for the node tables of the full
//   report must be 1 or more.
// Values that others check already are left to them, so that their messages stay: the
// outside dimensions that make the pile's width (input error 27), the walls, cores,
// voids and chamfers of the section analysis, the wall of an elastic pipe, the plastic
// moments, the rock strengths and weak rock's Eir, and the first points of a user-input
// p-y curve (the curve's model). The strands take their diameters, areas and strengths
// from the strand table.
// The first value that fails, in the order above (its rule before its size), stops the
// run with input error 93, which names the section, the layer or the block, the item and
// the value in the units of the input. False when the run has stopped.
bool Check_Physical_Values();

// The sizes alone of the same values, in the same order, before any check derives a
// quantity from them: the first value that its rule allows and that is not of a usable
// size stops the run with the same input error 93 (a value that its rule refuses is left
// to Check_Physical_Values). So a value beyond the usable sizes is named as typed, with
// its limits, whatever quantity it would make unusable. False when the run has stopped.
bool Check_Value_Sizes();

}  // namespace tarno
