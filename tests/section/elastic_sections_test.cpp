#include "section/elastic_sections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/angles.h"
#include "core/run_files.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/moment_curvature_table.h"
#include "model/pile_node.h"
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
    Lay_Out_Nodes(61);
    Section_Nodes(1, 1, 61);
    Compute(1);
    const double sigma = 1e6 * 10 / 100;  // Mt c / I of the top
    for (int32_t node = 2; node <= 61; ++node) {
      const double x = 10.0 * (node - 1), along = x / 600;
      double expected = 1e6;
      if (k.shape == kShapeCircular) {
        const double d = 20 + 10 * along;
        expected = sigma * kPi * d * d * d * d / 64 / (d / 2);
      }
      if (k.shape == 0) expected = 1e6 + 1e6 * along;
      EXPECT_NEAR(g_Nodes.rd_Node_Plastic_Moment(node), expected, 1e-9 * expected) << k.shape << ", node " << node;
      const double shear = k.tapered ? 5000 + 4000 * along : 5000;
      EXPECT_NEAR(g_Nodes.rd_Node_Shear_Capacity(node), shear, 1e-9 * shear) << k.shape << ", node " << node;
      const double ei = 2.9e9 + (k.tapered ? 2.9e9 * (std::pow(1.5, 4) - 1) * along : 0.0);
      EXPECT_NEAR(g_Nodes.rd_Node_EI(node), ei, 1e-9 * ei) << k.shape << ", node " << node;
    }
    EXPECT_EQ(g_Nodes.rd_Node_Plastic_Moment(1), 1e6);
    EXPECT_EQ(g_Nodes.rd_Node_Shear_Capacity(1), 5000);
    EXPECT_EQ(g_Nodes.rd_Node_EI(1), 2.9e9);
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

}  // namespace
}  // namespace tarno
