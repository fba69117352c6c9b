#include "analysis/nonlinear_ei.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "analysis/node_response.h"
#include "analysis/pile_harness.h"
#include "analysis/pile_solver.h"
#include "core/run_files.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/moment_curvature_table.h"
#include "model/pile_node.h"
#include "model/pile_property_points.h"
#include "model/pile_section.h"
#include "model/py_depth_values.h"
#include "model/run_state.h"
#include "model/section_working_set.h"
#include "model/solution_step.h"
#include "section/elastic_sections.h"
#include "section/moment_curvature.h"
#include "section/section_working_set.h"
#include "support/allocation_counter.h"
#include "support/fresh_engine_state.h"
#include "section/section_test_support.h"
#include "section/study_thrusts.h"

namespace tarno {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The curves of an update whose sections all read the same.
StepCurves Same(ThrustCurves c) { return {c, c}; }

class NonlinearEI : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Reset_Section_Model(1);
    g_Options.IUNITS = 1;
  }
  void TearDown() override { i_Error_Number = 0; }

  // Curve j of section 1: n points of curvature i c0, moment e1 C up to point 50 and
  // e2 per curvature beyond it (table units).
  static void Bilinear_Curve(int32_t j, double c0, double e1, double e2, int32_t n = 100) {
    MomentCurvatureTable& t = g_MCTable;
    t.i_MC_NumPoints(1, j) = n;
    for (int32_t i = 1; i <= n; ++i) {
      const double c = i * c0;
      const double m = i <= 50 ? e1 * c : e1 * 50 * c0 + e2 * (c - 50 * c0);
      t.rd_MC_Curvature(1, j, i) = c;
      t.rd_MC_Moment(1, j, i) = m;
      if (i == 1) t.rd_MC_Initial_EI(1, j) = m / c;
    }
  }
  // The load cases' thrusts, each its own curve.
  static void Thrusts(std::initializer_list<double> list) {
    int32_t n = 0;
    for (double t : list) g_AxialThrusts.rd_Unique_Axial_Thrust(++n) = t;
    g_AxialThrusts.i_Number_of_Unique_Axial_Thrusts = n;
    Make_Curve_List();
  }
  // The curves' thrusts, of which the load cases' are those at the curves given.
  static void Curves(std::initializer_list<double> list, std::initializer_list<int32_t> load_curves) {
    CurveThrusts& c = g_CurveThrusts;
    c.Clear();
    int32_t n = 0;
    for (double t : list) c.rd_Curve_Thrust(++n) = t;
    c.i_Number_of_Curve_Thrusts = n;
    int32_t m = 0;
    for (int32_t j : load_curves) {
      c.i_Curve_of_Load_Thrust(++m) = j;
      c.i_Load_Entry_of_Curve(j) = m;
      g_AxialThrusts.rd_Unique_Axial_Thrust(m) = c.rd_Curve_Thrust(j);
    }
    g_AxialThrusts.i_Number_of_Unique_Axial_Thrusts = m;
    c.i_Number_of_Load_Thrusts = m;
    c.i_Number_of_Study_Thrusts = n - m;
  }
  // A pile of 101 nodes whose single section is of the type given.
  static void Pile(int32_t type) {
    test::Lay_Out_Pile({100, 1200, 1e10, 1000, 0, 20});
    g_Sections(1).i_Section_Type = type;
  }
  // A concrete pile bent to 80e-6 rad/in, with curves at 0 and 100 kips.
  static void Two_Curve_Pile() {
    Pile(kDrilledShaft);
    Thrusts({0, 100});
    Bilinear_Curve(1, 1e-6, 1e7, 1e6);
    Bilinear_Curve(2, 1e-6, 2e7, 4e6);
    Bend(80e-6);
  }
  // Every node's EI after an update from the same start.
  template <class Curves>
  static std::vector<double> Updated_EI(Curves curves, double p) {
    const int32_t n = g_Nodes.i_Number_of_Nodes;
    for (int32_t k = 1; k <= n; ++k) g_Nodes.rd_Node_EI(k) = 1.5e10;
    Update_Nodal_EI(Same(curves), p);
    std::vector<double> ei;
    for (int32_t k = 1; k <= n; ++k) ei.push_back(g_Nodes.rd_Node_EI(k));
    return ei;
  }
  // Deflections whose second difference over h^2 is phi at every node: y = phi x^2 / 2.
  static void Bend(double phi) {
    PileNodeTable& nodes = g_Nodes;
    const double h = nodes.rd_Increment_Length;
    for (int32_t k = -1; k <= nodes.i_Number_of_Nodes + 1; ++k) {
      const double x = (k - 1) * h;
      nodes.rd_Node_Deflection(k) = 0.5 * phi * x * x;
    }
    g_SolutionStep.rd_Y_Above_Head_1 = nodes.rd_Node_Deflection(0);
    g_SolutionStep.rd_Y_Above_Head_2 = nodes.rd_Node_Deflection(-1);
  }
};

