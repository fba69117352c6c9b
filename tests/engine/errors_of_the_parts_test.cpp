// One whole run for every numbered error of the analysis that an input can reach, input
// errors and runtime errors alike: the smallest input that reaches it (an example with a
// line or a few changed), its return code, the headline of its block and the block's first
// Problem line (its first line of text, where the block has no Problem line). Where a
// check at END refuses the condition of an error before it, the row names that check's
// refusal and expects its error: a new check that judges the condition of another row
// first fails that row.
//
// The errors that no input reaches, and why:
// - input errors 3, 4, 5, 15 and 31 (a node below the deepest soil data of its kind):
//   input error 18 keeps every node within the soil profile, whose every kind of data
//   reaches the bottom of the lowest layer;
// - 19 and 20 (the first depth of the unit weights above or below the ground surface):
//   that depth is the top of the first layer, which is the ground surface;
// - 22 (cyclic loading with fewer than 2 cycles): the loading chapter refuses such a
//   number first, with input error 28;
// - 23 (a p-y curve asked for above the ground surface, not fatal): the echo of the
//   printed depths refuses such a depth first, with input error 29;
// - 76 (a units line that is not recognised): only the readers of the earlier
//   generations of the format, which no run calls, read that line;
// - 87 and 88 (the rock mass modulus of massive rock at a depth outside its layer, or in
//   a layer of no thickness): Poisson's ratio is taken first at the same depth, with
//   input errors 83 and 84;
// - runtime error 13 (the default k of API sand in generic units): no Units line chooses
//   generic units;
// - runtime error 22 (weak rock whose k_rm is 0 or less at a node): input error 63
//   refuses every such k_rm first;
// - runtime error 29: no block of it is written;
// - runtime error 30 and internal error 999 (layers whose kinds share no rule for the
//   strength at their boundary): every pair of kinds has one;
// - runtime errors 31 to 36 (a soil modulus of sand or soft clay that is not a number):
//   the values that would make it so are refused at END (a y-multiplier of 0, values of
//   no usable size) or by the criteria's own errors first (a friction angle or a
//   cohesion of 0, a slope steeper than the friction angle);
// - runtime error 14 (a prestressed section whose concrete has no area): a void or a
//   chamfer that leaves no concrete is refused at END, as below;
// - runtime error 46 (a cemented c-phi curve of none of its three shapes): its parabola
//   is concave wherever the sand coefficient A is below 3.375, and A is at most 2.86.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/error_blocks.h"
#include "support/run_harness.h"
#include "tarno/tarno.h"

