/*
 * Repeats write until every byte is taken, retrying interrupted calls and polling a non-blocking
 * descriptor until writable; a failure or zero-byte write returns the count so far.
 */
#include "core/write_all.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace tarno {

std::size_t Write_All(int fd, const char* data, std::size_t size) {
  std::size_t written = 0;
  while (written < size) {
    const ssize_t n = ::write(fd, data + written, size - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd ready{fd, POLLOUT, 0};
      // A poll failure other than an interruption ends the loop with poll's errno.
      if (::poll(&ready, 1, -1) < 0 && errno != EINTR) return written;
      continue;
    }
    if (n == 0) errno = EIO;
    if (n <= 0) return written;
    written += static_cast<std::size_t>(n);
  }
  return written;
}

}  // namespace tarno
