#include "soil/py_dispatch.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "core/errors.h"
#include "model/analysis_options.h"
#include "model/pile_node.h"
#include "model/py_state.h"
#include "model/run_state.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "soil/py_models.h"
#include "soil/soil_harness.h"

namespace tarno {
namespace {

using namespace test;

// What a fake model saw when the pass called it.
struct Call {
  int32_t layer;
  int32_t top;
  int32_t bottom;
  int32_t rock_above;
  std::string keyword;
  bool operator==(const Call&) const = default;
};

std::vector<Call> g_calls;
// Per layer: the error number the fake model stops with (writing no block), the modulus
// it stores at its nodes.
std::map<int32_t, int32_t> g_error_of_layer;
std::map<int32_t, double> g_modulus_of_layer;

int32_t Fake_Model(int32_t c) {
  g_calls.push_back({c, i_Current_TopNode, i_Current_BottomNode, i_Num_Rock_Layers_Above,
                     std::string(s_Current_Soil_Keyword.trimmed())});
  if (auto m = g_modulus_of_layer.find(c); m != g_modulus_of_layer.end() && g_Options.ib_PrintPYCurves == 0)
    for (int32_t i = i_Current_TopNode; i <= i_Current_BottomNode; ++i) g_Nodes.rd_Node_Es(i) = m->second;
  if (auto e = g_error_of_layer.find(c); e != g_error_of_layer.end())
    Stop_On_Error(Stored_Error_Stop(e->second), {}, {});
  return 0;
}

// Every model of the table replaced by the fake one for the test's lifetime.
class PYPasses : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = g_PY_Models;
    for (PYModelEntry& m : g_PY_Models) m.routine = Fake_Model;
    g_calls.clear();
    g_error_of_layer.clear();
    g_modulus_of_layer.clear();
  }
  void TearDown() override { g_PY_Models = saved_; }

  static std::vector<int32_t> Layers_Called() {
    std::vector<int32_t> layers;
    for (const Call& c : g_calls) layers.push_back(c.layer);
    return layers;
  }
  static std::vector<bool> Marks() {
    std::vector<bool> marks;
    for (int32_t c = 1; c <= g_Layers.i_Number_of_Layers; ++c) marks.push_back(g_Layers.b_Layer_Below_Rock(c));
    return marks;
  }

  std::array<PYModelEntry, kPYModelCount> saved_{};
};

TEST_F(PYPasses, EachLayerWithNodesGetsItsRangeAndKeyword) {
  Set_Soil_Layers({{kSandType, 0, 101}, {kWeakRockType, 101, 103}, {kSoftClayType, 103, 300}});
  Lay_Out_Soil_Pile(30, 300, 24, 24);
  ASSERT_EQ(g_Layers.i_TopNodeInLayer(2), 0);
  Compute_PY_All_Layers(1);
  EXPECT_EQ(g_calls, (std::vector<Call>{{1, 1, 11, 0, "Sand"}, {3, 12, 31, 0, "SoftClay"}}));
  // The rock layer without a node is neither run nor counted: the clay below it is not
  // below rock.
  EXPECT_EQ(Marks(), (std::vector<bool>{false, false, false}));
}

TEST_F(PYPasses, RockBookkeepingByTheClassOfEachModel) {
  Set_Soil_Layers({{kSandType, 0, 50},
                   {kElastSGType, 50, 100},
                   {kUserPYType, 100, 150},
                   {kWeakRockType, 150, 200},
                   {kKSLoessType, 200, 250},
                   {kFrzSoilType, 250, 280},
                   {kAPISandType, 280, 300}});
  Lay_Out_Soil_Pile(30, 300, 24, 24);
  Compute_PY_All_Layers(1);
  // The frozen soil has no model; the others see the rock count of the layers above.
  EXPECT_EQ(Layers_Called(), (std::vector<int32_t>{1, 2, 3, 4, 5, 7}));
  std::vector<int32_t> rock_above;
  for (const Call& c : g_calls) rock_above.push_back(c.rock_above);
  EXPECT_EQ(rock_above, (std::vector<int32_t>{0, 0, 1, 1, 2, 2}));
  // Elastic subgrade counts as rock; the user curve between two rock layers is neither
  // marked nor counted; the loess and the sand below rock are marked.
  EXPECT_EQ(Marks(), (std::vector<bool>{false, false, false, true, true, false, true}));
  EXPECT_EQ(i_Num_Rock_Layers_Above, 2);
}

