// The working description of the pile section under analysis.
//
// Rebuilt for every section from its PileSection record before any geometry or bending
// computation, and read by every step of the section analysis. Unless a field says
// otherwise, lengths are inches in US customary runs and metres in SI runs, areas square
// inches or square metres, stresses and moduli ksi (US: the record's psi / 1000) or kPa.
#pragma once

#include <cstdint>

#include "model/fixed_text.h"
#include "model/load_case.h"
#include "model/polygon_block.h"
#include "model/table.h"

namespace tarno {

inline constexpr int32_t kMaxStations = 12;
// A section has a curve at every thrust of the run's curve list.
inline constexpr int32_t kMaxSectionThrusts = kMaxCurveThrusts;
inline constexpr int32_t kMaxMCPoints = 150;
inline constexpr double kKpaPerKsi = 6894.757291;

// Section shapes: the geometry the slices are cut from.
enum SectionShape : int32_t {
  kShapeNone = 0,
  kShapeSquare = 1,
  kShapeSquareWithCore = 2,
  kShapeRound = 3,
  kShapeRoundWithHPile = 4,
  kShapeRoundWithPipe = 5,
  kShapeCased = 6,
  kShapeCasedWithCore = 7,
  kShapeCasedWithHPile = 8,
  kShapeSteelPipe = 9,
  kShapeNoncircular = 10,
  kShapeComposite = 11,
};

// Material law codes.
inline constexpr int32_t kConcreteModelNone = 1;  // the steel pipe
inline constexpr int32_t kConcreteModelUnconfined = 2;
inline constexpr int32_t kSteelModelPipe = 1;
inline constexpr int32_t kSteelModelRebar = 2;
inline constexpr int32_t kSteelModelFirstPrestressing = 3;  // models 4 to 9 are strands and bars

struct SectionWorkingSet {
  int32_t i_Section_Units = 0;  // 1 US customary, 2 SI
  int32_t i_Section_Kind = 0;
  int32_t i_Section_Shape = kShapeNone;
  int32_t i_Number_of_Slices = 100;
  double rd_Number_of_Slices = 100.0;
  int32_t i_Max_MC_Points = kMaxMCPoints;

  // Stations along the section; one is used.
  int32_t i_Number_of_Stations = 0;
  Table1<double, kMaxStations> rd_Station_Depth{};  // outside depth or diameter
  Table1<double, kMaxStations> rd_Station_Width{};
  Table1<double, kMaxStations> rd_Station_Position{};
  Table1<double, kMaxStations> rd_Station_Inner_Diameter{};  // void or core diameter

  // Depth and width in the bending frame.
  double rd_Depth = 0;
  double rd_Width = 0;
  // Lowest and highest y of the rotated outline (polygon shapes).
  double rd_Section_Y_Min = 0;
  double rd_Section_Y_Max = 0;
  // Rotation to the loading direction, in column order: cos, sin, -sin, cos.
  Table1<double, 4> rd_Rotation_Matrix{};

  int32_t i_Outline_Points = 0;
  PolygonBlock rd_Outline{};
  PolygonBlock rd_Rotated_Outline{};
  int32_t i_Number_of_Voids = 0;
  PolygonBlock rd_Void_Centre{};
  PolygonBlock rd_Rotated_Void{};
  int32_t i_HPile_Points = 0;
  PolygonBlock rd_HPile{};
  PolygonBlock rd_Rotated_HPile{};

  // Material codes.
  int32_t i_Concrete_Model = 0;       // 1 no concrete, 2 concrete
  int32_t i_Core_Concrete_Model = 0;  // 2 concrete inside a core, 1 otherwise
  int32_t i_Steel_Model = 0;          // 1 pipe, 2 bars, 4 to 9 prestressing steels
  bool b_Work_Core_Filled = false;

  // Materials.
  double rd_Work_Concrete_fc = 0;
  double rd_Work_Core_Concrete_fc = 0;  // 0 for a void core
  double rd_Work_Aggregate_Size = 0;
  double rd_Work_Steel_Strength = 0;  // yield of bars, fpu of strands
  double rd_Work_Steel_E = 0;
  double rd_Work_Cover = 0;
  double rd_Work_Circle_Bar_Area = 0;
  bool b_Work_Rebar_In_Circle = false;

  // Bars or strands; their coordinates from the section centre and turned to the
  // loading direction.
  int32_t i_Work_Number_of_Bars = 0;
  PolygonBlock rd_Work_Bar{};
  PolygonBlock rd_Rotated_Bar{};
  Table1<double, kMaxPolygonPoints> rd_Work_Bar_Diameter{};
  Table1<double, kMaxPolygonPoints> rd_Work_Bar_Area{};

  // Casing and steel core.
  double rd_Work_Casing_E = 0;
  double rd_Work_Casing_Fy = 0;
  double rd_Work_Casing_Wall = 0;
  double rd_Work_Casing_Area = 0;
  double rd_Work_Core_E = 0;
  double rd_Work_Core_Fy = 0;
  double rd_Work_Core_Wall = 0;
  double rd_Work_Core_Area = 0;
  // Areas of the capacity formulas.
  double rd_Work_Steel_Area = 0;
  double rd_Work_Concrete_Area = 0;

  // Steel pipe; E and Fy as read (psi in US runs).
  double rd_Pipe_Area = 0;
  double rd_Pipe_Radius = 0;
  double rd_Pipe_E = 0;
  double rd_Pipe_Fy = 0;

  // Prestress: the section's inputs (pounds or kN) and what the set-up derives.
  double rd_Initial_Prestress_Force = 0;
  double rd_Prestress_Loss_Fraction = 0;
  double rd_Concrete_Prestrain = 0;  // compressive strain of the concrete after losses
  double rd_Steel_Prestrain = 0;     // strain of the strands after losses, tension negative
  double rd_Total_Steel_Area = 0;
  FixedText<35> s_PCI_Moment_Label;
  bool b_PCI_Report_Printed = false;

  // Loading direction (degrees) and station of the moment-curvature set-up.
  double rd_Loading_Angle = 0;
  double rd_MC_Station_Position = 0;
  bool b_MC_Section_Tapered = false;

  // The axial thrusts handed to the moment-curvature computation.
  Table1<double, kMaxSectionThrusts> rd_Section_Thrust_List{};
  int32_t i_Section_Thrust_Count = 0;
  // A buckling trial's thrust outside the section's axial range: the section has no curve
  // there (the trial at it is not made).
  Table1<bool, kMaxSectionThrusts> b_Thrust_Without_Curve{};
  int32_t i_MC_Mode = 0;

  void Clear() {
    static const SectionWorkingSet empty{};
    *this = empty;
  }
};

inline constinit SectionWorkingSet g_SectionWork;

}  // namespace tarno
