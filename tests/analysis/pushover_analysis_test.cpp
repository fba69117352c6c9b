// The push-over analysis: the head shear and moment of an elastic long pile in an
// elastic subgrade against the closed forms for a free and a fixed head, the series of
// head deflections, the depth of a tied maximum, runtime errors 48 and 28 and the
// rejected codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "analysis/analysis_drivers.h"
#include "analysis/driver_harness.h"
#include "analysis/results_link.h"
#include "model/analysis_controls.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/run_state.h"
#include "support/error_blocks.h"

namespace tarno {
namespace {

// The closed-form checks below are built from these two values, so they hold only while the
// default driver pile has this bending stiffness and soil modulus.
constexpr double kEI = 1.0e10;
constexpr double kK = 1000;
// Here k / (4 EI) = 2.5e-8 per in^4, so beta is about 0.012574 per inch and pi / (4 beta) is about
// 62.5 in.
const double kBeta = std::pow(kK / (4 * kEI), 0.25);
const double kPi = std::acos(-1.0);

struct KeptStep {
  int32_t step = 0;
  int32_t type = 0;
  double thrust = 0;
  int32_t cases = 0;  // the number of load cases at the call
  PushoverRow row;
};

// Filled by the callbacks that SetUp installs and cleared there, so each case of a looped test
// starts empty.
std::vector<KeptStep> g_kept;
int g_chapters = 0;
int32_t g_cases_at_chapter = 0;
// -1 means the results writer was never called, which a count of 0 steps cannot show.
int32_t g_free_head = -1;
int32_t g_fixed_head = -1;

// Reads row s of g_LoadCases, so it records the load type and thrust the analysis set for that
// step.
void Keep_Step(int32_t s, const PushoverRow& row) {
  const LoadCase& rows = g_LoadCases;
  g_kept.push_back({s, rows.i_Load_Type(s), rows.rd_Axial_Thrust_Force(s), rows.i_Number_of_Load_Cases, row});
}
// g_chapters counts the calls, so a test can tell one chapter after a successful run from none
// after a failed one.
void Count_Chapter(int32_t free_head, int32_t fixed_head) {
  ++g_chapters;
  g_cases_at_chapter = g_LoadCases.i_Number_of_Load_Cases;
  g_free_head = free_head;
  g_fixed_head = fixed_head;
}

// Clearing first keeps user deflections from an earlier case from leaking in. In these tests
// fixity 0 runs free-head steps, 1 fixed-head steps and 2 both, and distribution 0 is logarithmic,
// 1 arithmetic and 2 user-given.
void Set_Pushover(int32_t fixity, int32_t distribution, int32_t n, double min_y, double max_y, double thrust = 0) {
  PushoverControl& p = g_PushoverControl;
  p.Clear();
  p.i_PO_Fixity = fixity;
  p.i_PO_Distribution = distribution;
  p.i_PO_Num_Points = n;
  p.rd_PO_Min_Deflection = min_y;
  p.rd_PO_Max_Deflection = max_y;
  p.rd_PO_Axial_Thrust = thrust;
  g_Options.b_ComputePushover = true;
}

// True when run appears in lines as consecutive lines, in order.
bool Has_Lines(const std::vector<std::string>& lines, const std::vector<std::string>& run) {
  return std::search(lines.begin(), lines.end(), run.begin(), run.end()) != lines.end();
}

// Routes each step and the final chapter to the callbacks above instead of the results writer;
// TearDown puts the link back. Looped tests call SetUp again to reset the pile, the load case and
// the records per case.
class Pushover : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Set_Up_Driver_Pile({});
    // One user load case, so a test can check that the analysis leaves it as it found it.
    test::Set_Load_Case(1, kShearAndMoment, 10000, 0);
    g_kept.clear();
    g_chapters = 0;
    g_cases_at_chapter = 0;
    g_free_head = g_fixed_head = -1;
    Results_Link().keep_pushover_step = Keep_Step;
    Results_Link().write_pushover_results = Count_Chapter;
  }
  void TearDown() override { Reset_Results_Link(); }
  test::RunFileCapture files_;
};

