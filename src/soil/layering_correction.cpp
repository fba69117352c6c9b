#include "soil/layering_correction.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "core/angles.h"
#include "core/errors.h"
#include "core/report_primitives.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "core/vertical_depth.h"
#include "input/derived_value_checks.h"
#include "pile/pile_properties.h"
#include "model/analysis_options.h"
#include "model/pile_property_points.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "model/soil_keywords.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "pile/pile_properties.h"
#include "soil/layering_integrals.h"
#include "soil/layering_resistance.h"
#include "soil/py_clay_curves.h"
#include "soil/py_models.h"
#include "soil/py_print.h"
#include "soil/py_sand_tables.h"
#include "soil/py_slope.h"
#include "soil/soil_properties.h"

namespace tarno {
namespace {

// The search steps one centimetre.
constexpr double kStepInches = 0.39370078740157477;
constexpr double kStepMetres = 0.01;

constexpr double kDefaultJ = 0.5;
constexpr double kStiffClayNoWaterJ = 0.5;

// Layers whose search met its bound without reaching the integral of the layers above.
std::array<bool, kMaxLayers + 1> s_Search_Bounded{};

bool Keyword_Is(int32_t c, std::string_view keyword) {
  const int32_t type = g_Layers.i_SoilLayer_py_Type(c);
  return type >= 1 && type <= 20 && s_Soil_Keyword(type).equals(keyword);
}

bool Is_Rock_Keyword(int32_t c) {
  for (std::string_view k : {"WeakRock", "Vuggy LS", "Piedmont", "MassRock", "Frz Soil"})
    if (Keyword_Is(c, k)) return true;
  return false;
}

// The soil at the top of layer c: the cohesion and the friction angle of the layer's top
// point, the average unit weight from the ground surface down to the top, and the pile
// diameter there. The strength is the layer's own: the soil above enters the search only
// through its integral F0 and the overburden.
struct LayerTop {
  double t = 0;  // the top's depth below the pile head
  double ct = 0;
  double phi = 0;  // radians
  double gamma = 0;
  double b = 0;
};

bool Layer_Top_Soil(int32_t c, LayerTop& top) {
  const SoilPropertyProfile& p = g_SoilProfile;
  top.t = g_Layers.XLayerTop(c);
  top.ct = p.rd_Cohesion(2 * c - 1);
  top.phi = Radians(p.rd_Friction_Angle(2 * c - 1));
  top.gamma = fn_Avg_Gamma_at_Depth_X(top.t);
  if (Failed()) return false;
  Compute_Pile_Properties_at_Depth(fn_Pile_Depth_at_Vertical_Depth(top.t));
  top.b = g_PropertyPoints.rd_Diameter_at_X;
  return true;
}

// The resistance of the layer's top soil at depth z below the ground (both depths z).
LayerResistanceDepth At_Depth(const LayerTop& top, double z) { return {top.b, top.gamma, z, z}; }

// The march from the ground surface: the resistance pu(z) of the layer's top soil,
// summed by the trapezoid rule in steps of one centimetre, until the sum reaches the
// integral F0 of the layers above; the crossing is interpolated between the last two
// sums. The march ends at the pile tip's vertical depth or the layer's bottom, whichever
// is deeper: a layer whose resistance does not reach F0 by then (no resistance at all, for
// one) keeps its true depth below the ground, and the report notes it.
template <class Resistance>
void March_To_Equivalent_Depth(int32_t c, const Resistance& pu) {
  SoilLayers& l = g_Layers;
  const double step = PY_US_Units() ? kStepInches : kStepMetres;
  const double bound = std::max(fn_Pile_Tip_Vertical_Depth(), l.XLayerBottom(c)) - rd_Ground_Surface_Depth;
  double sum = -l.rd_F0_Integral(c);
  double z = 0;
  double p = pu(0.0);
  for (;;) {
    const double z_next = z + step;
    const double p_next = pu(z_next);
    const double sum_next = sum + (p + p_next) * step / 2;
    if (sum_next >= 0) {
      // Nothing to make up and no resistance over the first step: the ground surface.
      l.rd_Equiv_Top_Depth(c) = sum_next == sum ? z : z - step * sum / (sum_next - sum);
      return;
    }
    if (!(z_next < bound)) {
      l.rd_Equiv_Top_Depth(c) = l.XLayerTop(c) - rd_Ground_Surface_Depth;
      s_Search_Bounded[c] = true;
      return;
    }
    sum = sum_next;
    z = z_next;
    p = p_next;
  }
}

// Where the criterion's deep-failure expression already governs at the top (tested with
// the top's depth below the pile head), the equivalent top depth is that depth and there
// is no search.
template <class Resistance>
void Search_Equivalent_Depth(int32_t c, bool deep_governs_at_top, const LayerTop& top, const Resistance& pu) {
  if (deep_governs_at_top) {
    g_Layers.rd_Equiv_Top_Depth(c) = top.t;
    return;
  }
  March_To_Equivalent_Depth(c, pu);
}

void Search_Soft_Clay(int32_t c, bool with_j) {
  LayerTop top;
  if (!Layer_Top_Soil(c, top)) return;
  double j = kDefaultJ;
  if (with_j) {
    j = fn_J_at_Depth_X(top.t);
    if (Failed()) return;
  } else {
    j = rd_J_Default;
  }
  if (j < 0) j = kDefaultJ;
  const double xr = 6 * top.ct * top.b / (top.gamma * top.b + j * top.ct);
  const bool cyclic = g_Options.b_Loading_Cyclic && xr > 0;
  Search_Equivalent_Depth(c, top.t > xr, top, [&](double z) {
    const double pu = Layer_Clay_Resistance(At_Depth(top, z), top.ct, j);
    return cyclic ? pu * kSoftClayCyclicFactor * z / xr : pu;
  });
}

void Search_Stiff_Clay_Free_Water(int32_t c) {
  LayerTop top;
  if (!Layer_Top_Soil(c, top)) return;
  const bool deep = (top.gamma * top.t + 2 * top.ct) * top.b + 2.83 * top.ct * top.t > 11 * top.ct * top.b;
  const bool cyclic = g_Options.b_Loading_Cyclic;
  Search_Equivalent_Depth(c, deep, top, [&](double z) {
    return Layer_Stiff_Clay_Free_Water_Resistance(At_Depth(top, z), top.ct, cyclic);
  });
}

void Search_Stiff_Clay_No_Water(int32_t c) {
  LayerTop top;
  if (!Layer_Top_Soil(c, top)) return;
  const bool deep =
      Matlock_Level_Ground_Resistance(top.ct, top.gamma, kStiffClayNoWaterJ, top.b, top.t, top.t) > 9 * top.ct * top.b;
  Search_Equivalent_Depth(
      c, deep, top, [&](double z) { return Layer_Clay_Resistance(At_Depth(top, z), top.ct, kStiffClayNoWaterJ); });
}

// The API sand and cemented c-phi test: the wedge (C1 T + C2 b) gamma T above the flow
// C3 gamma b T at the top.
bool API_Flow_Governs_at_Top(const LayerTop& top) {
  const SandEarthPressure e = Sand_Earth_Pressure(top.phi);
  const APISandCoefficients k = API_Sand_Coefficients(e, e.ka);
  return (k.c1 * top.t + k.c2 * top.b) * top.gamma * top.t > k.c3 * top.gamma * top.b * top.t;
}

void Search_Cemented_Silt(int32_t c) {
  LayerTop top;
  if (!Layer_Top_Soil(c, top)) return;
  const bool cyclic = g_Options.b_Loading_Cyclic;
  Search_Equivalent_Depth(c, API_Flow_Governs_at_Top(top), top, [&](double z) {
    return Layer_Cemented_Silt_Resistance(At_Depth(top, z), top.phi, cyclic);
  });
}

// The equivalent top depth of layer c by its keyword; other keywords keep their true
// depth below the ground.
void Search_By_Keyword(int32_t c) {
  switch (fn_Layer_PY_Model(c)) {
    case kPYSoftClay:
      Search_Soft_Clay(c, false);
      return;
    case kPYSoftClyJ:
      Search_Soft_Clay(c, true);
      return;
    case kPYStfClyBW:
      Search_Stiff_Clay_Free_Water(c);
      return;
    case kPYStfClyAW:
    case kPYStfClyAK:
      Search_Stiff_Clay_No_Water(c);
      return;
    case kPYSand:
      Compute_Equivalent_Depth_Sand(c);
      return;
    case kPYAPISand:
      Compute_Equivalent_Depth_APISand(c);
      return;
    case kPYCemSilt:
      Search_Cemented_Silt(c);
      return;
    default:
      return;
  }
}

// F1 of layer c and the F0 of the layer below, except for the last layer.
void Integrate_Layer(int32_t c, int32_t n) {
  if (c >= n) return;
  Compute_F1(c);
  if (Failed()) return;
  SoilLayers& l = g_Layers;
  const double f0 = l.rd_F0_Integral(c) + l.rd_F1_Integral(c);
  if (!std::isfinite(f0)) {
    Stop_Soil_Value_Not_Finite(c + 1, "the integral of the ultimate soil resistance of the layers above");
    return;
  }
  l.rd_F0_Integral(c + 1) = f0;
}

constexpr std::string_view kTableHeader[] = {
    "         Top of    Equivalent                                                ",
    "          Layer     Top Depth  Same Layer  Layer is        F0          F1    ",
    "Layer     Below       Below      Type As    Rock or     Integral    Integral ",
    " No.    Pile Head   Grnd Surf     Layer     is Below    for Layer   for Layer",
};
constexpr std::string_view kUnitsUS = "           ft          ft         Above    Rock Layer      lbs         lbs   ";
constexpr std::string_view kUnitsSI = "         meters      meters       Above    Rock Layer      kN          kN    ";
constexpr std::string_view kRuleLine = "-----  ----------  ----------  ----------  ----------  ----------  ----------";
constexpr std::string_view kTableNotes[] = {
    "Notes: The F0 integral of Layer n+1 equals the sum of the F0 and F1 integrals ",
    "       for Layer n. Layering correction equivalent depths are computed only ",
    "       for soil types with both shallow-depth and deep-depth expressions for ",
    "       peak lateral load transfer. These soil types are soft and stiff clays, ",
    "       non-liquefied sands, and cemented c-phi soil. ",
};

void Put_Text(std::string_view text) { Write(report(), Advance::No).a(text); }

void Write_Layer_Line(int32_t c, int32_t n) {
  const SoilLayers& l = g_Layers;
  const double unit = PY_US_Units() ? 12.0 : 1.0;
  int32_t width = 3;
  Write_Integer_Value(c, width);
  Write_Blanks(4);
  Write_Real_Value(l.XLayerTop(c) / unit, 10);
  Write_Blanks(2);
  Write_Real_Value(l.rd_Equiv_Top_Depth(c) / unit, 10);
  Write_Blanks(2);
  Put_Text(c == 1 ? "    N.A.  " : l.b_Same_Type_As_Above(c) ? "    Yes   " : "    No    ");
  Write_Blanks(2);
  if (l.b_Rock_Or_Below_Rock(c)) {
    Put_Text("    Yes   ");
    Write_Blanks(2);
    Put_Text("    N.A.    ");
    Write_Blanks(2);
    Put_Text("    N.A.    ");
    End_Report_Line();
    return;
  }
  Put_Text("    No      ");
  Write_Real_Value(l.rd_F0_Integral(c), 10);
  Write_Blanks(2);
  if (c == n)
    Put_Text("    N.A.  ");
  else
    Write_Real_Value(l.rd_F1_Integral(c), 10);
  End_Report_Line();
}

void Write_Equivalent_Depth_Table(int32_t n) {
  Write_Section_Heading("Layering Correction Equivalent Depths of Soil & Rock Layers");
  for (std::string_view line : kTableHeader) Write_Text_Line(line);
  Write_Text_Line(PY_US_Units() ? kUnitsUS : kUnitsSI);
  Write_Text_Line(kRuleLine);
  for (int32_t c = 1; c <= n; ++c) Write_Layer_Line(c, n);
  End_Report_Line();
  for (std::string_view line : kTableNotes) Write_Text_Line(line);
  for (int32_t c = 2; c <= n; ++c) {
    if (!s_Search_Bounded[c]) continue;
    Write(report())
        .nl()
        .a("Note:  Layer ")
        .i(c)
        .a(" does not reach the F0 integral of the layers above it within")
        .nl()
        .a("       the pile's length. Its equivalent top depth is the true depth of its top")
        .nl()
        .a("       below the ground surface.");
  }
  End_Report_Line();
  End_Report_Line();
}

}  // namespace

void Compute_Equivalent_Depth_Sand(int32_t c) {
  LayerTop top;
  if (!Layer_Top_Soil(c, top)) return;
  const bool cyclic = g_Options.b_Loading_Cyclic;
  // At the top the wedge's resistance above the flow's means the flow governs there.
  const LayerResistanceDepth d = At_Depth(top, top.t);
  const SandEarthPressure e = Sand_Earth_Pressure(top.phi);
  const double pst = Reese_Level_Ground_Wedge_Resistance({d.gamma, d.zt, d.ze, d.b, top.phi, e.k0, e.ka});
  const double psd = Reese_Flow_Resistance(d.gamma, d.zt, d.b, top.phi, e.k0, e.ka);
  Search_Equivalent_Depth(c, pst > psd, top,
                          [&](double z) { return Layer_Sand_Resistance(At_Depth(top, z), top.phi, cyclic); });
}

void Compute_Equivalent_Depth_APISand(int32_t c) {
  LayerTop top;
  if (!Layer_Top_Soil(c, top)) return;
  // The static coefficient A under either loading.
  Search_Equivalent_Depth(c, API_Flow_Governs_at_Top(top), top,
                          [&](double z) { return Layer_API_Sand_Resistance(At_Depth(top, z), top.phi, false); });
}

void Compute_Layering_Equivalent_Depths() {
  SoilLayers& l = g_Layers;
  Write(messages()).a("Starting computations of layering depth corrections").nl();
  const int32_t n = std::clamp(l.i_Number_of_Layers, 0, kMaxLayers);
  l.rd_Equiv_Top_Depth(1) = 0.0;
  if (n <= 1) return;
  for (int32_t c = 2; c <= n; ++c) l.rd_Equiv_Top_Depth(c) = l.XLayerTop(c) - rd_Ground_Surface_Depth;
  l.rd_F0_Integral.fill(0.0);
  l.rd_F1_Integral.fill(0.0);
  l.b_Same_Type_As_Above.fill(false);
  l.b_Rock_Or_Below_Rock.fill(false);
  s_Search_Bounded.fill(false);

  int32_t first_rock = n + 1;
  for (int32_t c = 1; c <= n && first_rock > n; ++c)
    if (Is_Rock_Keyword(c)) first_rock = c;
  for (int32_t c = first_rock; c <= n; ++c) l.b_Rock_Or_Below_Rock(c) = true;

  Compute_F1_Layer1();
  if (Failed()) return;
  l.rd_F0_Integral(2) = l.rd_F1_Integral(1);

  for (int32_t c = 2; c <= n; ++c) {
    // A layer from the tip down holds no part of the pile.
    if (l.b_Rock_Or_Below_Rock(c) || !fn_Above_Pile_Tip(l.XLayerTop(c))) continue;
    if (l.i_SoilLayer_py_Type(c) == l.i_SoilLayer_py_Type(c - 1)) {
      l.b_Same_Type_As_Above(c) = true;
      l.rd_Equiv_Top_Depth(c) = l.rd_Equiv_Top_Depth(c - 1) + (l.XLayerBottom(c - 1) - l.XLayerTop(c - 1));
    } else {
      Search_By_Keyword(c);
      if (Failed()) return;
    }
    Integrate_Layer(c, n);
    if (Failed()) return;
  }
  Write_Equivalent_Depth_Table(n);
}

}  // namespace tarno
