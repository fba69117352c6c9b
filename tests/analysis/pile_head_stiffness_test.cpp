// The pile-head stiffness analysis: the stiffness terms of an elastic long pile in an
// elastic subgrade against the closed forms, the step lists of the three methods and two
// spacings, the end of a step that does not converge (runtime error 45 at the iterations
// limit, a quiet end at the deflection limit), runtime error 28 and the rejected codes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "analysis/analysis_drivers.h"
#include "analysis/driver_harness.h"
#include "analysis/node_response.h"
#include "analysis/results_link.h"
#include "model/analysis_controls.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/pile_node.h"
#include "model/run_state.h"
#include "model/soil_profile.h"
#include "model/solution_step.h"
#include "model/warning_registry.h"
#include "pile/distributed_loads.h"

namespace tarno {
namespace {

constexpr double kEI = 1.0e10;
constexpr double kK = 1000;
const double kBeta = std::pow(kK / (4 * kEI), 0.25);

// What the per-case results received for one step.
struct ReportedStep {
  int32_t step = 0;
  int32_t iterations = 0;
  int32_t cases = 0;  // the number of load cases at the call
  int32_t type = 0;
  double condition1 = 0;
  double condition2 = 0;
  double thrust = 0;
  double deflection = 0;
  double rotation = 0;
  double shear = 0;
  double moment = 0;
  double load_term = 0;  // the largest load term along the pile
};

std::vector<ReportedStep> g_reported;
CaseHeadValues g_case_1;

void Keep_Reported_Step(int32_t s, int32_t iterations) {
  ReportedStep r;
  r.step = s;
  r.iterations = iterations;
  r.cases = g_LoadCases.i_Number_of_Load_Cases;
  r.type = g_LoadCases.i_Load_Type(s);
  r.condition1 = g_LoadCases.rd_Load_Condition_1(s);
  r.condition2 = g_LoadCases.rd_Load_Condition_2(s);
  r.thrust = g_LoadCases.rd_Axial_Thrust_Force(s);
  Compute_Node_Response(1);
  r.deflection = g_Nodes.rd_Node_Deflection(1);
  r.rotation = g_NodeResponse.rd_Head_Slope_Result;
  r.shear = g_NodeResponse.rd_Shear_at_Node;
  r.moment = g_NodeResponse.rd_Moment_at_Node;
  for (int32_t k = 1; k <= g_Nodes.i_Number_of_Nodes; ++k)
    r.load_term = std::fmax(r.load_term, std::fabs(g_Nodes.rd_Node_Load_Term(k)));
  g_reported.push_back(r);
}

CaseHeadValues Case_1_Head() { return g_case_1; }

void Set_Stiffness(int32_t method, int32_t n, int32_t distribution, double max_y = 0, double max_r = 0) {
  StiffnessControl& k = g_StiffnessControl;
  k.Clear();
  k.i_Kmatrix_Method = method;
  k.i_Kmatrix_Num_Points = n;
  k.i_Kmatrix_Distribution = distribution;
  k.rd_Kmatrix_Max_Deflection = max_y;
  k.rd_Kmatrix_Max_Rotation = max_r;
  g_Options.b_ComputeKmatrix = true;
}

bool Has_Line(const std::vector<std::string>& lines, const std::string& line) {
  for (const auto& l : lines)
    if (l == line) return true;
  return false;
}

class PileHeadStiffness : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Set_Up_Driver_Pile({});
    g_reported.clear();
    g_case_1 = {};
    Results_Link().report_stiffness_step = Keep_Reported_Step;
    Results_Link().case_1_head = Case_1_Head;
    test::Set_Load_Case(1, kShearAndMoment, 10000, 0);
  }
  void TearDown() override { Reset_Results_Link(); }
  test::RunFileCapture files_;
};

struct MethodCase {
  std::string name;
  int32_t method;
  double translation_tolerance;  // of K[2,2], K[3,2]
  double rotation_tolerance;     // of K[2,3], K[3,3]
};

