// Runs the engine the way a host does: in a fresh temporary directory holding NAMES.DAT,
// M_vs_EI_report_names.txt and the input file, then reads back the output files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace tarno::test {

std::vector<std::string> Read_Lines(const std::filesystem::path& path);
std::string Read_File(const std::filesystem::path& path);
void Write_File(const std::filesystem::path& path, const std::string& text);
// The text of a file with some of its lines replaced (line numbers from 1; a replacement
// may hold several lines), each line ending in "\n": the whole file, or its first `keep`
// lines where keep is above 0, so that an input may end at a line it replaces.
std::string File_With_Lines(const std::filesystem::path& path,
                            const std::vector<std::pair<int, std::string>>& replaced, std::size_t keep = 0);
// The path of examples/name, and of name under tests/ (a fixture of the tests).
std::filesystem::path Example_Path(const std::string& name);
std::filesystem::path Test_Data_Path(const std::string& name);

// A directory that is removed with everything in it when the object goes.
class TempDir {
 public:
  TempDir();
  // Made from pattern, a path that ends in XXXXXX, rather than under TMPDIR.
  explicit TempDir(std::string pattern);
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// How far a run goes: through the input reader only (the readers' tests look at the state
// it leaves) or the whole run.
enum class RunScope { InputOnly, Whole };

// Calls TarnoRun with the given directory as the current directory.
int32_t Call_In(const std::filesystem::path& dir, int32_t guard, int32_t decimal_selector,
                RunScope scope = RunScope::InputOnly);

struct RunResult {
  int32_t code = 0;
  std::vector<std::string> report;
  std::vector<std::string> plot;
  std::vector<std::string> messages;
};

// The option lines of the numeric controls that a lateral analysis takes as they stand,
// with the examples' values (a deflection limit of 100 in, or 100 m in SI, which no pile
// of a test reaches); without them the input stops at END. The tolerance,
// left out, is the analysis's default.
inline const std::string kLateralControls = "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\n";

// A SECTIONS block of one steel pipe, 60 ft (18 m) long, 24 in (610 mm) across: a full
// analysis stops at END without a pile.
inline std::string One_Pipe_Section(const std::string& units = "USCS") {
  return units == "SI" ? "SECTIONS\n1\n1\n4\n18.0\n0.0\n610.0\n12.5\n250000.0\n200000000.0\n"
                       : "SECTIONS\n1\n1\n4\n60.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n";
}

// A SECTIONS block of one elastic pile (type 11), 50 ft long, 24 in across: a run of the
// bending properties alone stops at END without a section, and this one needs no thrust.
inline const std::string kElasticSection =
    "SECTIONS\n1\n1\n11\n50.0\n2\n29000000.0\n24.0\n24.0\n452.39\n452.39\n16286.0\n16286.0\n";

// Runs the input text with the standard file names of a run directory.
class EngineRun {
 public:
  explicit EngineRun(RunScope scope = RunScope::InputOnly);
  // Writes the input, NAMES.DAT (the four standard names) and the list of
  // moment-curvature report names (empty unless given; the names are files of the run
  // directory).
  RunResult Run(const std::string& input_text, int32_t decimal_selector = 1,
                const std::vector<std::string>& mc_report_names = {});
  // Reruns with whatever files the directory holds now.
  RunResult Rerun(int32_t decimal_selector = 1);
  const TempDir& dir() const { return dir_; }
  std::filesystem::path input() const { return dir_ / "run.inp"; }
  std::filesystem::path report() const { return dir_ / "run.report"; }
  std::filesystem::path plot() const { return dir_ / "run.plot"; }
  std::filesystem::path messages() const { return dir_ / "run.messages"; }

 private:
  TempDir dir_;
  RunScope scope_;
};

// The lines of text, split at "\n" (a final "\n" ends the last line).
std::vector<std::string> Lines(const std::string& text);

// Whether the file holds the lines given as one block, each right after the one before.
bool Holds_Block(const std::vector<std::string>& file, const std::vector<std::string>& lines);

// The plot records whose label (from column 105) starts with the tag, e.g. "Line 10(".
std::vector<std::string> Plot_Records(const std::vector<std::string>& plot, const std::string& tag);
// The first n real fields (15 columns each, from column 1) of a plot record.
std::vector<double> Plot_Reals(const std::string& record, int n);
// A plot record from its numeric fields and its label, which starts in column 105.
std::string Plot_Line(const std::string& fields, const std::string& label);
// The tag of a plot record: its label up to the first ':' or '(' ("Line 10", "Line 4acd").
std::string Plot_Tag(const std::string& record);

}  // namespace tarno::test
