// Axial capacities of the section under analysis, its strand details, and the standard
// bar diameters.
#pragma once

namespace tarno {

// The sum of the areas of the working bars.
double Sum_Working_Bar_Areas();

// Nominal axial compression capacity of a concrete section with bars, a cased shaft or a
// steel pipe, with its report lines.
void Compute_Axial_Capacity();

// The concrete constants of the capacities, the tensile load that cracks the concrete and
// the nominal axial tensile capacity, with their report lines.
void Compute_Tensile_Capacities();

// Completes the working set of a prestressed section with its strands and writes the
// strand block.
void Write_Strand_Details();

// Diameter of a standard bar of the given area (inches and square inches); a bar of no
// standard area gets the diameter of a circle of that area.
void Compute_Bar_Diameter_From_Area(double area, double& diameter);

}  // namespace tarno
