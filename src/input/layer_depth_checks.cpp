#include "input/layer_depth_checks.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/units.h"
#include "input/input_errors.h"
#include "input/value_check_support.h"
#include "model/input_text.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"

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

}  // namespace tarno
