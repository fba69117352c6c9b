// The checks of the sections of the section analysis (types 0 to 10): geometry that no
// pile can have, and magnitudes that cannot be represented as numbers.
#pragma once


namespace tarno {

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
