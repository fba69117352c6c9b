// The pile's properties at a depth: interpolation between the points of a section, the
// points' own values at section ends and beyond the tip, and the elastic shapes.
#include "pile/pile_properties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/angles.h"
#include "model/pile_property_points.h"
#include "model/pile_section.h"

namespace tarno {
namespace {

// One end of a section: width facing the soil, second width, I, E, area, and for
// elastic sections the width and depth fields of the section record.
struct End {
  double diameter;
  double width2;
  double inertia;
  double e;
  double area;
  double width = 0;
  double depth = 0;
};

// Builds the pile section by section from the head down.
class PropertyPile {
 public:
  PropertyPile() {
    g_PropertyPoints.i_Number_of_Property_Points = 0;
    g_Pile.i_Number_of_Sections = 0;
  }
  PropertyPile& Section(int32_t type, int32_t shape, double length, const End& top, const End& bottom) {
    const int32_t s = ++g_Pile.i_Number_of_Sections;
    PileSection& sec = g_Sections(s);
    sec.i_Section_Type = type;
    sec.i_Elastic_Shape = shape;
    sec.rd_Elastic_E = top.e;
    sec.rd_Elastic_Width_Top = top.width;
    sec.rd_Elastic_Width_Bottom = bottom.width;
    sec.rd_Elastic_Depth_Top = top.depth;
    sec.rd_Elastic_Depth_Bottom = bottom.depth;
    sec.rd_Elastic_I_Top = top.inertia;
    sec.rd_Elastic_I_Bottom = bottom.inertia;
    sec.rd_Elastic_Area_Top = top.area;
    sec.rd_Elastic_Area_Bottom = bottom.area;
    sec.rd_Section_Diameter = top.diameter;
    PilePropertyPoints& pp = g_PropertyPoints;
    const int32_t j = 2 * s - 1;
    pp.i_Number_of_Property_Points = 2 * s;
    pp.rd_Point_Depth(j) = depth_;
    depth_ += length;
    pp.rd_Point_Depth(j + 1) = depth_;
    const End* ends[] = {&top, &bottom};
    for (int32_t e = 0; e < 2; ++e) {
      pp.rd_Point_Diameter(j + e) = ends[e]->diameter;
      pp.rd_Point_Width2(j + e) = ends[e]->width2;
      pp.rd_Point_I(j + e) = ends[e]->inertia;
      pp.rd_Point_E(j + e) = ends[e]->e;
      pp.rd_Point_Area(j + e) = ends[e]->area;
    }
    return *this;
  }

 private:
  double depth_ = 0;
};

// A tapered elastic circular section, a tapered concrete shaft whose points carry E and
// I, and a prismatic elastic circular section whose input I and area are not those of a
// full circle.
void Three_Section_Pile() {
  PropertyPile()
      .Section(kElastic, 2, 100, {30, 0, 30000, 29e6, 700, 30}, {20, 0, 8000, 29e6, 300, 20})
      .Section(kDrilledShaft, 0, 200, {36, 0, 1000, 3e6, 1000}, {36, 0, 2000, 4e6, 1000})
      .Section(kElastic, 2, 100, {24, 0, 12345, 29e6, 400, 24}, {24, 0, 12345, 29e6, 400, 24});
}

struct DepthCase {
  std::string what;
  double depth;
  double diameter;
  double inertia;
  double area;
  double ei;
};

TEST(PileProperties, DepthsInsideAtTheEndsAndBeyondTheSections) {
  Three_Section_Pile();
  const double i31 = kPi / 64 * std::pow(31.0, 4);
  const double i25 = kPi / 64 * std::pow(25.0, 4);
  const DepthCase cases[] = {
      {"above the head: the first section extrapolated", -10, 31, i31, kPi / 4 * 31 * 31, 29e6 * i31},
      {"tapered elastic circle: the closed forms", 50, 25, i25, kPi / 4 * 625, 29e6 * i25},
      {"a section boundary: the bottom of the upper section", 100, 20, 8000, 300, 29e6 * 8000},
      {"tapered shaft: EI between the products E x I", 200, 36, 1500, 1000, 5.5e9},
      {"the bottom of the shaft", 300, 36, 2000, 1000, 8e9},
      {"prismatic elastic circle: the input I and area", 350, 24, 12345, 400, 29e6 * 12345},
      {"the tip", 400, 24, 12345, 400, 29e6 * 12345},
      {"below the tip: the last point", 450, 24, 12345, 400, 29e6 * 12345},
  };
  const PilePropertyPoints& pp = g_PropertyPoints;
  for (const DepthCase& c : cases) {
    SCOPED_TRACE(c.what);
    Compute_Pile_Properties_at_Depth(c.depth);
    EXPECT_NEAR(pp.rd_Diameter_at_X, c.diameter, 1e-12 * c.diameter);
    EXPECT_NEAR(pp.rd_I_at_X, c.inertia, 1e-12 * c.inertia);
    EXPECT_NEAR(pp.rd_Area_at_X, c.area, 1e-12 * c.area);
    EXPECT_NEAR(pp.rd_EI_at_X, c.ei, 1e-12 * c.ei);
  }
}

TEST(PileProperties, TaperedElasticShapes) {
  struct ShapeCase {
    std::string what;
    int32_t shape;
    End top;
    End bottom;
    double diameter;  // at mid-depth
    double inertia;
    double area;
  };
  const double pipe_outside = 25;
  const double pipe_inside = 25 - 2 * 0.75;
  const ShapeCase cases[] = {
      {"rectangle", 1, {12, 0, 5000, 4e6, 240, 12, 20}, {8, 0, 3000, 4e6, 160, 8, 16}, 10, 10.0 * 18 * 18 * 18 / 12,
       10.0 * 18},
      {"pipe", 3, {30, 0, 9000, 29e6, 50, 30, 1}, {20, 0, 3000, 29e6, 40, 20, 0.5}, pipe_outside,
       kPi / 64 * (std::pow(pipe_outside, 4) - std::pow(pipe_inside, 4)),
       kPi / 4 * (pipe_outside * pipe_outside - pipe_inside * pipe_inside)},
      {"H-pile, strong axis", 4, {14, 0, 900, 29e6, 21, 14, 14.2}, {14, 0, 900, 29e6, 21, 14, 14.2}, 14, 900, 21},
      {"H-pile, weak axis", 5, {14.2, 0, 300, 29e6, 21, 14, 14.2}, {14.2, 0, 300, 29e6, 21, 14, 14.2}, 14.2, 300, 21},
      {"embedded pole", 6, {40, 18, 5000, 1.5e6, 250, 18}, {40, 14, 3000, 1.5e6, 150, 14}, 40, 4000, 200},
  };
  const PilePropertyPoints& pp = g_PropertyPoints;
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.what);
    PropertyPile().Section(kElasticPlastic, c.shape, 100, c.top, c.bottom);
    Compute_Pile_Properties_at_Depth(50);
    EXPECT_NEAR(pp.rd_Diameter_at_X, c.diameter, 1e-12 * c.diameter);
    EXPECT_NEAR(pp.rd_I_at_X, c.inertia, 1e-12 * c.inertia);
    EXPECT_NEAR(pp.rd_Area_at_X, c.area, 1e-12 * c.area);
    EXPECT_NEAR(pp.rd_EI_at_X, c.top.e * pp.rd_I_at_X, 1e-12 * pp.rd_EI_at_X);
  }
  // The pole's second width is its diameter at the top of the section.
  EXPECT_EQ(pp.rd_Width2_at_X, 18.0);
}