TEST_F(NonlinearEI, CurvesOfLoadCasesAndOfStudiesAtTheirOwnThrusts) {
  EXPECT_EQ(fn_Thrust_Curves(0, ThrustCurveSet::LoadCases).lower, 0);  // no curves
  EXPECT_EQ(fn_Thrust_Curves(0, ThrustCurveSet::AllCurves).lower, 0);
  // Load cases at -10, 0 and 100 kips, the curves of entries 1, 2 and 4; the studies
  // added 40 and 250 kips.
  Curves({-10, 0, 40, 100, 250}, {1, 2, 4});
  constexpr auto kLoad = ThrustCurveSet::LoadCases;
  constexpr auto kAll = ThrustCurveSet::AllCurves;
  struct Case {
    double p;
    ThrustCurveSet set;
    int32_t lower, upper;
  };
  const std::vector<Case> cases = {
      // The load cases interpolate between their own thrusts as if no study had added
      // any; a thrust at or below the first, or on one of them, reads its curve alone.
      {-20, kLoad, 1, 0}, {-10, kLoad, 1, 0}, {-5, kLoad, 1, 2},   {0, kLoad, 2, 0}, {50, kLoad, 2, 4},
      {100, kLoad, 4, 0}, {300, kLoad, 4, 0}, {kNaN, kLoad, 0, 0},
      // A study reads the curve of its own thrust, else the two around it.
      {-20, kAll, 1, 0},  {0, kAll, 2, 0},    {40, kAll, 3, 0},    {50, kAll, 3, 4}, {250, kAll, 5, 0},
      {300, kAll, 5, 0},  {-5, kAll, 1, 2},   {kNaN, kAll, 0, 0},
  };
  for (const Case& c : cases) {
    const ThrustCurves curves = fn_Thrust_Curves(c.p, c.set);
    const char* set = c.set == kAll ? " all curves" : " load cases";
    EXPECT_EQ(curves.lower, c.lower) << c.p << set;
    EXPECT_EQ(curves.upper, c.upper) << c.p << set;
  }
  // The input bending curves stand at thrusts of their own, 20, 60 and 100 kips, curve j
  // at the j-th, whatever the curve list holds; the load cases' rule among them.
  CurveThrusts& list = g_CurveThrusts;
  EXPECT_EQ(fn_Input_Curves(20).lower, 0);  // none
  list.i_Number_of_Input_Thrusts = 3;
  list.rd_Input_Curve_Thrust(1) = 20;
  list.rd_Input_Curve_Thrust(2) = 60;
  list.rd_Input_Curve_Thrust(3) = 100;
  const std::vector<Case> input = {{0, kLoad, 1, 0},  {20, kLoad, 1, 0},  {40, kLoad, 1, 2},   {60, kLoad, 2, 0},
                                   {99, kLoad, 2, 3}, {100, kLoad, 3, 0}, {250, kLoad, 3, 0}, {kNaN, kLoad, 0, 0}};
  for (const Case& c : input) {
    const ThrustCurves curves = fn_Input_Curves(c.p);
    EXPECT_EQ(curves.lower, c.lower) << c.p << " input curves";
    EXPECT_EQ(curves.upper, c.upper) << c.p << " input curves";
    const StepCurves step = fn_Step_Curves(c.p, kAll);
    EXPECT_EQ(step.input.lower, c.lower) << c.p;
    EXPECT_EQ(step.input.upper, c.upper) << c.p;
  }
}

TEST_F(NonlinearEI, AStudysUpperCurveThatTheSectionLacksLeavesTheLowerAlone) {
  Two_Curve_Pile();
  const auto update = [](ThrustCurves curves, double p) { return Updated_EI(curves, p); };
  const std::vector<double> first = update({1, 0}, 0);
  g_MCTable.i_MC_NumPoints(1, 2) = 0;  // beyond the section's axial range: no curve
  Curves({0, 100}, {1});               // a study's thrust
  EXPECT_EQ(update({1, 2}, 50), first);
  EXPECT_FALSE(Failed());
  Curves({0, 100}, {1, 2});  // a load case's curve must be there
  update({1, 2}, 50);
  EXPECT_EQ(i_Error_Number, 208);
}

