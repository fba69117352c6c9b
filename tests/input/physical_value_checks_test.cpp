// Whole runs of two small piles, one in US customary and one in SI units, each of an
// elastic, an elastic-plastic and a concrete section with bars, in clay over sand: one
// value at a time is set to 0 and to -1. A value that no pile or soil can have stops at
// the END line with input error 93, which names the item and the value as given; a
// value that may be 0 runs as before, and a value with a check of its own keeps that
// check's message. Then the angles of a third pile, on a slope in two sands over
// cemented c-phi soil: slopes, batters and friction angles that no slope or soil can
// have, and its printing increment. Then an H-pile in one layer of each criterion in
// turn: the 45-degree rule of the criteria that read the sloping-ground factors, and the
// soil values that no soil can have; and the strand and concrete values of a prestressed
// pile.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/angles.h"
#include "core/sloping_ground.h"
#include "input/input_file.h"
#include "input/physical_value_checks.h"
#include "input/read_soil_side_blocks.h"
#include "model/run_state.h"
#include "model/soil_keywords.h"
#include "model/soil_layer.h"
#include "model/soil_side.h"
#include "soil/soil_harness.h"
#include "support/error_blocks.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using Lines = std::vector<std::string>;

// The fixture with lines replaced (line numbers from 1); "{}" in a replacement stands
// for the value.
std::string Fixture_With(const std::string& name, const std::vector<std::pair<int, std::string>>& replaced,
                         const std::string& value = "") {
  Lines lines = test::Lines(test::Read_File(std::string(TARNO_TEST_DATA_DIR) + "/input/fixtures/" + name));
  for (auto [line, text] : replaced) {
    if (const size_t at = text.find("{}"); at != std::string::npos) text.replace(at, 2, value);
    lines.at(static_cast<size_t>(line - 1)) = text;
  }
  std::string input;
  for (const std::string& l : lines) input += l + "\n";
  return input;
}

const std::string kUS = "physical_values_us.inp";
const std::string kSI = "physical_values_si.inp";

const Lines kSectionSolution = {"Solution: Enter every length, dimension, area, moment of inertia, yield stress",
                                 "          and elastic modulus of a section greater than 0."};
const std::string kAggregateSolution = "Enter the maximum aggregate size of the concrete greater than 0.";
const std::string kSubgradeSolution = "Enter the subgrade moduli k of the soil layers as 0 or more.";
const Lines kLayerSolution = {"Solution: Enter the effective unit weights, cohesions and strains eps50 of the",
                              "          soil layers as 0 or more, and their friction angles as 0 or more and",
                              "          less than 90 degrees."};

// The error block of input error 93 as the report and the message file give it.
Lines Error_93_Block(const Lines& problem, const Lines& solution) {
  Lines lines = {"**** Input Data Error No. 93 ****", ""};
  lines.insert(lines.end(), problem.begin(), problem.end());
  lines.insert(lines.end(), solution.begin(), solution.end());
  return lines;
}

// The report of a run that stops at END with input error 93: its block alone.
Lines Report_Of_Error_93(const Lines& problem, const Lines& solution) {
  Lines lines = {""};
  const Lines block = Error_93_Block(problem, solution);
  lines.insert(lines.end(), block.begin(), block.end());
  const Lines end = {"", "", "", "Tarno ended prematurely due to input error number INP00093", "",
                     "The analysis ended due to input error No. 93.", ""};
  lines.insert(lines.end(), end.begin(), end.end());
  return lines;
}

// Whether the lines hold the block's lines one after another.
bool Holds(const Lines& lines, const Lines& block) {
  return std::search(lines.begin(), lines.end(), block.begin(), block.end()) != lines.end();
}

// A value of one fixture line, set to 0 and to -1.
struct Row {
  const char* what;
  const std::string& fixture;
  int line;
  std::string text;  // the line, "{}" for the value
  std::string item;  // how the message names it: "the length of section 1"
  std::string unit;  // as the message gives it ("" for none)
  // What 0 does: stop like -1 (true), or run as before with this return code.
  bool zero_stops = true;
  int zero_code = 0;
  // The rule of the message, when it is not "it must be greater than 0." (or, for a value
  // that may be 0, "it must be 0 or more.").
  std::string rule = {};
  // The solution as one sentence, where it is not that of the block's other values.
  std::string solution = {};
};

// The problem of the message as one sentence.
std::string Problem_Of(const Row& row, const std::string& value) {
  const std::string unit = row.unit.empty() ? "" : " " + row.unit;
  const std::string block = row.item.find("soil layer") != std::string::npos ? "SOIL LAYERS" : "SECTIONS";
  const std::string rule =
      !row.rule.empty() ? row.rule : row.zero_stops ? "it must be greater than 0." : "it must be 0 or more.";
  return "In the " + block + " data: " + row.item + " is " + value + unit + "; " + rule;
}

// The problem lines of the input error 93 block of a report that holds one: those after
// its headline and empty line, up to the solution.
Lines Problem_Lines(const Lines& report) {
  auto line = std::find(report.begin(), report.end(), "**** Input Data Error No. 93 ****");
  if (line == report.end() || report.end() - line < 3) return {};
  line += 2;
  Lines problem;
  for (; line != report.end() && line->rfind("Solution: ", 0) != 0; ++line) problem.push_back(*line);
  return problem;
}

// The lines of a problem as one sentence: their label and indents taken off, joined by
// blanks.
std::string Sentence(const Lines& problem) {
  std::string sentence;
  for (const std::string& line : problem) {
    if (!sentence.empty()) sentence += ' ';
    sentence += line.substr(std::min<size_t>(line.size(), 10));
  }
  return sentence;
}

// Every line of the error blocks of the report and the message file within the report's
// 80 columns.
void Expect_Blocks_Fit(const test::RunResult& r) {
  test::Expect_Error_Blocks_Within_Report_Width(r.report, "report");
  test::Expect_Error_Blocks_Within_Report_Width(r.messages, "messages");
}

