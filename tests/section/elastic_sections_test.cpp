#include "section/elastic_sections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/angles.h"
#include "core/run_files.h"
#include "input/input_fixtures.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/moment_curvature_table.h"
#include "model/pile_node.h"
#include "model/pile_property_points.h"
#include "model/run_state.h"
#include "model/section_working_set.h"
#include "pile/pile_properties.h"
#include "section/section_test_support.h"
#include "section/section_working_set.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

class ElasticSections : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Reset_Section_Model(1);
    Open_Files();
  }
  void Open_Files() {
    ASSERT_TRUE(report().Open((dir_ / "report").string(), '.'));
    ASSERT_TRUE(plot().Open((dir_ / "plot").string(), '.'));
    ASSERT_TRUE(messages().Open((dir_ / "messages").string(), '.'));
  }
  void TearDown() override {
    report().Close();
    plot().Close();
    messages().Close();
    i_Error_Number = 0;
  }
  std::vector<std::string> Lines(const char* file) {
    report().Close();
    plot().Close();
    messages().Close();
    return test::Read_Lines(dir_ / file);
  }
  // Section k: E = 29000 ksi and I = 100 in^4 at its top (E I = 2.9e9 lb-in^2), a
  // circle of 20 in, plastic moment 1e6 in-lb and shear capacity 5000 lb, over depths
  // top to bottom (inches).
  PileSection& Elastic(int32_t k, int32_t type, double top, double bottom) {
    PileSection& s = g_Sections(k);
    s.i_Section_Type = type;
    s.i_Elastic_Shape = kShapeCircular;
    s.rd_Elastic_E = 29e6;
    s.rd_Elastic_I_Top = s.rd_Elastic_I_Bottom = 100;
    s.rd_Elastic_Width_Top = s.rd_Elastic_Width_Bottom = 20;
    s.rd_Plastic_Moment_Top = 1e6;
    s.rd_Plastic_Moment_Bottom = 2e6;
    s.rd_Shear_Capacity = 5000;
    s.rd_Shear_Capacity_Bottom = 9000;
    s.rd_Section_Top_Depth = top;
    s.rd_Section_Bottom_Depth = bottom;
    s.rd_Section_Length = bottom - top;
    return s;
  }
  // n nodes 10 in apart from the head; section s spans nodes top..bottom.
  void Lay_Out_Nodes(int32_t n) {
    g_Nodes.i_Number_of_Nodes = n;
    g_Nodes.rd_Increment_Length = 10;
    for (int32_t k = 1; k <= n; ++k) {
      g_Nodes.rd_Node_Depth(k) = 10.0 * (k - 1);
      g_Nodes.rd_Node_Plastic_Moment(k) = -1;
      g_Nodes.rd_Node_Shear_Capacity(k) = -1;
      g_Nodes.rd_Node_EI(k) = -1;
    }
  }
  // The property points of section 1 as the reader stores them from its record, and the
  // ends that the pile takes from its dimensions.
  static void Lay_Property_Points(const PileSection& s) {
    PilePropertyPoints& pp = g_PropertyPoints;
    pp.i_Number_of_Property_Points = 2;
    pp.rd_Point_Depth(1) = s.rd_Section_Top_Depth;
    pp.rd_Point_Depth(2) = s.rd_Section_Bottom_Depth;
    pp.rd_Point_Diameter(1) = s.rd_Elastic_Width_Top;
    pp.rd_Point_Diameter(2) = s.rd_Elastic_Width_Bottom;
    pp.rd_Point_I(1) = s.rd_Elastic_I_Top;
    pp.rd_Point_I(2) = s.rd_Elastic_I_Bottom;
    pp.rd_Point_Area(1) = s.rd_Elastic_Area_Top;
    pp.rd_Point_Area(2) = s.rd_Elastic_Area_Bottom;
    pp.rd_Point_E(1) = pp.rd_Point_E(2) = s.rd_Elastic_E;
    g_Pile.i_Number_of_Sections = 1;
    Derive_Elastic_Section_End_Values();
  }
  void Section_Nodes(int32_t s, int32_t top, int32_t bottom) {
    g_Nodes.i_TopNodeOfSection(s) = top;
    g_Nodes.i_BottomNodeOfSection(s) = bottom;
  }
  void Compute(int32_t k) {
    g_Pile.i_Current_Section = k;
    Fill_Section_Working_Set();
    test::Set_Thrusts({0, 50});
    if (g_Sections(k).i_Section_Type == kElastic)
      Compute_Elastic_Section_Stiffness(k);
    else
      Compute_Elastic_Plastic_Section_Stiffness(k);
  }
  const MomentCurvatureTable& t = g_MCTable;

 private:
  test::TempDir dir_;
};

