/*
 * Reads the two LRFD input blocks into g_LrfdLoads and g_LrfdCombinations, and checks at END that
 * each combination's load factors sum above zero. Read_LRFD_Loads reads a group count and then one
 * line per group, with each group's distributed-load points read by Read_LRFD_Distributed_Load.
 * Read_LRFD_Factors_And_Cases reads, for each combination, a factor line and then a name line. Bad
 * counts and out-of-order numbers go through Stop_On_LRFD_Error, which writes one error block to
 * the message file and the report, and the reader returns straight after it.
 * Check_LRFD_Factor_Sums checks only when the factors block was given.
 */
#include "input/read_lrfd_blocks.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "core/fortran_format.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "core/value_lines.h"
#include "input/input_errors.h"
#include "input/input_file.h"
#include "model/input_text.h"
#include "model/lrfd.h"
#include "model/run_state.h"

namespace tarno {
namespace {

std::string I0(int32_t v) { return field::I(v, 0); }

// The values of the lines of the blocks, in turn.
constexpr std::string_view kLoadValues[] = {"load number", "load type",   "horizontal force",
                                            "moment",      "axial force", "number of distributed-load points"};
constexpr std::string_view kPointValues[] = {"point number", "depth", "distributed load"};
constexpr std::string_view kFactorValues[] = {
    "index",                 "dead load factor",        "live load factor",      "earthquake load factor",
    "impact load factor",    "wind load factor",        "water load factor",     "ice load factor",
    "horizontal soil load factor", "live roof load factor", "rain load factor",  "snow load factor",
    "temperature load factor", "special load factor",   "moment resistance factor", "shear resistance factor"};
// The row holds the index, one factor per LRFD load type, then the moment and shear resistance
// factors, hence three more than the number of load types.
static_assert(std::size(kFactorValues) == kLrfdLoadTypes + 3);
// The kinds of those values: the index, then reals.
constexpr std::string_view kFactorsRow = "irrrrrrrrrrrrrrr";
// Gives one kind letter per value, so the row's kinds and its value names stay the same length.
static_assert(kFactorsRow.size() == std::size(kFactorValues));

// The block of an LRFD input error on the message file and the report: two empty lines,
// the headline, the body lines, two empty lines; then the stop.
void Stop_On_LRFD_Error(int n, std::initializer_list<std::string_view> body) {
  // The writer runs once for each of the two files, so both get the same block, in the layout the
  // comment above describes.
  Stop_On_Error(Input_Error_Stop(n), {&messages(), &report()}, [&](TextFile& file) {
    Write w(file);
    w.nl(2).a("***** Input Data Error No. " + I0(n) + " *****");
    for (std::string_view line : body) w.nl().a(line);
    w.nl(2);
  });
}

// Points 1..n of group j: point number (which must be the point's position), depth, load.
void Read_LRFD_Distributed_Load(int32_t j, int32_t n) {
  // Appended to each point's name in read messages, for example "point 3 of the distributed load
  // of LRFD load 2".
  const std::string of = " of the distributed load of LRFD load " + I0(j);
  CountedItems items("point", "points", of, "irr", n);
  for (int32_t k = 1; k <= n; ++k) {
    items.Begin(k);
    int32_t point = 0;
    double depth = 0, load = 0;
    DataRead("point " + I0(k) + of, kPointValues) >> point >> depth >> load;
    // Point numbers must run 1, 2, 3 in order. A group that gives points 1 and then 3 stops at k =
    // 2 with error 96, which quotes 3 and names 2 as expected.
    if (point != k) {
      Stop_On_LRFD_Error(96, {"", "Input appears to be out-of-order for LRFD distributed load " + I0(j), "",
                              "Input distributed load point is " + I0(point),
                              " and the expected point number is " + I0(k)});
      return;
    }
    g_LrfdLoads.rd_LRFD_Dist_Depth(k, j) = depth;
    g_LrfdLoads.rd_LRFD_Dist_Load(k, j) = load;
  }
}

}  // namespace

void Read_LRFD_Loads() {
  Write(messages()).a("Reading LRFD unfactored load data");
  Note_Block_Given(GivenBlock::LrfdLoads);
  LrfdLoadGroup& loads = g_LrfdLoads;
  int32_t count = 0;
  DataRead() >> count;
  // A count of 0 or less stops here as well, so every LRFD LOADS block holds at least one group.
  if (count < 1 || count > kMaxLrfdLoads) {
    Stop_On_LRFD_Error(98, {"", "Number of LRFD loads specified is " + I0(count),
                            "This is outside of the valid range to 1 to 100"});
    return;
  }
  loads.i_Number_of_LRFD_Loads = count;
  CountedItems items("LRFD load", "LRFD loads", "", "iirrri", count);
  for (int32_t j = 1; j <= count; ++j) {
    items.Begin(j);
    int32_t number = 0, type = 0, points = 0;
    double horizontal = 0, moment = 0, axial = 0;
    DataRead("LRFD load " + I0(j), kLoadValues) >> number >> type >> horizontal >> moment >> axial >> points;
    if (number != j) {
      Stop_On_LRFD_Error(97, {"", "Input appears to be out-of-order for LRFD loading", "",
                              "Input load number is " + I0(number) + " and the expected load number is " + I0(j)});
      return;
    }
    if (!Count_In_Range("load type of LRFD load " + I0(j), type, 1, kLrfdLoadTypes)) return;
    // The point count must be 0 (no distributed load) or from 2 to 100. A count of 1 stops with
    // error 95; the range check after it then also bounds the count by kMaxLrfdDistPoints.
    if (points != 0 && (points < 2 || points > 100)) {
      Stop_On_LRFD_Error(95, {"",
                              "Number of distributed load points for LRFD load number " + I0(j) +
                                  " is outside of the valid range of 0 or 2 to 100.",
                              "", "The input number of distributed load points is " + I0(points)});
      return;
    }
    if (!Count_Read_In_Range("number of distributed load points of LRFD load " + I0(j), points, 0,
                             kMaxLrfdDistPoints))
      return;
    // Group j's fields are written only once its line has passed every check.
    loads.i_LRFD_Load_Type(j) = type;
    loads.rd_LRFD_Horiz_Force(j) = horizontal;
    loads.rd_LRFD_Moment(j) = moment;
    loads.rd_LRFD_Axial_Force(j) = axial;
    loads.i_LRFD_Num_Dist_Points(j) = points;
    // With 0 points nothing is read. An error 96 inside returns only from the point loop, so
    // Failed is checked here to stop the group loop.
    Read_LRFD_Distributed_Load(j, points);
    if (Failed()) return;
  }
}

void Read_LRFD_Factors_And_Cases() {
  Write(messages()).a("Reading LRFD load and resistance factor data ");
  Note_Block_Given(GivenBlock::LrfdFactorsAndCases);
  LrfdCombination& combinations = g_LrfdCombinations;
  int32_t count = 0;
  DataRead() >> count;
  if (count < 1 || count > kMaxLrfdCombinations) {
    Stop_On_LRFD_Error(94, {"", "Number of LRFD load combinations outside of the valid range of 1 to 100.", "",
                            "Number of LRFD load combinations input is " + I0(count)});
    return;
  }
  combinations.i_Number_of_LRFD_Combinations = count;
  CountedItems items("LRFD load combination", "LRFD load combinations", "", kFactorsRow, count);
  for (int32_t c = 1; c <= count; ++c) {
    items.Begin(c);
    int32_t index = 0;
    double moment_factor = 0, shear_factor = 0;
    {
      DataRead line("the factors of LRFD load combination " + I0(c), kFactorValues);
      line >> index;
      // The factors fill column c in load-type order 1 to kLrfdLoadTypes, as kFactorValues lists
      // them.
      for (int32_t k = 1; k <= kLrfdLoadTypes; ++k) line >> combinations.rd_LRFD_Load_Factor(k, c);
      line >> moment_factor >> shear_factor;
    }
    combinations.s_LRFD_Combination_Name(c) = Read_Keyword_Line();
    // A factor of 0 or -0.9 becomes 0.75, while 0.9 is kept as read.
    combinations.rd_LRFD_Moment_Resistance_Factor(c) = moment_factor <= 0 ? 0.75 : moment_factor;
    combinations.rd_LRFD_Shear_Resistance_Factor(c) = shear_factor <= 0 ? 0.75 : shear_factor;
  }
}

bool Check_LRFD_Factor_Sums() {
  if (!Block_Given(GivenBlock::LrfdFactorsAndCases)) return true;
  const LrfdCombination& combinations = g_LrfdCombinations;
  // The clamp keeps the loop inside the table whatever the stored count holds; a negative count
  // checks no combination.
  for (int32_t c = 1; c <= std::clamp(combinations.i_Number_of_LRFD_Combinations, 0, kMaxLrfdCombinations); ++c) {
    double sum = 0;
    for (int32_t k = 1; k <= kLrfdLoadTypes; ++k) sum += combinations.rd_LRFD_Load_Factor(k, c);
    // Factors of 1.25 and 1.75 sum to 3.0 and pass. A combination whose factors are all 0 sums to
    // 0 and stops with error 72, naming the first such combination.
    if (sum > 0) continue;
    Stop_On_LRFD_Error(72, {"", "All input load factors for LRFD analysis are zero.", "",
                            "The number of the LRFD load combination in error is " + I0(c)});
    return false;
  }
  return true;
}

}  // namespace tarno
