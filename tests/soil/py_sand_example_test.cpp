// The example input of a steel pipe pile in API sand
// (examples/pipe-pile-in-api-sand.inp): it reads without error, and, after the
// layering correction of its three API sand layers, the soil springs of its
// pile, taken at a deflected shape of the pile and printed at its p-y output
// depths, lie on the API sand curves computed here from the input values
// alone; solved by the pile iteration under a head load, the pile converges
// with its reactions on those curves.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "pile/node_layout.h"
#include "analysis/pile_harness.h"
#include "analysis/pile_iteration.h"
#include "core/units.h"
#include "model/analysis_options.h"
#include "model/pile_node.h"
#include "model/py_state.h"
#include "model/run_state.h"
#include "model/solution_step.h"
#include "model/soil_layer.h"
#include "model/soil_side.h"
#include "soil/layering_correction.h"
#include "soil/py_dispatch.h"
#include "soil/py_sand_fixture.h"
#include "soil/soil_harness.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using namespace test;

// The profile of the example in internal units (inches, lb/in3): layer tops,
// unit weights and friction angles at the top and the bottom of each layer.
struct ExampleLayer {
  double top, bottom, gamma, phi_top, phi_bottom;
};
constexpr double kPcf = 1.0 / 1728;
const ExampleLayer kProfile[] = {
    {0, 120, 120 * kPcf, 34, 34},
    {120, 360, 57.6 * kPcf, 34, 36},
    {360, 840, 62.6 * kPcf, 37, 38},
};
constexpr double kDiameter = 24;

const ExampleLayer *Layer_At(double x) {
  for (const ExampleLayer &l : kProfile)
    if (x >= l.top && x < l.bottom) return &l;
  return nullptr;
}

bool On_Interface(double x) {
  for (const ExampleLayer &l : kProfile)
    if (std::fabs(x - l.top) < 1e-6) return x > 0;
  return false;
}

// The mean effective unit weight from the ground surface to x.
double Mean_Gamma(double x) {
  double weight = 0;
  for (const ExampleLayer &l : kProfile) weight += l.gamma * std::max(0.0, std::min(x, l.bottom) - l.top);
  return weight / x;
}

// The recommended practice's initial modulus of sand, pci, below (mean unit
// weight up to 0.045 pci) or above the water table.
double Chart_k(double phi, double gamma) {
  const bool submerged = gamma <= 0.045;
  if (phi < 27.6423) return (submerged ? 10.206825192482938 : 10.206780684071944) * phi / 27.6423;
  if (phi > 45) return submerged ? 228.76571999999987 : 394.71299999999997;
  return submerged ? ((0.0166 * phi - 1.55262) * phi + 58.42955) * phi - 769.18353
                   : (0.4168 * phi - 8.1254) * phi - 83.664;
}

APISand Curve_At(double x) {
  const ExampleLayer &l = *Layer_At(x);
  const double phi = l.phi_top + (x - l.top) * (l.phi_bottom - l.phi_top) / (l.bottom - l.top);
  const double gamma = Mean_Gamma(x);
  return APISand(phi, gamma, kDiameter, x, Chart_k(phi, gamma), false);
}

std::string Example_Text() { return Read_File(std::string(TARNO_EXAMPLES_DIR) + "/pipe-pile-in-api-sand.inp"); }

// Runs the example (which leaves its input in the model state) and brings the
// input to internal units with the pile's nodes laid out.
void Read_Example() {
  EngineRun run;
  const RunResult result = run.Run(Example_Text());
  ASSERT_EQ(result.code, 0);
  ASSERT_EQ(g_Layers.i_Number_of_Layers, 3);
  b_Units_Converted = false;
  Convert_Input_Units_USCS();
  Lay_Out_Pile_Nodes();
  ASSERT_EQ(i_Error_Number, 0);
  Assign_Nodes_To_Layers(g_Nodes.i_Number_of_Nodes);
  Compute_Layering_Equivalent_Depths();
  ASSERT_EQ(i_Error_Number, 0);
  g_Options.ib_PrintPYCurves = 0;
}

TEST(SandExample, SoilReactionsOfTheDeflectedPileLieOnTheAPISandCurves) {
  Read_Example();
  const PileNodeTable &nodes = g_Nodes;
  ASSERT_EQ(nodes.i_Number_of_Nodes, 101);
  // A deflected shape like that of a long pile under head load: decaying with
  // depth and changing sign.
  for (int32_t k = 1; k <= 101; ++k) {
    const double x = g_Nodes.rd_Node_Depth_Vertical(k);
    g_Nodes.rd_Node_Deflection(k) = 0.6 * std::exp(-x / 90) * std::cos(x / 90);
  }
  Compute_PY_All_Layers(1);
  ASSERT_EQ(i_Error_Number, 0);
  int32_t checked = 0;
  for (int32_t k = 2; k <= 101; ++k) {
    const double x = nodes.rd_Node_Depth_Vertical(k);
    const double y = std::fabs(nodes.rd_Node_Deflection(k));
    if (On_Interface(x) || y < 1e-14) continue;
    EXPECT_TRUE(Near(nodes.rd_Node_Es(k) * y, Curve_At(x).p(y), 1e-6))
        << "node " << k << " at " << x << ": " << nodes.rd_Node_Es(k) * y << " vs " << Curve_At(x).p(y);
    ++checked;
  }
  EXPECT_EQ(checked, 99);
  // The default modulus takes the curve below the water table only where the
  // mean unit weight from the surface falls to 0.045 pci.
  EXPECT_GT(Mean_Gamma(360), 0.045);
  EXPECT_LT(Mean_Gamma(480), 0.045);
}

