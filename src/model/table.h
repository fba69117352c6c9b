// Fixed-size tables with Fortran-style index ranges.
//
// Every table of the model state has a fixed size and its own index range (most are
// one-based; the node table runs from -1). Indices are checked in debug and test builds
// (TARNO_CHECK_INDEX), where a bad index throws TableIndexError; the run's entry point
// turns it into an internal runtime error instead of letting it corrupt memory. Release
// builds do not check: every index that input can reach is validated by the readers.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace tarno {

class TableIndexError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

#if defined(TARNO_CHECK_INDEX) && TARNO_CHECK_INDEX
inline constexpr bool kTableIndexChecked = true;
#else
inline constexpr bool kTableIndexChecked = false;
#endif

[[noreturn]] inline void Throw_Table_Index_Error(long index, long lo, long hi) {
  throw TableIndexError("table index " + std::to_string(index) + " outside " + std::to_string(lo) +
                        ".." + std::to_string(hi));
}

// A table indexed Lo..Hi (inclusive).
template <class T, long Lo, long Hi>
class Table {
  static_assert(Hi >= Lo, "empty table");

 public:
  static constexpr long kLo = Lo;
  static constexpr long kHi = Hi;
  static constexpr std::size_t kSize = static_cast<std::size_t>(Hi - Lo + 1);

  T& operator()(long i) { return data_[offset(i)]; }
  const T& operator()(long i) const { return data_[offset(i)]; }

  void fill(const T& v) { data_.fill(v); }
  // Sets entries first..last (inclusive) to v.
  void fill(long first, long last, const T& v) {
    if (last < first) return;
    std::fill(&data_[offset(first)], &data_[offset(last)] + 1, v);
  }
  static constexpr bool contains(long i) { return i >= Lo && i <= Hi; }

 private:
  static std::size_t offset(long i) {
    if constexpr (kTableIndexChecked) {
      if (i < Lo || i > Hi) Throw_Table_Index_Error(i, Lo, Hi);
    }
    return static_cast<std::size_t>(i - Lo);
  }
  std::array<T, kSize> data_{};
};

template <class T, long N>
using Table1 = Table<T, 1, N>;

// A two-index table, (Lo1..Hi1) x (Lo2..Hi2), stored as Fortran stores its arrays: the
// first index runs fastest. A column (one j) is contiguous, so a run that fills the first
// columns of a large table (the nodes of its load cases, the points of its curves) touches
// only the memory of those columns.
template <class T, long Lo1, long Hi1, long Lo2, long Hi2>
class Table2 {
 public:
  static constexpr long kRows = Hi1 - Lo1 + 1;
  static constexpr long kCols = Hi2 - Lo2 + 1;

  T& operator()(long i, long j) { return data_[offset(i, j)]; }
  const T& operator()(long i, long j) const { return data_[offset(i, j)]; }
  void fill(const T& v) { data_.fill(v); }
  // Sets the entries (Lo1..last_i, Lo2..last_j) to v, and no other entry.
  void fill(long last_i, long last_j, const T& v) {
    if (last_i < Lo1 || last_j < Lo2) return;
    for (long j = Lo2; j <= last_j; ++j) std::fill(&data_[offset(Lo1, j)], &data_[offset(last_i, j)] + 1, v);
  }
  // Sets the entries (Lo1..last_i, j) of column j to v.
  void fill_column(long j, long last_i, const T& v) {
    if (last_i < Lo1) return;
    std::fill(&data_[offset(Lo1, j)], &data_[offset(last_i, j)] + 1, v);
  }

 private:
  static std::size_t offset(long i, long j) {
    if constexpr (kTableIndexChecked) {
      if (i < Lo1 || i > Hi1) Throw_Table_Index_Error(i, Lo1, Hi1);
      if (j < Lo2 || j > Hi2) Throw_Table_Index_Error(j, Lo2, Hi2);
    }
    return static_cast<std::size_t>((j - Lo2) * kRows + (i - Lo1));
  }
  std::array<T, static_cast<std::size_t>(kRows * kCols)> data_{};
};

template <class T, long N1, long N2>
using Table2_1 = Table2<T, 1, N1, 1, N2>;

// A three-index table, each index one-based.
template <class T, long N1, long N2, long N3>
class Table3_1 {
 public:
  T& operator()(long i, long j, long k) { return data_[offset(i, j, k)]; }
  const T& operator()(long i, long j, long k) const { return data_[offset(i, j, k)]; }
  void fill(const T& v) { data_.fill(v); }

 private:
  static std::size_t offset(long i, long j, long k) {
    if constexpr (kTableIndexChecked) {
      if (i < 1 || i > N1) Throw_Table_Index_Error(i, 1, N1);
      if (j < 1 || j > N2) Throw_Table_Index_Error(j, 1, N2);
      if (k < 1 || k > N3) Throw_Table_Index_Error(k, 1, N3);
    }
    return static_cast<std::size_t>(((i - 1) * N2 + (j - 1)) * N3 + (k - 1));
  }
  std::array<T, static_cast<std::size_t>(N1 * N2 * N3)> data_{};
};

// Puts a record of the model back to the value that a fresh process holds, in place
// (some records are large, and a copy of one would need as much stack): the records are
// built from their member initialisers alone and own nothing.
template <class T>
void Reset_To_Fresh(T& record) {
  static_assert(std::is_trivially_destructible_v<T>, "a model record owns nothing");
  std::construct_at(&record);
}

}  // namespace tarno
