// The result rows of the study of pile-head deflection against pile length: one row per
// recorded trial of the last study, overwritten by every study.
#pragma once

#include <cstdint>

#include "model/case_results.h"
#include "model/table.h"

namespace tarno {

// Trials of one study: 100 %, 95 %, ... 5 % of the pile length.
inline constexpr int32_t kMaxLengthTrials = 20;
inline constexpr int32_t kLengthTrialRows = 100;

struct LengthTrial {
  Table1<double, kLengthTrialRows> rd_LT_Pile_Length{};      // depth of the trial's last node
  Table1<double, kLengthTrialRows> rd_LT_Head_Deflection{};
  Table1<double, kLengthTrialRows> rd_LT_Max_Moment{};       // signed value of the largest magnitude
  Table1<double, kLengthTrialRows> rd_LT_Max_Shear{};        // signed value of the largest magnitude
  // Rows recorded by the last study of load case c.
  Table1<int32_t, kMaxLoadCases> i_LT_Num_Points{};
};

inline constinit LengthTrial g_LengthTrials;

}  // namespace tarno
