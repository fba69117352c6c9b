#include "input/layer_depth_checks.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/last_place.h"
#include "core/units.h"
#include "core/vertical_depth.h"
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
// are ("the soil movements of load case 2"), its number of entries, and the depth of
// entry i as typed and as the run takes it, in the units of the analysis.
struct DepthTable {
  std::string_view block, entry;
  std::string owner;
  int32_t count = 0;
  std::function<double(int32_t)> typed, internal;
};

// Whether the run lays a pile out to load and to embed: a full analysis, of a pile of some
// length (one without sections is another check's).
bool Pile_Laid_Out() { return fn_Full_Analysis() && g_Pile.rd_Pile_Length > 0; }

// The depths of a LOADING profile are stored in the units of the analysis by its reader.
double Typed_From_Internal(double v) { return US_Input() ? v / kInchesPerFoot : v; }

// Input error 93 for the first entry that lies above the one before it.
bool Check_Depth_Order(const DepthTable& t) {
  for (int32_t i = 2; i <= t.count; ++i) {
    if (!(t.internal(i) < t.internal(i - 1))) continue;
    const auto [deeper, above] = Depth_Texts(t.typed(i - 1), t.typed(i));
    const std::string entry(t.entry);
    Stop_Unusable("In the " + std::string(t.block) + " data: " + entry + " " + std::to_string(i) + " of " + t.owner +
                      " lies at a depth of " + above + ", above " + entry + " " + std::to_string(i - 1) + " at " +
                      deeper + ": the " + entry + "s of a table in depth are interpolated from the top down, in "
                      "the order of their depths.",
                  "Give the " + entry + "s in the order of increasing depth below the pile head; two " + entry +
                      "s at one depth make a step.");
    return false;
  }
  return true;
}

// How a table reads the pile: along it (the loads on the pile) or at the vertical depth
// below the pile head (the soil side: the multipliers and the soil movements, which the
// run interpolates at the nodes' vertical depths), to which a batter shortens it.
enum class Along { Pile, Vertical };

// The depth of the pile tip as the table reads it, as typed (feet or metres).
double Tip_Depth(Along along) {
  return along == Along::Pile ? g_Pile.rd_Pile_Length : fn_Pile_Tip_Vertical_Depth();
}

// What a table that covers no length of the pile does, and how to give it.
struct Uncovered {
  std::string effect, solution;
};

// Input error 93 for a table, its entries in order of depth, that covers no length of the
// pile: its deepest entry at or above the head, its shallowest at or below the tip, or all
// of them at one depth.
bool Check_Covers_Pile(const DepthTable& t, Along along, const Uncovered& uncovered) {
  if (t.count < 1) return true;
  const double first = t.internal(1), last = t.internal(t.count), tip = Tip_Depth(along);
  // The tip as the analysis lays it out, from the pile length in its unit; an entry at
  // the head or the tip within a few units in the last place lies on it.
  const double length = Internal_Depth(g_Pile.rd_Pile_Length);
  const double end = along == Along::Pile ? length : fn_Vertical_Depth_of_Pile_Point(length);
  if (fn_Clearly_Less(std::max(first, 0.0), std::min(last, end))) return true;
  const auto [from, to] = Depth_Texts(t.typed(1), t.typed(t.count));
  const std::string entry(t.entry);
  const std::string lie = t.count == 1 ? "the single " + entry + " of " + t.owner + " lies at the depth " + from
                          : first == last
                              ? "the " + std::to_string(t.count) + " " + entry + "s of " + t.owner +
                                    " lie at the one depth " + from
                              : "the " + entry + "s of " + t.owner + " lie at the depths from " + from + " to " + to;
  Stop_Unusable("In the " + std::string(t.block) + " data: " + lie +
                    ", and the pile from its head at 0 to its tip at " + Value_Text(tip, Depth_Unit()) +
                    (along == Along::Vertical ? Tip_Along_Pile_Note() : "") + ": " + uncovered.effect,
                uncovered.solution);
  return false;
}

// The solution of a table that covers no length of the pile.
std::string Spanning(const std::string& what) {
  return "Give " + what + " at two depths or more in " + std::string(Depth_Unit_Name()) +
         " below the pile head, that span a length of the pile.";
}

