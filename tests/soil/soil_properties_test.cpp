/*
 * Exercises the depth lookups for soil properties: undrained strength, rock strength, friction
 * angle, ε50, J, and the averages of unit weight and cohesion from the ground surface. Each test
 * builds layers and property points through the soil harness. It opens a RunFileCapture before
 * calling the function, so error output lands in its files. It then checks the returned value, the
 * global i_Error_Number, the b_AtNode flag and, for errors, the exact report and message lines.
 * Harness globals persist between calls, so each case rebuilds them with Set_Soil_Layers or
 * Two_Layers.
 */
#include "soil/soil_properties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/angles.h"
#include "core/units.h"
#include "core/vertical_depth.h"
#include "model/analysis_options.h"
#include "model/pile_node.h"
#include "model/pile_section.h"
#include "model/py_state.h"
#include "model/run_state.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "model/soil_side.h"
#include "soil/soil_harness.h"
#include "support/error_blocks.h"

namespace tarno {
namespace {

using test::LayerSpec;
using Lines = std::vector<std::string>;

// The lines from the first one equal to `first` to the end.
Lines From(const Lines& lines, const std::string& first) {
  // When no line matches, an empty list comes back, so a missing block fails the comparison that
  // follows.
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == first) return Lines(lines.begin() + static_cast<long>(i), lines.end());
  return {};
}

// Two layers meeting at 120 in on a pile 360 in long (so the interface is not the tip).
void Two_Layers(int32_t upper, int32_t lower) {
  // Points 1–4 sit at 0, 120, 120 and 240. The pile length then overrides the 240 set here. The
  // increment length is set because Set_Soil_Layers leaves it unchanged.
  test::Set_Soil_Layers({{upper, 0, 120}, {lower, 120, 240}});
  g_Pile.rd_Pile_Length = 360;
  g_Nodes.rd_Increment_Length = 3.6;
}

// ---------------------------------------------------------------------------------------
// Strength at an interface: the rule of the two layers' kinds.

struct InterfaceCase {
  // Becomes the suffix of each instantiated test's name.
  const char* name;
  int32_t upper;
  int32_t lower;
  double vu;  // the upper layer's value at its bottom
  double vl;  // the lower layer's value at its top
  double expected;
  // When true, the lookup is expected to set error 230 and return 0.
  bool no_common_strength;
};

class StrengthAtInterface : public ::testing::TestWithParam<InterfaceCase> {};

TEST_P(StrengthAtInterface, FollowsTheKindsOfTheTwoLayers) {
  const InterfaceCase& t = GetParam();
  test::RunFileCapture files;
  Two_Layers(t.upper, t.lower);
  // Only the two points meeting at 120 decide the case: point 2 gets vu and point 3 gets vl.
  // Points 1 and 4 only fill out the layers.
  test::Set_Cohesion(1, 1, t.vu);
  test::Set_Cohesion(2, t.vl, 3);
  // 120 is an interface between layers of the two given kinds, so b_AtNode is expected set
  // whichever rule applies.
  const double c = fn_Cu_at_Depth_X(120);
  EXPECT_TRUE(b_AtNode);
  if (t.no_common_strength) {
    EXPECT_EQ(i_Error_Number, 230);
    EXPECT_EQ(c, 0.0);
  } else {
    EXPECT_EQ(i_Error_Number, 0);
    EXPECT_DOUBLE_EQ(c, t.expected);
  }
}

using namespace test;
// Worked rules. Soft clay 4 over stiff clay 6 gives the mean 5. Clay 100 and rock 1000 give 100 +
// 1000/2 = 600 in either order. Rock 1000 over rock 2000 gives 1500. Cemented silt is classed by
// the cohesion at its top: 5 makes it cohesive and its value is taken, while 0 leaves it like sand
// and the pair has no common strength.
INSTANTIATE_TEST_SUITE_P(
    Table, StrengthAtInterface,
    ::testing::Values(
        InterfaceCase{"SoftOverStiffClayMean", kSoftClayType, kStfClyBWType, 4, 6, 5, false},
        InterfaceCase{"ClayOverSandTakesClay", kSoftClayType, kSandType, 4, 0, 4, false},
        InterfaceCase{"SandOverClayTakesClay", kSandType, kSoftClayType, 0, 6, 6, false},
        InterfaceCase{"ClayOverRockIsClayPlusHalfRock", kSoftClayType, kWeakRockType, 100, 1000, 600, false},
        InterfaceCase{"RockOverClayIsClayPlusHalfRock", kWeakRockType, kSoftClyJType, 1000, 100, 600, false},
        InterfaceCase{"RockOverRockMean", kVuggyLSType, kWeakRockType, 1000, 2000, 1500, false},
        InterfaceCase{"RockOverSandTakesRock", kMassRockType, kAPISandType, 900, 0, 900, false},
        InterfaceCase{"ClayOverUserTakesClay", kStfClyAWType, kUserPYType, 4, 9, 4, false},
        InterfaceCase{"ClayOverElasticTakesClay", kStfClyAKType, kElastSGType, 4, 9, 4, false},
        InterfaceCase{"RockOverUserTakesRock", kWeakRockType, kUserPYType, 700, 9, 700, false},
        InterfaceCase{"UserOverClayTakesClay", kUserPYType, kSoftClayType, 9, 4, 4, false},
        InterfaceCase{"ElasticOverRockTakesRock", kElastSGType, kWeakRockType, 9, 700, 700, false},
        InterfaceCase{"SandOverRockTakesRock", kLiqSandType, kWeakRockType, 0, 700, 700, false},
        InterfaceCase{"SandOverSand", kSandType, kAPISandType, 1, 2, 0, true},
        InterfaceCase{"SandOverUser", kKSLoessType, kUserPYType, 1, 2, 0, true},
        InterfaceCase{"UserOverSand", kUserPYType, kSandType, 1, 2, 0, true},
        InterfaceCase{"UserOverUser", kUserPYType, kUserPYType, 1, 2, 0, true},
        InterfaceCase{"ElasticOverElastic", kElastSGType, kElastSGType, 1, 2, 0, true},
        InterfaceCase{"CementedSiltWithCohesionIsCohesive", kSandType, kCemSiltType, 0, 5, 5, false},
        InterfaceCase{"CementedSiltWithoutCohesionIsCohesionless", kSandType, kCemSiltType, 0, 0, 0, true},
        // A kind without a strength rule defers to the classified layer on the other side.
        InterfaceCase{"ClayOverHybridSandTakesClay", kSoftClayType, kHyLiqSndType, 4, 0, 4, false},
        InterfaceCase{"PiedmontOverClayTakesClay", kPiedmontType, kStfClyBWType, 0, 6, 6, false},
        InterfaceCase{"FrozenOverRockTakesRock", kFrzSoilType, kWeakRockType, 0, 800, 800, false},
        InterfaceCase{"TwoUnclassedLayers", kPiedmontType, kHyLiqSndType, 1, 2, 0, true}),
    [](const ::testing::TestParamInfo<InterfaceCase>& info) { return std::string(info.param.name); });

// The tip takes the value of its own layer whatever the kinds (two sands have no common
// strength): the upper layer's where the tip, at its vertical depth, ends it (within the
// last place), the lower layer's where it lies below the interface within the tolerance.
TEST(StrengthAtInterface, AtThePileTipTakesTheValueOfTheTipsLayerWhateverTheKinds) {
  // The pile length is tip/cos(batter), so the tip's vertical depth is the given tip. At 30
  // degrees, a tip at 120 needs a length of about 138.56.
  const struct {
    const char* what;
    double batter_degrees, tip;
    double expected;
  } cases[] = {
      {"the tip on the interface", 0, 120, 7},
      {"a tip battered 30 degrees whose vertical depth is the interface's", 30, 120, 7},
      {"a tip battered -30 degrees", -30, 120, 7},
      {"a tip half a micro-inch above the interface", 30, 120 - 5e-7, 7},
      {"a tip half a micro-inch below the interface, in the lower layer", 30, 120 + 5e-7, 9},
  };
  // Both layers are sand, which at an interface other than the tip gives error 230. Here each case
  // expects no error and the value of the tip's own layer: 7 is point 2 and 9 is point 3.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::RunFileCapture files;
    Two_Layers(kSandType, kSandType);
    test::Set_Cohesion(1, 1, 7);
    test::Set_Cohesion(2, 9, 3);
    rd_Pile_Batter = Radians(c.batter_degrees);
    g_Pile.rd_Pile_Length = c.tip / std::cos(rd_Pile_Batter);
    EXPECT_EQ(fn_Cu_at_Depth_X(fn_Soil_Depth_of_Site(fn_Pile_Tip_Vertical_Depth())), c.expected);
    EXPECT_EQ(i_Error_Number, 0);
  }
}

