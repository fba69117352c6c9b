#include "soil/py_site.h"

#include <gtest/gtest.h>

#include "model/lrfd_node_loads.h"

#include "model/lrfd.h"

#include <cmath>
#include <limits>

#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/pile_node.h"
#include "model/pile_property_points.h"
#include "model/py_state.h"
#include "model/run_state.h"
#include "model/soil_layer.h"
#include "model/soil_side.h"
#include "pile/distributed_loads.h"
#include "soil/py_slope.h"
#include "soil/soil_harness.h"
#include "support/error_blocks.h"

namespace tarno {
namespace {

using namespace test;

constexpr double kDegree = 3.141592653589793 / 180;

// Three layers on a vertical pile 300 in long with 31 nodes and a diameter from 20 in at
// the head to 26 in at the tip.
void Three_Layers() {
  Set_Soil_Layers({{kSandType, 0, 100}, {kSoftClayType, 100, 200}, {kSoftClayType, 200, 300}});
  Lay_Out_Soil_Pile(30, 300, 20, 26);
}

TEST(PYSite, DepthsPileMultipliersAndTheCurvesDeflection) {
  Three_Layers();
  g_Nodes.rd_Node_Deflection(16) = -0.3;
  g_Nodes.rd_SoilMove_AtNode(16) = 0.1;
  Set_Uniform_Multipliers(0.8, 2);
  PYSite s;
  ASSERT_TRUE(Begin_PY_Site(kPYElastSG, 2, 16, s));
  EXPECT_EQ(s.x, 150.0);
  EXPECT_EQ(s.xv, 150.0);
  EXPECT_EQ(s.z, 150.0);
  EXPECT_DOUBLE_EQ(s.b, 23.0);
  EXPECT_DOUBLE_EQ(g_PYWork.rd_PY_Diameter, 23.0);
  EXPECT_EQ(s.pmult, 0.8);
  EXPECT_EQ(s.ymult, 2.0);
  EXPECT_EQ(s.yd, -0.3);
  EXPECT_EQ(s.ys, 0.0);  // soil movement off
  EXPECT_DOUBLE_EQ(s.y, 0.15);
  g_Options.b_UseSoilMovement_All = true;
  ASSERT_TRUE(Begin_PY_Site(kPYElastSG, 2, 16, s));
  EXPECT_EQ(s.ys, 0.1);
  EXPECT_DOUBLE_EQ(s.y, 0.2);
  EXPECT_EQ(s.yd, -0.3);  // the direction deflection keeps the node's own
  EXPECT_DOUBLE_EQ(PY_Deflection_Without_Movement(s), 0.15);
}

TEST(PYSite, PrintModeTakesTheSlotDepthsAndTheInterpolatedDeflection) {
  Three_Layers();
  for (int32_t k = 1; k <= 31; ++k) g_Nodes.rd_Node_Deflection(k) = 0.01 * k;
  Set_Printed_Depths({15, 155});
  PYSite s;
  ASSERT_TRUE(Begin_PY_Site(kPYSoftClay, 2, 2, s));
  EXPECT_TRUE(s.print);
  EXPECT_EQ(s.x, 155.0);
  EXPECT_EQ(s.xv, 155.0);
  EXPECT_DOUBLE_EQ(s.yd, 0.165);  // between nodes 16 (150) and 17 (160)
  EXPECT_EQ(s.y, 0.0);
  EXPECT_DOUBLE_EQ(fn_Deflection_at_Vertical_Depth(-5), 0.01);
  EXPECT_DOUBLE_EQ(fn_Deflection_at_Vertical_Depth(300), 0.31);
  EXPECT_DOUBLE_EQ(fn_Deflection_at_Vertical_Depth(310), 0.31);
}

// Under a batter every value of the soil side is read at the vertical depth, the one that
// chose the layer, and the pile's own values along the pile: at 60 degrees node 16 lies
// 150 in along the pile and 75 in below the head. The multipliers run from 0.2 and 1 at
// the head to 0.8 and 2 at 300 in, the friction angle of layer 1 from 30 to 40 degrees,
// the distributed load from 0 to 300 over the pile (the value at the depth), the pile's
// diameter from 20 to 26 in.
TEST(PYSite, UnderABatterTheSoilSideIsReadAtTheVerticalDepthAndThePileAlongIt) {
  Three_Layers();
  Set_Friction_Angle(1, 30, 40);
  rd_Pile_Batter = 60 * kDegree;
  g_Nodes.rd_Node_Depth_Vertical(16) = 75;
  Set_Multiplier_Rows({{0, 0.2, 1}, {300, 0.8, 2}});
  g_DistLoads.Clear();
  g_DistLoads.i_DistLoad_Num_Points(0) = 2;
  g_DistLoads.rd_DistLoad_Depth(2, 0) = g_DistLoads.rd_DistLoad_Value(2, 0) = 300;
  g_Options.b_UseDistributedLoading_One = g_Options.b_UseSoilMovement_One = true;
  g_Nodes.rd_SoilMove_AtNode(16) = 0.25;
  i_DistLoad_Profile = 0;

  PYSite s;
  ASSERT_TRUE(Begin_PY_Site(kPYElastSG, 1, 16, s));
  EXPECT_EQ(s.x, 150.0);
  EXPECT_EQ(s.xv, 75.0);
  EXPECT_EQ(s.z, 75.0);
  EXPECT_DOUBLE_EQ(s.b, 23.0);  // the pile at 150 in
  EXPECT_DOUBLE_EQ(s.pmult, 0.35);
  EXPECT_DOUBLE_EQ(s.ymult, 1.25);
  EXPECT_DOUBLE_EQ(Soil_Property_at_Site(s, SiteProperty::Phi), 37.5);
  Store_PY_Spring(s, 40);
  EXPECT_DOUBLE_EQ(g_Nodes.rd_Node_Load_Term(16), 40 * 0.25 + 150);  // the load at 150 in

  // A printed curve at 75 in is the soil's at 75 in beside the pile where it reaches it.
  Set_Printed_Depths({75});
  ASSERT_TRUE(Begin_PY_Site(kPYElastSG, 1, 1, s));
  EXPECT_EQ(s.xv, 75.0);
  EXPECT_DOUBLE_EQ(s.x, 150.0);
  EXPECT_DOUBLE_EQ(s.b, 23.0);
  EXPECT_DOUBLE_EQ(s.pmult, 0.35);
  EXPECT_DOUBLE_EQ(Soil_Property_at_Site(s, SiteProperty::Phi), 37.5);
  g_DistLoads.Clear();
  rd_Pile_Batter = 0;
}

TEST(PYSite, ANonPositiveYMultiplierIsInputError93) {
  RunFileCapture files;
  Three_Layers();
  Set_Uniform_Multipliers(1, 0);
  PYSite s;
  EXPECT_FALSE(Begin_PY_Site(kPYElastSG, 2, 16, s));
  EXPECT_EQ(i_Error_Number, 193);
  // The sentence is too long for one line: it is broken after its subject.
  const auto blocks = test::Error_Blocks(files.Report());
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0], (std::vector<std::string>{
                           "**** Input Data Error No. 93 ****", "",
                           "Problem:  The y-multiplier at the depth 150.000000 below the pile head",
                           "          is 0.0000.", "          The p-y curves divide their deflections by it.",
                           "Solution: Give y-multipliers greater than zero in the p- and y-multiplier table."}));
  test::Expect_Within_Report_Width(blocks[0]);
}