TEST_F(NonlinearEI, NominalMomentAtAStudysThrust) {
  Pile(kDrilledShaft);
  Thrusts({0, 100, 200});
  for (int32_t j = 1; j <= 3; ++j) Bilinear_Curve(j, 1e-6, 1e7, 1e6);
  g_MCTable.rd_NomMomentCap(1, 1) = 1000;
  g_MCTable.rd_NomMomentCap(1, 2) = 1400;
  g_MCTable.rd_NomMomentCap(1, 3) = 600;
  const std::vector<std::pair<double, double>> cases = {{0, 1000}, {25, 1100}, {100, 1400}, {150, 1000}, {300, 600}};
  for (const auto& [p, mn] : cases) EXPECT_DOUBLE_EQ(fn_Nominal_Moment_At_Thrust(1, p), mn) << p;
}

TEST_F(NonlinearEI, SecantStiffnessOfANode) {
  Pile(kDrilledShaft);
  Thrusts({0});
  Bilinear_Curve(1, 1e-6, 1e7, 1e6);  // kip-in^2: M1 = 10 kip-in, M50 = 500 kip-in
  PileNodeTable& nodes = g_Nodes;
  struct Case {
    double moment;  // kip-in, as the update leaves it
    double phi;
    double expected;  // kip-in^2
  };
  const std::vector<Case> cases = {
      {5, 2e-5, 1e7},                                // moment within the first point: initial stiffness
      {20, 0.5e-6, 1e7},                             // curvature within the first point
      {300, 30e-6, 1e7},                             // on the first line
      {600, 75e-6, (500 + 1e6 * 25e-6) / 75e-6},     // on the second line
      {900, 200e-6, (500 + 1e6 * 50e-6) / 200e-6},   // beyond the last point: its moment
  };
  for (int32_t units : {1, 2}) {
    g_Options.IUNITS = units;
    const double f = units == 1 ? 1000 : 1;
    for (const Case& k : cases) {
      Bend(k.phi);
      nodes.rd_Node_Moment(50) = k.moment;
      nodes.rd_Node_EI_Initial(50) = 0;
      EXPECT_NEAR(fn_Secant_EI_at_Node(50, 1, 1), f * k.expected, 1e-9 * f * k.expected)
          << units << ", " << k.moment << ", " << k.phi;
      EXPECT_EQ(nodes.rd_Node_EI_Initial(50), f * 1e7);
    }
  }
}

// What a solve loop keeps of the update (here: that the curve's curvatures rise, so that
// the segment is found by bisection) goes with the run state: after the reset to a fresh
// process, a loop of the same generation on a curve whose curvatures do not rise finds
// the node's segment by the search from the first point, as outside a loop.
TEST_F(NonlinearEI, TheUpdatesKeptValuesGoWithTheRunState) {
  PYDepthValues& loop = g_PYDepthValues;
  const auto in_loop = [&](int32_t k) {
    loop.i_Generation = 7;
    loop.b_Keeping = true;
    const double ei = fn_Secant_EI_at_Node(k, 1, 1);
    loop.b_Keeping = false;
    return ei;
  };
  Pile(kDrilledShaft);
  Thrusts({0});
  Bilinear_Curve(1, 1e-6, 1e7, 1e6, 6);
  Bend(1.8e-6);
  g_Nodes.rd_Node_Moment(50) = 100;
  EXPECT_NEAR(in_loop(50), 1000 * 1e7, 1e-6 * 1e7 * 1000);
  test::Reset_Engine_To_Fresh_Process();
  SetUp();
  Pile(kDrilledShaft);
  Thrusts({0});
  // Curvatures 1, 2, 3, 1.5, 4, 5 (1e-6 / in), moments 10 to 60 kip-in: at 1.8e-6 the
  // first segment from the head holds the curvature (18 kip-in); a bisection, as on a
  // rising curve, would land on the fourth (41.2 kip-in).
  MomentCurvatureTable& t = g_MCTable;
  const double c[] = {1, 2, 3, 1.5, 4, 5};
  t.i_MC_NumPoints(1, 1) = 6;
  for (int32_t i = 1; i <= 6; ++i) {
    t.rd_MC_Curvature(1, 1, i) = c[i - 1] * 1e-6;
    t.rd_MC_Moment(1, 1, i) = 10.0 * i;
  }
  t.rd_MC_Initial_EI(1, 1) = 1e7;
  Bend(1.8e-6);
  g_Nodes.rd_Node_Moment(60) = 100;  // another node, whose segment no loop kept
  const double outside = fn_Secant_EI_at_Node(60, 1, 1);
  EXPECT_NEAR(outside, 1000 * 18 / 1.8e-6, 1e-6 * outside);
  EXPECT_EQ(in_loop(60), outside);
}

