#include "section/neutral_axis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/analysis_options.h"
#include "model/run_state.h"
#include "model/section_capacities.h"
#include "model/section_curves.h"
#include "model/section_slices.h"
#include "model/section_working_set.h"
#include "section/axial_force.h"
#include "section/moment_curvature.h"
#include "section/section_setup.h"
#include "section/section_test_support.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

class NeutralAxis : public test::SectionTest {
 protected:
  // Step 1 of curve 1 at curvature phi and the thrust given, after the section's set-up.
  void Set_Up(double phi, double thrust) {
    test::Prepare_Section();
    const SectionWorkingSet& w = g_SectionWork;
    Initialize_EI_Vars(0, 0, false, w.i_Concrete_Model, w.i_Core_Concrete_Model);
    test::Set_Thrusts({thrust});
    c.i_Curvature_Step = 1;
    c.i_Thrust_Index = 1;
    c.rd_Sec_Curvature(1, 1) = phi;
    c.rd_NA_Start = 0.5 * w.rd_Depth;
  }
  double Force_At(double depth) {
    Compute_Axial_Thrust_Force(depth);
    return c.rd_Total_Axial_Force;
  }
  SectionCurveWork& c = g_SectionCurves;
};

TEST_F(NeutralAxis, FindsTheDepthThatCarriesTheThrust) {
  test::Reinforced_Shaft(Section());
  Set_Up(5e-5, 500);
  Find_Neutral_Axis(1);
  ASSERT_FALSE(Failed());
  const double depth = c.rd_Sec_NA_Depth(1, 1);
  EXPECT_EQ(c.rd_NA_Start, depth);
  EXPECT_NEAR(Force_At(depth), 500, fn_Neutral_Axis_Force_Tolerance(500));
  EXPECT_FALSE(c.b_End_Of_Curve);
}

TEST_F(NeutralAxis, StartFarOutsideTheSectionIsReplacedByMidDepth) {
  test::Reinforced_Shaft(Section());
  Set_Up(5e-5, 500);
  Find_Neutral_Axis(1);
  const double depth = c.rd_Sec_NA_Depth(1, 1);
  c.rd_NA_Start = 1e30;  // all slices would be crushed there: no slope to start from
  Find_Neutral_Axis(1);
  ASSERT_FALSE(Failed());
  EXPECT_NEAR(c.rd_Sec_NA_Depth(1, 1), depth, 1e-6);
}

TEST_F(NeutralAxis, FlatForceDifferentFromTheThrustIsNoSolution) {
  // At a curvature of 1 rad/in every compressed slice is crushed and every stretched one
  // cracked: the force does not change with the depth and cannot reach the thrust.
  test::Rectangular_Pile(Section(), 24, 12);
  Section().rd_Section_Diameter = 24;
  Set_Up(1.0, 100);
  Find_Neutral_Axis(1);
  EXPECT_EQ(i_Error_Number, 216);
  std::vector<std::string> lines = Report_Lines();
  while (!lines.empty() && lines.front() != "**** Runtime Error No. 16 ****") lines.erase(lines.begin());
  const std::vector<std::string> expected = {
      "**** Runtime Error No. 16 ****",
      "",
      "Location of neutral axis was not found within 1,000 iterations.",
      "Convergence for location of neutral axis is not possible.",
      "",
      "",
      "Tarno ended prematurely due to runtime error number RUN00016",
  };
  EXPECT_EQ(lines, expected);
}

TEST_F(NeutralAxis, ForceThatIsNotANumberStopsTheSearch) {
  test::Reinforced_Shaft(Section());
  Set_Up(5e-5, 500);
  g_SectionWork.rd_Work_Concrete_fc = std::numeric_limits<double>::quiet_NaN();
  Find_Neutral_Axis(1);
  EXPECT_EQ(i_Error_Number, 216);
}

