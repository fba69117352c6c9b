// Whole runs of inputs whose values no pile can have, or that make a derived quantity
// too large or too small to be a finite number: each stops with input error 93 naming
// the item, and no file of the run holds a number that is not finite.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "input/input_fixtures.h"
#include "model/pile_node.h"
#include "non_finite_output.h"
#include "support/error_blocks.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using test::EngineRun;
using test::RunScope;
using Lines = std::vector<std::string>;

// The error block of input error 93 in a run file: the headline, the problem and the
// solution lines, up to the empty line that ends it.
Lines Error_93_Block(const Lines& file) {
  const auto head = std::find(file.begin(), file.end(), "**** Input Data Error No. 93 ****");
  if (head == file.end() || head + 2 >= file.end()) return {};
  const auto end = std::find(head + 2, file.end(), "");
  return Lines(head + 2, end);
}

// The files of the run hold no number that is not finite.
void Expect_Only_Finite_Numbers(const test::RunResult& r, const std::string& input, const std::string& what) {
  for (const Lines* file : {&r.report, &r.plot, &r.messages}) {
    std::string text;
    for (const std::string& line : *file) text += line + "\n";
    const std::optional<std::string> line = fuzz::Find_Non_Finite_Number(text, fuzz::Echoed_Input_Text(input));
    EXPECT_FALSE(line) << what << ": " << *line;
  }
}

struct Case {
  const char* what;
  std::string input;
  Lines problem;  // the problem and solution lines of the error block
};

// Returns the run's files for further checks.
test::RunResult Expect_Input_Error_93(const Case& c) {
  EngineRun run(RunScope::Whole);
  const test::RunResult r = run.Run(c.input);
  EXPECT_EQ(r.code, 193) << c.what;
  EXPECT_EQ(Error_93_Block(r.report), c.problem) << c.what;
  EXPECT_EQ(Error_93_Block(r.messages), c.problem) << c.what;
  Expect_Only_Finite_Numbers(r, c.input, c.what);
  return r;
}

// A section-only run of one section with one axial thrust.
std::string Section_Run(const std::string& section_lines) {
  return test::Input_File("USCS", test::Sections_Block({section_lines}) + test::Soft_Clay_Layers("0.0", "80.0") +
                                      "LOADING\n1\n1 1 10000.0 0.0 100000.0 0\n");
}

const std::string kConcrete = test::kDefaultConcrete;

