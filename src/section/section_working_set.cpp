/*
 * Copies the current section's PileSection record into g_SectionWork for the section analysis.
 * Fill_Section_Working_Set clears the working set and slices, then sets the kind and shape codes,
 * the pipe values for a steel pipe, the unit code and labels, and a set of defaults. For a type in
 * range whose counts and strength pass Section_Values_Usable, it then copies the materials, the
 * geometry and the working bars, in that order. Stresses and moduli are divided by 1000 in US
 * runs, so psi input becomes ksi. Section types are compared by range, so the order of their
 * constants matters.
 */
#include "section/section_working_set.h"

#include <string>

#include "core/angles.h"
#include "core/errors.h"
#include "core/fortran_format.h"
#include "input/section_geometry_checks.h"
#include "model/analysis_options.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "model/section_slices.h"
#include "model/section_working_set.h"
#include "model/unit_labels.h"

namespace tarno {
namespace {

// The working bars share the polygon point block, so a bar count within kMaxBars also passes the
// kMaxPolygonPoints check made when the bars are spread into slices.
static_assert(kMaxBars == kMaxPolygonPoints, "the working bars are a polygon block");

// Outer circle less inner circle. Example: d = 24, t = 0.5 gives pi/4 * (576 - 529) = 36.91.
double Ring_Area(double d, double t) { return kQuarterPi * (d * d - (d - 2.0 * t) * (d - 2.0 * t)); }

bool Is_Concrete_Type(int32_t type) {
  return (type >= kRectangularConcrete && type <= kCasedShaftWithCore) || fn_Is_Prestressed_Type(type);
}

// The outline of an octagonal or chamfered square pile, when it has one.
void Set_Polygon_Outline(const PileSection& sec) {
  // A count of 0 means the section has no polygon and rd_Outline stays as cleared. Points are
  // copied to 1-based indices, and at() throws if the outline holds fewer coordinates than its
  // count.
  const SectionOutline outline = Polygon_Outline(sec);
  if (outline.points == 0) return;
  SectionWorkingSet& w = g_SectionWork;
  w.i_Outline_Points = outline.points;
  for (int32_t k = 0; k < outline.points; ++k) {
    w.rd_Outline.X(k + 1) = outline.x.at(static_cast<std::size_t>(k));
    w.rd_Outline.Y(k + 1) = outline.y.at(static_cast<std::size_t>(k));
  }
}

void Set_Materials(const PileSection& sec, bool us) {
  SectionWorkingSet& w = g_SectionWork;
  const int32_t type = sec.i_Section_Type;
  const double scale = us ? 1000.0 : 1.0;  // psi to ksi
  if (Is_Concrete_Type(type)) {
    w.rd_Work_Aggregate_Size = sec.rd_Max_Aggregate_Size;
    // For types that are not concrete, fc keeps the unscaled value that Fill_Section_Working_Set
    // set.
    w.rd_Work_Concrete_fc = sec.rd_Concrete_fc / scale;
  }
  // Core concrete model 2 is used only for the cased shaft with core; every other type gets 1.
  w.i_Core_Concrete_Model = type == kCasedShaftWithCore ? 2 : 1;
  if (type <= kCasedShaftWithCore) {
    w.i_Steel_Model = kSteelModelRebar;
    w.rd_Work_Steel_Strength = sec.rd_Rebar_Fy / scale;
    w.rd_Work_Steel_E = sec.rd_Steel_E / scale;
    w.rd_Work_Cover = sec.rd_Rebar_Cover;
    w.rd_Work_Circle_Bar_Area = sec.rd_Bar_Area_Circle;
    w.i_Work_Number_of_Bars = sec.i_Number_of_Bars;
  }
  if (type >= kCasedShaft && type <= kSteelPipe) {
    w.rd_Work_Casing_Wall = sec.rd_Casing_Wall;
    w.rd_Work_Casing_E = sec.rd_Casing_E / scale;
    w.rd_Work_Casing_Fy = sec.rd_Casing_Fy / scale;
  }
  // The steel pipe overrides the concrete and steel models set above, so this step must stay after
  // them.
  if (type == kSteelPipe) {
    w.i_Concrete_Model = kConcreteModelNone;
    w.i_Steel_Model = kSteelModelPipe;
  }
  if (type == kCasedShaftWithCore) {
    w.rd_Work_Core_E = sec.rd_Core_E / scale;
    w.rd_Work_Core_Fy = sec.rd_Core_Fy / scale;
    w.rd_Work_Core_Wall = sec.rd_Core_Wall;
    w.rd_Work_Casing_Area = Ring_Area(sec.rd_Section_Diameter, sec.rd_Casing_Wall);
    w.rd_Work_Core_Area = Ring_Area(sec.rd_Core_OD, sec.rd_Core_Wall);
    w.b_Work_Core_Filled = sec.b_FillCoreWithConcrete;
    // An unfilled core has no concrete strength, and its area columns then hold no inner concrete.
    w.rd_Work_Core_Concrete_fc = sec.b_FillCoreWithConcrete ? w.rd_Work_Concrete_fc : 0.0;
  }
}

void Set_Geometry(const PileSection& sec) {
  SectionWorkingSet& w = g_SectionWork;
  const int32_t type = sec.i_Section_Type;
  const double d = sec.rd_Section_Diameter;
  // The diameter is the default depth. A rectangle then replaces it with its own depth and width.
  w.rd_Station_Depth(1) = d;
  if (type == kRectangularConcrete) {
    w.rd_Station_Depth(1) = sec.rd_Section_Depth;
    w.rd_Station_Width(1) = sec.rd_Section_Width;
  }
  // Prestressed sections are square in bounding width, with any void centred at the origin and no
  // core wall.
  if (fn_Is_Prestressed_Type(type)) {
    w.rd_Station_Width(1) = d;
    w.rd_Work_Core_Wall = 0;
    w.rd_Void_Centre.X(1) = 0;
    w.rd_Void_Centre.Y(1) = 0;
  }
  // At most one void is set here: the steel core of the cased shaft, or the void of a voided
  // prestressed type.
  const bool has_void = type == kCasedShaftWithCore || fn_Is_Voided_Prestressed_Type(type);
  w.i_Number_of_Voids = has_void ? 1 : 0;
  if (type == kCasedShaftWithCore) w.rd_Station_Inner_Diameter(1) = sec.rd_Core_OD;
  if (fn_Is_Voided_Prestressed_Type(type)) w.rd_Station_Inner_Diameter(1) = sec.rd_Void_Diameter;
  Set_Polygon_Outline(sec);
}

void Set_Working_Bars(const PileSection& sec) {
  SectionWorkingSet& w = g_SectionWork;
  const int32_t type = sec.i_Section_Type;
  const int32_t bars = sec.i_Number_of_Bars;
  // Types past the cased shaft with core, and sections with no bars, keep the cleared bar tables.
  if (type > kCasedShaftWithCore || bars <= 0) return;
  if (sec.b_Rebar_In_Circle) {
    // Bars on a circle share one diameter and area. The cage offset moves their y only for the
    // non-rectangular types.
    const double offset = type == kRectangularConcrete ? 0.0 : sec.rd_Rebar_Cage_Offset;
    for (int32_t i = 1; i <= bars; ++i) {
      w.rd_Work_Bar_Diameter(i) = sec.rd_Bar_Diameter_Circle;
      w.rd_Work_Bar_Area(i) = sec.rd_Bar_Area_Circle;
      w.rd_Work_Bar.X(i) = sec.rd_Bar_X(i);
      w.rd_Work_Bar.Y(i) = sec.rd_Bar_Y(i) + offset;
    }
    return;
  }
  for (int32_t i = 1; i <= bars; ++i) {
    w.rd_Work_Bar_Diameter(i) = sec.rd_Bar_Diameter(i);
    w.rd_Work_Bar_Area(i) = sec.rd_Bar_Area(i);
    w.rd_Work_Bar.X(i) = sec.rd_Bar_X(i);
    w.rd_Work_Bar.Y(i) = sec.rd_Bar_Y(i);
  }
}

// The values the slices, material laws and capacities divide by or index with.
bool Section_Values_Usable(int32_t k, const PileSection& sec) {
  const int32_t type = sec.i_Section_Type;
  const std::string section = "Section " + std::to_string(k);
  // The checks stop at the first failure with input error 92 (a count outside 0 to kMaxBars, the
  // size of the bar tables) or 93 (f'c not above 0). Each returns false so no material or geometry
  // is copied.
  if (type <= kCasedShaftWithCore && (sec.i_Number_of_Bars < 0 || sec.i_Number_of_Bars > kMaxBars)) {
    Input_Error(92, "SECTIONS block, " + section + ": " + std::to_string(sec.i_Number_of_Bars) +
                        " bars; a section holds 0 to " + std::to_string(kMaxBars) + " bars.",
                "Enter at most " + std::to_string(kMaxBars) + " bars.");
    return false;
  }
  if (fn_Is_Prestressed_Type(type) && (sec.i_Number_of_Strands < 0 || sec.i_Number_of_Strands > kMaxBars)) {
    Input_Error(92,
                "SECTIONS block, " + section + ": " + std::to_string(sec.i_Number_of_Strands) +
                    " strands;\na section holds 0 to " + std::to_string(kMaxBars) + " strands.",
                "Enter at most " + std::to_string(kMaxBars) + " strands.");
    return false;
  }
  if (Is_Concrete_Type(type) && !(sec.rd_Concrete_fc > 0)) {
    Input_Error(93, "SECTIONS block, " + section + ": the compressive strength of the concrete, f'c = " +
                        field::ES(sec.rd_Concrete_fc, 0, 4) + ",\nis not greater than 0; the concrete "
                        "stress-strain law needs a positive strength.",
                "Enter the concrete compressive strength f'c of the section.");
    return false;
  }
  return true;
}

}  // namespace

void Clear_Section_Working_Set() {
  g_SectionWork.Clear();
  g_Slices.Clear();
}

int32_t fn_Section_Kind(const PileSection& section) {
  // Types 0 to 13 map to themselves, except 9 and 10, which share the codes of 7 and 8. Example:
  // type 10 gives 9. Any type outside 0 to 13 gives 0.
  static constexpr int32_t kKind[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 8, 9, 12, 13, 14};
  const int32_t type = section.i_Section_Type;
  return type >= 0 && type <= 13 ? kKind[type] : 0;
}

int32_t fn_Section_Shape(const PileSection& section) {
  // A nonzero chamfer turns the square prestressed types into polygon outlines, noncircular or
  // composite, instead of plain squares.
  const bool chamfered = section.rd_Corner_Chamfer != 0.0;
  switch (section.i_Section_Type) {
    case kRectangularConcrete: return kShapeSquare;
    case kDrilledShaft: return kShapeRound;
    case kCasedShaft: return kShapeCased;
    case kCasedShaftWithCore: return kShapeCasedWithCore;
    case kSteelPipe: return kShapeSteelPipe;
    case kRoundPrestressed: return kShapeRound;
    case kRoundPrestressedVoid: return kShapeRoundWithPipe;
    case kSquarePrestressed: return chamfered ? kShapeNoncircular : kShapeSquare;
    case kSquarePrestressedVoid: return chamfered ? kShapeComposite : kShapeSquareWithCore;
    case kOctagonalPrestressed: return kShapeNoncircular;
    case kOctagonalPrestressedVoid: return kShapeComposite;
    default: return kShapeNone;
  }
}

void Set_Section_Unit_Labels(int32_t units) {
  UnitLabels& l = g_Labels;
  // In US runs the input labels stay in pounds and psi, while the section results are labelled in
  // kips and ksi, matching the scaling in Set_Materials.
  if (units == 1) {
    l.s_Label_Force = "lbs";
    l.s_Label_Stress = "psi";
    l.s_Label_Moment_Long = "in-kip";
    l.s_Label_EI = "kip-in^2";
    l.s_Label_Sec_Length = "in";
    l.s_Label_Sec_Stress = "ksi";
    l.s_Label_Sec_Force = "kips";
    l.s_Label_Sec_Curvature = "rad/in";
    l.s_Label_Sec_Area = "sq. in.";
    l.s_Label_Sec_Inertia = "in^4";
  } else if (units == 2) {
    l.s_Label_Force = "kN";
    l.s_Label_Stress = "kPa";
    l.s_Label_Moment_Long = "kN-m";
    l.s_Label_EI = "kN-m^2";
    l.s_Label_Sec_Length = "m";
    l.s_Label_Sec_Stress = "kPa";
    l.s_Label_Sec_Force = "kN";
    l.s_Label_Sec_Curvature = "rad/m";
    l.s_Label_Sec_Area = "sq. m";
    l.s_Label_Sec_Inertia = "m^4";
  }
}

void Fill_Section_Working_Set() {
  Clear_Section_Working_Set();
  SectionWorkingSet& w = g_SectionWork;
  // A count of 0 or less is raised to one section.
  if (g_Pile.i_Number_of_Sections <= 1) g_Pile.i_Number_of_Sections = 1;
  const int32_t k = g_Pile.i_Current_Section;
  PileSection& sec = g_Sections(k);
  const int32_t type = sec.i_Section_Type;

  w.i_Section_Kind = fn_Section_Kind(sec);
  w.i_Section_Shape = fn_Section_Shape(sec);
  if (type == kSteelPipe) {
    w.rd_Pipe_Area = Ring_Area(sec.rd_Section_Diameter, sec.rd_Casing_Wall);
    w.rd_Pipe_Radius = 0.5 * sec.rd_Section_Diameter;
    w.rd_Pipe_E = sec.rd_Casing_E;
    w.rd_Pipe_Fy = sec.rd_Casing_Fy;
  }
  w.b_Work_Rebar_In_Circle = sec.b_Rebar_In_Circle;
  // A units option that is neither code leaves i_Section_Units as the clear set it, and the labels
  // unchanged.
  if (g_Options.IUNITS == g_Run.i_Units_USCS) w.i_Section_Units = 1;
  if (g_Options.IUNITS == g_Run.i_Units_SI) w.i_Section_Units = 2;
  Set_Section_Unit_Labels(w.i_Section_Units);

  // An angle of exactly 0 lets the rectangular shapes use equal slice strips in
  // Compute_Section_Slice_Areas.
  w.rd_Loading_Angle = 0;
  w.rd_MC_Station_Position = 0;
  w.i_Number_of_Stations = 1;
  w.i_Concrete_Model = kConcreteModelUnconfined;
  // fc is unscaled here; Set_Materials overwrites it with the scaled value for concrete types.
  w.rd_Work_Concrete_fc = sec.rd_Concrete_fc;
  w.i_MC_Mode = 1;
  // The capacities are zeroed before any early return, so a rejected section still shows 0.
  sec.rd_Nom_Axial_Capacity_Sec = 0;
  sec.rd_Nom_Tensile_Capacity_Sec = 0;
  // An out-of-range type keeps only the codes, units and defaults set above.
  if (type < 0 || type > kOctagonalPrestressedVoid) return;

  if (!Section_Values_Usable(k, sec)) return;
  Set_Materials(sec, w.i_Section_Units == 1);
  Set_Geometry(sec);
  Set_Working_Bars(sec);
}

}  // namespace tarno
