// The blocks of elastic and elastic-plastic sections in the pile structure chapter.
#pragma once

#include <cstdint>

namespace tarno {

// The lines of section k (type 11 or 12) after its first line: the cross-sectional
// shape, the input values and, for type 12, the bending stiffness and shear capacities.
void Echo_Elastic_Section_Block(int32_t k);

}  // namespace tarno
