// Whole runs of a steel pipe's buckling trials (fixtures/buckling_pipe_us.inp): the line
// under the trial table that says at which trial and thrust the trials ended and why,
// the capacity that follows from the trials made, the chapter of trials that never
// deflect the pile head, which estimates no capacity, and the plot file's record of every
// trial of the chapter; and an RC shaft (examples/rc-shaft-nonlinear-ei-si.inp) whose
// fit lies far below the thrusts its trials carried.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/buckling_pipe_fixture.h"
#include "support/error_blocks.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using test::EngineRun;
using test::RunResult;
using test::RunScope;
using Lines = std::vector<std::string>;

using test::Buckling_Pipe;
using test::kPipeDistributedSwitch;
using test::kPipeLoadCase;
using test::kPipeMaxCompression;
using test::kPipeBucklingBlock;
using test::kPipeShear;
using test::kPipeSoilMovementSwitch;

// The report lines after the trial table up to the utilisation line, which follows them.
Lines After_Table(const Lines& report) {
  const std::string rule = "------------   ------------   ------------   ------------   ------------";
  const auto dashes = std::find(report.begin(), report.end(), rule);
  if (dashes == report.end()) return {};
  auto from = dashes + 1;
  while (from != report.end() && !from->empty()) ++from;
  const auto to =
      std::find_if(from, report.end(), [](const std::string& l) { return l.rfind("Maximum moment is", 0) == 0; });
  return Lines(from, to);
}

