// Whole runs of sections that leave no room for what they hold, which the END line
// refuses with input error 93: bundles of a bar circle or strands on a circle that
// overlap their neighbours, strands on a square with no room or closer than a strand, a
// casing wall of half its diameter around bars or a core. What is only touching, and
// bars placed by their coordinates, run as before.

#include "input/section_geometry_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/input_error_93_runs.h"
#include "input/input_fixtures.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using Lines = std::vector<std::string>;

// A section-only run of one section in the given units.
std::string Section_Run(const std::string& section_lines, const std::string& units = "USCS") {
  return test::Input_File(units, test::Sections_Block({section_lines}) + test::Soft_Clay_Layers("0.0", "80.0"));
}

const std::string kConcrete = test::kDefaultConcrete;

// A shaft of the given diameter with a bar circle of bundles of per_bundle bars.
std::string Shaft(const std::string& diameter, const std::string& bundles, const std::string& per_bundle,
                  const std::string& bar, const std::string& cover) {
  return "1\n10.0\n0.0\n" + diameter + "\n" + kConcrete +
         "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n29000000.0\n" + bundles + "\n" +
         per_bundle + "\n" + bar + "\n1.56\n" + cover + "\n0.0\n";
}

// An 18 in square prestressed pile with n autopositioned strands of 0.5 in.
std::string Square_Pile(const std::string& cover, const std::string& pattern, const std::string& n = "12") {
  return "7\n10.0\n0.0\n18.0\n0.75\n6000.0\n0.75\nUse default concrete tensile strength\n"
         "Use internal stress-strain curve for concrete\nAutoposition strands\n1\n3\n" +
         n + "\n372000.0\n0.2\n" + cover + "\n" + pattern + "\n";
}

TEST(SectionRoomAtEnd, WhatLeavesNoRoomIsInputError93NamingItsValues) {
  struct Case {
    const char* what;
    std::string input;
    Lines block;
  };
  const Case cases[] = {
      {"40 bars of 1.41 in in a 24 in shaft at a cover of 3 in",
       Section_Run(Shaft("24.0", "40", "1", "1.41", "3.0")),
       {"Problem:  SECTIONS block, Section 1: the 40 bundles of 1 bar of 1.410000 in on",
        "          its bar circle overlap: neighbouring bundles are -0.108364 in apart,",
        "          edge to edge. At most 36 bundles of that bar fit on the circle.",
        "Solution: Give the circle fewer bundles, bars of a smaller diameter",
        "          or a smaller cover."}},
      {"19 bundles of two bars", Section_Run(Shaft("24.0", "19", "2", "1.41", "3.0")),
       {"Problem:  SECTIONS block, Section 1: the 19 bundles of 2 bars of 1.410000 in on",
        "          its bar circle overlap: neighbouring bundles are -0.078328 in apart,",
        "          edge to edge. At most 18 bundles of that bar fit on the circle.",
        "Solution: Give the circle fewer bundles, bars of a smaller diameter",
        "          or a smaller cover."}},
      {"19 bundles of three bars, the spacing of bars 2 and 4", Section_Run(Shaft("24.0", "19", "3", "1.41", "3.0")),
       {"Problem:  SECTIONS block, Section 1: the 19 bundles of 3 bars of 1.410000 in on",
        "          its bar circle overlap: neighbouring bundles are -0.078328 in apart,",
        "          edge to edge. At most 18 bundles of that bar fit on the circle.",
        "Solution: Give the circle fewer bundles, bars of a smaller diameter",
        "          or a smaller cover."}},
      {"two bars that cannot both fit", Section_Run(Shaft("36.0", "2", "1", "15.0002", "3.0")),
       {"Problem:  SECTIONS block, Section 1: the 2 bundles of 1 bar of 15.000200 in on",
        "          its bar circle overlap: neighbouring bundles are -0.0004000 in apart,",
        "          edge to edge. Not even two bundles of that bar fit on the circle.",
        "Solution: Give the circle fewer bundles, bars of a smaller diameter",
        "          or a smaller cover."}},
      {"SI: 40 bars of 36 mm in a 610 mm shaft", Section_Run(Shaft("610.0", "40", "1", "36.0", "75.0"), "SI"),
       {"Problem:  SECTIONS block, Section 1: the 40 bundles of 1 bar of 36.000000 mm on",
        "          its bar circle overlap: neighbouring bundles are -2.733343 mm apart,",
        "          edge to edge. At most 37 bundles of that bar fit on the circle.",
        "Solution: Give the circle fewer bundles, bars of a smaller diameter",
        "          or a smaller cover."}},
      {"80 strands on a circle in an 18 in square pile", Section_Run(Square_Pile("3.0", "0", "80")),
       {"Problem:  SECTIONS block, Section 1: the 80 strands of 0.500000 in on its strand",
        "          circle overlap: neighbouring strands are -0.048512 in apart, edge to",
        "          edge. At most 72 such strands fit on the circle.",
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
      {"twelve strands on a square 0.1 in apart", Section_Run(Square_Pile("8.6", "2")),
       {"Problem:  SECTIONS block, Section 1: the 12 strands placed on a square",
        "          (pattern 2) at the clear cover of 8.600000 in overlap:",
        "          strands 1 and 12 lie 0.050000 in apart, centre to centre,",
        "          closer than the strand diameter, 0.500000 in.",
        "Solution: Enter a smaller clear cover over the strands, or fewer strands."}},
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

TEST(SectionRoomAtEnd, TouchingBundlesAndBarsPlacedByCoordinatesRunAsBefore) {
  struct Case {
    const char* what;
    std::string input;
  };
  const Case cases[] = {
      // Two bars 30 - 2 x 15.00002 = -0.00004 in apart: within the spacing of bars that touch.
      {"two bars that touch", Section_Run(Shaft("36.0", "2", "1", "15.00002", "3.0"))},
      {"the bars of bundles of three, which touch within each bundle",
       Section_Run(Shaft("36.0", "8", "3", "1.41", "3.0"))},
      {"36 bars of 1.41 in in a 24 in shaft", Section_Run(Shaft("24.0", "36", "1", "1.41", "3.0"))},
      {"two bars placed by their coordinates at one point",
       Section_Run("1\n10.0\n0.0\n24.0\n" + kConcrete +
                   "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n60000.0\n29000000.0\n2\n"
                   "1 8 1.0 0.79 6.0 0.0\n2 8 1.0 0.79 6.0 0.0\n")},
      {"strands on a square at the example's cover", Section_Run(Square_Pile("3.0", "1"))},
      {"an empty casing of half its diameter", Section_Run("2\n10.0\n0.0\n48.0\n24.0\n36000.0\n29000000.0\n" +
                                                           kConcrete + "No rebar\n")},
  };
  for (const Case& c : cases) {
    test::EngineRun run;
    EXPECT_EQ(run.Run(c.input).code, 0) << c.what;
  }
}

}  // namespace
}  // namespace tarno