TEST(PhysicalValueChecks, EachValueAtZeroAndAtMinusOneHasItsOutcome) {
  const std::string kBarRule =
      "it must be greater than 0 and at most 1.05 times the area of a disc of the bar's diameter ";
  const std::string kBarSolution =
      "Enter each bar's area as the area of its size, at most 5 % above the area of a disc of its diameter.";
  const std::string derived =
      "it must be greater than 0, or 0 for the analysis to derive it from the dimensions of the tapered section.";
  const Row rows[] = {
      // US customary: a tapered elastic rectangle, an elastic-plastic strong-axis H-pile, a
      // cased shaft with 8 bars on a circle; soft clay over sand.
      {"length of a section", kUS, 38, "{}", "the length of section 1", "ft"},
      {"elastic modulus", kUS, 40, "{}", "the elastic modulus of section 1", "psi"},
      {"depth of a rectangle at the top", kUS, 43, "{}", "the depth at the top of section 1", "in"},
      {"depth of a rectangle at the bottom", kUS, 44, "{}", "the depth at the bottom of section 1", "in"},
      {"area at the top", kUS, 45, "{}", "the area at the top of section 1", "sq. in."},
      {"area at the bottom of a tapered rectangle: 0 is derived", kUS, 46, "{}",
       "the area at the bottom of section 1", "sq. in.", false, 0, derived},
      {"moment of inertia at the top", kUS, 47, "{}", "the moment of inertia at the top of section 1", "in^4"},
      {"moment of inertia at the bottom of a tapered rectangle: 0 is derived", kUS, 48, "{}",
       "the moment of inertia at the bottom of section 1", "in^4", false, 0, derived},
      {"length of a lower section", kUS, 51, "{}", "the length of section 2", "ft"},
      {"section depth of a strong-axis H-pile", kUS, 58, "{}", "the section depth of section 2", "in"},
      {"flange thickness", kUS, 59, "{}", "the flange thickness of section 2", "in"},
      {"web thickness", kUS, 60, "{}", "the web thickness of section 2", "in"},
      {"H-pile area", kUS, 61, "{}", "the section area of section 2", "sq. in."},
      {"casing wall", kUS, 68, "{}", "the wall thickness of the casing of section 3", "in"},
      {"casing yield stress", kUS, 69, "{}", "the yield stress of the casing of section 3", "psi"},
      {"casing elastic modulus", kUS, 70, "{}", "the elastic modulus of the casing of section 3", "psi"},
      {"bar yield stress", kUS, 77, "{}", "the yield stress of the bars of section 3", "psi"},
      {"bar elastic modulus", kUS, 78, "{}", "the elastic modulus of the bars of section 3", "psi"},
      {"bar diameter of a bar circle", kUS, 81, "{}", "the diameter of the bars of the bar circle of section 3", "in"},
      {"bar area of a bar circle", kUS, 82, "{}", "the area of the bars of the bar circle of section 3", "sq. in.",
       true, 0, kBarRule + "1.000000 in, 0.824668 sq. in.", kBarSolution},
      {"width of an elastic rectangle: 0 keeps the echo's input error 27 for a pile of no width", kUS, 41, "{}",
       "the width at the top of section 1", "in", false, 127, "it must be greater than 0."},
      {"soft clay unit weight", kUS, 91, "{} 600.0 0.01", "the effective unit weight at the top of soil layer 1", "pcf",
       false, 0},
      {"soft clay cohesion", kUS, 91, "110.0 {} 0.01", "the cohesion at the top of soil layer 1", "psf", false, 0},
      {"soft clay eps50: 0 takes the default", kUS, 91, "110.0 600.0 {}", "the strain eps50 at the top of soil layer 1",
       "", false, 0},
      {"sand unit weight at the bottom", kUS, 95, "{} 36.0 0.0",
       "the effective unit weight at the bottom of soil layer 2", "pcf", false, 0},
      // SI: an elastic-plastic pipe, an elastic pole in a drilled hole, a rectangular
      // concrete pile with 4 bars by coordinates; stiff clay with free water over API sand.
      {"length in metres", kSI, 38, "{}", "the length of section 1", "m"},
      {"area at the top, in mm2", kSI, 49, "{}", "the area at the top of section 1", "mm2"},
      {"area at the bottom of a pipe that is not tapered", kSI, 50, "{}", "the area at the bottom of section 1", "mm2"},
      {"moment of inertia at the bottom of a pipe: 0 tapers it and is derived", kSI, 52, "{}",
       "the moment of inertia at the bottom of section 1", "mm4", false, 0, derived},
      {"pole modulus", kSI, 57, "{}", "the elastic modulus of section 2", "kPa"},
      {"pole diameter at the top", kSI, 58, "{}", "the pole diameter at the top of section 2", "mm"},
      {"pole diameter at the bottom", kSI, 59, "{}", "the pole diameter at the bottom of section 2", "mm"},
      {"pole area at the bottom", kSI, 61, "{}", "the area at the bottom of section 2", "mm2"},
      {"pole moment of inertia at the bottom: a pole interpolates it, 0 stops", kSI, 63, "{}",
       "the moment of inertia at the bottom of section 2", "mm4"},
      {"length of the concrete section", kSI, 67, "{}", "the length of section 3", "m"},
      {"bar yield stress in kPa", kSI, 77, "{}", "the yield stress of the bars of section 3", "kPa"},
      {"bar elastic modulus in kPa", kSI, 78, "{}", "the elastic modulus of the bars of section 3", "kPa"},
      {"diameter of bar 1 by coordinates", kSI, 80, "1 0 {} 491.0 137.5 237.5", "the diameter of bar 1 of section 3",
       "mm"},
      {"area of bar 4 by coordinates", kSI, 83, "4 0 25.0 {} -137.5 -237.5", "the area of bar 4 of section 3", "mm2",
       true, 0, kBarRule + "25.000000 mm, 515.417545 mm2.", kBarSolution},
      {"depth of the rectangular concrete pile", kSI, 69, "{}", "the depth of section 3", "mm"},
      {"stiff clay unit weight", kSI, 90, "{} 50.0 0.007 0.0", "the effective unit weight at the top of soil layer 1",
       "kN/m3", false, 0},
      {"stiff clay cohesion at the bottom: 0 is the clay's input error 14, at END", kSI, 91, "9.0 {} 0.005 0.0",
       "the cohesion at the bottom of soil layer 1", "kPa", false, 114},
      {"stiff clay eps50 at the bottom", kSI, 91, "9.0 70.0 {} 0.0", "the strain eps50 at the bottom of soil layer 1",
       "", false, 0},
      {"API sand unit weight", kSI, 93, "{} 35.0 0.0", "the effective unit weight at the top of soil layer 2", "kN/m3",
       false, 0},
      // The maximum aggregate size of a concrete section, and the subgrade modulus k where a
      // criterion reads it (0 takes its default).
      {"aggregate size of the cased shaft", kUS, 72, "{}", "the maximum aggregate size of section 3", "in", true, 0, {},
       kAggregateSolution},
      {"aggregate size of the rectangular concrete pile, in mm", kSI, 72, "{}",
       "the maximum aggregate size of section 3", "mm", true, 0, {}, kAggregateSolution},
      {"sand k at the bottom", kUS, 95, "60.0 36.0 {}", "the subgrade modulus k at the bottom of soil layer 2", "pci",
       false, 0, {}, kSubgradeSolution},
      {"stiff clay k at the top, in kN/m3", kSI, 90, "9.0 50.0 0.007 {}",
       "the subgrade modulus k at the top of soil layer 1", "kN/m3", false, 0, {}, kSubgradeSolution},
      {"API sand k at the bottom", kSI, 94, "10.0 36.0 {}", "the subgrade modulus k at the bottom of soil layer 2",
       "kN/m3", false, 0, {}, kSubgradeSolution},
  };
  for (const Row& row : rows) {
    for (const char* value : {"0.0", "-1.0"}) {
      SCOPED_TRACE(std::string(row.what) + " = " + value + " (" + row.fixture + " line " + std::to_string(row.line) +
                   ")");
      test::EngineRun run(test::RunScope::Whole);
      const test::RunResult r = run.Run(Fixture_With(row.fixture, {{row.line, row.text}}, value));
      const bool zero = std::string(value) == "0.0";
      if (zero && !row.zero_stops) {
        EXPECT_EQ(r.code, row.zero_code);
        EXPECT_FALSE(Holds(r.report, {"**** Input Data Error No. 93 ****"}));
        continue;
      }
      const Lines problem = Problem_Lines(r.report);
      EXPECT_EQ(Sentence(problem), Problem_Of(row, zero ? "0.0000" : "-1.000000"));
      const Lines& standard = row.item.find("soil layer") != std::string::npos ? kLayerSolution : kSectionSolution;
      const auto blocks = test::Error_Blocks(r.report);
      ASSERT_EQ(blocks.size(), 1u);
      const Lines solution(blocks[0].begin() + 2 + static_cast<long>(problem.size()), blocks[0].end());
      if (row.solution.empty())
        EXPECT_EQ(solution, standard);
      else
        EXPECT_EQ(test::Block_Sentences(blocks[0]).second, row.solution);
      EXPECT_EQ(r.code, 193);
      EXPECT_EQ(r.report, Report_Of_Error_93(problem, solution));
      EXPECT_TRUE(Holds(r.messages, Error_93_Block(problem, solution)));
      Expect_Blocks_Fit(r);
    }
  }
}

