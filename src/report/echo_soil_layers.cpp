#include "report/echo_soil_layers.h"

namespace tarno {

void Echo_Soil_Layers() {}

}  // namespace tarno
