// The SOIL LAYERS block: per layer its p-y criterion, its depths and the soil or rock
// properties at its top and bottom.
#pragma once

namespace tarno {

// Fills the layers, the soil property points (two per layer) and the user p-y curves,
// the layer count and the ground surface depth. The values are stored as given; the unit
// conversion comes later.
void Read_Soil_Layers_Block();

}  // namespace tarno
