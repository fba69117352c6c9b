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
// wrote is named, and so is each moment-curvature report written during the call; curves
// beyond the 2000 reports of the list are counted.
#pragma once

#include <time.h>

#include <cstdint>

#include "host/run_file_names.h"

namespace tarno::host {

// An output file of the run as it was before the call: whether it was there and when it
// was last written then. A name of a descriptor (/dev/stdout) is a stream, never one of
// the run's files, whatever file is behind it.
struct FileBefore {
  bool named_file = true;
  bool existed = false;
  timespec written = {};
};

// The outputs (1 to 3) and the moment-curvature reports (1 to 2000) before the call, and
// the time the call began.
struct FilesBefore {
  FileBefore outputs[4];
  FileBefore curve_reports[kMaxMvsEIReportNames + 1];
  timespec call_start = {};
};

// Notes the run's files as they are just before the call.
FilesBefore Note_Files_Before_Call(const RunFileNames& names);

// The number of the run's moment-curvature curves that came after the last name of the
// list and got no report file, as the engine counted them in the file at path
// (core/names_from_host.h); 0 when there is no such file.
int Curves_Without_File(const char* path);

// Opens the engine's list of the OPTIONS lines that the run passed over with warning 390
// (core/names_from_host.h) at path, which stays readable once the private directory is
// removed; -1 when the run wrote none.
int Open_Lines_Passed_Over(const char* path);

// Writes on standard error, after the host's lines, the lines of the list open as fd
// (Open_Lines_Passed_Over, nothing for -1) under a line that says what they are, so that
// the user learns where they typed a line that set no option; closes it. Returns status,
// or kExitHostFailure for a status of 0 when standard error did not take them.
int Say_Lines_Passed_Over(int fd, int status);

// Says (Say_Line) the return code with its meaning, then the files that the call of
// return code code wrote, against what they were before it, and how many curves got no
// moment-curvature report file (curves_without_file) and why.
void Say_Run_End(std::int32_t code, const RunFileNames& names, const FilesBefore& before, int curves_without_file);

}  // namespace tarno::host
