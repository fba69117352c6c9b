// The hybrid liquefied-sand p-y model in compute and print mode: the lower envelope of
// the residual-strength curve and the dilative curve of Rollins et al. (2005).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/units.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/pile_node.h"
#include "model/py_state.h"
#include "model/run_state.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "model/warning_registry.h"
#include "soil/py_models.h"
#include "soil/py_report_lines.h"
#include "soil/soil_harness.h"
#include "support/error_blocks.h"

namespace tarno {
namespace {

using namespace test;
using Lines = std::vector<std::string>;

constexpr double kInch = 0.0254;  // metres
constexpr double kKNPerM3PerPci = 271.4471312;
constexpr double kPsfPerKpa = 20.8854351212083;
constexpr double kLbPerInPerKNPerM = 5.710146660845636;

// The number after "= " of the report line that starts with the label; NaN when none.
double Field_Of(const Lines& report, const std::string& label) {
  for (const std::string& line : report)
    if (line.rfind(label, 0) == 0 && line.size() > 57) return std::strtod(line.substr(57).c_str(), nullptr);
  return std::nan("");
}

// F12.1 of a whole blow count.
std::string Blow_Count_Field(double n) {
  const std::string digits = std::to_string(static_cast<int>(n)) + ".0";
  return std::string(12 - digits.size(), ' ') + digits;
}

const Lines kTitle = {"p-y Curve Computed Using the Hybrid Model for Liquefied Sand"};

bool Has_Line(const Lines& lines, const std::string& text) {
  return std::find(lines.begin(), lines.end(), text) != lines.end();
}

// The two curves as published, in metres, kN/m, kPa and kN/m3.
struct Published {
  double pd, a, b, c;
  double pu_res, y50;
  double pu_dil, yu_dil;
  double y_int, p_int;