TEST(DerivedValueChecks, SectionGeometryThatNoPileCanHaveIsInputError93) {
  const Case cases[] = {
      {"a 40 in core inside a 36 in casing",
       Section_Run("3\n10.0\n0.0\n36.0\n0.5\n36000.0\n29000000.0\n40.0\n0.5\n50000.0\n29000000.0\n" + kConcrete +
                   "No rebar\n"),
       {"Problem:  SECTIONS block, Section 1: the outside diameter of the core,",
        "          40.000000 in, is not smaller than the inside diameter of the casing",
        "          that holds it, 35.000000 in.",
        "Solution: Enter a core that fits inside the casing."}},
      {"strands on a 9.25 in radius in the 20 in void of a 24 in pile",
       Section_Run("6\n10.0\n0.0\n24.0\n20.0\n6000.0\n0.75\nUse default concrete tensile strength\n"
                   "Use internal stress-strain curve for concrete\nManually-positioned strands\n1\n4\n100000.0\n0.1\n"
                   "1 5 9.25 0.0\n2 5 -9.25 0.0\n3 5 0.0 9.25\n4 5 0.0 -9.25\n"),
       {"Problem:  SECTIONS block, Section 1: strand 1, of 0.562500 in with its centre at",
        "          x = 9.250000 in and y = 0.0000 in, crosses the face of the void",
        "          (diameter 20.000000 in): its clear distance to it is -1.031250 in.",
        "Solution: Place every strand with its whole diameter inside the concrete of the",
        "          section."}},
      {"strands in the void of an SI pile, in millimetres",
       test::Input_File("SI", test::Sections_Block({"6\n3.0\n0.0\n610.0\n500.0\n40000.0\n19.0\n"
                                                    "Use default concrete tensile strength\n"
                                                    "Use internal stress-strain curve for concrete\n"
                                                    "Manually-positioned strands\n1\n4\n400.0\n0.1\n1 5 235.0 0.0\n"
                                                    "2 5 -235.0 0.0\n3 5 0.0 235.0\n4 5 0.0 -235.0\n"}) +
                                  "SOIL LAYERS\n1\n1 0.0 25.0\n9.0 25.0 0.02\n9.0 25.0 0.02\n"
                                  "LOADING\n1\n1 1 40.0 0.0 400.0 0\n"),
       {"Problem:  SECTIONS block, Section 1: strand 1, of 14.287500 mm with its centre",
        "          at x = 235.000000 mm and y = 0.0000 mm, crosses the face of the void",
        "          (diameter 500.000000 mm): its clear distance to it is -22.143750 mm.",
        "Solution: Place every strand with its whole diameter inside the concrete of the",
        "          section."}},
      {"a casing without a wall",
       Section_Run("2\n10.0\n0.0\n36.0\n0.0\n36000.0\n29000000.0\n" + kConcrete + "No rebar\n"),
       {"Problem:  In the SECTIONS data: the wall thickness of the casing of section 1 is",
        "          0.0000 in; it must be greater than 0.",
        "Solution: Enter every length, dimension, area, moment of inertia, yield stress",
        "          and elastic modulus of a section greater than 0."}},
      {"a pipe wall of more than half the diameter",
       Section_Run("4\n10.0\n0.0\n24.0\n12.5\n36000.0\n29000000.0\n"),
       {"Problem:  SECTIONS block, Section 1: the wall thickness of the pipe,",
        "          12.500000 in, is more than half its outside diameter,",
        "          24.000000 in: the inside diameter would be below zero.",
        "Solution: Enter a wall thickness greater than 0 and at most half",
        "          the outside diameter."}},
      {"a core with a wall of more than half its diameter",
       Section_Run("-3\n10.0\n0.0\n36.0\n0.5\n36000.0\n29000000.0\n12.0\n6.5\n50000.0\n29000000.0\n" + kConcrete +
                   "No rebar\n"),
       {"Problem:  SECTIONS block, Section 1: the wall thickness of the core,",
        "          6.500000 in, is more than half its outside diameter,",
        "          12.000000 in: the inside diameter would be below zero.",
        "Solution: Enter a core wall thickness of 0 or more and at most half",
        "          the core's outside diameter."}},
      {"a bar outside a rectangular section",
       Section_Run("0\n10.0\n0.0\n24.0\n18.0\n" + kConcrete +
                   "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n60000.0\n29000000.0\n2\n"
                   "1 8 1.0 0.79 6.0 -9.0\n2 8 1.0 0.79 9.5 9.0\n"),
       {"Problem:  SECTIONS block, Section 1: bar 2, of 1.000000 in with its centre at x",
        "          = 9.500000 in and y = 9.000000 in, crosses the face of the section at",
        "          x = 9.000000 in: its clear distance to it is -1.000000 in.",
        "Solution: Place every bar with its whole diameter inside the concrete of the",
        "          section."}},
      {"a bar circle of a cased shaft inside its core",
       Section_Run("3\n10.0\n0.0\n36.0\n0.5\n36000.0\n29000000.0\n30.0\n0.5\n50000.0\n29000000.0\n" + kConcrete +
                   "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n29000000.0\n8\n1\n1.0\n"
                   "0.79\n3.0\n0.0\n"),
       {"Problem:  SECTIONS block, Section 1: bar 1, of 1.000000 in with its centre at x",
        "          = 14.000000 in and y = 0.0000 in, crosses the outside face of the core",
        "          (diameter 30.000000 in): its clear distance to it is -1.500000 in.",
        "Solution: Place every bar with its whole diameter inside the concrete of the",
        "          section."}},
      {"a bar in the wall of the casing, moved there by the cage offset",
       Section_Run("2\n10.0\n0.0\n36.0\n0.5\n36000.0\n29000000.0\n" + kConcrete +
                   "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n29000000.0\n4\n1\n1.0\n"
                   "0.79\n3.0\n3.6\n"),
       {"Problem:  SECTIONS block, Section 1: bar 2, of 1.000000 in with its centre at x",
        "          = 0.0000 in and y = 17.600000 in, crosses the inside face of the",
        "          casing (inside diameter 35.000000 in): its clear distance to it is",
        "          -0.600000 in.",
        "Solution: Place every bar with its whole diameter inside the concrete of the",
        "          section."}},
      {"a strand beyond the diagonal side of an octagon",
       Section_Run("9\n10.0\n0.0\n24.0\n" + kConcrete + "Manually-positioned strands\n1\n4\n100000.0\n0.1\n"
                   "1 5 8.0 0.0\n2 5 -8.0 0.0\n3 5 9.0 9.0\n4 5 0.0 -8.0\n"),
       {"Problem:  SECTIONS block, Section 1: strand 3, of 0.562500 in with its centre at",
        "          x = 9.000000 in and y = 9.000000 in, crosses the corner face of the",
        "          section from x = 12.000000 in and y = 4.970400 in to x = 4.970400 in",
        "          and y = 12.000000 in: its clear distance to it is -1.009287 in.",
        "Solution: Place every strand with its whole diameter inside the concrete of the",
        "          section."}},
      {"a void wider than the flats of a chamfered square",
       Section_Run("8\n10.0\n0.0\n24.0\n23.0\n8.0\n" + kConcrete + "Manually-positioned strands\n1\n4\n100000.0\n0.1\n"
                   "1 5 11.8 0.0\n2 5 -11.8 0.0\n3 5 0.0 11.8\n4 5 0.0 -11.8\n"),
       {"Problem:  SECTIONS block, Section 1: the diameter of the void, 23.000000 in, is",
        "          not smaller than the diameter of the largest circle inside the outline",
        "          of the pile that holds it, 22.627417 in.",
        "Solution: Enter a void that fits inside the section."}},
      {"a corner chamfer of more than half the width",
       Section_Run("7\n10.0\n0.0\n18.0\n9.5\n" + kConcrete +
                   "Autoposition strands\n1\n3\n16\n200000.0\n0.2\n1.75\n1\n"),
       {"Problem:  SECTIONS block, Section 1: the corner chamfer, 9.500000 in,",
        "          lies outside 0 to half the width of the pile, 18.000000 in.",
        "Solution: Enter a corner chamfer of 0 or more and at most half",
        "          the width of the pile."}},
  };
  for (const Case& c : cases) Expect_Input_Error_93(c);
  // The END line's checks of elastic sections: their blocks fit the report's width.
  const Case elastic_cases[] = {
      {"an elastic pipe with a wall of more than half its diameter (checked at the END line)",
       test::Input_File("USCS", test::Sections_Block({"11\n10.0\n3\n29000000.0\n24.0\n24.0\n0.5\n13.0\n36.9\n36.9\n"
                                                      "2549.0\n2549.0\n"})),
       {"Problem:  SECTIONS block, Section 1: the pipe's wall thickness at the bottom of",
        "          the section, 13.000000 in, is more than half its outside diameter,",
        "          24.000000 in: the inside diameter would be below zero.",
        "Solution: Enter a wall thickness greater than 0 and at most half the outside",
        "          diameter."}},
      {"an elastic pipe with a wall of no thickness at the top, in SI units",
       "TARNOV8\nOPTIONS\nUnits SI\nComputeEIOnly YES\nEND OPTIONS\n" +
           test::Sections_Block({"11\n10.0\n3\n200000000.0\n610.0\n610.0\n0.0\n12.7\n23830.0\n23830.0\n"
                                 "1.06e9\n1.06e9\n"}) +
           "AXIAL THRUST LOADS\n1\n1 0.0\nEND\n",
       {"Problem:  SECTIONS block, Section 1: the pipe's wall thickness at the top of the",
        "          section, 0.0000 mm, leaves an inside diameter that is not smaller than",
        "          the outside diameter, 610.000000 mm.",
        "Solution: Enter a wall thickness greater than 0 and at most half the outside",
        "          diameter."}},
      {"an embedded pole wider than its drilled hole",
       test::Input_File("USCS", test::Sections_Block({"11\n10.0\n6\n1500000.0\n12.0\n30.0\n113.1\n113.1\n1017.9\n"
                                                      "1017.9\n24.0\n"})),
       {"Problem:  SECTIONS block, Section 1: the pole's diameter at the bottom of the",
        "          section, 30.000000 in, is larger than the diameter of the drilled hole",
        "          that holds it, 24.000000 in.",
        "Solution: Enter a drilled hole at least as wide as the pole."}},
  };
  for (const Case& c : elastic_cases) {
    const test::RunResult r = Expect_Input_Error_93(c);
    test::Expect_Error_Blocks_Within_Report_Width(r.report, c.what);
    test::Expect_Error_Blocks_Within_Report_Width(r.messages, c.what);
  }
}