TEST(StrengthAtInterface, HalfAMicroInchAboveCountsAsTheInterface) {
  test::RunFileCapture files;
  Two_Layers(kSoftClayType, kStfClyBWType);
  test::Set_Cohesion(1, 2, 4);
  test::Set_Cohesion(2, 6, 6);
  test::Set_Friction_Angle(1, 10, 30);
  test::Set_Friction_Angle(2, 40, 40);
  // A depth 5e-7 above 120 counts as the interface for cohesion, giving the clay mean (4+6)/2 = 5.
  // Friction angle still interpolates inside layer 1: 10 + x·20/120, just under 30.
  const double x = 120 - 5e-7;
  EXPECT_DOUBLE_EQ(fn_Cu_at_Depth_X(x), 5.0);
  EXPECT_TRUE(b_AtNode);
  // The interpolated properties compare exactly: still inside the upper layer.
  EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(x), 10 + (x * 20) / 120);
  EXPECT_LT(fn_Phi_at_Depth_X(x), 30.0);
}

TEST(StrengthAtInterface, RockStrengthClassesCementedSiltByItsCohesion) {
  test::RunFileCapture files;
  Two_Layers(kMassRockType, kCemSiltType);
  g_SoilProfile.rd_HB_qu(2) = 1000;
  g_SoilProfile.rd_HB_qu(3) = 50;
  // The rock's qu is 1000 at point 2 and the silt's is 50 at point 3. Cohesion 5 at the silt's top
  // invokes the mixed rule: 50 + 1000/2 = 550.
  test::Set_Cohesion(2, 5, 5);  // cohesive silt below rock: the mixed rule
  EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(120), (2 * 50 + 1000) * 0.5);
  test::Set_Cohesion(2, 0, 5);  // cohesionless: the rock's value
  EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(120), 1000.0);
  EXPECT_EQ(i_Error_Number, 0);
}

