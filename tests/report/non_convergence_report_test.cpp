/*
 * Checks the report written when an analysis fails to converge. Write_For sets the unit system,
 * tolerance and iteration limit in the global options, writes one report for load case 1 into a
 * temporary file and reads its lines back. The tests pick inputs so that the estimated count,
 * |limit + (d − tolerance) / delta| truncated, lands on chosen values; for example |100 +
 * 0.49/0.05| = 109.8 prints as 109. They then compare the advice after the 27 fixed lines. One
 * Write_For overload takes a single smallest change, and the last test feeds a whole history of
 * changes that stops falling.
 */
#include "report/non_convergence_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/run_files.h"
#include "model/analysis_options.h"
#include "model/unit_labels.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using Lines = std::vector<std::string>;

// The report lines of one non-convergence report of load case 1, from the estimate on
// (the figures and headings before it are checked once, in the first test).
struct Report {
  Lines all;
  // Drops the 27 fixed lines, from the two leading blanks through the blank after "convergence
  // performance for the last analysis.", so entry 0 is the first estimate line.
  Lines from_estimate() const { return Lines(all.begin() + 27, all.end()); }
};

// Unit system 2 gets the "m" label and every other value, 0 included, gets "in"; d, delta and the
// smallest change all go into the figures block.
Report Write_For(int32_t units, double tolerance, int32_t limit, double d, double delta,
                 const DeflectionChanges& changes) {
  test::TempDir dir;
  g_Options.IUNITS = units;
  g_Options.rd_ConvergenceTolerance = tolerance;
  g_Options.i_IterationsLimit = limit;
  g_Labels.s_Label_Length = units == 2 ? "m" : "in";
  // The report is written inside the temporary directory and closed before the file is read back.
  EXPECT_TRUE(report().Open((dir / "r.txt").string(), '.'));
  Write_Nonconvergence_Report(report(), 1, d, delta, changes);
  report().Close();
  return {test::Read_Lines(dir / "r.txt")};
}

// The smallest change at the last iteration: the change still falls.
Report Write_For(int32_t units, double tolerance, int32_t limit, double d, double delta, double smallest) {
  // This one-entry history is also what the figures block prints as the minimum change.
  DeflectionChanges changes;
  changes.Add(smallest);
  return Write_For(units, tolerance, limit, d, delta, changes);
}

TEST(NonconvergenceReport, FiguresHeadingsAndTheNotLikelyParagraph) {
  const Report r = Write_For(1, 0.01, 100, 0.5, 0.05, 0.1);  // e = |100 + 0.49 / 0.05| = 109.8
  // These dash rules, 36 and 77 characters wide, frame the error number and the recommendations
  // heading.
  const std::string d36(36, '-'), d77(77, '-');
  EXPECT_EQ(r.all,
            (Lines{"", "", d36, "  ****  Runtime Error No. 10  ****  ", d36, "",
                   "The analysis failed to converge within the limit of 100 iterations.", "",
                   "The analysis stopped in load case 1.", "", "Maximum change in nodal deflections                      =   5.0000E-01 in", "",
                   "Maximum change in nodal deflections from prior iteration =   5.0000E-02 in", "",
                   "Minimum change in nodal deflections in all interations   =   1.0000E-01 in", "",
                   "Specified convergence tolerance on nodal deflections     =   1.0000E-02 in", "", "", d77,
                   "         Analysis of Convergence Performance and Recommendations for         ",
                   "         Modification of Iterations Limit and Convergence Tolerance          ", d77, "",
                   "The following recommendations are made on the basis of an analysis of ",
                   "convergence performance for the last analysis. ", "",
                   "The estimated number of iterations needed to obtain a solution for the current convergence ",
                   "tolerance value is 109 iterations.", "",
                   "The analysis of convergence performance found that it is not likely that a ",
                   "solution can be obtained by changing the solution criteria for this problem. ",
                   "However, the maximum number of iterations is less than 1000, so a solution ",
                   "may be obtained by raising the maximum number of iterations to 1000.", ""}));
}

TEST(NonconvergenceReport, AnEstimateOfExactly1000BelowALimitOf1000AdvisesNothing) {
  // Powers of two keep the division exact: (0.5 + 900.5·2^-10 − 0.5) / 2^-10 = 900.5, so e =
  // 1000.5 prints as 1000 with no rounding pushing it to either side.
  const double delta = std::ldexp(1.0, -10);
  const double d = 0.5 + 900.5 * delta;  // e = 100 + 900.5, exactly
  const Report r = Write_For(1, 0.5, 100, d, delta, d);
  EXPECT_EQ(r.from_estimate(), (Lines{"The estimated number of iterations needed to obtain a solution for the current "
                                      "convergence ",
                                      "tolerance value is 1000 iterations.", ""}));
}

