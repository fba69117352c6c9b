// The pile buckling analysis: the fitted capacity of elastic piles against the closed
// forms of a long pile in elastic subgrade and of a flagpole, the choice of the final
// capacity, the structural cap with its warning, the utilisation line, the fit's special
// cases, runtime error 47, the trials that end the series, the report and the plot
// records. (The controls of the trials are checked at END: tests/input.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/analysis_drivers.h"
#include "analysis/buckling_fit_check.h"
#include "analysis/driver_harness.h"
#include "core/fortran_format.h"
#include "core/units.h"
#include "core/warning_catalogue.h"
#include "model/analysis_controls.h"
#include "model/analysis_options.h"
#include "model/buckling_trials.h"
#include "model/load_case.h"
#include "model/moment_curvature_table.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "model/warning_registry.h"
#include "support/error_blocks.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

constexpr double kEI = 1.0e10;
constexpr double kK = 1000;
const double kSqrtKEI = std::sqrt(kK * kEI);  // critical thrust of the long free-head pile
const double kPi = std::acos(-1.0);

void Set_Buckling(int32_t fixity, int32_t loads, double shear, double second, double pmax) {
  BucklingControl& b = g_BucklingControl;
  b.Clear();
  b.i_Buckling_Fixity = fixity;
  b.i_Buckling_Num_Loads = loads;
  b.rd_Buckling_Head_Shear_Input = shear;
  b.rd_Buckling_Head_Moment_Input = fixity == 0 ? second : 0;
  b.rd_Buckling_Head_Slope_Input = fixity == 1 ? second : 0;
  b.rd_Buckling_Head_Rot_Stiffness_Input = fixity == 2 ? second : 0;
  b.rd_Buckling_Max_Compression = pmax;
  g_Options.b_ComputePileBuckling = true;
}

int Count_Lines(const std::vector<std::string>& lines, const std::string& line) {
  int n = 0;
  for (const auto& l : lines) n += l == line ? 1 : 0;
  return n;
}