// Two sands meet at 120, which is not the tip because the pile runs on to 360. The printed block
// therefore shows the tip flag F.
TEST(StrengthAtInterface, NoCommonStrengthWritesRuntimeError30) {
  test::RunFileCapture files;
  Two_Layers(kSandType, kSandType);
  fn_Cu_at_Depth_X(120);
  const Lines expected = {
      " ***** Runtime Error No. 30 *****",
      "",
      "Error in fn_c, please report by email to the program's maintainers",
      "",
      " X value for f(c) = 1.20000000E+02",
      " Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4= user input)",
      " Soil type above        = 2",
      " Soil type below        = 2",
      " cohesionless           = 2",
      " cohesive               = 1",
      " JBOT index             = 2 = index number of strength value below depth in question",
      " At tip condition       = F, T = true, F = false",
      " i_SoilLayer_py_Type(JBOT/2)          = 5",
      " i_SoilLayer_py_Type(JBOT/2+1)        = 5",
      "",
      "",
      "Tarno ended prematurely due to runtime error number RUN00024",
  };
  // The size check keeps the reads of report[0] and report[1] in range.
  const Lines report = files.Report();
  ASSERT_GE(report.size(), 2u);
  EXPECT_EQ(report[0], "");
  EXPECT_EQ(report[1], "");
  EXPECT_EQ(Lines(report.begin() + 2, report.end()), expected);
  EXPECT_EQ(i_Error_Number, 230);
}

