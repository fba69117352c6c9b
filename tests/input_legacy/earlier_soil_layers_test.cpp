// The SOIL LAYERS blocks of the earlier generations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/read_input_file.h"
#include "input_legacy/earlier_fixtures.h"
#include "input_legacy/earlier_input.h"
#include "input_legacy/reader_harness.h"
#include "support/run_harness.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "support/error_blocks.h"

namespace tarno {
namespace {

using test::Earlier_Options;
using test::Read_Text;
using Lines = std::vector<std::string>;

using test::Generation;
constexpr const auto& kGenerations = test::kEarlierGenerations;

// The options, an elastic section, whose bending properties the run computes, and the
// SOIL LAYERS block.
std::string Layers_File(const Generation& g, const std::string& layers) {
  return Earlier_Options(g.option_lines) + test::kElasticSection + "SOIL LAYERS\n" + layers + "END\n";
}

TEST(EarlierSoilLayers, LayersAndTheirPoints) {
  for (const Generation& g : kGenerations) {
    const auto r = Read_Text(g.reader, Layers_File(g, "2\n2 0.0 10.0\n60.0 500.0 0.02 100.0\n61.0 550.0 0.01 200.0\n"
                                                      "1 10.0 30.0\n62.0 600.0 0.005\n63.0 650.0 0.004\n"));
    ASSERT_EQ(r.error, 0) << g.name << ::testing::PrintToString(r.report);
    EXPECT_EQ(r.messages.back(), "Reading soil layering data");
    const SoilLayers& l = g_Layers;
    const SoilPropertyProfile& p = g_SoilProfile;
    EXPECT_EQ(l.i_Number_of_Layers, 2);
    EXPECT_EQ(l.rd_k_Top(1), 100.0);
    EXPECT_EQ(l.rd_k_Bottom(1), 200.0);
    EXPECT_EQ(p.rd_Epsilon50(2), 0.01);
    EXPECT_EQ(p.rd_Cohesion(4), 650.0);
    EXPECT_EQ(p.i_Num_SoilData_Points, 4);
    EXPECT_EQ(p.i_Num_UnitWeight_Points, 4);
    EXPECT_EQ((std::vector<double>{p.rd_SoilData_Depth(1), p.rd_SoilData_Depth(2), p.rd_SoilData_Depth(3),
                                   p.rd_UnitWeight_Depth(4)}),
              (std::vector<double>{0.0, 10.0, 10.0, 30.0}));
    EXPECT_EQ(rd_Ground_Surface_Depth, 0.0);
  }
}

// A second block of the same input with no layers: the ground surface stays at the top
// of the first block's first layer. A block of no layers that is the first of its input
// finds a fresh process's layers, whatever an earlier call read.
TEST(EarlierSoilLayers, NoLayersLeaveTheGroundSurfaceAtTheFirstTopHeld) {
  for (const Generation& g : kGenerations) {
    const std::string first = "1\n1 3.0 10.0\n60.0 500.0 0.02\n60.0 500.0 0.02\n";
    const auto r = Read_Text(g.reader, Layers_File(g, first + "SOIL LAYERS\n0\n"));
    ASSERT_EQ(r.error, 0) << g.name;
    EXPECT_EQ(g_Layers.i_Number_of_Layers, 0);
    EXPECT_EQ(g_SoilProfile.i_Num_SoilData_Points, 0);
    EXPECT_EQ(rd_Ground_Surface_Depth, 3.0);
    const auto alone = Read_Text(g.reader, Layers_File(g, "0\n"), false, [] { g_Layers.XLayerTop(1) = 3.0; });
    ASSERT_EQ(alone.error, 0) << g.name;
    EXPECT_EQ(rd_Ground_Surface_Depth, 0.0);
  }
}

TEST(EarlierSoilLayers, UserCurvesReadTheirPointLines) {
  for (const Generation& g : kGenerations) {
    const auto r = Read_Text(g.reader, Layers_File(g, "1\n14 2.0 12.0\n100.0 3\n0.0 0.0\n0.5 100.0\n1.0 150.0\n"
                                                      "101.0 2\n0.0 0.0\n1.0 200.0\n"));
    ASSERT_EQ(r.error, 0) << g.name;
    const UserPYCurve& u = g_UserPY;
    EXPECT_EQ(u.i_UserPY_NumPoints(1), 3);
    EXPECT_EQ(u.rd_UserPY_p(1, 0), 2.0);
    EXPECT_EQ(u.rd_UserPY_y(1, 3), 1.0);
    EXPECT_EQ(u.rd_UserPY_p(2, 0), 12.0);
    EXPECT_EQ(u.rd_UserPY_p(2, 2), 200.0);
    EXPECT_EQ(g_SoilProfile.rd_Gamma_Eff(2), 101.0);
  }
}

// The rock lines are the only lines that the earlier generations read otherwise than
// the current format: a file of each, compared field by field.
TEST(EarlierSoilLayers, RockLinesOfTheEarlierGenerations) {
  const std::string current = "TARNOV8\nOPTIONS\nUnits USCS\nComputeEIOnly YES\nEND OPTIONS\n" + test::kElasticSection +
                              "SOIL LAYERS\n2\n"
                              "8 0.0 10.0\n120.0 1000.0 50000.0 50.0 0.0005\n120.0 1100.0 60000.0 60.0 0.0001\n"
                              "16 10.0 20.0\n150.0 5000.0 3 0.25 50.0 0.0 0.0\n150.0 5500.0 4 0.3 60.0 0.0 0.0\nEND\n";
  Read_Text(Read_Input_File, current, true);
  const test::ModelState current_state = test::Capture_Model_State();
  ASSERT_EQ(current_state.count("Error_Number"), 0u);
  for (const Generation& g : kGenerations) {
    const auto r = Read_Text(g.reader, Layers_File(g, "2\n8 0.0 10.0\n120.0 1000.0 50000.0 50.0 0.0005\n"
                                                      "120.0 1100.0 60000.0 60.0 0.0001\n16 10.0 20.0\n"
                                                      "150.0 5000.0 3 50.0 0.25\n150.0 5500.0 4 60.0 0.3\n"));
    ASSERT_EQ(r.error, 0) << g.name << ::testing::PrintToString(r.report);
    EXPECT_EQ(test::State_Differences(current_state, test::Capture_Model_State(), {"Options."}),
              (Lines{"Soil.i_HB_Rock_Type(4): 3 | 4", "Soil.rd_Epsilon50(1): (unset) | 0.00050000000000000001",
                     "Soil.rd_Epsilon50(2): (unset) | 0.0001", "Soil.rd_HB_GSI(4): 50 | 60",
                     "Soil.rd_k_rm(1): 0.00050000000000000001 | (unset)", "Soil.rd_k_rm(2): 0.0001 | (unset)"}))
        << g.name;
  }
}

TEST(EarlierSoilLayers, RockValuesTheModelsCannotUseAreInputError93) {
  const std::string cases[] = {
      "1\n8 0.0 10.0\n120.0 0.0 50000.0 50.0 0.0005\n120.0 1100.0 60000.0 60.0 0.0001\n",
      "1\n8 0.0 10.0\n120.0 1000.0 50000.0 50.0 0.0005\n120.0 1100.0 -1.0 60.0 0.0001\n",
      "1\n16 0.0 10.0\n150.0 5000.0 3 50.0 0.25\n150.0 5500.0 4 101.0 0.3\n",
      "1\n16 0.0 10.0\n150.0 5000.0 3 -1.0 0.25\n150.0 5500.0 4 60.0 0.3\n",
  };
  for (const Generation& g : kGenerations)
    for (const std::string& layers : cases) EXPECT_EQ(Read_Text(g.reader, Layers_File(g, layers)).error, 193) << layers;
}

// The earlier formats know criteria 1 to 16; an index that names no criterion of theirs
// stops the reading rather than leave the layer without properties.
TEST(EarlierSoilLayers, ACriterionIndexOutside1To16IsInputError92) {
  for (const Generation& g : kGenerations)
    for (const int index : {17, 18, 19, 20, 0, -1, 21}) {
      const auto r = Read_Text(g.reader, Layers_File(g, "1\n" + std::to_string(index) + " 0.0 10.0\n60.0\n60.0\n"));
      EXPECT_EQ(r.error, 192) << g.name << index;
      if (index != 17) continue;
      EXPECT_EQ(Lines(r.report.begin(), r.report.begin() + 7),
                (Lines{"", "**** Input Data Error No. 92 ****", "",
                       "Problem:  In the SOIL LAYERS data: the p-y criterion index of layer 1 is 17.",
                       "          The allowed range is 1 to 16 in this earlier input format, which has",
                       "          no index 17 (HyLiqSnd); index 18 (Frz Soil) has no p-y model.",
                       "Solution: Correct the input data."}));
      test::Expect_Error_Blocks_Within_Report_Width(r.report, g.name);
    }
}

TEST(EarlierSoilLayers, CountsBeyondTheTablesAreInputError92) {
  for (const Generation& g : kGenerations) {
    EXPECT_EQ(Read_Text(g.reader, Layers_File(g, "41\n")).error, 192);
    EXPECT_EQ(Read_Text(g.reader, Layers_File(g, "1\n14 0.0 10.0\n100.0 51\n")).error, 192);
  }
}

// The middle generation refuses a top layer that lies wholly above the pile head, as the
// current format does; the oldest reads it.
TEST(EarlierSoilLayers, TheTopLayerCheckOfTheMiddleGeneration) {
  const std::string above = "1\n1 -5.0 0.0\n60.0 500.0 0.02\n60.0 500.0 0.02\n";
  const auto r = Read_Text(Read_Input_File_Gen2, Layers_File(kGenerations[0], above));
  EXPECT_EQ(r.error, 161);
  const test::ModelState state = test::Capture_Model_State();
  // The current reader's check, with its texts on both files.
  const auto current = Read_Text(Read_Input_File,
                                 "TARNOV8\nOPTIONS\nUnits USCS\nComputeEIOnly YES\nEND OPTIONS\n" + test::kElasticSection +
                                     "SOIL LAYERS\n" + above + "END\n",
                                 true);
  EXPECT_EQ(current.error, 161);
  EXPECT_EQ(r.report, current.report);
  EXPECT_EQ(r.messages, current.messages);
  ASSERT_GE(r.report.size(), 2u);
  EXPECT_EQ(r.report[1], "**** INPUT ERROR NO. 61 ****");
  EXPECT_EQ(r.messages[6], "**** INPUT ERROR NO. 61 ****");
  // The check leaves the counts as they were: the layer count as read, no points.
  EXPECT_EQ(state.at("Layers.i_Number_of_Layers"), "1");
  EXPECT_EQ(state.count("Soil.i_Num_SoilData_Points"), 0u);
  EXPECT_EQ(state.count("Soil.rd_Gamma_Eff(1)"), 0u);

  EXPECT_EQ(Read_Text(Read_Input_File_Gen1, Layers_File(kGenerations[1], above)).error, 0);
  EXPECT_EQ(g_SoilProfile.i_Num_SoilData_Points, 2);
  EXPECT_EQ(rd_Ground_Surface_Depth, -5.0);
  for (const std::string layer : {"1 -5.0 2.0", "1 0.0 10.0"})
    EXPECT_EQ(Read_Text(Read_Input_File_Gen2,
                        Layers_File(kGenerations[0], "1\n" + layer + "\n60.0 500.0 0.02\n60.0 500.0 0.02\n"))
                  .error,
              0)
        << layer;
}

}  // namespace
}  // namespace tarno
