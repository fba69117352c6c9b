// The stiff clay without free water p-y models, with a limiting modulus ("StfClyAW") and
// with an initial modulus k ("StfClyAK"), in compute and print mode.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "model/analysis_options.h"
#include "model/pile_node.h"
#include "model/py_state.h"
#include "model/run_state.h"
#include "model/soil_layer.h"
#include "model/soil_side.h"
#include "model/warning_registry.h"
#include "soil/clay_test_support.h"
#include "soil/py_dispatch.h"
#include "soil/py_models.h"

namespace tarno {
namespace {

using namespace test;

// Converts degrees to radians for the slope angles set and checked below.
constexpr double kDegree = 3.141592653589793 / 180;

// Welch and Reese (1972), written from the method: pu the smaller of
// 3 c b + gamma b z + 0.5 c z and 9 c b, y50 = 2.5 eps50 b, the static curve
// p = 0.5 pu (y / y50)^(1/4) reaching pu at 16 y50; under N cycles each point of the
// static curve moves out by 9.6 (p / pu)^4 y50 log10 N, which gives
// p = pu (y / ((16 + 9.6 log10 N) y50))^(1/4), up to pu. With an initial modulus the
// curve is limited to the line k z y.
struct WelchReese {
  // Undrained cohesion in the run's internal stress units, filled in by Stiff_Clay_Layer; the same
  // value the layer holds.
  double c = 0;
  double gamma = 0;
  double eps50 = 0;
  double b = 0;
  double k = 0;  // 0: no initial line
  bool cyclic = false;
  // Read only when cyclic is set; with 1 cycle log10 N is 0 and the cyclic curve ends at 16 y50,
  // where the static one does.
  double cycles = 1;

