// What the input guide says the engine does, where a reader of the lines alone would not
// know it, run as the guide states it on the examples it names: the cracking moment of
// a concrete section moves by one curvature step with a small change of thrust; a layer
// boundary on a node gives the lower layer the node's whole increment, and between a stiff
// and a weak layer moves the result by ten percent with the increments; cemented c-phi
// soil does not use its eps50; a soft-clay cohesion of 0 at one end of a layer runs; and
// the LRFD table counts each FAIL cell, the shear's where a shear capacity is given; the
// concrete's input stress-strain curve and tensile strength are read for nothing.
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
using test::EngineRun;
using test::RunScope;

std::string Example(const std::string& name, std::initializer_list<std::pair<int, std::string>> replaced) {
  return test::File_With_Lines(std::string(TARNO_EXAMPLES_DIR) + "/" + name, replaced);
}

// The head deflection of load case 1, from its output summary; -1 when there is none.
double Head_Deflection(const test::RunResult& r) {
  for (const std::string& line : r.report)
    if (line.rfind("Pile-head deflection ", 0) == 0) return std::stod(line.substr(line.find('=') + 1));
  return -1;
}

double Head_Deflection_Of(const std::string& input) {
  EngineRun run(RunScope::Whole);
  const test::RunResult r = run.Run(input);
  EXPECT_EQ(r.code, 0);
  return Head_Deflection(r);
}

// examples/rectangular-concrete-pile-si.inp: at 272.5 kN the section cracks one curvature
// step later than at 270 kN, and the pile head deflects 21 % less.
TEST(GuideStatements, ASmallChangeOfThrustMovesTheCrackingMomentByOneStep) {
  const double at_270 = Head_Deflection_Of(Example("rectangular-concrete-pile-si.inp", {{70, "1 1 120.0 0.0 270.0 0"}}));
  const double at_272 = Head_Deflection_Of(Example("rectangular-concrete-pile-si.inp", {{70, "1 1 120.0 0.0 272.5 0"}}));
  EXPECT_NEAR(at_270, 0.0028353, 1e-7);
  EXPECT_NEAR(at_272, 0.0022397, 1e-7);
  EXPECT_NEAR(1 - at_272 / at_270, 0.21, 0.005);
}

// examples/steel-pipe-clay-over-sand.inp, nodes every 0.6 ft: the boundary on the node at
// 3.0 ft gives it the sand; at 3.01 ft the node is the clay's, 4.6 % more deflection;
// between two nodes the same move changes almost nothing.
TEST(GuideStatements, ABoundaryOnANodeGivesTheLowerLayerTheWholeIncrement) {
  const auto boundary_at = [](const std::string& depth) {
    return Head_Deflection_Of(
        Example("steel-pipe-clay-over-sand.inp", {{50, "1 0.0 " + depth}, {53, "5 " + depth + " 70.0"}}));
  };
  const double on_node = boundary_at("3.0"), below_node = boundary_at("3.01");
  EXPECT_NEAR(on_node, 0.25675452, 1e-8);
  EXPECT_NEAR(below_node, 0.26866750, 1e-8);
  EXPECT_NEAR(below_node / on_node - 1, 0.046, 0.001);
  EXPECT_NEAR(boundary_at("3.21") / boundary_at("3.19") - 1, 0.0004, 0.0002);
}

// examples/pipe-pile-lateral-spreading-si.inp, a clay crust over liquefied sand over dense
// sand with boundaries at 2 and 6 m: at 120 increments a node stands on each boundary,
// at 121 none, and a batter of 0.0001 degrees lifts the two nodes into the layers above.
// With nodes on both boundaries the difference from the fine-mesh result falls as the
// increment does (at 120, 360 and 480 increments); near the plastic moment, under a
// batter of 24 degrees, the same difference grows large.
TEST(GuideStatements, ABoundaryBetweenAStiffAndAWeakLayerMovesTheResultWithTheIncrements) {
  const auto at = [](int increments, const std::string& batter) {
    return Head_Deflection_Of(
        Example("pipe-pile-lateral-spreading-si.inp", {{21, std::to_string(increments)}, {47, batter}}));
  };
  const double on_120 = at(120, "0.0"), off_121 = at(121, "0.0"), lifted = at(120, "0.0001");
  EXPECT_NEAR(on_120, 0.064241, 1e-6);
  EXPECT_NEAR(off_121, 0.071191, 1e-6);
  EXPECT_NEAR(lifted, 0.072586, 1e-6);
  EXPECT_NEAR(off_121 / on_120 - 1, 0.108, 0.001);
  EXPECT_NEAR(lifted / on_120 - 1, 0.130, 0.001);
  const double on_360 = at(360, "0.0"), on_480 = at(480, "0.0");
  EXPECT_NEAR(on_360, 0.066921, 1e-6);
  EXPECT_NEAR(on_480, 0.067262, 1e-6);
  // An error c h: the two steps stand as (1/360 - 1/480) to (1/120 - 1/360), 1 to 8, and
  // the limit lies at about 0.0683 m.
  EXPECT_NEAR((on_480 - on_360) / (on_360 - on_120), 0.125, 0.01);
  EXPECT_NEAR(on_480 + (on_480 - on_360) * 3, 0.0683, 0.0001);
  EXPECT_NEAR(at(120, "24.0"), 0.16048, 1e-5);
  EXPECT_NEAR(at(160, "24.0"), 0.27142, 1e-5);
  EXPECT_NEAR(at(240, "24.0"), 0.26485, 1e-5);
}