// Values whose own checks come later in the END checks keep their messages: the wall of
// an elastic pipe, which the pipe's outside diameter bounds.
TEST(PhysicalValueChecks, ValuesWithACheckOfTheirOwnKeepItsMessage) {
  struct Case {
    const char* what;
    const std::string& fixture;
    int line;
    int code;
    Lines excerpt;  // lines of the report, one after another
  };
  const Case cases[] = {
      {"the wall of an elastic pipe", kSI, 47, 193,
       {"Problem:  SECTIONS block, Section 1: the pipe's wall thickness at the top of the"}},
  };
  for (const Case& c : cases)
    for (const auto& [value, shown] : {std::pair{"0.0", "0.0000"}, std::pair{"-1.0", "-1.000000"}}) {
      SCOPED_TRACE(std::string(c.what) + " = " + value);
      test::EngineRun run(test::RunScope::Whole);
      const test::RunResult r = run.Run(Fixture_With(c.fixture, {{c.line, "{}"}}, value));
      EXPECT_EQ(r.code, c.code);
      Lines excerpt = c.excerpt;
      for (std::string& l : excerpt)
        if (const size_t at = l.find("{}"); at != std::string::npos) l.replace(at, 2, shown);
      EXPECT_TRUE(Holds(r.report, excerpt)) << excerpt.front();
    }
}

