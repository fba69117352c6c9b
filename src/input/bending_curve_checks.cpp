/*
 * For every described section of the input-bending-curve type, checks in order that it has a
 * curve, that each curve has two points or more and that the thrusts rise strictly from curve to
 * curve. The first failed rule stops the run through Stop_Unusable, so only one message is written
 * and the callers get false.
 */
#include "input/bending_curve_checks.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "input/input_errors.h"
#include "input/value_check_support.h"
#include "model/pile_section.h"

namespace tarno {
namespace {

std::string Points_Text(int32_t n) { return std::to_string(n) + (n == 1 ? " point" : " points"); }

// The curves of section s: there is one at least, each of two points at least, and their
// thrusts rise.
bool Check_Curves(int32_t s, const PileSection& sec) {
  const std::string section = Section_Name(s);
  // A negative count is taken as no curve, and a count above kMaxInputCurves checks only the
  // curves the tables hold.
  const int32_t curves = std::clamp(sec.i_Input_Num_Thrusts, 0, kMaxInputCurves);
  if (curves == 0) {
    Stop_Unusable(section + ": the section of input bending curves has no bending curve; its bending stiffness "
                            "is read from its curves, and it needs one at least.",
                  "Give the section one bending curve or more, each of two points at least.");
    return false;
  }
  for (int32_t j = 1; j <= curves; ++j) {
    const int32_t points = sec.i_Input_Num_Points(j);
    if (points >= 2) continue;
    Stop_Unusable(section + ": bending curve " + std::to_string(j) + " has " + Points_Text(points) +
                      "; the bending stiffness is interpolated between the points of a curve, which needs two at "
                      "least.",
                  "Give each bending curve two points or more.");
    return false;
  }
  // Each curve is compared with the one before it, so equal thrusts also fail: curves at 50 and 50
  // name "the thrust of bending curve 1" rather than "below".
  for (int32_t j = 2; j <= curves; ++j) {
    const double below = sec.rd_Input_Thrust(j - 1), thrust = sec.rd_Input_Thrust(j);
    if (thrust > below) continue;
    const auto [this_text, below_text] = Value_Texts_Apart(thrust, below, Force_Unit());
    Stop_Unusable(section + ": bending curve " + std::to_string(j) + " is given for the axial thrust " + this_text +
                      (thrust == below ? ", the thrust of bending curve " : ", below the thrust of bending curve ") +
                      std::to_string(j - 1) + ", " + below_text +
                      ": the bending stiffness is interpolated between the curves in the order of rising thrust.",
                  "Give the bending curves in the order of increasing axial thrust, each at a thrust of its own.");
    return false;
  }
  return true;
}

}  // namespace

bool Check_Bending_Curve_Tables() {
  const int32_t sections = Sections_Described();
  for (int32_t s = 1; s <= sections; ++s) {
    const PileSection& sec = g_Sections(s);
    // Sections of other types are skipped, and the first section that fails ends the walk.
    if (sec.i_Section_Type == kUserBendingCurves && !Check_Curves(s, sec)) return false;
  }
  return true;
}

}  // namespace tarno