// Input error 93 for a first soil layer that begins at or below the pile tip.
bool Check_Soil_Along_Pile() {
  if (!Described_Records_Begun(DescribedRecords::SoilLayers) || g_Layers.i_Number_of_Layers < 1) return true;
  const double top = g_Layers.XLayerTop(1);
  if (fn_Above_Pile_Tip(top)) return true;
  const auto [top_text, tip_text] = Depth_Texts(top, fn_Pile_Tip_Vertical_Depth());
  Stop_On_Layer_Depths("soil layer 1 begins at " + top_text + ", at or below the pile tip at " + tip_text +
                           Tip_Along_Pile_Note() +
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

// What a distributed load that covers no length of the pile does.
Uncovered Uncovered_Load() {
  return {"the load covers no length of the pile and acts on nothing.", Spanning("the points of a distributed load")};
}

// The distributed loads of LOADING that the options apply.
bool Check_Distributed_Loads() {
  const DistributedLoadProfile& dl = g_DistLoads;
  return Each_Profile(g_Options.b_UseDistributedLoading_One, g_Options.b_UseDistributedLoading_All, [&](int32_t p) {
    const DepthTable t{"LOADING", "point",
                       p == 0 ? "the distributed load of every load case"
                              : "the distributed load of load case " + std::to_string(p),
                       std::clamp(dl.i_DistLoad_Num_Points(p), 0, kMaxDistLoadPoints),
                       [&](int32_t i) { return Typed_From_Internal(dl.rd_DistLoad_Depth(i, p)); },
                       [&](int32_t i) { return dl.rd_DistLoad_Depth(i, p); }};
    return Check_Depth_Order(t) && (!Pile_Laid_Out() || Check_Covers_Pile(t, Along::Pile, Uncovered_Load()));
  });
}

// The distributed loads of the load groups of an LRFD run.
bool Check_LRFD_Distributed_Loads() {
  if (!g_Options.b_UseLRFD) return true;
  const LrfdLoadGroup& g = g_LrfdLoads;
  for (int32_t j = 1; j <= g.Groups(); ++j) {
    const DepthTable t{"LRFD LOADS", "point", "the distributed load of LRFD load " + std::to_string(j), g.Points(j),
                       [&](int32_t i) { return g.rd_LRFD_Dist_Depth(i, j); },
                       [&](int32_t i) { return Internal_Depth(g.rd_LRFD_Dist_Depth(i, j)); }};
    if (!Check_Depth_Order(t) || (Pile_Laid_Out() && !Check_Covers_Pile(t, Along::Pile, Uncovered_Load())))
      return false;
  }
  return true;
}

// The soil movement profiles that the options apply.
bool Check_Soil_Movements() {
  const SoilMovementProfile& m = g_SoilMovements;
  return Each_Profile(g_Options.b_UseSoilMovement_One, g_Options.b_UseSoilMovement_All, [&](int32_t p) {
    const DepthTable t{"SOIL MOVEMENTS", "point",
                       p == 0 ? "the soil movements" : "the soil movements of load case " + std::to_string(p),
                       m.Points(p), [&](int32_t i) { return m.rd_SoilMove_Depth(i, p); },
                       [&](int32_t i) { return Internal_Depth(m.rd_SoilMove_Depth(i, p)); }};
    return Check_Depth_Order(t) &&
           (!Pile_Laid_Out() ||
            Check_Covers_Pile(t, Along::Vertical,
                              {"the movements cover no length of the pile, and the soil moves at no node.",
                               Spanning("the points of the soil movements")}));
  });
}

// The rows of the p- and y-multipliers.
bool Check_Multiplier_Rows() {
  if (!g_Options.b_UsePYModifiers) return true;
  const PYModifierTable& f = g_PYModifiers;
  const DepthTable t{"GROUP EFFECT FACTORS", "row", "the p- and y-multipliers",
                     std::clamp<int32_t>(g_Options.i_Num_PYMod_Rows, 0, kMaxPYModRows),
                     [&](int32_t r) { return f.rd_PYMod_Depth(r); },
                     [&](int32_t r) { return Internal_Depth(f.rd_PYMod_Depth(r)); }};
  return Check_Depth_Order(t) &&
         (!Pile_Laid_Out() ||
          Check_Covers_Pile(t, Along::Vertical,
                            {"the rows cover no length of the pile, and the multipliers are 1 at every depth.",
                             Spanning("the rows of the multipliers")}));
}

}  // namespace

std::string Tip_Along_Pile_Note() {
  if (rd_Pile_Batter == 0) return "";
  return " (" + Value_Text(g_Pile.rd_Pile_Length, Depth_Unit()) + " along the pile at a batter of " +
         Value_Text(rd_Pile_Batter_Degrees, "degrees") + ")";
}

bool Check_Depth_Tables() {
  if (Pile_Laid_Out() && !Check_Soil_Along_Pile()) return false;
  return Check_Distributed_Loads() && Check_LRFD_Distributed_Loads() && Check_Soil_Movements() &&
         Check_Multiplier_Rows();
}

}  // namespace tarno
