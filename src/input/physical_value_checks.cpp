#include "input/physical_value_checks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/fortran_format.h"
#include "core/sloping_ground.h"
#include "core/strain_and_k_criteria.h"
#include "input/input_errors.h"
#include "input/lrfd_load_sums.h"
#include "input/read_soil_layers_block.h"
#include "input/read_soil_side_blocks.h"
#include "input/value_check_support.h"
#include "model/analysis_controls.h"
#include "model/analysis_options.h"
#include "model/input_text.h"
#include "model/load_case.h"
#include "model/lrfd.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "model/section_working_set.h"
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
// depths in inches), and the largest and smallest sizes of the kind that the analysis can
// use (a smallest of 0 where a check of its own judges the small ones).
struct InputUnit {
  std::string_view us, si;
  double si_factor = 1.0;
  double us_divisor = 1.0;
  double largest = kLargestUsableSize;
  double smallest = kSmallestUsableSize;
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
// The maximum compression loading of the buckling trials, whose thrusts the buckling
// controls judge where they are small: where section 1 has computed capacities, the
// analysis lowers a larger one to them before it uses it, and no size limits it here.
constexpr InputUnit kTrialForce{"lbs", "kN", 1.0, 1.0, kLargestUsableSize, 0.0};
constexpr InputUnit kLoweredForce{"lbs", "kN", 1.0, 1.0, std::numeric_limits<double>::max(), 0.0};

// The value as stored and the address of the field that holds it, whose value as typed
// its reader may have kept (Typed_Value); the address is only compared. A whole number
// (a code or an index read and not used) has no typed value of its own, and its messages
// write it as typed, without decimals.
struct StoredValue {
  StoredValue(const double& v) : value(v), field(&v) {}                                    // NOLINT: implicit, from the field
  StoredValue(const int32_t& v) : value(static_cast<double>(v)), field(nullptr), whole(true) {}  // NOLINT: likewise
  // A value that the check forms from others, which has no field.
  static StoredValue Formed(double v) {
    StoredValue formed(v);
    formed.field = nullptr;
    return formed;
  }
  double value;
  const double* field;
  bool whole = false;
};

// One row of the table: what the value is ("the area at the bottom"), the value as stored,
// its unit and what it may be; for the rules with a bound the bound, as stored, and what
// sets it ("that of point 2", "the intact rock modulus Ei there"). The solution says what
// to enter where the block's own does not cover the value.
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

// A row whose rule has a bound: the bound as stored and what sets it.
CheckedValue Bounded(std::string name, StoredValue stored, InputUnit unit, Allowed allowed, double bound,
                     std::string bound_name, std::string_view solution = {}) {
  return {std::move(name), stored, unit, allowed, solution, bound, std::move(bound_name)};
}

// The bound of the rules whose bound is fixed: 90 degrees, 1, 100 %.
double Fixed_Bound(Allowed allowed) {
  switch (allowed) {
    case Allowed::FrictionAngle: return 90;
    case Allowed::Fraction: return 1;
    case Allowed::Percentage: return 100;
    default: return 0;
  }
}

// The rule of what the value may be, its size apart.
bool Rule_Allows(const CheckedValue& v) {
  // A value whose conversion made it 0 or subnormal keeps the sign it was typed with.
  double x = v.stored.value;
  if (v.stored.field != nullptr) x = Typed_Value(v.stored.field, x);
  switch (v.allowed) {
    case Allowed::Positive: return x > 0;
    case Allowed::PositiveZeroOwnCheck: return x >= 0;
    case Allowed::FrictionAngle: return x >= 0 && x < 90;
    case Allowed::Fraction: return x >= 0 && x < 1;
    case Allowed::Percentage: return x >= 0 && x <= 100;
    case Allowed::AboveBound: return x > v.bound;
    case Allowed::AtMostBound:
    case Allowed::DefaultedAtMostBound: return x <= v.bound;
    case Allowed::NotNegativeAtMostBound: return x >= 0 && x <= v.bound;
    case Allowed::PositiveAtMostBound: return x > 0 && x <= v.bound;
    case Allowed::NotNegativeBelowBound: return x >= 0 && x < v.bound;
    case Allowed::Direction:
    case Allowed::Position:
    case Allowed::Code:
    case Allowed::OwnCheck: return true;
    default: return x >= 0;  // NotNegative, PositiveOrDerived
  }
}

// The value as the input gives it: the value as typed where its reader kept it (one that
// its conversion made 0 or a number below the smallest normal one), SI section
// dimensions back in millimetres, US depths of the distributed loads back in feet. The
// input value was finite: a depth that its conversion to inches took past the largest
// finite number stands for that number.
double Given_Value(const StoredValue& v, const InputUnit& unit) {
  const double stored = v.value;
  if (v.field != nullptr)
    if (const double typed = Typed_Value(v.field, stored); typed != stored) return typed;
  if (!US_Input()) return In_Input_Unit(stored, unit.si_factor);
  if (std::isinf(stored) && unit.us_divisor != 1.0) return std::copysign(std::numeric_limits<double>::max(), stored);
  return stored / unit.us_divisor;
}

bool Size_Allows(const CheckedValue& v) {
  return Usable_Size(Given_Value(v.stored, v.unit), v.unit.largest, v.unit.smallest);
}

// The sizes that a unit allows, as the texts of input error 93 say them.
std::string Sizes_Text(const InputUnit& unit) {
  if (unit.smallest == 0) return "of a size of at most 1E+" + std::to_string(std::lround(std::log10(unit.largest)));
  return "0 or of a size from " + Usable_Size_Range(unit.largest);
}

// Whether this pass judges the sizes alone (Check_Value_Sizes): a value that its rule
// refuses is then left to the whole check, and so, after it, is every value formed from
// others (a factored load, which such a value may have made of no usable size): the whole
// check names the rule of the value as typed first.
bool g_sizes_only = false;
bool g_rule_left = false;

using CheckedValues = std::vector<CheckedValue>;

// The rows of one block, or of one section, layer, case or item of it, with what to enter
// where a value does not say it itself.
struct ValueGroup {
  std::string_view block;
  std::string owner;
  CheckedValues values;
  std::string_view solution = {};
};
using ValueGroups = std::vector<ValueGroup>;

// ---- OPTIONS ----

// The limit on the pile-head deflection (above 0: the block's own input error 75), the
// convergence tolerance (input errors 65 to 68) and the number of cycles of cyclic loading
// (2 to 5000: input error 28 of the loading chapter).
void Add_Option_Values(ValueGroups& groups) {
  const AnalysisOptions& o = g_Options;
  CheckedValues values = {
      {"the limiting pile deflection (the line after MaxDeflectionLimit)", o.rd_MaxDeflectionLimit, kDeflection,
       Allowed::OwnCheck},
      {"the convergence tolerance (the line after ConvergenceTolerance)", o.rd_ConvergenceTolerance, kDeflection,
       Allowed::OwnCheck}};
  if (o.b_Loading_Cyclic)
    values.push_back({"the number of cycles of loading (the line after Loading CYCLIC)", o.rd_Number_of_Cycles,
                      kNoUnit, Allowed::OwnCheck});
  groups.push_back({"OPTIONS", "", std::move(values)});
}

// ---- SECTIONS ----

// The area of a disc of the diameter d: a bar's area may exceed it by 5 % (the tables
// of bar sizes round their areas up), not more.
constexpr double kBarAreaAboveDisc = 1.05;
double Bar_Area_Bound(double d) { return kBarAreaAboveDisc * std::numbers::pi / 4 * d * d; }

std::string Bar_Area_Bound_Name(double d) {
  return "1.05 times the area of a disc of the bar's diameter " + Dimension_Text(d);
}

constexpr std::string_view kBarSolution =
    "Enter each bar's area as the area of its size, at most 5 % above the area of a disc of its diameter.";

// The bars of a concrete section: their steel, and the diameter and area of each bar (of
// the bar circle, which gives every bar the same), and the cover of a bar circle, greater
// than 0 (the reader's placement of the circle refuses one of 0 or less first, runtime
// error 41, wherever it can place the circle).
void Add_Bars(const PileSection& sec, CheckedValues& values) {
  const int32_t bars = std::clamp(sec.i_Number_of_Bars, 0, kMaxBars);
  if (bars == 0) return;
  values.push_back({"the yield stress of the bars", sec.rd_Rebar_Fy, kStress});
  values.push_back({"the elastic modulus of the bars", sec.rd_Steel_E, kStress});
  if (sec.b_Rebar_In_Circle) {
    const double d = sec.rd_Bar_Diameter_Circle;
    values.push_back({"the diameter of the bars of the bar circle", sec.rd_Bar_Diameter_Circle, kDimension});
    values.push_back(Bounded("the area of the bars of the bar circle", sec.rd_Bar_Area_Circle, kArea,
                             Allowed::PositiveAtMostBound, Bar_Area_Bound(d), Bar_Area_Bound_Name(d), kBarSolution));
    values.push_back({"the cover of the bar circle", sec.rd_Rebar_Cover, kDimension, Allowed::Positive,
                      "Enter the clear cover over the bars greater than 0."});
    values.push_back({"the offset of the bar circle", sec.rd_Rebar_Cage_Offset, kDimension, Allowed::Position});
    return;
  }
  for (int32_t i = 1; i <= bars; ++i) {
    const std::string bar = " of bar " + std::to_string(i);
    const double d = sec.rd_Bar_Diameter(i);
    values.push_back({"the diameter" + bar, sec.rd_Bar_Diameter(i), kDimension});
    values.push_back(Bounded("the area" + bar, sec.rd_Bar_Area(i), kArea, Allowed::PositiveAtMostBound,
                             Bar_Area_Bound(d), Bar_Area_Bound_Name(d), kBarSolution));
    values.push_back({"the x coordinate" + bar, sec.rd_Bar_X(i), kDimension, Allowed::Position});
    values.push_back({"the y coordinate" + bar, sec.rd_Bar_Y(i), kDimension, Allowed::Position});
    // The index of the bar's size, printed beside it and not used.
    values.push_back({"the size index" + bar, sec.i_Bar_Index(i), kNoUnit, Allowed::NotNegative,
                      "Enter the size index of each bar as 0 or more."});
  }
}

// The strength of a prestressed section's strands, in the input's force unit: their
// number times their area times fpu (which the strand table gives in psi).
double Strands_Strength(const PileSection& sec, double& area) {
  const int32_t strands = std::clamp(sec.i_Number_of_Strands, 0, kMaxBars);
  area = 0;
  for (int32_t i = 1; i <= strands; ++i) area += sec.rd_Bar_Area(i);
  // In SI input the areas are in square metres and the force in kN.
  return area * sec.rd_Strand_fpu * (US_Input() ? 1.0 : kKpaPerKsi / 1000.0);
}

// The strands' fpu in the stress unit of the input: psi, or kPa in SI input.
std::string Strand_fpu_Text(const PileSection& sec) {
  return US_Input() ? Value_Text(sec.rd_Strand_fpu, "psi") : Value_Text(sec.rd_Strand_fpu * kKpaPerKsi / 1000.0, "kPa");
}

// The strands of a prestressed section, whose diameters, areas and strengths the strand
// table gives: the initial prestressing force, below their strength, and its loss; the
// cover of autopositioned strands, greater than 0 on a circle (as a bar circle's) and 0
// or more on a square (their room is the room checks'), or the coordinates of each
// strand.
void Add_Strands(const PileSection& sec, CheckedValues& values) {
  constexpr std::string_view kPrestress =
      "Enter the initial prestressing force as 0 or more and below the strength of the strands, and the prestress "
      "loss fraction as 0 or more and less than 1 (0.2 for a loss of 20 %).";
  const int32_t strands = std::clamp(sec.i_Number_of_Strands, 0, kMaxBars);
  double area = 0;
  const double strength = Strands_Strength(sec, area);
  if (strands > 0 && strength > 0)
    values.push_back(Bounded("the initial prestressing force", sec.rd_Initial_Prestress_Force, kForce,
                             Allowed::NotNegativeBelowBound, strength,
                             "the strength of its " + std::to_string(strands) + " strands, their area " +
                                 Area_Text(area) + " times fpu " + Strand_fpu_Text(sec),
                             kPrestress));
  else
    values.push_back(
        {"the initial prestressing force", sec.rd_Initial_Prestress_Force, kForce, Allowed::NotNegative, kPrestress});
  values.push_back(
      {"the prestress loss fraction", sec.rd_Prestress_Loss_Fraction, kNoUnit, Allowed::Fraction, kPrestress});
  if (sec.b_Autoposition_Strands) {
    if (sec.i_Strand_Pattern == 0)
      values.push_back({"the cover of the strands", sec.rd_Strand_Cover, kDimension, Allowed::Positive,
                        "Enter the clear cover over strands on a circle greater than 0."});
    else
      values.push_back({"the cover of the strands", sec.rd_Strand_Cover, kDimension, Allowed::NotNegative,
                        "Enter the clear cover over strands on a square as 0 or more."});
    return;
  }
  for (int32_t i = 1; i <= strands; ++i) {
    const std::string strand = " of strand " + std::to_string(i);
    values.push_back({"the x coordinate" + strand, sec.rd_Bar_X(i), kDimension, Allowed::Position});
    values.push_back({"the y coordinate" + strand, sec.rd_Bar_Y(i), kDimension, Allowed::Position});
  }
}

// The outside dimensions that the lines of a section type give, greater than 0 (the
// width that faces the soil may be 0 here: the echo of the pile structure refuses a 0
// with input error 27), its walls (greater than 0), cores, voids and chamfers (0 or
// more), whose bounds by the outside dimensions are the section analysis's own
// (section_geometry_checks.h), and, for the concrete types, the
// strength of the concrete and the values of the concrete's lines that the section
// analysis reads and does not use: it takes the concrete's own law, so that an input
// stress-strain curve and an overridden tensile strength are read for nothing.
void Add_Section_Geometry(const PileSection& sec, CheckedValues& values) {
  const int32_t type = sec.i_Section_Type;
  const auto width = [&](std::string name, const double& v) {
    values.push_back({std::move(name), v, kDimension, Allowed::Positive});
  };
  const auto facing = [&](std::string name, const double& v) {
    values.push_back({std::move(name), v, kDimension, Allowed::PositiveZeroOwnCheck});
  };
  const auto inner = [&](std::string name, const double& v) {
    values.push_back({std::move(name), v, kDimension, Allowed::NotNegative,
                      "Enter the cores, voids and corner chamfers of the sections as 0 or more."});
  };
  switch (type) {
    case kRectangularConcrete:
      width("the depth", sec.rd_Section_Depth);
      facing("the width", sec.rd_Section_Width);
      break;
    case kCasedShaft:
    case kCasedShaftWithCore:
    case kSteelPipe:
      facing(type == kSteelPipe ? "the outside diameter of the pipe" : "the outside diameter of the casing",
             sec.rd_Section_Diameter);
      width(type == kSteelPipe ? "the wall thickness of the pipe" : "the wall thickness of the casing",
            sec.rd_Casing_Wall);
      if (type == kCasedShaftWithCore) {
        inner("the outside diameter of the core", sec.rd_Core_OD);
        inner("the wall thickness of the core", sec.rd_Core_Wall);
      }
      break;
    case kDrilledShaft:
    case kRoundPrestressed:
    case kRoundPrestressedVoid:
    case kUserBendingCurves:
      facing("the diameter", sec.rd_Section_Diameter);
      break;
    default:  // the square and octagonal prestressed piles
      if (fn_Is_Prestressed_Type(type)) facing("the width", sec.rd_Section_Diameter);
      break;
  }
  if (fn_Is_Voided_Prestressed_Type(type)) inner("the diameter of the void", sec.rd_Void_Diameter);
  if (type == kSquarePrestressed || type == kSquarePrestressedVoid) inner("the corner chamfer", sec.rd_Corner_Chamfer);
  if (!fn_Has_Concrete(type)) return;
  values.push_back({"the compressive strength f'c of the concrete", sec.rd_Concrete_fc, kConcreteStrength,
                    Allowed::Positive, "Enter the compressive strength f'c of the concrete greater than 0."});
  values.push_back({"the maximum aggregate size", sec.rd_Max_Aggregate_Size, kDimension, Allowed::Positive,
                    "Enter the maximum aggregate size of the concrete greater than 0."});
  constexpr std::string_view kNotUsed =
      "Enter the tensile strength and the points of a stress-strain curve of the concrete as 0 or more: they are "
      "read and not used.";
  if (!sec.b_Default_Tensile_Strength)
    values.push_back({"the tensile strength of the concrete (read and not used)", sec.rd_Concrete_Tensile_Override,
                      kStress, Allowed::NotNegative, kNotUsed});
  if (!sec.b_Input_Concrete_Curve) return;
  for (int32_t i = 1; i <= std::clamp(sec.i_Concrete_Curve_Points, 0, kMaxConcreteCurvePoints); ++i) {
    const std::string point = " of point " + std::to_string(i) + " of the concrete's curve (read and not used)";
    values.push_back({"the strain" + point, sec.rd_Concrete_Curve_Strain(i), kNoUnit, Allowed::NotNegative, kNotUsed});
    values.push_back({"the stress" + point, sec.rd_Concrete_Curve_Stress(i), kStress, Allowed::NotNegative, kNotUsed});
  }
}

// The bending curves of a type 13 section: the thrust of each curve, and the moment and
// the EI (or the curvature) of each point; the curves are magnitudes of moment and
// stiffness, whatever the direction of bending.
void Add_Bending_Curves(const PileSection& sec, CheckedValues& values) {
  constexpr std::string_view kSolution =
      "Enter the moments of the bending curves as 0 or more and their EI or curvatures greater than 0.";
  const int32_t curves = std::clamp(sec.i_Input_Num_Thrusts, 0, kMaxInputCurves);
  for (int32_t j = 1; j <= curves; ++j) {
    const std::string curve = " of bending curve " + std::to_string(j);
    values.push_back({"the axial thrust" + curve, sec.rd_Input_Thrust(j), kForce, Allowed::Direction});
    const int32_t points = std::clamp(sec.i_Input_Num_Points(j), 0, kMaxInputCurvePoints);
    for (int32_t i = 1; i <= points; ++i) {
      const std::string point = " of point " + std::to_string(i) + curve;
      values.push_back({"the moment" + point, sec.rd_Input_Moment(i, j), kMoment, Allowed::NotNegative, kSolution});
      if (sec.b_Input_M_vs_EI)
        values.push_back(
            {"the EI" + point, sec.rd_Input_EI(i, j), kBendingStiffness, Allowed::Positive, kSolution});
      else
        values.push_back(
            {"the curvature" + point, sec.rd_Input_Curvature(i, j), kCurvature, Allowed::Positive, kSolution});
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
// pile's width, greater than 0, whose 0 the echo of the pile structure refuses (input
// error 27); the pipe's wall has the elastic sections' own check at END, and the plastic
// moments the reader's.
void Add_Elastic_Values(const PileSection& sec, CheckedValues& values) {
  values.push_back({"the elastic modulus", sec.rd_Elastic_E, kStress});
  const auto ends = [&](const std::string& name, const double& top, const double& bottom, Allowed allowed) {
    values.push_back({name + " at the top", top, kDimension, allowed});
    values.push_back({name + " at the bottom", bottom, kDimension, allowed});
  };
  const Allowed facing = Allowed::PositiveZeroOwnCheck;
  const int32_t shape = sec.i_Elastic_Shape;
  switch (shape) {
    case kShapeRectangular:
      ends("the width", sec.rd_Elastic_Width_Top, sec.rd_Elastic_Width_Bottom, facing);
      ends("the depth", sec.rd_Elastic_Depth_Top, sec.rd_Elastic_Depth_Bottom, Allowed::Positive);
      Add_Areas_And_Inertias(sec, values);
      break;
    case kShapeCircular:
    case kShapeCircularPipe:
      ends(shape == kShapeCircular ? "the diameter" : "the outside diameter", sec.rd_Elastic_Width_Top,
           sec.rd_Elastic_Width_Bottom, facing);
      if (sec.i_Elastic_Shape == kShapeCircularPipe)
        ends("the wall thickness", sec.rd_Elastic_Depth_Top, sec.rd_Elastic_Depth_Bottom, Allowed::OwnCheck);
      Add_Areas_And_Inertias(sec, values);
      break;
    case kShapeHPileStrongAxis:
    case kShapeHPileWeakAxis: {
      values.push_back({"the flange width", sec.rd_Elastic_Width_Top, kDimension,
                        shape == kShapeHPileStrongAxis ? facing : Allowed::Positive});
      values.push_back({"the section depth", sec.rd_Elastic_Depth_Top, kDimension,
                        shape == kShapeHPileWeakAxis ? facing : Allowed::Positive});
      values.push_back({"the flange thickness", sec.rd_Flange_Thickness, kDimension});
      values.push_back({"the web thickness", sec.rd_Web_Thickness, kDimension});
      values.push_back({"the section area", sec.rd_Elastic_Area_Top, kArea});
      values.push_back({"the moment of inertia", sec.rd_Elastic_I_Top, kInertia});
      break;
    }
    case kShapeEmbeddedPole:
      ends("the pole diameter", sec.rd_Elastic_Width_Top, sec.rd_Elastic_Width_Bottom, Allowed::Positive);
      values.push_back({"the diameter of the drilled hole", sec.rd_Section_Diameter, kDimension, facing});
      Add_Areas_And_Inertias(sec, values);
      break;
    default:
      break;
  }
  if (sec.i_Section_Type != kElasticPlastic) return;
  values.push_back({"the plastic moment at the top", sec.rd_Plastic_Moment_Top, kMoment, Allowed::OwnCheck});
  values.push_back({"the plastic moment at the bottom", sec.rd_Plastic_Moment_Bottom, kMoment, Allowed::OwnCheck});
}

// The values that a section type reads. A shear capacity of 0 gives none.
CheckedValues Section_Values(const PileSection& sec) {
  const int32_t type = sec.i_Section_Type;
  const bool variant = (type == kCasedShaftWithCore && !sec.b_FillCoreWithConcrete) ||
                       (type == kUserBendingCurves && sec.b_Input_M_vs_Curvature);
  CheckedValues values = {{"the type code", StoredValue::Formed(variant ? -type : type), kNoUnit, Allowed::Code},
                          {"the length", sec.rd_Section_Length, kSectionLength}};
  constexpr std::string_view kShearSolution = "Enter the shear capacities of the sections as 0 or more.";
  if (type != kElastic) {
    values.push_back({type == kElasticPlastic ? "the shear capacity at the top" : "the shear capacity",
                      sec.rd_Shear_Capacity, kForce, Allowed::NotNegative, kShearSolution});
    if (type == kElasticPlastic)
      values.push_back({"the shear capacity at the bottom", sec.rd_Shear_Capacity_Bottom, kForce,
                        Allowed::NotNegative, kShearSolution});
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
  if (type >= kRectangularConcrete && type <= kCasedShaftWithCore) Add_Bars(sec, values);
  if (fn_Is_Prestressed_Type(type)) Add_Strands(sec, values);
  if (type == kElastic || type == kElasticPlastic) Add_Elastic_Values(sec, values);
  if (type == kUserBendingCurves) Add_Bending_Curves(sec, values);
  return values;
}

void Add_Section_Values(ValueGroups& groups) {
  const int32_t sections = Sections_Described();
  for (int32_t s = 1; s <= sections; ++s)
    groups.push_back({"SECTIONS", "section " + std::to_string(s), Section_Values(g_Sections(s)),
                      "Enter every length, dimension, area, moment of inertia, yield stress and elastic modulus "
                      "of a section greater than 0."});
}

// ---- SOIL LAYERS ----

// The criteria whose property lines give a friction angle: the two sands and cemented
// c-phi soil.
bool Reads_Friction_Angle(int32_t criterion) {
  return criterion == kSand || criterion == kApiSand || criterion == kCementedSilt;
}

// The test values of a Piedmont residual soil: the one that its test type (given on the
// top line) chooses, and the three others, read and not used, all 0 or more (a value of 0
// gives no resistance); the test type of the bottom line is read and not used.
void Add_Piedmont_Test_Values(int32_t c, int32_t point, const std::string& at, CheckedValues& values) {
  const SoilPropertyProfile& p = g_SoilProfile;
  constexpr std::string_view kSolution = "Enter the field test values of a Piedmont residual soil as 0 or more.";
  const int32_t chosen = p.i_Field_Test_Type(2 * c - 1);
  const auto test = [&](int32_t type, std::string name, const double& v, const InputUnit& unit) {
    values.push_back({std::move(name) + (type == chosen ? "" : " (read and not used)") + at, v, unit,
                      Allowed::NotNegative, kSolution});
  };
  if (point % 2 == 0)
    values.push_back({"the test type (read and not used)" + at, p.i_Field_Test_Type(point), kNoUnit,
                      Allowed::NotNegative,
                      "Enter the test type of the bottom line of a Piedmont residual soil as 0 or more: the test "
                      "type of the top line holds at both ends of the layer."});
  test(1, "the SPT N60", p.rd_SPT_N(point), kBlowCount);
  test(2, "the cone resistance qc", p.rd_CPT_qc(point), kStress);
  test(3, "the dilatometer modulus", p.rd_DMT_Modulus(point), kStress);
  test(4, "the pressuremeter modulus", p.rd_PMT_Modulus(point), kStress);
}

// The points of a user-input p-y curve: deflections that rise from each point to the
// next, resistances of 0 or more; the first point, (0, 0), is the curve's model's.
void Add_User_Curve_Points(int32_t curve, const std::string& at, CheckedValues& values) {
  const UserPYCurve& u = g_UserPY;
  constexpr std::string_view kSolution =
      "Enter the points of a user-input p-y curve in the order of rising deflection, with resistances of 0 or "
      "more.";
  const int32_t n = std::clamp(u.i_UserPY_NumPoints(curve), 0, kMaxUserPYPoints);
  for (int32_t i = 1; i <= n; ++i) {
    const std::string point = " of point " + std::to_string(i) + " of the p-y curve" + at;
    if (i > 1)
      values.push_back(Bounded("the deflection y" + point, u.rd_UserPY_y(curve, i), kDeflection, Allowed::AboveBound,
                               u.rd_UserPY_y(curve, i - 1), "that of point " + std::to_string(i - 1), kSolution));
    else
      values.push_back(
          {"the deflection y" + point, u.rd_UserPY_y(curve, i), kDeflection, Allowed::NotNegative, kSolution});
    values.push_back(
        {"the resistance p" + point, u.rd_UserPY_p(curve, i), kSoilResistance, Allowed::NotNegative, kSolution});
  }
}

// A subgrade modulus, of the criteria that read a k and of the elastic subgrade, below 0
// would turn the soil's resistance against the pile; 0 keeps its meaning (the default k,
// or an elastic subgrade without resistance).
constexpr std::string_view kSubgradeSolution = "Enter the subgrade moduli k of the soil layers as 0 or more.";

// The moduli of massive rock at one end: Ei and Em 0 or more, and a given Em (above 0) at
// most a given Ei: the rock mass is no stiffer than the intact rock. An Em of 0 is
// derived from Ei and GSI, an Ei of 0 beside a given Em is not used (Ei and Em both 0
// are the criterion's input error 82, at both ends at END, Check_Layer_End_Values).
void Add_Rock_Moduli(int32_t point, const std::string& at, CheckedValues& values) {
  const SoilPropertyProfile& p = g_SoilProfile;
  constexpr std::string_view kSolution =
      "Enter the intact rock modulus Ei and the rock mass modulus Em of massive rock as 0 or more, with Em at "
      "most Ei: an Em of 0 is derived from Ei and GSI.";
  const double ei = p.rd_Intact_Rock_Modulus(point);
  values.push_back({"the intact rock modulus Ei" + at, p.rd_Intact_Rock_Modulus(point), kStress,
                    Allowed::NotNegative, kSolution});
  if (ei > 0)
    values.push_back(Bounded("the rock mass modulus Em" + at, p.rd_RockMass_Modulus(point), kStress,
                             Allowed::NotNegativeAtMostBound, ei, "the intact rock modulus Ei there", kSolution));
  else
    values.push_back(
        {"the rock mass modulus Em" + at, p.rd_RockMass_Modulus(point), kStress, Allowed::NotNegative, kSolution});
}

constexpr std::string_view kHybridSolution =
    "Enter the blow count (N1)60-cs and the residual strength of hybrid liquefied sand as 0 or more.";

// The values of layer c that its criterion reads, with its effective unit weight (which
// the criteria read as the average from the ground surface, so that it acts in the layers
// below; 0 or more in every layer).
CheckedValues Layer_Values(int32_t c) {
  const SoilPropertyProfile& p = g_SoilProfile;
  const SoilLayers& l = g_Layers;
  const int32_t criterion = l.i_SoilLayer_py_Type(c);
  CheckedValues values = {{"the depth of the top", l.XLayerTop(c), kDepth, Allowed::Position},
                          {"the depth of the bottom", l.XLayerBottom(c), kDepth, Allowed::Position}};
  for (const int32_t point : {2 * c - 1, 2 * c}) {
    const bool top = point % 2 == 1;
    const std::string at = top ? " at the top" : " at the bottom";
    // A value of 0 or more, with the solution of the layers' block, and a value whose rule
    // is another check's.
    const auto not_negative = [&](std::string name, const double& v, const InputUnit& unit,
                                  std::string_view solution = {}) {
      values.push_back({std::move(name) + at, v, unit, Allowed::NotNegative, solution});
    };
    const auto own = [&](std::string name, const double& v, const InputUnit& unit) {
      values.push_back({std::move(name) + at, v, unit, Allowed::OwnCheck});
    };
    not_negative("the effective unit weight", p.rd_Gamma_Eff(point), kUnitWeight);
    if (Reads_Cohesion(criterion)) not_negative("the cohesion", p.rd_Cohesion(point), kCohesion);
    // An angle of 0 keeps each criterion's own error (API sand's, which its nodes judge
    // below the top node alone, at END: Check_Layer_End_Values).
    if (Reads_Friction_Angle(criterion))
      values.push_back({"the friction angle" + at, p.rd_Friction_Angle(point), kAngle, Allowed::FrictionAngle});
    if (Reads_Epsilon50(criterion)) not_negative("the strain eps50", p.rd_Epsilon50(point), kNoUnit);
    if (Reads_Subgrade_Modulus(criterion))
      values.push_back({"the subgrade modulus k" + at, top ? l.rd_k_Top(c) : l.rd_k_Bottom(c), kSubgradeModulus,
                        Allowed::NotNegative, kSubgradeSolution});
    switch (criterion) {
      case kSoftClayWithJ:
        // A J of 0 is taken as 0.
        not_negative("the factor J", p.rd_J_Factor(point), kNoUnit, "Enter the factor J of soft clay as 0 or more.");
        break;
      case kHybridLiquefiedSand:
        not_negative("the blow count (N1)60-cs", p.rd_SPT_N(point), kBlowCount, kHybridSolution);
        not_negative("the residual strength", p.rd_Residual_Strength(point), kCohesion, kHybridSolution);
        break;
      case kWeakRock:
        // qu and Eir above 0: the reader's; k_rm: the criterion's input error 63.
        own("the uniaxial compressive strength qu", p.rd_Cohesion(point), kStress);
        own("the initial rock mass modulus Eir", top ? l.rd_k_Top(c) : l.rd_k_Bottom(c), kStress);
        values.push_back({"the RQD" + at, p.rd_RQD(point), kPercent, Allowed::Percentage,
                          "Enter the rock quality designation RQD of weak rock as a percentage from 0 to 100."});
        own("the strain k_rm", p.rd_k_rm(point), kNoUnit);
        break;
      case kVuggyLimestone:
        own("the uniaxial compressive strength qu", p.rd_Cohesion(point), kStress);
        break;
      case kPiedmont:
        Add_Piedmont_Test_Values(c, point, at, values);
        break;
      case kLoess:
        not_negative("the cone resistance qc", p.rd_CPT_qc(point), kStress,
                     "Enter the cone resistance qc of loess as 0 or more.");
        break;
      case kElasticSubgrade:
        values.push_back({"the subgrade modulus" + at, p.rd_Elastic_Subgrade(point), kSubgradeModulus,
                          Allowed::NotNegative, kSubgradeSolution});
        break;
      case kMassiveRock:
        // qu above 0 and the top's GSI within 0 to 100: the reader's, which gives the
        // bottom line the top's GSI and keeps the GSI typed there, read and not used.
        own("the uniaxial compressive strength qu", p.rd_HB_qu(point), kStress);
        own(top ? "the geological strength index GSI" : "the geological strength index GSI (read and not used)",
            p.rd_HB_GSI(point), kNoUnit);
        // Poisson's ratio: the criterion's input errors 85 and 86, at both ends at END
        // (Check_Layer_End_Values).
        own("Poisson's ratio", p.rd_Poisson_Ratio(point), kNoUnit);
        Add_Rock_Moduli(point, at, values);
        break;
      case kUserPY:
        Add_User_Curve_Points(point, at, values);
        break;
      default:
        break;
    }
  }
  return values;
}

void Add_Layer_Values(ValueGroups& groups) {
  // An input without a SOIL LAYERS block describes no layers to check.
  if (!Described_Records_Begun(DescribedRecords::SoilLayers)) return;
  const int32_t layers = std::clamp(g_Layers.i_Number_of_Layers, 0, kMaxLayers);
  for (int32_t c = 1; c <= layers; ++c)
    groups.push_back({"SOIL LAYERS", "soil layer " + std::to_string(c), Layer_Values(c),
                      "Enter the effective unit weights, cohesions and strains eps50 of the soil layers as 0 or "
                      "more, and their friction angles as 0 or more and less than 90 degrees."});
}

// ---- TIP SHEAR ----

// The shear resistance curve at the pile tip that the run uses (UseTipShear YES, with
// this input's TIP SHEAR rows): a tip shear force of 0 or more at every point. Its
// deflections are the input echo's check (input error 50: a first point other than
// (0, 0), or a deflection not above the one before it). A curve kept from an earlier
// call, or one that the run does not use, is not judged.
void Add_Tip_Shear_Values(ValueGroups& groups) {
  if (!g_Options.b_UseTipShear || !Block_Given(GivenBlock::TipShear)) return;
  const TipShearTable& t = g_TipShear;
  const int32_t n = std::clamp(t.i_Num_TipShear_Points, 0, kMaxTipShearPoints);
  CheckedValues values;
  for (int32_t i = 1; i <= n; ++i) {
    values.push_back(
        {"the deflection of point " + std::to_string(i), t.rd_TipShear_y(i), kDeflection, Allowed::OwnCheck});
    values.push_back({"the tip shear force of point " + std::to_string(i), t.rd_TipShear_V(i), kForce,
                      Allowed::NotNegative});
  }
  groups.push_back({"TIP SHEAR", "the shear resistance curve at the pile tip", std::move(values),
                    "Enter the points of the curve from the point (0, 0) in the order of rising deflection, with tip "
                    "shear forces of 0 or more."});
}

// ---- The loads ----

// The pile-head conditions of a load case by its type: (name, unit, rule) of conditions
// 1 and 2. A rotational stiffness below 0 would turn the head's restraint into a push.
struct HeadCondition {
  std::string_view name;
  InputUnit unit;
  Allowed allowed = Allowed::Direction;
};

std::array<HeadCondition, 2> Head_Conditions(int32_t type) {
  constexpr HeadCondition shear{"the pile-head shear", kHeadForce}, moment{"the pile-head moment", kHeadMoment},
      slope{"the pile-head slope", kHeadSlope},
      stiffness{"the rotational stiffness of the pile head", kHeadStiffness, Allowed::NotNegative},
      deflection{"the pile-head deflection", kHeadDeflection};
  switch (type) {
    case kShearAndSlope: return {shear, slope};
    case kShearAndRotationalStiffness: return {shear, stiffness};
    case kDeflectionAndMoment: return {deflection, moment};
    case kDeflectionAndSlope: return {deflection, slope};
    default: return {shear, moment};
  }
}

constexpr std::string_view kStiffnessSolution = "Enter the rotational stiffness of the pile head as 0 or more.";

// The load cases and thrusts of LOADING and AXIAL THRUST LOADS (one table), and the
// distributed loads that the run applies (depths as their reader stores them, in inches
// in US customary input).
void Add_Loading_Values(ValueGroups& groups) {
  const LoadCase& cases = g_LoadCases;
  const int32_t n = std::clamp<int32_t>(cases.i_Number_of_Load_Cases, 0, kMaxLoadCases);
  for (int32_t c = 1; c <= n; ++c) {
    const std::array<HeadCondition, 2> head = Head_Conditions(cases.i_Load_Type(c));
    groups.push_back({"LOADING",
                      "load case " + std::to_string(c),
                      {{std::string(head[0].name), cases.rd_Load_Condition_1(c), head[0].unit, head[0].allowed},
                       {std::string(head[1].name), cases.rd_Load_Condition_2(c), head[1].unit, head[1].allowed},
                       {"the axial thrust", cases.rd_Axial_Thrust_Force(c), kForce, Allowed::Direction}},
                      kStiffnessSolution});
  }
  const AnalysisOptions& o = g_Options;
  const DistributedLoadProfile& dl = g_DistLoads;
  for (int32_t p = o.b_UseDistributedLoading_One ? 0 : 1; p <= (o.b_UseDistributedLoading_All ? n : 0); ++p) {
    CheckedValues values;
    for (int32_t i = 1; i <= std::clamp(dl.i_DistLoad_Num_Points(p), 0, kMaxDistLoadPoints); ++i) {
      const std::string point = " of point " + std::to_string(i);
      values.push_back({"the depth" + point, dl.rd_DistLoad_Depth(i, p), kStoredDepth, Allowed::Position});
      values.push_back(
          {"the distributed load" + point, dl.rd_DistLoad_Value(i, p), kDistributedLoad, Allowed::Direction});
    }
    groups.push_back({"LOADING",
                      p == 0 ? "the distributed loads of every load case"
                             : "the distributed loads of load case " + std::to_string(p),
                      std::move(values)});
  }
}

// The loads and the factored combinations of an LRFD run: load factors of 0 or more (a
// factor below 0 would turn a load against its own direction), structural resistance
// factors at most 1 (the capacity is never raised; one typed as 0 or less is 0.75).
void Add_LRFD_Values(ValueGroups& groups) {
  if (!g_Options.b_UseLRFD) return;
  const LrfdLoadGroup& g = g_LrfdLoads;
  for (int32_t j = 1; j <= g.Groups(); ++j) {
    CheckedValues values = {{"the horizontal force", g.rd_LRFD_Horiz_Force(j), kHeadForce, Allowed::Direction},
                            {"the moment", g.rd_LRFD_Moment(j), kHeadMoment, Allowed::Direction},
                            {"the axial force", g.rd_LRFD_Axial_Force(j), kForce, Allowed::Direction}};
    for (int32_t i = 1; i <= g.Points(j); ++i) {
      const std::string point = " of point " + std::to_string(i) + " of the distributed load";
      values.push_back({"the depth" + point, g.rd_LRFD_Dist_Depth(i, j), kDepth, Allowed::Position});
      values.push_back({"the load" + point, g.rd_LRFD_Dist_Load(i, j), kDistributedLoad, Allowed::Direction});
    }
    groups.push_back({"LRFD LOADS", "LRFD load " + std::to_string(j), std::move(values)});
  }
  const LrfdCombination& f = g_LrfdCombinations;
  const int32_t combinations = std::clamp<int32_t>(f.i_Number_of_LRFD_Combinations, 0, kMaxLrfdCombinations);
  constexpr std::string_view kFactorSolution =
      "Enter the load factors of the combination as 0 or more and its resistance factors at most 1 (0 or "
      "less for 0.75).";
  for (int32_t c = 1; c <= combinations; ++c) {
    CheckedValues values;
    for (int32_t k = 1; k <= kLrfdLoadTypes; ++k)
      values.push_back(
          {"the factor of load type " + std::to_string(k), f.rd_LRFD_Load_Factor(k, c), kNoUnit, Allowed::NotNegative});
    values.push_back(Bounded("the moment resistance factor", f.rd_LRFD_Moment_Resistance_Factor(c), kNoUnit,
                             Allowed::DefaultedAtMostBound, 1.0, "the factor of the nominal capacity"));
    values.push_back(Bounded("the shear resistance factor", f.rd_LRFD_Shear_Resistance_Factor(c), kNoUnit,
                             Allowed::DefaultedAtMostBound, 1.0, "the factor of the nominal capacity"));
    groups.push_back(
        {"LRFD FACTORS AND CASES", "combination " + std::to_string(c), std::move(values), kFactorSolution});
  }
  // The factored loads that the analysis of each combination takes at the pile head, as
  // the load cases' own: each within the sizes of its kind.
  LrfdTypeSums sums;
  Sum_LRFD_Loads_By_Type(g, sums);
  for (int32_t c = 1; c <= combinations; ++c) {
    const LrfdFactoredHeadLoads l = Factored_Head_Loads(f, c, sums, rd_Pile_Batter);
    const auto factored = [&](std::string name, double load, const InputUnit& unit) {
      return CheckedValue{std::move(name), StoredValue::Formed(load), unit, Allowed::Direction, {}, 0, {},
                          "Reduce the loads of the LRFD LOADS data or the load factors of the combination, for "
                          "the factored load to be " +
                              Sizes_Text(unit) + "."};
    };
    groups.push_back({"LRFD FACTORS AND CASES",
                      "combination " + std::to_string(c),
                      {factored("the factored pile-head shear", l.shear, kHeadForce),
                       factored("the factored pile-head moment", l.moment, kHeadMoment),
                       factored("the factored axial thrust", l.axial, kForce)}});
  }
}

// ---- The soil side ----

// A p-multiplier below 0 would turn the soil's resistance against the pile (0 takes it
// away); the p-y curves divide their deflections by the y-multiplier.
constexpr std::string_view kMultiplierSolution =
    "Enter the p-multipliers as 0 or more and the y-multipliers greater than 0.";

// The soil movements, the p- and y-multipliers and the depths of the printed p-y curves
// that the run uses.
void Add_Soil_Side_Values(ValueGroups& groups) {
  const AnalysisOptions& o = g_Options;
  const SoilMovementProfile& m = g_SoilMovements;
  const int32_t cases = std::clamp<int32_t>(g_LoadCases.i_Number_of_Load_Cases, 0, kMaxLoadCases);
  for (int32_t p = o.b_UseSoilMovement_One ? 0 : 1; p <= (o.b_UseSoilMovement_All ? cases : 0); ++p) {
    CheckedValues values;
    for (int32_t i = 1; i <= m.Points(p); ++i) {
      const std::string point = " of point " + std::to_string(i);
      values.push_back({"the depth" + point, m.rd_SoilMove_Depth(i, p), kDepth, Allowed::Position});
      values.push_back({"the soil movement" + point, m.rd_SoilMove_Value(i, p), kSoilMovement, Allowed::Direction});
    }
    groups.push_back({"SOIL MOVEMENTS",
                      p == 0 ? "the soil movements" : "the soil movements of load case " + std::to_string(p),
                      std::move(values)});
  }
  if (o.b_UsePYModifiers) {
    const PYModifierTable& f = g_PYModifiers;
    const int32_t rows = std::clamp<int32_t>(o.i_Num_PYMod_Rows, 0, kMaxPYModRows);
    // The p-y curves read no table of one row (the multipliers are 1 at every depth): its
    // y-multiplier is read and not used, and may then be 0.
    const bool read = rows >= 2;
    for (int32_t r = 1; r <= rows; ++r)
      groups.push_back(
          {"GROUP EFFECT FACTORS",
           "row " + std::to_string(r),
           {{"the depth", f.rd_PYMod_Depth(r), kDepth, Allowed::Position},
            {"the p-multiplier", f.rd_PYMod_pMult(r), kNoUnit, Allowed::NotNegative},
            {read ? "the y-multiplier" : "the y-multiplier (read and not used)", f.rd_PYMod_yMult(r), kNoUnit,
             read ? Allowed::Positive : Allowed::NotNegative}},
           kMultiplierSolution});
  }
  // The depths as typed, numbered in the input's order (its reader sorts them and makes
  // close ones one), then those that the run prints. A depth above the ground surface or
  // below the tip is the printing's own (input errors 29 and 30).
  const PYOutputDepthTable& printed = g_PYOutputDepths;
  CheckedValues depths;
  for (int32_t k = 1; k <= std::clamp(printed.i_Num_Typed_Depths, 0, kMaxPYOutputDepths); ++k)
    depths.push_back(
        {"printed p-y curve depth " + std::to_string(k), printed.rd_Typed_Depth(k), kDepth, Allowed::Position});
  for (int32_t k = 1; k <= std::clamp(printed.i_Num_PY_Output_Depths, 0, kMaxPYOutputDepths); ++k)
    depths.push_back({"printed p-y curve depth " + std::to_string(k), printed.PYOutputDepths(k).rd_PYOut_Depth, kDepth,
                      Allowed::Position});
  groups.push_back({"DEPTHS OF PRINTED P-Y CURVES", "", std::move(depths)});
}

// ---- The studies ----

// The controls of the studies that are on. A push-over's deflections rise from its
// minimum to its maximum. The maximum compression loading of the buckling trials is the
// buckling controls' own (buckling_controls.h, above 0, in every grammar): a maximum
// beyond the axial capacity of pile section 1 is lowered to it, so that only on a pile
// whose section 1 has no computed capacity does its size count.
void Add_Study_Values(ValueGroups& groups) {
  const AnalysisOptions& o = g_Options;
  const StiffnessControl& k = g_StiffnessControl;
  if (o.b_ComputeKmatrix && k.i_Kmatrix_Method == 2)
    groups.push_back(
        {"FOUNDATION STIFFNESS",
         "",
         {{"the maximum pile-head deflection", k.rd_Kmatrix_Max_Deflection, kDeflection, Allowed::Direction},
          {"the maximum pile-head rotation", k.rd_Kmatrix_Max_Rotation, kSlope, Allowed::Direction}}});
  const PushoverControl& p = g_PushoverControl;
  if (o.b_ComputePushover) {
    CheckedValues values;
    if (p.i_PO_Distribution == 0 || p.i_PO_Distribution == 1) {
      values.push_back({"the maximum pile-head deflection", p.rd_PO_Max_Deflection, kDeflection, Allowed::Direction});
      values.push_back(Bounded("the minimum pile-head deflection", p.rd_PO_Min_Deflection, kDeflection,
                               Allowed::AtMostBound, p.rd_PO_Max_Deflection, "the maximum pile-head deflection",
                               "Enter the minimum pile-head deflection of the push-over at most its maximum."));
    } else if (p.i_PO_Distribution == 2) {
      for (int32_t i = 1; i <= std::clamp(p.i_PO_Num_Points, 0, kMaxControlPoints); ++i)
        values.push_back({"the pile-head deflection of step " + std::to_string(i), p.rd_PO_User_Deflection(i),
                          kDeflection, Allowed::Direction});
    }
    values.push_back({"the axial thrust", p.rd_PO_Axial_Thrust, kForce, Allowed::Direction});
    groups.push_back({"PILE PUSHOVER ANALYSIS DATA", "", std::move(values)});
  }
  const BucklingControl& b = g_BucklingControl;
  if (!o.b_ComputePileBuckling) return;
  const bool lowered = fn_Has_Computed_Capacities(g_Sections(1).i_Section_Type);
  groups.push_back({"PILE BUCKLING ANALYSIS DATA",
                    "",
                    {{"the pile-head shear", b.rd_Buckling_Head_Shear_Input, kHeadForce, Allowed::Direction},
                     {"the pile-head moment", b.rd_Buckling_Head_Moment_Input, kHeadMoment, Allowed::Direction},
                     {"the pile-head slope", b.rd_Buckling_Head_Slope_Input, kHeadSlope, Allowed::Direction},
                     {"the rotational stiffness of the pile head", b.rd_Buckling_Head_Rot_Stiffness_Input,
                      kHeadStiffness, Allowed::NotNegative, kStiffnessSolution},
                     {"the maximum compression loading", b.rd_Buckling_Max_Compression,
                      lowered ? kLoweredForce : kTrialForce, Allowed::OwnCheck}}});
}

// The table, one group after another in the order of the check.
ValueGroups Table_Of_Values() {
  ValueGroups groups;
  Add_Option_Values(groups);
  Add_Section_Values(groups);
  Add_Layer_Values(groups);
  Add_Tip_Shear_Values(groups);
  Add_Loading_Values(groups);
  Add_LRFD_Values(groups);
  Add_Soil_Side_Values(groups);
  Add_Study_Values(groups);
  return groups;
}

// A value as stored, with its unit as the input gives it. A value formed from others
// (a factored load) may overflow, a sum of overflowed products be no number at all: it
// is named by the largest finite number that it, or a product of it, exceeds.
std::string Given_Text(const StoredValue& stored, const InputUnit& unit) {
  const std::string_view name = US_Input() ? unit.us : unit.si;
  if (stored.whole)
    return field::I(static_cast<int32_t>(stored.value), 0) + (name.empty() ? "" : " " + std::string(name));
  const double given = Given_Value(stored, unit);
  if (!std::isfinite(given)) return "of a size beyond " + Value_Text(std::numeric_limits<double>::max(), name);
  return Value_Text(given, name);
}

// Whether the rule compares the value with the bound that another value sets.
bool Has_Bound(Allowed allowed) {
  switch (allowed) {
    case Allowed::AboveBound:
    case Allowed::AtMostBound:
    case Allowed::DefaultedAtMostBound:
    case Allowed::NotNegativeAtMostBound:
    case Allowed::PositiveAtMostBound:
    case Allowed::NotNegativeBelowBound: return true;
    default: return false;
  }
}

// The value and its bound as the input gives them, side by side: where the two differ
// and would read the same, with the further digits that tell them apart.
std::pair<std::string, std::string> Value_And_Bound_Texts(const CheckedValue& v) {
  std::pair<std::string, std::string> texts{Given_Text(v.stored, v.unit), Given_Text(v.bound, v.unit)};
  const double given = Given_Value(v.stored, v.unit), bound = Given_Value(v.bound, v.unit);
  if (!v.stored.whole && std::isfinite(given) && std::isfinite(bound))
    texts = Value_Texts_Apart(given, bound, US_Input() ? v.unit.us : v.unit.si);
  return texts;
}

// The rule that the value breaks, with the text of its bound where it has one.
std::string Rule_Text(const CheckedValue& v, const std::string& bound_text) {
  // The bound's unit may end the sentence ("sq. in.").
  const auto bound = [&] {
    const std::string text = v.bound_name + ", " + bound_text;
    return text.ends_with('.') ? text : text + ".";
  };
  switch (v.allowed) {
    case Allowed::Positive:
    case Allowed::PositiveZeroOwnCheck: return "it must be greater than 0.";
    case Allowed::PositiveOrDerived:
      return "it must be greater than 0, or 0 for the analysis to derive it from the dimensions of the tapered "
             "section.";
    case Allowed::FrictionAngle: return "it must be 0 or more and less than 90 degrees.";
    case Allowed::Fraction: return "it must be 0 or more and less than 1.";
    case Allowed::Percentage: return "it must be 0 or more and at most 100 %.";
    case Allowed::AboveBound: return "it must be greater than " + bound();
    case Allowed::AtMostBound:
    case Allowed::DefaultedAtMostBound: return "it must be at most " + bound();
    case Allowed::NotNegativeAtMostBound: return "it must be 0 or more and at most " + bound();
    case Allowed::PositiveAtMostBound: return "it must be greater than 0 and at most " + bound();
    case Allowed::NotNegativeBelowBound: return "it must be 0 or more and less than " + bound();
    default: return "it must be 0 or more.";
  }
}

// Input error 93 for the first value of the group that its rule, or then its size, does
// not allow. The problem is one sentence.
bool Check_Group(const ValueGroup& group) {
  for (const CheckedValue& v : group.values) {
    const bool rule = Rule_Allows(v);
    if ((rule || g_sizes_only) && Size_Allows(v)) continue;
    if (!rule && g_sizes_only) {
      g_rule_left = true;
      continue;
    }
    if (g_sizes_only && g_rule_left && v.stored.field == nullptr && !v.stored.whole) continue;
    const std::string sizes = Sizes_Text(v.unit);
    const std::string size_solution =
        "Give the value in the units of the input, " + std::string(v.unit.smallest == 0 ? "" : "as ") + sizes + ".";
    const auto [value_text, bound_text] =
        !rule && Has_Bound(v.allowed) ? Value_And_Bound_Texts(v)
                                      : std::pair{Given_Text(v.stored, v.unit), std::string()};
    Stop_Unusable("In the " + std::string(group.block) + " data: " + v.name +
                      (group.owner.empty() ? "" : " of " + group.owner) + " is " + value_text + "; " +
                      (rule ? "it must be " + sizes +
                                  ", for the quantities that the analysis derives from it to be represented as "
                                  "numbers."
                            : Rule_Text(v, bound_text)),
                  rule ? std::string_view(v.size_solution.empty() ? size_solution : v.size_solution)
                  : v.solution.empty() ? group.solution
                                       : v.solution);
    return false;
  }
  return true;
}

// ---- The slope, the batter and the printing increment ----

// The ground slope and the pile batter as the input gives them, of either sign (their
// range is Check_Slope_Angles'); within_range: those above -90 and below 90 degrees
// alone.
ValueGroup Slope_Values(bool within_range) {
  CheckedValues values;
  for (const auto& [name, degrees] : {std::pair{"the ground slope angle", &rd_Ground_Slope_Degrees},
                                      std::pair{"the pile batter angle", &rd_Pile_Batter_Degrees}})
    if (!within_range || std::fabs(*degrees) < 90.0) values.push_back({name, *degrees, kAngle, Allowed::Direction});
  return {"PILE BATTER AND SLOPE", "", std::move(values)};
}

// The sizes of the ground slope and the pile batter; an angle outside -90 to 90 degrees
// is left to its range.
bool Check_Slope_Sizes() { return Check_Group(Slope_Values(true)); }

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

std::vector<ValueRow> Value_Table() {
  std::vector<ValueRow> rows;
  ValueGroups groups = Table_Of_Values();
  groups.push_back(Slope_Values(false));
  for (const ValueGroup& group : groups)
    for (const CheckedValue& v : group.values) {
      const bool fixed = v.allowed == Allowed::FrictionAngle || v.allowed == Allowed::Fraction ||
                         v.allowed == Allowed::Percentage;
      rows.push_back({std::string(group.block), group.owner, v.name, Given_Value(v.stored, v.unit), v.allowed,
                      fixed ? Fixed_Bound(v.allowed) : Given_Value(v.bound, v.unit), v.stored.whole});
    }
  return rows;
}

bool Check_Value_Sizes() {
  // Cleared however the pass ends, so that the whole check after it judges the rules too.
  struct SizesOnly {
    SizesOnly() {
      g_sizes_only = true;
      g_rule_left = false;
    }
    ~SizesOnly() { g_sizes_only = false; }
  } sizes_only;
  return Check_Physical_Values();
}

bool Check_Physical_Values() {
  for (const ValueGroup& group : Table_Of_Values())
    if (!Check_Group(group)) return false;
  return Check_Slope_Angles() && Check_Printing_Increment();
}

}  // namespace tarno