// A unit weight below 0 stops in every layer, whether its own criterion reads it or not:
// an elastic subgrade reads none, below the clay as above the sand.
TEST(PhysicalValueChecks, AUnitWeightBelow0StopsInEveryLayer) {
  const std::string subgrade_top = "13 0.0 15.0", subgrade_bottom = "13 15.0 60.0";
  // The US fixture with its sand layer (lines 93 to 95) or its clay layer (90 to 92) an
  // elastic subgrade of unit weight -1.
  const struct {
    const char* what;
    std::string input;
    Lines problem;
  } cases[] = {
      {"an elastic subgrade below the clay",
       Fixture_With(kUS, {{93, subgrade_bottom}, {94, "-1.0 200.0"}, {95, "-1.0 200.0"}}),
       {"Problem:  In the SOIL LAYERS data: the effective unit weight at the top of soil",
        "          layer 2 is -1.000000 pcf; it must be 0 or more."}},
      {"an elastic subgrade above the sand",
       Fixture_With(kUS, {{90, subgrade_top}, {91, "-1.0 200.0"}, {92, "-1.0 200.0"}}),
       {"Problem:  In the SOIL LAYERS data: the effective unit weight at the top of soil",
        "          layer 1 is -1.000000 pcf; it must be 0 or more."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::EngineRun run(test::RunScope::Whole);
    const test::RunResult r = run.Run(c.input);
    EXPECT_EQ(r.code, 193);
    EXPECT_TRUE(Holds(r.report, c.problem));
  }
}

// The pile of angle_values_us.inp: an elastic pipe on a ground slope of 10 degrees
// battered 5 degrees, in Reese sand (layer 1, friction angle 33 degrees), API sand
// (layer 2, 35 to 36 degrees) and cemented c-phi soil (layer 3, 30 degrees), its node
// tables printed every 5 nodes.
const std::string kAngles = "angle_values_us.inp";
constexpr int kAnalysisLine = 11, kIncrementLine = 30, kSlopeLine = 49, kBatterLine = 50;
constexpr int kSandTop = 54, kSandBottom = 55, kApiSandTop = 57, kApiSandBottom = 58, kSiltTop = 60,
              kSiltBottom = 61;
using Replaced = std::vector<std::pair<int, std::string>>;

// The two angles of PILE BATTER AND SLOPE.
Replaced Slope_And_Batter(const std::string& slope, const std::string& batter) {
  return {{kSlopeLine, slope}, {kBatterLine, batter}};
}

// Layer 2 of another criterion: its keyword line and its two property lines.
Replaced Layer_2(const std::string& criterion, const std::string& properties) {
  return {{56, criterion + " 10.0 20.0"}, {kApiSandTop, properties}, {kApiSandBottom, properties}};
}

Replaced Joined(Replaced a, const Replaced& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const Lines kSlopeSolution = {"Solution: Give a ground slope and a pile batter above -90 and below 90 degrees,",
                              "          whose difference is also above -90 and below 90 degrees."};

// The problem of a ground slope or a pile batter outside -90 to 90 degrees.
Lines Angle_Problem(const std::string& angle, const std::string& degrees) {
  return {"Problem:  In the PILE BATTER AND SLOPE data: the " + angle,
          "          is " + degrees + " degrees; it must be above -90 and below 90 degrees."};
}

// The first lines of the problem of an effective slope, the ground slope less the batter.
Lines Effective_Slope_Problem(const std::string& slope, const std::string& batter, const std::string& effective,
                              const std::string& rest) {
  return {"Problem:  In the PILE BATTER AND SLOPE data: the effective slope angle, the",
          "          ground slope " + slope + " less the pile batter " + batter + " degrees,",
          "          is " + effective + " degrees" + rest};
}

// The problems of a friction angle at the top and at the bottom of a layer: the longer
// sentence of the bottom breaks before "layer".
Lines Friction_Problem_At_Top(int layer, const std::string& degrees) {
  return {"Problem:  In the SOIL LAYERS data: the friction angle at the top of soil layer " + std::to_string(layer),
          "          is " + degrees + " degrees; it must be 0 or more and less than 90 degrees."};
}

Lines Friction_Problem_At_Bottom(int layer, const std::string& degrees) {
  return {"Problem:  In the SOIL LAYERS data: the friction angle at the bottom of soil",
          "          layer " + std::to_string(layer) + " is " + degrees +
              " degrees; it must be 0 or more and less than 90",
          "          degrees."};
}

Lines Increment_Problem(const std::string& increment) {
  return {"Problem:  In the OPTIONS data: the printing increment, on the line after",
          "          PrintSummaryOnly NO, is " + increment + "; it must be 1 or more."};
}

const Lines kIncrementSolution = {"Solution: Give the printing increment as 1 (every node) or more."};

TEST(PhysicalValueChecks, AnglesThatNoSlopeBatterOrSandCanHaveAndANodeIncrementBelow1StopAtEnd) {
  struct Case {
    std::string what;
    Replaced replaced;
    Lines problem;
    Lines solution;
  };
  const std::string kRange = "; it must be above -90 and below 90 degrees.";
  // Ground slopes and batters at a right angle or beyond, on sand, whose tangents would
  // read 170 degrees as -10.
  const struct {
    int line;
    const char* angle;
    std::vector<std::pair<std::string, std::string>> values;  // as given, as shown
  } single_angles[] = {
      {kSlopeLine,
       "ground slope angle",
       {{"170.0", "170.000000"}, {"-190.0", "-190.000000"}, {"190.0", "190.000000"}, {"90.0", "90.000000"},
        {"-90.0", "-90.000000"}}},
      {kBatterLine,
       "pile batter angle",
       {{"180.0", "180.000000"}, {"-179.0", "-179.000000"}, {"360.0", "360.000000"}, {"90.0", "90.000000"},
        {"1e308", "1.0000+308"}}},
  };
  std::vector<Case> cases;
  for (const auto& a : single_angles)
    for (const auto& [given, shown] : a.values)
      cases.push_back({std::string("a ") + a.angle + " of " + given, {{a.line, given}}, Angle_Problem(a.angle, shown),
                       kSlopeSolution});
  const Case more_cases[] = {
      {"a ground slope before a batter", Slope_And_Batter("-100.0", "100.0"),
       Angle_Problem("ground slope angle", "-100.000000"), kSlopeSolution},
      // Each angle possible, their difference not.
      {"an effective slope of 100 degrees", Slope_And_Batter("60.0", "-40.0"),
       Effective_Slope_Problem("60.000000", "-40.000000", "100.000000", kRange), kSlopeSolution},
      {"an effective slope of 90 degrees", Slope_And_Batter("45.0", "-45.0"),
       Effective_Slope_Problem("45.000000", "-45.000000", "90.000000", kRange), kSlopeSolution},
      {"an effective slope of -165 degrees", Slope_And_Batter("-80.0", "85.0"),
       Effective_Slope_Problem("-80.000000", "85.000000", "-165.000000", kRange), kSlopeSolution},
      // The node tables printed every 0th or -1st node: a table of one row.
      {"a printing increment of 0", {{kIncrementLine, "0"}}, Increment_Problem("0"), kIncrementSolution},
      {"a printing increment of -1", {{kIncrementLine, "-1"}}, Increment_Problem("-1"), kIncrementSolution},
  };
  cases.insert(cases.end(), std::begin(more_cases), std::end(more_cases));
  // Friction angles where the two sands and cemented c-phi soil read them: 90 degrees or
  // more, and negative angles named as such (API sand once took -10 for a zero).
  const struct {
    int line;
    std::string text;  // the property line, "{}" for the friction angle
    int layer;
    bool top;
    std::vector<std::pair<std::string, std::string>> values;  // as given, as shown
  } friction_angles[] = {
      {kApiSandTop, "60.0 {} 0.0", 2, true, {{"90.0", "90.000000"}, {"180.0", "180.000000"}, {"-10.0", "-10.000000"}}},
      {kApiSandBottom, "60.0 {} 0.0", 2, false, {{"394.0", "394.000000"}}},
      {kSandTop, "115.0 {} 0.0", 1, true, {{"-10.0", "-10.000000"}}},
      {kSandBottom, "115.0 {} 0.0", 1, false, {{"90.0", "90.000000"}}},
      {kSiltTop, "60.0 500.0 {} 0.01 0.0", 3, true, {{"90.0", "90.000000"}}},
      {kSiltBottom, "60.0 500.0 {} 0.01 0.0", 3, false, {{"-0.5", "-0.500000"}}},
  };
  for (const auto& f : friction_angles)
    for (const auto& [given, shown] : f.values) {
      std::string line = f.text;
      line.replace(line.find("{}"), 2, given);
      cases.push_back({"a friction angle of " + given + " in soil layer " + std::to_string(f.layer),
                       {{f.line, line}},
                       f.top ? Friction_Problem_At_Top(f.layer, shown) : Friction_Problem_At_Bottom(f.layer, shown),
                       kLayerSolution});
    }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::EngineRun run(test::RunScope::Whole);
    const test::RunResult r = run.Run(Fixture_With(kAngles, c.replaced));
    EXPECT_EQ(r.code, 193);
    EXPECT_EQ(r.report, Report_Of_Error_93(c.problem, c.solution));
    EXPECT_TRUE(Holds(r.messages, Error_93_Block(c.problem, c.solution)));
    Expect_Blocks_Fit(r);
  }
}

// The pile of one_layer_values_us.inp: an elastic H-pile in one layer of cemented c-phi
// soil (friction angle 60 degrees) on level ground, pushed by -60 kips at its free head.
// The tests replace the layer's criterion line and its two property lines.
const std::string kOneLayer = "one_layer_values_us.inp";
constexpr int kOneLayerModifiers = 13, kOneLayerSlope = 48, kOneLayerBatter = 49, kOneLayerCriterion = 52,
              kOneLayerTop = 53, kOneLayerBottom = 54, kOneLayerLoad = 57;

// The layer of the one-layer fixture from 0 to 60 ft with another criterion: its index
// and the properties of its top and bottom lines.
Replaced One_Layer(const std::string& criterion, const std::string& top, const std::string& bottom) {
  return {{kOneLayerCriterion, criterion + " 0.0 60.0"}, {kOneLayerTop, top}, {kOneLayerBottom, bottom}};
}

// The 45-degree rule holds under every layer whose criterion reads the sloping-ground
// factors, whose F2 is infinite at 45 degrees and negative beyond: the five clays and
// cemented c-phi soil (which ran at 46 to 59 degrees, its pile deflecting less the
// steeper the ground). Within 45 degrees they run, and the criteria that read no factor
// run under steeper ground.
TEST(PhysicalValueChecks, EveryCriterionThatReadsTheSlopingGroundFactorsStopsFrom45Degrees) {
  const struct {
    const char* name;
    Replaced layer;
    const char* named;  // how the message names the criterion; nullptr: it reads no factor
  } criteria[] = {
      {"soft clay", One_Layer("1", "115.0 2000.0 0.01", "116.0 2500.0 0.01"), "a clay p-y criterion"},
      {"soft clay with J", One_Layer("15", "115.0 2000.0 0.01 0.5", "116.0 2500.0 0.01 0.5"), "a clay p-y criterion"},
      {"stiff clay with free water", One_Layer("2", "115.0 4000.0 0.005 1000.0", "116.0 5000.0 0.005 1000.0"),
       "a clay p-y criterion"},
      {"stiff clay without free water", One_Layer("3", "115.0 2000.0 0.005", "116.0 2500.0 0.005"),
       "a clay p-y criterion"},
      {"stiff clay without free water, with k", One_Layer("4", "115.0 2000.0 0.005 500.0", "116.0 2500.0 0.005 500.0"),
       "a clay p-y criterion"},
      {"cemented c-phi soil", {}, "the p-y criterion of cemented c-phi soil"},
      {"Reese sand of 60 degrees", One_Layer("5", "115.0 60.0 0.0", "116.0 60.0 0.0"), nullptr},
      {"an elastic subgrade", One_Layer("13", "115.0 500.0", "116.0 500.0"), nullptr},
  };
  const struct {
    const char* slope;
    const char* batter;
    std::string shown;  // the three angles as the message gives them
    bool steep;         // 45 degrees or more either way
  } angles[] = {
      {"45.0", "0.0", "45.000000 less the pile batter 0.0000 degrees, is 45.000000", true},
      {"-45.0", "0.0", "-45.000000 less the pile batter 0.0000 degrees, is -45.000000", true},
      {"46.0", "0.0", "46.000000 less the pile batter 0.0000 degrees, is 46.000000", true},
      {"59.0", "0.0", "59.000000 less the pile batter 0.0000 degrees, is 59.000000", true},
      {"30.0", "-16.0", "30.000000 less the pile batter -16.000000 degrees, is 46.000000", true},
      {"46.0", "1.0", "46.000000 less the pile batter 1.000000 degrees, is 45.000000", true},
      {"-44.0", "1.0", "-44.000000 less the pile batter 1.000000 degrees, is -45.000000", true},
      // Pairs of 45 degrees as typed whose difference rounds below 45 in binary.
      {"64.1", "19.1", "64.100000 less the pile batter 19.100000 degrees, is 45.000000", true},
      {"-21.1", "-66.1", "-21.100000 less the pile batter -66.100000 degrees, is 45.000000", true},
      {"44.9", "0.0", "", false},
      {"64.09", "19.1", "", false},
      {"50.0", "6.0", "", false},
  };
  for (const auto& criterion : criteria)
    for (const auto& angle : angles) {
      SCOPED_TRACE(std::string(criterion.name) + " under a ground slope of " + angle.slope + " and a batter of " +
                   angle.batter);
      test::EngineRun run(test::RunScope::Whole);
      const test::RunResult r =
          run.Run(Fixture_With(kOneLayer, Joined(criterion.layer, {{kOneLayerSlope, angle.slope},
                                                                    {kOneLayerBatter, angle.batter}})));
      if (!angle.steep || criterion.named == nullptr) {
        EXPECT_NE(r.code, 193);
        EXPECT_FALSE(Holds(r.report, {"**** Input Data Error No. 93 ****"}));
        continue;
      }
      EXPECT_EQ(r.code, 193);
      for (const Lines* file : {&r.report, &r.messages}) {
        const auto blocks = test::Error_Blocks(*file);
        ASSERT_EQ(blocks.size(), 1u);
        EXPECT_EQ(test::Block_Sentences(blocks[0]),
                  std::pair(std::string("In the PILE BATTER AND SLOPE data: the effective slope angle, the ground "
                                        "slope ") +
                                angle.shown + " degrees, and soil layer 1 uses " + criterion.named +
                                ", whose sloping-ground factor is infinite or negative from 45 degrees on.",
                            std::string("Under clay or cemented c-phi soil, give a ground slope and a pile batter "
                                        "that differ by less than 45 degrees.")));
        test::Expect_Error_Blocks_Within_Report_Width(*file);
      }
    }
}

// The 45-degree rule at exactly 45 degrees as typed, over every pair of angles of no, one
// and two decimals above -90 and below 90 degrees whose difference is 45 degrees, or one
// step of the last decimal less or more, either way, under soft clay: each pair is read
// by the PILE BATTER AND SLOPE reader and checked as at END, in one process without a
// run. Every pair of 45 degrees or more stops with input error 93 as slope 45 with
// batter 0 does, and every pair within it passes, with an effective slope in radians
// under which the sloping-ground factor F2 is a number above 0. Once the check and the
// models formed the effective slope apart, from the degrees and from the radians: 40 of
// the 268 whole-degree pairs of 45 degrees passed (slope 46 with batter 1), then 208 of
// the 2698 one-decimal and 1872 of the 26998 two-decimal ones (64.1 less 19.1 is
// 44.99999999999999 in binary), and under some (66.1 with 21.1) the models' radians lay
// at 45 degrees or beyond while the check said below.
TEST(PhysicalValueChecks, EveryPairOfSlopeAndBatterOf45DegreesAsTypedMeetsThe45DegreeRule) {
  test::RunFileCapture files;
  g_Layers.i_Number_of_Layers = 1;
  g_Layers.i_SoilLayer_py_Type(1) = kSoftClay;
  for (const int decimals : {0, 1, 2}) {
    SCOPED_TRACE(std::to_string(decimals) + " decimals");
    const int unit = decimals == 0 ? 1 : decimals == 1 ? 10 : 100;  // steps of the last decimal per degree
    // An angle of n steps as typed: "-19.1", "64.10", "45.0".
    const auto typed = [&](int n) {
      char text[24];
      const int whole = std::abs(n) / unit, part = std::abs(n) % unit;
      if (decimals == 0)
        std::snprintf(text, sizeof text, "%s%d.0", n < 0 ? "-" : "", whole);
      else
        std::snprintf(text, sizeof text, "%s%d.%0*d", n < 0 ? "-" : "", whole, decimals, part);
      return std::string(text);
    };
    std::vector<std::pair<int, int>> pairs;
    std::string text;
    for (int slope = -90 * unit + 1; slope < 90 * unit; ++slope)
      for (const int difference : {45 * unit - 1, 45 * unit, 45 * unit + 1})
        for (const int sign : {1, -1}) {
          const int batter = slope - sign * difference;
          if (std::abs(batter) >= 90 * unit) continue;
          pairs.emplace_back(slope, batter);
          text += typed(slope) + "\n" + typed(batter) + "\n";
        }
    test::TempDir dir;
    test::Write_File(dir / "angles.txt", text);
    ASSERT_TRUE(input().Open((dir / "angles.txt").string()));
    int at_45 = 0;
    std::vector<std::string> wrong;
    for (const auto& [slope, batter] : pairs) {
      i_Error_Number = 0;
      Read_Batter_And_Slope();
      ASSERT_EQ(i_Error_Number, 0);
      const bool passes = Check_Physical_Values();
      const bool within = std::abs(slope - batter) < 45 * unit;
      at_45 += std::abs(slope - batter) == 45 * unit ? 1 : 0;
      const double f2 = Sloping_Ground_Factor_Pair(rd_Effective_Slope, kCos45).f2;
      const bool models_within = std::fabs(rd_Effective_Slope) < kQuarterPi && std::isfinite(f2) && f2 > 0;
      if (passes != within || i_Error_Number != (passes ? 0 : 193) || (passes && !models_within))
        wrong.push_back(typed(slope) + " / " + typed(batter));
    }
    input().Close();
    EXPECT_EQ(at_45, decimals == 0 ? 268 : decimals == 1 ? 2698 : 26998);
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " pairs, the first " << (wrong.empty() ? "" : wrong.front());
  }
  i_Error_Number = 0;
}

// Whole runs of pipe_on_slope_of_45_degrees_us.inp, the steel pipe in soft clay of the
// examples on a ground slope of 64.1 degrees with a batter of 19.1, and of other angles:
// pairs of 45 degrees as typed stop at END, the pairs just within run.
TEST(PhysicalValueChecks, ThePipeInSoftClayStopsOnEveryPairOf45DegreesAsTyped) {
  const std::string fixture = test::Read_File(std::string(TARNO_TEST_DATA_DIR) + "/input/fixtures/pipe_on_slope_of_45_degrees_us.inp");
  const struct {
    const char* slope;
    const char* batter;
    int code;
    const char* deflection;  // of load case 1, when it runs
  } cases[] = {
      // Once 64.1 / 19.1 ended normally at 1.84845 in, 64.6 / 19.6 at 1.85205 in and
      // 66.1 / 21.1 at 1.86348 in.
      {"64.1", "19.1", 193, ""},    {"64.6", "19.6", 193, ""},          {"66.1", "21.1", 193, ""},
      {"-64.1", "-19.1", 193, ""},  {"64.0", "19.0", 193, ""},          {"45.0", "0.0", 193, ""},
      {"64.09", "19.1", 0, "1.84807438"}, {"44.99", "0.0", 0, "1.76629595"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.slope) + " / " + c.batter);
    std::string text = fixture;
    const std::string angles = "PILE BATTER AND SLOPE\n64.1\n19.1\n";
    text.replace(text.find(angles), angles.size(), "PILE BATTER AND SLOPE\n" + std::string(c.slope) + "\n" + c.batter + "\n");
    const test::RunResult r = test::EngineRun(test::RunScope::Whole).Run(text);
    EXPECT_EQ(r.code, c.code);
    if (c.code == 0) {
      EXPECT_TRUE(Holds(r.report, {std::string("Pile-head deflection             =     ") + c.deflection + " inches"}));
    }
  }
}

// One run of a fixture with lines replaced, and what it must give: input error 93 with
// the problem and solution sentences, or, for a value that runs, the return code and no
// input error 93.
struct ValueCase {
  std::string what;
  Replaced replaced;
  int code;                 // the run's return code
  std::string problem = {};  // empty: the value runs
  std::string solution = {};
};

void Expect_Outcome(const std::string& fixture, const ValueCase& c) {
  SCOPED_TRACE(c.what);
  test::EngineRun run(test::RunScope::Whole);
  const test::RunResult r = run.Run(Fixture_With(fixture, c.replaced));
  EXPECT_EQ(r.code, c.code);
  if (c.problem.empty()) {
    EXPECT_FALSE(Holds(r.report, {"**** Input Data Error No. 93 ****"}));
    return;
  }
  for (const Lines* file : {&r.report, &r.messages}) {
    const auto blocks = test::Error_Blocks(*file);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].front(), "**** Input Data Error No. 93 ****");
    EXPECT_EQ(test::Block_Sentences(blocks[0]), std::pair(c.problem, c.solution));
  }
  Expect_Blocks_Fit(r);
}

