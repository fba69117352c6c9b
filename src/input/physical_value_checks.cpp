#include "input/physical_value_checks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/fortran_format.h"
#include "core/sloping_ground.h"
#include "input/input_errors.h"
#include "input/lrfd_load_sums.h"
#include "input/value_check_support.h"
#include "input/read_soil_layers_block.h"
#include "input/read_soil_side_blocks.h"
#include "model/analysis_controls.h"
#include "model/analysis_options.h"
#include "model/input_text.h"
#include "model/load_case.h"
#include "model/lrfd.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "model/soil_side.h"
#include "model/tip_shear.h"

namespace tarno {
namespace {

// How the input gives a kind of value: its unit in US customary and in SI input, the
// factor from the value as stored at END to the value as given in SI input (the readers
// store SI section dimensions in metres), the divisor from the value as stored to the
// value as given in US customary input (the reader of the distributed loads stores their
// depths in inches), and the largest size of the kind that the analysis can use.
struct InputUnit {
  std::string_view us, si;
  double si_factor = 1.0;
  double us_divisor = 1.0;
  double largest = kLargestUsableSize;
};

constexpr InputUnit kSectionLength{"ft", "m"};
constexpr InputUnit kDimension{"in", "mm", 1.0e3};
constexpr InputUnit kArea{"sq. in.", "mm2", 1.0e6};
constexpr InputUnit kInertia{"in^4", "mm4", 1.0e12};
constexpr InputUnit kStress{"psi", "kPa"};
constexpr InputUnit kCohesion{"psf", "kPa"};
constexpr InputUnit kUnitWeight{"pcf", "kN/m3"};
constexpr InputUnit kAngle{"degrees", "degrees"};
constexpr InputUnit kForce{"lbs", "kN"};
constexpr InputUnit kSubgradeModulus{"pci", "kN/m3"};
constexpr InputUnit kBlowCount{"blows/ft", "blows/0.3 m"};
constexpr InputUnit kPercent{"%", "%"};
constexpr InputUnit kDeflection{"in", "m"};
constexpr InputUnit kSoilResistance{"lb/in", "kN/m"};
constexpr InputUnit kNoUnit{"", ""};
constexpr InputUnit kDepth{"ft", "m"};
constexpr InputUnit kStoredDepth{"ft", "m", 1.0, 12.0};  // a depth that its reader converted to inches
constexpr InputUnit kMoment{"in-lbs", "kN-m"};
constexpr InputUnit kSlope{"radians", "radians"};
// The loads and conditions at the pile head, which the iterations raise to the third
// power, and the strength of the concrete, of which the section analysis forms the
// stresses, forces and moments of every slice: of a size up to kLargestLoadSize.
constexpr InputUnit kHeadForce{"lbs", "kN", 1.0, 1.0, kLargestLoadSize};
constexpr InputUnit kHeadMoment{"in-lbs", "kN-m", 1.0, 1.0, kLargestLoadSize};
constexpr InputUnit kHeadSlope{"radians", "radians", 1.0, 1.0, kLargestLoadSize};
constexpr InputUnit kHeadStiffness{"in-lbs/rad", "kN-m/rad", 1.0, 1.0, kLargestLoadSize};
constexpr InputUnit kHeadDeflection{"in", "m", 1.0, 1.0, kLargestLoadSize};
constexpr InputUnit kConcreteStrength{"psi", "kPa", 1.0, 1.0, kLargestLoadSize};
constexpr InputUnit kDistributedLoad{"lb/in", "kN/m"};
constexpr InputUnit kSoilMovement{"in", "mm", 1.0e3};
constexpr InputUnit kBendingStiffness{"lb-in2", "kN-m2"};
constexpr InputUnit kCurvature{"rad/in", "rad/m"};

// What a value may be.
enum class Allowed {
  Positive,           // greater than 0
  PositiveOrDerived,  // greater than 0, or 0 for the pile properties to derive it
  NotNegative,        // 0 or more
  FrictionAngle,      // 0 or more and below 90 degrees
  Fraction,           // 0 or more and below 1
  Percentage,         // 0 to 100
  AboveBound,         // greater than the value before it (the bound)
  Any,                // any sign: its rule, if any, is another check's
};

// One value of the input that is checked: what it is ("the area at the bottom"), the
// value as stored, its unit and what it may be; for AboveBound the value it must exceed,
// as stored, and what that is ("that of point 2"). The solution says what to enter where
// the block's own does not cover the value. Whatever it may be, it must also be of a
// usable size as the input gives it (Usable_Size).
// The value as stored and the address of the field that holds it, whose value as typed
// its reader may have kept (Typed_Value); the address is only compared.
struct StoredValue {
  StoredValue(const double& v) : value(v), field(&v) {}  // NOLINT: implicit on purpose, from the field
  double value;
  const double* field;
};

struct CheckedValue {
  std::string name;
  StoredValue stored;
  InputUnit unit;
  Allowed allowed = Allowed::Positive;
  std::string_view solution = {};
  double bound = 0;
  std::string bound_name = {};
  // What to change for a value beyond its sizes, where it is not typed as such (a value
  // formed from others): empty for the size rule's own advice.
  std::string size_solution = {};
};

// The rule of what the value may be, its size apart.
bool Rule_Allows(const CheckedValue& v) {
  const double x = v.stored.value;
  switch (v.allowed) {
    case Allowed::Positive: return x > 0;
    case Allowed::FrictionAngle: return x >= 0 && x < 90;
    case Allowed::Fraction: return x >= 0 && x < 1;
    case Allowed::Percentage: return x >= 0 && x <= 100;
    case Allowed::AboveBound: return x > v.bound;
    case Allowed::Any: return true;
    default: return x >= 0;
  }
}

// The value as the input gives it: the value as typed where its reader kept it (one that
// its conversion made 0 or a number below the smallest normal one), SI section
// dimensions back in millimetres, US depths of the distributed loads back in feet. The
// input value was finite: a depth that its conversion to inches took past the largest
// finite number stands for that number.
double Given_Value(const StoredValue& v, const InputUnit& unit) {
  const double stored = v.value;
  if (const double typed = Typed_Value(v.field, stored); typed != stored) return typed;
  if (!US_Input()) return In_Input_Unit(stored, unit.si_factor);
  if (std::isinf(stored) && unit.us_divisor != 1.0) return std::copysign(std::numeric_limits<double>::max(), stored);
  return stored / unit.us_divisor;
}

bool Size_Allows(const CheckedValue& v) { return Usable_Size(Given_Value(v.stored, v.unit), v.unit.largest); }

// Whether this pass judges the sizes alone (Check_Value_Sizes): a value that its rule
// refuses is then left to the whole check.
bool g_sizes_only = false;

using CheckedValues = std::vector<CheckedValue>;

// The bars of a concrete section: their steel, and the diameter and area of each bar (of
// the bar circle, which gives every bar the same).
void Add_Bars(const PileSection& sec, CheckedValues& values) {
  const int32_t bars = std::clamp(sec.i_Number_of_Bars, 0, kMaxBars);
  if (bars == 0) return;
  values.push_back({"the yield stress of the bars", sec.rd_Rebar_Fy, kStress});
  values.push_back({"the elastic modulus of the bars", sec.rd_Steel_E, kStress});
  if (sec.b_Rebar_In_Circle) {
    values.push_back({"the diameter of the bars of the bar circle", sec.rd_Bar_Diameter_Circle, kDimension});
    values.push_back({"the area of the bars of the bar circle", sec.rd_Bar_Area_Circle, kArea});
    values.push_back({"the cover of the bar circle", sec.rd_Rebar_Cover, kDimension, Allowed::Any});
    values.push_back({"the offset of the bar circle", sec.rd_Rebar_Cage_Offset, kDimension, Allowed::Any});
    return;
  }
  for (int32_t i = 1; i <= bars; ++i) {
    const std::string bar = " of bar " + std::to_string(i);
    values.push_back({"the diameter" + bar, sec.rd_Bar_Diameter(i), kDimension});
    values.push_back({"the area" + bar, sec.rd_Bar_Area(i), kArea});
    values.push_back({"the x coordinate" + bar, sec.rd_Bar_X(i), kDimension, Allowed::Any});
    values.push_back({"the y coordinate" + bar, sec.rd_Bar_Y(i), kDimension, Allowed::Any});
  }
}

// The strands of a prestressed section, whose diameters and areas the strand table
// gives: the cover of autopositioned strands, or the coordinates of each strand.
void Add_Strands(const PileSection& sec, CheckedValues& values) {
  if (sec.b_Autoposition_Strands) {
    values.push_back({"the cover of the strands", sec.rd_Strand_Cover, kDimension, Allowed::Any});
    return;
  }
  const int32_t strands = std::clamp(sec.i_Number_of_Strands, 0, kMaxBars);
  for (int32_t i = 1; i <= strands; ++i) {
    const std::string strand = " of strand " + std::to_string(i);
    values.push_back({"the x coordinate" + strand, sec.rd_Bar_X(i), kDimension, Allowed::Any});
    values.push_back({"the y coordinate" + strand, sec.rd_Bar_Y(i), kDimension, Allowed::Any});
  }
}

// The outside dimensions, walls, cores, voids and chamfers that the lines of a section
// type give (their rules are the section analysis's own) and, for the concrete types,
// the strength of the concrete.
void Add_Section_Geometry(const PileSection& sec, CheckedValues& values) {
  const int32_t type = sec.i_Section_Type;
  const auto add = [&](std::string name, const double& v) {
    values.push_back({std::move(name), v, kDimension, Allowed::Any});
  };
  switch (type) {
    case kRectangularConcrete:
      add("the depth", sec.rd_Section_Depth);
      add("the width", sec.rd_Section_Width);
      break;
    case kCasedShaft:
    case kCasedShaftWithCore:
    case kSteelPipe:
      add(type == kSteelPipe ? "the outside diameter of the pipe" : "the outside diameter of the casing",
          sec.rd_Section_Diameter);
      add(type == kSteelPipe ? "the wall thickness of the pipe" : "the wall thickness of the casing",
          sec.rd_Casing_Wall);
      if (type == kCasedShaftWithCore) {
        add("the outside diameter of the core", sec.rd_Core_OD);
        add("the wall thickness of the core", sec.rd_Core_Wall);
      }
      break;
    case kDrilledShaft:
    case kRoundPrestressed:
    case kRoundPrestressedVoid:
    case kUserBendingCurves:
      add("the diameter", sec.rd_Section_Diameter);
      break;
    default:  // the square and octagonal prestressed piles
      if (fn_Is_Prestressed_Type(type)) add("the width", sec.rd_Section_Diameter);
      break;
  }
  if (fn_Is_Voided_Prestressed_Type(type)) add("the diameter of the void", sec.rd_Void_Diameter);
  if (type == kSquarePrestressed || type == kSquarePrestressedVoid) add("the corner chamfer", sec.rd_Corner_Chamfer);
  // The section analysis takes the concrete's own law: an input stress-strain curve and
  // an overridden tensile strength are read for nothing.
  if (fn_Has_Concrete(type))
    values.push_back(
        {"the compressive strength f'c of the concrete", sec.rd_Concrete_fc, kConcreteStrength, Allowed::Any});
}

// The bending curves of a type 13 section: the thrust of each curve, and the moment and
// the EI (or the curvature) of each point.
void Add_Bending_Curves(const PileSection& sec, CheckedValues& values) {
  const int32_t curves = std::clamp(sec.i_Input_Num_Thrusts, 0, kMaxInputCurves);
  for (int32_t j = 1; j <= curves; ++j) {
    const std::string curve = " of bending curve " + std::to_string(j);
    values.push_back({"the axial thrust" + curve, sec.rd_Input_Thrust(j), kForce, Allowed::Any});
    const int32_t points = std::clamp(sec.i_Input_Num_Points(j), 0, kMaxInputCurvePoints);
    for (int32_t i = 1; i <= points; ++i) {
      const std::string point = " of point " + std::to_string(i) + curve;
      values.push_back({"the moment" + point, sec.rd_Input_Moment(i, j), kMoment, Allowed::Any});
      if (sec.b_Input_M_vs_EI)
        values.push_back({"the EI" + point, sec.rd_Input_EI(i, j), kBendingStiffness, Allowed::Any});
      else
        values.push_back({"the curvature" + point, sec.rd_Input_Curvature(i, j), kCurvature, Allowed::Any});
    }
  }
}

// The areas and moments of inertia at the top and the bottom of an elastic section. A
// tapered rectangular, circular or pipe section derives its area and moment of inertia
// along its length from its dimensions: its bottom values may be given as 0.
void Add_Areas_And_Inertias(const PileSection& sec, CheckedValues& values) {
  const int32_t shape = sec.i_Elastic_Shape;
  const bool derived = sec.b_Section_Tapered && shape >= kShapeRectangular && shape <= kShapeCircularPipe;
  const Allowed bottom = derived ? Allowed::PositiveOrDerived : Allowed::Positive;
  values.push_back({"the area at the top", sec.rd_Elastic_Area_Top, kArea});
  values.push_back({"the area at the bottom", sec.rd_Elastic_Area_Bottom, kArea, bottom});
  values.push_back({"the moment of inertia at the top", sec.rd_Elastic_I_Top, kInertia});
  values.push_back({"the moment of inertia at the bottom", sec.rd_Elastic_I_Bottom, kInertia, bottom});
}

// The values of an elastic or elastic-plastic section by its shape. The widths that face
// the soil (the width or diameter of shapes 1 to 3, the flange width of a strong-axis
// H-pile, the section depth of a weak-axis one, the drilled hole of a pole) are the
// pile's width, and the pipe's wall has its own check.
void Add_Elastic_Values(const PileSection& sec, CheckedValues& values) {
  values.push_back({"the elastic modulus", sec.rd_Elastic_E, kStress});
  // The widths that face the soil and the pipe's walls, whose rules are other checks'.
  const auto add_ends = [&](const std::string& name, const double& top, const double& bottom) {
    values.push_back({name + " at the top", top, kDimension, Allowed::Any});
    values.push_back({name + " at the bottom", bottom, kDimension, Allowed::Any});
  };
  switch (sec.i_Elastic_Shape) {
    case kShapeRectangular:
      add_ends("the width", sec.rd_Elastic_Width_Top, sec.rd_Elastic_Width_Bottom);
      values.push_back({"the depth at the top", sec.rd_Elastic_Depth_Top, kDimension});
      values.push_back({"the depth at the bottom", sec.rd_Elastic_Depth_Bottom, kDimension});
      Add_Areas_And_Inertias(sec, values);
      break;
    case kShapeCircular:
    case kShapeCircularPipe:
      add_ends(sec.i_Elastic_Shape == kShapeCircular ? "the diameter" : "the outside diameter",
               sec.rd_Elastic_Width_Top, sec.rd_Elastic_Width_Bottom);
      if (sec.i_Elastic_Shape == kShapeCircularPipe)
        add_ends("the wall thickness", sec.rd_Elastic_Depth_Top, sec.rd_Elastic_Depth_Bottom);
      Add_Areas_And_Inertias(sec, values);
      break;
    case kShapeHPileStrongAxis:
    case kShapeHPileWeakAxis:
      if (sec.i_Elastic_Shape == kShapeHPileStrongAxis) {
        values.push_back({"the flange width", sec.rd_Elastic_Width_Top, kDimension, Allowed::Any});
        values.push_back({"the section depth", sec.rd_Elastic_Depth_Top, kDimension});
      } else {
        values.push_back({"the flange width", sec.rd_Elastic_Width_Top, kDimension});
        values.push_back({"the section depth", sec.rd_Elastic_Depth_Top, kDimension, Allowed::Any});
      }
      values.push_back({"the flange thickness", sec.rd_Flange_Thickness, kDimension});
      values.push_back({"the web thickness", sec.rd_Web_Thickness, kDimension});
      values.push_back({"the section area", sec.rd_Elastic_Area_Top, kArea});
      values.push_back({"the moment of inertia", sec.rd_Elastic_I_Top, kInertia});
      break;
    case kShapeEmbeddedPole:
      values.push_back({"the pole diameter at the top", sec.rd_Elastic_Width_Top, kDimension});
      values.push_back({"the pole diameter at the bottom", sec.rd_Elastic_Width_Bottom, kDimension});
      values.push_back({"the diameter of the drilled hole", sec.rd_Section_Diameter, kDimension, Allowed::Any});
      Add_Areas_And_Inertias(sec, values);
      break;
    default:
      break;
  }
  if (sec.i_Section_Type != kElasticPlastic) return;
  values.push_back({"the plastic moment at the top", sec.rd_Plastic_Moment_Top, kMoment, Allowed::Any});
  values.push_back({"the plastic moment at the bottom", sec.rd_Plastic_Moment_Bottom, kMoment, Allowed::Any});
}

// The values that section type reads and that no other check judges.
CheckedValues Section_Values(const PileSection& sec) {
  CheckedValues values = {{"the length", sec.rd_Section_Length, kSectionLength}};
  const int32_t type = sec.i_Section_Type;
  if (type != kElastic) {
    values.push_back({type == kElasticPlastic ? "the shear capacity at the top" : "the shear capacity",
                      sec.rd_Shear_Capacity, kForce, Allowed::Any});
    if (type == kElasticPlastic)
      values.push_back({"the shear capacity at the bottom", sec.rd_Shear_Capacity_Bottom, kForce, Allowed::Any});
  }
  Add_Section_Geometry(sec, values);
  if (type == kCasedShaft || type == kCasedShaftWithCore) {
    values.push_back({"the yield stress of the casing", sec.rd_Casing_Fy, kStress});
    values.push_back({"the elastic modulus of the casing", sec.rd_Casing_E, kStress});
  }
  if (type == kCasedShaftWithCore) {
    values.push_back({"the yield stress of the core", sec.rd_Core_Fy, kStress});
    values.push_back({"the elastic modulus of the core", sec.rd_Core_E, kStress});
  }
  if (type == kSteelPipe) {
    values.push_back({"the yield stress of the pipe", sec.rd_Casing_Fy, kStress});
    values.push_back({"the elastic modulus of the pipe", sec.rd_Casing_E, kStress});
  }
  if (fn_Has_Concrete(type))
    values.push_back({"the maximum aggregate size", sec.rd_Max_Aggregate_Size, kDimension, Allowed::Positive,
                      "Enter the maximum aggregate size of the concrete greater than 0."});
  if (fn_Is_Prestressed_Type(type)) {
    constexpr std::string_view kPrestress =
        "Enter the initial prestressing force as 0 or more and the prestress loss fraction as 0 or more and less "
        "than 1 (0.2 for a loss of 20 %).";
    values.push_back(
        {"the initial prestressing force", sec.rd_Initial_Prestress_Force, kForce, Allowed::NotNegative, kPrestress});
    values.push_back(
        {"the prestress loss fraction", sec.rd_Prestress_Loss_Fraction, kNoUnit, Allowed::Fraction, kPrestress});
  }
  if (type >= kRectangularConcrete && type <= kCasedShaftWithCore) Add_Bars(sec, values);
  if (fn_Is_Prestressed_Type(type)) Add_Strands(sec, values);
  if (type == kElastic || type == kElasticPlastic) Add_Elastic_Values(sec, values);
  if (type == kUserBendingCurves) Add_Bending_Curves(sec, values);
  return values;
}

// The criteria whose property lines give a cohesion c (the rock criteria's qu in the same
// field is a strength that their own checks judge).
bool Reads_Cohesion(int32_t criterion) {
  switch (criterion) {
    case kSoftClay:
    case kStiffClayBelowWater:
    case kStiffClayAboveWater:
    case kStiffClayWithK:
    case kCementedSilt:
    case kSoftClayWithJ: return true;
    default: return false;
  }
}

bool Reads_Strain(int32_t criterion) { return Reads_Cohesion(criterion) || criterion == kHybridLiquefiedSand; }

// The criteria whose property lines give a friction angle: the two sands and cemented
// c-phi soil.
bool Reads_Friction_Angle(int32_t criterion) {
  return criterion == kSand || criterion == kApiSand || criterion == kCementedSilt;
}

// The criteria whose property lines give a subgrade modulus k (weak rock's Eir in the
// same field has a check of its own). A k of 0 takes the criterion's default, or at the
// bottom of a layer the top's.
bool Reads_Subgrade_Modulus(int32_t criterion) {
  switch (criterion) {
    case kStiffClayBelowWater:
    case kStiffClayWithK:
    case kSand:
    case kApiSand:
    case kCementedSilt: return true;
    default: return false;
  }
}

// The criteria that read the average effective unit weight from the ground surface, and
// so the unit weights of their own layer and of every layer above it (Piedmont residual
// soil, loess, the elastic subgrade and user p-y curves read none).
bool Reads_Unit_Weight(int32_t criterion) {
  switch (criterion) {
    case kSoftClay:
    case kStiffClayBelowWater:
    case kStiffClayAboveWater:
    case kStiffClayWithK:
    case kSand:
    case kApiSand:
    case kLiquefiedSand:
    case kWeakRock:
    case kVuggyLimestone:
    case kCementedSilt:
    case kSoftClayWithJ:
    case kMassiveRock:
    case kHybridLiquefiedSand: return true;
    default: return false;
  }
}

// The test value of a Piedmont residual soil that its test type (given on the top line)
// chooses; the other three are read and not used. A value of 0 gives no resistance.
void Add_Piedmont_Test_Value(int32_t c, int32_t point, const std::string& at, CheckedValues& values) {
  const SoilPropertyProfile& p = g_SoilProfile;
  constexpr std::string_view kSolution = "Enter the field test values of a Piedmont residual soil as 0 or more.";
  switch (p.i_Field_Test_Type(2 * c - 1)) {
    case 1:
      values.push_back({"the SPT N60" + at, p.rd_SPT_N(point), kBlowCount, Allowed::NotNegative, kSolution});
      break;
    case 2:
      values.push_back({"the cone resistance qc" + at, p.rd_CPT_qc(point), kStress, Allowed::NotNegative, kSolution});
      break;
    case 3:
      values.push_back(
          {"the dilatometer modulus" + at, p.rd_DMT_Modulus(point), kStress, Allowed::NotNegative, kSolution});
      break;
    case 4:
      values.push_back(
          {"the pressuremeter modulus" + at, p.rd_PMT_Modulus(point), kStress, Allowed::NotNegative, kSolution});
      break;
    default:
      break;
  }
}

// The points of a user-input p-y curve: deflections that rise from each point to the
// next, resistances of 0 or more.
void Add_User_Curve_Points(int32_t curve, const std::string& at, CheckedValues& values) {
  const UserPYCurve& u = g_UserPY;
  constexpr std::string_view kSolution =
      "Enter the points of a user-input p-y curve in the order of rising deflection, with resistances of 0 or "
      "more.";
  const int32_t n = std::clamp(u.i_UserPY_NumPoints(curve), 0, kMaxUserPYPoints);
  for (int32_t i = 1; i <= n; ++i) {
    const std::string point = " of point " + std::to_string(i) + " of the p-y curve" + at;
    if (i > 1)
      values.push_back({"the deflection y" + point, u.rd_UserPY_y(curve, i), kDeflection, Allowed::AboveBound,
                        kSolution, u.rd_UserPY_y(curve, i - 1), "that of point " + std::to_string(i - 1)});
    else
      values.push_back({"the deflection y" + point, u.rd_UserPY_y(curve, i), kDeflection, Allowed::Any});
    values.push_back(
        {"the resistance p" + point, u.rd_UserPY_p(curve, i), kSoilResistance, Allowed::NotNegative, kSolution});
  }
}

// A subgrade modulus, of the criteria that read a k and of the elastic subgrade, below 0
// would turn the soil's resistance against the pile; 0 keeps its meaning (the default k,
// or an elastic subgrade without resistance).
constexpr std::string_view kSubgradeSolution = "Enter the subgrade moduli k of the soil layers as 0 or more.";

// The values of layer c that its criterion, or one below it, reads.
CheckedValues Layer_Values(int32_t c, bool unit_weight_read) {
  const SoilPropertyProfile& p = g_SoilProfile;
  const SoilLayers& l = g_Layers;
  const int32_t criterion = l.i_SoilLayer_py_Type(c);
  CheckedValues values = {{"the depth of the top", l.XLayerTop(c), kDepth, Allowed::Any},
                          {"the depth of the bottom", l.XLayerBottom(c), kDepth, Allowed::Any}};
  for (const int32_t point : {2 * c - 1, 2 * c}) {
    const bool top = point % 2 == 1;
    const std::string at = top ? " at the top" : " at the bottom";
    // A value of the criterion's own that another check judges, or none: its size.
    const auto add = [&](std::string name, const double& v, const InputUnit& unit) {
      values.push_back({std::move(name) + at, v, unit, Allowed::Any});
    };
    if (unit_weight_read)
      values.push_back({"the effective unit weight" + at, p.rd_Gamma_Eff(point), kUnitWeight, Allowed::NotNegative});
    if (Reads_Cohesion(criterion))
      values.push_back({"the cohesion" + at, p.rd_Cohesion(point), kCohesion, Allowed::NotNegative});
    if (Reads_Friction_Angle(criterion))
      values.push_back({"the friction angle" + at, p.rd_Friction_Angle(point), kAngle, Allowed::FrictionAngle});
    if (Reads_Strain(criterion))
      values.push_back({"the strain eps50" + at, p.rd_Epsilon50(point), kNoUnit, Allowed::NotNegative});
    if (Reads_Subgrade_Modulus(criterion))
      values.push_back({"the subgrade modulus k" + at, top ? l.rd_k_Top(c) : l.rd_k_Bottom(c), kSubgradeModulus,
                        Allowed::NotNegative, kSubgradeSolution});
    switch (criterion) {
      case kSoftClayWithJ:
        add("the factor J", p.rd_J_Factor(point), kNoUnit);
        break;
      case kHybridLiquefiedSand:
        add("the blow count (N1)60-cs", p.rd_SPT_N(point), kBlowCount);
        add("the residual strength", p.rd_Residual_Strength(point), kCohesion);
        break;
      case kWeakRock:
        add("the uniaxial compressive strength qu", p.rd_Cohesion(point), kStress);
        add("the initial rock mass modulus Eir", top ? l.rd_k_Top(c) : l.rd_k_Bottom(c), kStress);
        values.push_back({"the RQD" + at, p.rd_RQD(point), kPercent, Allowed::Percentage,
                          "Enter the rock quality designation RQD of weak rock as a percentage from 0 to 100."});
        add("the strain k_rm", p.rd_k_rm(point), kNoUnit);
        break;
      case kVuggyLimestone:
        add("the uniaxial compressive strength qu", p.rd_Cohesion(point), kStress);
        break;
      case kPiedmont:
        Add_Piedmont_Test_Value(c, point, at, values);
        break;
      case kLoess:
        add("the cone resistance qc", p.rd_CPT_qc(point), kStress);
        break;
      case kElasticSubgrade:
        values.push_back({"the subgrade modulus" + at, p.rd_Elastic_Subgrade(point), kSubgradeModulus,
                          Allowed::NotNegative, kSubgradeSolution});
        break;
      case kMassiveRock: {
        add("the uniaxial compressive strength qu", p.rd_HB_qu(point), kStress);
        add("Poisson's ratio", p.rd_Poisson_Ratio(point), kNoUnit);
        constexpr std::string_view kSolution =
            "Enter the intact rock modulus Ei and the rock mass modulus Em of massive rock as 0 or more: an Em of 0 "
            "is derived from Ei and GSI.";
        values.push_back({"the intact rock modulus Ei" + at, p.rd_Intact_Rock_Modulus(point), kStress,
                          Allowed::NotNegative, kSolution});
        values.push_back({"the rock mass modulus Em" + at, p.rd_RockMass_Modulus(point), kStress,
                          Allowed::NotNegative, kSolution});
        break;
      }
      case kUserPY:
        Add_User_Curve_Points(point, at, values);
        break;
      default:
        break;
    }
  }
  return values;
}

// A value as stored, with its unit as the input gives it. A value formed from others
// (a factored load) may overflow, a sum of overflowed products be no number at all: it
// is named by the largest finite number that it, or a product of it, exceeds.
std::string Given_Text(const StoredValue& stored, const InputUnit& unit) {
  const std::string_view name = US_Input() ? unit.us : unit.si;
  const double given = Given_Value(stored, unit);
  if (!std::isfinite(given)) return "of a size beyond " + Value_Text(std::numeric_limits<double>::max(), name);
  return Value_Text(given, name);
}

std::string Rule_Text(const CheckedValue& v) {
  switch (v.allowed) {
    case Allowed::Positive: return "it must be greater than 0.";
    case Allowed::PositiveOrDerived:
      return "it must be greater than 0, or 0 for the analysis to derive it from the dimensions of the tapered "
             "section.";
    case Allowed::FrictionAngle: return "it must be 0 or more and less than 90 degrees.";
    case Allowed::Fraction: return "it must be 0 or more and less than 1.";
    case Allowed::Percentage: return "it must be 0 or more and at most 100 %.";
    case Allowed::AboveBound:
      return "it must be greater than " + v.bound_name + ", " + Given_Text(v.bound, v.unit) + ".";
    default: return "it must be 0 or more.";
  }
}

// Input error 93 for the first value of the list that its rule, or then its size, does
// not allow. owner names the section, the layer or the case, if any; solution says what
// to enter, unless the value says it itself. The problem is one sentence.
bool Check_Values(std::string_view block, const std::string& owner, const CheckedValues& values,
                  std::string_view solution = {}) {
  for (const CheckedValue& v : values) {
    const bool rule = Rule_Allows(v);
    if ((rule || g_sizes_only) && Size_Allows(v)) continue;
    if (!rule && g_sizes_only) continue;
    const std::string range = Usable_Size_Range(v.unit.largest);
    const std::string size_solution = "Give the value in the units of the input, as 0 or of a size from " + range + ".";
    Stop_Unusable("In the " + std::string(block) + " data: " + v.name + (owner.empty() ? "" : " of " + owner) +
                      " is " + Given_Text(v.stored, v.unit) + "; " +
                      (rule ? "it must be 0 or of a size from " + range +
                                  ", for the quantities that the analysis derives from it to be represented as "
                                  "numbers."
                            : Rule_Text(v)),
                  rule ? std::string_view(v.size_solution.empty() ? size_solution : v.size_solution)
                  : v.solution.empty()        ? solution
                                              : v.solution);
    return false;
  }
  return true;
}

bool Check_Section_Values() {
  // Only the sections that this call's input describes: the count of an earlier call's
  // sections outlives an input without the block, their values do not.
  const int32_t sections = std::clamp(std::min(g_Pile.i_Number_of_Sections, g_InputText.i_Sections_Begun), 0,
                                      kMaxPileSections);
  for (int32_t s = 1; s <= sections; ++s)
    if (!Check_Values("SECTIONS", "section " + std::to_string(s), Section_Values(g_Sections(s)),
                      "Enter every length, dimension, area, moment of inertia, yield stress and elastic modulus "
                      "of a section greater than 0."))
      return false;
  return true;
}

// The shear resistance curve at the pile tip that the run uses (UseTipShear YES, with
// this input's TIP SHEAR rows): a tip shear force of 0 or more at every point. A curve
// kept from an earlier call, or one that the run does not use, is not judged.
bool Check_Tip_Shear_Values() {
  if (!g_Options.b_UseTipShear || !Block_Given(GivenBlock::TipShear)) return true;
  const TipShearTable& t = g_TipShear;
  const int32_t n = std::clamp(t.i_Num_TipShear_Points, 0, kMaxTipShearPoints);
  CheckedValues values;
  for (int32_t i = 1; i <= n; ++i) {
    values.push_back({"the deflection of point " + std::to_string(i), t.rd_TipShear_y(i), kDeflection, Allowed::Any});
    values.push_back({"the tip shear force of point " + std::to_string(i), t.rd_TipShear_V(i), kForce,
                      Allowed::NotNegative});
  }
  return Check_Values("TIP SHEAR", "the shear resistance curve at the pile tip", values,
                      "Enter the tip shear forces of the curve as 0 or more, from the point (0, 0).");
}

// ---- The loads and the studies' controls: values of any sign, of a usable size ----

// The pile-head conditions of a load case by its type: (name, unit) of conditions 1 and 2.
struct HeadCondition {
  std::string_view name;
  InputUnit unit;
};

std::array<HeadCondition, 2> Head_Conditions(int32_t type) {
  constexpr HeadCondition shear{"the pile-head shear", kHeadForce}, moment{"the pile-head moment", kHeadMoment},
      slope{"the pile-head slope", kHeadSlope},
      stiffness{"the rotational stiffness of the pile head", kHeadStiffness},
      deflection{"the pile-head deflection", kHeadDeflection};
  switch (type) {
    case kShearAndSlope: return {shear, slope};
    case kShearAndRotationalStiffness: return {shear, stiffness};
    case kDeflectionAndMoment: return {deflection, moment};
    case kDeflectionAndSlope: return {deflection, slope};
    default: return {shear, moment};
  }
}

// The load cases and thrusts of LOADING and AXIAL THRUST LOADS (one table), and the
// distributed loads that the run applies (depths as their reader stores them, in inches
// in US customary input).
bool Check_Loading_Values() {
  const LoadCase& cases = g_LoadCases;
  const int32_t n = std::clamp<int32_t>(cases.i_Number_of_Load_Cases, 0, kMaxLoadCases);
  for (int32_t c = 1; c <= n; ++c) {
    const std::array<HeadCondition, 2> head = Head_Conditions(cases.i_Load_Type(c));
    const CheckedValues values = {
        {std::string(head[0].name), cases.rd_Load_Condition_1(c), head[0].unit, Allowed::Any},
        {std::string(head[1].name), cases.rd_Load_Condition_2(c), head[1].unit, Allowed::Any},
        {"the axial thrust", cases.rd_Axial_Thrust_Force(c), kForce, Allowed::Any}};
    if (!Check_Values("LOADING", "load case " + std::to_string(c), values)) return false;
  }
  const AnalysisOptions& o = g_Options;
  const DistributedLoadProfile& dl = g_DistLoads;
  for (int32_t p = o.b_UseDistributedLoading_One ? 0 : 1; p <= (o.b_UseDistributedLoading_All ? n : 0); ++p) {
    CheckedValues values;
    for (int32_t i = 1; i <= std::clamp(dl.i_DistLoad_Num_Points(p), 0, kMaxDistLoadPoints); ++i) {
      const std::string point = " of point " + std::to_string(i);
      values.push_back({"the depth" + point, dl.rd_DistLoad_Depth(i, p), kStoredDepth, Allowed::Any});
      values.push_back({"the distributed load" + point, dl.rd_DistLoad_Value(i, p), kDistributedLoad, Allowed::Any});
    }
    if (!Check_Values("LOADING",
                      p == 0 ? "the distributed loads of every load case"
                             : "the distributed loads of load case " + std::to_string(p),
                      values))
      return false;
  }
  return true;
}

// The loads and the factored combinations of an LRFD run.
bool Check_LRFD_Values() {
  if (!g_Options.b_UseLRFD) return true;
  const LrfdLoadGroup& g = g_LrfdLoads;
  for (int32_t j = 1; j <= g.Groups(); ++j) {
    CheckedValues values = {{"the horizontal force", g.rd_LRFD_Horiz_Force(j), kHeadForce, Allowed::Any},
                            {"the moment", g.rd_LRFD_Moment(j), kHeadMoment, Allowed::Any},
                            {"the axial force", g.rd_LRFD_Axial_Force(j), kForce, Allowed::Any}};
    for (int32_t i = 1; i <= g.Points(j); ++i) {
      const std::string point = " of point " + std::to_string(i) + " of the distributed load";
      values.push_back({"the depth" + point, g.rd_LRFD_Dist_Depth(i, j), kDepth, Allowed::Any});
      values.push_back({"the load" + point, g.rd_LRFD_Dist_Load(i, j), kDistributedLoad, Allowed::Any});
    }
    if (!Check_Values("LRFD LOADS", "LRFD load " + std::to_string(j), values)) return false;
  }
  const LrfdCombination& f = g_LrfdCombinations;
  const int32_t combinations = std::clamp<int32_t>(f.i_Number_of_LRFD_Combinations, 0, kMaxLrfdCombinations);
  for (int32_t c = 1; c <= combinations; ++c) {
    CheckedValues values;
    for (int32_t k = 1; k <= kLrfdLoadTypes; ++k)
      values.push_back(
          {"the factor of load type " + std::to_string(k), f.rd_LRFD_Load_Factor(k, c), kNoUnit, Allowed::Any});
    values.push_back({"the moment resistance factor", f.rd_LRFD_Moment_Resistance_Factor(c), kNoUnit, Allowed::Any});
    values.push_back({"the shear resistance factor", f.rd_LRFD_Shear_Resistance_Factor(c), kNoUnit, Allowed::Any});
    if (!Check_Values("LRFD FACTORS AND CASES", "combination " + std::to_string(c), values)) return false;
  }
  // The factored loads that the analysis of each combination takes at the pile head, as
  // the load cases' own: each within the sizes of its kind.
  LrfdTypeSums sums;
  Sum_LRFD_Loads_By_Type(g, sums);
  for (int32_t c = 1; c <= combinations; ++c) {
    const LrfdFactoredHeadLoads l = Factored_Head_Loads(f, c, sums, rd_Pile_Batter);
    const auto factored = [&](std::string name, const double& load, const InputUnit& unit) {
      return CheckedValue{std::move(name), load, unit, Allowed::Any, {}, 0, {},
                          "Reduce the loads of the LRFD LOADS data or the load factors of the combination, for "
                          "the factored load to be 0 or of a size from " +
                              Usable_Size_Range(unit.largest) + "."};
    };
    const CheckedValues values = {factored("the factored pile-head shear", l.shear, kHeadForce),
                                  factored("the factored pile-head moment", l.moment, kHeadMoment),
                                  factored("the factored axial thrust", l.axial, kForce)};
    if (!Check_Values("LRFD FACTORS AND CASES", "combination " + std::to_string(c), values)) return false;
  }
  return true;
}

// A p-multiplier below 0 would turn the soil's resistance against the pile (0 takes it
// away); the p-y curves divide their deflections by the y-multiplier.
constexpr std::string_view kMultiplierSolution =
    "Enter the p-multipliers as 0 or more and the y-multipliers greater than 0.";

// The soil movements, the p- and y-multipliers and the depths of the printed p-y curves
// that the run uses.
bool Check_Soil_Side_Values() {
  const AnalysisOptions& o = g_Options;
  const SoilMovementProfile& m = g_SoilMovements;
  const int32_t cases = std::clamp<int32_t>(g_LoadCases.i_Number_of_Load_Cases, 0, kMaxLoadCases);
  for (int32_t p = o.b_UseSoilMovement_One ? 0 : 1; p <= (o.b_UseSoilMovement_All ? cases : 0); ++p) {
    CheckedValues values;
    for (int32_t i = 1; i <= m.Points(p); ++i) {
      const std::string point = " of point " + std::to_string(i);
      values.push_back({"the depth" + point, m.rd_SoilMove_Depth(i, p), kDepth, Allowed::Any});
      values.push_back({"the soil movement" + point, m.rd_SoilMove_Value(i, p), kSoilMovement, Allowed::Any});
    }
    if (!Check_Values("SOIL MOVEMENTS",
                      p == 0 ? "the soil movements" : "the soil movements of load case " + std::to_string(p), values))
      return false;
  }
  if (o.b_UsePYModifiers) {
    const PYModifierTable& f = g_PYModifiers;
    const int32_t rows = std::clamp<int32_t>(o.i_Num_PYMod_Rows, 0, kMaxPYModRows);
    // The p-y curves read no table of one row (the multipliers are 1 at every depth):
    // its multipliers are judged by their size alone.
    const bool read = rows >= 2;
    for (int32_t r = 1; r <= rows; ++r)
      if (!Check_Values("GROUP EFFECT FACTORS", "row " + std::to_string(r),
                        {{"the depth", f.rd_PYMod_Depth(r), kDepth, Allowed::Any},
                         {"the p-multiplier", f.rd_PYMod_pMult(r), kNoUnit, read ? Allowed::NotNegative : Allowed::Any},
                         {"the y-multiplier", f.rd_PYMod_yMult(r), kNoUnit, read ? Allowed::Positive : Allowed::Any}},
                        kMultiplierSolution))
        return false;
  }
  // The depths as typed, numbered in the input's order (its reader sorts them and makes
  // close ones one), then those that the run prints.
  const PYOutputDepthTable& printed = g_PYOutputDepths;
  CheckedValues depths;
  for (int32_t k = 1; k <= std::clamp(printed.i_Num_Typed_Depths, 0, kMaxPYOutputDepths); ++k)
    depths.push_back(
        {"printed p-y curve depth " + std::to_string(k), printed.rd_Typed_Depth(k), kDepth, Allowed::Any});
  for (int32_t k = 1; k <= std::clamp(printed.i_Num_PY_Output_Depths, 0, kMaxPYOutputDepths); ++k)
    depths.push_back({"printed p-y curve depth " + std::to_string(k), printed.PYOutputDepths(k).rd_PYOut_Depth, kDepth,
                      Allowed::Any});
  return Check_Values("DEPTHS OF PRINTED P-Y CURVES", "", depths);
}

// The controls of the studies that are on. The maximum compression loading of the
// buckling trials is the buckling controls' own (buckling_controls.h): a maximum beyond
// the axial capacity of pile section 1 is lowered to it, and a small one gives thrusts
// that the trials can take or that those controls refuse. Only a maximum too large for a
// usable size on a pile whose section 1 has no computed capacity to lower it is judged
// here.
bool Check_Study_Values() {
  const AnalysisOptions& o = g_Options;
  const StiffnessControl& k = g_StiffnessControl;
  if (o.b_ComputeKmatrix && k.i_Kmatrix_Method == 2 &&
      !Check_Values("FOUNDATION STIFFNESS", "",
                    {{"the maximum pile-head deflection", k.rd_Kmatrix_Max_Deflection, kDeflection, Allowed::Any},
                     {"the maximum pile-head rotation", k.rd_Kmatrix_Max_Rotation, kSlope, Allowed::Any}}))
    return false;
  const PushoverControl& p = g_PushoverControl;
  if (o.b_ComputePushover) {
    CheckedValues values;
    if (p.i_PO_Distribution == 0 || p.i_PO_Distribution == 1) {
      values.push_back({"the maximum pile-head deflection", p.rd_PO_Max_Deflection, kDeflection, Allowed::Any});
      values.push_back({"the minimum pile-head deflection", p.rd_PO_Min_Deflection, kDeflection, Allowed::Any});
    } else if (p.i_PO_Distribution == 2) {
      for (int32_t i = 1; i <= std::clamp(p.i_PO_Num_Points, 0, kMaxControlPoints); ++i)
        values.push_back({"the pile-head deflection of step " + std::to_string(i), p.rd_PO_User_Deflection(i),
                          kDeflection, Allowed::Any});
    }
    values.push_back({"the axial thrust", p.rd_PO_Axial_Thrust, kForce, Allowed::Any});
    if (!Check_Values("PILE PUSHOVER ANALYSIS DATA", "", values)) return false;
  }
  const BucklingControl& b = g_BucklingControl;
  if (!o.b_ComputePileBuckling) return true;
  CheckedValues values = {{"the pile-head shear", b.rd_Buckling_Head_Shear_Input, kHeadForce, Allowed::Any},
                          {"the pile-head moment", b.rd_Buckling_Head_Moment_Input, kHeadMoment, Allowed::Any},
                          {"the pile-head slope", b.rd_Buckling_Head_Slope_Input, kHeadSlope, Allowed::Any},
                          {"the rotational stiffness of the pile head", b.rd_Buckling_Head_Rot_Stiffness_Input,
                           kHeadStiffness, Allowed::Any}};
  if (std::fabs(b.rd_Buckling_Max_Compression) > kLargestUsableSize &&
      !fn_Has_Computed_Capacities(g_Sections(1).i_Section_Type))
    values.push_back({"the maximum compression loading", b.rd_Buckling_Max_Compression, kForce, Allowed::Any});
  return Check_Values("PILE BUCKLING ANALYSIS DATA", "", values);
}

// The limit on the pile-head deflection that OPTIONS gives (its value above 0 is the
// block's own check).
bool Check_Option_Values() {
  return Check_Values("OPTIONS", "",
                      {{"the limiting pile deflection (the line after MaxDeflectionLimit)",
                        g_Options.rd_MaxDeflectionLimit, kDeflection, Allowed::Any}});
}

bool Check_Layer_Values() {
  // An input without a SOIL LAYERS block describes no layers to check.
  if (!Described_Records_Begun(DescribedRecords::SoilLayers)) return true;
  const int32_t layers = std::clamp(g_Layers.i_Number_of_Layers, 0, kMaxLayers);
  // Whether the unit weight of layer c is read: by its own criterion or one below it.
  std::vector<bool> unit_weight_read(static_cast<size_t>(layers) + 1, false);
  bool below = false;
  for (int32_t c = layers; c >= 1; --c) {
    below = below || Reads_Unit_Weight(g_Layers.i_SoilLayer_py_Type(c));
    unit_weight_read[static_cast<size_t>(c)] = below;
  }
  for (int32_t c = 1; c <= layers; ++c)
    if (!Check_Values("SOIL LAYERS", "soil layer " + std::to_string(c),
                      Layer_Values(c, unit_weight_read[static_cast<size_t>(c)]),
                      "Enter the effective unit weights, cohesions and strains eps50 of the soil layers as 0 or "
                      "more, and their friction angles as 0 or more and less than 90 degrees."))
      return false;
  return true;
}

// The sizes of the ground slope and the pile batter as the input gives them; an angle
// outside -90 to 90 degrees is left to its range (Check_Slope_Angles).
bool Check_Slope_Sizes() {
  CheckedValues values;
  for (const auto& [name, degrees] : {std::pair{"the ground slope angle", &rd_Ground_Slope_Degrees},
                                      std::pair{"the pile batter angle", &rd_Pile_Batter_Degrees}})
    if (std::fabs(*degrees) < 90.0) values.push_back({name, *degrees, kAngle, Allowed::Any});
  return Check_Values("PILE BATTER AND SLOPE", "", values);
}

// The ground slope, the pile batter and the effective slope (the ground slope less the
// batter), each above -90 and below 90 degrees: steeper than that there is no slope or
// no batter, and the sines, cosines and tangents of the models would read a wrapped
// angle as another (an effective slope of 165 degrees as one of -15). Under a layer whose
// criterion reads the sloping-ground factors (the clays and cemented c-phi soil) the
// effective slope must also lie within 45 degrees either way: the factor F2 is infinite
// or negative beyond. The angles are compared in degrees as the input gives them, and
// the effective slope is formed from them, so that every pair of angles whose difference
// is 90 or 45 degrees as typed meets the limit (core/sloping_ground.h), and the models
// read the same value.
bool Check_Slope_Angles() {
  if (g_sizes_only) return Check_Slope_Sizes();
  const double slope_degrees = rd_Ground_Slope_Degrees, batter_degrees = rd_Pile_Batter_Degrees;
  const double effective_degrees = rd_Effective_Slope_Degrees;
  const std::string slope = Value_Text(slope_degrees, "");
  const std::string batter = Value_Text(batter_degrees, "");
  const std::string effective = "the effective slope angle, the\nground slope " + slope + " less the pile batter " +
                                batter + " degrees,\nis " + Value_Text(effective_degrees, "degrees");
  const auto stop = [](const std::string& problem, std::string_view solution) {
    Input_Error(93, "In the PILE BATTER AND SLOPE data: " + problem, solution);
    return false;
  };
  constexpr std::string_view kRangeSolution =
      "Give a ground slope and a pile batter above -90 and below 90 degrees,\n"
      "whose difference is also above -90 and below 90 degrees.";
  constexpr std::string_view kRange = "; it must be above -90 and below 90 degrees.";
  constexpr double kRightAngle = 90.0;
  if (!(std::fabs(slope_degrees) < kRightAngle))
    return stop("the ground slope angle\nis " + slope + " degrees" + std::string(kRange), kRangeSolution);
  if (!(std::fabs(batter_degrees) < kRightAngle))
    return stop("the pile batter angle\nis " + batter + " degrees" + std::string(kRange), kRangeSolution);
  if (Effective_Slope_Reaches(effective_degrees, kRightAngle, slope_degrees, batter_degrees))
    return stop(effective + std::string(kRange), kRangeSolution);
  if (!Check_Slope_Sizes()) return false;
  // A run of the bending properties alone computes no p-y curve.
  if (Sloping_Ground_Factors_Defined(effective_degrees, slope_degrees, batter_degrees) || !fn_Full_Analysis())
    return true;
  // The layers that the run's p-y curves take, also those that an earlier call left when
  // this input gives none.
  const int32_t layers = std::clamp(g_Layers.i_Number_of_Layers, 0, kMaxLayers);
  for (int32_t c = 1; c <= layers; ++c) {
    const int32_t criterion = g_Layers.i_SoilLayer_py_Type(c);
    if (!Reads_Sloping_Ground_Factors(criterion)) continue;
    const std::string limit = field::I(static_cast<int32_t>(kSlopingGroundFactorLimit), 0) + " degrees";
    Stop_Unusable("In the PILE BATTER AND SLOPE data: the effective slope angle, the ground slope " + slope +
                      " less the pile batter " + batter + " degrees, is " +
                      Value_Text(effective_degrees, "degrees") + ", and soil layer " + std::to_string(c) +
                      " uses " +
                      (criterion == kCementedSilt ? "the p-y criterion of cemented c-phi soil"
                                                  : "a clay p-y criterion") +
                      ", whose sloping-ground factor is infinite or negative from " + limit + " on.",
                  "Under clay or cemented c-phi soil, give a ground slope and a pile batter that differ by "
                  "less than " + limit + ".");
    return false;
  }
  return true;
}

// The printing increment of the node tables, as this call's input gives it for a report
// that prints them: every n-th node, from the first, so 1 or more.
bool Check_Printing_Increment() {
  const AnalysisOptions& o = g_Options;
  if (g_sizes_only || !g_InputText.b_Printing_Increment_Given || o.b_PrintSummaryOnly || o.i_Printing_Increment >= 1)
    return true;
  Input_Error(93,
              "In the OPTIONS data: the printing increment, on the line after\n"
              "PrintSummaryOnly NO, is " +
                  std::to_string(o.i_Printing_Increment) + "; it must be 1 or more.",
              "Give the printing increment as 1 (every node) or more.");
  return false;
}

}  // namespace

bool Check_Value_Sizes() {
  // Cleared however the pass ends, so that the whole check after it judges the rules too.
  struct SizesOnly {
    SizesOnly() { g_sizes_only = true; }
    ~SizesOnly() { g_sizes_only = false; }
  } sizes_only;
  return Check_Physical_Values();
}

bool Check_Physical_Values() {
  return Check_Option_Values() && Check_Section_Values() && Check_Layer_Values() && Check_Tip_Shear_Values() &&
         Check_Loading_Values() && Check_LRFD_Values() && Check_Soil_Side_Values() && Check_Study_Values() &&
         Check_Slope_Angles() && Check_Printing_Increment();
}

}  // namespace tarno
