#include "input/derived_value_checks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "core/errors.h"
#include "core/fortran_format.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "core/units.h"
#include "input/input_errors.h"
#include "input/layer_depth_checks.h"
#include "model/analysis_controls.h"
#include "model/analysis_options.h"
#include "model/input_text.h"
#include "model/load_case.h"
#include "model/lrfd.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "model/section_working_set.h"
#include "model/solution_step.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "model/soil_side.h"

namespace tarno {
namespace {

// How far below the largest finite number the bounds of derived quantities must stay:
// the analysis multiplies them by small factors (pi / 4, unit factors of 1000, sums over
// the slices and bars, the curvatures of the elastic curves) before it stores or prints
// them.
constexpr double kHeadroom = 1.0e6;

bool US_Input() { return g_Options.IUNITS == g_Run.i_Units_USCS; }

// A value that is not zero and lies below the smallest normal number in magnitude: any
// quotient by it overflows.
bool Subnormal(double v) { return v != 0 && !std::isnormal(v); }

// Finite with the headroom to spare.
bool Representable(double v) { return std::isfinite(v) && std::fabs(v) <= std::numeric_limits<double>::max() / kHeadroom; }

// A dimension, an area or a material value that the analysis divides by and multiplies
// with: zero, or a number whose reciprocal is representable too.
bool Usable_Magnitude(double v) { return v == 0 || (Representable(v) && Representable(1.0 / v)); }

void Stop_Unusable(const std::string& problem, const std::string& solution) { Input_Error(93, problem, solution); }

// ---- Lengths and depths given in feet ----

// A depth in the internal unit (inches, or metres): finite, and the sums and differences
// of two such values that the run forms must be too.
bool Depth_Representable(double inches) {
  return std::isfinite(inches) && std::fabs(inches) <= std::numeric_limits<double>::max() / 4;
}

// A length or depth as read. In US customary input it is in feet and becomes inches.
bool Depth_Convertible(double v) { return Depth_Representable(US_Input() ? v * kInchesPerFoot : v); }

std::string_view Depth_Unit() { return US_Input() ? "ft" : "m"; }

void Stop_Depth_Too_Large(std::string_view block, const std::string& item, const std::string& value) {
  Stop_Unusable("In the " + std::string(block) + " data: " + item + value +
                    ".\nIt is too large for the depths and lengths the analysis derives from it (in inches)\n"
                    "to be represented as numbers.",
                "Give the depths and lengths in " + std::string(US_Input() ? "feet" : "metres") + ".");
}

// item() names the value; it is only formed for the message.
template <class Item>
bool Check_Depth(double v, std::string_view block, const Item& item) {
  if (Depth_Convertible(v)) return true;
  Stop_Depth_Too_Large(block, item(), " = " + Value_Text(v, Depth_Unit()));
  return false;
}

bool Check_Input_Depths() {
  const int32_t sections = std::clamp(g_Pile.i_Number_of_Sections, 0, kMaxPileSections);
  double pile_length = 0;
  for (int32_t s = 1; s <= sections; ++s) {
    const double length = g_Sections(s).rd_Section_Length;
    if (!Check_Depth(length, "SECTIONS", [s] { return "the length of section " + std::to_string(s); })) return false;
    pile_length += length;
    if (!Check_Depth(pile_length, "SECTIONS", [s] {
          return "the length of the pile, the sum of the lengths of sections 1 to " + std::to_string(s);
        }))
      return false;
  }
  // The finite differences divide by the fourth power of the increment, a 500th of the
  // pile at the finest.
  const double increment = (US_Input() ? pile_length * kInchesPerFoot : pile_length) / 500.0;
  const double increment_4 = increment * increment * increment * increment;
  if (pile_length > 0 && !(increment_4 > 0 && Usable_Magnitude(increment_4))) {
    // A power of at least 1 has overflowed (or left no headroom); a smaller one has fallen
    // below the numbers whose reciprocal is representable.
    const bool too_large = increment_4 >= 1;
    Stop_Unusable("In the SECTIONS data: the length of the pile, the sum of the section lengths, is " +
                      Value_Text(pile_length, Depth_Unit()) + ".\nIt is too " + (too_large ? "large" : "small") +
                      " for the finite differences over its increments to be represented as numbers.",
                  "Give the section lengths in " + std::string(US_Input() ? "feet." : "metres."));
    return false;
  }
  const SoilLayers& l = g_Layers;
  const int32_t layers = std::clamp(l.i_Number_of_Layers, 0, kMaxLayers);
  for (int32_t c = 1; c <= layers; ++c)
    for (const bool top : {true, false})
      if (!Check_Depth(top ? l.XLayerTop(c) : l.XLayerBottom(c), "SOIL LAYERS", [c, top] {
            return std::string(top ? "the depth of the top" : "the depth of the bottom") + " of soil layer " +
                   std::to_string(c);
          }))
        return false;
  const AnalysisOptions& o = g_Options;
  const int32_t cases = std::clamp<int32_t>(g_LoadCases.i_Number_of_Load_Cases, 0, kMaxLoadCases);
  // The profiles in use: profile 0 for every load case, or profile c for load case c.
  const auto profiles = [&](bool one, bool all, auto check) {
    if (one) return check(0);
    for (int32_t c = 1; all && c <= cases; ++c)
      if (!check(c)) return false;
    return true;
  };
  const auto of_case = [](int32_t p) { return p == 0 ? std::string() : " of load case " + std::to_string(p); };
  const SoilMovementProfile& m = g_SoilMovements;
  const bool movements = profiles(o.b_UseSoilMovement_One, o.b_UseSoilMovement_All, [&](int32_t p) {
    for (int32_t i = 1; i <= m.Points(p); ++i)
      if (!Check_Depth(m.rd_SoilMove_Depth(i, p), "SOIL MOVEMENTS", [&] {
            return "the depth of point " + std::to_string(i) + " of the soil movements" + of_case(p);
          }))
        return false;
    return true;
  });
  if (!movements) return false;
  // The distributed loads of the LOADING block are stored in inches by their reader, so a
  // depth too large for the conversion has no value left to print.
  const DistributedLoadProfile& dl = g_DistLoads;
  const bool loads = profiles(o.b_UseDistributedLoading_One, o.b_UseDistributedLoading_All, [&](int32_t p) {
    const int32_t n = std::clamp(dl.i_DistLoad_Num_Points(p), 0, kMaxDistLoadPoints);
    for (int32_t i = 1; i <= n; ++i) {
      const double inches = dl.rd_DistLoad_Depth(i, p);
      if (Depth_Representable(inches)) continue;
      Stop_Depth_Too_Large("LOADING",
                           "the depth of point " + std::to_string(i) + " of the distributed loads" + of_case(p),
                           std::isfinite(inches) ? " = " + Value_Text(inches, "in") : std::string(" (in feet)"));
      return false;
    }
    return true;
  });
  if (!loads) return false;
  if (o.b_UsePYModifiers) {
    const int32_t rows = std::clamp(o.i_Num_PYMod_Rows, 0, kMaxPYModRows);
    for (int32_t r = 1; r <= rows; ++r)
      if (!Check_Depth(g_PYModifiers.rd_PYMod_Depth(r), "GROUP EFFECT FACTORS", [r] {
            return "the depth of row " + std::to_string(r) + " of the p- and y-multipliers";
          }))
        return false;
  }
  const PYOutputDepthTable& printed = g_PYOutputDepths;
  for (int32_t k = 1; k <= std::clamp(printed.i_Num_PY_Output_Depths, 0, kMaxPYOutputDepths); ++k)
    if (!Check_Depth(printed.PYOutputDepths(k).rd_PYOut_Depth, "DEPTHS OF PRINTED P-Y CURVES",
                     [k] { return "printed p-y curve depth " + std::to_string(k); }))
      return false;
  if (o.b_UseLRFD) {
    const LrfdLoadGroup& g = g_LrfdLoads;
    for (int32_t j = 1; j <= g.Groups(); ++j)
      for (int32_t i = 1; i <= g.Points(j); ++i)
        if (!Check_Depth(g.rd_LRFD_Dist_Depth(i, j), "LRFD LOADS", [i, j] {
              return "the depth of point " + std::to_string(i) + " of the distributed load of LRFD load " +
                     std::to_string(j);
            }))
          return false;
  }
  return true;
}

// ---- Soil strengths and unit weights ----

// The values that the unit conversion divides (psf to psi, pcf to pci) and every clay,
// sand and rock model divides by: zero or, in the internal units, a normal number.
bool Check_Soil_Values() {
  const SoilPropertyProfile& p = g_SoilProfile;
  const SoilLayers& l = g_Layers;
  const bool us = US_Input();
  const int32_t layers = std::clamp(l.i_Number_of_Layers, 0, kMaxLayers);
  for (int32_t c = 1; c <= layers; ++c) {
    const int32_t criterion = l.i_SoilLayer_py_Type(c);
    const bool rock_strength = criterion == 8 || criterion == 9;  // "WeakRock", "Vuggy LS": psi
    struct Property {
      const Table1<double, kMaxSoilPoints>& values;
      std::string_view name, unit_us, unit_si;
      double factor_us;  // internal value = input value / factor
    };
    const Property properties[] = {
        {p.rd_Gamma_Eff, "effective unit weight", "pcf", "kN/m3", kCubicInchesPerCubicFoot},
        {p.rd_Cohesion, rock_strength ? "uniaxial compressive strength" : "undrained cohesion",
         rock_strength ? "psi" : "psf", "kPa", rock_strength ? 1.0 : kSquareInchesPerSquareFoot},
        {p.rd_Residual_Strength, "residual strength", "psf", "kPa", kSquareInchesPerSquareFoot},
    };
    for (const Property& property : properties) {
      for (const int32_t point : {2 * c - 1, 2 * c}) {
        const double v = property.values(point);
        if (!Subnormal(us ? v / property.factor_us : v)) continue;
        Stop_Unusable("In the SOIL LAYERS data: the " + std::string(property.name) + " at the " +
                          (point % 2 == 1 ? "top" : "bottom") + " of soil layer " + std::to_string(c) + " = " +
                          Value_Text(v, us ? property.unit_us : property.unit_si) +
                          ".\nIn the units of the analysis it is not zero but below the smallest normal number,\n"
                          "and the p-y curves divide by it.",
                      "Give the value as 0 or as a number of a usable size.");
        return false;
      }
    }
  }
  return true;
}

// ---- The pile-head stiffness, push-over and buckling studies ----

// The studies follow the load cases of a full analysis only: a run of the bending
// properties leaves their blocks unused.
bool Studies_Run() { return fn_Full_Analysis(); }

std::string_view Force_Unit() { return US_Input() ? "lbs" : "kN"; }
std::string_view Deflection_Unit() { return US_Input() ? "in" : "m"; }

// The load levels of the stiffness matrix rise to the maxima given in its block (method 2)
// in n steps, and the stiffnesses divide the reactions by them: each maximum is zero (its
// terms are then undefined) or usable as a divisor, its first level, a nth of it, too.
bool Check_Stiffness_Values() {
  const StiffnessControl& k = g_StiffnessControl;
  const int32_t n = k.i_Kmatrix_Num_Points;
  if (!g_Options.b_ComputeKmatrix || k.i_Kmatrix_Method != 2 || n < 1 || n > kMaxControlPoints) return true;
  for (const auto& [name, v, unit] :
       {std::tuple{"maximum pile-head deflection", k.rd_Kmatrix_Max_Deflection, Deflection_Unit()},
        std::tuple{"maximum pile-head rotation", k.rd_Kmatrix_Max_Rotation, std::string_view("radians")}}) {
    if (v == 0 || (Usable_Magnitude(v) && Usable_Magnitude(v / n))) continue;
    Stop_Unusable("In the FOUNDATION STIFFNESS data: the " + std::string(name) + " = " + Value_Text(v, unit) +
                      ".\nWith its " + std::to_string(n) +
                      " load levels, the reactions and the stiffnesses derived from it cannot be\n"
                      "represented as numbers.",
                  "Give the maximum pile-head deflection and rotation as 0 or as numbers of a usable size.");
    return false;
  }
  return true;
}

// The push-over deflections of distributions 0 and 1 lie between the minimum and the
// maximum, spaced by their difference.
bool Check_Pushover_Values() {
  const PushoverControl& p = g_PushoverControl;
  if (!g_Options.b_ComputePushover || (p.i_PO_Distribution != 0 && p.i_PO_Distribution != 1)) return true;
  if (std::isfinite(p.rd_PO_Max_Deflection - p.rd_PO_Min_Deflection)) return true;
  Stop_Unusable("In the PILE PUSHOVER ANALYSIS DATA data: the maximum pile-head deflection = " +
                    Value_Text(p.rd_PO_Max_Deflection, Deflection_Unit()) + " and\nthe minimum = " +
                    Value_Text(p.rd_PO_Min_Deflection, Deflection_Unit()) +
                    ".\nThe deflections of the series between them cannot be represented as numbers.",
                "Give the pile-head deflections as numbers of a usable size.");
  return false;
}

// What keeps the thrusts of the buckling trials, as Buckling_Trial_Thrust forms them from
// the maximum they rise to, from being usable: the largest is not a number, or the step,
// the first above zero, is not a normal number with a representable reciprocal (the
// hyperbolic fit divides the changes of the head deflection by the thrusts).
enum class BucklingThrustFault { None, TooLarge, TooSmall };

BucklingThrustFault Buckling_Thrust_Fault(double max_compression) {
  const int32_t n = g_BucklingControl.i_Buckling_Num_Loads;
  if (!std::isfinite(Buckling_Trial_Thrust(n, n, max_compression))) return BucklingThrustFault::TooLarge;
  const double step = Buckling_Trial_Thrust(2, n, max_compression);
  if (!std::isnormal(step) || !Representable(1 / step)) return BucklingThrustFault::TooSmall;
  return BucklingThrustFault::None;
}

// "PILE BUCKLING ANALYSIS DATA block: the <item> is <value>.", the value on the next line
// where the first has no room for it.
std::string Buckling_Item_Text(std::string_view item, const std::string& value) {
  const std::string first = "PILE BUCKLING ANALYSIS DATA block: the " + std::string(item);
  const std::string is = "is " + value + ".";
  return first.size() + 1 + is.size() <= kErrorTextWidth ? first + " " + is : first + "\n" + is;
}

// Input error 93 for thrusts of the maximum compression load, or of the axial capacity of
// pile section 1 that it is lowered to (capacity > 0), that cannot be used.
void Stop_Buckling_Thrusts(BucklingThrustFault fault, double capacity) {
  const BucklingControl& b = g_BucklingControl;
  const std::string_view force = Force_Unit();
  const std::string lowered =
      capacity > 0 ? ",\nlowered to the axial capacity of pile section 1, " + Value_Text(capacity, force) : "";
  const std::string why =
      fault == BucklingThrustFault::TooLarge
          ? "too large to be\nrepresented as numbers."
          : "too small for the\nhyperbolic fit, which divides by them, to be represented as numbers.";
  const std::string maximum = Value_Text(b.rd_Buckling_Max_Compression, force) + lowered;
  Stop_Unusable(Buckling_Item_Text("maximum compression load", maximum) + "\nThe thrusts of its " +
                    std::to_string(b.i_Buckling_Num_Loads) + " axial loads are " + why,
                capacity > 0 ? "Check the dimensions and material strengths of pile section 1,\n"
                               "whose axial capacity the trials rise to."
                             : "Give a maximum compression load of a usable size, in " + std::string(force) + ".");
}

// Input error 92 for a code or count of the buckling block outside its range.
bool Buckling_Control_In_Range(std::string_view item, int32_t value, int32_t lo, int32_t hi,
                               std::string_view meaning) {
  if (value >= lo && value <= hi) return true;
  Input_Error(92,
              Buckling_Item_Text(item, std::to_string(value)) + "\nThe allowed range is " + std::to_string(lo) +
                  " to " + std::to_string(hi) + std::string(meaning) + ".",
              "Correct the PILE BUCKLING ANALYSIS DATA block.");
  return false;
}

// The distributed load that the buckling trials carry: none in an LRFD run, else the
// profile of the last load case analysed (with UseDistributedLoading ALL) or the common
// profile (ONE), when a point of it gives a load.
bool Distributed_Load_On_Trials() {
  const AnalysisOptions& o = g_Options;
  if (o.b_UseLRFD || !(o.b_UseDistributedLoading_One || o.b_UseDistributedLoading_All)) return false;
  const int32_t last_case = std::clamp(g_LoadCases.i_Number_of_Load_Cases, 0, static_cast<int32_t>(kMaxLoadCases));
  const int32_t p = o.b_UseDistributedLoading_One ? 0 : last_case;
  const int32_t n = std::clamp(g_DistLoads.i_DistLoad_Num_Points(p), 0, kMaxDistLoadPoints);
  for (int32_t i = 1; i <= n; ++i)
    if (g_DistLoads.rd_DistLoad_Value(i, p) != 0) return true;
  return false;
}

// The soil movement that the buckling trials carry: the common profile of
// UseSoilMovement ONE, when a point of it moves the soil.
bool Soil_Movement_On_Trials() {
  const SoilMovementProfile& m = g_SoilMovements;
  if (!g_Options.b_UseSoilMovement_One || m.Points(0) < 2) return false;
  for (int32_t i = 1; i <= m.Points(0); ++i)
    if (m.rd_SoilMove_Value(i, 0) != 0) return true;
  return false;
}

// Input error 92 for a pile head that the trials do not load: a pile that nothing
// deflects stays straight under any thrust, and its trials cannot show buckling.
bool Check_Buckling_Lateral_Load() {
  const BucklingControl& b = g_BucklingControl;
  const bool us = US_Input();
  const std::string shear = "shear = " + Value_Text(b.rd_Buckling_Head_Shear_Input, Force_Unit());
  std::string head, second;
  switch (b.i_Buckling_Fixity) {
    case 0:
      if (b.rd_Buckling_Head_Shear_Input != 0 || b.rd_Buckling_Head_Moment_Input != 0) return true;
      head = shear + " and moment = " + Value_Text(b.rd_Buckling_Head_Moment_Input, us ? "in-lbs" : "kN-m") + ".";
      second = " or a moment";
      break;
    case 1:
      if (b.rd_Buckling_Head_Shear_Input != 0 || b.rd_Buckling_Head_Slope_Input != 0) return true;
      head = shear + " and slope = " + Value_Text(b.rd_Buckling_Head_Slope_Input, "radians") + ".";
      second = " or a slope";
      break;
    default:
      if (b.rd_Buckling_Head_Shear_Input != 0) return true;
      head = shear + " (the rotational restraint does not load the head).";
      break;
  }
  if (Distributed_Load_On_Trials() || Soil_Movement_On_Trials()) return true;
  Input_Error(92,
              "The PILE BUCKLING ANALYSIS DATA block gives its trials no lateral load\n"
              "at the pile head, pile-head condition " +
                  std::to_string(b.i_Buckling_Fixity) + ":\n" + head +
                  "\nNo distributed load or soil movement acts on them either: the pile\n"
                  "deflects in no trial and cannot show buckling.",
              "Give the pile head a shear" + second +
                  " in the PILE BUCKLING ANALYSIS\n"
                  "DATA block, the largest that the structure brings to the pile.");
  return false;
}

}  // namespace

// The thrusts are checked from the maximum compression load as given. A pile section 1
// with computed capacities lowers the maximum to its axial capacity where that is
// smaller, which only the section analysis computes: thrusts too large for the maximum as
// given are then left to the buckling analysis, which checks the thrusts of the maximum
// it uses (Check_Buckling_Thrusts). A lower maximum only makes the step smaller.
bool Check_Buckling_Controls() {
  const BucklingControl& b = g_BucklingControl;
  if (!g_Options.b_ComputePileBuckling || !Studies_Run() || !Described_Records_Begun(DescribedRecords::Buckling))
    return true;
  if (!Buckling_Control_In_Range("pile-head fixity", b.i_Buckling_Fixity, 0, 2,
                                 " (0 shear and moment, 1 shear and slope,\n2 shear and rotational restraint)"))
    return false;
  // Two thrusts at least: the first trial carries no thrust and the rest rise to the
  // maximum.
  if (!Buckling_Control_In_Range("number of axial loads", b.i_Buckling_Num_Loads, 2, kMaxControlPoints, ""))
    return false;
  const double pmax = b.rd_Buckling_Max_Compression;
  if (!(pmax > 0)) {
    Stop_Unusable(Buckling_Item_Text("maximum compression load", Value_Text(pmax, Force_Unit())) +
                      "\nThe trials need axial thrusts that rise from 0 to a maximum above 0.",
                  "Give a maximum compression load greater than 0, in " + std::string(Force_Unit()) + ".");
    return false;
  }
  if (!Check_Buckling_Lateral_Load()) return false;
  const BucklingThrustFault fault = Buckling_Thrust_Fault(pmax);
  if (fault == BucklingThrustFault::None) return true;
  if (fault == BucklingThrustFault::TooLarge && fn_Has_Computed_Capacities(g_Sections(1).i_Section_Type)) return true;
  Stop_Buckling_Thrusts(fault, 0);
  return false;
}

namespace {

// ---- Elastic and elastic-plastic sections ----

std::string Section_Name(int32_t s) { return "SECTIONS block, Section " + std::to_string(s); }

// A value stored in metres (or square metres, ...) back in the millimetres of SI input:
// stored x factor. The input value was finite, so a product that rounds past the largest
// finite number stands for that number (the message's digits are the input's).
double In_Input_Unit(double stored, double factor) {
  const double v = stored * factor;
  if (std::isfinite(v) || !std::isfinite(stored)) return v;
  return std::copysign(std::numeric_limits<double>::max(), v);
}

// A section dimension as given: inches, or millimetres in SI input (stored in metres).
std::string Dimension_Text(double stored) {
  return US_Input() ? Value_Text(stored, "in") : Value_Text(In_Input_Unit(stored, 1000.0), "mm");
}

std::string Area_Text(double stored) {
  return US_Input() ? Value_Text(stored, "sq. in.") : Value_Text(In_Input_Unit(stored, 1.0e6), "mm2");
}

// A coordinate of a bar, in the report's field (rounding noise shows as zero).
std::string Coordinate_Text(double stored) {
  return Number_Text(US_Input() ? stored : In_Input_Unit(stored, 1000.0)) + (US_Input() ? " in" : " mm");
}

bool Check_Elastic_Geometry(int32_t s, const PileSection& sec) {
  const char* ends[] = {"top", "bottom"};
  const double widths[] = {sec.rd_Elastic_Width_Top, sec.rd_Elastic_Width_Bottom};
  const double depths[] = {sec.rd_Elastic_Depth_Top, sec.rd_Elastic_Depth_Bottom};
  for (int e = 0; e < 2; ++e) {
    if (sec.i_Elastic_Shape == kShapeCircularPipe) {
      const double d = widths[e], t = depths[e];
      if (t > 0 && t <= 0.5 * d) continue;
      Stop_Unusable(Section_Name(s) + ": the pipe's wall thickness at the " + ends[e] + " of the section, " +
                        Dimension_Text(t) + ",\n" +
                        (t > 0 ? "is more than half its outside diameter, " + Dimension_Text(d) +
                                     ": the inside diameter would be below zero."
                               : "leaves an inside diameter that is not smaller than the outside diameter, " +
                                     Dimension_Text(d) + "."),
                    "Enter a wall thickness greater than 0 and at most half the outside diameter.");
      return false;
    }
    if (sec.i_Elastic_Shape == kShapeEmbeddedPole && widths[e] > sec.rd_Section_Diameter) {
      Stop_Unusable(Section_Name(s) + ": the pole's diameter at the " + ends[e] + " of the section, " +
                        Dimension_Text(widths[e]) + ",\nis larger than the diameter of the drilled hole that holds it, " +
                        Dimension_Text(sec.rd_Section_Diameter) + ".",
                    "Enter a drilled hole at least as wide as the pole.");
      return false;
    }
  }
  return true;
}

// The bending stiffness E x I at the top and the bottom (the echo prints both, the pile
// properties interpolate between them), the moments of inertia a tapered section derives
// from its dimensions (of the order of the fourth power of the largest one), and the
// yield curvature of an elastic-plastic section.
bool Check_Elastic_Magnitudes(int32_t s, const PileSection& sec) {
  const bool us = US_Input();
  const bool plastic = sec.i_Section_Type == kElasticPlastic;
  enum Kind { kLength, kArea, kInertia, kModulus, kMoment };
  struct Value {
    std::string_view name;
    double v;
    Kind kind;
  };
  const auto text = [&](const Value& v) {
    switch (v.kind) {
      case kLength: return Dimension_Text(v.v);
      case kArea: return Area_Text(v.v);
      case kInertia: return us ? Value_Text(v.v, "in^4") : Value_Text(In_Input_Unit(v.v, 1.0e12), "mm4");
      case kModulus: return Value_Text(v.v, us ? "psi" : "kPa");
      default: return Value_Text(v.v, us ? "in-lbs" : "kN-m");
    }
  };
  const Value modulus{"the elastic modulus", sec.rd_Elastic_E, kModulus};
  const Value inertia_top{"the moment of inertia at the top", sec.rd_Elastic_I_Top, kInertia};
  const Value inertia_bottom{"the moment of inertia at the bottom", sec.rd_Elastic_I_Bottom, kInertia};
  // An elastic section has no plastic moments.
  const Value plastic_top{"the plastic moment at the top", plastic ? sec.rd_Plastic_Moment_Top : 0.0, kMoment};
  const Value plastic_bottom{"the plastic moment at the bottom", plastic ? sec.rd_Plastic_Moment_Bottom : 0.0, kMoment};
  // Every value that the pile properties and the curves divide by: usable as a divisor.
  const Value divisors[] = {
      modulus,
      {"the width or diameter at the top", sec.rd_Elastic_Width_Top, kLength},
      {"the width or diameter at the bottom", sec.rd_Elastic_Width_Bottom, kLength},
      {"the depth or wall thickness at the top", sec.rd_Elastic_Depth_Top, kLength},
      {"the depth or wall thickness at the bottom", sec.rd_Elastic_Depth_Bottom, kLength},
      {"the area at the top", sec.rd_Elastic_Area_Top, kArea},
      {"the area at the bottom", sec.rd_Elastic_Area_Bottom, kArea},
      inertia_top,
      inertia_bottom,
      plastic_top,
      plastic_bottom,
  };
  for (const Value& v : divisors)
    if (!Usable_Magnitude(v.v)) {
      Stop_Unusable(Section_Name(s) + ": " + std::string(v.name) + " of the elastic section is " + text(v) +
                        ";\nthe quantities the analysis derives from it cannot be represented as numbers.",
                    "Enter the values of the section in the units of the input.");
      return false;
    }
  const double dimension = std::max({std::fabs(sec.rd_Elastic_Width_Top), std::fabs(sec.rd_Elastic_Width_Bottom),
                                     std::fabs(sec.rd_Elastic_Depth_Top), std::fabs(sec.rd_Elastic_Depth_Bottom),
                                     std::fabs(sec.rd_Section_Diameter)});
  const double dimension_inertia = dimension * dimension * dimension * dimension;
  if (!Representable(dimension_inertia)) {
    Stop_Unusable(Section_Name(s) + ": a width, depth or diameter of the elastic section of\n" +
                      Dimension_Text(dimension) +
                      " makes the moments of inertia derived from it too large to be represented as numbers.",
                  "Enter the dimensions of the section in " + std::string(us ? "inches" : "millimetres") + ".");
    return false;
  }
  const auto stop = [&](const Value& inertia, const std::string& quantity) {
    Stop_Unusable(Section_Name(s) + ": the elastic modulus " + text(modulus) + " and " + std::string(inertia.name) +
                      " " + text(inertia) + "\ngive " + quantity + " too large to be represented as a number.",
                  "Enter the elastic modulus, the moments of inertia and the plastic\nmoments of the section in "
                  "the units of the input.");
    return false;
  };
  // The bending stiffness E x I, also of the inertias a tapered section derives from its
  // dimensions.
  for (const Value* inertia : {&inertia_top, &inertia_bottom})
    if (!Representable(modulus.v * std::max(std::fabs(inertia->v), dimension_inertia)))
      return stop(*inertia, "a bending stiffness E x I");
  // The yield curvature of an elastic-plastic section's curve, its plastic moment at the
  // top over E x I there (which the reader refuses when it is not positive); the analysis
  // divides no plastic moment by E x I at the bottom.
  const double ei_top = modulus.v * inertia_top.v;
  if (plastic && ei_top != 0 && !Representable(plastic_top.v / ei_top))
    return stop(inertia_top,
                "a yield curvature, " + std::string(plastic_top.name) + " " + text(plastic_top) + " over E x I,");
  return true;
}

bool Check_Elastic_Sections() {
  const int32_t sections = std::clamp(g_Pile.i_Number_of_Sections, 0, kMaxPileSections);
  for (int32_t s = 1; s <= sections; ++s) {
    const PileSection& sec = g_Sections(s);
    if (sec.i_Section_Type != kElastic && sec.i_Section_Type != kElasticPlastic) continue;
    if (!Check_Elastic_Geometry(s, sec) || !Check_Elastic_Magnitudes(s, sec)) return false;
  }
  return true;
}

// ---- Sections of the section analysis (types 0 to 10) ----

// The current section with its working set: lengths in inches or metres, stresses and
// moduli in ksi or kPa.
struct SectionUnderCheck {
  int32_t k = 0;
  const PileSection& sec;
  const SectionWorkingSet& w;
  int32_t type = 0;
  double diameter = 0;  // the outside diameter or width (type 0: the depth)

