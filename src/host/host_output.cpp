/*
 * Collects the host's own lines in a fixed buffer until Deliver_Lines writes them all to standard
 * output or standard error. Failures bypass the buffer and go straight to the stdio stream picked
 * by Say_Failures_On, or nowhere. The file also reopens closed standard descriptors on /dev/null
 * and tells whether a named file is standard output.
 */
#include "host/host_output.h"

#include <fcntl.h>
#include <stdarg.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/descriptor_names.h"
#include "core/write_all.h"

namespace tarno::host {

namespace {

// The host's lines: a few lines with a path each, and the usage text.
char g_Lines[16 * 1024];
// Bytes used in g_Lines; Add never lets this pass the buffer's size.
std::size_t g_Size = 0;

// Where the host's failures are said (Say_Failures_On).
FailureStream g_Failures = FailureStream::Standard_Error;

void Add(const char* text, std::size_t n) {
  // Text past the buffer's end is dropped silently, so lines added after it fills are lost.
  if (n > sizeof g_Lines - g_Size) n = sizeof g_Lines - g_Size;
  std::memcpy(g_Lines + g_Size, text, n);
  g_Size += n;
}

}  // namespace

void Open_Closed_Standard_Descriptors() {
  // Each open takes the lowest free number, which is fd: those below it are open by now.
  for (int fd = 0; fd <= 2; ++fd)
    if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
}

void Say_Line(const char* format, ...) {
  char line[4 * 1024];
  va_list args;
  va_start(args, format);
  // One byte is held back so the newline always fits: a longer line is cut to 4094 characters and
  // the newline goes at index 4094.
  const int n = std::vsnprintf(line, sizeof line - 1, format, args);
  va_end(args);
  if (n < 0) return;
  std::size_t size = static_cast<std::size_t>(n) < sizeof line - 1 ? static_cast<std::size_t>(n) : sizeof line - 2;
  line[size++] = '\n';
  Add(line, size);
}

void Say_Text(const char* text) { Add(text, std::strlen(text)); }

int Deliver_Lines(int status, bool to_error) {
  const int fd = to_error ? STDERR_FILENO : STDOUT_FILENO;
  if (Write_All(fd, g_Lines, g_Size) == g_Size) return status;
  // If standard output fails, the lines go to standard error instead, and a zero status becomes
  // kExitHostFailure.
  const int error = errno;
  if (!to_error) Write_All(STDERR_FILENO, g_Lines, g_Size);
  Fail("cannot write to the standard %s: %s", to_error ? "error" : "output", std::strerror(error));
  return status == 0 ? kExitHostFailure : status;
}

void Say_Failures_On(FailureStream stream) { g_Failures = stream; }

namespace {

// The stream of the host's failures, or nullptr for neither.
std::FILE* Failure_Stream() {
  if (g_Failures == FailureStream::Neither) return nullptr;
  return g_Failures == FailureStream::Standard_Output ? stdout : stderr;
}

}  // namespace

void Say_Failure_Text(const char* text) {
  std::FILE* const out = Failure_Stream();
  if (out == nullptr) return;
  std::fputs(text, out);
  std::fflush(out);
}

int Fail(const char* format, ...) {
  std::FILE* const out = Failure_Stream();
  if (out == nullptr) return kExitHostFailure;
  std::fputs("tarno: ", out);
  va_list args;
  va_start(args, format);
  std::vfprintf(out, format, args);
  va_end(args);
  std::fputs("\n", out);
  std::fflush(out);
  return kExitHostFailure;
}

bool Written_Through_Standard_Output(const char* name) {
  const FileIdentity out = Identify_Descriptor(STDOUT_FILENO);
  // A descriptor held for the name is compared directly; otherwise only a FIFO or socket at the
  // path counts.
  if (const int fd = Held_Descriptor(name); fd >= 0) return Same_Identity(out, Identify_Descriptor(fd));
  const FileIdentity file = Identify_Path(name);
  return (S_ISFIFO(file.type) || S_ISSOCK(file.type)) && Same_Identity(out, file);
}

}  // namespace tarno::host