  double Residual(double y) const { return y <= 8 * y50 ? 0.5 * pu_res * std::cbrt(y / y50) : pu_res; }
  double Dilative(double y) const { return std::min(pu_dil, pd * a * std::pow(1000 * b * y, c)); }
  double p(double y) const { return std::min(Residual(y), Dilative(y)); }
};

Published Hybrid_Published(double sr, double eps50, double bm, double gamma, double zm, double zn) {
  Published h{};
  h.pd = bm < 0.3 ? bm / 0.3 * (3.81 * std::log(0.3) + 5.6) : 3.81 * std::log(bm) + 5.6;
  h.a = 3e-7 * std::pow(zn + 1, 6.05);
  h.b = 2.8 * std::pow(zn + 1, 0.11);
  h.c = 2.85 * std::pow(zn + 1, -0.41);
  h.pu_res = std::min(9 * sr * bm, sr * bm * (3 + gamma * zm / sr + 0.5 * zm / bm));
  h.y50 = 2.5 * eps50 * bm;
  const double q150 = h.a * std::pow(150 * h.b, h.c);
  h.pu_dil = h.pd * std::min(15.0, q150);
  // Where the dilative curve reaches its limit.
  h.yu_dil = q150 < 15 ? 0.15 : std::pow(15 / h.a, 1 / h.c) / h.b / 1000;
  // Where 0.5 pu_res (y / y50)^(1/3) = Pd A (1000 B y)^C.
  h.y_int = std::pow(0.5 * h.pu_res / std::cbrt(h.y50) / (h.pd * h.a * std::pow(1000 * h.b, h.c)),
                     1 / (h.c - 1.0 / 3));
  h.p_int = h.pd * h.a * std::pow(1000 * h.b * h.y_int, h.c);
  return h;
}

void Use_Units(bool us) {
  g_Options.IUNITS = us ? 1 : 2;
  Set_Unit_Labels(g_Options.IUNITS);
}

// The blow count, residual strength and epsilon-50 of layer c at its two points.
void Set_Hybrid_Soil(int32_t c, double n, double sr, double eps50) {
  for (int32_t j : {2 * c - 1, 2 * c}) {
    g_SoilProfile.rd_SPT_N(j) = n;
    g_SoilProfile.rd_Residual_Strength(j) = sr;
    g_SoilProfile.rd_Epsilon50(j) = eps50;
  }
}

// One hybrid layer from the ground at the pile head down to 10 m, 10 kN/m3, input Sr
// (kPa) and eps50; a pile of diameter b in 20 increments. SI units.
void One_Hybrid_Layer(double b, double sr, double eps50, double n = 0) {
  Set_Soil_Layers({{kHyLiqSndType, 0, 10}});
  Use_Units(false);
  Set_Unit_Weight(1, 10, 10);
  Set_Hybrid_Soil(1, n, sr, eps50);
  Lay_Out_Soil_Pile(20, 10, b, b);
}

void Run_Layer(int32_t c) {
  i_Current_TopNode = g_Layers.i_TopNodeInLayer(c);
  i_Current_BottomNode = g_Layers.i_BottomNodeInLayer(c);
  Compute_PY_HyLiqSnd(c);
}

struct Printed {
  Lines report;
  Lines plot;
};

Printed Print_At(int32_t c, std::initializer_list<double> depths) {
  RunFileCapture files;
  Set_Printed_Depths(depths);
  Run_Layer(c);
  return {files.Report(), files.Plot()};
}

// ---------------------------------------------------------------------------------------
// Compute mode.

TEST(HybridLiquefiedSand, SecantOfTheLowerEnvelopeInBothUnitSystems) {
  // Layer 1 to 2 m, layer 2 to 10 m, 8 kN/m3, Sr = 10 kPa, eps50 = 0.005, a 1 m pile:
  // the two curves cross twice, so the deflections of 4k mm meet both of them.
  for (bool us : {false, true}) {
    const double f = us ? 1 / kInch : 1;
    const double g = us ? 1 / kKNPerM3PerPci : 1;
    Set_Soil_Layers({{kHyLiqSndType, 0, 2 * f}, {kHyLiqSndType, 2 * f, 10 * f}});
    Use_Units(us);
    Set_Unit_Weight(1, 8 * g, 8 * g);
    Set_Unit_Weight(2, 8 * g, 8 * g);
    const double sr = us ? 10 * kPsfPerKpa / 144 : 10;  // psi in US customary runs
    Set_Hybrid_Soil(1, 0, sr, 0.005);
    Set_Hybrid_Soil(2, 0, sr, 0.005);
    Lay_Out_Soil_Pile(20, 10 * f, 1 * f, 1 * f);
    Set_Uniform_Multipliers(0.8, 1.25);
    for (int32_t k = 1; k <= 21; ++k) g_Nodes.rd_Node_Deflection(k) = (k % 2 ? -0.004 : 0.004) * k * f;
    Run_Layer(1);
    Run_Layer(2);
    ASSERT_EQ(i_Error_Number, 0);
    for (int32_t k = 1; k <= 21; ++k) {
      const double zm = 0.5 * (k - 1);
      const double zn = k < 5 ? zm : 8 * zm / 10;  // node 5 is the top of layer 2
      const Published h = Hybrid_Published(10, 0.005, 1, 8, zm, zn);
      const double y = 0.004 * k / 1.25;
      const double es_si = 0.8 * h.p(y) / (1.25 * y);
      const double expected = us ? es_si * kLbPerInPerKNPerM * kInch : es_si;
      EXPECT_NEAR(g_Nodes.rd_Node_Es(k), expected, 1e-6 * expected) << (us ? "US" : "SI") << " node " << k;
    }
  }
}

TEST(HybridLiquefiedSand, ZeroDeflectionStoresZeroAndSoilMovementGivesTheLoadTerm) {
  One_Hybrid_Layer(0.6, 10, 0.005);
  Set_Uniform_Multipliers(0.5, 2);
  g_Nodes.rd_Node_Es.fill(-1.0);
  Run_Layer(1);
  for (int32_t k = 1; k <= 21; ++k) EXPECT_EQ(g_Nodes.rd_Node_Es(k), 0.0) << k;
  g_Options.b_UseSoilMovement_One = true;
  g_DistLoads.Clear();
  for (int32_t k = 1; k <= 21; ++k) {
    g_Nodes.rd_Node_Deflection(k) = 0.05;
    g_Nodes.rd_SoilMove_AtNode(k) = 0.02;
  }
  Run_Layer(1);
  const Published h = Hybrid_Published(10, 0.005, 0.6, 10, 4, 4);  // node 9
  const double y = 0.03 / 2;
  EXPECT_NEAR(g_Nodes.rd_Node_Es(9), 0.5 * h.p(y) / (2 * y), 1e-6 * g_Nodes.rd_Node_Es(9));
  EXPECT_DOUBLE_EQ(g_Nodes.rd_Node_Load_Term(9), g_Nodes.rd_Node_Es(9) * 0.02);
}

TEST(HybridLiquefiedSand, NoResidualStrengthGivesNoResistanceAndNoNaN) {
  // The residual strength rises from 0 at the top of layer 2, and a blow count of 0 in
  // layer 1 gives Sr = 0: where Sr is 0 the residual curve has no resistance, instead of
  // the 0 x infinity of gamma z / Sr.
  Set_Soil_Layers({{kHyLiqSndType, 0, 2}, {kHyLiqSndType, 2, 10}});
  Use_Units(false);
  Set_Unit_Weight(1, 10, 10);
  Set_Unit_Weight(2, 10, 10);
  Set_Hybrid_Soil(1, 0, 0, 0);
  Set_Hybrid_Soil(2, 0, 0, 0.005);
  g_SoilProfile.rd_Residual_Strength(4) = 20;
  Lay_Out_Soil_Pile(20, 10, 0.6, 0.6);
  for (int32_t k = 1; k <= 21; ++k) g_Nodes.rd_Node_Deflection(k) = 0.01;
  Run_Layer(1);
  Run_Layer(2);
  ASSERT_EQ(i_Error_Number, 0);
  for (int32_t k = 1; k <= 5; ++k) EXPECT_EQ(g_Nodes.rd_Node_Es(k), 0.0) << k;
  EXPECT_GT(g_Nodes.rd_Node_Es(6), 0.0);
  // The printed curves are finite throughout.
  for (int32_t c : {1, 2}) {
    const Printed out = Print_At(c, {1, 2});
    ASSERT_EQ(i_Error_Number, 0);
    ASSERT_EQ(out.plot.size(), 18u);
    for (const Lines* lines : {&out.report, &out.plot})
      for (const std::string& line : *lines)
        for (const char* bad : {"NaN", "Not-a-Number", "nan", "Inf", "inf", "*"})
          EXPECT_EQ(line.find(bad), std::string::npos) << line;
    for (int k = 1; k <= 17; ++k) EXPECT_EQ(Point_Of(out.plot[k]).second, 0.0) << c << " " << k;
  }
}

// ---------------------------------------------------------------------------------------
// Residual strength, epsilon-50 and the diameter factor, as the report shows them.

TEST(HybridLiquefiedSand, ResidualStrengthAndEpsilon50FromTheBlowCount) {
  struct Case {
    double n;
    const char* psf;
    const char* kpa;
    const char* eps50;
  } cases[] = {
      {3, "     52.7573", "      2.5260", "      0.0500"},   // linear below 5
      {5, "     87.9289", "      4.2101", "      0.0489"},   // both forms meet at 5
      {10, "    247.8069", "     11.8651", "      0.0156"},  // the cubic
      {16, "    742.4853", "     35.5504", "      0.0039"},
      {20, "    742.4853", "     35.5504", "      0.0016"},  // the value at 16 beyond
      {40, "    742.4853", "     35.5504", "      0.0005"},  // eps50 kept above 0.0005
  };
  for (const Case& t : cases) {
    for (bool us : {true, false}) {
      const double f = us ? 1 / kInch : 1;
      Set_Soil_Layers({{kHyLiqSndType, 0, 10 * f}});
      Use_Units(us);
      Set_Unit_Weight(1, us ? 60.0 / 1728 : 10, us ? 60.0 / 1728 : 10);
      Set_Hybrid_Soil(1, t.n, 0, 0);
      Lay_Out_Soil_Pile(20, 10 * f, 0.6 * f, 0.6 * f);
      const Printed out = Print_At(1, {3 * f});
      ASSERT_EQ(i_Error_Number, 0);
      EXPECT_EQ(Field_Of(out.report, "Input value for SPT blowcount (N1)60-cs"), t.n);
      EXPECT_TRUE(Has_Line(out.report, Value("Input value for SPT blowcount (N1)60-cs", Blow_Count_Field(t.n),
                                             us ? "bl/ft" : "bl/0.3 m")))
          << t.n;
      EXPECT_TRUE(Has_Line(out.report, Value("Computed value for residual shear strength", us ? t.psf : t.kpa,
                                             us ? "psf" : "kPa")))
          << t.n << (us ? " US" : " SI");
      EXPECT_TRUE(Has_Line(out.report, Value("Value of Epsilon_50 computed from STP blowcount", t.eps50))) << t.n;
    }
  }
}

TEST(HybridLiquefiedSand, Epsilon50ComesFromTheBlowCountWhereTheLayerGivesNone) {
  // eps50 falls from 0.02 at the top to 0 at the bottom: the curve at mid-depth uses the
  // input, the one at the bottom the blow count, in the same call.
  One_Hybrid_Layer(0.6, 10, 0.02, 10);
  g_SoilProfile.rd_Epsilon50(2) = 0;
  const Printed out = Print_At(1, {5, 10});
  ASSERT_EQ(i_Error_Number, 0);
  EXPECT_TRUE(Has_Line(out.report, Value("Input value for Epsilon_50", "      0.0100")));
  EXPECT_TRUE(Has_Line(out.report, Value("Value of Epsilon_50 computed from STP blowcount", "      0.0156")));
  // An input residual strength prints neither the blow count nor a computed strength.
  EXPECT_TRUE(std::isnan(Field_Of(out.report, "Input value for SPT blowcount")));
  EXPECT_TRUE(std::isnan(Field_Of(out.report, "Computed value for residual shear strength")));
  // The residual curve of the bottom curve: Y50 = 2.5 eps50 b.
  const auto last = std::find_end(out.report.begin(), out.report.end(), kTitle.begin(), kTitle.end());
  EXPECT_NEAR(Field_Of(Lines(last, out.report.end()), "Y50 on Residual Curve"), 2.5 * 0.0155647 * 0.6, 1e-5);
}

TEST(HybridLiquefiedSand, DiameterFactorMeetsTheLargePileFormAtThreeTenthsOfAMetre) {
  const std::pair<double, const char*> cases[] = {
      {0.15, "    0.506432"}, {0.3 - 1e-9, "    1.012864"}, {0.3, "    1.012864"}, {0.6, "    3.653754"}};
  for (const auto& [b, pd] : cases) {
    One_Hybrid_Layer(b, 10, 0.005);
    const Printed out = Print_At(1, {3});
    EXPECT_TRUE(Has_Line(out.report, Value("Diameter Factor Pd", pd))) << b;
  }
}

// ---------------------------------------------------------------------------------------
// Print mode.

const Lines kTwoCrossingsNote = {
    "NOTE: The dilative and residual stress curves used to compute this p-y curve ",
    "cross twice and the hybrid p-y curve is defined by the lower portions of the ",
    "two curves. The first section of the p-y curve is defined by the dilative ",
    "curve for liquefied sand, the middle section of the p-y curve is defined by ",
    "the parabolic section of the residual strength curve, and the upper section ",
    "of the p-y curve is defined by the peak strength of the dilative curve for ",
    "liquefied sand. The intersection points of the two curves are detailed above.",
};

const Lines kOneCrossingNote = {
    "NOTE: The lower section of the p-y curve is defined by dilative curve for ",
    "liquefied sand and the upper section is defined by residual stress curve.",
    "The intersection point of the two curves is detailed above.",
};

TEST(HybridLiquefiedSand, PrintedBlockBelowTheFirstLayerInUSCustomaryUnits) {
  // 60 pcf, (N1)60-cs = 10 without residual strength or eps50, a 24 in pile, the curve at
  // 25 ft: zn = 7.18 m, beyond the recommended 6 m.
  Set_Soil_Layers({{kHyLiqSndType, 0, 120}, {kHyLiqSndType, 120, 1200}});
  Use_Units(true);
  Set_Unit_Weight(1, 60.0 / 1728, 60.0 / 1728);
  Set_Unit_Weight(2, 60.0 / 1728, 60.0 / 1728);
  Set_Hybrid_Soil(1, 10, 0, 0);
  Set_Hybrid_Soil(2, 10, 0, 0);
  Lay_Out_Soil_Pile(20, 1200, 24, 24);
  const Printed out = Print_At(2, {300});
  ASSERT_EQ(i_Error_Number, 0);
  Lines expected = {
      "",
      "",
      "p-y Curve Computed Using the Hybrid Model for Liquefied Sand",
      std::string(60, '-'),
      "",
      Value("Depth of top of Layer 2 below pile head", "      10.000", "ft"),
      Value("Depth of p-y curve below pile head", "      25.000", "ft"),
      Value("Depth of p-y curve below ground surface", "      25.000", "ft"),
      Value("Normalized depth below ground surface in meters", "       7.182", "m"),
      Value("Pile Diameter", "      24.000", "in"),
      Value("Pile Diameter in meters", "       0.610", "m"),
      Value("Average Effective Unit Weight", "     0.03472", "pci"),
      Value("Average Effective Unit Weight", "      60.000", "pcf"),
      Value("Input value for SPT blowcount (N1)60-cs", "        10.0", "bl/ft"),
      Value("Computed value for residual shear strength", "    247.8069", "psf"),
      Value("Value of Epsilon_50 computed from STP blowcount", "      0.0156"),
      Value("A Coefficient", "    0.099985"),
      Value("B Coefficient", "    3.528359"),
      Value("C Coefficient", "    1.203848"),
      Value("Diameter Factor Pd", "    3.714232"),
      Value("Y50 on Residual Curve", "     0.93388", "in"),
      Value("Yu on Residual Curve", "     7.47103", "in"),
      Value("Pu on Residual Curve", "     371.710", "lb/in"),
      Value("Yu on Dilative Curve", "     0.71658", "in"),
      Value("Pu on Dilative Curve", "     318.132", "lb/in"),
      Value("Number of intersection points between curves", "           2"),
      Value("First intersection point y_1i ", "     0.34919", "in"),
      Value("First intersection point p_1i ", "     133.895", "lb/in"),
      Value("Second intersection point y_2i ", "     4.68370", "in"),
      Value("Second intersection point p_2i ", "     318.132", "lb/in"),
      Value("Upper limit for Pu", "     318.132", "lb/in"),
      Value("p-multiplier", "     1.00000"),
      Value("y-multiplier", "     1.00000"),
      "",
      "The depth of the p-y curve was normalized to the initial vertical stress divided ",
      "by 63.66 pcf(10 kN/cu. m.), as recommended by Rollins, et al. (2005)",
      "",
      "WARNING: The normalized depth of the p-y curve is deeper than the maximum depth ",
      "of 19.69 feet (6.0 meters) recommended by Rollins, et al. (2005)",
      "",
      "",
      "   y, inches         p, lbs/in   ",
      "---------------   ---------------",
  };
  ASSERT_EQ(out.report.size(), expected.size() + 17 + 1 + kTwoCrossingsNote.size());
  EXPECT_EQ(Lines(out.report.begin(), out.report.begin() + static_cast<long>(expected.size())), expected);
  EXPECT_EQ(out.report[expected.size()], "       0.00000           0.00000");
  EXPECT_EQ(out.report[expected.size() + 17], "");
  EXPECT_EQ(Lines(out.report.end() - static_cast<long>(kTwoCrossingsNote.size()), out.report.end()), kTwoCrossingsNote);
  ASSERT_EQ(out.plot.size(), 18u);
  EXPECT_EQ(out.plot[0],
            Plot("  3.0000000E+02   17",
                 "Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. 1"));
  EXPECT_EQ(out.plot[16],
            Plot("  4.6837029E+00  3.1813213E+02", "Line 8(16): y(in), p(lb/in), hybrid model for liquefied sand"));
}

TEST(HybridLiquefiedSand, PrintedBlockOfTheFirstLayerInSIUnits) {
  // Input Sr = 10 kPa and eps50 = 0.005, a 1 m pile, the curve at 5 m: two crossings.
  One_Hybrid_Layer(1.0, 10, 0.005);
  Set_Uniform_Multipliers(0.5, 2);
  const Printed out = Print_At(1, {5});
  ASSERT_EQ(i_Error_Number, 0);
  const Lines expected = {
      "",
      "",
      "p-y Curve Computed Using the Hybrid Model for Liquefied Sand",
      std::string(60, '-'),
      "",
      Value("Depth of top of Layer 1 below pile head", "       0.000", "m"),
      Value("Depth of p-y curve below pile head", "       5.000", "m"),
      Value("Depth of p-y curve below ground surface", "       5.000", "m"),
      Value("Pile Diameter", "    1000.000", "mm"),
      Value("Pile Diameter in meters", "       1.000", "m"),
      Value("Average Effective Unit Weight", "    10.00000", "kN/m3"),
      Value("Input value for Epsilon_50", "      0.0050"),
      Value("A Coefficient", "    0.015309"),
      Value("B Coefficient", "    3.410002"),
      Value("C Coefficient", "    1.367108"),
      Value("Diameter Factor Pd", "    5.600000"),
      Value("Y50 on Residual Curve", "     0.01250", "m"),
      Value("Yu on Residual Curve", "     0.10000", "m"),
      Value("Pu on Residual Curve", "      90.000", "kN/m"),
      Value("Yu on Dilative Curve", "     0.04521", "m"),
      Value("Pu on Dilative Curve", "      84.000", "kN/m"),
      Value("Number of intersection points between curves", "           2"),
      Value("First intersection point y_1i ", "     0.03741", "m"),
      Value("First intersection point p_1i ", "      64.849", "kN/m"),
      Value("Second intersection point y_2i ", "     0.08130", "m"),
      Value("Second intersection point p_2i ", "      84.000", "kN/m"),
      Value("Upper limit for Pu", "      84.000", "kN/m"),
      Value("p-multiplier", "     0.50000"),
      Value("y-multiplier", "     2.00000"),
      "",
      "",
      "   y, meters          p, kN/m    ",
      "---------------   ---------------",
  };
  ASSERT_EQ(out.report.size(), expected.size() + 17 + 1 + kTwoCrossingsNote.size());
  EXPECT_EQ(Lines(out.report.begin(), out.report.begin() + static_cast<long>(expected.size())), expected);
  // The points are (ymult y, pmult p).
  EXPECT_EQ(out.plot[16], Plot("  1.6260741E-01  4.2000000E+01", "Line 8(16): y(m), p(kN/m), hybrid model for liquefied sand"));
}

TEST(HybridLiquefiedSand, NotesByLayerAndNormalizedDepthInSIUnits) {
  // Below the first layer (from 2 m, 10 kN/m3: zn = z) the stress note, with the depth
  // warning beyond 6 m; in the first layer (down to 8 m) the warning alone.
  struct Case {
    int32_t layer;
    double split, depth;
    bool stress, deep;
  } cases[] = {{2, 2, 4, true, false}, {2, 2, 7, true, true}, {1, 8, 7, false, true}, {1, 8, 5, false, false}};
  for (const Case& t : cases) {
    Set_Soil_Layers({{kHyLiqSndType, 0, t.split}, {kHyLiqSndType, t.split, 10}});
    Use_Units(false);
    Set_Unit_Weight(1, 10, 10);
    Set_Unit_Weight(2, 10, 10);
    Set_Hybrid_Soil(1, 10, 0, 0);
    Set_Hybrid_Soil(2, 10, 0, 0);
    Lay_Out_Soil_Pile(20, 10, 0.6, 0.6);
    const Printed out = Print_At(t.layer, {t.depth});
    ASSERT_EQ(i_Error_Number, 0);
    Lines expected = {Value("y-multiplier", "     1.00000"), ""};
    if (t.stress) {
      expected.push_back("The depth of the p-y curve was normalized to the initial vertical stress divided ");
      expected.push_back("by 10 kN/cu. m., as recommended by Rollins, et al. (2005)");
    }
    if (t.deep) {
      expected.push_back("WARNING: The normalized depth of the p-y curve is deeper than the maximum depth ");
      expected.push_back("of 6.0 meters recommended by Rollins, et al. (2005)");
    }
    expected.push_back("");
    expected.push_back("   y, meters          p, kN/m    ");
    const auto at = std::find(out.report.begin(), out.report.end(), expected[0]);
    ASSERT_NE(at, out.report.end());
    EXPECT_EQ(Lines(at, at + static_cast<long>(expected.size())), expected) << t.layer << " " << t.depth;
    const double zn = Field_Of(out.report, "Normalized depth below ground surface in meters");
    if (t.layer == 1) {
      EXPECT_TRUE(std::isnan(zn)) << t.depth;
    } else {
      EXPECT_EQ(zn, t.depth) << t.depth;
    }
  }
  EXPECT_EQ(g_Warnings.i_Number_of_Warnings, 0);  // report text only
}

// The intersection cases: their lines in the block, the printed deflections and the note.
struct CaseFixture {
  const char* name;
  double sr, eps50, b, depth;
  int count;              // intersection points reported; -1 writes no count line
  int table;              // the case whose printed deflections apply
  const Lines* note;      // nullptr: no note
};

const Lines kDilativeNote = {
    "NOTE: The dilative curve defines the whole p-y curve for liquefied sand ",
    "because it underlies the residual stress curve.",
};
const Lines kReachesResidualNote = {
    "NOTE: The dilative curve for liquefied sand intercepts the residual stress ",
    "curve at a pile displacement less than 0.150 meters (150 mm).",
    "The intersection point of the two curves is detailed above.",
};

// The printed deflections of the case's table.
std::vector<double> Printed_Deflections(int table, const Published& h) {
  std::vector<double> y(17, 0.0);
  const auto evenly = [&y](double end) {
    for (int k = 1; k <= 15; ++k) y[k - 1] = (k - 1) * end / 15;
    y[15] = end;
    y[16] = 1.5 * end;
  };
  const double yu_res = 8 * h.y50;
  if (table == 1) evenly(h.yu_dil);
  if (table == 3) evenly(std::pow(h.pu_res / (h.pd * h.a * std::pow(h.b, h.c)), 1 / h.c) / 1000);
  if (table == 2) {
    const int n = std::max(2, static_cast<int>(17 * h.p_int / h.pu_res) - 1);
    for (int k = 2; k <= n; ++k) y[k - 1] = (k - 1) * h.y_int / (n - 1);
    for (int k = n + 1; k <= 15; ++k) y[k - 1] = h.y_int + (k - n) * (yu_res - h.y_int) / (16 - n);
    y[15] = std::max(yu_res, h.yu_dil);
    y[16] = 1.5 * y[15];
  }
  if (table == 4) {
    const double y4 = h.y50 * std::pow(2 * h.pu_dil / h.pu_res, 3);
    for (int k = 1; k <= 9; ++k) y[k - 1] = (k - 1) * h.y_int / 8;
    for (int k = 10; k <= 15; ++k) y[k - 1] = h.y_int + (k - 9) * (y4 - h.y_int) / 7;
    y[15] = y4;
    y[16] = 1.5 * y4;
  }
  return y;
}

TEST(HybridLiquefiedSand, EachIntersectionCaseHasItsLinesDeflectionsAndNote) {
  const CaseFixture cases[] = {
      {"dilative throughout", 10, 0.01, 0.3, 5, 0, 1, &kDilativeNote},
      {"one crossing", 1, 0.005, 0.6, 5, 1, 2, &kOneCrossingNote},
      // The intersection lies below 3/17 of Pu_res: the first segment still takes one step.
      {"one crossing, low intersection", 0.5, 0.02, 2.0, 8, 1, 2, &kOneCrossingNote},
      {"dilative reaches the residual limit", 2, 0.0005, 0.3, 1, 1, 3, &kReachesResidualNote},
      {"two crossings", 10, 0.005, 1.0, 5, 2, 4, &kTwoCrossingsNote},
      {"no crossing", 10, 0.0005, 0.3, 1, 0, 1, nullptr},
      // Residual limit before the dilative limit, the dilative limit above Pu_res, the
      // rising parts meeting below it: no case; the deflections of the first case.
      {"undetermined", 1, 0.0005, 0.3, 1, -1, 1, nullptr},
  };
  for (const CaseFixture& t : cases) {
    One_Hybrid_Layer(t.b, t.sr, t.eps50);
    const Printed out = Print_At(1, {t.depth});
    ASSERT_EQ(i_Error_Number, 0) << t.name;
    const Published h = Hybrid_Published(t.sr, t.eps50, t.b, 10, t.depth, t.depth);
    const double count = Field_Of(out.report, "Number of intersection points between curves");
    if (t.count < 0) {
      EXPECT_TRUE(std::isnan(count)) << t.name;
    } else {
      EXPECT_EQ(count, t.count) << t.name;
    }
    if (t.table == 2) {
      EXPECT_NEAR(Field_Of(out.report, "Intersection point y_i "), h.y_int, 1e-5) << t.name;
      EXPECT_NEAR(Field_Of(out.report, "Intersection point p_i "), h.p_int, 1e-3) << t.name;
    }
    if (t.table == 3) {
      EXPECT_NEAR(Field_Of(out.report, "Intersection point p_i "), h.pu_res, 1e-3) << t.name;
    }
    const std::vector<double> y = Printed_Deflections(t.table, h);
    ASSERT_EQ(out.plot.size(), 18u) << t.name;
    for (int k = 1; k <= 17; ++k) {
      const auto [yk, pk] = Point_Of(out.plot[k]);
      EXPECT_NEAR(yk, y[k - 1], 1e-7 * (1e-3 + y[k - 1])) << t.name << " " << k;
      EXPECT_NEAR(pk, h.p(y[k - 1]), 1e-6 * (1 + h.pu_dil)) << t.name << " " << k;
    }
    // The note closes the report, after the curve's table and its empty line.
    const Lines none;
    const Lines& note = t.note ? *t.note : none;
    ASSERT_GT(out.report.size(), note.size() + 1);
    EXPECT_EQ(Lines(out.report.end() - static_cast<long>(note.size()), out.report.end()), note) << t.name;
    EXPECT_EQ(*(out.report.end() - static_cast<long>(note.size()) - 1), "") << t.name;
  }
}

TEST(HybridLiquefiedSand, TheReachesResidualNoteInUSCustomaryUnits) {
  Set_Soil_Layers({{kHyLiqSndType, 0, 10 / kInch}});
  Use_Units(true);
  Set_Unit_Weight(1, 10 / kKNPerM3PerPci, 10 / kKNPerM3PerPci);
  Set_Hybrid_Soil(1, 0, 2 * kPsfPerKpa / 144, 0.0005);
  Lay_Out_Soil_Pile(20, 10 / kInch, 0.3 / kInch, 0.3 / kInch);
  const Printed out = Print_At(1, {1 / kInch});
  // At zn = 1 m the A coefficient is small enough for its exponent form.
  EXPECT_TRUE(Has_Line(out.report, Value("A Coefficient", " 1.98771E-05")));
  EXPECT_EQ(Lines(out.report.end() - 3, out.report.end()),
            Lines({"NOTE: The dilative curve for liquefied sand intercepts the residual stress ",
                   "curve at a pile displacement less than 5.906 inches (150 mm).",
                   "The intersection point of the two curves is detailed above."}));
}

TEST(HybridLiquefiedSand, OneNoteAfterTheLastCurveOfTheCall) {
  // At 5 m the curves cross twice, at 3 m once; the note follows the last curve only.
  One_Hybrid_Layer(1.0, 10, 0.005);
  const Printed out = Print_At(1, {5, 3});
  ASSERT_EQ(i_Error_Number, 0);
  ASSERT_EQ(out.plot.size(), 36u);
  EXPECT_EQ(Lines(out.report.end() - 3, out.report.end()), kOneCrossingNote);
  EXPECT_FALSE(Has_Line(out.report, kTwoCrossingsNote[0]));
  EXPECT_EQ(std::count(out.report.begin(), out.report.end(), kOneCrossingNote[0]), 1);
  EXPECT_EQ(std::count(out.report.begin(), out.report.end(), kTitle[0]), 2);
}

// The error blocks that a curve with values that are not finite numbers stops with, in
// the report and the message file; nothing of the curve is stored or printed, and no
// note. Layer 2 starts at the depth of the curve, its first node.
TEST(HybridLiquefiedSand, ACurveThatIsNotFiniteStopsTheRun) {
  struct Case {
    const char* name;
    double gamma, eps50;
    int32_t error;
    Lines block;
  } cases[] = {
      // A negative unit weight makes the normalized depth -2.5 m at 5 m.
      {"negative unit weight",
       -5,
       0.005,
       193,
       {"**** Input Data Error No. 93 ****",
        "",
        "Problem:  The hybrid liquefied sand p-y curve of soil layer 2 at the depth",
        "          5.000000 below the pile head has the normalized depth -2.500000 m,",
        "          from the average effective unit weight -5.000000 down to that depth.",
        "          The curve is defined for normalized depths above -1 m.",
        "Solution: Give effective unit weights that are not negative."}},
      // An epsilon-50 too large for the deflections of the residual curve: the input's fault.
      {"overflow",
       10,
       1e307,
       193,
       {"**** Input Data Error No. 93 ****",
        "",
        "Problem:  In the SOIL LAYERS data: soil layer 2 gives the value Yu_res of its",
        "          hybrid liquefied sand p-y curve at the depth 5.000000 below the pile",
        "          head, a value that cannot be represented as a number.",
        "          Its most extreme property:",
        "          the strain eps50 at the top of soil layer 2,",
        "          1.0000+307 in the units of the analysis.",
        "Solution: Check the unit weights, strengths and other properties of the layer",
        "          and of the layers above it."}},
  };
  for (const Case& t : cases) {
    for (bool print : {false, true}) {
      Set_Soil_Layers({{kHyLiqSndType, 0, 5}, {kHyLiqSndType, 5, 10}});
      Use_Units(false);
      Set_Unit_Weight(1, t.gamma, t.gamma);
      Set_Unit_Weight(2, t.gamma, t.gamma);
      Set_Hybrid_Soil(1, 10, 10, t.eps50);
      Set_Hybrid_Soil(2, 10, 10, t.eps50);
      Lay_Out_Soil_Pile(20, 10, 1.0, 1.0);
      g_Nodes.rd_Node_Es.fill(-1.0);
      for (int32_t k = 1; k <= 21; ++k) g_Nodes.rd_Node_Deflection(k) = 0.01;
      RunFileCapture files;
      if (print) Set_Printed_Depths({5});
      Run_Layer(2);
      EXPECT_EQ(i_Error_Number, t.error) << t.name;
      const Lines report = files.Report();
      EXPECT_EQ(Lines_Like(report, t.block), t.block) << t.name;
      EXPECT_EQ(Lines_Like(files.Messages(), t.block), t.block) << t.name;
      test::Expect_Error_Blocks_Within_Report_Width(report, t.name);
      if (print) {
        EXPECT_TRUE(files.Plot().empty()) << t.name;
        EXPECT_FALSE(Has_Line(report, kTitle[0])) << t.name;
        for (const std::string& line : report) EXPECT_NE(line.rfind("NOTE:", 0), 0u) << t.name;
      } else {
        for (int32_t k = 11; k <= 21; ++k) EXPECT_EQ(g_Nodes.rd_Node_Es(k), -1.0) << t.name << " " << k;
      }
      i_Error_Number = 0;
    }
  }
}

TEST(HybridLiquefiedSand, AUnitWeightErrorEndsTheModelWithoutANote) {
  One_Hybrid_Layer(1.0, 10, 0.005);
  g_SoilProfile.rd_UnitWeight_Depth(2) = 6;  // the unit weights end at 6 m
  const Printed out = Print_At(1, {5, 8});
  EXPECT_EQ(i_Error_Number, 115);
  EXPECT_EQ(out.plot.size(), 18u);  // the first curve only
  EXPECT_EQ(std::count(out.report.begin(), out.report.end(), kTitle[0]), 1);
  EXPECT_FALSE(Has_Line(out.report, kTwoCrossingsNote[0]));
  // Compute mode stops at the failing node.
  i_Error_Number = 0;
  g_Options.ib_PrintPYCurves = 0;
  Lay_Out_Soil_Pile(20, 10, 1.0, 1.0);
  g_Nodes.rd_Node_Es.fill(-1.0);
  for (int32_t k = 1; k <= 21; ++k) g_Nodes.rd_Node_Deflection(k) = 0.01;
  RunFileCapture files;
  Run_Layer(1);
  EXPECT_EQ(i_Error_Number, 115);
  EXPECT_GT(g_Nodes.rd_Node_Es(13), 0.0);   // 6 m
  EXPECT_EQ(g_Nodes.rd_Node_Es(14), -1.0);  // 6.5 m
}

}  // namespace
}  // namespace tarno
