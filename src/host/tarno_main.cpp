// tarno: runs the engine once on an input file.
//
// The engine reads the names of its files from NAMES.DAT and M_vs_EI_report_names.txt in
// its current directory. This host writes both into a private temporary directory (so a
// user's own files of those names are never touched), with absolute paths, calls
// TarnoRun once from there and reports the return code.
//
// The host is built on the C library and the system calls alone: it loads no C++ runtime
// of its own (the engine carries what it uses), so that starting it costs little more than
// starting any small program. Its texts live in fixed buffers; a path that does not fit is
// refused like a path longer than the engine's 256 characters.

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <limits.h>
#include <stdarg.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "tarno/tarno.h"

namespace {

constexpr int kExitHostFailure = 4;
constexpr std::size_t kMaxNameLength = 256;
constexpr int kMomentCurvatureNames = 2000;

void Print_Usage(std::FILE* out) {
  std::fputs(
      "usage: tarno INPUT [--comma] [--report FILE] [--plot FILE] [--messages FILE]\n"
      "\n"
      "Runs the lateral pile analysis of INPUT and writes three files, by default\n"
      "beside the input:\n"
      "  INPUT-stem.report.txt    the output report\n"
      "  INPUT-stem.plot.txt      the plot data file\n"
      "  INPUT-stem.messages.txt  the run-time message file\n"
      "and one moment-curvature report INPUT-stem.mc<k>.txt for each curve of a\n"
      "concrete or steel section (one per section and axial thrust).\n"
      "\n"
      "  --comma          write the report and message files with a decimal comma\n"
      "  --report FILE    the output report\n"
      "  --plot FILE      the plot data file\n"
      "  --messages FILE  the run-time message file\n"
      "  --help           show this text\n"
      "\n"
      "Exit status: 0 normal end (also with warnings), 1 input error, 2 runtime error,\n"
      "3 the engine refused the call, 4 the host itself could not run.\n",
      out);
}

// A path of at most kCapacity characters, always terminated. Appending what does not fit
// marks it overflowed; such a path is never used.
class PathText {
 public:
  static constexpr std::size_t kCapacity = 2 * PATH_MAX;

  // Only the characters in use are written: the buffer of a short path stays untouched.
  PathText() { text_[0] = '\0'; }
  explicit PathText(std::string_view s) : PathText() { Append(s); }
  PathText(const PathText& other) : PathText() { *this = other; }
  PathText& operator=(const PathText& other) {
    if (this == &other) return *this;
    Clear();
    Append(other.view());
    overflow_ = other.overflow_;
    return *this;
  }
  void Clear() {
    size_ = 0;
    overflow_ = false;
    text_[0] = '\0';
  }
  PathText& Append(std::string_view s) {
    if (s.size() > kCapacity - size_) {
      overflow_ = true;
      return *this;
    }
    for (const char c : s) text_[size_++] = c;
    text_[size_] = '\0';
    return *this;
  }
  // Appends "/name", without doubling a separator that the path already ends with.
  PathText& Join(std::string_view name) {
    if (size_ == 0 || text_[size_ - 1] != '/') Append("/");
    return Append(name);
  }
  // Keeps the first n characters (n no more than the size).
  void Resize(std::size_t n) {
    if (n > size_) return;
    size_ = n;
    text_[size_] = '\0';
  }
  const char* c_str() const { return text_; }
  std::string_view view() const { return {text_, size_}; }
  std::size_t size() const { return size_; }
  bool overflow() const { return overflow_; }
  bool operator==(const PathText& other) const { return view() == other.view(); }