// An embedded pole's second width is that of the section at a section end and below the
// tip too, not whatever the depth asked for before.
TEST(PileProperties, SecondWidthOfAPoleAtThePointsAndBelowTheTip) {
  PropertyPile()
      .Section(kElastic, 6, 100, {40, 18, 5000, 1.5e6, 250, 18}, {40, 14, 3000, 1.5e6, 150, 14})
      .Section(kElastic, 6, 100, {36, 12, 2000, 1.5e6, 120, 12}, {36, 10, 1500, 1.5e6, 100, 10});
  const PilePropertyPoints& pp = g_PropertyPoints;
  struct Query {
    double before;  // a depth in the other section first
    double depth;
    double width2;
  };
  for (const Query& q : {Query{150, 100, 18}, Query{50, 200, 12}, Query{50, 250, 12}}) {
    Compute_Pile_Properties_at_Depth(q.before);
    Compute_Pile_Properties_at_Depth(q.depth);
    EXPECT_EQ(pp.rd_Width2_at_X, q.width2) << "depth " << q.depth;
  }
  // Other sections take the second width of the point.
  PropertyPile().Section(kDrilledShaft, 0, 100, {40, 0, 0, 0, 0}, {40, 3, 0, 0, 0});
  Compute_Pile_Properties_at_Depth(100);
  EXPECT_EQ(pp.rd_Width2_at_X, 3.0);
  Compute_Pile_Properties_at_Depth(50);
  EXPECT_EQ(pp.rd_Width2_at_X, 1.5);
}

// A pile without property points (no section gave it geometry) has none at any depth.
TEST(PileProperties, NoPointsGiveNoProperties) {
  Three_Section_Pile();
  Compute_Pile_Properties_at_Depth(50);
  g_PropertyPoints.i_Number_of_Property_Points = 0;
  Compute_Pile_Properties_at_Depth(50);
  const PilePropertyPoints& pp = g_PropertyPoints;
  EXPECT_EQ(pp.rd_Diameter_at_X, 0.0);
  EXPECT_EQ(pp.rd_I_at_X, 0.0);
  EXPECT_EQ(pp.rd_Area_at_X, 0.0);
  EXPECT_EQ(pp.rd_EI_at_X, 0.0);
  EXPECT_EQ(pp.rd_Width2_at_X, 0.0);
}

TEST(PileProperties, LineCoefficients) {
  double slope = 1;
  double intercept = 1;
  Compute_Line_Coefficients(2, 4, 10, 20, slope, intercept);
  EXPECT_EQ(slope, 5.0);
  EXPECT_EQ(intercept, 0.0);
  Compute_Line_Coefficients(3, 3, 7, 7, slope, intercept);
  EXPECT_EQ(slope, 0.0);
  EXPECT_EQ(intercept, 7.0);
}

TEST(PileProperties, OnlyElasticAndElasticPlasticSectionsAreElastic) {
  PropertyPile().Section(kElastic, 2, 10, {1, 0, 1, 1, 1}, {1, 0, 1, 1, 1})
      .Section(kElasticPlastic, 2, 10, {1, 0, 1, 1, 1}, {1, 0, 1, 1, 1})
      .Section(kUserBendingCurves, 0, 10, {1, 0, 1, 1, 1}, {1, 0, 1, 1, 1});
  EXPECT_TRUE(fn_Is_Elastic_Section(1));
  EXPECT_TRUE(fn_Is_Elastic_Section(2));
  EXPECT_FALSE(fn_Is_Elastic_Section(3));
  EXPECT_FALSE(fn_Is_Elastic_Section(0));
  EXPECT_FALSE(fn_Is_Elastic_Section(kMaxPileSections + 1));
}

}  // namespace
}  // namespace tarno
