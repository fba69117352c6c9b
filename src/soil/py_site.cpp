#include "soil/py_site.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "pile/distributed_loads.h"
#include "pile/lrfd_loads.h"
#include "model/load_case.h"
#include "core/errors.h"
#include "core/error_text.h"
#include "core/vertical_depth.h"
#include "input/derived_value_checks.h"
#include "pile/pile_properties.h"
#include "input/input_errors.h"
#include "model/analysis_options.h"
#include "model/pile_node.h"
#include "model/pile_property_points.h"
#include "model/py_depth_values.h"
#include "model/py_state.h"
#include "model/run_state.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "soil/py_multipliers.h"
#include "soil/py_print.h"
#include "soil/soil_properties.h"

namespace tarno {
namespace {

bool Soil_Movement_On() { return g_Options.b_UseSoilMovement_One || g_Options.b_UseSoilMovement_All; }

bool Index_In_Range(bool print, int32_t i) {
  if (print) return i >= 1 && i <= kMaxPYOutputDepths;
  return i >= 1 && i <= std::min(g_Nodes.i_Number_of_Nodes, kMaxNodes);
}

// The model and layer of a site as one key, formed from the values in hand: comparing
// the two fields of the site just stored would reload them as one word, which the
// processor cannot take from the two stores still pending.
int64_t Site_Key(PYModel model, int32_t layer) {
  return static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(model)) << 32 |
                              static_cast<uint32_t>(layer));
}

// The entry of a node in compute mode, refilled when it was kept for another site or
// under other run values; nullptr in print mode.
PYDepthEntry* Depth_Entry(const PYSite& s, int64_t site) {
  PYDepthValues& kept = g_PYDepthValues;
  if (s.print || !kept.b_Keeping) return nullptr;
  PYDepthEntry& e = kept.entries(s.index);
  const AnalysisOptions& o = g_Options;
  const double key[5] = {s.x, s.xv, o.rd_Number_of_Cycles, rd_J_Default, rd_Effective_Slope};
  // Every part compared, without a branch between them.
  bool same = (e.i_Generation == kept.i_Generation) & (e.i_Site == site) &
              (e.i_Rock_Layers_Above == i_Num_Rock_Layers_Above) & (e.b_Cyclic == o.b_Loading_Cyclic);
  for (int k = 0; k < 5; ++k) same &= e.rd_Key[k] == key[k];
  if (!same) {
    e.i_Generation = kept.i_Generation;
    e.i_Site = site;
    e.i_Rock_Layers_Above = i_Num_Rock_Layers_Above;
    e.b_Cyclic = o.b_Loading_Cyclic;
    for (int k = 0; k < 5; ++k) e.rd_Key[k] = key[k];
    e.b_Site_Kept = false;
    e.i_Slots_Kept = 0;
    e.b_Record_Kept = false;
  }
  return &e;
}

// The entry of the site's node when slot k holds a value of this loop; nullptr when the
// value is to be computed.
PYDepthEntry* Kept_Slot(const PYSite& s, int32_t k) {
  if (s.entry == nullptr || k < 0 || k >= kPYDepthSlots) return nullptr;
  return (s.entry->i_Slots_Kept & (1u << k)) != 0 ? s.entry : nullptr;
}

double Kept_Slot_Value(const PYDepthEntry& e, int32_t k, bool sets_at_node) {
  if (sets_at_node) b_AtNode = (e.i_Slots_At_Node & (1u << k)) != 0;
  return e.rd_Slot[k];
}

// Keeps v, just computed, in slot k with the interface flag its computation left; nothing
// when the computation stopped the run or nothing is kept.
void Keep_Slot_Value(const PYSite& s, int32_t k, double v) {
  if (s.entry == nullptr || k < 0 || k >= kPYDepthSlots || Failed()) return;
  PYDepthEntry& e = *s.entry;
  const uint32_t bit = 1u << k;
  e.rd_Slot[k] = v;
  e.i_Slots_Kept |= bit;
  if (b_AtNode)
    e.i_Slots_At_Node |= bit;
  else
    e.i_Slots_At_Node &= ~bit;
}

