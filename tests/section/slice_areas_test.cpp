/*
 * Tests of how the section is cut into slices across its depth and how each slice's area is split
 * among concrete, rebar, casing, core and concrete inside the core. A section is set up through
 * the working set and Initialize_EI_Vars, then the 1-based area columns of g_Slices are summed and
 * compared with exact areas. The rectangle tests show 100 slices of equal depth counted from the
 * compression edge, slice 1 at the top. Other tests place bars and an H-pile insert on slice
 * bounds, check the error for too many bars, and check the totals report.
 */
#include "section/slice_areas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/angles.h"
#include "core/run_files.h"
#include "model/run_state.h"
#include "model/section_slices.h"
#include "model/section_working_set.h"
#include "section/section_capacities.h"
#include "section/section_setup.h"
#include "section/section_test_support.h"
#include "section/section_working_set.h"

namespace tarno {
namespace {

using test::Place_Bar_Circle;
using test::Place_Bars_On_Circle;

// Ring(d, t) is a circle of diameter d less one of d - 2t; for example, Ring(36, 0.5) is
// Circle(36) - Circle(35).
double Circle(double d) { return kPi * d * d / 4; }
double Ring(double d, double t) { return Circle(d) - Circle(d - 2 * t); }

struct Totals {
  double concrete = 0, rebar = 0, casing = 0, core = 0, inside = 0;
};

// Each total adds one area column over every slice from 1 to kNumberOfSlices.
Totals Column_Totals() {
  Totals t;
  for (int32_t k = 1; k <= kNumberOfSlices; ++k) {
    t.concrete += g_Slices.rd_Concrete_Slice_Area(k);
    t.rebar += g_Slices.rd_Rebar_Slice_Area(k);
    t.casing += g_Slices.rd_Casing_Slice_Area(k);
    t.core += g_Slices.rd_Core_Slice_Area(k);
    t.inside += g_Slices.rd_Inner_Concrete_Slice_Area(k);
  }
  return t;
}

// Fills the working set of section 1 (with the strands of a prestressed section) and sets
// the section up at loading angle 0.
void Set_Up_Section() {
  // This mirrors Prepare_Section without the capacities. The second argument of Initialize_EI_Vars
  // is the loading angle in radians, which the rotated test sets to π/6.
  Fill_Section_Working_Set();
  const int32_t type = g_Sections(1).i_Section_Type;
  if (type >= kRoundPrestressed && type <= kOctagonalPrestressedVoid) Write_Strand_Details();
  Initialize_EI_Vars(0.0, 0.0, false, g_SectionWork.i_Concrete_Model, g_SectionWork.i_Core_Concrete_Model);
}

void Strands_On_Circle(PileSection& s, int32_t n, double r) {
  // The bar routine only places the positions. The bar count is then set back to 0 so that the n
  // positions serve as strands of 0.153 sq. in. each.
  Place_Bars_On_Circle(s, n, r, 0.5, 0.153);
  s.i_Number_of_Bars = 0;
  s.i_Number_of_Strands = n;
  s.i_Strand_Type = 1;
  s.rd_Strand_fpu = 270000;
  s.rd_Steel_E = 28000;
  s.rd_Initial_Prestress_Force = 200000;
  s.rd_Prestress_Loss_Fraction = 0.2;
}

class SliceAreas : public test::SectionTest {};

// The sums of the area columns against the exact areas of each material.
TEST_F(SliceAreas, ColumnSumsEqualTheExactAreas) {
  struct Case {
    const char* name;
    std::function<void(PileSection&)> build;
    Totals expected;
  };
  // h is the octagon's half width. The four cut corners are right triangles with legs h - a_oct,
  // so together they remove 2(h - a_oct)² from the 24 in square.
  const double a_oct = 0.2071 * 24, h = 12;
  const Case cases[] = {
      {"drilled shaft with 8 bars",
       [](PileSection& s) {
         s.i_Section_Type = kDrilledShaft;
         s.rd_Section_Diameter = 36;
         Place_Bar_Circle(s, 8, 14.5, 1.0, 0.79);
       },
       {Circle(36) - 8 * 0.79, 8 * 0.79, 0, 0, 0}},
      {"cased shaft",
       [](PileSection& s) {
         s.i_Section_Type = kCasedShaft;
         s.rd_Section_Diameter = 36;
         s.rd_Casing_Wall = 0.75;
         s.rd_Casing_E = 29e6;
         s.rd_Casing_Fy = 36000;
         Place_Bar_Circle(s, 10, 13.5, 1.128, 1.0);
       },
       {Circle(36) - Ring(36, 0.75) - 10.0, 10.0, Ring(36, 0.75), 0, 0}},
      {"casing and core filled with concrete",
       [](PileSection& s) {
         test::Cased_Shaft_With_Core(s, true);
         Place_Bar_Circle(s, 8, 14.0, 1.0, 0.79);
       },
       {Circle(36) - Ring(36, 0.5) - 8 * 0.79 - Circle(12), 8 * 0.79, Ring(36, 0.5), Ring(12, 0.5), Circle(11)}},
      {"casing and void core",
       [](PileSection& s) {
         test::Cased_Shaft_With_Core(s, false);
         Place_Bar_Circle(s, 8, 14.0, 1.0, 0.79);
       },
       {Circle(36) - Ring(36, 0.5) - 8 * 0.79 - Circle(12), 8 * 0.79, Ring(36, 0.5), Ring(12, 0.5), 0}},
      {"octagon with void",
       [](PileSection& s) {
         s.i_Section_Type = kOctagonalPrestressedVoid;
         s.rd_Section_Diameter = 24;
         s.rd_Void_Diameter = 11;
         Strands_On_Circle(s, 8, 9.0);
       },
       {4 * h * h - 2 * (h - a_oct) * (h - a_oct) - Circle(11) - 8 * 0.153, 8 * 0.153, 0, Circle(11), 0}},
      {"chamfered square",
       [](PileSection& s) {
         s.i_Section_Type = kSquarePrestressed;
         s.rd_Section_Diameter = 14;
         s.rd_Corner_Chamfer = 1;
         Strands_On_Circle(s, 12, 5.0);
       },
       {14.0 * 14 - 2 * 1.0 - 12 * 0.153, 12 * 0.153, 0, 0, 0}},
      {"steel pipe", test::Steel_Pipe,
       {0, 0, Ring(24, 0.5), 0, 0}},
  };
  // Each case is reset and given the same concrete and rebar strengths before its builder runs, so
  // a builder only sets what differs.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::Reset_Section_Model(1);
    Section().rd_Concrete_fc = 4000;
    Section().rd_Rebar_Fy = 60000;
    Section().rd_Steel_E = 29e6;
    c.build(Section());
    Set_Up_Section();
    ASSERT_EQ(i_Error_Number, 0);
    const Totals t = Column_Totals();
    // The concrete tolerance is scaled by the 36 in circle, since its sum adds much larger slice
    // areas than the other columns.
    EXPECT_NEAR(t.concrete, c.expected.concrete, 1e-12 * Circle(36));
    EXPECT_NEAR(t.rebar, c.expected.rebar, 1e-12);
    EXPECT_NEAR(t.casing, c.expected.casing, 1e-12);
    EXPECT_NEAR(t.core, c.expected.core, 1e-12);
    EXPECT_NEAR(t.inside, c.expected.inside, 1e-12);
    // The section totals are checked only where concrete is expected, which leaves out the steel
    // pipe.
    if (c.expected.concrete > 0) {
      EXPECT_NEAR(g_Slices.rd_Total_Concrete_Area, t.concrete, 1e-9);
      EXPECT_NEAR(g_Slices.rd_Total_Rebar_Area, t.rebar, 1e-12);
    }
    for (int32_t k = 1; k <= kNumberOfSlices; ++k)
      EXPECT_GE(g_Slices.rd_Casing_Slice_Area(k), -1e-12) << "slice " << k;
  }
}

// A depth of 20 in gives 100 slices of 0.2 in, each with area 20 × 12 / 100 = 2.4 and its middle
// at 0.1, 0.3 and so on; slice 50 is at 9.9.
TEST_F(SliceAreas, RectangleSlicesAreEqualAndMidDepthsStepEvenly) {
  test::Rectangular_Pile(Section(), 20, 12);
  Set_Up_Section();
  for (int32_t k = 1; k <= kNumberOfSlices; ++k) {
    EXPECT_EQ(g_Slices.rd_Concrete_Slice_Area(k), 20.0 * 12.0 / 100.0);
    EXPECT_NEAR(g_Slices.rd_Slice_Mid_Depth(k), 0.1 + 0.2 * (k - 1), 1e-12);
  }
  EXPECT_EQ(g_Slices.rd_Slice_Mid_Depth(1), 0.1);
}

TEST_F(SliceAreas, RotatedRectangleKeepsItsArea) {
  test::Rectangular_Pile(Section(), 20, 12);
  Fill_Section_Working_Set();
  g_SectionWork.rd_Loading_Angle = 30.0;
  const double angle = kPi / 6;
  Initialize_EI_Vars(0.0, angle, false, 2, 1);
  // Turned by 30°, the depth is 20 × 0.866 + 12 × 0.5 ≈ 23.32 in, while the area stays 240.
  EXPECT_NEAR(g_SectionWork.rd_Depth, 20 * std::cos(angle) + 12 * std::sin(angle), 1e-12);
  EXPECT_NEAR(Column_Totals().concrete, 240.0, 1e-9);
  // Turned about its centre, the rectangle is symmetric about mid-depth.
  for (int32_t k = 1; k <= 50; ++k)
    EXPECT_NEAR(g_Slices.rd_Concrete_Slice_Area(k), g_Slices.rd_Concrete_Slice_Area(101 - k), 1e-9);
}

// The bar's top reaches 10 + 1e-9 above the centre, just beyond the 10 in edge. Its full 0.79 must
// still be counted, with all of it near the top and none in slice 100.
TEST_F(SliceAreas, BarAtTheCompressionEdgeStaysInTheSection) {
  test::Rectangular_Pile(Section(), 20, 12);
  Place_Bars_On_Circle(Section(), 1, 0.0, 1.0, 0.79);
  Section().rd_Bar_Y(1) = 9.5 + 1e-9;  // its top a hair above the edge
  Set_Up_Section();
  EXPECT_NEAR(Column_Totals().rebar, 0.79, 1e-12);
  EXPECT_GT(g_Slices.rd_Rebar_Slice_Area(1), 0.0);
  EXPECT_EQ(g_Slices.rd_Rebar_Slice_Area(100), 0.0);
  EXPECT_NEAR(g_Slices.rd_Concrete_Slice_Area(1), 2.4 - g_Slices.rd_Rebar_Slice_Area(1), 1e-12);
}

// The bar lies 4.85 to 4.95 in below the 10 in top edge, inside slice 25's 4.8 to 5.0, so its area
// is checked exactly.
TEST_F(SliceAreas, BarWithinOneSliceGoesWhollyIntoIt) {
  test::Rectangular_Pile(Section(), 20, 12);
  Place_Bars_On_Circle(Section(), 1, 0.0, 0.1, 0.0079);
  Section().rd_Bar_Y(1) = 5.1;  // 5.15 to 5.05 lies in slice 25 (5.2 to 5.0)
  Set_Up_Section();
  EXPECT_EQ(g_Slices.rd_Rebar_Slice_Area(25), 0.0079);
  EXPECT_EQ(Column_Totals().rebar, 0.0079);
}

TEST_F(SliceAreas, HollowPrestressedPileLosesItsVoid) {
  Section().i_Section_Type = kRoundPrestressedVoid;
  Section().rd_Section_Diameter = 24;
  Section().rd_Void_Diameter = 11;
  Section().rd_Concrete_fc = 6000;
  Strands_On_Circle(Section(), 12, 9.0);
  Set_Up_Section();
  const Totals t = Column_Totals();
  EXPECT_NEAR(t.core, Circle(11), 1e-12);
  EXPECT_EQ(t.inside, 0.0);
  EXPECT_NEAR(t.concrete, Circle(24) - Circle(11) - 12 * 0.153, 1e-9);
  // The void spans y = 5.5 to -5.5: slices 28 (6.48 to 6.72 below the top) to 73.
  EXPECT_EQ(g_Slices.i_Core_First_Slice, 28);
  EXPECT_EQ(g_Slices.i_Core_Last_Slice, 73);
}

// No section type gives an H-pile insert; the slices still take one when it is set.
TEST_F(SliceAreas, EmbeddedHPileIsCutFromTheConcrete) {
  SectionWorkingSet& w = g_SectionWork;
  w.i_Section_Shape = kShapeRoundWithHPile;
  w.rd_Station_Depth(1) = 36;
  w.i_Concrete_Model = 2;
  w.rd_Work_Concrete_fc = 4;
  w.i_HPile_Points = 4;
  const double x[] = {-5, 5, 5, -5}, y[] = {-6, -6, 6, 6};
  for (int k = 1; k <= 4; ++k) {
    w.rd_HPile.X(k) = x[k - 1];
    w.rd_HPile.Y(k) = y[k - 1];
  }
  Initialize_EI_Vars(0.0, 0.0, false, 2, 1);
  double insert = 0;
  for (int32_t k = 1; k <= kNumberOfSlices; ++k) insert += g_Slices.HPSliceArea(k);
  EXPECT_NEAR(insert, 120.0, 1e-9);
  EXPECT_NEAR(Column_Totals().concrete, Circle(36) - 120.0, 1e-9);
  EXPECT_EQ(g_Slices.HPSliceArea(30), 0.0);  // the insert begins in slice 34 (6.12 to 5.76)
  EXPECT_NEAR(g_Slices.HPSliceArea(50), 10 * 0.36, 1e-9);
}

TEST_F(SliceAreas, PipeWithoutWallHasNoSteel) {
  test::Steel_Pipe(Section());
  Section().rd_Casing_Wall = 0;
  Set_Up_Section();
  EXPECT_EQ(Column_Totals().casing, 0.0);
}

TEST_F(SliceAreas, MoreBarsThanTheTablesHoldAreReportedAndNotSpread) {
  // The bar count is set past the tables directly, so the check inside Compute_Rebar_Slice_Areas
  // is reached without the working set's own check. The concrete column filled with 1.0 stays at
  // 100 slices × 1.0.
  g_SectionWork.i_Work_Number_of_Bars = 301;
  g_Slices.rd_Concrete_Slice_Area.fill(1.0);
  Compute_Rebar_Slice_Areas();
  EXPECT_EQ(Column_Totals().rebar, 0.0);
  EXPECT_EQ(Column_Totals().concrete, 100.0);
  EXPECT_EQ(Report_Lines(), (std::vector<std::string>{
                                "  Error in Compute_Rebar_Slice_Areas - NumBars out of valid range = 301 "
                                "(more than 300 bars)"}));
}

// The 20 × 10 rectangle has area 200, and its two bars of 0.5 take 1.0 from it, so concrete is
// 199. Clear_Confined_Core_Areas zeroes the confined column that was filled with 3.0 before the
// totals are written.
TEST_F(SliceAreas, TotalsOfTheColumns) {
  test::Rectangular_Pile(Section(), 20, 10);
  Place_Bars_On_Circle(Section(), 2, 5.0, 1.0, 0.5);
  Set_Up_Section();
  g_Slices.rd_Confined_Core_Slice_Area.fill(3.0);
  Clear_Confined_Core_Areas();
  EXPECT_EQ(g_Slices.rd_Confined_Core_Slice_Area(50), 0.0);
  Write_Slice_Area_Totals();
  EXPECT_EQ(Report_Lines(), (std::vector<std::string>{
                                "---------------------", "Totals of Slice Areas", "---------------------",
                                "Total Area of Concrete     = 199.00000000",
                                "Total Area of Rebar        =   1.00000000",
                                "Total Area of Casing       =   0.00000000",
                                "Total Area of Core         =   0.00000000",
                                "Total Area of Inside Core  =   0.00000000",
                                "Total Area of All Concrete = 199.00000000",
                                "Total All Areas            = 200.00000000"}));
}

}  // namespace
}  // namespace tarno
