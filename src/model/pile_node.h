// The node table of the pile: parallel arrays indexed -1..506, node k in entry k (1 the
// pile head, n the tip, n + 1 the fictitious node below the tip), with the node maps.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "model/table.h"

namespace tarno {

inline constexpr int32_t kMaxNodes = 501;

using NodeArray = Table<double, -1, 506>;

struct PileNodeTable {
  int32_t i_Number_of_Nodes = 0;     // increments + 1: node 1 the head, node n the tip
  double rd_Increment_Length = 0;    // h
  NodeArray rd_Node_Depth{};           // along the pile from the head
  NodeArray rd_Node_Depth_Vertical{};  // rd_Node_Depth times the cosine of the batter
  NodeArray rd_Node_Deflection{};
  NodeArray rd_Node_Es{};              // secant soil modulus
  NodeArray rd_Node_EI{};
  NodeArray rd_Node_Load_Term{};       // lateral load per unit length at the node
  NodeArray rd_Node_Moment{};
  NodeArray rd_Node_Shear{};
  NodeArray rd_Node_Soil_Reaction{};
  NodeArray rd_Node_Slope{};
  NodeArray rd_Node_Plastic_Moment{};  // moment capacity of nodes of elastic-plastic sections
  NodeArray rd_Node_Shear_Capacity{};  // shear capacity of nodes of elastic-plastic sections
  NodeArray rd_Node_EI_Initial{};
  Table1<double, 508> rd_SoilMove_AtNode{};
  Table1<int32_t, 512> i_LayerOfNode{};
  Table1<int32_t, 505> i_SectionOfNode{};
  Table1<int32_t, 20> i_TopNodeOfSection{};
  Table1<int32_t, 20> i_BottomNodeOfSection{};

  // Empties every table and the node count: a run starts from no pile.
  void Clear() {
    i_Number_of_Nodes = 0;
    rd_Increment_Length = 0;
    for (NodeArray* t : {&rd_Node_Depth, &rd_Node_Depth_Vertical, &rd_Node_Deflection, &rd_Node_Es, &rd_Node_EI,
                         &rd_Node_Load_Term, &rd_Node_Moment, &rd_Node_Shear, &rd_Node_Soil_Reaction, &rd_Node_Slope,
                         &rd_Node_Plastic_Moment, &rd_Node_Shear_Capacity, &rd_Node_EI_Initial})
      t->fill(0.0);
    rd_SoilMove_AtNode.fill(0.0);
    i_LayerOfNode.fill(0);
    i_SectionOfNode.fill(0);
    i_TopNodeOfSection.fill(0);
    i_BottomNodeOfSection.fill(0);
  }
};

inline constinit PileNodeTable g_Nodes;

}  // namespace tarno
