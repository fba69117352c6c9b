// What the moment-curvature computation writes to the report, the plot data file and the
// moment-curvature files, as the calls it makes at each point of the computation. The
// computation calls them in order; their layouts belong to the section report.
#pragma once

#include <cstdint>

namespace tarno {

// The concrete properties block of the section (not for the steel pipe).
void Write_Concrete_Properties();

// The definitions of the run messages C, Y, T and Z of the results rows (mode 1).
void Write_Run_Message_Definitions(int32_t mode);

// The thrust line of the current thrust and the heading of its results table with the
// column selection that the results rows use (mode 1).
void Write_Moment_Curvature_Heading(int32_t mode);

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

// The results rows of curve j, one per point.
void Write_Moment_Curvature_Rows(int32_t j);

// The report's warning that curve j ran to the largest number of points.
void Write_Too_Many_Points_Warning(int32_t j);

// The plot records of curve j of section s and its moment-curvature file, once the curve
// is in the run's moment-curvature table.
void Write_Moment_Curvature_Curve_Output(int32_t s, int32_t j);

// The summary of the nominal moment capacities of the section's curves and, for concrete
// sections, the factored capacities.
void Write_Moment_Capacity_Summary();

}  // namespace tarno
