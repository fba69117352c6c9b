/*
 * Runs the command-line host, or one call of the engine, in a child process and collects how it
 * ended, and gives tests a named pipe whose reading end they control. HostChild builds the child's
 * argument and environment lists and opens its outputs before forking; the child then sets up
 * signals, limits, directory, user and descriptors, and execs. Wait drains both pipes until they
 * close or the deadline passes, then reaps the child, killing it when it has not ended. The
 * destructor kills and reaps a child that Wait never reaped. Fifo reads its pipe without blocking,
 * so every read loop sleeps and retries until its deadline.
 */
#include "support/host_child.h"

#include "support/run_harness.h"
#include "tarno/tarno.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace tarno::test {

namespace {

// Reads what is there now; false at the end of the stream.
bool Drain(int fd, std::string& text) {
  char buffer[8192];
  const ssize_t n = ::read(fd, buffer, sizeof buffer);
  if (n > 0) {
    text.append(buffer, static_cast<std::size_t>(n));
    return true;
  }
  return n < 0 && (errno == EINTR || errno == EAGAIN);
}

}  // namespace

HostChild::HostChild(const HostOptions& options) {
  // Everything the child needs is made before the fork: between the fork and the exec
  // the child calls only what is safe there.
  std::vector<std::string> args = {TARNO_HOST_PATH};
  // The host's path comes first, so argv[0] is the program that execve runs.
  args.insert(args.end(), options.args.begin(), options.args.end());
  std::vector<char*> argv;
  // argv and envp point into the strings of args and environment, which stay alive in the child
  // until execve copies them.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> environment;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    bool replaced = false;
    // An inherited entry is dropped when it starts with any override's name followed by "=", so
    // TMPDIR=/a is replaced by the override TMPDIR=/b, while TMPDIRX=/a is kept.
    for (const auto& [name, value] : options.environment) replaced = replaced || entry.rfind(name + "=", 0) == 0;
    if (!replaced) environment.push_back(entry);
  }
  for (const auto& [name, value] : options.environment) environment.push_back(name + "=" + value);
  std::vector<char*> envp;
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);

  // Both ends start at -1, so the cleanup below closes only ends that were really opened.
  int out[2] = {-1, -1}, err[2] = {-1, -1};
  // The writing end of a new pipe (both ends in pipe) or the file opened as the shell
  // opens it for `>` or `>>`; -1 when it cannot be had.
  const auto open_output = [](HostOutput kind, const std::filesystem::path& file, int (&pipe)[2]) {
    // O_CLOEXEC closes the originals at exec; the dup2 copies onto 1 and 2 do not carry the flag,
    // so only those reach the host.
    if (kind == HostOutput::Pipe) return ::pipe2(pipe, O_CLOEXEC) == 0 ? pipe[1] : -1;
    const int mode = kind == HostOutput::Append ? O_APPEND : O_TRUNC;
    return ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | mode, 0644);
  };
  const int output = open_output(options.output, options.output_file, out);
  const int error = open_output(options.error, options.error_file, err);
  const int input = options.input_file.empty() ? -1 : ::open(options.input_file.c_str(), O_RDONLY | O_CLOEXEC);
  // On failure pid_ stays -1: Wait then returns a default HostEnd, and the destructor kills
  // nothing.
  if (output < 0 || error < 0 || (input < 0 && !options.input_file.empty())) {
    for (const int fd : {output, error, input, out[0], err[0]})
      if (fd >= 0) ::close(fd);
    return;
  }
  const rlimit limit{options.file_size_limit, options.file_size_limit};
  const rlimit open_files{options.open_file_limit, options.open_file_limit};
  sigset_t blocked;
  sigemptyset(&blocked);
  for (const int s : options.blocked) sigaddset(&blocked, s);
  pid_ = ::fork();
  if (pid_ == 0) {
    // An ignored signal stays ignored across exec, so every disposition is reset to its default,
    // as a shell does. SIGKILL and SIGSTOP cannot be changed.
    for (int s = 1; s < NSIG; ++s)
      if (s != SIGKILL && s != SIGSTOP) ::signal(s, SIG_DFL);
    ::sigprocmask(SIG_SETMASK, &blocked, nullptr);
    // Distinct exit codes tell the setup steps apart: 126 for a limit, 125 for the directory, 124
    // for the user, and 127 when exec fails.
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(126);
    if (options.open_file_limit != RLIM_INFINITY && ::setrlimit(RLIMIT_NOFILE, &open_files) != 0) ::_exit(126);
    if (!options.directory.empty() && ::chdir(options.directory.c_str()) != 0) ::_exit(125);
    // setgroups and setgid must come before setuid, because once the user is no longer root, the
    // groups can no longer be changed.
    if (options.user != 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(options.user) != 0 || ::setuid(options.user) != 0))
      ::_exit(124);
    if (input >= 0) ::dup2(input, STDIN_FILENO);
    ::dup2(output, STDOUT_FILENO);
    ::dup2(error, STDERR_FILENO);
    // These closes come after the dup2 calls, so a closed standard descriptor stays closed in the
    // host.
    for (const int fd : options.closed) ::close(fd);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  // The parent must drop its copies of the write ends: otherwise a pipe never reaches end of
  // stream, and Wait runs until the deadline.
  for (const int fd : {output, error, input})
    if (fd >= 0) ::close(fd);
  err_ = err[0];
  out_ = out[0];
}

