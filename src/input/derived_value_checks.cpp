/*
 * Raises input error 93 through Stop_Unusable for quantities derived from the input that cannot be
 * represented as numbers. The pile check rejects lengths whose increment, raised to the fourth
 * power, is unusable as a divisor. The soil stop names the layer's property farthest from ordinary
 * sizes to point at the likely bad input.
 */
#include "input/derived_value_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/error_text.h"
#include "input/input_errors.h"
#include "input/value_check_support.h"
#include "model/pile_section.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"

namespace tarno {
namespace {

}  // namespace

void Stop_Soil_Value_Not_Finite(int32_t c, std::string_view quantity) {
  const SoilPropertyProfile& p = g_SoilProfile;
  const SoilLayers& l = g_Layers;
  const bool us = US_Input();
  struct Candidate {
    std::string_view name, unit_us, unit_si;
    int32_t point = 0;
    double value = 0;
  };
  // The property farthest from ordinary sizes, in orders of magnitude either way.
  Candidate extreme{};
  // Starting at -1 lets the first finite, nonzero value win. Zeros and non-finite values are
  // skipped, since log10 of 0 is -inf.
  double extremity = -1;
  const auto consider = [&](std::string_view name, std::string_view unit_us, std::string_view unit_si, int32_t point,
                            double value) {
    if (!std::isfinite(value) || value == 0) return;
    // This is the distance in orders of magnitude either way: 1e-8 gives 8 and 1e6 gives 6, so
    // 1e-8 is named. On a tie the earlier property is kept.
    const double orders = std::fabs(std::log10(std::fabs(value)));
    if (orders <= extremity) return;
    extremity = orders;
    extreme = {name, unit_us, unit_si, point, value};
  };
  // The clamp keeps the point and layer indices in range for any c.
  const int32_t layer = std::clamp(c, 1, kMaxLayers);
  // Unit weights are taken at both ends of every layer down to c, since the vertical stress sums
  // them.
  for (int32_t point = 1; point <= 2 * layer; ++point)
    consider("effective unit weight", "lb/in3", "kN/m3", point, p.rd_Gamma_Eff(point));
  // Point 2*layer-1 is the layer's top and 2*layer its bottom.
  for (const int32_t point : {2 * layer - 1, 2 * layer}) {
    consider("cohesion or rock strength", "psi", "kPa", point, p.rd_Cohesion(point));
    consider("friction angle", "degrees", "degrees", point, p.rd_Friction_Angle(point));
    consider("strain eps50", "", "", point, p.rd_Epsilon50(point));
    consider("factor J", "", "", point, p.rd_J_Factor(point));
    consider("residual strength", "psi", "kPa", point, p.rd_Residual_Strength(point));
    consider("blow count", "", "", point, p.rd_SPT_N(point));
    consider("cone resistance qc", "psi", "kPa", point, p.rd_CPT_qc(point));
  }
  consider("depth below the pile head", "in", "m", 2 * layer - 1, l.XLayerTop(layer));
  consider("depth below the pile head", "in", "m", 2 * layer, l.XLayerBottom(layer));
  consider("subgrade modulus k", "lb/in3", "kN/m3", 2 * layer - 1, l.rd_k_Top(layer));
  consider("subgrade modulus k", "lb/in3", "kN/m3", 2 * layer, l.rd_k_Bottom(layer));
  std::string named;
  // The point is above 0 only if some candidate was kept. An odd point is a top, and point 5 maps
  // to the top of layer (5+1)/2 = 3.
  if (extreme.point > 0)
    named = "\n" + Behind_Subject("Its most extreme property:",
                                  "the " + std::string(extreme.name) + " at the " +
                                      (extreme.point % 2 == 1 ? "top" : "bottom") + " of soil layer " +
                                      std::to_string((extreme.point + 1) / 2) + ",\n" +
                                      Value_Text(extreme.value, us ? extreme.unit_us : extreme.unit_si) +
                                      " in the units of the analysis.");
  Stop_Unusable("In the SOIL LAYERS data: soil layer " + std::to_string(c) + " gives " + std::string(quantity) +
                    "\na value that cannot be represented as a number." + named,
                "Check the unit weights, strengths and other properties of the layer and of the\n"
                "layers above it.");
}

bool Check_Pile_Increments() {
  const int32_t sections = std::clamp(g_Pile.i_Number_of_Sections, 0, kMaxPileSections);
  double pile_length = 0;
  for (int32_t s = 1; s <= sections; ++s) pile_length += g_Sections(s).rd_Section_Length;
  // The negated test also passes a NaN length, which leaves nothing to check here.
  if (!(pile_length > 0)) return true;
  // The finite differences divide by the fourth power of the increment, a 500th of the
  // pile at the finest: that power must be usable as a divisor.
  const double increment = Internal_Depth(pile_length) / 500.0;
  // For a length of 1000, the increment is 2 and its fourth power is 16.
  const double increment_4 = increment * increment * increment * increment;
  // The test increment_4 > 0 rejects a power that underflowed to zero, and also NaN.
  if (increment_4 > 0 && Usable_Magnitude(increment_4)) return true;
  // A power of at least 1 has overflowed (or left no headroom); a smaller one has fallen
  // below the numbers whose reciprocal is representable.
  Stop_Unusable("In the SECTIONS data: the length of the pile, the sum of the section lengths, is " +
                    Value_Text(pile_length, Depth_Unit()) + ".\nIt is too " + (increment >= 1 ? "large" : "small") +
                    " for the finite differences over its increments to be represented as numbers.",
                "Give the section lengths in " + std::string(Depth_Unit_Name()) + ".");
  return false;
}

}  // namespace tarno
