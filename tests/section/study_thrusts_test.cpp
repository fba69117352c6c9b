// The run's curve list: the studies' thrusts merged beside the load cases' with each load
// case's curve and each curve's load entry, every buckling trial with a curve of its own,
// the axial range of pile section 1 that ends the trials, the curves of the LRFD
// combinations' thrusts, and the thrusts each section is handed.

#include "section/study_thrusts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/analysis_controls.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/lrfd.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "model/section_working_set.h"
#include "section/section_test_support.h"

namespace tarno {
namespace {

class StudyThrusts : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Reset_Section_Model(1);  // US customary: the list in kips, the studies in pounds
    g_Sections(1).i_Section_Type = kSteelPipe;
    g_Sections(1).rd_Nom_Axial_Capacity_Sec = 1000e3;
    g_Sections(1).rd_Nom_Tensile_Capacity_Sec = -1000e3;
  }
  void TearDown() override {
    g_Options.b_ComputePushover = false;
    g_Options.b_ComputePileBuckling = false;
    g_Options.b_UseLRFD = false;
    g_PushoverControl.Clear();
    g_BucklingControl.Clear();
    g_LrfdCombinations.i_Number_of_LRFD_Combinations = 0;
  }
  static void List(std::initializer_list<double> kips) {
    UniqueAxialThrusts& list = g_AxialThrusts;
    list.Clear();
    for (double t : kips) list.rd_Unique_Axial_Thrust(++list.i_Number_of_Unique_Axial_Thrusts) = t;
  }
  static void Pushover(double pounds) {
    g_Options.b_ComputePushover = true;
    g_PushoverControl.i_PO_Num_Points = 3;
    g_PushoverControl.rd_PO_Axial_Thrust = pounds;
  }
  static void Buckling(int32_t n, double max_pounds) {
    g_Options.b_ComputePileBuckling = true;
    g_BucklingControl.i_Buckling_Num_Loads = n;
    g_BucklingControl.rd_Buckling_Max_Compression = max_pounds;
  }
  // Every curve's thrust in kips with what it belongs to: 'L' a load case's thrust, 'P'
  // the push-over's alone, 'B' a buckling trial's alone.
  static std::vector<std::pair<double, char>> Curves() {
    std::vector<std::pair<double, char>> curves;
    const CurveThrusts& c = g_CurveThrusts;
    for (int32_t j = 1; j <= c.i_Number_of_Curve_Thrusts; ++j)
      curves.emplace_back(c.rd_Curve_Thrust(j), c.Load_Entry(j) > 0 ? 'L' : j == c.i_Pushover_Curve ? 'P' : 'B');
    return curves;
  }
  // Every load case's entry reads the curve of its own thrust, and that curve names the
  // entry; every other curve names none.
  static void Expect_Load_Cases_On_Their_Curves() {
    const UniqueAxialThrusts& load = g_AxialThrusts;
    const CurveThrusts& c = g_CurveThrusts;
    EXPECT_EQ(c.i_Number_of_Load_Thrusts, load.i_Number_of_Unique_Axial_Thrusts);
    EXPECT_EQ(c.i_Number_of_Study_Thrusts, c.i_Number_of_Curve_Thrusts - c.i_Number_of_Load_Thrusts);
    int32_t named = 0;
    for (int32_t i = 1; i <= load.i_Number_of_Unique_Axial_Thrusts; ++i) {
      const int32_t j = c.i_Curve_of_Load_Thrust(i);
      EXPECT_EQ(c.rd_Curve_Thrust(j), load.rd_Unique_Axial_Thrust(i)) << "load case thrust entry " << i;
      EXPECT_EQ(c.Load_Entry(j), i) << "curve " << j;
    }
    for (int32_t j = 1; j <= c.i_Number_of_Curve_Thrusts; ++j) named += c.Load_Entry(j) > 0 ? 1 : 0;
    EXPECT_EQ(named, load.i_Number_of_Unique_Axial_Thrusts);
  }
};

TEST_F(StudyThrusts, EachStudyThrustJoinsTheCurvesOnceBesideTheLoadCases) {
  // Load cases at 0 and 100 kips; a push-over at 250 kips; five trials up to 400 kips:
  // 0 (a load case's), 100 (a load case's), 200, 300 and 400.
  List({0, 100});
  Pushover(250e3);
  Buckling(5, 400e3);
  Make_Curve_List();
  const std::vector<std::pair<double, char>> expected = {{0, 'L'},   {100, 'L'}, {200, 'B'},
                                                         {250, 'P'}, {300, 'B'}, {400, 'B'}};
  EXPECT_EQ(Curves(), expected);
  EXPECT_EQ(g_CurveThrusts.i_Number_of_Study_Thrusts, 4);
  EXPECT_EQ(g_CurveThrusts.i_Pushover_Curve, 4);
  Expect_Load_Cases_On_Their_Curves();
  // The load cases' list is the input's.
  EXPECT_EQ(g_AxialThrusts.i_Number_of_Unique_Axial_Thrusts, 2);
  EXPECT_EQ(g_AxialThrusts.rd_Unique_Axial_Thrust(2), 100.0);

  // A push-over on a trial's thrust shares its curve; on a load case's, the load case's.
  List({0});
  Pushover(200e3);
  Make_Curve_List();
  const std::vector<std::pair<double, char>> shared = {{0, 'L'}, {100, 'B'}, {200, 'P'}, {300, 'B'}, {400, 'B'}};
  EXPECT_EQ(Curves(), shared);
  List({0, 100});
  Pushover(100e3);
  Make_Curve_List();
  EXPECT_EQ(g_CurveThrusts.i_Pushover_Curve, 2);
  EXPECT_EQ(g_CurveThrusts.i_Number_of_Study_Thrusts, 3);  // 200, 300, 400
}

