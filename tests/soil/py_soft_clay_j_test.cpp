// The soft clay p-y model with the J factor of the layer data ("SoftClyJ") in compute
// and print mode.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "model/analysis_options.h"
#include "model/pile_node.h"
#include "model/py_state.h"
#include "model/run_state.h"
#include "model/soil_layer.h"
#include "model/warning_registry.h"
#include "soil/clay_test_support.h"
#include "soil/py_dispatch.h"
#include "soil/py_models.h"
#include "support/error_blocks.h"

namespace tarno {
namespace {

using namespace test;

// One soft clay layer with J from the pile head to 50 ft, on a 24-in pile with a node
// every foot.
MatlockClosedForm Layer_With_J(const ClayUnits& u, double c_psf, double gamma_pcf, double eps50, double j) {
  Set_Soil_Layers({{kSoftClyJType, 0, 600 * u.length}});
  Use_Units(u);
  // Fifty segments over 600 length units give 51 nodes, one every 12 in (a foot) in US units.
  Lay_Out_Soil_Pile(50, 600 * u.length, 24 * u.length, 24 * u.length);
  Set_Cohesion(1, u.Stress(c_psf), u.Stress(c_psf));
  Set_Unit_Weight(1, u.Unit_Weight(gamma_pcf), u.Unit_Weight(gamma_pcf));
  Set_Epsilon_50(1, eps50, eps50);
  Set_J(1, j, j);
  // The closed form carries the same constant cohesion, unit weight, J and epsilon-50 as the
  // layer, and starts static; callers that run cyclic set its flag together with the option, so
  // the expected curve matches the run's loading.
  return {u.Stress(c_psf), u.Unit_Weight(gamma_pcf), j, eps50, 24 * u.length, false};
}

// Node depths below the head; the pile is vertical and the ground is at the head, so this is also
// the depth the closed form is evaluated at.
double Depth_Of(int32_t k) { return g_Nodes.rd_Node_Depth_Vertical(k); }

TEST(SoftClayWithJ, ReactionsAtTheNodesLieOnTheCurveOfTheLayersJ) {
  // Each break point at 3, 8 and 15 y50 is taken with values just below, on and above it, so every
  // branch of both curves and both ends of each branch are reached.
  const double multiples[] = {0.02, 0.3, 1, 2.9, 3, 3.5, 6, 7.9, 8, 8.1, 12, 14.9, 15, 20};
  for (const ClayUnits& u : {kUS, kSI}) {
    for (bool cyclic : {false, true}) {
      MatlockClosedForm m = Layer_With_J(u, 500, 50, 0.02, 0.25);
      g_Options.b_Loading_Cyclic = m.cyclic = cyclic;
      g_Options.rd_Number_of_Cycles = cyclic ? 10 : 1;
      Deflect_Nodes(multiples, m.y50());
      Run_Layer(Compute_PY_SoftClyJ, 1);
      // A failed run would leave moduli that say nothing about the curve, so the pass stops here
      // rather than report every node.
      ASSERT_EQ(i_Error_Number, 0);
      Expect_Reactions_On(m, std::string(u.us ? "US" : "SI") + (cyclic ? " cyclic" : " static"));
    }
  }
}

TEST(SoftClayWithJ, TheJOfEachDepthIsUsedAsReadZeroIncluded) {
  // J from 0 at the top to 1 at the bottom: at 25 ft it is 0.5, at the head 0, where the
  // transition depth becomes 6 c / gamma and the J term drops out.
  for (bool cyclic : {false, true}) {
    MatlockClosedForm m = Layer_With_J(kUS, 500, 50, 0.02, 0);
    // Replaces the J of 0 with a profile running from 0 at the head to 1 at 600 in.
    Set_J(1, 0, 1);
    g_Options.b_Loading_Cyclic = m.cyclic = cyclic;
    // At 5 y50 every node lies on the branch between 3 and 8 y50, so only the J term in pu changes
    // from node to node.
    for (int32_t k = 2; k <= 51; ++k) g_Nodes.rd_Node_Deflection(k) = 5 * m.y50();
    Run_Layer(Compute_PY_SoftClyJ, 1);
    for (int32_t k = 2; k <= 51; ++k) {
      // J read linearly with depth: node 26 at 300 in takes 0.5, node 51 at 600 in takes 1.
      m.j = Depth_Of(k) / 600;
      const double expected = m.p(Depth_Of(k), 5 * m.y50());
      // The tolerance is relative, one part in a billion of the expected reaction.
      EXPECT_NEAR(Reaction_At(k), expected, 1e-9 * expected) << k;
    }
  }
  RunFileCapture files;
  Layer_With_J(kUS, 500, 50, 0.02, 0);
  Set_Printed_Depths({120});
  Compute_PY_Printed_Curves();
  const TextLines report = files.Report();
  ASSERT_GT(report.size(), 19u);
  // A J of 0 is printed as read and not replaced by the 0.5 that the plain soft clay model prints
  // as its default.
  EXPECT_EQ(report[16], Value("J parameter", "       0.000"));
  // Np = 3 + 120 gamma / c = 4.
  EXPECT_EQ(report[17], Value("pu_s", "     333.333", "lb/in"));
}

TEST(SoftClayWithJ, DeeperLayersKeepTheEquivalentDepthBelowTheTransitionDepth) {
  RunFileCapture files;
  Set_Soil_Layers({{kSoftClyJType, 0, 120}, {kSoftClyJType, 120, 600}});
  Lay_Out_Soil_Pile(50, 600, 24, 24);
  for (int32_t c = 1; c <= 2; ++c) {
    Set_Cohesion(c, 500 / 144.0, 500 / 144.0);
    Set_Unit_Weight(c, 50 / 1728.0, 50 / 1728.0);
    Set_J(c, 0.5, 0.5);
  }
  // Layer 2's top at 120 in is taken as 60 in below the ground, so a curve at 240 in gets 240 -
  // 120 + 60 = 180 in, 15 ft.
  g_Layers.rd_Equiv_Top_Depth(2) = 60;
  Set_Printed_Depths({240});
  Compute_PY_Printed_Curves();
  const TextLines report = files.Report();
  ASSERT_GT(report.size(), 8u);
  // The transition depth here is 6 c b / (gamma b + J c) = 500 / 2.43, about 205.7 in or 17.1 ft;
  // the true depth of 20 ft lies past it, yet this model prints the equivalent 15 ft, where the
  // plain soft clay model prints 20 ft.
  EXPECT_EQ(report[8], Value("Equiv. depth of p-y curve below ground surface", "      15.000", "ft"));
}

TEST(SoftClayWithJ, ZeroCohesionBelowTheFirstNodeIsInputError71) {
  RunFileCapture files;
  Layer_With_J(kUS, 0, 50, 0, 0.5);
  Run_Layer(Compute_PY_SoftClyJ, 1);
  // Input errors are stored as 100 plus the number in the block's headline, so No. 71 is 171.
  EXPECT_EQ(i_Error_Number, 171);
  const TextLines block = {
      "**** Input Data Error No. 71 ****",
      "",
      "An error was detected that is related to an incompatibility between the input ",
      "data defining soil layering and soil shear strength values when computing a ",
      "p-y curve using the API soft clay criteria.",
      "Problem:  A negative or zero value of cohesion was input for a soft clay with J.",
      "Solution: Please compare the depth values for soil layering and soil shear ",
      "          strength values and revise the input data.",
      "",
  };
  EXPECT_EQ(files.Messages(), block);
  TextLines report = block;
  // The report holds the same block, followed by two blank lines and the line that ends the run.
  report.insert(report.end(), {"", "", "Tarno ended prematurely due to input error number INP00071"});
  EXPECT_EQ(files.Report(), report);
}

TEST(SoftClayWithJ, ModuliThatAreNotANumberAreRuntimeErrors35And36) {
  {
    RunFileCapture files;
    Set_Soil_Layers({{kSoftClyJType, 0, 590}, {kSoftClyJType, 590, 600}});
    Lay_Out_Soil_Pile(50, 600, 24, 24);
    for (int32_t c = 1; c <= 2; ++c) Set_Unit_Weight(c, 50 / 1728.0, 50 / 1728.0);
    // Cohesion runs from 1.0 at 590 in to -0.0 at 600 in, so only tip node 51 of layer 2 gets the
    // negative zero.
    Set_Cohesion(2, 1.0, -0.0);
    Set_J(2, 0.5, 0.5);
    Run_Layer(Compute_PY_SoftClyJ, 2);
    // Runtime errors are stored as 200 plus their number: No. 35 is 235.
    EXPECT_EQ(i_Error_Number, 235);
    EXPECT_EQ(files.Report(),
              (TextLines{"**** Runtime Error No. 35 ****", "",
                         "The default value of soil modulus computed in API soft clay is not-a-number for node number 51",
                         "", "This problem is usually due to a required soil property or a y-multiplier equal to zero."}));
  }
  {
    RunFileCapture files;
    Layer_With_J(kUS, 500, 50, 0.02, 0.5);
    // A pile of zero width at both ends; the modulus computed at node 1 has no value, giving No.
    // 36 (236).
    Lay_Out_Soil_Pile(50, 600, 0, 0);
    Run_Layer(Compute_PY_SoftClyJ, 1);
    EXPECT_EQ(i_Error_Number, 236);
    EXPECT_EQ(files.Report(),
              (TextLines{"**** Runtime Error No 36. ****", "",
                         "The computed value of soil modulus computed in API soft clay is not-a-number for node number 1",
                         "", "This problem is usually due to a required soil property or a y-multiplier equal to zero."}));
    // The run's record of its error holds the block, whose headline is of no house form,
    // for the terminal.
    EXPECT_EQ(test::Recorded_Report_Lines(), files.Report());
  }
}

TEST(SoftClayWithJ, CohesionAbove1250PsfRecordsWarning3041AtEveryNode) {
  Layer_With_J(kUS, 1251, 50, 0.02, 0.5);
  Run_Layer(Compute_PY_SoftClyJ, 1);
  // The limit is exclusive: 1251 psf records warning 3041 once at each of the 51 nodes, and 1250
  // psf at none.
  EXPECT_EQ(g_Warnings.i_Warning_Count(3041), 51);
  Layer_With_J(kUS, 1250, 50, 0.02, 0.5);
  Run_Layer(Compute_PY_SoftClyJ, 1);
  // The count is 0 after the layer is rebuilt, so the setup clears what the first run recorded.
  EXPECT_EQ(g_Warnings.i_Warning_Count(3041), 0);
}

TEST(SoftClayWithJ, PrintedStaticCurveInUSUnits) {
  RunFileCapture files;
  const MatlockClosedForm m = Layer_With_J(kUS, 500, 50, 0.02, 0.25);
  Set_Printed_Depths({120});
  Compute_PY_Printed_Curves();
  // At 10 ft, Np = 3 + 120 gamma / c + J 120 / b = 3 + 1 + 0.25 x 5 = 5.25, so pu_s = 5.25 x 3.472
  // psi x 24 in = 437.5 lb/in; pu_d is 9 c b = 750 and y50 = 2.5 x 0.02 x 24 = 1.2 in.
  const TextLines head = Joined(
      Block_Opening("p-y Curve Computed Using the Soft Clay Criteria with J for Static Loading", "      10.000", "ft"),
      {
          Value("Equiv. depth of p-y curve below ground surface", "      10.000", "ft"),
          Value("Ground slope angle", "       0.000", "degrees"),
          Value("Pile batter angle", "       0.000", "degrees"),
          Value("Effective slope angle", "       0.000", "degrees"),
          Value("Pile diameter", "      24.000", "in"),
          Value("Average effective unit weight", "    50.00000", "pcf"),
          Value("Undrained cohesion", "     500.000", "psf"),
          Value("Epsilon_50", "       0.020"),
          Value("J parameter", "       0.250"),
          Value("pu_s", "     437.500", "lb/in"),
          Value("pu_d", "     750.000", "lb/in"),
          Value("y_50", "     1.20000", "in"),
          Value("p-multiplier", "       1.000"),
          Value("y-multiplier", "       1.000"),
          Value("Positive-y Sloping Ground Factor", "       1.000"),
          Value("Negative-y Sloping Ground Factor", "       1.000"),
          Value("Sloping Ground Factor", "       1.000"),
          Value("pu_static", "     437.500", "lb/in"),
      });
  Expect_Printed_Block(files.Report(), Joined(head, Table_Heading(true)));
  const TextLines plot = files.Plot();
  ASSERT_FALSE(plot.empty());
  // The header line gives the curve's depth in inches and its 17 points.
  EXPECT_EQ(plot[0],
            Plot("  1.2000000E+02   17", "Line 7:  API soft clay p-y curve depth (in), no. points on p-y curve no. 1"));
  std::array<double, 17> y{};
  // (2k/15)^3 y50 for k from 0 to 15 ends at 8 y50, where the curve reaches pu; one more point
  // follows at 8.5 y50.
  for (int k = 0; k < 16; ++k) y[k] = std::pow(2.0 * k / 15, 3) * 1.2;
  y[16] = 8.5 * 1.2;
  Expect_Printed_Points(plot, y, [&](double v) { return m.p(120, v); }, "): y(in), p(lb/in), for API soft clay");
}

TEST(SoftClayWithJ, PrintedCyclicCurveInSIUnits) {
  RunFileCapture files;
  MatlockClosedForm m = Layer_With_J(kSI, 500, 50, 0.02, 0.25);
  g_Options.b_Loading_Cyclic = m.cyclic = true;
  g_Options.rd_Number_of_Cycles = 10;
  // 3.048 m is the same 10 ft depth as the US block, so the SI values are the US ones converted,
  // 50 pcf printed as 7.85437 kN/m3.
  Set_Printed_Depths({3.048});
  Compute_PY_Printed_Curves();
  const TextLines report = files.Report();
  ASSERT_EQ(report.size(), 31u + 17 + 3);
  EXPECT_EQ(report[2], "p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading");
  EXPECT_EQ(report[13], Value("Average effective unit weight", "     7.85437", "kN/m3"));
  EXPECT_EQ(report[14], Value("Undrained cohesion", "      23.940", "kPa"));
  EXPECT_EQ(report[22], Value("Number of cycles of loading", "          10"));
  EXPECT_EQ(report[17], Value("pu_s", "      76.618", "kN/m"));
  EXPECT_EQ(report[18], Value("pu_d", "     131.345", "kN/m"));
  EXPECT_EQ(report[26], Value("pu_static", "      76.618", "kN/m"));
  EXPECT_EQ(report[27], Value("pu_cyclic", "      55.251", "kN/m"));
  const TextLines plot = files.Plot();
  ASSERT_FALSE(plot.empty());
  // Only the text from column 104 on is compared; the numeric fields before it are left out.
  EXPECT_EQ(plot[0].substr(104), "Line 7:  API soft clay p-y curve depth (m), no. points on p-y curve no. 1");
  // Ten points up to y50, four more up to 3 y50, then 9, 15 and 16 y50.
  std::array<double, 17> y = {0, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1.0, 1.5, 2.0, 2.5, 3.0, 9, 15, 16};
  // The multiples are scaled by y50, 0.03048 m here, to give the deflections of the printed
  // points.
  for (double& v : y) v *= m.y50();
  Expect_Printed_Points(plot, y, [&](double v) { return m.p(3.048, v); }, "): y(m),  p(kN/m),  for API soft clay");
}

}  // namespace
}  // namespace tarno