TEST_F(NeutralAxis, SettlingOnAWorseResidualTakesTheEarlierDepthThatBalances) {
  // Slice 1 crushes at depth cj: the force drops there by a whole slice of concrete. A
  // start just above cj whose Newton step lands within the difference step beyond cj
  // settles there with a large residual; the start already balanced the thrust.
  test::Rectangular_Pile(Section(), 24, 12);
  Section().rd_Section_Diameter = 24;
  const double phi = 5e-4;
  Set_Up(phi, 0);
  const double cj = 0.12 + 0.0038 / phi;  // slice 1's centre reaches the crushing strain
  const double h = 1e-7, start = cj - 5e-6;
  const double slope = (Force_At(start + h) - Force_At(start - h)) / (2 * h);
  const double target = cj + h / 2;
  const double thrust = Force_At(start) + (target - start) * slope;
  ASSERT_LT(std::fabs(thrust - Force_At(start)), fn_Neutral_Axis_Force_Tolerance(thrust));
  ASSERT_GT(Force_At(cj - h / 2) - Force_At(cj + h / 2), 5.0);  // the drop
  g_SectionWork.rd_Section_Thrust_List(1) = thrust;
  c.rd_NA_Start = start;
  Find_Neutral_Axis(1);
  ASSERT_FALSE(Failed());
  EXPECT_EQ(c.rd_Sec_NA_Depth(1, 1), start);
  EXPECT_EQ(c.rd_NA_Start, start);
  EXPECT_EQ(c.rd_NA_Trial, start);  // the slices hold the state of the depth taken
}

TEST_F(NeutralAxis, FlatForceOfYieldedBarsGivesWayToABracketOfTheRoot) {
  // At -473.9 kips, 0.1 kips inside the column's tensile capacity, a curve of rising
  // curvature starts each step from the depth of the step before, where every bar has
  // yielded: the force is flat at -474 kips there. The root lies where yielding has not
  // yet reached the shallowest fibres of the top bars, 2 to 3 in below the edge.
  test::Column_With_Bars_On_All_Faces(Section());
  const double phi = 1e-4, thrust = -473.9;
  Set_Up(phi, thrust);
  ASSERT_NEAR(g_Capacities.rd_Nom_Tensile_Capacity, -474.0, 1e-9);
  c.b_Thrust_Cracked_Section = true;  // as the curve of a thrust beyond the cracking load starts
  const double start = -23.0, h = 1e-7;
  ASSERT_NEAR(Force_At(start), -474.0, 1e-9);
  ASSERT_EQ(Force_At(start - h), Force_At(start + h));  // no slope for the Newton step
  c.rd_NA_Start = start;
  Find_Neutral_Axis(1);
  ASSERT_FALSE(Failed());
  const double depth = c.rd_Sec_NA_Depth(1, 1);
  const double yield_reach = 60.0 / 29000.0 / phi;  // from the neutral axis to the yield strain
  EXPECT_GT(depth, 2.0 - yield_reach);
  EXPECT_LT(depth, 3.0 - yield_reach);
  EXPECT_EQ(c.rd_NA_Start, depth);
  EXPECT_EQ(c.rd_NA_Trial, depth);  // the slices hold the state of the depth taken
  EXPECT_NEAR(c.rd_Total_Axial_Force, thrust, fn_Neutral_Axis_Force_Tolerance(thrust));
  EXPECT_FALSE(c.b_End_Of_Curve);
}

TEST_F(NeutralAxis, NoDepthCarryingTheThrustAfterTheFirstStepEndsTheCurve) {
  // The flat force of a crushed and cracked rectangle (see above) at step 2: the curve
  // ends at step 1, and nothing is stored for step 2.
  test::Rectangular_Pile(Section(), 24, 12);
  Section().rd_Section_Diameter = 24;
  Set_Up(1.0, 100);
  c.i_Curvature_Step = 2;
  c.rd_Sec_Curvature(2, 1) = 1.0;
  c.rd_Sec_NA_Depth(2, 1) = -7.0;
  Find_Neutral_Axis(1);
  EXPECT_FALSE(Failed());
  EXPECT_TRUE(c.b_End_Of_Curve);
  EXPECT_EQ(c.rd_Sec_NA_Depth(2, 1), -7.0);
}

// The column with bars on all faces in a bending-properties-only run under four tensile
// thrusts near its capacity of -474 kips.
std::string Column_Input(bool si) {
  test::RectangleRun run;
  run.width = 24;
  run.bars = test::Bars_On_All_Faces();
  run.thrusts = {-473.9, -473.0, -470.0, -465.0};
  run.si = si;
  return test::Rectangle_Run_Input(run);
}