// Layer 2 given from 120, layer 1 ending at 96 (or a step within the tolerance above it):
// the run begins layer 2 at 96, and its given top is a point inside it. The strength
// there is the point's value, reached from both sides, and the depth is no interface
// for the models' warnings.
TEST(StrengthAtInterface, TheGivenTopOfALayerBelowAGapIsAPointInsideIt) {
  struct Case {
    const char* what;
    double bottom_1;  // the bottom of layer 1; layer 2 is given from 120
    double x;
    double expected;
    bool at_interface;
  };
  const Case cases[] = {
      {"the given top of layer 2", 96, 120, 6, false},
      {"just above it, within the gap", 96, 120 - 2e-6, 4 + 2 * (24 - 2e-6) / 24, false},
      {"the bottom of layer 1, where the two layers meet", 96, 96, 5, true},
      {"layer 1 ending 0.8e-6 above the given top, a depth 0.8e-6 below that top", 120 - 0.8e-6, 120 + 0.8e-6, 6,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::RunFileCapture files;
    // Setting XLayerTop(2) afterwards moves the layer boundary up to bottom_1, while property
    // point 3 stays at 120. The gap is then interpolated from point 2's 4 to point 3's 6.
    test::Set_Soil_Layers({{kSoftClayType, 0, c.bottom_1}, {kSoftClayType, 120, 240}});
    g_Layers.XLayerTop(2) = c.bottom_1;
    g_Pile.rd_Pile_Length = 360;
    test::Set_Cohesion(1, 1, 4);
    test::Set_Cohesion(2, 6, 9);
    // At 96 the layers meet, and the clay mean of 4 and 6 gives 5 with b_AtNode set. At 120 the
    // point value 6 comes back with no interface.
    EXPECT_DOUBLE_EQ(fn_Cu_at_Depth_X(c.x), c.expected);
    EXPECT_EQ(b_AtNode, c.at_interface);
    EXPECT_EQ(i_Error_Number, 0);
  }
}

TEST(StrengthAtInterface, AnInterfaceWithoutItsLayerPairIsInternalError999) {
  test::RunFileCapture files;
  Two_Layers(kSoftClayType, kSoftClayType);
  // The property points meet at 120, the layers do not.
  g_Layers.XLayerBottom(1) = 110;
  g_Layers.XLayerTop(2) = 110;
  // The property points meet at 120, but no layer boundary lies there, so the lookup stops with
  // 999.
  fn_Cu_at_Depth_X(120);
  EXPECT_EQ(i_Error_Number, 999);
  const Lines expected = {
      "Internal error in function C (undrained shear strength)",
      "The layer interface cannot be located",
      "Please contact Volmar for support",
      "",
      "Elevation             = 1.20000000E+02",
      "b_AtInterface         = T",
      "b_InMiddle            = F",
      "b_AtTip               = F",
      "b_AtNode              = T",
      "Layer index above     = 2",
      "Layer index below     = 3",
      "DABS(X-XLayerBottom(KTOP))    = 1.20000000E+02",
      "DABS(X-XLayerTop(KBOT))    = 1.20000000E+02",
      "",
      "",
      "Tarno ended prematurely due to runtime error number RUN00999",
  };
  // From skips whatever the report holds before the block starts.
  EXPECT_EQ(From(files.Report(), expected[0]), expected);
  // The run's record of its error holds the block up to the stop's own lines.
  EXPECT_EQ(From(test::Recorded_Report_Lines(), expected[0]), Lines(expected.begin(), expected.end() - 3));
}

// ---------------------------------------------------------------------------------------
// Strength within a layer, above and below the profile.

TEST(StrengthInLayer, InterpolatesWithinTheLayerAndExtrapolatesAboveIt) {
  test::RunFileCapture files;
  Two_Layers(kSoftClayType, kSoftClayType);
  test::Set_Cohesion(1, 2, 8);
  test::Set_Cohesion(2, 10, 20);
  // Layer 1 rises from 2 to 8 over 120, a slope of 0.05: 3.5 at 30. Above the profile, at −12, the
  // same line gives 1.4. Layer 2 at 180 gives 10 + 60·10/120 = 15.
  EXPECT_DOUBLE_EQ(fn_Cu_at_Depth_X(30), 2 + 30 * 6.0 / 120);
  EXPECT_FALSE(b_AtNode);
  EXPECT_DOUBLE_EQ(fn_Cu_at_Depth_X(180), 10 + 60 * 10.0 / 120);
  EXPECT_DOUBLE_EQ(fn_Cu_at_Depth_X(-12), 2 - 12 * 6.0 / 120);
  EXPECT_EQ(fn_Cu_at_Depth_X(240), 20.0);
  EXPECT_EQ(fn_Cu_at_Depth_X(240 + 9e-7), 20.0);  // within the tolerance of the last point
  EXPECT_EQ(i_Error_Number, 0);
}

// Values too large for their difference to be a number still give the line between
// them; ordinary values give the textbook form exactly.
TEST(StrengthInLayer, ValuesOfExtremeMagnitudeInterpolateWithoutOverflow) {
  test::RunFileCapture files;
  Two_Layers(kSoftClayType, kSoftClayType);
  // Points 1 and 2 hold −1e308 and 1e308, whose difference overflows a double. The lookup at 60
  // still lands near 0, and at 90, three quarters along, it gives 0.5e308.
  test::Set_Cohesion(1, -1e308, 1e308);
  test::Set_Cohesion(2, 10, 20);
  const double mid = fn_Cu_at_Depth_X(60);
  EXPECT_TRUE(std::isfinite(mid));
  EXPECT_NEAR(mid, 0.0, 1e293);
  EXPECT_DOUBLE_EQ(fn_Cu_at_Depth_X(90), 0.5e308);
  // The arguments are the two depths, their two values and the depth sought. (0,120,2,8,30) must
  // equal 3.5 bit for bit, and at the end depth the end value comes back exactly even when the
  // values span ±1e308.
  EXPECT_EQ(fn_Value_Between(0, 120, 2, 8, 30), 2 + (30.0 - 0) * (8.0 - 2) / (120.0 - 0));
  EXPECT_EQ(fn_Value_Between(120, 240, 1e308, -1e308, 240), -1e308);
  EXPECT_EQ(i_Error_Number, 0);
}

TEST(StrengthInLayer, BelowTheProfileIsInputError5) {
  test::RunFileCapture files;
  Two_Layers(kSoftClayType, kSoftClayType);
  // 250 lies 10 below the last cohesion point at 240. The lookup returns 0 and sets the global
  // error to 105, while the printed block is numbered 5.
  EXPECT_EQ(fn_Cu_at_Depth_X(250), 0.0);
  EXPECT_EQ(i_Error_Number, 105);
  const Lines block = {
      "**** Input Data Error No. 5 ****",
      "",
      "An error was detected that is related to an incompatibility between ",
      "the input data defining pile embedment depth and values of shear ",
      "strength of soil versus depth.",
      "",
      "Problem:  The value for a pile station depth is 250.0000 in ",
      "          This depth is below the deepest extent of the input curve for ",
      "          shear strength of soil versus depth at 240.0000 in ",
      "",
      "Solution: Please revise the input data by either extending the ",
      "          maximum depth for shear strength of soil or shorten the ",
      "          pile to be entirely within the defined soil layers.",
      "",
  };
  // The report holds the block, two empty lines and the stop line. The message file holds the
  // block alone.
  Lines report = block;
  report.insert(report.end(), {"", "", "Tarno ended prematurely due to input error number INP00005"});
  EXPECT_EQ(files.Report(), report);
  EXPECT_EQ(files.Messages(), block);
}

TEST(StrengthInLayer, RockStrengthBelowTheProfileUsesTheRockWording) {
  test::RunFileCapture files;
  Two_Layers(kMassRockType, kMassRockType);
  // Only the labels switch to metric. IUNITS stays 1, so the depths print unconverted as 250.0000
  // m and 240.0000 m.
  Set_Unit_Labels(2);
  fn_HB_qu_at_Depth_X(250);
  EXPECT_EQ(i_Error_Number, 105);
  const Lines report = {
      "**** Input Data Error No. 5 ****",
      "",
      "An error was detected that is related to an incompatibility between ",
      "the input data defining pile embedment depth and values of uniaxial ",
      "compressive strength of rock versus depth.",
      "",
      "Problem:  The value for a pile station depth is 250.0000 m  ",
      "This depth is below the deepest extent of the input curve for ",
      "uniaxial compressive strength versus depth at 240.0000 m  ",
      "",
      "Solution:  Please revise the input data by either extending the ",
      "maximum depth for uniaxial compressive strength or shorten the ",
      "pile to be entirely within the defined soil layers.",
      "",
      "",
      "",
      "Tarno ended prematurely due to input error number INP00005",
  };
  // The message file wraps its first lines and words the data differently from the report.
  const Lines messages = {
      "**** Input Data Error No. 5 ****",
      "",
      "An error was detected that is related to an incompatibility ",
      "between the input data defining pile embedment depth and rock ",
      "uniaxial compressive strength values versus depth.",
      "",
      "Problem:  The value for a pile station depth is 250.0000 m  ",
      "This depth is below the deepest extent of the input curve for ",
      "uniaxial compressive strength versus depth at 240.0000 m  ",
      "",
      "Solution:  Please revise the input data by either extending ",
      "the maximum depth for uniaxial compressive strength or shorten the ",
      "pile to be entirely within the defined soil layers.",
      "",
  };
  EXPECT_EQ(files.Report(), report);
  EXPECT_EQ(files.Messages(), messages);
}

TEST(StrengthInLayer, ALayerOfNoThicknessIsInputError60InBothWordings) {
  {
    test::RunFileCapture files;
    // A single layer from 50 to 50 has no depth between its two points, so interpolating at 10
    // fails with 160. The soil wording indents continuation lines and ends the depth with its
    // unit; the rock wording below does neither.
    test::Set_Soil_Layers({{kSoftClayType, 50, 50}});
    fn_Cu_at_Depth_X(10);
    EXPECT_EQ(i_Error_Number, 160);
    const Lines block = {
        "**** Input Data Error No. 60 ****",
        "",
        "An error was found in the strength of soil input data when interpolating ",
        "to obtain values of cohesion or uniaxial compressive strength.",
        "",
        "Problem:  The depth increment between the upper and lower soil depths in a ",
        "          layer is zero. The depth of computation is 10.000 in ",
        "",
        "Solution: Examine the program output file to find the depth in question",
        "          and correct the soil layer depth values. ",
        "",
    };
    EXPECT_EQ(files.Messages(), block);
  }
  test::RunFileCapture files;
  test::Set_Soil_Layers({{kMassRockType, 50, 50}});
  fn_HB_qu_at_Depth_X(10);
  EXPECT_EQ(i_Error_Number, 160);
  const Lines block = {
      "**** Input Data Error No. 60 ****",
      "",
      "An error was found in the strength of soil input data when interpolating ",
      "to obtain values of cohesion or uniaxial compressive strength.",
      "",
      "Problem:  The depth increment between the upper and lower soil depths in a ",
      "layer is zero. The depth of computation is 10.000",
      "",
      "Solution:  Examine the program output file to find the depth in question",
      "and correct the soil layer depth values. ",
      "",
  };
  EXPECT_EQ(files.Messages(), block);
  Lines report = block;
  report.insert(report.end(), {"", "", "Tarno ended prematurely due to input error number INP00060"});
  EXPECT_EQ(files.Report(), report);
}

// ---------------------------------------------------------------------------------------
// Interpolated properties.

TEST(InterpolatedProperties, FrictionAngleAtAnInterfaceTakesTheUsableValues) {
  test::RunFileCapture files;
  const struct {
    double upper, lower, expected;
  } cases[] = {{30, 0, 30}, {0, 30, 30}, {30, 36, 33}, {0, 0, 0}};
  for (const auto& t : cases) {
    // Two_Layers runs for each case because it resets the profile. A single capture serves all the
    // cases.
    Two_Layers(kSandType, kSandType);
    test::Set_Friction_Angle(1, 25, t.upper);
    test::Set_Friction_Angle(2, t.lower, 40);
    EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(120), t.expected) << t.upper << " over " << t.lower;
  }
  // At the pile tip the upper value, even when it is not usable; so under a batter at the
  // tip's vertical depth.
  test::Set_Friction_Angle(1, 25, 0);
  test::Set_Friction_Angle(2, 30, 40);
  for (const double batter : {0.0, 30.0, -30.0}) {
    rd_Pile_Batter = Radians(batter);
    // A length of 120/cos(batter) puts the tip's vertical depth on the interface for each batter.
    // The layers are those left by the last Two_Layers call.
    g_Pile.rd_Pile_Length = 120 / std::cos(rd_Pile_Batter);
    EXPECT_EQ(fn_Phi_at_Depth_X(fn_Soil_Depth_of_Site(fn_Pile_Tip_Vertical_Depth())), 0.0) << batter;
  }
  EXPECT_EQ(i_Error_Number, 0);
}