 private:
  char text_[kCapacity + 1];
  std::size_t size_ = 0;
  bool overflow_ = false;
};

// Characters pos.. of s (at most n of them); pos lies within s.
std::string_view Part(std::string_view s, std::size_t pos, std::size_t n = std::string_view::npos) {
  const std::size_t rest = s.size() - pos;
  return {s.data() + pos, n < rest ? n : rest};
}

int Fail(const char* format, ...) {
  std::fputs("tarno: ", stderr);
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
  std::fputs("\n", stderr);
  return kExitHostFailure;
}

void Print_Meaning(int32_t code) {
  if (code == 0)
    std::fputs("the analysis ended normally", stdout);
  else if (code == -300)
    std::fputs("the analysis ended normally with several kinds of warnings (see the report)", stdout);
  else if (code < 0)
    std::printf("the analysis ended normally with warning %d (see the report)", -code);
  else if (code == 99)
    std::fputs("the engine refused the guard number; nothing was run", stdout);
  else if (code >= 100 && code <= 199)
    std::printf("the analysis ended due to input error No. %d", code - 100);
  else if (code >= 200 && code <= 299)
    std::printf("the analysis ended due to runtime error No. %d", code - 200);
  else if (code == 999)
    std::fputs("the analysis ended due to an internal error of the soil-property interpolation", stdout);
  else
    std::fputs("unknown return code", stdout);
}

int Exit_Status(int32_t code) {
  if (code <= 0) return 0;
  if (code == 99) return 3;
  if (code >= 100 && code <= 199) return 1;
  return 2;
}

// The path made absolute against the current directory, as written (nothing resolved).
bool Absolute(std::string_view given, PathText& path) {
  path.Clear();
  if (given.empty()) return false;
  if (given[0] != '/') {
    char here[PATH_MAX];
    if (getcwd(here, sizeof here) == nullptr) return false;
    path.Append(here);
    path.Join(given);
  } else {
    path.Append(given);
  }
  return !path.overflow();
}

// The path without the extension of its last name: the directory part without its
// trailing separators, then the name up to its last dot (a leading dot, "." and ".."
// are no extension).
PathText Stem_Base(const PathText& path) {
  const std::string_view p = path.view();
  const std::size_t slash = p.rfind('/');
  std::string_view name = slash == std::string_view::npos ? p : Part(p, slash + 1);
  std::string_view parent = slash == std::string_view::npos ? std::string_view() : Part(p, 0, slash + 1);
  while (parent.size() > 1 && parent.back() == '/') parent.remove_suffix(1);
  if (name != "." && name != "..") {
    const std::size_t dot = name.rfind('.');
    if (dot != std::string_view::npos && dot > 0) name = Part(name, 0, dot);
  }
  PathText base(parent);
  if (parent.empty()) return base.Append(name);
  return parent.back() == '/' ? base.Append(name) : base.Join(name);
}

bool Exists(const char* path, struct stat* st = nullptr) {
  struct stat s;
  return stat(path, st != nullptr ? st : &s) == 0;
}

// The path with every link of its longest existing beginning resolved and the rest
// normalised by its names alone ("." dropped, "name/.." removed); false when the
// existing beginning cannot be resolved.
bool Weakly_Canonical(const PathText& path, PathText& result) {
  const std::string_view p = path.view();
  // The longest beginning, ending before a separator, that exists.
  std::size_t existing = 0;
  for (std::size_t end = 1; end <= p.size(); ++end) {
    if (end < p.size() && p[end] != '/') continue;
    PathText prefix(Part(p, 0, end));
    if (!Exists(prefix.c_str())) break;
    existing = end;
  }
  result.Clear();
  if (existing > 0) {
    char resolved[PATH_MAX];
    if (realpath(PathText(Part(p, 0, existing)).c_str(), resolved) == nullptr) return false;
    result.Append(resolved);
  }
  // The remaining names, normalised against what is there.
  std::string_view rest = Part(p, existing);
  const bool trailing_separator = !rest.empty() && rest.back() == '/';
  while (!rest.empty()) {
    while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
    const std::size_t next = rest.find('/');
    const std::string_view name = Part(rest, 0, next);
    rest = next == std::string_view::npos ? std::string_view() : Part(rest, next);
    if (name.empty() || name == ".") continue;
    if (name == "..") {
      const std::string_view r = result.view();
      const std::size_t cut = r.rfind('/');
      const std::string_view last = cut == std::string_view::npos ? r : Part(r, cut + 1);
      if (!last.empty() && last != "..") {
        result.Resize(cut == 0 ? 1 : cut == std::string_view::npos ? 0 : cut);
        continue;
      }
      if (r == "/") continue;  // nothing above the root
    }
    if (result.size() == 0 && p[0] != '/')
      result.Append(name);
    else
      result.Join(name);
  }
  if (trailing_separator && result.size() > 0 && result.view().back() != '/') result.Append("/");
  return !result.overflow();
}

// Two names of one file: the same resolved path, or one existing file (device and inode).
bool Same_File(const PathText& a, const PathText& b, const PathText& resolved_a, bool ok_a,
               const PathText& resolved_b, bool ok_b) {
  if (ok_a && ok_b && resolved_a == resolved_b) return true;
  struct stat sa, sb;
  return Exists(a.c_str(), &sa) && Exists(b.c_str(), &sb) && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// Why the input file cannot be read, or nullptr when it can. Only a regular file is read:
// the open of a pipe would wait for a program to write it, and a read from it would take
// what the engine must read.
const char* Input_Problem(const PathText& input) {
  struct stat st;
  if (!Exists(input.c_str(), &st)) return "it does not exist";
  if (S_ISDIR(st.st_mode)) return "it is a directory";
  if (!S_ISREG(st.st_mode)) return "it is not a regular file but a pipe, a device or a socket";
  std::FILE* in = std::fopen(input.c_str(), "rb");
  if (in == nullptr) return "it cannot be opened for reading";
  std::getc(in);
  const bool bad = std::ferror(in) != 0;
  std::fclose(in);
  return bad ? "it cannot be read" : nullptr;
}

// When an output file was last written; false when there is no such regular file.
bool Written_At(const PathText& file, timespec& time) {
  struct stat st;
  if (!Exists(file.c_str(), &st) || !S_ISREG(st.st_mode)) return false;
  time = st.st_mtim;
  return true;
}

bool Same_Time(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }
bool Not_Before(const timespec& a, const timespec& b) {
  return a.tv_sec > b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec >= b.tv_nsec);
}

// True when another open of the regular file holds the lock that a run takes on its
// output files: the file is another run's, whatever this run did to it, and it holds
// nothing of this run once that run has emptied it.
bool Held_By_Another_Run(const PathText& file) {
#ifdef F_OFD_GETLK
  struct stat st;
  if (!Exists(file.c_str(), &st) || !S_ISREG(st.st_mode)) return false;
  const int fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  const bool held = fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
  close(fd);
  return held;
#else
  (void)file;
  return false;
#endif
}

// True when NAMES.DAT cannot carry the name as it is: a line there loses its trailing
// blanks and one trailing carriage return, and a line break would split it in two.
bool Name_Lost_In_List(std::string_view name) {
  return !name.empty() && (name.back() == ' ' || name.back() == '\r' || name.find('\n') != std::string_view::npos);
}

// The private directory and its two files, for the signal handler, which may use
// nothing that the program is building or changing: their names are set before the
// handler can run, and work_made says whether the directory may exist.
struct WorkFiles {
  char dir[PathText::kCapacity + 1] = {};
  char names[PathText::kCapacity + 32] = {};
  char list[PathText::kCapacity + 32] = {};
};
WorkFiles g_Work;
volatile sig_atomic_t g_Work_Made = 0;

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

void Remove_Work_Files() {
  unlink(g_Work.names);
  unlink(g_Work.list);
  rmdir(g_Work.dir);
}

// Removes the private directory and ends the program as the signal would have.
extern "C" void End_On_Signal(int signal_number) {
  if (g_Work_Made) Remove_Work_Files();
  g_Work_Made = 0;
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal_number, &fallback, nullptr);
  sigset_t unblock;
  sigemptyset(&unblock);
  sigaddset(&unblock, signal_number);
  sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
  raise(signal_number);
}