TEST_F(ElasticSections, ElasticSectionIsAStraightLineOfItsTopStiffness) {
  for (int32_t units : {1, 2}) {
    test::Reset_Section_Model(units);
    Elastic(1, kElastic, 0, 600);
    Compute(1);
    const double f = units == 1 ? 1000 : 1;
    for (int32_t j = 1; j <= 2; ++j) {
      EXPECT_EQ(t.i_MC_NumPoints(1, j), 150);
      EXPECT_EQ(t.rd_MC_Initial_EI(1, j), 2.9e9 / f);
      for (int32_t i = 1; i <= 150; ++i) {
        EXPECT_EQ(t.rd_MC_Curvature(1, j, i), 10.0 * i);
        EXPECT_NEAR(t.rd_MC_Moment(1, j, i), 10.0 * i * 2.9e9 / f, 1e-6 * i * 2.9e9 / f);
      }
      EXPECT_NEAR(t.rd_NomMomentCap(1, j), 4.35e12, 1e-3);
    }
  }
  const std::string line = "Moment-curvature properties were derived from elastic section properties";
  EXPECT_EQ(Lines("report"), (std::vector<std::string>{line, "", line, ""}));  // one per run
}

TEST_F(ElasticSections, ElasticSectionPlotRecords) {
  Elastic(1, kElastic, 0, 600);
  Compute(1);
  const std::vector<std::string> plot = Lines("plot");
  ASSERT_EQ(plot.size(), 1u + 2u * 151u);
  const std::string pad(104, ' ');
  EXPECT_EQ(plot[0], "    2" + pad.substr(5) + "Line 3e : Number of axial thrusts for elastic section");
  EXPECT_EQ(plot[152], "  150            5.0000000E+01  4.3500000E+09" + pad.substr(45) +
                           "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. "
                           "(in-kips) for linear EI pile at top of section");
  EXPECT_EQ(plot[153], "  2.9000000E+07  2.9000000E+06  1.0000000E+01" + pad.substr(45) +
                           "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, "
                           "AxLd#=2, CurvPnt#=1");
}

TEST_F(ElasticSections, ElasticPlasticCurveIsFlatAfterYield) {
  Elastic(1, kElasticPlastic, 0, 600);
  Compute(1);
  const double phi_y = 1e6 / 2.9e9, mt = 1e3;  // kip-in
  for (int32_t j = 1; j <= 2; ++j) {
    EXPECT_EQ(t.i_MC_NumPoints(1, j), 150);
    EXPECT_NEAR(t.rd_MC_Curvature(1, j, 1), phi_y / 100, 1e-12 * phi_y);
    EXPECT_NEAR(t.rd_MC_Curvature(1, j, 100), phi_y, 1e-12 * phi_y);
    EXPECT_NEAR(t.rd_MC_Moment(1, j, 100), mt, 1e-12 * mt);
    EXPECT_NEAR(t.rd_MC_Curvature(1, j, 101), 1.2 * phi_y, 1e-12 * phi_y);
    EXPECT_NEAR(t.rd_MC_Moment(1, j, 101), mt * (1 + 2e-8), 1e-12 * mt);
    EXPECT_NEAR(t.rd_MC_Curvature(1, j, 150), 11 * phi_y, 1e-12 * phi_y);
    EXPECT_NEAR(t.rd_MC_Moment(1, j, 150), mt * (1 + 1e-6), 1e-12 * mt);
    EXPECT_NEAR(t.rd_MC_Initial_EI(1, j), t.rd_MC_Moment(1, j, 1) / t.rd_MC_Curvature(1, j, 1), 1e-9 * 2.9e6);
    for (int32_t i = 1; i <= 150; ++i) {
      if (i > 1) {
        EXPECT_GT(t.rd_MC_Curvature(1, j, i), t.rd_MC_Curvature(1, j, i - 1));
      }
    }
    EXPECT_NEAR(t.rd_NomMomentCap(1, j), 1e6 * (1 + 1e-6), 1e-6);
  }
  const std::vector<std::string> plot = Lines("plot");
  EXPECT_EQ(plot[0].substr(104), "Line 3f : Number of axial thrusts for elastic-plastic section");
  EXPECT_EQ(plot[1].substr(104),
            "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) at top of section");
  EXPECT_EQ(plot[2].substr(104),
            "Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=1");
}

