#include "core/file_faults.h"

#include <sys/stat.h>

#include <cerrno>

namespace tarno {

std::string Wrap_Words(std::string_view text, std::size_t width) {
  std::string lines;
  std::size_t line_length = 0;
  while (!text.empty()) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    text.remove_prefix(start);
    const std::size_t end = text.find(' ');
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(word.size());
    if (line_length > 0 && line_length + 1 + word.size() > width) {
      lines += '\n';
      line_length = 0;
    } else if (line_length > 0) {
      lines += ' ';
      ++line_length;
    }
    lines += word;
    line_length += word.size();
  }
  return lines;
}

FileFound Found_At(const char* path, int system_error) {
  const std::string name = path;
  struct stat st {};
  if (system_error == ENXIO) {
    if (::stat(path, &st) != 0) return FileFound::Unknown;
    if (S_ISFIFO(st.st_mode)) return FileFound::Pipe;
    if (S_ISSOCK(st.st_mode)) return FileFound::Socket;
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return FileFound::Device;
  } else if (system_error == EISDIR && !name.empty() && name.back() == '/') {
    const std::size_t end = name.find_last_not_of('/');
    if (end != std::string::npos && (::stat(name.substr(0, end + 1).c_str(), &st) != 0 || !S_ISDIR(st.st_mode)))
      return FileFound::Trailing_Separator;
  } else if (system_error == ENOENT && ::lstat(path, &st) != 0) {  // not a link that leads nowhere
    const std::size_t slash = name.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : name.substr(0, slash);
    if (::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return FileFound::Uncreatable;
  }
  return FileFound::Unknown;
}

namespace {

// A cause's sentence for one file and for several.
struct CauseText {
  const char* one;
  const char* several;
};

CauseText Cause_Text(FileFaultCause cause, bool read) {
  if (cause.system_error == ENXIO && cause.found == FileFound::Socket)
    return {"It is a socket, which cannot be opened as a file.",
            "They are sockets, which cannot be opened as files."};
  if (cause.system_error == ENXIO && cause.found == FileFound::Device)
    return {"It is a device that is not there, such as /dev/tty without a terminal.",
            "They are devices that are not there, such as /dev/tty without a terminal."};
  if (cause.found == FileFound::Closed_Descriptor)
    return {"It names a descriptor that is not open.", "They name descriptors that are not open."};
  if (cause.system_error == EISDIR && cause.found == FileFound::Trailing_Separator)
    return {"Its name ends in a separator (/), but it is no directory.",
            "Their names end in a separator (/), but they are no directories."};
  if (cause.system_error == ENOENT && cause.found == FileFound::Uncreatable && !read)
    return {"It does not exist and cannot be created in its directory.",
            "They do not exist and cannot be created in their directories."};
  switch (cause.system_error) {
    case ENOENT:
      return read ? CauseText{"It does not exist.", "They do not exist."}
                  : CauseText{"The directory that should hold it does not exist.",
                              "The directory that should hold them does not exist."};
    case ENOTDIR:
      return {"A name on its path is not a directory.", "A name on their paths is not a directory."};
    case EACCES:
    case EPERM:
      return read ? CauseText{"Permission to read it is denied.", "Permission to read them is denied."}
                  : CauseText{"Permission to write it, or to create it in its directory, is denied.",
                              "Permission to write them, or to create them in their directories, is denied."};
    case EROFS:
      return {"It is on a file system that can only be read.", "They are on a file system that can only be read."};
    case EISDIR:
      return {"It is a directory.", "They are directories."};
    case ENXIO:
      return {"It is a pipe that no program is reading.", "They are pipes that no program is reading."};
    case ESPIPE:
      return {"It is not a regular file but a pipe, a device or a socket.",
              "They are not regular files but pipes, devices or sockets."};
    case ENOSPC:
      return {"No space is left on the device that holds it.", "No space is left on the device that holds them."};
    case EDQUOT:
      return {"The disk quota of the device that holds it is used up.",
              "The disk quota of the device that holds them is used up."};
    case EFBIG:
      return {"It has reached the limit on the size of the files that the run may write.",
              "They have reached the limit on the size of the files that the run may write."};
    case EPIPE:
      return {"It is a pipe whose reading program has stopped reading.",
              "They are pipes whose reading programs have stopped reading."};
    case EBADF:
      return read ? CauseText{"It leads to a descriptor that is not open for reading.",
                              "They lead to descriptors that are not open for reading."}
                  : CauseText{"It leads to a descriptor that is not open for writing.",
                              "They lead to descriptors that are not open for writing."};
    case ENAMETOOLONG:
      return {"Its path is too long for the system.", "Their paths are too long for the system."};
    case ELOOP:
      return {"Its path leads through too many symbolic links.", "Their paths lead through too many symbolic links."};
    case EMFILE:
    case ENFILE:
      return {"The system can open no more files.", "The system can open no more files."};
    case EIO:
      return {"The device that holds it reported an input or output error.",
              "The device that holds them reported an input or output error."};
    case ETXTBSY:
      return {"It is a program that is being run.", "They are programs that are being run."};
    default:
      return {nullptr, nullptr};
  }
}

// The part of the advice that names another file in place of the one that failed:
// "name in NAMES.DAT " and what to name there; for a moment-curvature report beside
// tarno's input, the move of the input, whatever the kind of file.
std::string Another(const NamePlace& place, std::string_view what) {
  if (place.beside_input)
    return "move the input file to a folder where its moment-curvature reports can be written (tarno writes "
           "them beside the input)";
  return "name " + place.where + " " + std::string(what);
}

// The same at the start of a sentence.
std::string Another_First(const NamePlace& place, std::string_view what) {
  std::string text = Another(place, what);
  text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

}  // namespace

std::string File_Fault_Cause(FileFaultCause cause, FileUse use, bool several) {
  const CauseText text = Cause_Text(cause, use == FileUse::Read);
  if (text.one == nullptr) return "The system gave error number " + std::to_string(cause.system_error) + ".";
  return several ? text.several : text.one;
}

NamePlace In_List(std::string_view list) { return {"in " + std::string(list), false}; }

std::string File_Fault_Advice(FileFaultCause cause, FileUse use, const NamePlace& place) {
  const bool read = use == FileUse::Read;
  if (cause.system_error == ENXIO && cause.found == FileFound::Socket)
    return Wrap_Words(Another_First(place, "a regular file, a pipe or a device, not a socket") + ".");
  if (cause.system_error == ENXIO && cause.found == FileFound::Device)
    return Wrap_Words("Start the run where the device is there (from a terminal for /dev/tty), or " +
                      Another(place, "a regular file") + ".");
  if (cause.found == FileFound::Closed_Descriptor)
    return Wrap_Words(std::string(read ? "Open the descriptor for reading" : "Open the descriptor for writing") +
                      " before the run, or " + Another(place, "a file") + ".");
  if (cause.system_error == EISDIR && cause.found == FileFound::Trailing_Separator)
    return Wrap_Words(Another_First(place, "the file without the separator at the end of its name") + ".");
  // A moment-curvature report beside tarno's input has no name of the user's to correct.
  if (cause.system_error == ENOENT && cause.found == FileFound::Uncreatable && !read) {
    if (place.beside_input) return Wrap_Words(Another_First(place, "") + ".");
    return Wrap_Words("Correct the name of the file, or " +
                      Another(place, "a file in a directory where files can be created") + ".");
  }
  switch (cause.system_error) {
    case ENOENT:
    case ENOTDIR:
      return Wrap_Words(read ? "Correct the name of the file, or " + Another(place, "a file that exists") + "."
                             : "Create the directory, or " + Another(place, "a file in a directory that exists") + ".");
    case EACCES:
    case EPERM:
      return Wrap_Words(read ? "Allow the file to be read, or " + Another(place, "a file that can be read") + "."
                             : "Allow the file to be written, or " +
                                   Another(place, "a file in a directory that can be written") + ".");
    case EROFS:
      return Wrap_Words(Another_First(place, "a file on a file system that can be written") + ".");
    case EISDIR:
      return Wrap_Words(Another_First(place, "a file, not a directory") + ".");
    case ENXIO:
      return Wrap_Words("Start the program that reads the pipe before the run, or " + Another(place, "a regular file") +
                        ".");
    case ESPIPE:
      return Wrap_Words(Another_First(place, "an input data file that is a regular file") + ".");
    case ENOSPC:
    case EDQUOT:
      return Wrap_Words("Make room on the device that holds the file, or " +
                        Another(place, "a file on a device that can take it") + ".");
    case EFBIG:
      return Wrap_Words("Raise the file-size limit under which the run is started (ulimit -f).");
    case EPIPE:
      return Wrap_Words("Let the program that reads the pipe read until the run has ended, or " +
                        Another(place, "a regular file") + ".");
    case EBADF:
      return Wrap_Words(std::string(read ? "Open the descriptor for reading" : "Open the descriptor for writing") +
                        ", or " + Another(place, "a file") + ".");
    case ENAMETOOLONG:
    case ELOOP:
      return Wrap_Words(Another_First(place, "the file by a shorter path, without links") + ".");
    case EMFILE:
    case ENFILE:
      return Wrap_Words("Close other files of the process, or raise its limit on open files.");
    default:
      return Wrap_Words("Check the file and the device that holds it, or " + Another(place, "another file") + ".");
  }
}

std::string Held_File_Advice(const NamePlace& place) {
  return Wrap_Words("Wait until the other run has ended, or " + Another(place, "files that no other run is writing") +
                    ".");
}

}  // namespace tarno
