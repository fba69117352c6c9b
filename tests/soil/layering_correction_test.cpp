// The layering correction: equivalent top depths, the resistance integrals of the layers
// above and the report table, checked against resistances integrated by hand from the
// published forms (Matlock soft clay, the API sand wedge, the Reese sand wedge).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/angles.h"
#include "core/fortran_format.h"
#include "core/units.h"
#include "model/analysis_options.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "soil/layering_correction.h"
#include "soil/py_sand_tables.h"
#include "soil/py_site.h"
#include "soil/soil_harness.h"

namespace tarno {
namespace {

using namespace test;

constexpr double kPcf = 1.0 / 1728;   // lb/ft3 in lb/in3
constexpr double kPsf = 1.0 / 144;    // lb/ft2 in lb/in2
constexpr double kStepInches = 0.39370078740157477;
constexpr double kStepMetres = 0.01;

void Use_SI() {
  g_Options.IUNITS = 2;
  Set_Unit_Labels(2);
}

void Set_J(int32_t c, double j) {
  g_SoilProfile.rd_J_Factor(2 * c - 1) = j;
  g_SoilProfile.rd_J_Factor(2 * c) = j;
}

// The same unit weight, cohesion and friction angle in every layer.
void Uniform_Soil(int32_t layers, double gamma, double c, double phi) {
  for (int32_t k = 1; k <= layers; ++k) {
    Set_Unit_Weight(k, gamma, gamma);
    Set_Cohesion(k, c, c);
    Set_Friction_Angle(k, phi, phi);
    Set_J(k, 0.5);
  }
  rd_J_Default = 0.5;
}

// ---------------------------------------------------------------------------------------
// Hand integrals of the published resistances on level ground.

// Matlock soft clay below its cap with J = 0.5 and a uniform soil: pu = 3 c b + (c J +
// gamma b) z, so the integral from 0 to z is 3 c b z + (c J + gamma b) z^2 / 2.
double Soft_Clay_Integral(double c, double gamma, double b, double z) {
  return 3 * c * b * z + (0.5 * c + gamma * b) * z * z / 2;
}

// The depth at which that integral reaches f.
double Soft_Clay_Depth_For(double c, double gamma, double b, double f) {
  const double a = (0.5 * c + gamma * b) / 2;
  return (-3 * c * b + std::sqrt(9 * c * c * b * b + 4 * a * f)) / (2 * a);
}

// API sand C1 and C2 of friction angle phi (degrees), written from the recommended
// practice's definitions.
struct APICoefficients {
  double c1, c2, c3;
};
APICoefficients API_C(double phi_degrees) {
  const double phi = phi_degrees * kPi / 180;
  const double alpha = phi / 2;
  const double beta = kPi / 4 + phi / 2;
  const double ka = std::pow(std::tan(kPi / 4 - phi / 2), 2);
  const double tb = std::tan(beta);
  return {tb * (tb * tb * std::tan(alpha) + 0.4 * (std::sin(beta) * std::tan(phi) * (1 + 1 / std::cos(alpha)) -
                                                  std::tan(alpha))),
          tb * tb - ka, std::pow(tb, 4) * (tb * tb + 0.4 * std::tan(phi)) - ka};
}

// The API sand static wedge resistance (3 - 0.8 z / b) gamma (C1 z^2 + C2 b z) integrated
// from 0 to z, while 3 - 0.8 z / b is above 0.9 and the wedge governs.
double API_Sand_Integral(const APICoefficients& k, double gamma, double b, double z) {
  const double z2 = z * z;
  const double z3 = z2 * z;
  return gamma * (k.c1 * z3 + 1.5 * k.c2 * b * z2 - 0.8 / b * (k.c1 * z3 * z / 4 + k.c2 * b * z3 / 3));
}

// The depth at which an increasing integral reaches f, by bisection.
double Depth_For(const std::function<double(double)>& integral, double f, double high) {
  double low = 0;
  for (int k = 0; k < 200; ++k) {
    const double mid = (low + high) / 2;
    (integral(mid) < f ? low : high) = mid;
  }
  return (low + high) / 2;
}

// ---------------------------------------------------------------------------------------

TEST(LayeringCorrection, OneLayerHasNoTableAndOnlyTheMessage) {
  RunFileCapture files;
  Set_Soil_Layers({{kSoftClayType, 0, 480}});
  Uniform_Soil(1, 50 * kPcf, 500 * kPsf, 0);
  Lay_Out_Soil_Pile(40, 480, 24, 24);
  g_Layers.rd_Equiv_Top_Depth(1) = 7;
  Compute_Layering_Equivalent_Depths();
  EXPECT_EQ(i_Error_Number, 0);
  EXPECT_EQ(g_Layers.rd_Equiv_Top_Depth(1), 0.0);
  EXPECT_TRUE(files.Report().empty());
  EXPECT_EQ(files.Messages(), (std::vector<std::string>{"Starting computations of layering depth corrections", ""}));
}

// A layer under a layer of the same soil, whose criterion forms the same resistance under
// another keyword, gets the true depth of its top below the ground from the search.
struct SameSoilCase {
  const char* name;
  int32_t upper;
  int32_t lower;
  bool si;
  bool cyclic;
  double ground;  // depth of the ground surface below the pile head, feet or metres
};

TEST(LayeringCorrection, ALayerUnderTheSameSoilGetsItsTrueDepthWithinTheStep) {
  const SameSoilCase cases[] = {
      {"soft clay over soft clay with J, US", kSoftClayType, kSoftClyJType, false, false, 0},
      {"the same with the ground 2 ft below the pile head", kSoftClayType, kSoftClyJType, false, false, 2},
      {"the same, cyclic", kSoftClayType, kSoftClyJType, false, true, 0},
      {"stiff clay without free water, both forms, US", kStfClyAWType, kStfClyAKType, false, false, 2},
      {"soft clay over soft clay with J, SI", kSoftClayType, kSoftClyJType, true, false, 0.5},
      {"stiff clay without free water, SI, cyclic", kStfClyAWType, kStfClyAKType, true, true, 0},
  };
  for (const SameSoilCase& t : cases) {
    SCOPED_TRACE(t.name);
    // US: 10 ft of clay over clay, c 1000 psf, 60 pcf, 24 in; SI: 3 m, 48 kPa, 9.4 kN/m3,
    // 0.6 m. The transition depth of both lies below the interface.
    const double unit = t.si ? 1.0 : 12.0;
    const double g = t.ground * unit;
    const double t2 = g + (t.si ? 3.0 : 120.0);
    const double bottom = g + (t.si ? 12.0 : 480.0);
    Set_Soil_Layers({{t.upper, g, t2}, {t.lower, t2, bottom}});
    if (t.si) Use_SI();
    g_Options.b_Loading_Cyclic = t.cyclic;
    g_Options.rd_Number_of_Cycles = t.cyclic ? 100 : 1;
    Uniform_Soil(2, t.si ? 9.4 : 60 * kPcf, t.si ? 48.0 : 1000 * kPsf, 0);
    Lay_Out_Soil_Pile(40, bottom, t.si ? 0.6 : 24, t.si ? 0.6 : 24);
    Compute_Layering_Equivalent_Depths();
    ASSERT_EQ(i_Error_Number, 0);
    const SoilLayers& l = g_Layers;
    EXPECT_FALSE(l.b_Same_Type_As_Above(2));
    EXPECT_EQ(l.rd_F0_Integral(2), l.rd_F1_Integral(1));
    EXPECT_GT(l.rd_F1_Integral(1), 0.0);
    EXPECT_NEAR(l.rd_Equiv_Top_Depth(2), t2 - g, t.si ? kStepMetres : kStepInches);
  }
}

TEST(LayeringCorrection, ALayerOfTheSameKeywordContinuesTheDepthOfTheLayerAbove) {
  // Sand over two soft clay layers: the second clay takes the first clay's searched
  // depth plus its thickness, without a search, and its F0 includes both layers above.
  Set_Soil_Layers({{kSandType, 24, 120}, {kSoftClayType, 120, 240}, {kSoftClayType, 240, 480}, {kSandType, 480, 600}});
  Uniform_Soil(4, 60 * kPcf, 500 * kPsf, 30);
  Lay_Out_Soil_Pile(50, 600, 24, 24);
  Compute_Layering_Equivalent_Depths();
  ASSERT_EQ(i_Error_Number, 0);
  const SoilLayers& l = g_Layers;
  EXPECT_LT(l.rd_Equiv_Top_Depth(2), 120.0 - 24);
  EXPECT_TRUE(l.b_Same_Type_As_Above(3));
  EXPECT_DOUBLE_EQ(l.rd_Equiv_Top_Depth(3), l.rd_Equiv_Top_Depth(2) + 120);
  EXPECT_DOUBLE_EQ(l.rd_F0_Integral(3), l.rd_F1_Integral(1) + l.rd_F1_Integral(2));
  EXPECT_DOUBLE_EQ(l.rd_F0_Integral(4), l.rd_F0_Integral(3) + l.rd_F1_Integral(3));
}

// Sand (phi 35, no cohesion) and soft clay (500 psf, no friction), 60 pcf, a 24 in pile
// 40 ft long: the upper layer from the pile head down to t, the lower below it; then the
// layering correction.
constexpr double kGamma = 60 * kPcf;
constexpr double kClayC = 500 * kPsf;
void Run_Sand_And_Clay(int32_t upper, int32_t lower, double t, bool cyclic = false) {
  Set_Soil_Layers({{upper, 0, t}, {lower, t, 480}});
  Uniform_Soil(2, kGamma, kClayC, 35);
  g_Options.b_Loading_Cyclic = cyclic;
  g_Options.rd_Number_of_Cycles = 10;
  const int32_t sand = upper == kSoftClayType ? 2 : 1;
  Set_Friction_Angle(3 - sand, 0, 0);
  Set_Cohesion(sand, 0, 0);
  Lay_Out_Soil_Pile(40, 480, 24, 24);
  Compute_Layering_Equivalent_Depths();
}

TEST(LayeringCorrection, ClayUnderAPISandAgainstAHandIntegration) {
  // 5 ft of API sand (phi 35, 60 pcf) over soft clay (500 psf), a 24 in pile. The sand's
  // coefficient A stays above 0.9 and its wedge governs over the layer, so Simpson's rule
  // integrates its cubic resistance exactly.
  constexpr double gamma = kGamma;
  constexpr double c = kClayC;
  Run_Sand_And_Clay(kAPISandType, kSoftClayType, 60);
  ASSERT_EQ(i_Error_Number, 0);
  const SoilLayers& l = g_Layers;
  const double f1 = API_Sand_Integral(API_C(35), gamma, 24, 60);
  EXPECT_NEAR(l.rd_F1_Integral(1), f1, 1e-9 * f1);
  const double e = Soft_Clay_Depth_For(c, gamma, 24, f1);
  EXPECT_NEAR(l.rd_Equiv_Top_Depth(2), e, 1e-3);
}

TEST(LayeringCorrection, APISandUnderClayAgainstAHandIntegration) {
  constexpr double gamma = kGamma;
  constexpr double c = kClayC;
  const APICoefficients k = API_C(35);
  for (const bool cyclic : {false, true}) {
    SCOPED_TRACE(cyclic ? "cyclic" : "static");
    Run_Sand_And_Clay(kSoftClayType, kAPISandType, 60, cyclic);
    ASSERT_EQ(i_Error_Number, 0);
    const SoilLayers& l = g_Layers;
    // Cyclic loading: the clay's resistance falls to 0.72 z / xr of the static one above
    // the transition depth xr; the sand's search keeps the static coefficient.
    const double xr = 6 * c * 24 / (c * 0.5 + gamma * 24);
    const double f1 = cyclic ? 0.7211247851537042 / xr *
                                   (1.5 * c * 24 * 3600 + (0.5 * c + gamma * 24) * 216000.0 / 3)
                             : Soft_Clay_Integral(c, gamma, 24, 60);
    EXPECT_NEAR(l.rd_F1_Integral(1), f1, 1e-9 * f1);
    // Past 2.625 b the coefficient stays at 0.9.
    const auto sand = [&](double z) {
      if (z <= 63) return API_Sand_Integral(k, gamma, 24, z);
      return API_Sand_Integral(k, gamma, 24, 63) +
             0.9 * gamma * (k.c1 * (z * z * z - 63.0 * 63 * 63) / 3 + k.c2 * 24 * (z * z - 63.0 * 63) / 2);
    };
    EXPECT_NEAR(l.rd_Equiv_Top_Depth(2), Depth_For(sand, f1, 400), 0.01);
  }
}

// The Reese sand resistance on level ground, A min(Pst, Psd), from the published wedge
// and flow forms with A from the sand criterion's fits.
double Reese_Sand_pu(double phi_degrees, double gamma, double b, double z) {
  const double phi = phi_degrees * kPi / 180;
  const double alpha = phi / 2;
  const double beta = kPi / 4 + phi / 2;
  const double ka = std::pow(std::tan(kPi / 4 - phi / 2), 2);
  const double k0 = 0.4;
  const double tb = std::tan(beta);
  const double tbp = std::tan(beta - phi);
  const double pst = gamma * z *
                     (k0 * z * std::tan(phi) * std::sin(beta) / (tbp * std::cos(alpha)) +
                      tb / tbp * (b + z * tb * std::tan(alpha)) +
                      k0 * z * tb * (std::tan(phi) * std::sin(beta) - std::tan(alpha)) - ka * b);
  const double psd = gamma * z * b * (ka * (std::pow(tb, 8) - 1) + k0 * std::tan(phi) * std::pow(tb, 4));
  double a = 0;
  double unused = 0;
  Compute_Sand_AB_Coefficients(z, b, false, a, unused);
  return a * std::min(pst, psd);
}

TEST(LayeringCorrection, ClayUnderReeseSandAgainstAHandIntegration) {
  // 8 ft of sand (phi 35, 60 pcf) over soft clay, in US and SI units: the wedge governs
  // over the whole sand layer. The hand integral is a fine midpoint sum.
  for (const bool si : {false, true}) {
    SCOPED_TRACE(si ? "SI" : "US");
    const double gamma = si ? 9.42537 : 60 * kPcf;
    const double c = si ? 23.94 : 500 * kPsf;
    const double b = si ? 0.6096 : 24;
    const double t2 = si ? 2.4384 : 96;
    Set_Soil_Layers({{kSandType, 0, t2}, {kSoftClayType, t2, 5 * t2}});
    if (si) Use_SI();
    Uniform_Soil(2, gamma, c, 35);
    Set_Friction_Angle(2, 0, 0);
    Set_Cohesion(1, 0, 0);
    Lay_Out_Soil_Pile(40, 5 * t2, b, b);
    Compute_Layering_Equivalent_Depths();
    ASSERT_EQ(i_Error_Number, 0);
    double f1 = 0;
    constexpr int kParts = 20000;
    for (int k = 0; k < kParts; ++k) f1 += Reese_Sand_pu(35, gamma, b, (k + 0.5) * t2 / kParts) * t2 / kParts;
    EXPECT_NEAR(g_Layers.rd_F1_Integral(1), f1, 1e-6 * f1);
    EXPECT_NEAR(g_Layers.rd_Equiv_Top_Depth(2), Soft_Clay_Depth_For(c, gamma, b, f1), si ? 1e-5 : 1e-3);
  }
}

TEST(LayeringCorrection, ReeseSandUnderClayAgainstAHandIntegration) {
  Run_Sand_And_Clay(kSoftClayType, kSandType, 48);
  ASSERT_EQ(i_Error_Number, 0);
  const double f0 = Soft_Clay_Integral(kClayC, kGamma, 24, 48);
  EXPECT_NEAR(g_Layers.rd_F0_Integral(2), f0, 1e-9 * f0);
  const auto sand = [](double z) {
    double sum = 0;
    constexpr int kParts = 4000;
    for (int k = 0; k < kParts; ++k) sum += Reese_Sand_pu(35, kGamma, 24, (k + 0.5) * z / kParts) * z / kParts;
    return sum;
  };
  EXPECT_NEAR(g_Layers.rd_Equiv_Top_Depth(2), Depth_For(sand, f0, 300), 0.01);
}

// Stiff clay with free water after Reese, Cox and Koop on level ground: the wedge
// (2 c + gamma z) b + 2.83 c z, capped at the flow 11 c b, times the residual fraction
// of its curve, 0.5 sqrt(6 As) - 0.411 - 0.75 As static or 0.936 Ac - 0.4182 As cyclic,
// with the published fits of As and Ac at z / b.
double Stiff_Clay_Free_Water_pu(double c, double gamma, double b, double z, bool cyclic) {
  const double r = z / b;
  const double as = r > 3.3 ? 0.6 : std::min(0.6, 0.2345 + 0.2958796 * r - 0.0786111 * r * r + 0.0068981 * r * r * r);
  const double ac = r > 1.5 ? 0.3 : std::min(0.3, 0.2 + 0.153333 * r - 0.075 * r * r + 0.011667 * r * r * r);
  const double pc = std::min((2 * c + gamma * z) * b + 2.83 * c * z, 11 * c * b);
  return pc * (cyclic ? 0.936 * ac - 0.4182 * as : 0.5 * std::sqrt(6 * as) - 0.411 - 0.75 * as);
}

// The soft clay integral from the ground to z above its transition depth xr: under
// cyclic loading every resistance is reduced by 0.72 z / xr.
double Soft_Clay_Integral_Of_Loading(double c, double gamma, double b, double z, bool cyclic) {
  if (!cyclic) return Soft_Clay_Integral(c, gamma, b, z);
  const double xr = 6 * c * b / (c * 0.5 + gamma * b);
  return 0.7211247851537042 / xr * (1.5 * c * b * z * z + (0.5 * c + gamma * b) * z * z * z / 3);
}

TEST(LayeringCorrection, StiffClayWithFreeWaterIsSearchedWithItsOwnCohesion) {
  // 500 psf soft clay over 2000 psf stiff clay with free water, 50 pcf, a 24 in pile 60 ft
  // long. The softer clay above enters the stiff clay's search through its integral
  // alone: under 10 ft of it the stiff clay's flow already governs at its top, so its
  // equivalent depth is its true depth; under 3 ft the search integrates the stiff
  // clay's own resistance until it makes up the soft clay's integral.
  constexpr double gamma = 50 * kPcf;
  constexpr double soft = 500 * kPsf;
  constexpr double stiff = 2000 * kPsf;
  constexpr double b = 24;
  struct Case {
    const char* name;
    double t;  // the stiff clay's top, in
    bool cyclic;
    bool searched;
  };
  const Case cases[] = {
      {"under 10 ft, static", 120, false, false},
      {"under 10 ft, cyclic", 120, true, false},
      {"under 3 ft, static", 36, false, true},
      {"under 3 ft, cyclic", 36, true, true},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    Set_Soil_Layers({{kSoftClayType, 0, t.t}, {kStfClyBWType, t.t, 720}});
    Uniform_Soil(2, gamma, soft, 0);
    Set_Cohesion(2, stiff, stiff);
    g_Options.b_Loading_Cyclic = t.cyclic;
    g_Options.rd_Number_of_Cycles = t.cyclic ? 100 : 1;
    Lay_Out_Soil_Pile(60, 720, b, b);
    Compute_Layering_Equivalent_Depths();
    ASSERT_EQ(i_Error_Number, 0);
    const double f0 = Soft_Clay_Integral_Of_Loading(soft, gamma, b, t.t, t.cyclic);
    EXPECT_NEAR(g_Layers.rd_F0_Integral(2), f0, 1e-9 * f0);
    const bool flow_at_top = (gamma * t.t + 2 * stiff) * b + 2.83 * stiff * t.t > 11 * stiff * b;
    ASSERT_EQ(flow_at_top, !t.searched);
    if (!t.searched) {
      EXPECT_EQ(g_Layers.rd_Equiv_Top_Depth(2), t.t);
      continue;
    }
    const auto stiff_clay = [&](double z) {
      double sum = 0;
      constexpr int kParts = 4000;
      for (int k = 0; k < kParts; ++k)
        sum += Stiff_Clay_Free_Water_pu(stiff, gamma, b, (k + 0.5) * z / kParts, t.cyclic) * z / kParts;
      return sum;
    };
    EXPECT_NEAR(g_Layers.rd_Equiv_Top_Depth(2), Depth_For(stiff_clay, f0, 700), 0.01);
  }
}

TEST(LayeringCorrection, StiffClayWithFreeWaterUnderSoftClayInAWholeRun) {
  // The run of the same profile under 10 ft of soft clay: the table gives the stiff clay
  // its true depth, in static and in cyclic runs.
  const std::string input =
      "TARNOV8\nTITLE\nstiff clay with free water under soft clay\n\n\n\n\nOPTIONS\nUnits USCS\n"
      "ComputeEIOnly NO\nLOADING_LINE\nNumberPileIncrements\n60\nIterationsLimit\n100\n"
      "MaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\nEND OPTIONS\n"
      "SECTIONS\n1\n1\n11\n60.0\n2\n29000000.0\n24.0\n24.0\n37.70\n37.70\n2500.0\n2500.0\n"
      "SOIL LAYERS\n2\n1 0.0 10.0\n50.0 500.0 0.02\n50.0 500.0 0.02\n2 10.0 60.0\n"
      "50.0 2000.0 0.005 0.0\n50.0 2000.0 0.005 0.0\nLOADING\n1\n1 1 20000.0 0.0 0.0 1\nEND\n";
  struct Case {
    const char* loading;
    const char* layer_2;
  };
  const Case cases[] = {
      {"Loading STATIC", "  2       10.0000     10.0000      No          No          47500.      N.A.  "},
      {"Loading CYCLIC\n100", "  2       10.0000     10.0000      No          No          11217.      N.A.  "},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.loading);
    std::string text = input;
    text.replace(text.find("LOADING_LINE"), 12, t.loading);
    EngineRun run(RunScope::Whole);
    const RunResult r = run.Run(text);
    ASSERT_EQ(r.code, 0) << r.messages.back();
    const auto table = std::find(r.report.begin(), r.report.end(),
                                 std::string(11, ' ') + "Layering Correction Equivalent Depths of Soil & Rock Layers");
    ASSERT_GE(r.report.end() - table, 11);
    EXPECT_EQ(table[10], t.layer_2);
  }
}

TEST(LayeringCorrection, TheFirstLayerIsIntegratedFromThePileHeadWhenTheGroundLiesAbove) {
  // The ground 2 ft above the pile head: layer 1's integral starts 2 ft below the ground.
  Set_Soil_Layers({{kSoftClayType, -24, 120}, {kSoftClyJType, 120, 480}});
  Uniform_Soil(2, kGamma, kClayC, 0);
  Lay_Out_Soil_Pile(40, 480, 24, 24);
  Compute_Layering_Equivalent_Depths();
  ASSERT_EQ(i_Error_Number, 0);
  const double f1 = Soft_Clay_Integral(kClayC, kGamma, 24, 144) - Soft_Clay_Integral(kClayC, kGamma, 24, 24);
  EXPECT_NEAR(g_Layers.rd_F1_Integral(1), f1, 1e-9 * f1);

  // A first layer that ends above the pile head holds no part of the pile: no integral,
  // and the message of the negative spacing.
  RunFileCapture files;
  Set_Soil_Layers({{kSoftClayType, -48, -12}, {kSoftClyJType, -12, 480}});
  Uniform_Soil(2, kGamma, kClayC, 0);
  Lay_Out_Soil_Pile(40, 480, 24, 24);
  Compute_Layering_Equivalent_Depths();
  ASSERT_EQ(i_Error_Number, 0);
  EXPECT_EQ(g_Layers.rd_F1_Integral(1), 0.0);
  EXPECT_EQ(g_Layers.rd_Equiv_Top_Depth(2), 0.0);
  EXPECT_EQ(files.Messages(), (std::vector<std::string>{
                                  "Starting computations of layering depth corrections", "",
                                  "An error has occurred in the computation of F1 DeltaX in the layering computations"}));
}

TEST(LayeringCorrection, TheSoilModelsTakeTheComputedDepth) {
  // Sand over soft clay: the clay's curves take its equivalent top depth plus the depth
  // into the layer; the liquefied sand's, which takes no correction, the true depth.
  Run_Sand_And_Clay(kSandType, kSoftClayType, 60);
  ASSERT_EQ(i_Error_Number, 0);
  const double e = g_Layers.rd_Equiv_Top_Depth(2);
  EXPECT_GT(std::fabs(e - 60), 1.0);
  PYSite s;
  ASSERT_TRUE(Begin_PY_Site(kPYSoftClay, 2, 11, s));  // node 11, 120 in below the pile head
  EXPECT_DOUBLE_EQ(s.ze, e + 60);
  ASSERT_TRUE(Begin_PY_Site(kPYLiqSand, 2, 11, s));
  EXPECT_DOUBLE_EQ(s.ze, 120.0);
}

// ---------------------------------------------------------------------------------------
// Rock, layers below the pile tip, and the report table.

std::string Real(double v) { return field::Real_Value(v, 10, '.'); }

const std::vector<std::string> kHeader = {
    "         Top of    Equivalent                                                ",
    "          Layer     Top Depth  Same Layer  Layer is        F0          F1    ",
    "Layer     Below       Below      Type As    Rock or     Integral    Integral ",
    " No.    Pile Head   Grnd Surf     Layer     is Below    for Layer   for Layer",
};
const std::vector<std::string> kNotes = {
    "",
    "Notes: The F0 integral of Layer n+1 equals the sum of the F0 and F1 integrals ",
    "       for Layer n. Layering correction equivalent depths are computed only ",
    "       for soil types with both shallow-depth and deep-depth expressions for ",
    "       peak lateral load transfer. These soil types are soft and stiff clays, ",
    "       non-liquefied sands, and cemented c-phi soil. ",
    "",
    "",
};

std::vector<std::string> Table_Opening(const std::string& units) {
  std::vector<std::string> lines = {
      "", std::string(80, '-'),
      std::string(11, ' ') + "Layering Correction Equivalent Depths of Soil & Rock Layers", std::string(80, '-'),
      ""};
  lines.insert(lines.end(), kHeader.begin(), kHeader.end());
  lines.push_back(units);
  lines.push_back("-----  ----------  ----------  ----------  ----------  ----------  ----------");
  return lines;
}

std::string Soil_Line(int c, double top, double e, const std::string& same, double f0, const std::string& f1) {
  return field::I(c, 3) + "    " + Real(top) + "  " + Real(e) + "  " + same + "  " + "    No      " + Real(f0) +
         "  " + f1;
}

std::string Rock_Line(int c, double top, double e, const std::string& same) {
  return field::I(c, 3) + "    " + Real(top) + "  " + Real(e) + "  " + same + "  " +
         "    Yes     " + "    N.A.      " + "    N.A.    ";
}

TEST(LayeringCorrection, ReportTableWithRockAndALayerBelowRockInUSUnits) {
  RunFileCapture files;
  // Soft clay, soft clay, sand, weak rock, soft clay below the rock.
  Set_Soil_Layers({{kSoftClayType, 0, 120},
                   {kSoftClayType, 120, 240},
                   {kSandType, 240, 360},
                   {kWeakRockType, 360, 480},
                   {kSoftClayType, 480, 600}});
  Uniform_Soil(5, 60 * kPcf, 500 * kPsf, 30);
  Lay_Out_Soil_Pile(50, 600, 24, 24);
  Compute_Layering_Equivalent_Depths();
  ASSERT_EQ(i_Error_Number, 0);
  const SoilLayers& l = g_Layers;
  EXPECT_EQ(l.rd_Equiv_Top_Depth(2), 120.0);
  EXPECT_EQ(l.rd_Equiv_Top_Depth(4), 360.0);
  EXPECT_EQ(l.rd_Equiv_Top_Depth(5), 480.0);
  for (int32_t c : {4, 5}) EXPECT_TRUE(l.b_Rock_Or_Below_Rock(c));
  EXPECT_FALSE(l.b_Rock_Or_Below_Rock(3));
  // The rock takes no integral; nothing is carried below it.
  EXPECT_EQ(l.rd_F1_Integral(4), 0.0);
  EXPECT_EQ(l.rd_F0_Integral(5), 0.0);
  std::vector<std::string> expected = Table_Opening(
      "           ft          ft         Above    Rock Layer      lbs         lbs   ");
  expected.push_back(Soil_Line(1, 0, 0, "    N.A.  ", 0, Real(l.rd_F1_Integral(1))));
  expected.push_back(Soil_Line(2, 10, 10, "    Yes   ", l.rd_F0_Integral(2), Real(l.rd_F1_Integral(2))));
  expected.push_back(
      Soil_Line(3, 20, l.rd_Equiv_Top_Depth(3) / 12, "    No    ", l.rd_F0_Integral(3), Real(l.rd_F1_Integral(3))));
  expected.push_back(Rock_Line(4, 30, 30, "    No    "));
  expected.push_back(Rock_Line(5, 40, 40, "    No    "));
  expected.insert(expected.end(), kNotes.begin(), kNotes.end());
  EXPECT_EQ(files.Report(), expected);
}

TEST(LayeringCorrection, ReportTableWithLayersBelowThePileTipInSIUnits) {
  RunFileCapture files;
  // The pile ends at the top of layer 3: layer 3 prints the F0 carried down to it, layer
  // 4 (the last) an F0 of 0 and no F1.
  Set_Soil_Layers({{kSandType, 0, 5}, {kSoftClayType, 5, 10}, {kSandType, 10, 15}, {kSoftClayType, 15, 20}});
  Use_SI();
  Uniform_Soil(4, 9.4, 30, 32);
  Lay_Out_Soil_Pile(40, 10, 0.6, 0.6);
  Compute_Layering_Equivalent_Depths();
  ASSERT_EQ(i_Error_Number, 0);
  const SoilLayers& l = g_Layers;
  EXPECT_EQ(l.rd_Equiv_Top_Depth(3), 10.0);
  EXPECT_EQ(l.rd_Equiv_Top_Depth(4), 15.0);
  EXPECT_DOUBLE_EQ(l.rd_F0_Integral(3), l.rd_F1_Integral(1) + l.rd_F1_Integral(2));
  std::vector<std::string> expected = Table_Opening(
      "         meters      meters       Above    Rock Layer      kN          kN    ");
  expected.push_back(Soil_Line(1, 0, 0, "    N.A.  ", 0, Real(l.rd_F1_Integral(1))));
  expected.push_back(
      Soil_Line(2, 5, l.rd_Equiv_Top_Depth(2), "    No    ", l.rd_F0_Integral(2), Real(l.rd_F1_Integral(2))));
  expected.push_back(Soil_Line(3, 10, 10, "    No    ", l.rd_F0_Integral(3), Real(0)));
  expected.push_back(Soil_Line(4, 15, 15, "    No    ", 0, "    N.A.  "));
  expected.insert(expected.end(), kNotes.begin(), kNotes.end());
  EXPECT_EQ(files.Report(), expected);
}

TEST(LayeringCorrection, WhatCountsAsRock) {
  struct Case {
    const char* name;
    std::vector<LayerSpec> layers;
    int32_t first_rock;  // 0: none
  };
  const Case cases[] = {
      {"frozen soil counts as rock", {{kSandType, 0, 120}, {kFrzSoilType, 120, 240}, {kSandType, 240, 360}}, 2},
      {"the first layer rock: every layer", {{kPiedmontType, 0, 120}, {kSandType, 120, 240}, {kSandType, 240, 360}}, 1},
      {"massive rock", {{kSandType, 0, 120}, {kSoftClayType, 120, 240}, {kMassRockType, 240, 360}}, 3},
      {"vuggy limestone", {{kSandType, 0, 120}, {kVuggyLSType, 120, 240}, {kSandType, 240, 360}}, 2},
      {"elastic subgrade does not", {{kSandType, 0, 120}, {kElastSGType, 120, 180}, {kSoftClayType, 180, 360}}, 0},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    Set_Soil_Layers({t.layers[0], t.layers[1], t.layers[2]});
    Uniform_Soil(3, 60 * kPcf, 500 * kPsf, 32);
    Lay_Out_Soil_Pile(30, 360, 24, 24);
    Compute_Layering_Equivalent_Depths();
    ASSERT_EQ(i_Error_Number, 0);
    for (int32_t c = 1; c <= 3; ++c)
      EXPECT_EQ(g_Layers.b_Rock_Or_Below_Rock(c), t.first_rock != 0 && c >= t.first_rock) << "layer " << c;
  }
  // Below the elastic subgrade (no search, no resistance of its own) the clay's F0 is the
  // sand's integral alone, and it gets a search.
  EXPECT_EQ(g_Layers.rd_Equiv_Top_Depth(2), 120.0);
  EXPECT_EQ(g_Layers.rd_F1_Integral(2), 0.0);
  EXPECT_EQ(g_Layers.rd_F0_Integral(3), g_Layers.rd_F1_Integral(1));
  EXPECT_LT(g_Layers.rd_Equiv_Top_Depth(3), 180.0);
}

// ---------------------------------------------------------------------------------------
// Soil without strength, which would make the search run for ever or divide by zero.

TEST(LayeringCorrection, ALayerThatNeverReachesTheIntegralAboveKeepsItsTrueDepthAndTheReportSaysSo) {
  struct Case {
    const char* name;
    int32_t lower;
    double gamma;
    double c_upper, c_lower;  // psi
    double interface;         // below the pile head, the ground 12 in below it
  };
  // Stiff clay with free water of 1 psi under 3 ft of soft clay of 20 psi: its search
  // resistance, a small residual fraction of at most 11 c b, stays far below the soft
  // clay's over the whole pile. A soft clay without cohesion or unit weight has no
  // resistance at all (and no transition depth).
  const Case cases[] = {
      {"weak stiff clay with free water under strong soft clay", kStfClyBWType, 60 * kPcf, 20, 1, 48},
      {"soft clay without strength", kSoftClyJType, 0, 500 * kPsf, 0, 120},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    RunFileCapture files;
    Set_Soil_Layers({{kSoftClayType, 12, t.interface}, {t.lower, t.interface, 480}});
    Uniform_Soil(2, t.gamma, 0, 0);
    Set_Cohesion(1, t.c_upper, t.c_upper);
    Set_Cohesion(2, t.c_lower, t.c_lower);
    Lay_Out_Soil_Pile(40, 480, 24, 24);
    Compute_Layering_Equivalent_Depths();
    ASSERT_EQ(i_Error_Number, 0);
    EXPECT_GT(g_Layers.rd_F0_Integral(2), 0.0);
    EXPECT_EQ(g_Layers.rd_Equiv_Top_Depth(2), t.interface - 12);
    const std::vector<std::string> report = files.Report();
    ASSERT_GE(report.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(report.end() - 7, report.end()),
              (std::vector<std::string>{
                  "       non-liquefied sands, and cemented c-phi soil. ", "",
                  "Note:  Layer 2 does not reach the F0 integral of the layers above it within",
                  "       the pile's length. Its equivalent top depth is the true depth of its top",
                  "       below the ground surface.", "", ""}));
  }
}

TEST(LayeringCorrection, ClayStartingWithoutCohesionGivesFiniteIntegralsAndDepths) {
  // Layer 1: soft clay whose cohesion rises from 0 at the ground to 3 psi at 10 ft; below
  // its cap its resistance k z b (3 + z / (2 b)) + gamma z b is a cubic, which Simpson's
  // rule integrates exactly. Layer 2 is sand, layer 3 a soft clay without cohesion at its
  // top, for which the deep form governs at once (no transition depth).
  constexpr double gamma = 60 * kPcf;
  Set_Soil_Layers({{kSoftClayType, 0, 120}, {kSandType, 120, 240}, {kSoftClayType, 240, 480}});
  Uniform_Soil(3, gamma, 0, 0);
  Set_Cohesion(1, 0, 3);
  Set_Friction_Angle(2, 34, 34);
  Set_Cohesion(3, 0, 5);
  Lay_Out_Soil_Pile(40, 480, 24, 24);
  Compute_Layering_Equivalent_Depths();
  ASSERT_EQ(i_Error_Number, 0);
  const SoilLayers& l = g_Layers;
  const double k = 3.0 / 120;
  const double h = 120;
  const double f1 = 24 * (3 * k + gamma) * h * h / 2 + 0.5 * k * h * h * h / 3;
  EXPECT_NEAR(l.rd_F1_Integral(1), f1, 1e-9 * f1);
  EXPECT_TRUE(std::isfinite(l.rd_Equiv_Top_Depth(2)));
  EXPECT_TRUE(std::isfinite(l.rd_F1_Integral(2)));
  EXPECT_EQ(l.rd_Equiv_Top_Depth(3), 240.0);
}

TEST(LayeringCorrection, AnIntegralTakesTheLayersOwnCohesionAtItsEnds) {
  // Soft clay (3 psi) over stiff clay (15 psi): where the two meet, the cohesion function
  // gives their mean; the soft clay's integral takes its own 3 psi there. Below the cap
  // the integrand is linear, so Simpson's rule gives the hand integral exactly. The same
  // over a hybrid liquefied sand, whose interface has no common strength.
  for (const int32_t lower : {kStfClyBWType, kHyLiqSndType}) {
    SCOPED_TRACE(lower);
    constexpr double gamma = 60 * kPcf;
    Set_Soil_Layers({{kSoftClayType, 0, 60}, {lower, 60, 240}, {kSandType, 240, 480}});
    Uniform_Soil(3, gamma, 3, 30);
    Set_Cohesion(2, 15, 15);
    Set_Cohesion(3, 0, 0);
    for (auto* t : {&g_SoilProfile.rd_SPT_N, &g_SoilProfile.rd_Residual_Strength}) t->fill(0.0);
    Lay_Out_Soil_Pile(40, 480, 24, 24);
    Compute_Layering_Equivalent_Depths();
    ASSERT_EQ(i_Error_Number, 0);
    const double f1 = Soft_Clay_Integral(3, gamma, 24, 60);
    EXPECT_NEAR(g_Layers.rd_F1_Integral(1), f1, 1e-9 * f1);
  }
}

TEST(LayeringCorrection, AnIntegralEndsAtThePileTip) {
  constexpr double gamma = 60 * kPcf;
  constexpr double c = 500 * kPsf;
  // Soft clay layer 2 from 5 ft to 40 ft below the ground surface at 1 ft, on a pile
  // ending at 15 ft: its integral runs from 6 ft to 15 ft below the pile head.
  Set_Soil_Layers({{kSoftClayType, 12, 72}, {kSoftClyJType, 72, 480}, {kSandType, 480, 600}});
  Uniform_Soil(3, gamma, c, 0);
  Lay_Out_Soil_Pile(40, 180, 24, 24);
  Compute_Layering_Equivalent_Depths();
  ASSERT_EQ(i_Error_Number, 0);
  const SoilLayers& l = g_Layers;
  const double e = l.rd_Equiv_Top_Depth(2);
  EXPECT_NEAR(e, 60.0, kStepInches);
  const double f1 = Soft_Clay_Integral(c, gamma, 24, 60 + 108) - Soft_Clay_Integral(c, gamma, 24, 60);
  // The equivalent depth stands for the depth into the layer's bearing term; the
  // unit-weight term takes the true depth, 60 in below the ground at the top too.
  EXPECT_NEAR(l.rd_F1_Integral(2), f1 + 0.5 * c * (e - 60) * 108, 1e-9 * f1);
}

// ---------------------------------------------------------------------------------------
// Liquefied sands: the resistance is formed in SI units with the depth below the first
// layer normalized by the overburden, gamma' zm / 10.

// Rollins et al. (2005): the dilative curve's value at 150 mm, at most 15 kN/m, at the
// normalized depth zn (m), times the diameter factor of a pile of 0.3 m or more.
double Rollins_Limit(double zn, double bm) {
  const double d = zn + 1;
  const double q = 3e-7 * std::pow(d, 6.05) * std::pow(420 * std::pow(d, 0.11), 2.85 * std::pow(d, -0.41));
  return (3.81 * std::log(bm) + 5.6) * std::min(15.0, q);
}

// Sand, a liquefied layer from 0.5 m to 2.5 m, sand; unit weight 5 kN/m3, pile 0.6 m;
// the residual strength of a hybrid layer 4 kPa. In US customary units the same profile
// in inches, lb/in3 and psi.
constexpr double kKNPerM3PerPci = 271.4471312;
constexpr double kKPaPerPsi = 6.894757293168361;
void Liquefied_Profile(int32_t type, bool si) {
  const double m = si ? 1.0 : 1 / 0.0254;
  Set_Soil_Layers({{kSandType, 0, 0.5 * m}, {type, 0.5 * m, 2.5 * m}, {kSandType, 2.5 * m, 4 * m}});
  if (si) Use_SI();
  Uniform_Soil(3, si ? 5.0 : 5.0 / kKNPerM3PerPci, 0, 30);
  Set_Friction_Angle(2, 0, 0);
  g_SoilProfile.rd_SPT_N.fill(0.0);
  g_SoilProfile.rd_Residual_Strength.fill(0.0);
  for (int32_t k : {3, 4}) g_SoilProfile.rd_Residual_Strength(k) = si ? 4.0 : 4.0 / kKPaPerPsi;
  Lay_Out_Soil_Pile(40, 4 * m, 0.6 * m, 0.6 * m);
  Compute_Layering_Equivalent_Depths();
}

TEST(LayeringCorrection, LiquefiedLayersBelowTheFirstAgainstAHandIntegrationInBothUnitSystems) {
  for (const int32_t type : {kLiqSandType, kHyLiqSndType}) {
    SCOPED_TRACE(type);
    Liquefied_Profile(type, true);
    ASSERT_EQ(i_Error_Number, 0);
    const double si = g_Layers.rd_F1_Integral(2);
    // The hybrid's clay-like resistance of the residual strength, capped at 9 Sr b, governs.
    const auto pu = [type](double zm) {
      const double dilative = Rollins_Limit(5 * zm / 10, 0.6);
      const double clay = std::min(0.6 * 4 * (3 + 5 * zm / 4 + 0.5 * zm / 0.6), 9 * 4 * 0.6);
      return type == kLiqSandType ? dilative : std::min(dilative, clay);
    };
    double hand = 0;
    constexpr int kParts = 20000;
    for (int k = 0; k < kParts; ++k) hand += pu(0.5 + (k + 0.5) * 2.0 / kParts) * 2.0 / kParts;
    EXPECT_NEAR(si, hand, 1e-6 * hand);
    // The same profile in US customary units: lb/in over inches.
    Liquefied_Profile(type, false);
    ASSERT_EQ(i_Error_Number, 0);
    const double us = si * 5.710146660845636 / 0.0254;
    EXPECT_NEAR(g_Layers.rd_F1_Integral(2), us, 1e-7 * us);
  }
}

}  // namespace
}  // namespace tarno