TEST(NeutralAxisRuns, TensileThrustsNearTheCapacityGetTheirCurvesInBothUnitSystems) {
  test::EngineRun us_run(test::RunScope::Whole), si_run(test::RunScope::Whole);
  const test::RunResult us = us_run.Run(Column_Input(false));
  const test::RunResult si = si_run.Run(Column_Input(true));
  ASSERT_EQ(us.code, 0) << us.messages.back();
  ASSERT_EQ(si.code, 0) << si.messages.back();
  const std::vector<std::string> us_curves = test::Plot_Records(us.plot, "Line 4acd");
  const std::vector<std::string> si_curves = test::Plot_Records(si.plot, "Line 4acd");
  ASSERT_EQ(us_curves.size(), 4u);
  ASSERT_EQ(si_curves.size(), 4u);
  for (std::size_t j = 0; j < 4; ++j) {
    EXPECT_EQ(us_curves[j].substr(0, 5), "  150") << "curve " << j + 1;
    EXPECT_EQ(si_curves[j].substr(0, 5), "  150") << "curve " << j + 1;
  }
  // Moment, EI and curvature of every point, in kN-m, kN-m2 and rad/m against kip-in,
  // kip-in2 and rad/in. The force tolerance of the search lets the depth of a curve
  // whose few elastic bars carry what the thrust leaves move by a few thousandths of an
  // inch, which changes its small moments in the fifth digit.
  const std::vector<std::string> us_points = test::Plot_Records(us.plot, "Line 5acd");
  const std::vector<std::string> si_points = test::Plot_Records(si.plot, "Line 5acd");
  ASSERT_EQ(us_points.size(), 600u);
  ASSERT_EQ(si_points.size(), 600u);
  const double m = 0.0254, kn = 4.4482216152605;
  const double scale[] = {kn * m, kn * m * m, 1 / m};
  for (std::size_t i = 0; i < us_points.size(); ++i) {
    const std::vector<double> a = test::Plot_Reals(us_points[i], 3), b = test::Plot_Reals(si_points[i], 3);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(b[k] / (a[k] * scale[k]), 1.0, 1e-4) << "point " << i << ", value " << k;
  }
}

TEST_F(NeutralAxis, SiSectionFindsTheSameDepthsInMetres) {
  test::Reinforced_Rectangle(Section());
  test::Prepare_Section();
  test::Set_Thrusts({-50});
  Compute_Moment_Curvature(1);
  ASSERT_FALSE(Failed());
  const int32_t points = c.i_Sec_Num_Points(1);
  std::vector<double> us_depth, us_moment;
  for (int32_t i = 1; i <= points; ++i) {
    us_depth.push_back(c.rd_Sec_NA_Depth(i, 1));
    us_moment.push_back(c.rd_Sec_Moment(i, 1));
  }

  test::Reset_Section_Model(2);
  PileSection& s = Section();
  test::Reinforced_Rectangle(s);
  const double m = 0.0254, kpa = kKpaPerKsi;
  s.rd_Section_Depth *= m;
  s.rd_Section_Width *= m;
  s.rd_Section_Diameter *= m;
  s.rd_Concrete_fc = 4 * kpa;
  s.rd_Rebar_Fy = 60 * kpa;
  s.rd_Steel_E = 29000 * kpa;
  for (int32_t i = 1; i <= 3; ++i) {
    s.rd_Bar_X(i) *= m;
    s.rd_Bar_Y(i) *= m;
    s.rd_Bar_Diameter(i) *= m;
    s.rd_Bar_Area(i) *= m * m;
  }
  test::Prepare_Section();
  const double kn_per_kip = 4.4482216152605;
  test::Set_Thrusts({-50 * kn_per_kip});
  Compute_Moment_Curvature(1);
  ASSERT_FALSE(Failed());
  ASSERT_EQ(c.i_Sec_Num_Points(1), points);
  for (int32_t i = 1; i <= points; ++i) {
    EXPECT_NEAR(c.rd_Sec_NA_Depth(i, 1), us_depth[i - 1] * m, 5.08e-8) << "step " << i;
    EXPECT_NEAR(c.rd_Sec_Moment(i, 1) / (us_moment[i - 1] * kn_per_kip * m), 1.0, 1e-6) << "step " << i;
  }
}

}  // namespace
}  // namespace tarno