TEST(PYSite, AnIndexOutsideTheNodesIsAnInternalError) {
  RunFileCapture files;
  Three_Layers();
  PYSite s;
  EXPECT_FALSE(Begin_PY_Site(kPYElastSG, 3, 32, s));
  EXPECT_EQ(i_Error_Number, 208);
}

TEST(EquivalentDepth, ByLayerRockAboveAndLayersAboveThePileHead) {
  Three_Layers();
  SoilLayers& l = g_Layers;
  EXPECT_EQ(fn_PY_Equivalent_Depth(1, 50, 50), 50.0);
  l.rd_Equiv_Top_Depth(2) = 80;
  EXPECT_EQ(fn_PY_Equivalent_Depth(2, 150, 150), 130.0);
  i_Num_Rock_Layers_Above = 1;
  EXPECT_EQ(fn_PY_Equivalent_Depth(2, 150, 150), 150.0);
  i_Num_Rock_Layers_Above = 0;
  l.XLayerBottom(2) = -1;  // the second layer ends above the pile head
  EXPECT_EQ(fn_PY_Equivalent_Depth(2, 150, 150), 150.0);
  EXPECT_EQ(fn_PY_Equivalent_Depth(3, 250, 250), 250.0);
}

TEST(EquivalentDepth, OnlyTheModelsThatUseItBelowARaisedGround) {
  Set_Soil_Layers({{kSandType, 12, 100}, {kSoftClayType, 100, 300}});
  Lay_Out_Soil_Pile(30, 300, 24, 24);
  PYSite s;
  g_Layers.rd_Equiv_Top_Depth(2) = 88;  // the true depth of the top below the ground
  ASSERT_TRUE(Begin_PY_Site(kPYSoftClay, 2, 16, s));
  EXPECT_EQ(s.z, 138.0);
  EXPECT_EQ(s.ze, 138.0);
  g_Layers.rd_Equiv_Top_Depth(2) = 40;
  ASSERT_TRUE(Begin_PY_Site(kPYSoftClay, 2, 16, s));
  EXPECT_EQ(s.ze, 90.0);
  ASSERT_TRUE(Begin_PY_Site(kPYLiqSand, 2, 16, s));
  EXPECT_EQ(s.ze, 138.0);
}