  std::string Name() const { return Section_Name(k); }
  bool Stop(const std::string& problem, const std::string& solution) const {
    Stop_Unusable(Name() + ": " + problem, solution);
    return false;
  }
};

bool Has_Polygon_Outline(const SectionWorkingSet& w) { return w.i_Outline_Points >= 3; }

// The distance from the centre to the nearest side of the polygon outline (its points
// run counterclockwise around the centre): the radius of the largest circle it holds.
double Inscribed_Radius(const SectionWorkingSet& w) {
  const int32_t n = w.i_Outline_Points;
  double r = std::numeric_limits<double>::infinity();
  for (int32_t i = 1; i <= n; ++i) {
    const int32_t j = i == n ? 1 : i + 1;
    const double x1 = w.rd_Outline.X(i), y1 = w.rd_Outline.Y(i);
    const double dx = w.rd_Outline.X(j) - x1, dy = w.rd_Outline.Y(j) - y1;
    const double length = std::hypot(dx, dy);
    if (length > 0) r = std::min(r, (dx * y1 - dy * x1) / -length);
  }
  return r;
}

// Whether the point lies on or inside the polygon outline: on the inner side of every
// side, which for points counterclockwise is the left.
bool Inside_Polygon_Outline(const SectionWorkingSet& w, double x, double y) {
  const int32_t n = w.i_Outline_Points;
  for (int32_t i = 1; i <= n; ++i) {
    const int32_t j = i == n ? 1 : i + 1;
    const double x1 = w.rd_Outline.X(i), y1 = w.rd_Outline.Y(i);
    if ((w.rd_Outline.X(j) - x1) * (y - y1) - (w.rd_Outline.Y(j) - y1) * (x - x1) < 0) return false;
  }
  return true;
}

std::string_view Outside_Dimension_Name(int32_t type) {
  switch (type) {
    case kDrilledShaft: return "the diameter of the shaft";
    case kCasedShaft:
    case kCasedShaftWithCore: return "the outside diameter of the casing";
    case kSteelPipe: return "the outside diameter of the pipe";
    case kRoundPrestressed:
    case kRoundPrestressedVoid: return "the diameter of the pile";
    default: return "the width of the pile";
  }
}

// The outline, the casing or pipe wall, the core and the corner chamfer.
bool Check_Outline(const SectionUnderCheck& c) {
  const PileSection& sec = c.sec;
  const double d = c.diameter;
  if (c.type == kRectangularConcrete) {
    for (const auto& [name, v] : {std::pair{"depth", sec.rd_Section_Depth}, std::pair{"width", sec.rd_Section_Width}})
      if (!(v > 0))
        return c.Stop("the " + std::string(name) + " of the section is " + Dimension_Text(v) + ".",
                      "Enter the depth and the width of the section, both greater than 0.");
    return true;
  }
  if (!(d > 0))
    return c.Stop(std::string(Outside_Dimension_Name(c.type)) + " is " + Dimension_Text(d) + ".",
                  "Enter the outside dimension of the section, greater than 0.");
  if (c.type >= kCasedShaft && c.type <= kSteelPipe) {
    const std::string_view what = c.type == kSteelPipe ? "pipe" : "casing";
    const double t = sec.rd_Casing_Wall;
    if (!(t > 0))
      return c.Stop("the wall thickness of the " + std::string(what) + ", " + Dimension_Text(t) +
                        ", leaves an inside\ndiameter that is not smaller than its outside diameter, " +
                        Dimension_Text(d) + ".",
                    "Enter a wall thickness greater than 0 and at most half the outside diameter.");
    if (t > 0.5 * d)
      return c.Stop("the wall thickness of the " + std::string(what) + ", " + Dimension_Text(t) +
                        ", is more than half\nits outside diameter, " + Dimension_Text(d) +
                        ": the inside diameter would be below zero.",
                    "Enter a wall thickness greater than 0 and at most half the outside diameter.");
  }
  if (c.type == kCasedShaftWithCore) {
    const double inside = d - 2.0 * sec.rd_Casing_Wall;
    const double core = sec.rd_Core_OD, wall = sec.rd_Core_Wall;
    if (core < 0 || core >= inside)
      return c.Stop("the outside diameter of the core, " + Dimension_Text(core) +
                        (core < 0 ? ", is below zero."
                                  : ",\nis not smaller than the inside diameter of the casing that holds it, " +
                                        Dimension_Text(inside) + "."),
                    "Enter a core that fits inside the casing.");
    if (wall < 0 || wall > 0.5 * core)
      return c.Stop("the wall thickness of the core, " + Dimension_Text(wall) +
                        (wall < 0 ? ", is below zero."
                                  : ", is more than half\nits outside diameter, " + Dimension_Text(core) +
                                        ": the inside diameter would be below zero."),
                    "Enter a core wall thickness of 0 or more and at most half the core's outside diameter.");
  }
  if (c.type == kSquarePrestressed || c.type == kSquarePrestressedVoid) {
    const double chamfer = sec.rd_Corner_Chamfer;
    if (chamfer < 0 || chamfer > 0.5 * d)
      return c.Stop("the corner chamfer, " + Dimension_Text(chamfer) +
                        ", lies outside 0 to half the width\nof the pile, " + Dimension_Text(d) + ".",
                    "Enter a corner chamfer of 0 or more and at most half the width of the pile.");
  }
  return true;
}

// The void of a hollow pile inside its outline (a polygon outline holds a circle as wide
// as its nearest sides allow).
bool Check_Void(const SectionUnderCheck& c) {
  if (!fn_Is_Voided_Prestressed_Type(c.type)) return true;
  const double v = c.sec.rd_Void_Diameter;
  const bool polygon = Has_Polygon_Outline(c.w);
  const double holder = polygon ? 2.0 * Inscribed_Radius(c.w) : c.diameter;
  if (v >= 0 && v < holder) return true;
  const std::string limit = polygon ? "diameter of the largest circle inside the outline of the pile"
                            : c.type == kRoundPrestressedVoid ? "diameter of the pile"
                                                              : "width of the pile";
  return c.Stop("the diameter of the void, " + Dimension_Text(v) +
                    (v < 0 ? ", is below zero."
                           : ",\nis not smaller than the " + limit + " that holds it, " + Dimension_Text(holder) + "."),
                "Enter a void that fits inside the section.");
}

// Where the centre of a bar or strand lies, if not in the section's concrete.
std::string Misplaced_Centre(const SectionUnderCheck& c, double x, double y) {
  const PileSection& sec = c.sec;
  const double r = std::hypot(x, y);
  const double half = 0.5 * c.diameter;
  switch (c.type) {
    case kRectangularConcrete:
      if (std::fabs(x) > 0.5 * sec.rd_Section_Width || std::fabs(y) > 0.5 * sec.rd_Section_Depth)
        return "lies outside the section";
      return "";
    case kCasedShaft:
    case kCasedShaftWithCore:
      if (r > half - sec.rd_Casing_Wall)
        return "lies in the wall of the casing or outside it (inside diameter " +
               Dimension_Text(c.diameter - 2.0 * sec.rd_Casing_Wall) + ")";
      if (c.type == kCasedShaftWithCore && r < 0.5 * sec.rd_Core_OD)
        return "lies inside the core (outside diameter " + Dimension_Text(sec.rd_Core_OD) + ")";
      return "";
    default:
      break;
  }
  const bool polygon = Has_Polygon_Outline(c.w);
  const bool circle = c.type == kDrilledShaft || c.type == kRoundPrestressed || c.type == kRoundPrestressedVoid;
  if (polygon ? !Inside_Polygon_Outline(c.w, x, y)
              : circle ? r > half : std::fabs(x) > half || std::fabs(y) > half)
    return "lies outside the section";
  if (fn_Is_Voided_Prestressed_Type(c.type) && r < 0.5 * sec.rd_Void_Diameter)
    return "lies in the void (diameter " + Dimension_Text(sec.rd_Void_Diameter) + ")";
  return "";
}

bool Check_Bar_Positions(const SectionUnderCheck& c) {
  const bool strands = fn_Is_Prestressed_Type(c.type);
  const int32_t n = strands ? c.sec.i_Number_of_Strands : c.w.i_Work_Number_of_Bars;
  for (int32_t i = 1; i <= std::clamp(n, 0, kMaxBars); ++i) {
    const double x = strands ? c.sec.rd_Bar_X(i) : c.w.rd_Work_Bar.X(i);
    const double y = strands ? c.sec.rd_Bar_Y(i) : c.w.rd_Work_Bar.Y(i);
    const std::string what = strands ? "strand" : "bar";
    if (!std::isfinite(x) || !std::isfinite(y))
      return c.Stop("the position of " + what + " " + std::to_string(i) +
                        ", placed from its cover and the section's dimensions,\ncannot be represented as a number.",
                    "Enter a cover that leaves the " + what + "s inside the section.");
    const std::string where = Misplaced_Centre(c, x, y);
    if (where.empty()) continue;
    return c.Stop("the centre of " + what + " " + std::to_string(i) + ", at x = " + Coordinate_Text(x) +
                      " and y = " + Coordinate_Text(y) + ",\n" + where + ".",
                  "Place every " + what + " inside the concrete of the section.");
  }
  return true;
}


// One input value of the section: its name, the value as the input gave it (for the
// message) and the value the analysis works with.
struct SectionValue {
  std::string_view name;
  double input = 0;
  double working = 0;
};

// The values of one kind, at most a handful per section.
struct SectionValues {
  std::array<SectionValue, 8> items{};
  std::size_t count = 0;
  void add(std::string_view name, double input, double working) { items.at(count++) = {name, input, working}; }
  const SectionValue* begin() const { return items.data(); }
  const SectionValue* end() const { return items.data() + count; }
};


// The magnitudes of the section: every value usable as a divisor, and the bounds of what
// the analysis derives from them finite. All parts of the section lie within its
// largest outside dimension L, so with A = L^2 + the area of the bars and strands, every
// area is at most A, every moment of inertia at most A L^2, every capacity at most
// (largest stress) A and every bending stiffness at most (largest modulus) A L^2.
bool Check_Section_Magnitudes(const SectionUnderCheck& c) {
  const PileSection& sec = c.sec;
  const SectionWorkingSet& w = c.w;
  const bool us = US_Input();
  const std::string_view stress = us ? "psi" : "kPa";
  SectionValues dimensions, materials;
  const auto dimension = [&](std::string_view name, double v) { dimensions.add(name, v, v); };
  const auto material = [&](const SectionValue& v) { materials.add(v.name, v.input, v.working); };
  // The steels of the section, each a yield stress and its modulus: their quotient is the
  // steel's yield strain.
  struct Steel {
    SectionValue strength, modulus;
  };
  std::array<Steel, 3> steels{};
  std::size_t steel_count = 0;
  const auto steel = [&](const SectionValue& strength, const SectionValue& modulus) {
    material(strength);
    material(modulus);
    steels.at(steel_count++) = {strength, modulus};
  };
  if (c.type == kRectangularConcrete) {
    dimension("the depth of the section", sec.rd_Section_Depth);
    dimension("the width of the section", sec.rd_Section_Width);
  } else {
    dimension(Outside_Dimension_Name(c.type), c.diameter);
  }
  if (c.type >= kCasedShaft && c.type <= kSteelPipe) {
    dimension(c.type == kSteelPipe ? "the wall thickness of the pipe" : "the wall thickness of the casing",
              sec.rd_Casing_Wall);
    steel({c.type == kSteelPipe ? "the yield stress of the pipe" : "the yield stress of the casing", sec.rd_Casing_Fy,
           w.rd_Work_Casing_Fy},
          {c.type == kSteelPipe ? "the elastic modulus of the pipe" : "the elastic modulus of the casing",
           sec.rd_Casing_E, w.rd_Work_Casing_E});
  }
  if (c.type == kCasedShaftWithCore) {
    dimension("the outside diameter of the core", sec.rd_Core_OD);
    dimension("the wall thickness of the core", sec.rd_Core_Wall);
    steel({"the yield stress of the core", sec.rd_Core_Fy, w.rd_Work_Core_Fy},
          {"the elastic modulus of the core", sec.rd_Core_E, w.rd_Work_Core_E});
  }
  if (fn_Is_Voided_Prestressed_Type(c.type)) dimension("the diameter of the void", sec.rd_Void_Diameter);
  if (c.type != kSteelPipe) {
    dimension("the maximum aggregate size", sec.rd_Max_Aggregate_Size);
    material({"the compressive strength of the concrete", sec.rd_Concrete_fc, w.rd_Work_Concrete_fc});
  }
  if (c.type <= kCasedShaftWithCore && w.i_Work_Number_of_Bars > 0)
    steel({"the yield stress of the bars", sec.rd_Rebar_Fy, w.rd_Work_Steel_Strength},
          {"the elastic modulus of the bars", sec.rd_Steel_E, w.rd_Work_Steel_E});
  for (const SectionValue& v : dimensions)
    if (!Usable_Magnitude(v.working))
      return c.Stop(std::string(v.name) + " is " + Dimension_Text(v.input) +
                        ";\nthe quantities the section analysis derives from it cannot be represented as numbers.",
                    "Enter the dimensions of the section in " + std::string(us ? "inches." : "millimetres."));
  const auto advice = [&] { return "Enter the stresses and moduli of the section in " + std::string(stress) + "."; };
  for (const SectionValue& v : materials)
    if (!Usable_Magnitude(v.working))
      return c.Stop(std::string(v.name) + " is " + Value_Text(v.input, stress) +
                        ";\nthe quantities the section analysis derives from it cannot be represented as numbers.",
                    advice());

  // The bars and strands: each area usable, and their sum.
  const bool strands = fn_Is_Prestressed_Type(c.type);
  const int32_t n = std::clamp(strands ? sec.i_Number_of_Strands : w.i_Work_Number_of_Bars, 0, kMaxBars);
  const auto area_of = [&](int32_t i) { return strands ? sec.rd_Bar_Area(i) : w.rd_Work_Bar_Area(i); };
  double bar_area = 0;
  int32_t largest = 0;  // the bar or strand of the largest area
  for (int32_t i = 1; i <= n; ++i) {
    const double a = area_of(i);
    const double d = strands ? sec.rd_Bar_Diameter(i) : w.rd_Work_Bar_Diameter(i);
    const std::string what = std::string(strands ? "strand " : "bar ") + std::to_string(i);
    if (!Usable_Magnitude(a) || !Usable_Magnitude(d))
      return c.Stop("the " + std::string(Usable_Magnitude(a) ? "diameter" : "area") + " of " + what + " is " +
                        (Usable_Magnitude(a) ? Dimension_Text(d) : Area_Text(a)) +
                        ";\nthe quantities the section analysis derives from it cannot be represented as numbers.",
                    "Enter the diameters and areas of the bars in " +
                        std::string(us ? "inches and square inches." : "millimetres and square millimetres."));
    bar_area += std::fabs(a);
    if (largest == 0 || std::fabs(a) > std::fabs(area_of(largest))) largest = i;
  }
  // Every other part lies within the outside dimensions (the geometry checks saw to it).
  const double outside = c.type == kRectangularConcrete
                             ? std::max(std::fabs(sec.rd_Section_Depth), std::fabs(sec.rd_Section_Width))
                             : std::fabs(c.diameter);
  const double aggregate = sec.rd_Max_Aggregate_Size;
  if (c.type != kSteelPipe && aggregate != 0 && !Representable(outside / aggregate))
    return c.Stop("the maximum aggregate size is " + Dimension_Text(aggregate) +
                      ";\nthe ratio of the bar spacing to it cannot be represented as a number.",
                  "Enter the maximum aggregate size in " + std::string(us ? "inches." : "millimetres."));
  const double box = c.type == kRectangularConcrete ? sec.rd_Section_Depth * sec.rd_Section_Width
                                                    : c.diameter * c.diameter;
  // The message names the input values: the total and the square it is compared with
  // may lie beyond the largest finite number once given in the input's units.
  if (bar_area > box) {
    const std::string across = c.type == kRectangularConcrete ? Dimension_Text(sec.rd_Section_Depth) + " deep and " +
                                                                    Dimension_Text(sec.rd_Section_Width) + " wide"
                                                              : Dimension_Text(c.diameter) + " across";
    const std::string what = strands ? "strand" : "bar";
    return c.Stop("its " + what + "s, the largest of them " + what + " " + std::to_string(largest) + " of " +
                      Area_Text(area_of(largest)) + ", have a larger total area than\nthe section that holds them, " +
                      across + ".",
                  "Enter the areas of the bars in " + std::string(us ? "square inches." : "square millimetres."));
  }
  const double area_bound = outside * outside + bar_area;
  const double lever = std::max(1.0, outside);
  const double inertia_bound = area_bound * lever * lever;
  if (!Representable(inertia_bound))
    return c.Stop("its largest outside dimension is " + Dimension_Text(outside) +
                      ";\nthe areas and moments of inertia of the section cannot be represented as numbers.",
                  "Enter the dimensions of the section in " + std::string(us ? "inches." : "millimetres."));
  for (const SectionValue& v : materials)
    if (!Representable(v.working * inertia_bound))
      return c.Stop(std::string(v.name) + " is " + Value_Text(v.input, stress) +
                        ";\nwith the section's dimensions the capacities and bending stiffnesses derived from it\n"
                        "cannot be represented as numbers.",
                    advice());
  // Strains: the yield strain of each steel, its strength over its modulus.
  for (const auto& [strength, modulus] : std::span(steels).first(steel_count)) {
    if (modulus.working == 0) continue;
    if (!Representable(strength.working / modulus.working))
      return c.Stop(std::string(modulus.name) + " is " + Value_Text(modulus.input, stress) + " for " +
                        std::string(strength.name) + " of " + Value_Text(strength.input, stress) +
                        ";\nthe yield strain, their quotient, cannot be represented as a number.",
                    advice());
  }
  if (strands) {
    const double force = sec.rd_Initial_Prestress_Force;
    const double loss = sec.rd_Prestress_Loss_Fraction;
    const std::string force_unit = us ? "lbs" : "kN";
    if (!Usable_Magnitude(force) || !Representable(force * std::max(1.0, std::fabs(1.0 - loss)) * lever))
      return c.Stop("the initial prestressing force is " + Value_Text(force, force_unit) +
                        (std::fabs(loss) > 1 ? " with a loss fraction of " + Number_Text(loss) : std::string()) +
                        ";\nthe prestress derived from it cannot be represented as a number.",
                    "Enter the initial prestressing force in " + force_unit + " and the loss as a fraction.");
  }
  return true;
}

// Runs the checks on the current section when it is of the section analysis's types.
template <class Checks>
void Check_Current_Section(Checks checks) {
  const int32_t k = g_Pile.i_Current_Section;
  if (k < 1 || k > kMaxPileSections) return;
  const PileSection& sec = g_Sections(k);
  const SectionUnderCheck c{k, sec, g_SectionWork, sec.i_Section_Type, sec.rd_Section_Diameter};
  if (c.type >= kRectangularConcrete && c.type <= kOctagonalPrestressedVoid) checks(c);
}

}  // namespace

void Stop_Soil_Value_Not_Finite(int32_t c, std::string_view quantity) {
  const SoilPropertyProfile& p = g_SoilProfile;
  const SoilLayers& l = g_Layers;
  const bool us = US_Input();
  struct Candidate {
    std::string_view name, unit_us, unit_si;
    int32_t point = 0;
    double value = 0;
  };
  // The property farthest from ordinary sizes, in orders of magnitude either way.
  Candidate extreme{};
  double extremity = -1;
  const auto consider = [&](std::string_view name, std::string_view unit_us, std::string_view unit_si, int32_t point,
                            double value) {
    if (!std::isfinite(value) || value == 0) return;
    const double orders = std::fabs(std::log10(std::fabs(value)));
    if (orders <= extremity) return;
    extremity = orders;
    extreme = {name, unit_us, unit_si, point, value};
  };
  const int32_t layer = std::clamp(c, 1, kMaxLayers);
  for (int32_t point = 1; point <= 2 * layer; ++point)
    consider("effective unit weight", "lb/in3", "kN/m3", point, p.rd_Gamma_Eff(point));
  for (const int32_t point : {2 * layer - 1, 2 * layer}) {
    consider("cohesion or rock strength", "psi", "kPa", point, p.rd_Cohesion(point));
    consider("friction angle", "degrees", "degrees", point, p.rd_Friction_Angle(point));
    consider("strain eps50", "", "", point, p.rd_Epsilon50(point));
    consider("factor J", "", "", point, p.rd_J_Factor(point));
    consider("residual strength", "psi", "kPa", point, p.rd_Residual_Strength(point));
    consider("blow count", "", "", point, p.rd_SPT_N(point));
    consider("cone resistance qc", "psi", "kPa", point, p.rd_CPT_qc(point));
  }
  consider("depth below the pile head", "in", "m", 2 * layer - 1, l.XLayerTop(layer));
  consider("depth below the pile head", "in", "m", 2 * layer, l.XLayerBottom(layer));
  consider("subgrade modulus k", "lb/in3", "kN/m3", 2 * layer - 1, l.rd_k_Top(layer));
  consider("subgrade modulus k", "lb/in3", "kN/m3", 2 * layer, l.rd_k_Bottom(layer));
  std::string named;
  if (extreme.point > 0)
    named = "\nIts most extreme property: the " + std::string(extreme.name) + " at the " +
            (extreme.point % 2 == 1 ? "top" : "bottom") + " of soil layer " + std::to_string((extreme.point + 1) / 2) +
            ",\n" + Value_Text(extreme.value, us ? extreme.unit_us : extreme.unit_si) +
            " in the units of the analysis.";
  Stop_Unusable("In the SOIL LAYERS data: soil layer " + std::to_string(c) + " gives " + std::string(quantity) +
                    "\na value that cannot be represented as a number." + named,
                "Check the unit weights, strengths and other properties of the layer and of the\n"
                "layers above it.");
}

bool Check_Buckling_Thrusts(double capacity) {
  const BucklingThrustFault fault =
      Buckling_Thrust_Fault(capacity > 0 ? capacity : g_BucklingControl.rd_Buckling_Max_Compression);
  if (fault == BucklingThrustFault::None) return true;
  Stop_Buckling_Thrusts(fault, capacity);
  return false;
}

bool Check_Buckling_Fit(const BucklingFitTerms& t) {
  const bool sums_finite = std::isfinite(t.sxx) && std::isfinite(t.syy);
  const bool sums_subnormal =
      (t.dx_max > 0 && !std::isnormal(t.sxx)) || (t.dy_max > 0 && !std::isnormal(t.syy));
  if (t.quotients_finite && sums_finite && !sums_subnormal && std::isfinite(t.a) && std::isfinite(t.b) &&
      std::isfinite(t.r_squared) && (t.a == 0 || std::isfinite(1 / t.a)))
    return true;
  const BucklingControl& b = g_BucklingControl;
  const std::string_view force = Force_Unit();
  if (t.quotients_finite && sums_finite && sums_subnormal) {
    // The changes of the head deflection are so small that their squares fall below the
    // normal numbers: the loading at the head moves it too little.
    const bool us = US_Input();
    std::string second;
    switch (b.i_Buckling_Fixity) {
      case 0: second = "moment " + Value_Text(b.rd_Buckling_Head_Moment_Input, us ? "in-lbs" : "kN-m"); break;
      case 1: second = "slope " + Value_Text(b.rd_Buckling_Head_Slope_Input, "radians"); break;
      default:
        second = "rotational stiffness " +
                 Value_Text(b.rd_Buckling_Head_Rot_Stiffness_Input, us ? "in-lbs/radian" : "kN-m/radian");
        break;
    }
    Stop_Unusable("PILE BUCKLING ANALYSIS DATA block: the pile-head loading,\nshear " +
                      Value_Text(b.rd_Buckling_Head_Shear_Input, force) + " and " + second +
                      ",\nchanges the head deflection too little from trial to trial for the\n"
                      "hyperbolic fit to be represented as numbers.",
                  "Give a pile-head loading that deflects the pile head by a usable amount.");
    return false;
  }
  Stop_Unusable(Buckling_Item_Text("maximum compression load", Value_Text(b.rd_Buckling_Max_Compression, force)) +
                    "\nThe hyperbolic fit divides the changes of the head deflection by the\n"
                    "thrusts of the trials, and with these thrusts it cannot be represented\n"
                    "as numbers.",
                "Give a maximum compression load of a usable size, in " + std::string(force) + ".");
  return false;
}

void Stop_Pile_Response_Not_Finite(int32_t case_number, std::string_view what) {
  const SolutionStep& st = g_SolutionStep;
  const bool us = US_Input();
  const std::string force = us ? "lbs" : "kN", length = us ? "in" : "m", moment = us ? "in-lbs" : "kN-m";
  const std::string shear = "shear " + Value_Text(st.rd_Head_Shear, force);
  const std::string deflection = "deflection " + Value_Text(st.rd_Head_Deflection, length);
  std::string head;
  switch (st.i_Head_BC_Type) {
    case kHeadShearMoment: head = shear + ", moment " + Value_Text(st.rd_Head_Moment, moment); break;
    case kHeadShearSlope: head = shear + ", slope " + Value_Text(st.rd_Head_Slope, "radians"); break;
    case kHeadShearRotationalRestraint:
      head = shear + ", rotational stiffness " + Value_Text(st.rd_Head_Rot_Stiffness, moment + "/radian");
      break;
    case kHeadDeflectionMoment: head = deflection + ", moment " + Value_Text(st.rd_Head_Moment, moment); break;
    default: head = deflection + ", slope " + Value_Text(st.rd_Head_Slope, "radians"); break;
  }
  const std::string step = case_number > 0 ? "load case " + std::to_string(case_number) : "the step being solved";
  Stop_Unusable("The loading of " + step + " (at the pile head " + head + ",\naxial thrust " +
                    Value_Text(st.rd_Current_Axial_Thrust, force) + ") gives " + std::string(what) +
                    "\na value that cannot be represented as a number.",
                "Check the loads of the load case and the soil and pile properties: a load or a\n"
                "property is too large or too small for the pile's response to be computed.");
}

void Check_Input_Derived_Values() {
  if (!Check_Input_Depths() || !Check_Soil_Layer_Depths()) return;
  if (!Check_Elastic_Sections()) return;
  if (!Check_Soil_Values()) return;
  if (!Studies_Run() || !Check_Stiffness_Values() || !Check_Pushover_Values()) return;
  Check_Buckling_Controls();
}

void Check_Section_Dimensions() {
  Check_Current_Section([](const SectionUnderCheck& c) { Check_Outline(c); });
}

void Check_Section_Values() {
  Check_Current_Section([](const SectionUnderCheck& c) {
    if (!Check_Void(c)) return;
    if (c.type != kSteelPipe && !Check_Bar_Positions(c)) return;
    Check_Section_Magnitudes(c);
  });
}

}  // namespace tarno
