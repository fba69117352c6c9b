#include "core/units.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/input_fixtures.h"
#include "model/analysis_options.h"
#include "model/lrfd.h"
#include "model/pile_property_points.h"
#include "model/pile_section.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "model/soil_side.h"
#include "model/unit_labels.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using test::EngineRun;
using test::Input_File;
using test::Sections_Block;

TEST(UnitLabels, EachUnitSystemSetsItsLabels) {
  struct Case {
    int32_t system;
    std::vector<std::string> labels;  // depth, small length, length, ..., moment long
  };
  const Case cases[] = {
      {1, {"ft", "in", "in ", "lbs", "psi ", "psf ", "lb/in", "pcf  ", "pci  ", "in-lb", "in-lb   "}},
      {2, {"m ", "mm", "m  ", "kN ", "kPa ", "kPa ", "kN/m ", "kN/m3", "kN/m3", "kN-m ", "kN-m    "}},
      {3, {"L ", "L ", "L  ", "F  ", "F/L2", "F/L2", "F/L  ", "F/L3 ", "F/L3 ", "F-L  ", "F-L     "}},
  };
  for (const Case& c : cases) {
    g_Labels.s_Char_Slash = "";
    Set_Unit_Labels(c.system);
    const UnitLabels& l = g_Labels;
    const std::vector<std::string> got{
        l.s_Label_Depth.str(),        l.s_Label_Small_Length.str(),     l.s_Label_Length.str(),
        l.s_Label_Force.str(),        l.s_Label_Stress.str(),           l.s_Label_Soil_Stress.str(),
        l.s_Label_Force_per_Length.str(), l.s_Label_Unit_Weight.str(),  l.s_Label_Modulus_k.str(),
        l.s_Label_Moment.str(),       l.s_Label_Moment_Long.str()};
    EXPECT_EQ(got, c.labels) << c.system;
    EXPECT_EQ(l.s_Char_Slash.str(), "/");
    EXPECT_EQ(l.s_Char_Dash.str(), "-");
  }
  // Another unit system sets only the two characters.
  Set_Unit_Labels(2);
  g_Labels.s_Char_Dash = "";
  Set_Unit_Labels(0);
  EXPECT_EQ(g_Labels.s_Label_Length.str(), "m  ");
  EXPECT_EQ(g_Labels.s_Char_Dash.str(), "-");
}

// Two sections (elastic-plastic 20 ft, elastic 30 ft) and four layers: soft clay 0-10 ft
// (1728 pcf, 1440 psf), weak rock 10-20 ft (qu 500 psi), user p-y curves 20-40 ft and a
// hybrid liquefied sand 40-60 ft (residual strength 288 psf).
const std::string kUSInput = Input_File(
    "USCS",
    Sections_Block({"12\n20.0\n500.0\n400.0\n2\n29000000.0\n3.0e6\n2.0e6\n24.0\n24.0\n452.39\n452.39\n16286.0\n"
                    "16286.0\n",
                    test::Elastic_Section("30.0")}) +
        "SOIL LAYERS\n4\n1 0.0 10.0\n1728.0 1440.0 0.02\n1728.0 500.0 0.02\n"
        "8 10.0 20.0\n130.0 500.0 1.0e5 50.0 0.0005\n130.0 500.0 1.0e5 50.0 0.0005\n"
        "14 20.0 40.0\n60.0 2\n0.0 0.0\n1.0 100.0\n60.0 2\n0.0 0.0\n1.0 200.0\n"
        "17 40.0 60.0\n62.0 12.0 288.0 0.01\n62.0 12.0 288.0 0.01\n");

// The conversion as the run makes it after the input echo.
void Convert_As_The_Run_Does() {
  b_Units_Converted = g_Options.IUNITS == 2;
  if (g_Options.IUNITS == 1)
    Convert_Input_Units_USCS();
  else
    Convert_Input_Units_SI();
}

