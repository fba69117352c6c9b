#include "report/echo_pile_structure.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/errors.h"
#include "engine/fortran_format.h"
#include "engine/report_primitives.h"
#include "engine/run_files.h"
#include "engine/text_file.h"
#include "model/analysis_options.h"
#include "model/pile_property_points.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "model/soil_profile.h"
#include "model/unit_labels.h"
#include "report/echo_elastic_sections.h"
#include "report/echo_lines.h"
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

// The rows of one curve: point number, moment, EI and curvature.
void Write_Curve_Rows(const PileSection& s, int32_t j, int32_t points) {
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
  const std::string_view rule = "   -----      --------------------     --------------------     --------------------";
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
      Write_Integer_Value_Line("   Number of Moment-vs.-EI Points on Curve " + field::I(j, 0),
                               s.i_Input_Num_Points(j), 15);
      Write(report())
          .nl()
          .a("   Point         Bending Moment         Bending Stiffness        Computed Curvature ")
          .nl()
          .a(Si_Run() ? "    No.            kN-meters                 kN-m2                  radians/meter   "
                      : "    No.              in-lbs                  lb-in2                  radians/inch   ")
          .nl()
          .a(rule);
      Write_Curve_Rows(s, j, points);
    }
    if (s.b_Input_M_vs_Curvature) {
      for (int32_t i = 1; i <= points; ++i)
        s.rd_Input_EI(i, j) = Quotient_Or_Zero(s.rd_Input_Moment(i, j), s.rd_Input_Curvature(i, j));
      // A curve that starts at zero curvature takes the EI of its second point.
      if (points >= 2 && s.rd_Input_EI(1, j) == 0) s.rd_Input_EI(1, j) = s.rd_Input_EI(2, j);
      Write_Integer_Value_Line("   Number of Moment-vs.-Curvature Points on Curve " + field::I(j, 0),
                               s.i_Input_Num_Points(j), 15);
      Write(report())
          .nl()
          .a("   Point         Bending Moment            Computed EI            Bending Curvature ")
          .nl()
          .a(Si_Run() ? "    No.            kN-meters                  kN-m2                 radians/meter   "
                      : "    No.              in-lbs                   lb-in2                 radians/inch   ")
          .nl()
          .a(rule);
      Write_Curve_Rows(s, j, points);
    }
  }
  Write(report()).nl();
}

// The block of section k after its "Pile Section No." caption.
void Write_Section_Block(int32_t k) {
  PileSection& s = g_Sections(k);
  const int32_t type = s.i_Section_Type;
  if (type < kRectangularConcrete || type > kMicropile) return;
  const std::string_view depth = g_Labels.s_Label_Depth.trimmed();
  const std::string_view length = Length_Unit();
  const auto dimension = [length](std::string_view label, double v) { Write_Real_Value_Line(label, v, length); };
  const auto section_length = [&s, depth] { Write_Real_Value_Line("   Length of section", s.rd_Section_Length, depth); };
  const auto first_line = [k](std::string_view ending) {
    Write(report()).a("   Section ").i(k).a(ending);
  };
  switch (type) {
    case kRectangularConcrete:
      first_line(" is a rectangular concrete pile");
      section_length();
      break;
    case kDrilledShaft:
      first_line(" is a round drilled shaft, bored pile, or CIDH pile");
      section_length();
      dimension("   Shaft Diameter", s.rd_Section_Diameter);
      break;
    case kCasedShaft:
      first_line(" is a drilled shaft with permanent casing");
      section_length();
      dimension("   Casing outside diameter", s.rd_Section_Diameter);
      break;
    case kCasedShaftWithCore:
      first_line(s.b_FillCoreWithConcrete ? " is a drilled shaft with casing and concrete-filled core"
                                          : " is a drilled shaft with casing and void core");
      section_length();
      dimension("   Section Diameter", s.rd_Section_Diameter);
      break;
    case kSteelPipe:
      first_line(" is a steel pipe pile");
      section_length();
      dimension("   Pile diameter", s.rd_Section_Diameter);
      break;
    case kRoundPrestressed:
      first_line(" is a round prestressed concrete pile");
      section_length();
      dimension("   Pile Diameter", s.rd_Section_Diameter);
      break;
    case kRoundPrestressedVoid:
      first_line(" is a circular prestressed concrete pile with void");
      section_length();
      dimension("   Pile Diameter", s.rd_Section_Diameter);
      dimension("   Void Diameter", s.rd_Void_Diameter);
      break;
    case kSquarePrestressed:
      first_line(" is a square prestressed concrete pile");
      section_length();
      dimension("   Pile Width", s.rd_Section_Diameter);
      dimension("   Corner Chamfer", s.rd_Corner_Chamfer);
      break;
    case kSquarePrestressedVoid:
      first_line(" is a square prestressed concrete pile with void");
      section_length();
      dimension("   Pile Width", s.rd_Section_Diameter);
      dimension("   Void Diameter", s.rd_Void_Diameter);
      dimension("   Corner Chamfer", s.rd_Corner_Chamfer);
      break;
    case kOctagonalPrestressed:
      first_line(" is an octagonal prestressed concrete pile");
      section_length();
      dimension("   Pile Width", s.rd_Section_Diameter);
      break;
    case kOctagonalPrestressedVoid:
      first_line(" is an octagonal prestressed concrete pile with void");
      section_length();
      dimension("   Pile Width", s.rd_Section_Diameter);
      dimension("   Void Diameter", s.rd_Void_Diameter);
      break;
    case kElastic:
    case kElasticPlastic:
      first_line(type == kElastic ? " is an elastic pile" : " is an elastic pile with a specified moment capacity");
      Echo_Elastic_Section_Block(k);
      return;
    case kUserBendingCurves:
      first_line(" is a pile with user-defined nonlinear bending properties");
      section_length();
      dimension("   Section diameter", s.rd_Section_Diameter);
      Write_Shear_Line(s);
      Write_Input_Bending_Curves(s);
      return;
    default:  // micropile
      Write_Text_Value_Line("   Section type", "= Micropile");
      section_length();
      dimension("   Section Width", s.rd_Section_Diameter);
      return;
  }
  Write_Shear_Line(s);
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
    block(report());
    block(messages());
    Stop_On_Error("INP00027", 127);
    return;
  }
  Write(report()).nl(2);
}

}  // namespace tarno
