// The distributed loads of the LRFD load groups at the pile nodes, and the factored load
// of a combination at a node.
#pragma once

#include <cstdint>

namespace tarno {

// Rebuilds rd_LRFD_Node_Dist_Load for the current node table: for every load type, the
// sum over its load groups of the group's distributed load averaged over each node's
// tributary length (half an increment at the head and the tip). Then writes to the report
// one "Distributed Lateral Loads for LRFD:" table for every load type with a load at some
// node, listing the nodes whose load is not zero.
void Compute_LRFD_Distributed_Loads();

// The factored distributed load of combination c at node n: the sum over the load types
// of the combination's factor times the type's nodal load. 0 for a node or combination
// outside the tables.
double fn_Factored_Load_at_Node(int32_t n, int32_t c);

}  // namespace tarno
