/*
 * Reports one load case's computed response and records it for later steps.
 * Write_Load_Case_Results walks the nodes from head to tip. Compute_Node_Response fills the shared
 * node response for node i, and Update_Node_Maxima_And_Soil_Reaction raises the maxima and sets
 * the node's soil reaction. The equilibrium check, the kept profile, the plot record and the table
 * row then read that same state before the next node overwrites it. Maxima are reset before the
 * loop and the case summary is filled after it. A stiffness run writes no heading, conditions or
 * plot lines, and adds the stiffness matrix after its last case.
 */
#include "report/load_case_results.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "analysis/node_response.h"
#include "core/errors.h"
#include "core/fortran_format.h"
#include "core/plot_record.h"
#include "core/report_primitives.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "core/value_lines.h"
#include "model/analysis_options.h"
#include "model/case_results.h"
#include "model/load_case.h"
#include "model/lrfd.h"
#include "model/lrfd_factored_loads.h"
#include "model/output_verification.h"
#include "model/pile_node.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "model/soil_side.h"
#include "model/solution_step.h"
#include "model/stiffness_matrix.h"
#include "pile/distributed_loads.h"
#include "report/column_table.h"
#include "report/output_verification.h"
#include "report/result_values.h"
#include "report/soil_report_lines.h"
#include "report/stiffness_matrix_chapter.h"

