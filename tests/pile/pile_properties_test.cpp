// The pile's properties at a depth: interpolation between the points of a section, the
// points' own values at section ends and beyond the tip, and the elastic shapes.
#include "pile/pile_properties.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/angles.h"
#include "core/fortran_format.h"
#include "model/pile_property_points.h"
#include "model/pile_section.h"
#include "support/error_blocks.h"
#include "support/masked_text.h"
#include "support/run_harness.h"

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

// What the ends of an elastic section hold once the input is read. A tapered rectangular,
// circular or pipe section may give its bottom area and moment of inertia as 0: they are
// derived from its bottom dimensions into the record. A section whose E I, width or depth
// changes along it takes the closed forms of its dimensions at every depth, so its end
// points hold them too, typed values or not, and the section says when they are not the
// values the input gave (the echo prints them then). A prismatic section, one whose
// values are its closed forms, a pole, a concrete section and a section whose width is 0
// keep what the input gave.
TEST(PileProperties, TheEndsOfASectionHoldTheValuesItsNodesTake) {
  struct SectionCase {
    std::string what;
    int32_t type, shape;
    End top, bottom;
    bool tapered;
    double record_area, record_inertia;  // the record's bottom values
    double top_area, top_inertia, bottom_area, bottom_inertia;  // the end points'
    bool from_dimensions;
  };
  const double rectangle = 8.0 * 16, rectangle_i = rectangle * 16 * 16 / 12;
  const double pipe_area = kPi / 4 * (30.0 * 30 - 28.0 * 28);
  const double pipe_i = kPi / 64 * (std::pow(30.0, 4) - std::pow(28.0, 4));
  const double pipe_bottom_area = kPi / 4 * (20.0 * 20 - 19.0 * 19);
  const double pipe_bottom_i = kPi / 64 * (std::pow(20.0, 4) - std::pow(19.0, 4));
  const double wall_area = kPi / 4 * (30.0 * 30 - 29.0 * 29);
  const double wall_i = kPi / 64 * (std::pow(30.0, 4) - std::pow(29.0, 4));
  const double circle30 = kPi / 4 * 900, circle30_i = kPi / 64 * std::pow(30.0, 4);
  const double circle20 = kPi / 4 * 400, circle20_i = kPi / 64 * std::pow(20.0, 4);
  const SectionCase cases[] = {
      {"a rectangle of both given as 0", kElastic, 1, {12, 0, 5000, 4e6, 240, 12, 20}, {8, 0, 0, 4e6, 0, 8, 16}, true,
       rectangle, rectangle_i, 240, 8000, rectangle, rectangle_i, true},
      {"an elastic-plastic pipe whose area is given", kElasticPlastic, 3, {30, 0, 9000, 29e6, 50, 30, 1},
       {20, 0, 0, 29e6, 40, 20, 0.5}, true, 40, pipe_bottom_i, pipe_area, pipe_i, pipe_bottom_area, pipe_bottom_i,
       true},
      {"a pipe whose wall alone changes, its typed values those of the top", kElasticPlastic, 3,
       {30, 0, pipe_i, 29e6, pipe_area, 30, 1}, {30, 0, pipe_i, 29e6, pipe_area, 30, 0.5}, true, pipe_area, pipe_i,
       pipe_area, pipe_i, wall_area, wall_i, true},
      {"a circle whose I is given", kElastic, 2, {30, 0, 30000, 29e6, 700, 30}, {20, 0, 8000, 29e6, 0, 20}, true,
       circle20, 8000, circle30, circle30_i, circle20, circle20_i, true},
      {"a circle not marked tapered, whose diameter changes", kElastic, 2, {30, 0, 30000, 29e6, 700, 30},
       {20, 0, 30000, 29e6, 300, 20}, false, 300, 30000, circle30, circle30_i, circle20, circle20_i, true},
      {"a rectangle whose values are its closed forms", kElastic, 1, {12, 0, 13824, 4e6, 288, 12, 24},
       {12, 0, 8000, 4e6, 240, 12, 20}, true, 240, 8000, 288, 13824, 240, 8000, false},
      {"a prismatic circle of other values", kElastic, 2, {24, 0, 12345, 29e6, 400, 24}, {24, 0, 12345, 29e6, 400, 24},
       false, 400, 12345, 400, 12345, 400, 12345, false},
      {"an embedded pole, which interpolates its values", kElastic, 6, {40, 18, 5000, 1.5e6, 250, 18},
       {40, 14, 0, 1.5e6, 0, 14}, true, 0, 0, 250, 5000, 0, 0, false},
      {"a drilled shaft", kDrilledShaft, 0, {36, 0, 1000, 3e6, 1000, 36}, {36, 0, 0, 4e6, 0, 36}, true, 0, 0, 1000,
       1000, 0, 0, false},
      {"a circle whose width at the bottom is 0, which its width's check stops", kElastic, 2,
       {30, 0, 30000, 29e6, 700, 30}, {0, 0, 0, 29e6, 0, 0}, true, 0, 0, 700, 30000, 0, 0, false},
  };
  const PilePropertyPoints& pp = g_PropertyPoints;
  const auto near = [](double value, double expected) { EXPECT_NEAR(value, expected, 1e-12 * std::fabs(expected)); };
  for (const SectionCase& c : cases) {
    SCOPED_TRACE(c.what);
    PropertyPile()
        .Section(c.type, c.shape, 100, c.top, c.bottom)
        .Section(kElastic, 2, 100, {24, 0, 12345, 29e6, 400, 24}, {24, 0, 12345, 29e6, 400, 24});
    g_Sections(1).b_Section_Tapered = c.tapered;
    Derive_Elastic_Section_End_Values();
    const PileSection& sec = g_Sections(1);
    near(sec.rd_Elastic_Area_Bottom, c.record_area);
    near(sec.rd_Elastic_I_Bottom, c.record_inertia);
    near(pp.rd_Point_Area(1), c.top_area);
    near(pp.rd_Point_I(1), c.top_inertia);
    near(pp.rd_Point_Area(2), c.bottom_area);
    near(pp.rd_Point_I(2), c.bottom_inertia);
    EXPECT_EQ(sec.b_Ends_From_Dimensions, c.from_dimensions);
    // The boundary with the section below takes the bottom point of the upper section,
    // and the depth just above it the section's own law.
    Compute_Pile_Properties_at_Depth(100);
    EXPECT_EQ(pp.rd_I_at_X, pp.rd_Point_I(2));
    EXPECT_EQ(pp.rd_Area_at_X, pp.rd_Point_Area(2));
    if (c.from_dimensions) {
      Compute_Pile_Properties_at_Depth(100 - 1e-9);
      EXPECT_NEAR(pp.rd_I_at_X, c.bottom_inertia, 1e-9 * c.bottom_inertia);
      Compute_Pile_Properties_at_Depth(0);
      near(pp.rd_I_at_X, c.top_inertia);
      near(pp.rd_Area_at_X, c.top_area);
    }
    // The section below gave its values, those of a prismatic circle: nothing changes.
    EXPECT_EQ(g_Sections(2).rd_Elastic_I_Bottom, 12345.0);
    EXPECT_EQ(pp.rd_Point_I(4), 12345.0);
    EXPECT_FALSE(g_Sections(2).b_Ends_From_Dimensions);
  }
}

