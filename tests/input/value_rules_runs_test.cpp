// Whole runs of the examples (and of a few fixtures, for the unit system that no example
// gives) with one value changed to one that no pile, soil or load can have, or that
// breaks the bound another value sets, in US customary and in SI units. Each stops at the
// END line with its input error, whose block names the value as typed, its rule, and
// where it has one, its bound and what sets it; a value on its bound runs. No file of the
// run holds a number that is not finite.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "non_finite_output.h"
#include "support/error_blocks.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

namespace fs = std::filesystem;
using Replaced = std::vector<std::pair<int, std::string>>;

// Root of the example inputs; most cases take their file from here, and `kTests` is used for the
// fixtures of the unit system no example covers.
const fs::path kExamples = TARNO_EXAMPLES_DIR;
const fs::path kTests = TARNO_TEST_DATA_DIR;

// One whole-run case: which file to edit, what to put in it, and the stop that must follow.
struct Case {
  // Label passed to SCOPED_TRACE and to the report-width check, so any failure names the case it
  // came from.
  const char* what;
  fs::path file;
  // Pairs of a line number in `file` and the text that takes that line's place; lines not listed
  // keep the file's own text.
  Replaced replaced;
  // Expected result code of the run. In these tables it is 0 for a normal end and 193 for every
  // input error named at END.
  int code;
  std::string problem, solution;  // each as one sentence; none for a run that ends normally (code 0)
};

// Runs one case from its edited file to the end and checks four things. The result code must
// match. The report and the messages must each hold exactly one error block with the expected
// problem and solution sentences, or none when the code is 0. The report's error blocks must fit
// its width. No output file may hold a non-finite number.
void Expect_Stop(const Case& c) {
  // Adds the label to every failure reported from here on, including those raised inside the loops
  // below.
  SCOPED_TRACE(c.what);
  // Builds the whole input text in memory from the file with the listed lines replaced, so the
  // file on disk is never changed.
  const std::string input = test::File_With_Lines(c.file, c.replaced);
  test::EngineRun run(test::RunScope::Whole);
  const test::RunResult r = run.Run(input);
  EXPECT_EQ(r.code, c.code);
  // The same error block must appear in the report and in the messages file, so both are split
  // into blocks and checked alike.
  for (const auto* file : {&r.report, &r.messages}) {
    const auto blocks = test::Error_Blocks(*file);
    // A run expected to end normally must leave no error block in either file; its empty problem
    // and solution are never compared.
    if (c.code == 0) {
      EXPECT_TRUE(blocks.empty());
      continue;
    }
    // ASSERT ends `Expect_Stop` here if the count is wrong, so `blocks[0]` below is only read when
    // exactly one block exists. The remaining checks for this case are skipped.
    ASSERT_EQ(blocks.size(), 1u);
    // `Block_Sentences` yields a pair, so problem and solution are compared together and a
    // mismatch in either shows both.
    EXPECT_EQ(test::Block_Sentences(blocks[0]), std::pair(c.problem, c.solution));
  }
  // Runs for every case, including those with code 0.
  test::Expect_Error_Blocks_Within_Report_Width(r.report, c.what);
  // The echoed form of the input is computed once and handed to each search below, together with
  // that file's text.
  const std::string echoed = fuzz::Echoed_Input_Text(input);
  // A run that stops early may not write every file, so a missing output is skipped rather than
  // treated as a failure.
  for (const fs::path& output : {run.report(), run.plot(), run.messages()}) {
    if (!fs::exists(output)) continue;
    const std::optional<std::string> word = fuzz::Find_Non_Finite_Number(test::Read_File(output), echoed);
    // gtest builds the streamed message only when the expectation fails, so `*word` is read only
    // when a non-finite number was found.
    EXPECT_FALSE(word) << output.filename() << ": " << *word;
  }
}

// Shared solution sentences: each is used by several cases whose errors end with the same advice.
// The cases must match these texts exactly.
const std::string kSoilSolution =
    "Enter the effective unit weights, cohesions and strains eps50 of the soil layers as 0 or more, and their "
    "friction angles as 0 or more and less than 90 degrees.";
const std::string kSectionSolution =
    "Enter every length, dimension, area, moment of inertia, yield stress and elastic modulus of a section greater "
    "than 0.";
const std::string kFactorSolution =
    "Enter the load factors of the combination as 0 or more and its resistance factors at most 1 (0 or less for "
    "0.75).";
// The text spells out that an Em of 0 is derived from Ei and GSI. This is why a case with Em 0
// beside a given Ei runs while Em above Ei stops.
const std::string kRockSolution =
    "Enter the intact rock modulus Ei and the rock mass modulus Em of massive rock as 0 or more, with Em at most Ei: "
    "an Em of 0 is derived from Ei and GSI.";
// Covers both the force, which must be strictly below the strength of the strands, and the loss
// fraction. Only the force is changed in these cases.
const std::string kPrestressSolution =
    "Enter the initial prestressing force as 0 or more and below the strength of the strands, and the prestress "
    "loss fraction as 0 or more and less than 1 (0.2 for a loss of 20 %).";
// The 5 % margin matches the "1.05 times" bound in the bar-area problem sentences below.
const std::string kBarSolution =
    "Enter each bar's area as the area of its size, at most 5 % above the area of a disc of its diameter.";