TEST(InterpolatedProperties, EpsilonAndJAtInterfacesInsideAndBelowTheProfile) {
  test::RunFileCapture files;
  Two_Layers(kSoftClayType, kSandType);
  SoilPropertyProfile& p = g_SoilProfile;
  p.rd_Epsilon50(1) = 0.02;
  p.rd_Epsilon50(2) = 0.01;
  p.rd_Epsilon50(3) = 0;
  p.rd_Epsilon50(4) = 0.005;
  p.rd_J_Factor(1) = 0.25;
  p.rd_J_Factor(2) = 0.5;
  // Point 3 holds 0, and the upper layer's 0.01 at point 2 is returned at the interface.
  EXPECT_EQ(fn_Epsilon_50_at_Depth_X(120), 0.01);
  // Midway through layer 1, ε50 is (0.02+0.01)/2.
  EXPECT_DOUBLE_EQ(fn_Epsilon_50_at_Depth_X(60), 0.015);
  EXPECT_EQ(fn_Epsilon_50_at_Depth_X(240), 0.005);
  EXPECT_EQ(fn_Epsilon_50_at_Depth_X(300), 0.005);  // below the profile: the deepest value
  // J is set only at points 1 and 2, so layer 1 runs from 0.25 to 0.5, giving 0.375 at 60. Past
  // 240, the zeroed deeper points give 0.
  EXPECT_DOUBLE_EQ(fn_J_at_Depth_X(60), 0.375);
  EXPECT_EQ(fn_J_at_Depth_X(0), 0.25);
  EXPECT_EQ(fn_J_at_Depth_X(240.5), 0.0);
  EXPECT_EQ(i_Error_Number, 0);
}

