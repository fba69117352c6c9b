// The run's switches and numeric controls, as set by the OPTIONS block.
#pragma once

#include <cstdint>

#include "model/fixed_text.h"

namespace tarno {

struct AnalysisOptions {
  int32_t IUNITS = 0;  // 1 US customary, 2 SI
  bool b_UseLRFD = false;
  int32_t i_Analysis_Type = 0;  // 2 bending properties only, 3 full analysis
  bool b_Loading_Cyclic = false;
  double rd_Number_of_Cycles = 0;
  bool b_UsePYModifiers = false;
  int32_t i_Num_PYMod_Rows = 0;
  bool b_UseTipShear = false;
  bool b_UseDistributedLoading_One = false;
  bool b_UseDistributedLoading_All = false;
  bool b_UseSoilMovement_One = false;
  bool b_UseSoilMovement_All = false;
  bool b_ComputeKmatrix = false;
  bool b_ComputePushover = false;
  bool b_ComputePileBuckling = false;
  int32_t i_NumberPileIncrements = 0;
  int32_t i_IterationsLimit = 0;
  double rd_MaxDeflectionLimit = 0;
  double rd_ConvergenceTolerance = 0;
  int32_t ib_PrintPYCurves = 0;
  bool b_PrintPYCurves = false;
  bool b_PrintSummaryOnly = false;
  bool b_PrintFullReport = true;
  int32_t i_Printing_Increment = 0;
  bool b_PrintNarrowReport = false;
  bool b_ComputeShearCapacity = false;
  bool b_ComputeInteraction = false;
  int32_t i_Interaction_Code = 0;
  FixedText<11> s_Interaction_Code_Text;
  FixedText<256> s_OptionLine;
};

inline constinit AnalysisOptions g_Options;

}  // namespace tarno
