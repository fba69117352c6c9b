// Placement of reinforcing bars on a circle and of prestressing strands on a square.
// Coordinates are measured from the centre of the section, x across, y in the direction
// of bending, in the section's length unit.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "model/pile_section.h"
#include "model/table.h"

namespace tarno {

using BarCoordinates = Table1<double, kMaxBars>;

// The clear spacing of two bars that touch, to within which bars count as touching and
// not as overlapping (inches or metres): the spacing searches of the report and the
// checks of the bar and strand layouts share it.
inline constexpr double kTouchingBars = 0.0001;

// Places nb bundles of m bars each (1 to 3) equally spaced on the circle of radius
// (D - db)/2 - c, bundle 1 on the positive x axis and the others counterclockwise, and
// fills X and Y of all nb * m bars. A bar diameter above 100 in magnitude is taken as 0
// and written back. Status true when the bars are placed.
//
// Bad data are runtime errors 39 to 44: each writes its block to the report and stores
// 200 + n in the error number (without the stop line of Stop_On_Error), in this
// order: 39 (db > D), 40 (D <= 0), 41 (c <= 0), 42 (nb outside 1..300, or more than 300
// bars in all), 43 (m outside 1..3), 44 (radius <= 0). The first that applies stops the
// placement: no second block is written and no bar is placed. On any error X and Y are
// left as they were and the status is false. Each block names the current section
// (g_Pile.i_Current_Section) and the values that make its error; holder names the
// diameter D ("the diameter of the shaft", "the inside diameter of the casing", ...).
void Compute_Circular_Bar_Positions(BarCoordinates& X, BarCoordinates& Y, double D, double c, double& db,
                                    int32_t nb, int32_t m, bool& status,
                                    std::string_view holder = "the diameter of the section");

// Places the bars as Compute_Circular_Bar_Positions does with the same data, without its
// errors or its write-back of the bar diameter: false, with X and Y as they were, for
// data that it refuses.
bool Place_Circle_Bars(BarCoordinates& X, BarCoordinates& Y, double D, double c, double db, int32_t nb, int32_t m);

// The diameter of the bars that Compute_Circular_Bar_Positions places for the bar
// diameter db (above 100 in magnitude it is taken as 0).
double Placed_Bar_Diameter(double db);

// The clear spacing of neighbouring bundles of the circle that
// Compute_Circular_Bar_Positions places with the same data: the centre distance of bars 1
// and 2 (single bars), 2 and 3 (pairs) or 2 and 4 (bundles of three) less the bar
// diameter, from the same positions. Nothing for a circle of one bundle, or for data that
// the placement refuses.
std::optional<double> Circle_Bundle_Spacing(double D, double c, double db, int32_t nb, int32_t m);

// The diameter in which a section's bar circle is placed: the inside diameter of the
// casing of types 2 and 3, else the section's diameter.
double Bar_Circle_Diameter(const PileSection& sec);

// Place n strands on the square of half-side a = (B - ds)/2 - c: the bottom side from
// left to right, the right side upwards, the top side from right to left and the left
// side downwards, the bottom and top sides with their corners; for n mod 4 = 1 or 3 the
// last strand goes to the centre. Pattern 1 puts the extra strands of n mod 4 = 2 or 3 on
// the bottom and top sides, pattern 2 on the right and left sides. They report nothing.
// The layouts need 4 to 300 strands: with any other count nothing is placed and the
// status is false (the strand reader refuses such counts first).
void Autoposition_Strands_Pattern1(BarCoordinates& X, BarCoordinates& Y, double B, double c, double ds, int32_t n,
                                   bool& status);
void Autoposition_Strands_Pattern2(BarCoordinates& X, BarCoordinates& Y, double B, double c, double ds, int32_t n,
                                   bool& status);

}  // namespace tarno