// ---------------------------------------------------------------------------------------
// Secant modulus and the small-deflection rules.

double Curve(double y) { return 3 * y + y * y; }

TEST(SecantModulus, GeneralRuleAndEachSmallDeflectionRule) {
  using Test = SmallDeflectionRule::Test;
  using M = SmallDeflectionRule::Multipliers;
  PYSite s;
  s.pmult = 0.5;
  s.ymult = 2;
  s.y = 0.4;
  const double secant = 0.5 * Curve(0.4) / (2 * 0.4);
  EXPECT_DOUBLE_EQ(PY_Secant_Modulus(Curve, s, {}).es, secant);
  EXPECT_FALSE(PY_Secant_Modulus(Curve, s, {}).small);
  EXPECT_DOUBLE_EQ(PY_Secant_Modulus(Curve, s, {Test::Below, 0.4, 99, M::None}).es, secant);  // not below
  EXPECT_EQ(PY_Secant_Modulus(Curve, s, {Test::Below, 0.5, 99, M::None}).es, 99.0);
  EXPECT_TRUE(PY_Secant_Modulus(Curve, s, {Test::Below, 0.5, 99, M::None}).small);
  EXPECT_EQ(PY_Secant_Modulus(Curve, s, {Test::Below, 0.5, 99, M::YOnly}).es, 49.5);
  EXPECT_EQ(PY_Secant_Modulus(Curve, s, {Test::Below, 0.5, 99, M::PandY}).es, 24.75);
  EXPECT_EQ(PY_Secant_Modulus(Curve, s, {Test::Always, 0, 8, M::PandY}).es, 2.0);
  EXPECT_DOUBLE_EQ(PY_Secant_Modulus(Curve, s, {Test::ExactZero, 0, 99, M::None}).es, secant);
  // A limit that is not a number falls to the secant.
  EXPECT_DOUBLE_EQ(PY_Secant_Modulus(Curve, s, {Test::Below, std::nan(""), 99, M::None}).es, secant);
  s.y = 0;
  EXPECT_EQ(PY_Secant_Modulus(Curve, s, {Test::ExactZero, 0, 0, M::None}).es, 0.0);
  EXPECT_TRUE(std::isnan(PY_Secant_Modulus(Curve, s, {}).es));  // 0/0 with no rule
}

// ---------------------------------------------------------------------------------------
// Moduli and load terms stored at the nodes.

class StoredSpring : public ::testing::Test {
 protected:
  void SetUp() override {
    Three_Layers();
    g_Nodes.rd_Node_Load_Term.fill(-1.0);
    g_Nodes.rd_SoilMove_AtNode(16) = 0.25;
    // A uniform distributed load of 5 along the whole pile.
    g_DistLoads.Clear();
    g_DistLoads.i_DistLoad_Num_Points(0) = 2;
    g_DistLoads.rd_DistLoad_Depth(1, 0) = 0;
    g_DistLoads.rd_DistLoad_Depth(2, 0) = 300;
    g_DistLoads.rd_DistLoad_Value(1, 0) = g_DistLoads.rd_DistLoad_Value(2, 0) = 5;
  }
  void TearDown() override {
    g_DistLoads.Clear();
  }
  static PYSite Site(PYModel model) {
    PYSite s;
    EXPECT_TRUE(Begin_PY_Site(model, 2, 16, s));
    return s;
  }
};

