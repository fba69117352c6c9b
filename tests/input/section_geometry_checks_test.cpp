// Whole runs of sections that leave no room for what they hold, which the END line
// refuses with input error 93: bars or strands whose bodies overlap, as the section
// analysis places them (on a circle, in bundles of one to three, on a square or by their
// coordinates), or cross a boundary of the concrete (a face, the casing, the core, the
// void); strands on a square with no room; a casing wall of half its diameter around bars
// or a core. Bars that only touch run, and so does what the placement or the section pass
// refuses with its own error.

#include "input/section_geometry_checks.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "input/input_error_93_runs.h"
#include "input/input_fixtures.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using Lines = std::vector<std::string>;

// An example with some of its lines replaced.
std::string Example(const std::string& name, std::initializer_list<std::pair<int, std::string>> replaced) {
  // The pairs give a line number of the example file and the text that replaces that line;
  // test::File_With_Lines does the replacing, so a case can change one value of a known-good
  // input.
  return test::File_With_Lines(std::string(TARNO_EXAMPLES_DIR) + "/" + name, replaced);
}

// A section-only run of one section in the given units.
std::string Section_Run(const std::string& section_lines, const std::string& units = "USCS") {
  // The soil layers after the SECTIONS block give the run something to read past the section, so
  // the section is read up to the END line and its room checks take place.
  return test::Input_File(units, test::Sections_Block({section_lines}) + test::Soft_Clay_Layers("0.0", "80.0"));
}

// Every section builder below uses this one block of concrete lines, so the cases differ only in
// the values their builders take.
const std::string kConcrete = test::kDefaultConcrete;

// A shaft of the given diameter with a bar circle of bundles of per_bundle bars.
std::string Shaft(const std::string& diameter, const std::string& bundles, const std::string& per_bundle,
                  const std::string& bar, const std::string& cover) {
  // The rebar area is fixed at 1.56 and the cage offset at 0.0, so only the bar diameter, the
  // count and the cover change the spacing. For 24 in, cover 3 and 1.41 in bars, the circle
  // through the bar centres is 24 - 2·3 - 1.41 = 16.59 in across. Forty bars on it sit
  // 16.59·sin(π/40) ≈ 1.3016 in apart, centre to centre, which leaves -0.1084 in edge to edge.
  return "1\n10.0\n0.0\n" + diameter + "\n" + kConcrete +
         "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n29000000.0\n" + bundles + "\n" +
         per_bundle + "\n" + bar + "\n1.56\n" + cover + "\n0.0\n";
}

// An 18 in square prestressed pile with n autopositioned strands of 0.5 in.
std::string Square_Pile(const std::string& cover, const std::string& pattern, const std::string& n = "12") {
  // Strand type 1, size 3 (0.5 in) with prestress 50.0 and loss 0.2. Pattern "0" puts the strands
  // on a circle, and "1" and "2" put them on a square. The half-side of the square is 18/2 - 0.25
  // - cover: a cover of 9.5 gives -0.75 and one of 8.75 gives 0, and both are refused.
  return "7\n10.0\n0.0\n18.0\n0.75\n6000.0\n0.75\nUse default concrete tensile strength\n"
         "Use internal stress-strain curve for concrete\nAutoposition strands\n1\n3\n" +
         n + "\n50.0\n0.2\n" + cover + "\n" + pattern + "\n";
}

// Bars placed by their coordinates: each line "number index diameter area x y".
std::string Bar_List(const std::vector<std::string>& bars) {
  // The bar count is written from bars.size(), so the count line always matches the number of bar
  // lines that follow.
  std::string text = "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n60000.0\n"
                     "29000000.0\n" +
                     std::to_string(bars.size()) + "\n";
  // Each bar line is written as given, with no check, so a case can put two bars at one point or
  // outside the concrete.
  for (const std::string& bar : bars) text += bar + "\n";
  return text;
}

// A 24 in drilled shaft with the given bars.
std::string Shaft_With(const std::string& bars) { return "1\n10.0\n0.0\n24.0\n" + kConcrete + bars; }

