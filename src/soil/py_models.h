// The seventeen p-y models and the table through which every p-y pass finds them.
//
// Every model is one routine that takes the layer number and works on the node range
// the caller has set (i_Current_TopNode..i_Current_BottomNode): in compute mode it
// stores the secant soil modulus of each node (and, for the models marked so, the load
// term when soil movement is on); in print mode (ib_PrintPYCurves not 0) the range is a
// range of printed-depth slots and it writes each curve to the report and the plot
// file. It returns an integer that no caller uses.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tarno {

using PYModelRoutine = int32_t (*)(int32_t layer);

// What a layer's model counts as in the below-rock bookkeeping of a pass.
enum class PYLayerClass : int32_t { Soil, Rock, UserCurve };

// The models in the order in which the passes compare the keywords.
enum PYModel : int32_t {
  kPYSoftClay,
  kPYSoftClyJ,
  kPYStfClyBW,
  kPYStfClyAW,
  kPYStfClyAK,
  kPYSand,
  kPYAPISand,
  kPYLiqSand,
  kPYHyLiqSnd,
  kPYCemSilt,
  kPYUserPY,
  kPYWeakRock,
  kPYVuggyLS,
  kPYMassRock,
  kPYKSLoess,
  kPYPiedmont,
  kPYElastSG,
  kPYModelCount,
};

struct PYModelEntry {
  std::string_view keyword;  // compared blank-padded to 10 characters
  PYModelRoutine routine;
  PYLayerClass layer_class;
  bool writes_load_term;       // with soil movement on, Es x movement + nodal load
  bool uses_equivalent_depth;  // the layering correction's depth in place of z
};

// The dispatch table. Tests replace routines in it to watch the passes.
extern std::array<PYModelEntry, kPYModelCount> g_PY_Models;

// The model whose keyword equals the keyword of layer c; nullptr when none does
// ("Frz Soil", the placeholder keywords, an index outside the keyword table).
const PYModelEntry* Find_PY_Model(int32_t c);

int32_t Compute_PY_SoftClay(int32_t layer);
int32_t Compute_PY_SoftClyJ(int32_t layer);
int32_t Compute_PY_StfClyBW(int32_t layer);
int32_t Compute_PY_StfClyAW(int32_t layer);
int32_t Compute_PY_StfClyAK(int32_t layer);
int32_t Compute_PY_Sand(int32_t layer);
int32_t Compute_PY_APISand(int32_t layer);
int32_t Compute_PY_LiqSand(int32_t layer);
int32_t Compute_PY_HyLiqSnd(int32_t layer);
int32_t Compute_PY_CemSilt(int32_t layer);
int32_t Compute_PY_UserPY(int32_t layer);
int32_t Compute_PY_WeakRock(int32_t layer);
int32_t Compute_PY_VuggyLS(int32_t layer);
int32_t Compute_PY_MassRock(int32_t layer);
int32_t Compute_PY_KSLoess(int32_t layer);
int32_t Compute_PY_Piedmont(int32_t layer);
int32_t Compute_PY_ElastSG(int32_t layer);

}  // namespace tarno
