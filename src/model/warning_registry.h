// Counts of the warnings recorded in a run, summarised at the end of the report.
#pragma once

#include <cstdint>

#include "model/table.h"

namespace tarno {

inline constexpr int32_t kMaxWarningNumber = 10000;
inline constexpr int32_t kMaxWarningCount = 10000;

struct WarningRegistry {
  // Entry w: how often warning number w was recorded (at most kMaxWarningCount).
  Table1<int32_t, kMaxWarningNumber> i_Warning_Count{};
  // Entry k: the number, signed as passed, whose count most recently reached k.
  Table1<int32_t, kMaxWarningCount> i_Warning_List{};
  // After a recording: the count just reached; after the summary: the number of
  // different warning numbers recorded.
  int32_t i_Number_of_Warnings = 0;
  // The highest warning number and the highest count recorded since the last Clear: every
  // entry beyond them holds 0.
  int32_t i_Highest_Number = 0;
  int32_t i_Highest_Count = 0;

  void Clear() {
    i_Warning_Count.fill(1, i_Highest_Number, 0);
    i_Warning_List.fill(1, i_Highest_Count, 0);
    i_Number_of_Warnings = 0;
    i_Highest_Number = i_Highest_Count = 0;
  }
};

inline constinit WarningRegistry g_Warnings;

}  // namespace tarno
