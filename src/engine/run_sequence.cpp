#include "engine/run_sequence.h"

namespace tarno {

// The analysis steps are added here as the engine grows; until then a run that has read
// its input goes straight to the end of the run.
void Run_Sequence() {}

}  // namespace tarno
