#include "host/run_listing.h"

#include <sys/stat.h>
#include <time.h>

#include "core/descriptor_names.h"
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

timespec g_Call_Start{};

// An output file of the run: whether it was there before the call and when it was last
// written then. A file whose time has not changed still counts when it was written after
// the call began (a file system keeps its times in ticks).
// A name of a descriptor (/dev/stdout) is a stream, never one of the run's files,
// whatever file is behind it.
struct OutputFile {
  bool named_file = true;
  bool existed = false;
  timespec before = {};

  void Note_Before(const PathBuffer& path) {
    named_file = Descriptor_Named(path.c_str()).state == DescriptorState::None;
    existed = Written_At(path, before);
  }
  bool Written_During_Call(const PathBuffer& path) const {
    timespec after;
    return named_file && Written_At(path, after) &&
           (!existed || !Same_Time(after, before) || Not_Before(after, g_Call_Start));
  }
};

OutputFile g_Outputs[4];
// The moment-curvature reports that the list names, as they were before the call.
OutputFile g_Curve_Reports[kMomentCurvatureNames + 1];

void Say_Meaning(std::int32_t code) {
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
void Say_Curve_Reports(const PathBuffer& base) {
  int count = 0, first = kMomentCurvatureNames + 1, last = 0;
  Each_Curve_Report(base, [&](int k, const PathBuffer& name) {
    if (!g_Curve_Reports[k].Written_During_Call(name)) return;
    ++count;
    if (k < first) first = k;
    if (k > last) last = k;
  });
  if (count == 0) return;
  if (count == 1) {
    Say_Line("Moment-curvature report: %s", Curve_Report_Name(base, first).c_str());
    return;
  }
  Say_Line("Moment-curvature reports: %d files, %s %s %s", count, Curve_Report_Name(base, first).c_str(),
           count == 2 ? "and" : "to", Curve_Report_Name(base, last).c_str());
}

}  // namespace

void Note_Files_Before_Call(const PathBuffer (&paths)[4], const PathBuffer& base) {
  for (int k = 1; k < 4; ++k) g_Outputs[k].Note_Before(paths[k]);
  Each_Curve_Report(base, [](int k, const PathBuffer& name) { g_Curve_Reports[k].Note_Before(name); });
  clock_gettime(CLOCK_REALTIME, &g_Call_Start);
}

void Say_Run_End(std::int32_t code, const PathBuffer (&paths)[4], const PathBuffer& base) {
  Say_Meaning(code);
  if (code == kRunFileError) return;
  static constexpr const char* kLabels[4] = {"", "Report:       ", "Plot data:    ", "Run messages: "};
  for (int k = 1; k < 4; ++k)
    if (g_Outputs[k].Written_During_Call(paths[k])) Say_Line("%s%s", kLabels[k], paths[k].c_str());
  Say_Curve_Reports(base);
}

}  // namespace tarno::host
