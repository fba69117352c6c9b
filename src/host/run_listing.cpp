/*
 * Decides which of the run's files the engine's call wrote and states the return code, those files
 * and the engine's side counts as host lines. Note_Files_Before_Call records each file's
 * modification time and then the call's start just before TarnoRun. Say_Run_End compares each file
 * against both afterwards, using the same names.
 */
#include "host/run_listing.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <time.h>

#include "core/descriptor_names.h"
#include "core/write_all.h"
#include "host/host_output.h"

namespace tarno::host {

namespace {

// The return code of a run stopped by runtime error 7.
constexpr std::int32_t kRunFileError = 207;

// When a file was last written; false when there is no such regular file.
bool Written_At(const PathBuffer& file, timespec& time) {
  struct stat st;
  if (stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  time = st.st_mtim;
  return true;
}

bool Same_Time(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }
bool Not_Before(const timespec& a, const timespec& b) {
  return a.tv_sec > b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec >= b.tv_nsec);
}

FileBefore Note_Before(const PathBuffer& path) {
  FileBefore file;
  // A name that reaches a process descriptor is a stream and not a run file, so
  // Written_During_Call never lists it.
  file.named_file = Descriptor_Named(path.c_str()).state == DescriptorState::None;
  file.existed = Written_At(path, file.written);
  return file;
}

// The file was written during the call that began at call_start. A file whose time has
// not changed still counts when it was written after the call began (a file system keeps
// its times in ticks).
bool Written_During_Call(const FileBefore& before, const PathBuffer& path, const timespec& call_start) {
  timespec after;
  // A file counts when it is new, when its time changed, or when its time is not earlier than the
  // call's start, even if that time matches the one noted before.
  return before.named_file && Written_At(path, after) &&
         (!before.existed || !Same_Time(after, before.written) || Not_Before(after, call_start));
}

void Say_Meaning(std::int32_t code) {
  // The order of the tests matters: -300 is tested before the other negative codes, and 99 before
  // the ranges; for example, 150 is stated as input error No. 50.
  if (code == 0)
    Say_Line("Return code %d: the analysis ended normally.", code);
  else if (code == -300)
    Say_Line("Return code %d: the analysis ended normally with several kinds of warnings (see the report).", code);
  else if (code < 0)
    Say_Line("Return code %d: the analysis ended normally with warning %d (see the report).", code, -code);
  else if (code == 99)
    Say_Line("Return code %d: the engine refused the guard number; nothing was run.", code);
  else if (code >= 100 && code <= 199)
    Say_Line("Return code %d: the analysis ended due to input error No. %d.", code, code - 100);
  else if (code >= 200 && code <= 299)
    Say_Line("Return code %d: the analysis ended due to runtime error No. %d.", code, code - 200);
  else if (code == 999)
    Say_Line("Return code %d: the analysis ended due to an internal error of the soil-property interpolation.", code);
  else
    Say_Line("Return code %d: unknown return code.", code);
}

// Says the moment-curvature reports that the run wrote: their count, and the first and
// the last name when there are more than one.
void Say_Curve_Reports(const PathBuffer& base, const FilesBefore& before) {
  // first starts past the list and last at 0, so the first report seen replaces both.
  int count = 0, first = kMaxMvsEIReportNames + 1, last = 0;
  Each_Curve_Report(base, [&](int k, const PathBuffer& name) {
    if (!Written_During_Call(before.curve_reports[k], name, before.call_start)) return;
    ++count;
    if (k < first) first = k;
    if (k > last) last = k;
  });
  if (count == 0) return;
  if (count == 1) {
    Say_Line("Moment-curvature report: %s", Curve_Report_Name(base, first).c_str());
    return;
  }
  // Two reports are joined by "and" and more by "to"; for example, 3 files numbered 1, 4 and 7 are
  // stated as mc1 to mc7.
  Say_Line("Moment-curvature reports: %d files, %s %s %s", count, Curve_Report_Name(base, first).c_str(),
           count == 2 ? "and" : "to", Curve_Report_Name(base, last).c_str());
}

}  // namespace

int Curves_Without_File(const char* path) {
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  char text[16];
  const ssize_t n = read(fd, text, sizeof text);
  close(fd);
  int count = 0;
  // Reads at most 16 bytes and stops at the first non-digit; the bound keeps count within int. So
  // "42\n" gives 42, and an empty file gives 0.
  for (ssize_t k = 0; k < n && text[k] >= '0' && text[k] <= '9' && count < 1000000; ++k) count = 10 * count + (text[k] - '0');
  return count;
}

int Open_Lines_Passed_Over(const char* path) { return open(path, O_RDONLY | O_CLOEXEC); }

int Say_Lines_Passed_Over(int fd, int status) {
  if (fd < 0) return status;
  static constexpr char kHeading[] =
      "OPTIONS lines passed over with warning 390 (no option lines, so they set nothing):\n";
  // A short write clears written, which stops the copy; the descriptor is closed either way.
  bool written = Write_All(STDERR_FILENO, kHeading, sizeof kHeading - 1) == sizeof kHeading - 1;
  char text[4096];
  for (ssize_t n; written && (n = read(fd, text, sizeof text)) > 0;)
    written = Write_All(STDERR_FILENO, text, static_cast<std::size_t>(n)) == static_cast<std::size_t>(n);
  close(fd);
  // A failed write turns only a status of 0 into kExitHostFailure; the engine's nonzero status
  // stands.
  return written || status != 0 ? status : kExitHostFailure;
}

FilesBefore Note_Files_Before_Call(const RunFileNames& names) {
  FilesBefore before;
  for (int k = 1; k < 4; ++k) before.outputs[k] = Note_Before(names.paths[k]);
  Each_Curve_Report(names.base, [&](int k, const PathBuffer& name) { before.curve_reports[k] = Note_Before(name); });
  // The start is taken after every file has been noted, as the last step before the caller's
  // TarnoRun.
  clock_gettime(CLOCK_REALTIME, &before.call_start);
  return before;
}

void Say_Run_End(std::int32_t code, const RunFileNames& names, const FilesBefore& before, int curves_without_file) {
  Say_Meaning(code);
  // Code 207 stops after the return code, before any file is named.
  if (code == kRunFileError) return;
  static constexpr const char* kLabels[4] = {"", "Report:       ", "Plot data:    ", "Run messages: "};
  // Index 0, the input, is skipped; each output is named only when it was written during the call.
  for (int k = 1; k < 4; ++k)
    if (Written_During_Call(before.outputs[k], names.paths[k], before.call_start))
      Say_Line("%s%s", kLabels[k], names.paths[k].c_str());
  Say_Curve_Reports(names.base, before);
  if (curves_without_file > 0)
    Say_Line("Moment-curvature curves without a report file: %d, after the %d files that a run writes (see the "
             "report).",
             curves_without_file, kMaxMvsEIReportNames);
}

}  // namespace tarno::host
