/*
 * Turns the names given for a run into absolute paths and builds and parses the names of the
 * moment-curvature reports. Form_Run_File_Names makes the input absolute, takes its base from
 * Stem_Base, and fills each output left empty with base plus a default suffix.
 * Put_Curve_Report_Name writes base.mc<k>.txt, and Curve_Report_Number reads k back.
 */
#include "host/run_file_names.h"

#include <cerrno>
#include <cstring>

namespace tarno::host {

namespace {

// Indexed by run file; entry 0 is unused, since the input never takes a default name.
constexpr const char* kDefaultSuffixes[4] = {"", ".report.txt", ".plot.txt", ".messages.txt"};

// The name made absolute into path; false with the system's error number in error.
bool Absolute(std::string_view name, PathBuffer& path, int& error) {
  if (Absolute_Path(name, path)) return true;
  // An overflowing buffer is reported as ENAMETOOLONG; any other failure keeps the errno that
  // Absolute_Path left.
  error = path.overflow() ? ENAMETOOLONG : errno;
  return false;
}

}  // namespace

bool Name_Lost_In_List(std::string_view name) {
  return !name.empty() && (name.back() == ' ' || name.back() == '\r' || name.find('\n') != std::string_view::npos);
}

PathBuffer Stem_Base(const PathBuffer& path) {
  const std::string_view p = path.view();
  const std::size_t slash = p.rfind('/');
  std::string_view name = p, parent;
  if (slash != std::string_view::npos) {
    name.remove_prefix(slash + 1);
    parent = std::string_view(p.data(), slash + 1);
  }
  while (parent.size() > 1 && parent.back() == '/') parent.remove_suffix(1);
  if (name != "." && name != "..") {
    const std::size_t dot = name.rfind('.');
    if (dot != std::string_view::npos && dot > 0) name = std::string_view(name.data(), dot);
  }
  PathBuffer base(parent);
  if (parent.empty()) return base.Append(name);
  return parent.back() == '/' ? base.Append(name) : base.Join(name);
}

PathBuffer Folder_Of(const PathBuffer& path) {
  const std::size_t slash = path.view().rfind('/');
  // Cutting at the last slash drops the separator, but a slash at index 0 would leave nothing, so
  // "/x" gives "/".
  return PathBuffer(Part(path.view(), 0, slash == 0 ? 1 : slash));
}

NamesFormed Form_Run_File_Names(const std::string_view (&given)[4], RunFileNames& names) {
  NamesFormed formed;
  // formed.file stays 0 while the input is made absolute and then names the output being formed,
  // so a failure says which name failed.
  formed.ok = false;
  if (!Absolute(given[0], names.paths[0], formed.error)) return formed;
  names.base = Stem_Base(names.paths[0]);
  for (int k = 1; k < 4; ++k) {
    formed.file = k;
    if (given[k].empty()) {
      names.paths[k] = names.base;
      if (names.paths[k].Append(kDefaultSuffixes[k]).overflow()) {
        formed.error = ENAMETOOLONG;
        return formed;
      }
    } else if (!Absolute(given[k], names.paths[k], formed.error)) {
      return formed;
    }
  }
  return {};
}

std::size_t Put_Curve_Report_Name(char* out, std::string_view base, int k) {
  char digits[12];
  std::size_t first = sizeof digits;
  // Digits fill the buffer from its end backwards: for k = 2000, first ends at 8 and digits + 8
  // holds "2000"; a k of 0 or less writes no digits.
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

PathBuffer Curve_Report_Name(const PathBuffer& base, int k) {
  char name[PathBuffer::kCapacity + 12];
  return PathBuffer(std::string_view(name, Put_Curve_Report_Name(name, base.view(), k)));
}

int Curve_Report_Number(std::string_view name, std::string_view stem) {
  // Stem, ".mc", at least one digit and ".txt" take eight characters more; at most four digits and
  // no leading zero are accepted, as written up to kMaxMvsEIReportNames.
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
  return k <= kMaxMvsEIReportNames ? k : 0;
}

}  // namespace tarno::host