TEST(DerivedValueChecks, GeometryErrorComesBeforeAnyBlockOfTheSection) {
  EngineRun run(RunScope::Whole);
  const test::RunResult r = run.Run(Section_Run(
      "3\n10.0\n0.0\n36.0\n0.5\n36000.0\n29000000.0\n40.0\n0.5\n50000.0\n29000000.0\n" + kConcrete + "No rebar\n"));
  // The section pass heads the section with a rule (the input echo does not).
  const Lines head = {"Pile Section No. 1:", "-------------------"};
  const auto at = std::search(r.report.begin(), r.report.end(), head.begin(), head.end());
  ASSERT_NE(at, r.report.end());
  EXPECT_EQ(Lines(at + 2, at + 4), (Lines{"", "**** Input Data Error No. 93 ****"}));
}

// The steel pipe of the example in soft clay, with one line replaced. Line 3 states every
// switch of OPTIONS, so that nothing an earlier run left on (a study, LRFD loads) acts.
std::string Pipe_In_Soft_Clay(int line, const std::string& text) {
  Lines lines = {"TARNOV8",
                 "OPTIONS",
                 "Units USCS\nUseLRFD NO\nLoading STATIC\nUsePYModifiers NO\nUseTipShear NO\n"
                 "UseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\n"
                 "ComputePileBuckling NO\nPrintPYCurves NO\nPrintSummaryOnly YES\nPrintNarrowReport NO\n"
                 "ComputeShearCapacity NO\nComputeInteraction NO",
                 "ComputeEIOnly NO",
                 "NumberPileIncrements",
                 "40",
                 "IterationsLimit",
                 "100",
                 "MaxDeflectionLimit",
                 "100.0",
                 "ConvergenceTolerance",
                 "1.0E-5",
                 "END OPTIONS",
                 "SECTIONS",
                 "1",
                 "1",
                 "4",
                 "60.0",
                 "0.0",
                 "24.0",  // 20: the outside diameter
                 "0.5",
                 "36000.0",     // 22: the yield stress
                 "29000000.0",  // 23: the modulus
                 "SOIL LAYERS",
                 "2",
                 "1 0.0 20.0",
                 "50.0 400.0 0.02",  // 27: the top of layer 1
                 "50.0 500.0 0.02",
                 "1 20.0 70.0",  // 29: layer 2
                 "55.0 600.0 0.01",
                 "55.0 900.0 0.01",
                 "LOADING",
                 "1",
                 "1 1 20000.0 0.0 100000.0 0",
                 "END"};
  lines.at(static_cast<std::size_t>(line - 1)) = text;
  std::string input;
  for (const std::string& l : lines) input += l + "\n";
  return input;
}

// The pipe's input with one line replaced, and the first line that reads other after it
// too.
std::string Pipe_In_Soft_Clay(int line, const std::string& text, const std::string& other,
                              const std::string& other_text) {
  std::string input = Pipe_In_Soft_Clay(line, text);
  return input.replace(input.find("\n" + other + "\n") + 1, other.size(), other_text);
}

// The problem and solution of a value of no usable size (the lines after the first).
Lines Of_No_Usable_Size(const Lines& first) {
  Lines block = first;
  for (const char* line :
       {"Solution: Give the value in the units of the input, as 0 or of a size from", "          1E-200 to 1E+200."})
    block.push_back(line);
  return block;
}

