// The checks of the controls of the buckling trials: at the END line, and on the
// maximum thrust that pile section 1's axial capacity lowers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarno {

// What the buckling trials carry besides their thrusts, decided in one place for the END
// line's check and for the trials: the pile-head condition of the PILE BUCKLING ANALYSIS
// DATA block as a load type (fixity + 1) with its shear and its second value, the
// distributed-load profile (none in an LRFD run; the common profile with
// UseDistributedLoading ONE, that of the last load case with ALL) and the soil movement
// (the common profile of UseSoilMovement ONE).
inline constexpr int32_t kNoDistributedProfile = -1;
struct BucklingTrialLoads {
  int32_t load_type = 0;
  double head_shear = 0;
  double head_second = 0;  // the moment (fixity 0), the slope (1) or the rotational stiffness (2)
  bool head_loaded = false;  // a shear, or a moment or slope, that loads the head
  int32_t distributed_profile = kNoDistributedProfile;
  bool soil_movement = false;
};
BucklingTrialLoads Buckling_Trial_Loads();

// At the END line, the controls of the buckling trials of a full analysis that asks for
// them (ComputePileBuckling YES with its PILE BUCKLING ANALYSIS DATA block; a missing
// block is the switch checks' error): input error 92 for a fixity outside 0 to 2, a
// number of axial loads outside 2 to 101 and a pile head that the trials do not load
// (condition 0 with shear and moment 0, 1 with shear and slope 0, 2 with shear 0) where
// no distributed load or soil movement acts on them; input error 93 for a maximum
// compression load that is not above 0 and for thrusts that cannot be represented as
// numbers. The buckling analysis relies on these checks and makes none of its own.
bool Check_Buckling_Controls();

// The thrusts of the buckling trials as Buckling_Trial_Thrust forms them from the maximum
// they rise to: the maximum compression load, or the axial capacity of pile section 1
// that it is lowered to (capacity > 0). The largest must be a number and the first above
// zero a normal number with a representable reciprocal (the hyperbolic fit divides by
// the thrusts); otherwise input error 93, which names the maximum and the capacity.
// Called by the buckling analysis on a pile section 1 with computed capacities (whose
// thrusts the END line leaves to it), before it writes anything or forms any thrust.
bool Check_Buckling_Thrusts(double capacity);

// "PILE BUCKLING ANALYSIS DATA block: the <item> is <value>.", the value on the next line
// where the first has no room for it: the start of the block's messages.
std::string Buckling_Item_Text(std::string_view item, const std::string& value);

}  // namespace tarno
