#include "core/descriptor_names.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>

#include "core/path_buffer.h"

namespace tarno {

namespace {

bool All_Digits(std::string_view s) {
  if (s.empty()) return false;
  for (const char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// A descriptor number as the descriptor directory spells its entries: decimal digits
// without a leading zero (0 itself excepted), small enough for an int.
bool Is_Descriptor_Entry(std::string_view s) {
  return All_Digits(s) && s.size() <= 9 && (s.size() == 1 || s[0] != '0');
}

// "/proc/<pid>" of this process.
void Own_Process_Directory(PathBuffer& dir) {
  char digits[16];
  std::size_t first = sizeof digits;
  for (long rest = static_cast<long>(::getpid()); rest > 0 && first > 0; rest /= 10)
    digits[--first] = static_cast<char>('0' + rest % 10);
  dir.Clear();
  dir.Append("/proc/").Append(std::string_view(digits + first, sizeof digits - first));
}

// The directory of this process's descriptors: /proc/<pid>/fd or /proc/<pid>/task/<tid>/fd
// with this process's pid (/proc/self and /proc/thread-self lead there).
bool Is_Own_Descriptor_Directory(std::string_view dir, std::string_view own) {
  if (Part(dir, 0, own.size()) != own) return false;
  dir.remove_prefix(own.size());
  if (dir == "/fd") return true;
  constexpr std::string_view kTask = "/task/";
  if (Part(dir, 0, kTask.size()) != kTask || dir.size() < kTask.size() + 4 || Part(dir, dir.size() - 3) != "/fd")
    return false;
  return All_Digits(Part(dir, kTask.size(), dir.size() - 3 - kTask.size()));
}

}  // namespace

NamedDescriptor Descriptor_Named(const char* name) {
  // The name is resolved one component at a time, following symbolic links, up to the
  // point where it names an entry of this process's descriptor directory: the link there
  // leads to the descriptor's file, which is not the name's meaning here. Anything after
  // that entry, even a lone separator, makes it a path that the system resolves (or
  // refuses) on its own.
  PathBuffer rest, next, done, own;  // done: the resolved beginning, without a trailing separator
  if (!Absolute_Path(name, rest)) return {};
  Own_Process_Directory(own);
  int links = 0;
  while (true) {
    std::string_view r = rest.view();
    while (!r.empty() && r.front() == '/') r.remove_prefix(1);
    if (r.empty()) return {};
    const std::size_t cut = r.find('/');
    const std::string_view component = Part(r, 0, cut);
    r = cut == std::string_view::npos ? std::string_view() : Part(r, cut);
    if (component == "." || component == "..") {
      if (component == "..") {
        const std::size_t slash = done.view().rfind('/');
        done.Resize(slash == std::string_view::npos ? 0 : slash);
      }
      next.Clear();
      next.Append(r);
      rest = next;
      continue;
    }
    if (Is_Own_Descriptor_Directory(done.view(), own.view()) && Is_Descriptor_Entry(component)) {
      if (!r.empty()) return {};
      int fd = 0;
      for (const char c : component) fd = 10 * fd + (c - '0');
      if (::fcntl(fd, F_GETFD) == -1) return {DescriptorState::Not_Open, fd};
      return {DescriptorState::Held, fd};
    }
    PathBuffer candidate(done.view());
    candidate.Append("/").Append(component);
    struct stat st {};
    if (candidate.overflow() || ::lstat(candidate.c_str(), &st) != 0) return {};
    if (!S_ISLNK(st.st_mode)) {
      done = candidate;
      next.Clear();
      next.Append(r);
      rest = next;
      continue;
    }
    if (++links > 40) return {};
    char target[PATH_MAX];
    const ssize_t n = ::readlink(candidate.c_str(), target, sizeof target);
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof target) return {};
    const std::string_view link(target, static_cast<std::size_t>(n));
    if (link.front() == '/') done.Clear();
    next.Clear();
    next.Append(link).Append(r);  // r is empty or starts with a separator
    if (next.overflow()) return {};
    rest = next;
  }
}

int Held_Descriptor(const char* name) {
  const NamedDescriptor named = Descriptor_Named(name);
  return named.state == DescriptorState::Held ? named.fd : -1;
}

}  // namespace tarno
