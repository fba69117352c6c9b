// The pile nodes and the maps from nodes to pile sections and soil layers.
//
// The pile is divided into N equal increments (N = i_NumberPileIncrements), giving
// N + 1 nodes from the head (node 1) to the tip. Depths along the pile decide the section
// of a node and its distributed load; vertical depths (along the pile times the cosine of
// the batter) decide its soil layer, and every value of the soil side is read at that
// depth: the soil's properties, the user p-y curves, the p- and y-multipliers and the
// soil movement. Every load case and every step of the analysis drivers lays the nodes
// out afresh and maps them again.
#pragma once

#include <cstdint>

#include "core/vertical_depth.h"

namespace tarno {

// Lays out the nodes of a pile of length rd_Pile_Length with i_NumberPileIncrements
// increments: i_Number_of_Nodes, rd_Increment_Length h, rd_Node_Depth (k - 1) h and
// rd_Node_Depth_Vertical its vertical depth (fn_Vertical_Depth_of_Pile_Point), then the
// tip's depths set to the pile length and to fn_Pile_Tip_Vertical_Depth exactly. An increment count outside 40 to 500 stops
// with input error 92 and a pile length that is not greater than zero with input error
// 93; the node table is then left as it was.
void Lay_Out_Pile_Nodes();

// Fills i_SectionOfNode, i_TopNodeOfSection and i_BottomNodeOfSection for nodes 1..n.
// A node on the boundary between two sections belongs to the upper one; node 1 belongs
// to section 1. A section that holds no node (one shorter than an increment) has 0 as its
// first and last node. The entries beyond the tip repeat the tip's section.
void Assign_Nodes_To_Sections(int32_t n);

// Fills i_TopNodeInLayer, i_BottomNodeInLayer and i_LayerOfNode for nodes 1..n by their
// vertical depths. A node on a layer boundary is the top node of the lower layer. A layer
// that holds no node (thinner than an increment, or wholly below the tip) has 0 as its
// first and last node; so do the layers below the one that reaches the tip, which holds
// the tip node (a layer whose bottom lies above the tip by no more than a few units in the
// last place reaches it, fn_Within_Last_Place). Nodes above
// the ground surface, and the entries beyond the tip, are in layer 0.
void Assign_Nodes_To_Layers(int32_t n);

// The same map for the m ascending depths at which p-y curves are printed, which the
// caller has placed in rd_Node_Depth(1..m): the layers' first and last entries become depth
// numbers. The printed depths are soil depths, vertical under a batter, and are compared
// as they stand. i_LayerOfNode is not touched.
void Assign_PY_Output_Depths_To_Layers(int32_t m);

// rd_SoilMove_AtNode(1..n) from soil-movement profile p (0 the common profile, else the
// profile of load case p) at the nodes' vertical depths, the depths that chose their soil
// layers, since the profile is the free field's movement: fn_Soil_Movement_at_Depth
// (core/soil_movement.h), linear between the profile points, the mean of two points
// closer than 1e-5, zero above the first and below the last point (a depth beyond either
// by a few units in the last place lies on it). Entries beyond the tip are 0. A profile of
// fewer than two points, or a number that names no profile, gives no movement anywhere.
void Interpolate_Soil_Movement_At_Nodes(int32_t n, int32_t p);

// The soil movement at the nodes of load case c (0 for a step that is not a load case):
// the common profile with "UseSoilMovement ONE", the case's own profile with
// "UseSoilMovement ALL", and no movement at any node otherwise, so that no profile of an
// earlier call acts while its option is off.
void Set_Soil_Movement_At_Nodes(int32_t c);

// The first node whose depth along the pile differs from the depth by less than a
// thousandth of an increment, or 0.
int32_t fn_Node_Index_at_Depth(double depth);

}  // namespace tarno
