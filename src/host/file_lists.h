// The two lists that the engine reads its file names from: NAMES.DAT, with the input and
// the three outputs, and M_vs_EI_report_names.txt, with the 2000 moment-curvature report
// names beside the input (the input's path without its extension, ".mc", k, ".txt").
#pragma once

#include <cstddef>
#include <string_view>

#include "core/path_buffer.h"

namespace tarno::host {

// The longest name a list may carry, and how many curve reports the engine may write.
constexpr std::size_t kMaxNameLength = 256;
constexpr int kMomentCurvatureNames = 2000;

// True when NAMES.DAT cannot carry the name as it is: a line there loses its trailing
// blanks and one trailing carriage return, and a line break would split it in two.
bool Name_Lost_In_List(std::string_view name);

// The name of moment-curvature report k beside the input whose path without extension is
// base.
PathBuffer Curve_Report_Name(const PathBuffer& base, int k);

// The number k of a moment-curvature report of the list (the stem, ".mc", k in decimal
// without leading zeros, ".txt"), or 0 for any other file name.
int Curve_Report_Number(std::string_view name, std::string_view stem);

// What Write_File_Lists did: when it failed, the list it could not write (its file name)
// and the system's error number.
struct ListsWritten {
  bool ok = true;
  const char* list = nullptr;
  int error = 0;
};

// Writes NAMES.DAT with the four run files (input, report, plot, messages) at names_file,
// and the list of the 2000 moment-curvature report names at curve_names_file, each built
// in memory and written at once; a name longer than the engine takes is left blank.
ListsWritten Write_File_Lists(const char* names_file, const char* curve_names_file, const PathBuffer (&paths)[4],
                              const PathBuffer& base);

}  // namespace tarno::host
