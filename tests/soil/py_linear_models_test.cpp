// The elastic-subgrade and user-input p-y models in compute and print mode.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/units.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/pile_node.h"
#include "model/py_state.h"
#include "model/run_state.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "model/soil_side.h"
#include "soil/py_dispatch.h"
#include "soil/py_models.h"
#include "soil/py_report_lines.h"
#include "soil/soil_harness.h"

namespace tarno {
namespace {

using namespace test;
using Lines = std::vector<std::string>;

// ---------------------------------------------------------------------------------------
// Elastic subgrade.

// Sand over an elastic subgrade from 100 to 300 in with k_s from 100 to 300 pci.
void Elastic_Layer(double diameter) {
  Set_Soil_Layers({{kSandType, 0, 100}, {kElastSGType, 100, 300}});
  Lay_Out_Soil_Pile(30, 300, diameter, diameter);
  g_SoilProfile.rd_Elastic_Subgrade(3) = 100;
  g_SoilProfile.rd_Elastic_Subgrade(4) = 300;
}

void Run_Elastic_Layer() {
  i_Current_TopNode = g_Layers.i_TopNodeInLayer(2);
  i_Current_BottomNode = g_Layers.i_BottomNodeInLayer(2);
  Compute_PY_ElastSG(2);
}

TEST(ElasticSubgrade, ModulusIsPmTimesKsTimesDiameterOverYmAtAnyDeflection) {
  Elastic_Layer(24);
  Set_Uniform_Multipliers(0.8, 1.25);
  for (double y : {0.0, 1e-20, 0.01, 2.5}) {
    for (int32_t k = 1; k <= 31; ++k) g_Nodes.rd_Node_Deflection(k) = (k % 2 == 0 ? y : -y);
    Run_Elastic_Layer();
    for (int32_t k = 11; k <= 31; ++k) {
      const double ks = 100 + (g_Nodes.rd_Node_Depth_Vertical(k) - 100) * 200 / 200;
      EXPECT_DOUBLE_EQ(g_Nodes.rd_Node_Es(k), 0.8 * ks * 24 / 1.25) << "y " << y << " node " << k;
    }
  }
  EXPECT_EQ(i_Error_Number, 0);
  // Doubling the diameter doubles the modulus.
  const double es = g_Nodes.rd_Node_Es(21);
  Elastic_Layer(48);
  Set_Uniform_Multipliers(0.8, 1.25);
  Run_Elastic_Layer();
  EXPECT_DOUBLE_EQ(g_Nodes.rd_Node_Es(21), 2 * es);
}

TEST(ElasticSubgrade, WithSoilMovementTheLoadTermCarriesTheMovement) {
  Elastic_Layer(24);
  g_Options.b_UseSoilMovement_One = true;
  g_DistLoads.Clear();
  for (int32_t k = 1; k <= 31; ++k) g_Nodes.rd_SoilMove_AtNode(k) = 0.5;
  g_Nodes.rd_Node_Load_Term.fill(-1.0);
  Run_Elastic_Layer();
  EXPECT_DOUBLE_EQ(g_Nodes.rd_Node_Load_Term(21), g_Nodes.rd_Node_Es(21) * 0.5);
  EXPECT_EQ(g_Nodes.rd_Node_Load_Term(10), -1.0);  // the sand layer was not run
}

TEST(ElasticSubgrade, ALayerOfNoThicknessTakesItsTopValue) {
  Set_Soil_Layers({{kSandType, 0, 150}, {kElastSGType, 150, 150}, {kSandType, 150, 300}});
  Lay_Out_Soil_Pile(30, 300, 24, 24);
  g_SoilProfile.rd_Elastic_Subgrade(3) = 70;
  g_SoilProfile.rd_Elastic_Subgrade(4) = 90;
  i_Current_TopNode = i_Current_BottomNode = 16;
  Compute_PY_ElastSG(2);
  EXPECT_DOUBLE_EQ(g_Nodes.rd_Node_Es(16), 70 * 24.0);
}

// The printed curve of one unit system: the report block, the first rows of the table
// and the plot records "Line 7" and "Line 8".
struct PrintedElasticCase {
  const char* name;
  bool us;
  double f;  // length scale of the layers and the pile
  double b;
  double ks_top, ks_bottom;
  double pmult, ymult;
  Lines block_values;  // the value lines' fields and units after the title
  Lines rows;          // the first two table rows
  std::string line7;
  std::string point2;  // the numbers of "Line 8(2)"
};

TEST(ElasticSubgrade, PrintedCurveInBothUnitSystems) {
  const PrintedElasticCase cases[] = {
      {"US", true, 1, 24, 100, 300, 1, 1,
       {Value("Soil Layer Number", "         2"), Value("Depth of top of Layer 2 below pile head", "       8.333", "ft"),
        Value("Depth of p-y curve below pile head", "      12.500", "ft"),
        Value("Depth of p-y curve below ground surface", "      12.500", "ft"),
        Value("Pile diameter", "      24.000", "in"), Value("Elastic subgrade modulus", "     150.000", "pci"),
        Value("p-multiplier", "     1.00000"), Value("y-multiplier", "     1.00000"), "",
        "   y, inches         p, lbs/in   "},
       {"       0.00000           0.00000", "       0.30000        1080.00000"},
       Plot("  1.5000000E+02   17", "Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. 1"),
       Plot("  3.0000000E-01  1.0800000E+03", "Line 8(2): y(in), p(lb/in), for elastic subgrade")},
      {"SI", false, 0.03, 0.64, 20000, 60000, 0.5, 2,
       {Value("Soil Layer Number", "         2"), Value("Depth of top of Layer 2 below pile head", "       3.000", "m"),
        Value("Depth of p-y curve below pile head", "       4.500", "m"),
        Value("Depth of p-y curve below ground surface", "       4.500", "m"),
        Value("Pile diameter", "       0.640", "m"), Value("Elastic subgrade modulus", "   30000.000", "kN/m3"),
        Value("p-multiplier", "     0.50000"), Value("y-multiplier", "     2.00000"), "",
        "   y, meters          p, kN/m    "},
       {"       0.00000           0.00000", "       0.01600          76.80000"},
       Plot("  4.5000000E+00   17", "Line 7:  elastic subgrade p-y curve depth (m), no. p-y points on curve no. 1"),
       Plot("  1.6000000E-02  7.6800000E+01", "Line 8(2): y(m),  p(kN/m),  for elastic subgrade")},
  };
  for (const PrintedElasticCase& t : cases) {
    RunFileCapture files;
    Elastic_Layer(t.b);
    for (int32_t c = 1; c <= 2; ++c) {
      g_Layers.XLayerTop(c) *= t.f;
      g_Layers.XLayerBottom(c) *= t.f;
    }
    for (int32_t j = 1; j <= 4; ++j) g_SoilProfile.rd_SoilData_Depth(j) *= t.f;
    Lay_Out_Soil_Pile(30, 300 * t.f, t.b, t.b);
    g_Options.IUNITS = t.us ? 1 : 2;
    Set_Unit_Labels(g_Options.IUNITS);
    g_SoilProfile.rd_Elastic_Subgrade(3) = t.ks_top;
    g_SoilProfile.rd_Elastic_Subgrade(4) = t.ks_bottom;
    Set_Uniform_Multipliers(t.pmult, t.ymult);
    Set_Printed_Depths({150 * t.f});
    Compute_PY_Printed_Curves();
    Lines head = {"", "", "p-y Curve for Elastic Subgrade", ""};
    head.insert(head.end(), t.block_values.begin(), t.block_values.end());
    head.push_back("---------------   ---------------");
    head.insert(head.end(), t.rows.begin(), t.rows.end());
    const Lines report = files.Report();
    ASSERT_EQ(report.size(), head.size() + 15 + 3) << t.name;
    EXPECT_EQ(Lines(report.begin(), report.begin() + static_cast<long>(head.size())), head) << t.name;
    EXPECT_EQ(Lines(report.end() - 3, report.end()), Lines(3, "")) << t.name;
    const Lines plot = files.Plot();
    ASSERT_EQ(plot.size(), 18u) << t.name;
    EXPECT_EQ(plot[0], t.line7);
    EXPECT_EQ(plot[2], t.point2);
    EXPECT_EQ(g_Nodes.rd_Node_Es(16), 0.0);  // nothing is stored in print mode
  }
  // The last point of the US curve: y = 0.2 b.
  RunFileCapture files;
  Elastic_Layer(24);
  Set_Printed_Depths({150});
  Compute_PY_Printed_Curves();
  const Lines report = files.Report();
  ASSERT_EQ(report.size(), 35u);
  EXPECT_EQ(report[31], "       4.80000       17280.00000");
  EXPECT_EQ(files.Plot()[17], Plot("  4.8000000E+00  1.7280000E+04", "Line 8(17): y(in), p(lb/in), for elastic subgrade"));
}

// ---------------------------------------------------------------------------------------
// User-input curves.

void Set_Curve(int32_t j, std::initializer_list<std::pair<double, double>> points) {
  int32_t i = 0;
  for (const auto& [y, p] : points) {
    ++i;
    g_UserPY.rd_UserPY_y(j, i) = y;
    g_UserPY.rd_UserPY_p(j, i) = p;
  }
  g_UserPY.i_UserPY_NumPoints(j) = i;
}

// Sand over a user-curve layer from 100 to 200 in over sand; top curve (0,0) (0.5,100)
// (1,150), bottom curve (0,0) (0.5,300) (2,400).
void User_Layer() {
  Set_Soil_Layers({{kSandType, 0, 100}, {kUserPYType, 100, 200}, {kSandType, 200, 300}});
  Lay_Out_Soil_Pile(30, 300, 24, 24);
  Set_Curve(3, {{0, 0}, {0.5, 100}, {1, 150}});
  Set_Curve(4, {{0, 0}, {0.5, 300}, {2, 400}});
}

double User_Es_At(int32_t node, double deflection) {
  g_Nodes.rd_Node_Deflection(node) = deflection;
  i_Current_TopNode = g_Layers.i_TopNodeInLayer(2);
  i_Current_BottomNode = g_Layers.i_BottomNodeInLayer(2);
  Compute_PY_UserPY(2);
  return g_Nodes.rd_Node_Es(node);
}

TEST(UserCurves, SecantOfThePInterpolatedOnTheCurvesAndBetweenThem) {
  User_Layer();
  Set_Uniform_Multipliers(0.5, 2);
  // Node 16 at 150 in, half way between the curves. y is the deflection over ymult.
  EXPECT_DOUBLE_EQ(User_Es_At(16, 0.5), 0.5 * ((50 + 150) / 2.0) / (2 * 0.25));
  EXPECT_DOUBLE_EQ(User_Es_At(16, -0.5), 0.5 * ((50 + 150) / 2.0) / (2 * 0.25));
  // Beyond the last points the curves stay flat, so Es falls as y grows.
  EXPECT_DOUBLE_EQ(User_Es_At(16, 6), 0.5 * ((150 + 400) / 2.0) / (2 * 3));
  EXPECT_LT(User_Es_At(16, 8), User_Es_At(16, 6));
  // A point exactly on a curve's first y: its first p; at zero deflection the slope of
  // the first segment interpolated in depth, without multipliers.
  EXPECT_DOUBLE_EQ(User_Es_At(16, 0), (200 + 600) / 2.0);
  EXPECT_DOUBLE_EQ(User_Es_At(12, 0), 200 + (600 - 200) * 10 / 100.0);
  // With soil movement the curve sees the relative deflection.
  g_Options.b_UseSoilMovement_One = true;
  g_Nodes.rd_SoilMove_AtNode(16) = 0.5;
  EXPECT_DOUBLE_EQ(User_Es_At(16, 0.5), (200 + 600) / 2.0);
  EXPECT_EQ(i_Error_Number, 0);
}

// The curves are read at the node's vertical depth, the depth that chose its layer, so
// that no node of the layer lies outside them: under a batter, and in a gap above the
// layer's typed top. Initial slopes 200 (top curve at 100 in) and 600 (bottom at 200 in).
TEST(UserCurves, TheCurvesAreReadAtTheVerticalDepthThatChoseTheLayer) {
  struct Case {
    const char* what;
    double along, vertical;  // node 20's depths
    double layer_top;        // the layer's top; its top curve stays at 100 in
    double es;               // at zero deflection
  };
  const Case cases[] = {
      {"a vertical pile", 190, 190, 100, 200 + 400 * 0.9},
      {"a battered pile: 205 in along the pile, below the bottom curve", 205, 190, 100, 200 + 400 * 0.9},
      {"a battered pile: 190 in along, 150 in vertically", 190, 150, 100, 200 + 400 * 0.5},
      {"the node in a gap above the typed top: the top curve", 190, 95, 90, 200},
      {"the node on the bottom curve", 219, 200, 100, 600},
  };
  for (const Case& c : cases) {
    User_Layer();
    g_Layers.XLayerTop(2) = c.layer_top;
    g_Nodes.rd_Node_Depth(20) = c.along;
    g_Nodes.rd_Node_Depth_Vertical(20) = c.vertical;
    EXPECT_NEAR(User_Es_At(20, 0), c.es, 1e-9) << c.what;
    // Beyond the curves' last points p is the last p interpolated at that depth.
    const double last_p = 150 + 250 * std::clamp((c.vertical - 100) / 100, 0.0, 1.0);
    EXPECT_NEAR(User_Es_At(20, 5), last_p / 5, 1e-9) << c.what;
  }
  EXPECT_EQ(i_Error_Number, 0);
}

TEST(UserCurves, TwoCurvesAtOneDepthGiveTheTopCurve) {
  Set_Soil_Layers({{kSandType, 0, 150}, {kUserPYType, 150, 150}, {kSandType, 150, 300}});
  Lay_Out_Soil_Pile(30, 300, 24, 24);
  Set_Curve(3, {{0, 0}, {0.5, 100}});
  Set_Curve(4, {{0, 0}, {0.5, 300}});
  g_Nodes.rd_Node_Deflection(16) = 0.25;
  i_Current_TopNode = i_Current_BottomNode = 16;
  Compute_PY_UserPY(2);
  EXPECT_DOUBLE_EQ(g_Nodes.rd_Node_Es(16), 200.0);
}

TEST(UserCurves, CurvesTheInterpolationCannotUseAreInputError93) {
  const struct {
    const char* name;
    std::initializer_list<std::pair<double, double>> points;
  } cases[] = {
      {"one point", {{0, 0}}},
      {"first point not at zero", {{0.1, 10}, {0.5, 100}}},
      {"second point at zero", {{0, 0}, {0, 100}, {1, 150}}},
  };
  for (const auto& t : cases) {
    RunFileCapture files;
    User_Layer();
    Set_Curve(4, t.points);
    User_Es_At(16, 0.5);
    EXPECT_EQ(i_Error_Number, 193) << t.name;
    const Lines messages = files.Messages();
    ASSERT_GE(messages.size(), 4u);
    EXPECT_EQ(messages[3].rfind("Problem:  The user-input p-y curve at the bottom of soil layer 2 has ", 0), 0u)
        << t.name;
  }
}

TEST(UserCurves, PrintedCurveAtTheLayerTopIsTheTopCurve) {
  for (int32_t units : {1, 2}) {
    RunFileCapture files;
    User_Layer();
    g_Options.IUNITS = units;
    Set_Unit_Labels(units);
    Set_Printed_Depths({100, 150});
    Compute_PY_Printed_Curves();
    ASSERT_EQ(i_Error_Number, 0);
    const Lines plot = files.Plot();
    ASSERT_EQ(plot.size(), 36u);
    const double fractions[] = {0,      0.0002, 0.00125, 0.0025, 0.00375, 0.005, 0.00625, 0.0075, 0.00875,
                                0.01,   0.01125, 0.0125, 0.01375, 0.015, 0.04,  0.075,   0.1};
    for (int k = 0; k < 17; ++k) {
      const auto [y, p] = Point_Of(plot[1 + k]);
      const double yk = fractions[k] * 24;
      const double top = yk <= 0.5 ? 200 * yk : yk <= 1 ? 100 + (yk - 0.5) * 100 : 150;
      EXPECT_NEAR(y, yk, 1e-6 * (1 + yk)) << k;
      EXPECT_NEAR(p, top, 1e-6 * (1 + top)) << k;
    }
    const std::string unit = units == 1 ? "(in)" : "(m)";
    EXPECT_EQ(plot[0].substr(104), "Line 7:  User-input p-y curve depth " + unit + ", no. p-y points on curve no. 1");
    EXPECT_EQ(plot[35].substr(104), units == 1 ? "Line 8(17): y(in), p(lb/in), for user-input p-y curve"
                                               : "Line 8(17): y(m),  p(kN/m),  for user-input p-y curve");
  }
}

TEST(UserCurves, PrintedBlockInBothUnitSystems) {
  for (int32_t units : {1, 2}) {
    RunFileCapture files;
    const bool us = units == 1;
    const double f = us ? 1 : 0.0254;  // the same pile and layer in metres
    Set_Soil_Layers({{kSandType, 0, 100 * f}, {kUserPYType, 100 * f, 200 * f}});
    g_Options.IUNITS = units;
    Set_Unit_Labels(units);
    Lay_Out_Soil_Pile(30, 300 * f, 24 * f, 24 * f);
    Set_Curve(3, {{0, 0}, {0.5 * f, 100}});
    Set_Curve(4, {{0, 0}, {0.5 * f, 300}});
    Set_Printed_Depths({150 * f});
    Compute_PY_Printed_Curves();
    const Lines head = {
        "",
        "",
        "p-y Curve Computed by Interpolation Between User-input Curves",
        "",
        Value("Soil Layer Number", "           2"),
        Value("Depth of top of Layer 2 below pile head", us ? "       8.333" : "       2.540", us ? "ft" : "m"),
        Value("Depth of p-y curve below pile head", us ? "      12.500" : "       3.810", us ? "ft" : "m"),
        Value("Depth of p-y curve below ground surface", us ? "      12.500" : "       3.810", us ? "ft" : "m"),
        Value("Pile diameter", us ? "      24.000" : "     609.600", us ? "in" : "mm"),
        Value("p-multiplier", "       1.000"),
        Value("y-multiplier", "       1.000"),
        "",
        us ? "   y, inches         p, lbs/in   " : "   y, meters          p, kN/m    ",
        "---------------   ---------------",
        "       0.00000           0.00000",
    };
    const Lines report = files.Report();
    ASSERT_EQ(report.size(), head.size() + 16 + 3);
    EXPECT_EQ(Lines(report.begin(), report.begin() + static_cast<long>(head.size())), head);
  }
}

}  // namespace
}  // namespace tarno
