// The p-y curves printed at the listed depths: the models run in print mode on the depth
// slots of their layers, a depth above the ground surface prints nothing and is reported
// as a non-fatal error, and the regular nodes and maps are back afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/analysis_drivers.h"
#include "analysis/driver_harness.h"
#include "model/analysis_options.h"
#include "model/pile_node.h"
#include "model/run_state.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "model/soil_side.h"
#include "pile/node_layout.h"

namespace tarno {
namespace {

// Snapshot of the regular layout: the top and bottom node of layers 1 to 3, and the section, layer
// and depth of each node. The defaulted equality compares every vector element by element, so a
// changed node count or any moved entry fails it.
struct Maps {
  std::vector<int32_t> layer_top, layer_bottom, section_of_node, layer_of_node;
  std::vector<double> depth;
  bool operator==(const Maps&) const = default;
};

// Nodes are read from 1 to i_Number_of_Nodes, so the vector sizes follow the current node count. A
// print run that left extra or fewer nodes therefore differs from before_.
Maps Current_Maps() {
  Maps m;
  for (int32_t c = 1; c <= 3; ++c) {
    m.layer_top.push_back(g_Layers.i_TopNodeInLayer(c));
    m.layer_bottom.push_back(g_Layers.i_BottomNodeInLayer(c));
  }
  for (int32_t k = 1; k <= g_Nodes.i_Number_of_Nodes; ++k) {
    m.section_of_node.push_back(g_Nodes.i_SectionOfNode(k));
    m.layer_of_node.push_back(g_Nodes.i_LayerOfNode(k));
    m.depth.push_back(g_Nodes.rd_Node_Depth(k));
  }
  return m;
}

// Stores the depths in slots 1 onward in the given order and sets the count to how many were
// given. For example, {120, 240, 480, 900} fills slots 1 to 4 with a count of 4. The curve print
// flag is set every time, even for an empty list.
void Set_Depths(std::initializer_list<double> depths) {
  g_PYOutputDepths.Clear();
  int32_t k = 0;
  for (double d : depths) g_PYOutputDepths.PYOutputDepths(++k).rd_PYOut_Depth = d;
  g_PYOutputDepths.i_Num_PY_Output_Depths = k;
  g_Options.ib_PrintPYCurves = 1;
}

// Counts only whole-line matches; a line that merely contains the text is not counted.
int Count(const std::vector<std::string>& lines, const std::string& line) {
  int n = 0;
  for (const auto& l : lines) n += l == line ? 1 : 0;
  return n;
}

// SetUp lays out the nodes, then assigns sections, then layers, before taking before_. So before_
// is the regular layout that each print run must restore.
class PYCurvesAtDepths : public ::testing::Test {
 protected:
  // An "Elast SG" layer from the ground at 120 in to 600 in and a "Frz Soil" layer below.
  void SetUp() override {
    test::Set_Up_Driver_Pile({.ground = 120});
    test::Set_Soil_Layers({{test::kElastSGType, 120, 600}, {test::kFrzSoilType, 600, 1200}});
    g_SoilProfile.rd_Elastic_Subgrade(1) = g_SoilProfile.rd_Elastic_Subgrade(2) = 50;
    Lay_Out_Pile_Nodes();
    Assign_Nodes_To_Sections(g_Nodes.i_Number_of_Nodes);
    Assign_Nodes_To_Layers(g_Nodes.i_Number_of_Nodes);
    before_ = Current_Maps();
  }
  Maps before_;
  test::RunFileCapture files_;
};

// Walks back from the last line and stops at the first non-empty one. A file ending in text gives
// 0.
int Trailing_Empty_Lines(const std::vector<std::string>& lines) {
  int n = 0;
  for (auto it = lines.rbegin(); it != lines.rend() && it->empty(); ++it) ++n;
  return n;
}

// 120, 240 and 480 lie in the elastic subgrade (120 to 600 in) and 900 in the frozen soil below.
// The last node stays at 1200 in with a 12 in increment after the run.
TEST_F(PYCurvesAtDepths, EachLayerPrintsTheCurvesOfItsDepthsAndTheRegularNodesComeBack) {
  // 120 in lies on the ground surface and is printed like any other depth.
  Set_Depths({120, 240, 480, 900});
  Write_PY_Curves_At_Specified_Depths();
  ASSERT_EQ(i_Error_Number, 0);
  EXPECT_EQ(Current_Maps(), before_);
  EXPECT_EQ(g_Nodes.rd_Node_Depth(g_Nodes.i_Number_of_Nodes), 1200);
  EXPECT_EQ(g_Nodes.rd_Increment_Length, 12);
  const auto plot = files_.Plot();
  ASSERT_FALSE(plot.empty());
  // The first plot record carries the count of listed depths, right-aligned in five columns, and
  // its label from column 104.
  EXPECT_EQ(plot[0].substr(0, 5), "    4");
  EXPECT_EQ(plot[0].substr(104), "Line 6 : number of output p-y curves");
  // The three depths of the elastic subgrade have a curve each, the frozen soil none.
  const auto curves = test::Plot_Records(plot, "Line 7:");
  ASSERT_EQ(curves.size(), 3u);
  EXPECT_DOUBLE_EQ(test::Plot_Real(curves[0], 0), 120);
  EXPECT_DOUBLE_EQ(test::Plot_Real(curves[2], 0), 480);
  const auto report = files_.Report();
  const std::string rule(80, '-');
  ASSERT_GE(report.size(), 5u);
  EXPECT_EQ(report[0], "");
  EXPECT_EQ(report[1], rule);
  EXPECT_EQ(report[2], "                    p-y Curves Reported for Specified Depths");
  EXPECT_EQ(report[3], rule);
  EXPECT_EQ(Count(report, "p-y Curve for Elastic Subgrade"), 3);
  const auto messages = files_.Messages();
  EXPECT_EQ(messages, (std::vector<std::string>{"", "Computing p-y curves for output at user-specified depths."}));
}

// The second capture starts after the first run, so its report holds only the second run's lines.
// The frozen-soil depth 900 adds exactly three empty lines to what 240 alone leaves.
TEST_F(PYCurvesAtDepths, ALayerWithDepthsButNoModelStillGetsItsThreeEmptyLines) {
  Set_Depths({240});
  Write_PY_Curves_At_Specified_Depths();
  const int without = Trailing_Empty_Lines(files_.Report());
  test::RunFileCapture files;
  Set_Depths({240, 900});
  Write_PY_Curves_At_Specified_Depths();
  ASSERT_EQ(i_Error_Number, 0);
  EXPECT_EQ(Trailing_Empty_Lines(files.Report()), without + 3);
  EXPECT_GE(without, 3);
}

// With no depth, the report is just its five heading lines and the plot is just the count record
// of 0.
TEST_F(PYCurvesAtDepths, NoDepthPrintsTheHeadingOnly) {
  Set_Depths({});
  Write_PY_Curves_At_Specified_Depths();
  ASSERT_EQ(i_Error_Number, 0);
  EXPECT_EQ(Current_Maps(), before_);
  EXPECT_EQ(files_.Report().size(), 5u);
  const auto plot = files_.Plot();
  ASSERT_EQ(plot.size(), 1u);
  EXPECT_EQ(plot[0].substr(0, 5), "    0");
}

// 60.5 in lies above the ground at 120 in. Error 23 is non-fatal, so i_Error_Number stays 0.
TEST_F(PYCurvesAtDepths, ADepthAboveTheGroundPrintsNoCurveAtAllAndTheRunGoesOn) {
  Set_Depths({240, 60.5, 480});
  Write_PY_Curves_At_Specified_Depths();
  EXPECT_EQ(i_Error_Number, 0);
  EXPECT_EQ(Current_Maps(), before_);
  const std::vector<std::string> block = {
      "**** Input Data Error No. 23 (This error is non-fatal) ****",
      "",
      "p-y curves cannot be generated at depth number 2",
      "The specified depth for the generated p-y curve is 60.500 in",
      "This depth is above the ground surface for this soil profile.",
      "",
      "The elevation of the ground surface is 120.000 in below the top of the pile.",
      "",
  };
  const auto report = files_.Report();
  // Only the heading and the error block are written. With one depth above the ground, neither 240
  // nor 480 gets a curve.
  ASSERT_EQ(report.size(), 5 + block.size());
  for (std::size_t i = 0; i < block.size(); ++i) EXPECT_EQ(report[5 + i], block[i]);
  const auto messages = files_.Messages();
  ASSERT_EQ(messages.size(), 2 + block.size());
  for (std::size_t i = 0; i < block.size(); ++i) EXPECT_EQ(messages[2 + i], block[i]);
  const auto plot = files_.Plot();
  // The count record still says 3 depths. The only curve record is the rejected depth, with 0
  // points.
  ASSERT_EQ(plot.size(), 2u);
  EXPECT_EQ(plot[0].substr(0, 5), "    3");
  EXPECT_EQ(plot[1].substr(0, 20), "  6.0500000E+01    0");
  EXPECT_EQ(plot[1].substr(104), "Line 7:  p-y curve depth, no. p-y points");
}

}  // namespace
}  // namespace tarno