// Values of no usable size stop at END, before the section analysis derives anything from
// them; usable values whose quotient or product overflows stop where it is derived.
TEST(DerivedValueChecks, ExtremeFiniteValuesStopBeforeAnythingNonFiniteIsPrinted) {
  const Case cases[] = {
      {"a pipe modulus of 1e-308 psi, of no usable size", Pipe_In_Soft_Clay(23, "1e-308"),
       Of_No_Usable_Size({"Problem:  In the SECTIONS data: the elastic modulus of the pipe of section 1 is",
                          "          1.0000-308 psi; it must be 0 or of a size from 1E-200 to 1E+200, for",
                          "          the quantities that the analysis derives from it to be represented as",
                          "          numbers."})},
      {"a pipe modulus of 1e308 psi, of no usable size", Pipe_In_Soft_Clay(23, "1e308"),
       Of_No_Usable_Size({"Problem:  In the SECTIONS data: the elastic modulus of the pipe of section 1 is",
                          "          1.0000+308 psi; it must be 0 or of a size from 1E-200 to 1E+200, for",
                          "          the quantities that the analysis derives from it to be represented as",
                          "          numbers."})},
      {"a pipe modulus of 1e-200 psi and a yield stress of 1e200 psi, usable, whose quotient, the yield strain, "
       "has no finite value",
       Pipe_In_Soft_Clay(23, "1e-200", "36000.0", "1e200"),
       {"Problem:  SECTIONS block, Section 1: the elastic modulus of the pipe is",
        "          1.0000-200 psi for the yield stress of the pipe of 1.0000+200 psi;",
        "          the yield strain, their quotient, cannot be represented as a number.",
        "Solution: Enter the stresses and moduli of the section in psi."}},
      {"a bar modulus of 1e-200 psi for bars of 1e200 psi, listed after the strength of the concrete",
       Section_Run("1\n10.0\n0.0\n24.0\n" + kConcrete +
                   "Rebar Arrangement Not Same As Section Above\nRebar in circle\n1e200\n1e-200\n8\n1\n1.0\n0.79\n"
                   "3.0\n0.0\n"),
       {"Problem:  SECTIONS block, Section 1: the elastic modulus of the bars is",
        "          1.0000-200 psi for the yield stress of the bars of 1.0000+200 psi;",
        "          the yield strain, their quotient, cannot be represented as a number.",
        "Solution: Enter the stresses and moduli of the section in psi."}},
      {"a pipe yield stress of 1e200 psi in a pipe 1e70 in across", Pipe_In_Soft_Clay(22, "1e200", "24.0", "1e70"),
       {"Problem:  SECTIONS block, Section 1: the yield stress of the pipe is",
        "          1.0000+200 psi; with the section's dimensions the capacities and",
        "          bending stiffnesses derived from it cannot be represented as numbers.",
        "Solution: Enter the stresses and moduli of the section in psi."}},
      {"a pipe diameter of 1e100 in", Pipe_In_Soft_Clay(20, "1e100"),
       {"Problem:  SECTIONS block, Section 1: its largest outside dimension is",
        "          1.0000+100 in; the areas and moments of inertia of the section",
        "          cannot be represented as numbers.",
        "Solution: Enter the dimensions of the section in inches."}},
      {"a clay unit weight of -1e308 pcf: no soil has it", Pipe_In_Soft_Clay(27, "-1e308 400.0 0.02"),
       {"Problem:  In the SOIL LAYERS data: the effective unit weight at the top of soil",
        "          layer 1 is -1.0000+308 pcf; it must be 0 or more.",
        "Solution: Enter the effective unit weights, cohesions and strains eps50 of the",
        "          soil layers as 0 or more, and their friction angles as 0 or more and",
        "          less than 90 degrees."}},
      {"a clay cohesion of 1e308 psf", Pipe_In_Soft_Clay(27, "50.0 1e308 0.02"),
       Of_No_Usable_Size({"Problem:  In the SOIL LAYERS data: the cohesion at the top of soil layer 1 is",
                          "          1.0000+308 psf; it must be 0 or of a size from 1E-200 to 1E+200, for",
                          "          the quantities that the analysis derives from it to be represented as",
                          "          numbers."})},
      {"a layer bottom at 1e308 ft", Pipe_In_Soft_Clay(29, "1 20.0 1e308"),
       {"Problem:  In the SOIL LAYERS data: the depth of the bottom of soil layer 2 is",
        "          1.0000+308 ft; it must be 0 or of a size from 1E-200 to 1E+200, for",
        "          the quantities that the analysis derives from it to be represented as",
        "          numbers.",
        "Solution: Give the value in the units of the input, as 0 or of a size from",
        "          1E-200 to 1E+200."}},
      {"a yield stress of 1e308 psi with a unit weight of 1e-308 pcf",
       [] {
         std::string input = Pipe_In_Soft_Clay(22, "1e308");
         return input.replace(input.find("50.0 400.0"), 4, "1e-308");
       }(),
       {"Problem:  In the SECTIONS data: the yield stress of the pipe of section 1 is",
        "          1.0000+308 psi; it must be 0 or of a size from 1E-200 to 1E+200, for",
        "          the quantities that the analysis derives from it to be represented as",
        "          numbers.",
        "Solution: Give the value in the units of the input, as 0 or of a size from",
        "          1E-200 to 1E+200."}},
  };
  for (const Case& c : cases) Expect_Input_Error_93(c);
}

// An SI shaft of 1200 mm with a circle of 22 bars of the given area (mm2), as a
// section-only run.
std::string SI_Shaft_With_Bar_Area(const std::string& area) {
  return test::Input_File("SI", test::Sections_Block({"1\n20.0\n0.0\n1200.0\n35000.0\n20.0\n"
                                                      "Use default concrete tensile strength\n"
                                                      "Use internal stress-strain curve for concrete\n"
                                                      "Rebar Arrangement Not Same As Section Above\nRebar in circle\n"
                                                      "420000.0\n200000000.0\n22\n1\n32.0\n" +
                                                      area + "\n100.0\n0.0\n"}) +
                                    "SOIL LAYERS\n1\n1 0.0 25.0\n9.0 25.0 0.02\n9.0 25.0 0.02\n"
                                    "LOADING\n1\n1 1 40.0 0.0 400.0 0\n");
}

// Bars whose total area in mm2 is not a finite number: the message names the input value
// against the bound of its bar's diameter, not the total. The largest double comes back
// from square metres as itself, not as an overflow.
TEST(DerivedValueChecks, BarAreasAreNamedAsGivenNeverAsAnOverflowedTotal) {
  const auto bar_area_block = [](const std::string& area) {
    return Lines{"Problem:  In the SECTIONS data: the area of the bars of the bar circle of",
                 "          section 1 is " + area + " mm2; it must be greater than 0 and at most",
                 "          1.05 times the area of a disc of the bar's diameter 32.000000 mm,",
                 "          844.460105 mm2.",
                 "Solution: Enter each bar's area as the area of its size, at most 5 % above the",
                 "          area of a disc of its diameter."};
  };
  const Case cases[] = {
      {"22 bars of 1e200 mm2", SI_Shaft_With_Bar_Area("1e200"), bar_area_block("1.0000+200")},
      {"22 bars of the largest double in mm2", SI_Shaft_With_Bar_Area("1.7976931348623157e308"),
       bar_area_block("1.7977+308")},
  };
  for (const Case& c : cases) Expect_Input_Error_93(c);
}