namespace tarno {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Lines first to last (from 1) of an input replaced by the lines of text (none, for an
// empty text).
struct Edit {
  int first;
  int last;
  std::string text;
};

std::string Edited(const fs::path& file, std::vector<Edit> edits) {
  Lines lines = test::Read_Lines(file);
  std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.first > b.first; });
  for (const Edit& e : edits) {
    const Lines with = e.text.empty() ? Lines{} : test::Lines(e.text + "\n");
    lines.erase(lines.begin() + (e.first - 1), lines.begin() + e.last);
    lines.insert(lines.begin() + (e.first - 1), with.begin(), with.end());
  }
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

std::string Example(const std::string& name, std::vector<Edit> edits) {
  return Edited(test::Example_Path(name), std::move(edits));
}

// The steel pipe in soft clay, one 60 ft section of 24 in, with lines changed.
std::string Pipe(std::vector<Edit> edits) { return Example("steel-pipe-soft-clay.inp", std::move(edits)); }

// The pipe in one soil layer from 0 to 70 ft of the criterion index, its top and bottom
// property lines given (the bottom as the top where it is left out), with other lines
// changed.
std::string Pipe_In(const std::string& criterion, const std::string& top, const std::string& bottom = "",
                    std::vector<Edit> edits = {}) {
  edits.push_back({49, 55, "1\n" + criterion + " 0.0 70.0\n" + top + "\n" + (bottom.empty() ? top : bottom)});
  return Pipe(std::move(edits));
}

std::string Drilled_Shaft(std::vector<Edit> edits) {
  return Example("drilled-shaft-stiff-clay-cyclic.inp", std::move(edits));
}
std::string Square_Pile(std::vector<Edit> edits) { return Example("prestressed-square-pile.inp", std::move(edits)); }
std::string LRFD_Shaft(std::vector<Edit> edits) { return Example("lrfd-drilled-shaft.inp", std::move(edits)); }
std::string Massive_Rock(std::vector<Edit> edits) {
  return Example("shaft-massive-rock-hoek-brown.inp", std::move(edits));
}
std::string Spreading_SI(std::vector<Edit> edits) {
  return Example("pipe-pile-lateral-spreading-si.inp", std::move(edits));
}
std::string Buckling_Pipe_With_Pushover(const std::string& largest_deflection, std::vector<Edit> edits = {}) {
  edits.push_back({18, 18, "ComputePushover YES"});
  edits.push_back({58, 58,
                   "PILE PUSHOVER ANALYSIS DATA\n0\n1\n3\n" + largest_deflection +
                       "\n1.0\n0.0\nPILE BUCKLING ANALYSIS DATA"});
  return Edited(test::Test_Data_Path("engine/fixtures/buckling_pipe_us.inp"), std::move(edits));
}

// NAMES.DAT of a row that changes it: the four names as a run writes them, with line k
// replaced (from 1), or no file at all.
struct NamesFile {
  enum Kind { Standard, Missing, Line_Too_Long, Line_Blank } kind = Standard;
  int line = 0;
};

struct Row {
  const char* what;
  std::string input;
  int32_t code;
  std::string headline;
  std::string problem;
  // Where a check at END refuses the condition first: what it refuses, in its words.
  const char* refused_at_end = nullptr;
  NamesFile names = {};
};

// The headline of an error block (its first line, where it has no headline) and its first
// Problem line (its first line of text below the headline, where it has none).
std::pair<std::string, std::string> Headline_And_Problem(const Lines& block) {
  const auto text = [](const std::string& l) { return l.find_first_not_of(' ') != std::string::npos; };
  const auto headline = std::find_if(block.begin(), block.end(), [](const std::string& l) {
    return l.find("rror No") != std::string::npos || l.find("RROR NO") != std::string::npos;
  });
  const auto first = headline != block.end() ? headline : std::find_if(block.begin(), block.end(), text);
  if (first == block.end()) return {};
  auto problem = std::find_if(first + 1, block.end(), [](const std::string& l) { return l.rfind("Problem", 0) == 0; });
  if (problem == block.end()) problem = std::find_if(first + 1, block.end(), text);
  return {*first, problem == block.end() ? std::string() : *problem};
}

// Runs the row in a fresh directory: the error's block as its record holds it, or as the
// console took it for an error met before the run files are open.
void Expect_Row(const Row& row) {
  SCOPED_TRACE(std::string(row.what) +
               (row.refused_at_end != nullptr ? std::string(" (refused at END: ") + row.refused_at_end + ")" : ""));
  test::EngineRun run(test::RunScope::Whole);
  run.Run(row.input);
  const fs::path names = run.dir() / "NAMES.DAT";
  const fs::path files[] = {run.input(), run.report(), run.plot(), run.messages()};
  std::string text;
  for (int k = 1; k <= 4; ++k)
    if (row.names.kind == NamesFile::Line_Too_Long && k == row.names.line)
      text += std::string(257, 'a') + "\n";
    else if (row.names.kind == NamesFile::Line_Blank && k == row.names.line)
      text += "   \n";
    else
      text += files[k - 1].string() + "\n";
  if (row.names.kind == NamesFile::Missing)
    fs::remove(names);
  else
    test::Write_File(names, text);
  testing::internal::CaptureStderr();
  const int32_t code = test::Call_In(run.dir().path(), TARNO_GUARD, 1, test::RunScope::Whole);
  const std::string console = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, row.code);
  Lines block = test::Recorded_Report_Lines();
  if (row.names.kind != NamesFile::Standard) block = test::Lines(console);
  EXPECT_EQ(Headline_And_Problem(block), std::pair(row.headline, row.problem));
}

