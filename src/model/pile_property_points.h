// The pile's geometry against depth: point 2s-1 is the top of section s, point 2s its bottom.
#pragma once

#include <cstdint>

#include "model/table.h"

namespace tarno {

inline constexpr int32_t kMaxPropertyPoints = 40;

struct PilePropertyPoints {
  int32_t i_Number_of_Property_Points = 0;
  Table1<double, kMaxPropertyPoints> rd_Point_Depth{};     // below the pile head
  Table1<double, kMaxPropertyPoints> rd_Point_Diameter{};  // width facing the soil
  Table1<double, kMaxPropertyPoints> rd_Point_Width2{};    // embedded poles: the pole diameter
  Table1<double, kMaxPropertyPoints> rd_Point_I{};
  Table1<double, kMaxPropertyPoints> rd_Point_E{};
  Table1<double, kMaxPropertyPoints> rd_Point_Area{};

  // The pile at the depth of the last Compute_Pile_Properties_at_Depth.
  double rd_Diameter_at_X = 0;
  double rd_I_at_X = 0;
  double rd_Area_at_X = 0;
  double rd_EI_at_X = 0;
  double rd_Width2_at_X = 0;
};

inline constinit PilePropertyPoints g_PropertyPoints;

}  // namespace tarno
