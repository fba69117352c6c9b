// The factored pile-head loads of the LRFD combinations, the distributed loads of the
// LRFD load groups at the pile nodes, and the factored load of a combination at a node.
#pragma once

#include <cstdint>

namespace tarno {

// Factored thrusts closer than this are one entry of the thrust list.
inline constexpr double kThrustTolerance = 1e-15;

// Forms the pile-head loads that the analysis of every LRFD combination takes
// (g_LrfdFactoredLoads): the factored horizontal force, moment and vertical force, the
// shear and the axial thrust in the pile's axes, the ascending list of distinct factored
// thrusts in the input's unit of force and the position of every combination's thrust in
// it. Then hands that list to the section analysis (g_AxialThrusts): in kips in US
// customary runs, in kN in SI runs. A factored load that is not a finite number stops the
// run with input error 93 (result false), the thrust list left as it was.
bool Form_LRFD_Factored_Loads();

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
