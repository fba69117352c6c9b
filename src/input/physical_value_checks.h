// The check, at the END line of the input file, of the values that no pile, section or
// soil can have.
#pragma once

namespace tarno {

// Every value that the section's type or the layer's p-y criterion reads, as the input
// gives it, one kind of value after another:
// - sections: a length, a dimension (depth, width of an elastic H-pile, pole diameter),
//   a flange or web thickness, an area or a moment of inertia, a yield stress or an
//   elastic modulus (of the bars, the casing, the core, the pipe or an elastic section),
//   and the diameter and area of each bar, must be greater than 0. The bottom area or
//   moment of inertia of a tapered rectangular, circular or pipe section may be given as
//   0: the pile properties then derive it from the section's dimensions.
// - soil layers: a cohesion (of the clay and cemented criteria), an effective unit
//   weight (of a layer whose criterion, or the criterion of a layer below it, reads the
//   average unit weight from the ground surface) and a strain eps50 must be 0 or more; 0
//   keeps its meaning in each criterion (no cohesion, a default eps50).
// Values that others check already are left to them, so that their messages stay: the
// outside dimensions that make the pile's width (input error 27), the walls, cores,
// voids and chamfers of the section analysis, the wall of an elastic pipe, the plastic
// moments, and the rock strengths and moduli. The strands take their diameters, areas
// and strengths from the strand table.
// The first value that fails stops the run with input error 93, which names the section
// or the layer, the item and the value in the units of the input. False when the run has
// stopped.
bool Check_Physical_Values();

}  // namespace tarno