TEST_F(NonlinearEI, ThrustsBelowBetweenAndAboveTheCurves) {
  Two_Curve_Pile();
  const int32_t n = g_Nodes.i_Number_of_Nodes;
  const auto update = [](double p) {
    std::vector<double> ei = Updated_EI(fn_Thrust_Curves(p, ThrustCurveSet::LoadCases), p);
    EXPECT_FALSE(Failed());
    return ei;
  };
  const std::vector<double> first = update(0), last = update(100);
  ASSERT_NE(first[49], last[49]);
  EXPECT_EQ(update(-50), first);
  EXPECT_EQ(update(150), last);
  const std::vector<double> between = update(25);
  for (int32_t k = 1; k <= n; ++k) {
    EXPECT_NEAR(between[k - 1], first[k - 1] + 0.25 * (last[k - 1] - first[k - 1]), 1e-6 * last[k - 1]) << k;
    // The initial stiffness, which some p-y criteria read, is that of the same thrust,
    // not the upper curve's.
    EXPECT_NEAR(g_Nodes.rd_Node_EI_Initial(k), 1000 * (1e7 + 0.25 * 1e7), 1e-6) << k;
  }
  // The nodes keep the moments of the stiffness before the update, in kip-in.
  EXPECT_NEAR(g_Nodes.rd_Node_Moment(50), 1.5e10 * 80e-6 / 1000, 1e-9);
}

TEST_F(NonlinearEI, AnUpdateAllocatesNothing) {
  Two_Curve_Pile();
  test::Start_Counting_Allocations();
  Update_Nodal_EI(Same({1, 2}), 25);
  const long allocations = test::Stop_Counting_Allocations();
  EXPECT_FALSE(Failed());
  EXPECT_EQ(allocations, 0);
}

TEST_F(NonlinearEI, ElasticNodesKeepTheirStiffness) {
  Pile(kElastic);
  Thrusts({0});
  Bilinear_Curve(1, 1e-6, 1e7, 1e6);
  Bend(80e-6);
  for (int32_t k = 1; k <= 101; ++k) g_Nodes.rd_Node_EI(k) = 1.0 + k;
  Update_Nodal_EI(Same({1, 0}), 0);
  for (int32_t k = 1; k <= 101; ++k) EXPECT_EQ(g_Nodes.rd_Node_EI(k), 1.0 + k);
}

TEST_F(NonlinearEI, ElasticPlasticNodeWithoutCurvatureStaysElastic) {
  Pile(kElasticPlastic);
  Thrusts({0});
  Bilinear_Curve(1, 1e-6, 1e7, 1e6);
  Bend(0);
  for (int32_t k = 1; k <= 101; ++k) {
    g_Nodes.rd_Node_Plastic_Moment(k) = 0;  // at capacity whatever the moment
    g_Nodes.rd_Node_EI(k) = 1;
  }
  Update_Nodal_EI(Same({1, 0}), 0);
  for (int32_t k = 1; k <= 101; ++k) {
    EXPECT_EQ(g_Nodes.rd_Node_EI(k), 1e10) << k;
    EXPECT_EQ(g_Nodes.rd_Node_EI_Initial(k), 1e10) << k;
  }
}

TEST_F(NonlinearEI, UnusableCurveOrThrustStops) {
  Pile(kDrilledShaft);
  Thrusts({0, 100});
  Bilinear_Curve(1, 1e-6, 1e7, 1e6);
  Bend(10e-6);
  for (const auto& [j, p] : std::vector<std::pair<int32_t, double>>{{0, 0}, {3, 0}, {1, kNaN}}) {
    i_Error_Number = 0;
    Update_Nodal_EI(Same({j, 0}), p);
    EXPECT_EQ(i_Error_Number, 208) << j << ", " << p;
  }
  i_Error_Number = 0;
  g_MCTable.i_MC_NumPoints(1, 2) = 0;  // curve 2 was never computed
  Update_Nodal_EI(Same({1, 2}), 50);
  EXPECT_EQ(i_Error_Number, 208);
}

// The table moment of section 1's curve j at curvature phi.
double Table_Moment(int32_t j, double phi) {
  const MomentCurvatureTable& t = g_MCTable;
  const int32_t n = t.i_MC_NumPoints(1, j);
  if (phi <= t.rd_MC_Curvature(1, j, 1)) return t.rd_MC_Initial_EI(1, j) * phi;
  if (phi >= t.rd_MC_Curvature(1, j, n)) return t.rd_MC_Moment(1, j, n);
  int32_t u = 1;
  while (t.rd_MC_Curvature(1, j, u + 1) < phi) ++u;
  const double c1 = t.rd_MC_Curvature(1, j, u), c2 = t.rd_MC_Curvature(1, j, u + 1);
  return t.rd_MC_Moment(1, j, u) + (t.rd_MC_Moment(1, j, u + 1) - t.rd_MC_Moment(1, j, u)) * (phi - c1) / (c2 - c1);
}

