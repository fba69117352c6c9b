// The unit texts of the run's unit system that the report prints after its numbers.
#pragma once

#include "model/fixed_text.h"

namespace tarno {

struct UnitLabels {
  FixedText<2> s_Label_Depth;
  FixedText<2> s_Label_Small_Length;
  FixedText<3> s_Label_Length;
  FixedText<3> s_Label_Force;
  FixedText<4> s_Label_Stress;
  FixedText<4> s_Label_Soil_Stress;
  FixedText<5> s_Label_Force_per_Length;
  FixedText<5> s_Label_Unit_Weight;
  FixedText<5> s_Label_Modulus_k;
  FixedText<5> s_Label_Moment;
  FixedText<8> s_Label_Moment_Long;
  FixedText<1> s_Char_Slash;
  FixedText<1> s_Char_Dash;
  // Set by the section analysis for each section.
  FixedText<8> s_Label_EI;
  FixedText<8> s_Label_Sec_Length;
  FixedText<8> s_Label_Sec_Stress;
  FixedText<8> s_Label_Sec_Force;
  FixedText<8> s_Label_Sec_Curvature;
  FixedText<8> s_Label_Sec_Area;
  FixedText<8> s_Label_Sec_Inertia;
};

inline constinit UnitLabels g_Labels;

}  // namespace tarno
