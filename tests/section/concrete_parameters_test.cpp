/*
 * Tests Compute_Concrete_Parameters and Compute_Concrete_Parameters_Inside_Core, which fill
 * g_Concrete and g_Core_Concrete from the units, f'c and steel model in g_SectionWork. It also
 * tests the confined-concrete stress laws that read those constants. Each test starts from a reset
 * model, and Set writes the three working values the computation reads.
 */
#include "section/concrete_parameters.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/section_capacities.h"
#include "model/section_working_set.h"
#include "section/section_test_support.h"

namespace tarno {
namespace {

class ConcreteParametersTest : public ::testing::Test {
 protected:
  void SetUp() override { test::Reset_Section_Model(1); }
  void Set(int32_t units, double fc, int32_t steel_model) {
    g_SectionWork.i_Section_Units = units;
    g_SectionWork.rd_Work_Concrete_fc = fc;
    g_SectionWork.i_Steel_Model = steel_model;
  }
};

TEST_F(ConcreteParametersTest, FourKsiConcreteWithBarsAndWithStrands) {
  struct Case {
    int32_t steel_model;
    double fr, cracking_strain;
  };
  // Checked: -0.474342 = -7.5 * sqrt(4000) / 1000 and -0.252982 = -4 * sqrt(4000) / 1000.
  const Case cases[] = {{2, -0.474342, -0.00011537}, {5, -0.252982, -0.00006062}};
  for (const Case& c : cases) {
    Set(1, 4.0, c.steel_model);
    Compute_Concrete_Parameters(2);
    const ConcreteParameters& p = g_Concrete;
    EXPECT_NEAR(p.rd_Concrete_Ec, 57 * std::sqrt(4000.0), 1e-9);
    EXPECT_NEAR(p.rd_Concrete_Ec, 3604.997, 1e-3);
    EXPECT_NEAR(p.rd_Concrete_Rupture_Modulus, c.fr, 1e-6);
    // Matches 1.7 * 4.0 / 3604.997 = 0.0018863.
    EXPECT_NEAR(p.rd_Eps0, 0.0018863, 1e-7);
    EXPECT_NEAR(p.rd_Concrete_Cracking_Strain, c.cracking_strain, 1e-8);
    // fr is where the parabola f'c (2 r - r^2) of the law reaches in tension.
    const double r = std::fabs(p.rd_Concrete_Cracking_Strain / p.rd_Eps0);
    EXPECT_NEAR(-4.0 * (2 * r - r * r), p.rd_Concrete_Rupture_Modulus, 1e-12);
  }
}

TEST_F(ConcreteParametersTest, SiGivesTheSameStrainsAndLeavesTheWorkingValuesAlone) {
  Set(1, 4.0, 2);
  Compute_Concrete_Parameters(2);
  const ConcreteParameters us = g_Concrete;
  const double fc_si = 4.0 * kKpaPerKsi;
  Set(2, fc_si, 2);
  // Steel values are planted here so the checks below can show the computation leaves them
  // untouched.
  g_SectionWork.rd_Work_Steel_Strength = 413685.43746;
  g_SectionWork.rd_Work_Steel_E = 199947961.439;
  Compute_Concrete_Parameters(2);
  const ConcreteParameters& si = g_Concrete;
  EXPECT_NEAR(si.rd_Eps0, us.rd_Eps0, 1e-15);
  EXPECT_NEAR(si.rd_Concrete_Cracking_Strain, us.rd_Concrete_Cracking_Strain, 1e-15);
  EXPECT_NEAR(si.rd_Concrete_Ec, us.rd_Concrete_Ec * kKpaPerKsi, 1e-6);
  EXPECT_NEAR(si.rd_Concrete_Ec, 2.486e7, 1e4);
  EXPECT_NEAR(si.rd_Concrete_Rupture_Modulus, us.rd_Concrete_Rupture_Modulus * kKpaPerKsi, 1e-9);
  EXPECT_EQ(g_SectionWork.rd_Work_Concrete_fc, fc_si);
  EXPECT_EQ(g_SectionWork.rd_Work_Steel_Strength, 413685.43746);
  EXPECT_EQ(g_SectionWork.rd_Work_Steel_E, 199947961.439);
}

TEST_F(ConcreteParametersTest, NoConcreteSetsOnlyTheModulus) {
  Set(1, 4.0, 2);
  Compute_Concrete_Parameters(2);
  const double eps0 = g_Concrete.rd_Eps0;
  // Model 1 zeroes Ec and keeps eps0 from the previous call.
  Compute_Concrete_Parameters(1);
  EXPECT_EQ(g_Concrete.rd_Concrete_Ec, 0.0);
  EXPECT_EQ(g_Concrete.rd_Eps0, eps0);
}

TEST_F(ConcreteParametersTest, ConcreteInsideACoreHasItsOwnConstants) {
  Set(1, 4.0, 2);
  Compute_Concrete_Parameters(2);
  const double main_ec = g_Concrete.rd_Concrete_Ec;
  g_SectionWork.rd_Work_Core_Concrete_fc = 5.0;
  Compute_Concrete_Parameters_Inside_Core(2);
  EXPECT_NEAR(g_Core_Concrete.rd_Concrete_Ec, 57.5 * std::sqrt(5000.0), 1e-9);
  EXPECT_EQ(g_Core_Concrete.rd_Eps0, 0.002);
  const double fr = -0.0075 * std::sqrt(5000.0);
  // fr = -0.0075 * sqrt(5000) = -0.53033, and the cracking strain is -(1 - sqrt(0.893934)) *
  // 0.002, about -1.090e-4.
  EXPECT_NEAR(g_Core_Concrete.rd_Concrete_Cracking_Strain, -(1 - std::sqrt(1 + fr / 5.0)) * 0.002, 1e-15);
  EXPECT_EQ(g_Concrete.rd_Concrete_Ec, main_ec);
}

TEST_F(ConcreteParametersTest, ConfinedConcreteLaw) {
  Set(1, 4.0, 2);
  Compute_Concrete_Parameters(2);
  const double fcc = 5.2, ecc = 0.005;
  EXPECT_NEAR(fn_Confined_Concrete_Stress(ecc, fcc, ecc), fcc, 1e-12);  // its peak
  const double ec = g_Concrete.rd_Concrete_Ec;
  // With Ec = 3604.997 and a secant of 5.2 / 0.005 = 1040, r = 1.4055.
  const double r = ec / (ec - fcc / ecc);
  const double x = 0.4;
  EXPECT_NEAR(fn_Confined_Concrete_Stress(x * ecc, fcc, ecc), fcc * r * x / (r - 1 + std::pow(x, r)), 1e-12);
  EXPECT_EQ(fn_Confined_Concrete_Stress(-0.001, fcc, ecc), 0.0);
  EXPECT_EQ(fn_Confined_Concrete_Stress(0.002, fcc, 0.0), 0.0);
  // The secant 50 / 0.001 = 50000 exceeds Ec, so the law returns 0.
  EXPECT_EQ(fn_Confined_Concrete_Stress(0.002, 50.0, 0.001), 0.0);  // secant stiffer than Ec
  g_SectionWork.rd_Work_Core_Concrete_fc = 4.0;
  Compute_Concrete_Parameters_Inside_Core(2);
  EXPECT_NEAR(fn_Confined_Concrete_Stress_Inside_Core(ecc, fcc, ecc), fcc, 1e-12);
  // The core's own constants change the stress away from the peak, even at the same f'c.
  EXPECT_NE(fn_Confined_Concrete_Stress_Inside_Core(0.002, fcc, ecc), fn_Confined_Concrete_Stress(0.002, fcc, ecc));
}

}  // namespace
}  // namespace tarno