TEST_F(ElasticSections, NodesOfAnElasticPlasticSectionGetItsCapacities) {
  Elastic(1, kElasticPlastic, 0, 600);
  Lay_Out_Nodes(61);
  Section_Nodes(1, 1, 61);
  Compute(1);
  // Not tapered and of constant diameter: the top capacities everywhere, whatever the
  // bottom values hold.
  for (int32_t k = 1; k <= 61; ++k) {
    EXPECT_EQ(g_Nodes.rd_Node_Plastic_Moment(k), 1e6) << "node " << k;
    EXPECT_EQ(g_Nodes.rd_Node_Shear_Capacity(k), 5000) << "node " << k;
    EXPECT_EQ(g_Nodes.rd_Node_EI(k), 2.9e9) << "node " << k;
  }
  const std::vector<std::string> lines = Lines("messages");
  ASSERT_EQ(lines.size(), 63u);
  EXPECT_EQ(lines[0], "Start of computing elastic-plastic stiffness and moment capacity of Section 1");
  EXPECT_EQ(lines[1], "Node   1   Mom. Cap. =       1000000.0   EI =    0.290000E+10");
  EXPECT_EQ(lines[62], "Completed computing elastic-plastic stiffness of Section 1");
}

TEST_F(ElasticSections, TaperedAndOtherShapes) {
  struct Case {
    int32_t shape;
    bool tapered;  // diameter 20 at the top, 30 at the bottom
  };
  for (const Case& k : std::vector<Case>{{kShapeCircular, true}, {kShapeHPileStrongAxis, true}, {0, false}}) {
    test::Reset_Section_Model(1);
    PileSection& s = Elastic(1, kElasticPlastic, 0, 600);
    s.i_Elastic_Shape = k.shape;
    if (k.tapered) {
      s.b_Section_Tapered = true;
      s.rd_Elastic_Width_Bottom = 30;
      s.rd_Elastic_I_Bottom = 100 * std::pow(1.5, 4);
    }
    Lay_Property_Points(s);
    Lay_Out_Nodes(61);
    Section_Nodes(1, 1, 61);
    Compute(1);
    // The tapered circle takes the moments of inertia of its diameters, pi d^4 / 64, not
    // the 100 in^4 typed: its capacity is the top's Mt times the ratio of the section
    // moduli, (d / 20)^3. The other shapes interpolate the typed values.
    const auto circle = [](double d) { return kPi * d * d * d * d / 64; };
    for (int32_t node = 2; node <= 61; ++node) {
      const double x = 10.0 * (node - 1), along = x / 600;
      const double d = 20 + 10 * along;
      double expected = 1e6;
      if (k.shape == kShapeCircular) expected = 1e6 * std::pow(d / 20, 3);
      if (k.shape == 0) expected = 1e6 + 1e6 * along;
      EXPECT_NEAR(g_Nodes.rd_Node_Plastic_Moment(node), expected, 1e-9 * expected) << k.shape << ", node " << node;
      const double shear = k.tapered ? 5000 + 4000 * along : 5000;
      EXPECT_NEAR(g_Nodes.rd_Node_Shear_Capacity(node), shear, 1e-9 * shear) << k.shape << ", node " << node;
      const double ei = k.shape == kShapeCircular ? 29e6 * circle(d)
                                                  : 2.9e9 + (k.tapered ? 2.9e9 * (std::pow(1.5, 4) - 1) * along : 0.0);
      EXPECT_NEAR(g_Nodes.rd_Node_EI(node), ei, 1e-9 * ei) << k.shape << ", node " << node;
    }
    EXPECT_EQ(g_Nodes.rd_Node_Plastic_Moment(1), 1e6);
    EXPECT_EQ(g_Nodes.rd_Node_Shear_Capacity(1), 5000);
    const double top_ei = k.shape == kShapeCircular ? 29e6 * circle(20) : 2.9e9;
    EXPECT_NEAR(g_Nodes.rd_Node_EI(1), top_ei, 1e-12 * top_ei);
  }
}

