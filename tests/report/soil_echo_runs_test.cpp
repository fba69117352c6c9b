// Whole runs of the examples where a layer takes less than was typed: the echo says what
// the analysis takes, and the results are those of the input without the value it does
// not take.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "support/run_harness.h"

namespace tarno {
namespace {

using Lines = std::vector<std::string>;

std::string Example(const std::string& name, std::initializer_list<std::pair<int, std::string>> replaced = {}) {
  return test::File_With_Lines(std::string(TARNO_EXAMPLES_DIR) + "/" + name, replaced);
}

// The lines of the report from the one equal to `first`, n of them; empty when missing.
Lines Lines_From(const Lines& report, const std::string& first, std::size_t n) {
  const auto from = std::find(report.begin(), report.end(), first);
  if (from == report.end() || static_cast<std::size_t>(report.end() - from) < n) return {};
  return Lines(from, from + static_cast<long>(n));
}

// The report from the computed results on, where the two runs must agree.
Lines Results(const Lines& report) {
  const auto from = std::find_if(report.begin(), report.end(), [](const std::string& l) {
    return l.find("Computed Values of Pile Loading and Deflection") != std::string::npos;
  });
  return Lines(from, report.end());
}

// examples/steel-pipe-clay-over-sand.inp, its sand's k 0 at both ends: a bottom k of 2000
// pci changes the echo alone; the default k stands over the whole layer.
TEST(SoilEchoRuns, ASandWithATopKOf0TakesTheDefaultOverTheLayerWhateverItsBottomK) {
  test::EngineRun typed_run(test::RunScope::Whole), zero_run(test::RunScope::Whole);
  const test::RunResult typed = typed_run.Run(Example("steel-pipe-clay-over-sand.inp", {{55, "62.6 38.0 2000.0"}}));
  const test::RunResult zero = zero_run.Run(Example("steel-pipe-clay-over-sand.inp"));
  ASSERT_EQ(typed.code, 0);
  EXPECT_EQ(Results(typed.report), Results(zero.report));
  EXPECT_TRUE(std::find(typed.report.begin(), typed.report.end(),
                        "Pile-head deflection             =     0.77772130 inches") != typed.report.end());
  EXPECT_EQ(Lines_From(typed.report, "   Subgrade k at bottom of layer                       =        2000. pci", 5),
            (Lines{"   Subgrade k at bottom of layer                       =        2000. pci", "",
                   "   NOTE: Default values for subgrade k will be computed for this layer.",
                   "         The top k of layer 2 is 0: the default k stands over the whole layer,",
                   "         and the k typed for its bottom, 2000. pci, is not used."}));
  EXPECT_EQ(Lines_From(typed.report,
                       "  2            Sand              20.0000      62.6000       --          36.0000       --         "
                       "default    ",
                       5),
            (Lines{"  2            Sand              20.0000      62.6000       --          36.0000       --         "
                   "default    ",
                   "          (Reese, et al.)        70.0000      62.6000       --          38.0000       --         "
                   "default    ",
                   "", "NOTE: The top k of layer 2 is 0: the default k stands over the whole layer,",
                   "      and the k typed for its bottom, 2000. pci, is not used."}));
  // With 0 at the bottom as well, the NOTE alone, as before.
  EXPECT_TRUE(std::none_of(zero.report.begin(), zero.report.end(), [](const std::string& l) {
    return l.find("The top k of layer") != std::string::npos;
  }));
}

// examples/h-pile-piedmont-residual-soil.inp, SPT at both ends of layer 1: a bottom line
// of test type 2 (CPT) runs as before, on the SPT value of the bottom line; the block
// says the bottom's type is not used and the summary prints the SPT at both ends.
TEST(SoilEchoRuns, APiedmontLayerTakesTheTestOfItsTopLineAtBothEnds) {
  test::EngineRun typed_run(test::RunScope::Whole), same_run(test::RunScope::Whole);
  const test::RunResult typed =
      typed_run.Run(Example("h-pile-piedmont-residual-soil.inp", {{55, "115.0 2 14.0 0.0 0.0 0.0"}}));
  const test::RunResult same = same_run.Run(Example("h-pile-piedmont-residual-soil.inp"));
  ASSERT_EQ(typed.code, 0);
  EXPECT_EQ(Results(typed.report), Results(same.report));
  EXPECT_EQ(Lines_From(typed.report, "   NOTE: The test type of the bottom line, 2, is not used: the test of the top line", 2),
            (Lines{"   NOTE: The test type of the bottom line, 2, is not used: the test of the top line",
                   "         stands at both ends, with the bottom line's value of that test."}));
  EXPECT_EQ(Lines_From(typed.report, "  1          Piedmont               0.00     115.0000       SPT         10.0000   ", 2),
            (Lines{"  1          Piedmont               0.00     115.0000       SPT         10.0000   ",
                   "             Residual            15.0000     115.0000       SPT         14.0000   "}));
}

}  // namespace
}  // namespace tarno
