// A host that embeds the engine runs many inputs in one process. Every example, and every
// fixture beside this test (each states every option and block it relies on), is run in
// one process after every input of the set, itself included, and each call's files must
// be those that a fresh process writes for that input, apart from the date, the time and
// the run times. The fresh files come from the command-line host, one process per input.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/masked_text.h"
#include "support/run_harness.h"
#include "tarno/tarno.h"

namespace tarno {
namespace {

namespace fs = std::filesystem;
using test::Call_In;
using test::Lines;
using test::Masked;
using test::Read_File;
using test::RunScope;
using test::TempDir;
using test::Write_File;

// File name (without its directory) -> its lines, the clock in them masked.
using RunFiles = std::map<std::string, std::vector<std::string>>;

struct Input {
  std::string stem;
  fs::path dir;   // the input and its outputs, at the same paths in every run
  bool comma = false;
  RunFiles fresh;
};

std::vector<fs::path> Inputs_Of(const fs::path& dir) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().extension() == ".inp") found.push_back(entry.path());
  std::sort(found.begin(), found.end());
  return found;
}

// Every file of the input's directory but the input itself, read and then removed, so that
// the next run writes each afresh.
RunFiles Take_Outputs(const Input& in) {
  RunFiles files;
  for (const auto& entry : fs::directory_iterator(in.dir)) {
    const std::string name = entry.path().filename().string();
    if (name == in.stem + ".inp") continue;
    files[name] = Masked(Lines(Read_File(entry.path())));
    fs::remove(entry.path());
  }
  return files;
}

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

// The host's files for the input, in a process of their own.
RunFiles Fresh_Process_Files(const Input& in) {
  const std::string command = "cd " + Quoted(in.dir.string()) + " && " + Quoted(TARNO_HOST_PATH) + " " +
                              Quoted(in.stem + ".inp") + (in.comma ? " --comma" : "") + " >/dev/null 2>&1";
  // The exit status follows the return code, which the files say in words.
  (void)std::system(command.c_str());
  return Take_Outputs(in);
}

// NAMES.DAT and the moment-curvature report names as the host writes them for the input.
void Write_Name_Files(const fs::path& names_dir, const Input& in) {
  const std::string base = (in.dir / in.stem).string();
  Write_File(names_dir / "NAMES.DAT",
             base + ".inp\n" + base + ".report.txt\n" + base + ".plot.txt\n" + base + ".messages.txt\n");
  std::string list;
  for (int k = 1; k <= 2000; ++k) list += base + ".mc" + std::to_string(k) + ".txt\n";
  Write_File(names_dir / "M_vs_EI_report_names.txt", list);
}

// A walk through the vertices 0..n-1 that takes every ordered pair (i, j), i = j included,
// exactly once as two consecutive vertices: an Euler circuit of the complete directed
// graph with loops, n * n + 1 vertices long.
std::vector<int> Every_Ordered_Pair_Walk(int n) {
  std::vector<int> next(static_cast<size_t>(n), 0);
  std::vector<int> stack{0};
  std::vector<int> walk;
  while (!stack.empty()) {
    const int v = stack.back();
    if (next[static_cast<size_t>(v)] < n) {
      stack.push_back(next[static_cast<size_t>(v)]++);
    } else {
      walk.push_back(v);
      stack.pop_back();
    }
  }
  std::reverse(walk.begin(), walk.end());
  return walk;
}

// "name: line k" of the first difference between the two sets of files, or "" when they
// are the same.
std::string First_Difference(const RunFiles& fresh, const RunFiles& got) {
  for (const auto& [name, lines] : fresh) {
    const auto it = got.find(name);
    if (it == got.end()) return name + ": not written";
    const std::vector<std::string>& other = it->second;
    for (size_t k = 0; k < std::max(lines.size(), other.size()); ++k) {
      const std::string a = k < lines.size() ? lines[k] : "(end of file)";
      const std::string b = k < other.size() ? other[k] : "(end of file)";
      if (a != b) return name + ": line " + std::to_string(k + 1) + "\n    fresh: " + a + "\n    here:  " + b;
    }
  }
  for (const auto& entry : got)
    if (fresh.find(entry.first) == fresh.end()) return entry.first + ": written only here";
  return "";
}

TEST(EveryPairOfInputs, EachCallWritesTheFilesOfAFreshProcess) {
  std::vector<fs::path> paths = Inputs_Of(TARNO_EXAMPLES_DIR);
  for (const fs::path& p : Inputs_Of(fs::path(TARNO_TEST_DATA_DIR) / "engine" / "fixtures")) paths.push_back(p);
  TempDir root;
  std::vector<Input> inputs;
  for (const fs::path& p : paths) {
    Input in;
    in.stem = p.stem().string();
    in.dir = root / std::to_string(inputs.size());
    in.comma = in.stem.size() >= 6 && in.stem.compare(in.stem.size() - 6, 6, "-comma") == 0;
    fs::create_directory(in.dir);
    fs::copy_file(p, in.dir / (in.stem + ".inp"));
    in.fresh = Fresh_Process_Files(in);
    ASSERT_FALSE(in.fresh.empty()) << in.stem << ": the host wrote no files";
    inputs.push_back(std::move(in));
  }
  const fs::path names_dir = root / "names";
  fs::create_directory(names_dir);
  const std::vector<int> walk = Every_Ordered_Pair_Walk(static_cast<int>(inputs.size()));
  std::vector<std::string> differences;
  for (size_t step = 0; step < walk.size(); ++step) {
    const Input& in = inputs[static_cast<size_t>(walk[step])];
    Write_Name_Files(names_dir, in);
    Call_In(names_dir, TARNO_GUARD, in.comma ? TARNO_DECIMAL_COMMA : 1, RunScope::Whole);
    const std::string difference = First_Difference(in.fresh, Take_Outputs(in));
    if (difference.empty()) continue;
    const std::string before = step == 0 ? "(nothing)" : inputs[static_cast<size_t>(walk[step - 1])].stem;
    differences.push_back(in.stem + " after " + before + ": " + difference);
  }
  EXPECT_TRUE(differences.empty()) << differences.size() << " calls differ from a fresh process:\n"
                                   << ::testing::PrintToString(differences);
}

}  // namespace
}  // namespace tarno
