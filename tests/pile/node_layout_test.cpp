#include "pile/node_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "input/input_fixtures.h"
#include "model/analysis_options.h"
#include "model/pile_node.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "model/soil_layer.h"
#include "model/soil_side.h"
#include "pile/node_fixture.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using NodeLayout = test::NodeTableTest;
using NodeMaps = test::NodeTableTest;
using SoilMovementAtNodes = test::NodeTableTest;

using test::Lay_Out_Nodes;
using test::Set_Layers;
using test::Set_Sections;

const PileNodeTable& N() { return g_Nodes; }
const SoilLayers& L() { return g_Layers; }

// A 20 ft pile of two 10 ft elastic sections in 40 increments of 6 in, the ground 2 ft
// below the head, soft clay layers from 2 to 7 ft, 7 to 13 ft and 13 to 30 ft, one load
// case and no study (whatever an earlier test switched on); the extra blocks follow the
// soil layers.
std::string Two_Section_Three_Layer_Pile(const std::string& extra = "") {
  const auto layer = [](const std::string& top, const std::string& bottom) {
    return "1 " + top + " " + bottom + "\n60.0 500.0 0.02\n60.0 500.0 0.02\n";
  };
  return "TARNOV8\nOPTIONS\nUnits USCS\nNumberPileIncrements\n40\nUseLRFD NO\nUseTipShear NO\n"
         "UseDistributedLoading NO\nUseSoilMovement NO\nPrintPYCurves NO\nComputeKmatrix NO\nComputePushover NO\n"
         "ComputePileBuckling NO\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\nEND OPTIONS\n" +
         test::Sections_Block({test::Elastic_Section("10.0"), test::Elastic_Section("10.0")}) + "SOIL LAYERS\n3\n" +
         layer("2.0", "7.0") + layer("7.0", "13.0") + layer("13.0", "30.0") + "LOADING\n1\n1 1 0.0 0.0 0.0 1\n" +
         extra + "END\n";
}

// Reads the input, converts it as the run does and maps the nodes.
void Read_And_Map(const std::string& input) {
  test::EngineRun run;
  ASSERT_EQ(run.Run(input).code, 0);
  test::Normalise_Read_Input();
  Lay_Out_Pile_Nodes();
  ASSERT_EQ(i_Error_Number, 0);
  g_Nodes.i_LayerOfNode.fill(7);  // what an earlier layout may have left
  g_Nodes.i_TopNodeOfSection.fill(9);
  Assign_Nodes_To_Sections(N().i_Number_of_Nodes);
  Assign_Nodes_To_Layers(N().i_Number_of_Nodes);
}

struct Range {
  int32_t top, bottom;
};

void Expect_Ranges(const std::vector<Range>& sections, const std::vector<Range>& layers) {
  for (std::size_t s = 0; s < sections.size(); ++s) {
    EXPECT_EQ(N().i_TopNodeOfSection(static_cast<long>(s + 1)), sections[s].top) << "section " << s + 1;
    EXPECT_EQ(N().i_BottomNodeOfSection(static_cast<long>(s + 1)), sections[s].bottom) << "section " << s + 1;
  }
  for (std::size_t c = 0; c < layers.size(); ++c) {
    EXPECT_EQ(L().i_TopNodeInLayer(static_cast<long>(c + 1)), layers[c].top) << "layer " << c + 1;
    EXPECT_EQ(L().i_BottomNodeInLayer(static_cast<long>(c + 1)), layers[c].bottom) << "layer " << c + 1;
  }
}

