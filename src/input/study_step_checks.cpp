#include "input/study_step_checks.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/error_text.h"
#include "input/input_errors.h"
#include "input/value_check_support.h"
#include "model/analysis_controls.h"
#include "model/analysis_options.h"
#include "model/input_text.h"

namespace tarno {
namespace {

// Whether the block of the study gives it points to step through: a missing block and a
// count of 0 are the switch checks' errors, a count beyond the tables the reader's.
bool Study_Given(bool asked, DescribedRecords block, int32_t points) {
  return asked && Described_Records_Begun(block) && points >= 1 && points <= kMaxControlPoints;
}

// A study of steps that all move the pile head by nothing: the problem, broken where its
// values keep their units on their line, and what to give instead.
void Stop_Study_Measuring_Nothing(const std::string& problem, std::string_view give, std::string_view study,
                                  std::string_view option) {
  Stop_Unusable(problem, Fit_Text(std::string(give) + ", or switch the " + std::string(study) + " off with " +
                                  std::string(option) + " NO."));
}

// Method 2 steps each half of the matrix up to its maximum, every step a fraction of it
// (k/n of it, or more in the logarithmic series): with both maxima 0 every step is 0.
bool Check_Stiffness_Steps() {
  const StiffnessControl& k = g_StiffnessControl;
  if (!Study_Given(g_Options.b_ComputeKmatrix, DescribedRecords::Stiffness, k.i_Kmatrix_Num_Points)) return true;
  if (k.i_Kmatrix_Method != 2 || k.rd_Kmatrix_Max_Deflection != 0 || k.rd_Kmatrix_Max_Rotation != 0) return true;
  Stop_Study_Measuring_Nothing(
      "FOUNDATION STIFFNESS block: the pile-head stiffness study of method 2\nsteps up to a maximum pile-head "
      "deflection of " +
          Value_Text(k.rd_Kmatrix_Max_Deflection, Deflection_Unit()) + " and a maximum\npile-head rotation of " +
          Value_Text(k.rd_Kmatrix_Max_Rotation, "radians") + ".\nEach of its " +
          std::to_string(2 * k.i_Kmatrix_Num_Points) +
          " steps is a fraction of its maximum and moves the pile\nhead by nothing: the study measures no "
          "stiffness.",
      "Give the maximum pile-head deflection and rotation that the steps are to reach (one of them may be 0, not "
      "both)",
      "study", "ComputeKmatrix");
  return false;
}

// The push-over's series rise from the minimum to the maximum (a series of one point
// takes the minimum alone); the user-defined deflections are the steps themselves.
bool Check_Pushover_Steps() {
  const PushoverControl& p = g_PushoverControl;
  const int32_t n = p.i_PO_Num_Points;
  if (!Study_Given(g_Options.b_ComputePushover, DescribedRecords::Pushover, n)) return true;
  const std::string_view unit = Deflection_Unit();
  const std::string block = "PILE PUSHOVER ANALYSIS DATA block: ";
  // Fixity 2 pushes the head to each deflection twice, with a free and with a fixed head.
  const std::string steps = std::to_string(p.i_PO_Fixity == 2 ? 2 * n : n);
  std::string problem, give;
  switch (p.i_PO_Distribution) {
    case 0:
    case 1:
      if (p.rd_PO_Min_Deflection != 0 || (n >= 2 && p.rd_PO_Max_Deflection != 0)) return true;
      if (n == 1) {
        problem = block + "the push-over of one point pushes\nthe pile head to its minimum pile-head deflection alone, " +
                  Value_Text(p.rd_PO_Min_Deflection, unit) +
                  ":\nits one step pushes the pile head by nothing, so the push-over\nmeasures nothing.";
        give = "Give a minimum pile-head deflection other than 0 (a push-over of one point takes it)";
      } else {
        problem = block + "the push-over's minimum and maximum\npile-head deflections are " +
                  Value_Text(p.rd_PO_Min_Deflection, unit) + " and " + Value_Text(p.rd_PO_Max_Deflection, unit) +
                  ": each of its " + steps +
                  "\nsteps pushes the pile head by nothing, so the push-over measures\nnothing.";
        give = "Give the maximum pile-head deflection that the push-over is to reach, other than 0";
      }
      break;
    case 2: {
      for (int32_t i = 1; i <= n; ++i)
        if (p.rd_PO_User_Deflection(i) != 0) return true;
      problem = n == 1 ? block + "the push-over's one user-defined\npile-head deflection is " +
                             Value_Text(p.rd_PO_User_Deflection(1), unit) +
                             ": its one step pushes the pile head\nby nothing, so the push-over measures nothing."
                       : block + "each of the push-over's " + steps + "\nuser-defined pile-head deflections is " +
                             Value_Text(0, unit) +
                             ": every step pushes\nthe pile head by nothing, so the push-over measures nothing.";
      give = "Give the pile-head deflections that the push-over is to reach, one of them at least other than 0";
      break;
    }
    default:
      return true;  // the push-over's own error names the code
  }
  Stop_Study_Measuring_Nothing(problem, give, "push-over", "ComputePushover");
  return false;
}

}  // namespace

bool Check_Study_Steps() {
  if (!Studies_Run()) return true;
  return Check_Stiffness_Steps() && Check_Pushover_Steps();
}

}  // namespace tarno