TEST_F(StudyThrusts, TrialsFromTheFirstOutsidePileSection1sRangeDoNotJoin) {
  // The capacity of 1000 kips lowers the maximum of 2000 kips: the last trial lies on the
  // capacity, not strictly within it.
  List({100});
  Buckling(5, 2000e3);
  EXPECT_EQ(fn_Buckling_Cap(), 1000e3);
  EXPECT_EQ(fn_Buckling_Maximum_Compression(), 1000e3);
  Make_Curve_List();
  const std::vector<std::pair<double, char>> expected = {{0, 'B'}, {100, 'L'}, {250, 'B'}, {500, 'B'}, {750, 'B'}};
  EXPECT_EQ(Curves(), expected);
  Expect_Load_Cases_On_Their_Curves();
  EXPECT_TRUE(fn_Within_Axial_Ranges(999.9e3, 1));
  EXPECT_FALSE(fn_Within_Axial_Ranges(1000e3, 1));
  // The tensile capacity itself is within the range, as it is for a load case's thrust.
  EXPECT_TRUE(fn_Within_Axial_Ranges(-1000e3, 1));
  EXPECT_FALSE(fn_Within_Axial_Ranges(-1000.1e3, 1));
}

TEST_F(StudyThrusts, EveryTrialHasACurveHoweverManyThrustsTheLoadCasesTake) {
  Buckling(101, 500e3);  // trials every 5 kips
  Pushover(2.5e3);
  for (const int32_t load_thrusts : {1, 99, 100}) {
    SCOPED_TRACE(load_thrusts);
    UniqueAxialThrusts& list = g_AxialThrusts;
    list.Clear();
    for (int32_t i = 1; i <= load_thrusts; ++i) list.rd_Unique_Axial_Thrust(i) = -1001.5 + i;
    list.i_Number_of_Unique_Axial_Thrusts = load_thrusts;
    Make_Curve_List();
    const CurveThrusts& c = g_CurveThrusts;
    EXPECT_EQ(c.i_Number_of_Study_Thrusts, 1 + 101);
    EXPECT_EQ(c.i_Number_of_Curve_Thrusts, load_thrusts + 1 + 101);
    EXPECT_EQ(c.rd_Curve_Thrust(load_thrusts + 1), 0.0);  // the first trial
    EXPECT_EQ(c.rd_Curve_Thrust(load_thrusts + 2), 2.5);  // the push-over
    EXPECT_EQ(c.rd_Curve_Thrust(load_thrusts + 3), 5.0);  // the second trial
    EXPECT_EQ(c.rd_Curve_Thrust(c.i_Number_of_Curve_Thrusts), 500.0);  // the last trial
    EXPECT_EQ(c.i_Pushover_Curve, load_thrusts + 2);
    EXPECT_EQ(list.i_Number_of_Unique_Axial_Thrusts, load_thrusts);
    Expect_Load_Cases_On_Their_Curves();
  }
  // The longest list of all: a hundred load cases between the trials' thrusts and a
  // push-over on none of them.
  UniqueAxialThrusts& list = g_AxialThrusts;
  for (int32_t i = 1; i <= 100; ++i) list.rd_Unique_Axial_Thrust(i) = 5.0 * i - 2.0;
  list.i_Number_of_Unique_Axial_Thrusts = 100;
  Make_Curve_List();
  EXPECT_EQ(g_CurveThrusts.i_Number_of_Curve_Thrusts, kMaxCurveThrusts);
  for (int32_t j = 2; j <= kMaxCurveThrusts; ++j)
    EXPECT_LT(g_CurveThrusts.rd_Curve_Thrust(j - 1), g_CurveThrusts.rd_Curve_Thrust(j)) << j;
  Expect_Load_Cases_On_Their_Curves();
}

