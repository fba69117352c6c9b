// What the p-y models computed at each node from its depth alone, kept for the passes that
// follow within one solve-until-converged loop: its iterations evaluate every curve again
// between two solutions, and only the deflections (and the bending stiffness) change.
// Outside such a loop nothing is kept: the tables a curve reads from may change there.
//
// Entry k belongs to node k. It holds what it was computed for (the layout, model, layer
// and the run values that the models read besides the depth), the site's own depth values
// (equivalent depth, multipliers) and slots that each model fills with its own depth
// values. An entry whose key differs from the site is stale and refilled. The pile
// properties at node k's depth are kept beside it, keyed on the depth alone: the p-y
// passes and the node responses of the loop read them.
#pragma once

#include <cstdint>

#include "model/pile_node.h"
#include "model/table.h"

namespace tarno {

inline constexpr int32_t kPYDepthSlots = 10;
// Room for the record of depth values that a model forms from its soil values.
inline constexpr int32_t kPYRecordBytes = 320;

struct PYDepthEntry {
  // The key: the loop generation, the site and the run values the models read besides
  // the depth (the number of cycles, the default J and the effective slope).
  int64_t i_Generation = 0;
  int64_t i_Site = 0;  // the model in the high half, the layer in the low half
  int32_t i_Rock_Layers_Above = 0;
  bool b_Cyclic = false;
  double rd_Key[5] = {};  // x, xv, cycles, J, slope
  // The site's equivalent depth and multipliers, once b_Site_Kept.
  bool b_Site_Kept = false;
  double rd_Site[3] = {};  // ze, pmult, ymult
  // The model's slots: bit k of i_Slots_Kept when slot k holds a value, bit k of
  // i_Slots_At_Node the interface flag that its computation left.
  uint32_t i_Slots_Kept = 0;
  uint32_t i_Slots_At_Node = 0;
  double rd_Slot[kPYDepthSlots] = {};
  // The model's record, once b_Record_Kept: formed for the deflection side i_Record_Side
  // (the side that its sloping-ground rules read), i_Record_Bytes long.
  bool b_Record_Kept = false;
  int32_t i_Record_Side = 0;
  int32_t i_Record_Bytes = 0;
  alignas(double) unsigned char rd_Record[kPYRecordBytes] = {};
};

// The pile properties at a node's depth (diameter, I, area, EI, second width) of the loop
// of i_Generation, computed at depth rd_X.
struct NodePileProperties {
  int64_t i_Generation = 0;
  double rd_X = 0;
  double rd_Value[5] = {};
};

struct PYDepthValues {
  // Raised at the start of every loop: entries of an older generation are stale, and the
  // entries' own generation 0 belongs to no loop. Every initial value is zero, so that
  // the tables take no room in the library file and no page of them is copied from it.
  int64_t i_Generation = 0;
  // True while a loop runs: only then are values kept and used.
  bool b_Keeping = false;
  Table1<PYDepthEntry, kMaxNodes> entries{};
  Table1<NodePileProperties, kMaxNodes> pile{};
};

inline constinit PYDepthValues g_PYDepthValues;

}  // namespace tarno