  // With eps50 0.005 and b 24 in, y50 = 2.5 x 0.005 x 24 = 0.3 in, the printed y50.
  double y50() const { return 2.5 * eps50 * b; }
  // For c 2000 psf (13.889 psi), gamma 110 pcf (0.06366 pci), b 24 in, z 120 in: 1000 + 183.33 +
  // 833.33 = 2016.667 lb/in against 9 c b = 3000, so pu is the printed Pct 2016.667.
  double pu(double z) const { return std::min(3 * c * b + gamma * b * z + 0.5 * c * z, 9 * c * b); }
  // Gives p in force per length at depth z and deflection y, in the same units as the run, so
  // tests compare it with reactions and printed points directly.
  double p(double z, double y) const {
    const double u = pu(z);
    double curve = 0;
    if (!cyclic) {
      // Beyond 16 y50 the static curve returns pu at once, so the initial line below is not
      // applied there; 0.5 x 16^(1/4) = 1, so the curve meets pu exactly at 16 y50.
      if (y > 16 * y50()) return u;
      curve = 0.5 * u * std::pow(y / y50(), 0.25);
    } else {
      // With 10 cycles the end moves to (16 + 9.6) y50 = 25.6 y50, which kMultiples brackets with
      // 25.5 and 26.
      curve = u * std::pow(y / ((16 + 9.6 * std::log10(cycles)) * y50()), 0.25);
    }
    // With k 20 pci at 120 in and y 0.003 in (0.01 y50) the line gives 7.2 lb/in against about 319
    // lb/in on the curve, so the line governs at small deflections.
    if (k > 0) curve = std::min(curve, k * z * y);
    // The cyclic branch has no cap of its own; this cap holds p at pu past the end of either
    // curve.
    return std::min(curve, u);
  }
};

// One stiff clay layer above free water from the pile head to 50 ft with constant
// cohesion, unit weight and epsilon-50, on a 24-in pile with a node every foot.
WelchReese Stiff_Clay_Layer(int32_t type, const ClayUnits& u, double c_psf, double gamma_pcf, double eps50) {
  // A single layer of the given type from the pile head to 600 in (50 ft), scaled into the run's
  // length units by u.length.
  Set_Soil_Layers({{type, 0, 600 * u.length}});
  Use_Units(u);
  // 50 increments over 600 in put a node every 12 in: node 5 at 48 in, node 11 at 120 in, node 21
  // at 240 in, the depths the tests pass to WelchReese::p.
  Lay_Out_Soil_Pile(50, 600 * u.length, 24 * u.length, 24 * u.length);
  Set_Cohesion(1, u.Stress(c_psf), u.Stress(c_psf));
  Set_Unit_Weight(1, u.Unit_Weight(gamma_pcf), u.Unit_Weight(gamma_pcf));
  Set_Epsilon_50(1, eps50, eps50);
  // Starts static with no initial line and one cycle; callers that change k, loading or cycles in
  // the run must set the same fields here so the expected curve matches.
  return {u.Stress(c_psf), u.Unit_Weight(gamma_pcf), eps50, 24 * u.length, 0, false, 1};
}

// The printed deflections: fourth-power steps up to the curve's end
// (16 + 9.6 log10 N) y50, then 1.25 times the end.
std::array<double, 17> Printed_Deflections(const WelchReese& m) {
  // Static curves end at 16 y50; a cyclic one at (16 + 9.6 log10 N) y50, e.g. 25.6 y50 for 10
  // cycles.
  const double end = (16 + 9.6 * std::log10(m.cyclic ? m.cycles : 1.0)) * m.y50();
  std::array<double, 17> y{};
  // Points crowd near zero where the curve is steepest: y[0] is 0, y[1] is end / 50625 and y[15]
  // is the end itself.
  for (int k = 0; k < 16; ++k) y[k] = std::pow(k / 15.0, 4) * end;
  // One point past the end, where p stays at pu: 6 in for the static US curve ending at 4.8 in.
  y[16] = 1.25 * end;
  return y;
}

// Deflections in multiples of y50 up to past the end of the cyclic curve.
constexpr double kMultiples[] = {0.01, 0.1, 0.5, 1, 2, 4, 8, 15.9, 16, 16.1, 20, 25.5, 26, 40};

// Runs each form in both unit systems under static and cyclic loading, and checks every node's
// reaction against the closed form at its depth and deflection.
TEST(StiffClayNoWater, ReactionsAtTheNodesLieOnTheCurveOfWelchAndReese) {
  // "StfClyAK" with a soft k, so that the initial line governs at small deflections.
  const struct {
    int32_t type;
    int32_t (*model)(int32_t);
    double k_pci;
  } forms[] = {{kStfClyAWType, Compute_PY_StfClyAW, 0}, {kStfClyAKType, Compute_PY_StfClyAK, 20}};
  for (const auto& f : forms) {
    for (const ClayUnits& u : {kUS, kSI}) {
      for (bool cyclic : {false, true}) {
        WelchReese m = Stiff_Clay_Layer(f.type, u, 2000, 110, 0.005);
        // k is converted from pci into the run's units so both forms see the same stiffness in US
        // and SI.
        Set_k(1, u.Modulus(f.k_pci), u.Modulus(f.k_pci));
        m.k = u.Modulus(f.k_pci);
        // The run's option and the model's flag are set together so the code and the expected
        // curve use the same loading.
        g_Options.b_Loading_Cyclic = m.cyclic = cyclic;
        // Static runs pass 0 cycles; WelchReese::p ignores the count when not cyclic.
        g_Options.rd_Number_of_Cycles = m.cycles = cyclic ? 10 : 0;
        Deflect_Nodes(kMultiples, m.y50());
        Run_Layer(f.model, 1);
        // A failed run would leave reactions meaningless, so the loop stops here rather than
        // report every node.
        ASSERT_EQ(i_Error_Number, 0);
        Expect_Reactions_On(m, std::to_string(f.type) + (u.us ? " US" : " SI") + (cyclic ? " cyclic" : " static"));
      }
    }
  }
}

TEST(StiffClayNoWater, SmallDeflectionsTakeTheLimitingModulusOrTheInitialSlope) {
  // "StfClyAW": below 2e-5 b the static secant at 2e-5 b, with both multipliers; the
  // modulus is continuous there.
  WelchReese m = Stiff_Clay_Layer(kStfClyAWType, kUS, 2000, 110, 0.005);
  Set_Uniform_Multipliers(0.5, 2);
  // 2e-5 b for b 24 in: 4.8e-4 in on the curve.
  const double ylim = 2e-5 * 24;
  // With p-multiplier 0.5 and y-multiplier 2 a node deflection of 2 ylim maps to ylim on the
  // curve, so the expected modulus is 0.5 p(ylim) / (2 ylim).
  const double elim = 0.5 * m.p(120, ylim) / (2 * ylim);
  Run_Layer(Compute_PY_StfClyAW, 1);
  EXPECT_NEAR(g_Nodes.rd_Node_Es(11), elim, 1e-12 * elim);
  // Just below the bound the node still takes the limiting modulus exactly.
  g_Nodes.rd_Node_Deflection(11) = 2 * ylim * 0.999999;
  Run_Layer(Compute_PY_StfClyAW, 1);
  EXPECT_NEAR(g_Nodes.rd_Node_Es(11), elim, 1e-12 * elim);
  // Just above, the secant of the curve: within 1e-6 of the limit, so the modulus is continuous,
  // and smaller, since p grows as y^(1/4) and its secant falls.
  g_Nodes.rd_Node_Deflection(11) = 2 * ylim * 1.000001;
  Run_Layer(Compute_PY_StfClyAW, 1);
  EXPECT_NEAR(g_Nodes.rd_Node_Es(11), elim, 1e-6 * elim);
  EXPECT_LT(g_Nodes.rd_Node_Es(11), elim);
  // "StfClyAK": k z without multipliers; at the ground surface nothing at any deflection.
  Stiff_Clay_Layer(kStfClyAKType, kUS, 2000, 110, 0.005);
  // k 800 pci at node 11 (120 in) gives 96000, with neither multiplier applied.
  Set_k(1, 800, 800);
  Set_Uniform_Multipliers(0.5, 2);
  Run_Layer(Compute_PY_StfClyAK, 1);
  EXPECT_DOUBLE_EQ(g_Nodes.rd_Node_Es(11), 800 * 120.0);
  // Node 1 lies at depth 0, where k z is 0 whatever the deflection.
  g_Nodes.rd_Node_Deflection(1) = 0.5;
  Run_Layer(Compute_PY_StfClyAK, 1);
  EXPECT_EQ(g_Nodes.rd_Node_Es(1), 0.0);
}

// A count of 0 becomes 1 in both forms; only the limiting-modulus form also raises 0.5 to 1, and
// 10 stays.
TEST(StiffClayNoWater, TheModelsCorrectTheNumberOfCyclesForTheRestOfTheRun) {
  const struct {
    int32_t type;
    int32_t (*model)(int32_t);
    double before;
    double after;
  } cases[] = {
      {kStfClyAWType, Compute_PY_StfClyAW, 0, 1},   {kStfClyAWType, Compute_PY_StfClyAW, 0.5, 1},
      {kStfClyAKType, Compute_PY_StfClyAK, 0, 1},   {kStfClyAKType, Compute_PY_StfClyAK, 0.5, 0.5},
      {kStfClyAWType, Compute_PY_StfClyAW, 10, 10},
  };
  for (const auto& t : cases) {
    WelchReese m = Stiff_Clay_Layer(t.type, kUS, 2000, 110, 0.005);
    // A large k keeps the initial line out of the way, so only the cyclic curve sets the reaction.
    Set_k(1, 1e6, 1e6);
    g_Options.b_Loading_Cyclic = m.cyclic = true;
    g_Options.rd_Number_of_Cycles = t.before;
    m.cycles = t.after;
    // Node 21 lies at 240 in; 2 y50 is 0.6 in.
    g_Nodes.rd_Node_Deflection(21) = 2 * m.y50();
    Run_Layer(t.model, 1);
    // The model writes the corrected count back into the run's options, so later curves use it.
    EXPECT_EQ(g_Options.rd_Number_of_Cycles, t.after) << t.type << " " << t.before;
    // Half a cycle makes the curve steeper than the static one.
    EXPECT_NEAR(Reaction_At(21), m.p(240, 2 * m.y50()), 1e-9 * Reaction_At(21)) << t.type << " " << t.before;
  }
}

TEST(StiffClayNoWater, DefaultInitialModulusByCohesionAndLoadingWhenTheTopValueIsZero) {
  // The limits are those of this model: 95.7605139 kPa lies in the third class here.
  const struct {
    const ClayUnits* units;
    double c;  // internal units
    double k_static;
    double k_cyclic;
  } cases[] = {
      {&kUS, 999 / 144.0, 250, 100},       {&kUS, 1000 / 144.0, 500, 200},   {&kUS, 2000 / 144.0, 1000, 400},
      {&kUS, 4000 / 144.0, 2000, 800},     {&kSI, 47.88, 67861.8, 27144.71}, {&kSI, 47.8803, 135723.6, 54289.4},
      {&kSI, 95.7605139, 271447.2, 108578.9}, {&kSI, 191.53, 542894.4, 217157.7},
  };
  for (const auto& t : cases) {
    for (bool cyclic : {false, true}) {
      // The layer is built with 2000 psf and its cohesion then overwritten in internal units with
      // each case's value.
      Stiff_Clay_Layer(kStfClyAKType, *t.units, 2000, 110, 0.005);
      Set_Cohesion(1, t.c, t.c);
      // A top k of 0 makes the model choose its own k from cohesion and loading.
      Set_k(1, 0, 0);
      g_Options.b_Loading_Cyclic = cyclic;
      g_Options.rd_Number_of_Cycles = 10;
      // A deflection of 1e-15 keeps the node on the initial line, so Es is the chosen k times
      // depth.
      g_Nodes.rd_Node_Deflection(11) = 1e-15;
      Run_Layer(Compute_PY_StfClyAK, 1);
      // Node 11 lies at 120 in, or its SI equivalent.
      const double z = 120 * t.units->length;
      EXPECT_NEAR(g_Nodes.rd_Node_Es(11), (cyclic ? t.k_cyclic : t.k_static) * z, 1e-9 * g_Nodes.rd_Node_Es(11))
          << t.c;
      // The chosen k is used for the curve but not stored back into the layer.
      EXPECT_EQ(g_Layers.rd_k_Top(1), 0.0);
    }
  }
}

TEST(StiffClayNoWater, SlopeFactorCountsAZeroDeflectionWithTheNegativeSide) {
  // The ratio the factor should reach, Es x 2 y50 over the flat-ground p at node 5.
  const double f2 = std::cos(10 * kDegree) * 0.70710678119 / std::cos(55 * kDegree);
  for (int32_t type : {kStfClyAWType, kStfClyAKType}) {
    WelchReese m = Stiff_Clay_Layer(type, kUS, 2000, 110, 0.005);
    // A large k keeps the initial line from governing, so only the wedge term and the factor set
    // p.
    Set_k(1, 1e6, 1e6);
    rd_Ground_Slope = rd_Effective_Slope = 10 * kDegree;
    g_Options.b_UseSoilMovement_One = true;
    // Soil moves 2 y50 at node 5 (48 in), where the wedge term is 1000 + 73.3 + 333.3 = 1406.7
    // lb/in.
    g_Nodes.rd_SoilMove_AtNode(5) = 2 * m.y50();
    Run_Layer(type == kStfClyAWType ? Compute_PY_StfClyAW : Compute_PY_StfClyAK, 1);
    // At 4 ft the wedge (about 1400 lb/in) governs, and stays below 9 c b after the factor.
    EXPECT_NEAR(g_Nodes.rd_Node_Es(5) * 2 * m.y50() / m.p(48, 2 * m.y50()), f2, 1e-9) << type;
  }
}

TEST(StiffClayNoWater, ZeroCohesionBelowTheFirstNodeIsInputError13) {
  {
    RunFileCapture files;
    Stiff_Clay_Layer(kStfClyAWType, kUS, 0, 110, 0.005);
    Run_Layer(Compute_PY_StfClyAW, 1);
    // The run records input error 13 as 113, 100 above the printed number; the file's other errors
    // follow the same offset.
    EXPECT_EQ(i_Error_Number, 113);
    const TextLines block = {
        "**** Input Data Error No. 13 ****",
        "",
        "An error was detected in the input data.",
        "Problem:  Zero was input for cohesion of stiff clay without free water.",
        "",
        "Solution: Please check the values of soil shear strength and revise the input data.",
        "",
    };
    TextLines report = block;
    // The report carries the message block, two empty lines and the stop line; the messages carry
    // only the block.
    report.insert(report.end(), {"", "", "Tarno ended prematurely due to input error number INP00013"});
    EXPECT_EQ(files.Report(), report);
    EXPECT_EQ(files.Messages(), block);
  }
  {
    RunFileCapture files;
    // The initial-modulus form wraps its Solution line differently, so its block is written out on
    // its own.
    Stiff_Clay_Layer(kStfClyAKType, kUS, 0, 110, 0.005);
    Run_Layer(Compute_PY_StfClyAK, 1);
    EXPECT_EQ(i_Error_Number, 113);
    const TextLines block = {
        "**** Input Data Error No. 13 ****",
        "",
        "An error was detected in the input data.",
        "Problem:  Zero was input for cohesion of stiff clay without free water.",
        "",
        "Solution:  Please check the values of soil shear strength and revise ",
        "the input data.",
        "",
    };
    EXPECT_EQ(files.Messages(), block);
    TextLines report = block;
    report.insert(report.end(), {"", "", "Tarno ended prematurely due to input error number INP00013"});
    EXPECT_EQ(files.Report(), report);
  }
}

TEST(StiffClayNoWater, CohesionOutsideFiveHundredToEightThousandPsfRecordsEachModelsWarnings) {
  const struct {
    const ClayUnits* units;
    double c;  // internal units
    int32_t aw_warning;
  } cases[] = {{&kUS, 499 / 144.0, 3061}, {&kUS, 8001 / 144.0, 3062}, {&kSI, 23.93, 3063}, {&kSI, 383.05, 3064}};
  for (const auto& t : cases) {
    for (int32_t type : {kStfClyAWType, kStfClyAKType}) {
      Stiff_Clay_Layer(type, *t.units, 2000, 110, 0.005);
      // A k is given so the initial-modulus form has an initial line to run with.
      Set_k(1, 1000, 1000);
      Set_Cohesion(1, t.c, t.c);
      Run_Layer(type == kStfClyAWType ? Compute_PY_StfClyAW : Compute_PY_StfClyAK, 1);
      const int32_t expected = t.aw_warning + (type == kStfClyAKType ? 200 : 0);
      // All eight codes are read so that a code from the wrong form or class also fails; 51 is one
      // per node of the 51-node pile.
      for (int32_t w : {3061, 3062, 3063, 3064, 3261, 3262, 3263, 3264})
        EXPECT_EQ(g_Warnings.i_Warning_Count(w), w == expected ? 51 : 0) << w;
    }
  }
}

TEST(StiffClayNoWater, PrintedStaticCurveOfTheLimitingModulusFormInUSUnits) {
  RunFileCapture files;
  const WelchReese m = Stiff_Clay_Layer(kStfClyAWType, kUS, 2000, 110, 0.005);
  // One curve at 120 in (10 ft), where Pu is Pct because Pct 2016.667 is below Pcd 3000.
  Set_Printed_Depths({120});
  Compute_PY_Printed_Curves();
  const TextLines head = {
      "",
      "",
      "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water",
      "",
      Value("Soil Layer Number", "           1"),
      Value("Depth of p-y curve below pile head", "      10.000", "ft"),
      Value("Depth of p-y curve below ground surface", "      10.000", "ft"),
      Value("Depth of top of layer 1 below pile head", "       0.000", "ft"),
      Value("Equiv. depth of p-y curve below ground surface", "      10.000", "ft"),
      Value("Pile diameter", "      24.000", "in"),
      Value("Ground slope angle", "       0.000", "degrees"),
      Value("Pile batter angle", "       0.000", "degrees"),
      Value("Effective slope angle", "       0.000", "degrees"),
      Value("Undrained cohesion", "      13.889", "psi"),
      Value("Undrained cohesion", "    2000.000", "psf"),
      Value("Average effective unit weight", "     0.06366", "pci"),
      Value("Average effective unit weight", "     110.000", "pcf"),
      Value("Epsilon-50", "     0.00500"),
      Value("Pct", "    2016.667", "lb/in"),
      Value("Pcd", "    3000.000", "lb/in"),
      Value("Pu", "    2016.667", "lb/in"),
      Value("y50", "     0.30000", "in"),
      Value("p-multiplier", "     1.00000"),
      Value("y-multiplier", "     1.00000"),
  };
  Expect_Printed_Block(files.Report(), Joined(head, Table_Heading(true)));
  const TextLines plot = files.Plot();
  ASSERT_FALSE(plot.empty());
  // The first plot record holds the depth and the count of 17 points.
  EXPECT_EQ(plot[0], Plot("  1.2000000E+02   17",
                          "Line 7:  Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. 1"));
  // Each of the 17 plotted points must lie on the static closed form at 120 in.
  Expect_Printed_Points(plot, Printed_Deflections(m), [&](double v) { return m.p(120, v); },
                        "): y(in), p(lb/in), for stiff clay w/o water");
}

TEST(StiffClayNoWater, PrintedCyclicCurveOfTheLimitingModulusFormInSIUnits) {
  RunFileCapture files;
  WelchReese m = Stiff_Clay_Layer(kStfClyAWType, kSI, 2000, 110, 0.005);
  g_Options.b_Loading_Cyclic = m.cyclic = true;
  // 10.7 cycles is printed below as 11.
  g_Options.rd_Number_of_Cycles = m.cycles = 10.7;
  Set_Printed_Depths({3.048});
  Compute_PY_Printed_Curves();
  const TextLines report = files.Report();
  // Pins the block, the 17 rows and three further lines.
  ASSERT_EQ(report.size(), 26u + 17 + 3);
  EXPECT_EQ(report[2], "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water");
  EXPECT_EQ(report[13], Value("Undrained cohesion", "      95.761", "kPa"));
  EXPECT_EQ(report[14], Value("Average effective unit weight", "    17.27962", "kN/m3"));
  // The same soil as the US test: 2016.667 lb/in is 353.172 kN/m.
  EXPECT_EQ(report[18], Value("Pu", "     353.172", "kN/m"));
  EXPECT_EQ(report[19], Value("y50", "     0.00762", "m"));
  // The number of cycles in F12.0, rounded.
  EXPECT_EQ(report[22], Value("Number of cycles of loading", "         11.", "cycles"));
  Expect_Printed_Points(files.Plot(), Printed_Deflections(m), [&](double v) { return m.p(3.048, v); },
                        "): y(m),  p(kN/m),  for stiff clay w/o water");
}

TEST(StiffClayNoWater, PrintedEquivalentDepthIsTheTrueDepthWhereTheFlowResistanceGoverns) {
  // Two layers, the lower one's equivalent top 5 ft above its true top. At 15 ft the
  // wedge governs and the equivalent depth (10 ft) is printed; at 45 ft the flow
  // resistance governs and the true depth is printed.
  RunFileCapture files;
  Set_Soil_Layers({{kStfClyAWType, 0, 120}, {kStfClyAWType, 120, 600}});
  Lay_Out_Soil_Pile(50, 600, 24, 24);
  for (int32_t c = 1; c <= 2; ++c) {
    Set_Cohesion(c, 2000 / 144.0, 2000 / 144.0);
    Set_Unit_Weight(c, 110 / 1728.0, 110 / 1728.0);
    Set_Epsilon_50(c, 0.005, 0.005);
  }
  // The second layer truly starts at 120 in; its equivalent top at 60 in lies 5 ft higher.
  g_Layers.rd_Equiv_Top_Depth(2) = 60;
  Set_Printed_Depths({180, 540});
  Compute_PY_Printed_Curves();
  const TextLines report = files.Report();
  // Each curve's block in this run takes 44 lines, so the second block's lines sit that far past
  // the first's.
  const std::size_t block = 27 + 17;
  ASSERT_GT(report.size(), block + 18);
  EXPECT_EQ(report[8], Value("Equiv. depth of p-y curve below ground surface", "      10.000", "ft"));
  EXPECT_EQ(report[block + 8], Value("Equiv. depth of p-y curve below ground surface", "      45.000", "ft"));
  EXPECT_EQ(report[block + 18], Value("Pct", "    5158.333", "lb/in"));  // with the equivalent depth, 40 ft
}

TEST(StiffClayNoWater, PrintedCurvesOfTheInitialModulusForm) {
  for (bool cyclic : {false, true}) {
    RunFileCapture files;
    WelchReese m = Stiff_Clay_Layer(kStfClyAKType, kUS, 2000, 110, 0.005);
    Set_k(1, 20, 20);
    m.k = 20;
    g_Options.b_Loading_Cyclic = m.cyclic = cyclic;
    // The static count 1 keeps log10 N at 0 in Printed_Deflections.
    g_Options.rd_Number_of_Cycles = m.cycles = cyclic ? 10.7 : 1;
    Set_Printed_Depths({120});
    Compute_PY_Printed_Curves();
    const TextLines head = {
        "",
        "",
        cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
               : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water",
        "with Option of Defining Initial k",
        "",
        Value("Soil Layer Number", "           1"),
        Value("Depth of top of Layer 1 below pile head", "       0.000", "ft"),
        Value("Depth of p-y curve below pile head", "      10.000", "ft"),
        Value("Depth of p-y curve below ground surface", "      10.000", "ft"),
        Value(cyclic ? "Equivalent Depth of p-y curve" : "Equivalent depth of p-y curve", "      10.000", "ft"),
        Value("Pile diameter", "      24.000", "in"),
        Value("Undrained cohesion", "    2000.000", "psf"),
        Value(cyclic ? "Average Eff. Unit Weight" : "Average eff. unit weight", "     110.000", "pcf"),
        Value(cyclic ? "kpy" : "k_py", "         20.", "pci"),
        Value(cyclic ? "Epsilon-50" : "Epsilon_50", "     0.00500"),
        Value("Pct", "    2016.667", "lb/in"),
        Value("Pcd", "    3000.000", "lb/in"),
        Value("Pu", "    2016.667", "lb/in"),
        Value("y50", "       0.300", "in"),
        Value("p-multiplier", "     1.00000"),
        Value("y-multiplier", "     1.00000"),
    };
    TextLines expected = head;
    // This form prints 10. for 10.7 cycles where the limiting-modulus form prints 11.
    if (cyclic) expected.push_back(Value("Number of Cycles of Loading", "         10.", "cycles"));
    Expect_Printed_Block(files.Report(), Joined(expected, Table_Heading(true)));
    const TextLines plot = files.Plot();
    ASSERT_FALSE(plot.empty());
    // Only the label after the data columns is compared; the point values are checked below.
    EXPECT_EQ(plot[0].substr(104),
              "Line 7:  Stiff clay w/o free water with k p-y curve depth (in), no. p-y points on curve no. 1");
    Expect_Printed_Points(plot, Printed_Deflections(m), [&](double v) { return m.p(120, v); },
                          "): y(in), p(lb/in), for stiff clay w/o water with k");
  }
}

}  // namespace
}  // namespace tarno
