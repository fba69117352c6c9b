// The pile's sections, from the head downwards: one PileSection record per section.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "model/table.h"

namespace tarno {

// Shape codes of elastic and elastic-plastic sections.
enum ElasticShape : int32_t {
  kShapeRectangular = 1,
  kShapeCircular = 2,
  kShapeCircularPipe = 3,
  kShapeHPileStrongAxis = 4,  // flange width facing the soil
  kShapeHPileWeakAxis = 5,    // section depth facing the soil
  kShapeEmbeddedPole = 6,     // a pole set in a drilled hole
};

inline constexpr int32_t kMaxPileSections = 20;
inline constexpr int32_t kMaxBars = 300;
inline constexpr int32_t kMaxConcreteCurvePoints = 100;
inline constexpr int32_t kMaxInputCurves = 100;
inline constexpr int32_t kMaxInputCurvePoints = 150;

// Section type codes (as stored; the input codes -3 and -13 are stored as 3 and 13).
enum SectionType : int32_t {
  kRectangularConcrete = 0,
  kDrilledShaft = 1,
  kCasedShaft = 2,
  kCasedShaftWithCore = 3,
  kSteelPipe = 4,
  kRoundPrestressed = 5,
  kRoundPrestressedVoid = 6,
  kSquarePrestressed = 7,
  kSquarePrestressedVoid = 8,
  kOctagonalPrestressed = 9,
  kOctagonalPrestressedVoid = 10,
  kElastic = 11,
  kElasticPlastic = 12,
  kUserBendingCurves = 13,
  kMicropile = 14,
};

// What a section of the type (as stored) is, as the echo of the pile structure says it
// ("a steel pipe pile"); void_core: a type-3 section whose core is void (input code -3).
constexpr std::string_view fn_Section_Type_Name(int32_t type, bool void_core = false) {
  constexpr std::string_view kNames[] = {
      "a rectangular concrete pile",
      "a round drilled shaft, bored pile, or CIDH pile",
      "a drilled shaft with permanent casing",
      "a drilled shaft with casing and concrete-filled core",
      "a steel pipe pile",
      "a round prestressed concrete pile",
      "a circular prestressed concrete pile with void",
      "a square prestressed concrete pile",
      "a square prestressed concrete pile with void",
      "an octagonal prestressed concrete pile",
      "an octagonal prestressed concrete pile with void",
      "an elastic pile",
      "an elastic pile with a specified moment capacity",
      "a pile with user-defined nonlinear bending properties",
      "a micropile",
  };
  if (type == kCasedShaftWithCore && void_core) return "a drilled shaft with casing and void core";
  return type >= kRectangularConcrete && type <= kMicropile ? kNames[type] : std::string_view();
}

// The prestressed section types (strands in concrete), and those of them with a void.
constexpr bool fn_Is_Prestressed_Type(int32_t type) {
  return type >= kRoundPrestressed && type <= kOctagonalPrestressedVoid;
}
constexpr bool fn_Is_Voided_Prestressed_Type(int32_t type) {
  return type == kRoundPrestressedVoid || type == kSquarePrestressedVoid || type == kOctagonalPrestressedVoid;
}

// The section types whose moment-curvature relation the section analysis computes: they
// have an axial and a nominal moment capacity of their own.
constexpr bool fn_Has_Computed_Capacities(int32_t type) { return type < kElastic; }

// The section types of concrete, which read the concrete's properties: every type of the
// section analysis but the steel pipe.
constexpr bool fn_Has_Concrete(int32_t type) {
  return type >= kRectangularConcrete && fn_Has_Computed_Capacities(type) && type != kSteelPipe;
}

// Every value of a section record but its input bending curves.
struct PileSectionValues {
  double rd_Section_Length = 0;
  double rd_Section_Width = 0;     // type 0
  double rd_Section_Depth = 0;     // type 0, in the direction of loading
  double rd_Section_Diameter = 0;  // diameter or outside width (type 0: the depth)
  double rd_Corner_Chamfer = 0;    // types 7, 8
  double rd_Section_Top_Depth = 0;     // stored for types 0 and 12
  double rd_Section_Bottom_Depth = 0;
  double rd_Casing_Fy = 0;  // casing (types 2, 3) or pipe (type 4)
  double rd_Casing_E = 0;
  double rd_Casing_Wall = 0;
  double rd_Core_OD = 0;  // type 3
  double rd_Core_Wall = 0;
  double rd_Void_Diameter = 0;  // types 6, 8, 10
  double rd_Core_Fy = 0;
  double rd_Core_E = 0;
  double rd_Rebar_Fy = 0;
  double rd_Steel_E = 0;  // bars or prestressing steel
  double rd_Bar_Diameter_Circle = 0;
  double rd_Bar_Area_Circle = 0;
  double rd_Rebar_Cover = 0;
  double rd_Strand_fpu = 0;
  double rd_Strand_Area = 0;   // one autopositioned strand
  double rd_Strand_Cover = 0;  // cover over autopositioned strands
  Table1<double, kMaxBars> rd_Bar_Diameter{};  // bar or strand i
  Table1<double, kMaxBars> rd_Bar_Area{};
  Table1<double, kMaxBars> rd_Bar_X{};
  Table1<double, kMaxBars> rd_Bar_Y{};  // in the direction of bending
  double rd_Rebar_Cage_Offset = 0;      // centre of the bar circle from the pile centre, in Y
  double rd_Concrete_fc = 0;
  double rd_Concrete_Tensile_Override = 0;
  double rd_Max_Aggregate_Size = 0;
  Table1<double, kMaxConcreteCurvePoints> rd_Concrete_Curve_Strain{};
  Table1<double, kMaxConcreteCurvePoints> rd_Concrete_Curve_Stress{};
  double rd_Initial_Prestress_Force = 0;
  double rd_Prestress_Loss_Fraction = 0;
  // Elastic and elastic-plastic sections.
  double rd_Elastic_Depth_Top = 0;  // section depth, or wall thickness of a pipe
  double rd_Elastic_Depth_Bottom = 0;
  double rd_Flange_Thickness = 0;
  double rd_Web_Thickness = 0;
  double rd_Elastic_E = 0;
  double rd_Elastic_Width_Top = 0;  // width, diameter, flange width or pole diameter
  double rd_Elastic_Width_Bottom = 0;
  double rd_Elastic_Area_Top = 0;
  double rd_Elastic_Area_Bottom = 0;
  double rd_Elastic_I_Top = 0;
  double rd_Elastic_I_Bottom = 0;
  double rd_Plastic_Moment_Top = 0;
  double rd_Plastic_Moment_Bottom = 0;
  double rd_Shear_Capacity = 0;
  double rd_Shear_Capacity_Bottom = 0;
  // Type 13: the thrust of curve j (its points are PileSection's).
  Table1<double, kMaxInputCurves> rd_Input_Thrust{};
  // Set by the section analysis.
  double rd_Nom_Axial_Capacity_Sec = 0;
  double rd_Nom_Tensile_Capacity_Sec = 0;