// The tapered round pile of tapered_round_elastic_us.inp, 30 in across at the head and 18
// in at the tip, gives its bottom area and moment of inertia as 0. The tip node took an
// EI of 0 and the echo printed the zeros; now the pile is the one whose bottom values are
// given as those of an 18 in circle (to the last digit of the derived numbers): the same
// report and plot file, node for node, at 80 ft and as a short pile of 12 ft, whose
// results the tip's EI moved.
TEST(PileProperties, ATaperedElasticPileWithBottomValuesOf0TakesTheDerivedValuesDownToItsTip) {
  const std::string fixture = std::string(TARNO_TEST_DATA_DIR) + "/pile/fixtures/tapered_round_elastic_us.inp";
  constexpr int kLength = 39, kAreaBottom = 45, kInertiaBottom = 47, kLoad = 61;
  // The derived moment of inertia: an 18 in circle, as the closed forms give it.
  const double inertia = kPi / 64 * (18.0 * 18.0 * 18.0 * 18.0);
  const double e = 3600000.0;
  const struct {
    const char* what;
    std::vector<std::pair<int, std::string>> replaced;
  } piles[] = {
      {"80 ft", {}},
      {"12 ft under 2 kips", {{kLength, "12.0"}, {kLoad, "1 1 2000.0 0.0 100000.0 1"}}},
  };
  for (const auto& pile : piles) {
    SCOPED_TRACE(pile.what);
    std::vector<std::pair<int, std::string>> given = pile.replaced;
    given.push_back({kAreaBottom, "254.46900494077323"});
    given.push_back({kInertiaBottom, "5152.9973500506585"});
    const auto input = [&](const std::vector<std::pair<int, std::string>>& replaced) {
      std::vector<std::string> lines = test::Read_Lines(fixture);
      for (const auto& [line, text] : replaced) lines.at(static_cast<size_t>(line - 1)) = text;
      std::string text;
      for (const std::string& l : lines) text += l + "\n";
      return text;
    };
    test::EngineRun run(test::RunScope::Whole);
    const test::RunResult derived = run.Run(input(pile.replaced));
    const test::RunResult stated = run.Run(input(given));
    ASSERT_EQ(derived.code, 0);
    ASSERT_EQ(stated.code, 0);
    EXPECT_EQ(test::Masked(derived.report), test::Masked(stated.report));
    EXPECT_EQ(derived.plot, stated.plot);
    // The tip, node 81: the EI of the 18 in circle.
    const std::vector<std::string> tip = test::Plot_Records(derived.plot, "Line 10( 81)");
    ASSERT_EQ(tip.size(), 1u);
    EXPECT_NEAR(test::Plot_Reals(tip[0], 6)[5], e * inertia, 1e-7 * e * inertia);
    // The echo prints the derived values.
    const auto echoed = [&](const std::string& line) {
      return std::find(derived.report.begin(), derived.report.end(), line) != derived.report.end();
    };
    EXPECT_TRUE(echoed("   Bottom Area                                         =   254.469005 sq. in"));
    EXPECT_TRUE(echoed("   Moment of Inertia at Bottom                         =        5153. in^4"));
  }
}

