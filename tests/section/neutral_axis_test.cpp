#include "section/neutral_axis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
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

// A 24 in square column of 4 ksi concrete with ten bars of 1 in and 0.79 sq. in. on all
// four faces, 2.5 in from them: four along the top, four along the bottom and one in
// the middle of each side. Its tensile capacity is -10 x 0.79 x 60 = -474 kips.
void Column_With_Bars_On_All_Faces(PileSection& s) {
  test::Rectangular_Pile(s, 24, 24);
  s.rd_Section_Diameter = 24;
  s.rd_Rebar_Fy = 60000;
  s.rd_Steel_E = 29e6;
  const double x[] = {-9.5, -3.1667, 3.1667, 9.5, -9.5, 9.5, -9.5, -3.1667, 3.1667, 9.5};
  const double y[] = {9.5, 9.5, 9.5, 9.5, 0, 0, -9.5, -9.5, -9.5, -9.5};
  s.i_Number_of_Bars = 10;
  for (int32_t i = 1; i <= 10; ++i) {
    s.rd_Bar_X(i) = x[i - 1];
    s.rd_Bar_Y(i) = y[i - 1];
    s.rd_Bar_Diameter(i) = 1.0;
    s.rd_Bar_Area(i) = 0.79;
  }
}

class NeutralAxisCurves : public NeutralAxis {
 protected:
  // The curve of section 1 at the one thrust given.
  void Compute_Curve(double thrust) {
    test::Set_Thrusts({thrust});
    Compute_Moment_Curvature(1);
  }
  // The axial force at the depth stored for step i of the curve just computed.
  double Force_At_Step(int32_t i) {
    c.i_Thrust_Index = 1;
    c.i_Curvature_Step = i;
    return Force_At(c.rd_Sec_NA_Depth(i, 1));
  }
};

// Thrusts a millionth to a half inside the tensile and the compressive capacity: near
// the tensile one every bar yields under the Newton steps and the force turns flat; near
// the compressive one the bent section soon cannot carry the thrust any more.
TEST_F(NeutralAxisCurves, EveryThrustBetweenTheCapacitiesGetsACurveBalancedAtEveryStep) {
  struct Family {
    std::string name;
    std::function<void(PileSection&)> build;
  };
  const std::vector<Family> families = {
      {"column with bars on all faces", Column_With_Bars_On_All_Faces},
      {"drilled shaft", test::Reinforced_Shaft},
      {"steel pipe", test::Steel_Pipe},
      {"prestressed square pile", [](PileSection& s) { test::Prestressed_Square_Pile(s); }},
  };
  for (const Family& f : families) {
    test::Reset_Section_Model(1);
    f.build(Section());
    test::Prepare_Section();
    Compute_Curve(0);  // the set-up of a prestressed section computes its capacities
    const double pc = g_Capacities.rd_Nom_Axial_Capacity;
    const double pt = g_Capacities.rd_Nom_Tensile_Capacity;
    ASSERT_LT(pt, 0) << f.name;
    for (const double inside : {1e-6, 1e-4, 1e-2, 0.5}) {
      for (const double capacity : {pt, pc}) {
        const double thrust = capacity * (1 - inside);
        SCOPED_TRACE(f.name + ", thrust " + std::to_string(thrust));
        Compute_Curve(thrust);
        ASSERT_EQ(i_Error_Number, 0);
        const int32_t points = c.i_Sec_Num_Points(1);
        ASSERT_GE(points, 1);  // a prestressed curve ends where its neutral axis leaves the section
        const double tolerance = fn_Neutral_Axis_Force_Tolerance(thrust);
        for (int32_t i = 1; i <= points; ++i) EXPECT_NEAR(Force_At_Step(i), thrust, tolerance) << "step " << i;
      }
    }
  }
}

