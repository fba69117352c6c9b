// The texts that the warning summary writes for the warning numbers that carry one.
#pragma once

#include <cstdint>
#include <string_view>

namespace tarno {

// The text of warning number w in the line notation ('\n' ends a line), or an empty
// view when w has no text.
std::string_view Warning_Text(int32_t w);

}  // namespace tarno