const std::string kStiffnessSolution = "Enter the rotational stiffness of the pile head as 0 or more.";

// The SI shaft socketed in weak rock, its second layer (lines 64 to 66) of massive rock
// (qu 50 MPa, rock type 13, nu 0.25) of the top and bottom lines given.
Replaced SI_Massive_Rock(const std::string& top, const std::string& bottom) {
  return {{64, "16 6.0 20.0"}, {65, "13.0 50000.0 13 0.25 " + top}, {66, "13.0 50000.0 13 0.25 " + bottom}};
}

// Example and fixture files shared by several cases in the tests below.
const fs::path kRockSocketSI = kExamples / "rock-socket-weak-rock-si.inp";
const fs::path kStudiesSI = kExamples / "pipe-pile-stiffness-pushover-buckling-si.inp";
// An SI fixture with LRFD factors, used because no SI example gives them.
const fs::path kLrfdSI = kTests / "engine/fixtures/lrfd_soil_movement_si.inp";

// Values whose sign no pile, soil or load can have, and values beyond the bound that
// another value sets.
TEST(ValueRulesRuns, SignsAndBoundsThatNoPileSoilOrLoadCanHaveStopAtEndNamingTheValue) {
  // Cases come in pairs of the same rule in US and SI units where both exist. Each problem
  // sentence shows the value as the run prints it: "-1000000." in US units, "-1.0000E+03" in SI.
  // Near a bound, as many digits are printed as tell value and bound apart. Examples: 2400000.1
  // against 2400000.0 psi, and 1.3301072 against 1.3301071 sq. in., where 1.05·π·1.27²/4 ≈
  // 1.3301071.
  const Case cases[] = {
      // The factor J of soft clay, at either end of its layer.
      {"a J of -0.5 at the top, SI", kExamples / "elastic-plastic-pipe-soft-clay-si-comma.inp",
       {{60, "6.0 15.0 0.02 -0.5"}}, 193,
       "In the SOIL LAYERS data: the factor J at the top of soil layer 1 is -0.500000; it must be 0 or more.",
       "Enter the factor J of soft clay as 0 or more."},
      {"a J of -0.5 at the bottom, SI", kExamples / "elastic-plastic-pipe-soft-clay-si-comma.inp",
       {{61, "7.0 45.0 0.01 -0.5"}}, 193,
       "In the SOIL LAYERS data: the factor J at the bottom of soil layer 1 is -0.500000; it must be 0 or more.",
       "Enter the factor J of soft clay as 0 or more."},
      {"a J of -0.5, US", kExamples / "steel-pipe-soft-clay.inp",
       {{50, "15 0.0 20.0"}, {51, "50.0 400.0 0.02 -0.5"}, {52, "50.0 500.0 0.02 0.5"}}, 193,
       "In the SOIL LAYERS data: the factor J at the top of soil layer 1 is -0.500000; it must be 0 or more.",
       "Enter the factor J of soft clay as 0 or more."},
      // The rotational stiffness of the pile head: a load case of type 3, the buckling trials
      // of fixity 2.
      {"a load case's rotational stiffness of -1E6 in-lbs/rad", kExamples / "pipe-pile-in-api-sand.inp",
       {{61, "1 3 20000.0 -1.0E6 0.0 1"}}, 193,
       "In the LOADING data: the rotational stiffness of the pile head of load case 1 is -1000000. in-lbs/rad; it "
       "must be 0 or more.",
       kStiffnessSolution},
      {"a load case's rotational stiffness of -1E3 kN-m/rad", kStudiesSI, {{54, "1 3 100.0 -1.0E3 2000.0 1"}}, 193,
       "In the LOADING data: the rotational stiffness of the pile head of load case 1 is -1.0000E+03 kN-m/rad; it "
       "must be 0 or more.",
       kStiffnessSolution},
      {"the buckling trials' rotational stiffness of -1E3 kN-m/rad", kStudiesSI, {{67, "2"}, {72, "-1.0E3"}}, 193,
       "In the PILE BUCKLING ANALYSIS DATA data: the rotational stiffness of the pile head is -1.0000E+03 kN-m/rad; "
       "it must be 0 or more.",
       kStiffnessSolution},
      // LRFD: a load factor below 0, a resistance factor above 1.
      {"a wind factor of -1, US", kExamples / "lrfd-drilled-shaft.inp",
       {{74, "1 1.25 1.75 0 0 -1 0 0 0 0 0 0 0 0 0.9 0.9"}}, 193,
       "In the LRFD FACTORS AND CASES data: the factor of load type 5 of combination 1 is -1.000000; it must be 0 "
       "or more.",
       kFactorSolution},
      {"a moment resistance factor of 1.1, US", kExamples / "lrfd-drilled-shaft.inp",
       {{74, "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 1.1 0.9"}}, 193,
       "In the LRFD FACTORS AND CASES data: the moment resistance factor of combination 1 is 1.100000; it must be "
       "at most the factor of the nominal capacity, 1.000000.",
       kFactorSolution},
      {"a wind factor of -1, SI", kLrfdSI, {{89, "1 1.25 1.75 0 0 -1 0 0 1.5 0 0 0 0 0 0.9 0.9"}}, 193,
       "In the LRFD FACTORS AND CASES data: the factor of load type 5 of combination 1 is -1.000000; it must be 0 "
       "or more.",
       kFactorSolution},
      {"a shear resistance factor of 1.1, SI", kLrfdSI, {{89, "1 1.25 1.75 0 0 0 0 0 1.5 0 0 0 0 0 0.9 1.1"}}, 193,
       "In the LRFD FACTORS AND CASES data: the shear resistance factor of combination 1 is 1.100000; it must be at "
       "most the factor of the nominal capacity, 1.000000.",
       kFactorSolution},
      // A shear capacity below 0.
      {"a shear capacity of -1 lbs", kExamples / "steel-pipe-soft-clay.inp", {{40, "-1.0"}}, 193,
       "In the SECTIONS data: the shear capacity of section 1 is -1.000000 lbs; it must be 0 or more.",
       "Enter the shear capacities of the sections as 0 or more."},
      {"a shear capacity of -1 kN", kStudiesSI, {{39, "-1.0"}}, 193,
       "In the SECTIONS data: the shear capacity of section 1 is -1.000000 kN; it must be 0 or more.",
       "Enter the shear capacities of the sections as 0 or more."},
      // Massive rock: a rock mass modulus above the intact modulus.
      {"Em 1.1 times Ei, US", kExamples / "shaft-massive-rock-hoek-brown.inp",
       {{65, "135.0 8000.0 13 0.25 55.0 2400000.0 2640000.0"}}, 193,
       "In the SOIL LAYERS data: the rock mass modulus Em at the top of soil layer 2 is 2640000. psi; it must be 0 "
       "or more and at most the intact rock modulus Ei there, 2400000. psi.",
       kRockSolution},
      {"Em 1.1 times Ei, SI", kRockSocketSI, SI_Massive_Rock("55.0 1.65E7 1.815E7", "55.0 1.65E7 0.0"), 193,
       "In the SOIL LAYERS data: the rock mass modulus Em at the top of soil layer 2 is 18150000. kPa; it must be 0 "
       "or more and at most the intact rock modulus Ei there, 16500000. kPa.",
       kRockSolution},
      // Just past the bound: the value and the bound with the digits that tell them apart.
      {"Em a tenth of a psi above Ei, US", kExamples / "shaft-massive-rock-hoek-brown.inp",
       {{66, "135.0 8000.0 13 0.25 55.0 2400000.0 2400000.1"}}, 193,
       "In the SOIL LAYERS data: the rock mass modulus Em at the bottom of soil layer 2 is 2400000.1 psi; it must be "
       "0 or more and at most the intact rock modulus Ei there, 2400000.0 psi.",
       kRockSolution},
      {"Em 0.4 kPa above Ei, SI", kRockSocketSI, SI_Massive_Rock("55.0 1.65E7 1.65E7", "55.0 1.65E7 16500000.4"), 193,
       "In the SOIL LAYERS data: the rock mass modulus Em at the bottom of soil layer 2 is 16500000.4 kPa; it must "
       "be 0 or more and at most the intact rock modulus Ei there, 16500000.0 kPa.",
       kRockSolution},
      {"a prestress a tenth of a pound above n A fpu, US", kExamples / "prestressed-square-pile.inp",
       {{51, "495720.1"}}, 193,
       "In the SECTIONS data: the initial prestressing force of section 1 is 495720.1 lbs; it must be 0 or more and "
       "less than the strength of its 12 strands, their area 1.836000 sq. in. times fpu 270000. psi, 495720.0 lbs.",
       kPrestressSolution},
      {"a bar area a ten-millionth of a sq. in. above its bound", kExamples / "steel-cased-shaft.inp",
       {{56, "1.3301072"}}, 193,
       "In the SECTIONS data: the area of the bars of the bar circle of section 1 is 1.3301072 sq. in.; it must be "
       "greater than 0 and at most 1.05 times the area of a disc of the bar's diameter 1.270000 in, 1.3301071 sq. "
       "in.",
       kBarSolution},
      // A bar area of exactly 1.05 times the disc of its diameter lies on the bound and runs.
      {"a bar area on its bound, US", kExamples / "steel-cased-shaft.inp", {{56, "1.3301071326309315"}}, 0, "", ""},
      {"a bar area on its bound, SI", kExamples / "rock-socket-weak-rock-si.inp", {{53, "844.4601052849365"}}, 0, "",
       ""},
      {"a bar area one step of the last digit above its bound, SI", kExamples / "rock-socket-weak-rock-si.inp",
       {{53, "844.4601052849366"}}, 193,
       "In the SECTIONS data: the area of the bars of the bar circle of section 1 is 844.4601052849366 mm2; it must "
       "be greater than 0 and at most 1.05 times the area of a disc of the bar's diameter 32.000000 mm, "
       "844.4601052849365 mm2.",
       kBarSolution},
      // An initial prestressing force at the strength of the strands.
      {"a prestress of n A fpu, US", kExamples / "prestressed-square-pile.inp", {{51, "495720.0"}}, 193,
       "In the SECTIONS data: the initial prestressing force of section 1 is 495720. lbs; it must be 0 or more and "
       "less than the strength of its 12 strands, their area 1.836000 sq. in. times fpu 270000. psi, 495720. lbs.",
       kPrestressSolution},
      {"a prestress above n A fpu, SI", kTests / "engine/fixtures/prestressed_sections_si.inp", {{49, "2300.0"}}, 193,
       "In the SECTIONS data: the initial prestressing force of section 1 is 2300. kN; it must be 0 or more and less "
       "than the strength of its 12 strands, their area 1185. mm2 times fpu 1861584. kPa, 2205. kN.",
       kPrestressSolution},
      // A bar's area more than 5 % above the disc of its diameter.
      {"a bar area of 10 sq. in. for a 1.27 in bar", kExamples / "steel-cased-shaft.inp", {{56, "10.0"}}, 193,
       "In the SECTIONS data: the area of the bars of the bar circle of section 1 is 10.000000 sq. in.; it must be "
       "greater than 0 and at most 1.05 times the area of a disc of the bar's diameter 1.270000 in, 1.330107 sq. "
       "in.",
       kBarSolution},
      {"a bar area of 600 mm2 for a 25 mm bar", kExamples / "rectangular-concrete-pile-si.inp",
       {{52, "1 0 25.0 600.0 137.5 237.5"}}, 193,
       "In the SECTIONS data: the area of bar 1 of section 1 is 600.000000 mm2; it must be greater than 0 and at "
       "most 1.05 times the area of a disc of the bar's diameter 25.000000 mm, 515.417545 mm2.",
       kBarSolution},
      // A push-over whose first deflection lies above its last.
      {"a push-over from 0.5 to 0.3 m", kStudiesSI, {{64, "0.5"}}, 193,
       "In the PILE PUSHOVER ANALYSIS DATA data: the minimum pile-head deflection is 0.500000 m; it must be at most "
       "the maximum pile-head deflection, 0.300000 m.",
       "Enter the minimum pile-head deflection of the push-over at most its maximum."},
      {"a push-over from 2.2 to 2 in", kTests / "engine/fixtures/studies_us.inp", {{91, "2.2"}}, 193,
       "In the PILE PUSHOVER ANALYSIS DATA data: the minimum pile-head deflection is 2.200000 in; it must be at most "
       "the maximum pile-head deflection, 2.000000 in.",
       "Enter the minimum pile-head deflection of the push-over at most its maximum."},
      // A unit weight below 0 in a layer whose criterion does not read it.
      {"a Piedmont unit weight of -115 pcf", kExamples / "h-pile-piedmont-residual-soil.inp",
       {{54, "-115.0 1 10.0 0.0 0.0 0.0"}}, 193,
       "In the SOIL LAYERS data: the effective unit weight at the top of soil layer 1 is -115.000000 pcf; it must "
       "be 0 or more.",
       kSoilSolution},
      {"a user p-y unit weight of -110 pcf", kExamples / "user-py-curves-group-row.inp", {{51, "-110.0 7"}}, 193,
       "In the SOIL LAYERS data: the effective unit weight at the top of soil layer 1 is -110.000000 pcf; it must "
       "be 0 or more.",
       kSoilSolution},
      {"a Piedmont unit weight of -13 kN/m3", kRockSocketSI,
       {{64, "10 6.0 20.0"}, {65, "-13.0 1 14.0 0.0 0.0 0.0"}, {66, "13.0 1 20.0 0.0 0.0 0.0"}}, 193,
       "In the SOIL LAYERS data: the effective unit weight at the top of soil layer 2 is -13.000000 kN/m3; it must "
       "be 0 or more.",
       kSoilSolution},
      // Whole numbers read and not used, named as typed.
      {"a bar's size index of -1", kExamples / "rectangular-concrete-pile-si.inp",
       {{52, "1 -1 25.0 491.0 137.5 237.5"}}, 193,
       "In the SECTIONS data: the size index of bar 1 of section 1 is -1; it must be 0 or more.",
       "Enter the size index of each bar as 0 or more."},
      {"a Piedmont bottom line's test type of -1, US", kExamples / "h-pile-piedmont-residual-soil.inp",
       {{55, "115.0 -1 14.0 0.0 0.0 0.0"}}, 193,
       "In the SOIL LAYERS data: the test type (read and not used) at the bottom of soil layer 1 is -1; it must be 0 "
       "or more.",
       "Enter the test type of the bottom line of a Piedmont residual soil as 0 or more: the test type of the top "
       "line holds at both ends of the layer."},
      {"a Piedmont bottom line's test type of -2, SI", kRockSocketSI,
       {{64, "10 6.0 20.0"}, {65, "13.0 1 14.0 0.0 0.0 0.0"}, {66, "13.0 -2 20.0 0.0 0.0 0.0"}}, 193,
       "In the SOIL LAYERS data: the test type (read and not used) at the bottom of soil layer 2 is -2; it must be 0 "
       "or more.",
       "Enter the test type of the bottom line of a Piedmont residual soil as 0 or more: the test type of the top "
       "line holds at both ends of the layer."},
      // A section diameter below 0, named as such.
      {"a drilled shaft of -36 in", kExamples / "drilled-shaft-stiff-clay-cyclic.inp", {{42, "-36.0"}}, 193,
       "In the SECTIONS data: the diameter of section 1 is -36.000000 in; it must be greater than 0.",
       kSectionSolution},
      {"a tapered round pile's bottom diameter of -6 in", kTests / "input/fixtures/tapered_round_pile_buckling_us.inp",
       {{42, "-6.0"}}, 193,
       "In the SECTIONS data: the diameter at the bottom of section 1 is -6.000000 in; it must be greater than 0.",
       kSectionSolution},
      {"a drilled shaft of -1500 mm", kExamples / "rc-shaft-interaction-diagram-si.inp", {{42, "-1500.0"}}, 193,
       "In the SECTIONS data: the diameter of section 1 is -1500. mm; it must be greater than 0.", kSectionSolution},
  };
  // Cases run one after another with their own trace label. A failure in one is reported and the
  // rest still run, unless an ASSERT ends `Expect_Stop` early for that case.
  for (const Case& c : cases) Expect_Stop(c);
}

