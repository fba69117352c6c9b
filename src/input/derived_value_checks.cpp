#include "input/derived_value_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>

#include "core/error_text.h"
#include "core/units.h"
#include "input/buckling_controls.h"
#include "input/elastic_section_checks.h"
#include "input/input_errors.h"
#include "input/layer_depth_checks.h"
#include "input/physical_value_checks.h"
#include "input/value_check_support.h"
#include "model/analysis_controls.h"
#include "model/analysis_options.h"
#include "model/lrfd.h"
#include "model/pile_section.h"
#include "model/section_working_set.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "model/soil_side.h"

namespace tarno {
namespace {

// ---- Lengths and depths given in feet ----

// A depth in the internal unit (inches, or metres): finite, and the sums and differences
// of two such values that the run forms must be too.
bool Depth_Representable(double inches) {
  return std::isfinite(inches) && std::fabs(inches) <= std::numeric_limits<double>::max() / 4;
}

// A length or depth as read. In US customary input it is in feet and becomes inches.
bool Depth_Convertible(double v) { return Depth_Representable(US_Input() ? v * kInchesPerFoot : v); }

void Stop_Depth_Too_Large(std::string_view block, const std::string& item, const std::string& value) {
  Stop_Unusable(In_The_Data(block, item + value +
                                       ".\nIt is too large for the depths and lengths the analysis derives from\n"
                                       "it (in inches) to be represented as numbers."),
                "Give the depths and lengths in " + std::string(US_Input() ? "feet" : "metres") + ".");
}

// item() names the value; it is only formed for the message.
template <class Item>
bool Check_Depth(double v, std::string_view block, const Item& item) {
  if (Depth_Convertible(v)) return true;
  Stop_Depth_Too_Large(block, item(), " = " + Value_Text(v, Depth_Unit()));
  return false;
}

bool Check_Input_Depths() {
  const int32_t sections = std::clamp(g_Pile.i_Number_of_Sections, 0, kMaxPileSections);
  double pile_length = 0;
  for (int32_t s = 1; s <= sections; ++s) {
    const double length = g_Sections(s).rd_Section_Length;
    if (!Check_Depth(length, "SECTIONS", [s] { return "the length of section " + std::to_string(s); })) return false;
    pile_length += length;
    if (!Check_Depth(pile_length, "SECTIONS", [s] {
          return "the length of the pile, the sum of the lengths of sections 1 to " + std::to_string(s);
        }))
      return false;
  }
  // The finite differences divide by the fourth power of the increment, a 500th of the
  // pile at the finest.
  const double increment = (US_Input() ? pile_length * kInchesPerFoot : pile_length) / 500.0;
  const double increment_4 = increment * increment * increment * increment;
  if (pile_length > 0 && !(increment_4 > 0 && Usable_Magnitude(increment_4))) {
    // A power of at least 1 has overflowed (or left no headroom); a smaller one has fallen
    // below the numbers whose reciprocal is representable.
    const bool too_large = increment_4 >= 1;
    Stop_Unusable("In the SECTIONS data: the length of the pile, the sum of the section lengths, is " +
                      Value_Text(pile_length, Depth_Unit()) + ".\nIt is too " + (too_large ? "large" : "small") +
                      " for the finite differences over its increments to be represented as numbers.",
                  "Give the section lengths in " + std::string(US_Input() ? "feet." : "metres."));
    return false;
  }
  const SoilLayers& l = g_Layers;
  const int32_t layers = std::clamp(l.i_Number_of_Layers, 0, kMaxLayers);
  for (int32_t c = 1; c <= layers; ++c)
    for (const bool top : {true, false})
      if (!Check_Depth(top ? l.XLayerTop(c) : l.XLayerBottom(c), "SOIL LAYERS", [c, top] {
            return std::string(top ? "the depth of the top" : "the depth of the bottom") + " of soil layer " +
                   std::to_string(c);
          }))
        return false;
  const AnalysisOptions& o = g_Options;
  const int32_t cases = std::clamp<int32_t>(g_LoadCases.i_Number_of_Load_Cases, 0, kMaxLoadCases);
  // The profiles in use: profile 0 for every load case, or profile c for load case c.
  const auto profiles = [&](bool one, bool all, auto check) {
    if (one) return check(0);
    for (int32_t c = 1; all && c <= cases; ++c)
      if (!check(c)) return false;
    return true;
  };
  const auto of_case = [](int32_t p) { return p == 0 ? std::string() : " of load case " + std::to_string(p); };
  const SoilMovementProfile& m = g_SoilMovements;
  const bool movements = profiles(o.b_UseSoilMovement_One, o.b_UseSoilMovement_All, [&](int32_t p) {
    for (int32_t i = 1; i <= m.Points(p); ++i)
      if (!Check_Depth(m.rd_SoilMove_Depth(i, p), "SOIL MOVEMENTS", [&] {
            return "the depth of point " + std::to_string(i) + " of the soil movements" + of_case(p);
          }))
        return false;
    return true;
  });
  if (!movements) return false;
  // The distributed loads of the LOADING block are stored in inches by their reader, so a
  // depth too large for the conversion has no value left to print.
  const DistributedLoadProfile& dl = g_DistLoads;
  const bool loads = profiles(o.b_UseDistributedLoading_One, o.b_UseDistributedLoading_All, [&](int32_t p) {
    const int32_t n = std::clamp(dl.i_DistLoad_Num_Points(p), 0, kMaxDistLoadPoints);
    for (int32_t i = 1; i <= n; ++i) {
      const double inches = dl.rd_DistLoad_Depth(i, p);
      if (Depth_Representable(inches)) continue;
      Stop_Depth_Too_Large("LOADING",
                           "the depth of point " + std::to_string(i) + " of the distributed loads" + of_case(p),
                           std::isfinite(inches) ? " = " + Value_Text(inches, "in") : std::string(" (in feet)"));
      return false;
    }
    return true;
  });
  if (!loads) return false;
  if (o.b_UsePYModifiers) {
    const int32_t rows = std::clamp(o.i_Num_PYMod_Rows, 0, kMaxPYModRows);
    for (int32_t r = 1; r <= rows; ++r)
      if (!Check_Depth(g_PYModifiers.rd_PYMod_Depth(r), "GROUP EFFECT FACTORS", [r] {
            return "the depth of row " + std::to_string(r) + " of the p- and y-multipliers";
          }))
        return false;
  }
  const PYOutputDepthTable& printed = g_PYOutputDepths;
  for (int32_t k = 1; k <= std::clamp(printed.i_Num_PY_Output_Depths, 0, kMaxPYOutputDepths); ++k)
    if (!Check_Depth(printed.PYOutputDepths(k).rd_PYOut_Depth, "DEPTHS OF PRINTED P-Y CURVES",
                     [k] { return "printed p-y curve depth " + std::to_string(k); }))
      return false;
  if (o.b_UseLRFD) {
    const LrfdLoadGroup& g = g_LrfdLoads;
    for (int32_t j = 1; j <= g.Groups(); ++j)
      for (int32_t i = 1; i <= g.Points(j); ++i)
        if (!Check_Depth(g.rd_LRFD_Dist_Depth(i, j), "LRFD LOADS", [i, j] {
              return "the depth of point " + std::to_string(i) + " of the distributed load of LRFD load " +
                     std::to_string(j);
            }))
          return false;
  }
  return true;
}

// ---- Soil strengths and unit weights ----

// The values that the unit conversion divides (psf to psi, pcf to pci) and every clay,
// sand and rock model divides by: zero or, in the internal units, a normal number.
bool Check_Soil_Values() {
  const SoilPropertyProfile& p = g_SoilProfile;
  const SoilLayers& l = g_Layers;
  const bool us = US_Input();
  const int32_t layers = std::clamp(l.i_Number_of_Layers, 0, kMaxLayers);
  for (int32_t c = 1; c <= layers; ++c) {
    const int32_t criterion = l.i_SoilLayer_py_Type(c);
    const bool rock_strength = criterion == 8 || criterion == 9;  // "WeakRock", "Vuggy LS": psi
    struct Property {
      const Table1<double, kMaxSoilPoints>& values;
      std::string_view name, unit_us, unit_si;
      double factor_us;  // internal value = input value / factor
    };
    const Property properties[] = {
        {p.rd_Gamma_Eff, "effective unit weight", "pcf", "kN/m3", kCubicInchesPerCubicFoot},
        {p.rd_Cohesion, rock_strength ? "uniaxial compressive strength" : "undrained cohesion",
         rock_strength ? "psi" : "psf", "kPa", rock_strength ? 1.0 : kSquareInchesPerSquareFoot},
        {p.rd_Residual_Strength, "residual strength", "psf", "kPa", kSquareInchesPerSquareFoot},
    };
    for (const Property& property : properties) {
      for (const int32_t point : {2 * c - 1, 2 * c}) {
        const double v = property.values(point);
        if (!Subnormal(us ? v / property.factor_us : v)) continue;
        Stop_Unusable("In the SOIL LAYERS data: the " + std::string(property.name) + " at the " +
                          (point % 2 == 1 ? "top" : "bottom") + " of soil layer " + std::to_string(c) + " = " +
                          Value_Text(v, us ? property.unit_us : property.unit_si) +
                          ".\nIn the units of the analysis it is not zero but below the smallest normal number,\n"
                          "and the p-y curves divide by it.",
                      "Give the value as 0 or as a number of a usable size.");
        return false;
      }
    }
  }
  return true;
}

// ---- The pile-head stiffness and push-over studies ----

// The load levels of the stiffness matrix rise to the maxima given in its block (method 2)
// in n steps, and the stiffnesses divide the reactions by them: each maximum is zero (its
// terms are then undefined) or usable as a divisor, its first level, a nth of it, too.
bool Check_Stiffness_Values() {
  const StiffnessControl& k = g_StiffnessControl;
  const int32_t n = k.i_Kmatrix_Num_Points;
  if (!g_Options.b_ComputeKmatrix || k.i_Kmatrix_Method != 2 || n < 1 || n > kMaxControlPoints) return true;
  for (const auto& [name, v, unit] :
       {std::tuple{"maximum pile-head deflection", k.rd_Kmatrix_Max_Deflection, Deflection_Unit()},
        std::tuple{"maximum pile-head rotation", k.rd_Kmatrix_Max_Rotation, std::string_view("radians")}}) {
    if (v == 0 || (Usable_Magnitude(v) && Usable_Magnitude(v / n))) continue;
    Stop_Unusable(In_The_Data("FOUNDATION STIFFNESS", "the " + std::string(name) + " = " + Value_Text(v, unit) +
                                                          ".\nWith its " + std::to_string(n) +
                                                          " load levels, the reactions and the stiffnesses "
                                                          "derived\nfrom it cannot be represented as numbers."),
                  "Give the maximum pile-head deflection and rotation as 0 or as numbers of a usable size.");
    return false;
  }
  return true;
}

// The push-over deflections of distributions 0 and 1 lie between the minimum and the
// maximum, spaced by their difference.
bool Check_Pushover_Values() {
  const PushoverControl& p = g_PushoverControl;
  if (!g_Options.b_ComputePushover || (p.i_PO_Distribution != 0 && p.i_PO_Distribution != 1)) return true;
  if (std::isfinite(p.rd_PO_Max_Deflection - p.rd_PO_Min_Deflection)) return true;
  Stop_Unusable("In the PILE PUSHOVER ANALYSIS DATA data: the maximum pile-head deflection = " +
                    Value_Text(p.rd_PO_Max_Deflection, Deflection_Unit()) + " and\nthe minimum = " +
                    Value_Text(p.rd_PO_Min_Deflection, Deflection_Unit()) +
                    ".\nThe deflections of the series between them\ncannot be represented as numbers.",
                "Give the pile-head deflections as numbers of a usable size.");
  return false;
}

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
  double extremity = -1;
  const auto consider = [&](std::string_view name, std::string_view unit_us, std::string_view unit_si, int32_t point,
                            double value) {
    if (!std::isfinite(value) || value == 0) return;
    const double orders = std::fabs(std::log10(std::fabs(value)));
    if (orders <= extremity) return;
    extremity = orders;
    extreme = {name, unit_us, unit_si, point, value};
  };
  const int32_t layer = std::clamp(c, 1, kMaxLayers);
  for (int32_t point = 1; point <= 2 * layer; ++point)
    consider("effective unit weight", "lb/in3", "kN/m3", point, p.rd_Gamma_Eff(point));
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

void Check_Input_Derived_Values() {
  if (!Check_Value_Sizes()) return;
  if (!Check_Input_Depths() || !Check_Soil_Layer_Depths()) return;
  if (!Check_Elastic_Sections()) return;
  if (!Check_Soil_Values()) return;
  if (!Studies_Run() || !Check_Stiffness_Values() || !Check_Pushover_Values()) return;
  Check_Buckling_Controls();
}

}  // namespace tarno
