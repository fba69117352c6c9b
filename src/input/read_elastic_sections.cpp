#include "input/read_elastic_sections.h"

#include <cmath>
#include <string>

#include "core/run_files.h"
#include "input/input_errors.h"
#include "input/input_file.h"
#include "input/section_input.h"
#include "input/value_check_support.h"
#include "model/input_text.h"
#include "model/pile_property_points.h"

namespace tarno {
namespace {

enum ElasticShape : int32_t {
  kRectangular = 1,
  kCircular = 2,
  kPipe = 3,
  kStrongAxisH = 4,
  kWeakAxisH = 5,
  kEmbeddedPole = 6,
};

void Read_Length(double& field) { Read_Dimension_Line(field); }
void Read_Area(double& field) { Store_mm2(field, Read_Real_Line()); }
void Read_Inertia(double& field) { Store_mm4(field, Read_Real_Line()); }

// A moment of inertia as typed, in the unit of the input: SI inertias are stored in m^4
// and typed in mm4, and one that the conversion made 0 or subnormal keeps its value as
// typed.
double Typed_Inertia(const double& stored) {
  return Typed_Value(&stored, SI_Input() ? In_Input_Unit(stored, 1.0e12) : stored);
}

// Whether the modulus or the moment of inertia at the top, as typed, lies beyond the
// usable sizes: the size rule names it at END, rather than their product here.
bool Beyond_Usable_Sizes(const PileSection& sec) {
  return !Usable_Size(sec.rd_Elastic_E) || !Usable_Size(Typed_Inertia(sec.rd_Elastic_I_Top));
}

void Read_Areas_And_Inertias(PileSection& sec) {
  Read_Area(sec.rd_Elastic_Area_Top);
  Read_Area(sec.rd_Elastic_Area_Bottom);
  Read_Inertia(sec.rd_Elastic_I_Top);
  Read_Inertia(sec.rd_Elastic_I_Bottom);
}

// The lines of the shape after the modulus and, for type 12, the plastic moments.
void Read_Shape_Lines(PileSection& sec) {
  switch (sec.i_Elastic_Shape) {
    case kRectangular:
      Read_Length(sec.rd_Elastic_Width_Top);
      Read_Length(sec.rd_Elastic_Width_Bottom);
      Read_Length(sec.rd_Elastic_Depth_Top);
      Read_Length(sec.rd_Elastic_Depth_Bottom);
      Read_Areas_And_Inertias(sec);
      break;
    case kCircular:
      Read_Length(sec.rd_Elastic_Width_Top);
      Read_Length(sec.rd_Elastic_Width_Bottom);
      Read_Areas_And_Inertias(sec);
      break;
    case kPipe:
      Read_Length(sec.rd_Elastic_Width_Top);
      Read_Length(sec.rd_Elastic_Width_Bottom);
      Read_Length(sec.rd_Elastic_Depth_Top);  // wall thickness
      Read_Length(sec.rd_Elastic_Depth_Bottom);
      Read_Areas_And_Inertias(sec);
      break;
    case kStrongAxisH:
    case kWeakAxisH:
      // One value each, used at the top and the bottom.
      Read_Length(sec.rd_Elastic_Width_Top);  // flange width
      sec.rd_Elastic_Width_Bottom = sec.rd_Elastic_Width_Top;
      Read_Length(sec.rd_Elastic_Depth_Top);  // section depth
      sec.rd_Elastic_Depth_Bottom = sec.rd_Elastic_Depth_Top;
      Read_Length(sec.rd_Flange_Thickness);
      Read_Length(sec.rd_Web_Thickness);
      Read_Area(sec.rd_Elastic_Area_Top);
      sec.rd_Elastic_Area_Bottom = sec.rd_Elastic_Area_Top;
      Read_Inertia(sec.rd_Elastic_I_Top);
      sec.rd_Elastic_I_Bottom = sec.rd_Elastic_I_Top;
      break;
    default:  // embedded pole
      Read_Length(sec.rd_Elastic_Width_Top);  // pole diameter
      Read_Length(sec.rd_Elastic_Width_Bottom);
      Read_Areas_And_Inertias(sec);
      Read_Length(sec.rd_Section_Diameter);  // the drilled hole
      break;
  }
}

void Store_Property_Points(int32_t s, const PileSection& sec) {
  PilePropertyPoints& pp = g_PropertyPoints;
  const int32_t top = 2 * s - 1;
  const int32_t bottom = 2 * s;
  pp.rd_Point_Area(top) = sec.rd_Elastic_Area_Top;
  pp.rd_Point_Area(bottom) = sec.rd_Elastic_Area_Bottom;
  pp.rd_Point_I(top) = sec.rd_Elastic_I_Top;
  pp.rd_Point_I(bottom) = sec.rd_Elastic_I_Bottom;
  pp.rd_Point_E(top) = pp.rd_Point_E(bottom) = sec.rd_Elastic_E;
  if (sec.i_Elastic_Shape == kEmbeddedPole) {
    pp.rd_Point_Diameter(top) = pp.rd_Point_Diameter(bottom) = sec.rd_Section_Diameter;
    pp.rd_Point_Width2(top) = sec.rd_Elastic_Width_Top;
    pp.rd_Point_Width2(bottom) = sec.rd_Elastic_Width_Bottom;
  } else {
    pp.rd_Point_Diameter(top) = sec.rd_Elastic_Width_Top;
    pp.rd_Point_Diameter(bottom) = sec.rd_Elastic_Width_Bottom;
  }
}

void Read_Elastic_Lines(bool plastic) {
  const int32_t s = g_Pile.i_Current_Section;
  PileSection& sec = Current_Section();
  Write(messages())
      .a(plastic ? "Reading elastic-plastic section properties for Section " : "Reading elastic section properties for Section ")
      .i(s);
  DataRead() >> sec.i_Elastic_Shape;
  if (!Count_In_Range("elastic section shape code of section " + std::to_string(s), sec.i_Elastic_Shape, 1, 6))
    return;
  const int32_t shape = sec.i_Elastic_Shape;
  DataRead() >> sec.rd_Elastic_E;
  if (plastic) {
    DataRead() >> sec.rd_Plastic_Moment_Top;
    if (shape == kStrongAxisH || shape == kWeakAxisH)
      sec.rd_Plastic_Moment_Bottom = sec.rd_Plastic_Moment_Top;
    else
      DataRead() >> sec.rd_Plastic_Moment_Bottom;
  }
  Read_Shape_Lines(sec);
  if (plastic) sec.b_Plastic_Moment_Given = sec.rd_Plastic_Moment_Top > 0;
  Store_Property_Points(s, sec);
  sec.b_Section_Tapered =
      (shape == kRectangular || shape == kCircular || shape == kPipe || shape == kEmbeddedPole) &&
      sec.rd_Elastic_I_Top != sec.rd_Elastic_I_Bottom;
  if (!plastic) return;
  // The yield curvature is the plastic moment over E I at the top.
  const std::string section = "section " + std::to_string(s);
  if (sec.rd_Plastic_Moment_Top <= 0 || sec.rd_Plastic_Moment_Bottom <= 0) {
    Stop_Input_Unusable("the plastic moment of the elastic-plastic " + section + " = " +
                            Value_Text(sec.rd_Plastic_Moment_Top <= 0 ? sec.rd_Plastic_Moment_Top
                                                                      : sec.rd_Plastic_Moment_Bottom,
                                       ""),
                        "It must be greater than zero at the top and the bottom of the section.");
  } else if (const double inertia = Typed_Inertia(sec.rd_Elastic_I_Top); !(sec.rd_Elastic_E > 0) || !(inertia > 0)) {
    // The factor that is not above 0, as typed.
    const bool modulus = !(sec.rd_Elastic_E > 0);
    Stop_Input_Unusable(std::string(modulus ? "the elastic modulus" : "the moment of inertia at the top") +
                            " of the elastic-plastic " + section + " = " +
                            Value_Text(modulus ? sec.rd_Elastic_E : inertia, ""),
                        "Both the elastic modulus and the moment of inertia must be greater than zero.");
  } else if (const double ei = sec.rd_Elastic_E * sec.rd_Elastic_I_Top; ei <= 0 && !Beyond_Usable_Sizes(sec)) {
    // A product too large to be a number is written as its two factors.
    Stop_Input_Unusable("the elastic modulus times the moment of inertia at the top of the elastic-plastic " +
                            section + " = " +
                            (std::isfinite(ei) ? Number_Text(ei)
                                               : Number_Text(sec.rd_Elastic_E) + " x " + Number_Text(sec.rd_Elastic_I_Top)),
                        "Both must be greater than zero.");
  }
}

}  // namespace

void Read_Elastic_Section() { Read_Elastic_Lines(false); }
void Read_Elastic_Plastic_Section() { Read_Elastic_Lines(true); }

}  // namespace tarno
