// Runs the section analysis the way the run sequence does: the input is read by an engine
// run, the input echo prepares its data, US customary input is converted to internal
// units, and Compute_Section_Properties analyses every section in turn with the report,
// the plot file and the run-message file open on fresh files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/run_harness.h"

namespace tarno::test {

struct SectionPass {
  int32_t error = 0;  // the error number after the last section analysed
  std::vector<std::string> report;
  std::vector<std::string> plot;
  std::vector<std::string> messages;
};

class SectionPassRun {
 public:
  // Reads the input (the engine run must succeed). The moment-curvature report names are
  // file names in this run's directory; an empty name stays blank.
  void Read(const std::string& input_text, const std::vector<std::string>& report_names = {});
  // Analyses sections 1 .. i_Number_of_Sections, stopping at the first error.
  SectionPass Analyse();
  std::filesystem::path File(const std::string& name) const { return dir_ / name; }
  std::filesystem::path Plot_Path() const { return dir_ / "pass.plot"; }

 private:
  EngineRun engine_;  // keeps the input file for the run's checks of file names
  TempDir dir_;
};

// The path of a file in tests/section/fixtures.
std::string Section_Fixture(const std::string& name);

// Expected fragments: blocks separated by lines "====" (a line "#..." before a block
// names it). Each block's lines must follow one another in lines, the first of them at
// or after the end of the previous block's match. Returns an empty text when every block
// is found, else what went wrong.
std::string Match_Fragments(const std::vector<std::string>& lines, const std::vector<std::string>& fragments);

}  // namespace tarno::test
