// Whether two names, or a name and a descriptor, are one file.
//
// Two names are one file when they resolve to the same path (which covers files that do
// not exist yet) or when both exist with one device and inode (two links, a link that
// leads through the other's directory, a descriptor name such as /dev/stdout). Built on
// the system calls alone (no C++ runtime), so that a host without one can use it.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include "core/path_buffer.h"

namespace tarno {

// The file that a name or a descriptor leads to now.
struct FileIdentity {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  mode_t type = 0;  // the S_IFMT bits of its mode

  bool regular() const { return exists && S_ISREG(type); }
};

// The file at path, links followed; exists is false when there is none.
FileIdentity Identify_Path(const char* path);
// The file open as fd; exists is false when fd is not open.
FileIdentity Identify_Descriptor(int fd);
// Both exist and are one file.
bool Same_Identity(const FileIdentity& a, const FileIdentity& b);

// The name made absolute against the current directory, every link of its longest
// existing beginning resolved and the rest normalised by its names alone ("." dropped,
// "name/.." removed, a trailing separator kept); false when the existing beginning cannot
// be resolved or the result does not fit.
bool Resolve_Name(const char* name, PathBuffer& resolved);

// A run file's name as the same-file test takes it, looked up once.
struct NamedFile {
  PathBuffer resolved;
  bool resolved_ok = false;
  FileIdentity identity;
  // Written through a stream rather than as a regular file: the name leads to a
  // descriptor that the process holds, or to an existing file that is neither a regular
  // file nor a directory (a pipe, a terminal, a device, a socket).
  bool stream = false;
};

// Looks the name up now: its resolution, the file it leads to, and whether it is a stream.
void Look_Up_Name(const char* name, NamedFile& file);

// The two names are one file: the same resolved path, or one existing file.
bool Same_File(const NamedFile& a, const NamedFile& b);

// Two outputs of a run may not be one file unless both are streams: each then writes
// through a stream of its own (one device for two outputs, /dev/stdout and /dev/stderr
// joined). A regular file, or a name that would be created as one, is never shared, and
// neither is the input (test it with Same_File alone).
bool Outputs_Clash(const NamedFile& a, const NamedFile& b);

}  // namespace tarno
