// Geometry under the section slices: turning point lists to the loading direction,
// areas of a polygon below a horizontal line and between two lines (by clipping), the
// area of a circular segment and the slice that holds a height. Lengths are those of the
// section (inches or metres).
#pragma once

#include <cstdint>

#include "model/polygon_block.h"

namespace tarno {

// Clears the target, then turns points 1..count of the source with the section's
// rotation matrix.
void Rotate_Polygon(const PolygonBlock& source, PolygonBlock& target, int32_t count);

// Lowest and highest y of points 1..count (both the first point's y below two points).
void Find_Polygon_Y_Range(const PolygonBlock& block, int32_t count, double& lowest, double& highest);

// Area of the part of the polygon at or below the line y = line_y. The second form takes
// the coordinates as two lists.
double fn_Polygon_Area_Below_Line(const PolygonBlock& block, int32_t count, double line_y);
double fn_Polygon_Area_Below_Line(const PolygonCoords& x, const PolygonCoords& y, int32_t count,
                                  double line_y);

// Area of the polygon between the lines lower_y and upper_y.
double fn_Polygon_Strip_Area(const PolygonBlock& block, int32_t count, double lower_y, double upper_y);

// One step of clipping against the half-plane y <= line_y: the edge from point a to
// point b adds its part below the line to the output. below(k) is 1 for points at or
// below the line. The second form takes the coordinates as two lists.
void Clip_Polygon_Edge(const PolygonBlock& block, PolygonBlock& output, int32_t a, int32_t b,
                       int32_t& output_count, const Table1<int32_t, kMaxPolygonPoints>& below,
                       double line_y);
void Clip_Polygon_Edge(const PolygonCoords& x, const PolygonCoords& y, PolygonBlock& output,
                       int32_t a, int32_t b, int32_t& output_count,
                       const Table1<int32_t, kMaxPolygonPoints>& below, double line_y);

// Area of the part of a circle of diameter d within the distance h below its top.
double fn_Circular_Segment_Area(double d, double h);

// Half-angle of a circular segment from c = 1 - h / (d/2); c is clamped to -1..1 when it
// lies outside, and written back.
double fn_Clamped_Arccos(double& c);

// The slice whose upper boundary is at or above y and whose lower boundary is below it;
// the last slice when none is.
int32_t fn_FindSliceY(double y);

// Shoelace area of the whole polygon; 0 below 3 points or above the number of slices.
double fn_Polygon_Area(const PolygonBlock& block, int32_t count);

}  // namespace tarno
