// What the moment-curvature computation writes about the axial thrusts and the curves of
// a section: its report blocks, its plot records and one moment-curvature report file per
// curve, and the interpolation of the factored capacity table.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/section_curves.h"

namespace tarno {

// Bending-properties-only run: the notice that thrusts outside the section's axial
// capacities were left out (when some_dropped), the "Input Axial Thrust Forces" block
// with the count kept, and for section 1 the plot record of that count.
void Write_EI_Only_Thrust_Count(bool some_dropped);

// Lateral-analysis run: the count line of the thrusts from the LRFD or the conventional
// pile-head loadings, and for section 1 its plot record.
void Write_LRFD_Thrust_Count();
void Write_Conventional_Thrust_Count();

// The table of the section's thrusts.
void Write_Axial_Thrust_Table();

// The results rows of curve j, one per point, in the columns of the table heading.
void Write_Moment_Curvature_Rows(int32_t j);

// The report's warning that curve j ran to the largest number of points.
void Write_Too_Many_Points_Warning(int32_t j);

// The plot records of curve j of section s and its moment-curvature report file, once the
// curve is in the run's moment-curvature table, with the stiffness of each point from the
// section's own curves (the table keeps that of the first point alone). The file is the
// next entry of the names list (a running count over the run's curves). A curve with a
// blank name gets no file, and the report and the run-message file say so; so does a
// curve beyond the list, whose section says it once for all its curves beyond the list,
// with a warning for each of them when the list holds the most names that a run reads. A
// name that is one of the run files, or a file that cannot be opened or written, stops
// with runtime error 7.
void Write_Moment_Curvature_Curve_Output(int32_t s, int32_t j);

// The plot record of point i of curve j of section s: its moment, EI and curvature in
// table units, then the label and "s, AxLd#=j, CurvPnt#=i".
void Write_Curve_Point_Record(std::string_view label, int32_t s, int32_t j, int32_t i, double moment, double ei,
                              double curvature);

// The summary of the nominal moment capacities of the section's curves and, for concrete
// sections, the factored capacities with their bending stiffness.
void Write_Moment_Capacity_Summary();

// y at x along row j of the tables xt, yt (their first n points, x rising): linear
// between the two points that bracket x, and below the first point along the first
// segment; from the last segment on, the last y. With fewer than two points the first y
// (0 when there is none); two equal bracketing x give the y of the first.
void Interpolate_Section_Curve(int32_t j, double x, double& y, const CurveTable& xt, const CurveTable& yt, int32_t n);

}  // namespace tarno