// A 48 in shaft in a 0.5 in casing around a core of the given diameter, with a bar circle
// of 20 bars of 1.27 in at the cover.
std::string Shaft_With_Core(const std::string& core, const std::string& cover) {
  // The 48 in casing with a 0.5 in wall has an inside diameter of 47 in, and the cover is measured
  // from that inside face. With cover 5 and 1.27 in bars, the bar centres sit at 23.5 - 5 - 0.635
  // = 17.865 in. Their inner edges then sit at 17.23 in, which is 0.77 in inside the 18 in radius
  // of a 36 in core.
  return "3\n10.0\n0.0\n48.0\n0.5\n36000.0\n29000000.0\n" + core + "\n0.5\n50000.0\n29000000.0\n" + kConcrete +
         "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n29000000.0\n20\n1\n1.27\n1.27\n" +
         cover + "\n0.0\n";
}

// A round prestressed pile with a void, 16 strands of 0.5 in on a circle.
std::string Voided_Round_Pile(const std::string& diameter, const std::string& void_diameter,
                              const std::string& cover) {
  // Sixteen strands of type 1, size 3 on a circle (pattern 0). At 610 mm with a 75 mm cover, the
  // centres sit at 305 - 75 - 6.35 = 223.65 mm. Their inner edges reach 217.3 mm, which is 7.7 mm
  // inside a void of 450 mm.
  return "6\n10.0\n0.0\n" + diameter + "\n" + void_diameter + "\n6000.0\n0.75\nUse default concrete tensile strength\n"
         "Use internal stress-strain curve for concrete\nAutoposition strands\n1\n3\n16\n50.0\n0.2\n" +
         cover + "\n0\n";
}

// An 18 in square prestressed pile with strands of 0.5 in placed by their coordinates.
std::string Square_Pile_With(const std::vector<std::string>& strands) {
  // Each strand line is "number size-code x y", and the strand count comes from strands.size().
  // Prestress 50.0 and loss 0.2 match Square_Pile, so only the placement differs.
  std::string text = "7\n10.0\n0.0\n18.0\n0.0\n6000.0\n0.75\nUse default concrete tensile strength\n"
                     "Use internal stress-strain curve for concrete\nManually-positioned strands\n1\n" +
                     std::to_string(strands.size()) + "\n50.0\n0.2\n";
  // The strand lines are written as given, so two strands 0.4 in apart, centre to centre, reach
  // the overlap check unchanged.
  for (const std::string& strand : strands) text += strand + "\n";
  return text;
}