// Whatever moment of inertia the input types at the top of a tapered rectangle, circle or
// pipe, its nodes take the closed forms of its dimensions, their moment capacities follow
// from the yield stress of the top section, and the top carries Mt: the nodes, their
// message lines and the section's curves are the same for half, the exact and double the
// closed form. Once a typed half doubled every capacity below the head.
TEST_F(ElasticSections, ATaperedSectionsNodesFollowItsDimensionsWhateverITheInputTypes) {
  struct Shape {
    int32_t code;
    double width_top, width_bottom, depth_top, depth_bottom;  // depth: the rectangle's depth, the pipe's wall
  };
  const Shape shapes[] = {{kShapeCircularPipe, 24, 16, 0.5, 0.375},
                          {kShapeCircular, 24, 16, 0, 0},
                          {kShapeRectangular, 24, 16, 30, 20}};
  for (const Shape& shape : shapes) {
    // The closed forms at the top and the bottom, and of the dimensions at depth x.
    const auto inertia = [&](double w, double d) {
      if (shape.code == kShapeRectangular) return w * d * d * d / 12;
      const double inside = shape.code == kShapeCircular ? 0.0 : w - 2 * d;
      return kPi / 64 * (w * w * w * w - inside * inside * inside * inside);
    };
    const auto fibre = [&](double w, double d) { return shape.code == kShapeRectangular ? d / 2 : w / 2; };
    const double exact = inertia(shape.width_top, shape.depth_top);
    std::vector<std::string> first_lines;
    std::vector<double> first_capacities;
    for (const double typed : {0.5 * exact, exact, 2 * exact}) {
      SCOPED_TRACE(std::to_string(shape.code) + ", typed I " + std::to_string(typed));
      Open_Files();
      test::Reset_Section_Model(1);
      PileSection& s = Elastic(1, kElasticPlastic, 0, 600);
      s.i_Elastic_Shape = shape.code;
      s.b_Section_Tapered = true;
      s.rd_Elastic_Width_Top = shape.width_top;
      s.rd_Elastic_Width_Bottom = shape.width_bottom;
      s.rd_Elastic_Depth_Top = shape.depth_top;
      s.rd_Elastic_Depth_Bottom = shape.depth_bottom;
      s.rd_Elastic_I_Top = typed;
      s.rd_Elastic_I_Bottom = inertia(shape.width_bottom, shape.depth_bottom);
      Lay_Property_Points(s);
      Lay_Out_Nodes(61);
      Section_Nodes(1, 1, 61);
      Compute(1);
      std::vector<double> capacities;
      for (int32_t node = 1; node <= 61; ++node) {
        const double along = 10.0 * (node - 1) / 600;
        const double w = shape.width_top + (shape.width_bottom - shape.width_top) * along;
        const double d = shape.depth_top + (shape.depth_bottom - shape.depth_top) * along;
        const double i = inertia(w, d);
        const double mp = 1e6 * (i / fibre(w, d)) / (exact / fibre(shape.width_top, shape.depth_top));
        EXPECT_NEAR(g_Nodes.rd_Node_Plastic_Moment(node), mp, 1e-9 * mp) << "node " << node;
        EXPECT_NEAR(g_Nodes.rd_Node_EI(node), 29e6 * i, 1e-9 * 29e6 * i) << "node " << node;
        capacities.push_back(g_Nodes.rd_Node_Plastic_Moment(node));
      }
      EXPECT_EQ(g_Nodes.rd_Node_Plastic_Moment(1), 1e6);
      EXPECT_EQ(t.rd_MC_Initial_EI(1, 1), 29e6 * g_PropertyPoints.rd_Point_I(1) / 1000);
      std::vector<std::string> lines = Lines("messages");
      const std::vector<std::string> plot = Lines("plot");
      ASSERT_EQ(lines.size(), 63u);
      lines.insert(lines.end(), plot.begin(), plot.end());
      if (first_lines.empty()) {
        first_lines = lines;
        first_capacities = capacities;
        continue;
      }
      EXPECT_EQ(lines, first_lines);
      EXPECT_EQ(capacities, first_capacities);
    }
  }
}

TEST_F(ElasticSections, LowerSectionListsOnlyItsOwnNodes) {
  Elastic(1, kElastic, 0, 300);
  Elastic(2, kElasticPlastic, 300, 600);
  g_Pile.i_Number_of_Sections = 2;
  Lay_Out_Nodes(61);
  Section_Nodes(1, 1, 31);
  Section_Nodes(2, 31, 61);  // node 31 lies on the boundary: it belongs to section 1
  Compute(2);
  EXPECT_EQ(g_Nodes.rd_Node_Plastic_Moment(31), -1);
  for (int32_t k = 32; k <= 61; ++k) EXPECT_EQ(g_Nodes.rd_Node_Plastic_Moment(k), 1e6) << "node " << k;
  EXPECT_EQ(t.i_MC_NumPoints(2, 1), 150);
  const std::vector<std::string> plot = Lines("plot");
  EXPECT_EQ(plot.size(), 2u * 151u);  // no count record: only section 1 writes it
  EXPECT_EQ(plot[0].substr(0, 5), "  150");
}