// A pile with a computed section takes the studies' thrusts, beside a section of input
// curves too; the load cases' thrusts stay the input's, each with its curve behind the
// push-over's, and the input curves keep thrusts of their own beside the list.
TEST_F(StudyThrusts, OnlyPilesWithComputedCurvesTakeThem) {
  const struct {
    std::vector<int32_t> types;
    bool own;
  } cases[] = {{{kSteelPipe}, true},
               {{kElastic, kDrilledShaft}, true},
               {{kElastic}, false},
               {{kElasticPlastic}, false},
               {{kUserBendingCurves}, false},
               {{kSteelPipe, kUserBendingCurves}, true},
               {{kUserBendingCurves, kSteelPipe}, true}};
  Pushover(0);
  for (const auto& c : cases) {
    g_Pile.i_Number_of_Sections = static_cast<int32_t>(c.types.size());
    bool input_curves = false;
    for (std::size_t s = 0; s < c.types.size(); ++s) {
      PileSection& sec = g_Sections(static_cast<int32_t>(s + 1));
      sec.i_Section_Type = c.types[s];
      sec.i_Input_Num_Thrusts = 2;  // pounds: the list's 0 and 50 kips
      sec.rd_Input_Thrust(1) = 0;
      sec.rd_Input_Thrust(2) = 50e3;
      input_curves = input_curves || c.types[s] == kUserBendingCurves;
    }
    const std::string pile = std::to_string(c.types.size()) + " sections, first of type " + std::to_string(c.types[0]);
    EXPECT_EQ(fn_Studies_Take_Own_Thrusts(), c.own) << pile;
    List({100});
    Make_Curve_List();
    const CurveThrusts& list = g_CurveThrusts;
    EXPECT_EQ(list.i_Number_of_Curve_Thrusts, c.own ? 2 : 1) << pile;
    EXPECT_EQ(g_AxialThrusts.i_Number_of_Unique_Axial_Thrusts, 1) << pile;
    EXPECT_EQ(list.i_Curve_of_Load_Thrust(1), c.own ? 2 : 1) << pile;
    EXPECT_EQ(list.rd_Curve_Thrust(list.i_Curve_of_Load_Thrust(1)), 100.0) << pile;
    ASSERT_EQ(list.i_Number_of_Input_Thrusts, input_curves ? 2 : 0) << pile;
    if (input_curves) {
      EXPECT_EQ(list.rd_Input_Curve_Thrust(2), 50.0) << pile;
    }
  }
  g_Pile.i_Number_of_Sections = 1;
  g_Sections(1).i_Section_Type = kSteelPipe;
  g_Options.i_Analysis_Type = g_Run.i_Analysis_EI_Only;
  EXPECT_FALSE(fn_Studies_Take_Own_Thrusts());
}

TEST_F(StudyThrusts, LrfdCombinationsKeepTheCurvesOfTheirThrusts) {
  g_Options.b_UseLRFD = true;
  g_LrfdCombinations.i_Number_of_LRFD_Combinations = 3;
  List({50, 300});  // the factored thrusts, as the LRFD echo hands them over
  Pushover(100e3);
  Buckling(2, 400e3);
  // Pile section 1 makes the list as it takes its thrusts: 0 (trial), 50, 100
  // (push-over), 300, 400 (trial); the factored thrusts' entries 1 and 2, which the
  // combinations name, read curves 2 and 4.
  g_Pile.i_Current_Section = 1;
  Hand_Over_Section_Thrusts();
  const std::vector<std::pair<double, char>> expected = {{0, 'B'}, {50, 'L'}, {100, 'P'}, {300, 'L'}, {400, 'B'}};
  EXPECT_EQ(Curves(), expected);
  EXPECT_EQ(g_CurveThrusts.i_Curve_of_Load_Thrust(1), 2);
  EXPECT_EQ(g_CurveThrusts.i_Curve_of_Load_Thrust(2), 4);
  EXPECT_EQ(g_SectionWork.i_Section_Thrust_Count, 5);
  EXPECT_EQ(g_SectionWork.rd_Section_Thrust_List(3), 100.0);
  // A later section takes the list as section 1 made it.
  List({50});
  g_Pile.i_Current_Section = 2;
  Hand_Over_Section_Thrusts();
  EXPECT_EQ(g_SectionWork.i_Section_Thrust_Count, 5);
  EXPECT_EQ(g_SectionWork.rd_Section_Thrust_List(5), 400.0);
}

TEST_F(StudyThrusts, ABendingPropertiesOnlyRunHandsEachSectionTheRunsList) {
  // The list as the sections before have left it; no curve list is made.
  g_Options.i_Analysis_Type = g_Run.i_Analysis_EI_Only;
  Pushover(100e3);
  List({-20, 10, 30});
  g_Pile.i_Current_Section = 1;
  Hand_Over_Section_Thrusts();
  EXPECT_EQ(g_SectionWork.i_Section_Thrust_Count, 3);
  EXPECT_EQ(g_SectionWork.rd_Section_Thrust_List(1), -20.0);
  EXPECT_EQ(g_SectionWork.rd_Section_Thrust_List(4), 0.0);
  EXPECT_EQ(g_CurveThrusts.i_Number_of_Curve_Thrusts, 0);
}

}  // namespace
}  // namespace tarno
