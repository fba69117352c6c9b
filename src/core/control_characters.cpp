/*
 * Replaces control bytes in input lines for the files and the terminal, and builds the note
 * telling a reader which bytes of a quoted line were replaced and where.
 */
#include "core/control_characters.h"

#include <array>
#include <string>

#include "core/error_text.h"

namespace tarno {

void Show_Control_Characters(std::string& text, std::size_t from) {
  for (std::size_t k = from; k < text.size(); ++k)
    if (Is_Control_Character(text[k])) text[k] = text[k] == '\0' ? ' ' : kControlCharacterMark;
}

std::string_view Control_Character_Name(char c) {
  static constexpr std::array<std::string_view, 32> kNames = {
      "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",  "VT",  "FF",  "CR",  "SO",  "SI",
      "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};
  const auto byte = static_cast<unsigned char>(c);
  if (byte < kNames.size()) return kNames[byte];
  // DEL (127) is the one name outside the table; any other byte, printable or high, gets an empty
  // name.
  return byte == 127 ? "DEL" : "";
}

std::string Control_Character_Note(std::string_view line) {
  std::string note;
  // Only the first NUL's one-based column is given; later NULs are neither counted nor named
  // below.
  if (const std::size_t nul = line.find('\0'); nul != std::string_view::npos)
    note = "It holds a NUL byte in column " + std::to_string(nul + 1) + ", shown as a blank.";
  // Every other control character by its name and column, up to a few of them.
  constexpr int kNamed = 4;
  int count = 0;
  std::string named;
  for (std::size_t k = 0; k < line.size(); ++k) {
    if (!Is_Control_Character(line[k]) || line[k] == '\0') continue;
    // Counting goes on past kNamed so the note can say how many went unnamed: six control
    // characters name four, then end with ", and 2 more."
    if (++count > kNamed) continue;
    named += std::string(count > 1 ? ", " : "") + std::string(Control_Character_Name(line[k])) + " (byte " +
             std::to_string(static_cast<unsigned char>(line[k])) + ") in column " + std::to_string(k + 1);
  }
  if (count == 0) return note;
  const std::string mark = std::string("\"") + kControlCharacterMark + "\"";
  const std::string others =
      count == 1 ? "It holds a control character, " + named + ", shown as " + mark + "."
                 : "It holds " + std::to_string(count) + " control characters, each shown as " + mark + ": " + named +
                       (count > kNamed ? ", and " + std::to_string(count - kNamed) + " more." : ".");
  // The NUL sentence stands unwrapped on its own line; only the list of other characters is passed
  // through Wrap_Words.
  return (note.empty() ? "" : note + "\n") + Wrap_Words(others);
}

}  // namespace tarno