// The report's lines from the first error headline, as many as the block has.
std::vector<std::string> Report_Block(const test::RunResult& r, std::size_t lines) {
  // Finds the first report line containing "Error No." and takes it as the headline. This covers
  // both the "Input Data Error" and the "Runtime Error" headlines used below.
  const auto head = std::find_if(r.report.begin(), r.report.end(),
                                 [](const std::string& l) { return l.find("Error No.") != std::string::npos; });
  // Covers the case where no headline exists, because then `head` is end and the distance is 0. It
  // also covers a block cut short by the end of the report. Either way the empty result makes the
  // comparison with a non-empty expected block fail, instead of reading past the end.
  if (r.report.end() - head < static_cast<long>(lines)) return {};
  // Copies exactly `lines` lines, starting at the headline itself.
  return std::vector<std::string>(head, head + static_cast<long>(lines));
}

// A value that a criterion checks only at its nodes is judged as typed at both ends of its
// layer, with the criterion's own error, since the nodes interpolate between the two ends
// and none need fall on the end that holds it (the bottom of a layer lies on no node of
// the layer but the pile's tip). A modulus of 0 beside a given other one runs (0 is "not
// used" or derived), and so does a cohesion of 0 at the top of a clay layer, whose first
// node may have none.
TEST(ValueRulesRuns, ValuesThatACriterionChecksAtItsNodesAreJudgedAtBothEndsAsTyped) {
  using Lines = std::vector<std::string>;
  // Expected report lines of each criterion's own error, kept character for character. That
  // includes trailing spaces such as "Modulus " and "stiff clay. ", and each criterion's own
  // indentation, because the comparison is exact.
  const Lines rock_moduli = {
      "**** Input Data Error No. 82 ****", "",
      "Problem:  The input values for Intact Rock Modulus and Rock Mass Modulus ",
      "          for massive rock properties are both equal to zero.", "",
      "Solution: Correct the input data so that the input data for either Option ", "          1 or 2 input is valid."};
  // The API sand block differs between layers only in the layer number written into its fourth
  // line.
  const auto api_sand = [](int layer) {
    return Lines{"**** Input Data Error No. 1 ****",
                 "",
                 "An error was detected in the input data when computing a p-y.",
                 "curve using the API sand criteria for layer " + std::to_string(layer) + ".",
                 "",
                 "Problem:  A zero was input for the friction angle for sand.",
                 "",
                 "Solution:  Check the friction angle values and revise the ",
                 "data to correct this problem."};
  };
  // Massive rock's errors of a value outside its range, as the criterion writes them.
  const auto rock_value = [](int n, const std::string& problem, const std::string& value) {
    // Massive rock's range errors share one layout; only the error number, the problem line and
    // the interpolated-value line vary.
    return Lines{"***** Input Error No. " + std::to_string(n) + " *****", "", problem, "", value,
                 "Please revise the input data for this layer."};
  };
  // Poisson's ratio fails at 0.5 and above with error 86 and at 0 and below with error 85. The
  // cases test 0.5 and 0 themselves, so both ends of the range are excluded.
  const std::string nu_high = "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer 2.";
  const std::string nu_low = "The interpolated value for Poisson's ratio is less than or equal to zero for layer 2.";
  // The soft clay and soft clay with J blocks differ in number and wording; the J block has no
  // blank line before its Problem line.
  const Lines soft_clay = {"**** Input Data Error No. 12 ****",
                           "",
                           "An error was detected that is related to an incompatibility between the input ",
                           "data defining soil layering and soil shear strength values when computing a ",
                           "p-y curve using the soft clay criteria.",
                           "",
                           "Problem:  A negative or zero value of cohesion was input for a soft clay soil."};
  const Lines soft_clay_j = {"**** Input Data Error No. 71 ****", "",
                             "An error was detected that is related to an incompatibility between the input ",
                             "data defining soil layering and soil shear strength values when computing a ",
                             "p-y curve using the API soft clay criteria.",
                             "Problem:  A negative or zero value of cohesion was input for a soft clay with J."};
  const Lines stiff_clay_free_water = {"**** Input Data Error No. 14 ****", "",
                                       "An error was detected in the input data used to compute p-y curves in ",
                                       "stiff clay with free water.", "",
                                       "Problem:  A zero was input for the cohesion of a stiff clay. "};
  // Both stiff clay without free water blocks carry number 13. They differ only in how the
  // Solution is spaced and wrapped, so the with-k case needs its own copy.
  const Lines stiff_clay = {"**** Input Data Error No. 13 ****", "", "An error was detected in the input data.",
                            "Problem:  Zero was input for cohesion of stiff clay without free water.", "",
                            "Solution: Please check the values of soil shear strength and revise the input data."};
  const Lines stiff_clay_k = {"**** Input Data Error No. 13 ****", "", "An error was detected in the input data.",
                              "Problem:  Zero was input for cohesion of stiff clay without free water.", "",
                              "Solution:  Please check the values of soil shear strength and revise ",
                              "the input data."};
  const Lines sand = {"**** Input Data Error No. 8 ****", "",
                      "An error was detected in the input data for friction angle.",
                      "Problem:  Zero was input for the friction angle for a sand when computing ",
                      "          a p-y curve using the Reese et al. criteria."};
  // The lines that name the effective slope and the friction angle of layer n.
  const auto slope_lines = [](int layer, const std::string& slope, const std::string& batter,
                              const std::string& phi) {
    // The effective slope is the ground slope less the pile batter, printed with two decimals. For
    // "15.00" and "5.00" this gives 10.00, which exceeds a friction angle of 9.50. The buffer of
    // 16 characters holds any such value of slope angles in degrees.
    const double effective = std::stod(slope) - std::stod(batter);
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", effective);
    // `slope` and `batter` appear as typed in the second line and `phi` in the third, so callers
    // pass them already formatted with two decimals.
    return Lines{"In this case, for layer " + std::to_string(layer) + " the effective slope angle is " + text +
                     " degrees: the",
                 "ground slope angle of " + slope + " degrees less the pile batter angle of " + batter,
                 "degrees. Its magnitude reaches or exceeds the friction angle of " + phi + " degrees.", "",
                 "The friction angle of this soil must be higher than the effective slope", "angle in order to run."};
  };
  // Takes `a` by value and appends `b`, so the headline part and the shared slope lines can be
  // built separately and joined.
  const auto joined = [](Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // The Reese sand slope case on layer 2: slope 15 less batter 5 gives 10 degrees against a
  // friction angle of 9.5.
  const Lines sand_slope = joined(
      {"**** Input Data Error No. 9 ****", "",
       "An error was found in the input data when computing a p-y curve using the ", "Reese sand criteria for layer 2.",
       "", "Problem:  The effective slope angle, the ground slope less the pile batter, can ",
       "          not be greater than the friction angle of the sand because the slope ", "          would be unstable.",
       "", "Solution: Set the ground slope and the pile batter so that the effective slope ",
       "          angle is less than the angle of friction.", ""},
      slope_lines(2, "15.00", "5.00", "9.50"));
  // The API sand case on layer 1: the slope is set to 10 degrees with no batter, above a friction
  // angle of 9.5.
  const Lines api_sand_slope = joined(
      {"**** Input Data Error No. 2 ****", "",
       "An error was detected in the input data when computing a p-y curve using the ",
       "API criteria for sand for layer 1.", "",
       "Problem:  The combined angles of pile batter and ground slope can not be ",
       "          greater than the internal friction angle of the sand.", "",
       "Solution: Set the combined values for pile batter and ground slope angle to ",
       "          be less than the angle of friction.", ""},
      slope_lines(1, "10.00", "0.00", "9.50"));
  // The depth and cohesion line shows the SI values of the bottom line edited in its case: 20.000
  // m and c = 0.0000 kPa.
  const Lines cemented_cohesion = {"**** Input Data Error No. 48 ****", "",
                                   "Problem:  A negative or zero value of cohesion was input for Layer 1,",
                                   "          a soil defined as cemented silt.", "",
                                   "          Layer = 1, Depth = 20.000 m  , c = 0.0000 kPa "};
  const Lines cemented_angle = {"**** Input Data Error No. 10 ****", "",
                                "Problem:  A negative or zero value was input for the friction angle for a silt."};
  // A cemented soil that still has cohesion stops as a runtime error, 23, when its friction angle
  // of 9.5 lies below a slope of 10. This is unlike the input error 11 of the cohesionless case
  // below.
  const Lines cemented_steeper = joined(
      {"**** Runtime Error No. 23 ****", "",
       "A runtime error occurred due to the effective slope angle being greater ",
       "than the angle of friction for cemented silt for layer 1.", "",
       "Problem:  The effective slope angle, the ground slope less the pile batter, can ",
       "          not be greater than the angle of friction for cemented silt.", "",
       "Solution: Set the ground slope and the pile batter so that the effective slope ",
       "          angle is less than the angle of friction, or convert the layer into ",
       "          an equivalent strength clay layer.", ""},
      slope_lines(1, "10.00", "0.00", "9.50"));
  // With no cohesion the layer is judged as silt, and a friction angle equal to the slope, 10.00
  // against 10.00, already stops it. So the bound is not strict here.
  const Lines cemented_slope = joined(
      {"**** Input Data Error No. 11 ****", "", "An error was detected in the input data when computing a p-y.",
       "curve using the criteria for silt for layer 1.", "",
       "Problem:  The effective slope angle, the ground slope less the pile ",
       "batter, can not be greater than the internal friction angle of ", "cohesionless silt.", "",
       "Solution:  Set the ground slope and the pile batter so that the ", "effective slope angle is less than the angle of friction.", ""},
      slope_lines(1, "10.00", "0.00", "10.00"));
  const fs::path massive_rock_us = kExamples / "shaft-massive-rock-hoek-brown.inp";
  const fs::path api_sand_us = kExamples / "pipe-pile-distributed-load.inp";
  const fs::path soft_clay_us = kExamples / "steel-pipe-soft-clay.inp";
  const fs::path cemented_si = kExamples / "rectangular-concrete-pile-si.inp";
  // Unlike `Case`, the expected result is a run of report lines from the headline, because these
  // errors come from the criteria with their own texts. The expected code in this table is 100
  // plus the input error's number, or 200 plus the runtime error's number, as in 182 with No. 82
  // and 223 with Runtime Error No. 23.
  const struct {
    const char* what;
    fs::path file;
    Replaced replaced;
    int code;
    // Left empty for runs that must end normally; then only the code is compared.
    Lines block;  // the report's lines from the headline
  } cases[] = {
      {"Ei and Em of 0 on the top line of massive rock, US", massive_rock_us,
       {{65, "135.0 8000.0 13 0.25 55.0 0.0 0.0"}}, 182, rock_moduli},
      {"Ei and Em of 0 on the bottom line of massive rock, SI", kRockSocketSI,
       SI_Massive_Rock("55.0 1.65E7 0.0", "55.0 0.0 0.0"), 182, rock_moduli},
      {"an Ei of 0 beside a given Em on the top line", massive_rock_us,
       {{65, "135.0 8000.0 13 0.25 55.0 0.0 1000000.0"}}, 0, {}},
      {"Poisson's ratio of 0.55 on the bottom line of massive rock, US", massive_rock_us,
       {{66, "135.0 8000.0 13 0.55 55.0 2400000.0 0.0"}}, 186,
       rock_value(86, nu_high, "Interpolated value of Poisson's ratio =  5.500E-01")},
      {"Poisson's ratio of 0.5 on the bottom line of massive rock, SI", kRockSocketSI,
       {{64, "16 6.0 20.0"}, {65, "13.0 50000.0 13 0.25 55.0 1.65E7 0.0"}, {66, "13.0 50000.0 13 0.5 55.0 1.65E7 0.0"}},
       186, rock_value(86, nu_high, "Interpolated value of Poisson's ratio =  5.000E-01")},
      {"Poisson's ratio of 0 on the top line of massive rock, SI", kRockSocketSI,
       {{64, "16 6.0 20.0"}, {65, "13.0 50000.0 13 0.0 55.0 1.65E7 0.0"}, {66, "13.0 50000.0 13 0.25 55.0 1.65E7 0.0"}},
       185, rock_value(85, nu_low, "Interpolated value of Poisson's ratio =  0.000E+00")},
      {"a Poisson's ratio of 0 on the bottom line of massive rock, US", massive_rock_us,
       {{66, "135.0 8000.0 13 0.0 55.0 2400000.0 0.0"}}, 185,
       rock_value(85, nu_low, "Interpolated value of Poisson's ratio =  0.000E+00")},
      {"an API sand friction angle of 0 at the top of its layer, US", api_sand_us, {{51, "62.6 0.0 0.0"}}, 101,
       api_sand(1)},
      {"an API sand friction angle of 0 at the bottom of its layer, US", api_sand_us, {{52, "62.6 0.0 0.0"}}, 101,
       api_sand(1)},
      {"an API sand friction angle of 0 at the top of its layer, SI", kStudiesSI, {{50, "9.5 0.0 0.0"}}, 101,
       api_sand(1)},
      {"an API sand friction angle below a slope of 10 degrees at the bottom of its layer, SI", kRockSocketSI,
       {{57, "10.0"}, {63, "9.5 9.5 0.0"}}, 102, api_sand_slope},
      {"a Reese sand friction angle of 0 at the top of its layer, US", kExamples / "steel-pipe-clay-over-sand.inp",
       {{54, "62.6 0.0 0.0"}}, 108, sand},
      {"a Reese sand friction angle below the effective slope at the bottom of its layer, US",
       kExamples / "pipe-pile-sand-slope-batter.inp", {{55, "64.0 9.5 125.0"}}, 109, sand_slope},
      {"a soft clay cohesion of 0 at the bottom of its layer, US", soft_clay_us, {{52, "50.0 0.0 0.02"}}, 112,
       soft_clay},
      {"a soft clay cohesion of 0 at the top of its layer runs, US", soft_clay_us, {{51, "50.0 0.0 0.02"}}, 0, {}},
      {"a cohesion of 0 at the bottom of soft clay with J, SI", kExamples / "elastic-plastic-pipe-soft-clay-si-comma.inp",
       {{61, "7.0 0.0 0.01 0.5"}}, 171, soft_clay_j},
      {"a cohesion of 0 at the bottom of stiff clay with free water, US",
       kExamples / "drilled-shaft-stiff-clay-cyclic.inp", {{64, "62.6 0.0 0.004 800.0"}}, 114, stiff_clay_free_water},
      {"a cohesion of 0 at the bottom of stiff clay without free water, SI",
       kExamples / "liquefied-sand-over-dense-sand-si.inp", {{52, "18.0 0.0 0.01"}}, 113, stiff_clay},
      {"a cohesion of 0 at the bottom of stiff clay without free water with k, US", soft_clay_us,
       {{50, "4 0.0 20.0"}, {51, "50.0 400.0 0.02 500.0"}, {52, "50.0 0.0 0.02 500.0"}}, 113, stiff_clay_k},
      {"a cohesion of 0 at the bottom of cemented c-phi soil, SI", cemented_si, {{67, "18.0 0.0 32.0 0.005 0.0"}},
       148, cemented_cohesion},
      {"a friction angle of 0 at the top of cemented c-phi soil, SI", cemented_si, {{66, "18.0 20.0 0.0 0.005 0.0"}},
       110, cemented_angle},
      {"a friction angle of cemented c-phi soil below a slope of 10 degrees at its bottom, SI", cemented_si,
       {{61, "10.0"}, {67, "18.0 20.0 9.5 0.005 0.0"}}, 223, cemented_steeper},
      {"a friction angle of cemented c-phi soil equal to a slope of 10 degrees where it has no cohesion, SI",
       cemented_si, {{61, "10.0"}, {66, "18.0 0.0 10.0 0.005 0.0"}}, 111, cemented_slope},
  };
  // Unlike `Expect_Stop`, this loop does not count error blocks or search outputs for non-finite
  // numbers. It compares the code and, where one is given, the block.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::EngineRun run(test::RunScope::Whole);
    const test::RunResult r = run.Run(test::File_With_Lines(c.file, c.replaced));
    EXPECT_EQ(r.code, c.code);
    if (!c.block.empty()) {
      // Only the first error headline's block is compared, so any later errors in the report are
      // not checked.
      EXPECT_EQ(Report_Block(r, c.block.size()), c.block);
    }
  }
}