// A fixture of this folder with lines replaced (line numbers of the fixture, from 1).
std::string Fixture_With(const std::string& name, std::initializer_list<std::pair<int, std::string>> replaced) {
  return test::File_With_Lines(std::string(TARNO_TEST_DATA_DIR) + "/input/fixtures/" + name, replaced);
}

// The SI pipe pile of the stiffness, push-over and buckling studies, with lines replaced.
std::string Pipe_Studies(std::initializer_list<std::pair<int, std::string>> replaced = {}) {
  return Fixture_With("pipe_pile_studies_si.inp", replaced);
}

// The tapered round elastic pile of a buckling study (US customary units): its moment of
// inertia is given at the top only, and the analysis derives it from the diameter along
// the pile.
std::string Tapered_Pile(std::initializer_list<std::pair<int, std::string>> replaced = {}) {
  return Fixture_With("tapered_round_pile_buckling_us.inp", replaced);
}

// Lines of the tapered pile: the section type, length and modulus, the inertia at the
// bottom and the maximum compression load of the buckling study.
constexpr int kTaperedType = 37, kTaperedLength = 38, kTaperedModulus = 40, kTaperedInertiaBottom = 46;
constexpr int kTaperedMaxCompression = 65;

// Lines of the fixture.
constexpr int kStiffnessMaxDeflection = 59, kStiffnessMaxRotation = 60;
constexpr int kPushoverMax = 65, kPushoverMin = 66;
constexpr int kBucklingFixity = 69, kBucklingShear = 71, kBucklingMaxCompression = 75;

// Values of the study blocks that make what the studies derive from them not finite: the
// thrust step of the buckling trials below the normal numbers, and thrusts that overflow
// where no axial capacity lowers the maximum (both checked at the END line),
// thrusts or head deflections that leave the hyperbolic fit without finite sums (checked
// by the fit, before the chapter), the stiffness maxima that the stiffnesses divide by,
// and push-over deflections whose series overflows. None of the buckling results is
// written.
TEST(DerivedValueChecks, StudyValuesThatMakeDerivedQuantitiesNonFiniteAreInputError93) {
  const Lines head_loading_too_small_tail = {
      "          changes the head deflection too little from trial to trial for the",
      "          hyperbolic fit to be represented as numbers.",
      "Solution: Give a pile-head loading that deflects the pile head by a usable",
      "          amount."};
  const auto head_loading = [&](const std::string& first, const std::string& second) {
    Lines block = {"Problem:  PILE BUCKLING ANALYSIS DATA block: the pile-head loading,",
                   "          shear " + first + " and " + second + ","};
    block.insert(block.end(), head_loading_too_small_tail.begin(), head_loading_too_small_tail.end());
    return block;
  };
  const Case cases[] = {
      {"a maximum compression load of 1e-308 kN: thrust steps below the normal numbers",
       Pipe_Studies({{kBucklingMaxCompression, "1e-308"}}),
       {"Problem:  PILE BUCKLING ANALYSIS DATA block: the maximum compression load",
        "          is 1.0000-308 kN.",
        "          The thrusts of its 8 axial loads are too small for the",
        "          hyperbolic fit, which divides by them, to be represented as numbers.",
        "Solution: Give a maximum compression load of a usable size, in kN."}},
      {"a pile-head shear of 1e-157 kN: sums of squares below the normal numbers",
       Pipe_Studies({{kBucklingShear, "1e-157"}}), head_loading("1.0000-157 kN", "moment 0.0000 kN-m")},
      {"a pile-head shear of 1e-180 kN: products of two head deflections fall to zero",
       Pipe_Studies({{kBucklingShear, "1e-180"}}), head_loading("1.0000-180 kN", "moment 0.0000 kN-m")},
      {"a pile-head shear of 1e-157 kN with a fixed head",
       Pipe_Studies({{kBucklingFixity, "1"}, {kBucklingShear, "1e-157"}}),
       head_loading("1.0000-157 kN", "slope 0.0000 radians")},
      {"a maximum stiffness deflection of 1e-320 m", Pipe_Studies({{kStiffnessMaxDeflection, "1e-320"}}),
       {"Problem:  In the FOUNDATION STIFFNESS data: the maximum pile-head deflection is",
        "          9.9999-321 m; it must be 0 or of a size from 1E-200 to 1E+200, for the",
        "          quantities that the analysis derives from it to be represented as",
        "          numbers.",
        "Solution: Give the value in the units of the input, as 0 or of a size from",
        "          1E-200 to 1E+200."}},
      {"a maximum stiffness rotation of 1e308 radians", Pipe_Studies({{kStiffnessMaxRotation, "1e308"}}),
       {"Problem:  In the FOUNDATION STIFFNESS data: the maximum pile-head rotation is",
        "          1.0000+308 radians; it must be 0 or of a size from 1E-200 to 1E+200,",
        "          for the quantities that the analysis derives from it to be represented",
        "          as numbers.",
        "Solution: Give the value in the units of the input, as 0 or of a size from",
        "          1E-200 to 1E+200."}},
      {"a maximum compression load of 1e308 lbs in 3 thrusts on an elastic pile, which keeps it",
       Tapered_Pile({{kTaperedMaxCompression, "1e308"}}),
       {"Problem:  In the PILE BUCKLING ANALYSIS DATA data: the maximum compression",
        "          loading is 1.0000+308 lbs; it must be of a size of at most 1E+200, for",
        "          the quantities that the analysis derives from it to be represented as",
        "          numbers.",
        "Solution: Give the value in the units of the input, of a size of at most 1E+200."}},
      {"push-over deflections from -1e308 to 1e308 m",
       Pipe_Studies({{kPushoverMax, "1e308"}, {kPushoverMin, "-1e308"}}),
       {"Problem:  In the PILE PUSHOVER ANALYSIS DATA data: the maximum pile-head",
        "          deflection is 1.0000+308 m; it must be 0 or of a size from 1E-200 to",
        "          1E+200, for the quantities that the analysis derives from it to be",
        "          represented as numbers.",
        "Solution: Give the value in the units of the input, as 0 or of a size from",
        "          1E-200 to 1E+200."}},
  };
  for (const Case& c : cases) {
    const test::RunResult r = Expect_Input_Error_93(c);
    EXPECT_TRUE(std::none_of(r.report.begin(), r.report.end(), [](const std::string& line) {
      return line.find("Results of Pile Buckling Analysis") != std::string::npos;
    })) << c.what;
    EXPECT_TRUE(test::Plot_Records(r.plot, "Line 17a").empty()) << c.what;
  }
}

