// Whole runs that set the soil's depths against the pile tip, vertical and battered, in
// both unit systems: the soil reaches the pile where the nodes take their layers, at the
// tip's vertical depth below the head; the lowest layer must reach it (input error 18),
// a printed p-y curve must lie between the ground and it (input errors 29 and 30), and the
// echo gives how far the lowest layer reaches below it. A depth within a few units in the
// last place of the tip lies on it; one farther off is given in the digits that tell the
// two apart.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/run_harness.h"

namespace tarno {
namespace {

using Lines = std::vector<std::string>;
using Edits = std::vector<std::pair<int, std::string>>;

// examples/pipe-pile-sand-slope-batter.inp, a 70 ft pipe in sand with its soil to 80 ft:
// the batter (line 47, with the ground slope of line 46 at 0 unless it is named), the
// lower layer's header and bottom line (53 and 55) and the third printed depth (64). At
// 30 degrees either way the tip lies at a vertical depth of 60.62 ft.
std::string Pipe(const std::string& batter, Edits edits) {
  edits.insert(edits.begin(), {{46, "0.0"}, {47, batter}});
  return test::File_With_Lines(test::Example_Path("pipe-pile-sand-slope-batter.inp"), edits);
}

// examples/rc-shaft-nonlinear-ei-si.inp, a 20 m shaft in clay with its soil to 25 m: the
// batter (line 58) and the lower layer's header (64); at 30 degrees either way the tip
// lies at a vertical depth of 17.32 m.
std::string Shaft(const std::string& batter, Edits edits) {
  edits.insert(edits.begin(), {58, batter});
  return test::File_With_Lines(test::Example_Path("rc-shaft-nonlinear-ei-si.inp"), edits);
}

// The shaft with one printed p-y curve at the depth.
std::string Shaft_Printing(const std::string& batter, const std::string& depth) {
  return Shaft(batter, {{28, "PrintPYCurves YES"}, {71, "DEPTHS OF PRINTED P-Y CURVES\n1\n1 " + depth + "\nEND"}});
}

Lines Error_18(const std::string& bottom, const std::string& tip, const std::string& along = "") {
  Lines block = {"Problem: The depth at the bottom of the lowermost soil layer is   " + bottom,
                 "         This depth is higher than the tip of the pile at   " + tip + "."};
  if (!along.empty()) {
    block.push_back("         The tip lies at this vertical depth below the pile head");
    block.push_back("         (" + along + ").");
  }
  block.push_back("Solution: Increase the depth of the soil profile or shorten the pile length.");
  return block;
}

Lines Error_30(const std::string& point, Lines tip = {}) {
  Lines block = {"Input Point " + point + " was not printed because it is below the pile tip."};
  block.insert(block.end(), tip.begin(), tip.end());
  return block;
}

const Lines kError29 = {"Problem:  A depth above the ground surface was specified for the printing", "of a p-y curve.",
                        "", "Solution:  Specify a depth between the ground surface and pile tip."};

Lines Extends(const std::string& below) {
  return {" (Depth of the lowest soil layer extends " + below + " below the pile tip)"};
}

std::string Deflection(const std::string& value, const std::string& unit) {
  return "Pile-head deflection             =     " + value + " " + unit;
}

TEST(SoilDepthsUnderBatter, TheSoilAndThePrintedCurvesAreSetAgainstTheTipsVerticalDepth) {
  struct Case {
    const char* what;
    std::string input;
    int32_t code;
    // Blocks of the report, or of the message file where the run stops.
    std::vector<Lines> blocks;
  };
  const std::string us_along = "70.000000 ft along the pile at a batter of 30.000000 degrees";
  const std::string si_along = "20.000000 m along the pile at a batter of 30.000000 degrees";
  const Case cases[] = {
      // The soil to 65 ft, below the battered tip: the run goes as with the soil to 80 ft
      // (the example's slope of 15 degrees, the lower layer's properties constant).
      {"US, 30 degrees, soil to 65 ft", Pipe("30.0", {{46, "15.0"}, {53, "5 10.0 65.0"}, {55, "60.0 33.0 60.0"}}), 0,
       {Extends("4.378 ft"), {Deflection("0.29933937", "inches")}}},
      {"US, 30 degrees, soil to 80 ft", Pipe("30.0", {{46, "15.0"}, {55, "60.0 33.0 60.0"}}), 0,
       {Extends("19.378 ft"), {Deflection("0.29933937", "inches")}}},
      {"US, 0 degrees, soil to 80 ft", Pipe("0.0", {}), 0, {Extends("10.000 ft")}},
      {"US, -30 degrees, soil to 65 ft", Pipe("-30.0", {{53, "5 10.0 65.0"}}), 0, {Extends("4.378 ft")}},
      {"US, 0 degrees, soil to 65 ft", Pipe("0.0", {{53, "5 10.0 65.0"}}), 118,
       {Extends("-5.000 ft"), Error_18("0.6500E+02", "0.7000E+02")}},
      {"US, 30 degrees, soil to 60 ft", Pipe("30.0", {{53, "5 10.0 60.0"}}), 118,
       {Error_18("0.6000E+02", "0.6062E+02", us_along)}},
      {"US, -30 degrees, soil to 60 ft", Pipe("-30.0", {{53, "5 10.0 60.0"}}), 118,
       {Extends("-0.622 ft"),
        Error_18("0.6000E+02", "0.6062E+02", "70.000000 ft along the pile at a batter of -30.000000 degrees")}},
      // The soil's bottom typed to the tip's vertical depth reaches it; 1E-10 ft above
      // it, the two depths are given in the digits that tell them apart.
      {"US, 30 degrees, soil to the tip", Pipe("30.0", {{53, "5 10.0 60.62177826491071"}}), 0, {Extends("0.000 ft")}},
      {"US, 30 degrees, soil 1E-10 ft above the tip", Pipe("30.0", {{53, "5 10.0 60.6217782649"}}), 118,
       {Error_18("0.6062177826490E+02", "0.6062177826491E+02", us_along)}},
      // Printed curves: at 65 ft below the battered tip, above the vertical tip, at the
      // tip and 13 units in the last place below it, and above the ground.
      {"US, 30 degrees, a curve at 65 ft", Pipe("30.0", {{64, "3 65.0"}}), 130,
       {Error_30("3 at 65.00 ft", {"The tip of the pile lies at a vertical depth of 60.62 ft below the pile head",
                                   "(" + us_along + ")."})}},
      {"US, 0 degrees, a curve at 65 ft", Pipe("0.0", {{64, "3 65.0"}}), 0,
       {{"Depth of p-y curve below pile head                     =       65.000 ft"}}},
      {"US, 0 degrees, a curve at 75 ft", Pipe("0.0", {{64, "3 75.0"}}), 130, {Error_30("3 at 75.00 ft")}},
      {"US, 30 degrees, a curve at the tip", Pipe("30.0", {{64, "3 60.62177826491071"}}), 0,
       {{"Depth of p-y curve below pile head                     =       60.622 ft"}}},
      {"US, 30 degrees, a curve just below the tip", Pipe("30.0", {{64, "3 60.6217782649108"}}), 130,
       {Error_30("3 at 60.6217782649108 ft",
                 {"The tip of the pile lies at a vertical depth of 60.6217782649107 ft below the",
                  "pile head (" + us_along + ")."})}},
      {"US, 30 degrees, a curve above the head", Pipe("30.0", {{64, "3 -1.0"}}), 129, {kError29}},
      {"US, -30 degrees, a curve above the head", Pipe("-30.0", {{64, "3 -1.0"}}), 129, {kError29}},
      // The same in SI: the shaft's soil to 18 m reaches the battered tip at 17.32 m.
      {"SI, 30 degrees, soil to 18 m", Shaft("30.0", {{64, "3 8.0 18.0"}}), 0,
       {Extends("0.679 m"), {Deflection("0.00667386", "meters")}}},
      {"SI, -30 degrees, soil to 18 m", Shaft("-30.0", {{64, "3 8.0 18.0"}}), 0,
       {Extends("0.679 m"), {Deflection("0.04543170", "meters")}}},
      {"SI, 0 degrees, soil to 25 m", Shaft("0.0", {}), 0, {Extends("5.000 m")}},
      {"SI, 0 degrees, soil to 18 m", Shaft("0.0", {{64, "3 8.0 18.0"}}), 118,
       {Extends("-2.000 m"), Error_18("0.1800E+02", "0.2000E+02")}},
      {"SI, 30 degrees, soil to 17 m", Shaft("30.0", {{64, "3 8.0 17.0"}}), 118,
       {Error_18("0.1700E+02", "0.1732E+02", si_along)}},
      {"SI, -30 degrees, soil to the tip", Shaft("-30.0", {{64, "3 8.0 17.320508075688775"}}), 0,
       {Extends("0.000 m"), {Deflection("0.04543150", "meters")}}},
      {"SI, 30 degrees, soil 1E-11 m above the tip", Shaft("30.0", {{64, "3 8.0 17.32050807568"}}), 118,
       {Error_18("0.1732050807568E+02", "0.1732050807569E+02", si_along)}},
      {"SI, 30 degrees, a curve at 18 m", Shaft_Printing("30.0", "18.0"), 130,
       {Error_30("1 at 18.00 m ", {"The tip of the pile lies at a vertical depth of 17.32 m below the pile head",
                                   "(" + si_along + ")."})}},
      {"SI, -30 degrees, a curve at 17.3 m", Shaft_Printing("-30.0", "17.3"), 0,
       {{"Depth of p-y curve below pile head                     =       17.300 m"}}},
      {"SI, 0 degrees, a curve at 20.5 m", Shaft_Printing("0.0", "20.5"), 130, {Error_30("1 at 20.50 m ")}},
      {"SI, 30 degrees, a curve above the head", Shaft_Printing("30.0", "-0.5"), 129, {kError29}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::EngineRun run(test::RunScope::Whole);
    const test::RunResult r = run.Run(c.input);
    EXPECT_EQ(r.code, c.code);
    for (const Lines& block : c.blocks)
      EXPECT_TRUE(test::Holds_Block(r.report, block) || (c.code != 0 && test::Holds_Block(r.messages, block)))
          << block[0];
  }
}

// examples/user-py-curves-group-row.inp, a 50 ft pipe whose soil ends at 55 ft: a pile
// of 55 ft one unit in the last place longer or shorter is one of 55 ft, and one 1E-10 ft
// longer stops with its length and the soil's bottom in the digits that tell them apart.
TEST(SoilDepthsUnderBatter, APileLengthWithinTheLastPlaceOfTheSoilsBottomIsOneDepth) {
  const auto with_length = [](const std::string& length) {
    return test::EngineRun(test::RunScope::Whole)
        .Run(test::File_With_Lines(test::Example_Path("user-py-curves-group-row.inp"), {{39, length}}));
  };
  const std::string at_55 = Deflection("0.73118885", "inches");
  for (const std::string length : {"55.0", "55.00000000000001", "54.99999999999999"}) {
    SCOPED_TRACE(length);
    const test::RunResult r = with_length(length);
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(test::Holds_Block(r.report, Extends("0.000 ft")));
    EXPECT_TRUE(test::Holds_Block(r.report, {at_55}));
  }
  const test::RunResult longer = with_length("55.0000000001");
  EXPECT_EQ(longer.code, 118);
  EXPECT_TRUE(test::Holds_Block(longer.messages, Error_18("0.550000000000E+02", "0.550000000001E+02")));
}

}  // namespace
}  // namespace tarno