// The ending signals blocked (true) or let through again (false): the private directory
// is made and removed with them blocked, so that the handler never meets it half made.
void Block_Ending_Signals(bool block) {
  sigset_t set;
  sigemptyset(&set);
  for (const int s : kEndingSignals) sigaddset(&set, s);
  sigprocmask(block ? SIG_BLOCK : SIG_UNBLOCK, &set, nullptr);
}

// The host's signals. A write to a pipe whose reader has gone and a write beyond the
// file-size limit fail with an error that the engine names (runtime error 7), instead of
// ending the program without a word; an interruption, a termination or a hang-up removes
// the private directory first. A signal that the caller had ignored stays ignored.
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

// The directory for temporary files: the first of TMPDIR, TMP, TEMP and TEMPDIR that is
// set, else /tmp; false when it is no directory.
bool Temporary_Directory(PathText& dir) {
  const char* chosen = "/tmp";
  for (const char* variable : {"TMPDIR", "TMP", "TEMP", "TEMPDIR"})
    if (const char* value = std::getenv(variable); value != nullptr) {
      chosen = value;
      break;
    }
  dir = PathText(chosen);
  struct stat st;
  return !dir.overflow() && Exists(chosen, &st) && S_ISDIR(st.st_mode);
}

// Removes the private directory and the two files in it.
void Remove_Work_Directory() {
  Block_Ending_Signals(true);
  if (g_Work_Made) Remove_Work_Files();
  g_Work_Made = 0;
  Block_Ending_Signals(false);
}

