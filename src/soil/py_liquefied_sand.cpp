// Liquefied sand p-y model. Not built yet: a layer of this criterion stops the run
// with input error 92 when a p-y pass reaches it.

#include "soil/py_models.h"

namespace tarno {

int32_t Compute_PY_LiqSand(int32_t layer) { return PY_Model_Not_Available(kPYLiqSand, layer); }

}  // namespace tarno
