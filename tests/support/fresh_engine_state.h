// The engine's state as a fresh process holds it, before every test.
//
// A call of the engine keeps the options and tables that an input leaves out at the
// previous call's values, as a host that runs several inputs in one process relies on.
// The tests run in one process, in any order: each starts from the state of a fresh
// process, and a test of what one call keeps for the next sets that up itself.
#pragma once

namespace tarno::test {

// Every table and value of the model, and the few values of the layers above it that
// outlive a call (the pile solver's working storage, the results link with its chapters,
// the name of the input block being read), back to what they hold when the process
// starts; the three output files of a run are closed. The caches of the solve loops are
// emptied with the loop generation that keys their entries.
void Reset_Engine_To_Fresh_Process();

}  // namespace tarno::test
