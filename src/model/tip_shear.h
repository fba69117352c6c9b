// Shear at the pile tip against the tip's deflection, used when tip shear is on.
#pragma once

#include <cstdint>

#include "model/table.h"

namespace tarno {

inline constexpr int32_t kMaxTipShearPoints = 52;

struct TipShearTable {
  int32_t i_Num_TipShear_Points = 0;
  Table1<double, kMaxTipShearPoints> rd_TipShear_y{};  // tip deflection
  Table1<double, kMaxTipShearPoints> rd_TipShear_V{};  // tip shear force
};

inline constinit TipShearTable g_TipShear;

}  // namespace tarno
