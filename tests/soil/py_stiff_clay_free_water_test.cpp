// The stiff clay with free water p-y model ("StfClyBW") in compute and print mode.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "core/units.h"
#include "model/analysis_options.h"
#include "model/pile_node.h"
#include "model/py_state.h"
#include "model/run_state.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "model/soil_side.h"
#include "model/warning_registry.h"
#include "soil/clay_test_support.h"
#include "soil/layer_end_defaults.h"
#include "soil/py_dispatch.h"
#include "soil/py_models.h"

namespace tarno {
namespace {

using namespace test;

constexpr double kDegree = 3.141592653589793 / 180;

// Reese, Cox and Koop (1975), written from the method: the wedge resistance
// 2 ca b + gamma b z + 2.83 ca z against the flow resistance 11 c b, the coefficients As
// and Ac of the depth ratio z / b (the polynomial fits of the published charts), y50 =
// eps50 b, the static curve of four branches and the cyclic curve of three, both limited
// to the initial line k z y.
struct ReeseStiffClay {
  double c = 0;
  double ca = 0;
  double gamma = 0;
  double eps50 = 0;
  double b = 0;
  double k = 0;
  bool cyclic = false;

  static double As(double r) {
    return r > 3.3 ? 0.6 : std::min(0.6, 0.2345 + 0.2958796 * r - 0.0786111 * r * r + 0.0068981 * r * r * r);
  }
  static double Ac(double r) {
    return r > 1.5 ? 0.3 : std::min(0.3, 0.2 + 0.153333 * r - 0.075 * r * r + 0.011667 * r * r * r);
  }
  double y50() const { return eps50 * b; }
  double pc(double z) const { return std::min(2 * ca * b + gamma * b * z + 2.83 * ca * z, 11 * c * b); }
  double p(double z, double y) const {
    const double as = As(z / b);
    const double ac = Ac(z / b);
    const double pc_ = pc(z);
    const double y50_ = y50();
    double f = 0;
    if (!cyclic) {
      if (y <= as * y50_)
        f = 0.5 * pc_ * std::sqrt(y / y50_);
      else if (y <= 6 * as * y50_)
        f = 0.5 * pc_ * std::sqrt(y / y50_) - 0.055 * pc_ * std::pow((y - as * y50_) / (as * y50_), 1.25);
      else if (y <= 18 * as * y50_)
        f = 0.5 * pc_ * std::sqrt(6 * as) - 0.411 * pc_ - 0.0625 * pc_ * (y - 6 * as * y50_) / y50_;
      else
        f = pc_ * (0.5 * std::sqrt(6 * as) - 0.411 - 0.75 * as);
    } else {
      const double yp = 4.1 * as * y50_;
      if (y <= 0.6 * yp)
        f = ac * pc_ * (1 - std::pow(std::abs(y - 0.45 * yp) / (0.45 * yp), 2.5));
      else if (y <= 1.8 * yp)
        f = 0.936 * ac * pc_ - 0.085 * pc_ * (y - 0.6 * yp) / y50_;
      else
        f = 0.936 * ac * pc_ - 0.102 * pc_ * yp / y50_;
    }
    return std::min(f, k * z * y);
  }
};

// One stiff clay layer below free water from the pile head to 50 ft with constant
// cohesion, unit weight, epsilon-50 and k, on a 24-in pile with a node every foot.
ReeseStiffClay Stiff_Clay_Layer(const ClayUnits& u, double c_psf, double gamma_pcf, double eps50, double k_pci) {
  Set_Soil_Layers({{kStfClyBWType, 0, 600 * u.length}});
  Use_Units(u);
  Lay_Out_Soil_Pile(50, 600 * u.length, 24 * u.length, 24 * u.length);
  Set_Cohesion(1, u.Stress(c_psf), u.Stress(c_psf));
  Set_Unit_Weight(1, u.Unit_Weight(gamma_pcf), u.Unit_Weight(gamma_pcf));
  Set_Epsilon_50(1, eps50, eps50);
  Set_k(1, u.Modulus(k_pci), u.Modulus(k_pci));
  return {u.Stress(c_psf), u.Stress(c_psf), u.Unit_Weight(gamma_pcf), eps50, 24 * u.length, u.Modulus(k_pci), false};
}

TEST(StiffClayFreeWater, ReactionsAtTheNodesLieOnTheCurveOfReeseCoxAndKoop) {
  // Deflections in multiples of y50 across every branch (As runs from 0.23 to 0.6).
  const double multiples[] = {0.05, 0.1, 0.2, 0.5, 0.8, 1, 1.5, 2, 3, 4, 5, 8, 12, 20};
  for (const ClayUnits& u : {kUS, kSI}) {
    for (bool cyclic : {false, true}) {
      // A soft initial modulus, so that the initial line governs near the surface.
      for (double k_pci : {1000.0, 30.0}) {
        ReeseStiffClay m = Stiff_Clay_Layer(u, 2000, 50, 0.005, k_pci);
        g_Options.b_Loading_Cyclic = m.cyclic = cyclic;
        Deflect_Nodes(multiples, m.y50());
        Run_Layer(Compute_PY_StfClyBW, 1);
        ASSERT_EQ(i_Error_Number, 0);
        Expect_Reactions_On(m, std::string(u.us ? "US" : "SI") + (cyclic ? " cyclic" : " static") + " k " +
                                   std::to_string(k_pci));
      }
    }
  }
}

TEST(StiffClayFreeWater, TinyDeflectionsTakeTheInitialSlopeWithoutMultipliers) {
  Stiff_Clay_Layer(kUS, 2000, 50, 0.005, 1000);
  Set_Uniform_Multipliers(0.5, 2);
  g_Nodes.rd_Node_Deflection(11) = 1e-15;
  Run_Layer(Compute_PY_StfClyBW, 1);
  EXPECT_DOUBLE_EQ(g_Nodes.rd_Node_Es(11), 1000 * 120.0);
  EXPECT_DOUBLE_EQ(g_Nodes.rd_Node_Es(21), 1000 * 240.0);
  // At the ground surface k z is 0: no resistance at any deflection.
  g_Nodes.rd_Node_Deflection(1) = 0.5;
  Run_Layer(Compute_PY_StfClyBW, 1);
  EXPECT_EQ(g_Nodes.rd_Node_Es(1), 0.0);
  // Multipliers on the secant: pmult p(y / ymult) / y.
  ReeseStiffClay m = Stiff_Clay_Layer(kUS, 2000, 50, 0.005, 1000);
  Set_Uniform_Multipliers(0.5, 2);
  g_Nodes.rd_Node_Deflection(11) = 0.4;
  Run_Layer(Compute_PY_StfClyBW, 1);
  EXPECT_NEAR(g_Nodes.rd_Node_Es(11), 0.5 * m.p(120, 0.2) / (2 * 0.2), 1e-9);
}

TEST(StiffClayFreeWater, SlopeFactorCountsAZeroDeflectionWithTheNegativeSide) {
  const double f1 = 1 / (1 + std::tan(10 * kDegree));
  const double f2 = std::cos(10 * kDegree) * 0.7071067811865476 / std::cos(55 * kDegree);
  // At 4 ft the wedge governs. The node moves with the soil movement so that a zero node
  // deflection still gives a deflection of the curve.
  const struct {
    double slope_deg;
    double deflection;
    double factor;
  } cases[] = {{10, 0.3, f1}, {10, -0.3, f2}, {10, 0.0, f2}, {-10, 0.0, f1}, {-10, 0.3, f2}, {0, 0.0, 1}};
  for (const auto& t : cases) {
    ReeseStiffClay m = Stiff_Clay_Layer(kUS, 2000, 50, 0.005, 1000);
    rd_Ground_Slope = rd_Effective_Slope = t.slope_deg * kDegree;
    g_Options.b_UseSoilMovement_One = true;
    g_Nodes.rd_SoilMove_AtNode(5) = 0.3 - t.deflection;
    g_Nodes.rd_Node_Deflection(5) = t.deflection;
    Run_Layer(Compute_PY_StfClyBW, 1);
    const double y = std::abs(t.deflection - g_Nodes.rd_SoilMove_AtNode(5));
    // The factor scales pc, and pc the whole curve (the initial line is far above it).
    EXPECT_NEAR(g_Nodes.rd_Node_Es(5) * y / m.p(48, y), t.factor, 1e-9) << t.slope_deg << " " << t.deflection;
  }
}

TEST(StiffClayFreeWater, DefaultsOfKAndEpsilonFiftyByCohesionAndLoading) {
  // c, k static, k cyclic, eps50 as printed.
  const struct {
    double c_psf;
    const char* k_static;
    const char* k_cyclic;
    const char* eps50;
  } cases[] = {
      {999, "     250.000", "     100.000", "     0.01100"},  {1000, "     500.000", "     200.000", "     0.00700"},
      {1999, "     500.000", "     200.000", "     0.00700"}, {2000, "    1000.000", "     400.000", "     0.00500"},
      {4000, "    2000.000", "     800.000", "     0.00400"},
  };
  for (const auto& t : cases) {
    for (bool cyclic : {false, true}) {
      RunFileCapture files;
      Stiff_Clay_Layer(kUS, t.c_psf, 50, 0, 0);
      g_Options.b_Loading_Cyclic = cyclic;
      Set_Printed_Depths({120});
      Compute_PY_Printed_Curves();
      const TextLines report = files.Report();
      ASSERT_GT(report.size(), 14u);
      EXPECT_EQ(report[13], Value("k", cyclic ? t.k_cyclic : t.k_static, "pci")) << t.c_psf;
      EXPECT_EQ(report[14], Value("Epsilon50", t.eps50)) << t.c_psf;
      EXPECT_EQ(g_Layers.rd_k_Bottom(1), 0.0);  // both values 0: nothing is stored
    }
  }
  // A bottom value of 0 below a given top holds the default of the bottom's cohesion once
  // the ends take their defaults (2000 psf: 1000 pci), and k runs between the two.
  Stiff_Clay_Layer(kUS, 2000, 50, 0.005, 500);
  g_Layers.rd_k_Bottom(1) = 0;
  b_Units_Converted = true;
  Take_Layer_End_Defaults();
  EXPECT_EQ(g_Layers.rd_k_Bottom(1), 1000.0);
  EXPECT_TRUE(g_SoilProfile.b_k_Default(2));
  g_Nodes.rd_Node_Deflection(41) = 1e-15;
  Run_Layer(Compute_PY_StfClyBW, 1);
  EXPECT_DOUBLE_EQ(g_Nodes.rd_Node_Es(41), (500 + 500 * 0.8) * 480.0);
  // Between two given values k follows the depth.
  Set_k(1, 400, 1000);
  Run_Layer(Compute_PY_StfClyBW, 1);
  EXPECT_DOUBLE_EQ(g_Nodes.rd_Node_Es(41), (400 + 600 * 0.8) * 480.0);
}

TEST(StiffClayFreeWater, AverageCohesionFromTheSurfaceInLayerOneAndOfTwoIndexesBelow) {
  RunFileCapture files;
  Set_Soil_Layers({{kStfClyBWType, 0, 300}, {kStfClyBWType, 300, 600}});
  Lay_Out_Soil_Pile(50, 600, 24, 24);
  Set_Cohesion(1, 1000 / 144.0, 2000 / 144.0);
  Set_Cohesion(2, 2000 / 144.0, 3000 / 144.0);
  for (int32_t c = 1; c <= 2; ++c) {
    Set_Unit_Weight(c, 50 / 1728.0, 50 / 1728.0);
    Set_Epsilon_50(c, 0.005, 0.005);
    Set_k(c, 1000, 1000);
  }
  // Layer 1 at 150 in: the mean from the surface, 1250 psf. Layer 2 at 360 and 480 in
  // (2200 and 2600 psf): its own cohesion at the first curve, then the mean of the two.
  // Layer 2 takes its true depth as its equivalent depth, so that its curves are finite.
  g_Layers.rd_Equiv_Top_Depth(2) = 300;
  Set_Printed_Depths({150, 360, 480});
  Compute_PY_Printed_Curves();
  const TextLines report = files.Report();
  const std::size_t block = 27 + 17;
  ASSERT_GT(report.size(), 2 * block + 3 + 11);
  EXPECT_EQ(report[11], Value("Average cohesion between ground surface and depth", "  1250.00000", "psf"));
  EXPECT_EQ(report[block + 3 + 10], Value("Undrained cohesion at curve depth", "    2200.000", "psf"));
  EXPECT_EQ(report[block + 3 + 11], Value("Average cohesion between ground surface and depth", "  2200.00000", "psf"));
  EXPECT_EQ(report[2 * block + 3 + 11], Value("Average cohesion between ground surface and depth", "  2400.00000", "psf"));
}

TEST(StiffClayFreeWater, ZeroCohesionBelowTheFirstNodeIsInputError14) {
  RunFileCapture files;
  Stiff_Clay_Layer(kUS, 0, 50, 0.005, 1000);
  Run_Layer(Compute_PY_StfClyBW, 1);
  EXPECT_EQ(i_Error_Number, 114);
  const TextLines block = {
      "**** Input Data Error No. 14 ****",
      "",
      "An error was detected in the input data used to compute p-y curves in ",
      "stiff clay with free water.",
      "",
      "Problem:  A zero was input for the cohesion of a stiff clay. ",
      "",
      "Solution:  Check and compare the values of shear strength and revise the ",
      "input so that the strength values are correct for the soil type specified.",
      "",
  };
  TextLines report = block;
  report.insert(report.end(), {"", "", "Tarno ended prematurely due to input error number INP00014"});
  EXPECT_EQ(files.Report(), report);
  EXPECT_EQ(files.Messages(), block);
}

TEST(StiffClayFreeWater, CohesionOutsideFiveHundredToEightThousandPsfRecordsItsWarnings) {
  const struct {
    const ClayUnits* units;
    double c;  // internal units
    int32_t warning;
  } cases[] = {
      {&kUS, 499 / 144.0, 3051}, {&kUS, 8001 / 144.0, 3052}, {&kSI, 23.9, 3053}, {&kSI, 383.1, 3054}};
  for (const auto& t : cases) {
    Stiff_Clay_Layer(*t.units, 2000, 50, 0.005, 1000);
    Set_Cohesion(1, t.c, t.c);
    Run_Layer(Compute_PY_StfClyBW, 1);
    for (int32_t w = 3051; w <= 3054; ++w) EXPECT_EQ(g_Warnings.i_Warning_Count(w), w == t.warning ? 51 : 0) << w;
  }
  Stiff_Clay_Layer(kUS, 500, 50, 0.005, 1000);
  Run_Layer(Compute_PY_StfClyBW, 1);
  Stiff_Clay_Layer(kUS, 8000, 50, 0.005, 1000);
  Run_Layer(Compute_PY_StfClyBW, 1);
  for (int32_t w = 3051; w <= 3054; ++w) EXPECT_EQ(g_Warnings.i_Warning_Count(w), 0) << w;
}

TEST(StiffClayFreeWater, AStaticModulusThatIsNotANumberIsNotedAndTheRunGoesOn) {
  RunFileCapture files;
  Stiff_Clay_Layer(kUS, 2000, 50, 0.005, 1000);
  // No width: at the ground surface the depth ratio 0 / 0 leaves As, and the curve,
  // without a value; deeper the flow resistance 11 c b is 0.
  Lay_Out_Soil_Pile(50, 600, 0, 0);
  g_Nodes.rd_Node_Deflection(1) = 0.5;
  g_Nodes.rd_Node_Deflection(11) = 0.5;
  Run_Layer(Compute_PY_StfClyBW, 1);
  EXPECT_EQ(i_Error_Number, 0);
  EXPECT_TRUE(std::isnan(g_Nodes.rd_Node_Es(1)));
  EXPECT_EQ(g_Nodes.rd_Node_Es(11), 0.0);
  EXPECT_EQ(files.Messages(), TextLines{"Not-a-Number error in stiff clay with water at line 502"});
  // Under cyclic loading nothing is noted.
  RunFileCapture cyclic_files;
  g_Options.b_Loading_Cyclic = true;
  Run_Layer(Compute_PY_StfClyBW, 1);
  EXPECT_TRUE(std::isnan(g_Nodes.rd_Node_Es(1)));
  EXPECT_TRUE(cyclic_files.Messages().empty());
}

TEST(StiffClayFreeWater, PrintedStaticCurveInUSUnits) {
  RunFileCapture files;
  const ReeseStiffClay m = Stiff_Clay_Layer(kUS, 2000, 50, 0.005, 1000);
  Set_Printed_Depths({120});
  Compute_PY_Printed_Curves();
  const TextLines head = Joined(
      Block_Opening("p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water", "      10.000", "ft"),
      {
          Value("Equivalent depth of p-y curve", "      10.000", "ft"),
          Value("Pile diameter", "      24.000", "in"),
          Value("Undrained cohesion at curve depth", "    2000.000", "psf"),
          Value("Average cohesion between ground surface and depth", "  2000.00000", "psf"),
          Value("Average Eff. Unit Weight", "      50.000", "pcf"),
          Value("k", "    1000.000", "pci"),
          Value("Epsilon50", "     0.00500"),
          Value("y50", "       0.120", "in"),
          Value("As", "     0.60000"),
          Value("Ac (not used)", "     0.30000"),
          Value("pct", "    5466.667", "lb/in"),
          Value("pcd", "    3666.667", "lb/in"),
          Value("pc", "    3666.667", "lb/in"),
          Value("pu", "     321.505", "lb/in"),
          Value("p-multiplier", "     1.00000"),
          Value("y-multiplier", "     1.00000"),
      });
  const TextLines report = files.Report();
  Expect_Printed_Block(report, Joined(head, Table_Heading(true)));
  // The last point lies on the residual resistance.
  EXPECT_EQ(report[head.size() + 3 + 16], "       1.36800         321.50543");
  const TextLines plot = files.Plot();
  ASSERT_FALSE(plot.empty());
  EXPECT_EQ(plot[0], Plot("  1.2000000E+02   17",
                          "Line 7:  Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. 1"));
  // Multiples of As y50: half steps to 6, then 10, 14, 18 and 19.
  std::array<double, 17> y = {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5, 6, 10, 14, 18, 19};
  for (double& v : y) v *= 0.6 * 0.12;
  Expect_Printed_Points(plot, y, [&](double v) { return m.p(120, v); },
                        "): y(in), p(lb/in), for static stiff clay w/free water");
}

TEST(StiffClayFreeWater, PrintedCyclicCurveInSIUnits) {
  RunFileCapture files;
  ReeseStiffClay m = Stiff_Clay_Layer(kSI, 2000, 50, 0.005, 1000);
  g_Options.b_Loading_Cyclic = m.cyclic = true;
  g_Options.rd_Number_of_Cycles = 100.9;
  Set_Printed_Depths({3.048});
  Compute_PY_Printed_Curves();
  const TextLines head = Joined(
      Block_Opening("p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water", "       3.048", "m"), {
      Value("Equivalent Depth of p-y curve", "       3.048", "m"),
      Value("Pile diameter", "     609.600", "mm"),
      Value("c (at curve depth)", "      95.761", "kPa"),
      Value("Average cohesion between ground surface and depth", "      95.761", "kPa"),
      Value("Average Eff. Unit Weight", "     7.85437", "kN/m3"),
      Value("k", "  271447.138", "kN/m3"),
      Value("Epsilon50", "     0.00500"),
      Value("y50", "       0.003", "m"),
      Value("As", "       0.600"),
      Value("Ac", "     0.30000"),
      Value("pct", "     957.360", "kN/m"),
      Value("pcd", "     642.132", "kN/m"),
      Value("pc", "     642.132", "kN/m"),
      Value("pu", "      19.187", "kN/m"),
      Value("p-multiplier", "     1.00000"),
      Value("y-multiplier", "     1.00000"),
      Value("Number of Cycles of Loading", "        100.", "cycles"),
  });
  const TextLines report = files.Report();
  Expect_Printed_Block(report, Joined(head, Table_Heading(false)));
  // The cyclic rows take the general number field: three blanks, the value in 12
  // columns, five blanks, the value in 12 columns.
  EXPECT_EQ(report[head.size() + 3].size(), 32u);
  EXPECT_EQ(report[head.size() + 3].substr(0, 4), "    ");
  const TextLines plot = files.Plot();
  ASSERT_FALSE(plot.empty());
  EXPECT_EQ(plot[0].substr(104),
            "Line 7:  Stiff clay with free water p-y curve depth (m), no. p-y points on curve no. 1");
  // Multiples of the cyclic reference deflection 4.1 As y50.
  std::array<double, 17> y = {0, 0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5, 0.55, 0.6, 1.0, 1.4, 1.8, 1.9};
  for (double& v : y) v *= 4.1 * 0.6 * m.y50();
  Expect_Printed_Points(plot, y, [&](double v) { return m.p(3.048, v); },
                        "): y(m),  p(kN/m),  for cyclic stiff clay w/free water");
}

}  // namespace
}  // namespace tarno