TEST_F(Pushover, AnElasticLongPileNeedsTheShearsAndMomentsOfTheClosedForms) {
  // Free head: V = k y / (2 b), the largest moment at the depth pi / (4 b) = 62.5 in.
  // Fixed head: V = k y / b, M = -k y / (2 b^2), the largest moment at the head. Within
  // 1.2 % at 100 increments.
  Set_Pushover(2, 1, 5, 0.1, 0.5, 0);
  // Fixity 2 solves the five free-head steps first and then the same five with a fixed head: ten
  // steps.
  Run_Pushover_Analysis();
  ASSERT_EQ(i_Error_Number, 0);
  ASSERT_EQ(g_kept.size(), 10u);
  for (int32_t i = 0; i < 5; ++i) {
    const KeptStep& f = g_kept[static_cast<std::size_t>(i)];
    const KeptStep& x = g_kept[static_cast<std::size_t>(i + 5)];
    // Arithmetic from 0.1 to 0.5 over five points: steps of (0.5 - 0.1) / 4 = 0.1.
    const double y = 0.1 + 0.1 * i;
    SCOPED_TRACE("deflection " + std::to_string(y));
    EXPECT_EQ(f.step, i + 1);
    EXPECT_EQ(x.step, i + 6);
    EXPECT_EQ(f.type, kDeflectionAndMoment);
    EXPECT_EQ(x.type, kDeflectionAndSlope);
    EXPECT_EQ(f.cases, 10);
    EXPECT_NEAR(f.row.head_deflection, y, 1e-12);
    EXPECT_EQ(x.row.head_deflection, f.row.head_deflection);  // the same series twice
    // At y = 0.1 the free-head shear is 1000 * 0.1 / (2 * 0.012574), about 3977 lb.
    EXPECT_NEAR(f.row.head_shear / (kK * y / (2 * kBeta)), 1, 0.012);
    EXPECT_NEAR(f.row.head_moment, 0, 1e-6);
    // A tolerance of 12 in is one increment of the 1200 in pile at 100 increments.
    EXPECT_NEAR(f.row.depth_max_moment, kPi / (4 * kBeta), 12);
    EXPECT_EQ(f.row.max_shear, std::fabs(f.row.head_shear));
    EXPECT_EQ(f.row.depth_max_shear, 0);
    // At y = 0.1 the fixed-head moment is -100 / (2 * 1.581e-4), about -316,000 in-lb, and the
    // shear is twice the free head's.
    EXPECT_NEAR(x.row.head_shear / (kK * y / kBeta), 1, 0.012);
    EXPECT_NEAR(x.row.head_moment / (-kK * y / (2 * kBeta * kBeta)), 1, 0.012);
    EXPECT_EQ(x.row.max_moment, std::fabs(x.row.head_moment));
    EXPECT_EQ(x.row.depth_max_moment, 0);
    // Linear soil: everything is proportional to the deflection.
    EXPECT_NEAR(f.row.max_moment / y, g_kept[0].row.max_moment / 0.1, 1e-9 * f.row.max_moment / y);
  }
  // One chapter, written after the last step, with the counts of free- and fixed-head steps.
  EXPECT_EQ(g_chapters, 1);
  EXPECT_EQ(g_cases_at_chapter, 10);
  EXPECT_EQ(g_free_head, 5);
  EXPECT_EQ(g_fixed_head, 5);
  EXPECT_EQ(g_LoadCases.i_Number_of_Load_Cases, 1);
  const auto messages = files_.Messages();
  ASSERT_EQ(messages.size(), 10u);
  EXPECT_EQ(messages[0], "Computing pile response for pushover case 1");
  EXPECT_EQ(messages[9], "Computing pile response for pushover case 10");
}

struct SeriesCase {
  std::string name;
  int32_t fixity;
  int32_t distribution;
  int32_t n;
  std::vector<double> user;
  int32_t type;
  std::vector<double> expected;
};

