// State shared by the p-y passes and the p-y models: the range of nodes (or printed-depth
// slots) of the layer whose model is running, the rock count of the pass, the interface
// flag of the strength functions, the depths of printed curves and the scratch values of
// the curve under way.
#pragma once

#include <cstdint>

#include "model/fixed_text.h"
#include "model/soil_side.h"
#include "model/table.h"

namespace tarno {

// First and last node of the layer whose p-y model runs; in print mode the first and
// last printed-depth slot of the layer.
inline constinit int32_t i_Current_TopNode = 0;
inline constinit int32_t i_Current_BottomNode = 0;

// Rock-class layers met so far in the current pass over the layers. In print mode 1 when
// the layer lies below rock, else 0.
inline constinit int32_t i_Num_Rock_Layers_Above = 0;

// The keyword of the layer whose p-y model runs.
inline constinit FixedText<10> s_Current_Soil_Keyword;

// Set by each call of the two strength functions: the depth lies within 1e-6 of an inner
// soil property point (a layer interface).
inline constinit bool b_AtNode = false;

// Printed-curve slot k: the depth below the pile head at which its curve is computed.
inline constinit Table1<double, kMaxPYOutputDepths> rd_PY_Output_X{};

// Scalars of the curve under way. Every model overwrites them for each curve; nothing
// relies on values left by another model.
struct PYWorkValues {
  int32_t i_PY_Layer = 0;  // the layer of the curve
  double rd_PY_Diameter = 0;
  double rd_PY_Cohesion = 0;
  double rd_PY_Avg_Gamma = 0;
  double rd_PY_Phi = 0;
  double rd_PY_J = 0;
  // The field test of the curve (Piedmont residual soil, loess): the layer's two property
  // points, the test type and the test value at the depth.
  int32_t i_PY_Point_Top = 0;
  int32_t i_PY_Point_Bottom = 0;
  int32_t i_PY_Test_Type = 0;
  double rd_PY_Test_Value = 0;
};

inline constinit PYWorkValues g_PYWork;

}  // namespace tarno