namespace tarno {
namespace {

// Case numbers are 1-based; these bound the case summary and LRFD combination rows.
bool CaseSummary_Row(int32_t c) { return c >= 1 && c <= kCaseSummaryRows; }
bool Combination_Row(int32_t c) { return c >= 1 && c <= kMaxLrfdCombinations; }

// Deflections, moments, shears and soil reactions below this magnitude are printed and
// plotted as 0; the kept profiles hold them unchanged.
constexpr double kPrintedZero = 1e-20;

// Example: 3e-21 prints as 0, while -2e-20 is kept.
double Printed(double v) { return std::fabs(v) < kPrintedZero ? 0.0 : v; }

// ---- Pile-head conditions ----

struct ConditionField {
  bool exponent;  // E12.d instead of F12.d
  int decimals;
  std::string_view unit;
};

struct ConditionLine {
  std::string_view label;
  ConditionField us, si;
};

struct ConditionBlock {
  std::string_view title;
  bool empty_line_after_title;
  std::array<ConditionLine, 3> lines;
};

constexpr ConditionField kRadians = {true, 3, "radians"};

// By load type 1..5; the values are condition 1, condition 2 and the axial thrust.
constexpr std::array<ConditionBlock, 5> kConditionBlocks = {{
    {"Pile-head conditions are Shear and Moment (Loading Type 1)",
     true,
     {{{"Shear force at pile head", {false, 1, "lbs"}, {false, 3, "kN"}},
       {"Applied moment at pile head", {false, 1, "in-lbs"}, {false, 3, "kN-m"}},
       {"Axial thrust load on pile head", {false, 1, "lbs"}, {false, 3, "kN"}}}}},
    {"Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)",
     true,
     {{{"Shear force at pile head", {false, 1, "lbs"}, {false, 1, "kN"}},
       {"Rotation of pile head", kRadians, kRadians},
       {"Axial load at pile head", {false, 1, "lbs"}, {false, 1, "kN"}}}}},
    {"Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)",
     false,
     {{{"Shear force at pile head", {false, 1, "lb"}, {false, 3, "kN"}},
       {"Rotational stiffness", {false, 1, "in-lb/rad"}, {false, 3, "kN-m/rad"}},
       {"Axial load at pile head", {false, 1, "lbs"}, {false, 3, "kN"}}}}},
    {"Pile-head conditions are Displacement and Moment (Loading Type 4)",
     false,
     {{{"Displacement of pile head", {false, 6, "inches"}, {false, 6, "meters"}},
       {"Moment at pile head", {false, 1, "in-lbs"}, {false, 3, "kN-m"}},
       {"Axial load at pile head", {false, 1, "lbs"}, {false, 3, "kN"}}}}},
    {"Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)",
     false,
     {{{"Displacement of pile head", {false, 6, "inches"}, {false, 6, "meters"}},
       {"Rotation of pile head", kRadians, kRadians},
       {"Axial load on pile head", {false, 1, "lbs"}, {false, 3, "kN"}}}}},
}};

// Slopes below this magnitude mark a fixed head.
constexpr double kFixedHeadSlope = 1e-10;

// The pile-head conditions of case c. An LRFD combination is solved as load type 1 with
// its factored shear, moment and thrust, and is shown so.
void Write_Head_Conditions(int32_t c) {
  // With neither unit system set, nothing is written.
  const bool us = US_Customary_Run();
  if (!us && !SI_Run()) return;
  int32_t type = g_LoadCases.i_Load_Type(c);
  std::array<double, 3> values = {g_LoadCases.rd_Load_Condition_1(c), g_LoadCases.rd_Load_Condition_2(c),
                                  g_LoadCases.rd_Axial_Thrust_Force(c)};
  // Under LRFD the factored shear, moment and thrust replace the case's own values and the type
  // becomes shear and moment. A case without a combination row writes nothing.
  if (g_Options.b_UseLRFD) {
    if (!Combination_Row(c)) return;
    const LrfdFactoredLoads& f = g_LrfdFactoredLoads;
    type = kShearAndMoment;
    values = {f.rd_LRFD_Factored_Shear(c), f.rd_LRFD_Factored_Moment(c), f.rd_LRFD_Factored_Axial(c)};
  }
  // Types outside 1..5 have no block and write nothing.
  if (type < 1 || type > 5) return;
  const ConditionBlock& block = kConditionBlocks[static_cast<std::size_t>(type - 1)];
  Write(report()).a(block.title);
  if (block.empty_line_after_title) End_Report_Line();
  for (std::size_t k = 0; k < block.lines.size(); ++k) {
    const ConditionLine& line = block.lines[k];
    // values[k] pairs with lines[k]; the unit system selects the field format and the unit text.
    const ConditionField& f = us ? line.us : line.si;
    Write_Value_Label(line.label);
    Write w(report());
    if (f.exponent)
      w.e(values[k], 12, f.decimals);
    else
      w.f(values[k], 12, f.decimals);
    w.x(1).a(f.unit);
  }
  End_Report_Line();
  // For shear and slope loading, condition 2 is the head slope; a magnitude below 1e-10, such as
  // 5e-11, selects the fixed-head note.
  if (type == kShearAndSlope)
    Write(report())
        .a(std::fabs(values[1]) < kFixedHeadSlope
               ? "(Zero slope for this load indicates fixed-head conditions)"
               : "(Non-zero slope for this load does indicates rotated pile-head condition)")
        .nl();
}

void Write_Case_Heading(int32_t c) {
  const std::string rule(80, '-');
  const bool lrfd = g_Options.b_UseLRFD;
  {
    Write w(report());
    w.nl(2).a(rule).nl().x(17).a("Computed Values of Pile Loading and Deflection").nl();
    if (lrfd)
      w.x(17).a("for Lateral Loading for LRFD Load Case Number ").i(c);
    else
      w.x(19).a("for Lateral Loading for Load Case Number ").i(c);
    w.nl().a(rule).nl();
  }
  // The combination name follows only for an LRFD case that has a combination row.
  if (lrfd && Combination_Row(c))
    Write(report()).nl().a("Load Case No. ").i(c).a(":  ").a(g_LrfdCombinations.s_LRFD_Combination_Name(c).view()).nl(2);
}

// ---- Node table ----

// Column ids: 1 depth, 2 deflection, 3 moment, 4 shear, 5 slope, 6 total stress,
// 7 bending stiffness, 8 soil reaction, 9 soil spring, 10 distributed load.
constexpr std::array<TableColumn, 10> kNodeColumns = {{
    {{"   Depth  ", "     X    "}, "   feet   ", "  meters  "},
    {{" Deflect. ", "     y    "}, "  inches  ", "  meters  "},
    {{"  Bending ", "  Moment  "}, "  in-lbs  ", "   kN-m   "},
    {{"   Shear  ", "   Force  "}, "    lbs   ", "    kN    "},
    {{"   Slope  ", "     S    "}, "  radians ", "  radians "},
    {{"   Total  ", "  Stress  "}, "   psi*   ", "   kPa*   "},
    {{"  Bending ", " Stiffness"}, "  in-lb^2 ", "  kN-m^2  "},
    {{" Soil Res.", "     p    "}, "  lb/inch ", "   kN/m   "},
    {{" Soil Spr.", "   Es*h   "}, "  lb/inch ", "   kN/m   "},
    {{" Distrib. ", " Lat. Load"}, "  lb/inch ", "   kN/m   "},
}};

// Slot lists of the wide and the narrow report (id 11: an empty slot).
constexpr std::array<int32_t, 10> kWideNodeSlots = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
// The narrow table shows depth, deflection, moment, shear, soil reaction and bending stiffness,
// followed by four empty slots.
constexpr std::array<int32_t, 10> kNarrowNodeSlots = {1, 2, 3, 4, 8, 7, 11, 11, 11, 11};

TableLayout Node_Table_Layout() {
  const bool narrow = g_Options.b_PrintNarrowReport;
  return {kNodeColumns, narrow ? std::span<const int32_t>(kNarrowNodeSlots) : std::span<const int32_t>(kWideNodeSlots),
          narrow ? 11 : 10, narrow ? 2 : 1, TableGap::AfterColumn};
}

void Write_Node_Row(const TableLayout& table, int32_t i) {
  const PileNodeTable& nodes = g_Nodes;
  const NodeResponse& r = g_NodeResponse;
  const int32_t n = nodes.i_Number_of_Nodes;
  const double h = nodes.rd_Increment_Length;
  // The values of columns 1 to 10.
  const double values[] = {nodes.rd_Node_Depth(i) / (US_Customary_Run() ? 12.0 : 1.0),
                           Printed(nodes.rd_Node_Deflection(i)),
                           Printed(r.rd_Moment_at_Node),
                           Printed(r.rd_Shear_at_Node),
                           r.rd_Slope_at_Node,
                           r.rd_Total_Stress_at_Node,
                           nodes.rd_Node_EI(i),
                           Printed(nodes.rd_Node_Soil_Reaction(i)),
                           nodes.rd_Node_Es(i) * (i == 1 || i == n ? h / 2 : h),
                           nodes.rd_Node_Load_Term(i)};
  // Column ids are 1-based, so id k prints values[k - 1].
  Write_Table_Row(table, [&](int32_t id) { Write_Real_Value(values[id - 1], table.width); });
}

// ---- Per-case state ----

// Node profiles and section maxima are kept for the ordinary load cases only: the
// stiffness steps come after the summaries that read them.
bool Keeps_Case_Tables(int32_t c) { return !b_Kmatrix_Run && c >= 1 && c <= kMaxLoadCases; }

// The running maxima of the case start at 0 at the pile head; the section maxima of the
// case start at 0 at each section's top node, so that a section without any moment or
// shear still names one of its own nodes.
void Reset_Case_Maxima(int32_t c) {
  NodeResponse& r = g_NodeResponse;
  r.rd_Max_Moment = 0;
  r.rd_Max_Total_Stress = 0;
  r.rd_Max_Shear = 0;
  r.rd_Depth_of_Max_Moment = 0;
  r.rd_Depth_of_Max_Shear = 0;
  OutputVerification& v = g_Verify;
  v.rd_Max_Force_Imbalance = 0;
  v.rd_Max_Moment_Imbalance = 0;
  v.i_Node_Max_Force_Imbalance = 0;
  v.i_Node_Max_Moment_Imbalance = 0;
  // The head maxima and the equilibrium maxima are reset for every case; the per-section tables
  // only for cases that keep them.
  if (!Keeps_Case_Tables(c)) return;
  CaseResults& cr = g_CaseResults;
  cr.Note_Kept(0, c);
  for (int32_t s = 1; s <= kMaxSections; ++s) {
    cr.rd_Case_Section_Max_Moment(s, c) = 0;
    cr.rd_Case_Section_Max_Shear(s, c) = 0;
    cr.i_Case_Section_Max_Moment_Node(s, c) = g_Nodes.i_TopNodeOfSection(s);
    cr.i_Case_Section_Max_Shear_Node(s, c) = g_Nodes.i_TopNodeOfSection(s);
  }
}

// Soil movement acts on case c through the common profile, or through the case's own
// profile when it has one.
bool Soil_Movement_Acts(int32_t c) {
  const AnalysisOptions& o = g_Options;
  if (o.b_UseSoilMovement_One) return true;
  return o.b_UseSoilMovement_All && Keeps_Case_Tables(c) && g_SoilMovements.i_SoilMove_NumPoints(c) > 1;
}

void Keep_Node_Profile(int32_t i, int32_t c) {
  // Nodes past kCaseNodes are not kept, so a longer pile keeps only its upper nodes.
  if (!Keeps_Case_Tables(c) || i > kCaseNodes) return;
  const PileNodeTable& nodes = g_Nodes;
  CaseResults& cr = g_CaseResults;
  cr.Note_Kept(i, c);
  cr.rd_Case_Node_Deflection(i, c) = nodes.rd_Node_Deflection(i);
  cr.rd_Case_Node_Moment(i, c) = g_NodeResponse.rd_Moment_at_Node;
  cr.rd_Case_Node_Shear(i, c) = g_NodeResponse.rd_Shear_at_Node;
  cr.rd_Case_Node_Soil_Reaction(i, c) = nodes.rd_Node_Soil_Reaction(i);
  cr.rd_Case_Node_EI(i, c) = nodes.rd_Node_EI(i);
}

void Write_Line_10(int32_t i) {
  const PileNodeTable& nodes = g_Nodes;
  const NodeResponse& r = g_NodeResponse;
  // The plot record keeps depth in the model unit, inches or meters, unlike the report table,
  // which prints feet in US runs; tiny values are zeroed as in the table.
  PlotRecord()
      .es(nodes.rd_Node_Depth(i))
      .es(Printed(nodes.rd_Node_Deflection(i)))
      .es(Printed(r.rd_Moment_at_Node))
      .es(Printed(r.rd_Shear_at_Node))
      .es(Printed(nodes.rd_Node_Soil_Reaction(i)))
      .es(nodes.rd_Node_EI(i))
      .label("Line 10(")
      .i(i, 3)
      .a(US_Customary_Run() ? ") : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)"
                            : ") : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)");
}

void Write_Table_Notes() {
  bool nonlinear = false;
  // Sections are scanned up to the smaller of the pile's section count and kMaxPileSections; any
  // section that is not elastic selects the nonlinear note.
  for (int32_t s = 1; s <= g_Pile.i_Number_of_Sections && s <= kMaxPileSections; ++s)
    if (g_Sections(s).i_Section_Type != kElastic) nonlinear = true;
  if (nonlinear)
    Write(report())
        .nl()
        .a("* This analysis computed pile response using nonlinear moment-curvature rela-  ")
        .nl()
        .a("  tionships. Values of total stress due to combined axial and bending stresses ")
        .nl()
        .a("  are computed only for elastic sections only and do not equal the actual      ")
        .nl()
        .a("  stresses in concrete and steel. Stresses in concrete and steel may be inter- ")
        .nl()
        .a("  polated from the output for nonlinear bending properties relative to the     ")
        .nl()
        .a("  magnitude of bending moment developed in the pile.")
        .nl();
  else
    Write(report()).nl().a("* The above values of total stress are combined axial and bending stresses. ").nl();
}

// Sign changes of the deflection between consecutive nodes, the last pair with the node
// below the tip; a deflection of exactly 0 breaks both of its pairs.
int32_t Zero_Deflection_Points(int32_t n) {
  const NodeArray& y = g_Nodes.rd_Node_Deflection;
  int32_t count = 0;
  // The last pair is (n, n + 1), so node n + 1 below the tip is read. Example: deflections 0.1,
  // -0.2, 0, 0.3 count 1, because the zero breaks both of the last two pairs.
  for (int32_t i = 1; i <= n; ++i)
    if ((y(i) > 0 && y(i + 1) < 0) || (y(i) < 0 && y(i + 1) > 0)) ++count;
  return count;
}

void Write_Output_Summary(int32_t c, int32_t iterations, int32_t zero_points) {
  const bool us = US_Customary_Run();
  const bool si = SI_Run();
  const NodeResponse& r = g_NodeResponse;
  Write(report()).nl().a("Output Summary for Load Case No. ").i(c).a(":").nl();
  const auto real_line = [](std::string_view label, double v, std::string_view unit) {
    Write(report(), Advance::No).a(label);
    Write_Real_Value(v, 14);
    Write(report()).a(unit);
  };
  const auto integer_line = [](std::string_view label, int32_t v) {
    Write(report(), Advance::No).a(label);
    int32_t w = 14;
    Write_Integer_Value(v, w);
    End_Report_Line();
  };
  // The value lines are written only in a US or SI run; the two counts are written in every run.
  if (us || si) {
    const double depth_unit = us ? 12.0 : 1.0;
    real_line("Pile-head deflection             = ", g_Nodes.rd_Node_Deflection(1), us ? " inches" : " meters");
    real_line("Computed slope at pile head      = ", r.rd_Head_Slope_Result, " radians");
    real_line("Maximum bending moment           = ", r.rd_Max_Moment, us ? " inch-lbs" : " kN-m");
    real_line("Maximum shear force              = ", r.rd_Max_Shear, us ? " lbs" : " kN");
    real_line("Depth of maximum bending moment  = ", r.rd_Depth_of_Max_Moment / depth_unit,
              us ? " feet below pile head" : " meters below pile head");
    real_line("Depth of maximum shear force     = ", r.rd_Depth_of_Max_Shear / depth_unit,
              us ? " feet below pile head" : " meters below pile head");
  }
  integer_line("Number of iterations             = ", iterations);
  integer_line("Number of zero deflection points = ", zero_points);
  End_Report_Line();
}

}  // namespace

void Update_Node_Maxima_And_Soil_Reaction(int32_t i, int32_t c) {
  PileNodeTable& nodes = g_Nodes;
  NodeResponse& r = g_NodeResponse;
  const double m = r.rd_Moment_at_Node;
  const double v = r.rd_Shear_at_Node;
  const double x = nodes.rd_Node_Depth(i);
  // Each depth is updated whenever Raise_Signed_Maximum returns true, so it ends as the depth of
  // the node that made the last raise.
  if (Raise_Signed_Maximum(m, r.rd_Max_Moment)) r.rd_Depth_of_Max_Moment = x;
  if (Raise_Signed_Maximum(v, r.rd_Max_Shear)) r.rd_Depth_of_Max_Shear = x;
  const int32_t s = nodes.i_SectionOfNode(i);
  // Section maxima are kept only for cases that keep tables and for node sections in
  // 1..kMaxSections; the stored node is the one that made the last raise.
  if (Keeps_Case_Tables(c) && s >= 1 && s <= kMaxSections) {
    CaseResults& cr = g_CaseResults;
    if (Raise_Signed_Maximum(m, cr.rd_Case_Section_Max_Moment(s, c))) cr.i_Case_Section_Max_Moment_Node(s, c) = i;
    if (Raise_Signed_Maximum(v, cr.rd_Case_Section_Max_Shear(s, c))) cr.i_Case_Section_Max_Shear_Node(s, c) = i;
  }
  const double y = nodes.rd_Node_Deflection(i);
  const double es = nodes.rd_Node_Es(i);
  // The soil reaction opposes deflection: Es 100 and y 0.02 give p = -2. With soil movement, the
  // deflection relative to the soil movement at the node is used instead, and the distributed load
  // at depth x is subtracted.
  double p = -(es * y);
  if (Soil_Movement_Acts(c))
    p = -((y - nodes.rd_SoilMove_AtNode(i)) * es) - fn_Distributed_Load_at_Depth_X(x, i_DistLoad_Profile);
  // Es times a zero deflection is NaN when Es is infinite or NaN; such a node with y = 0 gets p =
  // 0 instead.
  if (std::isnan(p) && y == 0) p = 0;
  nodes.rd_Node_Soil_Reaction(i) = p;
}

void Write_Load_Case_Results(int32_t c, int32_t iterations) {
  // A case without a summary row raises runtime error 8 and writes nothing, before any shared
  // state is changed.
  if (!CaseSummary_Row(c)) {
    Runtime_Error(8, "The results of load case " + field::I(c, 0) + " have no row in the case summary.",
                  "Please report this internal error of the per-case results.");
    return;
  }
  const AnalysisOptions& o = g_Options;
  const bool stiffness = b_Kmatrix_Run;
  const bool summary_only = o.b_PrintSummaryOnly;
  const bool full = fn_Nonlinear_Bending();
  PileNodeTable& nodes = g_Nodes;
  // The node count is clamped to 0..kMaxNodes, so the loop stays within the node arrays; a
  // negative count gives an empty loop.
  const int32_t n = std::clamp<int32_t>(nodes.i_Number_of_Nodes, 0, kMaxNodes);
  const NodeResponse& r = g_NodeResponse;
  CaseSummary& cs = g_CaseSummary;

  if (!stiffness && !summary_only) Write_Case_Heading(c);
  if (c == 1 && !stiffness)
    PlotRecord()
        .i5(g_LoadCases.i_Number_of_Load_Cases)
        .i5(n)
        .i5(o.IUNITS)
        .label("Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI");
  if (!stiffness && !summary_only) Write_Head_Conditions(c);
  // The reset has to come before the loop, because Update_Node_Maxima_And_Soil_Reaction only
  // raises the maxima.
  Reset_Case_Maxima(c);

  const TableLayout table = Node_Table_Layout();
  const bool table_written = !summary_only && full;
  if (table_written) Write_Table_Heading(table, 2);
  // Table rows go to nodes 1, 1 + increment, 1 + 2 * increment and so on; an increment of 5 prints
  // nodes 1, 6 and 11.
  long long next_printed = 1;
  for (int32_t i = 1; i <= n; ++i) {
    // This call must come first: every later step for node i reads the node response it leaves.
    Compute_Node_Response(i);
    Update_Node_Maxima_And_Soil_Reaction(i, c);
    // Nodes 1 and 2 only store their moment for the equilibrium check, which runs from node 3 on
    // and once more after the loop with n + 1.
    if (i <= 2)
      g_Verify.rd_Verify_Moment_B = r.rd_Moment_at_Node;
    else
      Verify_Output_Equilibrium(i, 1);
    Keep_Node_Profile(i, c);
    // The head's shear, deflection, slope and moment are taken at node 1 for the case summary and
    // the stiffness results.
    if (i == 1) {
      cs.rd_Case_Head_Shear(c) = r.rd_Shear_at_Node;
      cs.rd_Case_K_Head_Deflection(c) = nodes.rd_Node_Deflection(1);
      cs.rd_Case_K_Head_Slope(c) = r.rd_Head_Slope_Result;
      cs.rd_Case_K_Head_Moment(c) = r.rd_Moment_at_Node;
      cs.rd_Case_K_Head_Shear(c) = r.rd_Shear_at_Node;
    }
    if (!stiffness) Write_Line_10(i);
    if (i == next_printed) {
      if (table_written) Write_Node_Row(table, i);
      next_printed += o.i_Printing_Increment;
    }
  }

  // The total stress notes follow the table only in the wide report.
  if (!summary_only && full && !o.b_PrintNarrowReport) Write_Table_Notes();
  Verify_Output_Equilibrium(n + 1, 1);

  cs.rd_Case_Head_Deflection(c) = nodes.rd_Node_Deflection(1);
  // The head rotation is the head slope stored at node 1.
  cs.rd_Case_Head_Rotation(c) = cs.rd_Case_K_Head_Slope(c);
  cs.rd_Case_Max_Moment(c) = r.rd_Max_Moment;
  cs.rd_Case_Depth_Max_Moment(c) = r.rd_Depth_of_Max_Moment;
  cs.rd_Case_Max_Shear(c) = r.rd_Max_Shear;
  cs.rd_Case_Depth_Max_Shear(c) = r.rd_Depth_of_Max_Shear;

  // The count is made for every case but printed only when the report is not summary-only.
  const int32_t zero_points = Zero_Deflection_Points(n);
  if (!summary_only) Write_Output_Summary(c, iterations, zero_points);
  // In a stiffness run, the pile-head stiffness matrix follows the summary of the last load case.
  if (stiffness && c == g_LoadCases.i_Number_of_Load_Cases) Write_Pile_Head_Stiffness_Matrix();
}

}  // namespace tarno
