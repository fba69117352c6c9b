// Areas by material of the 100 slices of the section under analysis, and the depths of
// the slice centres. The slice boundaries are set by the section set-up before.
#pragma once

#include <cstdint>

namespace tarno {

// Fills every area column for the current section shape.
void Compute_Section_Slice_Areas();

// The material steps: bars or strands, the casing ring, an embedded H-pile, and void or
// core number v (1-based).
void Compute_Rebar_Slice_Areas();
void Compute_Casing_Slice_Areas();
void Compute_HP_Slice_Areas();
void Compute_Core_Slice_Areas(int32_t v);

// Main concrete of a full circle of the section depth.
void Compute_Circular_Slice_Areas();

// Depth of each slice centre below the compression edge.
void Compute_Slice_Mid_Depths();

// The totals of the concrete and bar columns.
void Sum_Slice_Areas();

// Clears the confined-core areas.
void Clear_Confined_Core_Areas();

// Writes the totals of the area columns to the report.
void Write_Slice_Area_Totals();

}  // namespace tarno
