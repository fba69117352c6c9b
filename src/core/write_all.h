// A write of a whole buffer to a descriptor, however many calls it takes.
//
// Built on the system calls alone (no C++ runtime), so that the host, which has none,
// writes its lists and its lines through the same loop as the engine's files.
#pragma once

#include <cstddef>

namespace tarno {

// Writes size bytes of data to fd and returns how many arrived: all of them, or fewer
// when a call failed (a full device, a file-size limit, a pipe whose reader has gone),
// with errno set (EIO for a write that took nothing). An interrupted call is made again;
// a stream that a caller handed over in non-blocking mode is waited on until it can take
// more, as a blocking one would be.
std::size_t Write_All(int fd, const char* data, std::size_t size);

}  // namespace tarno
