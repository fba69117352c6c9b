// docs/output-files.md describes the plot file record by record: its table names each
// record's tag and the number of numbers before its label. These tests hold that table,
// and what the guide says of how the records and the moment-curvature files follow each
// other, to the files that the examples' runs write, so the guide cannot drift from the
// writers; and its table of runtime errors to the numbers that the engine's sources raise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/run_harness.h"

namespace tarno {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using RecordKind = std::pair<std::string, int>;  // the tag and the number of fields

// Written only when not even the full-length trial of a length study converges, which no
// example (being a case that converged at its full length) can show.
const std::set<std::string> kRecordsNoExampleWrites = {"Line 11b"};

// The column where a label starts: 105, except for Line 15, whose label follows its numbers.
std::size_t Label_Start(const std::string& record) {
  if (record.size() > 104 && record.compare(104, 4, "Line") == 0) return 104;
  return record.find("Line");
}

int Field_Count(const std::string& record) {
  std::istringstream in(record.substr(0, Label_Start(record)));
  int n = 0;
  for (std::string word; in >> word;) ++n;
  return n;
}

// The record kinds of the guide's table: rows "| `Line 10` | 6 | ...".
std::set<RecordKind> Guide_Record_Kinds() {
  const fs::path guide = fs::path(TARNO_EXAMPLES_DIR).parent_path() / "docs" / "output-files.md";
  std::set<RecordKind> kinds;
  for (const std::string& line : test::Read_Lines(guide)) {
    if (line.rfind("| `Line ", 0) != 0) continue;
    const std::size_t close = line.find('`', 3);
    const std::size_t cell = line.find('|', close);
    const std::size_t end = line.find('|', cell + 1);
    EXPECT_TRUE(close != std::string::npos && cell != std::string::npos && end != std::string::npos) << line;
    if (end == std::string::npos) continue;
    kinds.insert({line.substr(3, close - 3), std::atoi(line.substr(cell + 1, end - cell - 1).c_str())});
  }
  return kinds;
}

struct ExampleRun {
  fs::path input;
  test::RunResult result;
  std::vector<Lines> curve_files;  // the moment-curvature files the run wrote, in order
};

constexpr int kCurveFileNames = 60;

// Every example, run as one call of the engine with a list of moment-curvature file names.
const std::vector<ExampleRun>& Example_Runs() {
  static const std::vector<ExampleRun> runs = [] {
    std::vector<fs::path> inputs;
    for (const auto& entry : fs::directory_iterator(TARNO_EXAMPLES_DIR))
      if (entry.path().extension() == ".inp") inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    std::vector<std::string> names;
    for (int k = 1; k <= kCurveFileNames; ++k) names.push_back("curve" + std::to_string(k) + ".txt");
    std::vector<ExampleRun> all;
    for (const fs::path& input : inputs) {
      test::EngineRun run(test::RunScope::Whole);
      const bool comma = input.filename().string().ends_with("-comma.inp");
      ExampleRun r{input, run.Run(test::Read_File(input), comma ? 2 : 1, names), {}};
      for (const std::string& name : names)
        if (fs::exists(run.dir() / name)) r.curve_files.push_back(test::Read_Lines(run.dir() / name));
      all.push_back(std::move(r));
    }
    return all;
  }();
  return runs;
}

TEST(OutputFilesGuide, ItsPlotRecordTableIsWhatTheExamplesWrite) {
  const std::set<RecordKind> guide = Guide_Record_Kinds();
  ASSERT_FALSE(guide.empty());
  std::map<RecordKind, std::string> written;  // each kind with the first example that wrote it
  for (const ExampleRun& run : Example_Runs()) {
    ASSERT_LE(run.result.code, 0) << run.input;
    for (const std::string& record : run.result.plot)
      written.emplace(RecordKind{test::Plot_Tag(record), Field_Count(record)}, run.input.filename().string());
  }
  for (const auto& [kind, example] : written)
    EXPECT_TRUE(guide.count(kind)) << example << " writes \"" << kind.first << "\" records with " << kind.second
                                   << " fields, which the guide's table does not name";
  for (const RecordKind& kind : guide) {
    if (kRecordsNoExampleWrites.count(kind.first)) continue;
    EXPECT_TRUE(written.count(kind)) << "the guide names \"" << kind.first << "\" with " << kind.second
                                     << " fields, which no example writes";
  }
}

// The records of a load case follow each other: all its nodes, from node 1 at the head
// to the tip, as many as Line 9 says; the drawing recipe of the guide relies on it.
TEST(OutputFilesGuide, TheNodeRecordsOfEachLoadCaseRunFromTheHeadToTheTip) {
  int examples_with_cases = 0;
  for (const ExampleRun& run : Example_Runs()) {
    const Lines counts = test::Plot_Records(run.result.plot, "Line 9:");
    if (counts.empty()) continue;
    ++examples_with_cases;
    std::istringstream in(counts.front());
    int cases = 0, nodes = 0;
    in >> cases >> nodes;
    const Lines records = test::Plot_Records(run.result.plot, "Line 10(");
    ASSERT_EQ(records.size(), static_cast<std::size_t>(cases) * nodes) << run.input;
    for (std::size_t k = 0; k < records.size(); ++k)
      EXPECT_EQ(std::atoi(records[k].substr(112, 3).c_str()), static_cast<int>(k % nodes) + 1)
          << run.input << ": record " << k + 1;
    const std::vector<double> head = test::Plot_Reals(records.front(), 1);
    EXPECT_EQ(head[0], 0.0) << run.input << ": the first node is the pile head";
  }
  EXPECT_GT(examples_with_cases, 10);
}

// Moment-curvature file k holds the k-th curve of the plot file's "Line 4acd" records:
// as many lines as its points, each a moment and a curvature in two 15-column fields,
// the moment in inch-pounds in US runs where the plot record gives inch-kips.
TEST(OutputFilesGuide, EachMomentCurvatureFileHoldsTheCurveOfItsSectionAndThrust) {
  int files = 0;
  for (const ExampleRun& run : Example_Runs()) {
    const Lines heads = test::Plot_Records(run.result.plot, "Line 4acd");
    const Lines points = test::Plot_Records(run.result.plot, "Line 5acd");
    ASSERT_EQ(run.curve_files.size(), heads.size()) << run.input;
    const Lines first = test::Plot_Records(run.result.plot, "Line 1 ");
    ASSERT_EQ(first.size(), 1u) << run.input;
    const bool us = std::atoi(first.front().substr(5, 5).c_str()) == 1;
    std::size_t point = 0;
    for (std::size_t k = 0; k < heads.size(); ++k) {
      const int n = std::atoi(heads[k].substr(0, 5).c_str());
      const Lines& file = run.curve_files[k];
      ASSERT_EQ(file.size(), static_cast<std::size_t>(n)) << run.input << ": file " << k + 1;
      for (const std::string& line : file) {
        ASSERT_EQ(line.size(), 30u) << run.input << ": file " << k + 1 << ": " << line;
        ASSERT_LT(point, points.size()) << run.input;
        const std::vector<double> plotted = test::Plot_Reals(points[point++], 3);
        const double moment = std::stod(line.substr(0, 15)), curvature = std::stod(line.substr(15, 15));
        EXPECT_NEAR(moment, plotted[0] * (us ? 1000.0 : 1.0), 1e-6 * std::fabs(moment) + 1e-9)
            << run.input << ": file " << k + 1;
        EXPECT_NEAR(curvature, plotted[2], 1e-6 * std::fabs(curvature) + 1e-15) << run.input << ": file " << k + 1;
      }
      ++files;
    }
  }
  EXPECT_GT(files, 10);
}

// The numbers of the rows of the guide's table of runtime errors: "| 2 |", "| 14, 15 |",
// "| 24 to 27 |".
std::set<int> Guide_Runtime_Errors() {
  const fs::path guide = fs::path(TARNO_EXAMPLES_DIR).parent_path() / "docs" / "output-files.md";
  std::set<int> numbers;
  bool in_table = false;
  for (const std::string& line : test::Read_Lines(guide)) {
    if (line.rfind("### Runtime errors", 0) == 0) in_table = true;
    else if (in_table && line.rfind("#", 0) == 0) break;
    if (!in_table || line.rfind("| ", 0) != 0 || !std::isdigit(static_cast<unsigned char>(line[2]))) continue;
    std::istringstream cell(line.substr(2, line.find('|', 2) - 2));
    int first = 0, last = 0;
    std::string word;
    while (cell >> first) {
      last = first;
      if (cell >> word && word == "to") cell >> last;
      for (int n = first; n <= last; ++n) numbers.insert(n);
    }
  }
  return numbers;
}

// The runtime error numbers that the sources write literally, each with the file of its
// first use: raised by number (Runtime_Error_Stop(16), Runtime_Error(8, ...), the stored
// number 248 or {220, "RUN00020"}) or written in a headline ("Runtime Error No. 33").
std::map<int, std::string> Source_Runtime_Errors() {
  struct Form {
    std::string prefix;
    bool stored;  // the stored number 2nn, whose 2 the prefix holds, then ")"
  };
  const std::vector<Form> forms = {{"Runtime_Error_Stop(", false},  {"Runtime_Error(", false},
                                   {"Runtime_Error_Code(", false},  {"Stored_Error_Stop(2", true},
                                   {"Runtime Error No. ", false},   {"Runtime Error No ", false},
                                   {"RUNTIME ERROR NO. ", false}};
  std::map<int, std::string> numbers;
  const fs::path src = fs::path(TARNO_EXAMPLES_DIR).parent_path() / "src";
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    const std::string text = test::Read_File(entry.path());
    for (const Form& form : forms) {
      for (std::size_t at = text.find(form.prefix); at != std::string::npos; at = text.find(form.prefix, at + 1)) {
        std::size_t end = at + form.prefix.size();
        int n = 0, digits = 0;
        for (; end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])); ++end, ++digits)
          n = 10 * n + (text[end] - '0');
        if (digits == 0 || (form.stored && (digits != 2 || end >= text.size() || text[end] != ')'))) continue;
        numbers.emplace(n, fs::relative(entry.path(), src).string());
      }
    }
    for (std::size_t at = text.find("{2"); at != std::string::npos; at = text.find("{2", at + 1))
      if (text.compare(at + 4, 8, ", \"RUN00") == 0 && std::isdigit(static_cast<unsigned char>(text[at + 2])) &&
          std::isdigit(static_cast<unsigned char>(text[at + 3])))
        numbers.emplace(std::stoi(text.substr(at + 2, 2)), fs::relative(entry.path(), src).string());
  }
  return numbers;
}

TEST(OutputFilesGuide, ItsTableOfRuntimeErrorsNamesEveryOneTheEngineRaises) {
  const std::set<int> guide = Guide_Runtime_Errors();
  ASSERT_GT(guide.size(), 20u);
  const std::map<int, std::string> raised = Source_Runtime_Errors();
  ASSERT_GT(raised.size(), 20u);
  for (const auto& [number, file] : raised)
    EXPECT_TRUE(guide.count(number)) << "src/" << file << " raises runtime error " << number
                                     << ", which the guide's table of runtime errors does not name";
}

}  // namespace
}  // namespace tarno
