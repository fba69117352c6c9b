// The checks of the depths of the soil layers, of the tables that the run interpolates in
// depth and of where the soil and those tables lie along the pile, at the END line of the
// input file.
#pragma once

#include <string>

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

// The run interpolates the p- and y-multipliers of GROUP EFFECT FACTORS, the soil
// movements of SOIL MOVEMENTS and the distributed loads of LOADING and of the LRFD load
// groups between their rows or points, taken as given in the order of depth from the top
// down; two at one depth make a step. A table given out of that order would be echoed and
// then not used as given (the lookups take the first and the last depth for the ends of
// the table). So, in the order of the blocks, for every table that the run reads (the
// multipliers with UsePYModifiers YES, each soil movement profile and each distributed
// load of LOADING that the options apply, each LRFD load group with points):
// - a row or point whose depth lies above that of the one before stops the run;
// - in a full analysis, a table that covers no length of the pile stops the run: its
//   deepest entry at or above the pile head, its shallowest at or below the pile tip, or
//   all its entries at one depth (a single one among them). A distributed load there acts
//   on nothing, soil movements move the soil at no node, and multipliers leave 1 at every
//   node. The loads are read along the pile (the tip at the pile length), the multipliers
//   and the movements at the vertical depth (fn_Pile_Tip_Vertical_Depth).
// Before them, in a full analysis, a soil profile (of this input's SOIL LAYERS) whose
// first layer begins at or below the pile tip's vertical depth, at which the nodes take
// their layers, leaves the pile without soil along it and stops the run.
// (The pile of a full analysis: one without sections, of no length, is another check's.)
// Depths are compared as the run takes them, and an entry at the head or the tip within a
// few units in the last place (fn_Within_Last_Place) lies on it; each stop is input error
// 93, which names the block, the rows or points (or the table, with its load case, or the
// first layer) and their depths and those of the pile in the units of the input. Called
// once the values and the switches have been checked. False when the run has stopped.
bool Check_Depth_Tables();

// What follows the vertical depth of the pile tip in a message under a batter: the tip's
// depth along the pile and the batter, " (70.000000 ft along the pile at a batter of
// 30.000000 degrees)", in the units of the input; nothing without a batter.
std::string Tip_Along_Pile_Note();

}  // namespace tarno