// Slot k's kept value, or compute() kept in slot k: the one way both the site's soil
// properties and the models' own depth values are kept.
template <class Compute>
double Kept_Or_Computed(const PYSite& s, int32_t k, bool sets_at_node, Compute&& compute) {
  if (const PYDepthEntry* kept = Kept_Slot(s, k); kept != nullptr) return Kept_Slot_Value(*kept, k, sets_at_node);
  const double v = compute();
  Keep_Slot_Value(s, k, v);
  return v;
}

}  // namespace

PYDepthValuesKept::PYDepthValuesKept() {
  ++g_PYDepthValues.i_Generation;
  g_PYDepthValues.b_Keeping = true;
}

PYDepthValuesKept::~PYDepthValuesKept() { g_PYDepthValues.b_Keeping = false; }

bool Begin_PY_Site(PYModel model, int32_t c, int32_t i, PYSite& s) {
  const PileNodeTable& nodes = g_Nodes;
  s = PYSite{};
  s.model = model;
  s.layer = c;
  s.index = i;
  s.print = g_Options.ib_PrintPYCurves != 0;
  if (!Index_In_Range(s.print, i)) {
    Runtime_Error(8,
                  "The p-y model of soil layer " + std::to_string(c) + " was given " + (s.print ? "slot " : "node ") +
                      std::to_string(i) + ", which lies outside the " +
                      (s.print ? "printed p-y curve depths." : "pile nodes."),
                  "Please report this problem together with the input data file.");
    return false;
  }
  // A printed curve's depth is a vertical depth, as a node's soil depth is: the pile's
  // width is taken where the pile reaches that depth.
  s.xv = fn_Soil_Depth_of_Site(s.print ? rd_PY_Output_X(i) : nodes.rd_Node_Depth_Vertical(i));
  s.x = s.print ? fn_Pile_Depth_at_Vertical_Depth(s.xv) : nodes.rd_Node_Depth(i);
  s.z = s.xv - rd_Ground_Surface_Depth;
  PYDepthEntry* const kept = Depth_Entry(s, Site_Key(model, c));
  s.entry = kept;
  if (s.print)
    Compute_Pile_Properties_at_Depth(s.x);
  else
    Compute_Pile_Properties_at_Node(i);
  if (kept != nullptr && kept->b_Site_Kept) {
    // The values of the first pass over this node in the loop.
    s.ze = kept->rd_Site[0];
    s.pmult = kept->rd_Site[1];
    s.ymult = kept->rd_Site[2];
  } else {
    s.ze = g_PY_Models[model].uses_equivalent_depth ? fn_PY_Equivalent_Depth(c, s.xv, s.z) : s.z;
    s.pmult = fn_Pmult_at_Depth_X(s.xv);
    s.ymult = fn_Ymult_at_Depth_X(s.xv);
  }
  s.b = g_PropertyPoints.rd_Diameter_at_X;
  g_PYWork.rd_PY_Diameter = s.b;
  g_PYWork.i_PY_Layer = c;
  if (!(s.ymult > 0)) {
    Input_Error(93,
                Behind_Subject("The y-multiplier at the depth " + Number_Text(s.xv) + " below the pile head",
                               "is " + Number_Text(s.ymult) + ".\nThe p-y curves divide their deflections by it."),
                "Give y-multipliers greater than zero in the p- and y-multiplier table.");
    return false;
  }
  if (kept != nullptr && !kept->b_Site_Kept) {
    kept->rd_Site[0] = s.ze;
    kept->rd_Site[1] = s.pmult;
    kept->rd_Site[2] = s.ymult;
    kept->b_Site_Kept = true;
  }
  if (s.print) {
    s.yd = fn_Deflection_at_Vertical_Depth(s.xv);
    return true;
  }
  s.yd = nodes.rd_Node_Deflection(i);
  s.ys = Soil_Movement_On() ? nodes.rd_SoilMove_AtNode(i) : 0.0;
  s.y = std::fabs(s.yd - s.ys) / s.ymult;
  return true;
}

PYDepthEntry* PY_Record_Entry(const PYSite& s) { return s.entry; }

double PY_Depth_Value(const PYSite& s, int32_t slot, bool sets_at_node, double (*compute)(const PYSite&)) {
  return Kept_Or_Computed(s, slot, sets_at_node, [&] { return compute(s); });
}