// The checks leave usable values alone: the fixture itself, a head shear of 1e-140 kN
// (head deflections far below ordinary ones whose squares are still normal numbers), a
// maximum compression load of 1e-300 kN (trials that each start from rest deflect alike
// at such thrusts, and the fit has no change to divide), and a maximum compression load
// of 1e308 kN, which the buckling analysis lowers to the pile's axial capacity (with its
// warning, the return code). The first two change the head deflection by far less than
// the convergence tolerance: no capacity is estimated from them, with warning 394.
TEST(DerivedValueChecks, UsableStudyValuesGiveTheBucklingResults) {
  struct Usable {
    const char* what;
    std::string input;
    int32_t code;
  };
  const Usable cases[] = {
      {"the fixture", Pipe_Studies(), 0},
      {"a pile-head shear of 1e-140 kN", Pipe_Studies({{kBucklingShear, "1e-140"}}), -394},
      {"a maximum compression load of 1e-300 kN", Pipe_Studies({{kBucklingMaxCompression, "1e-300"}}), -394},
      {"a maximum compression load of 1e308 kN", Pipe_Studies({{kBucklingMaxCompression, "1e308"}}), -356},
  };
  for (const auto& [what, input, code] : cases) {
    EngineRun run(RunScope::Whole);
    const test::RunResult r = run.Run(input);
    EXPECT_EQ(r.code, code) << what;
    EXPECT_EQ(test::Plot_Records(r.plot, "Line 17a").size(), 1u) << what;
    Expect_Only_Finite_Numbers(r, input, what);
  }
}

// Elastic and elastic-plastic sections are checked for what the analysis forms of them: the
// bending stiffness at both ends and, of an elastic-plastic section only, the yield
// curvature of its curve, the plastic moment at the top over E x I there. A tapered
// section whose moment of inertia at the bottom is 0 (derived from its diameter along the
// pile) runs, elastic or elastic-plastic.
TEST(DerivedValueChecks, ElasticSectionsAreCheckedForWhatTheAnalysisFormsOfThem) {
  // The length of a type 12 section is followed by its shear capacities at the top and the
  // bottom, its modulus by its plastic moments.
  const std::string length_and_shears = "40.0\n300000.0\n200000.0";
  struct Usable {
    const char* what;
    std::string input;
  };
  const Usable usable[] = {
      {"the tapered elastic pile", Tapered_Pile()},
      {"the tapered pile as an elastic-plastic section",
       Tapered_Pile(
           {{kTaperedType, "12"}, {kTaperedLength, length_and_shears}, {kTaperedModulus, "4000000.0\n3.0e7\n1.5e7"}})},
  };
  for (const auto& [what, input] : usable) {
    EngineRun run(RunScope::Whole);
    const test::RunResult r = run.Run(input);
    EXPECT_EQ(r.code, 0) << what;
    EXPECT_EQ(test::Plot_Records(r.plot, "Line 17a").size(), 1u) << what;
    Expect_Only_Finite_Numbers(r, input, what);
  }
  const std::string solution_1 =
      "Solution: Enter the elastic modulus, the moments of inertia and the plastic";
  const std::string solution_2 = "          moments of the section in the units of the input.";
  const Case cases[] = {
      {"an elastic-plastic section whose yield curvature overflows",
       Tapered_Pile(
           {{kTaperedType, "12"}, {kTaperedLength, length_and_shears}, {kTaperedModulus, "1e-200\n1e200\n1e200"}}),
       {"Problem:  SECTIONS block, Section 1: the elastic modulus 1.0000-200 psi and the",
        "          moment of inertia at the top 7854. in^4 give a yield curvature, the",
        "          plastic moment at the top 1.0000+200 in-lbs over E x I, too large to",
        "          be represented as a number.",
        solution_1, solution_2}},
      {"an elastic section whose bending stiffness overflows at the bottom",
       Tapered_Pile({{kTaperedModulus, "1e190"}, {kTaperedInertiaBottom, "1e120"}}),
       {"Problem:  SECTIONS block, Section 1: the elastic modulus 1.0000+190 psi and the",
        "          moment of inertia at the bottom 1.0000+120 in^4 give a bending",
        "          stiffness E x I too large to be represented as a number.",
        solution_1, solution_2}},
  };
  for (const Case& c : cases) {
    const test::RunResult r = Expect_Input_Error_93(c);
    test::Expect_Error_Blocks_Within_Report_Width(r.report, c.what);
    test::Expect_Error_Blocks_Within_Report_Width(r.messages, c.what);
  }
}

