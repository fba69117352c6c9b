// Whole runs of battered piles: every value of the soil side is read at the node's vertical
// depth, the depth that chose its layer, so that no node below the ground lies outside the
// curves of its layer and a soil movement that ends at a layer boundary ends there for
// every node.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/run_harness.h"

namespace tarno {
namespace {

using Lines = std::vector<std::string>;

std::string Example(const std::string& name, std::initializer_list<std::pair<int, std::string>> replaced) {
  return test::File_With_Lines(std::string(TARNO_EXAMPLES_DIR) + "/" + name, replaced);
}

double Cosine(double degrees) { return std::cos(degrees * 3.141592653589793 / 180); }

// The head deflection of load case 1, from its output summary; -1 when there is none.
double Head_Deflection(const test::RunResult& r) {
  for (const std::string& line : r.report)
    if (line.rfind("Pile-head deflection ", 0) == 0) return std::stod(line.substr(line.find('=') + 1));
  return -1;
}

// One node of a plot record "Line 10": its depth along the pile, deflection and soil
// resistance.
struct PlotNode {
  double depth, y, p;
};

std::vector<PlotNode> Plot_Nodes(const test::RunResult& r) {
  std::vector<PlotNode> nodes;
  for (const std::string& record : test::Plot_Records(r.plot, "Line 10(")) {
    const std::vector<double> v = test::Plot_Reals(record, 5);
    nodes.push_back({v[0], v[1], v[4]});
  }
  return nodes;
}

// examples/user-py-curves-group-row.inp: curves at 0, 10 and 55 ft, the bottom curve of
// the first layer the top curve of the second, the ground at the pile head. Lines 21 and
// 47 hold the increments and the batter.
std::string User_Curve_Pile(double batter, int increments) {
  return Example("user-py-curves-group-row.inp", {{21, std::to_string(increments)}, {47, std::to_string(batter)}});
}

// Every node resists where it deflects, at every batter; at 30 degrees the nodes 10.5 to
// 11.5 ft along the pile (9.1 to 10.0 ft below the head, in the first layer) once lay
// beyond its bottom curve and carried p = 0. Read at the vertical depth, the softer
// curves of the shallower depths deflect the head more as the batter grows; the curves
// are continuous in depth, so the result moves by less than 0.1 % from 100 to 200
// increments (a tolerance of 0.2 % holds it with room, and a node without soil moves it
// by more).
TEST(VerticalDepthRuns, UserCurvesGiveEveryNodeSoilAtEveryBatter) {
  double before = 0;
  for (const double batter : {0.0, 10.0, 20.0, 30.0}) {
    SCOPED_TRACE("batter " + std::to_string(batter));
    std::vector<double> heads;
    for (const int increments : {100, 160, 200}) {
      test::EngineRun run(test::RunScope::Whole);
      const test::RunResult r = run.Run(User_Curve_Pile(batter, increments));
      ASSERT_EQ(r.code, 0);
      heads.push_back(Head_Deflection(r));
      if (increments != 100) continue;
      const std::vector<PlotNode> nodes = Plot_Nodes(r);
      ASSERT_EQ(nodes.size(), 101u);
      for (const PlotNode& n : nodes) {
        if (n.y != 0) {
          EXPECT_LT(n.p * n.y, 0.0) << "node at " << n.depth << " in";
        }
      }
    }
    const auto [low, high] = std::minmax_element(heads.begin(), heads.end());
    EXPECT_LT(*high / *low - 1, 0.002);
    EXPECT_GT(heads[0], before);
    before = heads[0];
  }
  EXPECT_NEAR(before, 0.79770547, 1e-8);  // 30 degrees, 100 increments
}

// The same pile with its second layer typed from 10.5 ft: through the gap from 10 ft the
// layer's top curve holds, so the node at 10 ft carries soil (once it carried none).
TEST(VerticalDepthRuns, AUserCurveLayerBelowAGapHoldsItsTopCurveThroughTheGap) {
  test::EngineRun run(test::RunScope::Whole);
  const test::RunResult r = run.Run(Example("user-py-curves-group-row.inp", {{67, "14 10.5 55.0"}}));
  ASSERT_EQ(r.code, 0);
  const std::vector<PlotNode> nodes = Plot_Nodes(r);
  const auto at = std::find_if(nodes.begin(), nodes.end(), [](const PlotNode& n) { return n.depth == 120; });
  ASSERT_NE(at, nodes.end());
  EXPECT_LT(at->p * at->y, 0.0);
  EXPECT_LT(at->p, (at - 1)->p * 0.5);  // no step to nothing: near its neighbours'
  EXPECT_GT(at->p, (at + 1)->p * 1.5);
}

// The rows of a report's node table of load case 1: depth along the pile, then the
// table's nine other columns.
std::vector<std::vector<double>> Node_Table(const Lines& report) {
  std::vector<std::vector<double>> rows;
  auto line = std::find_if(report.begin(), report.end(), [](const std::string& l) {
    return l.find("for Lateral Loading for Load Case Number 1") != std::string::npos;
  });
  line = std::find_if(line, report.end(), [](const std::string& l) { return l.rfind("---------- ----------", 0) == 0; });
  for (++line; line < report.end() && !line->empty(); ++line) {
    std::istringstream fields(*line);
    std::vector<double> row;
    for (std::string field; fields >> field;) row.push_back(std::stod(field));
    rows.push_back(row);
  }
  return rows;
}

// examples/pipe-pile-lateral-spreading-si.inp with its movement of 400 mm ending in a step
// at 6 m, the top of the dense sand: at every batter each node of the crust and the
// liquefied sand carries the movement in its load term (Es times the movement, the last
// column), and no node of the dense sand does. Read along the pile the step stood 6 m
// along it, above the layer's top, and the liquefied sand between moved not at all.
TEST(VerticalDepthRuns, ASoilMovementThatEndsAtALayerBoundaryEndsThereForEveryNode) {
  for (const double batter : {10.0, 20.0, 30.0}) {
    SCOPED_TRACE("batter " + std::to_string(batter));
    test::EngineRun run(test::RunScope::Whole);
    const test::RunResult r = run.Run(Example("pipe-pile-lateral-spreading-si.inp", {{30, "1"},
                                                                                     {47, std::to_string(batter)},
                                                                                     {66, "2 6.0 400.0"},
                                                                                     {67, "3 6.0 0.0"}}));
    ASSERT_EQ(r.code, 0);
    const std::vector<std::vector<double>> rows = Node_Table(r.report);
    ASSERT_EQ(rows.size(), 121u);
    int moving = 0;
    for (const std::vector<double>& row : rows) {
      ASSERT_EQ(row.size(), 10u);
      const double vertical = row[0] * Cosine(batter);
      if (vertical < 6) {
        EXPECT_GT(row[9], 0.0) << row[0] << " m along the pile, " << vertical << " m below the head";
        ++moving;
      } else {
        EXPECT_EQ(row[9], 0.0) << row[0] << " m along the pile, " << vertical << " m below the head";
      }
    }
    EXPECT_EQ(moving, static_cast<int>(std::ceil(6 / Cosine(batter) / 0.2)));
  }
}

}  // namespace
}  // namespace tarno
