// The soil keyword table: a layer's criterion index k selects entry k, and every p-y
// dispatcher compares the layer's entry with the model keywords.
#pragma once

#include "model/fixed_text.h"
#include "model/table.h"

namespace tarno {

inline constinit Table1<FixedText<10>, 20> s_Soil_Keyword{};

}  // namespace tarno
