// The texts that the warning summary writes for the warning numbers that carry one.
#pragma once

#include <cstdint>
#include <string_view>

namespace tarno {

// The engine's own warning: a line of the OPTIONS block that is not an option line, which
// the block passes over. Each occurrence is recorded with a note naming the line.
inline constexpr int32_t kWarningUnknownOptionLine = 390;

// The engine's own warning: a moment-curvature curve that came after the last of the
// report names that a run may have (the curve report list's limit) and got no report
// file. Each such curve is recorded once.
inline constexpr int32_t kWarningCurveWithoutFile = 391;

// The engine's own warning: a pile buckling analysis whose pile carried no trial but the
// one at zero thrust, which measures no buckling capacity (its plot record gives 0).
inline constexpr int32_t kWarningBucklingNotMeasured = 392;

// The engine's own warning: a step of the pile-head stiffness analysis that stopped
// without a result and without an error (its head deflection reached the limit, or it
// converged beyond the critical thrust of the pile), so that no matrix was computed.
inline constexpr int32_t kWarningStiffnessMatrixNotComputed = 393;

// The engine's own warning: a pile buckling analysis whose trials change the pile-head
// deflection by no more than the convergence tolerance allows, which lie too far below
// the capacity to show it or are loaded too little at the head (its plot record gives 0).
inline constexpr int32_t kWarningBucklingTrialsTooFarBelow = 394;

// The engine's own warning: a pile buckling analysis whose pile carried no trial but the
// one at zero thrust, and whose first trial above it failed for a cause that bounds no
// capacity (it did not converge within the iterations limit, or its solution is not a
// number); its plot record gives 0.
inline constexpr int32_t kWarningBucklingNothingBounded = 395;

// The engine's own warning: a pile-head stiffness analysis of method 1 whose load case 1
// moved the pile head by nothing, so that every step of its matrix would be 0 and no
// matrix was computed.
inline constexpr int32_t kWarningStiffnessStepsMoveNothing = 396;

// The text of warning number w in the line notation ('\n' ends a line), or an empty
// view when w has no text.
std::string_view Warning_Text(int32_t w);

}  // namespace tarno
