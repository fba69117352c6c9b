#include "input/near_keywords.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tarno {
namespace {

// The most edits by which a word may differ from a keyword and be near it.
constexpr std::size_t kEditsNear = 2;

// The fewest letters of a keyword's beginning that a word cut short from it must hold to
// be near it: a shorter beginning would be near many words that mean something else.
constexpr std::size_t kLettersOfACutKeyword = 5;

}  // namespace

std::string Letters_Of(std::string_view text) {
  std::string letters;
  for (const char c : text) {
    if (c == ' ' || c == '\t') continue;
    letters += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return letters;
}

std::size_t Edit_Distance(std::string_view a, std::string_view b) {
  // Three rows of the table of the distances between the beginnings of the words.
  std::vector<std::size_t> before(b.size() + 1), last(b.size() + 1), row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) last[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t changed = a[i - 1] == b[j - 1] ? 0 : 1;
      row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + changed});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) row[j] = std::min(row[j], before[j - 2] + 1);
    }
    std::swap(before, last);
    std::swap(last, row);
  }
  return last[b.size()];
}

bool Is_Near_Keyword(std::string_view word, std::string_view keyword) {
  const std::string letters = Letters_Of(keyword);
  return word.starts_with(letters) || (word.size() >= kLettersOfACutKeyword && letters.starts_with(word)) ||
         Edit_Distance(word, letters) <= kEditsNear;
}

}  // namespace tarno
