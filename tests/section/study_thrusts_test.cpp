// The studies' thrusts in the run's thrust list: the even thinning of the buckling
// trials, the merge into the list with each entry's origin, the axial range of pile
// section 1 that ends the trials, the room left in the list, and the curve indices of
// the LRFD combinations that move with their thrusts.

#include "section/study_thrusts.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/analysis_controls.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/lrfd.h"
#include "model/lrfd_factored_loads.h"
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
  // (thrust in kips, origin bits) of every entry.
  static std::vector<std::pair<double, int32_t>> Entries() {
    std::vector<std::pair<double, int32_t>> entries;
    const UniqueAxialThrusts& list = g_AxialThrusts;
    for (int32_t j = 1; j <= list.i_Number_of_Unique_Axial_Thrusts; ++j)
      entries.emplace_back(list.rd_Unique_Axial_Thrust(j), list.i_Added_By_Study(j));
    return entries;
  }
};

TEST_F(StudyThrusts, ThinningKeepsTheFirstAndTheLastAndSpreadsTheRestEvenly) {
  struct Case {
    int32_t count, keep;
    std::vector<int32_t> picked;
  };
  const std::vector<Case> cases = {
      {10, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {101, 20, {1, 6, 12, 17, 22, 27, 33, 38, 43, 48, 54, 59, 64, 69, 75, 80, 85, 90, 96, 101}},
      {21, 3, {1, 11, 21}},
      {2, 2, {1, 2}},
      {7, 1, {1}},
  };
  for (const Case& c : cases) {
    std::vector<int32_t> picked(static_cast<std::size_t>(c.keep));
    Thin_Evenly(c.count, c.keep, picked.data());
    EXPECT_EQ(picked, c.picked) << c.count << " thinned to " << c.keep;
  }
}

TEST_F(StudyThrusts, EachStudyThrustJoinsTheListOnceBesideTheLoadCases) {
  // Load cases at 0 and 100 kips; a push-over at 250 kips; five trials up to 400 kips:
  // 0 (a load case's), 100 (a load case's), 200, 300 and 400.
  List({0, 100});
  Pushover(250e3);
  Buckling(5, 400e3);
  Add_Study_Thrusts();
  const std::vector<std::pair<double, int32_t>> expected = {
      {0, kThrustOfLoadCases}, {100, kThrustOfLoadCases}, {200, kThrustOfBuckling}, {250, kThrustOfPushover},
      {300, kThrustOfBuckling}, {400, kThrustOfBuckling}};
  EXPECT_EQ(Entries(), expected);
  EXPECT_EQ(g_AxialThrusts.i_Number_of_Study_Thrusts, 4);

  // A push-over on a trial's thrust is one entry of both studies.
  List({0});
  Pushover(200e3);
  Add_Study_Thrusts();
  const std::vector<std::pair<double, int32_t>> shared = {
      {0, kThrustOfLoadCases}, {100, kThrustOfBuckling}, {200, kThrustOfPushover | kThrustOfBuckling},
      {300, kThrustOfBuckling}, {400, kThrustOfBuckling}};
  EXPECT_EQ(Entries(), shared);
}

TEST_F(StudyThrusts, TrialsFromTheFirstOutsidePileSection1sRangeDoNotJoin) {
  // The capacity of 1000 kips lowers the maximum of 2000 kips: the last trial lies on the
  // capacity, not strictly within it.
  List({100});
  Buckling(5, 2000e3);
  EXPECT_EQ(fn_Buckling_Cap(), 1000e3);
  EXPECT_EQ(fn_Buckling_Maximum_Compression(), 1000e3);
  Add_Study_Thrusts();
  const std::vector<std::pair<double, int32_t>> expected = {
      {0, kThrustOfBuckling}, {100, kThrustOfLoadCases}, {250, kThrustOfBuckling}, {500, kThrustOfBuckling},
      {750, kThrustOfBuckling}};
  EXPECT_EQ(Entries(), expected);
  EXPECT_TRUE(fn_Within_Axial_Ranges(999.9e3, 1));
  EXPECT_FALSE(fn_Within_Axial_Ranges(1000e3, 1));
  EXPECT_FALSE(fn_Within_Axial_Ranges(-1000e3, 1));
}

TEST_F(StudyThrusts, TheTrialsAreThinnedToTwentyAndToTheRoomLeft) {
  Buckling(101, 500e3);  // trials every 5 kips
  List({1});
  Add_Study_Thrusts();
  ASSERT_EQ(g_AxialThrusts.i_Number_of_Study_Thrusts, kMaxBucklingThrustsInList);
  EXPECT_EQ(g_AxialThrusts.rd_Unique_Axial_Thrust(1), 0.0);  // the first trial, below the load case
  EXPECT_EQ(g_AxialThrusts.rd_Unique_Axial_Thrust(21), 500.0);

  // 95 load cases leave room for five entries: five trials, the first and the last kept.
  UniqueAxialThrusts& list = g_AxialThrusts;
  list.Clear();
  for (int32_t j = 1; j <= 95; ++j) list.rd_Unique_Axial_Thrust(j) = -1000 + j;
  list.i_Number_of_Unique_Axial_Thrusts = 95;
  Add_Study_Thrusts();
  EXPECT_EQ(list.i_Number_of_Unique_Axial_Thrusts, kMaxUniqueThrusts);
  EXPECT_EQ(list.i_Number_of_Study_Thrusts, 5);
  const std::vector<double> kept = {0, 125, 250, 375, 500};
  for (int32_t m = 0; m < 5; ++m) EXPECT_EQ(list.rd_Unique_Axial_Thrust(96 + m), kept[static_cast<std::size_t>(m)]);
}

TEST_F(StudyThrusts, OnlyPilesWithComputedCurvesAndNoInputCurvesTakeThem) {
  const struct {
    std::vector<int32_t> types;
    bool own;
  } cases[] = {{{kSteelPipe}, true},
               {{kElastic, kDrilledShaft}, true},
               {{kElastic}, false},
               {{kElasticPlastic}, false},
               {{kSteelPipe, kUserBendingCurves}, false}};
  Pushover(0);
  for (const auto& c : cases) {
    g_Pile.i_Number_of_Sections = static_cast<int32_t>(c.types.size());
    for (std::size_t s = 0; s < c.types.size(); ++s) g_Sections(static_cast<int32_t>(s + 1)).i_Section_Type = c.types[s];
    EXPECT_EQ(fn_Studies_Take_Own_Thrusts(), c.own) << c.types.size() << " sections, first of type " << c.types[0];
    List({100});
    Add_Study_Thrusts();
    EXPECT_EQ(g_AxialThrusts.i_Number_of_Unique_Axial_Thrusts, c.own ? 2 : 1);
  }
  g_Pile.i_Number_of_Sections = 1;
  g_Sections(1).i_Section_Type = kSteelPipe;
  g_Options.i_Analysis_Type = g_Run.i_Analysis_EI_Only;
  EXPECT_FALSE(fn_Studies_Take_Own_Thrusts());
}

TEST_F(StudyThrusts, LrfdCombinationsKeepTheCurvesOfTheirThrusts) {
  g_Options.b_UseLRFD = true;
  LrfdFactoredLoads& f = g_LrfdFactoredLoads;
  g_LrfdCombinations.i_Number_of_LRFD_Combinations = 3;
  List({50, 300});  // the factored thrusts, as the LRFD echo hands them over
  f.rd_LRFD_Sorted_Axial_Thrust.fill(0);
  f.rd_LRFD_Sorted_Axial_Thrust(1) = 50;
  f.rd_LRFD_Sorted_Axial_Thrust(2) = 300;
  f.i_Number_of_LRFD_Unique_Thrusts = 2;
  f.i_LRFD_Thrust_Index(1) = 2;
  f.i_LRFD_Thrust_Index(2) = 1;
  f.i_LRFD_Thrust_Index(3) = 2;
  Pushover(100e3);
  Buckling(2, 400e3);
  Add_Study_Thrusts();
  // 0 (trial), 50, 100 (push-over), 300, 400 (trial)
  ASSERT_EQ(f.i_Number_of_LRFD_Unique_Thrusts, 5);
  for (int32_t j = 1; j <= 5; ++j) EXPECT_EQ(f.rd_LRFD_Sorted_Axial_Thrust(j), g_AxialThrusts.rd_Unique_Axial_Thrust(j));
  EXPECT_EQ(f.i_LRFD_Thrust_Index(1), 4);
  EXPECT_EQ(f.i_LRFD_Thrust_Index(2), 2);
  EXPECT_EQ(f.i_LRFD_Thrust_Index(3), 4);
  Hand_Over_Section_Thrusts();
  EXPECT_EQ(g_SectionWork.i_Section_Thrust_Count, 5);
  EXPECT_EQ(g_SectionWork.rd_Section_Thrust_List(3), 100.0);
}

}  // namespace
}  // namespace tarno
