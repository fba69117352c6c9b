/*
 * Helpers for the engine tests: reading and writing files, splitting text into lines, and picking
 * fixed-column plot records apart. EngineRun owns a TempDir; Run writes the input, NAMES.DAT and
 * the moment-curvature name list there, then Rerun calls Call_In. Call_In switches the current
 * directory and b_Stop_After_Input around TarnoRun; Rerun then reads the three output files back
 * and checks the width of the engine's error blocks.
 */
#include "support/run_harness.h"

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/run_sequence.h"
#include "support/error_blocks.h"
#include "tarno/tarno.h"

namespace fs = std::filesystem;

namespace tarno::test {

// Each place where the first line matches is tried, as long as enough lines remain. For file
// {a,b,a,c} and lines {a,c}, the a at index 0 fails on b, and the a at index 2 matches.
bool Holds_Block(const std::vector<std::string>& file, const std::vector<std::string>& lines) {
  if (lines.empty()) return true;
  for (auto at = std::find(file.begin(), file.end(), lines.front()); at != file.end();
       at = std::find(at + 1, file.end(), lines.front()))
    if (file.end() - at >= static_cast<std::ptrdiff_t>(lines.size()) && std::equal(lines.begin(), lines.end(), at))
      return true;
  return false;
}

// "a\nb" gives {a,b}, and "a\n\n" gives {"a",""}; empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string current;
  for (char c : text) {
    if (c == '\n') {
      lines.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) lines.push_back(current);
  return lines;
}

// A file that cannot be opened inserts nothing and reads as an empty string.
std::string Read_File(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> Plot_Records(const std::vector<std::string>& plot, const std::string& tag) {
  std::vector<std::string> found;
  for (const std::string& line : plot)
    if (line.size() > 104 && line.compare(104, tag.size(), tag) == 0) found.push_back(line);
  return found;
}

std::vector<double> Plot_Reals(const std::string& record, int n) {
  std::vector<double> values;
  // Field i covers characters 15i to 15i+14. stod throws on a field with no number.
  for (int i = 0; i < n; ++i) values.push_back(std::stod(record.substr(15 * static_cast<size_t>(i), 15)));
  return values;
}

std::string Plot_Line(const std::string& fields, const std::string& label) {
  // A fields string longer than 104 characters is not cut, so its label then starts after column
  // 105.
  return fields + std::string(fields.size() < 104 ? 104 - fields.size() : 0, ' ') + label;
}

std::string Plot_Tag(const std::string& record) {
  // Line 15 carries its label after its numbers rather than at column 105.
  const size_t start = record.size() > 104 && record.compare(104, 4, "Line") == 0 ? 104 : record.find("Line");
  if (start == std::string::npos) return "";
  std::string tag = record.substr(start, record.find_first_of(":(", start) - start);
  while (!tag.empty() && tag.back() == ' ') tag.pop_back();
  return tag;
}

std::vector<std::string> Read_Lines(const fs::path& path) { return Lines(Read_File(path)); }

std::string File_With_Lines(const fs::path& path, const std::vector<std::pair<int, std::string>>& replaced,
                            std::size_t keep) {
  std::vector<std::string> lines = Read_Lines(path);
  // at throws when a line number lies outside the file; a replacement that holds "\n" becomes
  // several lines once joined.
  for (const auto& [line, text] : replaced) lines.at(static_cast<std::size_t>(line - 1)) = text;
  // A keep larger than the file keeps every line.
  if (keep > 0) lines.resize(std::min(keep, lines.size()));
  std::string input;
  for (const std::string& l : lines) input += l + "\n";
  return input;
}

fs::path Example_Path(const std::string& name) { return fs::path(TARNO_EXAMPLES_DIR) / name; }

fs::path Test_Data_Path(const std::string& name) { return fs::path(TARNO_TEST_DATA_DIR) / name; }

void Write_File(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

TempDir::TempDir() : TempDir((fs::temp_directory_path() / "tarno-test-XXXXXX").string()) {}

TempDir::TempDir(std::string pattern) {
  // mkdtemp writes the made name over the XXXXXX in pattern, which then becomes the path.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  // The error_code form keeps the destructor from throwing when removal fails.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

int32_t Call_In(const fs::path& dir, int32_t guard, int32_t decimal_selector, RunScope scope) {
  const fs::path here = fs::current_path();
  // The current directory belongs to the whole process, so TarnoRun finds NAMES.DAT by a relative
  // name in dir.
  fs::current_path(dir);
  b_Stop_After_Input = scope == RunScope::InputOnly;
  const int32_t code = TarnoRun(guard, decimal_selector);
  // Clearing the flag means that a later TarnoRun call, made without Call_In, runs the whole way.
  b_Stop_After_Input = false;
  fs::current_path(here);
  return code;
}

EngineRun::EngineRun(RunScope scope) : scope_(scope) {}

RunResult EngineRun::Run(const std::string& input_text, int32_t decimal_selector,
                         const std::vector<std::string>& mc_report_names) {
  Write_File(input(), input_text);
  // NAMES.DAT lists the input, report, plot and message paths, one per line, in that order.
  Write_File(dir_ / "NAMES.DAT",
             input().string() + "\n" + report().string() + "\n" + plot().string() + "\n" + messages().string() + "\n");
  std::string names;
  for (const std::string& name : mc_report_names) names += (dir_ / name).string() + "\n";
  Write_File(dir_ / "M_vs_EI_report_names.txt", names);
  return Rerun(decimal_selector);
}

RunResult EngineRun::Rerun(int32_t decimal_selector) {
  RunResult r;
  r.code = Call_In(dir_.path(), TARNO_GUARD, decimal_selector, scope_);
  // An output file that the run did not write reads back as no lines.
  r.report = Read_Lines(report());
  r.plot = Read_Lines(plot());
  r.messages = Read_Lines(messages());
  // Whatever a test looks for, the engine's own error blocks of its run keep to the
  // report's width, in the report and in the message file.
  const std::vector<std::string> input_lines = Read_Lines(input());
  Expect_Own_Error_Blocks_Within_Report_Width(r.report, input_lines, "report");
  Expect_Own_Error_Blocks_Within_Report_Width(r.messages, input_lines, "message file");
  return r;
}

}  // namespace tarno::test
