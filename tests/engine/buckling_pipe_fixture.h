// The steel pipe in soft clay of fixtures/buckling_pipe_us.inp (one free-head load case,
// ten buckling trials under a 20 kip head shear up to 1200 kips), with lines replaced.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "support/run_harness.h"

namespace tarno::test {

// Lines of the fixture: the distributed-load, soil-movement and push-over switches, the
// iterations limit and the convergence tolerance, the load case, and the buckling block's
// keyword line, its fixity, head shear and maximum compression load.
inline constexpr int kPipeDistributedSwitch = 15, kPipeSoilMovementSwitch = 16, kPipePushoverSwitch = 18,
                     kPipeIterationsLimit = 23, kPipeTolerance = 27, kPipeLoadCase = 57, kPipeBucklingBlock = 58,
                     kPipeFixity = 59, kPipeShear = 61, kPipeMaxCompression = 65;

inline std::string Buckling_Pipe(std::initializer_list<std::pair<int, std::string>> replaced = {}) {
  return File_With_Lines(Test_Data_Path("engine/fixtures/buckling_pipe_us.inp"), replaced);
}

}  // namespace tarno::test
