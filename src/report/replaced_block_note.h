// The note of a chapter that echoes a block which the input data hold more than once.
#pragma once

namespace tarno {

// Under the heading of the chapter that echoes the block of the reader: where the block
// loop handed that reader more than one block, the lines that say that the block echoed,
// the last, replaced an earlier one, each named by its keyword and line, then an empty
// line; nothing where the input holds the block once or not at all.
void Write_Replaced_Block_Note(void (*reader)());

}  // namespace tarno
