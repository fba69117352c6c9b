/*
 * Passes the fit when all its terms are usable numbers, and otherwise stops the run with one of
 * two messages. A sum of squares that fell below the normal numbers while its deviations were not
 * zero blames the pile-head loading, read with its fixity from g_BucklingControl. Every other
 * failure blames the maximum compression load.
 */
#include "analysis/buckling_fit_check.h"

#include <cmath>
#include <string>
#include <string_view>

#include "input/buckling_controls.h"
#include "input/input_errors.h"
#include "input/value_check_support.h"
#include "model/analysis_controls.h"

namespace tarno {

bool Check_Buckling_Fit(const BucklingFitTerms& t) {
  const bool sums_finite = std::isfinite(t.sxx) && std::isfinite(t.syy);
  // isnormal is false for zero too, so a sum that underflowed to 0 counts; for example a deviation
  // of 1e-160 squares to 1e-320.
  const bool sums_subnormal =
      (t.dx_max > 0 && !std::isnormal(t.sxx)) || (t.dy_max > 0 && !std::isnormal(t.syy));
  // A finite but tiny slope such as 1e-310 still fails here, because 1/a overflows to infinity.
  if (t.quotients_finite && sums_finite && !sums_subnormal && std::isfinite(t.a) && std::isfinite(t.b) &&
      std::isfinite(t.r_squared) && (t.a == 0 || std::isfinite(1 / t.a)))
    return true;
  const BucklingControl& b = g_BucklingControl;
  const std::string_view force = Force_Unit();
  // Only the underflow case with finite quotients and sums gets the loading message; any
  // non-finite term falls through to the compression message.
  if (t.quotients_finite && sums_finite && sums_subnormal) {
    // The changes of the head deflection are so small that their squares fall below the
    // normal numbers: the loading at the head moves it too little.
    const bool us = US_Input();
    std::string second;
    // Fixity 0 names the head moment, 1 the slope, and any other value the rotational stiffness.
    switch (b.i_Buckling_Fixity) {
      case 0: second = "moment " + Value_Text(b.rd_Buckling_Head_Moment_Input, us ? "in-lbs" : "kN-m"); break;
      case 1: second = "slope " + Value_Text(b.rd_Buckling_Head_Slope_Input, "radians"); break;
      default:
        second = "rotational stiffness " +
                 Value_Text(b.rd_Buckling_Head_Rot_Stiffness_Input, us ? "in-lbs/radian" : "kN-m/radian");
        break;
    }
    Stop_Unusable("PILE BUCKLING ANALYSIS DATA block: the pile-head loading,\nshear " +
                      Value_Text(b.rd_Buckling_Head_Shear_Input, force) + " and " + second +
                      ",\nchanges the head deflection too little from trial to trial for the\n"
                      "hyperbolic fit to be represented as numbers.",
                  "Give a pile-head loading that deflects the pile head by a usable\namount.");
    return false;
  }
  Stop_Unusable(Buckling_Item_Text("maximum compression load", Value_Text(b.rd_Buckling_Max_Compression, force)) +
                    "\nThe hyperbolic fit divides the changes of the head deflection by the\n"
                    "thrusts of the trials, and with these thrusts it cannot be represented\n"
                    "as numbers.",
                "Give a maximum compression load of a usable size, in " + std::string(force) + ".");
  return false;
}

}  // namespace tarno
