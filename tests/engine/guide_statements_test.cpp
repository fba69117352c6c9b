// What the input guide says the engine does, where a reader of the lines alone would not
// know it, run as the guide states it on the examples it names: the cracking moment of
// a concrete section moves by one curvature step with a small change of thrust; a layer
// boundary on a node gives the lower layer the node's whole increment, and between a stiff
// and a weak layer moves the result by ten percent with the increments; cemented c-phi
// soil does not use its eps50; a soft-clay cohesion of 0 at one end of a layer runs; and
// the LRFD table counts each FAIL cell, the shear's where a shear capacity is given; the
// concrete's input stress-strain curve and tensile strength are read for nothing; only
// the clays, the sands and cemented c-phi soil read the ground slope; where the strands
// of a square pattern stand; under a batter the LRFD loads are turned into the pile's
// axes; a soft-clay J of 0 is taken as 0; a positive batter leans the pile head towards
// the push of a positive shear.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <cmath>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "input/input_fixtures.h"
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

// examples/steel-pipe-soft-clay.inp: a cohesion of 0 at the top of layer 1 runs; at its
// bottom, or at both ends, it stops at END with input error 12.
TEST(GuideStatements, ASoftClayCohesionOf0AtTheTopOfALayerRuns) {
  EXPECT_NEAR(Head_Deflection_Of(Example("steel-pipe-soft-clay.inp", {{51, "50.0 0.0 0.02"}})), 1.67789264, 1e-8);
  EngineRun run(RunScope::Whole);
  EXPECT_EQ(run.Run(Example("steel-pipe-soft-clay.inp", {{52, "50.0 0.0 0.02"}})).code, 112);
  EXPECT_EQ(run.Run(Example("steel-pipe-soft-clay.inp", {{51, "50.0 0.0 0.02"}, {52, "50.0 0.0 0.02"}})).code, 112);
}

// The criteria that read the ground slope, by a slope of 10 degrees against level ground:
// a 24 in elastic pile, 85 ft long, with a layer of the criterion to 20 ft over an
// elastic subgrade, which reads no slope, and 100 kips at its free head. Each criterion
// that does not read the slope gives the level-ground result, and the echo says that
// the slope is not used; each criterion that reads it changes the result.
TEST(GuideStatements, OnlyTheClaysTheSandsAndCementedCPhiSoilReadTheGroundSlope) {
  struct Row {
    int criterion;
    std::string lines;  // the top and bottom property lines
    bool reads;
  };
  const Row rows[] = {
      {1, "62.0 500.0 0.02\n63.0 600.0 0.01\n", true},
      {2, "62.0 1500.0 0.005 500.0\n63.0 1600.0 0.004 600.0\n", true},
      {3, "62.0 1500.0 0.005\n63.0 1600.0 0.004\n", true},
      {4, "62.0 1500.0 0.005 700.0\n63.0 1600.0 0.004 800.0\n", true},
      {5, "62.0 32.0 90.0\n63.0 34.0 95.0\n", true},
      {6, "62.0 32.0 90.0\n63.0 34.0 95.0\n", true},
      {7, "62.0\n63.0\n", false},
      {8, "130.0 500.0 1.0e5 50.0 0.0005\n131.0 600.0 2.0e5 60.0 0.0004\n", false},
      {9, "130.0 1500.0\n131.0 1600.0\n", false},
      {10, "110.0 2 20.0 40.0 500.0 600.0\n111.0 2 21.0 41.0 501.0 601.0\n", false},
      {11, "115.0 200.0 30.0 0.01 100.0\n116.0 250.0 31.0 0.009 110.0\n", true},
      {12, "100.0 20.0\n101.0 25.0\n", false},
      {13, "100.0 500.0\n101.0 800.0\n", false},
      {14, "60.0 3\n0.0 0.0\n0.5 100.0\n1.0 150.0\n61.0 3\n0.0 0.0\n0.5 200.0\n1.0 300.0\n", false},
      {15, "62.0 500.0 0.02 0.25\n63.0 600.0 0.01 0.5\n", true},
      {16, "150.0 5000.0 5 0.25 50.0 1.0e6 5.0e5\n151.0 6000.0 7 0.3 60.0 2.0e6 1.0e6\n", false},
      {17, "62.0 12.0 300.0 0.01\n63.0 15.0 400.0 0.02\n", false},
  };
  const std::string note = "NOTE: The ground slope is not used: no soil layer's p-y criterion reads it.";
  for (const Row& row : rows) {
    const auto run_at = [&](const std::string& slope) {
      EngineRun run(RunScope::Whole);
      const test::RunResult r = run.Run(
          "TARNOV8\nOPTIONS\nUnits USCS\nComputeEIOnly NO\n" + test::kLateralControls + "END OPTIONS\nSECTIONS\n1\n1\n" +
          test::Elastic_Section("85.0") + "PILE BATTER AND SLOPE\n" + slope + "\n0.0\nSOIL LAYERS\n2\n" +
          std::to_string(row.criterion) + " 0.0 20.0\n" + row.lines +
          "13 20.0 90.0\n100.0 500.0\n101.0 800.0\nLOADING\n1\n1 1 100000.0 0.0 0.0 1\nEND\n");
      EXPECT_LE(r.code, 0) << "criterion " << row.criterion << ", slope " << slope;
      return std::make_pair(Head_Deflection(r), std::find(r.report.begin(), r.report.end(), note) != r.report.end());
    };
    const auto [level, level_note] = run_at("0.0");
    const auto [sloped, sloped_note] = run_at("10.0");
    EXPECT_GT(level, 0) << "criterion " << row.criterion;
    EXPECT_EQ(sloped != level, row.reads) << "criterion " << row.criterion << ": " << level << " level, " << sloped;
    EXPECT_EQ(sloped_note, !row.reads) << "criterion " << row.criterion;
    EXPECT_FALSE(level_note) << "criterion " << row.criterion;
  }
}

