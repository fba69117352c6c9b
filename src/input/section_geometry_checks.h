// The checks of the sections of the section analysis (types 0 to 10): geometry that no
// pile can have, and magnitudes that cannot be represented as numbers.
#pragma once

namespace tarno {

// At the END line, for every section of types 0 to 10 that the input describes, input
// error 93 for what leaves no room for the bars, strands or core the section holds: a
// casing wall of half the outside diameter or more around a core or bars; bundles of a
// bar circle, or strands on a circle, that overlap their neighbours (the clear spacing of
// neighbouring bundles, as the section's dimension block prints it, below 0 by more than
// the spacing of bars that touch), with the most of them that fit; strands on a square
// (patterns 1 and 2) whose square has no positive half-side, or two of which lie closer
// than a strand's diameter. Bars of one bundle that touch, and bars and strands placed
// by their coordinates, are left to the section pass.
void Check_Bars_And_Strands_Fit();

// The section analysis of the current section (types 0 to 10) checks the geometry that
// no pile can have in two steps. First, before anything is placed in it: an outside
// dimension that is not positive, a casing or pipe wall of no thickness or thicker than
// half the diameter, a core that does not fit inside its casing, a corner chamfer
// outside 0 to half the width.
void Check_Section_Dimensions();

// Then, once the working set is filled and before any block of the section is written:
// a void that does not fit inside the section, a bar or strand whose centre lies outside
// the section's concrete (outside the section, in the casing's wall, inside a core or in
// a void) and bars of a larger total area than the section; and the magnitudes: every
// dimension, area and material value usable as a divisor, and the bounds of the
// section's areas, inertias, capacities, stiffnesses, yield strains and prestress
// finite.
void Check_Section_Values();

}  // namespace tarno
