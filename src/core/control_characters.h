// The control characters that a line of the input data file may hold, as every file and
// the terminal show them.
//
// A line of the input may hold any byte. Written as it is, a control character drives
// the terminal that shows it (ESC begins a command that can clear the screen or set the
// window's title; CR returns to the start of the line and hides what stands before it)
// and hides itself in a file. So no line that the engine writes holds one: a NUL byte is
// shown as a blank, and every other control character (every byte below 32 but the tab,
// and DEL) as the visible mark kControlCharacterMark. The mark takes the character's one
// column, so that a quoted line keeps its columns.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarno {

// The mark that stands for a control character other than NUL in every line written.
inline constexpr char kControlCharacterMark = '?';

// A byte that no written line takes as it is: below 32 but the tab, or DEL (127).
constexpr bool Is_Control_Character(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte < 32 && c != '\t') || byte == 127;
}

// Each control character of text from position `from` on replaced by what the files show
// for it: a blank for NUL, kControlCharacterMark for any other.
void Show_Control_Characters(std::string& text, std::size_t from = 0);

// The usual short name of a control character ("NUL", "BEL", "CR", "ESC", "DEL"), empty for
// any other byte.
std::string_view Control_Character_Name(char c);

// The note under a quoted line of the input data file that holds control characters,
// which the files show as a blank (NUL) or a visible mark (above): the column of the
// first NUL, and the name and column of each other one, up to a few; empty for a line
// without any.
std::string Control_Character_Note(std::string_view line);

}  // namespace tarno
