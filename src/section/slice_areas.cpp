/*
 * Splits the section's areas among horizontal slices whose edges SliceY holds, from edge 1 at the
 * top downward. Compute_Section_Slice_Areas chooses the routines by shape. The main concrete comes
 * first, from a rectangle, the rotated outline or a circle. Each embedded element (bars, casing,
 * core or void, H-pile) is then spread into its own column and taken out of the concrete column,
 * so the main concrete must be set first. Circles are spread by differences of circular segment
 * areas measured down from the element's top, and Sum_Slice_Areas totals concrete and rebar at the
 * end.
 */
#include "section/slice_areas.h"

#include <string>

#include "core/angles.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "model/section_slices.h"
#include "model/section_working_set.h"
#include "section/polygon_geometry.h"

namespace tarno {
namespace {

constexpr int32_t n = kNumberOfSlices;

// The slice holding an edge of an embedded element. An edge above the compression edge
// (a bar touching it, a cover of 0, rounding of y + d/2) belongs to slice 1, so the
// element's area stays within the section.
int32_t Slice_Of_Edge(double y) {
  const double top = g_Slices.SliceY(1);
  return fn_FindSliceY(y < top ? y : top);
}

// Adds to column the share of each slice in a circular element of diameter d whose top
// is at top and whose whole area is total: the slices between its first and last follow
// the circle's shape, and the last takes what remains of total. Gives the first and
// last slice touched.
void Spread_Circle(double d, double top, double total, SliceColumn& column, int32_t& first,
                   int32_t& last) {
  // When the whole element lies in one slice, that slice takes all of total.
  const int32_t i1 = Slice_Of_Edge(top);
  const int32_t i2 = Slice_Of_Edge(top - d);
  first = i1;
  last = i2;
  if (i1 >= i2) {
    column(i1) += total;
    return;
  }
  const auto& slice_y = g_Slices.SliceY;
  double above = 0;  // area of the element above the bottom of the previous slice
  for (int32_t k = i1; k < i2; ++k) {
    // s is the element's area above the bottom edge of slice k, so each slice gets the growth
    // since the slice above.
    const double s = fn_Circular_Segment_Area(d, top - slice_y(k + 1));
    column(k) += s - above;
    above = s;
  }
  // The last slice takes total less the geometric area above it, so the column always adds exactly
  // total. Example: a bar with 0.3 of its diameter above one edge gives the upper slice the
  // segment of depth 0.3 and the lower slice the rest of the bar area.
  column(i2) += total - above;
}

// A diameter of 0 or less, such as an inner circle of a wall at least half the diameter, gives no
// area.
double Circle_Area(double d) { return d > 0 ? 0.25 * kPi * d * d : 0.0; }

void Spread_Circle(double d, double top, SliceColumn& column, int32_t& first, int32_t& last) {
  Spread_Circle(d, top, Circle_Area(d), column, first, last);
}

void Subtract_From_Concrete(const SliceColumn& column) {
  for (int32_t k = 1; k <= n; ++k) g_Slices.rd_Concrete_Slice_Area(k) -= column(k);
}

// Main concrete of a rectangle (at loading angle 0) or of the rotated outline polygon.
void Compute_Outline_Slice_Areas(bool rectangle_at_zero_angle) {
  SectionSlices& s = g_Slices;
  const SectionWorkingSet& w = g_SectionWork;
  if (rectangle_at_zero_angle) {
    // Equal strips. Example: 12 x 18 with 100 slices gives 2.16 per slice.
    const double a = w.rd_Depth * w.rd_Width / w.rd_Number_of_Slices;
    for (int32_t k = 1; k <= n; ++k) s.rd_Concrete_Slice_Area(k) = a;
    return;
  }
  // Each slice takes the strip of the turned polygon between its lower edge k + 1 and its upper
  // edge k.
  for (int32_t k = 1; k <= n; ++k)
    s.rd_Concrete_Slice_Area(k) =
        fn_Polygon_Strip_Area(w.rd_Rotated_Outline, w.i_Outline_Points, s.SliceY(k + 1), s.SliceY(k));
}

}  // namespace

void Compute_Circular_Slice_Areas() {
  const double d = g_SectionWork.rd_Depth;
  const double t = g_Slices.rd_Slice_Thickness;
  // Slice k takes the segment of depth k t less that of depth (k - 1) t, measured from the top.
  // This holds because the edges start at depth/2 with t = depth / slices.
  for (int32_t k = 1; k <= n; ++k)
    g_Slices.rd_Concrete_Slice_Area(k) =
        fn_Circular_Segment_Area(d, k * t) - fn_Circular_Segment_Area(d, (k - 1) * t);
}

void Compute_Rebar_Slice_Areas() {
  SectionSlices& s = g_Slices;
  const SectionWorkingSet& w = g_SectionWork;
  s.rd_Rebar_Slice_Area.fill(0.0);
  const int32_t bars = w.i_Work_Number_of_Bars;
  // A negative count leaves the column at zero and the concrete untouched.
  if (bars < 0) return;
  if (bars > kMaxPolygonPoints) {
    // The bar tables hold 300 bars; none is spread.
    Write(report())
        .a("  Error in Compute_Rebar_Slice_Areas - NumBars out of valid range = ")
        .i(bars)
        .a(" (more than ")
        .i(kMaxPolygonPoints)
        .a(" bars)");
  } else {
    for (int32_t b = 1; b <= bars; ++b) {
      const double db = w.rd_Work_Bar_Diameter(b);
      int32_t first = 0, last = 0;
      // The bar's top is its turned centre plus half its diameter. The bar's given area, not its
      // circle, is what gets spread.
      Spread_Circle(db, w.rd_Rotated_Bar.Y(b) + 0.5 * db, w.rd_Work_Bar_Area(b), s.rd_Rebar_Slice_Area,
                    first, last);
    }
  }
  // The rebar column is removed from the concrete even when it stays all zero.
  Subtract_From_Concrete(s.rd_Rebar_Slice_Area);
}

void Compute_Core_Slice_Areas(int32_t v) {
  SectionSlices& s = g_Slices;
  const SectionWorkingSet& w = g_SectionWork;
  s.rd_Core_Slice_Area.fill(0.0);
  s.rd_Inner_Concrete_Slice_Area.fill(0.0);
  const double d = w.rd_Station_Inner_Diameter(v);
  // The void circle is spread first and removed from the concrete. The core column then holds the
  // whole void.
  const double top = w.rd_Rotated_Void.Y(v) + 0.5 * d;
  Spread_Circle(d, top, s.rd_Core_Slice_Area, s.i_Core_First_Slice, s.i_Core_Last_Slice);
  Subtract_From_Concrete(s.rd_Core_Slice_Area);
  const double tc = w.rd_Work_Core_Wall;
  // With no wall and no fill, the core column keeps the full void area and the inner concrete
  // stays zero.
  if (!(tc > 0) && !w.b_Work_Core_Filled) return;  // a plain void
  SliceColumn& inner = s.rd_Inner_Circle_Slice_Area;
  inner.fill(0.0);
  int32_t first = 0, last = 0;
  // The inner circle is the void less the wall on each side, so its top is tc lower. Removing it
  // leaves only the steel ring in the core column.
  Spread_Circle(d - 2.0 * tc, top - tc, inner, first, last);
  for (int32_t k = 1; k <= n; ++k) s.rd_Core_Slice_Area(k) -= inner(k);
  if (w.i_Core_Concrete_Model != 1)
    for (int32_t k = 1; k <= n; ++k) s.rd_Inner_Concrete_Slice_Area(k) = inner(k);
  if (!w.b_Work_Core_Filled) s.rd_Inner_Concrete_Slice_Area.fill(0.0);
}

void Compute_Casing_Slice_Areas() {
  SectionSlices& s = g_Slices;
  const SectionWorkingSet& w = g_SectionWork;
  s.rd_Casing_Slice_Area.fill(0.0);
  const double d = w.rd_Depth;
  int32_t first = 0, last = 0;
  // The casing is a circle of the full depth, centred, whose top is slice edge 1.
  Spread_Circle(d, 0.5 * d, s.rd_Casing_Slice_Area, first, last);
  const double tw = w.rd_Work_Casing_Wall;
  // Without a wall the casing column is cleared and nothing is removed from the concrete.
  if (!(tw > 0)) {
    s.rd_Casing_Slice_Area.fill(0.0);
    return;
  }
  SliceColumn& inner = s.rd_Inner_Circle_Slice_Area;
  inner.fill(0.0);
  Spread_Circle(d - 2.0 * tw, 0.5 * d - tw, inner, first, last);
  for (int32_t k = 1; k <= n; ++k) s.rd_Casing_Slice_Area(k) -= inner(k);
  // The steel pipe has no concrete column to reduce.
  if (w.i_Section_Shape != kShapeSteelPipe) Subtract_From_Concrete(s.rd_Casing_Slice_Area);
}

void Compute_HP_Slice_Areas() {
  SectionSlices& s = g_Slices;
  const SectionWorkingSet& w = g_SectionWork;
  s.HPSliceArea.fill(0.0);
  double lowest = 0, highest = 0;
  // Only the slices between the highest and lowest point of the turned H-pile are touched. Each
  // takes its strip of the polygon.
  Find_Polygon_Y_Range(w.rd_Rotated_HPile, w.i_HPile_Points, lowest, highest);
  const int32_t i1 = Slice_Of_Edge(highest);
  const int32_t i2 = Slice_Of_Edge(lowest);
  for (int32_t k = i1; k <= i2; ++k)
    s.HPSliceArea(k) = fn_Polygon_Strip_Area(w.rd_Rotated_HPile, w.i_HPile_Points, s.SliceY(k + 1), s.SliceY(k));
  Subtract_From_Concrete(s.HPSliceArea);
}

void Compute_Section_Slice_Areas() {
  const SectionWorkingSet& w = g_SectionWork;
  // The angle matters only for the square shapes. The polygon shapes always take the outline path.
  const bool zero_angle = w.rd_Loading_Angle == 0.0;
  switch (w.i_Section_Shape) {
    case kShapeSquare:
      Compute_Outline_Slice_Areas(zero_angle);
      Compute_Rebar_Slice_Areas();
      break;
    case kShapeSquareWithCore:
      Compute_Outline_Slice_Areas(zero_angle);
      Compute_Rebar_Slice_Areas();
      Compute_Core_Slice_Areas(1);
      break;
    case kShapeRound:
      Compute_Circular_Slice_Areas();
      Compute_Rebar_Slice_Areas();
      break;
    case kShapeRoundWithHPile:
      Compute_Circular_Slice_Areas();
      Compute_HP_Slice_Areas();
      break;
    case kShapeRoundWithPipe:
      Compute_Circular_Slice_Areas();
      Compute_Rebar_Slice_Areas();
      Compute_Core_Slice_Areas(1);
      break;
    case kShapeCased:
      Compute_Circular_Slice_Areas();
      Compute_Casing_Slice_Areas();
      Compute_Rebar_Slice_Areas();
      break;
    case kShapeCasedWithCore:
      Compute_Circular_Slice_Areas();
      Compute_Casing_Slice_Areas();
      Compute_Rebar_Slice_Areas();
      Compute_Core_Slice_Areas(1);
      break;
    case kShapeCasedWithHPile:
      Compute_Circular_Slice_Areas();
      Compute_Casing_Slice_Areas();
      Compute_Rebar_Slice_Areas();
      Compute_HP_Slice_Areas();
      break;
    case kShapeSteelPipe:
      Compute_Casing_Slice_Areas();
      return;  // the other columns and the totals are left as they are
    case kShapeNoncircular:
      Compute_Outline_Slice_Areas(false);
      Compute_Rebar_Slice_Areas();
      break;
    case kShapeComposite:
      Compute_Outline_Slice_Areas(false);
      Compute_Rebar_Slice_Areas();
      // Void v reads its diameter from station v, so the count is bounded by kMaxStations as well.
      for (int32_t v = 1; v <= w.i_Number_of_Voids && v <= kMaxStations; ++v) Compute_Core_Slice_Areas(v);
      break;
    default:
      return;
  }
  // The totals include only concrete and rebar; the casing, core and H-pile columns are not
  // summed.
  Sum_Slice_Areas();
}

void Compute_Slice_Mid_Depths() {
  const SectionWorkingSet& w = g_SectionWork;
  // Mid-depths are measured downward from the top. Shapes outside the square-to-composite range
  // leave them as they were.
  if (w.i_Section_Shape < kShapeSquare || w.i_Section_Shape > kShapeComposite) return;
  const double step = w.rd_Depth / w.rd_Number_of_Slices;
  SliceColumn& y = g_Slices.rd_Slice_Mid_Depth;
  // Example: depth 24 with 100 slices gives 0.12, 0.36, and so on up to 23.88.
  y(1) = w.rd_Depth / (2.0 * w.rd_Number_of_Slices);
  for (int32_t k = 1; k < n; ++k) y(k + 1) = y(k) + step;
}

void Sum_Slice_Areas() {
  SectionSlices& s = g_Slices;
  s.rd_Total_Concrete_Area = 0;
  s.rd_Total_Rebar_Area = 0;
  for (int32_t k = 1; k <= n; ++k) {
    s.rd_Total_Concrete_Area += s.rd_Concrete_Slice_Area(k);
    s.rd_Total_Rebar_Area += s.rd_Rebar_Slice_Area(k);
  }
}

void Clear_Confined_Core_Areas() { g_Slices.rd_Confined_Core_Slice_Area.fill(0.0); }

// The totals are summed again from all five columns rather than taken from Sum_Slice_Areas. The
// inside core concrete is added to the concrete for the all-concrete line.
void Write_Slice_Area_Totals() {
  const SectionSlices& s = g_Slices;
  double concrete = 0, rebar = 0, casing = 0, core = 0, inside = 0;
  for (int32_t k = 1; k <= n; ++k) {
    concrete += s.rd_Concrete_Slice_Area(k);
    rebar += s.rd_Rebar_Slice_Area(k);
    casing += s.rd_Casing_Slice_Area(k);
    core += s.rd_Core_Slice_Area(k);
    inside += s.rd_Inner_Concrete_Slice_Area(k);
  }
  const std::string dashes(21, '-');
  Write(report())
      .a(dashes).nl().a("Totals of Slice Areas").nl().a(dashes).nl()
      .a("Total Area of Concrete     = ").f(concrete, 12, 8).nl()
      .a("Total Area of Rebar        = ").f(rebar, 12, 8).nl()
      .a("Total Area of Casing       = ").f(casing, 12, 8).nl()
      .a("Total Area of Core         = ").f(core, 12, 8).nl()
      .a("Total Area of Inside Core  = ").f(inside, 12, 8).nl()
      .a("Total Area of All Concrete = ").f(concrete + inside, 12, 8).nl()
      .a("Total All Areas            = ").f(concrete + rebar + casing + core + inside, 12, 8);
}

}  // namespace tarno
