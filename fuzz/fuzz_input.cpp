// libFuzzer target: each input is a whole input data file, run through TarnoRun in a
// private working directory, the way a host runs the engine.
//
// Each input starts from the engine state of a fresh process. The engine keeps the options
// and blocks that an input leaves out at the previous call's values; an input run after
// others would take theirs (an input whose NumberPileIncrements line is misspelt would run
// with an earlier input's increments and load cases instead of stopping at input error 92)
// and a finding would not replay alone. The tests cover what one call keeps for the next.
//
// Findings:
// - a crash, a hang, a sanitizer report or a leak;
// - the return code 208, the engine's internal consistency failure (an index outside its
//   table is one), and 999, the internal error of the soil-property interpolation
//   (engine_failure_codes.h): bad input must end in a numbered input or runtime error,
//   never there; and 99, the refusal of a wrong guard, which the target never gives;
// - a number that is not finite in any output file of the run: the report, the plot
//   file, the run-time message file and the moment-curvature reports. The engine reports
//   no infinite or undefined number; an input that would lead to one stops with an input
//   error before anything of it is written. non_finite_output.h holds the rule: the texts
//   "NaN", "Infinity", "Inf", "Not-a-Number" (also cut to its field), "nan", "inf" and
//   "infinity" standing as words are findings; the engine's own prose for an
//   undefined value, the word "Infinite" of the LRFD tables, the input's own words (an
//   echoed title, a quoted input line, with its control characters shown as the files
//   show them) and file paths are not.
//
// With TARNO_FUZZ_PRINT_CODES set in the environment the target prints the return code of
// each input on standard error, so that scripts/fuzz can say which seeds end normally.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>

#include "engine_failure_codes.h"
#include "non_finite_output.h"
#include "support/fresh_engine_state.h"
#include "tarno/tarno.h"

namespace {

// The run files and the moment-curvature reports of the first curves.
constexpr const char* kOutputFiles[] = {"report.txt", "plot.txt", "messages.txt", "mc1.txt",
                                        "mc2.txt",    "mc3.txt",  "mc4.txt"};

std::filesystem::path g_work_dir;
bool g_print_codes = false;

void Write_Text(const char* name, const std::string& text) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) {
    std::fprintf(stderr, "fuzz_input: cannot write %s\n", name);
    std::abort();
  }
}

std::optional<std::string> Read_Text(const char* name) {
  std::ifstream in(name, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Remove_Work_Dir() {
  std::error_code ec;
  std::filesystem::remove_all(g_work_dir, ec);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string pattern = (std::filesystem::temp_directory_path() / "tarno-fuzz-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr || chdir(pattern.c_str()) != 0) {
    std::perror("fuzz_input: working directory");
    std::abort();
  }
  g_work_dir = pattern;
  g_print_codes = std::getenv("TARNO_FUZZ_PRINT_CODES") != nullptr;
  std::atexit(Remove_Work_Dir);
  Write_Text("NAMES.DAT", "input.inp\nreport.txt\nplot.txt\nmessages.txt\n");
  Write_Text("M_vs_EI_report_names.txt", "mc1.txt\nmc2.txt\nmc3.txt\nmc4.txt\n");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  Write_Text("input.inp", input);
  // A moment-curvature report of an earlier input must not be taken for this one's.
  for (const char* name : kOutputFiles) std::remove(name);
  tarno::test::Reset_Engine_To_Fresh_Process();
  // The decimal comma for inputs of odd length, so that both marks are exercised.
  const int32_t code = TarnoRun(TARNO_GUARD, size % 2 == 1 ? TARNO_DECIMAL_COMMA : 1);
  if (g_print_codes) std::fprintf(stderr, "fuzz_input: return code %d\n", static_cast<int>(code));
  if (tarno::fuzz::Is_Engine_Failure_Code(code) || code == 99) {
    std::fprintf(stderr, "fuzz_input: TarnoRun returned %d\n", code);
    std::abort();
  }
  const std::string echoed = tarno::fuzz::Echoed_Input_Text(input);
  for (const char* name : kOutputFiles) {
    const std::optional<std::string> text = Read_Text(name);
    if (!text) continue;
    if (const std::optional<std::string> line = tarno::fuzz::Find_Non_Finite_Number(*text, echoed)) {
      std::fprintf(stderr, "fuzz_input: %s writes a number that is not finite:\n%s\n", name, line->c_str());
      std::abort();
    }
  }
  return 0;
}
