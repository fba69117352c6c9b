#include "report/echo_lrfd_loads.h"

namespace tarno {

void Echo_LRFD_Loads() {}

}  // namespace tarno