TEST_F(StoredSpring, WithoutSoilMovementTheLoadTermStays) {
  Store_PY_Spring(Site(kPYSand), 40);
  EXPECT_EQ(g_Nodes.rd_Node_Es(16), 40.0);
  EXPECT_EQ(g_Nodes.rd_Node_Load_Term(16), -1.0);
}

TEST_F(StoredSpring, WithSoilMovementModulusTimesMovementPlusTheDistributedLoad) {
  g_Options.b_UseSoilMovement_One = true;
  g_Options.b_UseDistributedLoading_One = true;  // profile 0 acts only while its option is on
  Store_PY_Spring(Site(kPYSand), 40);
  EXPECT_DOUBLE_EQ(g_Nodes.rd_Node_Load_Term(16), 40 * 0.25 + 5);
  // The four models without a load term leave it.
  for (PYModel m : {kPYVuggyLS, kPYMassRock, kPYKSLoess, kPYPiedmont}) {
    g_Nodes.rd_Node_Load_Term(16) = -1.0;
    Store_PY_Spring(Site(m), 40);
    EXPECT_EQ(g_Nodes.rd_Node_Load_Term(16), -1.0) << m;
  }
}

TEST_F(StoredSpring, LRFDRunsAddTheFactoredNodalLoad) {
  g_Options.b_UseSoilMovement_All = true;
  g_Options.b_UseLRFD = true;
  i_Current_Load_Case = 3;
  g_LrfdCombinations.rd_LRFD_Load_Factor(1, 3) = 1.25;  // dead
  g_LrfdCombinations.rd_LRFD_Load_Factor(5, 3) = 0.5;   // wind
  g_LrfdNodeLoads.rd_LRFD_Node_Dist_Load(16, 1) = 80.0;
  g_LrfdNodeLoads.rd_LRFD_Node_Dist_Load(16, 5) = 32.0;
  Store_PY_Spring(Site(kPYElastSG), 40);
  EXPECT_DOUBLE_EQ(g_Nodes.rd_Node_Load_Term(16), 40 * 0.25 + 1.25 * 80 + 0.5 * 32);
  g_Options.b_UseLRFD = false;
}

TEST_F(StoredSpring, PrintModeStoresNothing) {
  g_Options.b_UseSoilMovement_One = true;
  Set_Printed_Depths({150});
  PYSite s;
  ASSERT_TRUE(Begin_PY_Site(kPYSand, 2, 1, s));
  g_Nodes.rd_Node_Es(1) = 7;
  Store_PY_Spring(s, 40);
  EXPECT_EQ(g_Nodes.rd_Node_Es(1), 7.0);
  EXPECT_EQ(g_Nodes.rd_Node_Load_Term(1), -1.0);
}

TEST(NumberOfCycles, TheFourCorrections) {
  const struct {
    CycleCorrection rule;
    double before;
    double after;
  } cases[] = {
      {CycleCorrection::ExactZeroToOne, 0, 1},      {CycleCorrection::ExactZeroToOne, 0.5, 0.5},
      {CycleCorrection::ExactZeroToOne, -2, -2},    {CycleCorrection::NonPositiveToOne, 0, 1},
      {CycleCorrection::NonPositiveToOne, -2, 1},   {CycleCorrection::NonPositiveToOne, 0.5, 0.5},
      {CycleCorrection::BelowOneToOne, 0.5, 1},     {CycleCorrection::BelowOneToOne, 1, 1},
      {CycleCorrection::BelowOneToOne, 10, 10},
  };
  for (const auto& t : cases) {
    g_Options.rd_Number_of_Cycles = t.before;
    Correct_Number_of_Cycles(t.rule);
    EXPECT_EQ(g_Options.rd_Number_of_Cycles, t.after) << t.before;
  }
  g_Options.rd_Number_of_Cycles = 0;
}

// ---------------------------------------------------------------------------------------
// Sloping ground.