TEST(InterpolatedProperties, AboveAFirstLayerOfNoThicknessTheTopValue) {
  // No capture is opened because no error is expected. Above a zero-thickness first layer, the
  // friction angle at 10 is point 1's 28, whereas a cohesion lookup on a lone zero-thickness layer
  // fails with 160.
  test::Set_Soil_Layers({{kSandType, 50, 50}, {kSandType, 50, 100}});
  test::Set_Friction_Angle(1, 28, 30);
  EXPECT_EQ(fn_Phi_at_Depth_X(10), 28.0);
  EXPECT_EQ(i_Error_Number, 0);
}

TEST(InterpolatedProperties, FrictionAngleBelowTheProfileIsInputError4) {
  for (int32_t units : {1, 2}) {
    test::RunFileCapture files;
    Two_Layers(kSandType, kSandType);
    g_Options.IUNITS = units;
    EXPECT_EQ(fn_Phi_at_Depth_X(246), 0.0);
    EXPECT_EQ(i_Error_Number, 104);
    // In US units the depth 246 prints as 246/12 = 20.5 feet. In SI the same number prints
    // unconverted as 246.000 meters.
    const std::string depth = units == 1 ? "20.500 feet" : "246.000 meters";
    const Lines report = {
        "",
        "**** Input Data Error No. 4 ****",
        "",
        "An error was detected that is related to an incompatibility                 ",
        "between the input data defining the embedment of the pile and",
        "the maximum depth of the soil shear strength data.",
        "",
        "Problem:  The value for a pile station depth is " + depth + ".",
        "This depth is below the deepest extent of the input data for",
        "soil friction angle versus depth.",
        "",
        "Solution:  Please revise the input data by either extending ",
        "the maximum depth for soil friction angle or shorten the ",
        "pile to correct this problem.",
        "",
        "",
        "",
        "Tarno ended prematurely due to input error number INP00004",
    };
    // The message block drops the report's last three lines. It also differs in the trailing
    // spaces of its fourth line and the period of its eighth.
    Lines messages(report.begin(), report.end() - 3);
    messages[3] = "An error was detected that is related to an incompatibility";
    messages[7] = "Problem:  The value for a pile station depth is " + depth;
    EXPECT_EQ(files.Report(), report);
    EXPECT_EQ(files.Messages(), messages);
  }
}

