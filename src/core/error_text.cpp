/*
 * Keeps error texts within a column width: Wrap_Words refills words into lines, Fit_Text refills
 * through it only the paragraphs that hold an overlong line, and Behind_Subject decides whether a
 * text starts on its subject's line.
 */
#include "core/error_text.h"

#include <vector>

namespace tarno {

std::string Wrap_Words(std::string_view text, std::size_t width) {
  std::string lines;
  std::size_t line_length = 0;
  while (!text.empty()) {
    // Only blanks part words, so a '\n' inside the text stays within a word; runs of blanks
    // collapse to one, and a text of blanks alone gives an empty string.
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    text.remove_prefix(start);
    const std::size_t end = text.find(' ');
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(word.size());
    // The first word of a line is put whatever its length. Width 10: "aaaa bbbb" takes 9 columns,
    // and "cccc" would make 14, so it starts a new line.
    if (line_length > 0 && line_length + 1 + word.size() > width) {
      lines += '\n';
      line_length = 0;
    } else if (line_length > 0) {
      lines += ' ';
      ++line_length;
    }
    lines += word;
    line_length += word.size();
  }
  return lines;
}

std::string Fit_Text(std::string_view text, std::size_t width) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  std::string fitted;
  for (std::size_t first = 0; first < lines.size();) {
    std::size_t last = first;
    // A line ends its paragraph when its last non-blank is '.' or ':'; the text's last line closes
    // the final paragraph in any case.
    const auto ends_paragraph = [](std::string_view line) {
      const std::size_t end = line.find_last_not_of(' ');
      return end != std::string_view::npos && (line[end] == '.' || line[end] == ':');
    };
    while (last + 1 < lines.size() && !ends_paragraph(lines[last])) ++last;
    bool too_wide = false;
    std::string joined;
    for (std::size_t k = first; k <= last; ++k) {
      too_wide = too_wide || lines[k].size() > width;
      joined += (k > first ? " " : "") + std::string(lines[k]);
    }
    if (first > 0) fitted += '\n';
    if (too_wide) {
      fitted += Wrap_Words(joined, width);
    } else {
      for (std::size_t k = first; k <= last; ++k) fitted += std::string(lines[k]) + (k < last ? "\n" : "");
    }
    first = last + 1;
  }
  return fitted;
}

std::string Behind_Subject(std::string_view subject, std::string_view text, std::size_t width) {
  // Only the text's first line is measured: a subject of 20 and a first line of 49 make 70
  // columns, which fits the default width.
  const bool fits = subject.size() + 1 + text.substr(0, text.find('\n')).size() <= width;
  return std::string(subject) + (fits ? " " : "\n") + std::string(text);
}

}  // namespace tarno
