// What the buckling trials carry besides their thrusts, decided in one place: the head
// loading of the block as a load type, the distributed-load profile and the soil
// movement for each run kind, and whole runs in which the END line's check and the
// trials read the same decision (the profile of the last load case).
#include "input/buckling_controls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/analysis_controls.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

TEST(BucklingTrialLoads, TheHeadLoadingTheProfileAndTheSoilMovementOfEachRunKind) {
  struct Options {
    bool lrfd, one, all, soil_one, soil_all;
    int32_t load_cases;
  };
  struct Case {
    const char* what;
    int32_t fixity;
    double shear, second;
    Options options;
    int32_t load_type;
    bool head_loaded;
    int32_t profile;
    bool soil_movement;
  };
  constexpr int32_t kNone = kNoDistributedProfile;
  const std::vector<Case> cases = {
      {"a free head with a moment alone", 0, 0, 5e5, {false, false, false, false, false, 2}, 1, true, kNone, false},
      {"a fixed head with a slope alone", 1, 0, 0.01, {false, false, false, false, false, 2}, 2, true, kNone, false},
      {"a rotational restraint, which does not load the head", 2, 0, 1e9, {false, false, false, false, false, 2}, 3,
       false, kNone, false},
      {"the common profile", 0, 100, 0, {false, true, false, true, false, 3}, 1, true, 0, true},
      {"the last load case's profile", 0, 100, 0, {false, false, true, false, true, 3}, 1, true, 3, false},
      {"no load case to take a profile from", 0, 100, 0, {false, false, true, false, false, 0}, 1, true, kNone,
       false},
      {"an LRFD run, whose trials carry no distributed load", 0, 100, 0, {true, true, false, true, false, 4}, 1, true,
       kNone, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BucklingControl& b = g_BucklingControl;
    b.Clear();
    b.i_Buckling_Fixity = c.fixity;
    b.rd_Buckling_Head_Shear_Input = c.shear;
    b.rd_Buckling_Head_Moment_Input = c.fixity == 0 ? c.second : 7;  // the values of other fixities
    b.rd_Buckling_Head_Slope_Input = c.fixity == 1 ? c.second : 7;    // are not the trials'
    b.rd_Buckling_Head_Rot_Stiffness_Input = c.fixity == 2 ? c.second : 7;
    AnalysisOptions& o = g_Options;
    o.b_UseLRFD = c.options.lrfd;
    o.b_UseDistributedLoading_One = c.options.one;
    o.b_UseDistributedLoading_All = c.options.all;
    o.b_UseSoilMovement_One = c.options.soil_one;
    o.b_UseSoilMovement_All = c.options.soil_all;
    g_LoadCases.i_Number_of_Load_Cases = c.options.load_cases;
    const BucklingTrialLoads loads = Buckling_Trial_Loads();
    EXPECT_EQ(loads.load_type, c.load_type);
    EXPECT_EQ(loads.head_shear, c.shear);
    EXPECT_EQ(loads.head_second, c.second);
    EXPECT_EQ(loads.head_loaded, c.head_loaded);
    EXPECT_EQ(loads.distributed_profile, c.profile);
    EXPECT_EQ(loads.soil_movement, c.soil_movement);
  }
}

// The pier pile of the distributed-load example with two load cases, each with a profile
// of its own (UseDistributedLoading ALL), and buckling trials without a head load: the
// trials carry the profile of the last case. Where only the first case's profile loads
// the pile the END line stops the run; where the last case's does, the trials deflect.
TEST(BucklingTrialLoads, TheEndCheckAndTheTrialsReadTheLastLoadCasesProfile) {
  std::string example = test::Read_File(std::string(TARNO_EXAMPLES_DIR) + "/pipe-pile-distributed-load.inp");
  const auto replace = [&example](const std::string& from, const std::string& to) {
    const std::size_t at = example.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    example.replace(at, from.size(), to);
  };
  replace("UseDistributedLoading ONE", "UseDistributedLoading ALL");
  replace("ComputePileBuckling NO", "ComputePileBuckling YES");
  const std::string loading = "LOADING\n1\n1 1 5000.0 0.0 150000.0 1\n2\n1 0.0 60.0\n2 15.0 30.0\n";
  const std::string trials = "PILE BUCKLING ANALYSIS DATA\n0\n5\n0.0\n0.0\n0.0\n0.0\n1000000.0\n";
  const std::string current = "2\n1 0.0 60.0\n2 15.0 30.0\n";
  const std::string still = "2\n1 0.0 0.0\n2 15.0 0.0\n";
  const auto with_profiles = [&](const std::string& first, const std::string& second) {
    std::string text = example;
    const std::size_t at = text.find(loading);
    EXPECT_NE(at, std::string::npos);
    text.replace(at, loading.size(),
                 "LOADING\n2\n1 1 5000.0 0.0 150000.0 1\n2 1 5000.0 0.0 150000.0 1\n" + first + second + trials);
    return text;
  };
  const test::RunResult first_only = test::EngineRun(test::RunScope::Whole).Run(with_profiles(current, still));
  EXPECT_EQ(first_only.code, 192);
  EXPECT_NE(std::find(first_only.report.begin(), first_only.report.end(),
                      "Problem:  The PILE BUCKLING ANALYSIS DATA block gives its trials no lateral load"),
            first_only.report.end());

  const test::RunResult last_only = test::EngineRun(test::RunScope::Whole).Run(with_profiles(still, current));
  ASSERT_LE(last_only.code, 0);
  const std::vector<std::string> rows = test::Plot_Records(last_only.plot, "Line 18:");
  ASSERT_EQ(rows.size(), 5u);
  for (const std::string& row : rows) EXPECT_GT(std::fabs(test::Plot_Reals(row, 2)[1]), 1e-3) << row;
}

}  // namespace
}  // namespace tarno
