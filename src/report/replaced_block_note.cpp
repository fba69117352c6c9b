/*
 * Writes the note under a chapter heading when the input held the block of a given reader more
 * than once.
 */
#include "report/replaced_block_note.h"

#include <string>

#include "core/error_text.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "input/read_input_file.h"

namespace tarno {

void Write_Replaced_Block_Note(void (*reader)()) {
  const BlockLines lines = Block_Lines(reader);
  // An earlier line of 0 means the reader got the block at most once, so no note is written.
  if (lines.earlier == 0) return;
  const std::string note = "Note: the " + std::string(lines.keyword) + " block at line " + std::to_string(lines.line) +
                           " of the input data file, echoed here, replaced an earlier " +
                           std::string(lines.earlier_keyword) + " block at line " + std::to_string(lines.earlier) +
                           "; the later block stands.";
  // The note is wrapped at 79 columns and followed by one empty line.
  Write(report()).a(Wrap_Words(note, 79)).nl();
}

}  // namespace tarno
