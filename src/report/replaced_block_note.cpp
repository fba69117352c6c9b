#include "report/replaced_block_note.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/error_text.h"
#include "core/report_primitives.h"
#include "input/read_input_file.h"

namespace tarno {

void Write_Replaced_Block_Note(void (*reader)()) {
  const BlockLines lines = Block_Lines(reader);
  if (lines.earlier == 0) return;
  const std::string note = "Note: the " + std::string(lines.keyword) + " block at line " + std::to_string(lines.line) +
                           " of the input data file, echoed here, replaced an earlier " +
                           std::string(lines.earlier_keyword) + " block at line " + std::to_string(lines.earlier) +
                           "; the later block stands.";
  const std::string wrapped = Wrap_Words(note, 79);
  for (std::size_t start = 0; start <= wrapped.size();) {
    const std::size_t end = std::min(wrapped.find('\n', start), wrapped.size());
    Write_Text_Line(std::string_view(wrapped).substr(start, end - start));
    start = end + 1;
  }
  Write_Text_Line("");
}

}  // namespace tarno
