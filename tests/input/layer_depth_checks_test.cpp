// Whole runs of a steel pipe in two clay layers whose SOIL LAYERS depths are changed: a
// layer without a thickness and two layers that overlap stop at the END line with input
// error 93, which names the layers and their depths as given, in digits enough to tell
// two depths apart; a gap, or a step within the depth tolerance, runs. The tolerance is
// 1e-6 in the units of the analysis: in a US input 1e-6 in, not 1e-6 ft.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/error_blocks.h"
#include "support/masked_text.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using Lines = std::vector<std::string>;

// The fixture: soft clay from 0 to 10 ft (line "1 0.0 10.0") over stiff clay from 10 to
// 50 ft (line "3 10.0 50.0"), a node at every foot of the 40 ft pile.
std::string Fixture_With(const std::string& layer_1, const std::string& layer_2, bool si = false) {
  std::string text = test::Read_File(std::string(TARNO_TEST_DATA_DIR) + "/input/fixtures/soil_layer_depths_us.inp");
  const auto replace = [&text](const std::string& line, const std::string& by) {
    const size_t at = text.find("\n" + line + "\n");
    EXPECT_NE(at, std::string::npos) << line;
    if (at != std::string::npos) text.replace(at + 1, line.size(), by);
  };
  replace("1 0.0 10.0", layer_1);
  replace("3 10.0 50.0", layer_2);
  if (si) replace("Units USCS", "Units SI");
  return text;
}

// The report and the message file of a run that stops at END with the problem and
// solution lines of input error 93.
Lines Report_Of_Error_93(const Lines& problem) {
  Lines lines = {"", "**** Input Data Error No. 93 ****", ""};
  lines.insert(lines.end(), problem.begin(), problem.end());
  const Lines end = {"", "", "", "Tarno ended prematurely due to input error number INP00093", "",
                     "The analysis ended due to input error No. 93.", ""};
  lines.insert(lines.end(), end.begin(), end.end());
  return lines;
}

Lines Messages_Of_Error_93(const Lines& problem) {
  Lines lines = {"Input of data begun",
                 "Reading title data",
                 "Reading analysis options",
                 "Reading section properties for Section 1",
                 "Reading pile batter and ground slope angles",
                 "Reading soil layering data",
                 "Reading pile head loading data",
                 "",
                 "**** Input Data Error No. 93 ****",
                 ""};
  lines.insert(lines.end(), problem.begin(), problem.end());
  const Lines end = {"",
                     "",
                     "The analysis ended due to input error No. 93.",
                     "",
                     "Runtime for moment-curvature computations ",
                     "",
                     "Runtime for entire analysis by Tarno      "};
  lines.insert(lines.end(), end.begin(), end.end());
  return lines;
}

// The problem and the solution of input error 93, each one sentence: for a layer whose
// bottom does not lie below its top, and for layer 2 beginning above the bottom of layer
// 1, with the depths as the message gives them and the unit of the tolerance.
std::pair<std::string, std::string> Thickness_Error(int layer, const std::string& top, const std::string& bottom) {
  return {"In the SOIL LAYERS data: soil layer " + std::to_string(layer) + " has its top at " + top +
              " and its bottom at " + bottom + ": its bottom must lie below its top by more than 1.0000E-06 in.",
          "Give every soil layer a bottom depth below its top depth."};
}

std::pair<std::string, std::string> Overlap_Error(const std::string& top, const std::string& above,
                                                  const std::string& unit) {
  return {"In the SOIL LAYERS data: soil layer 2 begins at " + top + ", above the bottom of soil layer 1 at " +
              above + ": the two layers overlap by more than 1.0000E-06 " + unit + ".",
          "Give each soil layer the depth of the bottom of the layer above it as its top depth."};
}

