// Counts of the warnings recorded in a run, summarised at the end of the report.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/fixed_text.h"
#include "model/table.h"

namespace tarno {

inline constexpr int32_t kMaxWarningNumber = 10000;
inline constexpr int32_t kMaxWarningCount = 10000;
// The notes that a run keeps, and the width of one: a line number and a line of the input
// file of 256 characters.
inline constexpr int32_t kMaxWarningNotes = 50;
inline constexpr std::size_t kWarningNoteWidth = 280;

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
  // Entry k: the k-th note recorded with a warning, which names what that occurrence
  // concerns, and the warning's number (its magnitude). Only the first kMaxWarningNotes
  // are kept; i_Number_of_Notes counts every note recorded.
  Table1<FixedText<kWarningNoteWidth>, kMaxWarningNotes> s_Warning_Note{};
  Table1<int32_t, kMaxWarningNotes> i_Warning_Note_Number{};
  int32_t i_Number_of_Notes = 0;

  void Clear() {
    i_Warning_Count.fill(1, i_Highest_Number, 0);
    i_Warning_List.fill(1, i_Highest_Count, 0);
    i_Number_of_Warnings = 0;
    i_Highest_Number = i_Highest_Count = 0;
    const int32_t notes = i_Number_of_Notes < kMaxWarningNotes ? i_Number_of_Notes : kMaxWarningNotes;
    s_Warning_Note.fill(1, notes, FixedText<kWarningNoteWidth>());
    i_Warning_Note_Number.fill(1, notes, 0);
    i_Number_of_Notes = 0;
  }
};

inline constinit WarningRegistry g_Warnings;

}  // namespace tarno
