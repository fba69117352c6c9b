/*
 * Turns the system's error number for a file that could not be used into a sentence of cause and a
 * sentence of advice, in the run's own words. Found_At looks at what the path leads to, through
 * stat and lstat, for the numbers that several causes share, and a FileFaultCause carries that
 * finding beside the number. Row_Of picks the first matching row of an ordered table, falling back
 * to a row that names the bare number. File_Fault_Cause takes the row's sentence for one file or
 * several; File_Fault_Advice and Held_File_Advice join the row's lead to a sentence naming another
 * file at the NamePlace, wrapped at kErrorTextWidth.
 */
#include "core/file_faults.h"

#include <sys/stat.h>

#include <cerrno>

namespace tarno {

FileFound Found_At(const char* path, int system_error) {
  const std::string name = path;
  struct stat st {};
  // ENXIO comes alike for a pipe without a reader, a socket and a device that is not there; the
  // file type from stat tells them apart, and a name that stat cannot reach stays Unknown.
  if (system_error == ENXIO) {
    if (::stat(path, &st) != 0) return FileFound::Unknown;
    if (S_ISFIFO(st.st_mode)) return FileFound::Pipe;
    if (S_ISSOCK(st.st_mode)) return FileFound::Socket;
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return FileFound::Device;
  } else if (system_error == EISDIR && !name.empty() && name.back() == '/') {
    // Trailing slashes are cut ("out/" becomes "out"), and a name of slashes alone stays Unknown;
    // when the cut name is missing or is no directory, the error is laid to the separator.
    const std::size_t end = name.find_last_not_of('/');
    if (end != std::string::npos && (::stat(name.substr(0, end + 1).c_str(), &st) != 0 || !S_ISDIR(st.st_mode)))
      return FileFound::Trailing_Separator;
  } else if (system_error == ENOENT && ::lstat(path, &st) != 0) {  // not a link that leads nowhere
    // The directory is the part before the last slash: "out/r.txt" gives "out", "r.txt" gives "."
    // and "/r.txt" gives "/". When it exists as a directory, a missing directory is not why the
    // open failed, so the name is Uncreatable.
    const std::size_t slash = name.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : name.substr(0, slash);
    if (::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return FileFound::Uncreatable;
  }
  return FileFound::Unknown;
}

namespace {

// Which use of a file a row of the table serves.
enum class Uses { Any, Read, Write };

// One cause of the table: the system's error numbers that give it (0 for any), what the
// name led to (Unknown for anything) and the use, its sentence for one file and for
// several, and its advice. The advice is its lead and then, when other is set, the
// sentence that names other in the file's place (Other_Name); a lead that asks to
// correct the name is left out for a moment-curvature report beside tarno's input, whose
// name the user never gave.
struct FaultRow {
  // A row whose errors[0] is 0 matches any number; errors[1] is 0 where a row has one number only.
  int errors[2];
  // Unknown matches any finding, so a Pipe finding with ENXIO passes the Socket and Device rows
  // and reaches the ENXIO row of Unknown.
  FileFound found;
  Uses uses;
  const char* one;
  const char* several;
  const char* lead;
  // nullptr: the lead is the whole advice and names no other file.
  const char* other;
  bool lead_corrects_the_name = false;
};

// These leads end in ", or " so that the lower-case sentence of Other_Name continues them.
constexpr const char* kCorrectTheName = "Correct the name of the file, or ";
constexpr const char* kCreateTheDirectory = "Create the directory, or ";
constexpr const char* kCheckTheFile = "Check the file and the device that holds it, or ";

// The rows in the order they are tried: a row that names what the file was comes before
// the row of its error number alone.
constexpr FaultRow kFaultRows[] = {
    {{ENXIO}, FileFound::Socket, Uses::Any, "It is a socket, which cannot be opened as a file.",
     "They are sockets, which cannot be opened as files.", "", "a regular file, a pipe or a device, not a socket"},
    {{ENXIO}, FileFound::Device, Uses::Any, "It is a device that is not there, such as /dev/tty without a terminal.",
     "They are devices that are not there, such as /dev/tty without a terminal.",
     "Start the run where the device is there (from a terminal for /dev/tty), or ", "a regular file"},
    {{0}, FileFound::Closed_Descriptor, Uses::Read, "It names a descriptor that is not open.",
     "They name descriptors that are not open.", "Open the descriptor for reading before the run, or ", "a file"},
    {{0}, FileFound::Closed_Descriptor, Uses::Write, "It names a descriptor that is not open.",
     "They name descriptors that are not open.", "Open the descriptor for writing before the run, or ", "a file"},
    {{EISDIR}, FileFound::Trailing_Separator, Uses::Any, "Its name ends in a separator (/), but it is no directory.",
     "Their names end in a separator (/), but they are no directories.", "",
     "the file without the separator at the end of its name"},
    {{ENOENT}, FileFound::Uncreatable, Uses::Write, "It does not exist and cannot be created in its directory.",
     "They do not exist and cannot be created in their directories.", kCorrectTheName,
     "a file in a directory where files can be created", true},
    {{ENOENT}, FileFound::Unknown, Uses::Read, "It does not exist.", "They do not exist.", kCorrectTheName,
     "a file that exists", true},
    {{ENOENT}, FileFound::Unknown, Uses::Write, "The directory that should hold it does not exist.",
     "The directory that should hold them does not exist.", kCreateTheDirectory, "a file in a directory that exists"},
    {{ENOTDIR}, FileFound::Unknown, Uses::Read, "A name on its path is not a directory.",
     "A name on their paths is not a directory.", kCorrectTheName, "a file that exists", true},
    {{ENOTDIR}, FileFound::Unknown, Uses::Write, "A name on its path is not a directory.",
     "A name on their paths is not a directory.", kCreateTheDirectory, "a file in a directory that exists"},
    {{EACCES, EPERM}, FileFound::Unknown, Uses::Read, "Permission to read it is denied.",
     "Permission to read them is denied.", "Allow the file to be read, or ", "a file that can be read"},
    {{EACCES, EPERM}, FileFound::Unknown, Uses::Write,
     "Permission to write it, or to create it in its directory, is denied.",
     "Permission to write them, or to create them in their directories, is denied.",
     "Allow the file to be written, or ", "a file in a directory that can be written"},
    {{EROFS}, FileFound::Unknown, Uses::Any, "It is on a file system that can only be read.",
     "They are on a file system that can only be read.", "", "a file on a file system that can be written"},
    {{EISDIR}, FileFound::Unknown, Uses::Any, "It is a directory.", "They are directories.", "",
     "a file, not a directory"},
    {{ENXIO}, FileFound::Unknown, Uses::Any, "It is a pipe that no program is reading.",
     "They are pipes that no program is reading.", "Start the program that reads the pipe before the run, or ",
     "a regular file"},
    {{ESPIPE}, FileFound::Unknown, Uses::Any, "It is not a regular file but a pipe, a device or a socket.",
     "They are not regular files but pipes, devices or sockets.", "", "an input data file that is a regular file"},
    {{ENOSPC}, FileFound::Unknown, Uses::Any, "No space is left on the device that holds it.",
     "No space is left on the device that holds them.", "Make room on the device that holds the file, or ",
     "a file on a device that can take it"},
    {{EDQUOT}, FileFound::Unknown, Uses::Any, "The disk quota of the device that holds it is used up.",
     "The disk quota of the device that holds them is used up.", "Make room on the device that holds the file, or ",
     "a file on a device that can take it"},
    {{EFBIG}, FileFound::Unknown, Uses::Any,
     "It has reached the limit on the size of the files that the run may write.",
     "They have reached the limit on the size of the files that the run may write.",
     "Raise the file-size limit under which the run is started (ulimit -f).", nullptr},
    {{EPIPE}, FileFound::Unknown, Uses::Any, "It is a pipe whose reading program has stopped reading.",
     "They are pipes whose reading programs have stopped reading.",
     "Let the program that reads the pipe read until the run has ended, or ", "a regular file"},
    {{EBADF}, FileFound::Unknown, Uses::Read, "It leads to a descriptor that is not open for reading.",
     "They lead to descriptors that are not open for reading.", "Open the descriptor for reading, or ", "a file"},
    {{EBADF}, FileFound::Unknown, Uses::Write, "It leads to a descriptor that is not open for writing.",
     "They lead to descriptors that are not open for writing.", "Open the descriptor for writing, or ", "a file"},
    {{ENAMETOOLONG}, FileFound::Unknown, Uses::Any, "Its path is too long for the system.",
     "Their paths are too long for the system.", "", "the file by a shorter path, without links"},
    {{ELOOP}, FileFound::Unknown, Uses::Any, "Its path leads through too many symbolic links.",
     "Their paths lead through too many symbolic links.", "", "the file by a shorter path, without links"},
    {{EMFILE, ENFILE}, FileFound::Unknown, Uses::Any, "The system can open no more files.",
     "The system can open no more files.", "Close other files of the process, or raise its limit on open files.",
     nullptr},
    {{EIO}, FileFound::Unknown, Uses::Any, "The device that holds it reported an input or output error.",
     "The device that holds them reported an input or output error.", kCheckTheFile, "another file"},
    {{ETXTBSY}, FileFound::Unknown, Uses::Any, "It is a program that is being run.",
     "They are programs that are being run.", kCheckTheFile, "another file"},
};

// Any other error number: its sentence names the number.
constexpr FaultRow kOtherFault = {{0}, FileFound::Unknown, Uses::Any, nullptr, nullptr, kCheckTheFile, "another file"};

// A file that another run holds.
constexpr FaultRow kHeldFile = {{0},       FileFound::Unknown, Uses::Any, nullptr, nullptr,
                                "Wait until the other run has ended, or ", "files that no other run is writing"};

// The first row, in table order, whose number, finding and use all match; no match gives
// kOtherFault. EISDIR with Trailing_Separator stops at its own row before the plain "It is a
// directory." row, and an Uncreatable finding for reading passes its Write-only row and lands on
// "It does not exist."
const FaultRow& Row_Of(FileFaultCause cause, FileUse use) {
  // A row serves every use but the other one, that is, rows of Any and rows of this use.
  const Uses other_use = use == FileUse::Read ? Uses::Write : Uses::Read;
  for (const FaultRow& row : kFaultRows) {
    // A cause of number 0 with no finding matches no row, since the only rows of number 0 need
    // Closed_Descriptor.
    const bool error = row.errors[0] == 0 || row.errors[0] == cause.system_error ||
                       (row.errors[1] != 0 && row.errors[1] == cause.system_error);
    if (error && (row.found == FileFound::Unknown || row.found == cause.found) && row.uses != other_use) return row;
  }
  return kOtherFault;
}

// The sentence that names another file in place of the one that failed: "name in
// NAMES.DAT " and what to name there, or, for a moment-curvature report beside tarno's
// input, the move of the input, whatever the kind of file. first: the sentence starts
// with it.
std::string Other_Name(const NamePlace& place, std::string_view what, bool first) {
  if (place.beside_input)
    return std::string(first ? "Move" : "move") +
           " the input file to a folder where its moment-curvature reports can be written (tarno writes them beside "
           "the input)";
  // In_List("NAMES.DAT") with "a file, not a directory" gives "Name in NAMES.DAT a file, not a
  // directory"; Advice adds the full stop.
  return std::string(first ? "Name " : "name ") + place.where + " " + std::string(what);
}

std::string Advice(const FaultRow& row, const NamePlace& place) {
  // For a report beside the input, a lead that asks to correct the name is dropped, and Other_Name
  // then starts the sentence with a capital: ENOENT for reading gives only "Move the input file
  // ...".
  const std::string lead = row.lead_corrects_the_name && place.beside_input ? "" : row.lead;
  // Leads with no other name (EFBIG, EMFILE, ENFILE) are whole sentences with their own full stop.
  if (row.other == nullptr) return Wrap_Words(lead);
  // EISDIR named with --report: the empty lead makes "Name with --report a file, not a
  // directory.", wrapped at kErrorTextWidth.
  return Wrap_Words(lead + Other_Name(place, row.other, lead.empty()) + ".");
}

}  // namespace

std::string File_Fault_Cause(FileFaultCause cause, FileUse use, bool several) {
  const FaultRow& row = Row_Of(cause, use);
  // Of the rows Row_Of returns, only kOtherFault has no sentence; this text names the number and
  // is not wrapped.
  if (row.one == nullptr) return "The system gave error number " + std::to_string(cause.system_error) + ".";
  return Wrap_Words(several ? row.several : row.one);
}

NamePlace In_List(std::string_view list) { return {"in " + std::string(list), false}; }

std::string File_Fault_Advice(FileFaultCause cause, FileUse use, const NamePlace& place) {
  return Advice(Row_Of(cause, use), place);
}

// Row_Of never returns kHeldFile; for In_List("NAMES.DAT") this gives "Wait until the other run
// has ended, or name in NAMES.DAT files that no other run is writing."
std::string Held_File_Advice(const NamePlace& place) { return Advice(kHeldFile, place); }

}  // namespace tarno
