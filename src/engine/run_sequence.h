// The steps of a run between the input reader and the end of the run.
#pragma once

namespace tarno {

void Run_Sequence();

// Seconds of a steady clock, for the run times of the end of the run.
double Wall_Clock_Seconds();

// When set, a run ends right after its input has been read, leaving the model state as the
// reader left it. The input readers' tests use it to look at that state; a run through the
// host or a caller of TarnoRun never sets it.
inline constinit bool b_Stop_After_Input = false;

}  // namespace tarno