// Killing and reaping here keeps a test that never called Wait from leaving a running or zombie
// child behind.
HostChild::~HostChild() {
  if (pid_ > 0 && !waited_) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  if (out_ >= 0) ::close(out_);
  if (err_ >= 0) ::close(err_);
}

HostEnd HostChild::Wait(std::chrono::milliseconds deadline) {
  HostEnd end;
  if (pid_ <= 0 || waited_) return end;
  const auto until = std::chrono::steady_clock::now() + deadline;
  const auto left = [&] {
    return static_cast<int>(
        std::max<long long>(0, std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count()));
  };
  bool out_open = out_ >= 0, err_open = err_ >= 0;
  while ((out_open || err_open) && left() > 0) {
    // A descriptor of -1 makes poll ignore that entry once its stream has ended.
    pollfd fds[2] = {{out_open ? out_ : -1, POLLIN, 0}, {err_open ? err_ : -1, POLLIN, 0}};
    // A timeout or an interrupted poll only goes back to the loop test, which checks the time left
    // again.
    if (::poll(fds, 2, left()) <= 0) continue;
    if (fds[0].revents != 0) out_open = Drain(out_, end.out);
    if (fds[1].revents != 0) err_open = Drain(err_, end.err);
  }
  int status = 0;
  pid_t done = 0;
  // The child may close its outputs before it exits, so it is polled every 2 ms with WNOHANG until
  // the deadline.
  while ((done = ::waitpid(pid_, &status, WNOHANG)) == 0 && left() > 0)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  // done is 0 when the deadline passed and -1 on an error; both count as a timeout, and the
  // blocking waitpid reaps the killed child.
  if (done != pid_) {
    end.timed_out = true;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, &status, 0);
  }
  waited_ = true;
  end.exited = WIFEXITED(status);
  end.exit_status = end.exited ? WEXITSTATUS(status) : -1;
  end.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  // After a timeout the status shows the harness's own SIGKILL, so signal is cleared and only
  // timed_out reports it.
  if (end.timed_out) end.signal = 0;
  return end;
}

Fifo::Fifo(std::filesystem::path path) : path_(std::move(path)) { ::mkfifo(path_.c_str(), 0644); }

Fifo::~Fifo() { Close_Reader(); }