// The name of moment-curvature report k beside the input: the base, ".mc", k in decimal
// and ".txt", copied into out (room for the base and 11 characters more) rather than put
// through a formatted print (the list holds 2000); its length.
std::size_t Put_Curve_Report_Name(char* out, std::string_view base, int k) {
  char digits[12];
  std::size_t first = sizeof digits;
  for (int rest = k; rest > 0; rest /= 10) digits[--first] = static_cast<char>('0' + rest % 10);
  char* end = out;
  std::memcpy(end, base.data(), base.size());
  end += base.size();
  std::memcpy(end, ".mc", 3);
  end += 3;
  std::memcpy(end, digits + first, sizeof digits - first);
  end += sizeof digits - first;
  std::memcpy(end, ".txt", 4);
  return static_cast<std::size_t>(end + 4 - out);
}

PathText Curve_Report_Name(const PathText& base, int k) {
  char name[PathText::kCapacity + 12];
  return PathText(std::string_view(name, Put_Curve_Report_Name(name, base.view(), k)));
}

// NAMES.DAT with the four run files, and the list of the 2000 moment-curvature report
// names, built in memory and written at once; a name longer than the engine takes is left
// blank.
bool Write_File_Lists(const PathText& work, const PathText (&paths)[4], const PathText& base) {
  std::FILE* names = std::fopen(PathText(work.view()).Join("NAMES.DAT").c_str(), "w");
  if (names == nullptr) return false;
  bool ok = true;
  for (const PathText& p : paths) ok = std::fprintf(names, "%s\n", p.c_str()) >= 0 && ok;
  ok = std::fclose(names) == 0 && ok;
  std::FILE* mc = std::fopen(PathText(work.view()).Join("M_vs_EI_report_names.txt").c_str(), "w");
  if (mc == nullptr) return false;
  // The list goes to the file in one write, not through the stream's small buffer.
  std::setvbuf(mc, nullptr, _IONBF, 0);
  // Each line: the base and at most 11 characters more, or nothing when that is too long.
  const std::size_t longest = base.size() + 11 < kMaxNameLength ? base.size() + 11 : kMaxNameLength;
  const std::size_t capacity = static_cast<std::size_t>(kMomentCurvatureNames) * (longest + 1);
  char* const list = static_cast<char*>(std::malloc(capacity));
  if (list == nullptr) {
    std::fclose(mc);
    return false;
  }
  std::size_t size = 0;
  char name[PathText::kCapacity + 12];
  for (int k = 1; k <= kMomentCurvatureNames; ++k) {
    const std::size_t n = Put_Curve_Report_Name(name, base.view(), k);
    if (n <= kMaxNameLength) {
      std::memcpy(list + size, name, n);
      size += n;
    }
    list[size++] = '\n';
  }
  ok = std::fwrite(list, 1, size, mc) == size && ok;
  std::free(list);
  return std::fclose(mc) == 0 && ok;
}

// An output file of the run: whether it was there before the call and when it was last
// written then, so that afterwards only what this run wrote is shown. A file whose time
// has not changed still counts when it was written after the call began (a file system
// keeps its times in ticks).
struct OutputFile {
  bool existed = false;
  timespec before = {};

