// The input file's block loop: one keyword line at a time, each block handed to its
// reader, until the line END.
#pragma once

#include <string_view>

namespace tarno {

// Reads the input file from its second line to END. Failure only through the error number.
void Read_Input_File();

// TITLE: the next five lines, whatever they hold, are the title lines.
void Read_Title();

// The input error 99 block quoting a line as read (all 256 characters):
// two empty lines, the headline, an empty line, the text, an empty line, the line and two
// empty lines.
class TextFile;
void Write_Unrecognized_Line_Block(TextFile& file, std::string_view line);

}  // namespace tarno
