// The names of the run's files, as the host forms them and finds them again.
//
// The input is made absolute; each output is the name given for it, made absolute, or by
// default the input's path without its extension (the base) and ".report.txt",
// ".plot.txt" or ".messages.txt"; the moment-curvature report k is the base, ".mc", k
// and ".txt". A name that NAMES.DAT or M_vs_EI_report_names.txt cannot carry is told
// here, and so is which moment-curvature reports the input's folder holds.
#pragma once

#include <dirent.h>

#include <cstddef>
#include <string_view>

#include "core/path_buffer.h"
#include "model/run_file_lists.h"

namespace tarno::host {

// True when NAMES.DAT cannot carry the name as it is: a line there loses its trailing
// blanks and one trailing carriage return, and a line break would split it in two.
bool Name_Lost_In_List(std::string_view name);

// The path without the extension of its last name: the directory part without its
// trailing separators, then the name up to its last dot (a leading dot, "." and ".."
// are no extension).
PathBuffer Stem_Base(const PathBuffer& path);

// The folder of an absolute path: the path up to its last separator ("/" for a path in
// the root).
PathBuffer Folder_Of(const PathBuffer& path);

// The four run files (0 input, 1 report, 2 plot, 3 messages), absolute, and the base
// that names the default outputs and the moment-curvature reports.
struct RunFileNames {
  PathBuffer paths[4];
  PathBuffer base;
};

// What Form_Run_File_Names found: when not ok, the file k whose name could not be made
// absolute and the system's error number, that of the look for the current directory
// or ENAMETOOLONG for a path that does not fit.
struct NamesFormed {
  bool ok = true;
  int file = 0;
  int error = 0;
};

// Forms the run's names from the names given (0 the input, 1 to 3 the outputs, empty for
// an output's default).
NamesFormed Form_Run_File_Names(const std::string_view (&given)[4], RunFileNames& names);

// The name of moment-curvature report k beside the input whose path without extension is
// base, written to out (room for the base and 11 characters more) without a formatted
// print, since the list holds 2000 of them; its length.
std::size_t Put_Curve_Report_Name(char* out, std::string_view base, int k);
PathBuffer Curve_Report_Name(const PathBuffer& base, int k);

// The number k of a moment-curvature report of the list (the stem, ".mc", k in decimal
// without leading zeros, ".txt"), or 0 for any other file name.
int Curve_Report_Number(std::string_view name, std::string_view stem);

// Calls visit(k, path) for each moment-curvature report of the list that the input's
// directory holds: one reading of the directory, rather than a look at each of the 2000
// names, most of which no run writes. base is absolute: it holds a separator.
template <class Visit>
void Each_Curve_Report(const PathBuffer& base, Visit visit) {
  std::string_view stem = base.view();
  stem.remove_prefix(stem.rfind('/') + 1);
  DIR* listing = opendir(Folder_Of(base).c_str());
  if (listing == nullptr) return;
  while (const dirent* entry = readdir(listing))
    if (const int k = Curve_Report_Number(entry->d_name, stem); k > 0) visit(k, Curve_Report_Name(base, k));
  closedir(listing);
}

}  // namespace tarno::host