  int32_t i_Section_Type = 0;
  int32_t i_Elastic_Shape = 0;
  int32_t i_Number_of_Bars = 0;
  int32_t i_Bars_per_Bundle = 0;
  int32_t i_Number_of_Bundles = 0;
  Table1<int32_t, kMaxBars> i_Bar_Index{};
  int32_t i_Number_of_Strands = 0;
  int32_t i_Strand_Type = 0;
  int32_t i_Strand_Size = 0;
  int32_t i_Strand_Pattern = 0;  // 0 circle, 1 and 2 square patterns
  Table1<int32_t, kMaxBars> i_Strand_Size_Code{};
  int32_t i_Concrete_Curve_Points = 0;
  int32_t i_Input_Num_Thrusts = 0;
  Table1<int32_t, kMaxInputCurves> i_Input_Num_Points{};

  bool b_Autoposition_Strands = false;
  bool b_FillCoreWithConcrete = false;
  bool b_Input_Concrete_Curve = false;
  bool b_Plastic_Moment_Given = false;
  bool b_Input_M_vs_Curvature = false;
  bool b_UserBendingInput = false;
  bool b_Input_M_vs_EI = false;
  bool b_Rebar_Same_As_Above = false;
  bool b_Rebar_In_Circle = false;
  bool b_Section_Tapered = false;
  bool b_Default_Tensile_Strength = false;
  // An elastic rectangle, circle or pipe whose nodes take the closed forms of its
  // dimensions, at its ends too, where these are not the areas and moments of inertia
  // that the input gave (set before the input echo).
  bool b_Ends_From_Dimensions = false;
};

struct PileSection : PileSectionValues {
  // Type 13: point i of curve j.
  Table2_1<double, kMaxInputCurvePoints, kMaxInputCurves> rd_Input_EI{};
  Table2_1<double, kMaxInputCurvePoints, kMaxInputCurves> rd_Input_Moment{};
  Table2_1<double, kMaxInputCurvePoints, kMaxInputCurves> rd_Input_Curvature{};

  // Puts the record back to what a fresh process holds, before a SECTIONS block describes
  // the section anew. Of the bending-curve tables (a third of a megabyte) only the points
  // that the counts hold are cleared: the reader of the curves writes no other, so the
  // rest has been zero since the process started.
  void Clear() {
    const int32_t curves = std::clamp(i_Input_Num_Thrusts, 0, kMaxInputCurves);
    for (long j = 1; j <= curves; ++j) {
      const int32_t points = std::clamp(i_Input_Num_Points(j), 0, kMaxInputCurvePoints);
      for (auto* t : {&rd_Input_EI, &rd_Input_Moment, &rd_Input_Curvature}) t->fill_column(j, points, 0.0);
    }
    static_cast<PileSectionValues&>(*this) = PileSectionValues{};
  }
};

struct PileGeometry {
  int32_t i_Number_of_Sections = 0;
  int32_t i_Current_Section = 0;  // the section being read, echoed or analysed
  double rd_Pile_Length = 0;      // sum of the section lengths
};

inline constinit Table1<PileSection, kMaxPileSections> g_Sections{};
inline constinit PileGeometry g_Pile;

}  // namespace tarno
