// A path in a fixed buffer, for the code that the host shares with the engine: it is
// built on the C library alone, without the C++ runtime's strings.
#pragma once

#include <limits.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <string_view>

namespace tarno {

// Characters pos.. of s (at most n of them), or none when pos lies beyond s: a substr
// that never throws (which would bring in the C++ runtime).
inline std::string_view Part(std::string_view s, std::size_t pos, std::size_t n = std::string_view::npos) {
  if (pos > s.size()) return {};
  const std::size_t rest = s.size() - pos;
  return {s.data() + pos, n < rest ? n : rest};
}

// A path of at most kCapacity characters, always terminated. Appending what does not fit
// marks it overflowed; such a path is never used.
class PathBuffer {
 public:
  static constexpr std::size_t kCapacity = 2 * PATH_MAX;

  // Only the characters in use are written: the buffer of a short path stays untouched.
  PathBuffer() { text_[0] = '\0'; }
  explicit PathBuffer(std::string_view s) : PathBuffer() { Append(s); }
  PathBuffer(const PathBuffer& other) : PathBuffer() { *this = other; }
  PathBuffer& operator=(const PathBuffer& other) {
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
  PathBuffer& Append(std::string_view s) {
    if (s.size() > kCapacity - size_) {
      overflow_ = true;
      return *this;
    }
    if (!s.empty()) std::memcpy(text_ + size_, s.data(), s.size());
    size_ += s.size();
    text_[size_] = '\0';
    return *this;
  }
  // Appends "/name", without doubling a separator that the path already ends with.
  PathBuffer& Join(std::string_view name) {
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
  bool operator==(const PathBuffer& other) const { return view() == other.view(); }

 private:
  char text_[kCapacity + 1];
  std::size_t size_ = 0;
  bool overflow_ = false;
};

// The name made absolute against the current directory, as written (nothing resolved);
// false for an empty name, or when the current directory is unknown or the path too long.
inline bool Absolute_Path(std::string_view name, PathBuffer& path) {
  path.Clear();
  if (name.empty()) return false;
  if (name[0] != '/') {
    char here[PATH_MAX];
    if (::getcwd(here, sizeof here) == nullptr) return false;
    path.Append(here);
    path.Join(name);
  } else {
    path.Append(name);
  }
  return !path.overflow();
}

}  // namespace tarno