TEST_F(NodeMaps, BoundaryNodesBelongToTheUpperSectionAndTheLowerLayer) {
  Read_And_Map(Two_Section_Three_Layer_Pile());
  ASSERT_EQ(N().i_Number_of_Nodes, 41);
  EXPECT_EQ(N().rd_Increment_Length, 6.0);
  struct Row {
    int32_t node;
    double depth;  // inches below the head
    int32_t section, layer;
  };
  const Row rows[] = {
      {1, 0, 1, 0},       {4, 18, 1, 0},      {5, 24, 1, 1},  // the ground surface
      {6, 30, 1, 1},      {14, 78, 1, 1},     {15, 84, 1, 2},    // layers 1 and 2 meet
      {16, 90, 1, 2},     {20, 114, 1, 2},    {21, 120, 1, 2},   // the sections meet
      {22, 126, 2, 2},    {26, 150, 2, 2},    {27, 156, 2, 3},   // layers 2 and 3 meet
      {28, 162, 2, 3},    {41, 240, 2, 3},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(N().rd_Node_Depth(r.node), r.depth) << "node " << r.node;
    EXPECT_EQ(N().rd_Node_Depth_Vertical(r.node), r.depth) << "node " << r.node;
    EXPECT_EQ(N().i_SectionOfNode(r.node), r.section) << "node " << r.node;
    EXPECT_EQ(N().i_LayerOfNode(r.node), r.layer) << "node " << r.node;
  }
  Expect_Ranges({{1, 21}, {22, 41}, {0, 0}}, {{5, 14}, {15, 26}, {27, 41}, {0, 0}});
  EXPECT_EQ(N().i_LayerOfNode(42), 0);
}

TEST_F(NodeMaps, UnderBatterTheLayersFollowVerticalDepthsAndTheSectionsTheDepthsAlongThePile) {
  // The ground slopes as the pile leans: the clay takes an effective slope of 0, where
  // one of 45 degrees or more would stop the run at END.
  Read_And_Map(Two_Section_Three_Layer_Pile("PILE BATTER AND SLOPE\n50.0\n50.0\n"));
  const double cosine = std::cos(50.0 * 3.141592653589793 / 180.0);
  for (int32_t k = 1; k <= 41; ++k) EXPECT_DOUBLE_EQ(N().rd_Node_Depth_Vertical(k), (k - 1) * 6.0 * cosine) << k;
  EXPECT_EQ(N().rd_Node_Depth(41), 240.0);
  // Vertical depths 3.857 in apart: the ground at node 8 (27.0 in), layer 2 from node 23
  // (84.9 in); the tip at 154.3 in does not reach layer 3.
  Expect_Ranges({{1, 21}, {22, 41}}, {{8, 22}, {23, 41}, {0, 0}});
  EXPECT_EQ(N().i_LayerOfNode(7), 0);
  EXPECT_EQ(N().i_LayerOfNode(8), 1);
  EXPECT_EQ(N().i_LayerOfNode(41), 2);
}

TEST_F(NodeMaps, LayersWhollyBelowTheTipHoldNoNode) {
  // Under a 50 degree batter the tip of a 240 in pile lies 154.3 in below the head: the
  // ground at 156 in is below it, and no node may take a spring from that soil.
  Lay_Out_Nodes(40, 240, 50);
  Set_Layers({{156, 240}, {240, 360}});
  g_Nodes.i_LayerOfNode.fill(7);
  Assign_Nodes_To_Layers(41);
  Expect_Ranges({}, {{0, 0}, {0, 0}});
  for (int32_t k = 1; k <= 41; ++k) EXPECT_EQ(N().i_LayerOfNode(k), 0) << k;
}

TEST_F(NodeMaps, LayersThinnerThanAnIncrementHoldNoNodeAndTheLayerAboveEndsBeforeTheNext) {
  Lay_Out_Nodes(40, 240);
  // Nodes at 84 and 90: 85..89 holds no node; 89..90 has only the node on its lower
  // boundary, which is the top node of the layer below.
  Set_Layers({{0, 85}, {85, 89}, {89, 90}, {90, 300}});
  g_Layers.i_TopNodeInLayer.fill(9);
  g_Layers.i_BottomNodeInLayer.fill(9);
  Assign_Nodes_To_Layers(41);
  Expect_Ranges({}, {{1, 15}, {0, 0}, {0, 0}, {16, 41}, {0, 0}});
  EXPECT_EQ(N().i_LayerOfNode(15), 1);
  EXPECT_EQ(N().i_LayerOfNode(16), 4);
}