// examples/rectangular-concrete-pile-si.inp, cemented c-phi soil: an eps50 ten times the
// example's changes the echo alone.
TEST(GuideStatements, CementedCPhiSoilDoesNotUseItsEps50) {
  EngineRun example(RunScope::Whole), changed(RunScope::Whole);
  const test::RunResult a = example.Run(Example("rectangular-concrete-pile-si.inp", {}));
  const test::RunResult b = changed.Run(
      Example("rectangular-concrete-pile-si.inp", {{66, "18.0 20.0 30.0 0.05 0.0"}, {67, "18.0 20.0 32.0 0.05 0.0"}}));
  ASSERT_EQ(a.code, 0);
  ASSERT_EQ(b.code, 0);
  EXPECT_EQ(a.plot, b.plot);
  const auto after_echo = [](const Lines& report) {
    const auto at = std::find_if(report.begin(), report.end(), [](const std::string& line) {
      return line.find("Computations of Nominal Moment Capacity") != std::string::npos;
    });
    return Lines(at, report.end());
  };
  EXPECT_EQ(after_echo(a.report), after_echo(b.report));
}

// examples/rectangular-concrete-pile-si.inp: an input stress-strain curve of the concrete,
// or an overridden tensile strength, leaves the report and the plot file as they are.
TEST(GuideStatements, TheConcreteCurveAndTensileStrengthOfTheInputAreNotUsed) {
  const std::string example = test::Read_File(std::string(TARNO_EXAMPLES_DIR) + "/rectangular-concrete-pile-si.inp");
  const auto with = [&](const std::string& line, const std::string& lines) {
    std::string input = example;
    return input.replace(input.find(line), line.size(), lines);
  };
  EngineRun a(RunScope::Whole);
  const test::RunResult r = a.Run(example);
  ASSERT_EQ(r.code, 0);
  for (const std::string& input :
       {with("Use internal stress-strain curve for concrete\n",
             "Input stress-strain curve for concrete\n3\n1 0.0005 5000.0\n2 0.001 8000.0\n3 0.003 9000.0\n"),
        with("Use default concrete tensile strength\n", "Override concrete tensile strength\n100.0\n")}) {
    EngineRun b(RunScope::Whole);
    const test::RunResult other = b.Run(input);
    EXPECT_EQ(other.code, 0);
    EXPECT_EQ(other.plot, r.plot);
    // The report but for its date and its run directory.
    const auto masked = [](const Lines& report) {
      Lines lines = report;
      std::erase_if(lines, [](const std::string& line) {
        return line.find("Date:") != std::string::npos || line.find("/tarno-test-") != std::string::npos;
      });
      return lines;
    };
    EXPECT_EQ(masked(other.report), masked(r.report));
  }
}

// examples/steel-pipe-soft-clay.inp: a cohesion of 0 at the top or at the bottom of layer
// 1 runs; at both ends it stops with input error 12.
TEST(GuideStatements, ASoftClayCohesionOf0AtOneEndOfALayerRuns) {
  EXPECT_NEAR(Head_Deflection_Of(Example("steel-pipe-soft-clay.inp", {{51, "50.0 0.0 0.02"}})), 1.67789264, 1e-8);
  EXPECT_NEAR(Head_Deflection_Of(Example("steel-pipe-soft-clay.inp", {{52, "50.0 0.0 0.02"}})), 1.40203563, 1e-8);
  EngineRun run(RunScope::Whole);
  EXPECT_EQ(run.Run(Example("steel-pipe-soft-clay.inp", {{51, "50.0 0.0 0.02"}, {52, "50.0 0.0 0.02"}})).code, 112);
}

// examples/lrfd-drilled-shaft.inp: the shear is compared only where a shear capacity is
// given, and the line under the table counts the FAIL cells, not the combinations.
TEST(GuideStatements, TheLRFDTableCountsEachFailCell) {
  const std::string shear = "30000.0";
  const auto last_line = [](const std::string& input) {
    EngineRun run(RunScope::Whole);
    const test::RunResult r = run.Run(input);
    const auto at = std::find_if(r.report.begin(), r.report.end(), [](const std::string& line) {
      return line.find("LRFD load combinations have") != std::string::npos;
    });
    return at == r.report.end() ? std::string() : *at;
  };
  EXPECT_EQ(last_line(Example("lrfd-drilled-shaft.inp", {})),
            "All LRFD load combinations have passed for all pile sections.");
  EXPECT_EQ(last_line(Example("lrfd-drilled-shaft.inp", {{40, shear}})), "2 LRFD load combinations have failed.");
  EXPECT_EQ(last_line(Example("lrfd-drilled-shaft.inp", {{40, shear},
                                                         {74, "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.01 0.9"},
                                                         {76, "2 1.25 0 0 0 1.4 0 0 0 0 0 0 0 0 0.01 0.9"},
                                                         {78, "3 1.25 1.35 0 0 0.4 0 0 0 0 0 0 0 0 0.01 0.9"},
                                                         {80, "4 1.0 1.0 0 0 0.3 0 0 0 0 0 0 0 0 0.01 0.9"}})),
            "6 LRFD load combinations have failed.");
}

}  // namespace
}  // namespace tarno