TEST(SectionRoomAtEnd, WhatLeavesNoRoomIsInputError93NamingItsValues) {
  // One run per case: the full input file and the lines the error block must hold.
  struct Case {
    // Printed with a failure so that the failing case can be told apart.
    const char* what;
    std::string input;
    // The expected problem and solution lines, compared word for word, number formats included.
    Lines block;
  };
  // The cases below replace lines of this example to change the shaft diameter, the bundle count,
  // the bars per bundle, the bar diameter, the area and the cover.
  const std::string shaft = "drilled-shaft-stiff-clay-cyclic.inp";
  // The chamfer case has a worked number. The corner face runs along x + y = -11.6, and the strand
  // centre at (-5.75, -5.75) lies 0.1/√2 ≈ 0.0707 in from that face, which leaves -0.1793 in after
  // the 0.25 in radius. The rectangular pile's face is at x = 200 mm. A 25 mm bar at 190 mm
  // reaches 202.5 mm, 2.5 mm beyond the face, and the same bar at 187.5 mm only touches it and
  // runs.
  const Case cases[] = {
      // Bars of a circle, single and in bundles.
      {"40 bars of 1.41 in in a 24 in shaft at a cover of 3 in",
       Section_Run(Shaft("24.0", "40", "1", "1.41", "3.0")),
       {"Problem:  SECTIONS block, Section 1: the 40 bundles of 1 bar of 1.410000 in on",
        "          its bar circle overlap: bars 1 and 2 are -0.108364 in apart, edge to",
        "          edge. At most 36 bundles of that bar fit on the circle.",
        "Solution: Give the circle fewer bundles, bars of a smaller diameter",
        "          or a smaller cover."}},
      {"19 bundles of two bars", Section_Run(Shaft("24.0", "19", "2", "1.41", "3.0")),
       {"Problem:  SECTIONS block, Section 1: the 19 bundles of 2 bars of 1.410000 in on",
        "          its bar circle overlap: bars 2 and 3 are -0.078328 in apart, edge to",
        "          edge. At most 18 bundles of that bar fit on the circle.",
        "Solution: Give the circle fewer bundles, bars of a smaller diameter",
        "          or a smaller cover."}},
      {"19 bundles of three bars, their outer bars the closest", Section_Run(Shaft("24.0", "19", "3", "1.41", "3.0")),
       {"Problem:  SECTIONS block, Section 1: the 19 bundles of 3 bars of 1.410000 in on",
        "          its bar circle overlap: bars 2 and 4 are -0.078328 in apart, edge to",
        "          edge. At most 18 bundles of that bar fit on the circle.",
        "Solution: Give the circle fewer bundles, bars of a smaller diameter",
        "          or a smaller cover."}},
      {"3 bundles of three bars in a 12 in shaft, their inner bars 0.994 in apart",
       Example(shaft, {{42, "12.0"}, {51, "3"}, {52, "3"}, {53, "1.41"}, {54, "1.56"}, {55, "3.5"}}),
       {"Problem:  SECTIONS block, Section 1: the 3 bundles of 3 bars of 1.410000 in on",
        "          its bar circle overlap: bars 3 and 6 are -0.415969 in apart, edge to",
        "          edge. Not even two bundles of that bar fit on the circle.",
        "Solution: Give the circle fewer bundles, bars of a smaller diameter",
        "          or a smaller cover."}},
      {"SI: 3 bundles of three 36 mm bars in a 305 mm shaft",
       Section_Run(Shaft("305.0", "3", "3", "36.0", "89.0"), "SI"),
       {"Problem:  SECTIONS block, Section 1: the 3 bundles of 3 bars of 36.000000 mm on",
        "          its bar circle overlap: bars 3 and 6 are -11.191688 mm apart, edge to",
        "          edge. Not even two bundles of that bar fit on the circle.",
        "Solution: Give the circle fewer bundles, bars of a smaller diameter",
        "          or a smaller cover."}},
      {"two bars that cannot both fit", Section_Run(Shaft("36.0", "2", "1", "15.0002", "3.0")),
       {"Problem:  SECTIONS block, Section 1: the 2 bundles of 1 bar of 15.000200 in on",
        "          its bar circle overlap: bars 1 and 2 are -0.0004000 in apart, edge to",
        "          edge. Not even two bundles of that bar fit on the circle.",
        "Solution: Give the circle fewer bundles, bars of a smaller diameter",
        "          or a smaller cover."}},
      {"SI: 40 bars of 36 mm in a 610 mm shaft", Section_Run(Shaft("610.0", "40", "1", "36.0", "75.0"), "SI"),
       {"Problem:  SECTIONS block, Section 1: the 40 bundles of 1 bar of 36.000000 mm on",
        "          its bar circle overlap: bars 1 and 2 are -2.733343 mm apart, edge to",
        "          edge. At most 37 bundles of that bar fit on the circle.",
        "Solution: Give the circle fewer bundles, bars of a smaller diameter",
        "          or a smaller cover."}},
      // Bars placed by their coordinates.
      {"two bars placed by their coordinates at one point",
       Section_Run(Shaft_With(Bar_List({"1 8 1.0 0.79 6.0 0.0", "2 8 1.0 0.79 6.0 0.0"}))),
       {"Problem:  SECTIONS block, Section 1: bars 1 and 2, placed by their coordinates,",
        "          overlap: they are -1.000000 in apart, edge to edge (bar 1 of 1.000000",
        "          in with its centre at x = 6.000000 in and y = 0.0000 in; bar 2 of",
        "          1.000000 in with its centre at x = 6.000000 in and y = 0.0000 in).",
        "Solution: Place the bars so that no two overlap: bars that touch are accepted."}},
      {"SI: two bars of the rectangular pile 17.5 mm apart, centre to centre",
       Example("rectangular-concrete-pile-si.inp", {{53, "2 0 25.0 491.0 120.0 237.5"}}),
       {"Problem:  SECTIONS block, Section 1: bars 1 and 2, placed by their coordinates,",
        "          overlap: they are -7.500000 mm apart, edge to edge (bar 1 of 25.000000",
        "          mm with its centre at x = 137.500000 mm and y = 237.500000 mm; bar 2",
        "          of 25.000000 mm with its centre at x = 120.000000 mm and y =",
        "          237.500000 mm).",
        "Solution: Place the bars so that no two overlap: bars that touch are accepted."}},
      // Bars whose bodies cross a boundary of the concrete.
      {"SI: a bar of 1e10 mm in the rectangular pile",
       Example("rectangular-concrete-pile-si.inp", {{52, "1 0 1e10 491.0 137.5 237.5"}}),
       {"Problem:  SECTIONS block, Section 1: bar 1, of 1.0000E+10 mm with its centre at",
        "          x = 137.500000 mm and y = 237.500000 mm, crosses the face of the",
        "          section at x = 200.000000 mm: its clear distance to it is -5.0000E+09",
        "          mm.",
        "Solution: Place every bar with its whole diameter inside the concrete of the",
        "          section."}},
      {"SI: a bar of the rectangular pile 2.5 mm beyond its face",
       Example("rectangular-concrete-pile-si.inp", {{52, "1 0 25.0 491.0 190.0 237.5"}}),
       {"Problem:  SECTIONS block, Section 1: bar 1, of 25.000000 mm with its centre at x",
        "          = 190.000000 mm and y = 237.500000 mm, crosses the face of the section",
        "          at x = 200.000000 mm: its clear distance to it is -2.500000 mm.",
        "Solution: Place every bar with its whole diameter inside the concrete of the",
        "          section."}},
      {"a cage offset that shifts the bar circle into the casing's wall",
       Example("steel-cased-shaft.inp", {{57, "0.2"}, {58, "0.5"}}),
       {"Problem:  SECTIONS block, Section 1: bar 3, of 1.270000 in with its centre at x",
        "          = 18.336370 in and y = 13.822153 in, crosses the inside face of the",
        "          casing (inside diameter 47.000000 in): its clear distance to it is",
        "          -0.097456 in.",
        "Solution: Place every bar with its whole diameter inside the concrete of the",
        "          section."}},
      {"a bar placed by its coordinates in the casing's wall",
       Section_Run("2\n10.0\n0.0\n48.0\n0.5\n36000.0\n29000000.0\n" + kConcrete +
                   Bar_List({"1 10 1.27 1.27 23.0 0.0", "2 10 1.27 1.27 -20.0 0.0"})),
       {"Problem:  SECTIONS block, Section 1: bar 1, of 1.270000 in with its centre at x",
        "          = 23.000000 in and y = 0.0000 in, crosses the inside face of the",
        "          casing (inside diameter 47.000000 in): its clear distance to it is",
        "          -0.135000 in.",
        "Solution: Place every bar with its whole diameter inside the concrete of the",
        "          section."}},
      {"bars that reach into the core", Section_Run(Shaft_With_Core("36.0", "5.0")),
       {"Problem:  SECTIONS block, Section 1: bar 1, of 1.270000 in with its centre at x",
        "          = 17.865000 in and y = 0.0000 in, crosses the outside face of the core",
        "          (diameter 36.000000 in): its clear distance to it is -0.770000 in.",
        "Solution: Place every bar with its whole diameter inside the concrete of the",
        "          section."}},
      {"SI: strands on a circle that reach into the void",
       Section_Run(Voided_Round_Pile("610.0", "450.0", "75.0"), "SI"),
       {"Problem:  SECTIONS block, Section 1: strand 1, of 12.700000 mm with its centre",
        "          at x = 223.650000 mm and y = 0.0000 mm, crosses the face of the void",
        "          (diameter 450.000000 mm): its clear distance to it is -7.700000 mm.",
        "Solution: Place every strand with its whole diameter inside the concrete of the",
        "          section."}},
      {"a corner strand of the square pattern across the chamfer",
       Example("prestressed-square-pile.inp", {{42, "6.4"}}),
       {"Problem:  SECTIONS block, Section 1: strand 1, of 0.500000 in with its centre at",
        "          x = -5.750000 in and y = -5.750000 in, crosses the corner face of the",
        "          section from x = -9.000000 in and y = -2.600000 in to x = -2.600000 in",
        "          and y = -9.000000 in: its clear distance to it is -0.179289 in.",
        "Solution: Place every strand with its whole diameter inside the concrete of the",
        "          section."}},
      // Strands on a circle and on a square, and strands placed by their coordinates.
      {"80 strands on a circle in an 18 in square pile", Section_Run(Square_Pile("3.0", "0", "80")),
       {"Problem:  SECTIONS block, Section 1: the 80 strands of 0.500000 in on its strand",
        "          circle overlap: strands 1 and 2 are -0.048512 in apart, edge to edge.",
        "          At most 72 such strands fit on the circle.",
        "Solution: Give the circle fewer strands, strands of a smaller diameter",
        "          or a smaller cover."}},
      {"strands on a square at a cover above half the width less half a strand",
       Section_Run(Square_Pile("9.5", "1")),
       {"Problem:  SECTIONS block, Section 1: the 12 strands placed on a square",
        "          (pattern 1) at the clear cover of 9.500000 in have no room:",
        "          the square of their centres has a half-side of -0.750000 in, half the",
        "          width of the pile, 18.000000 in, less half a strand, 0.250000 in, and",
        "          the cover.",
        "Solution: Enter a clear cover over the strands below half the width of the pile",
        "          less half a strand, 8.750000 in."}},
      {"strands on a square at a cover of exactly half the width less half a strand",
       Example("prestressed-square-pile.inp", {{53, "8.75"}}),
       {"Problem:  SECTIONS block, Section 1: the 12 strands placed on a square",
        "          (pattern 1) at the clear cover of 8.750000 in have no room:",
        "          the square of their centres has a half-side of 0.0000 in, half the",
        "          width of the pile, 18.000000 in, less half a strand, 0.250000 in, and",
        "          the cover.",
        "Solution: Enter a clear cover over the strands below half the width of the pile",
        "          less half a strand, 8.750000 in."}},
      {"twelve strands on a square 0.05 in apart", Section_Run(Square_Pile("8.6", "2")),
       {"Problem:  SECTIONS block, Section 1: the 12 strands placed on a square",
        "          (pattern 2) at the clear cover of 8.600000 in overlap:",
        "          strands 1 and 12 are -0.450000 in apart, edge to edge.",
        "Solution: Enter a smaller clear cover over the strands, or fewer strands."}},
      {"twelve strands on a square 0.416667 in apart", Example("prestressed-square-pile.inp", {{53, "7.5"}}),
       {"Problem:  SECTIONS block, Section 1: the 12 strands placed on a square",
        "          (pattern 1) at the clear cover of 7.500000 in overlap:",
        "          strands 1 and 12 are -0.083333 in apart, edge to edge.",
        "Solution: Enter a smaller clear cover over the strands, or fewer strands."}},
      {"two strands placed by their coordinates 0.4 in apart",
       Section_Run(Square_Pile_With({"1 3 2.0 0.0", "2 3 2.0 0.4"})),
       {"Problem:  SECTIONS block, Section 1: strands 1 and 2, placed by their",
        "          coordinates, overlap: they are -0.100000 in apart, edge to edge",
        "          (strand 1 of 0.500000 in with its centre at x = 2.000000 in and y =",
        "          0.0000 in; strand 2 of 0.500000 in with its centre at x = 2.000000 in",
        "          and y = 0.400000 in).",
        "Solution: Place the strands so that no two overlap: strands that touch are",
        "          accepted."}},
      // A casing wall that leaves no room.
      {"a casing wall of half its diameter around a bar circle",
       Section_Run("2\n10.0\n0.0\n48.0\n24.0\n36000.0\n29000000.0\n" + kConcrete +
                   "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n29000000.0\n20\n1\n1.27\n"
                   "1.27\n3.5\n0.0\n"),
       {"Problem:  SECTIONS block, Section 1: the wall thickness of the casing,",
        "          24.000000 in, is half its outside diameter,",
        "          48.000000 in: the inside diameter would be zero, with no room",
        "          for the bars inside it.",
        "Solution: Enter a wall thickness greater than 0 and less than half",
        "          the outside diameter."}},
      {"a casing wall of more than half its diameter around a core",
       Section_Run("3\n10.0\n0.0\n36.0\n20.0\n36000.0\n29000000.0\n12.0\n0.5\n50000.0\n29000000.0\n" + kConcrete +
                   "No rebar\n"),
       {"Problem:  SECTIONS block, Section 1: the wall thickness of the casing,",
        "          20.000000 in, is more than half its outside diameter,",
        "          36.000000 in: the inside diameter would be below zero.",
        "Solution: Enter a wall thickness greater than 0 and less than half",
        "          the outside diameter."}},
  };
  // Stopped at END: the report holds the block alone, before any echo of the input.
  for (const Case& c : cases) test::Expect_Input_Error_93_Block(c.input, c.block, c.what);
}