TEST_F(NodeMaps, SectionsShorterThanAnIncrementGetDefinedRanges) {
  Lay_Out_Nodes(40, 240);
  g_Nodes.i_TopNodeOfSection.fill(9);
  g_Nodes.i_BottomNodeOfSection.fill(9);
  g_Nodes.i_SectionOfNode.fill(9);
  // Section 1 holds the head only; section 3 (100..101) lies between the nodes at 96 and
  // 102 and holds none.
  Set_Sections({{0, 4}, {4, 100}, {100, 101}, {101, 240}});
  Assign_Nodes_To_Sections(41);
  Expect_Ranges({{1, 1}, {2, 17}, {0, 0}, {18, 41}, {0, 0}}, {});
  EXPECT_EQ(N().i_SectionOfNode(17), 2);
  EXPECT_EQ(N().i_SectionOfNode(18), 4);
  EXPECT_EQ(N().i_SectionOfNode(42), 4);  // beyond the tip: the tip's section

  Set_Sections({{0, 240}});
  Assign_Nodes_To_Sections(41);
  Expect_Ranges({{1, 41}, {0, 0}, {0, 0}, {0, 0}}, {});
  for (int32_t k = 1; k <= 505; ++k) ASSERT_EQ(N().i_SectionOfNode(k), 1) << k;
}

// Printed depths are the soil's depths: under a batter of 50 degrees they map to the
// layers as they stand, with no cosine.
TEST_F(NodeMaps, PrintedDepthsMapAsTheyStandAndLeaveTheNodesLayersAlone) {
  Lay_Out_Nodes(40, 240, 50);
  Set_Layers({{24, 84}, {84, 156}, {156, 360}});
  g_Nodes.i_LayerOfNode.fill(5);
  const double depths[] = {30, 84, 100, 200};
  for (int32_t k = 1; k <= 4; ++k) g_Nodes.rd_Node_Depth(k) = depths[k - 1];
  Assign_PY_Output_Depths_To_Layers(4);
  Expect_Ranges({}, {{1, 1}, {2, 3}, {4, 4}, {0, 0}});
  EXPECT_EQ(N().i_LayerOfNode(1), 5);
}

TEST_F(NodeLayout, BadIncrementCountsAndPileLengthsStopBeforeTheNodeTableChanges) {
  Lay_Out_Nodes(40, 240);
  struct Case {
    int32_t increments;
    double length;
    int32_t error;
  };
  const Case cases[] = {{0, 240, 192}, {501, 240, 192}, {100, 0, 193}, {100, -5, 193}, {100, INFINITY, 193}};
  for (const Case& c : cases) {
    i_Error_Number = 0;
    g_Options.i_NumberPileIncrements = c.increments;
    g_Pile.rd_Pile_Length = c.length;
    Lay_Out_Pile_Nodes();
    EXPECT_EQ(i_Error_Number, c.error) << c.increments << " " << c.length;
    EXPECT_EQ(N().i_Number_of_Nodes, 41);
    EXPECT_EQ(N().rd_Node_Depth(41), 240.0);
  }
  i_Error_Number = 0;
}

TEST_F(NodeLayout, TheTipLiesAtThePileLengthExactly) {
  Lay_Out_Nodes(300, 1000.0 / 3.0, 10);
  EXPECT_EQ(N().i_Number_of_Nodes, 301);
  EXPECT_EQ(N().rd_Node_Depth(301), 1000.0 / 3.0);
  EXPECT_EQ(N().rd_Node_Depth(300), 299 * N().rd_Increment_Length);
  // The tip's soil depth is the tip's own, not the sum of the increments that rounding
  // puts beside it; the nodes above it lie along the pile times the cosine.
  EXPECT_EQ(N().rd_Node_Depth_Vertical(301), 1000.0 / 3.0 * std::cos(rd_Pile_Batter));
  EXPECT_EQ(fn_Pile_Tip_Vertical_Depth(), N().rd_Node_Depth_Vertical(301));
  EXPECT_EQ(N().rd_Node_Depth_Vertical(300), 299 * N().rd_Increment_Length * std::cos(rd_Pile_Batter));
  Lay_Out_Nodes(300, 1000.0 / 3.0, 0);
  EXPECT_EQ(N().rd_Node_Depth_Vertical(301), 1000.0 / 3.0);
  EXPECT_EQ(N().rd_Node_Depth_Vertical(300), N().rd_Node_Depth(300));
}

TEST_F(NodeLayout, NodeIndexAtADepth) {
  Lay_Out_Nodes(40, 240);
  EXPECT_EQ(fn_Node_Index_at_Depth(120), 21);
  EXPECT_EQ(fn_Node_Index_at_Depth(120.005), 21);  // within h / 1000 = 0.006
  EXPECT_EQ(fn_Node_Index_at_Depth(119.993), 0);
  EXPECT_EQ(fn_Node_Index_at_Depth(240), 41);
  EXPECT_EQ(fn_Node_Index_at_Depth(246), 0);
}

