// The LRFD chapter of the input echo: the unfactored loading groups, the factors and the
// factored loads of every combination, as the run formed them (Form_LRFD_Factored_Loads).
#pragma once

namespace tarno {

void Echo_LRFD_Loads();

}  // namespace tarno
