// The SOIL LAYERS block: per layer its p-y criterion, its depths and the soil or rock
// properties at its top and bottom.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/soil_keywords.h"

namespace tarno {

// Fills the layers, the soil property points (two per layer) and the user p-y curves,
// the layer count and the ground surface depth. The values are stored as given; the unit
// conversion comes later.
void Read_Soil_Layers_Block();

// What distinguishes the SOIL LAYERS block of the current format from that of its
// earlier generations; every other line is read alike.
struct SoilLayersGrammar {
  // Criterion indices 1 to last_criterion are read; any other index stops the run with
  // input error 92, which gives allowed_criteria as the allowed range.
  int32_t last_criterion;
  std::string_view allowed_criteria;
  // Input error 61 for a top layer that lies wholly above the pile head.
  bool check_top_layer;
  // The rock lines of the earlier generations: the fifth value of a "WeakRock" line is
  // its eps50 (not k_rm); a "MassRock" line holds unit weight, qu, rock type, GSI and
  // Poisson's ratio, each line for its own point (no moduli, nothing copied from the top).
  bool earlier_rock_lines;
};

void Read_Soil_Layers(const SoilLayersGrammar& grammar);

}  // namespace tarno
