// Fixed-width text fields of the model state (file names, title lines, keywords, labels).
//
// A value shorter than the field is padded with blanks, a longer one is cut, so the
// field always holds exactly N characters. view() gives all N characters (what a
// report prints "in full"), trimmed() the text without its trailing blanks.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tarno {

template <std::size_t N>
class FixedText {
 public:
  static constexpr std::size_t kWidth = N;

  // constexpr, so that a table of texts in the model state is filled with blanks when the
  // library is built rather than when it is loaded.
  constexpr FixedText() { chars_.fill(' '); }
  constexpr FixedText(std::string_view s) { assign(s); }  // NOLINT: implicit on purpose, like a text assignment

  constexpr FixedText& operator=(std::string_view s) {
    assign(s);
    return *this;
  }
  constexpr void assign(std::string_view s) {
    chars_.fill(' ');
    const std::size_t n = s.size() < N ? s.size() : N;
    for (std::size_t i = 0; i < n; ++i) chars_[i] = s[i];
  }

  std::string_view view() const { return std::string_view(chars_.data(), N); }
  std::string_view trimmed() const {
    std::size_t n = N;
    while (n > 0 && chars_[n - 1] == ' ') --n;
    return std::string_view(chars_.data(), n);
  }
  bool is_blank() const { return trimmed().empty(); }
  std::string str() const { return std::string(view()); }

  // Equal to s when s, padded with blanks to N characters (or cut), gives the same field.
  bool equals(std::string_view s) const { return *this == FixedText(s); }
  friend bool operator==(const FixedText& a, const FixedText& b) { return a.chars_ == b.chars_; }

 private:
  std::array<char, N> chars_{};
};

}  // namespace tarno
