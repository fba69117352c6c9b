// tarno: runs the engine once on an input file.
//
// The engine reads the names of its files from NAMES.DAT and M_vs_EI_report_names.txt in
// its current directory. This host writes both into a private temporary directory (so a
// user's own files of those names are never touched), with absolute paths and a line that
// tells the engine that the names are the host's (its errors then name the options and
// reach standard error), calls TarnoRun once from there and reports the return code.
//
// The host is built on the C library and the system calls alone: it loads no C++ runtime
// of its own (the engine carries what it uses), so that starting it costs little more than
// starting any small program. Its texts live in fixed buffers; a path that does not fit is
// refused like a path longer than the engine's 256 characters.

#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "core/descriptor_names.h"
#include "core/path_buffer.h"
#include "core/same_file.h"
#include "host/file_lists.h"
#include "host/host_output.h"
#include "host/private_directory.h"
#include "host/run_file_names.h"
#include "host/run_listing.h"
#include "tarno/tarno.h"

namespace {

using namespace tarno;
using namespace tarno::host;

constexpr const char* kUsage =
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
    "3 the engine refused the call, 4 the host itself could not run.\n";

// Says where the guides to the input file and to the output files are, and the examples:
// in the documentation folder installed with the host (found from the host's own place,
// as bin/ beside share/), or, for a host that is not installed, in the source tree it was
// built from.
void Say_Where_The_Guides_Are() {
  PathBuffer guides, examples;
  const auto holds_guides = [](const PathBuffer& folder) {
    return !folder.overflow() && access(PathBuffer(folder.view()).Join("input-file.md").c_str(), R_OK) == 0;
  };
  char self[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  const std::string_view doc_from_bin = TARNO_DOC_FROM_BIN;
  PathBuffer doc;
  if (doc_from_bin.starts_with('/')) {
    doc = PathBuffer(doc_from_bin);
  } else if (n > 0) {
    const std::string_view bin(self, static_cast<std::size_t>(n));
    doc = PathBuffer(Part(bin, 0, bin.rfind('/'))).Join(doc_from_bin);
  }
  char real[PATH_MAX];
  if (doc.size() > 0 && realpath(doc.c_str(), real) != nullptr && holds_guides(PathBuffer(std::string_view(real)))) {
    guides = PathBuffer(std::string_view(real));
    examples = PathBuffer(guides.view()).Join("examples");
  } else if (const PathBuffer source = PathBuffer(std::string_view(TARNO_SOURCE_DIR)).Join("docs");
             holds_guides(source)) {
    guides = source;
    examples = PathBuffer(std::string_view(TARNO_SOURCE_DIR)).Join("examples");
  } else {
    Say_Line("\nThe guides to the input file and to the files a run writes, and examples to start from,");
    Say_Line("are installed in %s under the installation prefix.", TARNO_INSTALL_DOCDIR);
    return;
  }
  Say_Line("\nThe guides to the input file and to the files a run writes, and examples to start from:");
  Say_Line("  %s/input-file.md", guides.c_str());
  Say_Line("  %s/output-files.md", guides.c_str());
  Say_Line("  %s/", examples.c_str());
}

// An array of int from malloc, freed with its owner, which may move it but not copy it:
// the host uses the C library's memory alone.
class IntArray {
 public:
  IntArray() = default;
  IntArray(const IntArray&) = delete;
  IntArray& operator=(const IntArray&) = delete;
  IntArray(IntArray&& other) noexcept : at_(other.at_) { other.at_ = nullptr; }
  ~IntArray() { std::free(at_); }
  // Room for count values; false when it cannot be had.
  bool Allocate(std::size_t count) {
    at_ = static_cast<int*>(std::malloc(sizeof(int) * count));
    return at_ != nullptr;
  }
  bool allocated() const { return at_ != nullptr; }
  int& operator[](int k) { return at_[k]; }
  int operator[](int k) const { return at_[k]; }

 private:
  int* at_ = nullptr;
};

// The command line as it was given: the names, the options, and the first fault found in
// it, which is said only once the streams that may take it are known (Refuse_Arguments).
struct CommandLine {
  // 0 the input, 1 the report, 2 the plot file, 3 the message file; an output not given
  // is empty.
  std::string_view given[4];
  bool input_given = false, comma = false, help = false;
  // The names given where the input stands after the first (the fault of a second
  // input), every one of them, however many a pattern such as *.inp gives: their run
  // files are looked for among the streams too. They are the arguments of the line at
  // the indices more_inputs[0] to more_inputs[more - 1], kept in an array of the
  // line's length (argv stays to the end of the program); unlisted when that array
  // could not be had, and then any stream may be one of their files.
  char** argv = nullptr;
  IntArray more_inputs;
  int more = 0;
  bool unlisted = false;
  // The first fault, a printf format and its item, and whether the usage goes before it:
  // failed is true for a fault, with fault nullptr for the usage alone.
  bool failed = false;
  bool usage = false;
  const char* fault = nullptr;
  const char* item = nullptr;
};

// Reads every argument, the names after a fault included: a refusal must know every
// file that the command line names for a run, whichever argument it stops at.
CommandLine Read_Command_Line(int argc, char** argv) {
  CommandLine line;
  line.argv = argv;
  // The first fault stands, and so does a --help before it.
  const auto fault = [&](bool usage, const char* format, const char* item = nullptr) {
    if (line.failed || line.help) return;
    line.failed = true;
    line.usage = usage;
    line.fault = format;
    line.item = item;
  };
  for (int k = 1; k < argc; ++k) {
    const std::string_view a = argv[k];
    if (a == "--help" || a == "-h") {
      line.help = line.help || !line.failed;
    } else if (a == "--comma") {
      line.comma = true;
    } else if (a == "--report" || a == "--plot" || a == "--messages") {
      if (k + 1 >= argc) {
        fault(true, "%s needs a file name", argv[k]);
      } else if (argv[k + 1][0] == '\0') {
        // An empty name (a script's variable that is not set) is no name: it must not
        // write over the default file.
        fault(false, "an empty file name was given for %s", argv[k]);
        ++k;
      } else {
        line.given[a == "--report" ? 1 : a == "--plot" ? 2 : 3] = argv[++k];
      }
    } else if (!a.empty() && a[0] == '-') {
      fault(true, "unknown option %s", argv[k]);
    } else if (!line.input_given) {
      line.given[0] = a;
      line.input_given = true;
    } else {
      if (!line.more_inputs.allocated() && !line.unlisted)
        line.unlisted = !line.more_inputs.Allocate(static_cast<std::size_t>(argc));
      if (line.more_inputs.allocated()) line.more_inputs[line.more++] = k;
      fault(true, "only one input file can be given");
    }
  }
  if (!line.input_given) fault(true, nullptr);
  return line;
}

int Exit_Status(int32_t code) {
  if (code <= 0) return 0;
  if (code == 99) return 3;
  if (code >= 100 && code <= 199) return 1;
  return 2;
}

// Refuses (the line said, kExitHostFailure) an input file that cannot be read, or gives
// 0. Only a regular file named as itself is read: the open of a pipe would wait for a
// program to write it, a read from it would take what the engine must read, and a name of
// a descriptor (/dev/stdin, /dev/fd/N) gives no directory and stem for the outputs and
// the moment-curvature reports.
int Refuse_Unreadable_Input(const PathBuffer& input) {
  // The problem, with the system's cause when error is set.
  const auto refuse = [&](const char* problem, int error = 0) {
    return error == 0 ? Fail("cannot read the input file %s: %s", input.c_str(), problem)
                      : Fail("cannot read the input file %s: %s: %s", input.c_str(), problem, std::strerror(error));
  };
  if (Descriptor_Named(input.c_str()).state != DescriptorState::None)
    return refuse("it is named through a descriptor of the process, beside which no output can be named; "
                  "name the file itself");
  const FileIdentity file = Identify_Path(input.c_str());
  if (!file.exists) return errno == ENOENT ? refuse("it does not exist") : refuse("it cannot be reached", errno);
  if (S_ISDIR(file.type)) return refuse("it is a directory");
  if (!file.regular()) return refuse("it is not a regular file but a pipe, a device or a socket");
  std::FILE* in = std::fopen(input.c_str(), "rb");
  if (in == nullptr) return refuse("it cannot be opened for reading", errno);
  std::getc(in);
  const int error = std::ferror(in) != 0 ? errno : 0;
  std::fclose(in);
  return error == 0 ? 0 : refuse("it cannot be read", error);
}

// True when the standard stream fd is, under any name, one of the run's regular files
// (one of the four, or a moment-curvature report that exists), which file then names:
// the host's lines would be written into it, over or after what the run writes. A run
// file that is written through that stream itself (--report /dev/stdout) is no other
// name of it.
bool Stream_Is_Run_File(int fd, const RunFileNames& names, const NamedFile (&named)[4], PathBuffer& file) {
  const FileIdentity stream = Identify_Descriptor(fd);
  if (!stream.regular()) return false;
  for (int k = 0; k < 4; ++k)
    if (!named[k].stream && Same_Identity(named[k].identity, stream)) {
      file = names.paths[k];
      return true;
    }
  bool found = false;
  Each_Curve_Report(names.base, [&](int, const PathBuffer& name) {
    if (found || !Same_Identity(Identify_Path(name.c_str()), stream)) return;
    file = name;
    found = true;
  });
  return found;
}

// True when the standard stream fd is, under any name, one of the regular files that the
// command line names for a run, which file then names: for each input given, its run
// files as the host forms them with the outputs given, and its moment-curvature reports;
// and each output given, also without an input that forms names.
bool Stream_Is_Named_Run_File(int fd, const CommandLine& line, PathBuffer& file) {
  // Not a regular file: no run file of any input.
  if (!Identify_Descriptor(fd).regular()) return false;
  if (line.unlisted) return true;
  for (int i = -1; i < line.more; ++i) {
    const std::string_view input = i < 0 ? line.given[0] : std::string_view(line.argv[line.more_inputs[i]]);
    if (input.empty()) continue;
    const std::string_view given[4] = {input, line.given[1], line.given[2], line.given[3]};
    RunFileNames names;
    if (!Form_Run_File_Names(given, names).ok) continue;
    NamedFile named[4];
    for (int k = 0; k < 4; ++k) Look_Up_Name(names.paths[k].c_str(), named[k]);
    if (Stream_Is_Run_File(fd, names, named, file)) return true;
  }
  const FileIdentity stream = Identify_Descriptor(fd);
  for (int k = 1; k < 4; ++k) {
    PathBuffer path;
    NamedFile named;
    if (line.given[k].empty() || !Absolute_Path(line.given[k], path)) continue;
    Look_Up_Name(path.c_str(), named);
    if (!named.stream && Same_Identity(named.identity, stream)) {
      file = path;
      return true;
    }
  }
  return false;
}

// Makes the private directory, writes the two lists in it and calls the engine there,
// which sets code, with what the run's files were before it in before, the number of its
// curves that got no moment-curvature report file and its list of the option lines it
// passed over, open (-1: none); false, with status set, after the host's failure has
// been said.
bool Run_In_Private_Directory(const RunFileNames& names, bool comma, int32_t& code, FilesBefore& before,
                              int& curves_without_file, int& lines_passed_over, int& status) {
  char here[PATH_MAX];
  if (getcwd(here, sizeof here) == nullptr) {
    status = Fail("cannot find the current directory: %s", std::strerror(errno));
    return false;
  }
  const MadeDirectory made = Make_Private_Directory();
  if (!made.made) {
    if (made.parent.size() > 0)
      status = Fail("cannot make a private directory in %s: %s", made.parent.c_str(), std::strerror(made.error));
    else if (made.error == ENAMETOOLONG)
      status = Fail("cannot make a private directory: the directory for temporary files cannot be made absolute: "
                    "its path is too long");
    else
      status = Fail("cannot make a private directory: the directory for temporary files cannot be made absolute: "
                    "cannot find the current directory: %s",
                    std::strerror(made.error));
    return false;
  }
  const ListsWritten lists = Write_File_Lists(Names_File(), Curve_Names_File(), names);
  if (!lists.ok) {
    // The directory is gone by the time this is read: the line names the one it was in.
    Remove_Private_Directory();
    status = Fail("cannot write %s in a private directory in %s: %s", lists.list, made.parent.c_str(),
                  std::strerror(lists.error));
    return false;
  }
  if (chdir(Private_Directory()) != 0) {
    const int error = errno;
    Remove_Private_Directory();
    status = Fail("cannot change to a private directory in %s: %s", made.parent.c_str(), std::strerror(error));
    return false;
  }
  before = Note_Files_Before_Call(names);
  code = TarnoRun(TARNO_GUARD, comma ? TARNO_DECIMAL_COMMA : 1);
  curves_without_file = Curves_Without_File(Unfiled_Curve_Count_File());
  lines_passed_over = Open_Lines_Passed_Over(Lines_Passed_Over_File());
  if (chdir(here) != 0) Fail("cannot return to %s: %s", here, std::strerror(errno));
  Remove_Private_Directory();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Open_Closed_Standard_Descriptors();
  Set_Up_Signals();
  const CommandLine line = Read_Command_Line(argc, argv);
  if (line.help) {
    Say_Text(kUsage);
    Say_Where_The_Guides_Are();
    return Deliver_Lines(0, false);
  }
  // A refusal goes to standard output when standard error is one of the run's files, so
  // that it neither joins that file nor goes unseen; when both are, to neither of them,
  // which it would change. So is every refusal, those of the arguments included: the
  // streams are looked at before any is said.
  PathBuffer stream_file[3];
  const bool stream_is_run_file[3] = {false, Stream_Is_Named_Run_File(STDOUT_FILENO, line, stream_file[1]),
                                      Stream_Is_Named_Run_File(STDERR_FILENO, line, stream_file[2])};
  if (stream_is_run_file[2])
    Say_Failures_On(stream_is_run_file[1] ? FailureStream::Neither : FailureStream::Standard_Output);
  if (line.failed) {
    if (line.usage) Say_Failure_Text(kUsage);
    return line.fault == nullptr ? kExitHostFailure : Fail(line.fault, line.item);
  }
  const std::string_view (&given)[4] = line.given;
  const bool comma = line.comma;
  if (given[0].empty()) return Fail("an empty file name was given for the input file");

  RunFileNames names;
  if (const NamesFormed formed = Form_Run_File_Names(given, names); !formed.ok) {
    if (formed.error != ENAMETOOLONG) return Fail("cannot find the current directory: %s", std::strerror(formed.error));
    const std::string_view name = given[formed.file].empty() ? given[0] : given[formed.file];
    return Fail("the path %.*s is longer than %zu characters", static_cast<int>(name.size()), name.data(),
                kMaxFileNameLength);
  }
  const PathBuffer (&paths)[4] = names.paths;
  NamedFile named[4];
  for (int k = 0; k < 4; ++k) Look_Up_Name(paths[k].c_str(), named[k]);

  for (const PathBuffer& p : paths) {
    if (p.size() > kMaxFileNameLength)
      return Fail("the path %s is longer than %zu characters", p.c_str(), kMaxFileNameLength);
    if (Name_Lost_In_List(p.view()))
      return Fail("the file name \"%s\" ends in a blank or holds a line break, which the engine cannot take", p.c_str());
  }
  // The moment-curvature reports are named beside the input, the last of the list with
  // the longest name: a name that the list cannot carry would leave its curve unwritten.
  // The refusal says what is long: the folder, when even an input of one character
  // before its extension would not do there, else the input's own name.
  if (const PathBuffer last = Curve_Report_Name(names.base, kMaxMvsEIReportNames); last.size() > kMaxFileNameLength) {
    // The reports' paths but for the stem, which needs a character at least.
    const std::size_t stem = names.base.size() - names.base.view().rfind('/') - 1;
    const std::size_t around = last.size() - stem;
    if (around + 1 > kMaxFileNameLength)
      return Fail("the moment-curvature reports beside the input would have paths longer than %zu characters, up to "
                  "%s; move the input to a folder with a shorter path than %s",
                  kMaxFileNameLength, last.c_str(), Folder_Of(names.base).c_str());
    return Fail("the moment-curvature reports beside the input would have paths longer than %zu characters, up to "
                "%s; the input's name is too long for its folder %s: give it a name of at most %zu characters "
                "before its extension",
                kMaxFileNameLength, last.c_str(), Folder_Of(names.base).c_str(), kMaxFileNameLength - around);
  }
  // Two run files may be one file only when both are outputs written through streams of
  // their own (one device for two outputs); the input is never an output.
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j)
      if (i == 0 ? Same_File(named[i], named[j]) : Outputs_Clash(named[i], named[j]))
        return Fail("two of the run files are the same file: %s", paths[i].c_str());
  if (const int refused = Refuse_Unreadable_Input(paths[0]); refused != 0) return refused;
  static constexpr const char* kStreams[3] = {"", "output", "error"};
  for (const int fd : {STDOUT_FILENO, STDERR_FILENO})
    if (stream_is_run_file[fd])
      return Fail("the standard %s is the run's file %s; send it elsewhere", kStreams[fd], stream_file[fd].c_str());

  // The host's lines go to standard error when a run file is written through standard
  // output.
  bool through_output = false;
  for (int k = 1; k < 4; ++k) through_output = through_output || Written_Through_Standard_Output(paths[k].c_str());
  int32_t code = 0;
  int status = 0;
  FilesBefore before;
  int curves_without_file = 0;
  int lines_passed_over = -1;
  if (!Run_In_Private_Directory(names, comma, code, before, curves_without_file, lines_passed_over, status))
    return status;
  Say_Run_End(code, names, before, curves_without_file);
  return Say_Lines_Passed_Over(lines_passed_over, Deliver_Lines(Exit_Status(code), through_output));
}
