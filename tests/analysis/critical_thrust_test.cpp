// The test of a converged solution beyond the critical thrust: the inertia of a band
// against matrices of known eigenvalues, the energy form of the stiffness against the
// solver's difference equations written out in the test, and its threshold against the
// critical thrust that an independent determinant solve of those equations gives, for an
// elastic pile in elastic subgrade at the five head conditions and two lengths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "analysis/band_inertia.h"
#include "analysis/critical_thrust.h"
#include "analysis/difference_system.h"
#include "analysis/pile_harness.h"
#include "analysis/pile_iteration.h"
#include "core/units.h"
#include "core/value_lines.h"
#include "model/analysis_options.h"
#include "model/pile_node.h"
#include "model/run_state.h"
#include "model/solution_step.h"
#include "model/tip_shear.h"

namespace tarno {
namespace {

constexpr double kEI = 1.0e10;
constexpr double kK = 1000;
const double kPi = std::acos(-1.0);

// The second difference 2, -1 of n rows, shifted by s, as a band.
SymmetricBand Second_Difference_Band(int32_t n, double shift) {
  SymmetricBand band;
  band.first = 1;
  band.last = n;
  for (int32_t k = 1; k <= n; ++k) {
    band.diagonal(k) = 2 - shift;
    band.next(k) = -1;
    band.second(k) = 0;
    band.magnitude(k) = 2 + std::fabs(shift);
  }
  return band;
}

// The tridiagonal matrix 2, -1 (Dirichlet second difference) shifted by s has the
// eigenvalues 2 - 2 cos(j pi / (n + 1)) - s: the count below is the number of j whose
// eigenvalue lies below 0.
TEST(BandInertia, CountsTheNegativeEigenvaluesOfAShiftedSecondDifference) {
  const int32_t n = 50;
  for (const double shift : {-1.0, 0.0, 0.001, 0.5, 1.0, 2.0, 3.5, 3.99, 4.5}) {
    SCOPED_TRACE(shift);
    int32_t expected = 0;
    for (int32_t j = 1; j <= n; ++j) expected += 2 - 2 * std::cos(j * kPi / (n + 1)) - shift < 0 ? 1 : 0;
    SymmetricBand band = Second_Difference_Band(n, shift);
    EXPECT_EQ(Negative_Eigenvalue_Count(band), expected);
  }
}

// The bending part of a pile alone, sum of R (y(k-1) - 2 y(k) + y(k+1))^2 over the inner
// nodes, is positive semi-definite with the rigid motions (translation and rotation) as
// its null space: its last two pivots are zero, which rounding makes of either sign, the
// more so the more the stiffness changes from node to node (up to 2e-8 of the magnitudes
// of 501 rows). None is counted; a thrust that loads the rotation is.
TEST(BandInertia, NothingThatOnlyRoundingMakesNegativeIsCounted) {
  for (const int32_t n : {41, 101, 501}) {
    for (const double spread : {0.0, 1.9}) {
      SCOPED_TRACE(std::to_string(n) + " rows, spread " + std::to_string(spread));
      SymmetricBand band;
      band.first = 1;
      band.last = n;
      std::mt19937 random(7);
      std::uniform_real_distribution<double> ei(1e10 * (1 - spread / 2), 1e10 * (1 + spread / 2));
      for (int32_t k = 2; k <= n - 1; ++k) {
        const double r = ei(random);
        const int32_t i[] = {k - 1, k, k + 1};
        const double v[] = {1, -2, 1};
        for (int a = 0; a < 3; ++a)
          for (int b = a; b < 3; ++b) {
            const double t = r * v[a] * v[b];
            if (a == b) {
              band.diagonal(i[a]) += t;
              band.magnitude(i[a]) += std::fabs(t);
            } else if (b == a + 1) {
              band.next(i[a]) += t;
            } else {
              band.second(i[a]) += t;
            }
          }
      }
      const auto with_thrust = [&](double q) {
        SymmetricBand b = band;
        for (int32_t k = 1; k <= n - 1; ++k) {
          b.diagonal(k) -= q;
          b.diagonal(k + 1) -= q;
          b.next(k) += q;
          b.magnitude(k) += std::fabs(q);
          b.magnitude(k + 1) += std::fabs(q);
        }
        return Negative_Eigenvalue_Count(b);
      };
      EXPECT_EQ(with_thrust(0), 0);
      EXPECT_EQ(with_thrust(-1e6), 0);
      EXPECT_EQ(with_thrust(1e3), 1);
    }
  }
}

// Small bands whose count is known: behind a singular leading block (a matrix
// [[0, 1], [1, 0]], a row of zeros) a negative eigenvalue still shows; a pivot that is not
// a number or infinite counts as one; a diagonal below zero by more than the raise of
// kBandRounding times the largest magnitude is counted, one within it is not.
TEST(BandInertia, SmallBandsOfKnownCount) {
  struct Case {
    const char* what;
    std::vector<double> diagonal, next, magnitude;
    int32_t expected;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<Case> cases = {
      {"a swap [[0, 1], [1, 0]]", {0, 0}, {1, 0}, {1, 1}, 1},
      {"a row of zeros before -1", {0, 0, -1}, {0, 0, 0}, {0, 0, 1}, 1},
      {"a pivot that is not a number", {1, nan, 1}, {0, 0, 0}, {1, 1, 1}, 1},
      {"an infinite pivot", {1, inf, 1}, {0, 0, 0}, {1, inf, 1}, 1},
      {"an infinite pivot below zero", {1, -inf}, {0, 0}, {1, 1}, 1},
      {"-1.5e-13 beside a largest diagonal of 1", {1, -1.5e-13}, {0, 0}, {1, 1.5e-13}, 1},
      {"-0.5e-13 beside a largest diagonal of 1", {1, -0.5e-13}, {0, 0}, {1, 0.5e-13}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SymmetricBand band;
    band.first = 1;
    band.last = static_cast<int32_t>(c.diagonal.size());
    for (int32_t k = 1; k <= band.last; ++k) {
      const auto i = static_cast<std::size_t>(k - 1);
      band.diagonal(k) = c.diagonal[i];
      band.next(k) = c.next[i];
      band.magnitude(k) = c.magnitude[i];
    }
    EXPECT_EQ(Negative_Eigenvalue_Count(band), c.expected);
  }
}

// The node table and head condition of the discrete pile p at the thrust; its tip spring
// as a tip-shear table of two rows, linear, and a tip deflected by 0.01.
void Lay_Out(const test::DiscretePile& p, double thrust) {
  const int32_t increments = p.nodes() - 1;
  test::Lay_Out_Pile({increments, p.h * increments, kEI, kK, 0});
  for (int32_t k = 1; k <= p.nodes(); ++k) {
    g_Nodes.rd_Node_EI(k) = p.ei[static_cast<std::size_t>(k)];
    g_Nodes.rd_Node_Es(k) = p.es[static_cast<std::size_t>(k)];
  }
  test::Set_Head(p.head_type, 0, p.head_type == 3 ? p.rotational_stiffness : 0, thrust);
  if (p.tip_spring > 0) {
    g_Options.b_UseTipShear = true;
    TipShearTable& ts = g_TipShear;
    ts.i_Num_TipShear_Points = 2;
    ts.rd_TipShear_y(1) = ts.rd_TipShear_V(1) = 0;
    ts.rd_TipShear_y(2) = 1;
    ts.rd_TipShear_V(2) = p.tip_spring;
    g_Nodes.rd_Node_Deflection(p.nodes()) = 0.01;
  }
}

// (H y)(m) for the band of the stiffness.
std::vector<double> Band_Times(const SymmetricBand& band, const std::vector<double>& y) {
  std::vector<double> out(y.size(), 0.0);
  for (int32_t m = band.first; m <= band.last; ++m) {
    double sum = band.diagonal(m) * y[static_cast<std::size_t>(m)];
    for (int32_t d = 1; d <= 2; ++d) {
      if (m + d <= band.last) sum += (d == 1 ? band.next(m) : band.second(m)) * y[static_cast<std::size_t>(m + d)];
      if (m - d >= band.first)
        sum += (d == 1 ? band.next(m - 1) : band.second(m - 2)) * y[static_cast<std::size_t>(m - d)];
    }
    out[static_cast<std::size_t>(m)] = sum;
  }
  return out;
}

struct HeadCase {
  int32_t type;
  double rotational_stiffness;
};
const HeadCase kHeads[] = {{1, 0}, {2, 0}, {3, 1e9}, {4, 0}, {5, 0}};

// The stiffness of the energy form times any deflections is the solver's equations (with
// the fictitious nodes from the homogeneous head rows), the head's row (types 1 to 3) and
// the tip's halved: exactly, to rounding, for a uniform EI. Where EI changes between the
// first two nodes or the last two, those two rows differ by half the change times the
// curvature at the next inner node, and no other row differs.
TEST(ConvergedStiffness, TimesTheDeflectionsItIsTheSolversDifferenceEquations) {
  std::mt19937 random(11);
  std::uniform_real_distribution<double> unit(-1, 1);
  for (const bool uniform : {true, false}) {
    for (const HeadCase& head : kHeads) {
      SCOPED_TRACE(std::string(uniform ? "uniform" : "varying") + " EI, head type " + std::to_string(head.type));
      test::DiscretePile p = test::Uniform_Pile(60, 720, kEI, kK, head.type, head.rotational_stiffness);
      if (!uniform)
        for (std::size_t k = 1; k < p.ei.size(); ++k) p.ei[k] = kEI * (1 + 0.5 * unit(random));
      const double thrust = 3.0e6;
      Lay_Out(p, thrust);
      SymmetricBand band;
      Form_Converged_Stiffness(band);
      const int32_t n = p.nodes();
      ASSERT_EQ(band.first, head.type >= 4 ? 2 : 1);
      ASSERT_EQ(band.last, n);
      std::vector<double> y(static_cast<std::size_t>(n) + 1, 0.0);
      for (int32_t k = 1; k <= n; ++k) y[static_cast<std::size_t>(k)] = unit(random);
      if (head.type >= 4) y[1] = 0;
      const std::vector<double> equations = test::Node_Equations(p, thrust, y);
      const std::vector<double> product = Band_Times(band, y);
      for (int32_t m = band.first; m <= n; ++m) {
        const bool halved = m == n || m == 1;
        double expected = (halved ? 0.5 : 1.0) * equations[static_cast<std::size_t>(m)];
        const auto r = [&](int32_t k) { return p.ei[static_cast<std::size_t>(k)]; };
        const auto curvature = [&](int32_t k) {
          const auto at = [&](int32_t j) { return y[static_cast<std::size_t>(j)]; };
          return at(k - 1) - 2 * at(k) + at(k + 1);
        };
        if (m == 1) expected -= (r(1) - r(2)) / 2 * curvature(2);
        if (m == n) expected -= (r(n) - r(n - 1)) / 2 * curvature(n - 1);
        EXPECT_NEAR(product[static_cast<std::size_t>(m)], expected, 1e-12 * 16 * kEI) << "row " << m;
      }
    }
  }
}

// The threshold of the test is the critical thrust of the same discrete pile: a thrust
// 0.5 % below the one that the determinant of the solver's equations gives is not
// refused, one 0.5 % above it is, and so is every thrust beyond, past the second
// critical thrust too (where the determinant has its first sign again); a thrust of 0 or
// a tension never is. A short pile (beta L = 1.5, also at 500 increments, where the
// threshold is finest) and a long one (beta L = 6: on longer piles the free head and the
// free tip buckle at nearly one thrust, two critical thrusts within 0.5 %).
TEST(ConvergedStiffness, ItsThresholdIsTheCriticalThrustOfTheSameDiscretePile) {
  const double beta = std::pow(kK / (4 * kEI), 0.25);
  struct Length {
    int32_t increments;
    double length;
  };
  for (const Length& l : {Length{40, 1.5 / beta}, Length{500, 1.5 / beta}, Length{100, 6 / beta}}) {
    for (const HeadCase& head : kHeads) {
      SCOPED_TRACE("beta L = " + std::to_string(beta * l.length) + ", head type " + std::to_string(head.type));
      const test::DiscretePile p =
          test::Uniform_Pile(l.increments, l.length, kEI, kK, head.type, head.rotational_stiffness);
      // Every critical thrust of these piles lies above a quarter of the least of the long
      // pile's and the short cantilever's closed forms.
      const double start = 0.25 * std::min(std::sqrt(kK * kEI), kPi * kPi * kEI / (4 * l.length * l.length));
      const std::vector<double> roots = test::Critical_Thrusts(p, start, 2);
      const double critical = roots[0];
      const double second = roots[1];
      ASSERT_GT(second, critical * 1.01);
      const auto refused = [&](double thrust) {
        Lay_Out(p, thrust);
        return fn_Beyond_Critical_Thrust();
      };
      EXPECT_FALSE(refused(0.995 * critical));
      EXPECT_TRUE(refused(1.005 * critical));
      EXPECT_TRUE(refused(1.005 * second));
      EXPECT_EQ(test::Determinant_Sign(test::Difference_System(p, 1.005 * second)),
                test::Determinant_Sign(test::Difference_System(p, 0)));
      for (const double factor : {1.5, 3.0, 10.0, 100.0}) EXPECT_TRUE(refused(factor * critical)) << factor;
      for (const double factor : {0.0, -0.995, -10.0, -1000.0}) EXPECT_FALSE(refused(factor * critical)) << factor;
    }
  }
}

// The tip shear, a spring at the tip (its secant at the tip's deflection), stiffens the
// pile: the threshold of a short free pile whose tip shear rises at 2e5 lb/in is the
// critical thrust of the difference equations with that spring, 0.5 % below it not
// refused and 0.5 % above it refused, above the critical thrust without the spring.
TEST(ConvergedStiffness, TheTipShearEntersAsTheSpringOfItsSecant) {
  const double beta = std::pow(kK / (4 * kEI), 0.25);
  test::DiscretePile p = test::Uniform_Pile(40, 1.5 / beta, kEI, kK, 1);
  const double start = 0.25 * kPi * kPi * kEI / (4 * 1.5 / beta * 1.5 / beta);
  const double without = test::Critical_Thrusts(p, start, 1)[0];
  p.tip_spring = 2e5;
  const double critical = test::Critical_Thrusts(p, start, 1)[0];
  ASSERT_GT(critical, 1.2 * without);
  Lay_Out(p, 0.995 * critical);
  EXPECT_FALSE(fn_Beyond_Critical_Thrust());
  Lay_Out(p, 1.005 * critical);
  EXPECT_TRUE(fn_Beyond_Critical_Thrust());
}

// A pile with no soil at all stands under no thrust and under a tension (its rigid
// motions cost nothing: the pivots that rounding makes of them are not counted), and a
// pile free to turn as a rigid body buckles under the least compression.
TEST(ConvergedStiffness, APileThatNoSoilHoldsBucklesUnderAnyCompressionAndStandsWithout) {
  for (const HeadCase& head : kHeads) {
    SCOPED_TRACE(head.type);
    test::DiscretePile p = test::Uniform_Pile(100, 1200, kEI, 0, head.type, head.rotational_stiffness);
    Lay_Out(p, 0);
    EXPECT_FALSE(fn_Beyond_Critical_Thrust());
    Lay_Out(p, -1e6);
    EXPECT_FALSE(fn_Beyond_Critical_Thrust());
    Lay_Out(p, 1.0);
    // A head free to rotate (types 1 and 4) lets the pile turn as a rigid body, which the
    // thrust alone loads; a head held at its slope or by a stiff restraint does not.
    EXPECT_EQ(fn_Beyond_Critical_Thrust(), head.type == 1 || head.type == 4);
  }
}

// The critical thrust of a stiffness, found on its own count of negative eigenvalues, is
// the first critical thrust that the determinant of the same discrete pile's equations
// gives, at the five head conditions on a short pile and a long one, to within the
// rounding that the count discounts; 0 for a stiffness that is not positive definite
// without a thrust, and barely above 0 for a pile that no soil holds and that can turn
// as a rigid body.
TEST(ConvergedStiffness, ItsCriticalThrustIsThatOfTheSameDiscretePile) {
  const double beta = std::pow(kK / (4 * kEI), 0.25);
  for (const double beta_l : {1.5, 6.0}) {
    for (const HeadCase& head : kHeads) {
      SCOPED_TRACE("beta L = " + std::to_string(beta_l) + ", head type " + std::to_string(head.type));
      const double length = beta_l / beta;
      const test::DiscretePile p = test::Uniform_Pile(60, length, kEI, kK, head.type, head.rotational_stiffness);
      const double start = 0.25 * std::min(std::sqrt(kK * kEI), kPi * kPi * kEI / (4 * length * length));
      const double expected = test::Critical_Thrusts(p, start, 1)[0];
      Lay_Out(p, 0.5 * expected);
      EXPECT_NEAR(fn_Critical_Axial_Thrust(g_Nodes) / expected, 1.0, 1e-4);
    }
  }
  test::DiscretePile p = test::Uniform_Pile(60, 720, kEI, kK, 1);
  Lay_Out(p, 1.0);
  g_Nodes.rd_Node_Es(31) = -1e6;
  EXPECT_EQ(fn_Critical_Axial_Thrust(g_Nodes), 0.0);
  p = test::Uniform_Pile(60, 720, kEI, 0, 1);
  Lay_Out(p, 1.0);
  const double free_pile = fn_Critical_Axial_Thrust(g_Nodes);
  EXPECT_GT(free_pile, 0.0);
  EXPECT_LT(free_pile, 1.0);
}

int g_probes = 0;
bool Converging_Probe() { return ++g_probes > 0; }
bool Failing_Probe() { return ++g_probes < 0; }

// What the block of a step whose last iteration lies beyond its critical thrust says of
// the thrust: beyond the critical thrust of the first iteration, that the thrust exceeds
// it; beyond the last one's alone, that the lateral load softened the pile, where the
// step converges without its thrust, and nothing where it does not (the lateral load
// alone fails it). The step is solved again only where the first critical thrust does not
// decide; one of 0 (a first stiffness not positive without a thrust) decides nothing.
TEST(ConvergedStiffness, TheThrustIsNamedAsACauseOnlyWhereItIsOne) {
  g_Options.IUNITS = g_Run.i_Units_SI;
  Set_Unit_Labels(g_Run.i_Units_SI);
  const std::string exceeds =
      "The axial thrust of 15000. kN exceeds the critical axial thrust of the pile, 11100. kN with its initial "
      "bending and soil stiffness (328.499171 kN with the stiffness of the last iteration): the pile cannot carry the "
      "thrust. The buckling analysis (ComputePileBuckling YES) finds the buckling capacity of the pile.";
  const std::string softened =
      "The lateral load softened the pile until its stiffness could not carry the axial thrust of 6500. kN: the "
      "critical axial thrust of the pile is 11100. kN with its initial bending and soil stiffness, 6163. kN with the "
      "stiffness of the last iteration, and the same loading without the axial thrust converges. The buckling "
      "analysis (ComputePileBuckling YES) finds the buckling capacity of the pile.";
  struct Case {
    const char* what;
    double thrust, first, last;
    bool (*probe)();
    std::string text;
    int probes;
  };
  const std::vector<Case> cases = {
      {"beyond the first", 15000.0, 11100.2, 328.499171, Failing_Probe, exceeds, 0},
      {"beyond the last alone, converging without the thrust", 6500.0, 11100.2, 6163.0, Converging_Probe, softened, 1},
      {"beyond the last alone, failing without the thrust", 6500.0, 11100.2, 6163.0, Failing_Probe, "", 1},
      {"at the first", 11100.2, 11100.2, 6163.0, Failing_Probe, "", 1},
      {"a first critical thrust of 0", 1.0, 0.0, 0.5, Failing_Probe, "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_probes = 0;
    EXPECT_EQ(Thrust_Cause_Text(c.thrust, c.first, c.last, c.probe), c.text);
    EXPECT_EQ(g_probes, c.probes);
  }
}

// Each p-y pass softens the soil by a tenth while the step carries a compression (or
// always), or leaves it as it is.
void Softening_Under_Thrust() {
  if (g_SolutionStep.rd_Current_Axial_Thrust > 0)
    for (int32_t k = 1; k <= g_Nodes.i_Number_of_Nodes; ++k) g_Nodes.rd_Node_Es(k) *= 0.9;
}
void Softening_Always() {
  for (int32_t k = 1; k <= g_Nodes.i_Number_of_Nodes; ++k) g_Nodes.rd_Node_Es(k) *= 0.9;
}
void Linear_Soil() {}

// What the blocks of the errors that stop at a solution say of its stiffness, from the
// iterations of a step: nothing where the last iteration's stiffness is positive
// definite; under a compression beyond it, the critical thrusts of the step's first
// iteration and of its last, and the thrust as a cause where it is one (a soil that
// softens under the thrust alone, a linear soil under a thrust beyond the first); under
// a zero or tensile thrust, which cannot make the pile buckle, that the stiffness is not
// positive for another cause, with the smallest soil modulus and bending stiffness of the
// nodes, each with its node and depth.
TEST(ConvergedStiffness, TheErrorBlocksSayWhatTheStiffnessOfTheStepShows) {
  g_Options.IUNITS = g_Run.i_Units_USCS;
  Set_Unit_Labels(g_Run.i_Units_USCS);
  g_Options.i_IterationsLimit = 30;
  g_Options.rd_ConvergenceTolerance = 1e-5;
  g_Options.rd_MaxDeflectionLimit = 100.0;
  struct Case {
    const char* what;
    double thrust;
    void (*pass)();
    PileIterationEnd end;
    std::string starts;  // the text's beginning; empty: no text
  };
  const double long_critical = 2 * std::sqrt(kK * kEI);  // about 6.3e6 lbs
  const std::vector<Case> cases = {
      {"a linear soil below the critical thrust", 0.5 * long_critical, Linear_Soil, PileIterationEnd::Converged, ""},
      {"a linear soil beyond it", 1.5 * long_critical, Linear_Soil, PileIterationEnd::BeyondCriticalThrust,
       "The axial thrust of 9486833. lbs exceeds the critical axial thrust of\nthe pile, "},
      {"a soil softened by the thrust", 3e6, Softening_Under_Thrust, PileIterationEnd::IterationLimit,
       "The lateral load softened the pile until its stiffness could not carry\nthe axial thrust of 3000000. lbs: "},
      {"a soil that softens whatever the thrust", 3e6, Softening_Always, PileIterationEnd::IterationLimit, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    i_Error_Number = 0;
    test::Lay_Out_Pile({100, 1200, kEI, kK, 0, 20});
    test::Set_Head(1, 1000.0, 0.0, c.thrust);
    PileIterationSettings settings;
    settings.py_pass = c.pass;
    ASSERT_EQ(Iterate_Pile_Solution(settings).end, c.end);
    const std::string first = Force_Value_Text(fn_Critical_Axial_Thrust(Step_Start_Nodes()));
    const std::string last = Force_Value_Text(fn_Critical_Axial_Thrust(g_Nodes));
    const std::string text = Last_Iteration_Stiffness_Text();
    if (c.starts.empty()) {
      EXPECT_EQ(text, "");
      continue;
    }
    EXPECT_EQ(text.substr(0, c.starts.size()), c.starts);
    std::string words = text;
    std::replace(words.begin(), words.end(), '\n', ' ');
    EXPECT_NE(words.find(first + " with its initial bending and soil stiffness"), std::string::npos) << first;
    EXPECT_NE(words.find(last + " with the stiffness of the last iteration"), std::string::npos) << last;
    if (c.pass == Linear_Soil) {
      EXPECT_EQ(first, last);
    } else {
      EXPECT_LT(fn_Critical_Axial_Thrust(g_Nodes), c.thrust);
    }
  }

  // Under a zero or tensile thrust: the stiffness not positive for another cause.
  struct NotPositive {
    const char* what;
    double thrust;
    double soil;  // the soil modulus of every node, -60 at node 31; -1: the pile's
    std::string text;
  };
  test::DiscretePile p = test::Uniform_Pile(60, 720, kEI, kK, 1);
  const std::string not_positive =
      ", which cannot make\nthe pile buckle: it is not positive for another cause. The smallest\nsoil modulus found is "
      "-60.000000 lbs/in^2 at node 31 (depth 30.000000\nft), the smallest bending stiffness 1.0000E+10 lbs-in^2 at "
      "node 1\n(depth 0.0000 ft).";
  const std::vector<NotPositive> not_positive_cases = {
      {"a pile the soil holds, no thrust", 0, -1, ""},
      {"a modulus below zero, no thrust", 0, -50,
       "The stiffness of the pile and soil that the last iteration found is\nnot positive under an axial thrust of "
       "0.0000 lbs" + not_positive},
      {"a modulus below zero, a tension", -1e5, -50,
       "The stiffness of the pile and soil that the last iteration found is\nnot positive under an axial thrust of "
       "-100000. lbs" + not_positive},
  };
  for (const NotPositive& c : not_positive_cases) {
    SCOPED_TRACE(c.what);
    Lay_Out(p, c.thrust);
    if (c.soil != -1) {
      for (int32_t k = 1; k <= p.nodes(); ++k) g_Nodes.rd_Node_Es(k) = c.soil;
      g_Nodes.rd_Node_Es(31) = -60;
    }
    EXPECT_EQ(Last_Iteration_Stiffness_Text(), c.text);
  }
}

}  // namespace
}  // namespace tarno
