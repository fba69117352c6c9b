// The one rule of the axial range: from the tensile capacity, included, up to the
// compressive capacity, not included, each end taken within a few units in the last
// place, as a thrust typed as the capacity that the report prints rounds apart from the
// capacity that the section's dimensions give.
#include "section/axial_thrust_checks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarno {
namespace {

TEST(AxialRangeRule, EachEndHoldsWithinAFewUnitsInTheLastPlace) {
  const double pt = -1828.7999999999995, pc = 15568.281868778062;
  const auto ulps = [](double v, int n) {
    for (int k = 0; k < std::abs(n); ++k) v = std::nextafter(v, n > 0 ? INFINITY : -INFINITY);
    return v;
  };
  struct Case {
    const char* what;
    double thrust, tensile, compressive;
    bool in_range;
  };
  const Case cases[] = {
      {"the tensile capacity", pt, pt, pc, true},
      {"-1828.8 kips typed as pounds", -1828800.0 / 1000.0, pt, pc, true},
      {"4 units beyond the tensile end", ulps(pt, -4), pt, pc, true},
      {"10 units beyond it", ulps(pt, -10), pt, pc, false},
      {"a kip-thousandth beyond it", -1828.801, pt, pc, false},
      {"between the ends", 0.0, pt, pc, true},
      {"10 units below the compressive end", ulps(pc, -10), pt, pc, true},
      {"4 units below it", ulps(pc, -4), pt, pc, false},
      {"the compressive capacity", pc, pt, pc, false},
      {"above it", pc + 0.001, pt, pc, false},
      {"no tensile strength, no thrust", 0.0, 0.0, pc, true},
      {"no tensile strength, the least tension", -1e-300, 0.0, pc, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(fn_Thrust_In_Axial_Range(c.thrust, c.tensile, c.compressive), c.in_range);
  }
}

}  // namespace
}  // namespace tarno
