#include "input/buckling_controls.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/error_text.h"
#include "core/errors.h"
#include "input/input_errors.h"
#include "input/value_check_support.h"
#include "model/analysis_controls.h"
#include "model/analysis_options.h"
#include "model/input_text.h"
#include "model/pile_section.h"
#include "model/section_working_set.h"
#include "model/soil_side.h"

namespace tarno {
namespace {

// What keeps the thrusts of the buckling trials, as Buckling_Trial_Thrust forms them from
// the maximum they rise to, from being usable: the maximum, or the largest product that
// forms a trial before it, is not a number, or the step, the first above zero, is not a
// normal number with a representable reciprocal (the hyperbolic fit divides the changes
// of the head deflection by the thrusts).
enum class BucklingThrustFault { None, TooLarge, TooSmall };

BucklingThrustFault Buckling_Thrust_Fault(double max_compression) {
  const int32_t n = g_BucklingControl.i_Buckling_Num_Loads;
  if (!std::isfinite(max_compression) || !std::isfinite((n - 1) * max_compression))
    return BucklingThrustFault::TooLarge;
  const double step = Buckling_Trial_Thrust(2, n, max_compression);
  if (!std::isnormal(step) || !Representable(1 / step)) return BucklingThrustFault::TooSmall;
  return BucklingThrustFault::None;
}

// Input error 93 for thrusts of the maximum compression load, or of the axial capacity of
// pile section 1 that it is lowered to (capacity > 0), that cannot be used.
void Stop_Buckling_Thrusts(BucklingThrustFault fault, double capacity) {
  const BucklingControl& b = g_BucklingControl;
  const std::string_view force = Force_Unit();
  const std::string lowered =
      capacity > 0 ? ",\nlowered to the axial capacity of pile section 1, " + Value_Text(capacity, force) : "";
  const std::string why =
      fault == BucklingThrustFault::TooLarge
          ? "too large to be\nrepresented as numbers."
          : "too small for the\nhyperbolic fit, which divides by them, to be represented as numbers.";
  const std::string maximum = Value_Text(b.rd_Buckling_Max_Compression, force) + lowered;
  Stop_Unusable(Buckling_Item_Text("maximum compression load", maximum) + "\nThe thrusts of its " +
                    std::to_string(b.i_Buckling_Num_Loads) + " axial loads are " + why,
                capacity > 0 ? "Check the dimensions and material strengths of pile section 1,\n"
                               "whose axial capacity the trials rise to."
                             : "Give a maximum compression load of a usable size, in " + std::string(force) + ".");
}

// Input error 92 for a code or count of the buckling block outside its range.
bool Buckling_Control_In_Range(std::string_view item, int32_t value, int32_t lo, int32_t hi,
                               std::string_view meaning) {
  if (value >= lo && value <= hi) return true;
  Input_Error(92,
              Buckling_Item_Text(item, std::to_string(value)) + "\nThe allowed range is " + std::to_string(lo) +
                  " to " + std::to_string(hi) + std::string(meaning) + ".",
              "Correct the PILE BUCKLING ANALYSIS DATA block.");
  return false;
}

// Whether the distributed-load profile that the buckling trials carry gives a load at a
// point.
bool Distributed_Load_On_Trials(const BucklingTrialLoads& loads) {
  const int32_t p = loads.distributed_profile;
  if (p == kNoDistributedProfile) return false;
  const int32_t n = std::clamp(g_DistLoads.i_DistLoad_Num_Points(p), 0, kMaxDistLoadPoints);
  for (int32_t i = 1; i <= n; ++i)
    if (g_DistLoads.rd_DistLoad_Value(i, p) != 0) return true;
  return false;
}

// Whether the soil movement that the buckling trials carry moves the soil at a point.
bool Soil_Movement_On_Trials(const BucklingTrialLoads& loads) {
  const SoilMovementProfile& m = g_SoilMovements;
  if (!loads.soil_movement || m.Points(0) < 2) return false;
  for (int32_t i = 1; i <= m.Points(0); ++i)
    if (m.rd_SoilMove_Value(i, 0) != 0) return true;
  return false;
}

// Input error 92 for a pile head that the trials do not load: a pile that nothing
// deflects stays straight under any thrust, and its trials cannot show buckling.
bool Check_Buckling_Lateral_Load() {
  const BucklingTrialLoads loads = Buckling_Trial_Loads();
  if (loads.head_loaded || Distributed_Load_On_Trials(loads) || Soil_Movement_On_Trials(loads)) return true;
  const BucklingControl& b = g_BucklingControl;
  const bool us = US_Input();
  const std::string shear = "shear = " + Value_Text(loads.head_shear, Force_Unit());
  std::string head, second;
  switch (b.i_Buckling_Fixity) {
    case 0:
      head = shear + " and moment = " + Value_Text(loads.head_second, us ? "in-lbs" : "kN-m") + ".";
      second = " or a moment";
      break;
    case 1:
      head = shear + " and slope = " + Value_Text(loads.head_second, "radians") + ".";
      second = " or a slope";
      break;
    default:
      head = shear + " (the rotational restraint does not load the head).";
      break;
  }
  Input_Error(92,
              "The PILE BUCKLING ANALYSIS DATA block gives its trials no lateral load\n"
              "at the pile head, pile-head condition " +
                  std::to_string(b.i_Buckling_Fixity) + ":\n" + head +
                  "\nNo distributed load or soil movement acts on them either: the pile\n"
                  "deflects in no trial and cannot show buckling.",
              "Give the pile head a shear" + second +
                  " in the PILE BUCKLING ANALYSIS\n"
                  "DATA block, the largest that the structure brings to the pile.");
  return false;
}

}  // namespace

BucklingTrialLoads Buckling_Trial_Loads() {
  const AnalysisOptions& o = g_Options;
  const BucklingControl& b = g_BucklingControl;
  BucklingTrialLoads loads;
  loads.load_type = kShearAndMoment + b.i_Buckling_Fixity;
  loads.head_shear = b.rd_Buckling_Head_Shear_Input;
  switch (b.i_Buckling_Fixity) {
    case 0: loads.head_second = b.rd_Buckling_Head_Moment_Input; break;
    case 1: loads.head_second = b.rd_Buckling_Head_Slope_Input; break;
    default: loads.head_second = b.rd_Buckling_Head_Rot_Stiffness_Input; break;
  }
  // A rotational restraint holds the head; it does not load it.
  loads.head_loaded = loads.head_shear != 0 || (b.i_Buckling_Fixity <= 1 && loads.head_second != 0);
  const int32_t last_case = std::clamp(g_LoadCases.i_Number_of_Load_Cases, 0, static_cast<int32_t>(kMaxLoadCases));
  if (!o.b_UseLRFD && o.b_UseDistributedLoading_One)
    loads.distributed_profile = 0;
  else if (!o.b_UseLRFD && o.b_UseDistributedLoading_All && last_case >= 1)
    loads.distributed_profile = last_case;
  loads.soil_movement = o.b_UseSoilMovement_One;
  return loads;
}

std::string Buckling_Item_Text(std::string_view item, const std::string& value) {
  return Behind_Subject("PILE BUCKLING ANALYSIS DATA block: the " + std::string(item), "is " + value + ".");
}

// The thrusts are checked from the maximum compression load as given. A pile section 1
// with computed capacities lowers the maximum to its axial capacity where that is
// smaller, which only the section analysis computes: thrusts too large for the maximum as
// given are then left to the buckling analysis, which checks the thrusts of the maximum
// it uses (Check_Buckling_Thrusts). A lower maximum only makes the step smaller.
bool Check_Buckling_Controls() {
  const BucklingControl& b = g_BucklingControl;
  if (!g_Options.b_ComputePileBuckling || !Studies_Run() || !Described_Records_Begun(DescribedRecords::Buckling))
    return true;
  if (!Buckling_Control_In_Range("pile-head fixity", b.i_Buckling_Fixity, 0, 2,
                                 " (0 shear and moment, 1 shear and slope,\n2 shear and rotational restraint)"))
    return false;
  // Two thrusts at least: the first trial carries no thrust and the rest rise to the
  // maximum.
  if (!Buckling_Control_In_Range("number of axial loads", b.i_Buckling_Num_Loads, 2, kMaxControlPoints, ""))
    return false;
  const double pmax = b.rd_Buckling_Max_Compression;
  if (!(pmax > 0)) {
    Stop_Unusable(Buckling_Item_Text("maximum compression load", Value_Text(pmax, Force_Unit())) +
                      "\nThe trials need axial thrusts that rise from 0 to a maximum above 0.",
                  "Give a maximum compression load greater than 0, in " + std::string(Force_Unit()) + ".");
    return false;
  }
  if (!Check_Buckling_Lateral_Load()) return false;
  const BucklingThrustFault fault = Buckling_Thrust_Fault(pmax);
  if (fault == BucklingThrustFault::None) return true;
  if (fault == BucklingThrustFault::TooLarge && fn_Has_Computed_Capacities(g_Sections(1).i_Section_Type)) return true;
  Stop_Buckling_Thrusts(fault, 0);
  return false;
}

bool Check_Buckling_Thrusts(double capacity) {
  const BucklingThrustFault fault =
      Buckling_Thrust_Fault(capacity > 0 ? capacity : g_BucklingControl.rd_Buckling_Max_Compression);
  if (fault == BucklingThrustFault::None) return true;
  Stop_Buckling_Thrusts(fault, capacity);
  return false;
}

}  // namespace tarno
