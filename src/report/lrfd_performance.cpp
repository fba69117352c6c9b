/*
 * Checks every LRFD combination against every pile section and writes the LRFD performance table
 * and the critical-case report. Write_LRFD_Performance_Table first makes sure each combination's
 * thrust maps to a moment-curvature curve. Then, for each combination and section, it computes
 * factored capacities, developed moment and shear, and their fractions into g_LrfdPerformance, and
 * stops on a non-finite capacity. It then picks the critical pairs and writes the table row by
 * row, counting FAIL verdicts. Write_LRFD_Critical_Case reads the critical pairs and nodes left in
 * g_LrfdPerformance, so it must run after the table. Developed values come from g_CaseResults, and
 * pile-top movement comes from g_CaseSummary.
 */
#include "report/lrfd_performance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>

#include "analysis/nonlinear_ei.h"
#include "core/errors.h"
#include "core/fortran_format.h"
#include "core/report_primitives.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "input/input_errors.h"
#include "pile/pile_properties.h"
#include "model/case_results.h"
#include "model/load_case.h"
#include "model/lrfd.h"
#include "model/lrfd_factored_loads.h"
#include "model/lrfd_performance.h"
#include "model/moment_curvature_table.h"
#include "model/pile_node.h"
#include "model/pile_section.h"
#include "pile/pile_properties.h"
#include "report/column_table.h"
#include "report/result_values.h"
#include "report/soil_report_lines.h"

