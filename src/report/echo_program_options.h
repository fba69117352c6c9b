// The chapter "Program Options and Settings" of the input echo.
#pragma once

namespace tarno {

// Lists the run's options. A convergence tolerance of 0 or less is replaced here by the
// default tolerance that the solver then uses (1e-6 in, or 2.54e-8 m).
void Echo_Program_Options();

}  // namespace tarno
