// The pile solution against the closed-form solutions of elastic piles: a long pile in
// uniform springs (ground at the head) for every head condition, with and without axial
// thrust, a short free pile, a cantilever, a rigid body and a uniform load. Each case is
// solved at 100 and 500 increments and must lie within about twice the discretisation
// error that the scheme predicts for it; the exact cases within round-off.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/pile_harness.h"
#include "model/run_state.h"

namespace tarno {
namespace {

constexpr double kEI = 1.0e10;
constexpr double kK = 1000;  // soil modulus
constexpr double kP = 10000;
const double kBeta = std::pow(kK / (4 * kEI), 0.25);
const double kPi = std::acos(-1.0);
const double kSqrtKEI = std::sqrt(kK * kEI);

enum class Quantity { HeadDeflection, HeadSlope, HeadMoment, HeadShear, MaxMoment, TipDeflection };

struct ClosedFormCase {
  std::string name;
  int32_t type;
  double condition1;
  double condition2;
  double thrust;
  double es;
  double load;
  double length;
  Quantity quantity;
  double exact;
  // Relative discretisation error expected at 100 and 500 increments; 0 for a result
  // that the scheme reproduces to round-off.
  double error_100;
  double error_500;
};

double Value(const test::Walk& w, Quantity q) {
  switch (q) {
    case Quantity::HeadDeflection: return w.head_deflection;
    case Quantity::HeadSlope: return w.head_slope;
    case Quantity::HeadMoment: return w.head_moment;
    case Quantity::HeadShear: return w.head_shear;
    case Quantity::MaxMoment: return w.max_moment;
    case Quantity::TipDeflection: return w.tip_deflection;
  }
  return 0;
}

std::vector<ClosedFormCase> Cases() {
  const double b = kBeta;
  const double b2 = b * b;
  const double b3 = b2 * b;
  const double kr = 1e9;
  const double m0_restrained = -2 * kP * b2 * kr / (kK + 4 * kr * b3);
  // Short free pile, beta L = 1.
  const double short_length = 1 / b;
  const double bl = b * short_length;
  const double short_y0 = (2 * kP * b / kK) * (std::sinh(bl) * std::cosh(bl) - std::sin(bl) * std::cos(bl)) /
                          (std::sinh(bl) * std::sinh(bl) - std::sin(bl) * std::sin(bl));
  const double q25 = 0.25 * 2 * kSqrtKEI;  // thrust ratio rho = Q / (2 sqrt(k EI))
  const double q50 = 0.50 * 2 * kSqrtKEI;
  const double w = 10;  // uniform load
  const double cl = 600;
  return {
      {"FreeHeadShearDeflection", 1, kP, 0, 0, kK, 0, 1200, Quantity::HeadDeflection, 2 * kP * b / kK, -0.0057, -0.00023},
      {"FreeHeadShearSlope", 1, kP, 0, 0, kK, 0, 1200, Quantity::HeadSlope, -2 * kP * b2 / kK, -0.0113, -0.00046},
      {"FreeHeadShearMaxMoment", 1, kP, 0, 0, kK, 0, 1200, Quantity::MaxMoment,
       kP / b * std::exp(-kPi / 4) * std::sin(kPi / 4), -0.0096, -0.00035},
      {"FreeHeadMomentDeflection", 1, 0, 1e6, 0, kK, 0, 1200, Quantity::HeadDeflection, 2 * 1e6 * b2 / kK, -0.0113, -0.00046},
      {"FreeHeadMomentSlope", 1, 0, 1e6, 0, kK, 0, 1200, Quantity::HeadSlope, -4 * 1e6 * b3 / kK, -0.0056, -0.00023},
      {"FixedHeadDeflection", 2, kP, 0, 0, kK, 0, 1200, Quantity::HeadDeflection, kP * b / kK, 0.0056, 0.00023},
      {"FixedHeadMoment", 2, kP, 0, 0, kK, 0, 1200, Quantity::HeadMoment, -kP / (2 * b), -0.0057, -0.00023},
      {"RestrainedHeadDeflection", 3, kP, kr, 0, kK, 0, 1200, Quantity::HeadDeflection,
       2 * kP * b / kK + 2 * m0_restrained * b2 / kK, 0.0039, 0.00016},
      {"RestrainedHeadMoment", 3, kP, kr, 0, kK, 0, 1200, Quantity::HeadMoment, m0_restrained, -0.0064, -0.00025},
      {"RestrainedHeadSlope", 3, kP, kr, 0, kK, 0, 1200, Quantity::HeadSlope, m0_restrained / kr, -0.0064, -0.00025},
      {"DeflectionMomentShear", 4, 0.5, 0, 0, kK, 0, 1200, Quantity::HeadShear, kK * 0.5 / (2 * b), 0.0057, 0.00023},
      // The slope for a given deflection: the free head's slope error less its deflection error.
      {"DeflectionMomentSlope", 4, 0.5, 0, 0, kK, 0, 1200, Quantity::HeadSlope, -b * 0.5, -0.0057, -0.00023},
      {"DeflectionSlopeShear", 5, 0.5, 0, 0, kK, 0, 1200, Quantity::HeadShear, kK * 0.5 / b, -0.0073, -0.00024},
      {"DeflectionSlopeMoment", 5, 0.5, 0, 0, kK, 0, 1200, Quantity::HeadMoment, -kK * 0.5 / (2 * b2), -0.0113, -0.00046},
      {"ShortFreePileDeflection", 1, kP, 0, 0, kK, 0, short_length, Quantity::HeadDeflection, short_y0, -1.5e-4, -6e-6},
      {"BeamColumnFreeHeadDeflection", 1, kP, 0, q25, kK, 0, 1200, Quantity::HeadDeflection,
       (2 * kP * b / kK) * std::sqrt(1 - 0.25) / (1 - 2 * 0.25), -0.011, -0.00044},
      {"BeamColumnFixedHeadDeflection", 2, kP, 0, q50, kK, 0, 1200, Quantity::HeadDeflection,
       (kP * b / kK) / std::sqrt(1 - 0.5), 0.0057, 0.00023},
      {"CantileverTipDeflection", 5, 0, 0, 0, 0, w, cl, Quantity::TipDeflection, w * cl * cl * cl * cl / (8 * kEI), 1e-4, 4e-6},
      {"CantileverHeadMoment", 5, 0, 0, 0, 0, w, cl, Quantity::HeadMoment, w * cl * cl / 2, 0, 0},
      {"CantileverHeadShear", 5, 0, 0, 0, 0, w, cl, Quantity::HeadShear, -w * cl, 0, 0},
      {"RigidBodyTipDeflection", 5, 0.3, 0.01, 0, 0, 0, cl, Quantity::TipDeflection, 0.3 + 0.01 * cl, 0, 0},
      {"RigidBodyNoMoment", 5, 0.3, 0.01, 0, 0, 0, cl, Quantity::MaxMoment, 0, 0, 0},
      {"RigidBodyNoShear", 5, 0.3, 0.01, 0, 0, 0, cl, Quantity::HeadShear, 0, 0, 0},
      {"UniformLoadDeflection", 1, 0, 0, 0, kK, w, 1200, Quantity::TipDeflection, w / kK, 0, 0},
      {"UniformLoadNoMoment", 1, 0, 0, 0, kK, w, 1200, Quantity::MaxMoment, 0, 0, 0},
  };
}

class ClosedForm : public ::testing::TestWithParam<int32_t> {};

TEST_P(ClosedForm, EveryCaseWithinTwiceItsDiscretisationError) {
  const int32_t increments = GetParam();
  for (const ClosedFormCase& c : Cases()) {
    SCOPED_TRACE(c.name + " at " + std::to_string(increments) + " increments");
    test::Lay_Out_Pile({increments, c.length, kEI, c.es, c.load});
    test::Set_Head(c.type, c.condition1, c.condition2, c.thrust);
    test::Solve();
    ASSERT_FALSE(Failed());
    const test::Walk walk = test::Walk_Nodes();
    const double computed = Value(walk, c.quantity);
    const double predicted = increments == 100 ? c.error_100 : c.error_500;
    if (predicted != 0) {
      const double error = (computed - c.exact) / c.exact;
      EXPECT_LE(std::fabs(error), 2 * std::fabs(predicted)) << "relative error " << error;
      EXPECT_GT(error * predicted, 0) << "relative error " << error << " against " << predicted;
    } else {
      // Round-off only: measured against the size of the case's own results, for a zero
      // moment or shear the size of EI times the deflections' differences.
      double scale = std::fabs(c.exact);
      if (scale == 0) {
        const double h = c.length / increments;
        scale = kEI * std::fabs(walk.tip_deflection) / (h * h);
        if (c.quantity == Quantity::HeadShear) scale /= h;
      }
      EXPECT_NEAR(computed, c.exact, 1e-10 * scale);
    }
  }
}

// The largest moment of the free head lies at the node nearest to pi / (4 beta).
TEST_P(ClosedForm, FreeHeadMaximumMomentAtTheNodeNearestItsDepth) {
  const int32_t increments = GetParam();
  test::Lay_Out_Pile({increments, 1200, kEI, kK, 0});
  test::Set_Head(1, kP, 0);
  test::Solve();
  const double h = 1200.0 / increments;
  EXPECT_NEAR(test::Walk_Nodes().depth_of_max_moment, kPi / (4 * kBeta), h / 2);
}

INSTANTIATE_TEST_SUITE_P(Increments, ClosedForm, ::testing::Values(100, 500));

}  // namespace
}  // namespace tarno
