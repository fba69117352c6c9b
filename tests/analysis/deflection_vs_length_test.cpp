// The study of pile-head deflection against pile length on an elastic pile in elastic
// subgrade: every trial against the closed-form head deflection of a free finite beam on
// an elastic foundation, the rule that ends the series, the quiet ends, the report and
// the plot records.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/analysis_drivers.h"
#include "analysis/driver_harness.h"
#include "model/analysis_options.h"
#include "model/length_trials.h"
#include "model/load_case.h"
#include "model/pile_node.h"
#include "model/pile_section.h"
#include "model/run_state.h"

namespace tarno {
namespace {

constexpr double kEI = 1.0e10;
constexpr double kK = 1000;  // soil modulus of the elastic subgrade
constexpr double kShear = 10000;

// Head deflection of a free-free beam of length L on springs k under a head shear P.
double Finite_Beam_Head_Deflection(double length) {
  const double b = std::pow(kK / (4 * kEI), 0.25);
  const double bl = b * length;
  const double sh = std::sinh(bl), ch = std::cosh(bl), s = std::sin(bl), c = std::cos(bl);
  return 2 * kShear * b / kK * (sh * ch - s * c) / (sh * sh - s * s);
}

class DeflectionVsLength : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Set_Up_Driver_Pile({});
    test::Set_Load_Case(1, kShearAndMoment, kShear, 0);
    g_LoadCases.b_Compute_Top_y_vs_Length(1) = true;
  }
  test::RunFileCapture files_;
};

TEST_F(DeflectionVsLength, EveryTrialMatchesTheFiniteBeamAndTheHeadDeflectionGrowsAsThePileShortens) {
  g_Options.b_PrintSummaryOnly = true;
  Run_Deflection_vs_Pile_Length(1);
  ASSERT_EQ(i_Error_Number, 0);
  const LengthTrial& t = g_LengthTrials;
  // 100 % down to 10 %: the 20th length, (1 - 0.05 x 19) L, lies just below 5 % of L in
  // double precision.
  ASSERT_EQ(t.i_LT_Num_Points(1), 19);
  for (int32_t s = 1; s <= 19; ++s) {
    const double length = (1.0 - 0.05 * (s - 1)) * 1200;
    EXPECT_DOUBLE_EQ(t.rd_LT_Pile_Length(s), length);
    // The scheme's error of a short free beam is about -1.5 / N^2, of a long one -0.57 %
    // at 100 increments.
    EXPECT_NEAR(t.rd_LT_Head_Deflection(s) / Finite_Beam_Head_Deflection(length), 1.0, 0.008) << "trial " << s;
    if (s > 1) {
      EXPECT_GE(t.rd_LT_Head_Deflection(s), t.rd_LT_Head_Deflection(s - 1) * (1 - 1e-9));
    }
    EXPECT_NEAR(t.rd_LT_Max_Shear(s), kShear, 1e-6 * kShear);  // the head shear is the largest
    EXPECT_GT(t.rd_LT_Max_Moment(s), 0);
  }
  // Below its critical length the pile tends to a rigid body (y = 4P/(kL) = 0.333 in at
  // 10 % of the length).
  EXPECT_GT(t.rd_LT_Head_Deflection(19), 1.3 * t.rd_LT_Head_Deflection(1));
  EXPECT_NEAR(t.rd_LT_Head_Deflection(19), 4 * kShear / (kK * 120), 0.05 * 0.333);
  EXPECT_EQ(g_Pile.rd_Pile_Length, 1200);
  EXPECT_EQ(g_Nodes.rd_Increment_Length, 12);
  EXPECT_FALSE(g_Options.b_PrintSummaryOnly);
  const auto messages = files_.Messages();
  EXPECT_EQ(messages.front(), "Computing lateral response of pile for load case number 1, trial length 1");
  EXPECT_EQ(messages.back(), "Computing lateral response of pile for load case number 1, trial length 19");
}

TEST_F(DeflectionVsLength, GroundBelowTheHeadStopsTheSeriesAtFivePercentOfTheLengthBelowIt) {
  test::Set_Up_Driver_Pile({.ground = 0.32 * 1200});
  test::Set_Load_Case(1, kShearAndMoment, kShear, 0);
  Run_Deflection_vs_Pile_Length(1);
  ASSERT_EQ(i_Error_Number, 0);
  EXPECT_EQ(g_LengthTrials.i_LT_Num_Points(1), 13);  // down to 40 %, the first length >= 37 %
  EXPECT_EQ(test::Plot_Records(files_.Plot(), "Line 12:").size(), 13u);
}

TEST_F(DeflectionVsLength, APrescribedHeadDeflectionIsTheSameInEveryRow) {
  test::Set_Load_Case(1, kDeflectionAndSlope, 0.25, 0);
  Run_Deflection_vs_Pile_Length(1);
  ASSERT_EQ(g_LengthTrials.i_LT_Num_Points(1), 19);
  for (int32_t s = 1; s <= 19; ++s) EXPECT_DOUBLE_EQ(g_LengthTrials.rd_LT_Head_Deflection(s), 0.25);
}

