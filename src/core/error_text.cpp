#include "core/error_text.h"

namespace tarno {

std::string Wrap_Words(std::string_view text, std::size_t width) {
  std::string lines;
  std::size_t line_length = 0;
  while (!text.empty()) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    text.remove_prefix(start);
    const std::size_t end = text.find(' ');
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(word.size());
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

}  // namespace tarno
