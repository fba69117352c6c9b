// The run's own state: its error number, code constants, version, timing and header word.
#pragma once

#include <cstdint>

#include "model/fixed_text.h"
#include "model/table.h"

namespace tarno {

// The single error number of a run: 0 none, 100 + n input error n, 200 + n runtime
// error n, 999 the soil-property interpolation's internal error. Set by the writer of
// the error that ends the run (Stop_On_Error, core/error_record.h) alone, and tested by
// every caller right after every call that can fail.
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

}  // namespace tarno