TEST_F(Pushover, TheSeriesOfHeadDeflections) {
  std::vector<double> logarithmic;
  // log10(10) is 1, so point k runs from 0.1 at k = 1 to 1.0 at k = 10; k = 2 gives about 0.371.
  for (int32_t k = 1; k <= 10; ++k) logarithmic.push_back(0.1 + 0.9 * std::log10(k) / std::log10(10.0));
  // User deflections are kept in their given order, unsorted; a single point takes the minimum; no
  // points solves nothing but still writes one empty chapter.
  const std::vector<SeriesCase> cases = {
      {"logarithmic", 0, 0, 10, {}, kDeflectionAndMoment, logarithmic},
      {"arithmetic", 1, 1, 10, {}, kDeflectionAndSlope, {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0}},
      {"logarithmic, one point", 0, 0, 1, {}, kDeflectionAndMoment, {0.1}},
      {"arithmetic, one point", 1, 1, 1, {}, kDeflectionAndSlope, {0.1}},
      {"user-defined", 0, 2, 3, {0.3, 0.05, 0.2}, kDeflectionAndMoment, {0.3, 0.05, 0.2}},
      {"no points", 1, 1, 0, {}, kDeflectionAndSlope, {}},
  };
  for (const SeriesCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Set_Pushover(c.fixity, c.distribution, c.n, 0.1, 1.0, 2500);
    for (std::size_t k = 0; k < c.user.size(); ++k)
      g_PushoverControl.rd_PO_User_Deflection(static_cast<int32_t>(k + 1)) = c.user[k];
    Run_Pushover_Analysis();
    ASSERT_EQ(i_Error_Number, 0);
    ASSERT_EQ(g_kept.size(), c.expected.size());
    for (std::size_t k = 0; k < c.expected.size(); ++k) {
      const int32_t s = static_cast<int32_t>(k + 1);
      EXPECT_EQ(g_kept[k].type, c.type);
      // Condition 1 of each step row holds the head deflection and condition 2 a zero moment or
      // slope.
      EXPECT_NEAR(g_LoadCases.rd_Load_Condition_1(s), c.expected[k], 1e-15) << "step " << s;
      EXPECT_EQ(g_LoadCases.rd_Load_Condition_2(s), 0);
      EXPECT_EQ(g_kept[k].thrust, 2500);
      EXPECT_NEAR(g_kept[k].row.head_deflection, c.expected[k], 1e-12);
    }
    const int32_t steps = static_cast<int32_t>(c.expected.size());
    EXPECT_EQ(g_chapters, 1);
    // The count of the series's own head type, and 0 for the other.
    EXPECT_EQ(g_free_head, c.type == kDeflectionAndMoment ? steps : 0);
    EXPECT_EQ(g_fixed_head, c.type == kDeflectionAndSlope ? steps : 0);
  }
}

TEST_F(Pushover, ATiedMaximumIsReportedAtTheDeeperNode) {
  // A head held in place with no moment and no load along the pile: every moment and
  // shear is zero, and the tie moves both depths down to the tip.
  Set_Pushover(0, 2, 1, 0, 0);
  g_PushoverControl.rd_PO_User_Deflection(1) = 0;
  Run_Pushover_Analysis();
  ASSERT_EQ(i_Error_Number, 0);
  ASSERT_EQ(g_kept.size(), 1u);
  EXPECT_EQ(g_kept[0].row.max_moment, 0);
  // Depth 1200 is the tip, the deepest of the tied nodes.
  EXPECT_EQ(g_kept[0].row.depth_max_moment, 1200);
  EXPECT_EQ(g_kept[0].row.depth_max_shear, 1200);
}

