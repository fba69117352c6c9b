// The load-case checks at END: a study that has no load case to take its axial thrust
// from, and load cases whose rows no LOADING block has filled, stop with input error 92
// before the analysis instead of failing inside it.
#include "input/check_input_at_end.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/lrfd.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using test::EngineRun;
using test::RunScope;
using Lines = std::vector<std::string>;

// A 100 ft elastic pile in an elastic subgrade; the options switch the study on.
std::string Elastic_Pile_Input(const std::string& options, const std::string& blocks) {
  return "TARNOV8\nTITLE\nend checks\n\n\n\n\nOPTIONS\nUnits USCS\nUseDistributedLoading NO\nComputeInteraction NO\n"
         "ComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\n" +
         options +
         "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\n"
         "END OPTIONS\n"
         "SECTIONS\n1\n1\n11\n100.0\n2\n29000000.0\n20.0\n20.0\n314.159265\n314.159265\n344.827586207\n"
         "344.827586207\nSOIL LAYERS\n1\n13 0.0 100.0\n60.0 50.0\n60.0 50.0\n" +
         blocks + "END\n";
}

struct Study {
  const char* option;
  const char* name;
  const char* block;
};

const Study kStudies[] = {
    {"ComputeKmatrix", "pile-head stiffness matrix", "FOUNDATION STIFFNESS\n0\n5\n0\n"},
    {"ComputePushover", "push-over analysis", "PILE PUSHOVER ANALYSIS DATA\n0\n1\n5\n1.0\n0.1\n0.0\n"},
    {"ComputePileBuckling", "pile buckling analysis",
     "PILE BUCKLING ANALYSIS DATA\n0\n11\n1000.0\n0.0\n0.0\n0.0\n100000.0\n"},
};

class EndChecks : public ::testing::Test {
 protected:
  // No load case and no LRFD combination is kept from an earlier test.
  void SetUp() override {
    g_LoadCases.Clear();
    g_LrfdCombinations.Clear();
  }
  void TearDown() override { SetUp(); }
};

TEST_F(EndChecks, AStudyWithoutALoadCaseToTakeItsThrustFromIsInputError92) {
  for (const Study& study : kStudies) {
    SCOPED_TRACE(study.option);
    const std::string on = std::string(study.option) + " YES\n";
    EngineRun run(RunScope::Whole);
    const auto r = run.Run(Elastic_Pile_Input("ComputeEIOnly NO\nUseLRFD NO\n" + on, study.block));
    ASSERT_EQ(r.code, 192);
    EXPECT_EQ(Lines(r.report.begin(), r.report.begin() + 8),
              (Lines{"", "**** Input Data Error No. 92 ****", "",
                     "Problem:  The " + std::string(study.name) + " (" + study.option + " YES)",
                     "          has no load case to take its axial thrust from.",
                     "          The allowed number of load cases is 1 to 100.",
                     "Solution: Add a load case to the LOADING block,",
                     "          or switch the study off with " + std::string(study.option) + " NO."}));

    // An LRFD analysis takes its cases from its load combinations.
    const auto lrfd = run.Run(Elastic_Pile_Input("ComputeEIOnly NO\nUseLRFD YES\n" + on,
                                                 std::string("LRFD LOADS\n1\n1 1 1000.0 0.0 0.0 0\n") + study.block));
    ASSERT_EQ(lrfd.code, 192);
    EXPECT_EQ(Lines(lrfd.report.begin() + 4, lrfd.report.begin() + 8),
              (Lines{"          has no LRFD load combination to take its axial thrust from.",
                     "          The allowed number of LRFD load combinations is 1 to 100.",
                     "Solution: Add an LRFD load combination to the LRFD FACTORS AND CASES block,",
                     "          or switch the study off with " + std::string(study.option) + " NO."}));
  }
}

// Without a ComputeEIOnly line the sections keep their elastic stiffness: push-over and
// buckling then need no moment-curvature curve and no thrust of a load case, while the
// stiffness matrix still starts from load case 1. Either way a full analysis without a
// load case has nothing to solve.
TEST_F(EndChecks, WithElasticStiffnessAStudyWithoutALoadCaseIsStillInputError92) {
  for (const Study& study : kStudies) {
    SCOPED_TRACE(study.option);
    g_Options.i_Analysis_Type = 0;
    EngineRun run(RunScope::Whole);
    const auto r = run.Run(Elastic_Pile_Input("UseLRFD NO\n" + std::string(study.option) + " YES\n", study.block));
    ASSERT_EQ(r.code, 192);
    const std::string problem = std::string(study.option) == "ComputeKmatrix"
                                    ? "Problem:  The pile-head stiffness matrix (ComputeKmatrix YES)"
                                    : "Problem:  The full analysis has no load case to solve:";
    EXPECT_EQ(r.report[3], problem);
  }
}

// AXIAL THRUST LOADS after LOADING raises the count of load cases above the rows that
// LOADING filled; the full analysis would solve a load case of no type.
TEST_F(EndChecks, ALoadCaseWithoutALoadTypeIsInputError92) {
  EngineRun run(RunScope::Whole);
  const auto r = run.Run(Elastic_Pile_Input("ComputeEIOnly NO\nUseLRFD NO\n",
                                            "LOADING\n1\n1 1 10000.0 0.0 0.0 1\n"
                                            "AXIAL THRUST LOADS\n3\n1 0.0\n2 1000.0\n3 2000.0\n"));
  ASSERT_EQ(r.code, 192);
  EXPECT_EQ(Lines(r.report.begin(), r.report.begin() + 14),
            (Lines{"", "**** Input Data Error No. 92 ****", "",
                   "Problem:  Load case 2 of the 3 load cases has the load type 0: the AXIAL THRUST",
                   "          LOADS block at line 47 of the input data file, after the LOADING block",
                   "          at line 44, gave the load cases its 3 axial thrusts, and no LOADING",
                   "          block has given load case 2 a load type. The full analysis",
                   "          (ComputeEIOnly NO at line 15) takes its load cases from the LOADING",
                   "          block; the AXIAL THRUST LOADS block gives the thrusts of a run of the",
                   "          bending properties alone.",
                   "Solution: Leave out the AXIAL THRUST LOADS block, or set ComputeEIOnly YES for",
                   "          the bending properties alone.", "", ""}));
  // The same list of thrusts for the bending properties alone is what the block is for.
  EXPECT_EQ(run.Run(Elastic_Pile_Input("ComputeEIOnly YES\nUseLRFD NO\n",
                                       "LOADING\n1\n1 1 10000.0 0.0 0.0 1\n"
                                       "AXIAL THRUST LOADS\n3\n1 0.0\n2 1000.0\n3 2000.0\n"))
                .code,
            0);
}

}  // namespace
}  // namespace tarno