TEST(DerivedValueChecks, ExtremeLoadsLengthsAndSoilValuesStopBeforeAnythingNonFiniteIsPrinted) {
  const Case cases[] = {
      {"an eps50 of 1e-308", Pipe_In_Soft_Clay(27, "50.0 400.0 1e-308"),
       Of_No_Usable_Size({"Problem:  In the SOIL LAYERS data: the strain eps50 at the top of soil layer 1",
                          "          is 1.0000-308; it must be 0 or of a size from 1E-200 to 1E+200, for",
                          "          the quantities that the analysis derives from it to be represented as",
                          "          numbers."})},
      {"a pile 1e-308 ft long", Pipe_In_Soft_Clay(18, "1e-308"),
       {"Problem:  In the SECTIONS data: the length of section 1 is 1.0000-308 ft; it",
        "          must be 0 or of a size from 1E-200 to 1E+200, for the quantities that",
        "          the analysis derives from it to be represented as numbers.",
        "Solution: Give the value in the units of the input, as 0 or of a size from",
        "          1E-200 to 1E+200."}},
      {"a pile 1e80 ft long, whose increments' fourth power overflows", Pipe_In_Soft_Clay(18, "1e80"),
       {"Problem:  In the SECTIONS data: the length of the pile, the sum of the section",
        "          lengths, is 1.0000E+80 ft.",
        "          It is too large for the finite differences over its increments to be",
        "          represented as numbers.",
        "Solution: Give the section lengths in feet."}},
      {"bars of a larger area than their section",
       Section_Run("0\n10.0\n0.0\n24.0\n18.0\n" + kConcrete +
                   "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n60000.0\n29000000.0\n"
                   "2\n1 8 1.0 0.79 6.0 -9.0\n2 8 1.0 1e200 -6.0 9.0\n"),
       {"Problem:  In the SECTIONS data: the area of bar 2 of section 1 is 1.0000+200 sq.",
        "          in.; it must be greater than 0 and at most 1.05 times the area of a",
        "          disc of the bar's diameter 1.000000 in, 0.824668 sq. in.",
        "Solution: Enter each bar's area as the area of its size, at most 5 % above the",
        "          area of a disc of its diameter."}},
      {"a pile-head shear of 1e200 lbs", Pipe_In_Soft_Clay(34, "1 1 1e200 0.0 100000.0 0"),
       {"Problem:  In the LOADING data: the pile-head shear of load case 1 is 1.0000+200",
        "          lbs; it must be 0 or of a size from 1E-200 to 1E+100, for the",
        "          quantities that the analysis derives from it to be represented as",
        "          numbers.",
        "Solution: Give the value in the units of the input, as 0 or of a size from",
        "          1E-200 to 1E+100."}}
  };
  for (const Case& c : cases) Expect_Input_Error_93(c);
  // The nodes' moments of a solution that stopped are kept from call to call (the shear
  // comes last for that reason): the runs of the next tests start from none.
  g_Nodes.rd_Node_Moment.fill(0.0);
}

// The error block of input error n in a run file: the problem and the solution lines, up
// to the empty line that ends it.
Lines Error_Block(const Lines& file, int n) {
  const auto head = std::find(file.begin(), file.end(), "**** Input Data Error No. " + std::to_string(n) + " ****");
  if (head == file.end() || head + 2 >= file.end()) return {};
  return Lines(head + 2, std::find(head + 2, file.end(), ""));
}

// Lines of the studies' fixture: the buckling block's pile-head moment, slope and
// rotational stiffness and its number of axial loads; the distributed-load and
// soil-movement switches and the LOADING case.
constexpr int kBucklingLoads = 70, kBucklingMoment = 72, kBucklingSlope = 73, kBucklingRotation = 74;
constexpr int kDistributedSwitch = 15, kSoilMovementSwitch = 16, kLoadingCase = 54;

