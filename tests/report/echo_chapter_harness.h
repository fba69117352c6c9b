// Runs one chapter of the input echo on the model state that a run has left: the report
// and the run-time message file are opened on fresh files, the chapter writes, and the
// lines of both files come back.
#pragma once

#include <string>
#include <vector>

namespace tarno::test {

struct ChapterOutput {
  std::vector<std::string> report;
  std::vector<std::string> messages;
};

// One unloaded load case, which a full analysis needs to be read to its end.
inline const std::string kOneLoadCase = "LOADING\n1\n1 1 0.0 0.0 0.0 1\n";

// Reads the input through a whole engine run (which must succeed), sets the unit labels
// of the run's unit system and clears the warning counts. The soil properties, the LRFD
// combinations and the pile batter keep their values from one run to the next (a run
// writes only what its input gives); they are cleared first, so that no test depends on
// the tests run before it.
void Read_Input(const std::string& input_text);

// Calls the chapter with the report and message files open.
ChapterOutput Run_Chapter(void (*chapter)(), char decimal_mark = '.');

// The path of a file in tests/report/fixtures.
std::string Fixture_Path(const std::string& name);

// Lines first .. first + count - 1 of lines (fewer when the lines end before).
std::vector<std::string> Lines_From(const std::vector<std::string>& lines, std::size_t first, std::size_t count);

// The index of the first line equal to text at or after start; lines.size() when none.
std::size_t Find_Line(const std::vector<std::string>& lines, const std::string& text, std::size_t start = 0);

}  // namespace tarno::test
