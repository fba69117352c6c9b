// The command-line host run as a child process the way a shell runs it: every signal at
// its default disposition, standard output and error to pipes or to files opened as `>`
// or `>>` would open them, optionally with standard input from a file, some standard
// descriptors closed, some signals blocked (a supervisor's mask), in a working directory
// of its own and under limits on the size of the files it may write and on the number of
// files it may have open, and with a deadline
// after which the child is killed, so that a run that waits for ever fails its test
// instead of hanging it.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace tarno::test {

// Where the child's standard output or error goes.
enum class HostOutput { Pipe, Truncate, Append };

struct HostOptions {
  HostOptions(std::vector<std::string> arguments = {}) : args(std::move(arguments)) {}
  std::vector<std::string> args;  // the arguments after the program's name
  HostOutput output = HostOutput::Pipe;
  std::filesystem::path output_file;  // for Truncate and Append
  HostOutput error = HostOutput::Pipe;
  std::filesystem::path error_file;  // for Truncate and Append
  std::filesystem::path input_file;  // standard input, when not empty
  std::vector<int> closed;           // standard descriptors closed in the child (`>&-`)
  std::vector<int> blocked;          // signals blocked in the child's mask
  std::filesystem::path directory;   // the child's working directory, when not empty
  rlim_t file_size_limit = RLIM_INFINITY;
  // The child's limit on open files, soft and hard (`ulimit -n`), when not infinite.
  rlim_t open_file_limit = RLIM_INFINITY;
  std::vector<std::pair<std::string, std::string>> environment;  // set in the child, e.g. TMPDIR
  // When not 0, the child runs as this user, with the group of that number and no other:
  // a test that runs as root, whom permissions do not stop, meets a folder that cannot
  // be written as a user does. Only root can set it.
  uid_t user = 0;
};

// How the child ended.
struct HostEnd {
  bool exited = false;
  int exit_status = -1;  // when exited
  int signal = 0;        // the signal that ended it, when it did not exit
  bool timed_out = false;
  std::string out;  // standard output, when it went to the pipe
  std::string err;  // standard error, when it went to the pipe
};

class HostChild {
 public:
  explicit HostChild(const HostOptions& options);
  HostChild(const HostChild&) = delete;
  HostChild& operator=(const HostChild&) = delete;
  // Kills the child when it is still running.
  ~HostChild();

  // Reads the child's output until it ends or the deadline passes (the child is then
  // killed and timed_out set).
  HostEnd Wait(std::chrono::milliseconds deadline = std::chrono::seconds(60));
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  int err_ = -1;
  bool waited_ = false;
};

// A named pipe made for a test, whose reading end the test may hold.
class Fifo {
 public:
  explicit Fifo(std::filesystem::path path);
  Fifo(const Fifo&) = delete;
  Fifo& operator=(const Fifo&) = delete;
  ~Fifo();
  const std::filesystem::path& path() const { return path_; }

  // Opens the reading end without waiting for a writer.
  void Open_Reader();
  // Makes the pipe hold no more than bytes (at least a page), so that a writer waits
  // sooner; false when the system refuses. The reading end must be open.
  bool Hold_At_Most(int bytes);
  void Close_Reader();
  // Waits until the pipe is full, so that its writer waits for the reader; false when it
  // is not full by the deadline.
  bool Wait_Full(std::chrono::milliseconds deadline);
  // Reads until the pipe holds count bytes fewer or the deadline passes; what was read.
  std::string Read(std::size_t count, std::chrono::milliseconds deadline);
  // Reads everything until every writer has closed the pipe, or the deadline passes.
  std::string Read_To_End(std::chrono::milliseconds deadline);

 private:
  std::filesystem::path path_;
  int reader_ = -1;
};

// The pattern of a TempDir with a short path under /tmp, whatever TMPDIR is: the host's
// list of 2000 moment-curvature report names grows with the input's path, and a test
// under a file-size limit needs it to stay small.
inline constexpr const char* kShortDir = "/tmp/tsXXXXXX";

// Runs the host to its end.
HostEnd Run_Host_Child(const HostOptions& options, std::chrono::milliseconds deadline = std::chrono::seconds(60));

// How a call of the engine in a child process ended: its return code (-1 when the child
// did not end with one, timed_out when the deadline ended it) and what it wrote to
// standard error, which goes to a pipe that no file-size limit reaches.
struct EngineEnd {
  int code = -1;
  bool timed_out = false;
  std::string console;
};

// Calls TarnoRun for a whole run with the files of the directory in a forked child: no
// file may grow beyond the limit, and SIGXFSZ and SIGPIPE are ignored there, as a host
// must ignore them. prepare runs in the child first. The child starts from this
// process's engine state and leaves it untouched.
EngineEnd Call_Engine_In_Child(const std::filesystem::path& dir, rlim_t file_size_limit = RLIM_INFINITY,
                               void (*prepare)() = nullptr,
                               std::chrono::milliseconds deadline = std::chrono::seconds(60));

}  // namespace tarno::test
