/*
 * Decides whether two names, or a name and a descriptor, lead to one file, using two tests side by
 * side: a path resolved by name, and the device and inode that stat reports. Look_Up_Name gathers
 * both for a name once, along with whether it is a stream. Same_File then accepts either match,
 * and Outputs_Clash excuses a match when both sides are streams. Resolve_Name gives realpath only
 * the longest existing beginning, so a name whose file has yet to be created still resolves.
 */
#include "core/same_file.h"

#include <stdlib.h>

#include <string_view>

#include "core/descriptor_names.h"

namespace tarno {

namespace {

// A failed stat or fstat leaves every field at its default, so exists is false and Same_Identity
// never matches it.
FileIdentity Identity_Of(int status, const struct stat& st) {
  FileIdentity id;
  if (status != 0) return id;
  id.exists = true;
  id.device = st.st_dev;
  id.inode = st.st_ino;
  id.type = st.st_mode & S_IFMT;
  return id;
}

bool Exists(const char* path) {
  struct stat st {};
  return ::stat(path, &st) == 0;
}

}  // namespace

FileIdentity Identify_Path(const char* path) {
  struct stat st {};
  const int status = ::stat(path, &st);
  return Identity_Of(status, st);
}

FileIdentity Identify_Descriptor(int fd) {
  struct stat st {};
  const int status = ::fstat(fd, &st);
  return Identity_Of(status, st);
}

bool Same_Identity(const FileIdentity& a, const FileIdentity& b) {
  return a.exists && b.exists && a.device == b.device && a.inode == b.inode;
}

bool Resolve_Name(const char* name, PathBuffer& result) {
  result.Clear();
  PathBuffer path;
  if (!Absolute_Path(name, path)) return false;
  const std::string_view p = path.view();
  // The longest beginning, ending before a separator, that exists.
  std::size_t existing = 0;
  // Each beginning that ends at a separator, or at the end of the path, is tested in turn; the
  // first one that does not exist stops the search, so deeper ones are never tried.
  for (std::size_t end = 1; end <= p.size(); ++end) {
    if (end < p.size() && p[end] != '/') continue;
    if (!Exists(PathBuffer(Part(p, 0, end)).c_str())) break;
    existing = end;
  }
  if (existing > 0) {
    char resolved[PATH_MAX];
    if (::realpath(PathBuffer(Part(p, 0, existing)).c_str(), resolved) == nullptr) return false;
    result.Append(resolved);
  }
  // The remaining names, normalised against what is there.
  std::string_view rest = Part(p, existing);
  const bool trailing_separator = !rest.empty() && rest.back() == '/';
  while (!rest.empty()) {
    while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
    const std::size_t next = rest.find('/');
    const std::string_view component = Part(rest, 0, next);
    rest = next == std::string_view::npos ? std::string_view() : Part(rest, next);
    if (component.empty() || component == ".") continue;
    // Worked through: with /a existing as itself and /a/b not, /a/b/../c resolves /a, joins b,
    // then the .. cuts back to /a before c is joined. A .. after another .., or on an empty
    // result, is kept as a name.
    if (component == "..") {
      const std::string_view r = result.view();
      const std::size_t cut = r.rfind('/');
      const std::string_view last = cut == std::string_view::npos ? r : Part(r, cut + 1);
      if (!last.empty() && last != "..") {
        // A cut at 0 leaves the root, so /x less x is / rather than empty.
        result.Resize(cut == 0 ? 1 : cut == std::string_view::npos ? 0 : cut);
        continue;
      }
      if (r == "/") continue;  // nothing above the root
    }
    result.Join(component);
  }
  if (trailing_separator && result.size() > 0 && result.view().back() != '/') result.Append("/");
  return !result.overflow();
}

void Look_Up_Name(const char* name, NamedFile& file) {
  file.resolved_ok = Resolve_Name(name, file.resolved);
  file.identity = Identify_Path(name);
  file.stream = Held_Descriptor(name) >= 0 ||
                (file.identity.exists && !file.identity.regular() && !S_ISDIR(file.identity.type));
}

bool Same_File(const NamedFile& a, const NamedFile& b) {
  if (a.resolved_ok && b.resolved_ok && a.resolved == b.resolved) return true;
  return Same_Identity(a.identity, b.identity);
}

bool Outputs_Clash(const NamedFile& a, const NamedFile& b) { return Same_File(a, b) && !(a.stream && b.stream); }

}  // namespace tarno