// examples/h-pile-piedmont-residual-soil.inp and examples/user-py-curves-group-row.inp:
// the same head deflection at every slope; the echo notes the slope that it does not
// use. A profile with one layer that reads the slope has no note
// (examples/prestressed-square-pile.inp, soft clay over API sand).
TEST(GuideStatements, ThePiedmontCriterionAndUserCurvesTakeLevelGroundAndTheEchoSaysSo) {
  const std::string note = "NOTE: The ground slope is not used: no soil layer's p-y criterion reads it.";
  struct SlopedExample {
    std::string example;
    int line;
    double deflection;
  };
  for (const SlopedExample& e : {SlopedExample{"h-pile-piedmont-residual-soil.inp", 49, 0.28923242},
                                 SlopedExample{"user-py-curves-group-row.inp", 46, 0.73085911}})
    for (const std::string slope : {"-10.0", "0.0", "10.0"}) {
      EngineRun run(RunScope::Whole);
      const test::RunResult r = run.Run(Example(e.example, {{e.line, slope}}));
      ASSERT_EQ(r.code, 0) << e.example << ", slope " << slope;
      EXPECT_NEAR(Head_Deflection(r), e.deflection, 1e-8) << e.example << ", slope " << slope;
      const auto at = std::find(r.report.begin(), r.report.end(), note);
      EXPECT_EQ(at != r.report.end(), slope != "0.0") << e.example << ", slope " << slope;
      if (at != r.report.end()) {
        EXPECT_EQ((at - 3)->rfind("Ground Slope Angle ", 0), 0u) << e.example << ", slope " << slope;
      }
    }
  EngineRun run(RunScope::Whole);
  const test::RunResult r = run.Run(Example("prestressed-square-pile.inp", {{56, "10.0"}}));
  ASSERT_EQ(r.code, 0);
  EXPECT_EQ(std::find(r.report.begin(), r.report.end(), note), r.report.end());
}

