#include "report/echo_pile_structure.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/errors.h"
#include "core/fortran_format.h"
#include "core/report_primitives.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "core/value_lines.h"
#include "input/read_sections_block.h"
#include "model/analysis_options.h"
#include "model/pile_property_points.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "model/soil_profile.h"
#include "model/unit_labels.h"
#include "report/echo_elastic_sections.h"
#include "report/replaced_block_note.h"
#include "section/report_lines.h"

namespace tarno {
namespace {

bool Si_Run() { return g_Options.IUNITS == g_Run.i_Units_SI; }

// a / b, or 0 when b is 0 or the quotient is not a finite number.
double Quotient_Or_Zero(double a, double b) {
  if (b == 0) return 0;
  const double q = a / b;
  return std::isfinite(q) ? q : 0;
}

std::string_view Length_Unit() { return g_Labels.s_Label_Length.trimmed(); }

void Write_Shear_Line(const PileSection& s) {
  Write_Real_Value_Line("   Shear capacity of section", s.rd_Shear_Capacity > 0 ? s.rd_Shear_Capacity : 0.0,
                        g_Labels.s_Label_Force.trimmed());
}

void Write_Diameter_Table() {
  const PilePropertyPoints& pp = g_PropertyPoints;
  const int32_t n = pp.i_Number_of_Property_Points;
  Write(report())
      .a("Pile diameters used for p-y curve computations are defined using ")
      .i(n)
      .a(" points.")
      .nl(2)
      .a("p-y curves are computed using pile diameter values interpolated with depth over ")
      .nl()
      .a("the length of the pile. A summary of values of pile diameter vs. depth follows.")
      .nl();
  Write(report())
      .a("            Depth Below           Pile    ")
      .nl()
      .a("Point        Pile Head          Diameter  ")
      .nl()
      .a(Si_Run() ? "               meters         millimeters " : " No.            feet             inches   ")
      .nl()
      .a("-----      -------------     -------------");
  const int32_t rows = std::clamp(n, 0, kMaxPropertyPoints);
  for (int32_t k = 1; k <= rows; ++k) {
    int32_t width = 3;
    Write_Integer_Value(k, width);
    Write w(report());
    w.x(8).f(pp.rd_Point_Depth(k), 10, 3).x(5);
    if (Si_Run())
      w.f(pp.rd_Point_Diameter(k) * 1000.0, 13, 2);
    else
      w.f(pp.rd_Point_Diameter(k), 13, 4);
  }
}

// The table of curve j: its count line, head, unit line and rule, then one row per point
// with the point number, moment, EI and curvature.
struct CurveHead {
  std::string_view count_label;
  std::string_view head;
  std::string_view units_us;
  std::string_view units_si;
};

constexpr CurveHead kMomentEIHead = {
    "   Number of Moment-vs.-EI Points on Curve ",
    "   Point         Bending Moment         Bending Stiffness        Computed Curvature ",
    "    No.              in-lbs                  lb-in2                  radians/inch   ",
    "    No.            kN-meters                 kN-m2                  radians/meter   "};
constexpr CurveHead kMomentCurvatureHead = {
    "   Number of Moment-vs.-Curvature Points on Curve ",
    "   Point         Bending Moment            Computed EI            Bending Curvature ",
    "    No.              in-lbs                   lb-in2                 radians/inch   ",
    "    No.            kN-meters                  kN-m2                 radians/meter   "};

void Write_Curve_Table(const PileSection& s, int32_t j, int32_t points, const CurveHead& head) {
  Write_Integer_Value_Line(std::string(head.count_label) + field::I(j, 0), s.i_Input_Num_Points(j), 15);
  Write(report())
      .nl()
      .a(head.head)
      .nl()
      .a(Si_Run() ? head.units_si : head.units_us)
      .nl()
      .a("   -----      --------------------     --------------------     --------------------");
  for (int32_t i = 1; i <= points; ++i) {
    Write_Blanks(3);
    int32_t width = 4;
    Write_Integer_Value(i, width);
    Write_Blanks(7);
    Write_Real_Value(s.rd_Input_Moment(i, j), 20);
    Write_Blanks(5);
    Write_Real_Value(s.rd_Input_EI(i, j), 20);
    Write_Blanks(5);
    Write_Real_Value(s.rd_Input_Curvature(i, j), 20);
    End_Report_Line();
  }
}

// The curves of a section with input bending curves, completing each point's third value.
void Write_Input_Bending_Curves(PileSection& s) {
  const int32_t curves = std::clamp(s.i_Input_Num_Thrusts, 0, kMaxInputCurves);
  Write_Integer_Value_Line("   Number of axial thrust force values", s.i_Input_Num_Thrusts, 12);
  for (int32_t j = 1; j <= curves; ++j) {
    End_Report_Line();
    Write_Real_Value_Line("   Axial Thrust Force No. (" + field::I(j, 0) + ")", s.rd_Input_Thrust(j),
                          g_Labels.s_Label_Force.trimmed());
    const int32_t points = std::clamp(s.i_Input_Num_Points(j), 0, kMaxInputCurvePoints);
    if (s.b_Input_M_vs_EI) {
      for (int32_t i = 1; i <= points; ++i)
        s.rd_Input_Curvature(i, j) = Quotient_Or_Zero(s.rd_Input_Moment(i, j), s.rd_Input_EI(i, j));
      Write_Curve_Table(s, j, points, kMomentEIHead);
    }
    if (s.b_Input_M_vs_Curvature) {
      for (int32_t i = 1; i <= points; ++i)
        s.rd_Input_EI(i, j) = Quotient_Or_Zero(s.rd_Input_Moment(i, j), s.rd_Input_Curvature(i, j));
      // A curve that starts at zero curvature takes the EI of its second point.
      if (points >= 2 && s.rd_Input_EI(1, j) == 0) s.rd_Input_EI(1, j) = s.rd_Input_EI(2, j);
      Write_Curve_Table(s, j, points, kMomentCurvatureHead);
    }
  }
  Write(report()).nl();
}

// The first line's ending and the dimension lines (after the length of the section) of
// the section types whose blocks are a list of dimensions.
struct DimensionLine {
  std::string_view label;
  double PileSection::*value;
};

struct DimensionBlock {
  int count;
  DimensionLine lines[3];
};

constexpr DimensionLine kDiameter(std::string_view label) { return {label, &PileSection::rd_Section_Diameter}; }
constexpr DimensionLine kVoid = {"   Void Diameter", &PileSection::rd_Void_Diameter};
constexpr DimensionLine kChamfer = {"   Corner Chamfer", &PileSection::rd_Corner_Chamfer};

// By section type 0..10.
constexpr DimensionBlock kDimensionBlocks[] = {
    {0, {}},
    {1, {kDiameter("   Shaft Diameter")}},
    {1, {kDiameter("   Casing outside diameter")}},
    {1, {kDiameter("   Section Diameter")}},
    {1, {kDiameter("   Pile diameter")}},
    {1, {kDiameter("   Pile Diameter")}},
    {2, {kDiameter("   Pile Diameter"), kVoid}},
    {2, {kDiameter("   Pile Width"), kChamfer}},
    {3, {kDiameter("   Pile Width"), kVoid, kChamfer}},
    {1, {kDiameter("   Pile Width")}},
    {2, {kDiameter("   Pile Width"), kVoid}},
};

// The block of section k after its "Pile Section No." caption.
void Write_Section_Block(int32_t k) {
  PileSection& s = g_Sections(k);
  const int32_t type = s.i_Section_Type;
  if (type < kRectangularConcrete || type > kMicropile) return;
  const std::string_view length = Length_Unit();
  const auto section_length = [&s] {
    Write_Real_Value_Line("   Length of section", s.rd_Section_Length, g_Labels.s_Label_Depth.trimmed());
  };
  const auto first_line = [k, &s, type] {
    Write(report()).a("   Section ").i(k).a(" is ").a(fn_Section_Type_Name(type, !s.b_FillCoreWithConcrete));
  };
  if (type <= kOctagonalPrestressedVoid) {
    const DimensionBlock& block = kDimensionBlocks[type];
    first_line();
    section_length();
    for (int i = 0; i < block.count; ++i) Write_Real_Value_Line(block.lines[i].label, s.*block.lines[i].value, length);
    Write_Shear_Line(s);
    return;
  }
  switch (type) {
    case kElastic:
    case kElasticPlastic:
      first_line();
      Echo_Elastic_Section_Block(k);
      return;
    case kUserBendingCurves:
      first_line();
      section_length();
      Write_Real_Value_Line("   Section diameter", s.rd_Section_Diameter, length);
      Write_Shear_Line(s);
      Write_Input_Bending_Curves(s);
      return;
    default:  // micropile
      Write_Text_Value_Line("   Section type", "= Micropile");
      section_length();
      Write_Real_Value_Line("   Section Width", s.rd_Section_Diameter, length);
      return;
  }
}

bool Any_Diameter_Not_Positive() {
  const PilePropertyPoints& pp = g_PropertyPoints;
  const int32_t n = std::clamp(pp.i_Number_of_Property_Points, 0, kMaxPropertyPoints);
  for (int32_t k = 1; k <= n; ++k)
    if (!(pp.rd_Point_Diameter(k) > 0)) return true;
  return false;
}

}  // namespace

void Echo_Pile_Structure() {
  const std::string_view depth = g_Labels.s_Label_Depth.view();
  Write_Section_Heading("Pile Structural Properties and Geometry");
  Write_Replaced_Block_Note(Read_Sections_Block);
  Write_Integer_Value_Line("Number of pile sections defined ", g_Pile.i_Number_of_Sections, 12);
  Write_Value_Line("Total length of pile ", g_Pile.rd_Pile_Length, 12, 3, depth);
  Write_Value_Line("Depth of ground surface below top of pile", rd_Ground_Surface_Depth, 12, 4, depth);
  End_Report_Line();
  Write_Diameter_Table();
  Write(report()).nl(2).a("Input Structural Properties for Pile Sections:").nl().a(std::string(46, '-'));

  const int32_t sections = std::clamp(g_Pile.i_Number_of_Sections, 0, kMaxPileSections);
  for (int32_t k = 1; k <= sections; ++k) {
    g_Pile.i_Current_Section = k;
    Write(report()).nl().a("Pile Section No. ").i(k).a(":").nl();
    Write_Section_Block(k);
  }

  if (Any_Diameter_Not_Positive()) {
    const auto block = [](TextFile& f) {
      Write(f)
          .nl()
          .a("**** Input Data Error No. 27 ****")
          .nl(2)
          .a("Problem:  Zero values for one of the following values were entered for ")
          .nl()
          .a("          one or more values of pile diameter.")
          .nl(2)
          .a("Solution: NONE of these values may be zero. Correct the pile property ")
          .nl()
          .a("          data in your input data.")
          .nl();
    };
    Stop_On_Error(Input_Error_Stop(27), {&report(), &messages()}, block);
    return;
  }
  Write(report()).nl(2);
}

}  // namespace tarno
