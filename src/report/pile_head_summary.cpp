/*
 * Writes the summary of pile-head responses after all load cases: the headings, one row per case,
 * one plot record per case, the overall maxima of head deflection and rotation, and, in an LRFD
 * run, the performance page. Conventional rows go through the column table, with the slot list
 * chosen by the narrow-report option. LRFD rows are written directly, with field widths that match
 * their fixed headings. Row values come from CaseSummary, LoadCase and LrfdFactoredLoads. The
 * summary also resets and raises the overall maxima in CaseSummary, and sets each case's head
 * boundary type before its row.
 */
#include "report/pile_head_summary.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/angles.h"
#include "core/fortran_format.h"
#include "core/plot_record.h"
#include "core/report_primitives.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "core/value_lines.h"
#include "model/analysis_options.h"
#include "model/case_results.h"
#include "model/load_case.h"
#include "model/lrfd_factored_loads.h"
#include "model/lrfd_performance.h"
#include "model/run_state.h"
#include "model/solution_step.h"
#include "report/column_table.h"
#include "report/lrfd_performance.h"
#include "report/result_values.h"
#include "report/soil_report_lines.h"

namespace tarno {
namespace {

// Column ids: 1 case, 2 load-1 label, 3 load 1, 4 load-2 label, 5 load 2, 6 axial load,
// 7 deflection, 8 maximum moment, 9 maximum shear, 10 rotation, 11 load type.
constexpr std::array<TableColumn, 11> kSummaryColumns = {{
    {{"Load", "Case"}, " No.", " No.", 4, 4},
    {{"Load ", "Type "}, " 1   ", " 1   ", 5, 5},
    {{"          ", " Pile-head"}, "  Load 1  ", "  Load 1  "},
    {{"   Load   ", "   Type   "}, "    2     ", "    2     ", 10, 10},
    {{"          ", " Pile-head"}, "  Load 2  ", "  Load 2  "},
    {{"   Axial  ", "  Loading "}, "    lbs   ", "    kN    "},
    {{" Pile-head", "Deflection"}, "  inches  ", "  meters  "},
    {{"Max Moment", "  in Pile "}, "  in-lbs  ", "   kN-m   "},
    {{" Max Shear", "  in Pile "}, "    lbs   ", "    kN    "},
    {{" Pile-head", " Rotation "}, "  radians ", "  radians "},
    {{"    ", "Load"}, "Type", "Type", 4, 4},
}};

// The slots list column ids in print order. The wide table puts rotation, maximum shear and
// maximum moment last, in that order; the narrow one names six columns, the load type second, and
// pads the rest with 0.
constexpr std::array<int32_t, 10> kWideSummarySlots = {1, 2, 3, 4, 5, 6, 7, 10, 9, 8};
constexpr std::array<int32_t, 10> kNarrowSummarySlots = {1, 11, 7, 10, 9, 8, 0, 0, 0, 0};

// Load-condition labels by load type 1..5 (10-character texts; the load-1 labels are
// printed as their first 5 characters).
constexpr std::array<std::string_view, 5> kLoad1LabelUSCS = {"V, lb     ", "V, lb     ", "V, lb     ", "y, in     ",
                                                             "y, in     "};
constexpr std::array<std::string_view, 5> kLoad1LabelSI = {"V, kN     ", "V, kN     ", "V, kN     ", "y, m      ",
                                                           "y, m      "};
// Indexed by load type minus 1: types 1 to 3 have a shear as load 1, and types 4 and 5 a
// deflection.
constexpr std::array<std::string_view, 5> kLoad2LabelUSCS = {" M, in-lb ", "  S, rad  ", "R, in-lb/r", " M, in-lb ",
                                                             "  S, rad  "};
constexpr std::array<std::string_view, 5> kLoad2LabelSI = {"  M, kN-m ", "  S, rad  ", " R, kN-m/r", "  M, kN-m ",
                                                           "  S, rad  "};

constexpr std::string_view kDefinitionsUSCS[] = {
    "Load Type 1: Load 1 = Shear, V, lbs, and Load 2 = Moment, M, in-lbs",
    "Load Type 2: Load 1 = Shear, V, lbs, and Load 2 = Slope, S, radians",
    "Load Type 3: Load 1 = Shear, V, lbs, and Load 2 = Rot. Stiffness, R, in-lbs/rad.",
    "Load Type 4: Load 1 = Top Deflection, y, inches, and Load 2 = Moment, M, in-lbs",
    "Load Type 5: Load 1 = Top Deflection, y, inches, and Load 2 = Slope, S, radians",
};
constexpr std::string_view kDefinitionsSI[] = {
    "Load Type 1: Load 1 = Shear, V, kN, and Load 2 = Moment, M, kN-m ",
    "Load Type 2: Load 1 = Shear, V, kN, and Load 2 = Slope, S, radians",
    "Load Type 3: Load 1 = Shear, V, kN, and Load 2 = Rot. Stiffness, R, kN-m/rad.",
    "Load Type 4: Load 1 = Top Deflection, y, m, and Load 2 = Moment, M, kN-m",
    "Load Type 5: Load 1 = Top Deflection, y, m, and Load 2 = Slope, S, radians",
};

// The fixed heading lines of the LRFD summary (the unit line is the fourth).
constexpr std::string_view kLrfdNarrowHead[] = {
    "                         Maximum        Maximum                 ",
    "Load     Pile-head       Moment          Shear        Pile-Head ",
    "Case    Deflection       in Pile        in Pile       Rotation  ",
};
constexpr std::string_view kLrfdNarrowUnitsUSCS = " No.      inches         in-lbs           lbs          radians  ";
constexpr std::string_view kLrfdNarrowUnitsSI = " No.      meters          kN-m            kN           radians  ";
constexpr std::string_view kLrfdNarrowRule = "----   ------------   ------------   ------------   ------------";
constexpr std::string_view kLrfdWideHeadUSCS[] = {
    "                                                                          Maximum        Maximum                    ",
    "Load     Pile-head       Pile-head        Axial        Pile-head          Moment          Shear          Pile-Head  ",
    "Case       Shear           Moment        Loading       Deflection         in Pile        in Pile         Rotation   ",
    " No.        lbs            in-lbs          lbs           inches            in-lbs          lbs            radians   ",
};
constexpr std::string_view kLrfdWideHeadSI[] = {
    "                                                                          Maximum        Maximum                    ",
    "Load     Pile-head       Pile-head        Axial         Pile-head         Moment          Shear          Pile-Head  ",
    "Case       Shear           Moment        Loading        Deflection        in Pile        in Pile         Rotation   ",
    " No.        kN              kN-m           kN             meters           kN-m            kN             radians   ",
};
constexpr std::string_view kLrfdWideRule =
    "----  --------------  --------------  --------------  --------------  --------------  --------------  --------------";

// Clamped so that a negative count gives no rows and no more rows are written than the summary
// holds.
int32_t Number_of_Cases() { return std::clamp<int32_t>(g_LoadCases.i_Number_of_Load_Cases, 0, kCaseSummaryRows); }

TableLayout Summary_Layout() {
  // The narrow report uses fields of 12 characters, read back as table.width in the rows, against
  // 10 in the wide one.
  const bool narrow = g_Options.b_PrintNarrowReport;
  return {kSummaryColumns,
          narrow ? std::span<const int32_t>(kNarrowSummarySlots) : std::span<const int32_t>(kWideSummarySlots),
          narrow ? 12 : 10, narrow ? 3 : 1, TableGap::BeforeColumn};
}

// The load-condition label of the case's load type in the run's unit system.
std::string_view Load_Label(int32_t type, const std::array<std::string_view, 5>& us,
                            const std::array<std::string_view, 5>& si) {
  // A type outside 1..5, or a run of neither unit system, gets 10 blanks, the width of a label.
  if (type < 1 || type > 5) return "          ";
  if (US_Customary_Run()) return us[static_cast<std::size_t>(type - 1)];
  if (SI_Run()) return si[static_cast<std::size_t>(type - 1)];
  return "          ";
}

void Write_Conventional_Row(const TableLayout& table, int32_t c) {
  const CaseSummary& cs = g_CaseSummary;
  const LoadCase& l = g_LoadCases;
  const int32_t type = l.i_Load_Type(c);
  Write_Table_Row(table, [&](int32_t id) {
    switch (id) {
      case 1:
        Write(report(), Advance::No).i(c, 3).x(1);
        return;
      case 2:
        // Only the first 5 characters are printed: "V, lb     " prints as "V, lb".
        Write(report(), Advance::No).a(Load_Label(type, kLoad1LabelUSCS, kLoad1LabelSI).substr(0, 5));
        return;
      case 4:
        Write(report(), Advance::No).a(Load_Label(type, kLoad2LabelUSCS, kLoad2LabelSI));
        return;
      case 11:
        Write(report(), Advance::No).i(type, 3).x(1);
        return;
      default:
        break;
    }
    // Indexed by column id; entries 0, 1, 2 and 4 are placeholders, since ids 1, 2 and 4 are
    // written as text above.
    const double values[] = {0,
                             0,
                             0,
                             l.rd_Load_Condition_1(c),
                             0,
                             l.rd_Load_Condition_2(c),
                             l.rd_Axial_Thrust_Force(c),
                             cs.rd_Case_Head_Deflection(c),
                             cs.rd_Case_Max_Moment(c),
                             cs.rd_Case_Max_Shear(c),
                             cs.rd_Case_Head_Rotation(c)};
    Write_Real_Value(values[id], table.width);
  });
}

// The LRFD summary rows: the case number, then each value after 2 blanks in the
// columns of the wide (14) or the narrow (13) report.
void Write_LRFD_Row(int32_t c) {
  const CaseSummary& cs = g_CaseSummary;
  const LrfdFactoredLoads& f = g_LrfdFactoredLoads;
  const bool narrow = g_Options.b_PrintNarrowReport;
  // Factored loads exist only for combinations up to kMaxLrfdCombinations; rows beyond show 0 for
  // them.
  const bool combination = c <= kMaxLrfdCombinations;
  const double wide[] = {combination ? f.rd_LRFD_Factored_Shear(c) : 0.0,
                         combination ? f.rd_LRFD_Factored_Moment(c) : 0.0,
                         combination ? f.rd_LRFD_Factored_Axial(c) : 0.0,
                         cs.rd_Case_Head_Deflection(c),
                         cs.rd_Case_Max_Moment(c),
                         cs.rd_Case_Max_Shear(c),
                         cs.rd_Case_Head_Rotation(c)};
  // The narrow report drops the three factored loads and keeps the four responses. A row is the
  // case's 4 characters, then 2 blanks and a 13- or 14-wide field per value: 4 + 4 × 15 = 64
  // narrow and 4 + 7 × 16 = 116 wide, the lengths of the rule lines.
  const std::span<const double> values = narrow ? std::span<const double>(wide).subspan(3) : std::span<const double>(wide);
  Write(report(), Advance::No).i(c, 3).x(1);
  for (const double v : values) {
    Write_Blanks(2);
    Write_Real_Value(v, narrow ? 13 : 14);
  }
  End_Report_Line();
}

void Write_Headings() {
  const bool lrfd = g_Options.b_UseLRFD;
  const bool us = US_Customary_Run();
  const bool si = SI_Run();
  Write_Section_Heading(lrfd ? "Summary of Pile Responses for LRFD Analyses"
                             : "Summary of Pile-head Responses for Conventional Analyses");
  if (!lrfd) {
    Write(report()).a("Definitions of Pile-head Loading Conditions:").nl();
    // The definitions appear only in a US or SI run; the table heading follows in any run.
    if (us || si) {
      for (std::string_view line : us ? std::span<const std::string_view>(kDefinitionsUSCS)
                                      : std::span<const std::string_view>(kDefinitionsSI))
        Write_Text_Line(line);
      Write(report()).nl();
    }
    Write_Table_Heading(Summary_Layout(), 2);
    return;
  }
  // LRFD headings are fixed lines that match the directly written rows rather than the column
  // table.
  if (g_Options.b_PrintNarrowReport) {
    for (std::string_view line : kLrfdNarrowHead) Write_Text_Line(line);
    Write_Text_Line(us ? kLrfdNarrowUnitsUSCS : kLrfdNarrowUnitsSI);
    Write_Text_Line(kLrfdNarrowRule);
  } else {
    for (std::string_view line : us ? std::span<const std::string_view>(kLrfdWideHeadUSCS)
                                    : std::span<const std::string_view>(kLrfdWideHeadSI))
      Write_Text_Line(line);
    Write_Text_Line(kLrfdWideRule);
  }
}

// A number written into a 15-column fixed field with d decimals, without its blanks.
std::string Maximum_Text(double v, int d) { return Stripped_Fixed_Text(v, 15, d, report().decimal_mark()); }

void Write_Maxima_Lines() {
  const CaseSummary& cs = g_CaseSummary;
  const bool us = US_Customary_Run();
  // The deflection line, opened by two blank lines, appears only in US or SI runs. The rotation
  // line is always written, in radians to 10 decimals and in degrees to 6.
  if (us || SI_Run())
    Write(report())
        .nl(2)
        .a("Maximum pile-head deflection = ")
        .a(Maximum_Text(cs.rd_Max_Head_Deflection_All, 10))
        .a(us ? " inches" : " meters");
  const double rotation = cs.rd_Max_Head_Rotation_All;
  Write(report())
      .a("Maximum pile-head rotation   = ")
      .a(Maximum_Text(rotation, 10))
      .a(" radians = ")
      .a(Maximum_Text(Degrees(rotation), 6))
      .a(" deg. ");
}

// The LRFD performance page: the column lists of the wide or narrow report, the
// table (twice in a narrow report when section 1 has a shear capacity), the critical case.
void Write_LRFD_Performance_Page() {
  LrfdPerformanceTable& t = g_LrfdPerformance;
  const bool shear = Shear_Capacity_Given(1);
  Write_Section_Heading("LRFD Performance by Load Case Combination");
  t.i_LRFD_Table_Width = 12;
  // Every slot starts as the empty column, so slots not named below stay blank.
  t.i_LRFD_Table_Column.fill(kLrfdEmptyColumn);
  const auto set_slots = [&](int32_t first, std::initializer_list<int32_t> ids) {
    int32_t slot = first;
    for (const int32_t id : ids) t.i_LRFD_Table_Column(slot++) = id;
  };
  if (!g_Options.b_PrintNarrowReport) {
    t.i_LRFD_Table_Gap = 1;
    set_slots(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    // With a shear capacity, slots 8 onward become shear factor, shear capacity, developed shear,
    // shear fraction and shear pass, then deflection, rotation and name, which moves the name to
    // slot 15.
    if (shear) set_slots(8, {12, 13, 8, 14, 15, 9, 10, 11});
    Write_LRFD_Performance_Table();
    // Failed() ends the page after an error in the table, such as a thrust index outside the
    // moment-curvature table; the critical case is then not written.
    if (Failed()) return;
  } else {
    t.i_LRFD_Table_Gap = 4;
    // The first narrow table leaves out the moment fraction and the shear, deflection, rotation
    // and name columns.
    set_slots(1, {1, 2, 3, 4, 5, 7});
    Write_LRFD_Performance_Table();
    if (Failed()) return;
    // A line end separates the two narrow tables.
    End_Report_Line();
    if (shear) {
      // The second narrow table keeps case and section in slots 1 and 2, and puts shear factor,
      // shear capacity, developed shear and shear pass over slots 3 to 6.
      set_slots(3, {12, 13, 8, 15});
      Write_LRFD_Performance_Table();
      if (Failed()) return;
    }
  }
  Write_LRFD_Critical_Case();
}

}  // namespace

void Write_Pile_Head_Response_Summary() {
  CaseSummary& cs = g_CaseSummary;
  const bool lrfd = g_Options.b_UseLRFD;
  const int32_t n = Number_of_Cases();
  // The maxima over all cases restart at 0 each time the summary is written.
  cs.rd_Max_Head_Deflection_All = 0;
  cs.rd_Max_Head_Rotation_All = 0;
  Write_Headings();
  const TableLayout table = Summary_Layout();
  for (int32_t c = 1; c <= n; ++c) {
    // Set before each row: an LRFD combination is always a shear-and-moment case, and a
    // conventional case takes its own load type.
    g_SolutionStep.i_Head_BC_Type = lrfd ? kShearAndMoment : g_LoadCases.i_Load_Type(c);
    if (lrfd)
      Write_LRFD_Row(c);
    else
      Write_Conventional_Row(table, c);
    Raise_Signed_Maximum(cs.rd_Case_Head_Deflection(c), cs.rd_Max_Head_Deflection_All);
    Raise_Signed_Maximum(cs.rd_Case_Head_Rotation(c), cs.rd_Max_Head_Rotation_All);
  }
  const bool us = US_Customary_Run();
  // A second pass writes one plot record per case, after the whole table.
  for (int32_t c = 1; c <= n; ++c)
    PlotRecord()
        .es(cs.rd_Case_Head_Shear(c))
        .es(cs.rd_Case_Head_Deflection(c))
        .es(cs.rd_Case_Max_Moment(c))
        .es(cs.rd_Case_Max_Shear(c))
        .es(cs.rd_Case_Head_Rotation(c))
        .label(us ? "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)"
                  : "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)");
  Write_Maxima_Lines();
  if (lrfd) Write_LRFD_Performance_Page();
}

}  // namespace tarno