double Soil_Property_at_Site(const PYSite& s, SiteProperty property) {
  // Slot k holds property k; the two strength functions set b_AtNode.
  using Property = double (*)(double);
  static constexpr Property kProperties[] = {fn_Cu_at_Depth_X,          fn_HB_qu_at_Depth_X, fn_Phi_at_Depth_X,
                                             fn_Epsilon_50_at_Depth_X, fn_J_at_Depth_X,     fn_Avg_Gamma_at_Depth_X};
  const auto k = static_cast<int32_t>(property);
  const bool strength = property == SiteProperty::Cu || property == SiteProperty::HB_qu;
  return Kept_Or_Computed(s, k, strength, [&] { return kProperties[k](s.xv); });
}

double PY_Deflection_Without_Movement(const PYSite& s) {
  return s.print ? 0.0 : std::fabs(g_Nodes.rd_Node_Deflection(s.index)) / s.ymult;
}

double fn_Deflection_at_Vertical_Depth(double xv) {
  const PileNodeTable& nodes = g_Nodes;
  const int32_t n = std::clamp(nodes.i_Number_of_Nodes, 0, kMaxNodes);
  if (n == 0) return 0.0;
  int32_t k = 1;
  while (k <= n && nodes.rd_Node_Depth_Vertical(k) < xv) ++k;
  if (k > n) return nodes.rd_Node_Deflection(n);
  if (k == 1) return nodes.rd_Node_Deflection(1);
  const double z1 = nodes.rd_Node_Depth_Vertical(k - 1);
  const double z2 = nodes.rd_Node_Depth_Vertical(k);
  const double y1 = nodes.rd_Node_Deflection(k - 1);
  const double y2 = nodes.rd_Node_Deflection(k);
  return y1 + (xv - z1) * (y2 - y1) / (z2 - z1);
}

double fn_PY_Equivalent_Depth(int32_t c, double xv, double z) {
  const SoilLayers& l = g_Layers;
  double ze = z;
  // The layer's equivalent top depth from the layering correction, which runs before the
  // first p-y pass of a run.
  if (c > 1 && i_Num_Rock_Layers_Above == 0) ze = l.rd_Equiv_Top_Depth(c) + xv - l.XLayerTop(c);
  if (l.XLayerBottom(1) < -1e-8 || l.XLayerBottom(2) < -1e-8) ze = xv - l.XLayerTop(1);
  return ze;
}

bool Check_PY_Modulus_Finite(const PYSite& s, double es) {
  if (std::isfinite(es)) return true;
  if (Failed()) return false;  // reported when it was stored
  Stop_Soil_Value_Not_Finite(s.layer, "the soil modulus of its \"" + std::string(g_PY_Models[s.model].keyword) +
                                          "\" p-y curve at node " + std::to_string(s.index) + ",\n" +
                                          Number_Text(s.xv) + (PY_US_Units() ? " in" : " m") +
                                          " below the pile head,");
  return false;
}

void Store_PY_Modulus(const PYSite& s, double es) {
  if (s.print) return;
  g_Nodes.rd_Node_Es(s.index) = es;
  // A modulus that is not a number meets the model's own error or the first pass's
  // clean-up; an infinite one would reach the solution.
  if (std::isinf(es)) Check_PY_Modulus_Finite(s, es);
}

void Write_PY_Load_Term(const PYSite& s) {
  if (s.print || !g_PY_Models[s.model].writes_load_term || !Soil_Movement_On()) return;
  PileNodeTable& nodes = g_Nodes;
  double load = 0.0;
  if (g_Options.b_UseLRFD) {
    load = fn_Factored_Load_at_Node(s.index, i_Current_Load_Case);
  } else {
    load = fn_Distributed_Load_at_Depth_X(s.x, i_DistLoad_Profile);
  }
  nodes.rd_Node_Load_Term(s.index) = nodes.rd_Node_Es(s.index) * s.ys + load;
}

void Store_PY_Spring(const PYSite& s, double es) {
  Store_PY_Modulus(s, es);
  Write_PY_Load_Term(s);
}

void Correct_Number_of_Cycles(CycleCorrection rule) {
  double& n = g_Options.rd_Number_of_Cycles;
  switch (rule) {
    case CycleCorrection::ExactZeroToOne:
      if (n == 0) n = 1;
      break;
    case CycleCorrection::NonPositiveToOne:
      if (n <= 0) n = 1;
      break;
    case CycleCorrection::BelowOneToOne:
      if (n < 1) n = 1;
      break;
  }
}

}  // namespace tarno
