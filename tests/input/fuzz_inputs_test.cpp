#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine_failure_codes.h"
#include "non_finite_output.h"
#include "support/fresh_engine_state.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

namespace fs = std::filesystem;

const fs::path kFuzzDir = fs::path(TARNO_TEST_DATA_DIR) / ".." / "fuzz";

// The input files of the fuzz target's corpus and the inputs it once failed on.
std::vector<fs::path> Fuzz_Inputs() {
  std::vector<fs::path> files;
  for (const char* dir : {"corpus", "regressions"}) {
    const fs::path path = kFuzzDir / dir;
    for (const auto& entry : fs::directory_iterator(path))
      if (entry.is_regular_file() && entry.path().filename() != "README.md") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// What the fuzz target checks, as an ordinary test: every input runs through the whole
// engine, with the decimal mark the target gives it, and ends with a return code of the
// engine's own, never in the internal consistency failure (208) or the soil-property
// interpolation's internal error (999), with the run files closed and no number that is
// not finite in any file the run wrote. Each input starts from the state of a fresh
// process when fresh_each is set, as the target runs it, so that an input it once failed
// on fails here too; otherwise from the state that the inputs before it left, as a host
// that runs them one after another in one process.
// Gives the return code of each input.
std::map<fs::path, int32_t> Check_Every_Fuzz_Input(bool fresh_each) {
  std::map<fs::path, int32_t> codes;
  const auto files = Fuzz_Inputs();
  EXPECT_FALSE(files.empty());
  const std::vector<std::string> mc_names = {"mc1.txt", "mc2.txt", "mc3.txt", "mc4.txt"};
  for (const fs::path& file : files) {
    if (fresh_each) test::Reset_Engine_To_Fresh_Process();
    test::EngineRun run(test::RunScope::Whole);
    const std::string input = test::Read_File(file);
    const auto r = run.Run(input, input.size() % 2 == 1 ? 2 : 1, mc_names);
    codes[file] = r.code;
    EXPECT_FALSE(fuzz::Is_Engine_Failure_Code(r.code)) << file << ": " << r.code;
    const bool known = r.code <= 0 || (r.code > 100 && r.code < 300);
    EXPECT_TRUE(known) << file << ": " << r.code;
    if (r.messages.empty()) {
      ADD_FAILURE() << file << ": no run-time message file";
      continue;
    }
    EXPECT_EQ(r.messages.back().rfind("Runtime for entire analysis by Tarno", 0), 0u) << file;
    std::vector<fs::path> outputs = {run.report(), run.plot(), run.messages()};
    for (const std::string& name : mc_names) outputs.push_back(run.dir() / name);
    const std::string echoed = fuzz::Echoed_Input_Text(input);
    for (const fs::path& output : outputs) {
      if (!fs::exists(output)) continue;
      const std::optional<std::string> line = fuzz::Find_Non_Finite_Number(test::Read_File(output), echoed);
      EXPECT_FALSE(line) << file << ": " << output.filename() << " writes a number that is not finite:\n" << *line;
    }
  }
  return codes;
}

// The seeds of the corpus kept for the error they stop at, with its return code
// (fuzz/corpus-errors.txt: a line of the file name, the code and what the seed holds).
std::map<std::string, int32_t> Kept_Errors() {
  std::map<std::string, int32_t> kept;
  std::istringstream in(test::Read_File(kFuzzDir / "corpus-errors.txt"));
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line.front() == '#') continue;
    std::istringstream words(line);
    std::string name;
    int32_t code = 0;
    EXPECT_TRUE(words >> name >> code) << "corpus-errors.txt: " << line;
    kept[name] = code;
  }
  return kept;
}

// Every seed of the corpus reaches the analysis and ends normally, or stops at the one
// error that the list keeps it for: a seed that a new input rule turns away fails here,
// instead of leaving the fuzzer to mutate an input that stops before the analysis.
TEST(FuzzInputs, EveryCorpusAndRegressionInputEndsInAnOrderlyWay) {
  const std::map<fs::path, int32_t> codes = Check_Every_Fuzz_Input(true);
  const std::map<std::string, int32_t> kept = Kept_Errors();
  for (const auto& [name, code] : kept) EXPECT_TRUE(fs::exists(kFuzzDir / "corpus" / name)) << name;
  for (const auto& [file, code] : codes) {
    if (file.parent_path().filename() != "corpus") continue;
    const auto k = kept.find(file.filename().string());
    if (k == kept.end())
      EXPECT_LE(code, 0) << file << " does not end normally";
    else
      EXPECT_EQ(code, k->second) << file << " does not stop at the error it is kept for";
  }
}

TEST(FuzzInputs, EveryCorpusAndRegressionInputEndsInAnOrderlyWayAfterTheOthers) { Check_Every_Fuzz_Input(false); }

// The rule of a non-finite number in an output file: the number texts of the formatter,
// of Write_Real_Value and of a number printed past them are found; the prose of the
// Parts, the word "Infinite", the input's own words and file paths are not.
TEST(FuzzOutputRule, FindsTheNumberTextsOfUndefinedValuesButNotTheLegitimateTexts) {
  struct Case {
    std::string line;
    bool finding;
  };
  const Case cases[] = {
      {"Cross-sectional Area                                   =    -Infinity sq. in.", true},
      {"Plastic Modulus, Z                                     =     Infinityin^3", true},
      {"   94            1.0000000E+02       Infinity     Line 4acd", true},
      {"  Inf", true},
      {"Maximum internal moment imbalance for pile solution         =          NaN in-lbs", true},
      {"Moment of Inertia of Steel Core                        =   Not-a-Numb in^4", true},
      {"    0.0100  Not-a-Number", true},
      {"value = -nan", true},
      {"value = inf", true},
      {"Top deflection is Not-A-Number after iteration 3", false},
      {"The computed value of soil modulus computed in soft clay is not-a-number for node number 5", false},
      {"Not-a-Number error in stiff clay with water at line 502", false},
      {"     1      Infinite       N/A        N/A  ", false},
      {"Information on the input: Influence of the pile", false},
      {"/tmp/tarno-test-NaN1x2/", false},
  };
  const std::string input = "TARNOV8\nTITLE\nA pile\n";
  for (const Case& c : cases)
    EXPECT_EQ(fuzz::Find_Non_Finite_Number("first line\n" + c.line + "\nlast line", input).has_value(), c.finding)
        << c.line;
  // An echoed title of the input's own words.
  EXPECT_FALSE(fuzz::Find_Non_Finite_Number("A title with NaN in it", "TARNOV8\nTITLE\nA title with NaN in it\n"));
  EXPECT_TRUE(fuzz::Find_Non_Finite_Number("A title with NaN in it", input));
  // An input line quoted by an error block, its control characters shown as marks: the
  // word the block writes is the input's, in the form the files show it.
  const std::string quoted = "OPTI??Not-a-N???ONS";
  const std::string with_controls = std::string("TARNOV8\nOPTI\x15\x15Not-a-N\x15\x1b\x7fONS\n");
  EXPECT_FALSE(fuzz::Find_Non_Finite_Number(quoted, fuzz::Echoed_Input_Text(with_controls)));
  EXPECT_TRUE(fuzz::Find_Non_Finite_Number(quoted, fuzz::Echoed_Input_Text(input)));
  EXPECT_TRUE(fuzz::Find_Non_Finite_Number("OPTI??Not-a-N??ONS", fuzz::Echoed_Input_Text(with_controls)));
}

}  // namespace
}  // namespace tarno
