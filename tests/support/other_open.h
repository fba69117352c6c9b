// A descriptor of a test's own on a file, open for writing: another open file
// description of it, as another run's would be, from which the test takes the lock that a
// run takes on its output files.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "core/text_file.h"

namespace tarno::test {

class OtherOpen {
 public:
  // Opens the file, creating it when absent; it is not emptied.
  explicit OtherOpen(const std::filesystem::path& path)
      : fd_(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666)) {}
  ~OtherOpen() {
    if (fd_ >= 0) ::close(fd_);
  }
  OtherOpen(const OtherOpen&) = delete;
  OtherOpen& operator=(const OtherOpen&) = delete;
  // The lock of a run, by the call a run makes (Not_Supported also when the file could
  // not be opened).
  RunLock Lock() const { return fd_ >= 0 ? Lock_For_Run(fd_) : RunLock::Not_Supported; }

 private:
  int fd_;
};

}  // namespace tarno::test
