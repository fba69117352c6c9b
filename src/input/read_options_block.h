// The OPTIONS block: the run's switches and numeric controls.
#pragma once

namespace tarno {

// Reads option lines up to and including "END OPTIONS". Unknown lines are ignored.
void Read_Options_Block();

}  // namespace tarno
