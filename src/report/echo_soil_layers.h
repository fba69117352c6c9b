// The soil and rock layering chapter of the input echo, with the Hoek-Brown rock types and
// the summary table of input soil properties.
#pragma once

namespace tarno {

void Echo_Soil_Layers();

}  // namespace tarno
