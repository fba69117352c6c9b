#include "host/private_directory.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/names_from_host.h"
#include "model/run_file_lists.h"

namespace tarno::host {

namespace {

// The private directory and its files, for the signal handler, which may use
// nothing that the program is building or changing: their names are set before the
// handler can run, and g_Made says whether the directory may exist.
struct WorkFiles {
  char dir[PathBuffer::kCapacity + 1] = {};
  char names[PathBuffer::kCapacity + 32] = {};
  char list[PathBuffer::kCapacity + 32] = {};
  char unfiled_count[PathBuffer::kCapacity + 32] = {};
  char passed_over[PathBuffer::kCapacity + 32] = {};
};
WorkFiles g_Work;
volatile sig_atomic_t g_Made = 0;

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

void Remove_Work_Files() {
  unlink(g_Work.names);
  unlink(g_Work.list);
  unlink(g_Work.unfiled_count);
  unlink(g_Work.passed_over);
  rmdir(g_Work.dir);
}

// Removes the private directory and ends the program as the signal would have.
extern "C" void End_On_Signal(int signal_number) {
  if (g_Made) Remove_Work_Files();
  g_Made = 0;
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal_number, &fallback, nullptr);
  // The signal is blocked while its handler runs: let it through to end the program.
  sigset_t unblock;
  sigemptyset(&unblock);
  sigaddset(&unblock, signal_number);
  sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
  raise(signal_number);
}

// Blocks the ending signals (added to the caller's mask, which saved receives) until
// Restore_Mask(saved).
void Block_Ending_Signals(sigset_t& saved) {
  sigset_t set;
  sigemptyset(&set);
  for (const int s : kEndingSignals) sigaddset(&set, s);
  sigprocmask(SIG_BLOCK, &set, &saved);
}

void Restore_Mask(const sigset_t& saved) { sigprocmask(SIG_SETMASK, &saved, nullptr); }

// The directory for temporary files: the first of TMPDIR, TMP, TEMP and TEMPDIR that is
// set and not empty, made absolute against the current directory (the host works in its
// private directory during the call, and the handler removes it by that name), else /tmp.
bool Temporary_Directory(PathBuffer& dir) {
  const char* chosen = "/tmp";
  for (const char* variable : {"TMPDIR", "TMP", "TEMP", "TEMPDIR"})
    if (const char* value = std::getenv(variable); value != nullptr && value[0] != '\0') {
      chosen = value;
      break;
    }
  return Absolute_Path(chosen, dir);
}

}  // namespace

void Set_Up_Signals() {
  signal(SIGPIPE, SIG_IGN);
  signal(SIGXFSZ, SIG_IGN);
  for (const int s : kEndingSignals) {
    struct sigaction now {};
    if (sigaction(s, nullptr, &now) != 0 || now.sa_handler == SIG_IGN) continue;
    struct sigaction handler {};
    handler.sa_handler = End_On_Signal;
    sigemptyset(&handler.sa_mask);
    for (const int other : kEndingSignals) sigaddset(&handler.sa_mask, other);
    sigaction(s, &handler, nullptr);
  }
}

MadeDirectory Make_Private_Directory() {
  MadeDirectory result;
  if (!Temporary_Directory(result.parent)) {
    // A relative directory whose path is too long, or the current directory not found.
    result.error = result.parent.overflow() ? ENAMETOOLONG : errno;
    result.parent.Clear();
    return result;
  }
  PathBuffer work(result.parent.view());
  work.Join("tarno-XXXXXX");
  // The longest of the files' names must fit as well.
  static_assert(sizeof kUnfiledCurveCountFile <= sizeof kCurveNamesList);
  static_assert(sizeof kLinesPassedOverList <= sizeof kCurveNamesList);
  if (PathBuffer(work.view()).Join(kCurveNamesList).overflow()) {
    result.error = ENAMETOOLONG;
    return result;
  }
  std::memcpy(g_Work.dir, work.c_str(), work.size() + 1);
  sigset_t saved;
  Block_Ending_Signals(saved);
  result.made = mkdtemp(g_Work.dir) != nullptr;
  result.error = result.made ? 0 : errno;
  if (result.made) {
    const PathBuffer names = PathBuffer(std::string_view(g_Work.dir)).Join(kNamesList);
    const PathBuffer list = PathBuffer(std::string_view(g_Work.dir)).Join(kCurveNamesList);
    std::memcpy(g_Work.names, names.c_str(), names.size() + 1);
    std::memcpy(g_Work.list, list.c_str(), list.size() + 1);
    const PathBuffer unfiled_count = PathBuffer(std::string_view(g_Work.dir)).Join(kUnfiledCurveCountFile);
    std::memcpy(g_Work.unfiled_count, unfiled_count.c_str(), unfiled_count.size() + 1);
    const PathBuffer passed_over = PathBuffer(std::string_view(g_Work.dir)).Join(kLinesPassedOverList);
    std::memcpy(g_Work.passed_over, passed_over.c_str(), passed_over.size() + 1);
    g_Made = 1;
  }
  Restore_Mask(saved);
  return result;
}

const char* Private_Directory() { return g_Work.dir; }
const char* Names_File() { return g_Work.names; }
const char* Curve_Names_File() { return g_Work.list; }
const char* Unfiled_Curve_Count_File() { return g_Work.unfiled_count; }
const char* Lines_Passed_Over_File() { return g_Work.passed_over; }

void Remove_Private_Directory() {
  sigset_t saved;
  Block_Ending_Signals(saved);
  if (g_Made) Remove_Work_Files();
  g_Made = 0;
  Restore_Mask(saved);
}

}  // namespace tarno::host