void Fifo::Open_Reader() {
  // O_NONBLOCK lets the open return without a writer; a read then gives -1 with EAGAIN while the
  // pipe is empty and a writer holds it, and 0 when no writer does.
  if (reader_ < 0) reader_ = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

void Fifo::Close_Reader() {
  if (reader_ >= 0) ::close(reader_);
  reader_ = -1;
}

// The system rounds the size up, so success means at least bytes: asking for 100 on 4096-byte
// pages gives 4096, which returns true.
bool Fifo::Hold_At_Most(int bytes) { return reader_ >= 0 && ::fcntl(reader_, F_SETPIPE_SZ, bytes) >= bytes; }

bool Fifo::Wait_Full(std::chrono::milliseconds deadline) {
  // The pipe is filled a page at a time, and a page that a write began may not be
  // filled up: the pipe counts as full when it lacks less than a page and has stopped
  // filling for a while. A pipe of one page must hold half of it at least: a writer
  // that pauses to compute after its first lines has not filled it.
  const auto until = std::chrono::steady_clock::now() + deadline;
  // A failed F_GETPIPE_SZ gives -1, which skips the loop and returns false.
  const int capacity = ::fcntl(reader_, F_GETPIPE_SZ);
  const int page = static_cast<int>(::sysconf(_SC_PAGESIZE));
  int held = -1, steady = 0;
  while (capacity > 0 && std::chrono::steady_clock::now() < until) {
    int now = 0;
    if (::ioctl(reader_, FIONREAD, &now) != 0) return false;
    steady = now == held ? steady + 1 : 0;
    held = now;
    // steady counts unchanged samples taken 2 ms apart, so 25 of them means about 50 ms without
    // growth. With a 65536-byte pipe and 4096-byte pages, held must exceed 61440; with a one-page
    // pipe of 4096, it must reach 2048.
    if (held > capacity - page && 2 * held >= capacity && steady >= 25) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

std::string Fifo::Read(std::size_t count, std::chrono::milliseconds deadline) {
  const auto until = std::chrono::steady_clock::now() + deadline;
  std::string text;
  while (text.size() < count && std::chrono::steady_clock::now() < until) {
    char buffer[4096];
    // The read never asks for more than is still wanted, so the bytes after count stay in the
    // pipe.
    const ssize_t n = ::read(reader_, buffer, std::min(sizeof buffer, count - text.size()));
    if (n > 0)
      text.append(buffer, static_cast<std::size_t>(n));
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return text;
}

std::string Fifo::Read_To_End(std::chrono::milliseconds deadline) {
  const auto until = std::chrono::steady_clock::now() + deadline;
  std::string text;
  while (std::chrono::steady_clock::now() < until) {
    char buffer[8192];
    // When no writer has opened the pipe yet, this read already returns 0, and the result is
    // empty.
    const ssize_t n = ::read(reader_, buffer, sizeof buffer);
    if (n > 0)
      text.append(buffer, static_cast<std::size_t>(n));
    else if (n == 0)
      break;  // no writer holds the pipe any more
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return text;
}

HostEnd Run_Host_Child(const HostOptions& options, std::chrono::milliseconds deadline) {
  // Leaving the function destroys the child object, which closes the pipe ends that Wait read.
  HostChild child(options);
  return child.Wait(deadline);
}

}  // namespace tarno::test

namespace tarno::test {

// The child is a fork of the test process itself, so whatever the engine changes in its state ends
// with the child.
EngineEnd Call_Engine_In_Child(const std::filesystem::path& dir, rlim_t file_size_limit, void (*prepare)(),
                               std::chrono::milliseconds deadline) {
  EngineEnd end;
  int err[2];
  // When the pipe cannot be made, the result keeps code -1 and an empty console.
  if (::pipe2(err, O_CLOEXEC) != 0) return end;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(err[1], STDERR_FILENO);
    ::signal(SIGXFSZ, SIG_IGN);
    ::signal(SIGPIPE, SIG_IGN);
    const rlimit size{file_size_limit, file_size_limit};
    if (::setrlimit(RLIMIT_FSIZE, &size) != 0) ::_exit(255);
    if (prepare != nullptr) prepare();
    // A return code outside 0 to 254 becomes 255, the same code as a failed setrlimit.
    const int32_t code = Call_In(dir, TARNO_GUARD, 1, RunScope::Whole);
    ::_exit(code >= 0 && code < 255 ? code : 255);
  }
  ::close(err[1]);
  const auto until = std::chrono::steady_clock::now() + deadline;
  // poll waits 10 ms at a time, so the deadline is checked again even while the child writes
  // nothing.
  for (bool open = true; open && std::chrono::steady_clock::now() < until;) {
    pollfd ready{err[0], POLLIN, 0};
    if (::poll(&ready, 1, 10) > 0) open = Drain(err[0], end.console);
  }
  ::close(err[0]);
  int status = 0;
  pid_t done = 0;
  while ((done = ::waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  // A timed-out child keeps code -1 and returns only what it wrote before the deadline.
  if (done != pid) {
    end.timed_out = true;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return end;
  }
  // A child ended by a signal keeps code -1.
  if (WIFEXITED(status)) end.code = WEXITSTATUS(status);
  return end;
}

}  // namespace tarno::test
