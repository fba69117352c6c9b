// Small input files for the block readers' tests.
#pragma once

#include <string>
#include <vector>

namespace tarno::test {

// Lines first .. first + count - 1, or all of them when there are fewer.
inline std::vector<std::string> Slice(const std::vector<std::string>& lines, std::size_t first, std::size_t count) {
  if (lines.size() < first + count) return lines;
  return std::vector<std::string>(lines.begin() + static_cast<long>(first),
                                  lines.begin() + static_cast<long>(first + count));
}

// A keyword line as the error blocks quote it: padded to 256 characters.
inline std::string Padded(const std::string& line) { return line + std::string(256 - line.size(), ' '); }

// The input error 99 block as both run files hold it: two empty lines, the headline and
// its text, the line padded to 256 characters; under it the line's number in the input
// data file and any further lines of the engine's; then two empty lines.
inline std::vector<std::string> Unrecognized_Line_Block(const std::string& line, long number,
                                                        const std::vector<std::string>& further = {}) {
  std::vector<std::string> block{"", "", "***** Input Error No. 99 *****", "",
                                 "The following line is unrecognized or is out-of-order", "", Padded(line),
                                 "This is line " + std::to_string(number) + " of the input data file."};
  block.insert(block.end(), further.begin(), further.end());
  block.insert(block.end(), {"", ""});
  return block;
}

// The lines under a line of the block loop that is near keyword lines of the loop: each
// of them as it must be written.
inline std::vector<std::string> Near_Keyword_Lines(const std::vector<std::string>& keywords) {
  std::vector<std::string> lines =
      keywords.size() == 1
          ? std::vector<std::string>{"It is near the keyword line below: write it exactly as it stands",
                                     "there, from column 1:"}
          : std::vector<std::string>{"It is near the keyword lines below: write the one that is meant",
                                     "exactly as it stands there, from column 1:"};
  for (const std::string& keyword : keywords) lines.push_back("  \"" + keyword + "\"");
  return lines;
}

// A whole input file of the bending properties alone: the header, OPTIONS with the unit
// system ("USCS" or "SI"), the blocks, an axial thrust of 0 for the sections that need
// one, and END.
inline std::string Input_File(const std::string& units, const std::string& blocks) {
  return "TARNOV8\nOPTIONS\nUnits " + units + "\nComputeEIOnly YES\nEND OPTIONS\n" + blocks +
         "AXIAL THRUST LOADS\n1\n1 0.0\nEND\n";
}

// A SECTIONS block: each entry holds one section's lines after its section number.
inline std::string Sections_Block(const std::vector<std::string>& sections) {
  std::string text = "SECTIONS\n" + std::to_string(sections.size()) + "\n";
  for (std::size_t s = 0; s < sections.size(); ++s) text += std::to_string(s + 1) + "\n" + sections[s];
  return text;
}

// The lines of an elastic circular section (type 11, shape 2) of the given length.
inline std::string Elastic_Section(const std::string& length) {
  return "11\n" + length + "\n2\n29000000.0\n24.0\n24.0\n452.39\n452.39\n16286.0\n16286.0\n";
}

inline const std::string kDefaultConcrete =
    "4000.0\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n";

// One soft clay layer from top to bottom (unit weight, cohesion, eps50 on both lines).
inline std::string Soft_Clay_Layers(const std::string& top, const std::string& bottom) {
  return "SOIL LAYERS\n1\n1 " + top + " " + bottom + "\n60.0 500.0 0.02\n60.0 500.0 0.02\n";
}

}  // namespace tarno::test
