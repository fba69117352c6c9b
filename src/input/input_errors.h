// Error blocks shared by the block readers.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace tarno {

class TextFile;

// Writes the lines to each file in turn (one write statement per file), then stops with
// input error n.
void Stop_With_Lines(std::initializer_list<TextFile*> files, std::initializer_list<std::string_view> lines, int n);

// True when a count, code or index read by the current block lies in lo..hi. Otherwise
// stops with input error 92, which names the block, the item, the value and the range.
bool Count_In_Range(std::string_view item, int32_t value, int32_t lo, int32_t hi);
void Stop_On_Count_Error(std::string_view item, int32_t value, int32_t lo, int32_t hi);

}  // namespace tarno
