// The chapter "Results of Push-over Analysis" with its plot records "Line 16" and
// "Line 17".
#pragma once

namespace tarno {

// Writes the methods used, the step count, the deflection range and the axial thrust,
// then one table row and one "Line 17" record per push-over step kept in
// g_PushoverSteps (free-head steps, then fixed-head steps). Nothing when no push-over is
// asked for. No error is raised.
void Write_Pushover_Results();

}  // namespace tarno
