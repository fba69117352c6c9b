// The check of the depths of the soil layers at the END line of the input file.
#pragma once

namespace tarno {

// The soil properties are interpolated between the depths of each layer's top and bottom,
// and the strength at an interface is found by matching a depth with the bottom of one
// layer and the top of the next, both within a tolerance of 1e-6 in the units of the
// analysis (inches in US customary runs, metres in SI runs). Layer by layer, from the
// first, this checks, in that order:
// - the layer's own thickness: its bottom must lie below its top by more than the
//   tolerance (a layer of no, of negative or of vanishing thickness has no line to
//   interpolate on);
// - its top as given against the bottom of the layer above: it must not lie above that
//   bottom by more than the tolerance (the two layers would overlap, and the run would
//   take the upper layer's bottom as the lower one's top while the lower one's properties
//   start at its own).
// A gap between two layers is accepted: the layer below begins at the bottom of the layer
// above. The first layer that fails stops the run with input error 93, which names the
// layer (or the two layers) and the depths in the units of the input, feet or metres,
// with digits enough to tell the two depths apart.
// Only the layers of this call's input are checked (the count of an earlier call's layers
// outlives an input without the block, their depths do not). Called once the depths are
// known to be finite in the units of the analysis, before anything is computed from them.
// False when the run has stopped.
bool Check_Soil_Layer_Depths();

}  // namespace tarno