// ---------------------------------------------------------------------------------------
// Averages from the ground surface.

TEST(Averages, UnitWeightIsTheTrapezoidMeanFromTheSurface) {
  test::RunFileCapture files;
  // The ground surface is layer 1's top at 12. Unit weight runs from 0 to 0.03 over layer 1 and
  // stays 0.04 through layer 2.
  test::Set_Soil_Layers({{kSandType, 12, 132}, {kSandType, 132, 252}});
  g_Nodes.rd_Increment_Length = 2.4;
  test::Set_Unit_Weight(1, 0, 0.03);
  test::Set_Unit_Weight(2, 0.04, 0.04);
  EXPECT_EQ(fn_Avg_Gamma_at_Depth_X(6), 0.0);    // above the ground surface
  EXPECT_EQ(fn_Avg_Gamma_at_Depth_X(12), 0.03);  // at it: the first positive unit weight
  // At 72, which is 60 below the surface, the weight has reached 0.015, and the trapezoid mean of
  // 0 and 0.015 is 0.0075.
  EXPECT_DOUBLE_EQ(fn_Avg_Gamma_at_Depth_X(72), (0 + 0.0150) * 0.5);
  // At 192 the integral is layer 1's mean 0.015 over 120 plus 0.04 over 60, which is 4.2, divided
  // by the 180 below the surface.
  EXPECT_DOUBLE_EQ(fn_Avg_Gamma_at_Depth_X(192), (0.015 * 120 + 0.04 * 60) / 180);
  EXPECT_DOUBLE_EQ(fn_Avg_Gamma_at_Depth_X(252), (0.015 * 120 + 0.04 * 120) / 240);
  // A little beyond the last point: the sum down to it over the full depth.
  const double x = 252 + 2.4 * 1e-6 * 0.5;
  EXPECT_DOUBLE_EQ(fn_Avg_Gamma_at_Depth_X(x), (0.015 * 120 + 0.04 * 120) / (x - 12));
  EXPECT_EQ(i_Error_Number, 0);
}

