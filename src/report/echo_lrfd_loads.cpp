/*
 * Writes the LRFD chapter of the input echo in a fixed order: unfactored load groups and their
 * distributed loads, totals by load type, the factor table, each combination's factored loads,
 * factored totals, the batter transformation and the sorted axial thrusts. Every table reads
 * global LRFD input and the factored results held in g_LrfdFactoredLoads; this code computes none
 * of those values. Only the totals by type are summed here, through Sum_LRFD_Loads_By_Type. Unit
 * captions switch between US customary and SI texts, and the narrow-report option drops the factor
 * summary and the name column of the totals.
 */
#include "report/echo_lrfd_loads.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "core/angles.h"
#include "core/report_primitives.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "input/lrfd_load_sums.h"
#include "input/read_lrfd_blocks.h"
#include "model/analysis_options.h"
#include "model/lrfd.h"
#include "model/lrfd_factored_loads.h"
#include "model/soil_side.h"
#include "report/replaced_block_note.h"
#include "report/soil_report_lines.h"

namespace tarno {
namespace {

// The texts of the load types by code: the group table's label (16 characters), the
// totals table's label (17) and the term of the factored-load expression.
struct LoadTypeText {
  std::string_view group_label;
  std::string_view totals_label;
  std::string_view term;
};

// The entries are ordered by load-type code, so code t is entry t-1. Load_Type has no range check,
// so callers must pass codes from 1 to kLrfdLoadTypes.
constexpr std::array<LoadTypeText, kLrfdLoadTypes> kLoadTypes = {{
    {"Dead Load   (DL)", "Dead Loads   (DL)", "*DL"},
    {"Live Load   (LL)", "Live Loads   (LL)", "*LL"},
    {"Earthquake  (EQ)", "Earthquake   (EQ)", "*EQ"},
    {"Impact Load (IM)", "Impact Load  (IM)", "*IM"},
    {"Wind Load    (W)", "Wind Loads    (W)", "*W "},
    {"Water Load  (HW)", "Water Loads  (HW)", "*HW"},
    {"Ice Load   (Ice)", "Ice Loads   (Ice)", "*Ice"},
    {"Horiz. Soil (Hs)", "Horiz. Soil  (Hs)", "*Hs"},
    {"Live Roof   (Lr)", "Live Roof    (Lr)", "*Lr"},
    {"Rain Load   (Rn)", "Rain Loads   (Rn)", "*Rn"},
    {"Snow Load   (Sn)", "Snow Loads   (Sn)", "*Sn"},
    {"Temperature (Tm)", "Temperature  (Tm)", "*Tm"},
    {"Special     (Sp)", "Special      (Sp)", "*Sp"},
}};

const LoadTypeText& Load_Type(int32_t t) { return kLoadTypes[static_cast<std::size_t>(t - 1)]; }

// Dash runs of the given lengths separated by gap blanks.
std::string Dash_Runs(std::initializer_list<int> runs, int gap) {
  // No gap is written before the first run: {5, 17} with gap 2 gives 5 dashes, 2 blanks and 17
  // dashes, 24 characters in all.
  std::string line;
  for (int run : runs) {
    if (!line.empty()) line.append(static_cast<std::size_t>(gap), ' ');
    line.append(static_cast<std::size_t>(run), '-');
  }
  return line;
}

std::string Dashes(int n) { return std::string(static_cast<std::size_t>(n), '-'); }

// A resistance factor as shown: one of 0 or less stands for the default 0.75.
double Shown_Resistance_Factor(double factor) { return factor <= 0 ? 0.75 : factor; }

// The count is clamped to the stored groups; the printed "Number of Loading Groups" stays
// unclamped.
int32_t Group_Count() { return std::clamp(g_LrfdLoads.i_Number_of_LRFD_Loads, 0, kMaxLrfdLoads); }
int32_t Combination_Count() {
  return std::clamp(g_LrfdCombinations.i_Number_of_LRFD_Combinations, 0, kMaxLrfdCombinations);
}

void Write_Load_Groups() {
  const LrfdLoadGroup& loads = g_LrfdLoads;
  const bool us = US_Customary_Run();
  Write_Section_Heading("Unfactored Loading Groups for LRFD Analysis");
  Write_Replaced_Block_Note(Read_LRFD_Loads);
  Write(report()).a("Number of Loading Groups = ").i(loads.i_Number_of_LRFD_Loads).nl();
  Write(report())
      .a("Load           Load        Horiz. Force    Moment      Axial Force   Number of  ")
      .nl()
      .a(us ? "Group          Type            lbs         in-lbs          lbs       Dist. Lds. "
            : "Group          Type            kN           kN-m           kN        Dist. Lds. ")
      .nl()
      .a(Dash_Runs({5, 17, 12, 12, 12, 12}, 2));
  for (int32_t j = 1; j <= Group_Count(); ++j) {
    Write w(report());
    w.i(j, 4);
    const int32_t t = loads.i_LRFD_Load_Type(j);
    // A type code outside the table omits both the label and its 4 blanks, so the numbers in that
    // row shift left by 20 characters.
    if (t >= 1 && t <= kLrfdLoadTypes) w.x(4).a(Load_Type(t).group_label);
    w.f(loads.rd_LRFD_Horiz_Force(j), 14, 2)
        .f(loads.rd_LRFD_Moment(j), 14, 2)
        .f(loads.rd_LRFD_Axial_Force(j), 14, 2)
        .i(loads.i_LRFD_Num_Dist_Points(j), 9);
  }
  for (int32_t j = 1; j <= Group_Count(); ++j) {
    // The depth table is capped at kMaxLrfdDistPoints, while the heading line repeats the input
    // count.
    const int32_t points = std::min(loads.i_LRFD_Num_Dist_Points(j), kMaxLrfdDistPoints);
    if (points < 1) continue;
    Write(report())
        .nl(2)
        .a("Number of Distributed Loading Points Input for Load Group ")
        .i(j)
        .a(" = ")
        .i(loads.i_LRFD_Num_Dist_Points(j))
        .nl(2)
        .a("Point           Depth          Distributed Load")
        .nl()
        .a(us ? "                  ft               lb/inch   " : "                  m                kN/m      ")
        .nl()
        .a(Dash_Runs({5, 16, 16}, 5));
    for (int32_t i = 1; i <= points; ++i)
      Write(report()).i(i, 4).f(loads.rd_LRFD_Dist_Depth(i, j), 21, 2).f(loads.rd_LRFD_Dist_Load(i, j), 21, 2);
  }
}

void Write_Type_Totals() {
  const bool us = US_Customary_Run();
  LrfdTypeSums totals;
  // The totals are recomputed from the groups on each call and not stored.
  Sum_LRFD_Loads_By_Type(g_LrfdLoads, totals);
  Write(report())
      .nl(2)
      .a("Totals of Unfactored Loads by Load Type for LRFD Analyses:")
      .nl()
      .a(Dashes(58))
      .nl(2)
      .a("Number of Defined Unfactored Load Cases = ")
      .i(g_LrfdLoads.i_Number_of_LRFD_Loads)
      .nl(2)
      .a("This table presents the sum of unfactored pile-head loads for each load type.")
      .nl(2)
      .a("      Load         Horiz. Force     Moment      Axial Force    Number of ")
      .nl()
      .a(us ? "      Type              lbs         in-lbs         lbs           Loads   "
            : "      Type              kN           kN-M           kN           Loads   ")
      .nl()
      .a(Dash_Runs({17, 12, 12, 12, 12}, 2));
  for (int32_t t = 1; t <= kLrfdLoadTypes; ++t) {
    Write w(report());
    w.a(Load_Type(t).totals_label)
        .f(totals.rd_Type_Horiz_Force(t), 14, 2)
        .f(totals.rd_Type_Moment(t), 14, 2)
        .f(totals.rd_Type_Axial_Force(t), 14, 2)
        .i(totals.i_Type_Groups(t), 10);
    // After the last type, three line ends separate this table from the factor table.
    if (t == kLrfdLoadTypes) w.nl(3);
  }
}

void Write_Factor_Table() {
  const LrfdCombination& combinations = g_LrfdCombinations;
  Write(report())
      .a(Dashes(77))
      .nl()
      .a("     Load and Resistance Factors by Load Combinations for LRFD Analyses      ")
      .nl()
      .a(Dashes(77))
      .nl();
  Write_Replaced_Block_Note(Read_LRFD_Factors_And_Cases);
  Write(report())
      .a("Number of Factored Load Combinations = ")
      .i(combinations.i_Number_of_LRFD_Combinations)
      .nl();
  // A narrow report stops after the combination count and writes no factor summary.
  if (g_Options.b_PrintNarrowReport) return;
  Write(report())
      .a("Summary of Load and Resistance Factors:")
      .nl()
      .a(Dashes(39))
      .nl(2)
      .a(" No.    DL     LL     EQ     IM    Wind   Watr    Ice   Soil   Roof   Rain   Snow   Temp   Spec   M Rf   V Rf"
         "   Name")
      .nl()
      .a(Dash_Runs({4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 21}, 3));
  for (int32_t c = 1; c <= Combination_Count(); ++c) {
    Write w(report());
    w.i(c, 3).x(1);
    for (int32_t k = 1; k <= kLrfdLoadTypes; ++k) {
      const double factor = combinations.rd_LRFD_Load_Factor(k, c);
      // A factor of 0 or less shows as "    -- ", the same 7-character width as f(factor, 7, 2),
      // so the columns stay aligned.
      if (factor > 0)
        w.f(factor, 7, 2);
      else
        w.a("    -- ");
    }
    w.f(combinations.rd_LRFD_Moment_Resistance_Factor(c), 7, 2)
        .f(combinations.rd_LRFD_Shear_Resistance_Factor(c), 7, 2)
        .x(3)
        .a(combinations.s_LRFD_Combination_Name(c).view());
  }
}

void Write_Combination_Loads() {
  const LrfdCombination& combinations = g_LrfdCombinations;
  const LrfdFactoredLoads& f = g_LrfdFactoredLoads;
  const bool us = US_Customary_Run();
  const std::string_view force = us ? " lbs" : " kN";
  const std::string_view moment = us ? " in-lbs" : " kN-m";
  Write(report()).nl(3).a(Dashes(78)).nl().x(18).a("Computed Factored Loads for LRFD Analyses").nl().a(Dashes(78)).nl();
  for (int32_t c = 1; c <= Combination_Count(); ++c) {
    Write w(report());
    w.a("Factored Load Combination No. ")
        .i(c)
        .nl()
        .a(Dashes(33))
        .nl(2)
        .a("Load Combination Name = ")
        .a(combinations.s_LRFD_Combination_Name(c).view())
        .nl(2)
        .a("Structural Resistance Factor for Flexure = ")
        .f(Shown_Resistance_Factor(combinations.rd_LRFD_Moment_Resistance_Factor(c)), 5, 3)
        .nl()
        .a("Structural Resistance Factor for Shear   = ")
        .f(Shown_Resistance_Factor(combinations.rd_LRFD_Shear_Resistance_Factor(c)), 5, 3)
        .nl(2)
        .a("Factored Load = ");
    // Only the load types with a positive factor appear in the expression.
    for (int32_t k = 1; k <= kLrfdLoadTypes; ++k) {
      const double factor = combinations.rd_LRFD_Load_Factor(k, c);
      if (factor <= 0) continue;
      if (k > 1) w.a(" +");
      // With DL 1.25 and LL 1.75 and no other types, the line reads "Factored Load =  1.25*DL +
      // 1.75*LL".
      w.f(factor, 5, 2).a(Load_Type(k).term);
    }
    w.x(1)
        .nl(2)
        .a("Factored Horizontal Force = ")
        .f(f.rd_LRFD_Factored_Horiz_Force(c), 24, 2)
        .a(force)
        .nl()
        .a("Factored Vertical Force   = ")
        .f(f.rd_LRFD_Factored_Vert_Force(c), 24, 2)
        .a(force)
        .nl()
        .a("Factored Moment           = ")
        .f(f.rd_LRFD_Factored_Moment(c), 24, 2)
        .a(moment)
        .nl();
  }
}

// A row of the factored totals and of the batter table: the combination number and three
// loads; the caller adds the name.
void Write_Load_Row(Write& w, int32_t c, double first, double moment, double third) {
  // The row starts with a line end, so the caller can append the name on the same line.
  w.nl().i(c, 9).x(7).f(first, 19, 2).f(moment, 19, 2).f(third, 19, 2);
}

// The head of the factored totals, with the name column in a wide report.
struct TotalsHead {
  std::string_view line1, line2, units_us, units_si;
};

constexpr TotalsHead kWideTotalsHead = {
    "      Load             Factored           Factored           Factored      ",
    "   Combination       Horiz. Force          Moment           Vert. Force     Load Combination Name  ",
    "     Number               lbs              in-lbs               lbs        ",
    "     Number               kN                kN-m                kN         "};
constexpr TotalsHead kNarrowTotalsHead = {"      Load             Factored           Factored           Factored    ",
                                          "   Combination       Horiz. Force          Moment           Vert. Force  ",
                                          "     Number               lbs              in-lbs               lbs      ",
                                          "     Number               kN                kN-m                kN       "};

void Write_Factored_Totals() {
  const LrfdCombination& combinations = g_LrfdCombinations;
  const LrfdFactoredLoads& f = g_LrfdFactoredLoads;
  const bool wide = !g_Options.b_PrintNarrowReport;
  // The two heads differ only in the name column and the trailing blanks.
  const TotalsHead& head = wide ? kWideTotalsHead : kNarrowTotalsHead;
  Write w(report());
  w.nl().a("Totals of Factored Loads by Load Combination:").nl().a(Dashes(45)).nl(2);
  w.nl().a(head.line1).nl().a(head.line2);
  // The unit line is written only for US customary or SI runs, so in any other unit system the
  // head has no unit line.
  if (US_Customary_Run()) w.nl().a(head.units_us);
  if (SI_Run()) w.nl().a(head.units_si);
  // The wide form adds a 62-dash run under the name column.
  w.nl().a(wide ? Dash_Runs({16, 16, 16, 16, 62}, 3) : Dash_Runs({16, 16, 16, 16}, 3));
  for (int32_t c = 1; c <= Combination_Count(); ++c) {
    Write_Load_Row(w, c, f.rd_LRFD_Factored_Horiz_Force(c), f.rd_LRFD_Factored_Moment(c),
                   f.rd_LRFD_Factored_Vert_Force(c));
    if (wide) w.x(3).a(combinations.s_LRFD_Combination_Name(c).view());
  }
}

void Write_Batter_Transformation() {
  const LrfdCombination& combinations = g_LrfdCombinations;
  const LrfdFactoredLoads& f = g_LrfdFactoredLoads;
  const double b = rd_Pile_Batter;
  Write w(report());
  w.nl(2)
      .a("Factored Loads Transformed for Pile Batter by Load Combination:")
      .nl()
      .a(Dashes(63))
      .nl(2)
      .a("Horizontal and vertical loads are transformed into transverse shear and axial loads")
      .nl()
      .a("using the following:")
      .nl(2)
      .a("Pile PileBatter = ")
      .f(Degrees(b), 7, 3)
      .a(" degrees")
      .nl(2)
      .a("Transformation Matrix and Equations:")
      .nl(2)
      .a("   T(1,1) =  Cos(PileBatter) = ")
      .f(std::cos(b), 8, 4)
      .a("   T(1,2) = Sin(PileBatter) = ")
      .f(std::sin(b), 8, 4)
      .nl(2)
      .a("   T(2,1) = -Sin(PileBatter) = ")
      .f(-std::sin(b), 8, 4)
      .a("   T(2,2) = Cos(PileBatter) = ")
      .f(std::cos(b), 8, 4)
      .nl(3)
      .a("   Shear Force = T(1,1) * Horiz. Force + T(1,2) * Vertical Force")
      .nl()
      .a("   Axial Force = T(2,1) * Horiz. Force + T(2,2) * Vertical Force")
      .nl(3)
      .a("      Load             Factored           Factored          Factored")
      .nl()
      .a("  Combination         Shear Force          Moment          Axial Force      Load Combination Name  ")
      .nl()
      .a(Dash_Runs({16, 16, 16, 16, 62}, 3));
  for (int32_t c = 1; c <= Combination_Count(); ++c) {
    Write_Load_Row(w, c, f.rd_LRFD_Factored_Shear(c), f.rd_LRFD_Factored_Moment(c), f.rd_LRFD_Factored_Axial(c));
    // The name always follows the row here, even in a narrow report.
    w.a(combinations.s_LRFD_Combination_Name(c).view());
  }
}

// The distinct factored thrusts in input units (lbs or kN).
void Write_Sorted_Thrusts() {
  const LrfdFactoredLoads& f = g_LrfdFactoredLoads;
  Write w(report());
  w.nl(2)
      .a("Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:")
      .nl()
      .a(Dashes(66))
      .nl(2)
      .a("Number of Unique Axial Thrust Values = ")
      .i(f.i_Number_of_LRFD_Unique_Thrusts)
      .nl(2)
      .a("Number   Factored Axial Thrust")
      .nl()
      .a("------   ---------------------");
  // The loop uses the stored count of unique thrusts directly, without clamping.
  for (int32_t i = 1; i <= f.i_Number_of_LRFD_Unique_Thrusts; ++i)
    w.nl().i(i, 4).f(f.rd_LRFD_Sorted_Axial_Thrust(i), 16, 3);
}

}  // namespace

void Echo_LRFD_Loads() {
  Write_Load_Groups();
  Write_Type_Totals();
  Write_Factor_Table();
  Write_Combination_Loads();
  Write_Factored_Totals();
  // The batter table is written only when the batter's magnitude exceeds kBatterThreshold, so a
  // small batter of either sign is skipped.
  if (std::abs(rd_Pile_Batter) > kBatterThreshold) Write_Batter_Transformation();
  Write_Sorted_Thrusts();
}

}  // namespace tarno
