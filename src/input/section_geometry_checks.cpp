#include "input/section_geometry_checks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/run_files.h"
#include "input/bar_placement.h"
#include "input/input_errors.h"
#include "input/value_check_support.h"
#include "model/pile_section.h"
#include "model/section_working_set.h"

namespace tarno {
namespace {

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

// The end of the problem of a wall thicker than half its outside diameter.
std::string More_Than_Half(const std::string& outside) {
  return ", is more than half its outside diameter,\n" + outside + ": the inside diameter would be below zero.";
}

// The problem and solution of a casing or pipe wall that leaves no inside diameter for
// what it holds: more than half the outside diameter d, or half of it for a casing with a
// core or bars inside (holds names them, or is empty).
std::string Wall_Problem(std::string_view what, double t, double d, std::string_view holds) {
  const std::string wall = "the wall thickness of the " + std::string(what) + ",\n" + Dimension_Text(t);
  if (t > 0.5 * d || holds.empty()) return wall + More_Than_Half(Dimension_Text(d));
  return wall + ", is half its outside diameter,\n" + Dimension_Text(d) +
         ": the inside diameter would be zero, with no room\nfor the " + std::string(holds) + " inside it.";
}

std::string Wall_Solution(std::string_view holds) {
  return holds.empty() ? "Enter a wall thickness greater than 0 and at most half\nthe outside diameter."
                       : "Enter a wall thickness greater than 0 and less than half\nthe outside diameter.";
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
    const std::string wall = "the wall thickness of the " + std::string(what) + ",\n" + Dimension_Text(t);
    if (!(t > 0))
      return c.Stop(wall + ", leaves an inside diameter that is not smaller than\nits outside diameter, " +
                        Dimension_Text(d) + ".",
                    Wall_Solution(""));
    if (t > 0.5 * d) return c.Stop(Wall_Problem(what, t, d, ""), Wall_Solution(""));
  }
  if (c.type == kCasedShaftWithCore) {
    const double inside = d - 2.0 * sec.rd_Casing_Wall;
    const double core = sec.rd_Core_OD, wall = sec.rd_Core_Wall;
    if (core < 0 || core >= inside)
      return c.Stop("the outside diameter of the core,\n" + Dimension_Text(core) +
                        (core < 0 ? ", is below zero."
                                  : ", is not smaller than the inside diameter of the casing\nthat holds it, " +
                                        Dimension_Text(inside) + "."),
                    "Enter a core that fits inside the casing.");
    if (wall < 0 || wall > 0.5 * core)
      return c.Stop("the wall thickness of the core,\n" + Dimension_Text(wall) +
                        (wall < 0 ? ", is below zero." : More_Than_Half(Dimension_Text(core))),
                    "Enter a core wall thickness of 0 or more and at most half\nthe core's outside diameter.");
  }
  if (c.type == kSquarePrestressed || c.type == kSquarePrestressedVoid) {
    const double chamfer = sec.rd_Corner_Chamfer;
    if (chamfer < 0 || chamfer > 0.5 * d)
      return c.Stop("the corner chamfer, " + Dimension_Text(chamfer) +
                        ",\nlies outside 0 to half the width of the pile, " + Dimension_Text(d) + ".",
                    "Enter a corner chamfer of 0 or more and at most half\nthe width of the pile.");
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
        return "lies in the wall of the casing or outside it\n(inside diameter " +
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
    return c.Stop("the centre of " + what + " " + std::to_string(i) + ",\nat x = " + Coordinate_Text(x) +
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
  // The problem of a value that the section analysis cannot divide by or multiply with.
  const auto unusable = [](std::string_view name, const std::string& value) {
    return std::string(name) + " is\n" + value +
           "; the quantities the section analysis derives\nfrom it cannot be represented as numbers.";
  };
  for (const SectionValue& v : dimensions)
    if (!Usable_Magnitude(v.working))
      return c.Stop(unusable(v.name, Dimension_Text(v.input)),
                    "Enter the dimensions of the section in " + std::string(us ? "inches." : "millimetres."));
  const auto advice = [&] { return "Enter the stresses and moduli of the section in " + std::string(stress) + "."; };
  for (const SectionValue& v : materials)
    if (!Usable_Magnitude(v.working)) return c.Stop(unusable(v.name, Value_Text(v.input, stress)), advice());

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
      return c.Stop(unusable("the " + std::string(Usable_Magnitude(a) ? "diameter" : "area") + " of " + what,
                             Usable_Magnitude(a) ? Dimension_Text(d) : Area_Text(a)),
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
    return c.Stop("the maximum aggregate size is\n" + Dimension_Text(aggregate) +
                      "; the ratio of the bar spacing to it\ncannot be represented as a number.",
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
    return c.Stop("its largest outside dimension is\n" + Dimension_Text(outside) +
                      "; the areas and moments of inertia of the section\ncannot be represented as numbers.",
                  "Enter the dimensions of the section in " + std::string(us ? "inches." : "millimetres."));
  for (const SectionValue& v : materials)
    if (!Representable(v.working * inertia_bound))
      return c.Stop(std::string(v.name) + " is\n" + Value_Text(v.input, stress) +
                        "; with the section's dimensions the capacities and\n"
                        "bending stiffnesses derived from it cannot be represented as numbers.",
                    advice());
  // Strains: the yield strain of each steel, its strength over its modulus.
  for (const auto& [strength, modulus] : std::span(steels).first(steel_count)) {
    if (modulus.working == 0) continue;
    if (!Representable(strength.working / modulus.working))
      return c.Stop(std::string(modulus.name) + " is\n" + Value_Text(modulus.input, stress) + " for " +
                        std::string(strength.name) + " of " + Value_Text(strength.input, stress) +
                        ";\nthe yield strain, their quotient, cannot be represented as a number.",
                    advice());
  }
  if (strands) {
    const double force = sec.rd_Initial_Prestress_Force;
    const double loss = sec.rd_Prestress_Loss_Fraction;
    const std::string force_unit = us ? "lbs" : "kN";
    if (!Usable_Magnitude(force) || !Representable(force * std::max(1.0, std::fabs(1.0 - loss)) * lever))
      return c.Stop("the initial prestressing force is\n" + Value_Text(force, force_unit) +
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

// ---- At the END line: the room for what a section holds ----

// A casing wall of half the outside diameter or more leaves no room for the core or the
// bars inside it (the section pass refuses a wall of more than half without them).
bool Check_Casing_Room(int32_t s, const PileSection& sec) {
  const int32_t type = sec.i_Section_Type;
  if (type != kCasedShaft && type != kCasedShaftWithCore) return true;
  const bool bars = sec.i_Number_of_Bars > 0;
  const std::string_view holds = type == kCasedShaftWithCore ? (bars ? "core and the bars" : "core")
                                 : bars                       ? "bars"
                                                              : "";
  const double d = sec.rd_Section_Diameter, t = sec.rd_Casing_Wall;
  if (holds.empty() || !(d > 0) || !(t > 0) || !std::isfinite(d) || !(t >= 0.5 * d)) return true;
  Stop_Unusable(Section_Name(s) + ": " + Wall_Problem("casing", t, d, holds), Wall_Solution(holds));
  return false;
}

// "the 12 strands placed on a square (pattern 1) at the clear cover of c".
std::string Square_Strands(int32_t s, const PileSection& sec) {
  return Section_Name(s) + ": the " + std::to_string(sec.i_Number_of_Strands) +
         " strands placed on a square\n(pattern " + std::to_string(sec.i_Strand_Pattern) + ") at the clear cover of " +
         Dimension_Text(sec.rd_Strand_Cover);
}

bool Strands_On_Square(const PileSection& sec) {
  return fn_Is_Prestressed_Type(sec.i_Section_Type) && sec.b_Autoposition_Strands && sec.i_Strand_Pattern >= 1;
}

// Strands on a square (patterns 1 and 2) need a square of their centres with a positive
// half-side.
bool Check_Square_Room(int32_t s, const PileSection& sec) {
  if (!Strands_On_Square(sec)) return true;
  const double B = sec.rd_Section_Diameter, ds = sec.rd_Bar_Diameter(1), c = sec.rd_Strand_Cover;
  // A width of 0 or less is the section pass's to name.
  if (sec.i_Number_of_Strands < 4 || !(B > 0) || !std::isfinite(B) || !std::isfinite(ds) || !std::isfinite(c))
    return true;
  const double a = (B - ds) / 2 - c;
  if (a > 0) return true;
  Stop_Unusable(Square_Strands(s, sec) + " have no room:\nthe square of their centres has a half-side of " +
                    Dimension_Text(a) + ",\nhalf the width of the pile, " + Dimension_Text(B) +
                    ", less half a strand, " + Dimension_Text(0.5 * ds) + ",\nand the cover.",
                "Enter a clear cover over the strands below half the width of the pile\nless half a strand, " +
                    Dimension_Text((B - ds) / 2) + ".");
  return false;
}

// The circle on which the bars of a section, or its strands, are placed: its diameter,
// cover and bar diameter, and the bars per bundle (1 for strands).
struct BarCircle {
  double D = 0, c = 0, db = 0;
  int32_t m = 0;
};

std::optional<BarCircle> Bar_Circle_Of(const PileSection& sec) {
  const int32_t type = sec.i_Section_Type;
  if (type <= kCasedShaftWithCore && sec.b_Rebar_In_Circle && sec.i_Number_of_Bars > 0)
    return BarCircle{Bar_Circle_Diameter(sec), sec.rd_Rebar_Cover, sec.rd_Bar_Diameter_Circle, sec.i_Bars_per_Bundle};
  if (fn_Is_Prestressed_Type(type) && sec.b_Autoposition_Strands && sec.i_Strand_Pattern == 0)
    return BarCircle{sec.rd_Section_Diameter, sec.rd_Strand_Cover, sec.rd_Bar_Diameter(1), 1};
  return std::nullopt;
}

// The bars or strands of a section where the section analysis places them: the centre and
// diameter of each, and the bars per bundle of a circle (0: placed one by one).
struct PlacedBars {
  int32_t n = 0;
  bool strands = false;
  int32_t per_bundle = 0;
  BarCoordinates x{}, y{}, d{};
};

// Whether a value can be measured with; the size rule names the others.
bool Measurable(double v) { return std::isfinite(v) && std::fabs(v) <= kLargestUsableSize; }

// Fills p with the bars or strands of the section. The bar circle of a shaft is placed
// again in its casing (types 2 and 3) and shifted by the cage offset, as the section
// analysis does; the other bars and the strands stand where the input's reading placed
// them. False when there is nothing that can be measured: no bars, a circle that the
// placement refuses (its runtime errors name it), or a value beyond the size rule or a
// diameter of 0 or less (the checks of the values name them).
bool Place_Bars(const PileSection& sec, PlacedBars& p) {
  const int32_t type = sec.i_Section_Type;
  const bool strands = fn_Is_Prestressed_Type(type);
  if (type > kCasedShaftWithCore && !strands) return false;
  const int32_t n = std::clamp(strands ? sec.i_Number_of_Strands : sec.i_Number_of_Bars, 0, kMaxBars);
  const std::optional<BarCircle> circle = Bar_Circle_Of(sec);
  p.n = n;
  p.strands = strands;
  p.per_bundle = circle ? circle->m : 0;
  if (n == 0 || (circle && circle->m < 1)) return false;
  const bool replaced = !strands && circle && type != kRectangularConcrete;
  if (replaced) {
    if (!Place_Circle_Bars(p.x, p.y, circle->D, circle->c, circle->db, n / circle->m, circle->m)) return false;
    for (int32_t i = 1; i <= n; ++i) p.y(i) += sec.rd_Rebar_Cage_Offset;
  }
  for (int32_t i = 1; i <= n; ++i) {
    if (!replaced) {
      p.x(i) = sec.rd_Bar_X(i);
      p.y(i) = sec.rd_Bar_Y(i);
    }
    p.d(i) = !strands && circle ? Placed_Bar_Diameter(sec.rd_Bar_Diameter_Circle) : sec.rd_Bar_Diameter(i);
    if (!Measurable(p.x(i)) || !Measurable(p.y(i)) || !Measurable(p.d(i)) || !(p.d(i) > 0)) return false;
  }
  return true;
}

// The outline of the concrete that holds the bars, as far as the section pass lets it
// stand: each boundary's clear distance from the body of a bar, positive inside.
struct Boundary {
  std::string name;
  double clear = 0;
};

// The boundary whose clear distance from the body of the bar of diameter d centred at
// (x, y) is smallest.
class Holder {
 public:
  Holder(double x, double y, double d) : x_(x), y_(y), r_(std::hypot(x, y)), half_(0.5 * d) {}
  // A face x = at (axis 'x') or y = at (axis 'y'), the concrete on the side of the centre.
  void Face(char axis, double at) {
    const double v = axis == 'x' ? x_ : y_;
    Take([&] { return "the face of the section at " + std::string(1, axis) + " = " + Coordinate_Text(at); },
         std::fabs(at) - (at > 0 ? v : -v) - half_);
  }
  // The concrete inside a circle of the diameter.
  void Within(std::string_view what, double diameter) {
    Take([&] { return std::string(what) + Dimension_Text(diameter) + ")"; }, 0.5 * diameter - r_ - half_);
  }
  // The concrete outside a circle of the diameter.
  void Without(std::string_view what, double diameter) {
    Take([&] { return std::string(what) + Dimension_Text(diameter) + ")"; }, r_ - half_ - 0.5 * diameter);
  }
  // The side of a polygon outline from (x1, y1) to (x2, y2), counterclockwise about the
  // centre: the concrete on its left.
  void Side(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1, length = std::hypot(dx, dy);
    if (!(length > 0)) return;
    if (dx == 0 || dy == 0) {
      Face(dx == 0 ? 'x' : 'y', dx == 0 ? x1 : y1);
      return;
    }
    Take([&] {
      return "the corner face of the section from x = " + Coordinate_Text(x1) + " and\ny = " + Coordinate_Text(y1) +
             " to x = " + Coordinate_Text(x2) + " and y = " + Coordinate_Text(y2);
    },
         (dx * (y_ - y1) - dy * (x_ - x1)) / length - half_);
  }
  const Boundary& Nearest() const { return nearest_; }

 private:
  template <class Name>
  void Take(const Name& name, double clear) {
    if (named_ && !(clear < nearest_.clear)) return;
    nearest_ = {name(), clear};
    named_ = true;
  }
  double x_, y_, r_, half_;
  Boundary nearest_;
  bool named_ = false;
};

// The outside boundaries of the section's concrete: its faces, its outline, its outside
// face or the casing's inside face. False where the section pass refuses the dimensions.
bool Hold_Outside(const PileSection& sec, Holder& h) {
  const int32_t type = sec.i_Section_Type;
  const double D = sec.rd_Section_Diameter, half = 0.5 * D;
  if (type == kRectangularConcrete) {
    const double depth = sec.rd_Section_Depth, width = sec.rd_Section_Width;
    if (!(depth > 0) || !(width > 0)) return false;
    for (const double sign : {1.0, -1.0}) {
      h.Face('x', sign * 0.5 * width);
      h.Face('y', sign * 0.5 * depth);
    }
    return true;
  }
  if (!(D > 0)) return false;
  if (type == kCasedShaft || type == kCasedShaftWithCore) {
    const double inside = D - 2.0 * sec.rd_Casing_Wall;
    if (!(sec.rd_Casing_Wall > 0) || !(inside > 0)) return false;
    h.Within("the inside face of the casing (inside diameter ", inside);
    return true;
  }
  if (type < kSquarePrestressed) {
    h.Within("the outside face of the section (diameter ", D);
    return true;
  }
  const double chamfer = sec.rd_Corner_Chamfer;
  if (type <= kSquarePrestressedVoid && !(chamfer >= 0 && chamfer <= half)) return false;
  const SectionOutline outline = Polygon_Outline(sec);
  if (outline.points == 0) {
    for (const double sign : {1.0, -1.0}) {
      h.Face('x', sign * half);
      h.Face('y', sign * half);
    }
  }
  const auto points = static_cast<std::size_t>(outline.points);
  for (std::size_t i = 0; i < points; ++i) {
    const std::size_t j = (i + 1) % points;
    h.Side(outline.x.at(i), outline.y.at(i), outline.x.at(j), outline.y.at(j));
  }
  return true;
}

// The boundaries of the section's concrete, where the section pass lets its dimensions
// stand (it names the others): the outside ones, the core and the void (which must fit
// in the largest circle that the outside ones hold).
bool Hold(const PileSection& sec, Holder& h) {
  if (!Hold_Outside(sec, h)) return false;
  const int32_t type = sec.i_Section_Type;
  if (type == kCasedShaftWithCore) {
    const double core = sec.rd_Core_OD;
    if (!(core >= 0) || !(core < sec.rd_Section_Diameter - 2.0 * sec.rd_Casing_Wall)) return false;
    h.Without("the outside face of the core (diameter ", core);
  }
  if (fn_Is_Voided_Prestressed_Type(type)) {
    Holder centre(0, 0, 0);
    Hold_Outside(sec, centre);
    const double v = sec.rd_Void_Diameter;
    if (!(v >= 0) || !(v < 2.0 * centre.Nearest().clear)) return false;
    h.Without("the face of the void (diameter ", v);
  }
  return true;
}

// "bar 3" or "strand 3".
std::string Bar_Name(const PlacedBars& p, int32_t i) { return (p.strands ? "strand " : "bar ") + std::to_string(i); }

// "of 1.000000 in with its centre at x = 6.00000 in and y = 0.00000 in".
std::string Bar_Place(const PlacedBars& p, int32_t i) {
  return "of " + Dimension_Text(p.d(i)) + " with its centre at\nx = " + Coordinate_Text(p.x(i)) +
         " and y = " + Coordinate_Text(p.y(i));
}

// Input error 93 for the first bar or strand whose body crosses a boundary of the
// concrete by more than the clear spacing of bars that touch.
bool Check_Bars_Inside(int32_t s, const PileSection& sec, const PlacedBars& p) {
  for (int32_t i = 1; i <= p.n; ++i) {
    Holder h(p.x(i), p.y(i), p.d(i));
    if (!Hold(sec, h)) return true;
    const Boundary& b = h.Nearest();
    if (!(b.clear < -kTouchingBars)) continue;
    const std::string what = p.strands ? "strand" : "bar";
    Stop_Unusable(Section_Name(s) + ": " + Bar_Name(p, i) + ", " + Bar_Place(p, i) + ", crosses " + b.name +
                      ": its clear distance to it is " + Dimension_Text(b.clear) + ".",
                  "Place every " + what + " with its whole diameter inside the concrete of the section.");
    return false;
  }
  return true;
}

// The two bars or strands whose bodies lie closest, and their clear distance (edge to
// edge): of the pairs whose first lies among bars 1 to first, those of two bundles of a
// circle (the bars of one bundle are placed touching).
struct ClosestPair {
  int32_t i = 0, j = 0;
  double clear = std::numeric_limits<double>::infinity();
};

ClosestPair Closest_Pair(const PlacedBars& p, int32_t first) {
  ClosestPair closest;
  const int32_t m = std::max(p.per_bundle, 1);
  for (int32_t i = 1; i <= first; ++i)
    for (int32_t j = i + 1; j <= p.n; ++j) {
      if (p.per_bundle > 0 && (i - 1) / m == (j - 1) / m) continue;
      const double clear = std::hypot(p.x(i) - p.x(j), p.y(i) - p.y(j)) - 0.5 * (p.d(i) + p.d(j));
      if (clear < closest.clear) closest = {i, j, clear};
    }
  return closest;
}

// The closest pair of a circle of equal bundles: each pair of two bundles is a turn of a
// pair of bundle 1 and another.
ClosestPair Closest_Circle_Pair(const PlacedBars& p) { return Closest_Pair(p, p.per_bundle); }

// The most bundles of the circle that do not overlap (fewer than nb), or 1.
int32_t Most_Bundles(const BarCircle& circle, int32_t nb) {
  static PlacedBars fewer;
  for (int32_t k = nb - 1; k >= 2; --k) {
    if (!Place_Circle_Bars(fewer.x, fewer.y, circle.D, circle.c, circle.db, k, circle.m)) continue;
    fewer.n = k * circle.m;
    fewer.per_bundle = circle.m;
    for (int32_t i = 1; i <= fewer.n; ++i) fewer.d(i) = Placed_Bar_Diameter(circle.db);
    if (!(Closest_Circle_Pair(fewer).clear < -kTouchingBars)) return k;
  }
  return 1;
}

// Input error 93 for two bars or strands whose bodies overlap by more than the clear
// spacing of bars that touch: the closest two, their clear distance, and on a circle the
// most bundles of that bar that fit.
bool Check_Bars_Apart(int32_t s, const PileSection& sec, const PlacedBars& p) {
  const std::optional<BarCircle> circle = Bar_Circle_Of(sec);
  const ClosestPair pair = circle ? Closest_Circle_Pair(p) : Closest_Pair(p, p.n);
  if (!(pair.clear < -kTouchingBars)) return true;
  const std::string item = p.strands ? "strand" : "bar";
  const std::string pair_text = item + "s " + std::to_string(pair.i) + " and " + std::to_string(pair.j) + " are " +
                                Dimension_Text(pair.clear) + " apart, edge to edge.";
  if (circle) {
    const int32_t m = circle->m, nb = p.n / m;
    const int32_t most = Most_Bundles(*circle, nb);
    const std::string what = p.strands ? std::to_string(nb) + " strands"
                                       : std::to_string(nb) + " bundles of " + std::to_string(m) + " bar" +
                                             (m == 1 ? "" : "s");
    const std::string unit = p.strands ? "strands" : "bundles";
    const std::string such = p.strands ? "such strands" : "bundles of that bar";
    Stop_Unusable(Section_Name(s) + ": the " + what + " of " + Dimension_Text(Placed_Bar_Diameter(circle->db)) +
                      "\non its " + item + " circle overlap: " + pair_text + " " +
                      (most >= 2 ? "At most " + std::to_string(most) + " " + such + " fit on the circle."
                                 : "Not even two " + such + " fit on the circle."),
                  "Give the circle fewer " + unit + ", " + item + "s of a smaller diameter\nor a smaller cover.");
    return false;
  }
  if (Strands_On_Square(sec)) {
    Stop_Unusable(Square_Strands(s, sec) + " overlap:\n" + pair_text,
                  "Enter a smaller clear cover over the strands, or fewer strands.");
    return false;
  }
  Stop_Unusable(Section_Name(s) + ": " + item + "s " + std::to_string(pair.i) + " and " + std::to_string(pair.j) +
                    ", placed by their coordinates, overlap: they are " + Dimension_Text(pair.clear) +
                    " apart, edge to edge\n(" + Bar_Name(p, pair.i) + " " + Bar_Place(p, pair.i) + ";\n" +
                    Bar_Name(p, pair.j) + " " + Bar_Place(p, pair.j) + ").",
                "Place the " + item + "s so that no two overlap: " + item + "s that touch are accepted.");
  return false;
}

}  // namespace

SectionOutline Polygon_Outline(const PileSection& sec) {
  const int32_t type = sec.i_Section_Type;
  const double d = sec.rd_Section_Diameter, h = 0.5 * d;
  double a = 0;
  if (type == kOctagonalPrestressed || type == kOctagonalPrestressedVoid)
    a = 0.2071 * d;
  else if ((type == kSquarePrestressed || type == kSquarePrestressedVoid) && sec.rd_Corner_Chamfer != 0.0)
    a = h - sec.rd_Corner_Chamfer;
  else
    return {};
  return {8, {a, h, h, a, -a, -h, -h, -a}, {-h, -a, a, h, h, a, -a, -h}};
}

void Check_Bars_And_Strands_Fit() {
  const int32_t sections = Sections_Described();
  static PlacedBars placed;  // 7 kB, reused
  for (int32_t s = 1; s <= sections; ++s) {
    const PileSection& sec = g_Sections(s);
    if (!Check_Casing_Room(s, sec) || !Check_Square_Room(s, sec)) return;
    if (!Place_Bars(sec, placed)) continue;
    if (!Check_Bars_Inside(s, sec, placed) || !Check_Bars_Apart(s, sec, placed)) return;
  }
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
