// The block of dimensions, materials and derived areas that opens the report of every
// section of types 0 to 10, and the bar table of a rectangular pile with input bars.
#pragma once

namespace tarno {

// The dimension block of the current section. bar_area is the sum of the working bar
// areas; bar_spacing the edge-to-edge spacing of a bar circle (types 1 to 3).
void Write_Section_Dimensions(double bar_area, double bar_spacing);

// "Reinforcing Bar Details:" of a rectangular pile whose bars were input one by one.
void Write_Rectangular_Bar_Table();

}  // namespace tarno
