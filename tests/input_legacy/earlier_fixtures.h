// Small input texts of the earlier generations of the input format.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "input_legacy/earlier_input.h"

namespace tarno::test {

// The keyword loop of a generation and the number of its OPTIONS lines.
struct Generation {
  const char* name;
  void (*reader)();
  std::size_t option_lines;
};

// The eighteen OPTIONS lines of the middle generation (no end line); the oldest
// generation reads the first sixteen. US customary units, bending properties only.
inline std::vector<std::string> Earlier_Option_Lines() {
  return {"Units USCS",          "UseLRFD NO",          "ComputeKmatrix NO", "UseTipShear NO",
          "UseSoilMovement NO",  "UsePYModifiers NO",   "ComputeEIOnly YES", "Loading STATIC",
          "IterationsLimit 100", "MaxDeflection 100.0", "Tolerance 0.00001", "Increments 100",
          "PrintSummaryOnly NO", "PrintingIncrement 1", "PrintPYCurves NO",  "ComputeInteraction NO",
          "ComputePushover NO",  "ComputePileBuckling NO"};
}

// "OPTIONS" and the first count option lines, with the numbered lines (from 1) changed.
inline std::string Earlier_Options(std::size_t count, const std::vector<std::pair<std::size_t, std::string>>& changes = {}) {
  std::vector<std::string> lines = Earlier_Option_Lines();
  for (const auto& [number, text] : changes) lines[number - 1] = text;
  std::string block = "OPTIONS\n";
  for (std::size_t i = 0; i < count; ++i) block += lines[i] + "\n";
  return block;
}

// The code of a file that END refuses once every block has been read: a study (stiffness
// matrix, push-over or buckling) of these bending-properties runs, which analyse no pile,
// or a full analysis without a load case.
inline constexpr int kStudyRefused = 192;

inline constexpr Generation kEarlierGenerations[] = {{"middle", Read_Input_File_Gen2, 18},
                                                     {"oldest", Read_Input_File_Gen1, 16}};

}  // namespace tarno::test
