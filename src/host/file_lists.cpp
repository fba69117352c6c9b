#include "host/file_lists.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/names_from_host.h"
#include "core/write_all.h"

namespace tarno::host {

namespace {

// Writes the whole text to a new file at path; false with errno set when it cannot.
bool Write_List(const char* path, const char* text, std::size_t size) {
  const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  if (Write_All(fd, text, size) < size) {
    const int error = errno;
    close(fd);
    errno = error;
    return false;
  }
  return close(fd) == 0;
}

}  // namespace

ListsWritten Write_File_Lists(const char* names_file, const char* curve_names_file, const RunFileNames& run) {
  // NAMES.DAT: four lines of at most kMaxFileNameLength characters each, and the line that
  // tells the engine that the names are the host's.
  char names[4 * (kMaxFileNameLength + 1) + sizeof kNamesFromHostLine];
  std::size_t size = 0;
  for (const PathBuffer& p : run.paths) {
    const std::size_t n = p.size() <= kMaxFileNameLength ? p.size() : 0;
    std::memcpy(names + size, p.c_str(), n);
    size += n;
    names[size++] = '\n';
  }
  std::memcpy(names + size, kNamesFromHostLine, sizeof kNamesFromHostLine - 1);
  size += sizeof kNamesFromHostLine - 1;
  names[size++] = '\n';
  if (!Write_List(names_file, names, size)) return {false, kNamesList, errno};
  // Each line of the curve list: a name no longer than the last one, or nothing when it
  // is too long.
  const PathBuffer& base = run.base;
  const std::size_t last = Curve_Report_Name(base, kMaxMvsEIReportNames).size();
  const std::size_t longest = last < kMaxFileNameLength ? last : kMaxFileNameLength;
  const std::size_t capacity = static_cast<std::size_t>(kMaxMvsEIReportNames) * (longest + 1);
  char* const list = static_cast<char*>(std::malloc(capacity));
  if (list == nullptr) return {false, kCurveNamesList, ENOMEM};
  size = 0;
  char name[PathBuffer::kCapacity + 12];
  for (int k = 1; k <= kMaxMvsEIReportNames; ++k) {
    const std::size_t n = Put_Curve_Report_Name(name, base.view(), k);
    if (n <= kMaxFileNameLength) {
      std::memcpy(list + size, name, n);
      size += n;
    }
    list[size++] = '\n';
  }
  const bool ok = Write_List(curve_names_file, list, size);
  const int error = errno;
  std::free(list);
  if (!ok) return {false, kCurveNamesList, error};
  return {};
}

}  // namespace tarno::host