TEST_F(PileHeadStiffness, TheTermsOfAnElasticLongPileMatchTheClosedForms) {
  // K[2,2] = 4 EI b^3, K[2,3] = K[3,2] = 2 EI b^2, K[3,3] = 2 EI b, b = (k / 4EI)^(1/4). At
  // 100 increments the scheme is within about 1.2 % of them; the prescribed rotation of
  // methods 1 and 2 has a one-sided head shear, which adds about 0.9 (b h)^2.
  const double k22 = 4 * kEI * std::pow(kBeta, 3), k23 = 2 * kEI * kBeta * kBeta, k33 = 2 * kEI * kBeta;
  const std::vector<MethodCase> cases = {
      {"method 0: the loads of load case 1", 0, 0.015, 0.015},
      {"method 1: the displacements of load case 1", 1, 0.015, 0.03},
      {"method 2: displacements of the input", 2, 0.015, 0.03},
  };
  for (const MethodCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    g_case_1 = {0.25, -3.2e-3, 10000, 0};
    Set_Stiffness(c.method, 3, 0, 0.5, 4e-3);
    Run_Pile_Head_Stiffness_Analysis({kShearAndMoment, 10000, 1e6, 0});
    ASSERT_EQ(i_Error_Number, 0);
    ASSERT_EQ(g_reported.size(), 6u);
    for (int32_t i = 0; i < 3; ++i) {
      const ReportedStep& t = g_reported[static_cast<std::size_t>(i)];
      const ReportedStep& r = g_reported[static_cast<std::size_t>(i + 3)];
      EXPECT_EQ(t.step, i + 1);
      EXPECT_EQ(r.step, i + 4);
      // A linear pile converges at the first iteration allowed to end.
      EXPECT_EQ(t.iterations, 6);
      EXPECT_EQ(t.cases, 6);
      EXPECT_NEAR(t.rotation, 0, 1e-12);
      EXPECT_NEAR(r.deflection, 0, 1e-12);
      EXPECT_NEAR(std::fabs(t.shear / t.deflection) / k22, 1, c.translation_tolerance);
      EXPECT_NEAR(std::fabs(t.moment / t.deflection) / k23, 1, c.translation_tolerance);
      EXPECT_NEAR(std::fabs(r.shear / r.rotation) / k23, 1, c.rotation_tolerance);
      EXPECT_NEAR(std::fabs(r.moment / r.rotation) / k33, 1, c.rotation_tolerance);
      // A linear pile has the same stiffness at every load level.
      const ReportedStep& t1 = g_reported[0];
      EXPECT_NEAR(t.shear / t.deflection, t1.shear / t1.deflection, 1e-9 * k22);
      // Shear and moment both load the head: the pile is reciprocal.
      if (c.method == 0) {
        EXPECT_NEAR(std::fabs(t.moment / t.deflection), std::fabs(r.shear / r.rotation), 1e-9 * k23);
      }
    }
    EXPECT_EQ(g_LoadCases.i_Number_of_Load_Cases, 1);
    EXPECT_TRUE(g_Options.b_PrintSummaryOnly);
    const auto messages = files_.Messages();
    ASSERT_EQ(messages.size(), 6u);
    EXPECT_EQ(messages[0], "Computing pile response for pile-head stiffness case 1");
    EXPECT_EQ(messages[5], "Computing pile response for pile-head stiffness case 6");
  }
}

struct StepListCase {
  std::string name;
  int32_t method;
  int32_t n;
  int32_t distribution;
  int32_t units;
  int32_t case_1_type;
  double v1, v2;  // conditions of load case 1
  double max_y, max_r;  // method 2
  int32_t first_type, second_type;
  double first_max, second_max;  // the maxima the series rise to
};