  void Note_Before(const PathText& path) { existed = Written_At(path, before); }
  bool Written_By_Run(const PathText& path, const timespec& call_start) const {
    timespec after;
    return Written_At(path, after) && (!existed || !Same_Time(after, before) || Not_Before(after, call_start)) &&
           !Held_By_Another_Run(path);
  }
};

// The number k of a moment-curvature report of the list (the stem, ".mc", k in decimal
// without leading zeros, ".txt"), or 0 for any other file name.
int Curve_Report_Number(std::string_view name, std::string_view stem) {
  if (name.size() < stem.size() + 8 || name.substr(0, stem.size()) != stem) return 0;
  const std::string_view rest = name.substr(stem.size());
  if (rest.substr(0, 3) != ".mc" || rest.substr(rest.size() - 4) != ".txt") return 0;
  const std::string_view digits = rest.substr(3, rest.size() - 7);
  if (digits.size() > 4 || digits[0] == '0') return 0;
  int k = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return 0;
    k = 10 * k + (c - '0');
  }
  return k <= kMomentCurvatureNames ? k : 0;
}

// Calls visit(k, path) for each moment-curvature report of the list that the input's
// directory holds: one reading of the directory, rather than a look at each of the 2000
// names, most of which no run writes.
template <class Visit>
void Each_Curve_Report(const PathText& base, Visit visit) {
  const std::string_view path = base.view();
  const std::size_t slash = path.rfind('/');
  const PathText dir(slash == 0 ? std::string_view("/") : path.substr(0, slash));
  DIR* listing = opendir(dir.c_str());
  if (listing == nullptr) return;
  while (const dirent* entry = readdir(listing))
    if (const int k = Curve_Report_Number(entry->d_name, path.substr(slash + 1)); k > 0)
      visit(k, Curve_Report_Name(base, k));
  closedir(listing);
}

// The moment-curvature reports that the list names, as they were before the call.
OutputFile g_Curve_Reports[kMomentCurvatureNames + 1];

void Note_Curve_Reports(const PathText& base) {
  Each_Curve_Report(base, [](int k, const PathText& name) { g_Curve_Reports[k].Note_Before(name); });
}

