#include "input/layer_end_value_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/angles.h"
#include "core/units.h"
#include "input/criterion_input_errors.h"
#include "input/value_check_support.h"
#include "model/analysis_options.h"
#include "model/input_text.h"
#include "model/soil_keywords.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "model/soil_side.h"

namespace tarno {
namespace {

// A cohesion as typed (psf, or kPa) in the units that the criteria judge it in (psi, or
// kPa).
double Analysis_Cohesion(double typed) { return US_Input() ? typed / kSquareInchesPerSquareFoot : typed; }

// The friction angle at one end and the effective slope of the run, as the sands and
// cemented c-phi soil compare them (radians).
struct EndAngle {
  double degrees = 0, radians = 0, slope = 0;
};

EndAngle Friction_Angle_At(int32_t point) {
  const double degrees = g_SoilProfile.rd_Friction_Angle(point);
  return {degrees, Radians(degrees), std::fabs(rd_Effective_Slope)};
}

// The end of layer c at point (2c-1 its top, 2c its bottom); false when the run has
// stopped.
bool Check_End(int32_t c, int32_t point) {
  const SoilPropertyProfile& p = g_SoilProfile;
  const SoilLayers& l = g_Layers;
  const bool top = point % 2 == 1;
  const int32_t criterion = l.i_SoilLayer_py_Type(c);
  switch (criterion) {
    case kSoftClay:
    case kSoftClayWithJ:
    case kStiffClayBelowWater:
    case kStiffClayAboveWater:
    case kStiffClayWithK:
      if (top || !Zero_Cohesion(Analysis_Cohesion(p.rd_Cohesion(point)))) return true;
      Stop_On_Clay_Zero_Cohesion(criterion);
      return false;
    case kSand: {
      const EndAngle phi = Friction_Angle_At(point);
      if (Zero_Friction_Angle(phi.radians)) {
        Stop_On_Sand_Zero_Friction_Angle();
        return false;
      }
      if (!Slope_Reaches_Friction_Angle(phi.slope, phi.radians)) return true;
      Stop_On_Sand_Slope(c, phi.degrees);
      return false;
    }
    case kApiSand: {
      const EndAngle phi = Friction_Angle_At(point);
      if (Zero_Friction_Angle(phi.radians)) {
        Stop_On_API_Sand_Zero_Friction_Angle(c);
        return false;
      }
      // The criterion compares the angles on sloping ground alone.
      if (!(phi.slope > 1e-10) || !Slope_Reaches_Friction_Angle(phi.slope, phi.radians)) return true;
      Stop_On_API_Sand_Slope(c, phi.degrees);
      return false;
    }
    case kCementedSilt: {
      const double cohesion = Analysis_Cohesion(p.rd_Cohesion(point));
      if (!top && Zero_Cohesion(cohesion)) {
        Stop_On_Cemented_Silt_Zero_Cohesion(c, Internal_Depth(l.XLayerBottom(c)), cohesion);
        return false;
      }
      const EndAngle phi = Friction_Angle_At(point);
      if (Zero_Friction_Angle(phi.radians)) {
        Stop_On_Cemented_Silt_Zero_Friction_Angle();
        return false;
      }
      if (phi.slope > phi.radians) {
        Stop_On_Cemented_Silt_Steeper_Slope(c, phi.degrees);
        return false;
      }
      if (!Slope_Reaches_Friction_Angle(phi.slope, phi.radians) || cohesion > 0) return true;
      Stop_On_Cemented_Silt_Slope(c, phi.degrees);
      return false;
    }
    case kMassiveRock:
      if (!Poissons_Ratio_Allowed(c, p.rd_Poisson_Ratio(point))) return false;
      if (p.rd_Intact_Rock_Modulus(point) != 0 || p.rd_RockMass_Modulus(point) != 0) return true;
      Stop_On_Massive_Rock_Moduli_Zero();
      return false;
    default:
      return true;
  }
}

}  // namespace

bool Check_Layer_End_Values() {
  // A run of the bending properties alone forms no p-y curve.
  if (!Described_Records_Begun(DescribedRecords::SoilLayers) || !fn_Full_Analysis()) return true;
  const int32_t layers = std::clamp(g_Layers.i_Number_of_Layers, 0, kMaxLayers);
  for (int32_t c = 1; c <= layers; ++c)
    for (const int32_t point : {2 * c - 1, 2 * c})
      if (!Check_End(c, point)) return false;
  return true;
}

}  // namespace tarno
