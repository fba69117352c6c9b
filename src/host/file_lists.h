// The two lists that the engine reads its file names from: NAMES.DAT, with the input and
// the three outputs, and M_vs_EI_report_names.txt, with the 2000 moment-curvature report
// names beside the input (run_file_names.h).
#pragma once

#include "host/run_file_names.h"

namespace tarno::host {

// What Write_File_Lists did: when it failed, the list it could not write (its file name)
// and the system's error number.
struct ListsWritten {
  bool ok = true;
  const char* list = nullptr;
  int error = 0;
};

// Writes NAMES.DAT with the four run files (input, report, plot, messages) and the line
// that says they are the host's (core/names_from_host.h) at names_file, and the list of
// the 2000 moment-curvature report names at curve_names_file, each built in memory and
// written at once; a name longer than the engine takes is left blank.
ListsWritten Write_File_Lists(const char* names_file, const char* curve_names_file, const RunFileNames& names);

}  // namespace tarno::host