TEST_F(DeflectionVsLength, ATrialAboveTheDeflectionLimitIsDroppedAndTheShorterTrialsStillRun) {
  // The long piles deflect 0.25 in, the shortest ones more than 0.3 in.
  g_Options.rd_MaxDeflectionLimit = 0.3;
  Run_Deflection_vs_Pile_Length(1);
  ASSERT_EQ(i_Error_Number, 0);
  const LengthTrial& t = g_LengthTrials;
  ASSERT_GT(t.i_LT_Num_Points(1), 10);
  ASSERT_LT(t.i_LT_Num_Points(1), 19);
  for (int32_t s = 1; s <= t.i_LT_Num_Points(1); ++s) EXPECT_LE(t.rd_LT_Head_Deflection(s), 0.3);
  EXPECT_EQ(files_.Messages().size(), 19u);  // all nineteen trials were solved
}

TEST_F(DeflectionVsLength, ATrialThatDoesNotConvergeEndsTheSeriesAndTheChapterSaysWhere) {
  // A resistance that the pile exceeds: the secant iteration cannot settle within the
  // tolerance, and after iteration 10 the head deflection is beyond the limit.
  test::Use_Plastic_User_Curves(0.1, 10);
  g_Options.rd_ConvergenceTolerance = 1e-20;
  g_Options.rd_MaxDeflectionLimit = 1e-6;
  Run_Deflection_vs_Pile_Length(1);
  EXPECT_EQ(i_Error_Number, 0);
  EXPECT_EQ(g_LengthTrials.i_LT_Num_Points(1), 0);
  const auto report = test::From_Line(files_.Report(), std::string(80, '-'));
  const std::vector<std::string> tail = {
      "Axial Load =              0. lbs",
      "",
      "",
      "No computations for top deflection vs. pile length were successful for this load case.",
      "",
      "Results of last two iterations:",
      "",
      "",
      "The trials ended at trial 1 of 19, at a pile length of 100.000000 ft:",
      "its pile-head deflection reached the limit of 1.0000E-06 in.",
  };
  ASSERT_EQ(report.size(), 8 + tail.size());
  for (std::size_t i = 0; i < tail.size(); ++i) EXPECT_EQ(report[8 + i], tail[i]);
  const auto plot = files_.Plot();
  ASSERT_EQ(plot.size(), 1u);
  EXPECT_EQ(plot[0].substr(0, 5), "    0");
  EXPECT_EQ(plot[0].substr(104), "Line 11b: Num. points on Ytop vs. pile length curve for load case 1");
  EXPECT_EQ(files_.Messages().size(), 1u);
}

TEST_F(DeflectionVsLength, ReportAndPlotRecordsOfTheStudy) {
  test::Set_Load_Case(1, kShearAndRotationalStiffness, kShear, 2.5e9, 1500);
  g_LoadCases.i_Number_of_Load_Cases = 3;
  test::Set_Load_Case(3, kShearAndRotationalStiffness, kShear, 2.5e9, 1500);
  Run_Deflection_vs_Pile_Length(3);
  ASSERT_EQ(i_Error_Number, 0);
  const auto report = test::From_Line(files_.Report(), "");
  const std::string rule(80, '-');
  const std::vector<std::string> head = {
      "",
      "",
      rule,
      "            Pile-head Deflection vs. Pile Length for Load Case 3",
      rule,
      "",
      "Boundary Condition Type 3, Shear and Rotational Restraint",
      "",
      "Shear      =          10000. lbs",
      "Rot. Rest. =   2.5000000E+09 in-lbs/Radian",
      "Axial Load =           1500. lbs",
      "",
      "",
      "    Pile       Pile Head       Maximum       Maximum",
      "   Length      Deflection      Moment         Shear ",
      "    feet         inches        ln-lbs          lbs ",
      "------------  ------------  ------------  ------------",
  };
  ASSERT_GE(report.size(), head.size() + 19);
  for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(report[i], head[i]) << "line " << i;
  const LengthTrial& t = g_LengthTrials;
  EXPECT_EQ(report[head.size()].substr(0, 11), "  100.00000");  // feet
  EXPECT_EQ(report[head.size()].size(), 11u + 3 * 14u);
  EXPECT_EQ(report[head.size() + 18].substr(0, 11), "   10.00000");
  EXPECT_EQ(report.size(), head.size() + 19);
  const auto plot = files_.Plot();
  ASSERT_EQ(plot.size(), 20u);
  EXPECT_EQ(plot[0].substr(0, 5), "   19");
  EXPECT_EQ(plot[0].substr(104), "Line 11a: Num. points on Ytop vs. pile length curve for load case 3");
  EXPECT_EQ(plot[1].substr(104), "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)");
  EXPECT_DOUBLE_EQ(test::Plot_Real(plot[19], 0), 120.0);  // inches
  EXPECT_NEAR(test::Plot_Real(plot[1], 1), t.rd_LT_Head_Deflection(1), 1e-7 * t.rd_LT_Head_Deflection(1));
}

}  // namespace
}  // namespace tarno
