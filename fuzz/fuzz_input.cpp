// libFuzzer target: each input is a whole input data file, run through TarnoRun in a
// private working directory, the way a host runs the engine.
//
// A crash, a hang, a sanitizer report or a leak is a finding. So is the return code 208,
// the engine's internal consistency failure (an index outside its table is one): bad
// input must end in a numbered input or runtime error, never there.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "tarno/tarno.h"

namespace {

std::filesystem::path g_work_dir;

void Write_Text(const char* name, const std::string& text) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) {
    std::fprintf(stderr, "fuzz_input: cannot write %s\n", name);
    std::abort();
  }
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
  std::atexit(Remove_Work_Dir);
  Write_Text("NAMES.DAT", "input.inp\nreport.txt\nplot.txt\nmessages.txt\n");
  Write_Text("M_vs_EI_report_names.txt", "mc1.txt\nmc2.txt\n");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Write_Text("input.inp", std::string(reinterpret_cast<const char*>(data), size));
  // The decimal comma for inputs of odd length, so that both marks are exercised.
  const int32_t code = TarnoRun(TARNO_GUARD, size % 2 == 1 ? TARNO_DECIMAL_COMMA : 1);
  if (code == 208 || code == 99) {
    std::fprintf(stderr, "fuzz_input: TarnoRun returned %d\n", code);
    std::abort();
  }
  return 0;
}
