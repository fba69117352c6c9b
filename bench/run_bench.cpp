// The whole run: TarnoRun on an example input, on a buckling study of 101 trials that all
// converge, each with a moment-curvature curve at its own thrust
// (bench/buckling-101-trials.inp), and on the heaviest run the input allows
// (bench/heaviest-run.inp: 20 reinforced-concrete sections, 100 load cases of distinct
// thrusts, 500 increments, the stiffness, push-over and buckling studies), in a temporary
// run directory. The runs write their moment-curvature files there too.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tarno/tarno.h"

namespace fs = std::filesystem;

namespace {

void Whole_Run(benchmark::State& state, const fs::path& input, int report_names) {
  std::string pattern = (fs::temp_directory_path() / "tarno-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    state.SkipWithError("cannot create a temporary directory");
    return;
  }
  const fs::path dir = pattern;
  {
    std::ofstream names(dir / "NAMES.DAT");
    names << input.string() << "\n"
          << (dir / "run.report").string() << "\n"
          << (dir / "run.plot").string() << "\n"
          << (dir / "run.messages").string() << "\n";
    std::ofstream list(dir / "M_vs_EI_report_names.txt");
    for (int k = 1; k <= report_names; ++k) list << (dir / ("run.mc" + std::to_string(k))).string() << "\n";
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

BENCHMARK_CAPTURE(Whole_Run, steel_pipe_soft_clay, fs::path(TARNO_EXAMPLES_DIR) / "steel-pipe-soft-clay.inp", 0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Whole_Run, buckling_101_trials, fs::path(TARNO_BENCH_DIR) / "buckling-101-trials.inp", 110)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Whole_Run, heaviest_run, fs::path(TARNO_BENCH_DIR) / "heaviest-run.inp", 2000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

BENCHMARK_MAIN();
