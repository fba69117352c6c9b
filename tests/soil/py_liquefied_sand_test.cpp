// The liquefied-sand p-y model (Rollins et al. 2005) in compute and print mode.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "model/load_case.h"
#include "core/units.h"
#include "model/analysis_options.h"
#include "model/pile_node.h"
#include "model/py_state.h"
#include "model/run_state.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "model/warning_registry.h"
#include "soil/py_models.h"
#include "soil/py_report_lines.h"
#include "soil/soil_harness.h"
#include "support/error_blocks.h"

namespace tarno {
namespace {

using namespace test;
using Lines = std::vector<std::string>;

constexpr double kInch = 0.0254;                // metres
constexpr double kPciPerKNPerM3 = 1 / 271.4471312;
constexpr double kLbPerInPerKNPerM = 5.710147152;

// The published curve: p (kN/m) of a pile of bm metres at normalized depth zn (m) and
// deflection y (m).
double Rollins_p(double zn, double bm, double y) {
  const double pd = bm <= 0.3 ? bm / 0.3 : 3.81 * std::log(bm) + 5.6;
  const double a = 3e-7 * std::pow(zn + 1, 6.05);
  const double b = 2.8 * std::pow(zn + 1, 0.11);
  const double c = 2.85 * std::pow(zn + 1, -0.41);
  const double limit = pd * std::min(15.0, a * std::pow(150 * b, c));
  return std::min(limit, pd * a * std::pow(b * 1000 * y, c));
}

void Use_Units(bool us) {
  g_Options.IUNITS = us ? 1 : 2;
  Set_Unit_Labels(g_Options.IUNITS);
}

// Liquefied sand from the ground surface at the pile head: layer 1 down to `split`
// metres with 8 kN/m3, layer 2 down to 10 m with 10 kN/m3; a 0.6 m pile in 20
// increments. In US customary units the same soil and pile in inches and pci.
void Two_Liquefied_Layers(bool us, double split = 2) {
  const double f = us ? 1 / kInch : 1;
  const double g = us ? kPciPerKNPerM3 : 1;
  Set_Soil_Layers({{kLiqSandType, 0, split * f}, {kLiqSandType, split * f, 10 * f}});
  Use_Units(us);
  Set_Unit_Weight(1, 8 * g, 8 * g);
  Set_Unit_Weight(2, 10 * g, 10 * g);
  Lay_Out_Soil_Pile(20, 10 * f, 0.6 * f, 0.6 * f);
}

// The mean effective unit weight (kN/m3) from the surface down to z metres.
double Mean_Gamma(double z, double split = 2) { return z <= split ? 8 : (8 * split + 10 * (z - split)) / z; }

void Run_Layer(int32_t c) {
  i_Current_TopNode = g_Layers.i_TopNodeInLayer(c);
  i_Current_BottomNode = g_Layers.i_BottomNodeInLayer(c);
  Compute_PY_LiqSand(c);
}

// Node k deflects 2k mm.
double Deflection_m(int32_t k) { return 0.002 * k; }

TEST(LiquefiedSand, SecantOfThePublishedCurveInBothUnitSystems) {
  for (bool us : {false, true}) {
    const double f = us ? 1 / kInch : 1;
    Two_Liquefied_Layers(us);
    Set_Uniform_Multipliers(0.8, 1.25);
    for (int32_t k = 1; k <= 21; ++k) g_Nodes.rd_Node_Deflection(k) = (k % 2 ? 1 : -1) * Deflection_m(k) * f;
    Run_Layer(1);
    Run_Layer(2);
    ASSERT_EQ(i_Error_Number, 0);
    for (int32_t k = 1; k <= 21; ++k) {
      const double z = 0.5 * (k - 1);
      // Layer 1 takes the depth itself, layer 2 (from node 5 at its top) the initial
      // vertical effective stress over 10 kN/m3.
      const double zn = k < 5 ? z : Mean_Gamma(z) * z / 10;
      const double y = Deflection_m(k) / 1.25;
      const double es_si = 0.8 * Rollins_p(zn, 0.6, y) / (1.25 * y);
      const double expected = us ? es_si * kLbPerInPerKNPerM * kInch : es_si;
      // The US customary 10 kN/m3 (0.0368396 pci) differs from the SI value by 4e-7.
      const double tolerance = us && k >= 5 ? 1e-5 : 1e-6;
      EXPECT_NEAR(g_Nodes.rd_Node_Es(k), expected, tolerance * expected) << (us ? "US" : "SI") << " node " << k;
    }
  }
}

TEST(LiquefiedSand, TheCurveIsLimitedAtFifteenKNPerMetreTimesPd) {
  // At zn = 3 the curve reaches 15 Pd kN/m at 99.858 mm; at the surface it stays below
  // the limit up to 150 mm, where it holds its value.
  Set_Soil_Layers({{kLiqSandType, 0, 10}});
  Use_Units(false);
  Set_Unit_Weight(1, 9, 9);
  Lay_Out_Soil_Pile(10, 10, 0.6, 0.6);
  const double pd = 3.81 * std::log(0.6) + 5.6;
  struct Case {
    int32_t node;  // z = node - 1 metres
    double y;
    double p;
  } cases[] = {
      {4, 0.2, 15 * pd},                           // beyond the limit deflection
      {4, 0.09985755702046436, 15 * pd},           // at it
      {1, 0.2, pd * 3e-7 * std::pow(420, 2.85)},  // not limited: the value at 150 mm
  };
  for (const Case& t : cases) {
    g_Nodes.rd_Node_Deflection(t.node) = t.y;
    Run_Layer(1);
    EXPECT_NEAR(g_Nodes.rd_Node_Es(t.node) * t.y, t.p, 1e-6 * t.p) << t.node << " " << t.y;
  }
}

TEST(LiquefiedSand, ZeroDeflectionStoresZeroAndSoilMovementGivesTheLoadTerm) {
  Two_Liquefied_Layers(false);
  Set_Uniform_Multipliers(0.5, 2);
  g_Nodes.rd_Node_Es.fill(-1.0);
  Run_Layer(1);
  Run_Layer(2);
  for (int32_t k = 1; k <= 21; ++k) EXPECT_EQ(g_Nodes.rd_Node_Es(k), 0.0) << k;
  // With soil movement the curve sees the deflection relative to the soil, and the load
  // term carries the movement.
  g_Options.b_UseSoilMovement_All = true;
  g_DistLoads.Clear();
  g_Nodes.rd_Node_Load_Term.fill(-1.0);
  for (int32_t k = 1; k <= 21; ++k) {
    g_Nodes.rd_Node_Deflection(k) = 0.03;
    g_Nodes.rd_SoilMove_AtNode(k) = 0.01;
  }
  Run_Layer(2);
  const double y = 0.02 / 2;
  const double z = 7.5;  // node 16
  const double es = 0.5 * Rollins_p(Mean_Gamma(z) * z / 10, 0.6, y) / (2 * y);
  EXPECT_NEAR(g_Nodes.rd_Node_Es(16), es, 1e-6 * es);
  EXPECT_DOUBLE_EQ(g_Nodes.rd_Node_Load_Term(16), g_Nodes.rd_Node_Es(16) * 0.01);
  EXPECT_EQ(g_Nodes.rd_Node_Load_Term(3), -1.0);  // layer 1 was not run
}

TEST(LiquefiedSand, NumberOfCyclesNotAboveZeroBecomesOne) {
  const std::pair<double, double> cases[] = {{0, 1}, {-2, 1}, {0.5, 0.5}, {10, 10}};
  for (const auto& [given, kept] : cases) {
    Two_Liquefied_Layers(false);
    g_Options.rd_Number_of_Cycles = given;
    Run_Layer(1);
    EXPECT_EQ(g_Options.rd_Number_of_Cycles, kept) << given;
  }
}

// The block, the table and the plot records of the curve of one printed depth.
struct Printed {
  Lines report;
  Lines plot;
};

Printed Print_At(int32_t c, double depth) {
  RunFileCapture files;
  Set_Printed_Depths({depth});
  Run_Layer(c);
  return {files.Report(), files.Plot()};
}

TEST(LiquefiedSand, PrintedBlockBelowTheFirstLayerWithBothNotes) {
  Two_Liquefied_Layers(false);
  Set_Unit_Weight(1, 9, 9);
  Set_Unit_Weight(2, 9, 9);
  // z = 10 m, zn = 9 m: the curve is limited.
  const Printed out = Print_At(2, 10);
  ASSERT_EQ(i_Error_Number, 0);
  const Lines head = {
      "",
      "",
      "p-y Curve Computed Using Liquefied Sand Criteria",
      "",
      "",
      Value("Depth of top of Layer 2 below pile head", "       2.000", "m"),
      Value("Depth of p-y curve below pile head", "      10.000", "m"),
      Value("Depth of p-y curve below ground surface", "      10.000", "m"),
      Value("Normalized depth below ground surface in meters*", "       9.000", "m"),
      Value("Pile diameter", "     600.000", "mm"),
      Value("Pile diameter in meters", "       0.600", "m"),
      Value("Average effective unit weight", "     9.00000", "kN/m3"),
      Value("A", "     0.33661"),
      Value("B", "     3.60710"),
      Value("C", "     1.10878"),
      Value("Pd", "     3.65375"),
      Value("Upper limit Pu", "      54.806", "kN/m"),
      Value("Yu", "     0.00851", "m"),
      Value("p-multiplier", "     1.00000"),
      Value("y-multiplier", "     1.00000"),
      "",
      "The depth of the p-y curve was equated to the initial vertical stress divided ",
      "by 10 kN/m3, as recommended by Rollins, et al. (2005)",
      "NOTE: The normalized depth of the p-y curve is deeper than the depth of ",
      "6.0 meters recommended by Rollins, et al. (2005)",
      "",
      "   y, meters          p, kN/m    ",
      "---------------   ---------------",
      "       0.00000           0.00000",
  };
  ASSERT_EQ(out.report.size(), head.size() + 16 + 1);
  EXPECT_EQ(Lines(out.report.begin(), out.report.begin() + static_cast<long>(head.size())), head);
  EXPECT_EQ(out.report.back(), "");
  // A limited curve prints fifteenths of Yu, then Yu and 1.05 Yu.
  ASSERT_EQ(out.plot.size(), 18u);
  EXPECT_EQ(out.plot[0], Plot("  1.0000000E+01   17",
                              "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. 1"));
  EXPECT_EQ(out.plot[17],
            Plot("  8.9377087E-03  5.4806316E+01", "Line 8(17): y(m),  p(kN/m),  for liquefied sand"));
  const double yu = 0.008512103521764953;
  for (int k = 1; k <= 17; ++k) {
    const auto [y, p] = Point_Of(out.plot[k]);
    const double yk = k <= 15 ? (k - 1) * yu / 15 : k == 16 ? yu : 1.05 * yu;
    EXPECT_NEAR(y, yk, 1e-7 * yu) << k;
    EXPECT_NEAR(p, Rollins_p(9, 0.6, yk), 1e-6 * 54.8) << k;
    EXPECT_EQ(out.plot[k].substr(104), "Line 8(" + std::to_string(k) + "): y(m),  p(kN/m),  for liquefied sand");
  }
}

TEST(LiquefiedSand, PrintedBlockOfTheFirstLayerInUSCustomaryUnits) {
  // 24 in pile, 60 pcf, the curve at 3 ft: zn = 0.9144 m, below the limit.
  Set_Soil_Layers({{kLiqSandType, 0, 600}});
  Use_Units(true);
  Set_Unit_Weight(1, 60.0 / 1728, 60.0 / 1728);
  Lay_Out_Soil_Pile(20, 600, 24, 24);
  Set_Uniform_Multipliers(0.5, 2);
  const Printed out = Print_At(1, 36);
  ASSERT_EQ(i_Error_Number, 0);
  const Lines head = {
      "",
      "",
      "p-y Curve Computed Using Liquefied Sand Criteria",
      "",
      "",
      Value("Depth of top of Layer 1 below pile head", "       0.000", "ft"),
      Value("Depth of p-y curve below pile head", "       3.000", "ft"),
      Value("Depth of p-y curve below ground surface", "       3.000", "ft"),
      Value("Pile diameter", "      24.000", "in"),
      Value("Pile diameter in meters", "       0.610", "m"),
      Value("Average effective unit weight", "      60.000", "pcf"),
      Value("A", "     0.00002"),
      Value("B", "     3.00733"),
      Value("C", "     2.18379"),
      Value("Pd", "     3.71423"),
      Value("Upper limit Pu", "     202.450", "lb/in"),
      Value("Yu", "     5.90551", "in"),
      Value("p-multiplier", "     0.50000"),
      Value("y-multiplier", "     2.00000"),
      "",
      "",
      "   y, inches         p, lbs/in   ",
      "---------------   ---------------",
  };
  ASSERT_EQ(out.report.size(), head.size() + 17 + 1);
  EXPECT_EQ(Lines(out.report.begin(), out.report.begin() + static_cast<long>(head.size())), head);
  // Below the limit the US customary curve prints its own fixed deflections, scaled by
  // the multipliers; p is the published curve in pounds per inch.
  const double printed[] = {0,   0.125, 0.25, 0.375, 0.5, 1.0, 1.5, 2.0,  2.5,
                            3.0, 3.5,   4.0,  4.5,   5.0, 5.5, 150 / 25.4, 1.05 * 150 / 25.4};
  ASSERT_EQ(out.plot.size(), 18u);
  EXPECT_EQ(out.plot[0].substr(104), "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. 1");
  for (int k = 1; k <= 17; ++k) {
    const auto [y, p] = Point_Of(out.plot[k]);
    const double yk = printed[k - 1];
    const double expected = 0.5 * kLbPerInPerKNPerM * Rollins_p(0.9144, 0.6096, yk * kInch);
    EXPECT_NEAR(y, 2 * yk, 1e-7 * (1 + yk)) << k;
    EXPECT_NEAR(p, expected, 1e-6 * (1 + expected)) << k;
    EXPECT_EQ(out.plot[k].substr(104), "Line 8(" + std::to_string(k) + "): y(in), p(lb/in), for liquefied sand");
  }
}

TEST(LiquefiedSand, SIPrintedDeflectionsBelowTheLimitAndTheDiameterFactor) {
  struct Case {
    double b;
    const char* pd;
  } cases[] = {{0.15, "     0.50000"}, {0.3, "     1.00000"}, {0.6, "     3.65375"}, {1.2, "     6.29465"}};
  for (const Case& t : cases) {
    Set_Soil_Layers({{kLiqSandType, 0, 10}});
    Use_Units(false);
    Set_Unit_Weight(1, 9, 9);
    Lay_Out_Soil_Pile(10, 10, t.b, t.b);
    const Printed out = Print_At(1, 0);  // at the ground surface: zn = 0
    ASSERT_EQ(out.report.size(), 20u + 3 + 17 + 1);
    EXPECT_EQ(out.report[14], Value("Pd", t.pd)) << t.b;
    const double printed[] = {0,    0.003, 0.0065, 0.01,  0.0125, 0.015, 0.03, 0.045, 0.06,
                              0.075, 0.09, 0.1,    0.115, 0.125,  0.14,  0.15, 0.1575};
    for (int k = 1; k <= 17; ++k) {
      const auto [y, p] = Point_Of(out.plot[k]);
      const double expected = Rollins_p(0, t.b, printed[k - 1]);
      EXPECT_NEAR(y, printed[k - 1], 1e-9) << k;
      EXPECT_NEAR(p, expected, 1e-6 * (1e-3 + expected)) << t.b << " " << k;
    }
  }
}

TEST(LiquefiedSand, NotesFollowTheLayerAndTheNormalizedDepthInBothUnitSystems) {
  // Layer 1 takes the depth itself, so at 7 m (layer 1 down to 8 m) it gets the depth
  // note alone; layer 2 at 3 m (from 2 m, zn = 2.6 m) the stress note alone. The deep curve is limited, and its printed
  // deflections are fifteenths of the printed Yu in either unit system.
  const Lines stress = {"The depth of the p-y curve was equated to the initial vertical stress divided ",
                        "by 10 kN/m3, as recommended by Rollins, et al. (2005)"};
  const Lines deep = {"NOTE: The normalized depth of the p-y curve is deeper than the depth of ",
                      "6.0 meters recommended by Rollins, et al. (2005)"};
  struct Case {
    int32_t layer;
    double split, depth;  // metres
    const Lines* note;
  } cases[] = {{1, 8, 7, &deep}, {2, 2, 3, &stress}};
  for (bool us : {false, true}) {
    for (const Case& t : cases) {
      const double f = us ? 1 / kInch : 1;
      Two_Liquefied_Layers(us, t.split);
      const Printed out = Print_At(t.layer, t.depth * f);
      ASSERT_EQ(i_Error_Number, 0);
      const auto at = std::find(out.report.begin(), out.report.end(), Value("y-multiplier", "     1.00000"));
      ASSERT_NE(at, out.report.end());
      Lines expected = {*at, ""};
      expected.insert(expected.end(), t.note->begin(), t.note->end());
      expected.push_back("");
      EXPECT_EQ(Lines(at, at + static_cast<long>(expected.size())), expected) << t.layer << (us ? " US" : " SI");
      if (t.layer != 1) continue;
      const auto yu_line = std::find_if(out.report.begin(), out.report.end(),
                                        [](const std::string& l) { return l.rfind("Yu ", 0) == 0; });
      ASSERT_NE(yu_line, out.report.end());
      const double yu = std::strtod(yu_line->substr(57).c_str(), nullptr);
      const double yu_exact = std::exp(std::log(15 / (3e-7 * std::pow(8, 6.05))) / (2.85 * std::pow(8, -0.41))) /
                              (2.8 * std::pow(8, 0.11)) / (us ? 25.4 : 1000);
      EXPECT_NEAR(yu, yu_exact, 1e-5) << (us ? "US" : "SI");
      for (int k = 1; k <= 17; ++k) {
        const double yk = k <= 15 ? (k - 1) * yu_exact / 15 : k == 16 ? yu_exact : 1.05 * yu_exact;
        EXPECT_NEAR(Point_Of(out.plot[k]).first, yk, 1e-7 * yu_exact) << k << (us ? " US" : " SI");
      }
    }
  }
  EXPECT_EQ(g_Warnings.i_Number_of_Warnings, 0);  // report text only
}

// The error blocks that a curve with values that are not finite numbers stops with, in
// the report and the message file; nothing of the curve is stored or printed. Layer 2
// starts at the depth of the curve, its first node.
TEST(LiquefiedSand, ACurveThatIsNotFiniteStopsTheRun) {
  struct Case {
    const char* name;
    double top, bottom, gamma;  // layer 2, m and kN/m3
    int32_t error;
    Lines block;
  } cases[] = {
      // A negative unit weight makes the normalized depth -1.5 m at 5 m.
      {"negative unit weight",
       5,
       10,
       -3,
       193,
       {"**** Input Data Error No. 93 ****",
        "",
        "Problem:  The liquefied sand p-y curve of soil layer 2 at the depth 5.000000",
        "          below the pile head has the normalized depth -1.500000 m, from the",
        "          average effective unit weight -3.000000 down to that depth. The curve",
        "          is defined for normalized depths above -1 m.",
        "Solution: Give effective unit weights that are not negative."}},
      // At a depth of 1e60 m the coefficient A overflows: the input's fault.
      {"overflow",
       1e60,
       2e60,
       10,
       193,
       {"**** Input Data Error No. 93 ****",
        "",
        "Problem:  In the SOIL LAYERS data: soil layer 2 gives the value A of its",
        "          liquefied sand p-y curve at the depth 1.0000E+60 below the pile head,",
        "          a value that cannot be represented as a number.",
        "          Its most extreme property:",
        "          the depth below the pile head at the bottom of soil layer 2,",
        "          2.0000E+60 m in the units of the analysis.",
        "Solution: Check the unit weights, strengths and other properties of the layer",
        "          and of the layers above it."}},
  };
  for (const Case& t : cases) {
    for (bool print : {false, true}) {
      Set_Soil_Layers({{kLiqSandType, 0, t.top}, {kLiqSandType, t.top, t.bottom}});
      Use_Units(false);
      Set_Unit_Weight(1, t.gamma, t.gamma);
      Set_Unit_Weight(2, t.gamma, t.gamma);
      Lay_Out_Soil_Pile(20, t.bottom, 0.6, 0.6);
      g_Nodes.rd_Node_Es.fill(-1.0);
      for (int32_t k = 1; k <= 21; ++k) g_Nodes.rd_Node_Deflection(k) = 0.01;
      RunFileCapture files;
      if (print) Set_Printed_Depths({t.top});
      Run_Layer(2);
      EXPECT_EQ(i_Error_Number, t.error) << t.name;
      const Lines report = files.Report();
      EXPECT_EQ(Lines_Like(report, t.block), t.block) << t.name;
      EXPECT_EQ(Lines_Like(files.Messages(), t.block), t.block) << t.name;
      test::Expect_Error_Blocks_Within_Report_Width(report, t.name);
      if (print) {
        EXPECT_TRUE(files.Plot().empty()) << t.name;
        for (const std::string& line : report) EXPECT_EQ(line.find("Liquefied Sand Criteria"), std::string::npos);
      } else {
        for (int32_t k = 11; k <= 21; ++k) EXPECT_EQ(g_Nodes.rd_Node_Es(k), -1.0) << t.name << " " << k;
      }
      i_Error_Number = 0;
    }
  }
}

TEST(LiquefiedSand, AUnitWeightErrorEndsTheModelAtOnce) {
  Two_Liquefied_Layers(false);
  g_SoilProfile.rd_UnitWeight_Depth(4) = 6;  // the unit weights end at 6 m
  g_Nodes.rd_Node_Es.fill(-1.0);
  for (int32_t k = 1; k <= 21; ++k) g_Nodes.rd_Node_Deflection(k) = 0.01;
  {
    RunFileCapture files;
    Run_Layer(2);
    EXPECT_EQ(i_Error_Number, 115);
    EXPECT_GT(g_Nodes.rd_Node_Es(13), 0.0);    // 6 m
    EXPECT_EQ(g_Nodes.rd_Node_Es(14), -1.0);   // 6.5 m: the error
    EXPECT_EQ(g_Nodes.rd_Node_Es(15), -1.0);   // not reached
  }
  // In print mode the failing curve writes nothing but the error.
  i_Error_Number = 0;
  RunFileCapture files;
  Set_Printed_Depths({8});
  Run_Layer(2);
  EXPECT_EQ(i_Error_Number, 115);
  EXPECT_TRUE(files.Plot().empty());
  for (const std::string& line : files.Report())
    EXPECT_EQ(line.find("Liquefied Sand Criteria"), std::string::npos);
}

}  // namespace
}  // namespace tarno
