// The API sand p-y model ("API Sand") in compute and print mode: the curve
// against the closed form of API RP 2A, the factor A, the default subgrade
// modulus, the sloping-ground wedge, the printed block and plot records, and
// the warning and errors.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/angles.h"
#include "core/units.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/pile_node.h"
#include "model/py_state.h"
#include "model/run_state.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "model/soil_side.h"
#include "model/warning_registry.h"
#include "soil/py_dispatch.h"
#include "soil/py_models.h"
#include "soil/py_sand_fixture.h"
#include "soil/soil_harness.h"

namespace tarno {
namespace {

using namespace test;
using Lines = std::vector<std::string>;

// Pounds per cubic foot to pounds per cubic inch, since a cubic foot holds 1728 cubic inches;
// every US unit weight below is given in pcf and scaled by this so that the model works in pounds
// and inches.
constexpr double kPcf = 1.0 / 1728;

TEST(APISand, SecantOfTheCurveMatchesTheClosedFormAtChosenDepths) {
  // Each row gives one unit system and loading; the US rows pass their unit weights through kPcf,
  // while the SI rows give theirs directly in kN/m3.
  Expect_Closed_Form_Cases<APISand>(kAPISandType, Compute_PY_APISand,
                                    {
                                        {"US static", true, false, 600, 24, 60 * kPcf, 35, 90},
                                        {"US cyclic", true, true, 600, 24, 120 * kPcf, 32, 200},
                                        {"US static wide", true, false, 600, 72, 57 * kPcf, 38, 60},
                                        {"SI static", false, false, 15, 0.9, 9.8, 38, 33930.9},
                                        {"SI cyclic", false, true, 15, 0.6, 18.5, 30, 24430.2},
                                    });
}

TEST(APISand, ReferenceValuesOfTheUSCurve) {
  // The last two arguments are the subgrade modulus at the top and bottom of the layer, so 90 here
  // is uniform; with 50 elements over 600 in, node n sits at depth 12 (n - 1), which puts node 11
  // at 120 in.
  Single_Sand_Layer(kAPISandType, 600, 50, 24, 60 * kPcf, 35, 90, 90);
  const double reference[][2] = {{0.01, 107.845}, {0.1, 947.528}, {0.5, 1639.813}, {1.0, 1644.421}};
  for (const auto &[y, p] : reference) {
    Set_Deflections(y);
    Run_Layer(1, Compute_PY_APISand);
    // The model stores a secant modulus, so Es times y gives back p; the reference values carry
    // three decimals, hence the 5e-4 tolerance.
    EXPECT_NEAR(g_Nodes.rd_Node_Es(11) * y, p, 5e-4) << y;
  }
}

TEST(APISand, FactorAIsThreeAtTheSurfaceUnderStaticLoadingAndNinetyHundredthsOtherwise) {
  // Far out on the curve p = A Pu; z/b = 0.5 gives A = 2.6, from 2.625 b down
  // 0.9.
  Single_Sand_Layer(kAPISandType, 600, 50, 24, 60 * kPcf, 35, 1e6, 1e6);
  Set_Deflections(100);
  for (const bool cyclic : {false, true}) {
    g_Options.b_Loading_Cyclic = cyclic;
    Run_Layer(1, Compute_PY_APISand);
    // Node 2 at 12 in gives z/b = 0.5 and A = 3 - 0.8 * 0.5 = 2.6; node 4 at 36 in gives z/b = 1.5
    // and A = 1.8; nodes 7 and 30 lie below 2.625 b = 63 in, where the factor is held at 0.9.
    for (const auto &[node, a] : {std::pair{2, 2.6}, {4, 1.8}, {7, 0.9}, {30, 0.9}}) {
      const double z = g_Nodes.rd_Node_Depth_Vertical(node);
      const APISand curve(35, 60 * kPcf, 24, z, 1e6, false);
      // Under cyclic loading 0.9 is expected at every node, whatever the depth.
      EXPECT_TRUE(Near(g_Nodes.rd_Node_Es(node) * 100, (cyclic ? 0.9 : a) * curve.pu, 1e-9)) << cyclic << node;
    }
  }
}

TEST(APISand, SmallDeflectionMultipliersAndSoilMovement) {
  Single_Sand_Layer(kAPISandType, 600, 50, 24, 60 * kPcf, 35, 90, 90);
  // The first value is the p-multiplier and the second the y-multiplier, as the printed block in
  // the SI test shows.
  Set_Uniform_Multipliers(0.6, 1.5);
  const APISand curve(35, 60 * kPcf, 24, 120, 90, false);
  for (const double y : {0.05, -0.5}) {
    Set_Deflections(y);
    Run_Layer(1, Compute_PY_APISand);
    // The multipliers act as p = 0.6 * p(|y| / 1.5); a negative deflection gives the same secant
    // as a positive one of the same size.
    EXPECT_TRUE(Near(g_Nodes.rd_Node_Es(11) * std::fabs(y), 0.6 * curve.p(std::fabs(y) / 1.5), 1e-9)) << y;
  }
  Set_Deflections(0);
  Run_Layer(1, Compute_PY_APISand);
  EXPECT_DOUBLE_EQ(g_Nodes.rd_Node_Es(11),
                   90 * 120.0);  // k z without multipliers
  // Node 1 is at the surface, where z = 0, so k z and the modulus are both zero.
  EXPECT_EQ(g_Nodes.rd_Node_Es(1), 0.0);
  g_Options.b_UseSoilMovement_One = true;
  g_DistLoads.Clear();
  // Every node moves by -0.3, so the spring acts on the relative deflection 0.45 - (-0.3) = 0.75.
  for (int32_t k = 1; k <= 51; ++k) g_Nodes.rd_SoilMove_AtNode(k) = -0.3;
  Set_Deflections(0.45);
  Run_Layer(1, Compute_PY_APISand);
  EXPECT_TRUE(Near(g_Nodes.rd_Node_Es(11) * 0.75, 0.6 * curve.p(0.75 / 1.5), 1e-9));
  // The soil movement reaches the solver as a load term equal to the movement times the secant
  // modulus at the node.
  EXPECT_DOUBLE_EQ(g_Nodes.rd_Node_Load_Term(11), -0.3 * g_Nodes.rd_Node_Es(11));
}

TEST(APISand, DefaultSubgradeModulus) {
  // Top k 0: the default at every node and both stored values 0; 40 degrees
  // above the water table (0.0694 pci) gives 258.2 pci.
  Single_Sand_Layer(kAPISandType, 600, 50, 24, 0.0694, 40, 0, 300);
  Set_Deflections(0);
  Run_Layer(1, Compute_PY_APISand);
  // (0.4168 * 40 - 8.1254) * 40 - 83.664 = 8.5466 * 40 - 83.664 = 258.2.
  const double k = (0.4168 * 40 - 8.1254) * 40 - 83.664;
  EXPECT_NEAR(k, 258.2, 0.005);
  // Node 26 sits at mid-depth, 300 in, so the modulus there is the default k times 300.
  EXPECT_DOUBLE_EQ(g_Nodes.rd_Node_Es(26), k * 300);
  // The default is used only while computing; the layer's stored values stay zero.
  EXPECT_EQ(g_Layers.rd_k_Top(1), 0.0);
  EXPECT_EQ(g_Layers.rd_k_Bottom(1), 0.0);
  // A positive top over a zero bottom: linear, but the default where k reaches
  // 0 exactly.
  Single_Sand_Layer(kAPISandType, 600, 50, 24, 0.0694, 40, 100, 0);
  Run_Layer(1, Compute_PY_APISand);
  // Interpolating linearly from 100 at the top to 0 at the bottom gives k = 50 at mid-depth.
  EXPECT_DOUBLE_EQ(g_Nodes.rd_Node_Es(26), 50 * 300.0);
  // Node 50 at 588 in lies 12 in above the bottom, so k = 100 * 12 / 600 = 2 and Es = 2 * 588.
  EXPECT_NEAR(g_Nodes.rd_Node_Es(50), 100 * (12.0 / 600) * 588, 1e-9);
  // At node 51 the interpolated k is exactly zero, so the default k takes its place at depth 600.
  EXPECT_DOUBLE_EQ(g_Nodes.rd_Node_Es(51), k * 600);
}

TEST(APISand, FrictionAngleOutside20To48RecordsWarning303WithoutText) {
  for (const double phi : {19.9, 20.0, 48.0, 48.1}) {
    RunFileCapture files;
    Single_Sand_Layer(kAPISandType, 600, 50, 24, 60 * kPcf, phi, 90, 90);
    Set_Deflections(0.1);
    Run_Layer(1, Compute_PY_APISand);
    EXPECT_EQ(i_Error_Number, 0);
    // The range is inclusive, so 20 and 48 raise nothing, while 19.9 and 48.1 raise the warning
    // once at each of the 51 nodes.
    EXPECT_EQ(g_Warnings.i_Warning_Count(303), phi < 20 || phi > 48 ? 51 : 0) << phi;
    // Warning 303 is only counted; it writes nothing to the message or report output.
    EXPECT_TRUE(files.Messages().empty());
    EXPECT_TRUE(files.Report().empty());
  }
}

// Builds the expected text of input error 1 for layer c; the report gets the same block followed
// by a stop line.
Lines Error_1_Block(int32_t c) {
  return {"**** Input Data Error No. 1 ****",
          "",
          "An error was detected in the input data when computing a p-y.",
          "curve using the API sand criteria for layer " + std::to_string(c) + ".",
          "",
          "Problem:  A zero was input for the friction angle for sand.",
          "",
          "Solution:  Check the friction angle values and revise the ",
          "data to correct this problem.",
          ""};
}

void Expect_Error_1(RunFileCapture &files, int32_t c) {
  // Input error n is recorded as 100 + n.
  EXPECT_EQ(i_Error_Number, 101);
  EXPECT_EQ(files.Messages(), Error_1_Block(c));
  EXPECT_EQ(files.Report(), With_Stop_Line(Error_1_Block(c), "INP00001"));
}

// Layer 1 from 30 degrees at its top to phi1 at its bottom over layer 2 from
// phi2_top to phi2_bottom; no subgrade modulus given.
void Two_Layers(double phi1, double phi2_top, double phi2_bottom) {
  // With 50 elements over 600, node 11 at 120 is the first node of layer 2 and node 51 at 600 is
  // its last.
  Set_Soil_Layers({{kAPISandType, 0, 120}, {kAPISandType, 120, 600}});
  // Unit weight is the same at the top and bottom of both layers.
  for (int32_t c = 1; c <= 2; ++c) Set_Unit_Weight(c, 60 * kPcf, 60 * kPcf);
  Set_Friction_Angle(1, 30, phi1);
  Set_Friction_Angle(2, phi2_top, phi2_bottom);
  Lay_Out_Soil_Pile(50, 600, 24, 24);
  Set_Deflections(0.2);
}

TEST(APISand, ZeroFrictionAngleIsAcceptedOnlyAtTheFirstNodeOfTheLayer) {
  {
    // Zero at the interface: no error, and without friction and without a given
    // k the first node resists nothing (not a 0 / 0).
    RunFileCapture files;
    Two_Layers(0, 0, 30);
    // Only layer 2 is run, so node 11 is evaluated as the first node of that layer.
    Run_Layer(2, Compute_PY_APISand);
    EXPECT_EQ(i_Error_Number, 0);
    EXPECT_EQ(g_Nodes.rd_Node_Es(11), 0.0);
    // The angle rises linearly from zero at node 11, so node 12 already has friction and some
    // resistance.
    EXPECT_GT(g_Nodes.rd_Node_Es(12), 0.0);
  }
  {
    // Zero at the bottom of the layer: the last node stops the run.
    RunFileCapture files;
    Two_Layers(30, 30, 0);
    Run_Layer(2, Compute_PY_APISand);
    Expect_Error_1(files, 2);
    // The nodes above the last one, where the angle is still positive, keep the moduli they
    // computed before the run stopped.
    EXPECT_GT(g_Nodes.rd_Node_Es(50), 0.0);
  }
  {
    // A negative angle stops the run even at the first node.
    RunFileCapture files;
    Single_Sand_Layer(kAPISandType, 600, 50, 24, 60 * kPcf, 30, 0, 0);
    // The angle runs from -1 at the top to 30 at the bottom of the layer.
    Set_Friction_Angle(1, -1, 30);
    Run_Layer(1, Compute_PY_APISand);
    Expect_Error_1(files, 1);
  }
}

TEST(APISand, SlopeNotFlatterThanTheFrictionAngleStopsWithInputError2) {
  const Lines block = {"**** Input Data Error No. 2 ****",
                       "",
                       "An error was detected in the input data when computing a p-y curve "
                       "using the ",
                       "API criteria for sand for layer 1.",
                       "",
                       "Problem:  The combined angles of pile batter and ground slope can not "
                       "be ",
                       "          greater than the internal friction angle of the sand.",
                       "",
                       "Solution: Set the combined values for pile batter and ground slope "
                       "angle to ",
                       "          be less than the angle of friction.",
                       ""};
  // The ground and batter angles are numbers for Set_Slope; the three strings are their expected
  // printed forms in the error text.
  struct SlopeCase {
    double ground, batter;
    const char *effective, *ground_text, *batter_text;
  };
  for (const SlopeCase &t :
       {SlopeCase{36.0, 0.0, "36.00", "36.00", "0.00"}, SlopeCase{20.0, -15.0, "35.00", "20.00", "-15.00"}}) {
    RunFileCapture files;
    Single_Sand_Layer(kAPISandType, 600, 50, 24, 60 * kPcf, 35, 90, 90);
    Set_Slope(t.ground, t.batter);
    Run_Layer(1, Compute_PY_APISand);
    EXPECT_EQ(i_Error_Number, 102);
    Expect_Slope_Error(files, block, Effective_Slope_Lines(t.effective, t.ground_text, t.batter_text, "35.00"),
                       "INP00002");
  }
}

TEST(APISand, SlopedWedgeTakesTheSideOfTheDeflection) {
  // On a 15 degree slope the wedge is the Reese wedge with D = 1 + T for a
  // deflection on the side of the slope, 1 - T for the other side; a zero
  // deflection counts as positive.
  Single_Sand_Layer(kAPISandType, 600, 50, 24, 60 * kPcf, 35, 90, 90);
  Set_Slope(15, 0);
  const double phi = Rad(35);
  const double t = Rad(15);
  // The wedge angle beta = 45 + phi / 2 = 62.5 degrees.
  const double beta = Rad(62.5);
  const double tb = std::tan(beta);
  // T = tan(slope) tan(beta); the wedge factor D is then 1 + T or 1 - T.
  const double tt = std::tan(t) * tb;
  const double root = std::sqrt(std::cos(t) * std::cos(t) - std::cos(phi) * std::cos(phi));
  // Active earth pressure coefficient for ground sloping at t, from the cosines of t and phi.
  const double ka_slope = std::cos(t) * (std::cos(t) - root) / (std::cos(t) + root);
  const double z = 48;
  // Shallow ultimate resistance of the sloped wedge at depth z for a given D, including the cubic
  // factor in s = T / D.
  const auto pus = [&](double d) {
    const double s = tt / d;
    const double f = 4 * s * s * s - 3 * s * s + 1;
    return 60 * kPcf * z *
           (f * 0.4 * z * std::tan(phi) * std::sin(beta) / (std::tan(beta - phi) * std::cos(phi / 2)) +
            tb / std::tan(beta - phi) * (24 / d + z * tb * std::tan(phi / 2) / (d * d)) +
            f * 0.4 * z * tb * (std::tan(phi) * std::sin(beta) - std::tan(phi / 2)) - ka_slope * 24);
  };
  for (const double y : {0.2, -0.2}) {
    Set_Deflections(y);
    Run_Layer(1, Compute_PY_APISand);
    APISand curve(35, 60 * kPcf, 24, z, 90, false);
    // The shallow wedge value is capped by the deep flow-around value c3 b gamma z, as Pu is the
    // smaller of the two.
    curve.pu = std::min(pus(y > 0 ? 1 + tt : 1 - tt), curve.c3 * 24 * 60 * kPcf * z);
    // Node 5 is at 48 in; both signs of y are compared at |y| = 0.2, so only the choice of D
    // differs between the two runs.
    EXPECT_TRUE(Near(g_Nodes.rd_Node_Es(5) * 0.2, curve.p(0.2), 1e-9)) << y;
  }
  EXPECT_EQ(i_Error_Number, 0);
}

// A subgrade modulus too large for its curve is the input's fault: input error 93.
TEST(APISand, NonFiniteModulusStopsWithInputError93) {
  RunFileCapture files;
  // A modulus of 1e308 times any positive depth overflows to infinity, which makes the secant
  // non-finite.
  Single_Sand_Layer(kAPISandType, 600, 50, 24, 60 * kPcf, 35, 1e308, 1e308);
  Run_Layer(1, Compute_PY_APISand);
  EXPECT_EQ(i_Error_Number, 193);
  // Node 2 is the first node below the surface, where z first becomes positive, and its modulus is
  // left at zero.
  EXPECT_EQ(g_Nodes.rd_Node_Es(2), 0.0);
}

// ---------------------------------------------------------------------------------------
// Print mode.

TEST(APISand, PrintedBlockInUSUnits) {
  RunFileCapture files;
  Single_Sand_Layer(kAPISandType, 600, 50, 24, 60 * kPcf, 35, 90, 90);
  Set_Printed_Depths({120});
  // Print mode writes the block and the plot points for each depth in the printed-depth list.
  Compute_PY_Printed_Curves();
  const Lines expected = Joined({Block_Head_At_10_ft("p-y Curve Computed Using API Sand Criteria for Static Loading"),
                                 {
                                     Value_Line("Equiv. depth of p-y curve below ground surface", "      10.000", "ft"),
                                     Value_Line("Pile diameter", "      24.000", "in"),
                                     Value_Line("Average effective unit weight", "      60.000", "pcf"),
                                 },
                                 Level_Ground_Lines(),
                                 {
                                     Value_Line("Angle of friction", "      35.000", "degrees"),
                                     Value_Line("A", "     0.90000"),
                                     Value_Line("k_py", "      90.000", "pci"),
                                     Value_Line("C1", "     2.97045"),
                                     Value_Line("C2", "     3.41918"),
                                     Value_Line("C3", "    53.79345"),
                                     Value_Line("Pus", "    1827.142", "lb/in"),
                                     Value_Line("Pud", "    5379.345", "lb/in"),
                                     Value_Line("Pu", "    1827.142", "lb/in"),
                                     Value_Line("p-multiplier", "     1.00000"),
                                     Value_Line("y-multiplier", "     1.00000"),
                                     "",
                                     "This p-y curve is computed using the equivalent depth.",
                                     "",
                                     "   y, inches         p, lbs/in   ",
                                     "---------------   ---------------",
                                     "       0.00000           0.00000",
                                 }});
  const Lines report = files.Report();
  // After the first point line come 16 more, 17 in all, then three blank lines.
  ASSERT_EQ(report.size(), expected.size() + 16 + 3);
  EXPECT_EQ(Lines(report.begin(), report.begin() + static_cast<long>(expected.size())), expected);
  EXPECT_EQ(Lines(report.end() - 3, report.end()), Lines(3, ""));
  const Lines plot = files.Plot();
  // The plot file holds one header line and 17 point lines.
  ASSERT_EQ(plot.size(), 18u);
  EXPECT_EQ(plot[0], Plot_Line("  1.2000000E+02   17",
                               "Line 7:  API sand p-y curve depth (in), no. "
                               "p-y points on curve no. 1"));
  // Point lines carry a caption from column 104 on, after the two numbers.
  EXPECT_EQ(plot[3].substr(104), "Line 8(3): y(in), p(lb/in), for API sand");
  // The points step evenly to k z y / (A Pu) = pi.
  const APISand curve(35, 60 * kPcf, 24, 120, 90, false);
  // Seventeen points, 16 steps, from y = 0 to the deflection where k z y / (A Pu) = pi.
  const double dy = kPi / 16 * curve.a * curve.pu / curve.kz;
  for (int k = 1; k <= 17; ++k) {
    const auto [y, p] = Plot_Point(plot[k]);
    EXPECT_TRUE(Near(y, (k - 1) * dy, 1e-7)) << k;
    EXPECT_TRUE(Near(p, curve.p(y), 1e-6)) << k;
  }
  // The last point therefore lies at A Pu tanh(pi), just under the asymptote A Pu.
  EXPECT_TRUE(Near(Plot_Point(plot[17]).second, curve.a * curve.pu * std::tanh(kPi), 1e-7));
}

TEST(APISand, PrintedBlockInSIUnitsWithDefaultKBelowRock) {
  RunFileCapture files;
  Set_Soil_Layers({{kAPISandType, 0, 3}, {kAPISandType, 3, 15}});
  for (int32_t c = 1; c <= 2; ++c) {
    Set_Unit_Weight(c, 9.8, 9.8);
    Set_Friction_Angle(c, 25, 25);
  }
  Lay_Out_Soil_Pile(50, 15, 0.6, 0.6);
  g_Options.IUNITS = 2;
  Set_Unit_Labels(2);
  g_Options.b_Loading_Cyclic = true;
  // Below rock the true depth is used instead of the equivalent depth, and the block states so.
  g_Layers.b_Layer_Below_Rock(2) = true;
  Set_Uniform_Multipliers(0.8, 1.0);
  Set_Printed_Depths({6});
  Compute_PY_Printed_Curves();
  const Lines report = files.Report();
  // 32 lines up to and including the dashed table rule, 17 points, a three-line note on the
  // default k, and three trailing blanks.
  ASSERT_EQ(report.size(), 32u + 17 + 3 + 3);
  EXPECT_EQ(report[2], "p-y Curve Computed Using API Sand Criteria for Cyclic Loading");
  EXPECT_EQ(report[8], Value_Line("Equivalent depth of p-y curve below ground surface", "       6.000", "m"));
  EXPECT_EQ(report[9], Value_Line("Pile diameter", "     600.000", "mm"));
  EXPECT_EQ(report[10], Value_Line("Average effective unit weight", "     9.80000", "kN/m3"));
  EXPECT_EQ(report[15], Value_Line("A", "     0.90000"));
  // 25 degrees below the water table: 2505.77 kN/m3.
  EXPECT_EQ(report[16], Value_Line("k_py", "    2505.773", "kN/m3"));
  // The Pu line ends in the SI unit of force per length.
  EXPECT_EQ(report[20].substr(69), " kN/m");
  EXPECT_EQ(report[23], Value_Line("p-multiplier", "     0.80000"));
  // The rock note takes the place of the equivalent-depth sentence that the US block prints.
  EXPECT_EQ(Lines(report.begin() + 25, report.begin() + 31),
            (Lines{"", "This layer is below one or more layers of rock. In this case, the ",
                   "layering correction is not used and the true depth below the "
                   "ground ",
                   "surface is used when computing the p-y curve. ", "", "   y, meters          p, kN/m    "}));
  EXPECT_EQ(Lines(report.begin() + 49, report.begin() + 52),
            (Lines{"",
                   "The above p-y curve was computed using the internal "
                   "default value of k.",
                   ""}));
  EXPECT_EQ(files.Plot()[1].substr(104), "Line 8(1): y(m),  p(kN/m),  for API sand");
}

TEST(APISand, PrintedCurveAtTheSurfaceStepsByAFixedDeflection) {
  for (const bool us : {true, false}) {
    RunFileCapture files;
    // Each unit system uses its own length, diameter and unit weight, with the same angle and
    // modulus.
    Single_Sand_Layer(kAPISandType, us ? 600 : 15, 50, us ? 24 : 0.6, us ? 60 * kPcf : 9.8, 35, 90, 90);
    g_Options.IUNITS = us ? 1 : 2;
    Set_Unit_Labels(g_Options.IUNITS);
    Set_Printed_Depths({0});
    Compute_PY_Printed_Curves();
    const Lines plot = files.Plot();
    ASSERT_EQ(plot.size(), 18u);
    for (int k = 1; k <= 17; ++k) {
      const auto [y, p] = Plot_Point(plot[k]);
      // At the surface z = 0, so Pu and k z are both zero and A Pu / (k z) cannot set the step;
      // the points instead step by 0.05 in, or 0.00127 m in SI units.
      EXPECT_TRUE(Near(y, (k - 1) * (us ? 0.05 : 0.00127), 1e-7)) << us << k;
      // With no resistance at the surface, every printed p is zero.
      EXPECT_EQ(p, 0.0);
    }
  }
}

}  // namespace
}  // namespace tarno