// Prints the moment-curvature reports that the run wrote: their count, and the first and
// the last name when there are more than one.
void Print_Curve_Reports(const PathText& base, const timespec& call_start) {
  int count = 0, first = kMomentCurvatureNames + 1, last = 0;
  Each_Curve_Report(base, [&](int k, const PathText& name) {
    if (!g_Curve_Reports[k].Written_By_Run(name, call_start)) return;
    ++count;
    if (k < first) first = k;
    if (k > last) last = k;
  });
  if (count == 0) return;
  if (count == 1) {
    std::printf("Moment-curvature report: %s\n", Curve_Report_Name(base, first).c_str());
    return;
  }
  std::printf("Moment-curvature reports: %d files, %s %s %s\n", count, Curve_Report_Name(base, first).c_str(),
              count == 2 ? "and" : "to", Curve_Report_Name(base, last).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  Set_Up_Signals();
  std::string_view input, report, plot, messages;
  bool comma = false;
  for (int k = 1; k < argc; ++k) {
    const std::string_view a = argv[k];
    if (a == "--help" || a == "-h") {
      Print_Usage(stdout);
      return 0;
    }
    if (a == "--comma") {
      comma = true;
    } else if (a == "--report" || a == "--plot" || a == "--messages") {
      if (k + 1 >= argc) {
        Print_Usage(stderr);
        return Fail("%s needs a file name", argv[k]);
      }
      (a == "--report" ? report : a == "--plot" ? plot : messages) = argv[++k];
    } else if (!a.empty() && a[0] == '-') {
      Print_Usage(stderr);
      return Fail("unknown option %s", argv[k]);
    } else if (input.empty()) {
      input = a;
    } else {
      Print_Usage(stderr);
      return Fail("only one input file can be given");
    }
  }
  if (input.empty()) {
    Print_Usage(stderr);
    return kExitHostFailure;
  }

  PathText paths[4];
  if (!Absolute(input, paths[0])) return Fail("cannot resolve %.*s", static_cast<int>(input.size()), input.data());
  const PathText base = Stem_Base(paths[0]);
  const std::string_view given[4] = {{}, report, plot, messages};
  static constexpr const char* kSuffixes[4] = {"", ".report.txt", ".plot.txt", ".messages.txt"};
  for (int k = 1; k < 4; ++k) {
    if (given[k].empty()) {
      paths[k] = base;
      paths[k].Append(kSuffixes[k]);
    } else if (!Absolute(given[k], paths[k])) {
      return Fail("cannot resolve an output file name");
    }
    if (paths[k].overflow()) return Fail("cannot resolve an output file name");
  }
  for (const PathText& p : paths) {
    if (p.size() > kMaxNameLength) return Fail("the path %s is longer than 256 characters", p.c_str());
    if (Name_Lost_In_List(p.view()))
      return Fail("the file name \"%s\" ends in a blank or holds a line break, which the engine cannot take", p.c_str());
  }
  PathText resolved[4];
  bool resolved_ok[4];
  for (int k = 0; k < 4; ++k) resolved_ok[k] = Weakly_Canonical(paths[k], resolved[k]);
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j)
      if (Same_File(paths[i], paths[j], resolved[i], resolved_ok[i], resolved[j], resolved_ok[j]))
        return Fail("two of the run files are the same file: %s", paths[i].c_str());
  if (const char* problem = Input_Problem(paths[0]); problem != nullptr)
    return Fail("cannot read the input file %s: %s", paths[0].c_str(), problem);

  // A private directory for NAMES.DAT and the list of moment-curvature report names.
  PathText work;
  if (!Temporary_Directory(work) || work.Join("tarno-XXXXXX").overflow())
    return Fail("cannot create a temporary directory");
  std::memcpy(g_Work.dir, work.c_str(), work.size() + 1);
  Block_Ending_Signals(true);
  const bool made = mkdtemp(g_Work.dir) != nullptr;
  work = PathText(g_Work.dir);
  const PathText names_file = PathText(work.view()).Join("NAMES.DAT");
  const PathText list_file = PathText(work.view()).Join("M_vs_EI_report_names.txt");
  std::memcpy(g_Work.names, names_file.c_str(), names_file.size() + 1);
  std::memcpy(g_Work.list, list_file.c_str(), list_file.size() + 1);
  g_Work_Made = made;
  Block_Ending_Signals(false);
  if (!made) return Fail("cannot create a temporary directory");
  if (names_file.overflow() || list_file.overflow()) {
    Remove_Work_Directory();
    return Fail("cannot create a temporary directory");
  }
  if (!Write_File_Lists(work, paths, base)) {
    Remove_Work_Directory();
    return Fail("cannot write the file list in %s", work.c_str());
  }
  char here[PATH_MAX];
  if (getcwd(here, sizeof here) == nullptr || chdir(work.c_str()) != 0) {
    Remove_Work_Directory();
    return Fail("cannot change to %s", work.c_str());
  }
  OutputFile outputs[4];
  for (int k = 1; k < 4; ++k) outputs[k].Note_Before(paths[k]);
  Note_Curve_Reports(base);
  timespec call_start{};
  clock_gettime(CLOCK_REALTIME, &call_start);
  const int32_t code = TarnoRun(TARNO_GUARD, comma ? TARNO_DECIMAL_COMMA : 1);
  if (chdir(here) != 0) std::fprintf(stderr, "tarno: cannot return to %s\n", here);
  Remove_Work_Directory();

  // Only the outputs that this run has created or written are shown: a file that the
  // engine never opened, that is no regular file, or that another run holds now, holds
  // nothing of this run.
  std::printf("Return code %d: ", code);
  Print_Meaning(code);
  std::fputs(".\n", stdout);
  static constexpr const char* kLabels[4] = {"", "Report:       ", "Plot data:    ", "Run messages: "};
  for (int k = 1; k < 4; ++k)
    if (outputs[k].Written_By_Run(paths[k], call_start)) std::printf("%s%s\n", kLabels[k], paths[k].c_str());
  Print_Curve_Reports(base, call_start);
  return Exit_Status(code);
}