TEST_F(NeutralAxisCurves, FlatForceOfYieldedBarsIsLeftForTheBracketOfTheRoot) {
  // At -473.9 kips the first Newton step from mid-depth yields every bar: the force is
  // -474 kips and flat there. The root lies where the top bars are just elastic, some
  // 1650 in above the section at the first curvature.
  Column_With_Bars_On_All_Faces(Section());
  test::Prepare_Section();
  ASSERT_NEAR(g_Capacities.rd_Nom_Tensile_Capacity, -474.0, 1e-9);
  Compute_Curve(-473.9);
  ASSERT_EQ(i_Error_Number, 0);
  EXPECT_EQ(c.i_Sec_Num_Points(1), 150);
  // The top bars, 2.5 in below the edge, carry their yield force less 0.1 kips: their
  // strain is (60 - 0.1 / 3.16) / 29000 (within a hundredth of an inch of depth for
  // the slices' share of the bars' area).
  const double phi = c.rd_Sec_Curvature(1, 1);
  const double top_strain = (60.0 - 0.1 / 3.16) / 29000.0;
  EXPECT_NEAR(c.rd_Sec_NA_Depth(1, 1), 2.5 - top_strain / phi, 0.01);
  EXPECT_GT(c.rd_Sec_Moment(1, 1), 0);
  EXPECT_EQ(c.c_Sec_Msg_Yield(1, 1), 'Y');  // the middle and the bottom bars have yielded
}

TEST_F(NeutralAxisCurves, ACurveEndsWhereTheBentSectionCannotCarryItsThrust) {
  // A tenth of a percent below its compressive capacity, the largest force of a shaft
  // with eight bars falls below the thrust as the curvature grows, before its edge
  // reaches the crushing strain.
  test::Reinforced_Shaft(Section());
  test::Place_Bars_On_Circle(Section(), 8, 14.5, 1.0, 0.79);
  test::Prepare_Section();
  const double thrust = 0.999 * g_Capacities.rd_Nom_Axial_Capacity;
  Compute_Curve(thrust);
  ASSERT_EQ(i_Error_Number, 0);
  const int32_t points = c.i_Sec_Num_Points(1);
  ASSERT_LT(points, 150);
  EXPECT_LT(c.rd_Sec_Comp_Strain(points, 1), 0.0038);
  EXPECT_GT(c.rd_Sec_Moment(points, 1), 0);
  // At the next curvature no depth from far above the section to far below it carries
  // the thrust.
  const double increment = c.rd_Sec_Curvature(points, 1) - c.rd_Sec_Curvature(points - 1, 1);
  c.rd_Sec_Curvature(points + 1, 1) = c.rd_Sec_Curvature(points, 1) + increment;
  c.i_Curvature_Step = points + 1;
  double largest = -std::numeric_limits<double>::infinity();
  for (double depth = -360; depth <= 3600; depth += 0.05) largest = std::fmax(largest, Force_At(depth));
  EXPECT_LT(largest, thrust);
}

std::string Num(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", v);
  return text;
}

// The column with bars on all faces in a bending-properties-only run under four tensile
// thrusts near its capacity of -474 kips, in US customary or SI input of the same values.
std::string Column_Input(bool si) {
  const double in = si ? 25.4 : 1.0, ksi = si ? kKpaPerKsi : 1000.0, kip = si ? 4.4482216152605 : 1000.0;
  std::string text = std::string("TARNOV8\nOPTIONS\nUnits ") + (si ? "SI" : "USCS") +
                     "\nComputeEIOnly YES\nEND OPTIONS\nTITLE\nColumn with bars on all faces\n-\n-\n-\n-\n"
                     "SECTIONS\n1\n1\n0\n" +
                     Num(si ? 20 * 0.3048 : 20.0) + "\n0.0\n" + Num(24 * in) + "\n" + Num(24 * in) + "\n" +
                     Num(4 * ksi) + "\n" + Num(0.75 * in) +
                     "\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
                     "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n" +
                     Num(60 * ksi) + "\n" + Num(29000 * ksi) + "\n10\n";
  const double x[] = {-9.5, -3.1667, 3.1667, 9.5, -9.5, 9.5, -9.5, -3.1667, 3.1667, 9.5};
  const double y[] = {9.5, 9.5, 9.5, 9.5, 0, 0, -9.5, -9.5, -9.5, -9.5};
  for (int i = 0; i < 10; ++i)
    text += std::to_string(i + 1) + " 8 " + Num(in) + " " + Num(0.79 * in * in) + " " + Num(x[i] * in) + " " +
            Num(y[i] * in) + "\n";
  text += "AXIAL THRUST LOADS\n4\n";
  const double thrusts[] = {-473.9, -473.0, -470.0, -465.0};
  for (int j = 0; j < 4; ++j) text += std::to_string(j + 1) + " " + Num(thrusts[j] * kip) + "\n";
  return text + "END\n";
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
