#include "host/file_lists.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace tarno::host {

namespace {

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

// Writes the whole text to a new file at path; false with errno set when it cannot.
bool Write_List(const char* path, const char* text, std::size_t size) {
  const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  while (size > 0) {
    const ssize_t n = write(fd, text, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      const int error = errno;
      close(fd);
      errno = error;
      return false;
    }
    text += n;
    size -= static_cast<std::size_t>(n);
  }
  return close(fd) == 0;
}

}  // namespace

bool Name_Lost_In_List(std::string_view name) {
  return !name.empty() && (name.back() == ' ' || name.back() == '\r' || name.find('\n') != std::string_view::npos);
}

PathBuffer Curve_Report_Name(const PathBuffer& base, int k) {
  char name[PathBuffer::kCapacity + 12];
  return PathBuffer(std::string_view(name, Put_Curve_Report_Name(name, base.view(), k)));
}

int Curve_Report_Number(std::string_view name, std::string_view stem) {
  if (name.size() < stem.size() + 8 || !name.starts_with(stem)) return 0;
  std::string_view digits = name;
  digits.remove_prefix(stem.size());
  if (!digits.starts_with(".mc") || !digits.ends_with(".txt")) return 0;
  digits.remove_prefix(3);
  digits.remove_suffix(4);
  if (digits.size() > 4 || digits[0] == '0') return 0;
  int k = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return 0;
    k = 10 * k + (c - '0');
  }
  return k <= kMomentCurvatureNames ? k : 0;
}

ListsWritten Write_File_Lists(const char* names_file, const char* curve_names_file, const PathBuffer (&paths)[4],
                              const PathBuffer& base) {
  // NAMES.DAT: four lines of at most kMaxNameLength characters each.
  char names[4 * (kMaxNameLength + 1)];
  std::size_t size = 0;
  for (const PathBuffer& p : paths) {
    const std::size_t n = p.size() <= kMaxNameLength ? p.size() : 0;
    std::memcpy(names + size, p.c_str(), n);
    size += n;
    names[size++] = '\n';
  }
  if (!Write_List(names_file, names, size)) return {false, "NAMES.DAT", errno};
  // Each line of the curve list: the base and at most 11 characters more, or nothing when
  // that is too long.
  const std::size_t longest = base.size() + 11 < kMaxNameLength ? base.size() + 11 : kMaxNameLength;
  const std::size_t capacity = static_cast<std::size_t>(kMomentCurvatureNames) * (longest + 1);
  char* const list = static_cast<char*>(std::malloc(capacity));
  if (list == nullptr) return {false, "M_vs_EI_report_names.txt", ENOMEM};
  size = 0;
  char name[PathBuffer::kCapacity + 12];
  for (int k = 1; k <= kMomentCurvatureNames; ++k) {
    const std::size_t n = Put_Curve_Report_Name(name, base.view(), k);
    if (n <= kMaxNameLength) {
      std::memcpy(list + size, name, n);
      size += n;
    }
    list[size++] = '\n';
  }
  const bool ok = Write_List(curve_names_file, list, size);
  const int error = errno;
  std::free(list);
  if (!ok) return {false, "M_vs_EI_report_names.txt", error};
  return {};
}

}  // namespace tarno::host
