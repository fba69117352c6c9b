// The table of the values that the input gives, block by block, each with its unit and
// what it may be, and its check at the END line of the input file.
#pragma once

#include <string>
#include <vector>

namespace tarno {

// What a value of the table may be, its size apart. Every value, whatever it may be, must
// also be 0 or of a usable size as it was typed, in the unit it was typed in
// (value_check_support.h: a magnitude from 1E-200 to 1E+200; the pile-head conditions of
// the load cases and of the buckling trials, the horizontal forces and moments of the LRFD
// groups, the factored pile-head shears and moments of the LRFD combinations and the
// strength f'c of concrete to 1E+100).
enum class Allowed {
  Positive,                // greater than 0
  PositiveOrDerived,       // greater than 0, or 0 for the pile properties to derive it
  // Greater than 0, where a 0 is another check's, which keeps its message: a width of the
  // pile that faces the soil, whose 0 the echo of the pile structure refuses (input error
  // 27), or the placement of a bar circle first (runtime error 39).
  PositiveZeroOwnCheck,
  NotNegative,             // 0 or more
  FrictionAngle,           // 0 or more and below 90 degrees
  Fraction,                // 0 or more and below 1
  Percentage,              // 0 to 100
  AboveBound,              // greater than the bound (the value before it)
  AtMostBound,             // at most the bound, of any sign below it
  // At most the bound; typed as 0 or less, its reader stores its default (which the
  // bound allows) in its place.
  DefaultedAtMostBound,
  NotNegativeAtMostBound,  // 0 or more and at most the bound
  PositiveAtMostBound,     // greater than 0 and at most the bound
  NotNegativeBelowBound,   // 0 or more and below the bound
  // Any sign, which the guide gives a meaning: the direction of a load, a moment, a
  // slope, a thrust (compression or tension) or a movement.
  Direction,
  // Any sign, which the guide gives a meaning: a depth above or below the pile head or
  // the ground surface, a coordinate or an offset on either side of the centre.
  Position,
  // The rule is another check's, which keeps its message (the row says which); the size
  // is judged here.
  OwnCheck,
  // A code that chooses among the kinds its reader knows, and refuses the others; the
  // section types 3 and 13 are also typed as -3 (the core left void) and -13 (bending
  // curves of curvature).
  Code,
};

// A row of the table as the input gives it: the block, the section, layer, case or item
// that holds it ("section 2", or empty), what it is, the value and its bound (of the
// rules with one; 90, 1 or 100 for the angles, fractions and percentages) in the unit it
// was typed in; whether it is a whole number (always of a usable size). For the tests,
// which compare the rows of two inputs.
struct ValueRow {
  std::string block, owner, name;
  double given = 0;
  Allowed allowed = Allowed::Positive;
  double bound = 0;
  bool whole = false;
};

// The rows of the table for the input read so far, in the order of the check.
std::vector<ValueRow> Value_Table();

// Every row of the table, as the input gives it, one block after another: OPTIONS (the
// limiting deflection, the convergence tolerance, the number of cycles of cyclic
// loading), the sections (by the values that each section type reads: the type code,
// lengths, shear capacities, outside dimensions and walls, cores, voids, chamfers,
// materials, bars and their cover, strands and their cover, the elastic values, bending
// curves, and the values read and not used, the concrete's input curve and tensile
// strength), the
// soil layers (the values that each criterion reads, the effective unit weight of every
// layer, and the values read and not used), the tip shear curve, the load cases, the
// distributed loads that the run applies, the LRFD loads, factors and factored loads, the
// soil movements, the group rows, the printed p-y curve depths and the controls of the
// studies that are on. The bounds between two values: the rock mass modulus Em of massive
// rock at most its intact modulus Ei where Ei is given; the initial prestressing force
// of a section below the strength of its strands, their number times their area times
// fpu; the area of a bar at most 1.05 times the disc of its diameter; a structural
// resistance factor at most 1; the deflections of a user-input p-y curve rising from
// point to point (those of the tip shear curve are the input echo's input error 50); the
// minimum deflection of a push-over at most its maximum.
// The first value that fails, in that order (its rule before its size), stops the run
// with input error 93, which names the block, the section, layer or item, the value in
// the units of the input, its rule and its bound and what sets it. Then the ground slope,
// the pile batter and the effective slope (above -90 and below 90 degrees; within 45
// degrees under a layer whose criterion reads the sloping-ground factors) and the
// printing increment of the node tables (1 or more). False when the run has stopped.
bool Check_Physical_Values();

// The sizes alone of the same values, in the same order, before any check derives a
// quantity from them: the first value that its rule allows and that is not of a usable
// size stops the run with the same input error 93 (a value that its rule refuses is left
// to Check_Physical_Values). So a value beyond the usable sizes is named as typed, with
// its limits, whatever quantity it would make unusable. False when the run has stopped.
bool Check_Value_Sizes();

}  // namespace tarno