// The block carries its own number and names the step that failed, on the report and on
// the message file. It advises more iterations only below a limit of 1000; a step stopped
// at the deflection limit says so, whatever the limit on iterations.
TEST_F(Pushover, AStepThatDoesNotConvergeIsRuntimeError48AndNothingIsReported) {
  struct Case {
    std::string name;
    int32_t limit;
    double tolerance;
    double deflection_limit;
    int32_t fixity;
    std::vector<std::string> text;
    std::vector<std::string> step;
  };
  const std::vector<std::string> few = {
      "The limit on iterations has been reached in computing pile pushover analysis. ",
      "Please increase the maximum number of iterations to 1000 in the Program Options ",
      "and Settings and repeat the analysis."};
  const std::vector<std::string> many = {
      "The limit of 1000 iterations has been reached. Please increase the convergence",
      "tolerance in the Program Options and Settings and repeat the analysis."};
  const std::vector<std::string> more = {
      "The limit of 1500 iterations has been reached. Please increase the convergence",
      "tolerance in the Program Options and Settings and repeat the analysis."};
  const std::vector<std::string> at_limit = {
      "The push-over step had not converged after 11 iterations, and its",
      "pile-head deflection lies at or beyond the excess deflection limit of",
      "0.050000 in (MaxDeflectionLimit), where a step is not iterated",
      "further. Push the head to deflections below the limit, or raise",
      "MaxDeflectionLimit above the largest push-over deflection."};
  const std::vector<std::string> free_step = {
      "The push-over step that did not converge is step 1 of 3: free head, with a",
      "pile-head deflection of 0.100000 in."};
  // A linear pile cannot end before its sixth iteration; a negative tolerance is never met.
  const std::vector<Case> cases = {
      {"iterations limit 5", 5, 1e-5, 100, 0, few, free_step},
      {"iterations limit 998", 998, -1, 100, 0, few, free_step},
      {"iterations limit 999: the count passes it at 1000", 999, -1, 100, 0, few, free_step},
      {"iterations limit 1000", 1000, -1, 100, 0, many, free_step},
      {"iterations limit 1500", 1500, -1, 100, 0, more, free_step},
      // Stopped at iteration 11, far below the limit of 1000.
      {"head deflection at the limit after the tenth iteration", 1000, -1, 0.05, 0, at_limit, free_step},
      {"a fixed head", 5, 1e-5, 100, 1, few,
       {"The push-over step that did not converge is step 1 of 3: fixed head, with a",
        "pile-head deflection of 0.100000 in."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::RunFileCapture files;
    SetUp();
    g_Options.i_IterationsLimit = c.limit;
    g_Options.rd_ConvergenceTolerance = c.tolerance;
    g_Options.rd_MaxDeflectionLimit = c.deflection_limit;
    Set_Pushover(c.fixity, 1, 3, 0.1, 0.3);
    Run_Pushover_Analysis();
    // i_Error_Number is 200 plus the runtime error number in these tests, as 228 and 248 show.
    EXPECT_EQ(i_Error_Number, 248);
    EXPECT_EQ(g_chapters, 0);
    // The report holds only this block: three blank lines, the heading, the advice and the step
    // text, each followed by a blank.
    std::vector<std::string> expected = {"", "", "", "**** Runtime Error No. 48 ****", ""};
    expected.insert(expected.end(), c.text.begin(), c.text.end());
    expected.push_back("");
    expected.insert(expected.end(), c.step.begin(), c.step.end());
    expected.push_back("");
    EXPECT_EQ(files.Report(), expected);
    const auto messages = files.Messages();
    ASSERT_GE(messages.size(), expected.size());
    // Only the tail is compared, since the progress lines of the solved steps come before the
    // block.
    EXPECT_EQ(std::vector<std::string>(messages.end() - static_cast<long>(expected.size()), messages.end()), expected);
  }
}

TEST_F(Pushover, ADeflectionThatIsNotFiniteIsRuntimeError28EvenWhenTheHeadIsHeld) {
  // The head deflection is prescribed and the largest change passes over the undefined
  // deflections below it: the pile's own deflections show the failed solution.
  test::Set_Up_Driver_Pile({.ei = std::numeric_limits<double>::quiet_NaN()});
  Set_Pushover(1, 1, 2, 0.1, 0.2);
  Run_Pushover_Analysis();
  EXPECT_EQ(i_Error_Number, 228);
  EXPECT_TRUE(g_kept.empty());
  EXPECT_EQ(g_chapters, 0);
  const auto report = test::From_Line(files_.Report(), "**** Runtime Error No. 28");
  ASSERT_EQ(report.size(), 5u);
  EXPECT_EQ(report[0], "**** Runtime Error No. 28 has occured during pushover analysis ****");
  EXPECT_EQ(report[2],
            "Either top deflection or maximum change in deflection is not a number after iteration 1 for pushover "
            "analysis.");
  EXPECT_EQ(report[4], "The pushover analysis step is 1");
}

TEST_F(Pushover, WithoutTheOptionNothingIsSolved) {
  Set_Pushover(0, 1, 3, 0.1, 0.3);
  g_Options.b_ComputePushover = false;
  Run_Pushover_Analysis();
  EXPECT_EQ(i_Error_Number, 0);
  EXPECT_TRUE(g_kept.empty());
  EXPECT_EQ(g_chapters, 0);
  // The user's load case is untouched.
  EXPECT_EQ(g_LoadCases.rd_Load_Condition_1(1), 10000);
}

TEST_F(Pushover, CodesTheAnalysisCannotWorkWithAreInputError92) {
  struct Case {
    int32_t fixity, distribution, n;
    std::vector<std::string> problem;
  };
  // Each case breaks one field: a fixity of 3, a distribution of 3 or 102 points.
  const std::vector<Case> cases = {
      {3, 0, 2,
       {"Problem:  PILE PUSHOVER ANALYSIS DATA block:", "          the pile-head fixity condition is 3."}},
      {0, 3, 2,
       {"Problem:  PILE PUSHOVER ANALYSIS DATA block:", "          the distribution of pile-head deflections is 3."}},
      {2, 0, 102,
       {"Problem:  PILE PUSHOVER ANALYSIS DATA block:", "          the number of pushover points is 102."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem.back());
    test::RunFileCapture files;
    SetUp();
    Set_Pushover(c.fixity, c.distribution, c.n, 0.1, 0.3);
    Run_Pushover_Analysis();
    // 192 marks input error 92, against the 200 range of runtime errors.
    EXPECT_EQ(i_Error_Number, 192);
    EXPECT_TRUE(g_kept.empty());
    const std::vector<std::string> report = files.Report();
    EXPECT_TRUE(Has_Lines(report, c.problem));
    test::Expect_Error_Blocks_Within_Report_Width(report);
  }
}

}  // namespace
}  // namespace tarno
