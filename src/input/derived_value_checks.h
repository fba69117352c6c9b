// Checks of what the run derives from the input values: the geometry of the pile
// sections, and the areas, inertias, stiffnesses, capacities, converted depths and soil
// values formed from them. A value that no pile can have, or one that makes a derived
// quantity too large or too small to be represented as a finite number (an overflow, or
// a division by a number below the smallest normal one), stops the run with input error
// 93, which names the item and prints its input value. Each check runs where its values
// are first derived, before any of them is written to the report or used by a model, so
// that no result of the run is ever an infinite or undefined number.
#pragma once

#include <cstdint>
#include <string_view>

namespace tarno {

// At the END line of the input file, for the values that the input echo, the unit
// conversion and the pile properties derive from the input alone, once every value has
// been found of a usable size as typed (Check_Value_Sizes, physical_value_checks.h), so
// that a value beyond its sizes is named by that one rule:
// - lengths and depths whose conversion from feet to inches (US customary input)
//   overflows, the pile length, the sum of the section lengths, and a pile too short or
//   too long for the fourth power of its increments to be a usable divisor;
// - the depths of the soil layers: their thicknesses and overlaps (layer_depth_checks.h);
// - the geometry of elastic and elastic-plastic sections (a pipe wall of no thickness or
//   thicker than half the pipe, an embedded pole wider than its drilled hole), their
//   values as divisors, their bending stiffness E x I at the top and the bottom and the
//   yield curvature of an elastic-plastic section, its plastic moment at the top over
//   E x I there (elastic_section_checks.h);
// - soil strengths and unit weights that are not zero but fall below the smallest
//   normal number once converted to the internal units (every p-y model divides by
//   some);
// - of the studies that are on: the maxima of the stiffness matrix's load levels, which
//   the stiffnesses divide by (method 2), the push-over deflections of a series between
//   a minimum and a maximum, and the buckling thrusts as the trials form them: the step,
//   which the hyperbolic fit divides by, and the largest, unless the axial capacity of
//   pile section 1 may lower the maximum they rise to (Check_Buckling_Thrusts);
//   with them, every control of the buckling trials (Check_Buckling_Controls,
//   buckling_controls.h).
void Check_Input_Derived_Values();

// Input error 93 for a quantity that the soil models derived from the properties of soil
// layer c and came out not finite (an integral of the layering correction, a p-y curve):
// names the quantity, the layer and its most extreme property (the one farthest from
// ordinary sizes, in orders of magnitude; the unit weights of the layers above count, as
// the vertical stress sums them), in the units of the analysis. Called where the
// quantity is formed, before it is stored or printed.
void Stop_Soil_Value_Not_Finite(int32_t c, std::string_view quantity);

}  // namespace tarno
