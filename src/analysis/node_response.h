// Moment, shear, slope and total stress at one node from the last pile solution.
#pragma once

#include <cstdint>

namespace tarno {

// Fills the node results of g_NodeResponse and rd_Node_Moment, rd_Node_Shear and
// rd_Node_Slope of node k, and raises rd_Max_Total_Stress. The shear at a node uses the
// moment stored for the node above it, so the nodes of one solution are processed in
// increasing order from node 1. The call for node 1 also writes back to g_SolutionStep
// the head shear or moment that the head condition left free. Leaves the pile
// properties of the node's depth in g_PropertyPoints.
void Compute_Node_Response(int32_t k);

}  // namespace tarno
