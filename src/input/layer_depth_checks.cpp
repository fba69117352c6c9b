#include "input/layer_depth_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/units.h"
#include "input/input_errors.h"
#include "input/value_check_support.h"
#include "model/analysis_options.h"
#include "model/input_text.h"
#include "model/load_case.h"
#include "model/lrfd.h"
#include "model/pile_section.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "model/soil_side.h"

namespace tarno {
namespace {

// A depth as read (feet or metres) in the units of the analysis, as the unit conversion
// will give it.
double Internal_Depth(double v) { return US_Input() ? v * kInchesPerFoot : v; }

// Two depths as given, with the unit of the input, in digits enough to tell them apart.
std::pair<std::string, std::string> Depth_Texts(double a, double b) {
  return Value_Texts_Apart(a, b, Depth_Unit());
}

// The tolerance with the unit of the analysis, for the messages.
std::string Tolerance_Text() { return Value_Text(kSoilDepthTolerance, US_Input() ? "in" : "m"); }

void Stop_On_Layer_Depths(const std::string& problem, std::string_view solution) {
  Stop_Unusable("In the SOIL LAYERS data: " + problem, solution);
}

}  // namespace

bool Check_Soil_Layer_Depths() {
  // An input without a SOIL LAYERS block describes no layers to check: the count that an
  // earlier call left is not this input's.
  if (!Described_Records_Begun(DescribedRecords::SoilLayers)) return true;
  const SoilLayers& l = g_Layers;
  const int32_t layers = std::clamp(l.i_Number_of_Layers, 0, kMaxLayers);
  for (int32_t c = 1; c <= layers; ++c) {
    const double top = l.XLayerTop(c), bottom = l.XLayerBottom(c);
    const std::string layer = "soil layer " + std::to_string(c);
    if (!(Internal_Depth(bottom) - Internal_Depth(top) > kSoilDepthTolerance)) {
      const auto [top_text, bottom_text] = Depth_Texts(top, bottom);
      Stop_On_Layer_Depths(layer + " has its top at " + top_text + " and its bottom at " + bottom_text +
                               ": its bottom must lie below its top by more than " + Tolerance_Text() + ".",
                           "Give every soil layer a bottom depth below its top depth.");
      return false;
    }
    if (c == 1) continue;
    const double above = l.XLayerBottom(c - 1);
    if (Internal_Depth(above) - Internal_Depth(top) > kSoilDepthTolerance) {
      const auto [top_text, above_text] = Depth_Texts(top, above);
      Stop_On_Layer_Depths(layer + " begins at " + top_text + ", above the bottom of soil layer " +
                               std::to_string(c - 1) + " at " + above_text +
                               ": the two layers overlap by more than " + Tolerance_Text() + ".",
                           "Give each soil layer the depth of the bottom of the layer above it as its top depth.");
      return false;
    }
  }
  return true;
}

namespace {

// A table in depth: its block, what its entries are called ("row", "point"), whose they
// are (" of the soil movements of load case 2", or nothing), its number of entries, and
// the depth of entry i as typed and as the run takes it, in the units of the analysis.
struct DepthTable {
  std::string_view block, entry;
  std::string of;
  int32_t count = 0;
  std::function<double(int32_t)> typed, internal;
};

// Whether the run lays a pile out to load and to embed: a full analysis, of a pile of some
// length (one without sections is another check's).
bool Pile_Laid_Out() { return fn_Full_Analysis() && g_Pile.rd_Pile_Length > 0; }

// The depths of a LOADING profile are stored in the units of the analysis by its reader.
double Typed_From_Internal(double v) { return US_Input() ? v / kInchesPerFoot : v; }

std::string Depth_Unit_Name() { return US_Input() ? "feet" : "metres"; }

// Input error 93 for the first entry that lies above the one before it.
bool Check_Depth_Order(const DepthTable& t) {
  for (int32_t i = 2; i <= t.count; ++i) {
    if (!(t.internal(i) < t.internal(i - 1))) continue;
    const auto [deeper, above] = Depth_Texts(t.typed(i - 1), t.typed(i));
    const std::string entry(t.entry);
    Stop_Unusable("In the " + std::string(t.block) + " data: " + entry + " " + std::to_string(i) + t.of +
                      " lies at a depth of " + above + ", above " + entry + " " + std::to_string(i - 1) + " at " +
                      deeper + ": the " + entry + "s of a table in depth are interpolated from the top down, in "
                      "the order of their depths.",
                  "Give the " + entry + "s in the order of increasing depth below the pile head; two " + entry +
                      "s at one depth make a step.");
    return false;
  }
  return true;
}

// Input error 93 for a distributed load, its points in order of depth, that covers no
// length of the pile: its deepest point at or above the head, or its shallowest at or
// below the tip.
bool Check_Load_On_Pile(const DepthTable& t, const std::string& load) {
  if (t.count < 1) return true;
  const double length = g_Pile.rd_Pile_Length;
  if (t.internal(t.count) > 0 && t.internal(1) < Internal_Depth(length)) return true;
  const auto [from, to] = Depth_Texts(t.typed(1), t.typed(t.count));
  Stop_Unusable("In the " + std::string(t.block) + " data: " + load +
                    (t.count == 1 ? " lies at the depth " + from : " lies at the depths from " + from + " to " + to) +
                    ", and the pile from its head at 0 to its tip at " +
                    Value_Text(length, Depth_Unit()) + ": the load acts on no part of the pile.",
                "Give the depths of the distributed loads in " + Depth_Unit_Name() +
                    " below the pile head, within the length of the pile.");
  return false;
}

// Input error 93 for a first soil layer that begins at or below the pile tip.
bool Check_Soil_Along_Pile() {
  if (!Described_Records_Begun(DescribedRecords::SoilLayers) || g_Layers.i_Number_of_Layers < 1) return true;
  const double top = g_Layers.XLayerTop(1);
  const double length = g_Pile.rd_Pile_Length, cosine = std::cos(rd_Pile_Batter);
  if (Internal_Depth(top) < Internal_Depth(length) * cosine) return true;
  const double tip = length * cosine;
  const auto [top_text, tip_text] = Depth_Texts(top, tip);
  const std::string batter =
      rd_Pile_Batter == 0 ? std::string()
                          : " (" + Value_Text(length, Depth_Unit()) + " along the pile at a batter of " +
                                Value_Text(rd_Pile_Batter_Degrees, "degrees") + ")";
  Stop_On_Layer_Depths("soil layer 1 begins at " + top_text + ", at or below the pile tip at " + tip_text + batter +
                           ": no soil lies along the pile.",
                       "Give the soil layers from the ground surface down, the first beginning above the pile "
                       "tip.");
  return false;
}

// The profiles that a switch of ONE or ALL applies: profile 0, that of every load case,
// or profile c for each load case c; check(p) false when the run has stopped.
template <class Check>
bool Each_Profile(bool one, bool all, const Check& check) {
  const int32_t cases = std::clamp<int32_t>(g_LoadCases.i_Number_of_Load_Cases, 0, kMaxLoadCases);
  for (int32_t p = one ? 0 : 1; p <= (all ? cases : 0); ++p)
    if (!check(p)) return false;
  return true;
}

// The distributed loads of LOADING that the options apply.
bool Check_Distributed_Loads() {
  const DistributedLoadProfile& dl = g_DistLoads;
  return Each_Profile(g_Options.b_UseDistributedLoading_One, g_Options.b_UseDistributedLoading_All, [&](int32_t p) {
    const std::string load =
        p == 0 ? "the distributed load of every load case" : "the distributed load of load case " + std::to_string(p);
    const DepthTable t{"LOADING", "point", " of " + load,
                       std::clamp(dl.i_DistLoad_Num_Points(p), 0, kMaxDistLoadPoints),
                       [&](int32_t i) { return Typed_From_Internal(dl.rd_DistLoad_Depth(i, p)); },
                       [&](int32_t i) { return dl.rd_DistLoad_Depth(i, p); }};
    return Check_Depth_Order(t) && (!Pile_Laid_Out() || Check_Load_On_Pile(t, load));
  });
}

// The distributed loads of the load groups of an LRFD run.
bool Check_LRFD_Distributed_Loads() {
  if (!g_Options.b_UseLRFD) return true;
  const LrfdLoadGroup& g = g_LrfdLoads;
  for (int32_t j = 1; j <= g.Groups(); ++j) {
    const std::string load = "the distributed load of LRFD load " + std::to_string(j);
    const DepthTable t{"LRFD LOADS", "point", " of " + load, g.Points(j),
                       [&](int32_t i) { return g.rd_LRFD_Dist_Depth(i, j); },
                       [&](int32_t i) { return Internal_Depth(g.rd_LRFD_Dist_Depth(i, j)); }};
    if (!Check_Depth_Order(t) || (Pile_Laid_Out() && !Check_Load_On_Pile(t, load))) return false;
  }
  return true;
}

// The soil movement profiles that the options apply.
bool Check_Soil_Movements() {
  const SoilMovementProfile& m = g_SoilMovements;
  return Each_Profile(g_Options.b_UseSoilMovement_One, g_Options.b_UseSoilMovement_All, [&](int32_t p) {
    return Check_Depth_Order(
        {"SOIL MOVEMENTS", "point",
         p == 0 ? " of the soil movements" : " of the soil movements of load case " + std::to_string(p), m.Points(p),
         [&](int32_t i) { return m.rd_SoilMove_Depth(i, p); },
         [&](int32_t i) { return Internal_Depth(m.rd_SoilMove_Depth(i, p)); }});
  });
}

// The rows of the p- and y-multipliers.
bool Check_Multiplier_Rows() {
  if (!g_Options.b_UsePYModifiers) return true;
  const PYModifierTable& f = g_PYModifiers;
  return Check_Depth_Order({"GROUP EFFECT FACTORS", "row", " of the p- and y-multipliers",
                            std::clamp<int32_t>(g_Options.i_Num_PYMod_Rows, 0, kMaxPYModRows),
                            [&](int32_t r) { return f.rd_PYMod_Depth(r); },
                            [&](int32_t r) { return Internal_Depth(f.rd_PYMod_Depth(r)); }});
}

}  // namespace

bool Check_Depth_Tables() {
  if (Pile_Laid_Out() && !Check_Soil_Along_Pile()) return false;
  return Check_Distributed_Loads() && Check_LRFD_Distributed_Loads() && Check_Soil_Movements() &&
         Check_Multiplier_Rows();
}

}  // namespace tarno
