#include "section/polygon_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/angles.h"
#include "model/polygon_block.h"
#include "model/section_slices.h"
#include "model/section_working_set.h"
#include "section/section_test_support.h"

namespace tarno {
namespace {

PolygonBlock& Block(std::initializer_list<std::pair<double, double>> points) {
  static PolygonBlock block;
  block.fill(0.0);
  long k = 1;
  for (const auto& [x, y] : points) {
    block.X(k) = x;
    block.Y(k) = y;
    ++k;
  }
  return block;
}

// The octagon of width 2h across flats whose corners sit at +-a.
PolygonBlock& Octagon(double h, double a) {
  return Block({{a, -h}, {h, -a}, {h, a}, {a, h}, {-a, h}, {-h, a}, {-h, -a}, {-a, -h}});
}

class PolygonGeometry : public ::testing::Test {
 protected:
  void SetUp() override { test::Reset_Section_Model(1); }
};

TEST_F(PolygonGeometry, UnitSquareBelowLinesAndBetweenThem) {
  const PolygonBlock& square = Block({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  EXPECT_DOUBLE_EQ(fn_Polygon_Area_Below_Line(square, 4, 0.25), 0.25);
  EXPECT_DOUBLE_EQ(fn_Polygon_Strip_Area(square, 4, 0.25, 0.75), 0.5);
  EXPECT_DOUBLE_EQ(fn_Polygon_Area_Below_Line(square, 4, 1.0), 1.0);
  EXPECT_DOUBLE_EQ(fn_Polygon_Area_Below_Line(square, 4, 3.0), 1.0);
  EXPECT_DOUBLE_EQ(fn_Polygon_Area_Below_Line(square, 4, -0.5), 0.0);
  // The second entry takes the coordinates as two lists.
  EXPECT_DOUBLE_EQ(fn_Polygon_Area_Below_Line(square.xs(), square.ys(), 4, 0.25), 0.25);
  EXPECT_DOUBLE_EQ(fn_Polygon_Area(square, 4), 1.0);
  EXPECT_DOUBLE_EQ(fn_Polygon_Area(square, 2), 0.0);
  // Listed clockwise, the area comes out negative.
  const PolygonBlock& clockwise = Block({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  EXPECT_DOUBLE_EQ(fn_Polygon_Area_Below_Line(clockwise, 4, 0.5), -0.5);
}

TEST_F(PolygonGeometry, OctagonCutAcrossItsVerticalSides) {
  const double h = 12.0, a = 0.2071 * 24.0;
  const PolygonBlock& octagon = Octagon(h, a);
  const double total = 4 * h * h - 2 * (h - a) * (h - a);
  EXPECT_NEAR(fn_Polygon_Area_Below_Line(octagon, 8, h), total, 1e-12);
  EXPECT_NEAR(fn_Polygon_Area_Below_Line(octagon, 8, 0.0), 0.5 * total, 1e-12);
  // The crossing points lie exactly on the vertical sides, for the side running up (2 to
  // 3) as for the one running down (6 to 7).
  const PolygonClipScratch& clip = g_PolygonClip;
  bool right = false, left = false;
  for (int32_t k = 1; k <= clip.i_Clipped_Points; ++k) {
    if (clip.rd_Clipped.Y(k) != 0.0) continue;
    if (clip.rd_Clipped.X(k) == h) right = true;
    if (clip.rd_Clipped.X(k) == -h) left = true;
  }
  EXPECT_TRUE(right);
  EXPECT_TRUE(left);
  // A line through two corners: the crossings coincide with the corners and are dropped.
  EXPECT_NEAR(fn_Polygon_Area_Below_Line(octagon, 8, a), total - (h * h - a * a), 1e-12);
  EXPECT_EQ(clip.i_Clipped_Points, 6);
}

TEST_F(PolygonGeometry, ClippingOneEdgeAtATime) {
  const PolygonBlock& square = Block({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
  Table1<int32_t, kMaxPolygonPoints> below{};
  below(1) = below(2) = 1;  // the line y = 1 passes between points 2 and 3
  static PolygonBlock out;
  int32_t m = 0;
  Clip_Polygon_Edge(square, out, 1, 2, m, below, 1.0);  // both below: first point, then the second
  ASSERT_EQ(m, 2);
  Clip_Polygon_Edge(square, out, 2, 3, m, below, 1.0);  // leaving: the crossing
  Clip_Polygon_Edge(square, out, 3, 4, m, below, 1.0);  // both above: nothing
  Clip_Polygon_Edge(square.xs(), square.ys(), out, 4, 1, m, below, 1.0);  // entering: crossing, then 1
  ASSERT_EQ(m, 5);
  EXPECT_EQ(out.X(3), 2.0);
  EXPECT_EQ(out.Y(3), 1.0);
  EXPECT_EQ(out.X(4), 0.0);
  EXPECT_EQ(out.Y(4), 1.0);
  EXPECT_EQ(out.X(5), 0.0);
  EXPECT_EQ(out.Y(5), 0.0);
}

TEST_F(PolygonGeometry, RotationCopiesAtZeroAndClearsTheRest) {
  g_SectionWork.rd_Rotation_Matrix(1) = 1;
  g_SectionWork.rd_Rotation_Matrix(4) = 1;
  const PolygonBlock& source = Block({{1, 2}, {3, 4}});
  static PolygonBlock target;
  target.fill(9.0);
  Rotate_Polygon(source, target, 2);
  EXPECT_EQ(target.X(2), 3.0);
  EXPECT_EQ(target.Y(2), 4.0);
  EXPECT_EQ(target.X(3), 0.0);
  EXPECT_EQ(target.Y(300), 0.0);
  // A quarter turn takes x to y.
  g_SectionWork.rd_Rotation_Matrix(1) = 0;
  g_SectionWork.rd_Rotation_Matrix(2) = 1;
  g_SectionWork.rd_Rotation_Matrix(3) = -1;
  g_SectionWork.rd_Rotation_Matrix(4) = 0;
  Rotate_Polygon(source, target, 1);
  EXPECT_EQ(target.X(1), -2.0);
  EXPECT_EQ(target.Y(1), 1.0);
  Rotate_Polygon(source, target, 0);
  EXPECT_EQ(target.X(1), 0.0);
}

TEST_F(PolygonGeometry, YRangeOfThePoints) {
  const PolygonBlock& p = Block({{0, 3}, {1, -2}, {2, 5}});
  double lo = 0, hi = 0;
  Find_Polygon_Y_Range(p, 3, lo, hi);
  EXPECT_EQ(lo, -2.0);
  EXPECT_EQ(hi, 5.0);
  Find_Polygon_Y_Range(p, 1, lo, hi);
  EXPECT_EQ(lo, 3.0);
  EXPECT_EQ(hi, 3.0);
}

TEST_F(PolygonGeometry, CircularSegments) {
  const double d = 3.0;
  struct Case {
    double h, area;
  };
  const Case cases[] = {{d / 2, kPi * d * d / 8}, {0, 0}, {d, kPi * d * d / 4}, {-1, 0}, {d + 1, kPi * d * d / 4},
                        // a segment of height d/4: half-angle 60 degrees
                        {d / 4, d * d / 8 * (2 * kPi / 3 - std::sin(2 * kPi / 3))}};
  for (const Case& c : cases) EXPECT_NEAR(fn_Circular_Segment_Area(d, c.h), c.area, 1e-12) << "h = " << c.h;
  EXPECT_EQ(fn_Circular_Segment_Area(0.0, 0.0), 0.0);  // no circle, no area
  double c = 1.5;
  EXPECT_EQ(fn_Clamped_Arccos(c), 0.0);
  EXPECT_EQ(c, 1.0);
  c = -3.0;
  EXPECT_DOUBLE_EQ(fn_Clamped_Arccos(c), kPi);
  EXPECT_EQ(c, -1.0);
  c = 0.0;
  EXPECT_DOUBLE_EQ(fn_Clamped_Arccos(c), kPi / 2);
}

TEST_F(PolygonGeometry, SliceHoldingAHeight) {
  for (int32_t k = 1; k <= 101; ++k) g_Slices.SliceY(k) = 50.0 - (k - 1);  // slices 1 unit thick
  EXPECT_EQ(fn_FindSliceY(50.0), 1);   // the top boundary belongs to slice 1
  EXPECT_EQ(fn_FindSliceY(49.5), 1);
  EXPECT_EQ(fn_FindSliceY(49.0), 2);   // an inner boundary is the top of the slice below it
  EXPECT_EQ(fn_FindSliceY(-49.5), 100);
  EXPECT_EQ(fn_FindSliceY(50.5), 100);  // above the section
  EXPECT_EQ(fn_FindSliceY(-50.0), 100);  // the bottom boundary
  EXPECT_EQ(fn_FindSliceY(-60.0), 100);
}

}  // namespace
}  // namespace tarno
