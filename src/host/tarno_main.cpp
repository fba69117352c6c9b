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

#include <unistd.h>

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

int Usage_Failure(const char* format = nullptr, const char* item = nullptr) {
  std::fputs(kUsage, stderr);
  return format == nullptr ? kExitHostFailure : Fail(format, item);
}

int Exit_Status(int32_t code) {
  if (code <= 0) return 0;
  if (code == 99) return 3;
  if (code >= 100 && code <= 199) return 1;
  return 2;
}

// Why the input file cannot be read, or nullptr when it can. Only a regular file named as
// itself is read: the open of a pipe would wait for a program to write it, a read from it
// would take what the engine must read, and a name of a descriptor (/dev/stdin, /dev/fd/N)
// gives no directory and stem for the outputs and the moment-curvature reports.
const char* Input_Problem(const PathBuffer& input) {
  if (Descriptor_Named(input.c_str()).state != DescriptorState::None)
    return "it is named through a descriptor of the process, beside which no output can be named; "
           "name the file itself";
  const FileIdentity file = Identify_Path(input.c_str());
  if (!file.exists) return "it does not exist";
  if (S_ISDIR(file.type)) return "it is a directory";
  if (!file.regular()) return "it is not a regular file but a pipe, a device or a socket";
  std::FILE* in = std::fopen(input.c_str(), "rb");
  if (in == nullptr) return "it cannot be opened for reading";
  std::getc(in);
  const bool bad = std::ferror(in) != 0;
  std::fclose(in);
  return bad ? "it cannot be read" : nullptr;
}

// The run's regular file (paths[k], or a moment-curvature report that exists) that the
// host's standard output or error is: its lines would be written into it, over or after
// what the run writes. A run file that is written through that stream itself
// (--report /dev/stdout) is no other name of it.
int Refuse_Standard_Stream_As_Run_File(const RunFileNames& names, const NamedFile (&named)[4]) {
  static constexpr const char* kStreams[3] = {"", "output", "error"};
  for (int k = 0; k < 4; ++k)
    if (!named[k].stream && named[k].identity.regular())
      if (const int fd = Standard_Stream_Of(named[k].identity); fd != 0)
        return Fail("the standard %s is the run's file %s; send it elsewhere", kStreams[fd], names.paths[k].c_str());
  int refused = 0;
  Each_Curve_Report(names.base, [&](int, const PathBuffer& name) {
    if (refused != 0) return;
    const FileIdentity file = Identify_Path(name.c_str());
    if (const int fd = file.regular() ? Standard_Stream_Of(file) : 0; fd != 0)
      refused = Fail("the standard %s is the run's file %s; send it elsewhere", kStreams[fd], name.c_str());
  });
  return refused;
}

// Makes the private directory, writes the two lists in it and calls the engine there,
// which sets code, with what the run's files were before it in before; false, with
// status set, after the host's failure has been said.
bool Run_In_Private_Directory(const RunFileNames& names, bool comma, int32_t& code, FilesBefore& before,
                              int& status) {
  const MadeDirectory made = Make_Private_Directory();
  if (!made.made) {
    status = made.parent.size() == 0
                 ? Fail("cannot make a private directory: the directory for temporary files cannot be made absolute")
                 : Fail("cannot make a private directory in %s: %s", made.parent.c_str(), std::strerror(made.error));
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
  char here[PATH_MAX];
  if (getcwd(here, sizeof here) == nullptr || chdir(Private_Directory()) != 0) {
    Remove_Private_Directory();
    status = Fail("cannot change to a private directory in %s", made.parent.c_str());
    return false;
  }
  before = Note_Files_Before_Call(names);
  code = TarnoRun(TARNO_GUARD, comma ? TARNO_DECIMAL_COMMA : 1);
  if (chdir(here) != 0) Fail("cannot return to %s", here);
  Remove_Private_Directory();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Open_Closed_Standard_Descriptors();
  Set_Up_Signals();
  std::string_view input, report, plot, messages;
  bool comma = false;
  for (int k = 1; k < argc; ++k) {
    const std::string_view a = argv[k];
    if (a == "--help" || a == "-h") {
      Say_Text(kUsage);
      return Deliver_Lines(0, false);
    }
    if (a == "--comma") {
      comma = true;
    } else if (a == "--report" || a == "--plot" || a == "--messages") {
      if (k + 1 >= argc) return Usage_Failure("%s needs a file name", argv[k]);
      (a == "--report" ? report : a == "--plot" ? plot : messages) = argv[++k];
    } else if (!a.empty() && a[0] == '-') {
      return Usage_Failure("unknown option %s", argv[k]);
    } else if (input.empty()) {
      input = a;
    } else {
      return Usage_Failure("only one input file can be given");
    }
  }
  if (input.empty()) return Usage_Failure();

  RunFileNames names;
  const std::string_view given[4] = {input, report, plot, messages};
  if (const NamesFormed formed = Form_Run_File_Names(given, names); !formed.ok)
    return formed.file == 0 ? Fail("cannot resolve %.*s", static_cast<int>(input.size()), input.data())
                            : Fail("cannot resolve an output file name");
  const PathBuffer (&paths)[4] = names.paths;
  for (const PathBuffer& p : paths) {
    if (p.size() > kMaxNameLength) return Fail("the path %s is longer than 256 characters", p.c_str());
    if (Name_Lost_In_List(p.view()))
      return Fail("the file name \"%s\" ends in a blank or holds a line break, which the engine cannot take", p.c_str());
  }
  // Two run files may be one file only when both are outputs written through streams of
  // their own (one device for two outputs); the input is never an output.
  NamedFile named[4];
  for (int k = 0; k < 4; ++k) Look_Up_Name(paths[k].c_str(), named[k]);
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j)
      if (i == 0 ? Same_File(named[i], named[j]) : Outputs_Clash(named[i], named[j]))
        return Fail("two of the run files are the same file: %s", paths[i].c_str());
  if (const char* problem = Input_Problem(paths[0]); problem != nullptr)
    return Fail("cannot read the input file %s: %s", paths[0].c_str(), problem);
  if (const int refused = Refuse_Standard_Stream_As_Run_File(names, named); refused != 0) return refused;

  // The host's lines go to standard error when a run file is written through standard
  // output.
  bool through_output = false;
  for (int k = 1; k < 4; ++k) through_output = through_output || Written_Through_Standard_Output(paths[k].c_str());
  int32_t code = 0;
  int status = 0;
  FilesBefore before;
  if (!Run_In_Private_Directory(names, comma, code, before, status)) return status;
  Say_Run_End(code, names, before);
  return Deliver_Lines(Exit_Status(code), through_output);
}
