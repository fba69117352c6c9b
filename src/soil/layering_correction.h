// The layering correction: the equivalent depth of the top of every layer that lies below
// other soil. A layer's shallow-failure resistance depends on its depth; its equivalent
// top depth E is the depth at which the layer's own ultimate resistance, integrated from
// the ground surface down to E, equals the resistance integral F0 of all the layers above
// it. The p-y models of the soft and stiff clays, the two sands and cemented c-phi soil
// then take E plus the depth into the layer in place of the true depth.
#pragma once

#include <cstdint>

namespace tarno {

// Once per run, after the section pass and before the load cases, with the layers chained
// and the input in internal units. Fills rd_Equiv_Top_Depth, rd_F0_Integral,
// rd_F1_Integral, b_Same_Type_As_Above and b_Rock_Or_Below_Rock of every layer and writes
// the report table "Layering Correction Equivalent Depths of Soil & Rock Layers" (none
// with a single layer). A property function that stops the run ends it here, leaving the
// remaining layers as they are; the caller tests Failed().
void Compute_Layering_Equivalent_Depths();

// The equivalent top depth of a "Sand" or an "API Sand" layer c >= 2 from rd_F0_Integral(c)
// (the searches of the other criteria are parts of the driver).
void Compute_Equivalent_Depth_Sand(int32_t c);
void Compute_Equivalent_Depth_APISand(int32_t c);

}  // namespace tarno
