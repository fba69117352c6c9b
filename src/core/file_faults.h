// Why a file could not be opened, read or written, in the run's own words, and what the
// user can do about it.
//
// The cause is the error number (errno) that the system gave; its sentence is the run's
// own, never the system's message text, so that nothing depends on the process locale.
#pragma once

#include <string>
#include <string_view>

#include "core/error_text.h"

namespace tarno {

enum class FileUse { Read, Write };

// What the name of a file that could not be used leads to, where the error number alone
// does not tell the cause: the system refuses a pipe without a reader, a socket and a
// device that is not there (a terminal device without a terminal) with one number; a
// name that ends in a separator but is no directory as if it were a directory; a name
// that cannot be created in a directory that exists as if that directory were missing;
// and a descriptor name (/dev/fd/N) whose descriptor is not open as a missing file.
enum class FileFound { Unknown, Pipe, Socket, Device, Trailing_Separator, Uncreatable, Closed_Descriptor };

// Why a file could not be used: the system's error number and what the name led to.
struct FileFaultCause {
  FileFaultCause(int error = 0, FileFound what = FileFound::Unknown) : system_error(error), found(what) {}
  int system_error;
  FileFound found;
};

// What the name leads to now, for the system's error number of a failed open that
// depends on it (Unknown where nothing more is told).
FileFound Found_At(const char* path, int system_error);

// One sentence, ending in a full stop, that says why the file could not be used; with
// several, why each of several files that failed for this one cause could not ("They are
// directories.", "The directory that should hold them does not exist."). Wrapped in
// lines of at most kErrorTextWidth characters.
std::string File_Fault_Cause(FileFaultCause cause, FileUse use, bool several = false);

// Where the user names a file, for the advice to name another one in its place: a list
// file that the caller writes ("Name in NAMES.DAT a file, not a directory."), or an
// option of the tarno command ("Name with --report a file, not a directory."). The
// moment-curvature reports that tarno names beside its input have no name of the user's:
// the advice is then to move the input.
struct NamePlace {
  std::string where;  // "in NAMES.DAT", "with --report", "as the input file"
  bool beside_input = false;
};

// A line of the list file list.
NamePlace In_List(std::string_view list);

// The advice that fits the cause, for a file named at place; lines of at most
// kErrorTextWidth characters, joined by '\n'.
std::string File_Fault_Advice(FileFaultCause cause, FileUse use, const NamePlace& place);

// The advice for a file that another run is writing.
std::string Held_File_Advice(const NamePlace& place);

}  // namespace tarno