TEST(UnitConversion, USCustomaryInputIsInInchesPsiAndPci) {
  EngineRun run;
  ASSERT_EQ(run.Run(kUSInput).code, 0);
  g_PropertyPoints.i_Number_of_Property_Points = 0;
  Convert_As_The_Run_Does();
  EXPECT_TRUE(b_Units_Converted);
  EXPECT_EQ(g_Pile.rd_Pile_Length, 600.0);
  EXPECT_EQ(rd_Ground_Surface_Depth, 0.0);
  EXPECT_EQ(g_Layers.XLayerTop(1), 0.0);
  EXPECT_EQ(g_Layers.XLayerBottom(1), 120.0);
  EXPECT_EQ(g_Layers.XLayerBottom(4), 720.0);
  EXPECT_EQ(g_SoilProfile.rd_SoilData_Depth(2), 120.0);
  EXPECT_EQ(g_SoilProfile.rd_UnitWeight_Depth(8), 720.0);
  const SoilPropertyProfile& p = g_SoilProfile;
  EXPECT_DOUBLE_EQ(p.rd_Cohesion(1), 10.0);          // 1440 psf
  EXPECT_DOUBLE_EQ(p.rd_Cohesion(2), 500.0 / 144);   // 3.4722 psi
  EXPECT_DOUBLE_EQ(p.rd_Gamma_Eff(1), 1.0);          // 1728 pcf
  EXPECT_DOUBLE_EQ(p.rd_Cohesion(3), 500.0);         // the rock strength keeps its psi
  EXPECT_DOUBLE_EQ(p.rd_Cohesion(4), 500.0);
  EXPECT_DOUBLE_EQ(p.rd_Residual_Strength(7), 2.0);  // 288 psf
  EXPECT_EQ(p.rd_RQD(3), 50.0);                      // not a unit-converted value
  EXPECT_EQ(g_Layers.rd_k_Top(2), 1.0e5);
  EXPECT_EQ(g_UserPY.rd_UserPY_p(5, 0), 240.0);
  EXPECT_EQ(g_UserPY.rd_UserPY_p(6, 0), 480.0);
  EXPECT_EQ(g_UserPY.rd_UserPY_p(6, 2), 200.0);
  EXPECT_EQ(g_PropertyPoints.rd_Point_Depth(2), 240.0);
  EXPECT_EQ(g_PropertyPoints.rd_Point_Depth(4), 600.0);
  EXPECT_EQ(g_PropertyPoints.i_Number_of_Property_Points, 4);
  EXPECT_EQ(g_Sections(1).rd_Section_Length, 240.0);
  EXPECT_EQ(g_Sections(1).rd_Section_Bottom_Depth, 240.0);
  EXPECT_EQ(g_Sections(2).rd_Section_Length, 360.0);
  EXPECT_EQ(g_Sections(1).rd_Elastic_Width_Top, 24.0);  // section dimensions are in inches already

  // A second conversion in the same call changes nothing.
  Convert_Input_Units_USCS();
  EXPECT_EQ(g_Pile.rd_Pile_Length, 600.0);
  EXPECT_DOUBLE_EQ(p.rd_Cohesion(1), 10.0);
}

TEST(UnitConversion, USDepthsOfTheSoilSideAndLrfdBlocksAreInInches) {
  EngineRun run;
  ASSERT_EQ(run.Run("TARNOV8\nOPTIONS\nUnits USCS\nUseSoilMovement ONE\nUsePYModifiers YES\nPrintPYCurves YES\n"
                    "ComputeEIOnly YES\nEND OPTIONS\n" + test::One_Pipe_Section() +
                    "SOIL MOVEMENTS\n2\n1 0.0 1.0\n2 10.0 0.0\n"
                    "GROUP EFFECT FACTORS\n2\n1 0.0 0.5 1.0\n2 20.0 0.8 1.2\n"
                    "DEPTHS OF PRINTED P-Y CURVES\n2\n1 5.0\n2 7.5\n"
                    "LRFD LOADS\n1\n1 2 1.0 2.0 3.0 2\n1 0.0 1.0\n2 5.0 1.0\nAXIAL THRUST LOADS\n1\n1 0.0\nEND\n")
                .code,
            0);
  Convert_As_The_Run_Does();
  EXPECT_EQ(g_SoilMovements.rd_SoilMove_Depth(2, 0), 120.0);
  EXPECT_EQ(g_SoilMovements.rd_SoilMove_Value(1, 0), 1.0);  // movements stay as given
  EXPECT_EQ(g_PYModifiers.rd_PYMod_Depth(2), 240.0);
  EXPECT_EQ(g_PYModifiers.rd_PYMod_pMult(2), 0.8);
  EXPECT_EQ(g_PYOutputDepths.PYOutputDepths(1).rd_PYOut_Depth, 60.0);
  EXPECT_EQ(g_PYOutputDepths.PYOutputDepths(2).rd_PYOut_Depth, 90.0);
  EXPECT_EQ(g_LrfdLoads.rd_LRFD_Dist_Depth(2, 1), 60.0);  // LRFD load depths are given in feet too
  EXPECT_EQ(g_LrfdLoads.rd_LRFD_Dist_Load(2, 1), 1.0);
}