// examples/prestressed-square-pile.inp (18 in wide, 3 in cover, 0.5 in strands: the
// strand centres on a square of half-side a = 5.75 in) with n strands in pattern 1 or 2,
// against the guide's rule: d = n div 4; p strands on each of the sides y = -a and y = a,
// corners included, evenly; q strands on each of the sides x = a and x = -a, 2a / (q + 1)
// apart, at y = k 2a / (q + 1) for k from -(q - 1) div 2 on the first and the same turned
// on the second; a last strand at the centre for a remainder of 1 or 3.
TEST(GuideStatements, TheStrandsOfASquarePatternStandWhereTheGuideSays) {
  struct Strand {
    double x, y;
  };
  const auto guide_strands = [](int n, int pattern) {
    const double a = 5.75;
    const int d = n / 4;
    const bool extra = n % 4 >= 2;
    const int p = pattern == 1 && extra ? d + 2 : d + 1;
    const int q = pattern == 2 && extra ? d : d - 1;
    const double s = 2 * a / (q + 1);
    const int first = -(q - 1) / 2;  // q = 2: 0 and s; q = 3: -s, 0, s
    std::vector<Strand> strands;
    for (int i = 0; i < p; ++i) strands.push_back({-a + i * 2 * a / (p - 1), -a});
    for (int j = 0; j < q; ++j) strands.push_back({a, (first + j) * s});
    for (int i = 0; i < p; ++i) strands.push_back({a - i * 2 * a / (p - 1), a});
    for (int j = 0; j < q; ++j) strands.push_back({-a, -(first + j) * s});
    if (n % 2 == 1) strands.push_back({0, 0});
    return strands;
  };
  for (const int n : {4, 5, 6, 7, 8, 11, 12, 13, 14, 16})
    for (const int pattern : {1, 2}) {
      EngineRun run(RunScope::Whole);
      const test::RunResult r =
          run.Run(Example("prestressed-square-pile.inp",
                          {{50, std::to_string(n)}, {51, "100000.0"}, {54, std::to_string(pattern)}}));
      ASSERT_EQ(r.code, 0) << n << " strands, pattern " << pattern;
      auto row = std::find(r.report.begin(), r.report.end(), "Prestressing Strand Geometry:");
      ASSERT_NE(row, r.report.end());
      row += 6;
      const std::vector<Strand> expected = guide_strands(n, pattern);
      ASSERT_EQ(static_cast<int>(expected.size()), n);
      for (const Strand& e : expected) {
        ASSERT_NE(row, r.report.end());
        std::istringstream fields(*row++);
        int number = 0;
        double diameter = 0, area = 0, x = 0, y = 0;
        fields >> number >> diameter >> area >> x >> y;
        EXPECT_NEAR(x, e.x, 5e-4) << n << " strands, pattern " << pattern << ", strand " << number;
        EXPECT_NEAR(y, e.y, 5e-4) << n << " strands, pattern " << pattern << ", strand " << number;
      }
      EXPECT_TRUE(row->empty()) << n << " strands, pattern " << pattern;
    }
}

// examples/lrfd-drilled-shaft.inp at a batter of 10 degrees: combination 1's factored
// horizontal and vertical loads, 23750 and 550000 lbs, act on the pile turned into its
// axes; at 0 degrees as they are.
TEST(GuideStatements, UnderABatterTheLRFDLoadsAreTurnedIntoThePilesAxes) {
  const auto head_lines = [](const std::string& batter) {
    EngineRun run(RunScope::Whole);
    const test::RunResult r = run.Run(Example("lrfd-drilled-shaft.inp", {{58, batter}}));
    EXPECT_EQ(r.code, 0) << batter;
    const auto value = [&](const std::string& label) {
      const auto at = std::find_if(r.report.begin(), r.report.end(),
                                   [&](const std::string& line) { return line.rfind(label, 0) == 0; });
      return at == r.report.end() ? -1.0 : std::stod(at->substr(at->find('=') + 1));
    };
    const bool table = std::find(r.report.begin(), r.report.end(),
                                 "Factored Loads Transformed for Pile Batter by Load Combination:") != r.report.end();
    return std::make_tuple(value("Shear force at pile head"), value("Axial thrust load on pile head"), table);
  };
  const auto [shear_0, thrust_0, table_0] = head_lines("0.0");
  EXPECT_EQ(shear_0, 23750.0);
  EXPECT_EQ(thrust_0, 550000.0);
  EXPECT_FALSE(table_0);
  const double b = 10.0 * std::acos(-1.0) / 180.0;
  const auto [shear_10, thrust_10, table_10] = head_lines("10.0");
  EXPECT_NEAR(shear_10, std::cos(b) * 23750.0 + std::sin(b) * 550000.0, 0.05);
  EXPECT_NEAR(thrust_10, -std::sin(b) * 23750.0 + std::cos(b) * 550000.0, 0.05);
  EXPECT_NEAR(shear_10, 118895.7, 0.05);
  EXPECT_TRUE(table_10);
}

