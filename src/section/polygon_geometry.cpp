/*
 * Computes areas of section polygons, and of circular segments, cut by horizontal lines for
 * slicing the section. A polygon is clipped edge by edge to its part at or below a line, and the
 * result goes into the shared scratch g_PolygonClip. A repeated closing point and near-duplicate
 * points are then dropped, and the shoelace sum gives the signed area. A strip between two lines
 * is the difference of two such areas. Both point layouts, a PolygonBlock and a pair of coordinate
 * lists, go through the same templates by way of CoordLists, and points are numbered from 1.
 */
#include "section/polygon_geometry.h"

#include <cmath>

#include "core/angles.h"
#include "model/section_slices.h"
#include "model/section_working_set.h"

namespace tarno {
namespace {

// Coordinates given as two lists, read like a block.
struct CoordLists {
  // The references point at the caller's lists, so a CoordLists must not outlive them.
  const PolygonCoords& x;
  const PolygonCoords& y;
  double X(long k) const { return x(k); }
  double Y(long k) const { return y(k); }
};

// Squared distance below which two clipped points count as one (1e-4 length units).
constexpr double kDuplicateDistance2 = 1e-8;

void Add_Clipped_Point(PolygonBlock& output, int32_t& count, double x, double y) {
  // The count rises even past the block's size, so the caller can see the overflow.
  ++count;
  if (count > kMaxPolygonPoints) return;  // the block is full: the area will be refused
  output.X(count) = x;
  output.Y(count) = y;
}

template <class Points>
void Clip_Edge(const Points& p, PolygonBlock& output, int32_t a, int32_t b, int32_t& count,
               const Table1<int32_t, kMaxPolygonPoints>& below, double line_y) {
  const bool a_below = below(a) != 0;
  const bool b_below = below(b) != 0;
  if (!a_below && !b_below) return;
  // This is called only when exactly one end is below, so the ends' y differ; a vertical edge is
  // handled first, which keeps the slope's denominator nonzero.
  auto crossing_x = [&]() {
    const double xa = p.X(a), xb = p.X(b);
    if (xa == xb) return xa;
    return xa + (line_y - p.Y(a)) / ((p.Y(b) - p.Y(a)) / (xb - xa));
  };
  // An edge's start point is added only for the first kept edge, because later edges start at the
  // point the previous edge already added.
  if (a_below && b_below) {
    if (count == 0) Add_Clipped_Point(output, count, p.X(a), p.Y(a));
    Add_Clipped_Point(output, count, p.X(b), p.Y(b));
  } else if (a_below) {
    if (count == 0) Add_Clipped_Point(output, count, p.X(a), p.Y(a));
    Add_Clipped_Point(output, count, crossing_x(), line_y);
  } else {
    Add_Clipped_Point(output, count, crossing_x(), line_y);
    Add_Clipped_Point(output, count, p.X(b), p.Y(b));
  }
}

// Removes clipped point j, moving the later points up one place.
void Remove_Clipped_Point(PolygonBlock& out, int32_t& count, int32_t j) {
  for (int32_t m = j; m < count; ++m) {
    out.X(m) = out.X(m + 1);
    out.Y(m) = out.Y(m + 1);
  }
  --count;
}

// Cyclic shoelace sum of points 1..count, halved.
double Shoelace_Area(const PolygonBlock& p, int32_t count) {
  double sum = 0;
  for (int32_t k = 1; k <= count; ++k) {
    const int32_t next = k == count ? 1 : k + 1;
    sum += p.X(k) * p.Y(next) - p.X(next) * p.Y(k);
  }
  return 0.5 * sum;
}

template <class Points>
double Area_Below_Line(const Points& p, int32_t count, double line_y) {
  if (count < 1 || count > kMaxPolygonPoints) return 0.0;
  PolygonClipScratch& clip = g_PolygonClip;
  // A point on the line counts as below.
  for (int32_t k = 1; k <= count; ++k) clip.i_Point_Below_Line(k) = p.Y(k) <= line_y ? 1 : 0;
  int32_t m = 0;
  for (int32_t k = 1; k < count; ++k)
    Clip_Edge(p, clip.rd_Clipped, k, k + 1, m, clip.i_Point_Below_Line, line_y);
  Clip_Edge(p, clip.rd_Clipped, count, 1, m, clip.i_Point_Below_Line, line_y);
  clip.i_Clipped_Points = m;
  if (m > kMaxPolygonPoints) return 0.0;  // more points than any slice polygon can have
  PolygonBlock& out = clip.rd_Clipped;
  // The closing edge can end on point 1 again, and that copy is dropped.
  if (m > 1 && out.X(m) == out.X(1) && out.Y(m) == out.Y(1)) --m;
  // Each point removes the later points within 1e-4 of it, so the first point of a cluster stays.
  for (int32_t i = 1; i <= m; ++i) {
    for (int32_t j = i + 1; j <= m;) {
      const double dx = out.X(j) - out.X(i), dy = out.Y(j) - out.Y(i);
      if (dx * dx + dy * dy < kDuplicateDistance2)
        Remove_Clipped_Point(out, m, j);
      else
        ++j;
    }
  }
  clip.i_Clipped_Points = m;
  // Two points or fewer bound no area, and more points than the run's slice count are refused.
  if (m <= 2 || m > g_SectionWork.i_Number_of_Slices) return 0.0;
  // The area is signed: positive when the points run counter-clockwise.
  return Shoelace_Area(out, m);
}

}  // namespace

void Rotate_Polygon(const PolygonBlock& source, PolygonBlock& target, int32_t count) {
  // Points beyond count stay zero. The matrix is read by columns: x' = r(1)x + r(3)y, y' = r(2)x +
  // r(4)y.
  target.fill(0.0);
  const auto& r = g_SectionWork.rd_Rotation_Matrix;
  const int32_t n = count < kMaxPolygonPoints ? count : kMaxPolygonPoints;
  for (int32_t k = 1; k <= n; ++k) {
    target.X(k) = r(1) * source.X(k) + r(3) * source.Y(k);
    target.Y(k) = r(2) * source.X(k) + r(4) * source.Y(k);
  }
}

void Find_Polygon_Y_Range(const PolygonBlock& block, int32_t count, double& lowest, double& highest) {
  // Point 1 is read whatever count is.
  lowest = highest = block.Y(1);
  const int32_t n = count < kMaxPolygonPoints ? count : kMaxPolygonPoints;
  for (int32_t k = 2; k <= n; ++k) {
    if (block.Y(k) < lowest) lowest = block.Y(k);
    if (block.Y(k) > highest) highest = block.Y(k);
  }
}

double fn_Polygon_Area_Below_Line(const PolygonBlock& block, int32_t count, double line_y) {
  return Area_Below_Line(block, count, line_y);
}

double fn_Polygon_Area_Below_Line(const PolygonCoords& x, const PolygonCoords& y, int32_t count,
                                  double line_y) {
  return Area_Below_Line(CoordLists{x, y}, count, line_y);
}

// With lower_y below upper_y, a counter-clockwise polygon gives a non-negative strip.
double fn_Polygon_Strip_Area(const PolygonBlock& block, int32_t count, double lower_y, double upper_y) {
  return fn_Polygon_Area_Below_Line(block, count, upper_y) -
         fn_Polygon_Area_Below_Line(block, count, lower_y);
}

void Clip_Polygon_Edge(const PolygonBlock& block, PolygonBlock& output, int32_t a, int32_t b,
                       int32_t& output_count, const Table1<int32_t, kMaxPolygonPoints>& below,
                       double line_y) {
  Clip_Edge(block, output, a, b, output_count, below, line_y);
}

void Clip_Polygon_Edge(const PolygonCoords& x, const PolygonCoords& y, PolygonBlock& output,
                       int32_t a, int32_t b, int32_t& output_count,
                       const Table1<int32_t, kMaxPolygonPoints>& below, double line_y) {
  Clip_Edge(CoordLists{x, y}, output, a, b, output_count, below, line_y);
}

// Gives arccos through atan, and clamps a c outside [-1, 1] to ±1, written back. For c = 0.5,
// atan(0.866/0.5) = π/3; for c = -0.5, atan(-1.732) + π = 2π/3; for |c| below 1e-12, π/2.
double fn_Clamped_Arccos(double& c) {
  if (std::fabs(c) > 1.0) {
    if (c > 0.99) c = 1.0;
    if (c < -0.99) c = -1.0;
  }
  if (std::fabs(c) < 1e-12) return 0.5 * kPi;
  const double s = std::sqrt(std::fabs(1.0 - c * c));
  if (c > 0) return std::atan(s / c);
  return std::atan(s / c) + kPi;
}

double fn_Circular_Segment_Area(double d, double h) {
  // A circle without extent has no area (and no centre to measure h from).
  if (!(d > 0)) return 0.0;
  // c is the cosine of the half-angle phi at the centre, for radius d/2. For h = d/2, c = 0, phi =
  // π/2 and the area is πd²/8, half the circle.
  double c = 1.0 - h / (0.5 * d);
  const double phi = fn_Clamped_Arccos(c);
  return d * d / 8.0 * (2.0 * phi - std::sin(2.0 * phi));
}

// Slice r holds a y at or below SliceY(r) and above SliceY(r + 1), so slice tops fall as r rises;
// a y outside every slice gives the last slice.
int32_t fn_FindSliceY(double y) {
  const auto& slice_y = g_Slices.SliceY;
  for (int32_t r = 1; r <= kNumberOfSlices; ++r)
    if (slice_y(r) >= y && y > slice_y(r + 1)) return r;
  return kNumberOfSlices;
}

double fn_Polygon_Area(const PolygonBlock& block, int32_t count) {
  // The same point limits apply as for the clipped area.
  if (count < 3 || count > g_SectionWork.i_Number_of_Slices) return 0.0;
  return Shoelace_Area(block, count);
}

}  // namespace tarno
