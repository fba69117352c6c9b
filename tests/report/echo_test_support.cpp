/*
 * Builds whole input texts, reads them through an engine run with every option reset, and captures
 * what a body writes to the report and the message file in a temporary directory. It also cuts
 * chapters out of captured lines and builds the heading and column-56 lines that tests compare
 * against. Read_Input sets the options and unit labels that the echo writes with, so it goes
 * before Capture.
 */
#include "report/echo_test_support.h"

#include <gtest/gtest.h>

#include "core/run_files.h"
#include "core/units.h"
#include "model/analysis_options.h"
#include "model/run_state.h"

namespace tarno::test {

std::string Echo_Input(const std::string& options, const std::string& blocks) {
  return "TARNOV8\nOPTIONS\n" + options + "END OPTIONS\n" + blocks + "END\n";
}

void Read_Input(const std::string& input_text, int32_t decimal_selector) {
  // Every option starts as in the first run of a process.
  static const AnalysisOptions first_run{};
  // Copying a default-constructed AnalysisOptions keeps options set by an earlier test from
  // carrying into this read.
  g_Options = first_run;
  EngineRun run;
  const RunResult r = run.Run(input_text, decimal_selector);
  // A positive code fails the test and returns from this function only. Zero or negative codes
  // count as read.
  ASSERT_FALSE(r.code > 0) << "the input was not read: code " << r.code;
  Set_Unit_Labels(g_Options.IUNITS);
}

Captured Capture(const std::function<void()>& body) {
  TempDir dir;
  const std::string report_path = (dir / "echo.report").string();
  const std::string messages_path = (dir / "echo.messages").string();
  // Both files take the run's decimal mark, so numbers in them are written as the run writes them.
  const char mark = Run_Decimal_Mark();
  report().Open(report_path, mark);
  messages().Open(messages_path, mark);
  // Clearing the error number means any error found afterwards was raised by body alone.
  i_Error_Number = 0;
  body();
  report().Close();
  messages().Close();
  return {Read_Lines(report_path), Read_Lines(messages_path)};
}

std::vector<std::string> Chapter(const std::vector<std::string>& lines, const std::string& title) {
  const std::string rule(80, '-');
  const auto is_heading_at = [&](std::size_t k) {
    // A heading is a rule, the title line and another rule. The bound check keeps k + 2 inside
    // lines.
    return k + 2 < lines.size() && lines[k] == rule && lines[k + 2] == rule;
  };
  for (std::size_t k = 0; k + 2 < lines.size(); ++k) {
    if (!is_heading_at(k)) continue;
    const std::string& t = lines[k + 1];
    // The title is compared after its leading spaces are dropped, and an all-space line never
    // matches.
    if (t.find_first_not_of(' ') == std::string::npos || t.substr(t.find_first_not_of(' ')) != title) continue;
    std::size_t end = k + 3;
    while (end < lines.size() && !(lines[end].empty() && is_heading_at(end + 1))) ++end;
    return std::vector<std::string>(lines.begin() + static_cast<long>(k), lines.begin() + static_cast<long>(end));
  }
  return {};
}

std::string Fixture_Text(const std::string& name) {
  return Read_File(std::filesystem::path(TARNO_TEST_DATA_DIR) / "report" / "fixtures" / name);
}

std::vector<std::string> Fixture(const std::string& name) { return Lines(Fixture_Text(name)); }

std::vector<std::string> Heading(const std::string& title) {
  const std::string rule(80, '-');
  // The title is centred on 80 columns: a 4-character title gets 40 - 2 = 38 leading spaces.
  return {rule, std::string(static_cast<std::size_t>(40 - static_cast<long>(title.size() / 2)), ' ') + title, rule,
          ""};
}

std::string At_56(const std::string& label, const std::string& rest) {
  // Padding to 55 characters puts rest at column 56. A label of 55 or more characters gets no
  // padding.
  return label + std::string(label.size() < 55 ? 55 - label.size() : 0, ' ') + rest;
}

}  // namespace tarno::test
