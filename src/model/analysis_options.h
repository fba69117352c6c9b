// The run's switches and numeric controls, as set by the OPTIONS block.
#pragma once

#include <cmath>
#include <cstdint>

#include "model/fixed_text.h"
#include "model/run_state.h"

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

// The kinds of run, each named once. A full analysis analyses the pile under its load
// cases: every run but one of the bending properties alone (ComputeEIOnly YES), whether
// the OPTIONS block says ComputeEIOnly NO or has no ComputeEIOnly line (the sections
// then keep their elastic bending stiffness).
inline bool fn_Full_Analysis() { return g_Options.i_Analysis_Type != g_Run.i_Analysis_EI_Only; }

// A full analysis with ComputeEIOnly NO: the section pass computes the bending curves of
// the sections, and the nodes' bending stiffness follows them.
inline bool fn_Nonlinear_Bending() { return g_Options.i_Analysis_Type == g_Run.i_Analysis_Full; }

// A full analysis with UseLRFD YES: its load cases are the factored load combinations.
inline bool fn_Lateral_LRFD_Run() { return g_Options.b_UseLRFD && fn_Full_Analysis(); }

// Whether the load cases' thrusts come from the LRFD load groups (a full LRFD analysis
// without an interaction diagram) rather than from the thrust column of the load-case
// table that LOADING and AXIAL THRUST LOADS fill.
inline bool fn_Thrusts_From_LRFD_Loads() { return fn_Lateral_LRFD_Run() && !g_Options.b_ComputeInteraction; }

// Whether a pile-head deflection is at or beyond the excess deflection limit
// (MaxDeflectionLimit), in either direction: the one test of the limit, for the load
// cases, the LRFD combinations and every step of the studies as they are solved, and for
// the head deflections that the input prescribes as the END line judges them. The
// deflection and the limit are in the same unit, inches or metres, as typed and as
// analysed.
inline bool fn_Beyond_Deflection_Limit(double head_deflection) {
  return std::fabs(head_deflection) >= g_Options.rd_MaxDeflectionLimit;
}

}  // namespace tarno
