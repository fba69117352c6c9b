// Whole runs of two small piles, one in US customary and one in SI units, each of an
// elastic, an elastic-plastic and a concrete section with bars, in clay over sand: one
// value at a time is set to 0 and to -1. A value that no pile or soil can have stops at
// the END line with input error 93, which names the item and the value as given; a
// value that may be 0 runs as before, and a value with a check of its own keeps that
// check's message.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "support/run_harness.h"

namespace tarno {
namespace {

using Lines = std::vector<std::string>;

// The fixture with lines replaced (line numbers from 1); "{}" in a replacement stands
// for the value.
std::string Fixture_With(const std::string& name, std::initializer_list<std::pair<int, std::string>> replaced,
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

const std::string kSectionSolution =
    "Solution: Enter every length, dimension, area, moment of inertia, yield stress and elastic";
const std::string kLayerSolution =
    "Solution: Enter the effective unit weights, cohesions and strains eps50 of the soil layers";

// The report of a run that stops at END with input error 93: its block alone.
Lines Report_Of_Error_93(const Lines& problem, const std::string& solution) {
  Lines lines = {"", "**** Input Data Error No. 93 ****", ""};
  lines.insert(lines.end(), problem.begin(), problem.end());
  lines.push_back(solution);
  lines.push_back(solution == kSectionSolution ? "          modulus of a section greater than 0."
                                               : "          as 0 or more.");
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
  Lines rule = {};
};

Lines Problem_Of(const Row& row, const std::string& value) {
  const std::string unit = row.unit.empty() ? "" : " " + row.unit;
  const std::string block = row.item.find("soil layer") != std::string::npos ? "SOIL LAYERS" : "SECTIONS";
  Lines lines = {"Problem:  In the " + block + " data: " + row.item, "          is " + value + unit + "; "};
  if (!row.rule.empty()) {
    lines.back() += row.rule.front();
    for (size_t i = 1; i < row.rule.size(); ++i) lines.push_back("          " + row.rule[i]);
  } else {
    lines.back() += row.zero_stops ? "it must be greater than 0." : "it must be 0 or more.";
  }
  return lines;
}

TEST(PhysicalValueChecks, EachValueAtZeroAndAtMinusOneHasItsOutcome) {
  const Lines derived = {"it must be greater than 0, or 0 for the analysis",
                         "to derive it from the dimensions of the tapered section."};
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
      {"casing yield stress", kUS, 69, "{}", "the yield stress of the casing of section 3", "psi"},
      {"casing elastic modulus", kUS, 70, "{}", "the elastic modulus of the casing of section 3", "psi"},
      {"bar yield stress", kUS, 77, "{}", "the yield stress of the bars of section 3", "psi"},
      {"bar elastic modulus", kUS, 78, "{}", "the elastic modulus of the bars of section 3", "psi"},
      {"bar diameter of a bar circle", kUS, 81, "{}", "the diameter of the bars of the bar circle of section 3", "in"},
      {"bar area of a bar circle", kUS, 82, "{}", "the area of the bars of the bar circle of section 3", "sq. in."},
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
      {"area of bar 4 by coordinates", kSI, 83, "4 0 25.0 {} -137.5 -237.5", "the area of bar 4 of section 3", "mm2"},
      {"stiff clay unit weight", kSI, 90, "{} 50.0 0.007 0.0", "the effective unit weight at the top of soil layer 1",
       "kN/m3", false, 0},
      {"stiff clay cohesion at the bottom: 0 runs with the clay's warning 3053", kSI, 91, "9.0 {} 0.005 0.0",
       "the cohesion at the bottom of soil layer 1", "kPa", false, -3053},
      {"stiff clay eps50 at the bottom", kSI, 91, "9.0 70.0 {} 0.0", "the strain eps50 at the bottom of soil layer 1",
       "", false, 0},
      {"API sand unit weight", kSI, 93, "{} 35.0 0.0", "the effective unit weight at the top of soil layer 2", "kN/m3",
       false, 0},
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
      const Lines problem = Problem_Of(row, zero ? "0.0000" : "-1.000000");
      const std::string& solution =
          row.item.find("soil layer") != std::string::npos ? kLayerSolution : kSectionSolution;
      EXPECT_EQ(r.code, 193);
      EXPECT_EQ(r.report, Report_Of_Error_93(problem, solution));
      Lines block = {"**** Input Data Error No. 93 ****", ""};
      block.insert(block.end(), problem.begin(), problem.end());
      block.push_back(solution);
      EXPECT_TRUE(Holds(r.messages, block));
    }
  }
}

// Values whose own checks come later than the END line keep their messages: the width
// that meets the soil (input error 27 of the pile structure chapter), the wall of an
// elastic pipe (input error 93 of the END checks of elastic sections) and the outline of
// a concrete section (input error 93 of the section analysis).
TEST(PhysicalValueChecks, ValuesWithACheckOfTheirOwnKeepItsMessage) {
  struct Case {
    const char* what;
    const std::string& fixture;
    int line;
    int code;
    Lines excerpt;  // lines of the report, one after another
  };
  const Case cases[] = {
      {"the width of an elastic rectangle", kUS, 41, 127,
       {"Problem:  Zero values for one of the following values were entered for "}},
      {"the wall of an elastic pipe", kSI, 47, 193,
       {"Problem:  SECTIONS block, Section 1: the pipe's wall thickness at the top of the section, {} mm,"}},
      {"the casing wall of a cased shaft", kUS, 68, 193,
       {"Problem:  SECTIONS block, Section 3: the wall thickness of the casing, {} in, leaves an inside"}},
      {"the depth of a rectangular concrete pile", kSI, 69, 193,
       {"Problem:  SECTIONS block, Section 3: the depth of the section is {} mm."}},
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

// A layer's unit weight counts where the average unit weight from the ground surface
// reads it: in a layer whose criterion reads it, or above such a layer. An elastic
// subgrade reads none, so its unit weight is checked only above a layer that does.
TEST(PhysicalValueChecks, AUnitWeightIsCheckedWhereALayerAtOrBelowItReadsIt) {
  const std::string subgrade_top = "13 0.0 15.0", subgrade_bottom = "13 15.0 60.0";
  // The US fixture with its sand layer (lines 93 to 95) or its clay layer (90 to 92) an
  // elastic subgrade of unit weight -1.
  const std::string sand_below_as_subgrade =
      Fixture_With(kUS, {{93, subgrade_bottom}, {94, "-1.0 200.0"}, {95, "-1.0 200.0"}});
  const std::string clay_above_as_subgrade =
      Fixture_With(kUS, {{90, subgrade_top}, {91, "-1.0 200.0"}, {92, "-1.0 200.0"}});
  {
    SCOPED_TRACE("an elastic subgrade below the clay: nothing reads its unit weight");
    test::EngineRun run(test::RunScope::Whole);
    const test::RunResult r = run.Run(sand_below_as_subgrade);
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(Holds(r.messages, {"This analysis ended normally "}));
  }
  {
    SCOPED_TRACE("an elastic subgrade above the sand, whose average unit weight reads it");
    test::EngineRun run(test::RunScope::Whole);
    const test::RunResult r = run.Run(clay_above_as_subgrade);
    EXPECT_EQ(r.code, 193);
    const Lines problem = {"Problem:  In the SOIL LAYERS data: the effective unit weight at the top of soil layer 1",
                           "          is -1.000000 pcf; it must be 0 or more."};
    EXPECT_TRUE(Holds(r.report, problem));
  }
}

}  // namespace
}  // namespace tarno