// Values within no usable size, each named as typed at END with input error 93: a cover
// as large as a double can be (its circle's diameter was printed as -Infinity), a section
// diameter below the smallest size and a bar diameter above the largest (runtime error 39),
// a number of cycles above the largest (error 28 printed a number of 202 digits) and a
// GSI below the smallest (it ran).
TEST(ValueRulesRuns, ValuesOfNoUsableSizeStopAtEndAsTyped) {
  // The US and SI drilled-shaft examples used for the cover, section diameter and bar diameter
  // cases. The US file also gives the number of cycles.
  const fs::path shaft_us = kExamples / "drilled-shaft-stiff-clay-cyclic.inp";
  const fs::path shaft_si = kExamples / "rc-shaft-interaction-diagram-si.inp";
  // Builds the problem sentence around the value's own description. The bounds 1E-200 and 1E+200
  // are part of the expected text, so a change to them in the engine must be matched here.
  const auto sized = [](const std::string& named) {
    return "In the " + named +
           "; it must be 0 or of a size from 1E-200 to 1E+200, for the quantities that the analysis derives from it "
           "to be represented as numbers.";
  };
  // Every case of this test shares this one solution sentence.
  const std::string solution = "Give the value in the units of the input, as 0 or of a size from 1E-200 to 1E+200.";
  // The values lie just outside the usable sizes: 1e-201 below 1E-200, 1e201 above 1E+200, and the
  // largest double far above. The run prints them as "1.0000-201", "1.0000+201" and "1.7977+308",
  // with no E before the exponent.
  const Case cases[] = {
      {"a cover of the largest double, US", shaft_us, {{55, "1.7976931348623157e308"}}, 193,
       sized("SECTIONS data: the cover of the bar circle of section 1 is 1.7977+308 in"), solution},
      {"a section diameter of 1e-201 in", shaft_us, {{42, "1e-201"}}, 193,
       sized("SECTIONS data: the diameter of section 1 is 1.0000-201 in"), solution},
      {"a bar diameter of 1e201 in", shaft_us, {{53, "1e201"}}, 193,
       sized("SECTIONS data: the diameter of the bars of the bar circle of section 1 is 1.0000+201 in"), solution},
      {"1e201 cycles", shaft_us, {{13, "1e201"}}, 193,
       sized("OPTIONS data: the number of cycles of loading (the line after Loading CYCLIC) is 1.0000+201"),
       solution},
      {"a GSI of 1e-201, US", kExamples / "shaft-massive-rock-hoek-brown.inp",
       {{65, "135.0 8000.0 13 0.25 1e-201 2400000.0 0.0"}}, 193,
       sized("SOIL LAYERS data: the geological strength index GSI at the top of soil layer 2 is 1.0000-201"),
       solution},
      {"a cover of the largest double, SI", shaft_si, {{55, "1.7976931348623157e308"}}, 193,
       sized("SECTIONS data: the cover of the bar circle of section 1 is 1.7977+308 mm"), solution},
      {"a section diameter of 1e-201 mm", shaft_si, {{42, "1e-201"}}, 193,
       sized("SECTIONS data: the diameter of section 1 is 1.0000-201 mm"), solution},
      {"a bar diameter of 1e201 mm", shaft_si, {{53, "1e201"}}, 193,
       sized("SECTIONS data: the diameter of the bars of the bar circle of section 1 is 1.0000+201 mm"), solution},
      {"a GSI of 1e-201, SI", kRockSocketSI, SI_Massive_Rock("1e-201 1.65E7 0.0", "55.0 1.65E7 0.0"), 193,
       sized("SOIL LAYERS data: the geological strength index GSI at the top of soil layer 2 is 1.0000-201"),
       solution},
  };
  // `Expect_Stop` also checks here that no output holds a non-finite number.
  for (const Case& c : cases) Expect_Stop(c);
}

}  // namespace
}  // namespace tarno
