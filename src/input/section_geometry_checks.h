// The checks of the sections of the section analysis (types 0 to 10): geometry that no
// pile can have, and magnitudes that cannot be represented as numbers.
#pragma once

#include <array>
#include <cstdint>

#include "model/pile_section.h"

namespace tarno {

// The outline of an octagonal pile (types 9 and 10, its half-side 0.2071 times the width)
// or of a square one with a corner chamfer other than 0 (types 7 and 8): eight points,
// counterclockwise from the bottom right, (a, -h), (h, -a), (h, a), (a, h), (-a, h),
// (-h, a), (-h, -a), (-a, -h) for the half-width h. No points for the other sections.
struct SectionOutline {
  int32_t points = 0;
  std::array<double, 8> x{}, y{};
};
SectionOutline Polygon_Outline(const PileSection& sec);

// At the END line, for every section of types 0 to 10 that the input describes, input
// error 93 for what leaves no room for the bars, strands or core the section holds: a
// casing wall of half the outside diameter or more around a core or bars; strands on a
// square (patterns 1 and 2) whose square has no positive half-side. Then the bars or
// strands where the section analysis places them (a bar circle in the casing of a shaft
// and shifted by its cage offset, the other bars and the strands as the input's reading
// placed them): the first whose body crosses a boundary of the concrete that holds it
// (an outside face, the casing's inside face, the core, the void) and the two whose
// bodies lie closest, if they overlap (on a circle, with the most bundles of that bar
// that fit); each by more than the clear spacing of bars that touch. The bars of one
// bundle are placed touching and are not compared. What the placement or the size rule
// refuses, and dimensions that the section pass refuses, are left to them.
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