TEST(SlopingGround, RulesAAndBByTheSideOfTheDeflection) {
  Set_Soil_Layers({{kSoftClayType, 0, 300}});
  const double k = 0.70710678119;
  const double t = 10 * kDegree;
  const double f1 = 1 / (1 + std::tan(t));
  const double f2 = std::cos(t) * k / std::cos(t + 0.7853981633974483);
  EXPECT_NEAR(f1, 0.850, 5e-4);
  EXPECT_NEAR(f2, 1.214, 5e-4);
  const struct {
    double slope;
    double yd;
    double a;
    double b;
  } cases[] = {
      {+t, 1, f1, f1},        {+t, -1, f2, f2},   {+t, 0, 1, f2},  {+t, 1e-20, 1, 1}, {+t, -1e-20, 1, f2},
      {-t, 1, f2, f2},        {-t, -1, f1, f1},   {-t, 0, 1, f1},
  };
  PYSite s;
  for (const auto& c : cases) {
    rd_Effective_Slope = c.slope;
    s.yd = c.yd;
    const SlopeFactors a = Sloping_Ground_Factors(SlopeRule::A, k, s);
    const SlopeFactors b = Sloping_Ground_Factors(SlopeRule::B, k, s);
    EXPECT_TRUE(a.sloped);
    EXPECT_DOUBLE_EQ(a.factor(), c.a) << c.slope << " " << c.yd;
    EXPECT_DOUBLE_EQ(b.factor(), c.b) << c.slope << " " << c.yd;
    EXPECT_DOUBLE_EQ(a.positive, c.slope > 0 ? f1 : f2);
    EXPECT_DOUBLE_EQ(a.negative, c.slope > 0 ? f2 : f1);
  }
  // Print mode takes the positive-y factor under both rules.
  rd_Effective_Slope = +t;
  s.print = true;
  s.yd = -1;
  EXPECT_DOUBLE_EQ(Sloping_Ground_Factors(SlopeRule::A, k, s).factor(), f1);
  EXPECT_DOUBLE_EQ(Sloping_Ground_Factors(SlopeRule::B, k, s).factor(), f1);
  // Level ground: no factor, both printed as 1.
  rd_Effective_Slope = 0;
  const SlopeFactors level = Sloping_Ground_Factors(SlopeRule::A, k, s);
  EXPECT_FALSE(level.sloped);
  EXPECT_EQ(level.factor(), 1.0);
  EXPECT_NEAR(level.positive, 1.0, 1e-10);
  EXPECT_NEAR(level.negative, 1.0, 1e-10);
}

class ReeseWedge : public ::testing::Test {
 protected:
  void SetUp() override { Set_Soil_Layers({{kSandType, 0, 300}}); }
  void TearDown() override { rd_Effective_Slope = 0; }
  // Reese sand, phi 35 degrees, 60 pcf, b 24 in, z = H = 120 in.
  static WedgeSoil Soil() {
    WedgeSoil w;
    w.gamma = 60.0 / 1728;
    w.z = w.h = 120;
    w.b = 24;
    w.phi = 35 * kDegree;
    w.k0 = 0.4;
    w.ka_wedge = Level_Ka();
    return w;
  }
  static double Level_Ka() { return std::pow(std::tan(0.7853981633974483 - 17.5 * kDegree), 2); }
  // The sloped wedge written out for a given D.
  static double Sloped_Pst(double d) {
    const WedgeSoil w = Soil();
    const double alpha = w.phi / 2, beta = 0.7853981633974483 + w.phi / 2;
    const double t = std::tan(rd_Effective_Slope < 0 ? -rd_Effective_Slope : rd_Effective_Slope) * std::tan(beta);
    const double s = t / d, f = 4 * s * s * s - 3 * s * s + 1;
    return w.gamma * w.z *
           (f * w.k0 * w.h * std::tan(w.phi) * std::sin(beta) / (std::tan(beta - w.phi) * std::cos(alpha)) +
            (std::tan(beta) / std::tan(beta - w.phi)) * (w.b / d + w.h * std::tan(beta) * std::tan(alpha) / (d * d)) +
            f * w.k0 * w.h * std::tan(beta) * (std::tan(w.phi) * std::sin(beta) - std::tan(alpha)) - w.ka_wedge * w.b);
  }
  static double T() { return std::tan(std::fabs(rd_Effective_Slope)) * std::tan(0.7853981633974483 + 17.5 * kDegree); }
};

