// The text of a run file with what differs between two runs of one input cut to its words:
// the date and time of the report's header and the run times of the message file.
#pragma once

#include <string>
#include <vector>

#include "support/run_harness.h"

namespace tarno::test {

inline std::string Masked_Line(std::string line) {
  if (const size_t date = line.find("Date:  "); date != std::string::npos) line.resize(date);
  if (line.rfind("Runtime for ", 0) == 0) line.resize(line.find('='));
  return line;
}

inline std::vector<std::string> Masked(std::vector<std::string> lines) {
  for (std::string& line : lines) line = Masked_Line(std::move(line));
  return lines;
}

inline std::string Masked(const std::string& text) {
  std::string masked;
  for (std::string& line : Masked(Lines(text))) masked += line + "\n";
  return masked;
}

}  // namespace tarno::test
