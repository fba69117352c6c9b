// The steps of a run between the input reader and the end of the run.
#pragma once

namespace tarno {

void Run_Sequence();

}  // namespace tarno