namespace tarno {
namespace {

// Pads the three upper heading rows of the combination-name column, whose bottom row holds the
// title.
constexpr std::string_view k44Blanks = "                                            ";

// Each column has four heading rows followed by a US customary unit line and an SI unit line.
constexpr std::array<TableColumn, 15> kLrfdColumns = {{
    {{"    ", "Load", "Case", " No."}, "    ", "    ", 4, 4},
    {{"       ", "       ", "Section", "  No.  "}, "       ", "       ", 7, 7},
    {{"", "Resistance", "  Factor  ", "for Moment"}, "", ""},
    {{" Factored ", "  Moment  ", " Capacity ", "of Section"}, "  in-lbs  ", "   kN-m   "},
    {{"  Maximum ", "  Moment  ", " Developed", "in Section"}, "  in-lbs  ", "   kN-m   "},
    {{"Fact. Mom.", " Fraction ", " Developed", "in Section"}, "", ""},
    {{" Pass/Fail", " for LRFD ", "  Moment  ", "of Section"}, "", ""},
    {{"  Maximum ", "   Shear  ", " Developed", "in Section"}, "    lbs   ", "    kN    "},
    {{"", " Pile-top ", "Deflection", " Developed"}, "  inches  ", "  meters  "},
    {{"", " Pile-top ", " Rotation ", " Developed"}, "  Radians ", "  Radians "},
    {{k44Blanks, k44Blanks, k44Blanks, "        Name of Load Case Combination        "}, k44Blanks, k44Blanks, -1, 45},
    {{"", "Resistance", "  Factor  ", " for Shear"}, "", ""},
    {{" Factored ", "   Shear  ", " Capacity ", "of Section"}, "    lbs   ", "    kN    "},
    {{"Fac. Shear", " Fraction ", " Developed", "in Section"}, "", ""},
    {{" Pass/Fail", " for LRFD ", "   Shear  ", "in Section"}, "", ""},
}};

constexpr std::string_view kPass = "   Pass   ";
constexpr std::string_view kFail = "   FAIL   ";
constexpr std::string_view kNotApplicable = "    N/A   ";
constexpr std::string_view kInfinite = " Infinite ";

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Both counts are clamped to their table sizes, so a bad count cannot index past the stored
// results.
int32_t Number_of_Combinations() { return std::clamp<int32_t>(g_LoadCases.i_Number_of_Load_Cases, 0, kMaxLoadCases); }
int32_t Number_of_Sections() { return std::clamp<int32_t>(g_Pile.i_Number_of_Sections, 0, kMaxSections); }

bool Is_Elastic(int32_t s) { return g_Sections(s).i_Section_Type == kElastic; }
bool Is_Tapered_Elastic_Plastic(int32_t s) {
  return g_Sections(s).i_Section_Type == kElasticPlastic && g_Sections(s).b_Section_Tapered;
}
// The shear of section s is checked.
bool Shear_Checked(int32_t s) { return !Is_Elastic(s) && Shear_Capacity_Given(s); }

// |developed / capacity|; a capacity of 0 (or a quotient too large to hold) makes any
// demand other than 0 infinite.
double Capacity_Fraction(double developed, double capacity) {
  // Example: a developed value of -300 against a capacity of 600 gives 0.5, and 50 against 0 gives
  // infinity.
  double q = 0;
  if (Magnitude_Of_Quotient(developed, capacity, q)) return q;
  // A zero demand on a zero capacity counts as 0, so an unloaded section with no capacity still
  // passes.
  return developed == 0 ? 0.0 : kInfinity;
}

// The node of a section maximum, or the section's top node when none is kept.
int32_t Section_Node(int32_t node, int32_t s) { return node >= 1 ? node : g_Nodes.i_TopNodeOfSection(s); }

// An out-of-range node, such as the 0 from Critical_Node for an empty section, reads as 0, so the
// capacity derived from it is 0.
double Node_Value(const NodeArray& values, int32_t node) { return node >= 1 && node <= kMaxNodes ? values(node) : 0.0; }

// The first node of section s with the greatest fraction of the node's factored
// capacity; 0 when the section has no node.
template <class Demand>
int32_t Critical_Node(int32_t s, const Demand& demand, const NodeArray& capacity, double factor) {
  // The section's node range is clamped to the node table before scanning.
  const int32_t top = std::max<int32_t>(g_Nodes.i_TopNodeOfSection(s), 1);
  const int32_t bottom = std::min<int32_t>(g_Nodes.i_BottomNodeOfSection(s), kMaxNodes);
  int32_t best = 0;
  double best_fraction = 0;
  for (int32_t n = top; n <= bottom; ++n) {
    const double fraction = Capacity_Fraction(demand(n), factor * capacity(n));
    // Taking the first node unconditionally gives a result even when every fraction is 0; the
    // strict comparison keeps the earliest node on ties. Example: fractions 0.4, 0.7, 0.7 pick the
    // second node.
    if (best == 0 || fraction > best_fraction) {
      best = n;
      best_fraction = fraction;
    }
  }
  return best;
}

void Check_Moment(int32_t s, int32_t c, int32_t j) {
  LrfdPerformanceTable& t = g_LrfdPerformance;
  const CaseResults& cr = g_CaseResults;
  const PileSection& sec = g_Sections(s);
  const double factor = g_LrfdCombinations.rd_LRFD_Moment_Resistance_Factor(c);
  // A section of input bending curves keeps them at thrusts of its own.
  const bool input_curves = sec.i_Section_Type == kUserBendingCurves;
  // The curve index j selects the nominal moment; sections with input bending curves look the
  // capacity up at the curve's thrust instead.
  const double nominal = factor * (input_curves ? fn_Input_Curves_Nominal_Moment(s, g_CurveThrusts.rd_Curve_Thrust(j))
                                                : g_MCTable.rd_NomMomentCap(s, j));
  double capacity = nominal;
  double developed = cr.rd_Case_Section_Max_Moment(s, c);
  // An elastic section stores a capacity and fraction of 0; the table shows these as Infinite and
  // N/A, and it never fails.
  if (Is_Elastic(s)) {
    t.rd_LRFD_Moment_Capacity(s, c) = 0;
    t.rd_LRFD_Developed_Moment(s, c) = developed;
    t.rd_LRFD_Moment_Fraction(s, c) = 0;
    return;
  }
  // In a tapered section the plastic moment varies from node to node. The node with the greatest
  // fraction is chosen, and its own moment replaces the section maximum as the developed moment.
  if (Is_Tapered_Elastic_Plastic(s)) {
    const int32_t n = Critical_Node(
        s, [&](int32_t k) { return cr.rd_Case_Node_Moment(k, c); }, g_Nodes.rd_Node_Plastic_Moment, factor);
    t.i_LRFD_Moment_Node(s, c) = n;
    capacity = factor * Node_Value(g_Nodes.rd_Node_Plastic_Moment, n);
    // Only this branch sets a moment node; every other section keeps the 0 written before the
    // loop.
    developed = n >= 1 ? cr.rd_Case_Node_Moment(n, c) : developed;
  } else if (sec.i_Section_Type == kElasticPlastic && sec.i_Elastic_Shape != kShapeHPileStrongAxis &&
             sec.i_Elastic_Shape != kShapeHPileWeakAxis && sec.i_Elastic_Shape >= 1 && sec.i_Elastic_Shape <= 6) {
    // For these elastic-plastic shapes, the capacity is the plastic moment at the node of the
    // section's maximum moment. Other section types keep the factored nominal moment from the
    // curve.
    const int32_t n = Section_Node(cr.i_Case_Section_Max_Moment_Node(s, c), s);
    capacity = factor * Node_Value(g_Nodes.rd_Node_Plastic_Moment, n);
  }
  t.rd_LRFD_Moment_Capacity(s, c) = capacity;
  t.rd_LRFD_Developed_Moment(s, c) = developed;
  t.rd_LRFD_Moment_Fraction(s, c) = Capacity_Fraction(developed, capacity);
}

void Check_Shear(int32_t s, int32_t c) {
  LrfdPerformanceTable& t = g_LrfdPerformance;
  const CaseResults& cr = g_CaseResults;
  const double factor = g_LrfdCombinations.rd_LRFD_Shear_Resistance_Factor(c);
  // The section's single shear capacity applies unless the section is tapered.
  double capacity = factor * g_Sections(s).rd_Shear_Capacity;
  double developed = cr.rd_Case_Section_Max_Shear(s, c);
  int32_t node = Section_Node(cr.i_Case_Section_Max_Shear_Node(s, c), s);
  // Sections whose shear is not checked still record the developed shear and node, because the
  // critical-case report prints them.
  if (!Shear_Checked(s)) {
    t.rd_LRFD_Shear_Capacity(s, c) = 0;
    t.rd_LRFD_Developed_Shear(s, c) = developed;
    t.rd_LRFD_Shear_Fraction(s, c) = 0;
    t.i_LRFD_Shear_Node(s, c) = node;
    return;
  }
  // Tapered sections use each node's shear capacity; the node with the greatest fraction supplies
  // both the capacity and the developed shear.
  if (Is_Tapered_Elastic_Plastic(s)) {
    node = Critical_Node(
        s, [&](int32_t k) { return cr.rd_Case_Node_Shear(k, c); }, g_Nodes.rd_Node_Shear_Capacity, factor);
    capacity = factor * Node_Value(g_Nodes.rd_Node_Shear_Capacity, node);
    developed = node >= 1 ? cr.rd_Case_Node_Shear(node, c) : developed;
  }
  t.i_LRFD_Shear_Node(s, c) = node;
  t.rd_LRFD_Shear_Capacity(s, c) = capacity;
  t.rd_LRFD_Developed_Shear(s, c) = developed;
  t.rd_LRFD_Shear_Fraction(s, c) = Capacity_Fraction(developed, capacity);
}

// A resistance factor so large that the factored capacity overflows is input error 93,
// before any row of the table is written.
bool Factored_Capacities_Finite(int32_t s, int32_t c) {
  const LrfdPerformanceTable& t = g_LrfdPerformance;
  const LrfdCombination& f = g_LrfdCombinations;
  // Checks the moment capacity first, then the shear capacity; the first non-finite one is
  // reported.
  for (const auto& [what, capacity, factor] :
       {std::tuple{"moment", t.rd_LRFD_Moment_Capacity(s, c), f.rd_LRFD_Moment_Resistance_Factor(c)},
        std::tuple{"shear", t.rd_LRFD_Shear_Capacity(s, c), f.rd_LRFD_Shear_Resistance_Factor(c)}}) {
    if (std::isfinite(capacity)) continue;
    Input_Error(93,
                "In the LRFD FACTORS AND CASES data: the " + std::string(what) + " resistance factor of load "
                "combination " + field::I(c, 0) + ",\n" + tarno::Number_Text(factor) + ", makes the factored " + what +
                    " capacity of section " + field::I(s, 0) + " too large to be represented\nas a number.",
                "Give resistance factors of the usual size, at most 1.");
    return false;
  }
  return true;
}

// The combination and section with the greatest fraction, scanned combination by
// combination: a pair replaces the current one only with a strictly greater fraction.
void Find_Critical_Cases() {
  LrfdPerformanceTable& t = g_LrfdPerformance;
  // The search starts from combination 1, section 1, and keeps that pair when no fraction exceeds
  // it. An infinite fraction beats any finite one, and on equal fractions the earliest combination
  // wins.
  t.i_LRFD_Critical_Moment_Case = t.i_LRFD_Critical_Moment_Section = 1;
  t.i_LRFD_Critical_Shear_Case = t.i_LRFD_Critical_Shear_Section = 1;
  double moment = t.rd_LRFD_Moment_Fraction(1, 1);
  double shear = t.rd_LRFD_Shear_Fraction(1, 1);
  for (int32_t c = 1; c <= Number_of_Combinations(); ++c)
    for (int32_t s = 1; s <= Number_of_Sections(); ++s) {
      if (t.rd_LRFD_Moment_Fraction(s, c) > moment) {
        moment = t.rd_LRFD_Moment_Fraction(s, c);
        t.i_LRFD_Critical_Moment_Case = c;
        t.i_LRFD_Critical_Moment_Section = s;
      }
      // Unchecked shear sections are skipped here, but the starting value is section 1's shear
      // fraction, which Check_Shear sets to 0 when its shear is unchecked.
      if (Shear_Checked(s) && t.rd_LRFD_Shear_Fraction(s, c) > shear) {
        shear = t.rd_LRFD_Shear_Fraction(s, c);
        t.i_LRFD_Critical_Shear_Case = c;
        t.i_LRFD_Critical_Shear_Section = s;
      }
    }
}

// The moment-curvature curve of combination c's factored thrust: the curve of its entry
// in the load cases' thrust list. 0 when the entry names no curve.
int32_t Combination_Curve(int32_t c) {
  // The lookup has two steps: combination to entry (set by Compute_LRFD_Factored_Loads), then
  // entry to curve. An index out of either table yields 0.
  const int32_t entry = g_LrfdFactoredLoads.i_LRFD_Thrust_Index(c);
  if (entry < 1 || entry > kMaxUniqueThrusts) return 0;
  const int32_t j = g_CurveThrusts.i_Curve_of_Load_Thrust(entry);
  return j >= 1 && j <= kMaxSectionThrusts ? j : 0;
}

// The thrust of every combination names a curve of the moment-curvature table.
bool Thrust_Indices_Valid() {
  for (int32_t c = 1; c <= Number_of_Combinations(); ++c) {
    if (Combination_Curve(c) != 0) continue;
    Runtime_Error(8,
                  "The axial thrust of LRFD load combination " + field::I(c, 0) + " (entry " +
                      field::I(g_LrfdFactoredLoads.i_LRFD_Thrust_Index(c), 0) +
                      " of the thrust list)\nhas no curve of the moment-curvature table.",
                  "Please report this internal error of the LRFD performance table.");
    return false;
  }
  return true;
}

void Write_Centred(std::string_view text) { Write_Centred_Text_10(text, g_LrfdPerformance.i_LRFD_Table_Width); }

// A fraction cell; an infinite fraction is shown as text.
void Write_Fraction(double fraction) {
  if (std::isinf(fraction))
    Write_Centred(kInfinite);
  else
    Write_Real_Value(fraction, g_LrfdPerformance.i_LRFD_Table_Width);
}

// The pass/fail cell of a fraction; a FAIL is counted and recorded.
void Write_Verdict(double fraction) {
  LrfdPerformanceTable& t = g_LrfdPerformance;
  // A fraction of exactly 1.0 fails, and so does an infinite one.
  if (fraction < 1.0) {
    Write_Centred(kPass);
    return;
  }
  Write_Centred(kFail);
  ++t.i_LRFD_Fail_Count;
  Record_Warning(-400);
}

void Write_Factor(double factor) {
  Write_Centred(field::F(factor, 7, 2, report().decimal_mark()) + "   ");
}

void Write_Cell(int32_t id, int32_t s, int32_t c) {
  const LrfdPerformanceTable& t = g_LrfdPerformance;
  const int32_t width = t.i_LRFD_Table_Width;
  const bool elastic = Is_Elastic(s);
  const bool shear = Shear_Checked(s);
  switch (id) {
    case kLrfdCaseColumn:
      // The combination number appears only on its first section's row, so each combination's
      // group of rows shows it once.
      Write(report(), Advance::No).a(s == 1 ? field::I(c, 3) + " " : "    ");
      break;
    case kLrfdSectionColumn:
      Write(report(), Advance::No).i(s, 4).x(3);
      break;
    case kLrfdMomentFactorColumn:
      Write_Factor(g_LrfdCombinations.rd_LRFD_Moment_Resistance_Factor(c));
      break;
    case kLrfdMomentCapacityColumn:
      if (elastic)
        Write_Centred(kInfinite);
      else
        Write_Real_Value(t.rd_LRFD_Moment_Capacity(s, c), width);
      break;
    case kLrfdDevelopedMomentColumn:
      Write_Real_Value(t.rd_LRFD_Developed_Moment(s, c), width);
      break;
    case kLrfdMomentFractionColumn:
      if (elastic)
        Write_Centred(kNotApplicable);
      else
        Write_Fraction(t.rd_LRFD_Moment_Fraction(s, c));
      break;
    case kLrfdMomentPassColumn:
      if (elastic)
        Write_Centred(kNotApplicable);
      else
        Write_Verdict(t.rd_LRFD_Moment_Fraction(s, c));
      break;
    case kLrfdDevelopedShearColumn:
      Write_Real_Value(t.rd_LRFD_Developed_Shear(s, c), width);
      break;
    case kLrfdDeflectionColumn:
      Write_Real_Value(g_CaseSummary.rd_Case_Head_Deflection(c), width);
      break;
    case kLrfdRotationColumn:
      Write_Real_Value(g_CaseSummary.rd_Case_Head_Rotation(c), width);
      break;
    case kLrfdNameColumn:
      // The name is cut to 45 characters to fit the name column.
      Write(report(), Advance::No).a(g_LrfdCombinations.s_LRFD_Combination_Name(c).view().substr(0, 45));
      break;
    case kLrfdShearFactorColumn:
      Write_Factor(g_LrfdCombinations.rd_LRFD_Shear_Resistance_Factor(c));
      break;
    case kLrfdShearCapacityColumn:
      if (elastic)
        Write_Centred(kInfinite);
      else if (!shear)
        Write_Centred(kNotApplicable);
      else
        Write_Real_Value(t.rd_LRFD_Shear_Capacity(s, c), width);
      break;
    case kLrfdShearFractionColumn:
      if (!shear)
        Write_Centred(kNotApplicable);
      else
        Write_Fraction(t.rd_LRFD_Shear_Fraction(s, c));
      break;
    // The remaining column is the shear pass/fail column.
    default:
      if (!shear)
        Write_Centred(kNotApplicable);
      else
        Write_Verdict(t.rd_LRFD_Shear_Fraction(s, c));
      break;
  }
}

// Text of a number with d decimals in a field of w columns (0: as wide as it needs),
// without blanks.
std::string Number_Text(double v, int w, int d) { return std::string(Trim(field::F(v, w, d, report().decimal_mark()))); }

// A fraction of the critical-case report: "N/A" for an elastic section.
std::string Fraction_Text(int32_t s, double fraction) {
  // Elastic sections get no moment fraction, and Check_Shear gives them no shear check either, so
  // both fractions read N/A.
  if (Is_Elastic(s)) return "N/A";
  if (std::isinf(fraction)) return "Infinite";
  return Number_Text(fraction, 10, 4);
}

void Write_Case_And_Section(int32_t c, int32_t s) {
  Write(report()).a("LRFD Load Case No.                    = ").i(c);
  Write w(report());
  w.a("Pile Section No.                      = ").i(s);
  if (g_Sections(s).b_Section_Tapered) w.a("  (Note this section is tapered)");
}

// In US customary runs the node depth is divided by 12, which the callers label as feet; in SI
// runs it is used unchanged and labelled as meters.
double Depth_Shown(int32_t node) { return Node_Value(g_Nodes.rd_Node_Depth, node) / (US_Customary_Run() ? 12.0 : 1.0); }

}  // namespace

bool Shear_Capacity_Given(int32_t s) {
  const PileSection& sec = g_Sections(s);
  return sec.i_Section_Type != kElastic && sec.rd_Shear_Capacity > 0;
}

void Write_LRFD_Performance_Table() {
  // Check_Moment indexes the curve table by Combination_Curve, so the thrust check runs first. If
  // it fails, nothing is computed or written.
  if (!Thrust_Indices_Valid()) return;
  LrfdPerformanceTable& t = g_LrfdPerformance;
  // A moment node of 0 means none was kept, which hides the moment details in the critical-case
  // report. Shear nodes start at 1.
  t.i_LRFD_Moment_Node.fill(0);
  t.i_LRFD_Shear_Node.fill(1);
  for (int32_t c = 1; c <= Number_of_Combinations(); ++c)
    for (int32_t s = 1; s <= Number_of_Sections(); ++s) {
      Check_Moment(s, c, Combination_Curve(c));
      Check_Shear(s, c);
      // The check runs inside the loop, so a non-finite capacity stops the run before the heading
      // is written and no partial table appears.
      if (!Factored_Capacities_Finite(s, c)) return;
    }
  Find_Critical_Cases();

  // Write_Verdict increments this count for every FAIL cell, moment and shear alike, so it is
  // reset just before the rows are written.
  t.i_LRFD_Fail_Count = 0;
  const TableLayout table = {kLrfdColumns,
                             std::span<const int32_t>(&t.i_LRFD_Table_Column(1), kLrfdTableSlots),
                             t.i_LRFD_Table_Width, t.i_LRFD_Table_Gap, TableGap::BeforeColumn};
  // The 4 matches the four heading rows of every column.
  Write_Table_Heading(table, 4);
  for (int32_t c = 1; c <= Number_of_Combinations(); ++c)
    for (int32_t s = 1; s <= Number_of_Sections(); ++s) Write_Table_Row(table, [&](int32_t id) { Write_Cell(id, s, c); });
  if (t.i_LRFD_Fail_Count == 0)
    Write(report()).nl().a("All LRFD load combinations have passed for all pile sections.");
  else
    Write(report()).nl().i(t.i_LRFD_Fail_Count).a(" LRFD load combinations have failed.");
}

void Write_LRFD_Critical_Case() {
  const LrfdPerformanceTable& t = g_LrfdPerformance;
  const bool us = US_Customary_Run();
  const int32_t cm = t.i_LRFD_Critical_Moment_Case;
  const int32_t sm = t.i_LRFD_Critical_Moment_Section;
  Write(report())
      .nl(2)
      .a("The load case and pile section with the greatest level of developed moment ")
      .nl()
      .a("capacity:")
      .nl();
  Write_Case_And_Section(cm, sm);
  const int32_t n = t.i_LRFD_Moment_Node(sm, cm);
  // Only tapered elastic-plastic sections receive a moment node, so these lines appear only when
  // the critical moment section is tapered.
  if (n != 0) {
    Write(report()).a("Node Number of Max. Developed Moment  = ").i(n);
    Write(report()).a("Depth of Maximum Developed Moment     = ").a(Number_Text(Depth_Shown(n), 0, 2)).a(us ? " ft" : " m");
    Write(report())
        .a("Maximum Developed Bending Moment      = ")
        .a(Number_Text(t.rd_LRFD_Developed_Moment(sm, cm), 15, 0))
        .a(us ? " in-lbs" : " kN-m");
    Write(report())
        .a("Factored Moment Capacity at Node      = ")
        .a(Number_Text(t.rd_LRFD_Moment_Capacity(sm, cm), 15, 0))
        .a(us ? " in-lbs" : " kN-m");
    Write(report()).a("Fraction of Allowable Moment Capacity = ").a(Fraction_Text(sm, t.rd_LRFD_Moment_Fraction(sm, cm)));
  }
  // The shear part is written only when section 1 has a given shear capacity, whichever section
  // was critical.
  if (!Shear_Capacity_Given(1)) return;
  const int32_t cv = t.i_LRFD_Critical_Shear_Case;
  const int32_t sv = t.i_LRFD_Critical_Shear_Section;
  const int32_t nv = t.i_LRFD_Shear_Node(sv, cv);
  Write(report())
      .nl(2)
      .a("The load case and pile section with the greatest level of developed shear ")
      .nl()
      .a("capacity:")
      .nl();
  Write_Case_And_Section(cv, sv);
  Write(report()).a("Node Number of Maximum Shear Force    = ").i(nv);
  Write(report()).a("Depth of Maximum Developed Shear      = ").a(Number_Text(Depth_Shown(nv), 0, 2)).a(us ? " ft" : " m ");
  Write(report())
      .a("Maximum Developed Shear Force         = ")
      .a(Number_Text(t.rd_LRFD_Developed_Shear(sv, cv), 0, 2))
      .a(us ? " lbs" : " kN ");
  Write(report())
      .a("Factored Shear Capacity at Node       = ")
      .a(Is_Elastic(sv) ? std::string("Infinite") : Number_Text(t.rd_LRFD_Shear_Capacity(sv, cv), 0, 2))
      .a(us ? " lbs" : " kN ");
  Write(report()).a("Fraction of Allowable Shear Capacity  = ").a(Fraction_Text(sv, t.rd_LRFD_Shear_Fraction(sv, cv)));
}

}  // namespace tarno
