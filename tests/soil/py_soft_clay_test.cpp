// The Matlock soft clay p-y model ("SoftClay") in compute and print mode.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "model/analysis_options.h"
#include "model/pile_node.h"
#include "model/py_state.h"
#include "model/run_state.h"
#include "model/soil_layer.h"
#include "model/soil_side.h"
#include "model/warning_registry.h"
#include "soil/clay_test_support.h"
#include "soil/py_dispatch.h"
#include "soil/py_models.h"

namespace tarno {
namespace {

using namespace test;

constexpr double kDegree = 3.141592653589793 / 180;

// One soft clay layer from the pile head to 50 ft (the ground surface at the head) with
// constant cohesion, unit weight and epsilon-50, on a 24-in pile with a node every foot.
MatlockClosedForm Soft_Clay_Layer(const ClayUnits& u, double c_psf, double gamma_pcf, double eps50,
                                  int32_t type = kSoftClayType) {
  Set_Soil_Layers({{type, 0, 600 * u.length}});
  Use_Units(u);
  Lay_Out_Soil_Pile(50, 600 * u.length, 24 * u.length, 24 * u.length);
  Set_Cohesion(1, u.Stress(c_psf), u.Stress(c_psf));
  Set_Unit_Weight(1, u.Unit_Weight(gamma_pcf), u.Unit_Weight(gamma_pcf));
  Set_Epsilon_50(1, eps50, eps50);
  return {u.Stress(c_psf), u.Unit_Weight(gamma_pcf), 0.5, eps50, 24 * u.length, false};
}

double Depth_Of(int32_t k) { return g_Nodes.rd_Node_Depth_Vertical(k); }

TEST(SoftClay, ReactionsAtTheNodesLieOnMatlocksCurve) {
  // Deflections in multiples of y50 on every branch of the static and the cyclic curve.
  const double multiples[] = {0.02, 0.3, 1, 2.9, 3, 3.5, 6, 7.9, 8, 8.1, 12, 14.9, 15, 20};
  for (const ClayUnits& u : {kUS, kSI}) {
    for (bool cyclic : {false, true}) {
      MatlockClosedForm m = Soft_Clay_Layer(u, 500, 50, 0.02);
      g_Options.b_Loading_Cyclic = m.cyclic = cyclic;
      g_Options.rd_Number_of_Cycles = cyclic ? 10 : 1;
      Deflect_Nodes(multiples, m.y50());
      Run_Layer(Compute_PY_SoftClay, 1);
      ASSERT_EQ(i_Error_Number, 0);
      // Nodes above and below the transition depth (about 17 ft here).
      Expect_Reactions_On(m, std::string(u.us ? "US" : "SI") + (cyclic ? " cyclic" : " static"));
    }
  }
}

TEST(SoftClay, ReferenceCurveOfTenFeetInFiveHundredPsfClay) {
  // c = 500 psf, 50 pcf, eps50 0.02, b = 24 in at 10 ft: Np 6.5, pu 541.6667 lb/in, y50 1.2 in.
  const struct {
    bool cyclic;
    double y;
    double p;
  } cases[] = {
      {false, 0.12, 125.7097}, {false, 1.2, 270.8333}, {false, 3.6, 390.6093}, {false, 9.6, 541.6667},
      {false, 30, 541.6667},   {true, 10.8, 309.2323}, {true, 18, 227.8554},   {true, 40, 227.8554},
  };
  for (const auto& t : cases) {
    Soft_Clay_Layer(kUS, 500, 50, 0.02);
    g_Options.b_Loading_Cyclic = t.cyclic;
    g_Nodes.rd_Node_Deflection(11) = t.y;
    Run_Layer(Compute_PY_SoftClay, 1);
    EXPECT_NEAR(Reaction_At(11), t.p, 1e-4) << t.y;
  }
}

TEST(SoftClay, MultipliersScaleTheCurveAndSoilMovementEntersTheDeflectionAndTheLoadTerm) {
  MatlockClosedForm m = Soft_Clay_Layer(kUS, 500, 50, 0.02);
  Set_Uniform_Multipliers(0.8, 1.25);
  g_Nodes.rd_Node_Deflection(11) = -2.0;
  Run_Layer(Compute_PY_SoftClay, 1);
  EXPECT_NEAR(g_Nodes.rd_Node_Es(11), 0.8 * m.p(120, 1.6) / (1.25 * 1.6), 1e-9);

  m = Soft_Clay_Layer(kUS, 500, 50, 0.02);
  g_Options.b_UseSoilMovement_One = true;
  g_Nodes.rd_SoilMove_AtNode(11) = 0.5;
  g_Nodes.rd_Node_Deflection(11) = 2.5;
  g_Nodes.rd_Node_Load_Term.fill(-1.0);
  Run_Layer(Compute_PY_SoftClay, 1);
  EXPECT_NEAR(g_Nodes.rd_Node_Es(11), m.p(120, 2.0) / 2.0, 1e-9);
  EXPECT_DOUBLE_EQ(g_Nodes.rd_Node_Load_Term(11), g_Nodes.rd_Node_Es(11) * 0.5);
  EXPECT_DOUBLE_EQ(g_Nodes.rd_Node_Load_Term(10), 0.0);  // no movement there, no distributed load
}

TEST(SoftClay, WithoutDeflectionEveryNodeTakesTheLimitingModulusWithoutMultipliers) {
  // The static curve's secant at 1e-5 y50, pu / y50 x (1/2) x 1e-5^(-2/3), in both unit
  // systems.
  for (const ClayUnits& u : {kUS, kSI}) {
    const MatlockClosedForm m = Soft_Clay_Layer(u, 500, 50, 0.02);
    Set_Uniform_Multipliers(0.5, 2);
    Run_Layer(Compute_PY_SoftClay, 1);
    for (int32_t k : {11, 31}) {
      const double secant = m.pu(Depth_Of(k)) / m.y50() / 2 * std::pow(1e-5, -2.0 / 3);
      EXPECT_NEAR(g_Nodes.rd_Node_Es(k), secant, 1e-9 * secant) << k;
    }
    // Just above 1e-5 y50 the curve's secant, with the multipliers.
    g_Nodes.rd_Node_Deflection(11) = 2 * 2e-5 * m.y50();
    Run_Layer(Compute_PY_SoftClay, 1);
    const double y = 2e-5 * m.y50();
    EXPECT_NEAR(g_Nodes.rd_Node_Es(11), 0.5 * m.p(Depth_Of(11), y) / (2 * y), 1e-9 * g_Nodes.rd_Node_Es(11));
  }
}

TEST(SoftClay, SlopingGroundFactorFollowsTheSideOfTheDeflection) {
  const double f1 = 1 / (1 + std::tan(10 * kDegree));
  const double f2 = std::cos(10 * kDegree) * 0.70710678119 / std::cos(55 * kDegree);
  const struct {
    double slope_deg;
    double deflection;
    double factor;
  } cases[] = {
      {10, 1.0, f1}, {10, -1.0, f2}, {-10, 1.0, f2}, {-10, -1.0, f1}, {10, 0.0, 1.0},
  };
  for (const auto& t : cases) {
    const MatlockClosedForm m = Soft_Clay_Layer(kUS, 500, 50, 0.02);
    rd_Ground_Slope = rd_Effective_Slope = t.slope_deg * kDegree;
    g_Nodes.rd_Node_Deflection(11) = t.deflection;
    Run_Layer(Compute_PY_SoftClay, 1);
    ASSERT_EQ(i_Error_Number, 0);
    // At 10 ft the level-ground Np is 6.5: the factor scales pu, and with it the modulus.
    const double level = t.deflection == 0 ? m.pu(120) / m.y50() / 2 * std::pow(1e-5, -2.0 / 3)
                                           : m.p(120, std::abs(t.deflection)) / std::abs(t.deflection);
    EXPECT_NEAR(g_Nodes.rd_Node_Es(11) / level, t.factor, 1e-9) << t.slope_deg << " " << t.deflection;
  }
  // At 14 ft Np = 7.9 on level ground; times F2 it passes 9 and pu is 9 c b.
  const MatlockClosedForm m = Soft_Clay_Layer(kUS, 500, 50, 0.02);
  rd_Ground_Slope = rd_Effective_Slope = 10 * kDegree;
  g_Nodes.rd_Node_Deflection(15) = -1.0;
  Run_Layer(Compute_PY_SoftClay, 1);
  EXPECT_NEAR(g_Nodes.rd_Node_Es(15), m.p(168, 1.0) * 9 / 7.9, 1e-9 * g_Nodes.rd_Node_Es(15));
}

TEST(SoftClay, CohesionAbove1250PsfRecordsItsWarningAtEveryNodeOffTheInterfaces) {
  const struct {
    const ClayUnits* units;
    double c;  // internal units
    int32_t warning;
    int32_t count;
  } cases[] = {
      {&kUS, 1250 / 144.0, 3041, 0},
      {&kUS, 1251 / 144.0, 3041, 25},
      {&kSI, 59.850323725416665, 3042, 0},
      {&kSI, 59.9, 3042, 25},
  };
  for (const auto& t : cases) {
    const ClayUnits& u = *t.units;
    Set_Soil_Layers({{kSoftClayType, 0, 300 * u.length}, {kSoftClayType, 300 * u.length, 600 * u.length}});
    Use_Units(u);
    Lay_Out_Soil_Pile(50, 600 * u.length, 24 * u.length, 24 * u.length);
    for (int32_t c = 1; c <= 2; ++c) {
      Set_Cohesion(c, t.c, t.c);
      Set_Unit_Weight(c, u.Unit_Weight(50), u.Unit_Weight(50));
    }
    // Layer 2 holds nodes 26 (on the interface) to 51.
    Run_Layer(Compute_PY_SoftClay, 2);
    EXPECT_EQ(i_Error_Number, 0);
    EXPECT_EQ(g_Warnings.i_Warning_Count(t.warning), t.count) << t.c;
    Run_Layer(Compute_PY_SoftClay, 2);
    EXPECT_EQ(g_Warnings.i_Warning_Count(t.warning), 2 * t.count) << t.c;
    EXPECT_EQ(g_Warnings.i_Warning_Count(t.warning == 3041 ? 3042 : 3041), 0);
  }
}

TEST(SoftClay, ZeroCohesionPassesAtTheFirstNodeAndStopsTheRunBelowIt) {
  // Zero at the ground surface, growing with depth: a common profile.
  Soft_Clay_Layer(kUS, 500, 50, 0.02);
  Set_Cohesion(1, 0, 500 / 144.0);
  Run_Layer(Compute_PY_SoftClay, 1);
  EXPECT_EQ(i_Error_Number, 0);
  EXPECT_EQ(g_Nodes.rd_Node_Es(1), 0.0);
  EXPECT_GT(g_Nodes.rd_Node_Es(2), 0.0);

  RunFileCapture files;
  Soft_Clay_Layer(kUS, 0, 50, 0.02);
  g_Nodes.rd_Node_Es.fill(-1.0);
  Run_Layer(Compute_PY_SoftClay, 1);
  EXPECT_EQ(i_Error_Number, 112);
  EXPECT_EQ(g_Nodes.rd_Node_Es(2), -1.0);
  const TextLines block = {
      "**** Input Data Error No. 12 ****",
      "",
      "An error was detected that is related to an incompatibility between the input ",
      "data defining soil layering and soil shear strength values when computing a ",
      "p-y curve using the Matlock soft clay criteria.",
      "",
      "Problem:  A negative or zero value of cohesion was input for a soft clay soil.",
      "",
      "Solution:  Please check the depth values for soil layering and soil shear ",
      "strength values and revise the input data.",
      "",
  };
  EXPECT_EQ(files.Messages(), block);
  TextLines report = block;
  report[4] = "p-y curve using the soft clay criteria.";
  report.insert(report.end(), {"", "", "Tarno ended prematurely due to input error number INP00012"});
  EXPECT_EQ(files.Report(), report);
}

TEST(SoftClay, ZeroCohesionAtTheGroundSurfaceGivesAFiniteCurve) {
  // At the ground surface with no cohesion the bearing factor gamma z / c + ... is 0 / 0;
  // the level-ground resistance c b Np is printed in a form without that division.
  const struct {
    int32_t type;
    std::string label;
  } models[] = {{kSoftClayType, "Static pu_s for flat ground"}, {kSoftClyJType, "pu_s"}};
  for (const auto& m : models) {
    RunFileCapture files;
    Soft_Clay_Layer(kUS, 500, 50, 0.02, m.type);
    Set_J(1, 0.5, 0.5);
    Set_Cohesion(1, 0, 500 / 144.0);
    Set_Printed_Depths({0, 120});
    Compute_PY_Printed_Curves();
    EXPECT_EQ(i_Error_Number, 0) << m.label;
    const TextLines report = files.Report();
    const auto first = std::find_if(report.begin(), report.end(),
                                    [&](const std::string& line) { return line.rfind(m.label + " ", 0) == 0; });
    ASSERT_NE(first, report.end()) << m.label;
    EXPECT_EQ(*first, Value(m.label, "       0.000", "lb/in"));
    // At 10 ft, c = 100 psf: 3 c b + J c z + gamma z b.
    const auto second = std::find_if(first + 1, report.end(),
                                     [&](const std::string& line) { return line.rfind(m.label + " ", 0) == 0; });
    ASSERT_NE(second, report.end()) << m.label;
    EXPECT_EQ(*second, Value(m.label, "     175.000", "lb/in"));
    for (const TextLines& lines : {report, files.Plot()})
      for (const std::string& line : lines)
        EXPECT_TRUE(line.find("NaN") == std::string::npos && line.find("Inf") == std::string::npos) << line;
  }
  // Neither cohesion nor unit weight at the surface node: the transition depth takes its
  // floor of 2.5 b, and the cyclic curve there, with its end value pcyc ze / xr, is 0.
  for (int32_t type : {kSoftClayType, kSoftClyJType}) {
    Soft_Clay_Layer(kUS, 500, 0, 0.02, type);
    Set_J(1, 0.5, 0.5);
    Set_Cohesion(1, 0, 500 / 144.0);
    g_Options.b_Loading_Cyclic = true;
    g_Options.rd_Number_of_Cycles = 10;
    g_Nodes.rd_Node_Deflection(1) = 5;  // beyond 3 y50 = 3.6 in
    Run_Layer(type == kSoftClayType ? Compute_PY_SoftClay : Compute_PY_SoftClyJ, 1);
    EXPECT_EQ(i_Error_Number, 0) << type;
    EXPECT_EQ(g_Nodes.rd_Node_Es(1), 0.0) << type;
  }
}

TEST(SoftClay, ModuliThatAreNotANumberAreRuntimeErrors33And34) {
  {
    // A layer holding only the tip node with a cohesion of -0 there: 0 times an infinite
    // bearing factor leaves pu, and the limiting modulus, without a value.
    RunFileCapture files;
    Set_Soil_Layers({{kSoftClayType, 0, 590}, {kSoftClayType, 590, 600}});
    Lay_Out_Soil_Pile(50, 600, 24, 24);
    for (int32_t c = 1; c <= 2; ++c) Set_Unit_Weight(c, 50 / 1728.0, 50 / 1728.0);
    Set_Cohesion(2, 1.0, -0.0);
    Run_Layer(Compute_PY_SoftClay, 2);
    EXPECT_EQ(i_Error_Number, 233);
    EXPECT_EQ(files.Report(),
              (TextLines{"**** Runtime Error No. 33 ****", "",
                     "The default value of soil modulus computed in soft clay is not-a-number for node number 51", "",
                     "This problem is usually due to a required soil property or a y-multiplier equal to zero."}));
  }
  {
    // A pile of no width: the secant at zero deflection is 0 / 0.
    RunFileCapture files;
    Soft_Clay_Layer(kUS, 500, 50, 0.02);
    Lay_Out_Soil_Pile(50, 600, 0, 0);
    Run_Layer(Compute_PY_SoftClay, 1);
    EXPECT_EQ(i_Error_Number, 234);
    const TextLines report = files.Report();
    ASSERT_EQ(report.size(), 5u);
    EXPECT_EQ(report[0], "**** Runtime Error No. 34 ****");
    EXPECT_EQ(report[2], "The computed value of soil modulus computed in soft clay is not-a-number for node number 1");
    EXPECT_EQ(files.Messages(), report);  // the block stands in the message file as well
  }
}

TEST(SoftClay, DeeperLayersTakeTheTrueDepthBelowTheTransitionDepth) {
  // Soft clay over soft clay from 10 ft, the lower layer's equivalent top at 5 ft.
  // xr is 17.14 ft: at 15 ft the curve takes the equivalent depth 10 ft; at 20 ft the
  // true depth. The unit-weight term always takes the true depth.
  RunFileCapture files;
  Set_Soil_Layers({{kSoftClayType, 0, 120}, {kSoftClayType, 120, 600}});
  Lay_Out_Soil_Pile(50, 600, 24, 24);
  for (int32_t c = 1; c <= 2; ++c) {
    Set_Cohesion(c, 500 / 144.0, 500 / 144.0);
    Set_Unit_Weight(c, 50 / 1728.0, 50 / 1728.0);
  }
  g_Layers.rd_Equiv_Top_Depth(2) = 60;
  Set_Printed_Depths({180, 240});
  Compute_PY_Printed_Curves();
  const TextLines report = files.Report();
  ASSERT_GT(report.size(), 80u);
  EXPECT_EQ(report[8], Value("Equiv. depth of p-y curve below ground surface", "      10.000", "ft"));
  // Np = 3 + 180 gamma / c + 0.5 x 120 / 24 = 7: pu_s = 7 x 3.4722 x 24.
  EXPECT_EQ(report[20], Value("Static pu_s for flat ground", "     583.333", "lb/in"));
  // Both depths lie in layer 2: the second block follows the first curve's 17 rows.
  const std::size_t second = 32 + 17;
  EXPECT_EQ(report[second + 6], Value("Depth of p-y curve below pile head", "      20.000", "ft"));
  EXPECT_EQ(report[second + 8], Value("Equiv. depth of p-y curve below ground surface", "      20.000", "ft"));
}

TEST(SoftClay, TransitionDepthIsAtLeastTwoAndAHalfDiameters) {
  RunFileCapture files;
  Soft_Clay_Layer(kUS, 500, 5000, 0.02);
  Set_Printed_Depths({120});
  Compute_PY_Printed_Curves();
  const TextLines report = files.Report();
  ASSERT_GT(report.size(), 19u);
  EXPECT_EQ(report[19], Value("Transition depth Xr", "       5.000", "ft"));
}

TEST(SoftClay, EpsilonFiftyOfZeroTakesTheDefaultOfTheCohesionClass) {
  const struct {
    double c_psf;
    std::string field;
  } cases[] = {{499.9, "      0.0200"}, {500, "      0.0100"}, {999.9, "      0.0100"},
               {1000, "      0.0050"}, {3999, "      0.0050"}, {4000, "      0.0040"}};
  for (const auto& t : cases) {
    RunFileCapture files;
    Soft_Clay_Layer(kUS, t.c_psf, 50, 0);
    Set_Printed_Depths({120});
    Compute_PY_Printed_Curves();
    const TextLines report = files.Report();
    ASSERT_GT(report.size(), 17u);
    EXPECT_EQ(report[17], Value("Epsilon_50", t.field)) << t.c_psf;
  }
}

// The printed block of a curve at 10 ft in 500 psf clay, before the table.
TextLines Static_Block_US() {
  return Joined(Block_Opening("p-y Curve Computed Using the Soft Clay Criteria for Static Loading", "      10.000", "ft"),
                {
                    Value("Equiv. depth of p-y curve below ground surface", "      10.000", "ft"),
                    Value("Ground slope angle", "       0.000", "degrees"),
                    Value("Pile batter angle", "       0.000", "degrees"),
                    Value("Effective slope angle", "       0.000", "degrees"),
                    Value("Pile diameter", "      24.000", "in"),
                    Value("Average effective unit weight", "     0.02894", "pci"),
                    Value("Average effective unit weight", "      50.000", "pcf"),
                    Value("Undrained cohesion", "       3.472", "psi"),
                    Value("Undrained cohesion", "     500.000", "psf"),
                    Value("Epsilon_50", "      0.0200"),
                    Value("J (default value)", "      0.5000"),
                    Value("Transition depth Xr", "      17.143", "ft"),
                    Value("Static pu_s for flat ground", "     541.667", "lb/in"),
                    Value("Static pu_d for flat ground", "     750.000", "lb/in"),
                    Value("y_50", "     1.20000", "in"),
                    Value("p-multiplier", "       1.000"),
                    Value("y-multiplier", "       1.000"),
                    Value("Positive-y Sloping Ground Factor", "       1.000"),
                    Value("Negative-y Sloping Ground Factor", "       1.000"),
                    Value("Sloping Ground Factor", "       1.000"),
                    Value("Positive-y, static pu", "     541.667", "lb/in"),
                    "",
                    "   y, inches         p, lbs/in   ",
                    "---------------   ---------------",
                });
}

TEST(SoftClay, PrintedStaticCurveInUSUnits) {
  RunFileCapture files;
  const MatlockClosedForm m = Soft_Clay_Layer(kUS, 500, 50, 0.02);
  Set_Printed_Depths({120});
  Compute_PY_Printed_Curves();
  const TextLines head = Static_Block_US();
  const TextLines report = files.Report();
  Expect_Printed_Block(report, head);
  // The points step evenly in p up to 8 y50, where the curve reaches pu.
  EXPECT_EQ(report[head.size()], "       0.00000           0.00000");
  EXPECT_EQ(report[head.size() + 1], "       0.00284          36.11111");
  EXPECT_EQ(report[head.size() + 15], "       9.60000         541.66667");
  EXPECT_EQ(report[head.size() + 16], "      10.20000         541.66667");
  const TextLines plot = files.Plot();
  ASSERT_FALSE(plot.empty());
  EXPECT_EQ(plot[0], Plot("  1.2000000E+02   17", "Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 1"));
  EXPECT_EQ(plot[2], Plot("  2.8444444E-03  3.6111111E+01", "Line 8(2): y(in), p(lb/in), for soft clay"));
  // (2 (k - 1) / 15)^3 y50 up to 6.504 y50, then 8 and 8.5 y50.
  std::array<double, 17> y{};
  for (int k = 0; k < 15; ++k) y[k] = std::pow(2.0 * k / 15, 3) * 1.2;
  y[15] = 8 * 1.2;
  y[16] = 8.5 * 1.2;
  Expect_Printed_Points(plot, y, [&](double v) { return m.p(120, v); }, "): y(in), p(lb/in), for soft clay");
}

TEST(SoftClay, PrintedCyclicCurveInSIUnitsWithMultipliers) {
  RunFileCapture files;
  MatlockClosedForm m = Soft_Clay_Layer(kSI, 500, 50, 0.02);
  g_Options.b_Loading_Cyclic = m.cyclic = true;
  g_Options.rd_Number_of_Cycles = 10.7;
  Set_Uniform_Multipliers(0.5, 2);
  Set_Printed_Depths({3.048});
  Compute_PY_Printed_Curves();
  const TextLines head = Joined(
      Block_Opening("p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading", "       3.048", "m"), {
      Value("Equiv. depth of p-y curve below ground surface", "       3.048", "m"),
      Value("Ground slope angle", "       0.000", "degrees"),
      Value("Pile batter angle", "       0.000", "degrees"),
      Value("Effective slope angle", "       0.000", "degrees"),
      Value("Pile diameter", "     609.600", "mm"),
      Value("Average effective unit weight", "     7.85437", "kN/m3"),
      Value("Undrained cohesion", "      23.940", "kPa"),
      Value("Epsilon_50", "      0.0200"),
      Value("J (default value)", "      0.5000"),
      Value("Transition depth Xr", "       5.225", "m"),
      Value("Static pu_s for flat ground", "      94.860", "kN/m"),
      Value("Static pu_d for flat ground", "     131.345", "kN/m"),
      Value("y_50", "     0.03048", "m"),
      Value("p-multiplier", "       0.500"),
      Value("y-multiplier", "       2.000"),
      Value("Number of cycles of loading", "         10.", "cycles"),
      Value("Positive-y Sloping Ground Factor", "       1.000"),
      Value("Negative-y Sloping Ground Factor", "       1.000"),
      Value("Sloping Ground Factor", "       1.000"),
      Value("Positive-y, static pu", "      94.860", "kN/m"),
      Value("Positive-y, cyclic pu", "      68.406", "kN/m"),
  });
  Expect_Printed_Block(files.Report(), Joined(head, Table_Heading(false)));
  const TextLines plot = files.Plot();
  ASSERT_FALSE(plot.empty());
  EXPECT_EQ(plot[0].substr(104), "Line 7:  Soft clay p-y curve depth (m), no. p-y points on curve no. 1");
  // Cyclic points through 3 y50, then 15 and 16 y50, each (ymult y, pmult p(y)).
  std::array<double, 17> y{};
  for (int k = 0; k < 17; ++k) y[k] = 2 * (k < 15 ? 3 * std::pow(k / 14.0, 3) : k + 0.0) * m.y50();
  Expect_Printed_Points(plot, y, [&](double v) { return 0.5 * m.p(3.048, v / 2); }, "): y(m),  p(kN/m),  for soft clay");
}

TEST(SoftClay, TheHeadingFollowsTheNumberOfCyclesAndTheCurveTheLoading) {
  // A static run with a number of cycles left by an earlier run prints the static block
  // and curve; a cyclic load with a single cycle prints the static block over the cyclic
  // curve, whose last points lie at 15 and 16 y50.
  const struct {
    bool cyclic;
    double cycles;
    double last_y;  // inches
  } cases[] = {{false, 10, 8.5 * 1.2}, {true, 1, 16 * 1.2}};
  for (const auto& t : cases) {
    RunFileCapture files;
    Soft_Clay_Layer(kUS, 500, 50, 0.02);
    g_Options.b_Loading_Cyclic = t.cyclic;
    g_Options.rd_Number_of_Cycles = t.cycles;
    Set_Printed_Depths({120});
    Compute_PY_Printed_Curves();
    const TextLines head = Static_Block_US();
    EXPECT_EQ(Slice(files.Report(), 0, head.size()), head) << t.cyclic;
    const TextLines plot = files.Plot();
    ASSERT_EQ(plot.size(), 18u);
    EXPECT_NEAR(Point_Of(plot[17]).first, t.last_y, 1e-6) << t.cyclic;
  }
}

}  // namespace
}  // namespace tarno