// The values of the soils that no soil can have, where their criterion reads them, each
// in the layer of the one-layer fixture: they ran into the analysis (an SPT N60 of -5 gave
// the example's pile 13 times its deflection, an intact rock modulus of -1 warning 331
// alone, a subgrade modulus of -1 at the bottom of stiff clay with k the top's value). A
// value of 0 keeps its meaning, and a value that the criterion does not read runs as it
// did where it is 0 or more. The multipliers of the group rows likewise.
TEST(PhysicalValueChecks, SoilValuesThatNoSoilCanHaveStopAtEnd) {
  const std::string k = "Enter the subgrade moduli k of the soil layers as 0 or more.";
  const std::string piedmont = "Enter the field test values of a Piedmont residual soil as 0 or more.";
  const std::string rqd = "Enter the rock quality designation RQD of weak rock as a percentage from 0 to 100.";
  const std::string rock =
      "Enter the intact rock modulus Ei and the rock mass modulus Em of massive rock as 0 or more, with Em at most "
      "Ei: an Em of 0 is derived from Ei and GSI.";
  const std::string curve =
      "Enter the points of a user-input p-y curve in the order of rising deflection, with resistances of 0 or more.";
  const std::string multipliers = "Enter the p-multipliers as 0 or more and the y-multipliers greater than 0.";
  // Two rows of p- and y-multipliers, with UsePYModifiers YES, before LOADING.
  const auto group_rows = [](const std::string& row_1, const std::string& row_2) {
    return Replaced{{kOneLayerModifiers, "UsePYModifiers YES"},
                    {kOneLayerLoad - 2, "GROUP EFFECT FACTORS\n2\n" + row_1 + "\n" + row_2 + "\nLOADING"}};
  };
  const auto problem = [](const std::string& item, const std::string& rest) {
    return "In the SOIL LAYERS data: the " + item + " of soil layer 1 is " + rest;
  };
  // A massive rock layer (qu 1000 psi, sandstone, nu 0.25, GSI 50) of the moduli given.
  const auto massive_rock = [](const std::string& top_moduli, const std::string& bottom_moduli) {
    return One_Layer("16", "115.0 1000.0 10 0.25 50.0 " + top_moduli, "116.0 1000.0 10 0.25 50.0 " + bottom_moduli);
  };
  // A weak rock layer (qu 1000 psi, Eir 10000 psi, k_rm 0.0005) of the RQDs given.
  const auto weak_rock = [](const std::string& top, const std::string& bottom) {
    return One_Layer("8", "115.0 1000.0 10000.0 " + top + " 0.0005", "116.0 1000.0 10000.0 " + bottom + " 0.0005");
  };
  // A user p-y layer whose top curve has the points given and whose bottom curve is fixed.
  const auto user_curves = [](const std::string& top_points) {
    return One_Layer("14", "115.0 4\n" + top_points, "116.0 4\n0.0 0.0\n0.1 300.0\n0.5 800.0\n2.0 1150.0");
  };
  const ValueCase cases[] = {
      // Piedmont residual soil: the value of the test type given on the top line.
      {"an SPT N60 of -5", One_Layer("10", "115.0 1 -5.0 0.0 0.0 0.0", "116.0 1 14.0 0.0 0.0 0.0"), 193,
       problem("SPT N60 at the top", "-5.000000 blows/ft; it must be 0 or more."), piedmont},
      {"a cone resistance of -1", One_Layer("10", "115.0 2 10.0 -1.0 0.0 0.0", "116.0 2 14.0 100.0 0.0 0.0"), 193,
       problem("cone resistance qc at the top", "-1.000000 psi; it must be 0 or more."), piedmont},
      {"a dilatometer modulus of -1, the bottom line's test type not read",
       One_Layer("10", "115.0 3 10.0 0.0 -1.0 0.0", "116.0 2 14.0 100.0 0.0 0.0"), 193,
       problem("dilatometer modulus at the top", "-1.000000 psi; it must be 0 or more."), piedmont},
      {"a pressuremeter modulus of -1 at the bottom",
       One_Layer("10", "115.0 4 10.0 0.0 0.0 1000.0", "116.0 4 14.0 100.0 0.0 -1.0"), 193,
       problem("pressuremeter modulus at the bottom", "-1.000000 psi; it must be 0 or more."), piedmont},
      {"an SPT N60 of 0 at the top, a curve of no resistance there, and a cone resistance of 0 that SPT does "
       "not read, under a head load of -20 kips",
       Joined(One_Layer("10", "115.0 1 0.0 0.0 0.0 0.0", "116.0 1 30.0 0.0 0.0 0.0"),
              {{kOneLayerLoad, "1 1 -20000.0 0.0 150000.0 1"}}),
       0},
      {"a cone resistance of -1 that SPT does not read", One_Layer("10", "115.0 1 10.0 -1.0 0.0 0.0",
                                                                     "116.0 1 30.0 0.0 0.0 0.0"),
       193, problem("cone resistance qc (read and not used) at the top", "-1.000000 psi; it must be 0 or more."),
       piedmont},
      // Weak rock: an RQD from 0 to 100 %.
      {"an RQD of -1", weak_rock("-1.0", "50.0"), 193,
       problem("RQD at the top", "-1.000000 %; it must be 0 or more and at most 100 %."), rqd},
      {"an RQD of 101", weak_rock("50.0", "101.0"), 193,
       problem("RQD at the bottom", "101.000000 %; it must be 0 or more and at most 100 %."), rqd},
      {"RQDs of 0 and 100", weak_rock("0.0", "100.0"), 0},
      // Massive rock: Ei and Em of 0 or more; with both 0 the criterion's input error 82,
      // whose "both equal to zero" now holds.
      {"an intact rock modulus of -1 at the top", massive_rock("-1.0 0.0", "100000.0 0.0"), 193,
       problem("intact rock modulus Ei at the top", "-1.000000 psi; it must be 0 or more."), rock},
      {"a rock mass modulus of -1 at the bottom", massive_rock("100000.0 0.0", "100000.0 -1.0"), 193,
       problem("rock mass modulus Em at the bottom",
               "-1.000000 psi; it must be 0 or more and at most the intact rock modulus Ei there, 100000. psi."),
       rock},
      {"moduli Ei of 1e5 psi, Em 0: computed", massive_rock("100000.0 0.0", "100000.0 0.0"), 0},
      {"moduli Ei and Em of 0: input error 82", massive_rock("0.0 0.0", "0.0 0.0"), 182},
      // User p-y curves: rising deflections, resistances of 0 or more.
      {"a deflection that goes back", user_curves("0.0 0.0\n0.25 80.0\n0.2 120.0\n1.0 160.0"), 193,
       problem("deflection y of point 3 of the p-y curve at the top",
               "0.200000 in; it must be greater than that of point 2, 0.250000 in."),
       curve},
      {"a deflection that stays", user_curves("0.0 0.0\n0.25 80.0\n0.25 120.0\n1.0 160.0"), 193,
       problem("deflection y of point 3 of the p-y curve at the top",
               "0.250000 in; it must be greater than that of point 2, 0.250000 in."),
       curve},
      {"a negative resistance", user_curves("0.0 0.0\n0.1 40.0\n0.5 -120.0\n1.0 160.0"), 193,
       problem("resistance p of point 3 of the p-y curve at the top", "-120.000000 lb/in; it must be 0 or more."),
       curve},
      {"rising deflections and a resistance of 0", user_curves("0.0 0.0\n0.1 0.0\n0.5 120.0\n1.0 160.0"), 0},
      // The subgrade modulus k where a criterion reads it: 0 takes its default (or, at the
      // bottom of the stiff clays, the top's value).
      {"k of -1 at the top of stiff clay with free water",
       One_Layer("2", "115.0 4000.0 0.005 -1.0", "116.0 5000.0 0.005 1000.0"), 193,
       problem("subgrade modulus k at the top", "-1.000000 pci; it must be 0 or more."), k},
      {"k of -1 at the bottom of stiff clay with k, which took the top's",
       One_Layer("4", "115.0 2000.0 0.005 500.0", "116.0 2500.0 0.005 -1.0"), 193,
       problem("subgrade modulus k at the bottom", "-1.000000 pci; it must be 0 or more."), k},
      {"k of -1 at the top of Reese sand", One_Layer("5", "115.0 40.0 -1.0", "116.0 40.0 0.0"), 193,
       problem("subgrade modulus k at the top", "-1.000000 pci; it must be 0 or more."), k},
      {"k of -1 at the top of API sand", One_Layer("6", "115.0 40.0 -1.0", "116.0 40.0 0.0"), 193,
       problem("subgrade modulus k at the top", "-1.000000 pci; it must be 0 or more."), k},
      {"k of -1 at the bottom of cemented c-phi soil",
       One_Layer("11", "115.0 2000.0 60.0 0.01 100.0", "116.0 2500.0 60.0 0.009 -1.0"), 193,
       problem("subgrade modulus k at the bottom", "-1.000000 pci; it must be 0 or more."), k},
      {"k of 0 in stiff clay with k: its default",
       One_Layer("4", "115.0 2000.0 0.005 0.0", "116.0 2500.0 0.005 0.0"), 0},
      {"k of 0 in cemented c-phi soil", One_Layer("11", "115.0 2000.0 60.0 0.01 0.0", "116.0 2500.0 60.0 0.009 0.0"),
       0},
      // The modulus of an elastic subgrade (which gave runtime error 12, the pile buckling
      // under a thrust of 0 or a tension): 0 gives no resistance.
      {"an elastic subgrade modulus of -50 at both ends, under a head shear of 100 lbs and no thrust",
       Joined(One_Layer("13", "60.0 -50.0", "60.0 -50.0"), {{kOneLayerLoad, "1 1 100.0 0.0 0.0 1"}}), 193,
       problem("subgrade modulus at the top", "-50.000000 pci; it must be 0 or more."), k},
      {"an elastic subgrade modulus of -50 at the bottom, under a tension of 100 kips",
       Joined(One_Layer("13", "60.0 60.0", "60.0 -50.0"), {{kOneLayerLoad, "1 1 100.0 0.0 -100000.0 1"}}), 193,
       problem("subgrade modulus at the bottom", "-50.000000 pci; it must be 0 or more."), k},
      {"an elastic subgrade modulus of 0 at the top",
       Joined(One_Layer("13", "60.0 0.0", "60.0 500.0"), {{kOneLayerLoad, "1 1 -20000.0 0.0 0.0 1"}}), 0},
      // The p- and y-multipliers of the group rows (a p-multiplier of -0.45 gave runtime
      // error 12 at a thrust of 0): a p-multiplier may be 0, the p-y curves divide by the
      // y-multiplier.
      {"a p-multiplier of -0.45", group_rows("1 0.0 -0.45 1.0", "2 55.0 -0.45 1.0"), 193,
       "In the GROUP EFFECT FACTORS data: the p-multiplier of row 1 is -0.450000; it must be 0 or more.",
       multipliers},
      {"a y-multiplier of 0", group_rows("1 0.0 0.45 1.0", "2 55.0 0.45 0.0"), 193,
       "In the GROUP EFFECT FACTORS data: the y-multiplier of row 2 is 0.0000; it must be greater than 0.",
       multipliers},
      {"a y-multiplier of -1", group_rows("1 0.0 0.45 -1.0", "2 55.0 0.45 1.0"), 193,
       "In the GROUP EFFECT FACTORS data: the y-multiplier of row 1 is -1.000000; it must be greater than 0.",
       multipliers},
      {"a p-multiplier of 0 at the head", group_rows("1 0.0 0.0 1.0", "2 55.0 0.45 1.0"), 0},
  };
  for (const ValueCase& c : cases) Expect_Outcome(kOneLayer, c);
}

