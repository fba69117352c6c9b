// The listing of the run's files after the call: "Report:", "Plot data:", "Run
// messages:" and the moment-curvature reports, each named only when it can be shown to
// be this run's.
//
// What the host knows for certain is fixed before the look: the return code, and what
// each file was before the call (whether it existed and when it was last written). A run
// that ends in runtime error 7 may have stopped because another run holds its files, and
// that other run may be writing any of them at the look, so such a run lists none of its
// files; the message file or the standard error says which file stopped it. Any other
// run opened and locked all three outputs for itself: a regular output that it created or
// wrote is named, and so is each moment-curvature report written during the call.
#pragma once

#include <dirent.h>

#include <cstdint>
#include <string_view>

#include "core/path_buffer.h"
#include "host/file_lists.h"

namespace tarno::host {

// Calls visit(k, path) for each moment-curvature report of the list that the input's
// directory holds: one reading of the directory, rather than a look at each of the 2000
// names, most of which no run writes. base is the input's path without its extension.
template <class Visit>
void Each_Curve_Report(const PathBuffer& base, Visit visit) {
  // base is absolute: it holds a separator.
  std::string_view stem = base.view();
  const std::size_t slash = stem.rfind('/');
  const PathBuffer dir(std::string_view(stem.data(), slash == 0 ? 1 : slash));
  stem.remove_prefix(slash + 1);
  DIR* listing = opendir(dir.c_str());
  if (listing == nullptr) return;
  while (const dirent* entry = readdir(listing))
    if (const int k = Curve_Report_Number(entry->d_name, stem); k > 0)
      visit(k, Curve_Report_Name(base, k));
  closedir(listing);
}

// Notes the outputs (paths 1 to 3) and the moment-curvature reports as they are before
// the call, and the time the call begins.
void Note_Files_Before_Call(const PathBuffer (&paths)[4], const PathBuffer& base);

// Says (Say_Line) the return code with its meaning, then the files that the call of
// return code code wrote.
void Say_Run_End(std::int32_t code, const PathBuffer (&paths)[4], const PathBuffer& base);

}  // namespace tarno::host