TEST(ErrorsOfTheParts, EachErrorThatAnInputReachesEndsTheRunWithItsNumberAndText) {
  const std::string kOneLayer = "50.0 500.0 100000.0 50.0 0.0005";  // weak rock: gamma, qu, Eir, RQD, k_rm
  const Row rows[] = {
      // ---- Input errors of the p-y criteria ----
      {"1: API sand, a friction angle of 0", Pipe_In("6", "50.0 0.0 0.0"), 101, "**** Input Data Error No. 1 ****",
       "Problem:  A zero was input for the friction angle for sand."},
      {"2: API sand, a slope of 40 degrees above its friction angle of 34",
       Pipe_In("6", "50.0 34.0 0.0", "", {{46, 46, "40.0"}}), 102, "**** Input Data Error No. 2 ****",
       "Problem:  The combined angles of pile batter and ground slope can not be "},
      {"8: sand, a friction angle of 0", Pipe_In("5", "50.0 0.0 0.0"), 108, "**** Input Data Error No. 8 ****",
       "Problem:  Zero was input for the friction angle for a sand when computing "},
      {"9: sand, a slope of 40 degrees above its friction angle of 34",
       Pipe_In("5", "50.0 34.0 0.0", "", {{46, 46, "40.0"}}), 109, "**** Input Data Error No. 9 ****",
       "Problem:  The effective slope angle, the ground slope less the pile batter, can "},
      {"10: cemented c-phi soil, a friction angle of 0", Pipe_In("11", "50.0 400.0 0.0 0.01 0.0"), 110,
       "**** Input Data Error No. 10 ****",
       "Problem:  A negative or zero value was input for the friction angle for a silt."},
      {"11: cemented c-phi soil, a slope equal to its friction angle and no cohesion at its top",
       Pipe_In("11", "50.0 0.0 30.0 0.01 0.0", "50.0 400.0 30.0 0.01 0.0", {{46, 46, "30.0"}}), 111,
       "**** Input Data Error No. 11 ****",
       "Problem:  The effective slope angle, the ground slope less the pile "},
      {"12: soft clay, a cohesion of 0", Pipe_In("1", "50.0 0.0 0.02"), 112, "**** Input Data Error No. 12 ****",
       "Problem:  A negative or zero value of cohesion was input for a soft clay soil."},
      {"13: stiff clay without free water, a cohesion of 0", Pipe_In("3", "50.0 0.0 0.02"), 113,
       "**** Input Data Error No. 13 ****",
       "Problem:  Zero was input for cohesion of stiff clay without free water."},
      {"14: stiff clay with free water, a cohesion of 0", Pipe_In("2", "50.0 0.0 0.02 500.0"), 114,
       "**** Input Data Error No. 14 ****",
       "Problem:  A zero was input for the cohesion of a stiff clay. "},
      {"16: weak rock, a compressive strength below 1E-10 psi", Pipe_In("8", "50.0 1.0E-150 100000.0 50.0 0.0005"),
       116, "**** Input Data Error No. 16 ****",
       "Problem:   The input value for the compressive strength of a weak rock was "},
      {"48: cemented c-phi soil, a cohesion of 0", Pipe_In("11", "50.0 0.0 30.0 0.01 0.0"), 148,
       "**** Input Data Error No. 48 ****",
       "Problem:  A negative or zero value of cohesion was input for Layer 1,"},
      {"49: weak rock, an RQD of 150 %", Pipe_In("8", "50.0 500.0 100000.0 150.0 0.0005"), 193,
       "**** Input Data Error No. 93 ****",
       "Problem:  In the SOIL LAYERS data: the RQD at the top of soil layer 1 is",
       "an RQD outside 0 to 100 %"},
      {"60: a soil layer of no thickness", Pipe({{53, 53, "1 20.0 20.0"}}), 193, "**** Input Data Error No. 93 ****",
       "Problem:  In the SOIL LAYERS data: soil layer 2 has its top at 20.000000 ft and",
       "a soil layer of no thickness"},
      {"62: weak rock, a compressive strength of 0", Pipe_In("8", "50.0 0.0 100000.0 50.0 0.0005"), 193,
       "**** Input Data Error No. 93 ****",
       "Problem:  In the SOIL LAYERS data:",
       "rock with a compressive strength qu of 0 or less"},
      {"63: weak rock, a k_rm of 0", Pipe_In("8", "50.0 500.0 100000.0 50.0 0.0"), 163,
       "**** Input Data Error No. 63 ****",
       "Problem:  The input value for k_rm for weak rock is less than or equal to zero "},
      {"70: loess under 20 cycles", Pipe_In("12", "50.0 100.0", "", {{12, 12, "Loading CYCLIC\n20"}}), 170,
       "**** Input Data Error No. 70 ****",
       "Problem: Soil layer 1 is a loess and the input value for the number of cycles of loading =         20.0"},
      {"71: soft clay with J, a cohesion of 0", Pipe_In("15", "50.0 0.0 0.02 0.5"), 171,
       "**** Input Data Error No. 71 ****",
       "Problem:  A negative or zero value of cohesion was input for a soft clay with J."},
      {"82: massive rock, Ei and Em both 0 at the top", Massive_Rock({{65, 65, "135.0 8000.0 13 0.25 55.0 0.0 0.0"}}),
       182, "**** Input Data Error No. 82 ****",
       "Problem:  The input values for Intact Rock Modulus and Rock Mass Modulus "},
      {"83: massive rock typed from 12 ft below a layer that ends at 10 ft", Massive_Rock({{64, 64, "16 12.0 45.0"}}),
       183, "***** Input Error No. 83 *****",
       "The nodal point depth is out-of-range for Poisson's ratio for layer 2."},
      {"84: massive rock of no thickness", Massive_Rock({{64, 64, "16 10.0 10.0"}}), 193,
       "**** Input Data Error No. 93 ****",
       "Problem:  In the SOIL LAYERS data: soil layer 2 has its top at 10.000000 ft and",
       "a soil layer of no thickness"},
      {"85: massive rock, a Poisson's ratio of 0 at the top",
       Massive_Rock({{65, 65, "135.0 8000.0 13 0.0 55.0 2400000.0 0.0"}}), 185, "***** Input Error No. 85 *****",
       "The interpolated value for Poisson's ratio is less than or equal to zero for layer 2."},
      {"86: massive rock, a Poisson's ratio of 0.55 at the top",
       Massive_Rock({{65, 65, "135.0 8000.0 13 0.55 55.0 2400000.0 0.0"}}), 186, "***** Input Error No. 86 *****",
       "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer 2."},
      {"89: massive rock, a rock mass modulus below 0",
       Massive_Rock({{65, 65, "135.0 8000.0 13 0.25 55.0 2400000.0 -1.0"}}), 193, "**** Input Data Error No. 93 ****",
       "Problem:  In the SOIL LAYERS data: the rock mass modulus Em at the top of soil",
       "a rock mass modulus Em below 0"},
      // ---- Input errors of the input echo ----
      {"17: a SECTIONS block of 0 sections", Pipe({{36, 44, "0"}}), 192, "**** Input Data Error No. 92 ****",
       "Problem:  The SECTIONS block gives 0 pile sections: the full analysis has no",
       "a SECTIONS block of 0 sections is refused as a missing block"},
      {"18: the soil ends at 50 ft above the tip of the 60 ft pile", Pipe({{53, 53, "1 20.0 50.0"}}), 118,
       "**** Input Data Error No. 18 ****",
       "Problem: The depth at the bottom of the lowermost soil layer is   0.5000E+02"},
      {"21: group rows from the pile head, 5 ft above the ground",
       Pipe({{13, 13, "UsePYModifiers YES"},
             {50, 50, "1 5.0 20.0"},
             {55, 55, "55.0 900.0 0.01\nGROUP EFFECT FACTORS\n2\n1 0.0 0.8 1.0\n2 30.0 0.8 1.0"}}),
       121, "**** Input Data Error No. 21 ****",
       "Problem:  The depth for the first data for p-multipliers is "},
      {"27: a pipe of diameter 0", Pipe({{41, 41, "0.0"}}), 127, "**** Input Data Error No. 27 ****",
       "Problem:  Zero values for one of the following values were entered for "},
      {"27: an H-pile on its weak axis, of section depth 0",
       Example("h-pile-piedmont-residual-soil.inp", {{40, 40, "5"}, {43, 43, "0.0"}}), 127,
       "**** Input Data Error No. 27 ****", "Problem:  Zero values for one of the following values were entered for "},
      {"27: a square prestressed pile of width 0, its strands on a square", Square_Pile({{41, 41, "0.0"}}), 127,
       "**** Input Data Error No. 27 ****", "Problem:  Zero values for one of the following values were entered for "},
      {"28: cyclic loading of 6000 cycles", Pipe({{12, 12, "Loading CYCLIC\n6000"}}), 128,
       "**** Input Data Error No. 28 ****",
       "Problem:  Cyclic loading type was specified and the number of cycles of loading"},
      {"29: a p-y curve printed above the pile head",
       Pipe({{28, 28, "PrintPYCurves YES"},
             {59, 59, "2 2 20000.0 0.0 100000.0 1\nDEPTHS OF PRINTED P-Y CURVES\n1\n1 -1.0"}}),
       129, "**** Input Data Error No. 29 ****",
       "Problem:  A depth above the ground surface was specified for the printing "},
      {"30: a p-y curve printed below the tip",
       Pipe({{28, 28, "PrintPYCurves YES"},
             {59, 59, "2 2 20000.0 0.0 100000.0 1\nDEPTHS OF PRINTED P-Y CURVES\n1\n1 65.0"}}),
       130, "**** Input Data Error No. 30 ****",
       "Problem:  Printing of a p-y curve was specified below the pile tip."},
      {"50: tip deflections that do not rise",
       Pipe({{14, 14, "UseTipShear YES"},
             {55, 55, "55.0 900.0 0.01\nTIP SHEAR\n3\n1 0.0 0.0\n2 0.5 100.0\n3 0.5 200.0"}}),
       150, "**** Input Data Error No. 50 ****",
       "Problem:   The input data for shear resistance at the pile tip appears to be in "},
      // ---- Input errors of the reader ----
      {"25: an empty input file", "", 125, "**** Input Data Error No. 25 ****",
       "Length of input file is 0 bytes. No analysis can be performed."},
      {"53: soil movements of 1 point", Spreading_SI({{64, 68, "1\n1 0.0 400.0"}}), 153,
       "**** Input Data Error No. 53 ****",
       "Number of lines specified for soil movement data = 1"},
      {"55: 30 pile increments", Pipe({{21, 21, "30"}}), 155, "**** Input Data Error No. 55 ****",
       "Problem:  The number of pile increments is less than 40."},
      {"56: 600 pile increments", Pipe({{21, 21, "600"}}), 156, "**** Input Data Error No. 56 ****",
       "Problem:  The number of pile increments is more than 500."},
      {"61: a first soil layer wholly above the pile head", Pipe({{50, 50, "1 -5.0 0.0"}}), 161,
       "**** INPUT ERROR NO. 61 ****",
       "Problem:  The depth of the bottom of the top soil layer is less than or equal to zero. "},
      {"65: a convergence tolerance of 1E-21 in", Pipe({{27, 27, "1.0E-21"}}), 165, "**** Input Data Error No. 65 ****",
       "Input value for convergence tolerance is too small (less than 1E-10 inches)."},
      {"66: a convergence tolerance of 0.2 in", Pipe({{27, 27, "0.2"}}), 166, "**** Input Data Error No. 66 ****",
       "Input value for convergence tolerance is too large (more than 0.1 inches). "},
      {"67: a convergence tolerance of 1E-23 m", Spreading_SI({{27, 27, "1.0E-23"}}), 167,
       "**** Input Data Error No. 67 ****",
       "Input value for convergence tolerance is too small (less than 2.5E-12 meters). "},
      {"68: a convergence tolerance of 0.003 m", Spreading_SI({{27, 27, "0.003"}}), 168,
       "**** Input Data Error No. 68 ****",
       "Input value of convergence tolerance too large (more than 2.54E-3 meters). "},
      {"72: LRFD load factors that are all 0", LRFD_Shaft({{74, 74, "1 0 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9"}}), 172,
       "***** Input Data Error No. 72 *****",
       "All input load factors for LRFD analysis are zero."},
      {"75: a deflection limit of 0", Pipe({{25, 25, "0.0"}}), 175, "**** Input Data Error No. 75 ****",
       "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero."},
      {"81: an iterations limit of 10", Pipe({{23, 23, "10"}}), 181, "***** Input Data Error No. 81 *****",
       "Problem: Input value for iterations limit = 10 and is less than 30 iteractions"},
      {"94: 101 LRFD combinations", LRFD_Shaft({{73, 73, "101"}}), 194, "***** Input Data Error No. 94 *****",
       "Number of LRFD load combinations outside of the valid range of 1 to 100."},
      {"95: an LRFD distributed load of 1 point", LRFD_Shaft({{69, 69, "1 1 5000.0 0.0 300000.0 1"}}), 195,
       "***** Input Data Error No. 95 *****",
       "Number of distributed load points for LRFD load number 1 is outside of the valid range of 0 or 2 to 100."},
      {"96: LRFD distributed-load points out of turn",
       LRFD_Shaft({{69, 69, "1 1 5000.0 0.0 300000.0 2\n2 0.0 1.0\n1 10.0 1.0"}}), 196,
       "***** Input Data Error No. 96 *****",
       "Input appears to be out-of-order for LRFD distributed load 1"},
      {"97: LRFD load groups out of turn", LRFD_Shaft({{70, 70, "3 2 10000.0 600000.0 100000.0 0"}}), 197,
       "***** Input Data Error No. 97 *****",
       "Input appears to be out-of-order for LRFD loading"},
      {"98: 0 LRFD load groups", LRFD_Shaft({{68, 68, "0"}}), 198, "***** Input Data Error No. 98 *****",
       "Number of LRFD loads specified is 0"},
      {"99: a line that is no block keyword", Pipe({{45, 45, "PILE BATTER"}}), 199, "***** Input Error No. 99 *****",
       "The following line is unrecognized or is out-of-order"},
      // ---- Runtime errors of the run files ----
      {"2: no NAMES.DAT", Pipe({}), 202, "**** Runtime Error No. 2 ****",
       "Contents of file NAMES.DAT is corrupted.", nullptr, {NamesFile::Missing}},
      {"3: the name of the input file longer than a name may be", Pipe({}), 203, "**** Runtime Error No. 3 ****",
       "The name of the input data file is corrupted.", nullptr, {NamesFile::Line_Too_Long, 1}},
      {"4: the name of the report likewise", Pipe({}), 204, "**** Runtime Error No. 4 ****",
       "The name of the output report file is corrupted.", nullptr, {NamesFile::Line_Too_Long, 2}},
      {"5: the name of the plot file likewise", Pipe({}), 205, "**** Runtime Error No. 5 ****",
       "The name of the plot output file is corrupted.", nullptr, {NamesFile::Line_Too_Long, 3}},
      {"6: the name of the message file likewise", Pipe({}), 206, "**** Runtime Error No. 6 ****",
       "Name of runtime message file is corrupted", nullptr, {NamesFile::Line_Too_Long, 4}},
      {"17: a blank name of the input file", Pipe({}), 217, "**** Runtime Error No. 17 ****",
       "Input data filename information corrupted. No analysis was performed.", nullptr, {NamesFile::Line_Blank, 1}},
      // ---- Runtime errors of the analysis ----
      {"9: a deflection limit of 0.5 in", Pipe({{25, 25, "0.5"}}), 209, "**** Runtime Error No. 9 ****",
       "Problem:  The computed deflection is larger than the specified excess deflection limit."},
      {"10: 30 iterations to a tolerance of 1E-20 in", Pipe({{23, 23, "30"}, {27, 27, "1.0E-20"}}), 210,
       "  ****  Runtime Error No. 10  ****  ",
       "------------------------------------"},
      {"11: a pile in an elastic subgrade of modulus 0",
       test::Read_File(test::Test_Data_Path("engine/fixtures/head_deflection_no_soil_us.inp")), 211,
       "**** Runtime Error No. 11 ****",
       "Problem:  Solution failed due to small pivot value in Gauss solver."},
      {"14: a void as wide as the square pile", Square_Pile({{38, 38, "8"}, {41, 41, "18.0\n18.0"}}), 193,
       "**** Input Data Error No. 93 ****",
       "Problem:  SECTIONS block, Section 1: the diameter of the void, 18.000000 in, is",
       "a void not smaller than the section that holds it"},
      {"15: a prestressed pile of 0 strands",
       Square_Pile({{47, 54, "Manually-positioned strands\n1\n0\n0.0\n0.2"}}), 215, "**** Runtime Error No. 15 ****",
       "An error occurred in prestressing computations"},
      {"16: a bar of 1E10 mm", Example("rectangular-concrete-pile-si.inp", {{52, 52, "1 0 1.0E10 491.0 137.5 237.5"}}),
       193, "**** Input Data Error No. 93 ****",
       "Problem:  SECTIONS block, Section 1: bar 1, of 1.0000E+10 mm with its centre at",
       "a bar whose body crosses a face of the section"},
      {"20: weak rock of no thickness", Pipe({{49, 55, "1\n8 20.0 20.0\n" + kOneLayer + "\n" + kOneLayer}}), 193,
       "**** Input Data Error No. 93 ****",
       "Problem:  In the SOIL LAYERS data: soil layer 1 has its top at 20.000000 ft and",
       "a soil layer of no thickness"},
      {"23: cemented c-phi soil under a slope of 35 degrees, its friction angle 30",
       Pipe_In("11", "50.0 400.0 30.0 0.01 0.0", "", {{46, 46, "35.0"}}), 223, "**** Runtime Error No. 23 ****",
       "Problem:  The effective slope angle, the ground slope less the pile batter, can "},
      {"24: a thrust above the squash load", Pipe({{58, 58, "1 1 20000.0 0.0 2.0E7 1"}}), 224,
       "**** Runtime Error No. 24 ****",
       "Problem:  The axial thrust load for load case no. 1 exceeds the axial structural capacity in compression."},
      {"25: a tension beyond the tensile capacity", Pipe({{58, 58, "1 1 20000.0 0.0 -2.0E7 1"}}), 225,
       "**** Runtime Error No. 25 ****",
       "Problem:  The axial thrust load for load case no. 1 exceeds the axial structural capacity in tension."},
      {"26: an LRFD thrust above the compressive capacity", LRFD_Shaft({{69, 69, "1 1 5000.0 0.0 3.0E7 0"}}), 226,
       "**** Runtime Error No. 26 ****",
       "Problem:  The axial thrust loading for LRFD load case no. 4 exceeds the nominal axial compression capacity."},
      {"27: an LRFD tension beyond the tensile capacity", LRFD_Shaft({{69, 69, "1 1 5000.0 0.0 -3.0E7 0"}}), 227,
       "**** Runtime Error No. 27 ****",
       "Problem:  The axial thrust load for LRFD load case no. 2 exceeds the nominal axial tension capacity."},
      {"28: a push-over to 1E99 in", Buckling_Pipe_With_Pushover("1.0E99", {{25, 25, "1.0E100"}}), 228,
       "**** Runtime Error No. 28 has occured during pushover analysis ****",
       "Either top deflection or maximum change in deflection is not a number after iteration 3 for pushover "
       "analysis."},
      {"39: a bar of 40 in in a shaft of 36 in", Drilled_Shaft({{53, 54, "40.0\n1000.0"}}), 239,
       "**** RUNTIME ERROR NO. 39 ****",
       "Problem:  Input rebar diameter is greater than pile diameter."},
      {"39: a shaft of diameter 0 holding bars", Drilled_Shaft({{42, 42, "0.0"}}), 239,
       "**** RUNTIME ERROR NO. 39 ****",
       "Problem:  Input rebar diameter is greater than pile diameter."},
      {"40: a shaft of diameter 0 and bars of diameter 0", Drilled_Shaft({{42, 42, "0.0"}, {53, 53, "0.0"}}), 240,
       "**** RUNTIME ERROR NO. 40 ****",
       "Problem:  Input pile diameter is less than zero."},
      {"41: a bar circle's cover of 0", Drilled_Shaft({{55, 55, "0.0"}}), 241, "**** RUNTIME ERROR NO. 41 ****",
       "Problem:  Clear cover over rebar is less than zero."},
      {"41: a strand circle's cover of -2 in", Square_Pile({{53, 54, "-2.0\n0"}}), 241,
       "**** RUNTIME ERROR NO. 41 ****",
       "Problem:  Clear cover over rebar is less than zero."},
      {"the strands on a square at a cover of -2 in, which no error of the analysis judges",
       Square_Pile({{53, 53, "-2.0"}}), 193, "**** Input Data Error No. 93 ****",
       "Problem:  In the SECTIONS data: the cover of the strands of section 1 is"},
      {"42: a bar circle of 0 bundles", Drilled_Shaft({{51, 51, "0"}}), 242, "**** RUNTIME ERROR NO. 42 ****",
       "Problem:  Number of bar bundles is less than zero or greater than 300."},
      {"43: bundles of 4 bars", Drilled_Shaft({{52, 52, "4"}}), 243, "**** RUNTIME ERROR NO. 43 ****",
       "Problem:  Number of bars per bundle is less than zero or greater than 3."},
      {"44: a cover of half the shaft", Drilled_Shaft({{55, 55, "17.5"}}), 244, "**** RUNTIME ERROR NO. 44 ****",
       "Problem:  Computed diameter of rebar circle is less than or equal to zero."},
      {"45: stiffness steps that cannot converge",
       Pipe({{17, 17, "ComputeKmatrix YES"},
             {27, 27, "1.0E-9"},
             {60, 60, "FOUNDATION STIFFNESS\n2\n5\n0\n20.0\n0.05\nEND"}}),
       245, "A computational error occurred when computing the pile-head stiffness matrix",
       "Loading step = 2"},
      {"47: a buckling head moment that no trial carries",
       Example("pipe-pile-stiffness-pushover-buckling-si.inp", {{70, 70, "1e9"}}), 247,
       "**** Runtime Error No. 47 ****",
       "Problem: No computations for pile buckling were successful."},
      {"48: a push-over beyond the deflection limit", Buckling_Pipe_With_Pushover("200.0"), 248,
       "**** Runtime Error No. 48 ****",
       "The push-over step had not converged after 11 iterations, and its"},
  };
  for (const Row& row : rows) Expect_Row(row);
}

}  // namespace
}  // namespace tarno