TEST(SoilLayerDepths, EachCaseOfTheDepthsHasItsOutcome) {
  struct Case {
    const char* what;
    std::string layer_1, layer_2;
    bool si;
    // The problem and solution of input error 93, each one sentence; empty: the run ends
    // normally.
    std::pair<std::string, std::string> error;
  };
  const Case cases[] = {
      {"an overlap: layer 1 ends at 12 ft, layer 2 begins at 10 ft", "1 0.0 12.0", "3 10.0 50.0", false,
       Overlap_Error("10.000000 ft", "12.000000 ft", "in")},
      {"a small overlap, by 0.001 ft: no node lies on either depth", "1 0.0 10.001", "3 10.0 50.0", false,
       Overlap_Error("10.000000 ft", "10.001000 ft", "in")},
      {"an overlap in SI units, in metres", "1 0.0 12.0", "3 10.0 50.0", true,
       Overlap_Error("10.000000 m", "12.000000 m", "m")},
      {"an overlap just over the tolerance, by 1.2e-6 in: the depths in digits enough to differ", "1 0.0 10.0",
       "3 9.9999999 50.0", false,
       Overlap_Error("9.9999999 ft", "10.0000000 ft", "in")},
      {"an overlap by 5e-7 ft, 6e-6 in: beyond the tolerance in inches, within 1e-6 ft", "1 0.0 10.0",
       "3 9.9999995 50.0", false,
       Overlap_Error("9.999999 ft", "10.000000 ft", "in")},
      {"a negative thickness of 4.8e-7 in: the depths in digits enough to differ", "1 0.0 10.0", "3 10.0 9.99999996",
       false,
       Thickness_Error(2, "10.00000000 ft", "9.99999996 ft")},
      {"a vanishing thickness in the exponent form: digits enough to differ", "1 1.0e-13 1.00001e-13", "3 10.0 50.0",
       false,
       Thickness_Error(1, "1.00000E-13 ft", "1.00001E-13 ft")},
      {"a layer of no thickness", "1 0.0 0.0", "3 10.0 50.0", false,
       Thickness_Error(1, "0.0000 ft", "0.0000 ft")},
      {"a layer of negative thickness", "1 0.0 -10.0", "3 10.0 50.0", false,
       Thickness_Error(1, "0.0000 ft", "-10.000000 ft")},
      {"a bottom of -1000 ft, which the report's field of values up to 1000 cannot hold", "1 0.0 -1000.0",
       "3 10.0 50.0", false,
       Thickness_Error(1, "0.0000 ft", "-1.0000E+03 ft")},
      {"a vanishing thickness of the smallest usable size", "1 0.0 1.5e-200", "3 10.0 50.0", false,
       Thickness_Error(1, "0.0000 ft", "1.5000-200 ft")},
      {"a thickness of 6e-7 in, within the tolerance", "1 0.0 5.0e-8", "3 10.0 50.0", false,
       Thickness_Error(1, "0.0000 ft", "5.0000E-08 ft")},
      {"layer 2 of no thickness that also overlaps layer 1: its own thickness is named", "1 0.0 10.0",
       "3 5.0 5.0", false,
       Thickness_Error(2, "5.000000 ft", "5.000000 ft")},
      {"layer 1 of no thickness, overlapped by layer 2: the upper layer is named first", "1 20.0 20.0",
       "3 10.0 50.0", false,
       Thickness_Error(1, "20.000000 ft", "20.000000 ft")},
      {"a gap from 8 to 10 ft, a node on the given top of layer 2", "1 0.0 8.0", "3 10.0 50.0", false, {}},
      {"layer 2 given 4.8e-7 in above the bottom of layer 1, within the tolerance", "1 0.0 10.0",
       "3 9.99999996 50.0", false, {}},
      {"layer 1 5e-7 ft thick, 6e-6 in: beyond the tolerance in inches, within 1e-6 ft", "1 0.0 5.0e-7",
       "3 5.0e-7 50.0", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::EngineRun run(test::RunScope::Whole);
    const test::RunResult r = run.Run(Fixture_With(c.layer_1, c.layer_2, c.si));
    if (c.error.first.empty()) {
      EXPECT_EQ(r.code, 0);
      EXPECT_EQ(std::count(r.messages.begin(), r.messages.end(), "This analysis ended normally "), 1);
      continue;
    }
    EXPECT_EQ(r.code, 193);
    const auto blocks = test::Error_Blocks(r.report);
    ASSERT_EQ(blocks.size(), 1u);
    const Lines problem(blocks[0].begin() + 2, blocks[0].end());
    EXPECT_EQ(test::Block_Sentences(blocks[0]), c.error);
    test::Expect_Error_Blocks_Within_Report_Width(r.report);
    EXPECT_EQ(r.report, Report_Of_Error_93(problem));
    EXPECT_EQ(test::Masked(r.messages), Messages_Of_Error_93(problem));
  }
}

TEST(SoilLayerDepths, ALayerBelowAGapIsEchoedFromTheLayerAboveWhileItsValuesBridgeTheGap) {
  // Layer 1 ends at 8 ft (c = 500 psf, eps50 = 0.02, 50 pcf at its bottom), layer 2 is
  // given from 10 ft (c = 1500 psf, eps50 = 0.005, 55 pcf at its top); p-y curves are
  // printed at 9 ft, in the gap, and at 10 ft.
  std::string input = Fixture_With("1 0.0 8.0", "3 10.0 50.0");
  input.replace(input.find("PrintPYCurves NO"), 16, "PrintPYCurves YES");
  input.replace(input.rfind("END\n"), 4, "DEPTHS OF PRINTED P-Y CURVES\n2\n1 9.0\n2 10.0\nEND\n");
  test::EngineRun run(test::RunScope::Whole);
  const test::RunResult r = run.Run(input);
  ASSERT_EQ(r.code, 0);
  const Lines& report = r.report;

  // The echo: layer 2 from the bottom of layer 1, with the values given for its top.
  const auto layer_2 = std::find(report.begin(), report.end(), "Layer 2 is stiff clay without free water");
  ASSERT_NE(layer_2, report.end());
  EXPECT_EQ(Lines(layer_2 + 2, layer_2 + 6),
            (Lines{"   Distance from top of pile to top of layer           =     8.000000 ft",
                   "   Distance from top of pile to bottom of layer        =    50.000000 ft",
                   "   Effective unit weight at top of layer               =    55.000000 pcf",
                   "   Effective unit weight at bottom of layer            =    55.000000 pcf"}));
  EXPECT_EQ(*(layer_2 + 6), "   Undrained cohesion at top of layer                  =        1500. psf");

  // In the gap the curve is layer 2's, its values halfway between those of the bottom of
  // layer 1 and those given for the top of layer 2; they reach the latter at 10 ft.
  struct Curve {
    const char* depth;
    Lines lines;
  };
  const Curve curves[] = {
      {"9.000",
       {"Soil Layer Number                                      =            2",
        "Undrained cohesion                                     =     1000.000 psf",
        "Average effective unit weight                          =       50.139 pcf",
        "Epsilon-50                                             =      0.01250"}},
      {"10.000",
       {"Soil Layer Number                                      =            2",
        "Undrained cohesion                                     =     1500.000 psf",
        "Average effective unit weight                          =       50.500 pcf",
        "Epsilon-50                                             =      0.00500"}},
  };
  for (const Curve& c : curves) {
    SCOPED_TRACE(c.depth);
    const std::string depth_line = "Depth of p-y curve below pile head                     =       " +
                                   std::string(6 - std::string(c.depth).size(), ' ') + c.depth + " ft";
    const auto at = std::find(report.begin(), report.end(), depth_line);
    ASSERT_NE(at, report.end());
    // The curve's value lines, from the layer number above the depth to the first empty line.
    const Lines values(at - 1, std::find(at, report.end(), ""));
    for (const std::string& line : c.lines)
      EXPECT_NE(std::find(values.begin(), values.end(), line), values.end()) << line;
  }
}

}  // namespace
}  // namespace tarno