// More iterations are advised only where the estimate lies above the limit; an estimate
// at or below it names the other causes.
TEST(NonconvergenceReport, ToleranceAdviceInSIUnits) {
  // With unit = 2^-30, 91·unit − unit = 90·unit exactly. A delta of −unit gives |100 − 90| = 10,
  // and 0.5·unit gives 100 + 180 = 280.
  const double unit = std::ldexp(1.0, -30);
  // Both cases expect this paragraph, because a tolerance of 2^-30 m lies below 0.00000254 m; the
  // value it suggests exceeding, 8.4750E-08 m, is d = 91·2^-30.
  const Lines tolerance = {
      "The current value for convergence tolerance is less than the recommended upper limit of ",
      "0.00000254 meters, so a solution is possible if the convergence tolerance is raised to a value ",
      "greater than   8.4750E-08 m.", "",
      "It is recommended that the convergence tolerance not be raised above 0.00000254 meters.", ""};
  struct Case {
    const char* what;
    double delta;
    Lines advice;
  };
  const Case cases[] = {
      {"e = |100 - 90| = 10, below the limit", -unit,
       {"The estimated number of iterations needed to obtain a solution for the current convergence ",
        "tolerance value is 10 iterations.", "",
        "The estimate is not above the iterations limit of 100, so more iterations",
        "alone are not likely to give a solution: the pile may be loaded above its",
        "structural and/or geotechnical capacity, or the convergence tolerance may be",
        "too small for this problem.", ""}},
      {"e = 100 + 90 / 0.5 = 280, above the limit", 0.5 * unit,
       {"The estimated number of iterations needed to obtain a solution for the current convergence ",
        "tolerance value is 280 iterations.", "",
        "A solution may be possible by increasing the maximum number of iterations to above this value."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Report r = Write_For(2, unit, 100, 91 * unit, c.delta, unit);
    Lines expected = c.advice;
    expected.insert(expected.end(), tolerance.begin(), tolerance.end());
    EXPECT_EQ(r.from_estimate(), expected);
  }
}

TEST(NonconvergenceReport, NoChangeOfTheChangeCannotBeEstimated) {
  const Lines cannot{"The estimated number of iterations needed to obtain a solution cannot be computed.",
                     "for the current convergence limit values.", ""};
  // A zero delta cannot produce an estimate; the tolerance of 1e-5 lies below 0.0001 in, so the
  // paragraph follows and names d = 5e-5 as the value to exceed.
  Report r = Write_For(1, 1e-5, 100, 5e-5, 0.0, 5e-5);
  Lines expected = cannot;
  for (const char* line : {"The current value for convergence tolerance is less than the recommended upper limit of ",
                           "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value ",
                           "greater than   5.0000E-05 in.", "",
                           "It is recommended that the convergence tolerance not be raised above 0.0001 inches.", ""})
    expected.push_back(line);
  EXPECT_EQ(r.from_estimate(), expected);

  // The SI tolerance of 1e-7 m is below the recommended limit, so the raise-tolerance paragraph
  // still ends the report.
  r = Write_For(2, 1e-7, 100, 1e-6, 0.0, 1e-6);
  EXPECT_EQ(r.all.back(), "");
  EXPECT_EQ(r.all[r.all.size() - 2], "It is recommended that the convergence tolerance not be raised above 2.54E-6 meters.");

  r = Write_For(1, 0.01, 100, 0.5, 0.0, 0.5);  // d above the limit: nothing after the estimate lines
  EXPECT_EQ(r.from_estimate(), cannot);
}

TEST(NonconvergenceReport, AnEstimateAbove1000AndAnOverloadedPile) {
  const Report r = Write_For(1, 1e-5, 100, 0.5, 1e-4, 0.5);  // e about 5100
  // The tail skips the 27 fixed lines and three more.
  const Lines tail(r.all.begin() + 30, r.all.end());
  EXPECT_EQ(tail, (Lines{"The estimated number of iterations required to obtain a solution is greater than 1000, so a ",
                         "solution can only be obtained if the convergence tolerance is increased in value.", "",
                         "The analysis of convergence performance found that it is not possible to obtain a ",
                         "solution by changing the solution criteria for this problem. This indicates that  ",
                         "the pile is loaded above its structural and/or geotechnical capacity."}));
}

TEST(NonconvergenceReport, NoAdviceWithoutAUnitSystem) {
  // With units 0 the report has 30 lines, three past the fixed part, and ends on a blank line.
  const Report r = Write_For(0, 1e-5, 100, 0.5, 1e-4, 0.5);
  EXPECT_EQ(r.all.size(), 30u);
  EXPECT_EQ(r.all.back(), "");
}

// Where the change no longer falls, the estimate and its advice give way to what the
// changes show: the iteration cycles, more iterations will not help, and either a
// tolerance above the changes since the smallest (where that lies below the recommended
// upper limit) or another mesh may; a run of another unit system gets no advice.
TEST(NonconvergenceReport, AChangeThatNoLongerFallsCyclesAndMoreIterationsWillNotHelp) {
  // Falling to its smallest at iteration 65, then between the low and the high for 135
  // iterations, the last change among them.
  const auto cycle = [](double smallest, double low, double high) {
    DeflectionChanges changes;
    // Iterations 1..64 fall from 65×smallest to 2×smallest and iteration 65 holds the smallest.
    // Iterations 66..200 then repeat high, low and midpoint by k mod 3, and iteration 200 (200 mod
    // 3 = 2) ends on the midpoint; 200 − 65 = 135 iterations.
    for (int32_t k = 1; k < 65; ++k) changes.Add(smallest * (1 + 65 - k));
    changes.Add(smallest);
    for (int32_t k = 66; k <= 200; ++k) changes.Add(k % 3 == 0 ? high : k % 3 == 1 ? low : 0.5 * (low + high));
    return changes;
  };
  // This paragraph is prepended only in the SI case; the US case wraps it differently, so its copy
  // sits inside that case's advice.
  const Lines cycles_si = {
      "The largest change in nodal deflections has not fallen below its smallest",
      "value of 4.2604E-07 m, reached at iteration 65, in the 135 iterations since,",
      "where it ranged from 5.2047E-07 m to 1.8921E-06 m: the iteration cycles above",
      "the convergence tolerance, and more iterations will not give a solution.", ""};
  struct Case {
    const char* what;
    int32_t units;
    DeflectionChanges changes;
    Lines advice;
  };
  const std::vector<Case> cases = {
      {"SI, the changes below the recommended limit", 2, cycle(4.2604e-07, 5.2047e-07, 1.8921e-06),
       {"A solution may be obtained by raising the convergence tolerance above",
        "1.8921E-06 m, the largest of those changes, which lies below the recommended",
        "upper limit of 0.00000254 meters, or by changing the number of pile increments",
        "(NumberPileIncrements).", ""}},
      {"US, the changes above it", 1, cycle(2.4949e-03, 4.5835e-03, 1.8474e-02),
       {"The largest change in nodal deflections has not fallen below its smallest",
        "value of 2.4949E-03 in, reached at iteration 65, in the 135 iterations since,",
        "where it ranged from 4.5835E-03 in to 1.8474E-02 in: the iteration cycles",
        "above the convergence tolerance, and more iterations will not give a solution.", "",
        "A convergence tolerance above those changes would lie beyond the recommended",
        "upper limit of 0.0001 inches: a solution may be obtained by changing the",
        "number of pile increments (NumberPileIncrements), or the pile may be loaded",
        "above its structural and/or geotechnical capacity.", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // d is high_since, the largest change since the smallest, and the limit of 200 equals the
    // length of the history. The SI high of 1.8921E-06 lies below 2.54e-6 m, while the US high of
    // 1.8474E-02 lies above 0.0001 in.
    const Report r = Write_For(c.units, c.units == 2 ? 2.54e-7 : 1e-5, 200, c.changes.high_since, 1e-7, c.changes);
    Lines expected = c.advice;
    if (c.units == 2) expected.insert(expected.begin(), cycles_si.begin(), cycles_si.end());
    EXPECT_EQ(r.from_estimate(), expected);
    // The minimum change line at index 14 prints the smallest value in the history, not d.
    EXPECT_EQ(r.all[14], c.units == 2 ? "Minimum change in nodal deflections in all interations   =   4.2604E-07 m"
                                      : "Minimum change in nodal deflections in all interations   =   2.4949E-03 in");
  }
  const Report other = Write_For(0, 1e-5, 200, 1.0, 1e-7, cycle(0.1, 0.2, 0.3));
  // With no unit system and a cycling history, five lines follow the fixed part, the last of them
  // blank.
  EXPECT_EQ(other.from_estimate().size(), 5u);
  EXPECT_EQ(other.all.back(), "");
}

}  // namespace
}  // namespace tarno
