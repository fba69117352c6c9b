// The run's own state: its error number, code constants, version, timing and header word.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "model/fixed_text.h"
#include "model/table.h"

namespace tarno {

// The single error number of a run: 0 none, 100 + n input error n, 200 + n runtime
// error n, 999 the soil-property interpolation's internal error. Set through
// Stop_On_Error (or directly where a routine says so) and tested by every caller
// right after every call that can fail.
inline constinit int32_t i_Error_Number = 0;

inline bool Failed() { return i_Error_Number > 0; }

struct RunState {
  // Code constants compared with IUNITS and i_Analysis_Type, stored at every call.
  int32_t i_Units_USCS = 1;
  int32_t i_Units_SI = 2;
  int32_t i_Analysis_EI_Only = 2;
  int32_t i_Analysis_Full = 3;

  FixedText<11> s_Program_Version;
  FixedText<7> s_Header_Word;

  // Index lists of the section analysis: element k holds k.
  Table1<int32_t, 7> i_Index_List_7{};
  Table1<int32_t, 9> i_Index_List_9{};
  Table1<int32_t, 11> i_Index_List_11{};

  // Wall-clock seconds: start of the run and end of the section pass (equal to the start
  // when no section pass runs).
  double rd_Start_Time = 0;
  double rd_MC_End_Time = 0;
};

inline constinit RunState g_Run;

// The lines that one file took, one after another with their line ends: the first
// kMaxBytes of them (an error is a few lines, and lines recorded for an error that never
// came must not grow with the rest of the run).
struct ErrorLines {
  static constexpr std::size_t kMaxBytes = 32 * 1024;
  std::array<char, kMaxBytes> c_Text{};
  std::size_t i_Length = 0;

  std::string_view view() const { return std::string_view(c_Text.data(), i_Length); }
  void Add(std::string_view line) {
    if (line.size() > kMaxBytes - i_Length) return;
    std::memcpy(c_Text.data() + i_Length, line.data(), line.size());
    i_Length += line.size();
  }
};

// The lines of the error that ends the run, as its writer wrote them to the report and to
// the run-time message file: the cause lines that some errors write above their headline
// included. One record per run, emptied at the start of every call; the first error of a
// run keeps it (core/errors.h says how it is filled).
struct ErrorRecord {
  ErrorLines report_lines;
  ErrorLines message_lines;
  // Lines are being recorded: from where an error may begin to be written until the run
  // stops.
  bool b_Recording = false;

  // No lines, and none being recorded.
  void Clear() {
    report_lines.i_Length = 0;
    message_lines.i_Length = 0;
    b_Recording = false;
  }
};

inline constinit ErrorRecord g_ErrorRecord;

}  // namespace tarno
