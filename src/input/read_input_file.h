// The input file's block loop: one keyword line at a time, each block handed to its
// reader, until the line END.
#pragma once

namespace tarno {

// Reads the input file from its second line to END. Failure only through the error number.
void Read_Input_File();

// TITLE: the next five lines, whatever they hold, are the title lines.
void Read_Title();

}  // namespace tarno