// The concrete and strand values of a prestressed square pile (prestressed_values_us.inp,
// a run of the bending properties): an initial prestressing force below 0 (which gave the
// example's pile 5 times its deflection) and a loss fraction outside 0 to below 1 stop at
// END, and so does a maximum aggregate size of 0 or less; a force or a loss of 0 runs.
TEST(PhysicalValueChecks, PrestressAndAggregateValuesThatNoSectionCanHaveStopAtEnd) {
  constexpr int kAggregate = 21, kForce = 28, kLoss = 29;
  const std::string prestress =
      "Enter the initial prestressing force as 0 or more and below the strength of the strands, and the prestress "
      "loss fraction as 0 or more and less than 1 (0.2 for a loss of 20 %).";
  const std::string aggregate = "Enter the maximum aggregate size of the concrete greater than 0.";
  const auto problem = [](const std::string& item, const std::string& rest) {
    return "In the SECTIONS data: the " + item + " of section 1 is " + rest;
  };
  const ValueCase cases[] = {
      {"the fixture as it is", {}, 0},
      {"a force of -100000 lbs", {{kForce, "-100000.0"}}, 193,
       problem("initial prestressing force",
               "-100000. lbs; it must be 0 or more and less than the strength of its 12 strands, their area "
               "1.836000 sq. in. times fpu 270000. psi, 495720. lbs."),
       prestress},
      {"a force of 0", {{kForce, "0.0"}}, 0},
      {"a loss of -0.1", {{kLoss, "-0.1"}}, 193,
       problem("prestress loss fraction", "-0.100000; it must be 0 or more and less than 1."), prestress},
      {"a loss of 1", {{kLoss, "1.0"}}, 193,
       problem("prestress loss fraction", "1.000000; it must be 0 or more and less than 1."), prestress},
      {"a loss of 1.05", {{kLoss, "1.05"}}, 193,
       problem("prestress loss fraction", "1.050000; it must be 0 or more and less than 1."), prestress},
      {"losses of 0 and 0.99", {{kLoss, "0.0"}}, 0},
      {"a loss of 0.99", {{kLoss, "0.99"}}, 0},
      {"an aggregate size of 0", {{kAggregate, "0.0"}}, 193,
       problem("maximum aggregate size", "0.0000 in; it must be greater than 0."), aggregate},
      {"an aggregate size of -1", {{kAggregate, "-1.0"}}, 193,
       problem("maximum aggregate size", "-1.000000 in; it must be greater than 0."), aggregate},
  };
  for (const ValueCase& c : cases) Expect_Outcome("prestressed_values_us.inp", c);
}

