#include "input/prescribed_deflection_checks.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/soil_movement.h"
#include "input/input_errors.h"
#include "input/value_check_support.h"
#include "model/analysis_controls.h"
#include "model/analysis_options.h"
#include "model/load_case.h"

namespace tarno {
namespace {

// "3.000000 in, at or beyond the limiting pile deflection of 2.000000 in
// (MaxDeflectionLimit)".
std::string Against_Limit(double deflection) {
  const auto [deflection_text, limit_text] =
      Value_Texts_Apart(deflection, g_Options.rd_MaxDeflectionLimit, Deflection_Unit());
  return deflection_text + ", at or beyond the limiting pile deflection of " + limit_text + " (MaxDeflectionLimit)";
}

// The soil movement at the pile head of soil-movement profile p, as the nodes of the
// analysis take it at the head node (at depth 0), where the profile's depths are still in
// the units of the input: the product that the conversion will form takes them to the
// units of the analysis first. No profile (p < 0) moves nothing.
double Movement_At_Head(int32_t p) { return fn_Soil_Movement_at_Depth(p, 0, Internal_Depth(1)); }

// The profile whose movement load case c carries (0 the common one), or -1 for none.
int32_t Case_Profile(int32_t c) {
  return g_Options.b_UseSoilMovement_One ? 0 : g_Options.b_UseSoilMovement_All ? c : -1;
}

// The head deflection that a deflection given relative to the soil, which moves at the
// head, comes to, against the limit: "1.500000 in relative to the soil, which moves
// 0.500000 in at the pile head (SOIL MOVEMENTS): the head deflects 2.000000 in, at or
// beyond ...", or the deflection alone where the soil does not move there.
std::string Prescribed_Text(double given, double moving) {
  if (moving == 0) return Against_Limit(given);
  return Value_Text(given, Deflection_Unit()) + " relative to the soil, which moves " + Dimension_Text(moving) +
         " at the pile head (SOIL MOVEMENTS): the head deflects " + Against_Limit(given + moving);
}

bool Check_Load_Case_Deflections() {
  if (g_Options.b_UseLRFD) return true;
  const LoadCase& cases = g_LoadCases;
  const int32_t n = std::clamp<int32_t>(cases.i_Number_of_Load_Cases, 0, kMaxLoadCases);
  for (int32_t c = 1; c <= n; ++c) {
    const int32_t type = cases.i_Load_Type(c);
    if (type != kDeflectionAndMoment && type != kDeflectionAndSlope) continue;
    const double given = cases.rd_Load_Condition_1(c);
    // A deflection and slope are given relative to the soil that moves at the head.
    const double moving = type == kDeflectionAndSlope ? Movement_At_Head(Case_Profile(c)) : 0.0;
    if (!fn_Beyond_Deflection_Limit(given + moving)) continue;
    Stop_Unusable("In the LOADING data: load case " + std::to_string(c) + " (load type " + std::to_string(type) +
                      ") prescribes a pile-head deflection of " + Prescribed_Text(given, moving) +
                      ": the analysis takes a pile-head deflection there for a failure, and the case can give no "
                      "result.",
                  "Prescribe a pile-head deflection below the limit, or raise MaxDeflectionLimit above it.");
    return false;
  }
  return true;
}

constexpr std::string_view kStudyEffect =
    ": the analysis takes a pile-head deflection there for a failure, and the study can give no stiffness at that "
    "step.";

// A study of method 2 whose maximum deflection, that of its largest step, lies at or
// beyond the limit, where no soil moves at the head.
void Stop_On_Maximum(double maximum) {
  Stop_Unusable("In the FOUNDATION STIFFNESS data: the maximum pile-head deflection of the stiffness study "
                "(method 2), the deflection of its largest step, is " +
                    Against_Limit(maximum) + std::string(kStudyEffect),
                "Give a maximum pile-head deflection below the limit, or raise MaxDeflectionLimit above it.");
}

// Step s of the 2n steps of the study, of head deflection given relative to the soil
// that moves at the head, at or beyond the limit.
void Stop_On_Step(int32_t s, double given, double moving) {
  const StiffnessControl& k = g_StiffnessControl;
  const int32_t n = k.i_Kmatrix_Num_Points;
  const bool translation = s <= n;
  Stop_Unusable("In the FOUNDATION STIFFNESS data: step " + std::to_string(s) + " of the " +
                    std::to_string(2 * n) + " steps of the stiffness study (method " +
                    std::to_string(k.i_Kmatrix_Method) + "), which " +
                    (translation ? "deflects the pile head with its rotation" : "rotates the pile head with its "
                                                                                "deflection") +
                    " held at 0, prescribes a pile-head deflection of " + Prescribed_Text(given, moving) +
                    std::string(kStudyEffect),
                translation ? "Give a maximum pile-head deflection that keeps the head deflection of every step, "
                              "with the soil movement at the pile head, below the limit, or raise "
                              "MaxDeflectionLimit above it."
                            : "Give a soil movement at the pile head below the limit, or raise MaxDeflectionLimit "
                              "above it.");
}

// The steps of a stiffness study prescribe their head deflections with load type 5,
// relative to the soil that moves at the head (the common profile's movement: the study
// carries no profile of a load case): methods 1 and 2 their n steps of rotation at a
// deflection of 0, method 2 its n steps of deflection at the levels of its maximum as
// well (method 1 takes its maximum from load case 1's result). Method 0 loads the head by
// shears and moments with no deflection given (the type-4 steps give 0, which no soil
// movement moves). Judged in the order of the steps, as the study meets them, each with
// the deflection that the solver puts at the head; the maximum of method 2 is judged as
// given too, since its largest step stands for it.
bool Check_Stiffness_Study_Deflections() {
  const StiffnessControl& k = g_StiffnessControl;
  const int32_t n = k.i_Kmatrix_Num_Points;
  if (!g_Options.b_ComputeKmatrix || n < 1 || (k.i_Kmatrix_Method != 1 && k.i_Kmatrix_Method != 2)) return true;
  const double moving = Movement_At_Head(g_Options.b_UseSoilMovement_One ? 0 : -1);
  const bool method_2 = k.i_Kmatrix_Method == 2;
  const double maximum = k.rd_Kmatrix_Max_Deflection;
  if (method_2 && moving == 0 && fn_Beyond_Deflection_Limit(maximum)) {
    Stop_On_Maximum(maximum);
    return false;
  }
  // The study solves no step with codes that it cannot work with (more points than the
  // load-case table holds steps for, a series neither logarithmic nor arithmetic).
  if (n > kMaxControlPoints || (k.i_Kmatrix_Distribution != 0 && k.i_Kmatrix_Distribution != 1)) return true;
  double level = 0;
  for (int32_t s = 1; method_2 && s <= n; ++s) {
    level = k.Load_Level(maximum, s, level);
    const double given = s == n && fn_Beyond_Deflection_Limit(maximum + moving) ? maximum : level;
    if (!fn_Beyond_Deflection_Limit(given + moving)) continue;
    Stop_On_Step(s, given, moving);
    return false;
  }
  if (!fn_Beyond_Deflection_Limit(moving)) return true;
  Stop_On_Step(n + 1, 0, moving);
  return false;
}

}  // namespace

bool Check_Prescribed_Deflections() {
  if (!fn_Full_Analysis()) return true;
  return Check_Load_Case_Deflections() && Check_Stiffness_Study_Deflections();
}

}  // namespace tarno