TEST(SandExample, PrintedCurvesOfTheExampleLieOnTheAPISandCurves) {
  Read_Example();
  RunFileCapture files;
  const int32_t m = g_PYOutputDepths.i_Num_PY_Output_Depths;
  ASSERT_EQ(m, 4);
  for (int32_t k = 1; k <= m; ++k) {
    rd_PY_Output_X(k) = g_PYOutputDepths.PYOutputDepths(k).rd_PYOut_Depth;
    g_Nodes.rd_Node_Depth(k) = rd_PY_Output_X(k);
  }
  Assign_PY_Output_Depths_To_Layers(m);
  g_Options.ib_PrintPYCurves = 1;
  Compute_PY_Printed_Curves();
  ASSERT_EQ(i_Error_Number, 0);
  const std::vector<std::string> plot = files.Plot();
  ASSERT_EQ(plot.size(), 4u * 18);
  for (int32_t c = 0; c < m; ++c) {
    const double x = Plot_Point(plot[18 * c]).first;
    EXPECT_EQ(x, rd_PY_Output_X(c + 1));
    for (int32_t k = 1; k <= 17; ++k) {
      const auto [y, p] = Plot_Point(plot[18 * c + k]);
      const double expected = x == 0 ? 0.0 : Curve_At(x).p(y);
      EXPECT_TRUE(Near(p, expected, 1e-6)) << "depth " << x << " point " << k;
    }
  }
  const std::vector<std::string> report = files.Report();
  EXPECT_EQ(std::count(report.begin(), report.end(),
                       "The above p-y curve was computed using the internal "
                       "default value of k."),
            4);
}

// The soil passes of the pile solution: every layer's curve at the node
// deflections.
void Example_PY_Pass() { Compute_PY_Iteration_Pass(); }

TEST(SandExample, PileUnderTheSecondHeadLoadConvergesWithReactionsOnTheCurves) {
  Read_Example();
  // The pipe's bending stiffness at every node; free head under 40 kips (the second load case).
  constexpr double kPi = 3.141592653589793;
  const double ei = 29.0e6 * kPi / 64 * (std::pow(24.0, 4) - std::pow(23.0, 4));
  PileNodeTable &nodes = g_Nodes;
  const int32_t n = nodes.i_Number_of_Nodes;
  for (int32_t k = 1; k <= n; ++k) {
    nodes.rd_Node_EI(k) = ei;
    nodes.rd_Node_EI_Initial(k) = ei;
    nodes.rd_Node_Deflection(k) = 0;
    nodes.rd_Node_Load_Term(k) = 0;
  }
  g_Options.b_UseTipShear = false;
  g_Options.i_IterationsLimit = 100;
  g_Options.rd_ConvergenceTolerance = 1e-5;
  g_SolutionStep = SolutionStep{};
  Set_Head(1, 40000.0, 0.0);
  Compute_PY_All_Layers(1);
  ASSERT_EQ(i_Error_Number, 0);
  PileIterationSettings settings;
  settings.py_pass = Example_PY_Pass;
  const PileIterationResult r = Iterate_Pile_Solution(settings);
  ASSERT_EQ(r.end, PileIterationEnd::Converged);
  ASSERT_EQ(i_Error_Number, 0);
  // A pile of 24 in in sand deflects a fraction of an inch under 40 kips, the
  // deflection decaying with depth.
  const double y_head = nodes.rd_Node_Deflection(1);
  EXPECT_GT(y_head, 0.05);
  EXPECT_LT(y_head, 2.0);
  EXPECT_LT(std::fabs(nodes.rd_Node_Deflection(n)), 0.01 * y_head);
  // The springs of the converged solution were taken at the deflections of
  // the solution before it, which differ by the tolerance at most: the
  // reaction of every node lies on its curve within the effect of that change.
  double largest_reaction = 0;
  for (int32_t k = 2; k <= n; ++k)
    largest_reaction = std::max(largest_reaction, std::fabs(nodes.rd_Node_Es(k) * nodes.rd_Node_Deflection(k)));
  for (int32_t k = 2; k <= n; ++k) {
    const double x = nodes.rd_Node_Depth_Vertical(k);
    if (On_Interface(x)) continue;
    const double y = nodes.rd_Node_Deflection(k);
    const APISand curve = Curve_At(x);
    const double reaction = nodes.rd_Node_Es(k) * y;
    const double on_curve = std::copysign(curve.p(std::fabs(y)), y);
    EXPECT_NEAR(reaction, on_curve, 1e-5 * curve.kz + 1e-6 * largest_reaction) << "node " << k << " at " << x;
  }
  // The soil takes the head load: the nodes' reactions (trapezoidal rule)
  // balance the head shear.
  const double h = nodes.rd_Increment_Length;
  double reactions = 0;
  for (int32_t k = 1; k <= n; ++k)
    reactions += (k == 1 || k == n ? h / 2 : h) * nodes.rd_Node_Es(k) * nodes.rd_Node_Deflection(k);
  EXPECT_NEAR(reactions, 40000.0, 40.0);
}

}  // namespace
}  // namespace tarno
