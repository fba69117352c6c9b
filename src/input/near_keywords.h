// How near a line of the input data file comes to a keyword that it does not match: the
// near misses that the block loop and the OPTIONS block refuse with input error 99, naming
// the keyword lines meant, where passing them over would run another analysis.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarno {

// The characters of a text in upper case, without its blanks and tabs: two texts that
// differ only in letter case, blanks or tabs have the same letters. Every other character
// (a digit, a mark such as '.', '-', '_', ':' or '=', a NUL byte, a byte of a no-break
// space) stands as it is, and counts as a letter.
std::string Letters_Of(std::string_view text);

// The fewest edits that make one word of the other, an edit being a letter put in, left
// out or changed, or two neighbouring letters swapped.
std::size_t Edit_Distance(std::string_view a, std::string_view b);

// Whether a word (Letters_Of form) is near a keyword (as written, blanks dropped): within
// two edits of it; the keyword with more characters after it, a blank or a mark left out
// or put in its place ("LoadingCYCLE", "Loading=CYCLIC", "NumberPileIncrements120"); or
// the keyword cut short to five letters or more ("UseDistributedLoad", "ComputePush").
bool Is_Near_Keyword(std::string_view word, std::string_view keyword);

}  // namespace tarno
