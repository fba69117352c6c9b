/*
 * Checks that the SOIL LAYERS block is read into the soil profile, the layer table and the user
 * p-y curves, and that bad counts, indices and rock values stop the run with input errors 61, 92
 * and 93. Each case passes a block to Run_Layers, which runs the engine on a whole USCS input
 * file. The test then checks the run's code, report and messages, or the globals g_SoilProfile,
 * g_Layers, g_UserPY and rd_Ground_Surface_Depth. Those globals hold the last run's values, so
 * each check on them must follow the run it is meant for.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "input/input_fixtures.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using test::EngineRun;
using test::Input_File;
using Lines = std::vector<std::string>;
using test::Slice;

// The block text follows the keyword line directly. An elastic section closes the file so that a
// good block runs to code 0. A fresh EngineRun is made for each call.
test::RunResult Run_Layers(const std::string& block) {
  EngineRun run;
  return run.Run(Input_File("USCS", "SOIL LAYERS\n" + block + test::kElasticSection));
}

// These read the globals as the latest run left them. A layer n has its top at profile point 2n-1
// and its bottom at point 2n.
const SoilPropertyProfile& P() { return g_SoilProfile; }
const SoilLayers& L() { return g_Layers; }

// One layer of each criterion between a soft clay layer above and a sand layer below: the
// lines of the middle layer must be read exactly, or the sand layer is misread.
TEST(SoilLayersBlock, EveryCriterionReadsItsPropertyLines) {
  // `index` is the p-y criterion of the middle layer, and `top` and `bottom` are its two property
  // lines as written to the file.
  struct Case {
    int index;
    std::string top, bottom;
    std::function<void()> check;  // points 3 (top) and 4 (bottom), layer 2
  };
  // Index 14 is not among these cases. Its lines hold a point count and points, and
  // UserPYCurvesReadTheirOwnNumberOfLines tests them.
  const Case cases[] = {
      {1, "62.0 500.0 0.02", "63.0 600.0 0.01",
       [] {
         EXPECT_EQ(P().rd_Cohesion(3), 500.0);
         EXPECT_EQ(P().rd_Epsilon50(4), 0.01);
       }},
      {2, "62.0 1500.0 0.005 500.0", "63.0 1600.0 0.004 600.0",
       [] {
         EXPECT_EQ(P().rd_Cohesion(4), 1600.0);
         EXPECT_EQ(L().rd_k_Top(2), 500.0);
         EXPECT_EQ(L().rd_k_Bottom(2), 600.0);
       }},
      {3, "62.0 1500.0 0.005", "63.0 1600.0 0.004", [] { EXPECT_EQ(P().rd_Epsilon50(3), 0.005); }},
      {4, "62.0 1500.0 0.005 700.0", "63.0 1600.0 0.004 800.0", [] { EXPECT_EQ(L().rd_k_Bottom(2), 800.0); }},
      {5, "62.0 32.0 90.0", "63.0 34.0 95.0",
       [] {
         EXPECT_EQ(P().rd_Friction_Angle(3), 32.0);
         EXPECT_EQ(L().rd_k_Bottom(2), 95.0);
       }},
      {6, "62.0 32.0 90.0", "63.0 34.0 95.0", [] { EXPECT_EQ(P().rd_Friction_Angle(4), 34.0); }},
      {7, "62.0", "63.0", [] { EXPECT_EQ(P().rd_Gamma_Eff(4), 63.0); }},
      {8, "130.0 500.0 1.0e5 50.0 0.0005", "131.0 600.0 2.0e5 60.0 0.0004",
       [] {
         EXPECT_EQ(P().rd_Cohesion(3), 500.0);
         EXPECT_EQ(L().rd_k_Top(2), 1.0e5);
         EXPECT_EQ(P().rd_RQD(4), 60.0);
         EXPECT_EQ(P().rd_k_rm(4), 0.0004);
       }},
      {9, "130.0 1500.0", "131.0 1600.0", [] { EXPECT_EQ(P().rd_Cohesion(4), 1600.0); }},
      {10, "110.0 1 20.0 40.0 500.0 600.0", "111.0 2 21.0 41.0 501.0 601.0",
       [] {
         EXPECT_EQ(P().i_Field_Test_Type(3), 1);
         EXPECT_EQ(P().i_Field_Test_Type(4), 2);
         EXPECT_EQ(P().rd_SPT_N(3), 20.0);
         EXPECT_EQ(P().rd_CPT_qc(4), 41.0);
         EXPECT_EQ(P().rd_DMT_Modulus(3), 500.0);
         EXPECT_EQ(P().rd_PMT_Modulus(4), 601.0);
       }},
      {11, "115.0 200.0 30.0 0.01 100.0", "116.0 250.0 31.0 0.009 110.0",
       [] {
         EXPECT_EQ(P().rd_Cohesion(3), 200.0);
         EXPECT_EQ(P().rd_Friction_Angle(4), 31.0);
         EXPECT_EQ(P().rd_Epsilon50(4), 0.009);
         EXPECT_EQ(L().rd_k_Top(2), 100.0);
       }},
      {12, "100.0 20.0", "101.0 25.0", [] { EXPECT_EQ(P().rd_CPT_qc(4), 25.0); }},
      {13, "100.0 500.0", "101.0 800.0", [] { EXPECT_EQ(P().rd_Elastic_Subgrade(4), 800.0); }},
      {15, "62.0 500.0 0.02 0.25", "63.0 600.0 0.01 0.5",
       [] {
         EXPECT_EQ(P().rd_J_Factor(3), 0.25);
         EXPECT_EQ(P().rd_J_Factor(4), 0.5);
       }},
      {16, "150.0 5000.0 5 0.25 50.0 1.0e6 0.0", "151.0 6000.0 7 0.3 60.0 2.0e6 1.0e5",
       [] {
         EXPECT_EQ(P().rd_HB_qu(3), 5000.0);
         EXPECT_EQ(P().rd_Poisson_Ratio(4), 0.3);
         EXPECT_EQ(P().rd_Intact_Rock_Modulus(4), 2.0e6);
         EXPECT_EQ(P().rd_RockMass_Modulus(4), 1.0e5);
         // The bottom's rock type and GSI are the top's.
         EXPECT_EQ(P().i_HB_Rock_Type(3), 5);
         EXPECT_EQ(P().i_HB_Rock_Type(4), 5);
         EXPECT_EQ(P().rd_HB_GSI(4), 50.0);
       }},
      {17, "62.0 12.0 300.0 0.01", "63.0 15.0 400.0 0.02",
       [] {
         EXPECT_EQ(P().rd_SPT_N(3), 12.0);
         EXPECT_EQ(P().rd_Residual_Strength(4), 400.0);
         EXPECT_EQ(P().rd_Epsilon50(4), 0.02);
       }},
  };
  for (const Case& c : cases) {
    // The block has three layers: soft clay (1) from 0 to 5, the criterion under test from 5 to
    // 15, and sand (5) from 15 to 40. Each layer takes one "index top bottom" line, then its top
    // line, then its bottom line.
    const std::string block = "3\n1 0.0 5.0\n60.0 400.0 0.02\n60.0 400.0 0.02\n" + std::to_string(c.index) +
                              " 5.0 15.0\n" + c.top + "\n" + c.bottom + "\n5 15.0 40.0\n61.0 35.0 60.0\n61.0 36.0 70.0\n";
    const auto r = Run_Layers(block);
    ASSERT_EQ(r.code, 0) << c.index;
    EXPECT_EQ(L().i_Number_of_Layers, 3) << c.index;
    EXPECT_EQ(L().i_SoilLayer_py_Type(2), c.index);
    // This value comes from the sand layer's bottom line "61.0 36.0 70.0". If a line is added or
    // dropped in the middle layer, the sand lines shift and this check fails.
    EXPECT_EQ(P().rd_Friction_Angle(6), 36.0) << c.index;  // the sand layer below
    // std::stod reads only the leading number, so for the top line "62.0 500.0 0.02" it gives
    // 62.0, the unit weight at point 3.
    EXPECT_EQ(P().rd_Gamma_Eff(3), std::stod(c.top)) << c.index;
    c.check();
  }
}

TEST(SoilLayersBlock, DepthsCountsAndTheGroundSurface) {
  // The first layer runs from -2 to 10 and the second from 10 to 60. Each layer adds a top point
  // and a bottom point, so depth 10 appears twice in the expected list.
  const auto r = Run_Layers("2\n1 -2.0 10.0\n60.0 500.0 0.02\n60.0 500.0 0.02\n5 10.0 60.0\n61.0 35.0 60.0\n"
                            "61.0 36.0 70.0\n");
  ASSERT_EQ(r.code, 0);
  EXPECT_EQ(L().i_Number_of_Layers, 2);
  EXPECT_EQ(P().i_Num_SoilData_Points, 4);
  EXPECT_EQ(P().i_Num_UnitWeight_Points, 4);
  EXPECT_EQ(L().XLayerTop(2), 10.0);
  EXPECT_EQ(L().XLayerBottom(2), 60.0);
  EXPECT_EQ((std::vector<double>{P().rd_SoilData_Depth(1), P().rd_SoilData_Depth(2), P().rd_SoilData_Depth(3),
                                 P().rd_SoilData_Depth(4)}),
            (std::vector<double>{-2, 10, 10, 60}));
  EXPECT_EQ(P().rd_UnitWeight_Depth(4), 60.0);
  // The ground surface is taken from the first layer's top depth, here -2.
  EXPECT_EQ(rd_Ground_Surface_Depth, -2.0);
  // The third message line, at index 2, marks the start of this block.
  EXPECT_EQ(Slice(r.messages, 2, 1), (Lines{"Reading soil layering data"}));

  // A count of 0: no layers, and the ground surface from the first top depth as it stands.
  ASSERT_EQ(Run_Layers("0\n").code, 0);
  EXPECT_EQ(L().i_Number_of_Layers, 0);
  EXPECT_EQ(P().i_Num_SoilData_Points, 0);
  EXPECT_EQ(rd_Ground_Surface_Depth, L().XLayerTop(1));
}

TEST(SoilLayersBlock, UserPYCurvesReadTheirOwnNumberOfLines) {
  // Layer 1 uses criterion 14. Its top line "60.0 3" gives the unit weight and 3 points, and its
  // bottom line "61.0 5" gives 5 points. Each line is followed by that many "y p" lines, and then
  // layer 2, a soft clay layer, begins.
  const auto r = Run_Layers("2\n14 0.0 10.0\n60.0 3\n0.0 0.0\n0.5 100.0\n1.0 150.0\n61.0 5\n0.0 0.0\n0.2 50.0\n"
                            "0.4 90.0\n0.8 120.0\n1.6 140.0\n1 10.0 20.0\n60.0 500.0 0.02\n60.0 500.0 0.02\n");
  ASSERT_EQ(r.code, 0);
  const UserPYCurve& u = g_UserPY;
  EXPECT_EQ(u.i_UserPY_NumPoints(1), 3);
  EXPECT_EQ(u.i_UserPY_NumPoints(2), 5);
  // Point 0 of each curve holds 0.0 and 10.0, the same as the layer's top and bottom depths. The
  // points read from the file are numbered from 1, so (1, 3) is "1.0 150.0".
  EXPECT_EQ(u.rd_UserPY_p(1, 0), 0.0);
  EXPECT_EQ(u.rd_UserPY_p(2, 0), 10.0);
  EXPECT_EQ(u.rd_UserPY_y(1, 3), 1.0);
  EXPECT_EQ(u.rd_UserPY_p(1, 3), 150.0);
  EXPECT_EQ(u.rd_UserPY_y(2, 5), 1.6);
  EXPECT_EQ(u.rd_UserPY_p(2, 5), 140.0);
  EXPECT_EQ(P().rd_Gamma_Eff(2), 61.0);
  EXPECT_EQ(P().rd_Cohesion(3), 500.0);  // the next layer starts where the curves end
  EXPECT_EQ(rd_Ground_Surface_Depth, 0.0);
}

TEST(SoilLayersBlock, ALayerAboveThePileHeadIsInputError61) {
  // The whole report block that is expected when the first layer's bottom is at or above 0,
  // including its blank first and last lines.
  const Lines block{"",
                    "**** INPUT ERROR NO. 61 ****",
                    "",
                    "There is an error in the definition of the depth range for the top soil layer.",
                    "Problem:  The depth of the bottom of the top soil layer is less than or equal to zero. ",
                    "          This may cause the algorithm  for layering correction to p-y curves to ",
                    "          generate incorrect p-y curves for layers below the top layer.",
                    "Solution: The top soil layer must extend from the ground surface to below the pile head. ",
                    "          Soil layer 1 must be defined so that the vertical effective stress at the pile ",
                    "          head is correctly generated with the correct vertical thickness for the top layer. ",
                    "          One way to correct the input data is to combine the upper soil layers into a single ",
                    "          layer with an effective unit weight that results in the correct effective stress ",
                    "          at the pile head and to extend the upper layer to just below the top of the pile.",
                    ""};
  // The first layer ends at 0.0, at the pile head, so the run stops with code 161.
  const auto r = Run_Layers("1\n1 -2.0 0.0\n60.0 500.0 0.02\n60.0 500.0 0.02\n");
  EXPECT_EQ(r.code, 161);
  EXPECT_EQ(Slice(r.report, 0, block.size()), block);
  // The closing line stands two lines below the block in the report.
  EXPECT_EQ(r.report[block.size() + 2], "Tarno ended prematurely due to input error number INP00061");
  // In the messages the same block begins at index 3, after the lines written before it.
  EXPECT_EQ(Slice(r.messages, 3, block.size()), block);
  // Not this error: a first layer from -2 to 0.1 is read and runs; one from 0 to 0 is read
  // and stops at END as a layer of no thickness.
  EXPECT_EQ(Run_Layers("1\n1 -2.0 0.1\n60.0 500.0 0.02\n60.0 500.0 0.02\n").code, 0);
  EXPECT_EQ(Run_Layers("1\n1 0.0 0.0\n60.0 500.0 0.02\n60.0 500.0 0.02\n").code, 193);
}

TEST(SoilLayersBlock, CountsAndIndicesOutsideTheTablesAreInputError92) {
  // Forty criterion-7 layers, each 1 thick, with one value on each property line. Layer 40's
  // bottom is point 2 × 40 = 80, at depth 40.0. Forty layers are read, but a count of 41 is input
  // error 92.
  std::string forty = "40\n";
  for (int c = 0; c < 40; ++c)
    forty += "7 " + std::to_string(c) + ".0 " + std::to_string(c + 1) + ".0\n60.0\n60.0\n";
  ASSERT_EQ(Run_Layers(forty).code, 0);
  EXPECT_EQ(L().i_Number_of_Layers, 40);
  EXPECT_EQ(P().rd_SoilData_Depth(80), 40.0);

  struct Case {
    std::string block;
    Lines problem;
  };
  const Case cases[] = {
      {"41\n",
       {"Problem:  In the SOIL LAYERS data:",
        "          the number of soil layers is 41, on line 7 of the input data file."}},
      // Below 0 as above the table: the count and its line.
      {"-2\n",
       {"Problem:  In the SOIL LAYERS data:",
        "          the number of soil layers is -2, on line 7 of the input data file."}},
      {"1\n18 0.0 10.0\n", {"Problem:  In the SOIL LAYERS data: the p-y criterion index of layer 1 is 18."}},
      {"1\n0 0.0 10.0\n", {"Problem:  In the SOIL LAYERS data: the p-y criterion index of layer 1 is 0."}},
      {"1\n14 0.0 10.0\n60.0 51\n",
       {"Problem:  In the SOIL LAYERS data: the number of points of the user p-y curve",
        "          at the top of layer 1 is 51, on line 9 of the input data file."}},
  };
  for (const Case& c : cases) {
    const auto r = Run_Layers(c.block);
    EXPECT_EQ(r.code, 192) << c.block;
    // Slice starts at index 3, so this guard makes sure the report is long enough before any lines
    // are compared.
    ASSERT_GE(r.report.size(), 5u);
    EXPECT_EQ(Slice(r.report, 3, c.problem.size()), c.problem);
  }
  const auto frozen = Run_Layers("1\n18 0.0 10.0\n");
  // The line below the problem gives the allowed range of 1 to 17 and names what index 18 stands
  // for.
  EXPECT_EQ(frozen.report[4], "          The allowed range is 1 to 17; index 18 (Frz Soil) has no p-y model.");
}

TEST(SoilLayersBlock, RockValuesTheModelsCannotUseAreInputError93) {
  struct Case {
    std::string layer;
    std::string item;  // the line of the value, below the block's name
    std::string why;
  };
  // The strength and modulus cases are checked at both the top and the bottom of the layer. In the
  // second case only the bottom line's modulus is negative.
  const std::string positive_at_both_ends = "It must be greater than zero at the top and the bottom of the layer.";
  const Case cases[] = {
      {"8 0.0 10.0\n130.0 0.0 1.0e5 50.0 0.0005\n131.0 600.0 2.0e5 60.0 0.0004\n",
       "the uniaxial compressive strength of layer 1 (WeakRock) = 0.0000", positive_at_both_ends},
      {"8 0.0 10.0\n130.0 500.0 1.0e5 50.0 0.0005\n131.0 600.0 -2.0e5 60.0 0.0004\n",
       "the initial rock mass modulus of layer 1 (WeakRock) = -200000.", positive_at_both_ends},
      {"9 0.0 10.0\n130.0 -1.0\n131.0 1600.0\n",
       "the uniaxial compressive strength of layer 1 (Vuggy LS) = -1.000000", positive_at_both_ends},
      {"16 0.0 10.0\n150.0 5000.0 5 0.25 101.0 1.0e6 0.0\n151.0 6000.0 7 0.3 60.0 2.0e6 0.0\n",
       "the geological strength index GSI of layer 1 (MassRock) = 101.000000", "It must lie between 0 and 100."},
  };
  for (const Case& c : cases) {
    // Each case is a single layer, so "layer 1" in the expected text is always the layer under
    // test.
    const auto r = Run_Layers("1\n" + c.layer);
    EXPECT_EQ(r.code, 193) << c.layer;
    ASSERT_GE(r.report.size(), 6u);
    // The three lines from index 3 are the block name, then the value's line with its criterion
    // name in parentheses, then the rule it breaks.
    EXPECT_EQ(Slice(r.report, 3, 3),
              (Lines{"Problem:  In the SOIL LAYERS data:", "          " + c.item, "          " + c.why}));
  }
  // The bottom line's GSI is not used, so it is not checked either.
  EXPECT_EQ(Run_Layers("1\n16 0.0 10.0\n150.0 5000.0 5 0.25 50.0 1.0e6 0.0\n151.0 6000.0 7 0.3 200.0 2.0e6 0.0\n").code,
            0);
}

TEST(SoilLayersBlock, ASecondBlockOverwritesLayerByLayer) {
  EngineRun run;
  // The first SOIL LAYERS block has two layers. A second block with one layer, from 0 to 30,
  // follows and is read over it.
  const auto r = run.Run(Input_File("USCS", "SOIL LAYERS\n2\n1 0.0 10.0\n60.0 500.0 0.02\n60.0 500.0 0.02\n"
                                            "1 10.0 20.0\n60.0 700.0 0.02\n60.0 700.0 0.02\n" +
                                                test::Soft_Clay_Layers("0.0", "30.0") + test::kElasticSection));
  ASSERT_EQ(r.code, 0);
  // The count and layer 1 come from the second block.
  EXPECT_EQ(L().i_Number_of_Layers, 1);
  EXPECT_EQ(L().XLayerBottom(1), 30.0);
  // Point 3 is layer 2's top, which only the first block set, so the cohesion of 700 from that
  // block remains.
  EXPECT_EQ(P().rd_Cohesion(3), 700.0);  // beyond the count: kept
}

}  // namespace
}  // namespace tarno
