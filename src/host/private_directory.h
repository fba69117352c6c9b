// The host's private directory, which holds NAMES.DAT and M_vs_EI_report_names.txt for
// the one call of the engine, and the files in which the engine counts the curves that got
// no moment-curvature report file and lists the option lines that it passed over
// (core/names_from_host.h), and the signals that would end the host while it exists.
//
// The directory is made in the directory for temporary files (the first of TMPDIR, TMP,
// TEMP and TEMPDIR that is set and not empty, made absolute, else /tmp). An interruption,
// a termination or a hang-up removes it before the host ends as that signal would end it.
// The caller's signal mask stays as it was given: the ending signals are blocked only
// while the directory is made and while it is removed, so that the handler never meets
// it half made, and a signal that the caller blocks stays blocked.
#pragma once

#include "core/path_buffer.h"

namespace tarno::host {

// The host's dispositions: a write to a pipe whose reader has gone and a write beyond the
// file-size limit fail with an error that the engine names (runtime error 7) instead of
// ending the program without a word; the ending signals remove the private directory
// first. A signal that the caller had ignored stays ignored.
void Set_Up_Signals();

// What Make_Private_Directory did.
struct MadeDirectory {
  bool made = false;
  // When not made: the directory it was to be made in and the system's error number;
  // parent is empty when the directory for temporary files is relative and cannot be
  // made absolute, either since the current directory is not found (the error of that
  // look) or since the path is too long (ENAMETOOLONG).
  PathBuffer parent;
  int error = 0;
};

// Makes the private directory, whose path then is Private_Directory().
MadeDirectory Make_Private_Directory();

// The private directory made, and the paths of the files in it.
const char* Private_Directory();
const char* Names_File();
const char* Curve_Names_File();
const char* Unfiled_Curve_Count_File();
const char* Lines_Passed_Over_File();

// Removes the files and the directory, if it was made.
void Remove_Private_Directory();

}  // namespace tarno::host