TEST_F(PileHeadStiffness, TheStepListsOfTheMethodsAndSpacings) {
  const std::vector<StepListCase> cases = {
      {"method 0, logarithmic", 0, 10, 0, 1, kShearAndMoment, 1000, 2e5, 0, 0, kShearAndSlope,
       kDeflectionAndMoment, 1000, 2e5},
      {"method 0, arithmetic", 0, 10, 1, 1, kShearAndMoment, 1000, 2e5, 0, 0, kShearAndSlope,
       kDeflectionAndMoment, 1000, 2e5},
      {"method 0, no load in US units", 0, 4, 1, 1, kShearAndMoment, 0, 5e-8, 0, 0, kShearAndSlope,
       kDeflectionAndMoment, 10.0, 1.0},
      {"method 0, no load in SI units", 0, 4, 1, 2, kShearAndMoment, 0, 0, 0, 0, kShearAndSlope,
       kDeflectionAndMoment, 0.0444822, 0.0001129848},
      // Load case 1 prescribes a deflection: its computed head shear and moment are taken.
      {"method 0 after a prescribed head deflection", 0, 2, 0, 1, kDeflectionAndSlope, 0.5, 0, 0, 0,
       kShearAndSlope, kDeflectionAndMoment, 5000, -2e5},
      {"method 1, one point", 1, 1, 0, 1, kShearAndMoment, 1000, 0, 0, 0, kDeflectionAndSlope,
       kDeflectionAndSlope, 0.25, -3e-3},
      {"method 2, logarithmic", 2, 5, 0, 1, kShearAndMoment, 1000, 0, 0.4, 2e-3, kDeflectionAndSlope,
       kDeflectionAndSlope, 0.4, 2e-3},
  };
  for (const StepListCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    g_Options.IUNITS = c.units;
    g_case_1 = {0.25, -3e-3, 5000, -2e5};
    Set_Stiffness(c.method, c.n, c.distribution, c.max_y, c.max_r);
    Run_Pile_Head_Stiffness_Analysis({c.case_1_type, c.v1, c.v2, 2500});
    ASSERT_EQ(i_Error_Number, 0);
    ASSERT_EQ(g_reported.size(), static_cast<std::size_t>(2 * c.n));
    double first = 0, second = 0;
    for (int32_t k = 1; k <= c.n; ++k) {
      const ReportedStep& t = g_reported[static_cast<std::size_t>(k - 1)];
      const ReportedStep& r = g_reported[static_cast<std::size_t>(c.n + k - 1)];
      if (k == 1 || c.distribution == 1) {
        first += c.first_max / c.n;
        second += c.second_max / c.n;
      } else {
        const double f = std::log10(static_cast<double>(k)) / std::log10(static_cast<double>(c.n));
        first = c.first_max / c.n + (c.first_max - c.first_max / c.n) * f;
        second = c.second_max / c.n + (c.second_max - c.second_max / c.n) * f;
      }
      EXPECT_EQ(t.type, c.first_type);
      EXPECT_EQ(r.type, c.second_type);
      EXPECT_DOUBLE_EQ(t.condition1, first) << "step " << k;
      EXPECT_EQ(t.condition2, 0);
      EXPECT_EQ(r.condition1, 0);
      EXPECT_DOUBLE_EQ(r.condition2, second) << "step " << c.n + k;
      EXPECT_EQ(t.thrust, 2500);
      EXPECT_EQ(r.thrust, 2500);
    }
    EXPECT_NEAR(first, c.first_max, 1e-12 * std::fabs(c.first_max));
    EXPECT_NEAR(second, c.second_max, 1e-12 * std::fabs(c.second_max));
  }
}

TEST_F(PileHeadStiffness, TheStepsCarryNoLoadAlongThePileWhateverTheLoadCasesLeft) {
  g_Options.b_UseDistributedLoading_One = true;
  g_DistLoads.i_DistLoad_Num_Points(0) = 2;
  g_DistLoads.rd_DistLoad_Depth(1, 0) = 0;
  g_DistLoads.rd_DistLoad_Value(1, 0) = 50;
  g_DistLoads.rd_DistLoad_Depth(2, 0) = 1200;
  g_DistLoads.rd_DistLoad_Value(2, 0) = 50;
  g_Nodes.rd_Node_Load_Term.fill(100.0);
  Set_Stiffness(0, 1, 0);
  Run_Pile_Head_Stiffness_Analysis({kShearAndMoment, 10000, 1e6, 0});
  ASSERT_EQ(i_Error_Number, 0);
  ASSERT_EQ(g_reported.size(), 2u);
  EXPECT_EQ(g_reported[0].load_term, 0);
  EXPECT_EQ(g_reported[1].load_term, 0);
  EXPECT_NEAR(g_reported[0].deflection, 10000 * kBeta / kK, 0.01 * 10000 * kBeta / kK);
}

