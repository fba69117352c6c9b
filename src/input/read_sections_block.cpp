#include "input/read_sections_block.h"

#include <cmath>
#include <string>

#include "core/angles.h"
#include "core/errors.h"
#include "core/run_files.h"
#include "input/input_errors.h"
#include "input/input_file.h"
#include "input/read_elastic_sections.h"
#include "input/read_input_file.h"
#include "input/read_section_materials.h"
#include "input/section_input.h"
#include "input/value_check_support.h"
#include "model/input_text.h"
#include "model/pile_property_points.h"

namespace tarno {
namespace {

void Stop_Section_Out_Of_Order(int32_t s, int32_t number, LineErrorStyle errors) {
  const bool quoted = errors == LineErrorStyle::Quoted99;
  // The line of the section number has just been read.
  const std::string place = Line_Number_Text(input().line_number());
  Stop_On_Error(Input_Error_Stop(quoted ? 99 : 95), {&report(), &messages()}, [&](TextFile& file) {
    if (&file == &report())
      Write(file)
          .a("SECTION DATA OUT-OF-ORDER")
          .nl(2)
          .a("Expecting section number ")
          .i(s)
          .a(", but section number ")
          .i(number)
          .a(" was found");
    if (!quoted) return;
    Write(file)
        .nl(2)
        .a("***** Input Error No. 99 *****")
        .nl(2)
        .a("The input line was unrecognized or is out-of-order")
        .nl()
        .a(place)
        .nl();
  });
}

// Type 13: per curve its thrust and points, each point a moment and an EI (input 13) or
// a curvature (input -13); the other of the two is the moment divided by it, stored
// here when derive is set (otherwise the input echo derives it).
void Read_User_Bending_Curves(int32_t s, PileSection& sec, bool derive) {
  int32_t curves = 0;
  DataRead() >> curves;
  const std::string section = "section " + std::to_string(s);
  if (!Count_Read_In_Range("number of bending curves of " + section, curves, 0, kMaxInputCurves)) return;
  sec.i_Input_Num_Thrusts = curves;
  CountedItems curve_items("bending curve", "bending curves", " of " + section, "r", curves);
  for (int32_t j = 1; j <= curves; ++j) {
    curve_items.Begin(j);
    DataRead() >> sec.rd_Input_Thrust(j);
    int32_t points = 0;
    DataRead() >> points;
    if (!Count_Read_In_Range("number of points of bending curve " + std::to_string(j) + " of " + section, points, 0,
                           kMaxInputCurvePoints))
      return;
    sec.i_Input_Num_Points(j) = points;
    const std::string curve = "bending curve " + std::to_string(j) + " of " + section;
    CountedItems point_items("point", "points", " of " + curve, "r", points);
    for (int32_t i = 1; i <= points; ++i) {
      point_items.Begin(i);
      double moment = 0;
      double divisor = 0;
      DataRead() >> moment;
      DataRead() >> divisor;
      // A moment or divisor beyond the usable sizes is the size rule's, at END.
      const double quotient = moment / divisor;
      if (Usable_Size(moment) && Usable_Size(divisor) && (divisor == 0 || !std::isfinite(quotient))) {
        const std::string given = sec.b_Input_M_vs_EI ? "EI" : "curvature";
        const std::string other = sec.b_Input_M_vs_EI ? "curvature" : "EI";
        Stop_Input_Unusable("point " + std::to_string(i) + " of bending curve " + std::to_string(j) + " of " + section +
                                " gives the " + given + " " + Number_Text(divisor) + ".",
                            "The " + other + " of the point, the moment divided by the " + given +
                                ", would not be a finite number.");
        return;
      }
      sec.rd_Input_Moment(i, j) = moment;
      if (sec.b_Input_M_vs_EI) {
        sec.rd_Input_EI(i, j) = divisor;
        if (derive) sec.rd_Input_Curvature(i, j) = quotient;
      } else {
        sec.rd_Input_Curvature(i, j) = divisor;
        if (derive) sec.rd_Input_EI(i, j) = quotient;
      }
    }
  }
}

// The lines of the section's type after its type code, with the sub-readers.
void Read_Section_Lines(int32_t s, PileSection& sec, const SectionsGrammar& grammar) {
  const int32_t type = sec.i_Section_Type;
  DataRead() >> sec.rd_Section_Length;
  if (type == kElastic) {
    Read_Elastic_Section();
    return;
  }
  if (grammar.shear_capacity_lines) DataRead() >> sec.rd_Shear_Capacity;
  switch (type) {
    case kRectangularConcrete:
      Read_Dimension_Line(sec.rd_Section_Depth);
      Read_Dimension_Line(sec.rd_Section_Width);
      sec.rd_Section_Diameter = sec.rd_Section_Depth;
      break;
    case kDrilledShaft:
    case kRoundPrestressed:
    case kOctagonalPrestressed:
      Read_Dimension_Line(sec.rd_Section_Diameter);
      break;
    case kCasedShaft:
    case kCasedShaftWithCore:
    case kSteelPipe:
      Read_Dimension_Line(sec.rd_Section_Diameter);
      Read_Dimension_Line(sec.rd_Casing_Wall);
      DataRead() >> sec.rd_Casing_Fy;
      DataRead() >> sec.rd_Casing_E;
      if (type == kCasedShaftWithCore) {
        Read_Dimension_Line(sec.rd_Core_OD);
        Read_Dimension_Line(sec.rd_Core_Wall);
        DataRead() >> sec.rd_Core_Fy;
        DataRead() >> sec.rd_Core_E;
      }
      break;
    case kRoundPrestressedVoid:
    case kOctagonalPrestressedVoid:
      Read_Dimension_Line(sec.rd_Section_Diameter);
      Read_Dimension_Line(sec.rd_Void_Diameter);
      break;
    case kSquarePrestressed:
      Read_Dimension_Line(sec.rd_Section_Diameter);
      Read_Dimension_Line(sec.rd_Corner_Chamfer);
      break;
    case kSquarePrestressedVoid:
      Read_Dimension_Line(sec.rd_Section_Diameter);
      Read_Dimension_Line(sec.rd_Void_Diameter);
      Read_Dimension_Line(sec.rd_Corner_Chamfer);
      break;
    case kElasticPlastic:
      if (grammar.shear_capacity_lines) DataRead() >> sec.rd_Shear_Capacity_Bottom;
      Read_Elastic_Plastic_Section();
      return;
    case kUserBendingCurves:
      Read_Dimension_Line(sec.rd_Section_Diameter);
      Read_User_Bending_Curves(s, sec, grammar.derive_curve_column);
      return;
    default:  // micropile: the length and the shear capacity only
      return;
  }
  if (type == kSteelPipe) return;
  grammar.read_concrete();
  if (Failed()) return;
  if (type <= kCasedShaftWithCore)
    Read_Rebar_Arrangement();
  else
    Read_Prestressing_Strands();
}

// The running pile length and the section's depths and property points.
void Store_Section_Geometry(int32_t s, PileSection& sec) {
  const int32_t type = sec.i_Section_Type;
  if (type == kMicropile) return;  // adds nothing to the pile
  PilePropertyPoints& pp = g_PropertyPoints;
  const int32_t top = 2 * s - 1;
  const int32_t bottom = 2 * s;
  const double top_depth = g_Pile.rd_Pile_Length;
  g_Pile.rd_Pile_Length += sec.rd_Section_Length;
  pp.rd_Point_Depth(top) = top_depth;
  pp.rd_Point_Depth(bottom) = g_Pile.rd_Pile_Length;
  if (type == kRectangularConcrete || type == kElasticPlastic) {
    sec.rd_Section_Top_Depth = top_depth;
    sec.rd_Section_Bottom_Depth = g_Pile.rd_Pile_Length;
  }
  switch (type) {
    case kRectangularConcrete:
      pp.rd_Point_Diameter(top) = pp.rd_Point_Diameter(bottom) = sec.rd_Section_Width;
      break;
    case kSteelPipe: {
      const double D = sec.rd_Section_Diameter;
      const double d = D - 2 * sec.rd_Casing_Wall;
      pp.rd_Point_Diameter(top) = pp.rd_Point_Diameter(bottom) = D;
      pp.rd_Point_I(top) = pp.rd_Point_I(bottom) = (D * D * D * D - d * d * d * d) * kPiOver64;
      pp.rd_Point_Area(top) = pp.rd_Point_Area(bottom) = (D * D - d * d) * kQuarterPi;
      pp.rd_Point_E(top) = pp.rd_Point_E(bottom) = sec.rd_Casing_E;
      break;
    }
    case kElastic:
    case kElasticPlastic:
      // The sub-reader stored the widths; an H-pile faces the soil with its flange
      // (strong axis) or its depth (weak axis).
      if (sec.i_Elastic_Shape == 4)
        pp.rd_Point_Diameter(top) = pp.rd_Point_Diameter(bottom) = sec.rd_Elastic_Width_Top;
      else if (sec.i_Elastic_Shape == 5)
        pp.rd_Point_Diameter(top) = pp.rd_Point_Diameter(bottom) = sec.rd_Elastic_Depth_Top;
      break;
    default:
      pp.rd_Point_Diameter(top) = pp.rd_Point_Diameter(bottom) = sec.rd_Section_Diameter;
      break;
  }
}

// The type code as stored: the input codes -3 and -13 choose the core filling and the
// input form of the bending curves. False (with input error 92) for an unknown code.
bool Store_Section_Type(int32_t s, PileSection& sec, int32_t code) {
  if (code == 3 || code == -3) sec.b_FillCoreWithConcrete = code == 3;
  if (code == 13 || code == -13) {
    sec.b_UserBendingInput = true;
    sec.b_Input_M_vs_EI = code == 13;
    sec.b_Input_M_vs_Curvature = code == -13;
  }
  const int32_t type = code == -3 || code == -13 ? -code : code;
  sec.i_Section_Type = type;
  if (type >= kRectangularConcrete && type <= kMicropile) return true;
  Stop_Input_Out_Of_Range("the type code of section " + std::to_string(s) + " is " + std::to_string(code) + ".",
                          "The allowed codes are 0 to 14, -3 and -13.");
  return false;
}

}  // namespace

void Read_Sections(const SectionsGrammar& grammar) {
  int32_t count = 0;
  DataRead() >> count;
  if (!Count_Read_In_Range("number of pile sections", count, 0, kMaxPileSections)) return;
  // The values that a section type does not write (the property points of a concrete
  // section, the strand fields of a drilled shaft) are a fresh process's, never those of
  // the pile of an earlier call.
  if (Begin_Described_Records(DescribedRecords::Sections)) Reset_To_Fresh(g_PropertyPoints);
  g_Pile.i_Number_of_Sections = count;
  g_Pile.rd_Pile_Length = 0;
  g_PropertyPoints.rd_Point_Depth(1) = 0;
  g_PropertyPoints.i_Number_of_Property_Points = 2 * count;
  CountedItems items("pile section", "pile sections", "", "i", count);
  for (int32_t s = 1; s <= count; ++s) {
    items.Begin(s);
    g_Pile.i_Current_Section = s;
    PileSection& sec = g_Sections(s);
    // A section starts from a fresh process's values the first time the call reads it; a
    // second block of the call overwrites the first's sections one by one.
    if (s > g_InputText.i_Sections_Begun) {
      sec.Clear();
      g_InputText.i_Sections_Begun = s;
    }
    Write(messages()).a("Reading section properties for Section ").i(s);
    int32_t number = 0;
    DataRead() >> number;
    if (number != s) {
      Stop_Section_Out_Of_Order(s, number, grammar.errors);
      return;
    }
    int32_t code = 0;
    DataRead() >> code;
    if (!Store_Section_Type(s, sec, code)) return;
    // An error in the section's lines names its type line; the earlier generations' errors
    // keep their report-only form.
    if (grammar.errors == LineErrorStyle::Quoted99)
      Note_Item_Form("type", code, fn_Section_Type_Name(sec.i_Section_Type, code == -3));
    Read_Section_Lines(s, sec, grammar);
    if (Failed()) return;
    Store_Section_Geometry(s, sec);
  }
}

const SectionsGrammar& Current_Sections_Grammar() {
  static constexpr SectionsGrammar kCurrent{.shear_capacity_lines = true,
                                            .derive_curve_column = true,
                                            .errors = LineErrorStyle::Quoted99,
                                            .read_concrete = Read_Concrete_Properties};
  return kCurrent;
}

void Read_Sections_Block() { Read_Sections(Current_Sections_Grammar()); }

void Check_Sections_At_End() {
  for (int32_t s = 1; s <= g_Pile.i_Number_of_Sections; ++s) {
    if (g_Sections(s).i_Section_Type != kMicropile) continue;
    Input_Error(92,
                "Section " + std::to_string(s) +
                    " of the SECTIONS data is a micropile section (type 14).\n"
                    "Micropile sections are not available in this version of Tarno; the section types\n"
                    "0 to 13 can be analysed. No analysis was performed.",
                "Describe the section by one of the section types 0 to 13.");
    return;
  }
}

}  // namespace tarno
