// A one-based table of N texts of at most W characters each, held one after another in one
// block of text.
//
// An entry reads like a FixedText<W>: a value longer than W is cut, trimmed() is the text
// without its trailing blanks and is_blank() tells an empty one. Unlike a table of fixed
// fields, a call that names a few hundred short texts writes only the characters they
// take and the two numbers of each entry, not N fields of W characters: the block lives
// in zero-initialised memory that stays untouched beyond the texts stored.
//
// Texts are stored in the order they are set; setting an entry again moves the texts
// after it when its length changes. The block has room for N texts of W characters, so
// any set of values fits.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "model/table.h"

namespace tarno {

template <long N, std::size_t W>
class TextTable {
  struct Place {
    int32_t start = 0;
    int32_t length = 0;
  };

 public:
  class Entry {
   public:
    Entry(TextTable& table, long k) : table_(table), k_(k) {}
    Entry& operator=(std::string_view s) {
      table_.Set(k_, s);
      return *this;
    }
    std::string_view trimmed() const { return table_.Text(k_); }
    bool is_blank() const { return trimmed().empty(); }

   private:
    TextTable& table_;
    long k_;
  };

  class ConstEntry {
   public:
    ConstEntry(const TextTable& table, long k) : table_(table), k_(k) {}
    std::string_view trimmed() const { return table_.Text(k_); }
    bool is_blank() const { return trimmed().empty(); }

   private:
    const TextTable& table_;
    long k_;
  };

  Entry operator()(long k) { return Entry(*this, k); }
  ConstEntry operator()(long k) const { return ConstEntry(*this, k); }

  // The text of entry k without trailing blanks; empty for an entry never set.
  std::string_view Text(long k) const {
    const Place& p = places_(k);
    return std::string_view(chars_.data() + p.start, static_cast<std::size_t>(p.length));
  }

  // Sets entry k to s, cut to W characters.
  void Set(long k, std::string_view s) {
    Place& p = places_(k);  // checks k
    if (s.size() > W) s = s.substr(0, W);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    const int32_t length = static_cast<int32_t>(s.size());
    if (p.length == 0) {
      // An entry without text takes its place at the end of the texts.
      p.start = used_;
      if (k > last_set_) last_set_ = static_cast<int32_t>(k);
    }
    const int32_t end = p.start + p.length;
    const int32_t shift = length - p.length;
    if (shift != 0 && end < used_) {
      // Texts follow this one: they move by the change of its length.
      std::memmove(chars_.data() + end + shift, chars_.data() + end, static_cast<std::size_t>(used_ - end));
      for (long j = 1; j <= last_set_; ++j) {
        Place& q = places_(j);
        if (j != k && q.start >= end && q.length > 0) q.start += shift;
      }
    }
    used_ += shift;
    std::memcpy(chars_.data() + p.start, s.data(), s.size());
    p.length = length;
  }

  // Every entry blank again; only the entries set since the last clearing are written.
  void Clear() {
    if (last_set_ > 0) places_.fill(1, last_set_, Place{});
    last_set_ = 0;
    used_ = 0;
  }

 private:
  Table1<Place, N> places_{};
  std::array<char, static_cast<std::size_t>(N) * W> chars_{};
  int32_t used_ = 0;      // characters of the block that hold texts
  int32_t last_set_ = 0;  // the highest entry set since the last clearing
};

}  // namespace tarno
