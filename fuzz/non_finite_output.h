// The rule by which the input fuzz target and the test of its inputs find a non-finite
// number in an output file of a run (report, plot file, run-time message file,
// moment-curvature reports). The engine never reports such a number: an input that
// would make one stops with an input error first.
//
// A number that is not finite is written by the field formatter as "NaN", "Infinity"
// (with its sign) or, in a narrow field, "Inf"; by Write_Real_Value and the p-y tables as
// "Not-a-Number", or the first characters of it that its field holds ("  Not-a-Numb");
// a number printed past the formatter would read "inf", "nan" or "infinity". Each of
// these, standing as a word (not inside a longer word), is a finding, with two kinds of
// exceptions that are legitimate:
// - prose: the engine's sentences that name an undefined value in words, which the
//   engine writes as fixed texts ("Top deflection is Not-A-Number after iteration",
//   "... is not-a-number for node number", "Not-a-Number error in stiff clay with water
//   at line 502"), and the word "Infinite" of an elastic section's capacity in the LRFD
//   tables. Only the last of them shares a spelling with the number texts above, and it
//   is excused as its whole line;
// - the input's own text and the run's file names: titles are echoed and error blocks
//   quote the offending line, so a word that the input file itself holds (such as "NaN"
//   in a title) is excused, and so is a word of the title that the engine keeps from an
//   earlier input when this one has none (Echoed_Input_Text), and a path (a word that
//   starts with "/"), which the report writes for the run files. The engine writes the
//   input's words as the files show them, each control character as its mark or a blank
//   ("OPTI??Not-a-N??ONS" for a line that holds NAK bytes around "Not-a-N"), so the
//   input's words are looked up in that form too.
#pragma once

#include <cctype>
#include <optional>
#include <string>
#include <string_view>

#include "core/control_characters.h"
#include "model/input_text.h"

namespace tarno::fuzz {

namespace detail {

inline bool Is_Letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// The characters that end a word around a match: blanks, quotes, "=", ",", ";", ":" and
// brackets.
inline bool Ends_Word(char c) {
  return c == ' ' || c == '\t' || c == '"' || c == '=' || c == ',' || c == ';' || c == ':' || c == '(' || c == ')';
}

// The word around text[at, at + n).
inline std::string_view Word_Around(std::string_view line, std::size_t at, std::size_t n) {
  std::size_t first = at, last = at + n;
  while (first > 0 && !Ends_Word(line[first - 1])) --first;
  while (last < line.size() && !Ends_Word(line[last])) ++last;
  return line.substr(first, last - first);
}

// Whether the line writes a number that is not finite, outside the input's own words.
inline bool Writes_Non_Finite(std::string_view line, std::string_view input) {
  if (line == "Not-a-Number error in stiff clay with water at line 502") return false;
  struct Text {
    std::string_view text;
    bool letter_may_follow;  // "Infinityin^3": a unit written straight after the number
  };
  static constexpr Text kTexts[] = {{"NaN", true},  {"Infinity", true}, {"Inf", false},     {"Not-a-N", true},
                                    {"nan", false}, {"inf", false},     {"infinity", false}};
  for (const Text& t : kTexts) {
    for (std::size_t at = line.find(t.text); at != std::string_view::npos; at = line.find(t.text, at + 1)) {
      const std::size_t end = at + t.text.size();
      if (at > 0 && Is_Letter(line[at - 1])) continue;
      if (!t.letter_may_follow && end < line.size() && Is_Letter(line[end])) continue;
      const std::string_view word = Word_Around(line, at, t.text.size());
      if (word.front() == '/' || input.find(word) != std::string_view::npos) continue;
      return true;
    }
  }
  return false;
}

}  // namespace detail

// The texts a run may echo: its input and the title lines it printed, which the engine
// keeps from call to call, as they stand and as the files show them (Show_Control_Characters).
inline std::string Echoed_Input_Text(std::string_view input) {
  std::string text(input);
  for (long k = 1; k <= 5; ++k) text.append("\n").append(g_InputText.s_Title(k).view());
  std::string shown = text;
  Show_Control_Characters(shown);
  return text.append("\n").append(shown);
}

// The first line of the file's text that writes a non-finite number, or nothing; input
// is the text of Echoed_Input_Text.
inline std::optional<std::string> Find_Non_Finite_Number(std::string_view text, std::string_view input) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    if (detail::Writes_Non_Finite(line, input)) return std::string(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return std::nullopt;
}

}  // namespace tarno::fuzz
