// Stiff clay without free water, with a computed or a given initial modulus p-y models. Not built yet: a layer of this criterion stops the run
// with input error 92 when a p-y pass reaches it.

#include "soil/py_models.h"

namespace tarno {

int32_t Compute_PY_StfClyAW(int32_t layer) { return PY_Model_Not_Available(kPYStfClyAW, layer); }
int32_t Compute_PY_StfClyAK(int32_t layer) { return PY_Model_Not_Available(kPYStfClyAK, layer); }

}  // namespace tarno
