// The four run files named in NAMES.DAT, the decimal-mark word and the list of
// moment-curvature report file names (model/run_file_lists.h).
#pragma once

#include <cstdint>

#include "model/fixed_text.h"
#include "model/run_file_lists.h"
#include "model/text_table.h"

namespace tarno {

struct RunFiles {
  FixedText<kMaxFileNameLength> s_Input_File_Name;
  FixedText<kMaxFileNameLength> s_Report_File_Name;
  FixedText<kMaxFileNameLength> s_Plot_File_Name;
  FixedText<kMaxFileNameLength> s_Run_Message_File_Name;
  FixedText<5> s_Decimal_Mark;
  // The names in one block of text: a run that lists 2000 names of some 50 characters
  // writes a fifth of the memory of 2000 fields of 256.
  TextTable<kMaxMvsEIReportNames, kMaxFileNameLength> s_MvsEI_Report_Name{};
  int32_t i_Number_of_MvsEI_Report_Names = 0;
  // The names came from the tarno host's command line (the fifth line of NAMES.DAT that
  // the host writes), and the errors of the run files say what the user gave it.
  bool b_Names_From_Host = false;
};

inline constinit RunFiles g_RunFiles;

}  // namespace tarno