// The controls of the buckling trials are checked at END, before anything is computed:
// codes and counts outside their ranges, a maximum that is not above 0, and a pile head
// that the trials would not load (nothing else acting on them) stop there with the block
// and the values named, in the report and in the message file, within 80 columns.
TEST(BucklingControls, ControlsTheTrialsCannotBeMadeWithStopAtEnd) {
  const Lines fixity_range = {"          The allowed range is 0 to 2 (0 shear and moment, 1 shear and slope,",
                              "          2 shear and rotational restraint).",
                              "Solution: Correct the PILE BUCKLING ANALYSIS DATA block."};
  const auto fixity = [&](const std::string& v) {
    Lines block = {"Problem:  PILE BUCKLING ANALYSIS DATA block: the pile-head fixity is " + v + "."};
    block.insert(block.end(), fixity_range.begin(), fixity_range.end());
    return block;
  };
  const auto loads = [](const std::string& v) {
    return Lines{"Problem:  PILE BUCKLING ANALYSIS DATA block: the number of axial loads is " + v + ".",
                 "          The allowed range is 2 to 101.",
                 "Solution: Correct the PILE BUCKLING ANALYSIS DATA block."};
  };
  const auto maximum = [](const std::string& v) {
    return Lines{"Problem:  PILE BUCKLING ANALYSIS DATA block: the maximum compression load",
                 "          is " + v + ".",
                 "          The trials need axial thrusts that rise from 0 to a maximum above 0.",
                 "Solution: Give a maximum compression load greater than 0, in kN."};
  };
  const auto unloaded = [](const std::string& condition, const std::string& head, const std::string& give) {
    return Lines{"Problem:  The PILE BUCKLING ANALYSIS DATA block gives its trials no lateral load",
                 "          at the pile head, pile-head condition " + condition + ":",
                 "          " + head,
                 "          No distributed load or soil movement acts on them either: the pile",
                 "          deflects in no trial and cannot show buckling.",
                 "Solution: Give the pile head a shear" + give + " in the PILE BUCKLING ANALYSIS",
                 "          DATA block, the largest that the structure brings to the pile."};
  };
  struct ControlCase {
    const char* what;
    std::string input;
    int error;
    Lines problem;
  };
  const ControlCase cases[] = {
      {"fixity 3", Pipe_Studies({{kBucklingFixity, "3"}}), 92, fixity("3")},
      {"fixity -1", Pipe_Studies({{kBucklingFixity, "-1"}}), 92, fixity("-1")},
      {"no axial load", Pipe_Studies({{kBucklingLoads, "0"}}), 92, loads("0")},
      {"one axial load, whose thrust would be 0 / 0", Pipe_Studies({{kBucklingLoads, "1"}}), 92, loads("1")},
      {"102 axial loads", Pipe_Studies({{kBucklingLoads, "102"}}), 92, loads("102")},
      {"a maximum compression load of 0", Pipe_Studies({{kBucklingMaxCompression, "0.0"}}), 93, maximum("0.0000 kN")},
      {"a maximum compression load of -5 kN", Pipe_Studies({{kBucklingMaxCompression, "-5.0"}}), 93,
       maximum("-5.000000 kN")},
      {"a free head of no shear and no moment", Pipe_Studies({{kBucklingShear, "0.0"}}), 92,
       unloaded("0", "shear = 0.0000 kN and moment = 0.0000 kN-m.", " or a moment")},
      {"a fixed head of no shear and no slope", Pipe_Studies({{kBucklingFixity, "1"}, {kBucklingShear, "0.0"}}), 92,
       unloaded("1", "shear = 0.0000 kN and slope = 0.0000 radians.", " or a slope")},
      {"a restrained head of no shear", Pipe_Studies({{kBucklingFixity, "2"}, {kBucklingShear, "0.0"},
                                                      {kBucklingRotation, "1.0E6"}}),
       92, unloaded("2", "shear = 0.0000 kN (the rotational restraint does not load the head).", "")},
      // The trials take the last load case's distributed load, which gives none here.
      {"a distributed load of another case only",
       Pipe_Studies({{kDistributedSwitch, "UseDistributedLoading ALL"},
                     {kLoadingCase, "1 1 100.0 0.0 2000.0 1\n2 1 100.0 0.0 2000.0 1\n2\n1 0.0 1.0\n2 5.0 1.0\n1\n"
                                    "1 0.0 0.0"},
                     {kBucklingShear, "0.0"},
                     {53, "2"}}),
       92, unloaded("0", "shear = 0.0000 kN and moment = 0.0000 kN-m.", " or a moment")},
  };
  for (const ControlCase& c : cases) {
    EngineRun run(RunScope::Whole);
    const test::RunResult r = run.Run(c.input);
    EXPECT_EQ(r.code, 100 + c.error) << c.what;
    EXPECT_EQ(Error_Block(r.report, c.error), c.problem) << c.what;
    EXPECT_EQ(Error_Block(r.messages, c.error), c.problem) << c.what;
    for (const std::string& line : c.problem) EXPECT_LE(line.size(), 80u) << c.what << ": " << line;
    // Nothing was computed: the run stopped at the END line.
    EXPECT_FALSE(std::any_of(r.messages.begin(), r.messages.end(), [](const std::string& line) {
      return line.find("Computing") != std::string::npos;
    })) << c.what;
  }
}

// A pile head that the trials load, or that a distributed load or a soil movement moves,
// passes the checks; so do the two ends of the range of axial loads.
TEST(BucklingControls, AHeadThatALoadMovesPassesTheChecks) {
  struct Passing {
    const char* what;
    std::string input;
  };
  const Passing cases[] = {
      {"a free head of a moment alone", Pipe_Studies({{kBucklingShear, "0.0"}, {kBucklingMoment, "10.0"}})},
      {"a fixed head of a slope alone",
       Pipe_Studies({{kBucklingFixity, "1"}, {kBucklingShear, "0.0"}, {kBucklingSlope, "0.001"}})},
      {"a restrained head of a shear", Pipe_Studies({{kBucklingFixity, "2"}, {kBucklingRotation, "1.0E6"}})},
      {"an unloaded head with the common distributed load",
       Pipe_Studies({{kDistributedSwitch, "UseDistributedLoading ONE"},
                     {kLoadingCase, "1 1 100.0 0.0 2000.0 1\n2\n1 0.0 1.0\n2 5.0 1.0"},
                     {kBucklingShear, "0.0"}})},
      {"an unloaded head with the common soil movement",
       Pipe_Studies({{kSoilMovementSwitch, "UseSoilMovement ONE"},
                     {kLoadingCase, "1 1 100.0 0.0 2000.0 1\nSOIL MOVEMENTS\n2\n1 8.0 10.0\n2 20.0 0.0"},
                     {kBucklingShear, "0.0"}})},
      {"2 axial loads", Pipe_Studies({{kBucklingLoads, "2"}})},
      {"101 axial loads", Pipe_Studies({{kBucklingLoads, "101"}})},
  };
  for (const Passing& c : cases) {
    EngineRun run;  // the reader and its END checks alone
    EXPECT_EQ(run.Run(c.input).code, 0) << c.what;
  }
}

// ComputePileBuckling YES without its block names the block, not a count of 0 that the
// block would have given.
TEST(BucklingControls, AMissingBlockIsSaidToBeMissing) {
  std::string input = Pipe_Studies();
  input.erase(input.find("PILE BUCKLING ANALYSIS DATA"), input.find("END\n", input.find("PILE BUCKLING")) -
                                                             input.find("PILE BUCKLING ANALYSIS DATA"));
  EngineRun run;
  const test::RunResult r = run.Run(input);
  EXPECT_EQ(r.code, 192);
  const Lines block = Error_Block(r.report, 92);
  ASSERT_FALSE(block.empty());
  EXPECT_EQ(block, (Lines{"Problem:  ComputePileBuckling YES needs its controls in the PILE BUCKLING",
                          "          ANALYSIS DATA block, but the input data give none.",
                          "Solution: Add its controls to the PILE BUCKLING ANALYSIS DATA block,",
                          "          or switch the option off with ComputePileBuckling NO."}));
  for (const std::string& line : block) EXPECT_LE(line.size(), 80u) << line;
}

}  // namespace
}  // namespace tarno
