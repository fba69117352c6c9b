#include "pile/distributed_loads.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/pile_node.h"
#include "model/pile_section.h"

namespace tarno {
namespace {

struct Point {
  double depth, load;
};

// A pile of length 100 in 10 increments with profile p given by its points, and the
// option under which that profile acts.
void Set_Profile(int32_t p, const std::vector<Point>& points) {
  g_Options.b_UseDistributedLoading_One = p == 0;
  g_Options.b_UseDistributedLoading_All = p != 0;
  g_Pile.rd_Pile_Length = 100.0;
  g_Nodes.rd_Increment_Length = 10.0;
  g_DistLoads.Clear();
  g_DistLoads.i_DistLoad_Num_Points(p) = static_cast<int32_t>(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    g_DistLoads.rd_DistLoad_Depth(static_cast<long>(i + 1), p) = points[i].depth;
    g_DistLoads.rd_DistLoad_Value(static_cast<long>(i + 1), p) = points[i].load;
  }
}

// The sum of the nodal loads times their tributary lengths.
double Nodal_Total(int32_t p) {
  double total = 0;
  for (int k = 0; k <= 10; ++k) total += fn_Distributed_Load_at_Depth_X(10.0 * k, p) * (k == 0 || k == 10 ? 5.0 : 10.0);
  return total;
}

TEST(DistributedLoads, AUniformLoadOverThePileGivesItsValueAtEveryNode) {
  Set_Profile(0, {{0, 3.0}, {100, 3.0}});
  for (int k = 0; k <= 10; ++k) EXPECT_DOUBLE_EQ(fn_Distributed_Load_at_Depth_X(10.0 * k, 0), 3.0) << k;
}

TEST(DistributedLoads, NodalLoadsCarryTheWholeIntegralOfTheProfile) {
  struct Case {
    std::vector<Point> points;
    double integral;
  };
  const Case cases[] = {
      {{{0, 1.0}, {100, 3.0}}, 200.0},                            // linear over the pile
      {{{12, 2.0}, {37, 2.0}}, 50.0},                             // partial coverage, ends inside intervals
      {{{20, 0.0}, {40, 4.0}, {40, 1.0}, {60, 1.0}}, 60.0},        // a step at a node's depth
      {{{23, 2.0}, {33, 2.0}, {33, 5.0}, {48, 5.0}}, 95.0},        // a step inside an interval
      {{{50, 7.0}}, 0.0},                                         // a single point carries nothing
      {{{0, 2.0}, {45, 2.0}, {45, 0.0}, {100, 0.0}}, 90.0},       // the load ends at a step
  };
  for (const Case& c : cases) {
    Set_Profile(3, c.points);
    EXPECT_NEAR(Nodal_Total(3), c.integral, 1e-12) << c.points.size() << " points, first at " << c.points[0].depth;
  }
}

TEST(DistributedLoads, IntervalsStartAtTheDeeperAndEndAtTheShallowerValueOfAStep) {
  Set_Profile(0, {{0, 1.0}, {45, 1.0}, {45, 4.0}, {100, 4.0}});
  // Node at 40 spans 35..45 (ends at the step: load 1), node at 50 spans 45..55 (starts there: 4).
  EXPECT_DOUBLE_EQ(fn_Distributed_Load_at_Depth_X(40, 0), 1.0);
  EXPECT_DOUBLE_EQ(fn_Distributed_Load_at_Depth_X(50, 0), 4.0);
}

TEST(DistributedLoads, AProfileStartingInsideAnIntervalIsAveragedOverTheWholeInterval) {
  Set_Profile(0, {{47, 6.0}, {100, 6.0}});
  EXPECT_DOUBLE_EQ(fn_Distributed_Load_at_Depth_X(50, 0), 6.0 * 8.0 / 10.0);
  EXPECT_DOUBLE_EQ(fn_Distributed_Load_at_Depth_X(40, 0), 0.0);  // 35..45 lies above the profile
}

TEST(DistributedLoads, ProfilesOutsideTheTableOrEmptyGiveNothing) {
  Set_Profile(0, {});
  EXPECT_EQ(fn_Distributed_Load_at_Depth_X(50, 0), 0.0);
  EXPECT_EQ(fn_Distributed_Load_at_Depth_X(50, -1), 0.0);
  EXPECT_EQ(fn_Distributed_Load_at_Depth_X(50, kMaxLoadCases + 1), 0.0);
}

TEST(DistributedLoads, AProfileActsOnlyWhileItsOptionIsOn) {
  // A common profile kept from an earlier call loads nothing once the option is off, and
  // a case's profile acts only while there is one profile per case.
  Set_Profile(0, {{0, 3.0}, {100, 3.0}});
  g_DistLoads.i_DistLoad_Num_Points(2) = 2;
  g_DistLoads.rd_DistLoad_Depth(2, 2) = 100;
  g_DistLoads.rd_DistLoad_Value(1, 2) = g_DistLoads.rd_DistLoad_Value(2, 2) = 5.0;
  struct Case {
    bool one, all;
    double profile_0, profile_2;
  };
  const Case cases[] = {{true, false, 3.0, 0.0}, {false, true, 0.0, 5.0}, {false, false, 0.0, 0.0}};
  for (const Case& c : cases) {
    g_Options.b_UseDistributedLoading_One = c.one;
    g_Options.b_UseDistributedLoading_All = c.all;
    EXPECT_DOUBLE_EQ(fn_Distributed_Load_at_Depth_X(50, 0), c.profile_0) << c.one << c.all;
    EXPECT_DOUBLE_EQ(fn_Distributed_Load_at_Depth_X(50, 2), c.profile_2) << c.one << c.all;
  }
}

}  // namespace
}  // namespace tarno