TEST_F(ElasticSections, BendingPropertiesOnlyRunHasNoNodes) {
  // The node tables hold what an earlier run left; this run has laid out no pile.
  g_Options.i_Analysis_Type = g_Run.i_Analysis_EI_Only;
  Elastic(1, kElasticPlastic, 0, 600);
  Lay_Out_Nodes(61);
  Section_Nodes(1, 1, 61);
  Compute(1);
  for (int32_t k = 1; k <= 61; ++k) EXPECT_EQ(g_Nodes.rd_Node_Plastic_Moment(k), -1);
  EXPECT_EQ(Lines("messages"), (std::vector<std::string>{
                                   "Start of computing elastic-plastic stiffness and moment capacity of Section 1",
                                   "Completed computing elastic-plastic stiffness of Section 1"}));
  EXPECT_EQ(t.i_MC_NumPoints(1, 2), 150);
}

// fixtures/tapered_elastic_plastic_pipe_us.inp, a tapered elastic-plastic section of 60
// ft, 24 in at the head to 16 in at the tip, Mt = Mb = 1e7 in-lb, in soft clay: as the
// pipe it is (0.5 to 0.375 in wall), a circle or a rectangle of 30 to 20 in depth, under
// one free-head case of the shear given at 100 kips, its top moment of inertia typed as
// the closed form times the factor given.
std::string Tapered_Elastic_Plastic_Pile(int32_t shape, double factor, const std::string& shear) {
  struct Dimensions {
    std::string lines;  // widths, then depths or walls
    double area_top, area_bottom, inertia_top, inertia_bottom;
  };
  const auto pipe = [](double w, double t, bool area) {
    const double inside = w - 2 * t;
    return area ? kPi / 4 * (w * w - inside * inside) : kPi / 64 * (w * w * w * w - inside * inside * inside * inside);
  };
  const Dimensions d = shape == kShapeCircularPipe ? Dimensions{"24.0\n16.0\n0.5\n0.375\n", pipe(24, 0.5, true), pipe(16, 0.375, true),
                                                                pipe(24, 0.5, false), pipe(16, 0.375, false)}
                       : shape == kShapeCircular   ? Dimensions{"24.0\n16.0\n", pipe(24, 12, true), pipe(16, 8, true),
                                                              pipe(24, 12, false), pipe(16, 8, false)}
                                                   : Dimensions{"24.0\n16.0\n30.0\n20.0\n", 720, 320, 24 * 27000 / 12.0,
                                                              16 * 8000 / 12.0};
  char values[160];
  std::snprintf(values, sizeof values, "%.6f\n%.6f\n%.6f\n%.6f\n", d.area_top, d.area_bottom, factor * d.inertia_top,
                d.inertia_bottom);
  std::string text = test::Read_File(std::string(TARNO_TEST_DATA_DIR) + "/section/fixtures/tapered_elastic_plastic_pipe_us.inp");
  const auto replace = [&](const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
  };
  replace("3\n29000000.0\n10000000.0\n10000000.0\n24\n16\n0.5\n0.375\n36.913714\n18.407769\n1274.676676\n562.084117\n",
          std::to_string(shape) + "\n29000000.0\n1.0E7\n1.0E7\n" + d.lines + values);
  replace("1 1 70000.0 0.0 100000.0 1\n", "1 1 " + shear + " 0.0 100000.0 1\n");
  return text;
}

