// The Reese sand p-y model ("Sand") in compute and print mode: the curve
// against the closed form of Reese, Cox and Koop (1974), the secant and
// small-deflection rules, the printed block and plot records, the default
// subgrade modulus, the sloping-ground wedge, and its warning and errors.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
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
#include "model/warning_registry.h"
#include "soil/py_dispatch.h"
#include "soil/py_models.h"
#include "soil/py_sand_fixture.h"
#include "soil/soil_harness.h"

namespace tarno {
namespace {

using namespace test;
using Lines = std::vector<std::string>;

// Dividing pcf by 1728 in3 per ft3 gives lb/in3, so 60 * kPcf is about 0.0347 lb/in3.
constexpr double kPcf = 1.0 / 1728;  // lb/in3 per pcf

// ---------------------------------------------------------------------------------------
// The curve against the published method on level ground.

TEST(ReeseSand, SecantOfTheCurveMatchesTheClosedFormAtChosenDepths) {
  // Both unit systems and both loadings are covered. The SI rows take metre and kN/m3 values, such
  // as 0.9 and 9.8, where the US rows take 24 in and pcf weights.
  Expect_Closed_Form_Cases<ReeseSand>(kSandType, Compute_PY_Sand,
                                      {
                                          {"US static", true, false, 600, 24, 60 * kPcf, 35, 90},
                                          {"US cyclic", true, true, 600, 24, 110 * kPcf, 31, 150},
                                          {"US static soft", true, false, 600, 36, 57 * kPcf, 40, 12},
                                          {"SI static", false, false, 15, 0.9, 9.8, 38, 33930.9},
                                          {"SI cyclic", false, true, 15, 0.6, 10.4, 33, 16286.8},
                                      });
}

TEST(ReeseSand, ReferenceValuesOfTheUSCurve) {
  // phi 35 degrees, 60 pcf, b 24 in, z 120 in, k 90 pci, static loading.
  Single_Sand_Layer(kSandType, 600, 50, 24, 60 * kPcf, 35, 90, 90);
  // A layer of 600 in over 50 elements puts node 11 at 120 in. At 0.001 in the initial line gives
  // k·z·y = 90·120·0.001 = 10.8. 0.4 is Ym = 24/60, giving Pm, and 0.9 is Yu = 3·24/80, giving Pu.
  // At 2.0 the curve stays on the Pu plateau.
  const double reference[][2] = {{0.001, 10.8},   {0.01, 96.9817}, {0.4, 913.571},
                                 {0.5, 1052.434}, {0.9, 1607.885}, {2.0, 1607.885}};
  for (const auto &[y, p] : reference) {
    Set_Deflections(y);
    Run_Layer(1, Compute_PY_Sand);
    // The model stores a secant modulus, so Es times y gives back p.
    EXPECT_NEAR(g_Nodes.rd_Node_Es(11) * y, p, 5e-4) << y;
  }
}

// ---------------------------------------------------------------------------------------
// Compute mode.

TEST(ReeseSand, MultipliersScaleTheCurveExceptAtZeroDeflection) {
  // The p-multiplier 0.7 scales resistance and the y-multiplier 1.6 divides deflection. For y =
  // 0.8 the expected p is 0.7·p(0.5). The magnitude is used, so negative deflections give the same
  // Es.
  Single_Sand_Layer(kSandType, 600, 50, 24, 60 * kPcf, 35, 90, 90);
  Set_Uniform_Multipliers(0.7, 1.6);
  const ReeseSand curve(35, 60 * kPcf, 24, 120, 90, false);
  for (const double y : {0.02, -0.3, 0.8, -1.5}) {
    Set_Deflections(y);
    Run_Layer(1, Compute_PY_Sand);
    EXPECT_TRUE(Near(g_Nodes.rd_Node_Es(11) * std::fabs(y), 0.7 * curve.p(std::fabs(y) / 1.6), 1e-9)) << y;
  }
  // Below 1e-14 the initial slope k z without multipliers.
  for (const double y : {0.0, 5e-15, -5e-15}) {
    Set_Deflections(y);
    Run_Layer(1, Compute_PY_Sand);
    // 90 pci times 120 in gives 10800, with neither multiplier applied.
    EXPECT_DOUBLE_EQ(g_Nodes.rd_Node_Es(11), 90 * 120.0) << y;
    EXPECT_EQ(g_Nodes.rd_Node_Es(1), 0.0) << "ground surface";
  }
  // The ground surface node resists nothing at any deflection.
  Set_Deflections(0.5);
  Run_Layer(1, Compute_PY_Sand);
  EXPECT_EQ(g_Nodes.rd_Node_Es(1), 0.0);
  EXPECT_EQ(i_Error_Number, 0);
}

TEST(ReeseSand, SoilMovementSetsTheDeflectionAndTheLoadTerm) {
  Single_Sand_Layer(kSandType, 600, 50, 24, 60 * kPcf, 35, 90, 90);
  // The load term is preset to -7 so that any write by the model would show.
  g_Nodes.rd_Node_Load_Term.fill(-7.0);
  Set_Deflections(0.5);
  Run_Layer(1, Compute_PY_Sand);
  EXPECT_EQ(g_Nodes.rd_Node_Load_Term(11),
            -7.0);  // without soil movement it stays
  g_Options.b_UseSoilMovement_All = true;
  g_DistLoads.Clear();
  // Each of the 51 nodes moves by 0.2, so a pile deflection of 0.5 leaves 0.3 of relative
  // deflection for the curve.
  for (int32_t k = 1; k <= 51; ++k) g_Nodes.rd_SoilMove_AtNode(k) = 0.2;
  Run_Layer(1, Compute_PY_Sand);
  const ReeseSand curve(35, 60 * kPcf, 24, 120, 90, false);
  EXPECT_TRUE(Near(g_Nodes.rd_Node_Es(11) * 0.3, curve.p(0.3), 1e-9));
  // The load term is the secant modulus times the soil movement, 0.2, and not times the relative
  // deflection.
  EXPECT_DOUBLE_EQ(g_Nodes.rd_Node_Load_Term(11), g_Nodes.rd_Node_Es(11) * 0.2);
}

TEST(ReeseSand, ZeroSubgradeModulusTakesTheDefaultForTheWholeLayer) {
  // 62.2 pcf at 35 degrees lies below the water table: 85.62 pci.
  Single_Sand_Layer(kSandType, 600, 50, 24, 0.036, 35, 0, 500);
  Set_Deflections(0.0);
  Run_Layer(1, Compute_PY_Sand);
  // The default is used only for the computation, and the layer's input values stay 0.
  EXPECT_EQ(g_Layers.rd_k_Top(1), 0.0);
  EXPECT_EQ(g_Layers.rd_k_Bottom(1), 0.0);
  const double k = ((0.0166 * 35 - 1.55262) * 35 + 58.42955) * 35 - 769.18353;
  EXPECT_NEAR(k, 85.62, 0.005);
  // Node 11 is at 120 in and node 41 at 480 in, so Es is the default k times depth.
  EXPECT_DOUBLE_EQ(g_Nodes.rd_Node_Es(11), k * 120);
  EXPECT_DOUBLE_EQ(g_Nodes.rd_Node_Es(41), k * 480);
}

TEST(ReeseSand, SubgradeModulusVariesLinearlyThroughTheLayer) {
  // k runs from 100 at the top to 0 at the bottom. Node 26, at 300 in, is halfway, so k = 50 and
  // Es = 50·300.
  Single_Sand_Layer(kSandType, 600, 50, 24, 60 * kPcf, 35, 100, 0);
  Set_Deflections(0.0);
  Run_Layer(1, Compute_PY_Sand);
  EXPECT_DOUBLE_EQ(g_Nodes.rd_Node_Es(26), 50 * 300.0);
  EXPECT_EQ(g_Nodes.rd_Node_Es(51), 0.0);  // k reaches 0 at the layer's bottom
  Set_Deflections(0.5);
  Run_Layer(1, Compute_PY_Sand);
  EXPECT_EQ(g_Nodes.rd_Node_Es(51), 0.0);
  EXPECT_EQ(i_Error_Number, 0);
}

TEST(ReeseSand, NegativeSubgradeModulusInTheLayerStopsWithInputError93) {
  RunFileCapture files;
  // k from 100 to -100 passes 0 at node 26 and turns negative below it.
  Single_Sand_Layer(kSandType, 600, 50, 24, 60 * kPcf, 35, 100, -100);
  Run_Layer(1, Compute_PY_Sand);
  // Input error 93 is stored as 193.
  EXPECT_EQ(i_Error_Number, 193);
  EXPECT_EQ(g_Nodes.rd_Node_Es(26),
            0.0);  // the node at k = 0 was stored, the next was not
  const Lines report = files.Report();
  ASSERT_GE(report.size(), 3u);
  EXPECT_EQ(report[1], "**** Input Data Error No. 93 ****");
}

// ---------------------------------------------------------------------------------------
// Sloping ground.

TEST(ReeseSand, WedgeOnASlopeDependsOnTheSideOfTheDeflection) {
  // At z = 36 in the wedge controls; a 10 degree slope, no batter.
  Single_Sand_Layer(kSandType, 600, 50, 24, 60 * kPcf, 35, 90, 90);
  // This sets a ground slope of 10 degrees with no batter.
  Set_Slope(10, 0);
  // 36 in is node 4, three 12 in elements below the surface.
  const double z = 36;
  std::vector<double> pu_by_side;
  for (const double y : {0.3, -0.3}) {
    // Positive and negative deflections push toward opposite sides of the slope, so the wedge is
    // computed for each side.
    const double pst = Sloped_Reese_Wedge(35, 60 * kPcf, 24, z, 10, y > 0);
    const double psd = ReeseSand(35, 60 * kPcf, 24, z, 90, false).psd;
    // The wedge must be below the deep-flow value, or the wedge would not control and the check
    // would not cover it.
    ASSERT_LT(pst, psd);
    ReeseSand curve(35, 60 * kPcf, 24, z, 90, false);
    // Replacing the ultimate resistance with the wedge gives the curve the model should follow at
    // this depth.
    curve.Set_Resistance(pst, 24);
    Set_Deflections(y);
    Run_Layer(1, Compute_PY_Sand);
    EXPECT_TRUE(Near(g_Nodes.rd_Node_Es(4) * 0.3, curve.p(0.3), 1e-9)) << y;
    pu_by_side.push_back(curve.pu);
  }
  EXPECT_GT(pu_by_side[1],
            pu_by_side[0]);  // the wedge is larger downhill than uphill
  EXPECT_EQ(i_Error_Number, 0);
}

// The criterion decides on the effective slope, the ground slope less the batter, and the
// block names the three angles and the friction angle it compares them with.
TEST(ReeseSand, EffectiveSlopeNotFlatterThanTheFrictionAngleStopsWithInputError9) {
  // The effective slope is the ground slope less the batter. For example, 10 - (-25) = 35 is not
  // flatter than 33 degrees and stops. 30 - 10 = 20 is flatter than 25 and runs on, even though
  // the ground alone is steeper.
  struct SlopeCase {
    double ground, batter, phi;
    bool stops;
    const char *effective, *ground_text, *batter_text, *phi_text;
  };
  const SlopeCase cases[] = {
      {30, 0, 30, true, "30.00", "30.00", "0.00", "30.00"},
      {32, 0, 30, true, "32.00", "32.00", "0.00", "30.00"},
      {-30, 0, 30, true, "-30.00", "-30.00", "0.00", "30.00"},
      // A ground slope flatter than the friction angle, with a batter that steepens it.
      {10, -25, 33, true, "35.00", "10.00", "-25.00", "33.00"},
      // A ground slope steeper than the friction angle, with a batter that flattens it.
      {30, 10, 25, false, "", "", "", ""},
  };
  for (const SlopeCase &t : cases) {
    RunFileCapture files;
    Single_Sand_Layer(kSandType, 600, 50, 24, 60 * kPcf, t.phi, 90, 90);
    Set_Slope(t.ground, t.batter);
    Set_Deflections(0.1);
    Run_Layer(1, Compute_PY_Sand);
    if (!t.stops) {
      EXPECT_EQ(i_Error_Number, 0) << t.ground;
      continue;
    }
    // Input error 9 is stored as 109.
    EXPECT_EQ(i_Error_Number, 109) << t.ground;
    Expect_Slope_Error(files, Reese_Sand_Slope_Error_Block(),
                       Effective_Slope_Lines(t.effective, t.ground_text, t.batter_text, t.phi_text), "INP00009");
  }
}

// ---------------------------------------------------------------------------------------
// Warning and errors.

TEST(ReeseSand, FrictionAngleOutside20To48RecordsWarning302AtEveryEvaluation) {
  // 20 and 48 are inside the accepted range, so only 19.9 and 48.1 warn.
  for (const double phi : {19.9, 20.0, 48.0, 48.1}) {
    RunFileCapture files;
    Single_Sand_Layer(kSandType, 600, 50, 24, 60 * kPcf, phi, 90, 90);
    Set_Deflections(0.1);
    // The layer is evaluated twice to show that warnings are not deduplicated.
    Run_Layer(1, Compute_PY_Sand);
    Run_Layer(1, Compute_PY_Sand);
    EXPECT_EQ(i_Error_Number, 0);
    const bool outside = phi < 20 || phi > 48;
    // 51 nodes over two evaluations give 102 records, so every node, the surface node included,
    // records the warning each time.
    EXPECT_EQ(g_Warnings.i_Warning_Count(302), outside ? 102 : 0) << phi;
    const Lines messages = files.Messages();
    // Each record writes nine lines to the message file.
    EXPECT_EQ(messages.size(), outside ? 102 * 9u : 0u) << phi;
    if (outside) {
      EXPECT_EQ(Lines(messages.begin(), messages.begin() + 9),
                (Lines{"", "**** Warning ****", "",
                       "An unreasonable value for friction angle was input for a "
                       "Reese sand layer. ",
                       "The input value is either smaller than 20 degrees or higher "
                       "than 48 degrees.",
                       "The input data should be checked for correctness.", "",
                       "The input value for friction angle was used in computations.", ""}));
    }
  }
}

// The block stands in the message file, as the criterion gives it, and in the report
// before the end line, as every error's block does.
TEST(ReeseSand, ZeroFrictionAngleStopsWithInputError8InBothFiles) {
  RunFileCapture files;
  Single_Sand_Layer(kSandType, 600, 50, 24, 60 * kPcf, 0, 90, 90);
  Run_Layer(1, Compute_PY_Sand);
  // Input error 8 is stored as 108.
  EXPECT_EQ(i_Error_Number, 108);
  const Lines block{"**** Input Data Error No. 8 ****", "",
                    "An error was detected in the input data for friction angle.",
                    "Problem:  Zero was input for the friction angle for a sand when "
                    "computing ",
                    "          a p-y curve using the Reese et al. criteria.", "",
                    "Solution: Check values of soil strength values and revise the "
                    "input data.",
                    ""};
  EXPECT_EQ(files.Messages(), block);
  Lines report = block;
  // The report adds two blank lines and the end line naming INP00008 after the same block.
  report.insert(report.end(), {"", "", "Tarno ended prematurely due to input error number INP00008"});
  EXPECT_EQ(files.Report(), report);
}

TEST(ReeseSand, NotANumberModulusStopsWithRuntimeError31Or32) {
  {
    // No unit weight leaves the parabola undefined (n = 0 / 0); at Ym the curve
    // takes it. The ground slope of 30 degrees is steeper than the friction angle, the
    // effective slope of 20 degrees is not: the block compares no slope.
    RunFileCapture files;
    // The unit weight is 0 with a friction angle of 25.
    Single_Sand_Layer(kSandType, 600, 50, 24, 0, 25, 90, 90);
    Set_Slope(30, 10);
    // 0.1 is below Ym = 24/60 = 0.4, where only the initial line k·z applies.
    Set_Deflections(0.1);
    Run_Layer(1, Compute_PY_Sand);
    EXPECT_EQ(i_Error_Number, 0);  // below Ym the initial line
    // At Ym the parabola is evaluated and its NaN reaches the modulus.
    Set_Deflections(0.4);
    Run_Layer(1, Compute_PY_Sand);
    // Runtime error 31 is stored as 231. The block names node 2, 12 in below the head, the first
    // node below the ground surface.
    EXPECT_EQ(i_Error_Number, 231);
    EXPECT_EQ(files.Report(), (Lines{"**** Runtime Error No. 31 ****", "",
                                     "The computed value of soil modulus computed in Reese Sand is "
                                     "not-a-number for ",
                                     "node number 2. Depth of node below pile head = 1.000 ft", "",
                                     "This problem is usually due to a required soil property being "
                                     "left equal to zero ",
                                     "or the combined effect of pile batter and ground slope "
                                     "exceeding the friction ",
                                     "angle of one of the sand layers.", ""}));
    EXPECT_EQ(files.Messages(), files.Report());  // the block stands in the message file as well
  }
  {
    // A subgrade modulus that is not a number (no input value gives one: the modulus
    // between the layer's top and bottom values never overflows).
    RunFileCapture files;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The NaN modulus is placed at both ends of the layer.
    Single_Sand_Layer(kSandType, 600, 50, 24, 60 * kPcf, 35, nan, nan);
    Set_Deflections(0.0);
    Run_Layer(1, Compute_PY_Sand);
    // It is caught at node 1 even at zero deflection, and reported as runtime error 32.
    EXPECT_EQ(i_Error_Number, 232);
    EXPECT_EQ(files.Report(), (Lines{"**** Runtime Error No. 32 ****", "",
                                     "The computed value of soil modulus computed in Reese Sand is "
                                     "not-a-number for ",
                                     "node number 1. Nodal depth below pile head = 0.000 ft", "",
                                     "This problem is usually due to a required soil property being "
                                     "left equal to zero ",
                                     "or the combined effect of pile batter and ground slope "
                                     "exceeding the friction ",
                                     "angle of one of the sand layers.", ""}));
  }
}

// ---------------------------------------------------------------------------------------
// Print mode.

Lines Printed_Report(double depth) {
  // The capture lives only inside this helper, so only the report survives. The caller must set up
  // the layers first.
  RunFileCapture files;
  Set_Printed_Depths({depth});
  Compute_PY_Printed_Curves();
  return files.Report();
}

TEST(ReeseSand, PrintedBlockInUSUnits) {
  RunFileCapture files;
  Single_Sand_Layer(kSandType, 600, 50, 24, 60 * kPcf, 35, 90, 90);
  // Printing is requested at 120 in, or 10 ft.
  Set_Printed_Depths({120});
  Compute_PY_Printed_Curves();
  // Pu = 0.88·1827.142 = 1607.885, and Pm = 0.5·1827.142 = 913.571. m is (1607.885 - 913.571)/(0.9
  // - 0.4) = 1388.628, and n = 913.571/(1388.628·0.4) = 1.6447. The maximum Es is 90·120 = 10800.
  const Lines expected = Joined({Block_Head_At_10_ft("p-y Curve in Sand for Static Loading Conditions "
                                                     "Computed Using Reese Criteria"),
                                 {
                                     Value_Line("Equiv. depth of p-y curve below ground surface", "      10.000", "ft"),
                                 },
                                 Level_Ground_Lines(),
                                 {
                                     Value_Line("Pile Diameter", "      24.000", "in"),
                                     Value_Line("Angle of Friction", "      35.000", "degrees"),
                                     Value_Line("Average Effective Unit Weight", "      60.000", "pcf"),
                                     Value_Line("k_py", "      90.000", "pci"),
                                     Value_Line("K active", "       0.271"),
                                     Value_Line("K passive", "       3.690"),
                                     Value_Line("K0", "       0.400"),
                                     Value_Line("Pst", "    1827.142", "lb/in"),
                                     Value_Line("Psd", "    5379.345", "lb/in"),
                                     Value_Line("Ps = Pst (shallow controls)", "    1827.142", "lb/in"),
                                     Value_Line("A (static)", "      0.8800"),
                                     Value_Line("B (static)", "      0.5000"),
                                     Value_Line("C = Pm/(Ym^(1/n))", "   1594.7398"),
                                     Value_Line("n = Pm/(m Ym)", "      1.6447"),
                                     Value_Line("m = (Pu-Pm)/(Yu-Ym)", "   1388.6279"),
                                     Value_Line("Yk = [c/(kx)]^(n/(n-1))", "      0.0076", "in"),
                                     Value_Line("Pk", "      82.074", "lb/in"),
                                     Value_Line("Ym = b/60", "      0.4000", "in"),
                                     Value_Line("Pm = B ps", "     913.571", "lb/in"),
                                     Value_Line("Yu = 3b/80", "      0.9000", "in"),
                                     Value_Line("Pu = A Ps", "    1607.885", "lb/in"),
                                     Value_Line("Maximum Es value", "   10800.000", "lb/in/in"),
                                     Value_Line("p-multiplier", "     1.00000"),
                                     Value_Line("y-multiplier", "     1.00000"),
                                     "",
                                     "This p-y curve is computed using the equivalent depth.",
                                     "",
                                     "This curve has the normal shape where Yk < Ym < Yu.",
                                     "",
                                     "   y, inches         p, lbs/in   ",
                                     "---------------   ---------------",
                                     "       0.00000           0.00000",
                                     "       0.00760          82.07380",
                                 }});
  const Lines report = files.Report();
  // The report holds the 15 points not in the expected lines, then one more line, then three blank
  // lines.
  ASSERT_EQ(report.size(), expected.size() + 15 + 1 + 3);
  EXPECT_EQ(Lines(report.begin(), report.begin() + static_cast<long>(expected.size())), expected);
  // The 17th point is at 1.4 times Yu, 1.4·0.9 = 1.26, on the plateau.
  EXPECT_EQ(report[expected.size() + 14], "       1.26000        1607.88495");
  EXPECT_EQ(Lines(report.end() - 4, report.end()), Lines(4, ""));
  const Lines plot = files.Plot();
  ASSERT_EQ(plot.size(), 18u);
  // The plot's first record gives the depth and the 17 point count. Records 1 to 17 follow with
  // one point each, so plot[2] is the point at Yk.
  EXPECT_EQ(plot[0], Plot_Line("  1.2000000E+02   17",
                               "Line 7:  Reese sand p-y curve depth (in), no. "
                               "p-y points on curve no. 1"));
  EXPECT_EQ(plot[2], Plot_Line("  7.5994261E-03  8.2073802E+01", "Line 8(2): y(in), p(lb/in), for sand"));
  EXPECT_EQ(plot[17], Plot_Line("  1.2600000E+00  1.6078849E+03", "Line 8(17): y(in), p(lb/in), for sand"));
}

TEST(ReeseSand, PrintedBlockInSIUnits) {
  RunFileCapture files;
  // The SI layer has a 0.9 m diameter, 9.8 kN/m3, 38 degrees and k = 33930.9 kN/m3.
  Single_Sand_Layer(kSandType, 15, 50, 0.9, 9.8, 38, 33930.9, 33930.9);
  // Both the computation units and the printed labels must be switched to SI.
  g_Options.IUNITS = 2;
  Set_Unit_Labels(2);
  g_Options.b_Loading_Cyclic = true;
  Set_Printed_Depths({3});
  Compute_PY_Printed_Curves();
  const Lines report = files.Report();
  ASSERT_GT(report.size(), 45u);
  EXPECT_EQ(report[2],
            "p-y Curve in Sand for Cyclic Loading Conditions "
            "Computed Using Reese Criteria");
  // The diameter is printed in mm, 0.9 m as 900.000.
  const Lines expected = {
      Value_Line("Depth of p-y curve below pile head", "       3.000", "m"),
      Value_Line("Depth of p-y curve below ground surface", "       3.000", "m"),
      Value_Line("Equiv. depth of p-y curve below ground surface", "       3.000", "m"),
      Value_Line("Ground slope angle", "       0.000", "degrees"),
      Value_Line("Pile batter angle", "       0.000", "degrees"),
      Value_Line("Effective slope angle", "       0.000", "degrees"),
      Value_Line("Pile Diameter", "     900.000", "mm"),
      Value_Line("Angle of Friction", "      38.000", "degrees"),
      Value_Line("Average Effective Unit Weight", "       9.800", "kN/m3"),
      Value_Line("k_py", "   33930.900", "kN/m3"),
  };
  EXPECT_EQ(Lines(report.begin() + 6, report.begin() + 16), expected);
  EXPECT_EQ(report[19], Value_Line("Pst", "     446.301", "kN/m"));
  EXPECT_EQ(report[22], Value_Line("A (cyclic)", "      0.9267"));
  EXPECT_EQ(report[23], Value_Line("B (cyclic)", "      0.6500"));
  EXPECT_EQ(report[27], Value_Line("Yk = [c/(kx)]^(n/(n-1))", "      0.0012", "m"));
  // 33930.9 times the 3 m depth gives 101792.7.
  EXPECT_EQ(report[33], Value_Line("Maximum Es value", "  101792.700", "kN/m/m"));
  EXPECT_EQ(report[41], "   y, meters          p, kN/m    ");
  const Lines plot = files.Plot();
  ASSERT_EQ(plot.size(), 18u);
  EXPECT_EQ(plot[0], Plot_Line("  3.0000000E+00   17",
                               "Line 7:  Reese sand p-y curve depth (m), no. "
                               "p-y points on curve no. 1"));
  EXPECT_EQ(plot[5].substr(104), "Line 8(5): y(m),  p(kN/m),  for sand");
}

// Each case pairs a subgrade modulus with the shape sentence the printed block must give for it.
struct ShapeCase {
  double k;
  const char *shape_line;
};

TEST(ReeseSand, PrintedPointsLieOnTheCurveForEachShape) {
  // Lowering k lowers the initial line, moving Yk past Ym at 16 and past Yu as well at 10.
  const ShapeCase cases[] = {
      {90, "This curve has the normal shape where Yk < Ym < Yu."},
      {16, "This curve has a tri-linear shape because Ym < Yk < Yu."},
      {10, "This curve has a bi-linear shape because Ym < Yu < Yk."},
  };
  for (const ShapeCase &t : cases) {
    RunFileCapture files;
    Single_Sand_Layer(kSandType, 600, 50, 24, 60 * kPcf, 35, t.k, t.k);
    // With multipliers of 0.5 on p and 2.0 on y, each printed point must satisfy p =
    // 0.5·curve.p(y/2).
    Set_Uniform_Multipliers(0.5, 2.0);
    Set_Printed_Depths({120});
    Compute_PY_Printed_Curves();
    const Lines report = files.Report();
    ASSERT_GT(report.size(), 39u);
    // The shape sentence sits at a fixed index of the report, whatever the shape.
    EXPECT_EQ(report[39], t.shape_line) << t.k;
    const Lines plot = files.Plot();
    ASSERT_EQ(plot.size(), 18u);
    const ReeseSand curve(35, 60 * kPcf, 24, 120, t.k, false);
    double last_y = -1;
    for (int k = 1; k <= 17; ++k) {
      const auto [y, p] = Plot_Point(plot[k]);
      // The printed deflections must strictly increase.
      EXPECT_GT(y, last_y) << t.k << " point " << k;
      last_y = y;
      EXPECT_TRUE(Near(p, 0.5 * curve.p(y / 2.0), 1e-6)) << t.k << " point " << k << ": " << p;
    }
    // The last printed point lies on the plateau.
    EXPECT_TRUE(Near(Plot_Point(plot[17]).second, 0.5 * curve.pu, 1e-7)) << t.k;
  }
}

TEST(ReeseSand, BiLinearCurveEndsOnThePlateauBeyondTheInitialLine) {
  RunFileCapture files;
  // k = 10 gives k·z = 1200, so the initial line meets Pu = 1607.885 at y3 of about 1.34 in, past
  // Yu.
  Single_Sand_Layer(kSandType, 600, 50, 24, 60 * kPcf, 35, 10, 10);
  Set_Printed_Depths({120});
  Compute_PY_Printed_Curves();
  const Lines plot = files.Plot();
  ASSERT_EQ(plot.size(), 18u);
  const ReeseSand curve(35, 60 * kPcf, 24, 120, 10, false);
  const double y3 = curve.pu / curve.kz;
  // Point k lies at (k-1)/14 of y3 up to point 15, which is y3 itself. Points 16 and 17 are at 1.2
  // and 1.4 times y3.
  for (const auto &[k, f] : {std::pair{2, 1 / 14.0}, {14, 13 / 14.0}, {15, 1.0}, {16, 1.2}, {17, 1.4}})
    EXPECT_TRUE(Near(Plot_Point(plot[k]).first, f * y3, 1e-7)) << k;
  EXPECT_TRUE(Near(Plot_Point(plot[15]).second, curve.pu, 1e-7));
  EXPECT_TRUE(Near(Plot_Point(plot[17]).second, curve.pu, 1e-7));
}

TEST(ReeseSand, PrintedCurvesAtTheSurfaceWithDefaultKAndBelowRock) {
  // The ground surface: every point p = 0, and the default-k note.
  Single_Sand_Layer(kSandType, 600, 50, 24, 0.036, 35, 0, 0);
  Lines report = Printed_Report(0);
  ASSERT_EQ(report.size(), 43u + 17 + 3 + 3);
  // At 35 degrees the submerged fit gives 85.616 pci, printed even at the surface.
  EXPECT_EQ(report[15], Value_Line("k_py", "      85.616", "pci"));
  // The points start at report[43], and columns from 20 onward hold p.
  for (int k = 0; k < 17; ++k) EXPECT_EQ(report[43 + k].substr(20), "     0.00000") << k;
  EXPECT_EQ(Lines(report.begin() + 60, report.begin() + 63),
            (Lines{"",
                   "The above p-y curve was computed using internal default "
                   "values of k.",
                   ""}));

  // Sand below rock: the true depth and the rock note.
  Set_Soil_Layers({{kSandType, 0, 120}, {kSandType, 120, 600}});
  for (int32_t c = 1; c <= 2; ++c) {
    Set_Unit_Weight(c, 60 * kPcf, 60 * kPcf);
    Set_Friction_Angle(c, 35, 35);
    g_Layers.rd_k_Top(c) = g_Layers.rd_k_Bottom(c) = 90;
  }
  Lay_Out_Soil_Pile(50, 600, 24, 24);
  // The equivalent top of layer 2 is 60 in. A curve at 240 in true depth then has an equivalent
  // depth of 60 + (240 - 120) = 180 in, or 15 ft.
  g_Layers.rd_Equiv_Top_Depth(2) = 60;
  report = Printed_Report(240);
  EXPECT_EQ(report[8], Value_Line("Equiv. depth of p-y curve below ground surface", "      15.000", "ft"));
  EXPECT_EQ(report[37], "This p-y curve is computed using the equivalent depth.");
  // Below rock the layering correction is dropped and the true 240 in, or 20 ft, is printed.
  g_Layers.b_Layer_Below_Rock(2) = true;
  report = Printed_Report(240);
  EXPECT_EQ(report[8], Value_Line("Equiv. depth of p-y curve below ground surface", "      20.000", "ft"));
  EXPECT_EQ(Lines(report.begin() + 37, report.begin() + 41),
            (Lines{"This layer is below one or more layers of rock. In this "
                   "case, the layering ",
                   "correction is not used and the true depth below the ground "
                   "surface is used ",
                   "when computing the p-y curve. ", ""}));
}

TEST(ReeseSand, PrintedCurveWhereTheSubgradeModulusReachesZeroIsFinite) {
  RunFileCapture files;
  // k falls to 0 at 600 in, so the curve printed there has no initial stiffness.
  Single_Sand_Layer(kSandType, 600, 50, 24, 60 * kPcf, 35, 100, 0);
  Set_Printed_Depths({600});
  Compute_PY_Printed_Curves();
  const Lines plot = files.Plot();
  ASSERT_EQ(plot.size(), 18u);
  for (int k = 1; k <= 17; ++k) {
    const auto [y, p] = Plot_Point(plot[k]);
    EXPECT_TRUE(std::isfinite(y)) << k;
    // Every p is exactly 0, while y stays finite.
    EXPECT_EQ(p, 0.0) << k;
  }
  // The last deflection is still 1.4·Yu = 1.4·0.9 in.
  EXPECT_TRUE(Near(Plot_Point(plot[17]).first, 1.4 * 0.9, 1e-7));
  // The flat initial line never meets the parabola: Yk and Pk are 0 and the
  // curve has none of the three shapes.
  const Lines report = files.Report();
  // The lambda checks whether a line is anywhere in the report, since the absent shape sentence
  // changes the positions of later lines.
  const auto has = [&](const std::string &line) {
    return std::find(report.begin(), report.end(), line) != report.end();
  };
  EXPECT_TRUE(has(Value_Line("Yk = [c/(kx)]^(n/(n-1))", "      0.0000", "in")));
  EXPECT_TRUE(has(Value_Line("Pk", "       0.000", "lb/in")));
  for (const std::string &line : report) EXPECT_EQ(line.find("This curve has"), std::string::npos) << line;
}

}  // namespace
}  // namespace tarno
