// The buckling capacity decided from the trials and their fit: which value it is, where
// it comes from and which "limited by" blocks go with it. (The chapter's lines of whole
// runs: tests/engine/buckling_chapter_test.cpp.)
#include <gtest/gtest.h>

#include <vector>

#include "analysis/buckling_capacity.h"

namespace tarno {
namespace {

using Basis = BucklingCapacityBasis;

TEST(BucklingCapacityDecision, EachKindOfTrialsGetsItsCapacityAndItsBlocks) {
  // Trials rising to 1000 (pmax), all made (peak 1000) or stopped at 600; a positive slope
  // a of 1/f gives the fitted capacity f.
  struct Case {
    const char* what;
    BucklingEvidence evidence;
    Basis basis;
    double capacity;
    bool structural, maximum, peak;
  };
  const auto fit = [](double pmax, double peak, double fitted, bool lowered = false) {
    return BucklingEvidence{.max_compression = pmax,
                            .lowered = lowered,
                            .peak = peak,
                            .deflected = true,
                            .has_slope = true,
                            .slope_a = 1 / fitted};
  };
  const auto slope = [](double a) {
    return BucklingEvidence{
        .max_compression = 1000, .peak = 1000, .deflected = true, .has_slope = true, .slope_a = a};
  };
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
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const BucklingCapacity d = Decide_Buckling_Capacity(c.evidence);
    EXPECT_EQ(d.basis, c.basis);
    EXPECT_EQ(d.capacity, c.capacity);
    EXPECT_EQ(d.limited_by_structural, c.structural);
    EXPECT_EQ(d.limited_by_maximum, c.maximum);
    EXPECT_EQ(d.limited_by_peak, c.peak);
  }
}

}  // namespace
}  // namespace tarno
