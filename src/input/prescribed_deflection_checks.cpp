#include "input/prescribed_deflection_checks.h"

#include <algorithm>
#include <cstdint>
#include <string>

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

// The soil movement at the pile head in load case c, as the analysis lays it on the head
// node (at depth 0): read in the profile that the case takes, 0 outside it, with the
// profile's depths, still in the units of the input, taken to the units of the analysis
// first by the product that the conversion will form.
double Movement_At_Head(int32_t c) {
  const int32_t p = g_Options.b_UseSoilMovement_One ? 0 : g_Options.b_UseSoilMovement_All ? c : -1;
  return fn_Soil_Movement_at_Depth(p, 0, Internal_Depth(1));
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
    const double moving = type == kDeflectionAndSlope ? Movement_At_Head(c) : 0.0;
    const double y = given + moving;
    if (!fn_Beyond_Deflection_Limit(y)) continue;
    const std::string prescribed =
        moving == 0 ? Against_Limit(y)
                    : Value_Text(given, Deflection_Unit()) + " relative to the soil, which moves " +
                          Dimension_Text(moving) + " at the pile head (SOIL MOVEMENTS): the head "
                          "deflects " + Against_Limit(y);
    Stop_Unusable("In the LOADING data: load case " + std::to_string(c) + " (load type " + std::to_string(type) +
                      ") prescribes a pile-head deflection of " + prescribed +
                      ": the analysis takes a pile-head deflection there for a failure, and the case can give no "
                      "result.",
                  "Prescribe a pile-head deflection below the limit, or raise MaxDeflectionLimit above it.");
    return false;
  }
  return true;
}

bool Check_Stiffness_Study_Deflection() {
  const StiffnessControl& k = g_StiffnessControl;
  if (!g_Options.b_ComputeKmatrix || k.i_Kmatrix_Method != 2 || k.i_Kmatrix_Num_Points < 1) return true;
  const double y = k.rd_Kmatrix_Max_Deflection;
  if (!fn_Beyond_Deflection_Limit(y)) return true;
  Stop_Unusable("In the FOUNDATION STIFFNESS data: the maximum pile-head deflection of the stiffness study "
                "(method 2), the deflection of its largest step, is " +
                    Against_Limit(y) +
                    ": the analysis takes a pile-head deflection there for a failure, and the study can give no "
                    "stiffness at that step.",
                "Give a maximum pile-head deflection below the limit, or raise MaxDeflectionLimit above it.");
  return false;
}

}  // namespace

bool Check_Prescribed_Deflections() {
  if (!fn_Full_Analysis()) return true;
  return Check_Load_Case_Deflections() && Check_Stiffness_Study_Deflection();
}

}  // namespace tarno
