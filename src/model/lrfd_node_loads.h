// The LRFD load groups' distributed loads at the pile nodes, summed per load type.
#pragma once

#include "model/fixed_text.h"
#include "model/lrfd.h"
#include "model/table.h"

namespace tarno {

// Node rows of the nodal tables: every real node of the longest pile.
inline constexpr int32_t kLrfdNodeRows = 505;

struct LrfdNodeLoads {
  // Element (n, k): the sum over the load groups of type k of the group's distributed load
  // averaged over node n's tributary length (force per unit length), for the node table
  // of the last Compute_LRFD_Distributed_Loads.
  Table2_1<double, kLrfdNodeRows, kLrfdLoadTypes> rd_LRFD_Node_Dist_Load{};
  // The name of load type k, blank-padded to 30 characters, as the nodal-load tables
  // print it.
  Table1<FixedText<30>, kLrfdLoadTypes> s_LRFD_Load_Type_Name{};
};

inline constinit LrfdNodeLoads g_LrfdNodeLoads;

}  // namespace tarno
