// The width of the engine's own error texts and the word wrap that keeps them to it.
//
// The problem and solution lines of an error block stand behind its 10-column labels
// ("Problem:  ", "Solution: ") and indents: a text of kErrorTextWidth characters a line
// keeps the block within the report's 80 columns.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarno {

// The longest problem or solution line that fits the report's 80 columns behind the
// block's 10-column labels and indents.
inline constexpr std::size_t kErrorTextWidth = 70;

// The text broken into lines of at most width characters at its blanks (a word longer
// than the width, such as a long path, stands on a line of its own); the lines are
// joined by '\n'.
std::string Wrap_Words(std::string_view text, std::size_t width = kErrorTextWidth);

// The text of lines joined by '\n' with every paragraph that holds a line wider than
// width flowed again at width by Wrap_Words; the other paragraphs stand as written, so
// that a text whose lines fit is returned unchanged. A paragraph ends with its line that
// ends in '.' or ':' (a sentence, or the words before a value or a list): the other line
// breaks of a text are those of a sentence broken by hand, which the flow may move.
std::string Fit_Text(std::string_view text, std::size_t width = kErrorTextWidth);

// A text behind its subject, the words that say what it concerns ("In the LOADING data:",
// "Its most extreme property:", "The y-multiplier at the depth 5.0 below the pile head"):
// on the subject's line when the text's first line fits there, else from the line below,
// so that a sentence too long for one line is broken after its subject, not where the
// width falls (which may part a value from its unit, or leave it alone on a line).
std::string Behind_Subject(std::string_view subject, std::string_view text, std::size_t width = kErrorTextWidth);

}  // namespace tarno
