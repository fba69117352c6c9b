/*
 * Sets up the global run state that the soil property and p-y functions read, without an input
 * file. Set_Soil_Layers resets options, warnings, the keyword table and every profile array, then
 * writes each layer's depths into property points 2c−1 and 2c. The Set_* helpers then fill values
 * at those points. Lay_Out_Soil_Pile and Set_Printed_Depths must come after Set_Soil_Layers,
 * because that call zeroes the node-to-layer maps they build. RunFileCapture sends the report,
 * plot and message files to a temporary directory and reads them back as lines.
 */
#include "soil/soil_harness.h"

#include <algorithm>
#include <string_view>

#include "core/run_files.h"
#include "core/units.h"
#include "model/analysis_options.h"
#include "model/pile_node.h"
#include "model/pile_property_points.h"
#include "model/pile_section.h"
#include "model/py_state.h"
#include "model/run_state.h"
#include "model/soil_keywords.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "model/soil_side.h"
#include "model/warning_registry.h"
#include "pile/distributed_loads.h"

namespace tarno::test {
namespace {

// Keyword table entries 1 to 20 in order. Reset_Run_State copies entry k−1 into slot k, so the
// header's KeywordIndex values index this table directly.
constexpr std::string_view kKeywords[] = {
    "SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "Sand",     "API Sand", "Liq Sand",
    "WeakRock", "Vuggy LS", "Piedmont", "Cem Silt", "KS Loess", "Elast SG", "User p-y",
    "SoftClyJ", "MassRock", "HyLiqSnd", "Frz Soil", "Undefined", "Undefined"};

// Puts back each global the soil functions read, since globals keep their values from one test
// case to the next in the same process: error state, options, the multiplier and printing tables,
// slope and batter, and the current node range.
void Reset_Run_State() {
  i_Error_Number = 0;
  g_Warnings.Clear();
  for (int k = 1; k <= 20; ++k) s_Soil_Keyword(k) = kKeywords[k - 1];
  AnalysisOptions& o = g_Options;
  o.IUNITS = 1;
  o.b_UsePYModifiers = false;
  o.i_Num_PYMod_Rows = 0;
  o.b_UseSoilMovement_One = o.b_UseSoilMovement_All = false;
  o.b_UseLRFD = false;
  o.ib_PrintPYCurves = 0;
  o.b_Loading_Cyclic = false;
  o.rd_Number_of_Cycles = 0;
  // Labels for unit system 1, matching IUNITS above, so printed labels agree with the units a test
  // starts in.
  Set_Unit_Labels(1);
  g_PYModifiers.Clear();
  g_PYOutputDepths.Clear();
  rd_PY_Output_X.fill(0.0);
  rd_Ground_Slope = rd_Pile_Batter = rd_Effective_Slope = 0;
  i_Num_Rock_Layers_Above = 0;
  i_Current_TopNode = i_Current_BottomNode = 0;
  i_DistLoad_Profile = 0;
}

}  // namespace

void Set_Soil_Layers(std::initializer_list<LayerSpec> layers) {
  Reset_Run_State();
  SoilLayers& l = g_Layers;
  SoilPropertyProfile& p = g_SoilProfile;
  // Every property array is zeroed, so a property no Set_* call touches reads 0 at every point.
  for (auto* t : {&p.rd_SoilData_Depth, &p.rd_UnitWeight_Depth, &p.rd_Gamma_Eff, &p.rd_Cohesion,
                  &p.rd_Friction_Angle, &p.rd_Epsilon50, &p.rd_J_Factor, &p.rd_Elastic_Subgrade, &p.rd_HB_qu})
    t->fill(0.0);
  l.XLayerTop.fill(0.0);
  l.XLayerBottom.fill(0.0);
  l.i_SoilLayer_py_Type.fill(0);
  l.i_TopNodeInLayer.fill(0);
  l.i_BottomNodeInLayer.fill(0);
  l.b_Layer_Below_Rock.fill(false);
  // Each equivalent top depth starts as not computed, except layer 1's, which is 0.
  l.rd_Equiv_Top_Depth.fill(kEquivDepthNotComputed);
  l.rd_Equiv_Top_Depth(1) = 0.0;
  g_UserPY.i_UserPY_NumPoints.fill(0);
  g_UserPY.rd_UserPY_p.fill(0.0);
  g_UserPY.rd_UserPY_y.fill(0.0);
  int32_t c = 0;
  for (const LayerSpec& layer : layers) {
    ++c;
    l.i_SoilLayer_py_Type(c) = layer.type;
    l.XLayerTop(c) = layer.top;
    l.XLayerBottom(c) = layer.bottom;
    // Layer c occupies point 2c−1 (its top) and point 2c (its bottom). For layers {0,120} and
    // {120,240} the points are 0, 120, 120, 240, so an interface shows up as two points at one
    // depth.
    p.rd_SoilData_Depth(2 * c - 1) = p.rd_UnitWeight_Depth(2 * c - 1) = layer.top;
    p.rd_SoilData_Depth(2 * c) = p.rd_UnitWeight_Depth(2 * c) = layer.bottom;
    // Column 0 of the user p table holds the same point depths as the profile.
    g_UserPY.rd_UserPY_p(2 * c - 1, 0) = layer.top;
    g_UserPY.rd_UserPY_p(2 * c, 0) = layer.bottom;
  }
  l.i_Number_of_Layers = c;
  p.i_Num_SoilData_Points = p.i_Num_UnitWeight_Points = 2 * c;
  // With no layers, the ground surface and the pile length both fall to 0.
  rd_Ground_Surface_Depth = c > 0 ? l.XLayerTop(1) : 0.0;
  g_Pile.rd_Pile_Length = c > 0 ? l.XLayerBottom(c) : 0.0;
}

// Point indices follow Set_Soil_Layers: c = 2 writes points 3 (the layer's top) and 4 (its
// bottom).
void Set_Cohesion(int32_t c, double top, double bottom) {
  g_SoilProfile.rd_Cohesion(2 * c - 1) = top;
  g_SoilProfile.rd_Cohesion(2 * c) = bottom;
}

void Set_Unit_Weight(int32_t c, double top, double bottom) {
  g_SoilProfile.rd_Gamma_Eff(2 * c - 1) = top;
  g_SoilProfile.rd_Gamma_Eff(2 * c) = bottom;
}

void Set_Friction_Angle(int32_t c, double top, double bottom) {
  g_SoilProfile.rd_Friction_Angle(2 * c - 1) = top;
  g_SoilProfile.rd_Friction_Angle(2 * c) = bottom;
}

// Replaces the whole table. Rows are numbered from 1 in the given order, the row count is stored,
// and modifiers are switched on.
void Set_Multiplier_Rows(std::initializer_list<std::tuple<double, double, double>> rows) {
  g_PYModifiers.Clear();
  int32_t i = 0;
  for (const auto& [d, p, y] : rows) {
    ++i;
    g_PYModifiers.rd_PYMod_Depth(i) = d;
    g_PYModifiers.rd_PYMod_pMult(i) = p;
    g_PYModifiers.rd_PYMod_yMult(i) = y;
  }
  g_Options.i_Num_PYMod_Rows = i;
  g_Options.b_UsePYModifiers = true;
}

// Two rows, at depths −1000 and 1000, carry the same pair, so both ends of that span hold p and y.
void Set_Uniform_Multipliers(double p, double y) { Set_Multiplier_Rows({{-1000, p, y}, {1000, p, y}}); }

// increments must be positive, since the spacing is length/increments. With 4 increments on a 240
// pile the nodes lie at 0, 60, 120, 180 and 240.
void Lay_Out_Soil_Pile(int32_t increments, double length, double diameter_head, double diameter_tip) {
  PileNodeTable& nodes = g_Nodes;
  for (NodeArray* a : {&nodes.rd_Node_Depth, &nodes.rd_Node_Depth_Vertical, &nodes.rd_Node_Deflection,
                       &nodes.rd_Node_Es, &nodes.rd_Node_Load_Term})
    a->fill(0.0);
  nodes.rd_SoilMove_AtNode.fill(0.0);
  const int32_t n = increments + 1;
  nodes.i_Number_of_Nodes = n;
  nodes.rd_Increment_Length = length / increments;
  for (int32_t k = 1; k <= n; ++k) {
    nodes.rd_Node_Depth(k) = (k - 1) * nodes.rd_Increment_Length;
    nodes.rd_Node_Depth_Vertical(k) = nodes.rd_Node_Depth(k);
  }
  // The last node is set to exactly length, so rounding in (k−1)·spacing cannot move the tip. The
  // pile length set by Set_Soil_Layers is overwritten here.
  nodes.rd_Node_Depth(n) = nodes.rd_Node_Depth_Vertical(n) = length;
  g_Pile.rd_Pile_Length = length;
  // One section and two property points, at the head and the tip. Stiffness, modulus and area are
  // 1 at both points, and only the diameter differs.
  g_Pile.i_Number_of_Sections = 1;
  g_Sections(1).i_Section_Type = 1;
  PilePropertyPoints& pp = g_PropertyPoints;
  pp.i_Number_of_Property_Points = 2;
  pp.rd_Point_Depth(1) = 0;
  pp.rd_Point_Depth(2) = length;
  pp.rd_Point_Diameter(1) = diameter_head;
  pp.rd_Point_Diameter(2) = diameter_tip;
  for (int32_t j = 1; j <= 2; ++j) {
    pp.rd_Point_Width2(j) = 0;
    pp.rd_Point_I(j) = 1;
    pp.rd_Point_E(j) = 1;
    pp.rd_Point_Area(j) = 1;
  }
  Map_Nodes_To_Layers();
}

// A node at depth x belongs to layer c when top ≤ x < bottom, or x ≤ bottom in the last layer, so
// a boundary node joins the lower layer. For layers 0–120 and 120–240 with nodes at 0, 60, 120,
// 180 and 240, layer 1 gets nodes 1–2 and layer 2 gets nodes 3–5. A layer holding no node keeps 0
// for both ends.
void Map_Nodes_To_Layers() {
  SoilLayers& l = g_Layers;
  const PileNodeTable& nodes = g_Nodes;
  const int32_t n = nodes.i_Number_of_Nodes;
  l.i_TopNodeInLayer.fill(0);
  l.i_BottomNodeInLayer.fill(0);
  for (int32_t c = 1; c <= l.i_Number_of_Layers; ++c) {
    const bool last = c == l.i_Number_of_Layers;
    int32_t top = 0;
    int32_t bottom = 0;
    for (int32_t k = 1; k <= n; ++k) {
      const double x = nodes.rd_Node_Depth_Vertical(k);
      if (x >= l.XLayerTop(c) && (x < l.XLayerBottom(c) || (last && x <= l.XLayerBottom(c)))) {
        if (top == 0) top = k;
        bottom = k;
      }
    }
    l.i_TopNodeInLayer(c) = top;
    l.i_BottomNodeInLayer(c) = bottom;
  }
}

// Depth k goes into output slot k and into node depth k. The layer maps are then rebuilt over
// these slots with the same boundary rule as Map_Nodes_To_Layers, replacing any maps built from
// the nodes.
void Set_Printed_Depths(std::initializer_list<double> depths) {
  SoilLayers& l = g_Layers;
  g_PYOutputDepths.Clear();
  int32_t m = 0;
  for (double d : depths) {
    ++m;
    g_PYOutputDepths.PYOutputDepths(m).rd_PYOut_Depth = d;
    rd_PY_Output_X(m) = d;
    g_Nodes.rd_Node_Depth(m) = d;
  }
  g_PYOutputDepths.i_Num_PY_Output_Depths = m;
  l.i_TopNodeInLayer.fill(0);
  l.i_BottomNodeInLayer.fill(0);
  for (int32_t c = 1; c <= l.i_Number_of_Layers; ++c) {
    const bool last = c == l.i_Number_of_Layers;
    for (int32_t k = 1; k <= m; ++k) {
      const double x = rd_PY_Output_X(k);
      if (x >= l.XLayerTop(c) && (x < l.XLayerBottom(c) || (last && x <= l.XLayerBottom(c)))) {
        if (l.i_TopNodeInLayer(c) == 0) l.i_TopNodeInLayer(c) = k;
        l.i_BottomNodeInLayer(c) = k;
      }
    }
  }
  g_Options.ib_PrintPYCurves = 1;
}

// All three files open inside the temporary directory held by dir_, so a test must create the
// capture before the code under test writes anything.
RunFileCapture::RunFileCapture() {
  report().Open((dir_ / "report.txt").string(), '.');
  plot().Open((dir_ / "plot.txt").string(), '.');
  messages().Open((dir_ / "messages.txt").string(), '.');
}

RunFileCapture::~RunFileCapture() { Close(); }

void RunFileCapture::Close() {
  report().Close();
  plot().Close();
  messages().Close();
}

// Each reader closes all three files, not only its own, before reading its file back line by line.
std::vector<std::string> RunFileCapture::Report() {
  Close();
  return Read_Lines(dir_ / "report.txt");
}

std::vector<std::string> RunFileCapture::Plot() {
  Close();
  return Read_Lines(dir_ / "plot.txt");
}

std::vector<std::string> RunFileCapture::Messages() {
  Close();
  return Read_Lines(dir_ / "messages.txt");
}

}  // namespace tarno::test
