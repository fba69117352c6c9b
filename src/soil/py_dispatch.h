// The p-y passes: every caller that evaluates the soil springs layer by layer goes
// through one chain. A pass sets each layer's node range, runs the model of the layer's
// keyword (the table of soil/py_models.h) and keeps the below-rock bookkeeping:
//   - a layer that holds no node is skipped (no call, no marking, no counting);
//   - after a soil-class model the layer is marked below rock when a rock-class layer
//     came before it; after a rock-class model likewise, and the rock count grows;
//   - a user-curve layer and a layer without a model are neither marked nor counted;
//   - a model that sets the error number ends the pass at once, without marking or
//     counting its layer: no later layer is evaluated.
// Marks are only ever set here, never cleared.
#pragma once

#include <cstdint>

namespace tarno {

// The starting modulus of a node at or below the ground surface, before any p-y curve
// has been evaluated.
inline constexpr double kStartingSoilModulus = 50000.0;

// Every layer's model in compute mode. Pass 1 (the evaluation before a solution loop)
// then replaces every modulus that is not a number by 0; infinite moduli stay.
void Compute_PY_All_Layers(int32_t pass);

// The pass of the load-case iteration between two solutions: the same chain, without
// the clean-up of moduli that are not a number.
void Compute_PY_Iteration_Pass();

// Which rock models the starting pass runs.
enum class StartingRockModels { VuggyAndMassiveRock, VuggyOnly };

// The starting moduli before the first solution of a case (or of a driver's step): for
// every node k in turn, 0 above the ground surface and kStartingSoilModulus at or below
// it, then the model of every "Vuggy LS" (and "MassRock") layer that holds nodes, with
// all of the layer's nodes, so that each such model runs once per pile node. The rock
// count is not reset here; the next full pass resets it.
void Set_Starting_Soil_Moduli(StartingRockModels models);

// Print mode (ib_PrintPYCurves set by the caller): the model of every layer that holds
// printed-depth slots, with the layer's slots as its range and a rock count of 1 when the
// layer is marked below rock, else 0; three empty report lines after each such layer.
void Compute_PY_Printed_Curves();

}  // namespace tarno