// The block advises more iterations only below a limit of 1000; at or above it, it names
// the other causes.
TEST_F(PileHeadStiffness, AStepAtTheIterationsLimitIsRuntimeError45) {
  struct Case {
    int32_t limit;
    double tolerance;  // a linear pile cannot end before its sixth iteration, nor ever at -1
    std::vector<std::string> advice;
  };
  const std::vector<Case> cases = {
      {5, 1e-5,
       {"The analysis has reached the iterations limit. Please increase the maximum iterations allowed and "
        "repeat the analysis."}},
      {1000, -1,
       {"The analysis has reached the iterations limit of 1000. More iterations are not",
        "likely to give a solution: increase the convergence tolerance, or reduce the",
        "pile-head loads of the stiffness matrix, which may load the pile above its",
        "capacity."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limit);
    test::RunFileCapture files;
    SetUp();
    g_Options.i_IterationsLimit = c.limit;
    g_Options.rd_ConvergenceTolerance = c.tolerance;
    Set_Stiffness(0, 2, 0);
    Run_Pile_Head_Stiffness_Analysis({kShearAndMoment, 10000, 1e6, 0});
    EXPECT_EQ(i_Error_Number, 245);
    EXPECT_TRUE(g_reported.empty());
    const auto report = test::From_Line(files.Report(), "A computational error occurred");
    const std::size_t after = 10 + c.advice.size();
    ASSERT_GE(report.size(), after + 3);
    EXPECT_EQ(report[0], "A computational error occurred when computing the pile-head stiffness matrix");
    EXPECT_EQ(report[2], "Loading step = 1");
    EXPECT_EQ(report[3], "Iteration Count = " + std::to_string(c.limit + 1));
    // The step: what it imposes, what it holds, and its two values under their names.
    const std::vector<std::string> step = {
        "Step 1 of 4 imposes a pile-head shear of 5000. lbs, with the pile-head",
        "rotation held at 0.",
        "Shear      =           5000. lbs",
        "Slope      =         0.00000",
        "",
    };
    EXPECT_EQ(std::vector<std::string>(report.begin() + 5, report.begin() + 10), step);
    EXPECT_EQ(std::vector<std::string>(report.begin() + 10, report.begin() + static_cast<long>(after)), c.advice);
    EXPECT_EQ(report[after + 2], "Tarno ended prematurely due to runtime error number RUN00045");
    // The block stands in the message file as well, after the step's progress line.
    const auto messages = files.Messages();
    ASSERT_EQ(messages.size(), 4u + after);
    EXPECT_EQ(messages[0], "Computing pile response for pile-head stiffness case 1");
    EXPECT_EQ(std::vector<std::string>(messages.begin() + 4, messages.end()),
              std::vector<std::string>(report.begin(), report.begin() + static_cast<long>(after)));
  }
}

TEST_F(PileHeadStiffness, AHeadDeflectionBeyondTheLimitEndsTheAnalysisWithoutItsMatrix) {
  // Soil whose resistance stops at 1000 lb/in yields to a depth of about V / 1000 below
  // the head, and the deflection grows with the fourth power of that depth: 100000 lb
  // move the head about an inch, 200000 lb more than the limit of 5 in, so that after
  // the tenth iteration the second step ends at the deflection limit.
  test::Use_Plastic_User_Curves(0.1, 1000);
  g_Options.rd_MaxDeflectionLimit = 5;
  Set_Stiffness(0, 3, 1);
  EXPECT_FALSE(Run_Pile_Head_Stiffness_Analysis({kShearAndMoment, 300000, 1e6, 0}));
  EXPECT_EQ(i_Error_Number, 0);
  EXPECT_EQ(g_Warnings.i_Warning_Count(393), 1);
  ASSERT_EQ(g_reported.size(), 1u);
  const int32_t failed = 2;
  EXPECT_EQ(g_LoadCases.i_Number_of_Load_Cases, 1);
  const auto report = test::From_Line(files_.Report(), "A computational error occurred");
  ASSERT_EQ(report.size(), 15u);
  EXPECT_EQ(report[2], "Loading step = " + std::to_string(failed));
  EXPECT_EQ(report[3].substr(0, 18), "Iteration Count = ");
  EXPECT_GE(std::stoi(report[3].substr(18)), 11);
  const std::vector<std::string> step = {
      "Step 2 of 6 imposes a pile-head shear of 200000. lbs, with the",
      "pile-head rotation held at 0.",
      "Shear      =         200000. lbs",
      "Slope      =         0.00000",
      "",
  };
  EXPECT_EQ(std::vector<std::string>(report.begin() + 5, report.begin() + 10), step);
  // The cause names the head deflection found and the limit; the matrix is not computed.
  std::string cause;
  for (std::size_t i = 10; i < report.size() && !report[i].empty(); ++i) cause += (cause.empty() ? "" : " ") + report[i];
  EXPECT_EQ(cause.substr(0, 28), "Its pile-head deflection of ");
  EXPECT_GE(std::stod(cause.substr(28)), 5.0);
  EXPECT_NE(cause.find(" in reached the deflection limit (MaxDeflectionLimit) of 5.000000 in before the step "
                       "converged. The pile-head stiffness matrix was not computed: the steps after this one were "
                       "not made."),
            std::string::npos)
      << cause;
  // The steps after the failed one are not started.
  EXPECT_EQ(files_.Messages().size(), static_cast<std::size_t>(failed));
}

TEST_F(PileHeadStiffness, AValueThatIsNotFiniteIsRuntimeError28) {
  test::Set_Up_Driver_Pile({.ei = std::numeric_limits<double>::quiet_NaN()});
  Set_Stiffness(0, 1, 0);
  Run_Pile_Head_Stiffness_Analysis({kShearAndMoment, 10000, 1e6, 0});
  EXPECT_EQ(i_Error_Number, 228);
  EXPECT_TRUE(g_reported.empty());
  const auto report = test::From_Line(files_.Report(), "**** Runtime Error No. 28");
  ASSERT_EQ(report.size(), 4u);
  EXPECT_EQ(report[0], "**** Runtime Error No. 28 has occured when computing pile-head stiffness matrix ****");
  EXPECT_EQ(report[2], "Either top deflection or maximum change in deflection is not a number ");
  EXPECT_EQ(report[3], "after iteration 1 in the pile-head stiffness computation.");
}

TEST_F(PileHeadStiffness, WithoutTheOptionOrWithoutPointsNoStepIsSolved) {
  Set_Stiffness(0, 3, 0);
  g_Options.b_ComputeKmatrix = false;
  Run_Pile_Head_Stiffness_Analysis({kShearAndMoment, 10000, 1e6, 0});
  Set_Stiffness(0, 0, 0);
  Run_Pile_Head_Stiffness_Analysis({kShearAndMoment, 10000, 1e6, 0});
  EXPECT_EQ(i_Error_Number, 0);
  EXPECT_TRUE(g_reported.empty());
  EXPECT_TRUE(files_.Messages().empty());
  EXPECT_EQ(g_LoadCases.rd_Load_Condition_1(1), 10000);
}

TEST_F(PileHeadStiffness, CodesTheAnalysisCannotWorkWithAreInputError92) {
  struct Case {
    int32_t method, distribution, n;
    std::string problem;
  };
  const std::vector<Case> cases = {
      {3, 0, 2, "Problem:  FOUNDATION STIFFNESS block: the stiffness matrix method is 3."},
      {-1, 0, 2, "Problem:  FOUNDATION STIFFNESS block: the stiffness matrix method is -1."},
      {0, 2, 2, "Problem:  FOUNDATION STIFFNESS block: the distribution of the load levels is 2."},
      {0, 0, 102, "Problem:  FOUNDATION STIFFNESS block: the number of points is 102."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    test::RunFileCapture files;
    SetUp();
    Set_Stiffness(c.method, c.n, c.distribution);
    Run_Pile_Head_Stiffness_Analysis({kShearAndMoment, 10000, 1e6, 0});
    EXPECT_EQ(i_Error_Number, 192);
    EXPECT_TRUE(g_reported.empty());
    EXPECT_TRUE(Has_Line(files.Report(), c.problem));
  }
}

}  // namespace
}  // namespace tarno