// The input echo of an elastic section prints the areas and moments of inertia that its
// nodes take. A section whose E I, width or depth changes along it takes the closed forms
// of its dimensions, at its ends too; where these are not the values given, the echo
// prints them and says in one more line that they come from the dimensions. The steel
// pipe example's pile made a 36 in circle typed with a top I of 164,896 in^4 and a bottom
// I of 0: every node uses the 36 in circle's 82,448 in^4, node for node as the prismatic
// pile typed with it (a head deflection of 0.27114 in), and the echo now prints it. A
// section whose typed values its nodes take keeps its echo as it was.
TEST(PileProperties, TheEchoOfAnElasticSectionPrintsTheValuesItsNodesTake) {
  const std::string example = test::Read_File(std::string(TARNO_EXAMPLES_DIR) + "/steel-pipe-soft-clay.inp");
  const std::string pipe = "SECTIONS\n1\n1\n4\n60.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n";
  const auto with_section = [&](const std::string& section) {
    std::string text = example;
    const std::size_t at = text.find(pipe);
    EXPECT_NE(at, std::string::npos);
    return text.replace(at, pipe.size(), "SECTIONS\n1\n1\n" + section);
  };
  const auto line = [](const std::string& label, double value, const std::string& unit) {
    return label + std::string(55 - label.size(), ' ') + "= " + field::Real_Value(value, 12) + " " + unit;
  };
  const std::string note = "   Areas and moments of inertia are computed from the dimensions, not as input";
  const auto circle = [](double d) { return std::pair{kPi / 4 * (d * d), kPi / 64 * (d * d * d * d)}; };
  const auto ring = [](double d, double t) {
    const double i = d - 2 * t;
    return std::pair{kPi / 4 * (d * d - i * i), kPi / 64 * (d * d * d * d - i * i * i * i)};
  };
  const auto [a36, i36] = circle(36);
  const auto [a30, i30] = circle(30);
  const auto [ring_top_a, ring_top_i] = ring(36, 1);
  const auto [ring_bottom_a, ring_bottom_i] = ring(30, 0.5);
  struct Case {
    const char* what;
    std::string section;  // the lines after the section type
    double area_top, area_bottom, i_top, i_bottom;  // as the echo prints them
    bool from_dimensions;
    double e = 0;  // of an elastic-plastic section, whose stiffness lines follow
  };
  const Case cases[] = {
      {"a circle of a top I twice its own and a bottom I of 0",
       "11\n60.0\n2\n3600000.0\n36.0\n36.0\n1017.876\n0.0\n164896.0\n0.0\n", a36, a36, i36, i36, true},
      {"a tapered circle whose bottom values are not its own",
       "11\n60.0\n2\n3600000.0\n36.0\n30.0\n1017.876\n700.0\n82448.0\n40000.0\n", a36, a30, i36, i30, true},
      {"a tapered elastic-plastic pipe whose bottom values are 0",
       "12\n60.0\n100000.0\n80000.0\n3\n29000000.0\n2.0e7\n1.5e7\n36.0\n30.0\n1.0\n0.5\n110.0\n0.0\n17000.0\n0.0\n",
       ring_top_a, ring_bottom_a, ring_top_i, ring_bottom_i, true, 29000000.0},
      {"a tapered rectangle typed with its own values",
       "11\n60.0\n1\n3600000.0\n24.0\n24.0\n36.0\n30.0\n864.0\n720.0\n93312.0\n54000.0\n", 864, 720, 93312, 54000,
       false},
      {"a prismatic circle typed with other values than its own",
       "11\n60.0\n2\n3600000.0\n36.0\n36.0\n1000.0\n1000.0\n100000.0\n100000.0\n", 1000, 1000, 100000, 100000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const test::RunResult r = test::EngineRun(test::RunScope::Whole).Run(with_section(c.section));
    EXPECT_EQ(r.code, 0);
    const auto top = std::find(r.report.begin(), r.report.end(), line("   Top Area", c.area_top, "sq. in"));
    ASSERT_NE(top, r.report.end());
    ASSERT_GT(r.report.end() - top, 4);
    EXPECT_EQ(top[1], line("   Bottom Area", c.area_bottom, "sq. in"));
    EXPECT_EQ(top[2], line("   Moment of Inertia at Top", c.i_top, "in^4"));
    EXPECT_EQ(top[3], line("   Moment of Inertia at Bottom", c.i_bottom, "in^4"));
    EXPECT_EQ(top[4] == note, c.from_dimensions) << top[4];
    EXPECT_EQ(std::count(r.report.begin(), r.report.end(), note), c.from_dimensions ? 1 : 0);
    test::Expect_Within_Report_Width({top[4]});
    if (c.e > 0) {
      EXPECT_EQ(std::count(r.report.begin(), r.report.end(),
                           line("   Top Elastic Bending Stiffness", c.e * c.i_top, "lbs-in^2")), 1);
      EXPECT_EQ(std::count(r.report.begin(), r.report.end(),
                           line("   Bot Elastic Bending Stiffness", c.e * c.i_bottom, "lbs-in^2")), 1);
    }
  }

  // The pile of the top I of 164,896 in^4 against the prismatic pile of the 36 in circle's
  // own values: the same nodes and head deflection.
  char own[200];
  std::snprintf(own, sizeof own, "11\n60.0\n2\n3600000.0\n36.0\n36.0\n%.17g\n%.17g\n%.17g\n%.17g\n", a36, a36, i36,
                i36);
  const test::RunResult typed = test::EngineRun(test::RunScope::Whole).Run(with_section(cases[0].section));
  const test::RunResult prismatic = test::EngineRun(test::RunScope::Whole).Run(with_section(own));
  EXPECT_EQ(test::Plot_Records(typed.plot, "Line 10("), test::Plot_Records(prismatic.plot, "Line 10("));
  EXPECT_EQ(std::count(typed.report.begin(), typed.report.end(),
                       "Pile-head deflection             =     0.27114350 inches"), 1);
}

}  // namespace
}  // namespace tarno
