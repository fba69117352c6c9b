// The pile's geometry against depth: a top and a bottom point per section.
#pragma once

#include <cstdint>

#include "model/table.h"

namespace tarno {

inline constexpr int32_t kMaxPropertyPoints = 40;

struct PilePropertyPoints {
  int32_t i_Number_of_Property_Points = 0;
};

inline PilePropertyPoints g_PropertyPoints;

}  // namespace tarno
