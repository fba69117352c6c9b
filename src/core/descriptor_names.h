// Names that lead to a descriptor of this process.
//
// /dev/stdin, /dev/stdout and /dev/stderr, /dev/fd/N and /proc/self/fd/N (and
// /proc/<pid>/fd/N, /proc/thread-self/fd/N, or a symbolic link to any of them) name a
// descriptor that the process holds: opening such a name would open the file behind the
// descriptor anew, at its start, rather than write through the descriptor. The names are
// followed as the system follows them, one component at a time and through every link, so
// a name that the system would refuse (/dev/stdout/, /proc/self/fd/01, /dev/fd/1/x) names
// no descriptor and is opened as a path, which reports the system's own error.
//
// Built on the system calls alone (no C++ runtime), so that a host without one can use it.
#pragma once

namespace tarno {

enum class DescriptorState {
  None,      // the name leads to no entry of the process's descriptor directory
  Held,      // it names descriptor fd, which is open
  Not_Open,  // it names descriptor fd, which is not open
};

struct NamedDescriptor {
  DescriptorState state = DescriptorState::None;
  int fd = -1;
};

// The descriptor that the name leads to, relative names taken from the current directory.
NamedDescriptor Descriptor_Named(const char* name);

// The open descriptor that the name leads to, or -1 (Descriptor_Named, held only).
int Held_Descriptor(const char* name);

}  // namespace tarno
