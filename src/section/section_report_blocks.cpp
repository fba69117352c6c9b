/*
 * Writes the report blocks of a section analysis: the rebar position table with its smallest clear
 * bar spacing, the concrete properties, the headings of the moment-curvature table, the
 * run-message definitions and the pile section type. The table heading takes two steps that share
 * g_MCColumns: Write_Moment_Curvature_Heading fills every column's title and unit cells and picks
 * the column codes for the shape and steel model, then Write_Moment_Curvature_Columns writes the
 * four heading rows from those codes. Compute_Min_Bar_Spacing serves Write_Rebar_Positions and
 * reads the same working bars.
 */
#include "section/section_report_blocks.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "core/report_primitives.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "core/value_lines.h"
#include "input/bar_placement.h"
#include "model/analysis_options.h"
#include "model/moment_curvature_report.h"
#include "model/section_capacities.h"
#include "model/section_curves.h"
#include "model/section_working_set.h"
#include "model/unit_labels.h"
#include "section/report_lines.h"

namespace tarno {
namespace {

// Bar coordinates of magnitude up to this are written as a plain 0 in a 12-wide field with 5
// decimals, not through Write_Real_Value.
constexpr double kNearZeroCoordinate = 9.9999e-6;

// The bar count of the working set, capped at kMaxPolygonPoints; bars past the cap are neither
// listed nor searched for spacing.
int32_t Working_Bar_Count() {
  const int32_t n = g_SectionWork.i_Work_Number_of_Bars;
  return n < kMaxPolygonPoints ? n : kMaxPolygonPoints;
}

// Centre distance less half the sum of both diameters. For example, centres 5 apart with diameters
// 1 and 1 give 5 - 0.5 * 2 = 4. The result is negative when bars overlap, and it is the same for
// (a, b) and (b, a).
double Clear_Spacing(int32_t a, int32_t b) {
  const SectionWorkingSet& w = g_SectionWork;
  const double dx = w.rd_Work_Bar.X(a) - w.rd_Work_Bar.X(b);
  const double dy = w.rd_Work_Bar.Y(a) - w.rd_Work_Bar.Y(b);
  return std::sqrt(dx * dx + dy * dy) - 0.5 * (w.rd_Work_Bar_Diameter(a) + w.rd_Work_Bar_Diameter(b));
}

// A bar coordinate: through Write_Real_Value, or 0 written plainly when it is nearly 0.
void Write_Bar_Coordinate(double v) {
  if (std::fabs(v) > kNearZeroCoordinate)
    Write_Real_Value(v, 12);
  else
    Write(report(), Advance::No).f(0.0, 12, 5);
}

// The four heading cells of one column: two title rows and the unit row in US and in SI units.
struct Cells {
  std::string_view title_1, title_2, unit_us, unit_si;
};

// Entry k - 1 holds the cells of column code k, so the order fixes the codes: 1 curvature, 2
// moment, 3 stiffness, 4 neutral-axis depth, up to 12 total stress, with 9 the run-message column.
constexpr std::array<Cells, kMaxMCColumns> kCells = {{
    {"  Bending ", " Curvature", "  rad/in. ", "   rad/m  "},
    {"  Bending ", "  Moment  ", "  in-kip  ", "   kN-m   "},
    {"  Bending ", " Stiffness", "  kip-in2 ", "   kN-m2  "},
    {" Depth to ", "  N Axis  ", "    in    ", "    m     "},
    {" Max Comp ", "  Strain  ", "   in/in  ", "   m/m    "},
    {" Max Tens ", "  Strain  ", "   in/in  ", "    m/m   "},
    {" Max Conc ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Steel", "  Stress  ", "    ksi   ", "    kPa   "},
    {"Run", "Msg", "   ", "   "},
    {"Max Casing", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Core ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Total", "  Stress  ", "    ksi   ", "    kPa   "},
}};

// Copies every entry of kCells into the one-based cell arrays of g_MCColumns.
void Set_Column_Cells() {
  MomentCurvatureColumns& c = g_MCColumns;
  for (int32_t k = 1; k <= kMaxMCColumns; ++k) {
    const Cells& cell = kCells[static_cast<std::size_t>(k - 1)];
    c.s_MC_Title_1(k) = cell.title_1;
    c.s_MC_Title_2(k) = cell.title_2;
    c.s_MC_Unit_US(k) = cell.unit_us;
    c.s_MC_Unit_SI(k) = cell.unit_si;
  }
}

// Clears every slot to kColumnEmpty and then fills slots 1, 2, ... in list order, so the list
// order is the order in which the columns print.
void Select_Columns(std::initializer_list<int32_t> codes, int32_t width, int32_t gap) {
  MomentCurvatureColumns& c = g_MCColumns;
  c.i_MC_Column_Code.fill(kColumnEmpty);
  int32_t k = 0;
  for (int32_t code : codes) c.i_MC_Column_Code(++k) = code;
  c.i_MC_Column_Width = width;
  c.i_MC_Column_Gap = gap;
}

// The wide table's columns for the shape and steel model; false when the combination has
// no table.
bool Select_Wide_Columns(int32_t shape, int32_t steel) {
  // Bars on a square or round shape, or prestressing steel on one of six shapes, take codes 1 to
  // 9. A cased shape with bars adds casing stress 10 before the run messages; a cased shape with
  // core adds 10 and 11 whatever the steel. A steel pipe keeps 1 to 4 and adds total stress 12.
  // Every list ends with run messages 9. Any other pair returns false, for example bars on a
  // square shape with core.
  constexpr int32_t w = 13, gap = 1;
  const bool bars = steel == kSteelModelRebar;
  const bool prestressed = steel >= kSteelModelFirstPrestressing;
  const bool plain =
      (bars && (shape == kShapeSquare || shape == kShapeRound)) ||
      (prestressed && (shape == kShapeSquare || shape == kShapeSquareWithCore || shape == kShapeRound ||
                       shape == kShapeRoundWithPipe || shape == kShapeNoncircular || shape == kShapeComposite));
  if (plain) {
    Select_Columns({1, 2, 3, 4, 5, 6, 7, 8, 9}, w, gap);
  } else if (shape == kShapeCased && bars) {
    Select_Columns({1, 2, 3, 4, 5, 6, 7, 8, 10, 9}, w, gap);
  } else if (shape == kShapeCasedWithCore) {
    Select_Columns({1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9}, w, gap);
  } else if (shape == kShapeSteelPipe) {
    Select_Columns({1, 2, 3, 4, 12, 9}, w, gap);
  } else {
    return false;
  }
  return true;
}

// One heading row: code 9 writes its own three characters, every other column its cell
// centred in the column width followed by the gap.
template <class Cell>
void Write_Heading_Row(std::string_view run_messages, Cell cell) {
  const MomentCurvatureColumns& c = g_MCColumns;
  for (int32_t k = 1; k <= kMaxMCColumns; ++k) {
    const int32_t code = c.i_MC_Column_Code(k);
    // Slots holding a code outside 1 to kMaxMCColumns are passed over.
    if (code < 1 || code > kMaxMCColumns) continue;
    // The run-message column gets neither the column width nor the gap; its text is the three
    // characters the caller passes.
    if (code == kColumnRunMessages) {
      Write(report(), Advance::No).a(run_messages);
      continue;
    }
    cell(code);
    Write_Blanks(c.i_MC_Column_Gap);
  }
  End_Report_Line();
}

}  // namespace

// Searches every ordered pair, so each pair is checked twice. It keeps the smallest clear spacing
// above kTouchingBars, and the first pair found wins a tie because of the strict <.
void Compute_Min_Bar_Spacing(double& spacing, int32_t& i, int32_t& j) {
  const int32_t n = Working_Bar_Count();
  // With fewer than two bars the spacing is 0 and both indices are n, that is 0 or 1.
  if (n < 2) {
    spacing = 0;
    i = j = n;
    return;
  }
  bool found = false;
  for (int32_t a = 1; a <= n; ++a) {
    for (int32_t b = 1; b <= n; ++b) {
      if (b == a) continue;
      const double s = Clear_Spacing(a, b);
      if (s > kTouchingBars && (!found || s < spacing)) {
        found = true;
        spacing = s;
        i = a;
        j = b;
      }
    }
  }
  if (found) return;
  // When no pair lies above kTouchingBars, for example when every pair touches, bars 1 and 2 are
  // reported, and their spacing may be at or below kTouchingBars.
  spacing = Clear_Spacing(1, 2);
  i = 1;
  j = 2;
}

void Write_Rebar_Positions() {
  const SectionWorkingSet& w = g_SectionWork;
  const int32_t n = Working_Bar_Count();
  if (n <= 0) return;
  const bool us = w.i_Section_Units == 1;
  // The heading is written only for units 1 or 2, but the rows below are written for any units.
  if (us || w.i_Section_Units == 2)
    Write(report())
        .a("Reinforcing Bar Dimensions and Positions Used in Computations:")
        .nl(2)
        .a("     Bar          Bar Diam.      Bar Area          X              Y     ")
        .nl()
        .a(us ? "    Number         inches         sq. in.        inches         inches  "
              : "    Number         meters         sq. m.         meters         meters  ")
        .nl()
        .a("  ----------     ----------     ----------     ----------     ----------");
  for (int32_t i = 1; i <= n; ++i) {
    int32_t width = 7;
    Write_Integer_Value(i, width);
    Write_Blanks(8);
    Write_Real_Value(w.rd_Work_Bar_Diameter(i), 12);
    Write_Blanks(3);
    // Bars placed in a circle all show the one circle bar area; input bars show their own areas.
    Write_Real_Value(w.b_Work_Rebar_In_Circle ? w.rd_Work_Circle_Bar_Area : w.rd_Work_Bar_Area(i), 12);
    Write_Blanks(3);
    Write_Bar_Coordinate(w.rd_Work_Bar.X(i));
    Write_Blanks(3);
    Write_Bar_Coordinate(w.rd_Work_Bar.Y(i));
    End_Report_Line();
  }
  Write(report())
      .nl(2)
      .a(w.b_Work_Rebar_In_Circle ? "NOTE: The positions of the above rebars were computed by Tarno"
                                  : "NOTE: The positions of the above rebars were input by the user")
      .nl();
  // A single bar has no spacing to report.
  if (n <= 1) return;
  double spacing = 0;
  int32_t a = 0, b = 0;
  Compute_Min_Bar_Spacing(spacing, a, b);
  {
    Write line(report());
    line.a("Minimum spacing between any two bars not equal to zero = ");
    if (us)
      line.f(spacing, 6, 3).a(" inches");
    else
      line.f(spacing * 1000.0, 6, 2).a(" millimeters");
    line.nl().a("between bars ").i(a).a(" and ").i(b).a(".").nl();
  }
  // The ratio line is skipped for a zero aggregate size, which keeps the division away from zero.
  if (w.rd_Work_Aggregate_Size != 0)
    Write(report())
        .a("Ratio of bar spacing to maximum aggregate size = ")
        .f(spacing / w.rd_Work_Aggregate_Size, 0, 2)
        .nl();
}

void Write_Concrete_Properties() {
  const SectionWorkingSet& w = g_SectionWork;
  // A steel pipe has no concrete, so nothing is written, not even the title.
  if (w.i_Section_Shape == kShapeSteelPipe) return;
  Write_Block_Title("Concrete Properties:");
  // Other concrete models get the title alone, without values.
  if (w.i_Concrete_Model != kConcreteModelUnconfined) return;
  const ConcreteParameters& c = g_Concrete;
  const bool us = w.i_Section_Units == 1;
  // US values are multiplied by 1000 before writing.
  const double scale = us ? 1000.0 : 1.0;
  const std::string_view stress = us ? g_Labels.s_Label_Stress.trimmed() : g_Labels.s_Label_Sec_Stress.trimmed();
  Write_Real_Value_Line("Compressive Strength of Concrete", w.rd_Work_Concrete_fc * scale, stress);
  Write_Real_Value_Line("Modulus of Elasticity of Concrete", c.rd_Concrete_Ec * scale, stress);
  Write_Real_Value_Line(w.i_Steel_Model == kSteelModelRebar ? "Modulus of Rupture of Concrete"
                                                            : "Modulus of Rupture of Prestressed Concrete",
                        c.rd_Concrete_Rupture_Modulus * scale, stress);
  // Strains are written without a unit label.
  Write_Real_Value_Line("Compression Strain at Peak Stress", c.rd_Eps0, "");
  Write_Real_Value_Line("Tensile Strain at Fracture of Concrete", c.rd_Concrete_Cracking_Strain, "");
  Write_Real_Value_Line("Maximum Coarse Aggregate Size", w.rd_Work_Aggregate_Size,
                        g_Labels.s_Label_Sec_Length.trimmed());
}

void Write_Moment_Curvature_Heading(int32_t mode) {
  if (g_Options.b_PrintSummaryOnly) return;
  const SectionWorkingSet& w = g_SectionWork;
  // Only modes 0 and 1 name the thrust. A thrust index outside 1 to kMaxSectionThrusts writes a
  // thrust of 0.
  if (mode == 0 || mode == 1) {
    const int32_t j = g_SectionCurves.i_Thrust_Index;
    const double thrust = j >= 1 && j <= kMaxSectionThrusts ? w.rd_Section_Thrust_List(j) : 0.0;
    Write(report()).nl(2).a("Axial Thrust Force = ").f(thrust, 10, 3).x(1).a(g_Labels.s_Label_Sec_Force.view()).nl();
  }
  Set_Column_Cells();
  if (g_Options.b_PrintNarrowReport) {
    // The narrow report uses the same five columns for every shape: curvature, moment, stiffness,
    // neutral-axis depth and run messages, each 16 wide with a gap of 3.
    Select_Columns({1, 2, 3, 4, 9}, 16, 3);
  } else if (!Select_Wide_Columns(w.i_Section_Shape, w.i_Steel_Model)) {
    // No table for this combination: its rows print nothing either.
    Select_Columns({}, 0, 0);
    return;
  }
  Write_Moment_Curvature_Columns();
}

// Writes four rows: title 1, title 2, the units (US when IUNITS is 1) and a dash rule of the
// column width. The run-message column shows "Run", "Msg", blanks and "---" in the same four rows.
void Write_Moment_Curvature_Columns() {
  const MomentCurvatureColumns& c = g_MCColumns;
  const int32_t width = c.i_MC_Column_Width;
  const bool us = g_Options.IUNITS == 1;
  Write_Heading_Row("Run", [&](int32_t code) { Write_Centred_Text_10(c.s_MC_Title_1(code).view(), width); });
  Write_Heading_Row("Msg", [&](int32_t code) { Write_Centred_Text_10(c.s_MC_Title_2(code).view(), width); });
  Write_Heading_Row("   ", [&](int32_t code) {
    Write_Centred_Text_10((us ? c.s_MC_Unit_US(code) : c.s_MC_Unit_SI(code)).view(), width);
  });
  Write_Heading_Row("---", [&](int32_t) {
    Write(report(), Advance::No).a(std::string(static_cast<std::size_t>(width > 0 ? width : 0), '-'));
  });
}

void Write_Run_Message_Definitions(int32_t kind) {
  // The definitions are written only for kind 1 and only when the full report is printed.
  if (kind != 1 || g_Options.b_PrintSummaryOnly) return;
  // A steel pipe's table has only the yield message, so only Y is defined.
  if (g_SectionWork.i_Section_Shape == kShapeSteelPipe) {
    Write(report()).nl().a("Definition of Run Messages:").nl(2).a("   Y = part of pipe section has yielded.");
    return;
  }
  Write(report())
      .nl(2)
      .a("Definitions of Run Messages and Notes:")
      .nl()
      .a(std::string(38, '-'))
      .nl(2)
      .a("  C = concrete in section has cracked in tension.")
      .nl()
      .a("  Y = stress in reinforcing steel has reached yield stress.")
      .nl()
      .a("  T = ACI 318 criteria for tension-controlled section met, tensile strain in ")
      .nl()
      .a("      reinforcement exceeds 0.005 while simultaneously compressive strain in ")
      .nl()
      .a("      concrete more than 0.003. See ACI 318, Section 10.3.4.")
      .nl()
      .a("  Z = depth of tensile zone in concrete section is less than 10 percent of ")
      .nl()
      .a("      section depth.")
      .nl(2)
      .a("Bending Stiffness (EI) = Computed Bending Moment / Curvature.")
      .nl()
      .a("Position of neutral axis is measured from edge of compression side of pile.")
      .nl()
      .a("Compressive stresses and strains are positive in sign.")
      .nl()
      .a("Tensile stresses and strains are negative in sign.");
}

// Shape codes 1 to 11 pick their name from position shape - 1; the name is written padded to 40
// characters.
void Write_Pile_Section_Type() {
  static constexpr std::array<std::string_view, 11> kShapeNames = {
      "Square Pile",
      "Square Pile with Core",
      "Drilled Shaft or Round Pile",
      "Drilled Shaft with H-pile Insert",
      "Drilled Shaft with Pipe Insert",
      "Drilled Shaft with Permanent Casing",
      "Drilled Shaft with Casing and Core",
      "Drilled Shaft with Casing and H-Pile",
      "Steel Pipe Pile",
      "Noncircular_Pile Shaft",
      "Composite Pile",
  };
  // A shape without a name keeps the name written last.
  static FixedText<34> name;
  const int32_t shape = g_SectionWork.i_Section_Shape;
  if (shape >= 1 && shape <= 11) name = kShapeNames[static_cast<std::size_t>(shape - 1)];
  Write(report()).a("Pile Section Type = ").a(name.view(), 40).nl();
}

}  // namespace tarno
