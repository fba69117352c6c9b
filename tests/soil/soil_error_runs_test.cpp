// Whole runs of the examples with one change each that stops a p-y criterion, whose
// block names the cause that lies outside the layer: the effective slope on which the
// sands decide, and the gap between two layers through which a layer takes a value from
// the layer above.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "soil/py_sand_fixture.h"
#include "support/error_blocks.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using Lines = std::vector<std::string>;

std::string Example(const std::string& name, std::initializer_list<std::pair<int, std::string>> replaced) {
  return test::File_With_Lines(std::string(TARNO_EXAMPLES_DIR) + "/" + name, replaced);
}

// The report's lines from the first that starts with `first` through the first that
// starts with `last`, both included; empty when either is missing.
Lines Lines_Between(const Lines& report, const std::string& first, const std::string& last) {
  const auto from = std::find_if(report.begin(), report.end(), [&](const std::string& l) { return l.rfind(first, 0) == 0; });
  const auto to = std::find_if(from, report.end(), [&](const std::string& l) { return l.rfind(last, 0) == 0; });
  if (from == report.end() || to == report.end()) return {};
  return Lines(from, to + 1);
}

// examples/pipe-pile-sand-slope-batter.inp, two Reese sand layers of 33 degrees at the
// top: a slope of 10 degrees with a batter of -25 degrees makes an effective slope of 35
// degrees, on which the criterion decides, though the ground slope alone is flatter.
TEST(SoilErrorRuns, TheSandSlopeErrorNamesAndComparesTheEffectiveSlope) {
  test::EngineRun run(test::RunScope::Whole);
  const test::RunResult r = run.Run(Example("pipe-pile-sand-slope-batter.inp", {{46, "10.0"}, {47, "-25.0"}}));
  EXPECT_EQ(r.code, 109);
  Lines block = test::Reese_Sand_Slope_Error_Block();
  const Lines slope = test::Effective_Slope_Lines("35.00", "10.00", "-25.00", "33.00");
  block.insert(block.end(), slope.begin(), slope.end());
  EXPECT_EQ(Lines_Between(r.report, "**** Input Data Error No. 9", "angle in order to run."), block);
  EXPECT_EQ(Lines_Between(r.messages, "**** Input Data Error No. 9", "angle in order to run."), block);
  test::Expect_Error_Blocks_Within_Report_Width(r.report);
  // The same pair the other way round, a flatter effective slope, runs.
  EXPECT_EQ(test::EngineRun(test::RunScope::Whole)
                .Run(Example("pipe-pile-sand-slope-batter.inp", {{46, "10.0"}, {47, "25.0"}}))
                .code,
            0);
}

// examples/rock-socket-weak-rock-si.inp, weak rock from 6 to 20 m below a pile tip of
// 16 m: a k_rm typed outside 0 to 0.01 at either end of the layer stops the run with
// input error 63 at that end, though no node reaches the layer's bottom.
TEST(SoilErrorRuns, AWeakRockKrmOutsideItsRangeAtEitherEndStopsWithInputError63) {
  const struct {
    int line;
    const char* krm;
    const char* depth;
  } cases[] = {{65, "0.0", "6.000"}, {66, "0.0", "20.000"}, {66, "0.02", "20.000"}};
  for (const auto& c : cases) {
    test::EngineRun run(test::RunScope::Whole);
    const test::RunResult r = run.Run(
        Example("rock-socket-weak-rock-si.inp", {{c.line, std::string("13.0 5000.0 1500000.0 50.0 ") + c.krm}}));
    EXPECT_EQ(r.code, 163) << c.line << " " << c.krm;
    EXPECT_EQ(Lines_Between(r.report, "**** Input Data Error No. 63", "          or greater than 0.01"),
              (Lines{"**** Input Data Error No. 63 ****", "",
                     "Problem:  The input value for k_rm for weak rock is less than or equal to zero ",
                     std::string("          or greater than 0.01 at depth = ") + c.depth + " m"}))
        << c.line << " " << c.krm;
  }
}

struct GapCase {
  const char* name;
  const char* example;
  std::vector<std::pair<int, std::string>> replaced;
  int32_t code;
  std::string headline;  // the first line of the error block
  Lines gap;             // the lines that name the gap, none when the depth lies in none
};

void PrintTo(const GapCase& c, std::ostream* os) { *os << c.name; }

class GapErrorRuns : public testing::TestWithParam<GapCase> {};

