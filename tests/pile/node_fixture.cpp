/*
 * Helpers that put the model's global state into a known shape for node-layout tests.
 * Normalise_Read_Input repeats the steps a run takes after reading input. Lay_Out_Nodes sets the
 * pile globals and lays out the nodes. Set_Layers and Set_Sections write the 1-based layer and
 * property-point tables directly. TearDown resets the shared globals between tests.
 */
#include "pile/node_fixture.h"

#include <gtest/gtest.h>

#include "core/units.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/lrfd.h"
#include "model/pile_node.h"
#include "model/pile_property_points.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "model/soil_side.h"
#include "pile/node_layout.h"

namespace tarno::test {

void Normalise_Read_Input() {
  const bool us = g_Options.IUNITS == 1;
  Set_Unit_Labels(g_Options.IUNITS);
  b_Units_Converted = !us;
  if (us)
    Convert_Input_Units_USCS();
  else
    Convert_Input_Units_SI();
  SoilLayers& layers = g_Layers;
  // Chains each layer's top to the bottom of the layer above. For bottoms 7, 13 and 30, the tops
  // of layers 2, 3 and 4 become 7, 13 and 30.
  for (int32_t c = 1; c <= layers.i_Number_of_Layers; ++c) layers.XLayerTop(c + 1) = layers.XLayerBottom(c);
  // Set after the loop, which only writes tops from layer 2 on.
  layers.XLayerTop(1) = rd_Ground_Surface_Depth;
}

void Lay_Out_Nodes(int32_t increments, double length, double batter_degrees) {
  i_Error_Number = 0;
  g_Options.i_NumberPileIncrements = increments;
  g_Pile.rd_Pile_Length = length;
  // Degrees to radians, so 50 degrees gives about 0.8727.
  rd_Pile_Batter = batter_degrees * 3.141592653589793 / 180.0;
  // One section from the head to the tip, with property points 1 and 2 at 0 and length.
  Set_Sections({{0.0, length}});
  Lay_Out_Pile_Nodes();
  // On failure this returns only from this helper, not from the calling test.
  ASSERT_EQ(i_Error_Number, 0);
}

void Set_Layers(const std::vector<std::pair<double, double>>& layers) {
  SoilLayers& l = g_Layers;
  // Clearing whole tables means no depths from an earlier test linger past the new count.
  l.XLayerTop.fill(0);
  l.XLayerBottom.fill(0);
  l.i_Number_of_Layers = static_cast<int32_t>(layers.size());
  for (std::size_t c = 0; c < layers.size(); ++c) {
    l.XLayerTop(static_cast<long>(c + 1)) = layers[c].first;
    l.XLayerBottom(static_cast<long>(c + 1)) = layers[c].second;
  }
}

void Set_Sections(const std::vector<std::pair<double, double>>& sections) {
  PilePropertyPoints& pp = g_PropertyPoints;
  g_Pile.i_Number_of_Sections = static_cast<int32_t>(sections.size());
  // Section s (0-based) owns points 2s+1 (top) and 2s+2 (bottom), so two sections give points 1 to
  // 4.
  pp.i_Number_of_Property_Points = 2 * g_Pile.i_Number_of_Sections;
  for (std::size_t s = 0; s < sections.size(); ++s) {
    pp.rd_Point_Depth(static_cast<long>(2 * s + 1)) = sections[s].first;
    pp.rd_Point_Depth(static_cast<long>(2 * s + 2)) = sections[s].second;
  }
}

void NodeTableTest::TearDown() {
  i_Error_Number = 0;
  g_Pile.i_Number_of_Sections = 0;
  g_Pile.rd_Pile_Length = 0;
  g_PropertyPoints.i_Number_of_Property_Points = 0;
  g_Layers.i_Number_of_Layers = 0;
  rd_Pile_Batter = 0;
  AnalysisOptions& o = g_Options;
  o.b_UseLRFD = false;
  o.b_UseDistributedLoading_One = o.b_UseDistributedLoading_All = false;
  o.b_UseSoilMovement_One = o.b_UseSoilMovement_All = false;
  g_SoilMovements.Clear();
  g_DistLoads.Clear();
  g_LrfdLoads.Clear();
}

}  // namespace tarno::test