// Whole runs of the tapered pile: the run ends alike and its nodes take the same moment
// capacities and bending stiffness whether the top moment of inertia is typed as half,
// exactly or double the closed form of the dimensions. Once the pipe typed with half
// ended normally under 70 kips at 10.26 in ("Node   2   Mom. Cap. =      19816179.4   EI
// =    0.367590E+11"), and each shape typed with double stopped under 40 kips.
TEST(TaperedElasticPlasticRuns, TheTypedTopInertiaChangesNothing) {
  struct Case {
    int32_t shape;
    const char* shear;
    int32_t code;
    std::string node_2, deflection;
  };
  const Case cases[] = {
      {kShapeCircularPipe, "70000.0", 209, "Node   2   Mom. Cap. =       9908089.7   EI =    0.730076E+11", ""},
      {kShapeCircularPipe, "40000.0", 0, "Node   2   Mom. Cap. =       9908089.7   EI =    0.730076E+11", "3.54983375"},
      {kShapeCircular, "70000.0", 209, "Node   2   Mom. Cap. =       9900333.0   EI =    0.466029E+12", ""},
      {kShapeCircular, "40000.0", 0, "Node   2   Mom. Cap. =       9900333.0   EI =    0.466029E+12", "1.18679606"},
      {kShapeRectangular, "70000.0", 209, "Node   2   Mom. Cap. =       9900333.0   EI =    0.154522E+13", ""},
      {kShapeRectangular, "40000.0", 0, "Node   2   Mom. Cap. =       9900333.0   EI =    0.154522E+13", "0.59279855"},
  };
  const auto node_lines = [](const std::vector<std::string>& messages) {
    std::vector<std::string> nodes;
    for (const std::string& line : messages)
      if (line.rfind("Node ", 0) == 0) nodes.push_back(line);
    return nodes;
  };
  for (const Case& c : cases) {
    std::vector<std::string> nodes, plot;
    for (const double factor : {0.5, 1.0, 2.0}) {
      SCOPED_TRACE(std::to_string(c.shape) + " under " + c.shear + ", typed I x " + std::to_string(factor));
      const test::RunResult run = test::EngineRun(test::RunScope::Whole).Run(Tapered_Elastic_Plastic_Pile(c.shape, factor, c.shear));
      EXPECT_EQ(run.code, c.code);
      const std::vector<std::string> these = node_lines(run.messages);
      ASSERT_EQ(these.size(), 101u);
      EXPECT_EQ(these[0], "Node   1   Mom. Cap. =      10000000.0   EI =    " + these[0].substr(49));
      EXPECT_EQ(these[1], c.node_2);
      if (!c.deflection.empty()) {
        EXPECT_NE(std::find(run.report.begin(), run.report.end(),
                            "Pile-head deflection             =     " + c.deflection + " inches"),
                  run.report.end());
      }
      if (nodes.empty()) {
        nodes = these;
        plot = run.plot;
        continue;
      }
      EXPECT_EQ(these, nodes);
      EXPECT_EQ(run.plot, plot);
    }
  }
}

// The curve records of a type 11 section give the bending stiffness that its top node
// takes: a tapered circle of 36 in (its bottom area and I given as 0) takes the closed
// form of its top diameter whatever I is typed at its top, so its records are the same
// for half, the exact and double the closed form (82,448 in^4); a prismatic one takes
// the typed I. Once the tapered section's records gave E times the typed I.
TEST(ElasticSectionRuns, TheCurveRecordsGiveTheStiffnessOfTheTopNode) {
  const double closed_form = kPi / 64 * 36.0 * 36.0 * 36.0 * 36.0;
  const auto stiffness_field = [](double ei) {
    char field[32];
    std::snprintf(field, sizeof field, "%15.7E", ei / 1000);  // kip-in^2
    return std::string(field);
  };
  const auto records = [](const std::string& bottom_area, const std::string& typed, const std::string& bottom_i) {
    const test::RunResult r = test::EngineRun(test::RunScope::Whole)
                                  .Run(test::Input_File("USCS", test::Sections_Block({"11\n60.0\n2\n3600000.0\n36.0\n"
                                                                                      "36.0\n1017.876\n" +
                                                                                      bottom_area + "\n" + typed + "\n" +
                                                                                      bottom_i + "\n"})));
    EXPECT_EQ(r.code, 0) << typed;
    std::vector<std::string> lines;
    for (const std::string& line : r.plot)
      if (line.find("Line 4e") != std::string::npos || line.find("Line 5e") != std::string::npos) lines.push_back(line);
    EXPECT_EQ(lines.size(), 151u) << typed;
    return lines;
  };
  const std::vector<std::string> exact = records("0.0", "82448.0", "0.0");
  ASSERT_EQ(exact.size(), 151u);
  EXPECT_EQ(exact[1].substr(15, 15), stiffness_field(3600000.0 * closed_form));
  EXPECT_EQ(exact[150].substr(15, 15), stiffness_field(3600000.0 * closed_form));
  EXPECT_EQ(records("0.0", "41224.0", "0.0"), exact);
  EXPECT_EQ(records("0.0", "164896.0", "0.0"), exact);
  const std::vector<std::string> prismatic = records("1017.876", "164896.0", "164896.0");
  ASSERT_EQ(prismatic.size(), 151u);
  EXPECT_EQ(prismatic[1].substr(15, 15), stiffness_field(3600000.0 * 164896.0));
}

}  // namespace
}  // namespace tarno