bool Has_Line(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The value of a report line "label ... = value unit".
double Value_Of(const Lines& report, const std::string& label) {
  const auto at =
      std::find_if(report.begin(), report.end(), [&](const std::string& l) { return l.rfind(label, 0) == 0; });
  EXPECT_NE(at, report.end()) << label;
  return at == report.end() ? 0 : std::stod(at->substr(at->find("= ") + 2));
}

const std::string kLimitedByPeak = "Axial Buckling capacity is limited by the peak axial thrust reached in the ";

// Each way the trials end before the last is said once, under the table, with the trial,
// its thrust (trial t of n at (t - 1) Pmax / (n - 1)) and the cause; the capacity is then
// the thrust of the last trial recorded, below that of the trial that ended the series.
TEST(BucklingChapter, TheTrialsThatEndEarlySayWhereAndWhy) {
  struct Case {
    const char* what;
    std::string input;
    int32_t code;
    Lines sentence;  // the lines under the table; none when every trial was made
  };
  const Case cases[] = {
      {"trial 9 passes the deflection limit (the pile fails between 933 and 1067 kips)", Buckling_Pipe(), 0,
       {"The trials ended at trial 9 of 10, at an axial thrust of 1066667. lbs:",
        "its pile-head deflection reached the limit of 100.000000 in."}},
      {"trial 8 does not converge within the iterations limit",
       Buckling_Pipe({{kPipeMaxCompression, "2000000.0"}}), -356,
       {"The trials ended at trial 8 of 10, at an axial thrust of 1033584. lbs:",
        "it did not converge within the limit of 100 iterations."}},
      {"the last trial, at the squash load that lowers the maximum, is outside the axial range",
       Buckling_Pipe({{kPipeShear, "5000.0"}, {kPipeMaxCompression, "2000000.0"}}), -356,
       {"The trials ended at trial 10 of 10, at an axial thrust of 1328894. lbs:",
        "it was not made: the thrust lies outside the axial range of pile section 1."}},
      {"every trial made", Buckling_Pipe({{kPipeShear, "5000.0"}, {kPipeMaxCompression, "1000000.0"}}), 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RunResult r = EngineRun(RunScope::Whole).Run(c.input);
    ASSERT_EQ(r.code, c.code);
    Lines expected = {""};
    if (!c.sentence.empty()) {
      expected.insert(expected.end(), c.sentence.begin(), c.sentence.end());
      expected.push_back("");
    }
    EXPECT_EQ(After_Table(r.report), expected);
    for (const std::string& line : c.sentence) EXPECT_LE(line.size(), 80u) << line;
    const double peak = Value_Of(r.report, "Maximum axial thrust from analysis");
    if (c.sentence.empty()) {
      EXPECT_EQ(peak, 1000000.0);
      continue;
    }
    // The series stopped below the thrust of the trial that ended it, which bounds the
    // capacity.
    const std::string& first = c.sentence[0];
    const double ended_at = std::stod(first.substr(first.find("thrust of ") + 10));
    EXPECT_LT(peak, ended_at);
    EXPECT_TRUE(Has_Line(r.report, kLimitedByPeak));
    const Lines line17a = test::Plot_Records(r.plot, "Line 17a");
    ASSERT_EQ(line17a.size(), 1u);
    EXPECT_NEAR(test::Plot_Reals(line17a[0].substr(5), 1)[0], peak, 1.0);  // the report's field rounds to lbs
  }
}

// Trials that the input loads only through a distributed load whose points load nothing
// along the pile (its load lies above the head, and is 0 from the head down) never deflect
// the head: the chapter says so in one sentence in place of a capacity, writes no "limited
// by" block and, with no fit made, no fitting parameters, and the plot record carries a
// capacity of 0.
TEST(BucklingChapter, TrialsThatNeverDeflectThePileHeadEstimateNoCapacity) {
  const RunResult r = EngineRun(RunScope::Whole)
                          .Run(Buckling_Pipe({{kPipeDistributedSwitch, "UseDistributedLoading ONE"},
                                              {kPipeLoadCase,
                                               "1 1 20000.0 0.0 100000.0 1\n3\n1 -10.0 10.0\n2 0.0 0.0\n3 10.0 0.0"},
                                              {kPipeShear, "0.0"},
                                              {kPipeMaxCompression, "500000.0"}}));
  ASSERT_EQ(r.code, 0);
  const auto fit = std::find(r.report.begin(), r.report.end(),
                             "Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y-y(1)]/(b+a[y-y(1)]");
  ASSERT_NE(fit, r.report.end());
  const Lines expected = {
      "Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y-y(1)]/(b+a[y-y(1)]",
      "",
      "The pile head did not deflect in any recorded trial (every head deflection",
      "is 0): without a lateral deflection the trials cannot show buckling, and no",
      "buckling capacity is estimated.",
      "",
      "Lateral pile deflection at zero axial thrust, y(1)     =       0.0000 in",
      "",
  };
  ASSERT_GE(static_cast<std::size_t>(r.report.end() - fit), expected.size());
  EXPECT_EQ(Lines(fit, fit + static_cast<long>(expected.size())), expected);
  for (const std::string& line : r.report) {
    EXPECT_EQ(line.find("Pile buckling capacity estimated"), std::string::npos);
    EXPECT_EQ(line.find("limited by"), std::string::npos) << line;
    EXPECT_EQ(line.find("The trials ended"), std::string::npos);
  }
  const Lines line17a = test::Plot_Records(r.plot, "Line 17a");
  ASSERT_EQ(line17a.size(), 1u);
  EXPECT_EQ(line17a[0].substr(0, 50), "   10  0.0000000E+00  0.0000000E+00  0.0000000E+00");
}

// The rows of the chapter's trial table.
Lines Trial_Rows(const Lines& report) {
  const std::string rule = "------------   ------------   ------------   ------------   ------------";
  const auto dashes = std::find(report.begin(), report.end(), rule);
  if (dashes == report.end()) return {};
  const auto end = std::find(dashes + 1, report.end(), "");
  return Lines(dashes + 1, end);
}

// Where the chapter prints trials, the plot file carries them too: one "Line 18" record
// per row of the chapter's table, with its thrust and head deflection, and "Line 17a"
// counting them, its capacity 0 where no trial deflected the head (trials that a soil
// movement loads through the END line's check but never moves, its movement above the head
// and 0 from the head down, once one "Line 18" of zeros), the concluded capacity otherwise.
TEST(BucklingChapter, ThePlotFileCarriesEveryTrialOfTheChapter) {
  struct Case {
    const char* what;
    std::string input;
    std::size_t trials;
    bool capacity;
  };
  const Case cases[] = {
      {"a soil movement that moves no node and no head load",
       Buckling_Pipe({{kPipeSoilMovementSwitch, "UseSoilMovement ONE"},
                      {kPipeBucklingBlock,
                       "SOIL MOVEMENTS\n3\n1 -10.0 1.0\n2 0.0 0.0\n3 900.0 0.0\nPILE BUCKLING ANALYSIS DATA"},
                      {kPipeShear, "0.0"},
                      {kPipeMaxCompression, "1000000.0"}}),
       10, false},
      {"trials that end at the deflection limit", Buckling_Pipe(), 8, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RunResult r = EngineRun(RunScope::Whole).Run(c.input);
    ASSERT_EQ(r.code, 0);
    const Lines table = Trial_Rows(r.report);
    const Lines rows = test::Plot_Records(r.plot, "Line 18:");
    const Lines line17a = test::Plot_Records(r.plot, "Line 17a");
    ASSERT_EQ(table.size(), c.trials);
    ASSERT_EQ(rows.size(), c.trials);
    ASSERT_EQ(line17a.size(), 1u);
    EXPECT_EQ(line17a[0].substr(0, 5), std::string(5 - std::to_string(c.trials).size(), ' ') + std::to_string(c.trials));
    const double capacity = test::Plot_Reals(line17a[0].substr(5), 1)[0];
    EXPECT_EQ(capacity > 0, c.capacity) << capacity;
    if (c.capacity) {
      EXPECT_NEAR(capacity, Value_Of(r.report, "Maximum axial thrust from analysis"), 1.0);
    }
    for (std::size_t t = 0; t < c.trials; ++t) {
      const std::vector<double> record = test::Plot_Reals(rows[t], 2);
      std::istringstream row(table[t]);
      double number = 0, thrust = 0, deflection = 0;
      row >> number >> thrust >> deflection;
      EXPECT_EQ(number, static_cast<double>(t + 1));
      EXPECT_NEAR(record[0], thrust, 0.5 + 1e-9 * thrust) << table[t];
      EXPECT_NEAR(record[1], deflection, 5e-5 + 1e-5 * std::fabs(deflection)) << table[t];
    }
  }
}


// The example's RC shaft under 700 kN and a rotational restraint of 1.0E+06 kN-m/radian,
// 50 trials: its head deflection first falls as the thrust closes the cracks, and the fit
// (R-squared 0.24) gives a capacity of a sixth of the thrusts that every trial carried.
// The capacity is the largest thrust carried, which the chapter and "Line 17a" give, with
// the sentence that says the fit lies below it; a maximum that the trials reached limits
// it, and a maximum beyond the axial range (its last trial not made) does not.
TEST(BucklingChapter, AFitBelowAThrustTheTrialsCarriedIsNotTheCapacity) {
  struct Case {
    const char* max_compression;
    int32_t code;  // -356: the maximum lowered to the squash load
    Lines ended;   // the lines under the trial table
    Lines fit;     // the chapter from the maximum axial thrust to the fitting parameters
    std::string line17a;
  };
  // The lines from the maximum axial thrust: the sentence of the fit below it, then the
  // blocks of what limits the capacity.
  const auto below = [](const std::string& thrust, const std::string& fitted, const Lines& limits) {
    Lines lines = {"Maximum axial thrust from analysis                     =       " + thrust + ". kN",
                   "",
                   "Axial Buckling capacity is the maximum axial thrust from analysis: the",
                   "hyperbolic fit gives " + fitted + ". kN, below a thrust that the pile carried in",
                   "the trials, so the capacity is at least that thrust.",
                   ""};
    lines.insert(lines.end(), limits.begin(), limits.end());
    return lines;
  };
  const Lines by_maximum = {"", "Axial Buckling capacity is limited by the maximum compression loading",
                            "of the analysis.", ""};
  const Lines by_peak = {"", "Axial Buckling capacity is limited by the peak axial thrust reached in the ",
                         "buckling analysis.", ""};
  Lines both = by_maximum;
  both.insert(both.end(), by_peak.begin(), by_peak.end());
  const Case cases[] = {
      {"40523.0", 0, {""}, below("40523", "6357", both),
       "   50  4.0523000E+04  1.5731313E-04 -2.4715479E-08"},
      {"1000000.0", -356,
       {"", "The trials ended at trial 50 of 50, at an axial thrust of 40549. kN:",
        "it was not made: the thrust lies outside the axial range of pile section 1.", ""},
       below("39722", "5892", by_peak), "   49  3.9721665E+04  1.6971004E-04 -1.5323896E-08"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.max_compression);
    const RunResult r = EngineRun(RunScope::Whole)
                            .Run(test::File_With_Lines(
                                test::Example_Path("rc-shaft-nonlinear-ei-si.inp"),
                                {{19, "ComputePileBuckling YES"},
                                 {71, "PILE BUCKLING ANALYSIS DATA\n2\n50\n700.0\n400.0\n0.0\n1000000.0\n" +
                                          std::string(c.max_compression) + "\nEND"}}));
    ASSERT_EQ(r.code, c.code);
    EXPECT_EQ(After_Table(r.report), c.ended);
    const auto from = std::find(r.report.begin(), r.report.end(),
                                "Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y-y(1)]/(b+a[y-y(1)]");
    ASSERT_GE(r.report.end() - from, static_cast<long>(2 + c.fit.size()));
    EXPECT_EQ(Lines(from + 2, from + 2 + static_cast<long>(c.fit.size())), c.fit);
    for (const std::string& line : r.report) EXPECT_EQ(line.find("Pile buckling capacity estimated"), std::string::npos);
    test::Expect_Within_Report_Width(Lines(from, r.report.end()), "the buckling chapter");
    const Lines line17a = test::Plot_Records(r.plot, "Line 17a");
    ASSERT_EQ(line17a.size(), 1u);
    EXPECT_EQ(line17a[0].substr(0, 50), c.line17a);
    EXPECT_EQ(line17a[0].substr(104), "Line 17a: Num. Buckling points, Buckling capacity (kN), a slope, b intercept");
  }
}

// The lines of an example with lines replaced (by their numbers in the example) and the
// lines from `cut` on taken out.
std::string Example_Lines(const std::string& name, std::initializer_list<std::pair<int, std::string>> replaced,
                          int cut = 0) {
  return test::File_With_Lines(test::Example_Path(name), replaced, cut > 0 ? static_cast<std::size_t>(cut - 1) : 0);
}

// The example's pile with a buckling study (the data lines of its block) in place of its
// three studies, or with none.
std::string Pipe_Pile_Study(const std::string& study) {
  return Example_Lines("pipe-pile-stiffness-pushover-buckling-si.inp",
                       {{17, "ComputeKmatrix NO"},
                        {18, "ComputePushover NO"},
                        {55, "PILE BUCKLING ANALYSIS DATA\n" + study + "\nEND"}},
                       56);
}
std::string Pipe_Pile_Case(const std::string& load_case) {
  return Example_Lines("pipe-pile-stiffness-pushover-buckling-si.inp",
                       {{17, "ComputeKmatrix NO"},
                        {18, "ComputePushover NO"},
                        {19, "ComputePileBuckling NO"},
                        {54, load_case},
                        {55, "END"}},
                       56);
}

// The steel pipe of the example with a buckling study after its two load cases, or with
// one load case alone.
std::string Steel_Pipe_Study(const std::string& study) {
  return Example_Lines("steel-pipe-soft-clay.inp",
                       {{19, "ComputePileBuckling YES"}, {60, "PILE BUCKLING ANALYSIS DATA\n" + study + "\nEND"}});
}
std::string Steel_Pipe_Case(const std::string& load_case) {
  return Example_Lines("steel-pipe-soft-clay.inp", {{57, "1\n" + load_case + "\nEND"}}, 58);
}

// The paragraph under the heading of the hyperbolic fit: from the heading (the report's
// end where there is none) to the empty line after it, and its lines joined as one text.
struct FitText {
  Lines::const_iterator heading, end;
  std::string text;
};
// The paragraph from the line after `from` to the next empty line (heading: its first
// line), its lines joined as one text.
FitText Paragraph_After(const Lines& report, Lines::const_iterator from) {
  if (from == report.end()) return {report.end(), report.end(), ""};
  const auto blank = std::find(from + 1, report.end(), "");
  std::string text;
  for (auto line = from + 1; line != blank; ++line) text += (text.empty() ? "" : " ") + *line;
  return {from + 1, blank, text};
}
FitText Fit_Paragraph(const Lines& report) {
  const auto fit = std::find(report.begin(), report.end(),
                             "Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y-y(1)]/(b+a[y-y(1)]");
  if (report.end() - fit < 2) return {report.end(), report.end(), ""};
  const FitText paragraph = Paragraph_After(report, fit + 1);
  return {fit, paragraph.end, paragraph.text};
}

// A study whose pile carried no trial but the one at zero thrust has measured no
// capacity, whatever ended the next trial and however many trials it has: the chapter
// prints no capacity, no maximum thrust and no "limited by" sentence, but where the
// capacity lies (below the thrust of the first trial not carried, with the reason) and
// what gives an estimate; "Line 17a" gives 0 and the run ends with warning 392. One trial
// above zero carried gives a capacity as before.
TEST(BucklingChapter, AStudyThatCarriedOnlyTheTrialAtZeroThrustMeasuresNoCapacity) {
  const std::string beyond =
      "(it converged beyond the critical thrust of the pile: the pile buckles under that thrust with the bending and "
      "soil stiffness that the trial found)";
  const std::string outside = "(it was not made: the thrust lies outside the axial range of pile section 1)";
  struct Case {
    const char* what;
    std::string input;
    int32_t code;
    std::string first_not_carried;  // "trial t, thrust" and why; empty: a capacity is measured
    std::string line17a;
  };
  const Case cases[] = {
      {"2 trials, the second beyond the critical thrust", Pipe_Pile_Study("0\n2\n50.0\n0.0\n0.0\n100000.0\n12884.8"),
       -392, "trial 2, 12885. kN, the first trial that the pile did not carry " + beyond,
       "    1  0.0000000E+00"},
      {"3 trials, the second at the deflection limit", Pipe_Pile_Study("0\n3\n50.0\n0.0\n0.0\n100000.0\n15000.0"),
       -392,
       "trial 2, 7500. kN, the first trial that the pile did not carry (its pile-head deflection reached the limit of "
       "2.540000 m)",
       "    1  0.0000000E+00"},
      {"2 trials, the second at the squash load, not made", Pipe_Pile_Study("0\n2\n50.0\n0.0\n0.0\n100000.0\n32212.0"),
       -300, "trial 2, 15301. kN, the first trial that the pile did not carry " + outside, "    1  0.0000000E+00"},
      {"a fixed head, 2 trials, the second at the squash load",
       Steel_Pipe_Study("1\n2\n20000.0\n0.0\n0.0\n0.0\n2378020.2"), -300,
       "trial 2, 1328894. lbs, the first trial that the pile did not carry " + outside, "    1  0.0000000E+00"},
      {"2 trials, the second carried", Pipe_Pile_Study("0\n2\n50.0\n0.0\n0.0\n100000.0\n6442.4"), 0, "",
       "    2  6.4424000E+03"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RunResult r = EngineRun(RunScope::Whole).Run(c.input);
    ASSERT_EQ(r.code, c.code) << r.messages.back();
    const Lines line17a = test::Plot_Records(r.plot, "Line 17a");
    ASSERT_EQ(line17a.size(), 1u);
    EXPECT_EQ(line17a[0].substr(0, 20), c.line17a);
    const auto [fit, blank, paragraph] = Fit_Paragraph(r.report);
    ASSERT_NE(fit, r.report.end());
    const bool counted = std::count(r.report.begin(), r.report.end(), "The following warning was reported 1 times") > 0;
    if (c.first_not_carried.empty()) {
      EXPECT_TRUE(Has_Line(r.report, kLimitedByPeak));
      EXPECT_EQ(paragraph.find("The pile carried only"), std::string::npos);
      EXPECT_FALSE(counted);
      continue;
    }
    EXPECT_EQ(paragraph,
              "The pile carried only the trial at zero axial thrust: the trials measured no buckling capacity, and "
              "none is estimated. The capacity lies below the axial thrust of " +
                  c.first_not_carried + ". More trials, or a lower maximum compression loading, give an estimate.");
    test::Expect_Within_Report_Width(Lines(fit, blank), "the buckling chapter");
    // No fit was made: no fitting parameters and no R-squared.
    EXPECT_EQ((blank + 1)->substr(0, 50), "Lateral pile deflection at zero axial thrust, y(1)");
    for (const std::string& line : r.report) {
      EXPECT_EQ(line.find("Fitting parameter"), std::string::npos);
      EXPECT_EQ(line.find("R-squared"), std::string::npos);
      EXPECT_EQ(line.find("Pile buckling capacity estimated"), std::string::npos);
      EXPECT_EQ(line.find("Maximum axial thrust from analysis"), std::string::npos);
      EXPECT_EQ(line.find("limited by"), std::string::npos) << line;
    }
    EXPECT_TRUE(Has_Line(r.report, "The pile buckling analysis carried only its trial at zero axial thrust, so it"));
  }
}

// The drilled shaft of the example alone under one case, with a buckling study.
std::string Drilled_Shaft_Study(const std::string& study) {
  return Example_Lines("drilled-shaft-stiff-clay-cyclic.inp",
                       {{20, "ComputePileBuckling YES"},
                        {66, "1"},
                        {67, "1 1 70000.0 0.0 0.0 1"},
                        {68, "PILE BUCKLING ANALYSIS DATA\n" + study + "\nEND"}},
                       69);
}

// Studies that measure nothing, bound nothing or fit nothing say so and print no estimate,
// no fitting parameters and no R-squared: trials whose head deflections change within the
// tolerance (a maximum far below the capacity, or a head loading that moves the head less
// than the tolerance), warning 394; a pile that carried only the trial at zero thrust
// because the next did not converge within the iterations limit, which bounds nothing,
// warning 395; two trials carried, too few to fit, the capacity the thrust carried and no
// warning. "Line 17a" gives 0 (no estimate) for the first three, and no fit in any.
TEST(BucklingChapter, StudiesThatShowOrBoundNothingSaySoWithAWarningOfTheirOwn) {
  struct Case {
    const char* what;
    std::string input;
    int32_t code;
    std::string paragraph;  // the chapter's paragraph after the heading of the fit
    std::string y1;         // the deflection at zero thrust, the one value line left
    std::string line17a;
  };
  const Case cases[] = {
      {"the example's pipe to 0.001 kN", Pipe_Pile_Study("0\n20\n50.0\n0.0\n0.0\n0.0\n0.001"), -394,
       "The trials lie too far below the buckling capacity to show it: their pile-head deflections change by no "
       "more than the convergence tolerance of 2.5400E-07 m allows (the largest change from the trial at zero "
       "thrust is 4.2794E-09 m, within twice the tolerance, to which each deflection is known), and no capacity is "
       "estimated. Raise the maximum compression loading.",
       "0.045322 m", "   20  0.0000000E+00  0.0000000E+00  0.0000000E+00"},
      {"the example's pipe under a head shear of 1.0E-6 kN",
       Pipe_Pile_Study("0\n20\n1.0E-6\n0.0\n0.0\n0.0\n15000.0"), -394,
       "The pile-head loading deflects the head too little for the iterations to show buckling: the pile-head "
       "deflections of the trials, 8.8119E-10 m at zero thrust, and their changes lie within the convergence "
       "tolerance of 2.5400E-07 m (the largest change from the trial at zero thrust is 2.0225E-07 m, within twice "
       "the tolerance, to which each deflection is known), and no capacity is estimated. Give a pile-head loading "
       "that deflects the head by more.",
       "8.8119E-10 m", "   15  0.0000000E+00  0.0000000E+00  0.0000000E+00"},
      {"the drilled shaft's trial 2 at 106153 lbs does not converge in 200 iterations",
       Drilled_Shaft_Study("0\n40\n70000.0\n0.0\n0.0\n0.0\n4139978.0"), -395,
       "The pile carried only the trial at zero axial thrust: the trials measured no buckling capacity, and none is "
       "estimated. The first trial that the pile did not carry, trial 2, 106153. lbs, bounds nothing: it did not "
       "converge within the limit of 200 iterations, which does not show whether the pile carries that thrust. A "
       "larger IterationsLimit, more trials, or a lower maximum compression loading give an estimate.",
       "1.378921 in", "    1  0.0000000E+00  0.0000000E+00  0.0000000E+00"},
      {"the example's pipe in 2 trials to 1000 kN", Pipe_Pile_Study("0\n2\n50.0\n0.0\n0.0\n0.0\n1000.0"), 0,
       "Maximum axial thrust from analysis                     =  1000.000000 kN", "0.045322 m",
       "    2  1.0000000E+03  0.0000000E+00  0.0000000E+00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RunResult r = EngineRun(RunScope::Whole).Run(c.input);
    ASSERT_EQ(r.code, c.code) << r.messages.back();
    const auto [fit, blank, paragraph] = Fit_Paragraph(r.report);
    ASSERT_NE(fit, r.report.end());
    EXPECT_EQ(paragraph, c.paragraph);
    test::Expect_Within_Report_Width(Lines(fit, blank), "the buckling chapter");
    for (const std::string& line : r.report)
      for (const char* text : {"Pile buckling capacity estimated", "Fitting parameter", "R-squared for fitted curve"})
        EXPECT_EQ(line.find(text), std::string::npos) << line;
    EXPECT_TRUE(std::any_of(r.report.begin(), r.report.end(), [&](const std::string& line) {
      return line.rfind("Lateral pile deflection at zero axial thrust, y(1)", 0) == 0 &&
             line.substr(line.size() - c.y1.size()) == c.y1;
    }));
    const Lines line17a = test::Plot_Records(r.plot, "Line 17a");
    ASSERT_EQ(line17a.size(), 1u);
    EXPECT_EQ(line17a[0].substr(0, 50), c.line17a);
    const bool counted = Has_Line(r.report, "The following warning was reported 1 times");
    EXPECT_EQ(counted, c.code != 0);
  }
  // The two trials carried: the capacity is the thrust carried, and the chapter says why.
  const RunResult two = EngineRun(RunScope::Whole).Run(Pipe_Pile_Study("0\n2\n50.0\n0.0\n0.0\n0.0\n1000.0"));
  EXPECT_TRUE(Has_Line(two.report, "Axial Buckling capacity is the maximum axial thrust from analysis: the"));
  EXPECT_TRUE(Has_Line(two.report, kLimitedByPeak));
}

// The hyperbolic estimate stands only where the trials resolve the curve that the fit
// measures: the rise of [y-y(1)]/P along the fitted line at least twice what the
// convergence tolerance alone can move it by, or, with six fitted trials or more, an
// R-squared of 0.9 or more. Both examples' studies over maxima far below their capacities
// (about 10,030 kN and 2,860,000 lbs) to near them: a fit of the iterations' scatter
// prints no estimate, says which test it fails and ends with warning 394; a resolved fit
// prints its estimate. The capacity decided, the fit's own lines and the plot file's
// record are those of a run that estimates: the trials carried the maximum.
TEST(BucklingChapter, AnEstimateStandsOnlyWhereTheTrialsResolveTheCurve) {
  struct Case {
    const char* what;
    std::string input;
    std::string estimate;   // the estimate's value field; empty: none, warning 394
    std::string r_squared;  // of the fit, which the chapter prints in both
    std::string line17a;    // the plot record's count and capacity
    int32_t code = 0;       // of a run with an estimate (-356: the maximum lowered)
  };
  const auto si = [](int trials, const char* maximum) {
    return Pipe_Pile_Study("0\n" + std::to_string(trials) + "\n50.0\n0.0\n0.0\n0.0\n" + maximum);
  };
  const auto us = [](int trials, const char* maximum) {
    return Steel_Pipe_Study("0\n" + std::to_string(trials) + "\n20000.0\n0.0\n0.0\n0.0\n" + maximum);
  };
  const Case cases[] = {
      {"SI, 20 trials to 0.15 kN", si(20, "0.15"), "", "0.114725", "   20  1.5000000E-01"},
      {"SI, 20 trials to 0.25 kN", si(20, "0.25"), "", "0.336306", "   20  2.5000000E-01"},
      {"SI, 20 trials to 0.379 kN", si(20, "0.379"), "", "0.540486", "   20  3.7900000E-01"},
      {"SI, 20 trials to 0.886 kN", si(20, "0.886"), "", "0.682321", "   20  8.8600000E-01"},
      {"SI, 20 trials to 2.07 kN", si(20, "2.07"), "9408.", "0.958934", "   20  2.0700000E+00"},
      {"SI, 20 trials to 4.83 kN", si(20, "4.83"), "9890.", "0.999623", "   20  4.8300000E+00"},
      {"SI, 20 trials to 10 kN: the clean extrapolation's over-estimate", si(20, "10.0"), "10038.", "0.999990",
       "   20  1.0000000E+01"},
      {"SI, 4 trials to 10.03 kN: three fitted, within the tolerance's reach", si(4, "10.03"), "", "0.999997",
       "    4  1.0030000E+01"},
      {"SI, 4 trials to 1003 kN: three fitted, far beyond it", si(4, "1003.0"), "9978.", "0.999999",
       "    4  1.0030000E+03"},
      {"US, 4 trials to 9,792 lbs", us(4, "9791.85"), "", "0.0007972", "    4  9.7918500E+03"},
      {"US, 20 trials to 9,792 lbs", us(20, "9791.85"), "", "0.050779", "   20  9.7918500E+03"},
      {"US, 20 trials to 979 lbs: one jump of the iterations", us(20, "979.185"), "", "0.754993",
       "   20  9.7918500E+02"},
      {"US, 20 trials to 489,592 lbs", us(20, "489592.5"), "2863408.", "0.999984", "   20  4.8959250E+05"},
      {"SI fixed head, 50 trials to the deflection limit: R-squared 0.89, far beyond the tolerance",
       test::Read_File(test::Test_Data_Path("engine/fixtures/fixed_head_pipe_buckling_si.inp")), "27044.",
       "0.891667", "   41  1.2490370E+04", -356},
  };
  const std::string unresolved =
      "Axial Buckling capacity is the maximum axial thrust from analysis: the trials do not resolve the curve that "
      "the hyperbolic fit measures, so the fit estimates no capacity, and the capacity is at least that thrust.";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RunResult r = EngineRun(RunScope::Whole).Run(c.input);
    const bool estimated = !c.estimate.empty();
    ASSERT_EQ(r.code, estimated ? c.code : -394) << r.messages.back();
    const auto [fit, blank, paragraph] = Fit_Paragraph(r.report);
    ASSERT_NE(fit, r.report.end());
    const std::string estimate_line = "Pile buckling capacity estimated from hyperbolic curve = ";
    if (estimated) {
      EXPECT_EQ(paragraph.substr(0, estimate_line.size()), estimate_line);
      EXPECT_EQ(paragraph.substr(estimate_line.size(), 12), std::string(12 - c.estimate.size(), ' ') + c.estimate);
    } else {
      for (const std::string& line : r.report) EXPECT_EQ(line.find(estimate_line), std::string::npos);
      const FitText why = Paragraph_After(r.report, blank);
      EXPECT_EQ(why.text.substr(0, unresolved.size()), unresolved);
      test::Expect_Within_Report_Width(Lines(why.heading, why.end), "the buckling chapter");
      EXPECT_TRUE(Has_Line(r.report, "The trials of the pile buckling analysis do not resolve the curve that the"));
    }
    EXPECT_TRUE(std::any_of(r.report.begin(), r.report.end(), [&](const std::string& line) {
      return line.rfind("R-squared for fitted curve", 0) == 0 &&
             line.substr(line.size() - c.r_squared.size()) == c.r_squared;
    }));
    EXPECT_TRUE(Has_Line(r.report, kLimitedByPeak));
    const Lines line17a = test::Plot_Records(r.plot, "Line 17a");
    ASSERT_EQ(line17a.size(), 1u);
    EXPECT_EQ(line17a[0].substr(0, 20), c.line17a);
  }
}

// The sentences of a fit that does not resolve its curve name the test it fails with the
// values it was judged by: many fitted trials whose line explains too little of their
// scatter, and few fitted trials, whose scatter cannot show the error of the iterations.
TEST(BucklingChapter, AFitThatDoesNotResolveItsCurveSaysWhichTestItFails) {
  struct Case {
    const char* what;
    std::string input;
    std::string paragraph;
  };
  const Case cases[] = {
      {"19 fitted trials, R-squared 0.68",
       Pipe_Pile_Study("0\n20\n50.0\n0.0\n0.0\n0.0\n0.886"),
       "Axial Buckling capacity is the maximum axial thrust from analysis: the trials do not resolve the curve that "
       "the hyperbolic fit measures, so the fit estimates no capacity, and the capacity is at least that thrust. The "
       "rise of [y-y(1)]/P along the fitted line over the 19 fitted trials, 3.0524E-10 m/kN, is less than twice the "
       "0.0000115 m/kN by which the convergence tolerance of 2.5400E-07 m alone can move it, and the line explains "
       "too little of the scatter of the trials to show the rise instead: R-squared is 0.682321, below 0.9. Raise "
       "the maximum compression loading, or lower the convergence tolerance."},
      {"3 fitted trials, US customary",
       Steel_Pipe_Study("0\n4\n20000.0\n0.0\n0.0\n0.0\n9791.85"),
       "Axial Buckling capacity is the maximum axial thrust from analysis: the trials do not resolve the curve that "
       "the hyperbolic fit measures, so the fit estimates no capacity, and the capacity is at least that thrust. The "
       "rise of [y-y(1)]/P along the fitted line over the 3 fitted trials, 1.0499E-11 in/lbs, is less than twice "
       "the 8.1701E-09 in/lbs by which the convergence tolerance of 0.0000100 in alone can move it, and 3 fitted "
       "trials are too few for their scatter about the line to show the rise instead (six or more are needed). "
       "Raise the maximum compression loading, give more trials, or lower the convergence tolerance."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RunResult r = EngineRun(RunScope::Whole).Run(c.input);
    ASSERT_EQ(r.code, -394);
    const auto [fit, blank, paragraph] = Fit_Paragraph(r.report);
    ASSERT_NE(fit, r.report.end());
    EXPECT_EQ(Paragraph_After(r.report, blank).text, c.paragraph);
  }
}

// The invariant of every capacity a study prints: a load case with the study's head
// loading at 0.999 times it converges. The example's study at 2, 3, 5 and 20 trials,
// whose capacity the fewer trials put lower or leave unmeasured, and the steel pipe's
// fixed-head study of 20 trials.
TEST(BucklingChapter, ALoadCaseAtAPrintedCapacityLessATenthOfAPercentConverges) {
  struct Case {
    const char* what;
    std::function<std::string(const std::string&)> study;
    std::function<std::string(double)> load_case;
  };
  const auto field = [](double v) {
    std::ostringstream out;
    out.precision(10);
    out << v;
    return out.str();
  };
  std::vector<Case> cases;
  for (const int trials : {2, 3, 5, 20})
    cases.push_back({"the example's study",
                     [trials](const std::string&) {
                       return Pipe_Pile_Study("0\n" + std::to_string(trials) + "\n50.0\n0.0\n0.0\n0.0\n15000.0");
                     },
                     [&field](double p) { return Pipe_Pile_Case("1 1 50.0 0.0 " + field(p) + " 1"); }});
  cases.push_back({"the steel pipe's fixed head",
                   [](const std::string&) { return Steel_Pipe_Study("1\n20\n20000.0\n0.0\n0.0\n0.0\n2378020.2"); },
                   [&field](double p) { return Steel_Pipe_Case("1 2 20000.0 0.0 " + field(p) + " 1"); }});
  int measured = 0;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(std::string(c.what) + " " + std::to_string(i));
    const RunResult study = EngineRun(RunScope::Whole).Run(c.study(""));
    const Lines line17a = test::Plot_Records(study.plot, "Line 17a");
    ASSERT_EQ(line17a.size(), 1u) << study.messages.back();
    const double capacity = test::Plot_Reals(line17a[0].substr(5), 1)[0];
    if (capacity == 0) continue;
    ++measured;
    const RunResult load_case = EngineRun(RunScope::Whole).Run(c.load_case(0.999 * capacity));
    EXPECT_LE(load_case.code, 0) << capacity << ": " << load_case.messages.back();
    EXPECT_FALSE(test::Plot_Records(load_case.plot, "Line 13:").empty()) << capacity;
  }
  EXPECT_GE(measured, 3);
}

// A load case beyond the critical thrust of the stiffness of its last iteration that
// stops unconverged or at the deflection limit says so in its block, with the thrust and
// the buckling analysis as the way to the capacity (at 6500 kN, its study giving 6316 kN):
// below the critical thrust of its initial stiffness, the lateral load softened the pile
// until it could not carry the thrust, which the case without its thrust shows by
// converging. One that is not beyond it does not. The return codes are those of the
// errors.
TEST(BucklingChapter, AFailedLoadCaseBeyondTheCriticalThrustSaysSo) {
  const Lines beyond = {"          The lateral load softened the pile until its stiffness could not carry",
                        "          the axial thrust of 6500. kN: the critical axial thrust of the pile is",
                        "          11100. kN with its initial bending and soil stiffness, 6163. kN with",
                        "          the stiffness of the last iteration, and the same loading without the",
                        "          axial thrust converges. The buckling analysis (ComputePileBuckling",
                        "          YES) finds the buckling capacity of the pile."};
  const RunResult r = EngineRun(RunScope::Whole).Run(Pipe_Pile_Case("1 1 100.0 0.0 6500.0 1"));
  ASSERT_EQ(r.code, 209);
  for (const Lines* file : {&r.report, &r.messages}) {
    const auto at = std::find(file->begin(), file->end(), "          The analysis stopped in load case 1.");
    ASSERT_NE(at, file->end());
    ASSERT_GE(file->end() - at, 7);
    EXPECT_EQ(Lines(at + 1, at + 7), beyond);
  }
  // Without a thrust a shear far beyond what the pile carries reaches the deflection
  // limit, and the block has no such sentence.
  const RunResult below = EngineRun(RunScope::Whole).Run(Pipe_Pile_Case("1 1 3000.0 0.0 0.0 1"));
  ASSERT_EQ(below.code, 209);
  for (const std::string& line : below.report) EXPECT_EQ(line.find("critical axial thrust"), std::string::npos);
}

}  // namespace
}  // namespace tarno
