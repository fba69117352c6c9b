// Moment, shear, slope and total stress at the nodes of a solution, and what the walk
// of the nodes writes back to the head condition.
#include "analysis/node_response.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/pile_harness.h"
#include "analysis/pile_solver.h"
#include "model/pile_node.h"
#include "model/pile_property_points.h"
#include "model/pile_section.h"
#include "model/solution_step.h"
#include "pile/pile_properties.h"

namespace tarno {
namespace {

constexpr double kEI = 1.0e10;
constexpr double kK = 1000;

// y = a + b x at every node, the fictitious ones included; all values exact in binary.
TEST(NodeResponse, AStraightPileHasNoMomentItsSlopeEverywhereAndShearQTimesSlope) {
  test::Lay_Out_Pile({100, 1200, kEI, kK, 0});
  const double a = 0.5;
  const double b = 0.0078125;
  const double q = 5000;
  const double h = g_Nodes.rd_Increment_Length;
  for (int32_t k = 1; k <= 102; ++k) g_Nodes.rd_Node_Deflection(k) = a + b * (k - 1) * h;
  g_SolutionStep.rd_Y_Above_Head_1 = a - b * h;
  g_SolutionStep.rd_Y_Above_Head_2 = a - 2 * b * h;
  test::Set_Head(1, 0, 0, q);
  for (int32_t k = 1; k <= 101; ++k) {
    SCOPED_TRACE("node " + std::to_string(k));
    Compute_Node_Response(k);
    EXPECT_EQ(g_NodeResponse.rd_Moment_at_Node, 0.0);
    EXPECT_EQ(g_Nodes.rd_Node_Moment(k), 0.0);
    EXPECT_EQ(g_NodeResponse.rd_Slope_at_Node, b);
    EXPECT_EQ(g_Nodes.rd_Node_Slope(k), b);
    if (k < 101) {
      EXPECT_EQ(g_NodeResponse.rd_Shear_at_Node, q * b);
    }
  }
  EXPECT_EQ(g_NodeResponse.rd_Head_Slope_Result, b);
}

TEST(NodeResponse, TheWalkWritesBackWhatTheHeadConditionLeftFree) {
  struct Case {
    int32_t type;
    bool shear_written;
    bool moment_written;
  };
  const Case cases[] = {{1, false, false}, {2, false, true}, {3, false, true}, {4, true, false}, {5, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("head type " + std::to_string(c.type));
    test::Lay_Out_Pile({100, 1200, kEI, kK, 0});
    test::Set_Head(c.type, c.type <= 3 ? 1e4 : 0.5, c.type == 3 ? 1e9 : 0.002);
    g_SolutionStep.rd_Head_Shear = c.type <= 3 ? 1e4 : -1;
    g_SolutionStep.rd_Head_Moment = c.type == 1 || c.type == 4 ? 0.002 : -1;
    Solve_Pile_Deflections(1);
    const double shear = g_SolutionStep.rd_Head_Shear;
    const double moment = g_SolutionStep.rd_Head_Moment;
    const test::Walk walk = test::Walk_Nodes();
    EXPECT_EQ(g_SolutionStep.rd_Head_Shear, c.shear_written ? walk.head_shear : shear);
    EXPECT_EQ(g_SolutionStep.rd_Head_Moment, c.moment_written ? walk.head_moment : moment);
    EXPECT_NE(walk.head_shear, -1.0);
    if (c.type == 5) {
      EXPECT_EQ(walk.head_slope, 0.002);
    }
  }
}

// At node n - 1 the moment below, taken from the fictitious node under the tip, is 0.
TEST(NodeResponse, TheShearAboveTheTipUsesOnlyTheMomentAboveIt) {
  test::Lay_Out_Pile({100, 300, kEI, kK, 0});
  test::Set_Head(1, 1e4, 0, 2e5);
  Solve_Pile_Deflections(1);
  test::Walk_Nodes();
  const int32_t n = g_Nodes.i_Number_of_Nodes;
  const double h = g_Nodes.rd_Increment_Length;
  const double expected = 2e5 * g_Nodes.rd_Node_Slope(n - 1) - g_Nodes.rd_Node_Moment(n - 2) / (2 * h);
  EXPECT_NEAR(g_Nodes.rd_Node_Shear(n - 1), expected, 1e-9 * std::fabs(expected));
  EXPECT_EQ(g_Nodes.rd_Node_Moment(n), 0.0);
  EXPECT_EQ(g_Nodes.rd_Node_Slope(n), (g_Nodes.rd_Node_Deflection(n) - g_Nodes.rd_Node_Deflection(n - 1)) / h);
}

TEST(NodeResponse, Node2TakesNode1sEIUnlessItsSectionIsElastic) {
  for (int32_t type : {kElastic, kDrilledShaft}) {
    test::Lay_Out_Pile({100, 1200, kEI, kK, 0});
    g_Sections(1).i_Section_Type = type;
    g_Nodes.rd_Node_EI(2) = 2 * kEI;
    Compute_Node_Response(1);
    EXPECT_EQ(g_Nodes.rd_Node_EI(2), type == kElastic ? 2 * kEI : kEI) << "section type " << type;
  }
}

// Total stress |Q| / A + |M| c / I, with c the distance to the extreme fibre: half the
// width facing the soil, except for the H-piles (half the section depth in strong-axis
// bending, half the flange width in weak-axis bending) and the embedded pole (half the
// pole diameter, not the drilled hole's).
TEST(NodeResponse, TotalStressUsesTheExtremeFibreOfTheShape) {
  struct Case {
    int32_t shape;
    double width;   // width field of the section
    double depth;   // depth field of the section
    double facing;  // width facing the soil, as the property points hold it
    double width2;
    double fibre;
  };
  const Case cases[] = {
      {2, 20, 0, 20, 0, 10},     // circular
      {4, 14, 24, 14, 0, 12},    // H-pile, strong axis
      {5, 14, 24, 24, 0, 7},     // H-pile, weak axis
      {6, 16, 0, 30, 16, 8},     // embedded pole in a 30 hole
  };
  const double q = 3e5;
  for (const Case& c : cases) {
    SCOPED_TRACE("shape " + std::to_string(c.shape));
    test::Lay_Out_Pile({100, 1200, kEI, kK, 0});
    PileSection& sec = g_Sections(1);
    sec.i_Elastic_Shape = c.shape;
    sec.rd_Elastic_Width_Top = sec.rd_Elastic_Width_Bottom = c.width;
    sec.rd_Elastic_Depth_Top = sec.rd_Elastic_Depth_Bottom = c.depth;
    sec.rd_Section_Diameter = c.facing;
    for (int32_t j = 1; j <= 2; ++j) {
      g_PropertyPoints.rd_Point_Diameter(j) = c.facing;
      g_PropertyPoints.rd_Point_Width2(j) = c.width2;
    }
    test::Set_Head(1, 1e4, 0, q);
    Solve_Pile_Deflections(1);
    double largest = 0;
    for (int32_t k = 1; k <= 101; ++k) {
      Compute_Node_Response(k);
      const PilePropertyPoints& pp = g_PropertyPoints;
      const double expected = q / pp.rd_Area_at_X + std::fabs(g_NodeResponse.rd_Moment_at_Node) * c.fibre / pp.rd_I_at_X;
      ASSERT_NEAR(g_NodeResponse.rd_Total_Stress_at_Node, expected, 1e-12 * expected) << "node " << k;
      largest = std::max(largest, expected);
    }
    EXPECT_NEAR(g_NodeResponse.rd_Max_Total_Stress, largest, 1e-12 * largest);
  }
}

TEST(NodeResponse, NoAreaOrNoInertiaGivesNoStressAndLeavesTheMaximum) {
  for (int32_t zero : {0, 1}) {
    test::Lay_Out_Pile({100, 1200, kEI, kK, 0});
    test::Set_Head(1, 1e4, 0, 1e5);
    Solve_Pile_Deflections(1);
    for (int32_t j = 1; j <= 2; ++j) (zero == 0 ? g_PropertyPoints.rd_Point_Area(j) : g_PropertyPoints.rd_Point_I(j)) = 0;
    g_Sections(1).i_Section_Type = kDrilledShaft;  // no closed forms: the points' values hold
    g_NodeResponse.rd_Max_Total_Stress = 7;
    Compute_Node_Response(1);
    Compute_Node_Response(20);
    EXPECT_EQ(g_NodeResponse.rd_Total_Stress_at_Node, 0.0);
    EXPECT_EQ(g_NodeResponse.rd_Max_Total_Stress, 7.0);
  }
}

}  // namespace
}  // namespace tarno
