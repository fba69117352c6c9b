// The soil and rock layering chapter of the input echo, with the Hoek-Brown rock types and
// the summary table of input soil properties.
#pragma once

#include <cstdint>
#include <string>

namespace tarno {

void Echo_Soil_Layers();

// The line of a massive-rock layer's block that names rock type code t (1..71) and the
// Hoek-Brown constant mi that the layer takes from it; empty for any other code.
std::string Rock_Type_Line(int32_t t, double mi);

}  // namespace tarno
