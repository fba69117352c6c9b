// The LRFD chapter of the input echo: the unfactored loading groups, the factors and the
// factored loads of every combination.
#pragma once

namespace tarno {

void Echo_LRFD_Loads();

}  // namespace tarno
