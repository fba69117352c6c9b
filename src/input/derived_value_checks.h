// Checks of what the run derives from the input values, once every value has been found
// of a usable size as typed and within its rule (physical_value_checks.h), so that a value
// beyond its sizes is named by that one rule. A value that makes a derived quantity too
// large or too small to be represented as a finite number (an overflow, or a division by a
// number below the smallest normal one) stops the run with input error 93, which names
// the item and prints its input value. Each check runs where its values are first derived,
// before any of them is written to the report or used by a model, so that no result of
// the run is ever an infinite or undefined number. The checks of the geometry of the
// sections have files of their own (elastic_section_checks.h, section_geometry_checks.h),
// as do those of the depths of the soil layers (layer_depth_checks.h) and of the buckling
// controls (buckling_controls.h).
#pragma once

#include <cstdint>
#include <string_view>

namespace tarno {

// At the END line: a pile too short or too long for the fourth power of its increments
// (a 500th of the pile at the finest) to be a usable divisor of the finite differences.
// False when the run has stopped.
bool Check_Pile_Increments();

// Input error 93 for a quantity that the soil models derived from the properties of soil
// layer c and came out not finite (an integral of the layering correction, a p-y curve):
// names the quantity, the layer and its most extreme property (the one farthest from
// ordinary sizes, in orders of magnitude; the unit weights of the layers above count, as
// the vertical stress sums them), in the units of the analysis. Called where the
// quantity is formed, before it is stored or printed.
void Stop_Soil_Value_Not_Finite(int32_t c, std::string_view quantity);

}  // namespace tarno
