// Runs one input reader on its own, outside a run: the run files are opened as a run
// opens them, the model state is reset to its initial values, the reader reads the
// file, and the state and the report and message lines it wrote can be inspected.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tarno::test {

using Reader = void (*)();

struct ReadResult {
  int32_t error = 0;  // the error number after the read
  std::vector<std::string> report;
  std::vector<std::string> messages;
};

// Reads text through the reader. With skip_header the first line (the header word of the
// current format) is passed over first, as the entry point does. prepare, when given,
// runs after the reset of the model state, before the reader.
ReadResult Read_Text(Reader reader, const std::string& text, bool skip_header = false, void (*prepare)() = nullptr);

// The text of a file in tests/input_legacy/fixtures.
std::string Legacy_Fixture(const std::string& name);

// Every value of the model state that an input reader can write, by name
// ("Sections(2).rd_Bar_X(3)", "Options.IUNITS"), for the values that are set: reals and
// integers other than 0, true flags and texts that are not blank. Two states are the
// same when their maps are equal. The readers' own line buffers are not part of it.
using ModelState = std::map<std::string, std::string>;
ModelState Capture_Model_State();

// The names whose values differ between a and b, as "name: a-value | b-value", leaving
// out the names that begin with one of the prefixes.
std::vector<std::string> State_Differences(const ModelState& a, const ModelState& b,
                                           std::initializer_list<std::string_view> ignored = {});

}  // namespace tarno::test