bool Has_Text(const std::vector<std::string>& lines, const std::string& text) {
  for (const auto& l : lines)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

const std::string kLimitedByCapacity = "Axial Buckling capacity is limited by the axial structural capacity of the ";
// A maximum that the input gave and nothing lowered: one sentence on two lines.
const std::string kLimitedByMaximum = "Axial Buckling capacity is limited by the maximum compression loading";
const std::string kLimitedByMaximumEnd = "of the analysis.";
const std::string kLimitedByPeak = "Axial Buckling capacity is limited by the peak axial thrust reached in the ";

// A value line of the report: the label, "= " from column 56, the value through the
// report's real-value field of width 12, a blank and the unit.
std::string Value_Line(const std::string& label, double v, const std::string& unit) {
  std::string s = label + std::string(55 - label.size(), ' ') + "= " + field::Real_Value(v, 12);
  return unit.empty() ? s : s + " " + unit;
}

class PileBuckling : public ::testing::Test {
 protected:
  void SetUp() override { test::Set_Up_Driver_Pile({}); }
  test::RunFileCapture files_;
};

struct CapacityCase {
  std::string name;
  double ground;  // free length above the ground surface
  double exact;   // critical thrust of the closed form
  double tolerance;
};

TEST_F(PileBuckling, TheFittedCapacityOfElasticPilesMatchesTheirClosedForms) {
  const double beta = std::pow(kK / (4 * kEI), 0.25);
  const double lu = 600;
  const std::vector<CapacityCase> cases = {
      // The head deflection grows as sqrt(1 - r) / (1 - 2r), r = Q / (2 sqrt(kEI)); the
      // fit through thrusts up to 0.8 of the critical one overestimates it by about 2 %.
      {"long pile, free head", 0, kSqrtKEI, 0.03},
      // A free length Lu above a long embedment buckles like a column of length Lu + 1/beta
      // fixed at its foot; the ground lies on a node, whose spring is first order in h.
      {"flagpole", lu, kPi * kPi * kEI / (4 * (lu + 1 / beta) * (lu + 1 / beta)), 0.04},
  };
  for (const CapacityCase& c : cases) {
    SCOPED_TRACE(c.name);
    test::Set_Up_Driver_Pile({.ground = c.ground});
    const double pmax = 0.8 * c.exact;
    Set_Buckling(0, 11, 1000, 0, pmax);
    Run_Pile_Buckling_Analysis();
    ASSERT_EQ(i_Error_Number, 0);
    const BucklingTrial& bt = g_BucklingTrials;
    ASSERT_EQ(bt.i_Buckling_Num_Trials, 11);
    EXPECT_NEAR(1 / bt.rd_Buckling_Fit_Slope_a / c.exact, 1.0, c.tolerance);
    EXPECT_GT(bt.rd_Buckling_Fit_R_Squared, 0.999);
    EXPECT_EQ(bt.rd_Buckling_Capacity, pmax);
    EXPECT_EQ(bt.rd_Buckling_Axial_Thrust(1), 0);
    EXPECT_NEAR(bt.rd_Buckling_Head_Shear(1), 1000, 1e-6);
    for (int32_t s = 2; s <= 11; ++s) {
      EXPECT_GT(bt.rd_Buckling_Head_Deflection(s), bt.rd_Buckling_Head_Deflection(s - 1));
      EXPECT_EQ(bt.rd_Buckling_Axial_Thrust(s), ((s - 1) * pmax) / 10);
    }
  }
}

// The plot file carries every row of the chapter's table, the rows that are not fitted
// among them.
// A trial that converges beyond the critical thrust (the elastic long pile's, sqrt(kEI)
// within the discretisation) ends the trials as a trial that fails does: its solution,
// the deflection reversed, is no result. The trials below it are fitted, the capacity is
// the last thrust carried, and the chapter says why the trials ended; where only the
// trial at zero thrust was carried, no capacity is measured (0, with warning 392).
TEST_F(PileBuckling, ATrialBeyondTheCriticalThrustEndsTheTrials) {
  struct Case {
    double pmax;     // in units of sqrt(kEI)
    int32_t rows;    // recorded: the thrusts (t - 1) pmax / 10 below the critical one
    std::string ended;
  };
  const std::vector<Case> cases = {
      {1.2, 9, "The trials ended at trial 10 of 11, at an axial thrust of 3415260. lbs:"},
      {4.0, 3, "The trials ended at trial 4 of 11, at an axial thrust of 3794733. lbs:"},
      {12, 1, "The trials ended at trial 2 of 11, at an axial thrust of 3794733. lbs:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pmax);
    test::Set_Up_Driver_Pile({});
    Set_Buckling(0, 11, 1000, 0, c.pmax * kSqrtKEI);
    test::RunFileCapture files;
    Run_Pile_Buckling_Analysis();
    ASSERT_EQ(i_Error_Number, 0);
    const BucklingTrial& bt = g_BucklingTrials;
    EXPECT_EQ(bt.i_Buckling_Num_Trials, c.rows);
    for (int32_t s = 1; s <= bt.i_Buckling_Num_Trials; ++s) {
      EXPECT_LT(bt.rd_Buckling_Axial_Thrust(s), kSqrtKEI);
      EXPECT_GT(bt.rd_Buckling_Head_Deflection(s), 0);
    }
    const bool measured = c.rows > 1;
    EXPECT_EQ(bt.rd_Buckling_Capacity, measured ? bt.rd_Buckling_Axial_Thrust(c.rows) : 0);
    EXPECT_EQ(g_Warnings.i_Warning_Count(kWarningBucklingNotMeasured), measured ? 0 : 1);
    const auto report = files.Report();
    const std::vector<std::string> ended = {
        c.ended,
        "it converged beyond the critical thrust of the pile: the pile buckles",
        "under that thrust with the bending and soil stiffness that the trial",
        "found.",
    };
    const auto at = std::find(report.begin(), report.end(), c.ended);
    ASSERT_NE(at, report.end());
    EXPECT_TRUE(std::equal(ended.begin(), ended.end(), at));
    EXPECT_EQ(Count_Lines(report, kLimitedByCapacity), 0);
    EXPECT_EQ(Count_Lines(report, kLimitedByPeak), measured ? 1 : 0);
    EXPECT_EQ(Has_Text(report, "The pile carried only the trial at zero axial thrust"), !measured);
    const auto plot = files.Plot();
    ASSERT_EQ(plot.size(), 1u + c.rows);
    EXPECT_EQ(plot[0].substr(0, 5), field::I(c.rows, 5));
    EXPECT_EQ(test::Plot_Records(plot, "Line 18:").size(), static_cast<std::size_t>(c.rows));
  }
}

// A head deflection that changes its sign below the critical thrust (a shear and a moment
// that turn the head against each other, whose parts the thrust amplifies unequally): the
// rows from the change on are not fitted, though the chapter and the plot file carry
// them.
TEST_F(PileBuckling, TheRowsFromAChangeOfSignOfTheHeadDeflectionOnAreNotFitted) {
  const double beta = std::pow(kK / (4 * kEI), 0.25);
  Set_Buckling(0, 11, 1000, -0.85 * 1000 / beta, 0.9 * kSqrtKEI);
  Run_Pile_Buckling_Analysis();
  ASSERT_EQ(i_Error_Number, 0);
  const BucklingTrial& bt = g_BucklingTrials;
  ASSERT_EQ(bt.i_Buckling_Num_Trials, 11);
  int32_t fitted = 11;
  for (int32_t s = 2; s <= 11 && fitted == 11; ++s)
    if (bt.rd_Buckling_Head_Deflection(s) * bt.rd_Buckling_Head_Deflection(1) <= 0) fitted = s - 1;
  ASSERT_GT(fitted, 2);
  ASSERT_LT(fitted, 11);
  EXPECT_EQ(bt.rd_Buckling_Capacity, bt.rd_Buckling_Axial_Thrust(fitted));
  const auto plot = files_.Plot();
  ASSERT_EQ(plot.size(), 12u);
  EXPECT_EQ(plot[0].substr(0, 5), "   11");
}

TEST_F(PileBuckling, ATrialAtOrAboveTheDeflectionLimitIsDroppedAndTheLaterTrialsStillRun) {
  // The head deflection is 0.025 in without thrust and passes 0.1 in near 0.85 sqrt(kEI).
  g_Options.rd_MaxDeflectionLimit = 0.1;
  Set_Buckling(0, 11, 1000, 0, 0.95 * kSqrtKEI);
  Run_Pile_Buckling_Analysis();
  ASSERT_EQ(i_Error_Number, 0);
  const BucklingTrial& bt = g_BucklingTrials;
  const int32_t rows = bt.i_Buckling_Num_Trials;
  ASSERT_GT(rows, 3);
  ASSERT_LT(rows, 11);
  for (int32_t s = 1; s <= rows; ++s) EXPECT_LT(std::fabs(bt.rd_Buckling_Head_Deflection(s)), 0.1);
  EXPECT_EQ(files_.Messages().back(), "Computing lateral response of pile buckling trial 11");  // the last trial was made
  // A limit exactly at a recorded deflection drops that trial, as a load case there stops.
  const double at_limit = bt.rd_Buckling_Head_Deflection(3);
  g_Options.rd_MaxDeflectionLimit = at_limit;
  Run_Pile_Buckling_Analysis();
  ASSERT_EQ(i_Error_Number, 0);
  EXPECT_EQ(bt.i_Buckling_Num_Trials, 2);
  EXPECT_LT(bt.rd_Buckling_Head_Deflection(2), at_limit);
}

// Each head deflection is known to within the convergence tolerance, so that changes of
// up to twice it may be the iterations' own: trials whose largest change from the first
// lies there give no estimate, no fitting parameters and warning 394, with the capacity
// 0; a change just beyond it gives the fitted capacity. (The linear pile's solutions do
// not depend on the tolerance.)
TEST_F(PileBuckling, ChangesOfTheHeadDeflectionWithinTwiceTheToleranceEstimateNoCapacity) {
  const auto run = [](double tolerance) {
    test::Set_Up_Driver_Pile({});
    g_Options.rd_ConvergenceTolerance = tolerance;
    Set_Buckling(0, 11, 1000, 0, 0.01 * kSqrtKEI);
    Run_Pile_Buckling_Analysis();
    EXPECT_EQ(i_Error_Number, 0);
  };
  run(1e-12);
  const BucklingTrial& bt = g_BucklingTrials;
  ASSERT_EQ(bt.i_Buckling_Num_Trials, 11);
  const double change = bt.rd_Buckling_Head_Deflection(11) - bt.rd_Buckling_Head_Deflection(1);
  ASSERT_GT(change, 1e-9);
  ASSERT_GT(bt.rd_Buckling_Capacity, 0);
  struct Case {
    double tolerance;
    bool estimated;
  };
  for (const Case& c : {Case{change / 2, false}, Case{0.999999 * change / 2, true}}) {
    SCOPED_TRACE(c.tolerance);
    test::RunFileCapture files;
    run(c.tolerance);
    const auto report = files.Report();
    EXPECT_EQ(bt.rd_Buckling_Capacity > 0, c.estimated);
    EXPECT_EQ(g_Warnings.i_Warning_Count(kWarningBucklingTrialsTooFarBelow), c.estimated ? 0 : 1);
    EXPECT_EQ(Has_Text(report, "Fitting parameter a (slope)"), c.estimated);
    EXPECT_EQ(Has_Text(report, "R-squared for fitted curve"), c.estimated);
    EXPECT_EQ(Has_Text(report, "The trials lie too far below the buckling capacity to show it"), !c.estimated);
  }
}

TEST_F(PileBuckling, TwoTrialsAreReportedWithoutAFitAndBoundedByTheLastThrust) {
  Set_Buckling(0, 2, 1000, 0, 0.5 * kSqrtKEI);
  Run_Pile_Buckling_Analysis();
  ASSERT_EQ(i_Error_Number, 0);
  const BucklingTrial& bt = g_BucklingTrials;
  EXPECT_EQ(bt.i_Buckling_Num_Trials, 2);
  EXPECT_EQ(bt.rd_Buckling_Capacity, 0.5 * kSqrtKEI);
  // No fit was made: no estimate, no fitting parameters and no R-squared, but the
  // sentence that says why the capacity is the last thrust.
  const auto report = files_.Report();
  for (const std::string& line : report)
    for (const char* label : {"Fitting parameter", "R-squared", "Pile buckling capacity estimated"})
      EXPECT_EQ(line.find(label), std::string::npos) << line;
  EXPECT_EQ(Count_Lines(report, "Axial Buckling capacity is the maximum axial thrust from analysis: the"), 1);
  EXPECT_EQ(Count_Lines(report, kLimitedByCapacity), 0);
  EXPECT_EQ(Count_Lines(report, kLimitedByMaximum), 1);
  EXPECT_EQ(Count_Lines(report, kLimitedByPeak), 1);
  const auto plot = files_.Plot();
  ASSERT_EQ(plot.size(), 3u);
  EXPECT_EQ(plot[0].substr(0, 5), "    2");
}

TEST_F(PileBuckling, ASectionWithASmallerAxialCapacityLowersTheMaximumWithWarning356) {
  PileSection& sec = g_Sections(1);
  sec.i_Section_Type = kDrilledShaft;
  sec.rd_Nom_Axial_Capacity_Sec = 0.5 * kSqrtKEI;
  g_MCTable.rd_NomMomentCap(1, 1) = 2.0e5;
  // Loading towards negative deflections: every maximum moment is negative.
  Set_Buckling(0, 6, -1000, 0, 0.8 * kSqrtKEI);
  Run_Pile_Buckling_Analysis();
  ASSERT_EQ(i_Error_Number, 0);
  EXPECT_EQ(g_BucklingControl.rd_Buckling_Max_Compression, 0.5 * kSqrtKEI);
  EXPECT_EQ(g_Warnings.i_Warning_Count(356), 1);
  const BucklingTrial& bt = g_BucklingTrials;
  ASSERT_EQ(bt.i_Buckling_Num_Trials, 6);
  EXPECT_EQ(bt.rd_Buckling_Axial_Thrust(6), 0.5 * kSqrtKEI);
  double largest = 0;
  for (int32_t s = 1; s <= 6; ++s) {
    EXPECT_LT(bt.rd_Buckling_Max_Moment(s), 0);
    largest = std::fmax(largest, std::fabs(bt.rd_Buckling_Max_Moment(s)));
  }
  const auto report = files_.Report();
  const std::vector<std::string> warning = {
      "",
      "",
      "",
      "WARNING:  The maximum compression loading specified for the pile buckling ",
      "          analysis exceeds the structural capacity of the pile. The maximum ",
      "          compression loading has been reduced to the axial compression ",
      "          capacity of the pile.",
      "",
  };
  ASSERT_GE(report.size(), warning.size());
  for (std::size_t i = 0; i < warning.size(); ++i) EXPECT_EQ(report[i], warning[i]);
  // The utilisation follows the largest magnitude, not the largest signed value.
  EXPECT_EQ(Count_Lines(report, "Maximum moment is " + field::F(largest * 100 / 2.0e5, 6, 2) +
                                    "% of the plastic moment capacity of pile section 1"),
            1);
}

// Runtime error 47's block, as the report and the message file end with it.
const std::vector<std::string> kRuntimeError47 = {
    "",
    "",
    "**** Runtime Error No. 47 ****",
    "",
    "Problem: No computations for pile buckling were successful.",
    "         This may be due to either no pile-head loading being specified or ",
    "         by a pile-head loading that is too high to obtain ",
    "         a solution.",
    "Solution: Please revise the input data for control of pile buckling analyses.",
    "",
};

// Whether the lines end with the block of runtime error 47.
bool Ends_With_Error_47(const std::vector<std::string>& lines) {
  return lines.size() >= kRuntimeError47.size() &&
         std::equal(kRuntimeError47.begin(), kRuntimeError47.end(),
                    lines.end() - static_cast<long>(kRuntimeError47.size()));
}

// Every trial converges above the deflection limit and is dropped: no trial ended the
// series early, so no line says so.
TEST_F(PileBuckling, NoRecordedTrialIsRuntimeError47) {
  g_Options.rd_MaxDeflectionLimit = 1e-6;
  Set_Buckling(1, 5, 1000, 0, 0.5 * kSqrtKEI);
  Run_Pile_Buckling_Analysis();
  EXPECT_EQ(i_Error_Number, 247);
  const auto report = test::From_Line(files_.Report(), "Pile-head Condition 1");
  std::vector<std::string> expected = {
      "Pile-head Condition 1, Shear Force and Pile-head Slope",
      "",
      "Shear      =           1000. lbs",
      "Slope      =         0.00000",
  };
  expected.insert(expected.end(), kRuntimeError47.begin(), kRuntimeError47.end());
  EXPECT_EQ(report, expected);
  EXPECT_TRUE(Ends_With_Error_47(files_.Messages()));
  const auto plot = files_.Plot();
  ASSERT_EQ(plot.size(), 1u);
  EXPECT_EQ(plot[0].substr(0, 35), "    0  0.0000000E+00  0.0000000E+00");
  EXPECT_EQ(plot[0].substr(104), "Line 18: Number of buckling points computed, Vtop, Mtop");
}

// A first trial that ends the series leaves no trial to record: the chapter says which
// trial ended the series and why, then runtime error 47's block, which stands in the
// message file as well.
TEST_F(PileBuckling, AFirstTrialThatEndsTheSeriesSaysWhyBeforeRuntimeError47) {
  struct Case {
    const char* what;
    int32_t iterations_limit;
    double ei;
    std::string cause;
  };
  // A linear pile cannot converge before its sixth iteration; a bending stiffness that is
  // not a number gives deflections that are not numbers.
  const Case cases[] = {
      {"an iterations limit of 5", 5, kEI, "it did not converge within the limit of 5 iterations."},
      {"a bending stiffness that is not a number", 100, std::nan(""),
       "its solution gave a deflection that is not a number."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::Set_Up_Driver_Pile({.ei = c.ei});
    test::RunFileCapture files;
    g_Options.i_IterationsLimit = c.iterations_limit;
    Set_Buckling(0, 5, 1000, 0, 0.5 * kSqrtKEI);
    Run_Pile_Buckling_Analysis();
    EXPECT_EQ(i_Error_Number, 247);
    std::vector<std::string> expected = {"Moment     =              0. in-lbs", "",
                                         "The trials ended at trial 1 of 5, at an axial thrust of 0.0000 lbs:",
                                         c.cause};
    expected.insert(expected.end(), kRuntimeError47.begin(), kRuntimeError47.end());
    EXPECT_EQ(test::From_Line(files.Report(), "Moment     ="), expected);
    EXPECT_TRUE(Ends_With_Error_47(files.Messages()));
  }
}

// On a pile section 1 with computed capacities the thrusts are checked as the trials form
// them, from the maximum they rise to, before anything of the analysis is written: the
// maximum as given where the section's axial capacity does not lower it (a capacity that
// is unknown), else the capacity that it is lowered to. (The END line checks the thrusts
// of every other pile: tests/input.)
TEST_F(PileBuckling, ThrustsThatCannotBeRepresentedAreInputError93BeforeAnyTrial) {
  const std::vector<std::string> too_large = {
      "Problem:  PILE BUCKLING ANALYSIS DATA block: the maximum compression load",
      "          is 1.0000+308 lbs.",
      "          The thrusts of its 3 axial loads are too large to be",
      "          represented as numbers.",
      "Solution: Give a maximum compression load of a usable size, in lbs."};
  struct Case {
    const char* what;
    int32_t type;
    double capacity;
    int32_t loads;
    double pmax;
    std::vector<std::string> problem;
  };
  const std::vector<Case> cases = {
      {"a drilled shaft without an axial capacity, 1e308 lbs in 3 thrusts", kDrilledShaft, 0, 3, 1e308, too_large},
      {"a drilled shaft whose capacity of 1e-306 lbs lowers 1000 lbs in 11 thrusts",
       kDrilledShaft,
       1e-306,
       11,
       1000,
       {"Problem:  PILE BUCKLING ANALYSIS DATA block: the maximum compression load",
        "          is 1000.000000 lbs,",
        "          lowered to the axial capacity of pile section 1, 1.0000-306 lbs.",
        "          The thrusts of its 11 axial loads are too small for the",
        "          hyperbolic fit, which divides by them, to be represented as numbers.",
        "Solution: Check the dimensions and material strengths of pile section 1,",
        "          whose axial capacity the trials rise to."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::Set_Up_Driver_Pile({});
    test::RunFileCapture files;
    g_Sections(1).i_Section_Type = c.type;
    g_Sections(1).rd_Nom_Axial_Capacity_Sec = c.capacity;
    Set_Buckling(0, c.loads, 1000, 0, c.pmax);
    Run_Pile_Buckling_Analysis();
    EXPECT_EQ(i_Error_Number, 193);
    EXPECT_EQ(g_BucklingControl.rd_Buckling_Max_Compression, c.pmax);
    EXPECT_EQ(g_Warnings.i_Warning_Count(356), 0);
    const auto report = test::From_Line(files.Report(), "Problem:  ");
    ASSERT_GE(report.size(), c.problem.size());
    EXPECT_EQ(std::vector<std::string>(report.begin(), report.begin() + static_cast<long>(c.problem.size())),
              c.problem);
    EXPECT_FALSE(Has_Text(files.Report(), "WARNING"));
    EXPECT_FALSE(Has_Text(files.Messages(), "buckling trial"));
    EXPECT_TRUE(files.Plot().empty());
  }
}

// The fit is checked before the chapter: quotients of the changes of the head deflection
// over thrusts that are not finite name the maximum compression load, sums of squares
// below the normal numbers the pile-head loading; usable terms pass. (Trials that start
// from rest at thrusts too small to move the pile deflect alike: no input of ordinary
// numbers reaches the quotients, but the fit does not rely on it.)
TEST_F(PileBuckling, AFitThatCannotBeRepresentedIsInputError93NamingItsCause) {
  BucklingFitTerms usable;
  usable.sxx = usable.syy = usable.dx_max = usable.dy_max = 1;
  usable.a = 1e-6;
  usable.b = 1e-9;
  BucklingFitTerms quotients = usable;
  quotients.quotients_finite = false;
  BucklingFitTerms sums = usable;
  sums.sxx = 1e-320;
  // The first problem line of the block, none for terms that pass.
  const auto expect_check = [](const char* what, const BucklingFitTerms& terms, const std::string& problem) {
    SCOPED_TRACE(what);
    test::RunFileCapture files;
    i_Error_Number = 0;
    Set_Buckling(0, 11, 1000, 0, 1.0e6);
    EXPECT_EQ(Check_Buckling_Fit(terms), problem.empty());
    EXPECT_EQ(i_Error_Number, problem.empty() ? 0 : 193);
    if (problem.empty()) return;
    const auto report = test::From_Line(files.Report(), "Problem:  ");
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report[0], problem);
    test::Expect_Error_Blocks_Within_Report_Width(files.Report(), what);
  };
  expect_check("usable terms", usable, "");
  expect_check("a quotient that is not finite", quotients,
               "Problem:  PILE BUCKLING ANALYSIS DATA block: the maximum compression load");
  expect_check("a sum below the normal numbers", sums,
               "Problem:  PILE BUCKLING ANALYSIS DATA block: the pile-head loading,");
  i_Error_Number = 0;
}

TEST_F(PileBuckling, ReportLinesOfTheChapter) {
  struct Case {
    int32_t units;
    int32_t fixity;
    double second;
    std::vector<std::string> loading;
    std::string unit_line;
    std::string force;
    std::string length;
    std::string line17a;
    std::string line18;
  };
  const std::vector<Case> cases = {
      {1, 2, 3.5e9,
       {"Pile-head Condition 2, Shear Force and Rotational Restraint", "", "Shear      =           1000. lbs",
        "Rot. Rest. =   3.5000000E+09 in-lbs/Radian"},
       "   Number           lbs          inches         in-lbs           lbs    ", "lbs", "in",
       "Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept",
       "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)"},
      {2, 0, 25000,
       {"Pile-head Condition 0, Shear Force and Moment", "", "Shear      =           1000. kN",
        "Moment     =          25000. m-kN"},
       "   Number           kN           meters          kN-m            kN     ", "kN", "m",
       "Line 17a: Num. Buckling points, Buckling capacity (kN), a slope, b intercept",
       "Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    test::Set_Up_Driver_Pile({});
    g_Options.IUNITS = c.units;
    Set_Unit_Labels(c.units);
    test::RunFileCapture files;
    const double pmax = 0.8 * kSqrtKEI;
    Set_Buckling(c.fixity, 5, 1000, c.second, pmax);
    Run_Pile_Buckling_Analysis();
    ASSERT_EQ(i_Error_Number, 0);
    const BucklingTrial& bt = g_BucklingTrials;
    ASSERT_EQ(bt.i_Buckling_Num_Trials, 5);
    const std::string rule(80, '-');
    std::vector<std::string> expected = {
        "",
        rule,
        "                        Results of Pile Buckling Analysis",
        rule,
        "",
        "Maximum Compression Loading for Pile Buckling Analysis = " + field::Real_Value(pmax, 12) + " " + c.force,
        "",
    };
    expected.insert(expected.end(), c.loading.begin(), c.loading.end());
    expected.insert(expected.end(), {"", "", "   Trial          Axial        Pile Head        Maximum        Maximum  ",
                                     "   Thrust         Thrust       Deflection       Moment          Shear   ",
                                     c.unit_line,
                                     "------------   ------------   ------------   ------------   ------------"});
    for (int32_t s = 1; s <= 5; ++s)
      expected.push_back(field::I(s, 8) + std::string(7, ' ') + field::Real_Value(bt.rd_Buckling_Axial_Thrust(s), 12) +
                         "   " + field::Real_Value(bt.rd_Buckling_Head_Deflection(s), 12) + "   " +
                         field::Real_Value(bt.rd_Buckling_Max_Moment(s), 12) + "   " +
                         field::Real_Value(bt.rd_Buckling_Max_Shear(s), 12));
    const double fitted = 1 / bt.rd_Buckling_Fit_Slope_a;
    expected.insert(expected.end(),
                    {"", "", "Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y-y(1)]/(b+a[y-y(1)]", "",
                     "Pile buckling capacity estimated from hyperbolic curve = " + field::Real_Value(fitted, 12) + " " +
                         c.force,
                     Value_Line("Maximum axial thrust from analysis", pmax, c.force), "", kLimitedByMaximum,
                     kLimitedByMaximumEnd, "",
                     "", kLimitedByPeak, "buckling analysis.", "",
                     Value_Line("Fitting parameter a (slope)", bt.rd_Buckling_Fit_Slope_a, c.force),
                     Value_Line("Fitting parameter b (intercept)", bt.rd_Buckling_Fit_Intercept_b, c.force),
                     Value_Line("Lateral pile deflection at zero axial thrust, y(1)", bt.rd_Buckling_Head_Deflection(1),
                                c.length),
                     Value_Line("R-squared for fitted curve", bt.rd_Buckling_Fit_R_Squared, ""), "",
                     "Note: The axial buckling capacity is a function of pile-head loading, pile-head "});
    const auto report = files.Report();
    ASSERT_GE(report.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(report[i], expected[i]) << "line " << i;
    EXPECT_EQ(report.back(), "");
    EXPECT_EQ(report[report.size() - 2], "axial thrust for which a solution was reported. ");
    test::Expect_Within_Report_Width(report, "the buckling chapter");
    const auto plot = files.Plot();
    ASSERT_EQ(plot.size(), 6u);
    EXPECT_EQ(plot[0].substr(0, 50), "    5" + field::ES(pmax, 15, 7) + field::ES(bt.rd_Buckling_Fit_Slope_a, 15, 7) +
                                         field::ES(bt.rd_Buckling_Fit_Intercept_b, 15, 7));
    EXPECT_EQ(plot[0].substr(104), c.line17a);
    for (int32_t i = 1; i <= 5; ++i) {
      EXPECT_EQ(plot[i].substr(0, 60), field::ES(bt.rd_Buckling_Axial_Thrust(i), 15, 7) +
                                           field::ES(bt.rd_Buckling_Head_Deflection(i), 15, 7) +
                                           field::ES(bt.rd_Buckling_Max_Moment(i), 15, 7) +
                                           field::ES(bt.rd_Buckling_Max_Shear(i), 15, 7));
      EXPECT_EQ(plot[i].substr(104), c.line18);
    }
  }
}

// A 36 in drilled shaft of 4 ksi concrete with eight bars of 0.79 sq. in., 60 ft long in
// soft clay, under a free-head shear of 30 kips and its bending curves at 0, 500 and
// 1000 kips: the thrust closes the cracks that the shear opens, so the head deflection
// falls as the thrust rises, far from buckling.
const std::string kShaftFarFromBuckling =
    "TARNOV8\nTITLE\nDrilled shaft far from buckling\n-\n-\n-\n-\n"
    "OPTIONS\nUnits USCS\nComputeEIOnly NO\nComputePileBuckling YES\nNumberPileIncrements\n50\nIterationsLimit\n500\n"
    "MaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\nPrintSummaryOnly YES\nEND OPTIONS\n"
    "SECTIONS\n1\n1\n1\n60.0\n0.0\n36.0\n4000.0\n0.75\nUse default concrete tensile strength\n"
    "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\nRebar in circle\n"
    "60000.0\n29000000.0\n8\n1\n1.0\n0.79\n3.0\n0.0\n"
    "SOIL LAYERS\n1\n1 0.0 70.0\n50.0 400.0 0.02\n55.0 900.0 0.01\n"
    "LOADING\n3\n1 1 30000.0 0.0 0.0 1\n2 1 30000.0 0.0 500000.0 1\n3 1 30000.0 0.0 1000000.0 1\n"
    "PILE BUCKLING ANALYSIS DATA\n0\n6\n30000.0\n0.0\n0.0\n0.0\n1000000.0\nEND\n";

TEST(PileBucklingRuns, AFitWithoutAPositiveCapacityTakesTheLargestThrustAnalysed) {
  test::EngineRun run(test::RunScope::Whole);
  const test::RunResult r = run.Run(kShaftFarFromBuckling);
  ASSERT_EQ(r.code, 0) << r.messages.back();
  const std::vector<std::string> rows = test::Plot_Records(r.plot, "Line 18:");
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_LT(test::Plot_Reals(rows[1], 2)[1], test::Plot_Reals(rows[0], 2)[1]);  // the deflection falls
  const std::vector<std::string> fit = test::Plot_Records(r.plot, "Line 17a:");
  ASSERT_EQ(fit.size(), 1u);
  EXPECT_EQ(fit[0].substr(0, 20), "    6  1.0000000E+06");
  const double a = std::stod(fit[0].substr(20, 15));
  EXPECT_LT(a, 0);

  const std::vector<std::string> chapter = test::From_Line(r.report, "Hyperbolic Fit of Pile Buckling Behavior");
  const std::vector<std::string> expected = {
      "Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y-y(1)]/(b+a[y-y(1)]",
      "",
      Value_Line("Maximum axial thrust from analysis", 1e6, "lbs"),
      "",
      "Axial Buckling capacity is the maximum axial thrust from analysis: the trials ",
      "did not approach buckling, and the hyperbolic fit gives no positive capacity.",
      "",
      Value_Line("Fitting parameter a (slope)", a, "lbs"),
  };
  ASSERT_GE(chapter.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(chapter.begin(), chapter.begin() + 8), expected);
  EXPECT_FALSE(Has_Text(r.report, "Pile buckling capacity estimated from hyperbolic curve"));
  EXPECT_FALSE(Has_Text(r.report, "limited by"));
}

}  // namespace
}  // namespace tarno
