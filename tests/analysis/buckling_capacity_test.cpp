// The buckling capacity decided from the trials and their fit: which value it is, where
// it comes from and which "limited by" blocks go with it. (The chapter's lines of whole
// runs: tests/engine/buckling_chapter_test.cpp.)
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "analysis/buckling_capacity.h"

namespace tarno {
namespace {

using Basis = BucklingCapacityBasis;

// Each case builds one BucklingEvidence and checks the whole decision: the basis, the capacity and
// all three limited-by flags. The expectations also fix the order of the checks: a trial only at
// zero thrust gives NotMeasured before deflection is looked at, no deflection gives NoDeflection
// before the tolerance, and changes within the tolerance give TooFarBelow with capacity 0 whatever
// the slope.
TEST(BucklingCapacityDecision, EachKindOfTrialsGetsItsCapacityAndItsBlocks) {
  // Trials rising to 1000 (pmax), all made (peak 1000) or stopped at 600; a positive slope
  // a of 1/f gives the fitted capacity f.
  struct Case {
    // Passed to SCOPED_TRACE, so a failed expectation names the case that produced it.
    const char* what;
    BucklingEvidence evidence;
    Basis basis;
    // Compared with EXPECT_EQ, so it must be exact. In every case it is pmax, the peak or 0, never
    // the fitted value.
    double capacity;
    // Expected values of limited_by_structural, limited_by_maximum and limited_by_peak, in that
    // order.
    bool structural, maximum, peak;
  };
  // fit(1000, 1000, 1500) gives slope_a = 1/1500, a fitted capacity of 1500 above pmax 1000. The
  // expected result is Estimated, capped at 1000 and limited by the maximum and the peak. With
  // lowered set, the structural flag replaces the maximum one.
  const auto fit = [](double pmax, double peak, double fitted, bool lowered = false) {
    // C++ requires designated initializers in declaration order. Fields left out keep
    // BucklingEvidence's defaults, which the cases rely on for resolved and curve_resolved.
    return BucklingEvidence{.max_compression = pmax,
                            .lowered = lowered,
                            .peak = peak,
                            .deflected = true,
                            .has_slope = true,
                            .slope_a = 1 / fitted};
  };
  // Peak equals pmax here, so the expected NotApproached with capacity 1000 and no flags comes
  // from the slope alone (0 or negative).
  const auto slope = [](double a) {
    return BucklingEvidence{
        .max_compression = 1000, .peak = 1000, .deflected = true, .has_slope = true, .slope_a = a};
  };
  // A fit below the peak decides BelowCarriedThrust even with curve_resolved false. A fit above it
  // needs a resolved curve to be Estimated; otherwise it is NotResolved, with the same capacity
  // and flags.
  const std::vector<Case> cases = {
      {"a fit above the maximum reached", fit(1000, 1000, 1500), Basis::Estimated, 1000, false, true, true},
      {"the same maximum lowered to the structural capacity", fit(1000, 1000, 1500, true), Basis::Estimated, 1000,
       true, false, true},
      {"a fit equal to the peak is not below it", fit(1000, 1000, 1000), Basis::Estimated, 1000, false, true, true},
      {"a fit above the peak of trials stopped early", fit(1000, 600, 800), Basis::Estimated, 600, false, false,
       true},
      {"a fit below the maximum reached", fit(1000, 1000, 400), Basis::BelowCarriedThrust, 1000, false, true, true},
      {"the same below a lowered maximum", fit(1000, 1000, 400, true), Basis::BelowCarriedThrust, 1000, true, false,
       true},
      {"a fit below the peak of trials stopped early", fit(1000, 600, 400), Basis::BelowCarriedThrust, 600, false,
       false, true},
      {"a negative slope", slope(-1e-3), Basis::NotApproached, 1000, false, false, false},
      {"a slope of 0", slope(0), Basis::NotApproached, 1000, false, false, false},
      {"no fit (fewer than three trials), all made",
       {.max_compression = 1000, .peak = 1000, .deflected = true},
       Basis::NotFitted, 1000, false, true, true},
      {"no fit, trials stopped early",
       {.max_compression = 1000, .peak = 600, .deflected = true},
       Basis::NotFitted, 600, false, false, true},
      {"a fit that does not resolve its curve, all made",
       {.max_compression = 1000, .peak = 1000, .deflected = true, .has_slope = true, .slope_a = 1.0 / 1500,
        .curve_resolved = false},
       Basis::NotResolved, 1000, false, true, true},
      {"the same, stopped early",
       {.max_compression = 1000, .peak = 600, .deflected = true, .has_slope = true, .slope_a = 1.0 / 1500,
        .curve_resolved = false},
       Basis::NotResolved, 600, false, false, true},
      {"the same below a lowered maximum",
       {.max_compression = 1000, .lowered = true, .peak = 1000, .deflected = true, .has_slope = true,
        .slope_a = 1.0 / 1500, .curve_resolved = false},
       Basis::NotResolved, 1000, true, false, true},
      {"an unresolved fit below the peak is below a thrust carried",
       {.max_compression = 1000, .peak = 1000, .deflected = true, .has_slope = true, .slope_a = 1.0 / 400,
        .curve_resolved = false},
       Basis::BelowCarriedThrust, 1000, false, true, true},
      {"an unresolved negative slope did not approach buckling",
       {.max_compression = 1000, .peak = 1000, .deflected = true, .has_slope = true, .slope_a = -1e-3,
        .curve_resolved = false},
       Basis::NotApproached, 1000, false, false, false},
      {"changes within the tolerance, whatever the fit gives",
       {.max_compression = 1000, .peak = 1000, .deflected = true, .resolved = false, .has_slope = true,
        .slope_a = 1.0 / 1500},
       Basis::TooFarBelow, 0, false, false, false},
      {"changes within the tolerance, no fit",
       {.max_compression = 1000, .peak = 1000, .deflected = true, .resolved = false},
       Basis::TooFarBelow, 0, false, false, false},
      {"no deflection comes before the tolerance",
       {.max_compression = 1000, .peak = 1000, .resolved = false},
       Basis::NoDeflection, 0, false, false, false},
      {"no trial deflected the head", {.max_compression = 1000, .peak = 1000, .has_slope = true, .slope_a = 1e-3},
       Basis::NoDeflection, 0, false, false, false},
      {"only the trial at zero thrust carried",
       {.max_compression = 1000, .peak = 0, .only_zero_thrust = true, .deflected = true},
       Basis::NotMeasured, 0, false, false, false},
      {"only the trial at zero thrust carried, and it did not deflect",
       {.max_compression = 1000, .peak = 0, .only_zero_thrust = true},
       Basis::NotMeasured, 0, false, false, false},
      {"only the trial at zero thrust carried, with nothing to change",
       {.max_compression = 1000, .peak = 0, .only_zero_thrust = true, .deflected = true, .resolved = false},
       Basis::NotMeasured, 0, false, false, false},
  };
  // Every case runs even after one fails, since EXPECT_EQ does not stop the loop.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The decision depends only on the evidence passed in, so the cases can run in any order.
    const BucklingCapacity d = Decide_Buckling_Capacity(c.evidence);
    EXPECT_EQ(d.basis, c.basis);
    EXPECT_EQ(d.capacity, c.capacity);
    EXPECT_EQ(d.limited_by_structural, c.structural);
    EXPECT_EQ(d.limited_by_maximum, c.maximum);
    EXPECT_EQ(d.limited_by_peak, c.peak);
  }
}

// A fit resolves its curve where its rise stands out from what the tolerance alone can
// move it by, or, with six fitted trials or more, where R-squared is 0.9 or more; on the
// limits the test holds, and a value that is not a number resolves nothing.
TEST(BucklingCapacityDecision, AFitResolvesItsCurveByTheToleranceOrByTheScatterOfSixTrials) {
  // Each fit gives its four values in the declaration order of BucklingFitResolution. As the case
  // names show, these are the trial count, R-squared, the rise and the tolerance's move.
  struct Case {
    const char* what;
    BucklingFitResolution fit;
    bool resolves;
  };
  // Every comparison with NaN is false, so an R-squared of NaN cannot reach 0.9 and the case
  // expects no resolution.
  const double nan = std::nan("");
  // A rise of 2.0 against a move of 1.0 resolves, but the next double below does not, so the rise
  // limit is inclusive. Six trials at exactly 0.9 resolve with a rise of only 1e-6, while 19
  // trials at 0.68 do not. Forty trials at 0.5 resolve by a rise of 400 alone.
  const Case cases[] = {
      {"a rise of twice the tolerance's move, two trials", {2, 1.0, 2.0, 1.0}, true},
      {"just below it", {2, 1.0, std::nextafter(2.0, 0.0), 1.0}, false},
      {"three trials on a line, within the tolerance's reach", {3, 0.99999, 1.0, 1.0}, false},
      {"five trials on a line, within it", {5, 1.0, 1.0, 1.0}, false},
      {"six trials of R-squared 0.9, within it", {6, 0.9, 1e-6, 1.0}, true},
      {"six trials just below 0.9", {6, std::nextafter(0.9, 0.0), 1e-6, 1.0}, false},
      {"nineteen trials of R-squared 0.68", {19, 0.68, 1e-6, 1.0}, false},
      {"a poor fit far beyond the tolerance's reach", {40, 0.5, 400.0, 1.0}, true},
      {"three trials of R-squared 0.1 beyond it", {3, 0.1, 3.0, 1.0}, true},
      {"an R-squared that is not a number", {19, nan, 1e-6, 1.0}, false},
      {"a tolerance's move beyond any number", {19, 0.5, 1.0, std::numeric_limits<double>::infinity()}, false},
  };
  // The cases share no state, so each result depends only on its own four values.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An infinite move is expected to resolve nothing, even with 19 trials. Its R-squared of 0.5
    // stays below 0.9, so the scatter alone cannot resolve it either.
    EXPECT_EQ(fn_Fit_Resolves_Curve(c.fit), c.resolves);
  }
}

}  // namespace
}  // namespace tarno
