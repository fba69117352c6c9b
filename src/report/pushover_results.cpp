#include "report/pushover_results.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/plot_record.h"
#include "core/report_primitives.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "core/value_lines.h"
#include "model/analysis_controls.h"
#include "model/analysis_options.h"
#include "model/case_results.h"
#include "model/load_case.h"
#include "model/pushover_steps.h"
#include "model/unit_labels.h"
#include "report/column_table.h"
#include "report/soil_report_lines.h"

namespace tarno {
namespace {

// Column ids: 1 step, 2 fixity, 3 head deflection, 4 head shear, 5 maximum moment,
// 6 maximum shear, 7 depth of the maximum moment, 8 depth of the maximum shear.
constexpr std::array<TableColumn, 8> kPushoverColumns = {{
    {{"Pushover  ", "  Point   "}, " Number   ", " Number   ", 8, 8},
    {{" Pile-head", "  Fixity  "}, " Condition", " Condition"},
    {{" Pile-head", "Deflection"}, "  inches  ", "  meters  "},
    {{" Pile-head", "   Shear  "}, "    lbs   ", "    kN    "},
    {{"Max Moment", "  in Pile "}, "in-lb(abs)", "kN-m (abs)"},
    {{" Max Shear", "  in Pile "}, " lbs (abs)", " kN (abs) "},
    {{" Depth to ", "Max Moment"}, "   feet   ", "  meters  "},
    {{" Depth to ", " Max Shear"}, "   feet   ", "  meters  "},
}};

// The narrow list repeats columns 1 to 6 and puts 0 where the wide list has the depth columns 7
// and 8.
constexpr std::array<int32_t, 8> kWidePushoverSlots = {1, 2, 3, 4, 5, 6, 7, 8};
constexpr std::array<int32_t, 8> kNarrowPushoverSlots = {1, 2, 3, 4, 5, 6, 0, 0};

// Indexed by i_PO_Fixity 0 to 2; the caller checks that range before indexing.
constexpr std::string_view kFixityLines[] = {
    " - Computations use free-head conditions",
    " - Computations use fixed-head conditions",
    " - Computations use both free-head and fixed-head conditions",
};
// Indexed by i_PO_Distribution 0 to 2; index 2, the user-defined case, is the one
// Step_Deflection_Range scans point by point.
constexpr std::string_view kDistributionLines[] = {
    " - Computations use a logarithmic distribution of pile-head deflections",
    " - Computations use an arithmetic distribution of pile-head deflections",
    " - Computations use user-defined pile-head deflections",
};

// One row and its "Line 17" record; fixed_head marks the second group of a run with both
// head conditions.
void Write_Step(const TableLayout& table, int32_t s, bool fixed_head) {
  const PushoverSteps& p = g_PushoverSteps;
  // The load type of step s is read from g_LoadCases by the step number; it feeds both the fixity
  // cell and the second field of the record.
  const int32_t type = g_LoadCases.i_Load_Type(s);
  // Depths are divided by 12 in US customary runs for the depth columns, headed in feet; the plot
  // record writes the depths as stored, without this division.
  const double depth_unit = US_Customary_Run() ? 12.0 : 1.0;
  // The values of columns 3 to 8.
  const double values[] = {p.rd_PO_Head_Deflection(s), p.rd_PO_Head_Shear(s),
                           p.rd_PO_Max_Moment(s),      p.rd_PO_Max_Shear(s),
                           p.rd_PO_Depth_Max_Moment(s) / depth_unit, p.rd_PO_Depth_Max_Shear(s) / depth_unit};
  // Write_Table_Row calls the lambda with each column id in the layout's slots; ids 3 to 8 map to
  // values[id - 3], so id 5 (maximum moment) takes values[2].
  Write_Table_Row(table, [&](int32_t id) {
    if (id == 1) {
      Write(report(), Advance::No).i(s, 5).x(3);
    } else if (id == 2) {
      // Rows of the second group of a both-conditions run are always labeled fixed-head; otherwise
      // the load type decides, and a type that is neither kDeflectionAndSlope nor
      // kDeflectionAndMoment leaves the cell empty.
      if (fixed_head || type == kDeflectionAndSlope)
        Write(report(), Advance::No).a("Fixed-head");
      else if (type == kDeflectionAndMoment)
        Write(report(), Advance::No).a(" Free-head");
    } else {
      Write_Real_Value(values[id - 3], table.width);
    }
  });
  // One record per written row, in row order, carrying all six result values even when the narrow
  // table hides the depths.
  PlotRecord()
      .i5(s)
      .i5(type)
      .es(p.rd_PO_Head_Deflection(s))
      .es(p.rd_PO_Head_Shear(s))
      .es(p.rd_PO_Max_Moment(s))
      .es(p.rd_PO_Max_Shear(s))
      .es(p.rd_PO_Depth_Max_Moment(s))
      .es(p.rd_PO_Depth_Max_Shear(s))
      .label(US_Customary_Run()
                 ? "Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft"
                 : "Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), PO Shear(kN), X Mmax(m), X MaxV(m)");
}

// The least and the greatest pile-head deflection that the steps take: the two typed
// ends of a generated series, the extremes of the user-defined deflections.
struct DeflectionRange {
  double least = 0, greatest = 0;
};

// Generated series (any distribution other than 2) report the typed minimum and maximum as they
// are. For user-defined deflections the count is clamped to 0..kMaxControlPoints, so a negative
// count gives {0, 0}; deflections 0.5, 2.0, 1.0 give least 0.5 and greatest 2.0.
DeflectionRange Step_Deflection_Range(const PushoverControl& control) {
  if (control.i_PO_Distribution != 2) return {control.rd_PO_Min_Deflection, control.rd_PO_Max_Deflection};
  const int32_t n = std::clamp(control.i_PO_Num_Points, 0, kMaxControlPoints);
  if (n == 0) return {};
  // Seeding with the first point rather than 0 keeps an all-positive or all-negative set from
  // reporting 0 as an extreme.
  DeflectionRange range{control.rd_PO_User_Deflection(1), control.rd_PO_User_Deflection(1)};
  for (int32_t k = 2; k <= n; ++k) {
    range.least = std::min(range.least, control.rd_PO_User_Deflection(k));
    range.greatest = std::max(range.greatest, control.rd_PO_User_Deflection(k));
  }
  return range;
}

}  // namespace

void Write_Pushover_Results() {
  if (!g_Options.b_ComputePushover) return;
  const PushoverControl& control = g_PushoverControl;
  const PushoverSteps& p = g_PushoverSteps;
  Write_Section_Heading("Results of Push-over Analysis");
  Write(report()).a("Computation Methods Used for Push-over Analyses:");
  // A fixity or distribution code outside 0..2 writes no method line instead of reading past the
  // arrays.
  if (control.i_PO_Fixity >= 0 && control.i_PO_Fixity <= 2) Write(report()).a(kFixityLines[control.i_PO_Fixity]);
  if (control.i_PO_Distribution >= 0 && control.i_PO_Distribution <= 2)
    Write(report()).a(kDistributionLines[control.i_PO_Distribution]);
  End_Report_Line();
  // The trimmed length label is copied once and used as the unit of both deflection lines.
  const std::string length(Trim_Right(g_Labels.s_Label_Length.view()));
  Write_Integer_Value_Line("Number of push-over steps", control.i_PO_Num_Points, 12);
  const DeflectionRange range = Step_Deflection_Range(control);
  Write_Real_Value_Line("Minimum pushover deflection", range.least, length);
  Write_Real_Value_Line("Maximum pushover deflection", range.greatest, length);
  Write_Real_Value_Line("Axial thrust force for pushover analysis", control.rd_PO_Axial_Thrust,
                        Trim_Right(g_Labels.s_Label_Force.view()));
  Write(report()).nl();

  const bool narrow = g_Options.b_PrintNarrowReport;
  // Both tables use width 10 and a gap before each column; the narrow option swaps in the narrow
  // slot list and passes 4 instead of 1.
  const TableLayout table = {kPushoverColumns,
                             narrow ? std::span<const int32_t>(kNarrowPushoverSlots)
                                    : std::span<const int32_t>(kWidePushoverSlots),
                             10, narrow ? 4 : 1, TableGap::BeforeColumn};
  Write_Table_Heading(table, 2);
  PlotRecord()
      .i5(p.i_PO_Num_Free_Head_Steps)
      .i5(p.i_PO_Num_Fixed_Head_Steps)
      .i5(control.i_PO_Fixity)
      .label("Line 16: # free-head pushover steps computed, # fixed-head pushover steps computed, pushover BC type");

  // Rows of each group, within the result rows.
  const auto last_row = [](int32_t count) { return std::clamp<int32_t>(count, 0, kCaseSummaryRows); };
  const int32_t free_steps = last_row(p.i_PO_Num_Free_Head_Steps);
  switch (control.i_PO_Fixity) {
    case 0:
      for (int32_t s = 1; s <= free_steps; ++s) Write_Step(table, s, false);
      break;
    // Fixed-head-only runs number their steps from 1 and pass false, so each row's fixity cell
    // comes from its load type.
    case 1:
      for (int32_t s = 1; s <= last_row(p.i_PO_Num_Fixed_Head_Steps); ++s) Write_Step(table, s, false);
      break;
    // With both conditions the fixed-head steps follow the free-head ones in the same arrays: with
    // 10 free and 8 fixed steps, rows 1 to 10 are free-head and 11 to 18 fixed-head, the clamp
    // applying to the sum 18.
    case 2:
      for (int32_t s = 1; s <= free_steps; ++s) Write_Step(table, s, false);
      for (int32_t s = free_steps + 1; s <= last_row(free_steps + p.i_PO_Num_Fixed_Head_Steps); ++s)
        Write_Step(table, s, true);
      break;
    default:
      break;
  }
}

}  // namespace tarno
