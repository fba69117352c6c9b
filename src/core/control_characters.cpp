#include "core/control_characters.h"

#include <array>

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
  return byte == 127 ? "DEL" : "";
}

}  // namespace tarno
