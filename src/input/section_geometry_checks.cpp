#include "input/section_geometry_checks.h"

#include <algorithm>
#include <array>
#include <cmath>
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
#include "model/input_text.h"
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

// Bundles of a bar circle, or strands on a circle, that overlap their neighbours: the
// clear spacing of neighbouring bundles below 0 by more than the spacing of bars that
// touch. Names the most bundles of that bar that the circle holds.
bool Check_Circle_Room(int32_t s, const PileSection& sec) {
  const int32_t type = sec.i_Section_Type;
  const bool bars = type <= kCasedShaftWithCore && sec.b_Rebar_In_Circle && sec.i_Number_of_Bars > 0 &&
                    sec.i_Bars_per_Bundle > 0;
  const bool strands = fn_Is_Prestressed_Type(type) && sec.b_Autoposition_Strands && sec.i_Strand_Pattern == 0;
  if (!bars && !strands) return true;
  const double D = bars ? Bar_Circle_Diameter(sec) : sec.rd_Section_Diameter;
  const double c = bars ? sec.rd_Rebar_Cover : sec.rd_Strand_Cover;
  const double db = bars ? sec.rd_Bar_Diameter_Circle : sec.rd_Bar_Diameter(1);
  const int32_t m = bars ? sec.i_Bars_per_Bundle : 1;
  const int32_t nb = bars ? sec.i_Number_of_Bars / m : sec.i_Number_of_Strands;
  const auto overlaps = [&](int32_t n) {
    const std::optional<double> spacing = Circle_Bundle_Spacing(D, c, db, n, m);
    return spacing && *spacing < -kTouchingBars;
  };
  if (!overlaps(nb)) return true;
  int32_t most = nb - 1;
  while (most >= 2 && overlaps(most)) --most;
  const double spacing = *Circle_Bundle_Spacing(D, c, db, nb, m);
  const std::string item = bars ? "bar" : "strand";
  const std::string what = bars ? std::to_string(nb) + " bundles of " + std::to_string(m) + " bar" + (m == 1 ? "" : "s")
                                : std::to_string(nb) + " strands";
  const std::string unit = bars ? "bundles" : "strands";
  const std::string such = bars ? "bundles of that bar" : "such strands";
  Stop_Unusable(Section_Name(s) + ": the " + what + " of " + Dimension_Text(db) + "\non its " + item +
                    " circle overlap: neighbouring " + unit + " are " + Dimension_Text(spacing) +
                    " apart,\nedge to edge. " +
                    (most >= 2 ? "At most " + std::to_string(most) + " " + such + " fit on the circle."
                               : "Not even two " + such + " fit on the circle."),
                "Give the circle fewer " + unit + ", " + item + "s of a smaller diameter\nor a smaller cover.");
  return false;
}

// Strands on a square (patterns 1 and 2): a square of their centres with a positive
// half-side, and no two strands closer than a strand's diameter, centre to centre (to
// within the spacing of bars that touch).
bool Check_Square_Room(int32_t s, const PileSection& sec) {
  if (!fn_Is_Prestressed_Type(sec.i_Section_Type) || !sec.b_Autoposition_Strands || sec.i_Strand_Pattern < 1)
    return true;
  const int32_t n = std::clamp(sec.i_Number_of_Strands, 0, kMaxBars);
  const double B = sec.rd_Section_Diameter, ds = sec.rd_Bar_Diameter(1), c = sec.rd_Strand_Cover;
  // A width of 0 or less is the section pass's to name.
  if (n < 4 || !(B > 0) || !std::isfinite(B) || !std::isfinite(ds) || !std::isfinite(c)) return true;
  const std::string placed = Section_Name(s) + ": the " + std::to_string(n) + " strands placed on a square\n(pattern " +
                             std::to_string(sec.i_Strand_Pattern) + ") at the clear cover of " + Dimension_Text(c);
  const double a = (B - ds) / 2 - c;
  if (!(a > 0)) {
    Stop_Unusable(placed + " have no room:\nthe square of their centres has a half-side of " + Dimension_Text(a) +
                      ",\nhalf the width of the pile, " + Dimension_Text(B) + ", less half a strand, " +
                      Dimension_Text(0.5 * ds) + ",\nand the cover.",
                  "Enter a clear cover over the strands below half the width of the pile\nless half a strand, " +
                      Dimension_Text((B - ds) / 2) + ".");
    return false;
  }
  double closest = std::numeric_limits<double>::infinity();
  int32_t first = 0, second = 0;
  for (int32_t i = 1; i <= n; ++i)
    for (int32_t j = i + 1; j <= n; ++j) {
      const double spacing = std::hypot(sec.rd_Bar_X(i) - sec.rd_Bar_X(j), sec.rd_Bar_Y(i) - sec.rd_Bar_Y(j));
      if (spacing < closest) closest = spacing, first = i, second = j;
    }
  if (!(closest < ds - kTouchingBars)) return true;
  Stop_Unusable(placed + " overlap:\nstrands " + std::to_string(first) + " and " + std::to_string(second) + " lie " +
                    Dimension_Text(closest) + " apart, centre to centre,\ncloser than the strand diameter, " +
                    Dimension_Text(ds) + ".",
                "Enter a smaller clear cover over the strands, or fewer strands.");
  return false;
}

}  // namespace

void Check_Bars_And_Strands_Fit() {
  // The sections that this call's input describes.
  const int32_t sections = std::clamp(std::min(g_Pile.i_Number_of_Sections, g_InputText.i_Sections_Begun), 0,
                                      kMaxPileSections);
  for (int32_t s = 1; s <= sections; ++s) {
    const PileSection& sec = g_Sections(s);
    if (!Check_Casing_Room(s, sec) || !Check_Circle_Room(s, sec) || !Check_Square_Room(s, sec)) return;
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