// The angles that a slope, a batter or a sand can have run into the analysis: a steep
// slope with a batter that follows it, an effective slope flatter than the friction
// angles, an effective slope just within 45 degrees over clay, friction angles just
// below 90 degrees (with the range warnings of the sands); a friction angle of 0 that a
// sand does not take keeps its own error. A printing increment is checked only
// where the input gives it for the node tables.
TEST(PhysicalValueChecks, AnglesThatASlopeOrASandCanHaveAndTheIncrementsOfTheReportRunIntoTheAnalysis) {
  struct Case {
    const char* what;
    Replaced replaced;
    int code;  // the run's return code
  };
  const Replaced level = Slope_And_Batter("0.0", "0.0");
  const Case cases[] = {
      {"the fixture as it is", {}, 0},
      {"a ground slope of 85 degrees, the pile battered alike", Slope_And_Batter("85.0", "85.0"), 0},
      {"a ground slope of -89.9 degrees, the pile battered -60", Slope_And_Batter("-89.9", "-60.0"), 0},
      {"an effective slope of 44.9 degrees over soft clay",
       Joined(Slope_And_Batter("24.9", "-4.0"), Layer_2("1", "60.0 500.0 0.01")), 0},
      {"an effective slope of 50 degrees over soft clay in a run of the bending properties alone",
       Joined(Joined(Slope_And_Batter("50.0", "0.0"), Layer_2("1", "60.0 500.0 0.01")), {{kAnalysisLine, "ComputeEIOnly YES"}}),
       0},
      {"a friction angle of 89.9 degrees in API sand: warning 303", {{kApiSandTop, "60.0 89.9 0.0"}}, -303},
      {"a friction angle of 89.9 degrees in Reese sand: warning 302", {{kSandBottom, "115.0 89.9 0.0"}}, -302},
      // A friction angle of 0 on level ground, where no slope is steeper than it.
      {"a friction angle of 0 at the top of API sand: its input error 1, as typed",
       Joined(level, {{kApiSandTop, "60.0 0.0 0.0"}}), 101},
      {"a friction angle of 0 through API sand: its input error 1",
       Joined(level, {{kApiSandTop, "60.0 0.0 0.0"}, {kApiSandBottom, "60.0 0.0 0.0"}}), 101},
      {"a friction angle of 0 in Reese sand: its input error 8", Joined(level, {{kSandTop, "115.0 0.0 0.0"}}), 108},
      {"a friction angle of 0 through cemented c-phi soil: its input error 10",
       Joined(level, {{kSiltTop, "60.0 500.0 0.0 0.01 0.0"}, {kSiltBottom, "60.0 500.0 0.0 0.01 0.0"}}), 110},
      {"a printing increment of 1", {{kIncrementLine, "1"}}, 0},
      {"a printing increment of 0 for a report of the summary alone",
       {{kIncrementLine, "0\nPrintSummaryOnly YES"}}, 0},
      {"no PrintSummaryOnly line: the increment that the run starts with",
       {{kIncrementLine - 1, "PrintNarrowReport NO"}, {kIncrementLine, "PrintNarrowReport NO"}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::EngineRun run(test::RunScope::Whole);
    const test::RunResult r = run.Run(Fixture_With(kAngles, c.replaced));
    EXPECT_EQ(r.code, c.code);
    EXPECT_FALSE(Holds(r.report, {"**** Input Data Error No. 93 ****"}));
  }
}

}  // namespace
}  // namespace tarno