TEST(Averages, UnitWeightOneIncrementBelowTheProfileIsInputError15) {
  for (int32_t units : {1, 2}) {
    test::RunFileCapture files;
    test::Set_Soil_Layers({{kSandType, 0, 240}});
    g_Options.IUNITS = units;
    // With an increment of 6, the depth 246 is one increment below the profile bottom at 240, and
    // it gives error 115. The US form prints 246/12 = 20.5 feet.
    g_Nodes.rd_Increment_Length = 6;
    fn_Avg_Gamma_at_Depth_X(246);
    EXPECT_EQ(i_Error_Number, 115);
    const bool us = units == 1;
    const Lines messages = {
        "",
        "**** Input Data Error No. 15 ****",
        "",
        "An error was encountered due to an incompatibility between the data ",
        "defining pile penetration depth and effective unit weights versus depth. ",
        "",
        us ? "Problem:  The value for a pile nodal depth is 20.5000 feet."
           : "Problem:  The value for a pile nodal depth is 246.0000 meters. ",
        "          This depth is below the deepest extent of the input data for",
        "          effective unit weight versus depth.",
        "",
        "Solution: Please revise the input data by either extending the maximum",
        "          depth for effective unit weight or shorten the length of pile",
        "          to be within the range of defined soil layers.",
        "",
    };
    // The report rewrites the message block's problem lines and appends the two empty lines and
    // the stop line.
    Lines report = messages;
    report[6] = us ? "Problem:  The value for a pile nodal depth is 20.5000 ft"
                   : "Problem:  The value for a pile nodal depth is 246.0000 m ";
    report[7] = "          The pile penetration depth is below the deepest extent of the input ";
    report[8] = "          data for effective unit weight versus depth.";
    report.insert(report.end(), {"", "", "Tarno ended prematurely due to input error number INP00015"});
    EXPECT_EQ(files.Messages(), messages);
    EXPECT_EQ(files.Report(), report);
  }
}

TEST(Averages, CohesionAtTheSurfaceIsThePointValueAndBelowTheProfileError3) {
  test::RunFileCapture files;
  test::Set_Soil_Layers({{kSoftClayType, 0, 120}, {kStfClyBWType, 120, 240}});
  g_Nodes.rd_Increment_Length = 6;
  test::Set_Cohesion(1, 3, 5);
  test::Set_Cohesion(2, 7, 7);
  // At the surface the average is the point value 3.
  EXPECT_EQ(fn_Avg_Cu_at_Depth_X(0), 3.0);
  // Layer 1 averages (3+5)/2 = 4 over 120 and layer 2 is 7 over 60, so (480+420)/180 = 5.
  EXPECT_DOUBLE_EQ(fn_Avg_Cu_at_Depth_X(180), (4 * 120 + 7 * 60) / 180.0);
  EXPECT_EQ(i_Error_Number, 0);
  // 246 is 6 beyond 240. The block prints both numbers in exponent form, and the global error
  // becomes 103.
  fn_Avg_Cu_at_Depth_X(246);
  EXPECT_EQ(i_Error_Number, 103);
  const Lines block = {
      "**** Input Data Error No. 3 ****",
      "",
      "An error was detected that is related to an incompatibility",
      "between the input data defining the embedment of the pile and",
      "the maximum depth of the soil shear strength data.",
      "",
      "Problem:  The value for a pile station depth is   2.4600E+02",
      "          This depth is   6.0000E+00 below the deepest extent of the ",
      "          input data for soil shear strength versus depth.",
      "",
      "Solution: Please revise the input data by either extending the maximum",
      "          depth for soil shear strength or shorten the pile to correct",
      "          this problem.",
      "",
  };
  EXPECT_EQ(files.Messages(), block);
}

}  // namespace
}  // namespace tarno