TEST(UnitConversion, SIInputIsLeftAsRead) {
  EngineRun run;
  ASSERT_EQ(run.Run(Input_File("SI", Sections_Block({"1\n12.0\n0.0\n600.0\n" + test::kDefaultConcrete + "No rebar\n"}) +
                                         test::Soft_Clay_Layers("0.0", "15.0")))
                .code,
            0);
  Convert_As_The_Run_Does();
  EXPECT_TRUE(b_Units_Converted);
  EXPECT_EQ(g_Pile.rd_Pile_Length, 12.0);
  EXPECT_EQ(g_Layers.XLayerBottom(1), 15.0);
  EXPECT_EQ(g_SoilProfile.rd_Cohesion(1), 500.0);
  EXPECT_DOUBLE_EQ(g_Sections(1).rd_Section_Diameter, 0.6);  // millimetres to metres by the reader

  // Called with the flag off, it sets the property-point count and scales nothing.
  g_PropertyPoints.i_Number_of_Property_Points = 0;
  b_Units_Converted = false;
  Convert_Input_Units_SI();
  EXPECT_TRUE(b_Units_Converted);
  EXPECT_EQ(g_PropertyPoints.i_Number_of_Property_Points, 2);
  EXPECT_EQ(g_Pile.rd_Pile_Length, 12.0);
}

// The lines of a run's files without the run times, which differ from call to call.
std::vector<std::string> Without_Times(std::vector<std::string> lines) {
  std::erase_if(lines, [](const std::string& line) { return line.rfind("Runtime for ", 0) == 0; });
  return lines;
}

TEST(UnitConversion, ASecondCallConvertsNothingTwice) {
  EngineRun run;
  const auto first = run.Run(kUSInput);
  ASSERT_EQ(first.code, 0);
  Convert_As_The_Run_Does();
  const auto second = run.Rerun();
  ASSERT_EQ(second.code, 0);
  EXPECT_EQ(second.report, first.report);
  EXPECT_EQ(second.plot, first.plot);
  EXPECT_EQ(Without_Times(second.messages), Without_Times(first.messages));
  Convert_As_The_Run_Does();
  EXPECT_EQ(g_Pile.rd_Pile_Length, 600.0);
  EXPECT_EQ(g_Layers.XLayerBottom(1), 120.0);
  EXPECT_DOUBLE_EQ(g_SoilProfile.rd_Cohesion(1), 10.0);
  EXPECT_DOUBLE_EQ(g_SoilProfile.rd_Gamma_Eff(1), 1.0);

  // A file without SECTIONS and SOIL LAYERS: the converted values of the earlier call are
  // gone, not converted again.
  EngineRun bare;
  ASSERT_EQ(bare.Run(Input_File("USCS", "")).code, 0);
  Convert_As_The_Run_Does();
  EXPECT_EQ(g_Pile.rd_Pile_Length, 0.0);
  EXPECT_EQ(g_Sections(1).rd_Section_Length, 0.0);
  EXPECT_EQ(g_Layers.XLayerBottom(1), 0.0);
  EXPECT_EQ(g_SoilProfile.rd_Cohesion(1), 0.0);
  EXPECT_EQ(g_PropertyPoints.rd_Point_Depth(4), 0.0);
  EXPECT_EQ(g_UserPY.rd_UserPY_p(5, 0), 0.0);
  EXPECT_EQ(rd_Ground_Surface_Depth, 0.0);
}

}  // namespace
}  // namespace tarno
