// The sand pieces shared by the sand, API sand and cemented c-phi models and
// the layering correction: the depth-ratio lookup, the polynomial fits of A and
// B, the API coefficients and the default subgrade modulus.

#include "soil/py_sand_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/run_files.h"
#include "model/run_state.h"
#include "soil/py_sand_fixture.h"
#include "soil/soil_harness.h"

namespace tarno {
namespace {

using namespace test;
using Lines = std::vector<std::string>;

// Each case divides x by b to get the depth ratio and interpolates linearly in the table. The
// ratio -12/24 = -0.5 extends the first segment: 2.83 to 2.655 over 0.25 is -0.7 per unit of
// ratio, so the result is 2.83 + 0.35 = 3.18. A ratio far past the last point gives that point's
// value, 0.88.
TEST(SandTables, CoefficientAtDepthRatio) {
  struct RatioCase {
    double x, b;
    const DepthRatioTable &values;
    double expected;
  };
  const RatioCase cases[] = {
      {0, 24, kSandA_Static, 2.83},    {6, 24, kSandA_Static, 2.655},   // 0.25: between the first points
      {12, 24, kSandA_Static, 2.48},   {84, 24, kSandA_Static, 0.98},   // 3.5: the midpoint of 3 and 4
      {96, 24, kSandB_Static, 0.53},   {144, 24, kSandB_Static, 0.50},  // 6: the last point
      {1000, 24, kSandA_Cyclic, 0.88}, {-12, 24, kSandA_Static, 3.18},  // below 0: the first segment
      {1.2, 0.6, kSandB_Cyclic, 0.82}, {0.75, 0.6, kSandA_Cyclic, 1.09},
  };
  for (const RatioCase &t : cases) {
    EXPECT_NEAR(fn_Coefficient_at_Depth_Ratio(t.x, t.b, t.values, kSandDepthRatios), t.expected, 1e-12) << t.x;
  }
  // The addresses are compared, so each member must refer to the named table itself rather than
  // hold a copy of it.
  EXPECT_EQ(&Sand_AB_Tables(true).a, &kSandA_Cyclic);
  EXPECT_EQ(&Sand_AB_Tables(false).b, &kSandB_Static);
}

// x is the tabulated ratio times 24 with b = 24, so x/b lands exactly on each of the eight table
// points. Each fit must stay within 0.1 of the table there.
TEST(SandTables, PolynomialFitsFollowTheTables) {
  for (const bool cyclic : {false, true}) {
    const SandABTables t = Sand_AB_Tables(cyclic);
    for (std::size_t i = 0; i < 8; ++i) {
      double a = 0;
      double b = 0;
      Compute_Sand_AB_Coefficients(kSandDepthRatios[i] * 24, 24, cyclic, a, b);
      EXPECT_NEAR(a, t.a[i], 0.1) << cyclic << " " << i;
      EXPECT_NEAR(b, t.b[i], 0.1) << cyclic << " " << i;
    }
    double a = 0;
    double b = 0;
    // Just above a ratio of 4.5 the fits are replaced by exact constants: A is 0.88 for both
    // loadings, and B is 0.55 cyclic or 0.5 static.
    Compute_Sand_AB_Coefficients(4.5001, 1, cyclic, a, b);
    EXPECT_EQ(a, 0.88);
    EXPECT_EQ(b, cyclic ? 0.55 : 0.5);
    double a45 = 0;
    double b45 = 0;
    // At 4.5 the polynomial must sit within 0.03 of those constants, so the switch adds only a
    // small step to the curve.
    Compute_Sand_AB_Coefficients(4.5, 1, cyclic, a45, b45);
    EXPECT_NEAR(a45, a, 0.03);
    EXPECT_NEAR(b45, b, 0.03);
  }
}

TEST(SandTables, APICoefficientsAgreeWithTheRecommendedPracticeForms) {
  // These are reference values at 35 degrees, checked to about seven significant figures.
  const SandEarthPressure e35 = Sand_Earth_Pressure(Rad(35));
  const APISandCoefficients c35 = API_Sand_Coefficients(e35, e35.ka);
  EXPECT_NEAR(c35.c1, 2.970448, 5e-7);
  EXPECT_NEAR(c35.c2, 3.419182, 5e-7);
  EXPECT_NEAR(c35.c3, 53.79345, 5e-6);
  // For each angle the coefficients are rebuilt from explicit trigonometry: beta = 45 + phi/2,
  // alpha = phi/2, K0 = 0.4, and ka = tan²(45 - phi/2). Relative tolerances keep the check equally
  // strict for small and large values.
  for (const double phi_deg : {20.0, 27.5, 33.0, 40.0, 45.0}) {
    const double phi = Rad(phi_deg);
    const double beta = Rad(45 + phi_deg / 2);
    const double alpha = phi / 2;
    const double ka = std::pow(std::tan(Rad(45 - phi_deg / 2)), 2);
    const double tb = std::tan(beta);
    const double tbp = std::tan(beta - phi);
    const double c1 =
        tb * tb * std::tan(alpha) / tbp + 0.4 * (std::tan(phi) * std::sin(beta) / (std::cos(alpha) * tbp) +
                                                 tb * (std::tan(phi) * std::sin(beta) - std::tan(alpha)));
    const double c2 = tb / tbp - ka;
    const double c3 = ka * (std::pow(tb, 8) - 1) + 0.4 * std::tan(phi) * std::pow(tb, 4);
    const SandEarthPressure e = Sand_Earth_Pressure(phi);
    EXPECT_NEAR(e.ka, ka, 1e-14);
    EXPECT_NEAR(e.kp, tb * tb, 1e-12);
    // tan(45 - phi/2) is 1/tan(45 + phi/2), so ka·kp is 1 for every angle.
    EXPECT_NEAR(e.ka * e.kp, 1.0, 1e-12);
    const APISandCoefficients c = API_Sand_Coefficients(e, e.ka);
    EXPECT_NEAR(c.c1, c1, 1e-12 * c1) << phi_deg;
    EXPECT_NEAR(c.c2, c2, 1e-12 * c2) << phi_deg;
    EXPECT_NEAR(c.c3, c3, 1e-11 * c3) << phi_deg;
    // On a slope C2 and C3 take the slope's active coefficient.
    const APISandCoefficients sloped = API_Sand_Coefficients(e, 0.5);
    // C1 does not use the active coefficient, so passing 0.5 for it leaves C1 bit-identical.
    EXPECT_DOUBLE_EQ(sloped.c1, c.c1);
    // C2 is tan β/tan(β-φ) less the active coefficient, so swapping ka for 0.5 shifts C2 by
    // exactly ka - 0.5.
    EXPECT_NEAR(sloped.c2 - c.c2, ka - 0.5, 1e-12);
  }
}

TEST(SandTables, DefaultSubgradeModulusOfSand) {
  struct DefaultCase {
    double phi_deg;
    bool submerged;
    double k_us;
  };
  // This is the submerged cubic fit at 35 degrees, about 85.62 pci.
  const double fit_sub_35 = ((0.0166 * 35 - 1.55262) * 35 + 58.42955) * 35 - 769.18353;
  // Below 27.6423 degrees the expected value scales the value at 27.6423 by phi/27.6423. Between
  // that angle and 45 degrees the submerged cubic or the dry quadratic applies. Above 45 degrees
  // fixed values are expected.
  const DefaultCase cases[] = {
      {25, true, 10.206825192482938 * 25 / 27.6423},
      {25, false, 10.206780684071944 * 25 / 27.6423},
      {35, true, fit_sub_35},
      {40, false, (0.4168 * 40 - 8.1254) * 40 - 83.664},
      {46, true, 228.76571999999987},
      {48, false, 394.71299999999997},
  };
  for (const DefaultCase &t : cases) {
    // Unit system 1 takes lb/in3. 0.045 is exactly the water-table limit and still counts as
    // submerged, while 0.0451 is above it. 12.2151 and 12.2152 kN/m3 straddle the same limit in
    // unit system 2.
    const double us = fn_API_Default_k(Rad(t.phi_deg), t.submerged ? 0.045 : 0.0451, 1);
    EXPECT_NEAR(us, t.k_us, 1e-9 * t.k_us) << t.phi_deg;
    const double si = fn_API_Default_k(Rad(t.phi_deg), t.submerged ? 12.2151 : 12.2152, 2);
    // In SI, up to 45 degrees the expected value is the US value times 271.4471378. Above 45
    // degrees the expected numbers are written out.
    const double expected_si =
        t.phi_deg > 45 ? (t.submerged ? 62097.79992075618 : 107143.7141024514) : t.k_us * 271.4471378;
    EXPECT_NEAR(si, expected_si, 1e-9 * expected_si) << t.phi_deg;
  }
  EXPECT_NEAR(fit_sub_35, 85.62, 0.005);
  // 9.8 kN/m3 lies below the SI limit of about 12.215, so this uses the submerged fit at 25
  // degrees.
  EXPECT_NEAR(fn_API_Default_k(Rad(25), 9.8, 2), 2505.77, 0.005);
  // The fits meet at 27.6423 and 45 degrees.
  for (const double gamma : {0.03, 0.07}) {
    // Both unit weights are checked, 0.03 on the submerged side and 0.07 on the dry side. A step
    // of 1e-7 degree across either joint must move k by less than 1e-4.
    EXPECT_NEAR(fn_API_Default_k(Rad(27.6422999), gamma, 1), fn_API_Default_k(Rad(27.6423), gamma, 1), 1e-4);
    EXPECT_NEAR(fn_API_Default_k(Rad(45), gamma, 1), fn_API_Default_k(Rad(45.0000001), gamma, 1), 1e-4);
  }
  // Unit code 0 returns 0 without recording an error, unlike code 3 in the generic-units case.
  EXPECT_EQ(fn_API_Default_k(Rad(35), 0.03, 0), 0.0);
  EXPECT_EQ(i_Error_Number, 0);
}

TEST(SandTables, TheWaterTableLimitIsOneUnitWeightInBothUnitSystems) {
  // The sands' limit 0.045 lb/in3 (77.76 pcf) is 12.21512 kN/m3, cemented c-phi soil's
  // 77.88 pcf is 12.23443 kN/m3. 77.80 pcf (0.0450231 lb/in3, 12.22140 kN/m3) lies
  // above the sands' limit in both systems, 77.85 pcf (12.22926 kN/m3) below the
  // cemented soil's.
  struct LimitCase {
    double gamma;
    double limit_pci;
    bool si;
    bool below;
  };
  // kSands and kCemented are lb/in3 limits. In SI the gamma is compared against the converted
  // limit.
  constexpr double kSands = 0.045;
  constexpr double kCemented = 0.04507112268518519;
  const LimitCase cases[] = {
      {0.045, kSands, false, true},       {0.04500001, kSands, false, false}, {77.80 / 1728, kSands, false, false},
      {12.21512, kSands, true, true},     {12.21513, kSands, true, false},    {12.22140, kSands, true, false},
      {kCemented, kCemented, false, true}, {77.85 / 1728, kCemented, false, true},
      {12.23442, kCemented, true, true},   {12.22926, kCemented, true, true},   {12.23443, kCemented, true, false},
  };
  // A weight equal to the limit counts as below the water table. For example, 0.045 against 0.045
  // is below, and 0.04500001 is not.
  for (const LimitCase &t : cases)
    EXPECT_EQ(Is_Below_Water_Table(t.gamma, t.limit_pci, t.si), t.below) << t.gamma << (t.si ? " kN/m3" : " pci");
}

TEST(SandTables, DefaultSubgradeModulusInGenericUnitsStopsWithRuntimeError13) {
  RunFileCapture files;
  // An empty layer list goes in before the call, so the error is raised with no soil profile
  // present.
  Set_Soil_Layers({});
  EXPECT_EQ(fn_API_Default_k(Rad(35), 0.03, 3), 0.0);
  // Runtime error 13 is stored as 213, the runtime range starting at 200.
  EXPECT_EQ(i_Error_Number, 213);
  const Lines block = {"",
                       "",
                       "**** Runtime Error No. 13 ****",
                       "",
                       "Problem:  Generic units have been selected for use in "
                       "computations in      ",
                       "combination with default values of k for a layer "
                       "classified as API sand    ",
                       "criteria. This combination of data cannot be used "
                       "because Tarno cannot     ",
                       "compute default values of subgrade modulus in generic "
                       "units.               ",
                       "",
                       "Solution:  You must select either US customary for SI "
                       "units for the        ",
                       "units of computation to use a default value for "
                       "subgrade subgrade modulus  ",
                       "for the API sand criteria or enter an appropriate "
                       "proper value by entering ",
                       "a non-zero for k."};
  // The report ends with the stop line carrying RUN00013, while the message file holds the block
  // alone.
  EXPECT_EQ(files.Report(), With_Stop_Line(block, "RUN00013"));
  EXPECT_EQ(files.Messages(), block);
}

}  // namespace
}  // namespace tarno