double Node_Curvature(int32_t k) {
  const NodeArray& y = g_Nodes.rd_Node_Deflection;
  const double h = g_Nodes.rd_Increment_Length;
  const double above = k == 1 ? g_SolutionStep.rd_Y_Above_Head_1 : y(k - 1);
  return std::fabs(y(k + 1) - 2 * y(k) + above) / (h * h);
}

// Solution and EI update in turn until the deflections no longer change; the number of
// solutions.
int32_t Iterate(double p) {
  const ThrustCurves curves = fn_Thrust_Curves(p, ThrustCurveSet::LoadCases);
  Update_Nodal_EI(Same(curves), p);
  for (int32_t it = 1; it <= 3000; ++it) {
    Solve_Pile_Deflections(it);
    if (Failed()) return it;
    const double change = g_SolutionStep.rd_Max_Deflection_Change;
    Update_Nodal_EI(Same(curves), p);
    if (Failed() || (it > 5 && change <= 1e-10)) return it;
  }
  return 3000;
}

TEST_F(NonlinearEI, ConvergedNodesCarryTheTableMoment) {
  // A 36 in drilled shaft's own curves at 0 and 200 kips; the pile bends past cracking.
  test::Reinforced_Shaft(g_Sections(1));
  ASSERT_TRUE(report().Open("/dev/null", '.'));
  test::Prepare_Section();
  test::Set_Thrusts({0, 200});
  Compute_Moment_Curvature(1);
  report().Close();
  ASSERT_FALSE(Failed());
  const PileSection shaft = g_Sections(1);
  test::Lay_Out_Pile({100, 1200, 3.8e11, 1000, 0, 36});
  g_Sections(1) = shaft;
  test::Set_Head(kHeadShearMoment, 1.2e5, 0, 1e5);
  const int32_t solutions = Iterate(100);
  ASSERT_FALSE(Failed());
  ASSERT_LT(solutions, 3000);
  const int32_t n = g_Nodes.i_Number_of_Nodes;
  bool beyond_cracking = false;
  for (int32_t k = 1; k < n; ++k) {
    if (k == 2) continue;  // the solution gives node 2 the stiffness of node 1
    const double phi = Node_Curvature(k);
    beyond_cracking = beyond_cracking || phi > 2 * g_MCTable.rd_MC_Curvature(1, 1, 20);
    const double expected = 0.5 * (Table_Moment(1, phi) + Table_Moment(2, phi));
    EXPECT_NEAR(std::fabs(g_Nodes.rd_Node_Moment(k)), expected, 1e-4 * expected + 1e-9) << "node " << k;
  }
  EXPECT_TRUE(beyond_cracking);
}

TEST_F(NonlinearEI, ElasticPlasticPileSaturatesAtItsPlasticMoment) {
  Pile(kElasticPlastic);
  PileSection& s = g_Sections(1);
  s.rd_Plastic_Moment_Top = s.rd_Plastic_Moment_Bottom = 3.2e5;  // lb-in
  s.rd_Section_Top_Depth = 0;
  s.rd_Section_Bottom_Depth = 1200;
  ASSERT_TRUE(messages().Open("/dev/null", '.'));
  Fill_Section_Working_Set();
  test::Set_Thrusts({0});
  Compute_Elastic_Plastic_Section_Stiffness(1);
  messages().Close();
  ASSERT_FALSE(Failed());
  test::Set_Head(kHeadShearMoment, 2e4, 0);
  const int32_t solutions = Iterate(0);
  ASSERT_FALSE(Failed());
  ASSERT_LT(solutions, 3000);
  double largest = 0;
  for (int32_t k = 1; k <= g_Nodes.i_Number_of_Nodes; ++k) {
    Compute_Node_Response(k);
    largest = std::fmax(largest, std::fabs(g_Nodes.rd_Node_Moment(k)));
    if (g_Nodes.rd_Node_EI(k) != 1e10) {
      EXPECT_NEAR(std::fabs(g_Nodes.rd_Node_Moment(k)), 3.2e5, 3.2e5 * 1e-6) << k;
    }
  }
  EXPECT_NEAR(largest, 3.2e5, 3.2e5 * 1e-6);
}

}  // namespace
}  // namespace tarno