// The error at a depth of a gap names the gap, the value that the layer takes there from
// the layer above, and the top to type; an error of the same value outside a gap says
// nothing of one.
TEST_P(GapErrorRuns, NameTheGapTheValueAndItsSource) {
  const GapCase& c = GetParam();
  test::EngineRun run(test::RunScope::Whole);
  const test::RunResult r = run.Run(test::File_With_Lines(std::string(TARNO_EXAMPLES_DIR) + "/" + c.example, c.replaced));
  EXPECT_EQ(r.code, c.code);
  const auto head = std::find(r.report.begin(), r.report.end(), c.headline);
  ASSERT_NE(head, r.report.end());
  const auto gap = std::find_if(head, r.report.end(), [](const std::string& l) { return l.rfind("The depth of ", 0) == 0; });
  const auto end = std::find_if(head, r.report.end(), [](const std::string& l) {
    return l.rfind("Tarno ended prematurely", 0) == 0 || l.rfind("The analysis ended", 0) == 0;
  });
  if (c.gap.empty()) {
    EXPECT_TRUE(gap == r.report.end() || gap > end);
    return;
  }
  ASSERT_LT(gap + static_cast<long>(c.gap.size()), r.report.end());
  EXPECT_EQ(Lines(gap, gap + static_cast<long>(c.gap.size())), c.gap);
  EXPECT_TRUE(std::find(r.messages.begin(), r.messages.end(), c.gap.front()) != r.messages.end());
}

INSTANTIATE_TEST_SUITE_P(
    Examples, GapErrorRuns,
    testing::Values(
        // A dense sand below liquefied sand, which has no friction angle, typed from 6.6 m.
        GapCase{"SandBelowLiquefiedSand",
                "liquefied-sand-over-dense-sand-si.inp",
                {{56, "5 6.6 30.0"}},
                108,
                "**** Input Data Error No. 8 ****",
                {"The depth of 6.000000 m lies in the gap between layer 2, which ends at",
                 "6.000000 m, and layer 3, whose top is typed at 6.600000 m.",
                 "Through the gap the friction angle runs from 0.0000 degrees, the value at",
                 "the bottom of layer 2, to 38.000000 degrees, the value typed for the top", "of layer 3.",
                 "Type the top of layer 3 at 6.000000 m, the bottom of layer 2."}},
        // The same sand from 6.0 m with a friction angle of 0 at its top: no gap.
        GapCase{"SandWithoutAGap",
                "liquefied-sand-over-dense-sand-si.inp",
                {{57, "10.5 0.0 34000.0"}},
                108,
                "**** Input Data Error No. 8 ****",
                {}},
        // Sand below clay in feet.
        GapCase{"SandBelowClayInFeet",
                "steel-pipe-clay-over-sand.inp",
                {{50, "1 0.0 18.0"}, {53, "5 25.0 70.0"}},
                108,
                "**** Input Data Error No. 8 ****",
                {"The depth of 18.000000 ft lies in the gap between layer 1, which ends at",
                 "18.000000 ft, and layer 2, whose top is typed at 25.000000 ft.",
                 "Through the gap the friction angle runs from 0.0000 degrees, the value at",
                 "the bottom of layer 1, to 36.000000 degrees, the value typed for the top", "of layer 2.",
                 "Type the top of layer 2 at 18.000000 ft, the bottom of layer 1."}},
        // Weak rock below sand, which has no k_rm.
        GapCase{"WeakRockBelowSand",
                "rock-socket-weak-rock-si.inp",
                {{64, "8 6.6 20.0"}},
                163,
                "**** Input Data Error No. 63 ****",
                {"The depth of 6.000000 m lies in the gap between layer 1, which ends at",
                 "6.000000 m, and layer 2, whose top is typed at 6.600000 m.",
                 "Through the gap the k_rm runs from 0.0000, the value at",
                 "the bottom of layer 1, to 0.0005000, the value typed for the top", "of layer 2.",
                 "Type the top of layer 2 at 6.000000 m, the bottom of layer 1."}},
        // Cemented c-phi soil below stiff clay, which has no friction angle.
        GapCase{"CementedSoilBelowClay",
                "rectangular-concrete-pile-si.inp",
                {{64, "2"}, {65, "3 0.0 3.0\n9.0 100.0 0.005\n9.0 100.0 0.005\n11 6.0 20.0"}},
                110,
                "**** Input Data Error No. 10 ****",
                {"The depth of 3.000000 m lies in the gap between layer 1, which ends at",
                 "3.000000 m, and layer 2, whose top is typed at 6.000000 m.",
                 "Through the gap the friction angle runs from 0.0000 degrees, the value at",
                 "the bottom of layer 1, to 30.000000 degrees, the value typed for the top", "of layer 2.",
                 "Type the top of layer 2 at 3.000000 m, the bottom of layer 1."}},
        // Massive rock has no values above its top as typed.
        GapCase{"MassiveRockBelowClay",
                "shaft-massive-rock-hoek-brown.inp",
                {{64, "16 11.0 45.0"}},
                183,
                "***** Input Error No. 83 *****",
                {"The depth of 10.033333 ft lies in the gap between layer 1, which ends at",
                 "10.000000 ft, and layer 2, whose top is typed at 11.000000 ft.",
                 "Type the top of layer 2 at 10.000000 ft, the bottom of layer 1."}}));

}  // namespace
}  // namespace tarno
