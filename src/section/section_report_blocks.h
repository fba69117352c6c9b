// Report blocks around the bending results of a section: the bar table with the smallest
// bar spacing, the concrete properties, the heading of the moment-curvature table with its
// column selection, and the legend of the run messages.
#pragma once

#include <cstdint>

namespace tarno {

// "Reinforcing Bar Dimensions and Positions Used in Computations" for the working bars,
// with the smallest clear spacing between two bars and its ratio to the aggregate size.
void Write_Rebar_Positions();

// The smallest clear spacing (centre distance less half the two diameters) above 0.0001
// between two working bars, and the pair (i the bar searched from, j its partner). With
// fewer than two bars: 0 and i = j = the number of bars; when no pair is farther apart
// than 0.0001: the spacing of bars 1 and 2.
void Compute_Min_Bar_Spacing(double& spacing, int32_t& i, int32_t& j);

// "Concrete Properties:" of the current section (nothing for the steel pipe).
void Write_Concrete_Properties();

// Unless the report is a summary: for mode 0 or 1 the line of the current thrust, then
// the column selection of the results table (narrow or wide report, by shape and steel
// model) and its four heading rows.
void Write_Moment_Curvature_Heading(int32_t mode);

// The title, unit and rule rows of the selected columns.
void Write_Moment_Curvature_Columns();

// The definitions of the run messages C, Y, T and Z (the steel pipe: Y only), for kind 1
// and unless the report is a summary.
void Write_Run_Message_Definitions(int32_t kind);

// "Pile Section Type = " and the name of the section shape.
void Write_Pile_Section_Type();

}  // namespace tarno
