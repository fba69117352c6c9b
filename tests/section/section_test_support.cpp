/*
 * Helpers shared by the section tests. They put the global section model into a known starting
 * state, build the test sections in the global pile section records, and write the text of small
 * input files for whole runs. Each SectionTest calls Reset_Section_Model with its units_ in SetUp
 * and opens a report file in its own temporary directory. Tests then fill Section(), which is
 * g_Sections(1), with one of the builders. They call Prepare_Section or the section routines
 * directly and read the report back through Report_Lines. Every table index here starts at 1, as
 * in the model's own tables.
 */
#include "section/section_test_support.h"

#include <cmath>
#include <cstdio>

#include "core/angles.h"
#include "core/run_files.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "model/section_capacities.h"
#include "model/section_curves.h"
#include "model/section_slices.h"
#include "model/section_working_set.h"
#include "model/unit_labels.h"
#include "model/warning_registry.h"
#include "section/section_capacities.h"
#include "section/section_working_set.h"
#include "section/study_thrusts.h"

namespace tarno::test {

// Each test starts from the same blank records, so no value from an earlier test can reach the
// section analysis. The blanks are static const, so each is built once and then copied into place.
void Reset_Section_Model(int32_t units) {
  static const PileSection blank_section{};
  static const SectionSlices blank_slices{};
  static const SectionCurveWork blank_curves{};
  // Every section slot is reset, not only the current one, because some tests set
  // i_Number_of_Sections to 2 and fill g_Sections(2).
  for (int32_t k = 1; k <= kMaxPileSections; ++k) g_Sections(k) = blank_section;
  g_Pile.i_Number_of_Sections = 1;
  g_Pile.i_Current_Section = 1;
  g_Options.IUNITS = units;
  g_SectionWork.Clear();
  g_Slices = blank_slices;
  g_SectionCurves = blank_curves;
  // The curve step and thrust index start at 1, the first valid entry of the model's 1-based
  // tables, not at the 0 of a blank record.
  g_SectionCurves.i_Curvature_Step = 1;
  g_SectionCurves.i_Thrust_Index = 1;
  g_Capacities = SectionCapacities{};
  g_Concrete = ConcreteParameters{};
  g_Core_Concrete = ConcreteParameters{};
  // Units 2 gives "m"; 1 and every other value give "in".
  g_Labels.s_Label_Length = units == 2 ? "m" : "in";
  g_AxialThrusts.Clear();
  g_CurveThrusts.Clear();
  g_LoadCases.Clear();
  g_Options.i_Analysis_Type = g_Run.i_Analysis_Full;
  g_Options.b_UseLRFD = false;
  g_Options.b_PrintSummaryOnly = false;
  g_Warnings.Clear();
  // The global error number is cleared so that a test can check for exactly the error its own
  // input raises.
  i_Error_Number = 0;
}

// The steps run in a fixed order: the working set is filled first, because the capacity and strand
// routines work from it.
void Prepare_Section() {
  Fill_Section_Working_Set();
  const int32_t type = g_Sections(g_Pile.i_Current_Section).i_Section_Type;
  // Both range checks run, so a type that falls in neither range gets only its working set.
  if (type >= kRectangularConcrete && type <= kSteelPipe) {
    Compute_Axial_Capacity();
    Compute_Tensile_Capacities();
  }
  if (type >= kRoundPrestressed && type <= kOctagonalPrestressedVoid) Write_Strand_Details();
}

// The list is written into both the section's thrust list and the run's distinct thrusts, from
// index 1. Make_Curve_List runs only after both counts are set. An empty list leaves both counts
// at 0.
void Set_Thrusts(std::initializer_list<double> thrusts) {
  int32_t n = 0;
  for (double t : thrusts) {
    ++n;
    g_SectionWork.rd_Section_Thrust_List(n) = t;
    g_AxialThrusts.rd_Unique_Axial_Thrust(n) = t;
  }
  g_SectionWork.i_Section_Thrust_Count = n;
  g_AxialThrusts.i_Number_of_Unique_Axial_Thrusts = n;
  Make_Curve_List();
}

// The bars are spaced at 2π/n. For n = 4 and r = 10 they sit at (10, 0), (0, 10), (-10, 0) and (0,
// -10), up to rounding of cos and sin. Clearing b_Rebar_In_Circle makes each bar's own diameter
// and area count.
void Place_Bars_On_Circle(PileSection& section, int32_t n, double r, double db, double ab) {
  section.i_Number_of_Bars = n;
  section.b_Rebar_In_Circle = false;
  for (int32_t i = 1; i <= n; ++i) {
    const double angle = 2.0 * kPi * (i - 1) / n;
    section.rd_Bar_X(i) = r * std::cos(angle);
    section.rd_Bar_Y(i) = r * std::sin(angle);
    section.rd_Bar_Diameter(i) = db;
    section.rd_Bar_Area(i) = ab;
  }
}

void Place_Bar_Circle(PileSection& section, int32_t n, double r, double db, double ab) {
  // The positions are reused with zero per-bar diameter and area, so only the circle's diameter
  // and area, set just below, describe the bars.
  Place_Bars_On_Circle(section, n, r, 0.0, 0.0);
  section.b_Rebar_In_Circle = true;
  section.rd_Bar_Diameter_Circle = db;
  section.rd_Bar_Area_Circle = ab;
  // One bar per bundle makes the bundle count equal the bar count n.
  section.i_Bars_per_Bundle = 1;
  section.i_Number_of_Bundles = n;
}

void Rectangular_Pile(PileSection& section, double depth, double width) {
  section.i_Section_Type = kRectangularConcrete;
  section.rd_Section_Depth = depth;
  section.rd_Section_Width = width;
  section.rd_Concrete_fc = 4000;
}

void Steel_Pipe(PileSection& section) {
  section.i_Section_Type = kSteelPipe;
  section.rd_Section_Diameter = 24;
  section.rd_Casing_Wall = 0.5;
  section.rd_Casing_E = 29e6;
  section.rd_Casing_Fy = 50000;
}

void Reinforced_Rectangle(PileSection& section) {
  Rectangular_Pile(section, 24, 12);
  section.rd_Section_Diameter = 24;
  section.rd_Rebar_Fy = 60000;
  section.rd_Steel_E = 29e6;
  section.i_Number_of_Bars = 3;
  // x = -4, 0 and 4 for i = 1 to 3. y = -9.5 lies 12 + 9.5 = 21.5 in below the top edge of the 24
  // in depth.
  for (int32_t i = 1; i <= 3; ++i) {
    section.rd_Bar_X(i) = -4.0 + 4.0 * (i - 1);
    section.rd_Bar_Y(i) = -9.5;
    section.rd_Bar_Diameter(i) = 1.0;
    section.rd_Bar_Area(i) = 1.0;
  }
}

const std::vector<RectangleRun::Bar>& Bars_On_All_Faces() {
  // The table is built on the first call only; later calls return the same vector. Its ten entries
  // are x, y, diameter and area in inches. The spacing of 19/3 is rounded to ±3.1667, and ±9.5
  // leaves 2.5 in to each face of the 24 in square.
  static const std::vector<RectangleRun::Bar> bars = {
      {-9.5, 9.5, 1.0, 0.79}, {-3.1667, 9.5, 1.0, 0.79}, {3.1667, 9.5, 1.0, 0.79},   {9.5, 9.5, 1.0, 0.79},
      {-9.5, 0, 1.0, 0.79},   {9.5, 0, 1.0, 0.79},       {-9.5, -9.5, 1.0, 0.79},    {-3.1667, -9.5, 1.0, 0.79},
      {3.1667, -9.5, 1.0, 0.79}, {9.5, -9.5, 1.0, 0.79}};
  return bars;
}

void Column_With_Bars_On_All_Faces(PileSection& section) {
  Rectangular_Pile(section, 24, 24);
  section.rd_Section_Diameter = 24;
  section.rd_Rebar_Fy = 60000;
  section.rd_Steel_E = 29e6;
  const std::vector<RectangleRun::Bar>& bars = Bars_On_All_Faces();
  section.i_Number_of_Bars = static_cast<int32_t>(bars.size());
  // The 0-based vector is copied into the 1-based bar tables, so entry i - 1 fills bar i.
  for (int32_t i = 1; i <= section.i_Number_of_Bars; ++i) {
    const RectangleRun::Bar& b = bars[static_cast<std::size_t>(i - 1)];
    section.rd_Bar_X(i) = b.x;
    section.rd_Bar_Y(i) = b.y;
    section.rd_Bar_Diameter(i) = b.diameter;
    section.rd_Bar_Area(i) = b.area;
  }
}

void Reinforced_Shaft(PileSection& section) {
  section.i_Section_Type = kDrilledShaft;
  section.rd_Section_Diameter = 36;
  section.rd_Concrete_fc = 4000;
  section.rd_Rebar_Fy = 60000;
  section.rd_Steel_E = 29e6;
  // The bar circle has radius 14.5 inside the 18 in outer radius, so bar centres lie 3.5 in from
  // the surface.
  Place_Bars_On_Circle(section, 12, 14.5, 1.128, 1.0);
}

// No bars are placed here; callers add them with Place_Bar_Circle.
void Cased_Shaft_With_Core(PileSection& section, bool filled) {
  section.i_Section_Type = kCasedShaftWithCore;
  section.b_FillCoreWithConcrete = filled;
  section.rd_Section_Diameter = 36;
  section.rd_Casing_Wall = 0.5;
  section.rd_Casing_E = 29e6;
  section.rd_Casing_Fy = 36000;
  section.rd_Core_OD = 12;
  section.rd_Core_Wall = 0.5;
  section.rd_Core_E = 29e6;
  section.rd_Core_Fy = 50000;
  section.rd_Concrete_fc = 4000;
  section.rd_Rebar_Fy = 60000;
  section.rd_Steel_E = 29e6;
}

void Prestressed_Square_Pile(PileSection& s, double inch) {
  // Any inch other than 1.0 is treated as SI. Lengths scale by inch, and areas by inch squared.
  const bool si = inch != 1.0;
  const double kip = si ? 4.4482216152605 : 1000.0;  // kN or pounds
  s.i_Section_Type = kSquarePrestressed;
  s.rd_Section_Diameter = 14 * inch;
  s.rd_Concrete_fc = si ? 6 * kKpaPerKsi : 6000;
  s.i_Strand_Type = 1;
  s.i_Number_of_Strands = 4;
  s.b_Autoposition_Strands = true;
  s.rd_Strand_fpu = 270000;
  s.rd_Steel_E = si ? 193053204 : 28000;
  s.rd_Strand_Area = 0.153 * inch * inch;
  s.rd_Strand_Cover = 2 * inch;
  s.rd_Initial_Prestress_Force = 100 * kip;
  s.rd_Prestress_Loss_Fraction = 0.2;
  // The four strands sit at the corners of a 9 in square, listed counterclockwise from (+4.5,
  // +4.5).
  const double x[] = {4.5, -4.5, -4.5, 4.5}, y[] = {4.5, 4.5, -4.5, -4.5};
  for (int i = 1; i <= 4; ++i) {
    s.rd_Bar_X(i) = x[i - 1] * inch;
    s.rd_Bar_Y(i) = y[i - 1] * inch;
    s.rd_Bar_Diameter(i) = 0.5 * inch;
    s.rd_Bar_Area(i) = 0.15 * inch * inch;
  }
}

namespace {

std::string Num(double v) {
  char text[32];
  // %.10g keeps ten significant digits and drops trailing zeros. For example, 20 * 0.3048 prints
  // as "6.096" and 0.75 as "0.75".
  std::snprintf(text, sizeof text, "%.10g", v);
  return text;
}

}  // namespace

std::string Rectangle_Run_Input(const RectangleRun& r) {
  const bool si = r.si;
  // Each US customary value is multiplied by its factor when si is set, and by 1 or 1000
  // otherwise. So for US input, 4 ksi is written as 4000 and a 100 kip thrust as 100000.
  const double in = si ? 25.4 : 1.0, ksi = si ? kKpaPerKsi : 1000.0, kip = si ? 4.4482216152605 : 1000.0;
  std::string text = std::string("TARNOV8\nOPTIONS\nUnits ") + (si ? "SI" : "USCS") +
                     (r.full ? "\nComputeEIOnly NO\nNumberPileIncrements\n50\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\n"
                             : "\nComputeEIOnly YES\n") +
                     "END OPTIONS\nTITLE\nRectangular section\n-\n-\n-\n-\nSECTIONS\n1\n1\n0\n" +
                     Num(si ? 20 * 0.3048 : 20.0) + "\n0.0\n" + Num(r.depth * in) + "\n" + Num(r.width * in) + "\n" +
                     Num(4 * ksi) + "\n" + Num(0.75 * in) +
                     "\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
                     "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n" +
                     Num(60 * ksi) + "\n" + Num(29000 * ksi) + "\n" + std::to_string(r.bars.size()) + "\n";
  for (std::size_t i = 0; i < r.bars.size(); ++i) {
    const RectangleRun::Bar& b = r.bars[i];
    // Each bar line gives its 1-based number, the fixed field 8, then diameter, area, x and y.
    text += std::to_string(i + 1) + " 8 " + Num(b.diameter * in) + " " + Num(b.area * in * in) + " " + Num(b.x * in) +
            " " + Num(b.y * in) + "\n";
  }
  const std::string n = std::to_string(r.thrusts.size());
  // A run that is not full gets only the thrust block and ends there, without soil layers or load
  // cases.
  if (!r.full) {
    text += "AXIAL THRUST LOADS\n" + n + "\n";
    for (std::size_t j = 0; j < r.thrusts.size(); ++j)
      text += std::to_string(j + 1) + " " + Num(r.thrusts[j] * kip) + "\n";
    return text + "END\n";
  }
  const double psf = si ? 0.04788025898 : 1.0, pcf = si ? 0.15708746 : 1.0;  // kPa, kN/m3
  text += "SOIL LAYERS\n1\n1 0.0 " + Num(si ? 9.144 : 30.0) + "\n" + Num(50 * pcf) + " " + Num(400 * psf) +
          " 0.02\n" + Num(55 * pcf) + " " + Num(900 * psf) + " 0.01\nLOADING\n" + n + "\n";
  // A full run gets one load case per thrust, all on the same single layer. For a 100 kip US
  // thrust as the first entry, the line is "1 1 5000 0.0 100000 1".
  for (std::size_t j = 0; j < r.thrusts.size(); ++j)
    text += std::to_string(j + 1) + " 1 " + Num(5 * kip) + " 0.0 " + Num(r.thrusts[j] * kip) + " 1\n";
  return text + "END\n";
}

void SectionTest::SetUp() {
  Reset_Section_Model(units_);
  // ASSERT_TRUE ends the test here if the report cannot be opened, before the test body writes to
  // it.
  ASSERT_TRUE(report().Open((dir_ / "report.txt").string(), '.'));
}

void SectionTest::TearDown() {
  report().Close();
  // The error number is cleared again, so an error that a test expects does not stay in the global
  // state after it.
  i_Error_Number = 0;
}

std::vector<std::string> SectionTest::Report_Lines() {
  // The report is closed before its file is read, so the lines returned hold all that was written.
  // Anything written later is not in them.
  report().Close();
  return Read_Lines(dir_ / "report.txt");
}

std::string Value_Line(const std::string& label, const std::string& rest) {
  std::string line = label;
  // Shorter labels are padded with spaces to 55 characters, and longer ones are kept whole. For
  // example, "Depth" becomes "Depth" plus 50 spaces, followed by "= " and the rest.
  if (line.size() < 55) line.resize(55, ' ');
  return line + "= " + rest;
}

}  // namespace tarno::test