TEST_F(ReeseWedge, LevelGroundWedgeAndFlowOfTheReferenceSand) {
  const double psd = Reese_Flow_Resistance(60.0 / 1728, 120, 24, 35 * kDegree, 0.4, Level_Ka());
  EXPECT_NEAR(psd, 5379.345, 1e-3);
  for (WedgeVariant v : {WedgeVariant::Sand, WedgeVariant::APISand, WedgeVariant::CementedSilt}) {
    const WedgeResistance r = Reese_Wedge_Resistance(v, Soil(), 0.3, psd);
    EXPECT_NEAR(r.pst, 1827.142, 1e-3);
    EXPECT_FALSE(r.sloped);
  }
  EXPECT_EQ(Sloped_Active_Coefficient(35 * kDegree, 0.27), 0.27);
}

TEST_F(ReeseWedge, SlopedWedgeByVariantSideAndGate) {
  rd_Effective_Slope = 10 * kDegree;
  const double psd = 1e9;
  const WedgeSoil w = Soil();
  // Same side: D = 1 + T; the other side: D = 1 - T.
  EXPECT_NEAR(Reese_Wedge_Resistance(WedgeVariant::Sand, w, 0.5, psd).pst, Sloped_Pst(1 + T()), 1e-9);
  EXPECT_NEAR(Reese_Wedge_Resistance(WedgeVariant::Sand, w, -0.5, psd).pst, Sloped_Pst(1 - T()), 1e-9);
  // A zero deflection: negative for sand and cemented silt, positive for API sand.
  EXPECT_DOUBLE_EQ(Reese_Wedge_Resistance(WedgeVariant::Sand, w, 0, psd).d, 1 - T());
  EXPECT_DOUBLE_EQ(Reese_Wedge_Resistance(WedgeVariant::APISand, w, 0, psd).d, 1 + T());
  EXPECT_DOUBLE_EQ(Reese_Wedge_Resistance(WedgeVariant::CementedSilt, w, 0, psd).d, 1 - T());
  EXPECT_DOUBLE_EQ(Reese_Wedge_Resistance(WedgeVariant::APISand, w, -2e-14, psd).d, 1 - T());
  EXPECT_EQ(Reese_Wedge_Resistance(WedgeVariant::CementedSilt, w, 1e-14, psd).d, 1.0);
  // On a negative slope a negative deflection is on the same side.
  rd_Effective_Slope = -10 * kDegree;
  EXPECT_DOUBLE_EQ(Reese_Wedge_Resistance(WedgeVariant::Sand, w, -0.5, psd).d, 1 + T());
  // Each variant's gate on the slope.
  rd_Effective_Slope = 1e-12;
  EXPECT_TRUE(Reese_Wedge_Resistance(WedgeVariant::Sand, w, 1, psd).sloped);
  EXPECT_FALSE(Reese_Wedge_Resistance(WedgeVariant::APISand, w, 1, psd).sloped);
  EXPECT_TRUE(Reese_Wedge_Resistance(WedgeVariant::CementedSilt, w, 1, psd).sloped);
  rd_Effective_Slope = 1e-18;
  EXPECT_FALSE(Reese_Wedge_Resistance(WedgeVariant::Sand, w, 1, psd).sloped);
  EXPECT_TRUE(Reese_Wedge_Resistance(WedgeVariant::CementedSilt, w, 1, psd).sloped);
}

TEST_F(ReeseWedge, SteepSlopeOnTheOtherSideFallsToTheFlowResistance) {
  rd_Effective_Slope = 30 * kDegree;
  ASSERT_LT(1 - T(), 0.0);
  for (WedgeVariant v : {WedgeVariant::Sand, WedgeVariant::APISand, WedgeVariant::CementedSilt})
    EXPECT_EQ(Reese_Wedge_Resistance(v, Soil(), -1, 5379.345).pst, 5379.345);
  const double ct = std::cos(30 * kDegree), r = std::sqrt(ct * ct - std::pow(std::cos(35 * kDegree), 2));
  EXPECT_DOUBLE_EQ(Sloped_Active_Coefficient(35 * kDegree, 0.27), ct * (ct - r) / (ct + r));
}

}  // namespace
}  // namespace tarno