// Cases that sit just inside the limits of the first test, and cases refused before the room
// check, must keep their former outcome. Bars that touch are allowed within a small tolerance:
// -0.00004 in runs while -0.0004 in stops. Thirty-six 1.41 in bars on the 16.59 in circle are the
// most that fit, since 16.59·sin(π/36) ≈ 1.446 in ≥ 1.41 in.
TEST(SectionRoomAtEnd, BarsThatTouchAndWhatOtherChecksRefuseRunOrStopAsBefore) {
  // Unlike the first test, only the return code is checked, not the report text.
  struct Case {
    const char* what;
    std::string input;
    int code = 0;        // the return code: 0, or that of the error that refuses it
    bool whole = false;  // through the analysis; else through the reading of the input
  };
  const Case cases[] = {
      // Two bars 30 - 2 x 15.00002 = -0.00004 in apart: within the spacing of bars that touch.
      {"two bars that touch", Section_Run(Shaft("36.0", "2", "1", "15.00002", "3.0"))},
      {"the bars of bundles of three, which touch within each bundle",
       Section_Run(Shaft("36.0", "8", "3", "1.41", "3.0"))},
      {"36 bars of 1.41 in in a 24 in shaft", Section_Run(Shaft("24.0", "36", "1", "1.41", "3.0"))},
      {"two bars placed by their coordinates that touch",
       Section_Run(Shaft_With(Bar_List({"1 8 1.0 0.79 6.0 0.0", "2 8 1.0 0.79 7.0 0.0"})))},
      {"SI: a bar of the rectangular pile touching its face",
       Example("rectangular-concrete-pile-si.inp", {{52, "1 0 25.0 491.0 187.5 237.5"}})},
      // The cover of a cased shaft's bars is measured from the casing's inside face.
      {"the cased shaft's bars 0.2 in clear of its casing", Example("steel-cased-shaft.inp", {{57, "0.2"}})},
      {"strands on a square at the example's cover", Section_Run(Square_Pile("3.0", "1"))},
      {"an empty casing of half its diameter", Section_Run("2\n10.0\n0.0\n48.0\n24.0\n36000.0\n29000000.0\n" +
                                                           kConcrete + "No rebar\n")},
      {"a steel pipe whose wall is half its diameter", Example("steel-pipe-soft-clay.inp", {{42, "12.0"}}), 0, true},
      // 110 bars at a negative cover would overlap: the placement refuses the cover first.
      {"110 bars at a cover of -1 in", Section_Run(Shaft("36.0", "110", "1", "1.128", "-1.0")), 241, true},
  };
  // The placement refuses a cover of -1 in with return code 241 (runtime error 41), so the overlap
  // of the 110 bars is never reported.
  for (const Case& c : cases) {
    // InputOnly stops the run after the input is read, which is enough for the END checks. Whole
    // is used for the cases whose outcome is decided later in the analysis.
    test::EngineRun run(c.whole ? test::RunScope::Whole : test::RunScope::InputOnly);
    // The code alone decides a case; a refused case is expected to return the refusing error's
    // code.
    EXPECT_EQ(run.Run(c.input).code, c.code) << c.what;
  }
}

}  // namespace
}  // namespace tarno
