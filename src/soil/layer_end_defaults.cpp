#include "soil/layer_end_defaults.h"

#include <algorithm>

#include "core/angles.h"
#include "core/strain_and_k_criteria.h"
#include "core/units.h"
#include "model/analysis_options.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "soil/py_clay_curves.h"
#include "soil/py_liquefied_curves.h"
#include "soil/py_print.h"
#include "soil/py_sand_tables.h"
#include "soil/soil_properties.h"

namespace tarno {
namespace {

// How a criterion forms the default k of an end.
enum class DefaultK {
  None,          // it reads no k
  ByCohesion,    // the stiff clays: by the class of the cohesion and the loading
  Sand,          // the sands: by the friction angle and the average unit weight
  CementedSilt,  // by the cohesion, the average unit weight and the friction angle
};

// How a criterion of the list that reads eps50 or k (core/strain_and_k_criteria.h) forms
// their defaults.
struct CriterionDefaults {
  SoilCriterion criterion;
  const ClayDefaults* clay;  // eps50 (and a k by the cohesion) by the class of the cohesion
  DefaultK k;
  bool eps50_by_blow_count = false;  // eps50 by the (N1)60-cs blow count

  // Cemented c-phi soil reads eps50 and does not use it: it has no default of eps50.
  constexpr bool Forms_Epsilon50() const { return clay != nullptr || eps50_by_blow_count; }
};

constexpr CriterionDefaults kCriteria[] = {
    {kSoftClay, &kSoftClayDefaults, DefaultK::None},
    {kSoftClayWithJ, &kSoftClayDefaults, DefaultK::None},
    {kStiffClayBelowWater, &kStiffClayFreeWaterDefaults, DefaultK::ByCohesion},
    {kStiffClayAboveWater, &kStiffClayNoWaterDefaults, DefaultK::None},
    {kStiffClayWithK, &kStiffClayNoWaterDefaults, DefaultK::ByCohesion},
    {kSand, nullptr, DefaultK::Sand},
    {kApiSand, nullptr, DefaultK::Sand},
    {kCementedSilt, nullptr, DefaultK::CementedSilt},
    {kHybridLiquefiedSand, nullptr, DefaultK::None, true},
};

const CriterionDefaults* Defaults_Of(int32_t criterion) {
  for (const CriterionDefaults& d : kCriteria)
    if (d.criterion == criterion) return &d;
  return nullptr;
}

// The table holds the criteria of the list and no other; each forms a default of the k it
// reads and of no k that it does not, and a default of eps50 only where it reads one.
consteval bool Defaults_Follow_The_List() {
  for (int32_t criterion = 1; criterion <= 20; ++criterion) {
    const CriterionDefaults* d = nullptr;
    for (const CriterionDefaults& e : kCriteria)
      if (e.criterion == criterion) d = &e;
    const bool listed = Reads_Epsilon50(criterion) || Reads_Subgrade_Modulus(criterion);
    if ((d != nullptr) != listed) return false;
    if (d == nullptr) continue;
    if ((d->k != DefaultK::None) != Reads_Subgrade_Modulus(criterion)) return false;
    if (d->Forms_Epsilon50() && !Reads_Epsilon50(criterion)) return false;
  }
  return true;
}
static_assert(Defaults_Follow_The_List());

// US customary values that are still as typed.
bool Typed_US_Values() { return PY_US_Units() && !b_Units_Converted; }

// The cohesion of a point in the analysis' unit (psi or kPa).
double Cohesion_At(int32_t point) {
  const double c = g_SoilProfile.rd_Cohesion(point);
  return Typed_US_Values() ? c / kSquareInchesPerSquareFoot : c;
}

// The average effective unit weight from the ground surface down to a point, in the
// analysis' unit (pci or kN/m3): the mean is formed on the profile in the units it holds.
double Average_Unit_Weight_At(int32_t point) {
  const double gamma = fn_Avg_Gamma_at_Profile_Depth(g_SoilProfile.rd_SoilData_Depth(point));
  return Typed_US_Values() ? gamma / kCubicInchesPerCubicFoot : gamma;
}

// The default k of a point; false where the unit system has none.
bool Default_k_At(const CriterionDefaults& d, int32_t point, double& k) {
  const SoilPropertyProfile& p = g_SoilProfile;
  switch (d.k) {
    case DefaultK::ByCohesion:
      k = Default_Subgrade_Modulus(*d.clay, Cohesion_At(point));
      return true;
    case DefaultK::Sand:
      if (g_Options.IUNITS != 1 && g_Options.IUNITS != 2) return false;
      k = fn_API_Default_k(Radians(p.rd_Friction_Angle(point)), Average_Unit_Weight_At(point), g_Options.IUNITS);
      return true;
    case DefaultK::CementedSilt:
      k = Cemented_Silt_Default_k(Cohesion_At(point), Average_Unit_Weight_At(point), p.rd_Friction_Angle(point));
      return true;
    case DefaultK::None:
      break;
  }
  return false;
}

// The default eps50 of a point: by the class of its cohesion in the clays, by its blow
// count in hybrid liquefied sand.
double Default_Epsilon50_At(const CriterionDefaults& d, int32_t point) {
  if (d.clay != nullptr) return Default_Epsilon_50(*d.clay, Cohesion_At(point));
  return Epsilon_50_From_SPT(g_SoilProfile.rd_SPT_N(point));
}

void Take_Epsilon50_Defaults(int32_t c, const CriterionDefaults& d) {
  SoilPropertyProfile& p = g_SoilProfile;
  const int32_t top = 2 * c - 1;
  const int32_t bottom = 2 * c;
  if ((p.rd_Epsilon50(top) == 0) == (p.rd_Epsilon50(bottom) == 0)) return;
  const int32_t end = p.rd_Epsilon50(top) == 0 ? top : bottom;
  p.rd_Epsilon50(end) = Default_Epsilon50_At(d, end);
  p.b_Epsilon50_Default(end) = true;
}

void Take_k_Defaults(int32_t c, const CriterionDefaults& d) {
  SoilLayers& l = g_Layers;
  if ((l.rd_k_Top(c) == 0) == (l.rd_k_Bottom(c) == 0) || Default_k_Over_Layer(c)) return;
  const bool top = l.rd_k_Top(c) == 0;
  const int32_t end = top ? 2 * c - 1 : 2 * c;
  double k = 0;
  if (!Default_k_At(d, end, k)) return;
  (top ? l.rd_k_Top(c) : l.rd_k_Bottom(c)) = k;
  g_SoilProfile.b_k_Default(end) = true;
}

}  // namespace

bool Default_k_Over_Layer(int32_t c) {
  const CriterionDefaults* d = Defaults_Of(g_Layers.i_SoilLayer_py_Type(c));
  return d != nullptr && (d->k == DefaultK::Sand || d->k == DefaultK::CementedSilt) && g_Layers.rd_k_Top(c) <= 0;
}

void Take_Layer_End_Defaults() {
  SoilPropertyProfile& p = g_SoilProfile;
  p.b_Epsilon50_Default.fill(false);
  p.b_k_Default.fill(false);
  const int32_t layers = std::clamp(g_Layers.i_Number_of_Layers, 0, kMaxLayers);
  for (int32_t c = 1; c <= layers; ++c) {
    const int32_t criterion = g_Layers.i_SoilLayer_py_Type(c);
    const CriterionDefaults* d = Defaults_Of(criterion);
    if (d == nullptr) continue;
    if (Reads_Epsilon50(criterion) && d->Forms_Epsilon50()) Take_Epsilon50_Defaults(c, *d);
    if (Reads_Subgrade_Modulus(criterion)) Take_k_Defaults(c, *d);
  }
}

}  // namespace tarno
