// Running the input echo on an input file: the file is read by a whole engine run, then
// the echo is called on its own with the report and the message file open on temporary
// files, as the run calls it after reading (unit labels set, nothing converted yet).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/run_harness.h"

namespace tarno::test {

// A whole input file: header, OPTIONS with the given lines, the blocks and END.
std::string Echo_Input(const std::string& options, const std::string& blocks);

// Reads the input through TarnoRun (expected to end without error), with every option
// as in the first run of a process, and sets the unit labels of its unit system.
void Read_Input(const std::string& input_text, int32_t decimal_selector = 1);

struct Captured {
  std::vector<std::string> report;
  std::vector<std::string> messages;
};

// What body writes on the report and on the run-time message file. The error number is
// cleared before body runs.
Captured Capture(const std::function<void()>& body);

// The chapter with the given heading title: from the heading's first rule up to the
// empty line that opens the next heading (or the end). Empty when there is none.
std::vector<std::string> Chapter(const std::vector<std::string>& lines, const std::string& title);

// The lines of a file under tests/report/fixtures.
std::vector<std::string> Fixture(const std::string& name);
std::string Fixture_Text(const std::string& name);

// The heading that Write_Section_Heading writes for a title (without its opening empty line).
std::vector<std::string> Heading(const std::string& title);

// "label" padded to column 55, then the rest.
std::string At_56(const std::string& label, const std::string& rest);

}  // namespace tarno::test
