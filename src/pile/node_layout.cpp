#include "pile/node_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/errors.h"
#include "core/fortran_format.h"
#include "core/last_place.h"
#include "core/soil_movement.h"
#include "input/input_errors.h"
#include "model/analysis_options.h"
#include "model/pile_node.h"
#include "model/pile_property_points.h"
#include "model/pile_section.h"
#include "model/soil_layer.h"
#include "model/soil_side.h"

namespace tarno {
namespace {

constexpr int32_t kMinIncrements = 40;
constexpr int32_t kMaxIncrements = kMaxNodes - 1;

bool Is_Node_Count(int32_t n) { return n >= 1 && n <= kMaxNodes; }

// Layers c = 1.. with the first and last of the m ascending depths z(1..m) that lie in
// them. A depth on a boundary belongs to the lower layer. The scan stops at the layer that
// reaches the last depth, which it holds: a bottom at that depth or below it, or above it
// by no more than a few units in the last place (fn_Within_Last_Place), where the last
// depth lies on the bottom. A layer holding none of the depths keeps 0 for both entries.
template <class Depth>
void Map_Depths_To_Layers(int32_t m, Depth z) {
  SoilLayers& layers = g_Layers;
  layers.i_TopNodeInLayer.fill(0);
  layers.i_BottomNodeInLayer.fill(0);
  if (m < 1) return;
  const int32_t count = std::clamp(layers.i_Number_of_Layers, 0, kMaxLayers);
  // Whether depth k lies at or above the bottom of layer c.
  const auto above_bottom = [&](int32_t k, int32_t c) {
    const double bottom = layers.XLayerBottom(c);
    return k == m ? !fn_Clearly_Less(bottom, z(k)) : z(k) <= bottom;
  };
  int32_t last = 0;  // the deepest layer that holds a depth
  for (int32_t c = 1; c <= count; ++c) {
    int32_t k = 1;
    while (k <= m && z(k) < layers.XLayerTop(c)) ++k;
    // No depth at or below the layer's top: the pile does not reach the layer.
    if (k > m || !above_bottom(k, c)) continue;
    layers.i_TopNodeInLayer(c) = k;
    last = c;
    if (above_bottom(m, c)) break;
  }
  if (last == 0) return;
  layers.i_BottomNodeInLayer(last) = m;
  int32_t next = last;  // the next layer below c that holds a depth
  for (int32_t c = last - 1; c >= 1; --c) {
    if (layers.i_TopNodeInLayer(c) == 0) continue;
    layers.i_BottomNodeInLayer(c) = layers.i_TopNodeInLayer(next) - 1;
    if (layers.i_BottomNodeInLayer(c) < layers.i_TopNodeInLayer(c)) {
      // Its one candidate lies on its lower boundary and so belongs to the layer below.
      layers.i_TopNodeInLayer(c) = 0;
      layers.i_BottomNodeInLayer(c) = 0;
      continue;
    }
    next = c;
  }
}

}  // namespace

void Lay_Out_Pile_Nodes() {
  const int32_t increments = g_Options.i_NumberPileIncrements;
  if (increments < kMinIncrements || increments > kMaxIncrements) {
    Input_Error(92,
                "OPTIONS block: the number of pile increments is " + field::I(increments, 0) +
                    ".\nThe allowed range is " + field::I(kMinIncrements, 0) + " to " +
                    field::I(kMaxIncrements, 0) + ".",
                "Give the number of pile increments on a NumberPileIncrements line\n"
                "of the OPTIONS block.");
    return;
  }
  const double length = g_Pile.rd_Pile_Length;
  if (!(length > 0) || !std::isfinite(length)) {
    Input_Error(93,
                "SECTIONS block: the length of the pile, the sum of the section lengths, is " +
                    Number_Text(length) + ".\nThe pile cannot be divided into increments.",
                "Give the pile at least one section and every section a length greater than zero.");
    return;
  }
  PileNodeTable& nodes = g_Nodes;
  const int32_t n = increments + 1;
  const double h = length / increments;
  nodes.i_Number_of_Nodes = n;
  nodes.rd_Increment_Length = h;
  for (int32_t k = 1; k <= n; ++k) {
    nodes.rd_Node_Depth(k) = (k - 1) * h;
    nodes.rd_Node_Depth_Vertical(k) = fn_Vertical_Depth_of_Pile_Point(nodes.rd_Node_Depth(k));
  }
  nodes.rd_Node_Depth(n) = length;
  nodes.rd_Node_Depth_Vertical(n) = fn_Pile_Tip_Vertical_Depth();
}

void Assign_Nodes_To_Sections(int32_t n) {
  PileNodeTable& nodes = g_Nodes;
  nodes.i_TopNodeOfSection.fill(0);
  nodes.i_BottomNodeOfSection.fill(0);
  nodes.i_SectionOfNode.fill(1);
  if (!Is_Node_Count(n)) return;
  const int32_t sections = std::clamp(g_Pile.i_Number_of_Sections, 1, kMaxPileSections);
  if (sections > 1) {
    const PilePropertyPoints& pp = g_PropertyPoints;
    for (int32_t k = 2; k <= n; ++k) {
      const double x = nodes.rd_Node_Depth(k);
      // A node that no section claims (only possible between sections that do not meet)
      // stays with the section above it.
      nodes.i_SectionOfNode(k) = nodes.i_SectionOfNode(k - 1);
      for (int32_t s = 1; s <= sections; ++s)
        if (pp.rd_Point_Depth(2 * s - 1) < x && x <= pp.rd_Point_Depth(2 * s)) nodes.i_SectionOfNode(k) = s;
    }
    nodes.i_SectionOfNode.fill(n + 1, decltype(nodes.i_SectionOfNode)::kHi, nodes.i_SectionOfNode(n));
  }
  // The nodes of a section follow one another, so its first and last node bound it.
  for (int32_t k = 1; k <= n; ++k) {
    const int32_t s = nodes.i_SectionOfNode(k);
    if (nodes.i_TopNodeOfSection(s) == 0) nodes.i_TopNodeOfSection(s) = k;
    nodes.i_BottomNodeOfSection(s) = k;
  }
}

void Assign_Nodes_To_Layers(int32_t n) {
  PileNodeTable& nodes = g_Nodes;
  nodes.i_LayerOfNode.fill(0);
  Map_Depths_To_Layers(Is_Node_Count(n) ? n : 0, [&](int32_t k) { return nodes.rd_Node_Depth_Vertical(k); });
  const SoilLayers& layers = g_Layers;
  const int32_t count = std::clamp(layers.i_Number_of_Layers, 0, kMaxLayers);
  for (int32_t c = 1; c <= count; ++c)
    for (int32_t k = layers.i_TopNodeInLayer(c); k >= 1 && k <= layers.i_BottomNodeInLayer(c); ++k)
      nodes.i_LayerOfNode(k) = c;
}

void Assign_PY_Output_Depths_To_Layers(int32_t m) {
  const PileNodeTable& nodes = g_Nodes;
  Map_Depths_To_Layers(std::clamp(m, 0, static_cast<int32_t>(NodeArray::kHi)),
                       [&](int32_t k) { return nodes.rd_Node_Depth(k); });
}

void Interpolate_Soil_Movement_At_Nodes(int32_t n, int32_t p) {
  PileNodeTable& nodes = g_Nodes;
  nodes.rd_SoilMove_AtNode.fill(0.0);
  if (!Is_Node_Count(n)) return;
  for (int32_t k = 1; k <= n; ++k)
    nodes.rd_SoilMove_AtNode(k) = fn_Soil_Movement_at_Depth(p, nodes.rd_Node_Depth_Vertical(k));
}

void Set_Soil_Movement_At_Nodes(int32_t c) {
  const int32_t n = g_Nodes.i_Number_of_Nodes;
  if (g_Options.b_UseSoilMovement_One)
    Interpolate_Soil_Movement_At_Nodes(n, 0);
  else if (g_Options.b_UseSoilMovement_All && c >= 1)
    Interpolate_Soil_Movement_At_Nodes(n, c);
  else
    g_Nodes.rd_SoilMove_AtNode.fill(0.0);
}

int32_t fn_Node_Index_at_Depth(double depth) {
  const PileNodeTable& nodes = g_Nodes;
  const int32_t n = std::clamp(nodes.i_Number_of_Nodes, 0, kMaxNodes);
  const double within = nodes.rd_Increment_Length / 1000;
  for (int32_t k = 1; k <= n; ++k)
    if (std::fabs(nodes.rd_Node_Depth(k) - depth) < within) return k;
  return 0;
}

}  // namespace tarno