TEST_F(PYPasses, ALayerWithoutAModelKeepsItsNodesModuli) {
  Set_Soil_Layers({{kSandType, 0, 100}, {kFrzSoilType, 100, 200}, {19, 200, 300}});
  Lay_Out_Soil_Pile(30, 300, 24, 24);
  g_Nodes.rd_Node_Es.fill(kStartingSoilModulus);
  g_modulus_of_layer[1] = 3;
  Compute_PY_All_Layers(1);
  Compute_PY_Iteration_Pass();
  EXPECT_EQ(Layers_Called(), (std::vector<int32_t>{1, 1}));
  for (int32_t k = 11; k <= 31; ++k) EXPECT_EQ(g_Nodes.rd_Node_Es(k), kStartingSoilModulus) << k;
  EXPECT_EQ(g_Nodes.rd_Node_Es(10), 3.0);
}

TEST_F(PYPasses, AnErrorEndsThePassWithoutCountingItsLayer) {
  Set_Soil_Layers({{kWeakRockType, 0, 100}, {kVuggyLSType, 100, 200}, {kSandType, 200, 300}});
  Lay_Out_Soil_Pile(30, 300, 24, 24);
  g_error_of_layer[2] = 250;
  g_Nodes.rd_Node_Es(1) = std::numeric_limits<double>::quiet_NaN();
  Compute_PY_All_Layers(1);
  EXPECT_EQ(Layers_Called(), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(i_Num_Rock_Layers_Above, 1);
  EXPECT_EQ(Marks(), (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(std::isnan(g_Nodes.rd_Node_Es(1)));  // the clean-up did not run
}

// The user-curve model checks its curves: its error ends the pass like any other model's.
TEST_F(PYPasses, TheUserCurveModelsErrorEndsThePassToo) {
  Set_Soil_Layers({{kUserPYType, 0, 100}, {kSandType, 100, 200}, {kSandType, 200, 300}});
  Lay_Out_Soil_Pile(30, 300, 24, 24);
  g_error_of_layer[1] = 193;
  Compute_PY_Iteration_Pass();
  EXPECT_EQ(Layers_Called(), (std::vector<int32_t>{1}));
  EXPECT_EQ(i_Error_Number, 193);
}

TEST_F(PYPasses, NotANumberModuliBecomeZeroOnPassOneOnly) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  enum class Pass { First, Later, Iteration };
  for (Pass pass : {Pass::First, Pass::Later, Pass::Iteration}) {
    Set_Soil_Layers({{kSandType, 0, 150}, {kElastSGType, 150, 300}});
    Lay_Out_Soil_Pile(30, 300, 24, 24);
    g_modulus_of_layer[1] = nan;
    g_modulus_of_layer[2] = inf;
    g_Nodes.rd_Node_Es(32) = nan;  // beyond the tip: not a pile node
    if (pass == Pass::First) Compute_PY_All_Layers(1);
    if (pass == Pass::Later) Compute_PY_All_Layers(2);
    if (pass == Pass::Iteration) Compute_PY_Iteration_Pass();
    for (int32_t k = 1; k <= 15; ++k) {
      if (pass == Pass::First)
        EXPECT_EQ(g_Nodes.rd_Node_Es(k), 0.0) << k;
      else
        EXPECT_TRUE(std::isnan(g_Nodes.rd_Node_Es(k))) << k;
    }
    for (int32_t k = 16; k <= 31; ++k) EXPECT_EQ(g_Nodes.rd_Node_Es(k), inf) << k;
    EXPECT_TRUE(std::isnan(g_Nodes.rd_Node_Es(32)));
  }
}

TEST_F(PYPasses, StartingModuliRunTheRockModelsOncePerNode) {
  Set_Soil_Layers({{kSandType, 0, 100}, {kVuggyLSType, 100, 200}, {kMassRockType, 200, 300}});
  rd_Ground_Surface_Depth = 20;
  Lay_Out_Soil_Pile(30, 300, 24, 24);
  g_modulus_of_layer[2] = 7;
  g_modulus_of_layer[3] = 9;
  Set_Starting_Soil_Moduli(StartingRockModels::VuggyAndMassiveRock);
  ASSERT_EQ(g_calls.size(), 62u);
  EXPECT_EQ(g_calls[0], (Call{2, 11, 20, 0, "Vuggy LS"}));
  EXPECT_EQ(g_calls[1], (Call{3, 21, 31, 1, "MassRock"}));
  EXPECT_EQ(g_calls[2], (Call{2, 11, 20, 2, "Vuggy LS"}));
  EXPECT_EQ(g_calls[61].rock_above, 61);
  EXPECT_EQ(i_Num_Rock_Layers_Above, 62);
  for (int32_t k = 1; k <= 2; ++k) EXPECT_EQ(g_Nodes.rd_Node_Es(k), 0.0) << k;  // above the ground
  for (int32_t k = 3; k <= 10; ++k) EXPECT_EQ(g_Nodes.rd_Node_Es(k), kStartingSoilModulus) << k;
  for (int32_t k = 11; k <= 20; ++k) EXPECT_EQ(g_Nodes.rd_Node_Es(k), 7.0) << k;
  for (int32_t k = 21; k <= 31; ++k) EXPECT_EQ(g_Nodes.rd_Node_Es(k), 9.0) << k;
  // The count is not reset, so both rock layers end up marked.
  EXPECT_EQ(Marks(), (std::vector<bool>{false, true, true}));
}

TEST_F(PYPasses, StartingModuliOfTheDriversRunOnlyVuggyLimestone) {
  Set_Soil_Layers({{kVuggyLSType, 0, 100}, {kMassRockType, 100, 300}});
  Lay_Out_Soil_Pile(30, 300, 24, 24);
  g_modulus_of_layer[1] = 7;
  g_modulus_of_layer[2] = 9;
  Set_Starting_Soil_Moduli(StartingRockModels::VuggyOnly);
  EXPECT_EQ(g_calls.size(), 31u);
  for (int32_t k = 11; k <= 31; ++k) EXPECT_EQ(g_Nodes.rd_Node_Es(k), kStartingSoilModulus) << k;
  // An error ends the starting pass at once.
  g_calls.clear();
  g_error_of_layer[1] = 208;
  Set_Starting_Soil_Moduli(StartingRockModels::VuggyOnly);
  EXPECT_EQ(g_calls.size(), 1u);
}

TEST_F(PYPasses, PrintPassRunsTheLayersWithSlotsAndSeparatesThem) {
  RunFileCapture files;
  Set_Soil_Layers({{kSandType, 0, 100}, {kWeakRockType, 100, 200}, {kFrzSoilType, 200, 250}, {kSandType, 250, 300}});
  Lay_Out_Soil_Pile(30, 300, 24, 24);
  g_Layers.b_Layer_Below_Rock(4) = true;
  g_Layers.b_Layer_Below_Rock(2) = true;
  Set_Printed_Depths({12, 24, 210, 260});
  i_Num_Rock_Layers_Above = 5;
  Compute_PY_Printed_Curves();
  EXPECT_EQ(g_calls, (std::vector<Call>{{1, 1, 2, 0, "Sand"}, {4, 4, 4, 1, "Sand"}}));
  // Three empty lines after every layer that holds slots, the frozen one included.
  EXPECT_EQ(files.Report(), std::vector<std::string>(9, ""));
  EXPECT_EQ(Marks(), (std::vector<bool>{false, true, false, true}));
}

TEST_F(PYPasses, PrintPassEndsAtAnError) {
  RunFileCapture files;
  Set_Soil_Layers({{kSandType, 0, 100}, {kSandType, 100, 300}});
  Lay_Out_Soil_Pile(30, 300, 24, 24);
  Set_Printed_Depths({12, 150});
  g_error_of_layer[1] = 246;
  Compute_PY_Printed_Curves();
  EXPECT_EQ(Layers_Called(), (std::vector<int32_t>{1}));
  EXPECT_TRUE(files.Report().empty());
}

TEST(PYModelTable, KeywordsClassesAndLoadTerms) {
  // The keywords in the order of comparison, each with the class the bookkeeping gives
  // it and whether it writes the load term.
  const struct {
    const char* keyword;
    PYLayerClass cls;
    bool load_term;
    bool equivalent_depth;
  } expected[] = {
      {"SoftClay", PYLayerClass::Soil, true, true},       {"SoftClyJ", PYLayerClass::Soil, true, true},
      {"StfClyBW", PYLayerClass::Soil, true, true},       {"StfClyAW", PYLayerClass::Soil, true, true},
      {"StfClyAK", PYLayerClass::Soil, true, true},       {"Sand", PYLayerClass::Soil, true, true},
      {"API Sand", PYLayerClass::Soil, true, true},       {"Liq Sand", PYLayerClass::Soil, true, false},
      {"HyLiqSnd", PYLayerClass::Soil, true, false},      {"Cem Silt", PYLayerClass::Soil, true, true},
      {"User p-y", PYLayerClass::UserCurve, true, false}, {"WeakRock", PYLayerClass::Rock, true, false},
      {"Vuggy LS", PYLayerClass::Rock, false, false},     {"MassRock", PYLayerClass::Rock, false, false},
      {"KS Loess", PYLayerClass::Soil, false, false},     {"Piedmont", PYLayerClass::Rock, false, false},
      {"Elast SG", PYLayerClass::Rock, true, false},
  };
  for (int32_t m = 0; m < kPYModelCount; ++m) {
    EXPECT_EQ(g_PY_Models[m].keyword, expected[m].keyword);
    EXPECT_EQ(g_PY_Models[m].layer_class, expected[m].cls) << expected[m].keyword;
    EXPECT_EQ(g_PY_Models[m].writes_load_term, expected[m].load_term) << expected[m].keyword;
    EXPECT_EQ(g_PY_Models[m].uses_equivalent_depth, expected[m].equivalent_depth) << expected[m].keyword;
  }
  Set_Soil_Layers({{kSoftClayType, 0, 10}, {kFrzSoilType, 10, 20}, {20, 20, 30}, {0, 30, 40}, {25, 40, 50}});
  EXPECT_EQ(Find_PY_Model(1), &g_PY_Models[kPYSoftClay]);
  for (int32_t c = 2; c <= 5; ++c) EXPECT_EQ(Find_PY_Model(c), nullptr) << c;
}

// A model that refuses its layer: the pass stops there and runs no layer below it.
int32_t Refusing_Soft_Clay(int32_t layer) {
  Input_Error(93, "soil layer " + std::to_string(layer) + " cannot be used.", "Change the layer.");
  return 0;
}

TEST(PYModelTable, AModelErrorStopsThePassBeforeTheNextLayer) {
  RunFileCapture files;
  const auto saved = g_PY_Models;
  g_PY_Models[kPYSoftClay].routine = Refusing_Soft_Clay;
  Set_Soil_Layers({{kSoftClayType, 0, 100}, {kElastSGType, 100, 300}});
  Lay_Out_Soil_Pile(30, 300, 24, 24);
  g_Nodes.rd_Node_Es(20) = -1;  // a node of the elastic-subgrade layer
  Compute_PY_All_Layers(1);
  g_PY_Models = saved;
  EXPECT_EQ(i_Error_Number, 193);
  EXPECT_EQ(g_Nodes.rd_Node_Es(20), -1);
  const std::vector<std::string> messages = files.Messages();
  ASSERT_GE(messages.size(), 4u);
  EXPECT_EQ(messages[1], "**** Input Data Error No. 93 ****");
  EXPECT_EQ(messages[3], "Problem:  soil layer 1 cannot be used.");
}

}  // namespace
}  // namespace tarno
