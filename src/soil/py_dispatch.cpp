/*
 * Runs each layer's p-y model through one loop, shared by the full pass, the iteration pass and
 * the printed pass; a separate loop runs only the rock models for the starting moduli. Models are
 * found by their layer's keyword in a fixed table. Before a model is called, the loop sets the
 * node range and the keyword it reads: i_Current_TopNode, i_Current_BottomNode and
 * s_Current_Soil_Keyword. i_Num_Rock_Layers_Above is kept across layers and decides the below-rock
 * marks.
 */
#include "soil/py_dispatch.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/errors.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "model/pile_node.h"
#include "model/py_state.h"
#include "model/soil_keywords.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "model/run_state.h"
#include "soil/py_models.h"

namespace tarno {

// Set_Starting_Soil_Moduli reaches "Vuggy LS" and "MassRock" by the indices kPYVuggyLS and
// kPYMassRock, so those constants must match these rows. Find_PY_Model returns the first row whose
// keyword matches.
std::array<PYModelEntry, kPYModelCount> g_PY_Models = {{
    {"SoftClay", Compute_PY_SoftClay, PYLayerClass::Soil, true, true},
    {"SoftClyJ", Compute_PY_SoftClyJ, PYLayerClass::Soil, true, true},
    {"StfClyBW", Compute_PY_StfClyBW, PYLayerClass::Soil, true, true},
    {"StfClyAW", Compute_PY_StfClyAW, PYLayerClass::Soil, true, true},
    {"StfClyAK", Compute_PY_StfClyAK, PYLayerClass::Soil, true, true},
    {"Sand", Compute_PY_Sand, PYLayerClass::Soil, true, true},
    {"API Sand", Compute_PY_APISand, PYLayerClass::Soil, true, true},
    {"Liq Sand", Compute_PY_LiqSand, PYLayerClass::Soil, true, false},
    {"HyLiqSnd", Compute_PY_HyLiqSnd, PYLayerClass::Soil, true, false},
    {"Cem Silt", Compute_PY_CemSilt, PYLayerClass::Soil, true, true},
    {"User p-y", Compute_PY_UserPY, PYLayerClass::UserCurve, true, false},
    {"WeakRock", Compute_PY_WeakRock, PYLayerClass::Rock, true, false},
    {"Vuggy LS", Compute_PY_VuggyLS, PYLayerClass::Rock, false, false},
    {"MassRock", Compute_PY_MassRock, PYLayerClass::Rock, false, false},
    {"KS Loess", Compute_PY_KSLoess, PYLayerClass::Soil, false, false},
    {"Piedmont", Compute_PY_Piedmont, PYLayerClass::Rock, false, false},
    {"Elast SG", Compute_PY_ElastSG, PYLayerClass::Rock, true, false},
}};

const PYModelEntry* Find_PY_Model(int32_t c) {
  const int32_t type = g_Layers.i_SoilLayer_py_Type(c);
  // A type outside 1..20 has no keyword to look up, so the layer has no model.
  if (type < 1 || type > 20) return nullptr;
  const FixedText<10>& keyword = s_Soil_Keyword(type);
  for (const PYModelEntry& m : g_PY_Models)
    if (keyword.equals(m.keyword)) return &m;
  return nullptr;
}

namespace {

// Clamped so that a negative or oversized layer count never indexes past the layer tables.
int32_t Layer_Count() { return std::clamp(g_Layers.i_Number_of_Layers, 0, kMaxLayers); }

// Sets the node range and the keyword of layer c and runs its model, if it has one.
const PYModelEntry* Run_Layer_Model(int32_t c) {
  const SoilLayers& l = g_Layers;
  i_Current_TopNode = l.i_TopNodeInLayer(c);
  i_Current_BottomNode = l.i_BottomNodeInLayer(c);
  const int32_t type = l.i_SoilLayer_py_Type(c);
  // Cleared rather than kept when the type is out of range, so a layer without a model never sees
  // the previous layer's keyword.
  s_Current_Soil_Keyword = type >= 1 && type <= 20 ? s_Soil_Keyword(type) : FixedText<10>();
  const PYModelEntry* m = Find_PY_Model(c);
  if (m != nullptr) m->routine(c);
  return m;
}

void Mark_Below_Rock(int32_t c) {
  if (i_Num_Rock_Layers_Above > 0) g_Layers.b_Layer_Below_Rock(c) = true;
}

void Run_Layer_Chain(bool nan_cleanup) {
  i_Num_Rock_Layers_Above = 0;
  for (int32_t c = 1; c <= Layer_Count(); ++c) {
    if (g_Layers.i_TopNodeInLayer(c) == 0) continue;
    const PYModelEntry* m = Run_Layer_Model(c);
    if (m == nullptr) continue;
    // Checked before the marking below, so a failing layer is neither marked nor counted.
    if (Failed()) return;
    switch (m->layer_class) {
      case PYLayerClass::Soil:
        Mark_Below_Rock(c);
        break;
      case PYLayerClass::Rock:
        Mark_Below_Rock(c);
        ++i_Num_Rock_Layers_Above;
        break;
      case PYLayerClass::UserCurve:
        break;
    }
  }
  // std::isnan is false for infinities, so only moduli that are not a number become 0.
  if (!nan_cleanup) return;
  NodeArray& es = g_Nodes.rd_Node_Es;
  const int32_t n = std::clamp(g_Nodes.i_Number_of_Nodes, 0, 505);
  for (int32_t k = 1; k <= n; ++k)
    if (std::isnan(es(k))) es(k) = 0.0;
}

}  // namespace

void Compute_PY_All_Layers(int32_t pass) { Run_Layer_Chain(pass == 1); }

void Compute_PY_Iteration_Pass() { Run_Layer_Chain(false); }

void Set_Starting_Soil_Moduli(StartingRockModels models) {
  PileNodeTable& nodes = g_Nodes;
  const int32_t n = std::clamp(nodes.i_Number_of_Nodes, 0, 505);
  const PYModelEntry* vuggy = &g_PY_Models[kPYVuggyLS];
  const PYModelEntry* massive = models == StartingRockModels::VuggyAndMassiveRock ? &g_PY_Models[kPYMassRock] : nullptr;
  for (int32_t k = 1; k <= n; ++k) {
    // A node exactly at the ground surface takes the starting modulus; only a node strictly above
    // it gets 0.
    nodes.rd_Node_Es(k) = rd_Ground_Surface_Depth > nodes.rd_Node_Depth_Vertical(k) ? 0.0 : kStartingSoilModulus;
    // This loop sits inside the node loop, so with n nodes each matching rock layer runs n times
    // and the rock count grows by one on every run.
    for (int32_t c = 1; c <= Layer_Count(); ++c) {
      if (g_Layers.i_TopNodeInLayer(c) == 0) continue;
      const PYModelEntry* m = Find_PY_Model(c);
      if (m == nullptr || (m != vuggy && m != massive)) continue;
      Run_Layer_Model(c);
      Mark_Below_Rock(c);
      if (Failed()) return;
      ++i_Num_Rock_Layers_Above;
    }
  }
}

void Compute_PY_Printed_Curves() {
  for (int32_t c = 1; c <= Layer_Count(); ++c) {
    // Set before the empty-layer test, so every layer's count comes from its own mark alone, not
    // from the layers before it.
    i_Num_Rock_Layers_Above = g_Layers.b_Layer_Below_Rock(c) ? 1 : 0;
    if (g_Layers.i_TopNodeInLayer(c) == 0) continue;
    Run_Layer_Model(c);
    if (Failed()) return;
    Write(report()).nl(2);
  }
}

}  // namespace tarno
