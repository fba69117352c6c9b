// Texts kept from the input file: the last keyword line and the title block.
#pragma once

#include "model/fixed_text.h"
#include "model/table.h"

namespace tarno {

struct InputText {
  FixedText<256> s_InputLine;             // the last keyword line read by the block loop
  Table1<FixedText<256>, 5> s_Title{};    // the TITLE block, as read
};

inline constinit InputText g_InputText;

}  // namespace tarno