// examples/elastic-plastic-pipe-soft-clay-si-comma.inp: soft clay with J takes a J of 0
// as 0, the value it approaches, not as the 0.5 of soft clay; so does the layering
// correction's equivalent depth of such a layer under a sand.
TEST(GuideStatements, ASoftClayJOf0IsTakenAs0) {
  const auto with_j = [](const std::string& j) {
    return Example("elastic-plastic-pipe-soft-clay-si-comma.inp",
                   {{60, "6.0 15.0 0.02 " + j}, {61, "7.0 45.0 0.01 " + j}});
  };
  const double at_0 = Head_Deflection_Of(with_j("0.0"));
  EXPECT_NEAR(at_0, 0.09146864, 1e-8);
  EXPECT_EQ(at_0, Head_Deflection_Of(with_j("1.0E-9")));
  EXPECT_NEAR(Head_Deflection_Of(with_j("0.5")), 0.05121633, 1e-8);
  // Under 3 m of API sand: the equivalent top depth of the clay layer.
  const auto equivalent_depth_row = [](const std::string& j) {
    EngineRun run(RunScope::Whole);
    const test::RunResult r = run.Run(Example("elastic-plastic-pipe-soft-clay-si-comma.inp",
                                              {{58, "2\n6 0.0 3.0\n8.0 32.0 0.0\n8.0 33.0 0.0"},
                                               {59, "15 3.0 30.0"},
                                               {60, "6.0 15.0 0.02 " + j},
                                               {61, "7.0 45.0 0.01 " + j}}));
    EXPECT_EQ(r.code, 0) << j;
    const auto at = std::find_if(r.report.begin(), r.report.end(),
                                 [](const std::string& line) { return line.rfind("  2        3.0000  ", 0) == 0; });
    return at == r.report.end() ? std::string() : at->substr(0, 29);
  };
  EXPECT_EQ(equivalent_depth_row("0.0"), "  2        3.0000      6.5735");
  EXPECT_EQ(equivalent_depth_row("1.0E-9"), equivalent_depth_row("0.0"));
}

// examples/steel-pipe-clay-over-sand.inp on level ground: a positive batter leans the
// head towards the push of the positive shear and deflects it less than the vertical
// pile, a negative one more; a ground slope rising towards the push by the batter, under a
// vertical pile, comes near the positive batter.
TEST(GuideStatements, APositiveBatterLeansThePileHeadTowardsThePushOfAPositiveShear) {
  const auto at = [](const std::string& slope, const std::string& batter) {
    return Head_Deflection_Of(Example("steel-pipe-clay-over-sand.inp", {{46, slope}, {47, batter}}));
  };
  const double leaning = at("0.0", "15.0"), vertical = at("0.0", "0.0"), away = at("0.0", "-15.0");
  EXPECT_NEAR(leaning, 0.55897508, 1e-8);
  EXPECT_NEAR(vertical, 0.77772130, 1e-8);
  EXPECT_NEAR(away, 1.04995733, 1e-8);
  const double rising = at("-15.0", "0.0");
  EXPECT_NEAR(rising, 0.55088286, 1e-8);
  EXPECT_NEAR(rising / leaning, 1, 0.02);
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