// Soil-movement profile p from its (depth, movement) points.
void Set_Movement(int32_t p, const std::vector<std::pair<double, double>>& points) {
  g_SoilMovements.i_SoilMove_NumPoints(p) = static_cast<int32_t>(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    g_SoilMovements.rd_SoilMove_Depth(static_cast<long>(i + 1), p) = points[i].first;
    g_SoilMovements.rd_SoilMove_Value(static_cast<long>(i + 1), p) = points[i].second;
  }
}

TEST_F(SoilMovementAtNodes, LinearBetweenPointsZeroOutsideAndTheMeanOfPointsCloserThan1em5) {
  Lay_Out_Nodes(40, 240);
  g_SoilMovements.Clear();
  Set_Movement(0, {{12, 1.0}, {29.9999995, 4.0}, {30.0000005, 6.0}, {60, 2.0}});
  g_Nodes.rd_SoilMove_AtNode.fill(3.0);
  Interpolate_Soil_Movement_At_Nodes(41, 0);
  const struct {
    int32_t node;
    double movement;
  } rows[] = {
      {1, 0.0}, {2, 0.0},                     // above the first point
      {3, 1.0},                               // on the first point
      {4, 1.0 + 6 * 3 / 17.9999995},          // between points 1 and 2
      {6, 5.0},                               // between two points 1e-6 apart: their mean
      {7, 6.0 - 5.9999995 * 4 / 29.9999995},  // between points 3 and 4
      {11, 2.0},                              // on the last point
      {12, 0.0}, {41, 0.0},                   // below the last point: 0, not its movement
  };
  for (const auto& r : rows) EXPECT_NEAR(N().rd_SoilMove_AtNode(r.node), r.movement, 1e-12) << "node " << r.node;
  EXPECT_EQ(N().rd_SoilMove_AtNode(42), 0.0);
}

// The movement is the free field's, read at the depth that chose the node's layer: at a
// batter of 60 degrees node k lies 6 (k - 1) in along the pile and 3 (k - 1) in below the
// head, and the movement dies out at 60 in below the head, at node 21 (120 in along).
TEST_F(SoilMovementAtNodes, UnderABatterTheNodesVerticalDepthsReadTheProfile) {
  Lay_Out_Nodes(40, 240, 60);
  g_SoilMovements.Clear();
  Set_Movement(0, {{0, 10.0}, {60, 0.0}});
  Interpolate_Soil_Movement_At_Nodes(41, 0);
  const struct {
    int32_t node;
    double movement;
  } rows[] = {{1, 10.0}, {11, 5.0}, {16, 2.5}, {21, 0.0}, {22, 0.0}, {41, 0.0}};
  for (const auto& r : rows) EXPECT_NEAR(N().rd_SoilMove_AtNode(r.node), r.movement, 1e-12) << "node " << r.node;
}

TEST_F(SoilMovementAtNodes, AProfileActsOnlyWhileItsOptionIsOn) {
  Lay_Out_Nodes(40, 240);
  g_SoilMovements.Clear();
  Set_Movement(0, {{0, 1.0}, {240, 1.0}});
  Set_Movement(2, {{0, 2.0}, {240, 2.0}});
  struct Case {
    bool one, all;
    int32_t load_case;
    double movement;
  };
  const Case cases[] = {
      {true, false, 2, 1.0},   // the common profile for every case
      {false, true, 2, 2.0},   // the case's own profile
      {false, true, 0, 0.0},   // a driver step has no profile of its own
      {false, false, 2, 0.0},  // off: the profiles kept from before do not act
  };
  for (const Case& c : cases) {
    g_Options.b_UseSoilMovement_One = c.one;
    g_Options.b_UseSoilMovement_All = c.all;
    g_Nodes.rd_SoilMove_AtNode.fill(9.0);
    Set_Soil_Movement_At_Nodes(c.load_case);
    for (int32_t k : {1, 20, 41}) EXPECT_EQ(N().rd_SoilMove_AtNode(k), c.movement) << c.one << c.all << c.load_case;
  }
}

}  // namespace
}  // namespace tarno
