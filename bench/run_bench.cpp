// The whole run: TarnoRun on each example input, in a temporary run directory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tarno/tarno.h"

namespace fs = std::filesystem;

namespace {

void Whole_Run(benchmark::State& state, const std::string& example) {
  std::string pattern = (fs::temp_directory_path() / "tarno-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    state.SkipWithError("cannot create a temporary directory");
    return;
  }
  const fs::path dir = pattern;
  const fs::path input = fs::path(TARNO_EXAMPLES_DIR) / example;
  {
    std::ofstream names(dir / "NAMES.DAT");
    names << input.string() << "\n"
          << (dir / "run.report").string() << "\n"
          << (dir / "run.plot").string() << "\n"
          << (dir / "run.messages").string() << "\n";
    std::ofstream list(dir / "M_vs_EI_report_names.txt");
  }
  const fs::path here = fs::current_path();
  fs::current_path(dir);
  for (auto _ : state) {
    const int32_t code = TarnoRun(TARNO_GUARD, 1);
    if (code > 0) state.SkipWithError(("return code " + std::to_string(code)).c_str());
  }
  fs::current_path(here);
  fs::remove_all(dir);
}

}  // namespace

BENCHMARK_CAPTURE(Whole_Run, steel_pipe_soft_clay, std::string("steel-pipe-soft-clay.inp"))->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
