// The numbered error blocks of a run file and the width they must keep.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/error_record.h"

namespace tarno::test {

// The report's width: no line of an error block of the engine's own making is wider.
inline constexpr std::size_t kReportColumns = 80;

// Every numbered error block of the file ("**** Input Data Error No. n ****" or
// "**** Runtime Error No. n ****"), each from its headline to its last Solution line.
inline std::vector<std::vector<std::string>> Error_Blocks(const std::vector<std::string>& file) {
  std::vector<std::vector<std::string>> blocks;
  for (auto line = file.begin(); line != file.end(); ++line) {
    if (line->rfind("**** Input Data Error No. ", 0) != 0 && line->rfind("**** Runtime Error No. ", 0) != 0) continue;
    std::vector<std::string> block{*line};
    for (auto next = line + 1; next != file.end(); ++next) {
      const bool label = next->rfind("Problem:", 0) == 0 || next->rfind("Solution:", 0) == 0;
      const bool continuation = next->rfind("          ", 0) == 0 && next->size() > 10;
      if (!(label || continuation || (next->empty() && block.size() == 1))) break;
      block.push_back(*next);
      line = next;
    }
    blocks.push_back(std::move(block));
  }
  return blocks;
}

// The problem and the solution of a block of Error_Blocks, each as one sentence: the
// labels and the indents taken off, the lines of each joined by blanks.
inline std::pair<std::string, std::string> Block_Sentences(const std::vector<std::string>& block) {
  std::pair<std::string, std::string> sentences;
  std::string* sentence = nullptr;
  for (const std::string& line : block) {
    if (line.rfind("Problem:", 0) == 0) sentence = &sentences.first;
    if (line.rfind("Solution:", 0) == 0) sentence = &sentences.second;
    if (sentence == nullptr) continue;
    if (!sentence->empty()) *sentence += ' ';
    *sentence += line.substr(std::min<std::size_t>(line.size(), 10));
  }
  return sentences;
}

// The problem and solution lines of the first error block of the file: the block of
// Error_Blocks without its headline and the empty line after it.
inline std::vector<std::string> First_Block_Problem_And_Solution(const std::vector<std::string>& file) {
  const std::vector<std::vector<std::string>> blocks = Error_Blocks(file);
  if (blocks.empty() || blocks.front().size() < 2) return {};
  return std::vector<std::string>(blocks.front().begin() + 2, blocks.front().end());
}

// Fails for every line of the lines that is wider than the report.
inline void Expect_Within_Report_Width(const std::vector<std::string>& lines, const std::string& where = "") {
  for (const std::string& line : lines) EXPECT_LE(line.size(), kReportColumns) << where << ": " << line;
}

// Fails for every line of every error block of the file that is wider than the report.
inline void Expect_Error_Blocks_Within_Report_Width(const std::vector<std::string>& file,
                                                     const std::string& where = "") {
  for (const auto& block : Error_Blocks(file)) Expect_Within_Report_Width(block, where);
}

// The engine's own errors, whose texts keep to the report's width: input errors 90 to
// 93 and runtime errors 8 and 12 (the other numbers are the analysis's own texts, and
// runtime error 7 names files by their paths).
inline bool Engine_Own_Error(const std::string& headline) {
  for (const char* own : {"**** Input Data Error No. 90 ****", "**** Input Data Error No. 91 ****",
                          "**** Input Data Error No. 92 ****", "**** Input Data Error No. 93 ****",
                          "**** Runtime Error No. 8 ****", "**** Runtime Error No. 12 ****"})
    if (headline == own) return true;
  return false;
}

// Fails for every line of an engine's own error block of the file that is wider than the
// report, but for a line of the input that the block quotes as it was read.
inline void Expect_Own_Error_Blocks_Within_Report_Width(const std::vector<std::string>& file,
                                                         const std::vector<std::string>& input,
                                                         const std::string& where = "") {
  const auto quoted = [&](const std::string& line) {
    const std::string text = line.substr(std::min<std::size_t>(line.size(), 10));
    for (const std::string& in : input)
      if (in == text || (in.size() > text.size() && in.compare(0, text.size(), text) == 0 &&
                         in.find_first_not_of(" \r", text.size()) == std::string::npos))
        return true;
    return false;
  };
  for (const auto& block : Error_Blocks(file)) {
    if (!Engine_Own_Error(block.front())) continue;
    for (const std::string& line : block) {
      if (quoted(line)) continue;
      EXPECT_LE(line.size(), kReportColumns) << where << ": " << line;
    }
  }
}

// The report's lines of the record of the run's error, as the report took them.
inline std::vector<std::string> Recorded_Report_Lines() {
  std::vector<std::string> lines;
  std::string_view text = g_ErrorRecord.report_lines.view();
  for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace tarno::test
