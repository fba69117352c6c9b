#include "core/units.h"

#include <algorithm>
#include <string_view>

#include "model/analysis_options.h"
#include "model/lrfd.h"
#include "model/pile_property_points.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "model/soil_side.h"
#include "model/unit_labels.h"

namespace tarno {
namespace {

template <class T, long Lo, long Hi, class Op>
void Each(Table<T, Lo, Hi>& table, Op op) {
  for (long i = Lo; i <= Hi; ++i) op(table(i));
}

template <class T, long Lo1, long Hi1, long Lo2, long Hi2, class Op>
void Each(Table2<T, Lo1, Hi1, Lo2, Hi2>& table, Op op) {
  for (long j = Lo2; j <= Hi2; ++j)
    for (long i = Lo1; i <= Hi1; ++i) op(table(i, j));
}

// Applies op to every depth and length of the input that is given in feet in US customary
// input: the pile length, the ground surface, the layer and soil-property depths, the
// property-point depths, the depths of the user p-y curves, the section lengths and
// depths, the soil-movement depths, the depths of printed p-y curves and of the p-y
// modifiers, and the depths of the LRFD distributed loads. (The distributed loads of
// LOADING are stored in inches by their reader.) Every table that holds such input values is listed here, so that the
// conversion and the clearing at the start of a call cover the same values.
template <class Op>
void Each_Input_Depth(Op op) {
  op(g_Pile.rd_Pile_Length);
  op(rd_Ground_Surface_Depth);
  Each(g_Layers.XLayerTop, op);
  Each(g_Layers.XLayerBottom, op);
  Each(g_SoilProfile.rd_SoilData_Depth, op);
  Each(g_SoilProfile.rd_UnitWeight_Depth, op);
  Each(g_PropertyPoints.rd_Point_Depth, op);
  for (long k = 1; k <= kMaxSoilPoints; ++k) op(g_UserPY.rd_UserPY_p(k, 0));
  // The sections of the count: only their depths are ever other than 0, since a call
  // reads and places sections 1 to its count alone and the start of the next clears them
  // (a section is some hundred kilobytes: each one visited is a page of memory).
  const long sections = std::clamp<long>(g_Pile.i_Number_of_Sections, 0, kMaxPileSections);
  for (long s = 1; s <= sections; ++s) {
    PileSection& section = g_Sections(s);
    op(section.rd_Section_Length);
    op(section.rd_Section_Top_Depth);
    op(section.rd_Section_Bottom_Depth);
  }
  g_SoilMovements.Each_Point([&op](double& depth, double&) { op(depth); });
  for (long k = 1; k <= g_PYOutputDepths.i_Num_PY_Output_Depths && k <= kMaxPYOutputDepths; ++k)
    op(g_PYOutputDepths.PYOutputDepths(k).rd_PYOut_Depth);
  Each(g_PYModifiers.rd_PYMod_Depth, op);
  g_LrfdLoads.Each_Point_Depth(op);
}

// Applies op to every soil strength given in psf in US customary input.
template <class Op>
void Each_Input_Soil_Stress(Op op) {
  Each(g_SoilProfile.rd_Cohesion, op);
  Each(g_SoilProfile.rd_Residual_Strength, op);
}

// Applies op to every unit weight given in pcf in US customary input.
template <class Op>
void Each_Input_Unit_Weight(Op op) {
  Each(g_SoilProfile.rd_Gamma_Eff, op);
}

bool Is_Rock_Strength_Layer(int32_t c) {
  const int32_t k = g_Layers.i_SoilLayer_py_Type(c);
  return k == 8 || k == 9;  // "WeakRock", "Vuggy LS": strength given in psi
}

// The unit labels of the unit system and the two characters, into l; another unit system
// sets only the characters. The labels of the section analysis are left as they are.
void Fill_Unit_Labels(UnitLabels& l, int32_t unit_system) {
  l.s_Char_Slash = "/";
  l.s_Char_Dash = "-";
  struct Set {
    std::string_view depth, small_length, length, force, stress, soil_stress, force_per_length, unit_weight,
        modulus_k, moment, moment_long;
  };
  static constexpr Set kSets[] = {
      {"ft", "in", "in", "lbs", "psi", "psf", "lb/in", "pcf", "pci", "in-lb", "in-lb"},
      {"m", "mm", "m", "kN", "kPa", "kPa", "kN/m", "kN/m3", "kN/m3", "kN-m", "kN-m"},
      {"L", "L", "L", "F", "F/L2", "F/L2", "F/L", "F/L3", "F/L3", "F-L", "F-L"},
  };
  if (unit_system < 1 || unit_system > 3) return;
  const Set& set = kSets[unit_system - 1];
  l.s_Label_Depth = set.depth;
  l.s_Label_Small_Length = set.small_length;
  l.s_Label_Length = set.length;
  l.s_Label_Force = set.force;
  l.s_Label_Stress = set.stress;
  l.s_Label_Soil_Stress = set.soil_stress;
  l.s_Label_Force_per_Length = set.force_per_length;
  l.s_Label_Unit_Weight = set.unit_weight;
  l.s_Label_Modulus_k = set.modulus_k;
  l.s_Label_Moment = set.moment;
  l.s_Label_Moment_Long = set.moment_long;
}

}  // namespace

UnitLabels Unit_Labels_Of(int32_t unit_system) {
  UnitLabels labels;
  Fill_Unit_Labels(labels, unit_system);
  return labels;
}

void Set_Unit_Labels(int32_t unit_system) { Fill_Unit_Labels(g_Labels, unit_system); }

void Convert_Input_Units_USCS() {
  if (b_Units_Converted) return;
  Each_Input_Depth([](double& v) { v *= kInchesPerFoot; });
  Each_Input_Soil_Stress([](double& v) { v /= kSquareInchesPerSquareFoot; });
  Each_Input_Unit_Weight([](double& v) { v /= kCubicInchesPerCubicFoot; });
  // The rock strength of these layers is given in psi: it keeps its input value.
  SoilPropertyProfile& p = g_SoilProfile;
  for (int32_t c = 1; c <= g_Layers.i_Number_of_Layers; ++c) {
    if (!Is_Rock_Strength_Layer(c)) continue;
    p.rd_Cohesion(2 * c - 1) *= kSquareInchesPerSquareFoot;
    p.rd_Cohesion(2 * c) *= kSquareInchesPerSquareFoot;
  }
  g_PropertyPoints.i_Number_of_Property_Points = 2 * g_Pile.i_Number_of_Sections;
  b_Units_Converted = true;
}

void Convert_Input_Units_SI() {
  if (b_Units_Converted) return;
  if (g_Options.IUNITS == g_Run.i_Units_SI) {
    g_SoilMovements.Each_Point([](double&, double& v) { v /= 1000.0; });
    g_PropertyPoints.i_Number_of_Property_Points = 2 * g_Pile.i_Number_of_Sections;
  }
  b_Units_Converted = true;
}

void Clear_Unit_Converted_Tables() {
  // Nothing of the new call is converted yet: the checks of its input compare its depths
  // in the unit of the analysis (core/vertical_depth.h) from this flag.
  b_Units_Converted = false;
  const auto clear = [](double& v) { v = 0.0; };
  Each_Input_Depth(clear);
  Each_Input_Soil_Stress(clear);
  Each_Input_Unit_Weight(clear);
}

}  // namespace tarno
