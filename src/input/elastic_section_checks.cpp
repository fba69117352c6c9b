#include "input/elastic_section_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "input/elastic_shapes.h"
#include "input/input_errors.h"
#include "input/value_check_support.h"
#include "model/analysis_options.h"
#include "model/pile_node.h"
#include "model/pile_property_points.h"
#include "model/pile_section.h"

namespace tarno {
namespace {

// ---- Elastic and elastic-plastic sections ----

bool Check_Elastic_Geometry(int32_t s, const PileSection& sec) {
  const char* ends[] = {"top", "bottom"};
  const double widths[] = {sec.rd_Elastic_Width_Top, sec.rd_Elastic_Width_Bottom};
  const double depths[] = {sec.rd_Elastic_Depth_Top, sec.rd_Elastic_Depth_Bottom};
  for (int e = 0; e < 2; ++e) {
    if (sec.i_Elastic_Shape == kShapeCircularPipe) {
      const double d = widths[e], t = depths[e];
      if (t > 0 && t <= 0.5 * d) continue;
      Stop_Unusable(Section_Name(s) + ": the pipe's wall thickness at the " + ends[e] + " of the section, " +
                        Dimension_Text(t) + ", " +
                        (t > 0 ? "is more than half its outside diameter, " + Dimension_Text(d) +
                                     ": the inside diameter would be below zero."
                               : "leaves an inside diameter that is not smaller than the outside diameter, " +
                                     Dimension_Text(d) + "."),
                    "Enter a wall thickness greater than 0 and at most half the outside diameter.");
      return false;
    }
    if (sec.i_Elastic_Shape == kShapeEmbeddedPole && widths[e] > sec.rd_Section_Diameter) {
      Stop_Unusable(Section_Name(s) + ": the pole's diameter at the " + ends[e] + " of the section, " +
                        Dimension_Text(widths[e]) + ", is larger than the diameter of the drilled hole that " +
                        "holds it, " + Dimension_Text(sec.rd_Section_Diameter) + ".",
                    "Enter a drilled hole at least as wide as the pole.");
      return false;
    }
  }
  return true;
}

// The bending stiffness E x I at the top and the bottom (the echo prints both, the pile
// properties interpolate between them), the moments of inertia a tapered section derives
// from its dimensions (of the order of the fourth power of the largest one), and the
// yield curvature of an elastic-plastic section. Each value alone is 0 or of a usable
// size, which makes it a usable divisor too: the size rule has judged it as typed.
bool Check_Elastic_Magnitudes(int32_t s, const PileSection& sec) {
  const bool us = US_Input();
  const bool plastic = sec.i_Section_Type == kElasticPlastic;
  enum Kind { kInertia, kModulus, kMoment };
  struct Value {
    std::string_view name;
    double v;
    Kind kind;
  };
  const auto text = [&](const Value& v) {
    switch (v.kind) {
      case kInertia: return us ? Value_Text(v.v, "in^4") : Value_Text(In_Input_Unit(v.v, 1.0e12), "mm4");
      case kModulus: return Value_Text(v.v, us ? "psi" : "kPa");
      default: return Value_Text(v.v, us ? "in-lbs" : "kN-m");
    }
  };
  const Value modulus{"the elastic modulus", sec.rd_Elastic_E, kModulus};
  const Value inertia_top{"the moment of inertia at the top", sec.rd_Elastic_I_Top, kInertia};
  const Value inertia_bottom{"the moment of inertia at the bottom", sec.rd_Elastic_I_Bottom, kInertia};
  // An elastic section has no plastic moment.
  const Value plastic_top{"the plastic moment at the top", plastic ? sec.rd_Plastic_Moment_Top : 0.0, kMoment};
  const double dimension = std::max({std::fabs(sec.rd_Elastic_Width_Top), std::fabs(sec.rd_Elastic_Width_Bottom),
                                     std::fabs(sec.rd_Elastic_Depth_Top), std::fabs(sec.rd_Elastic_Depth_Bottom),
                                     std::fabs(sec.rd_Section_Diameter)});
  const double dimension_inertia = dimension * dimension * dimension * dimension;
  if (!Representable(dimension_inertia)) {
    Stop_Unusable(Section_Name(s) + ": a width, depth or diameter of the elastic section of " +
                      Dimension_Text(dimension) +
                      " makes the moments of inertia derived from it too large to be represented as numbers.",
                  "Enter the dimensions of the section in " + std::string(us ? "inches" : "millimetres") +
                      ".");
    return false;
  }
  const auto stop = [&](const Value& inertia, const std::string& quantity) {
    Stop_Unusable(Section_Name(s) + ": the elastic modulus " + text(modulus) + " and " +
                      std::string(inertia.name) + " " + text(inertia) + " give " + quantity +
                      " too large to be represented as a number.",
                  "Enter the elastic modulus, the moments of inertia and the plastic moments of the section "
                  "in the units of the input.");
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

// A section that takes its moment of inertia from its dimensions: at its top, at its
// bottom and at every node within it (the pile's nodes are its increments apart from the
// head), the closed form of the dimensions there must be a number above 0 that the
// analysis can divide by. A wall too thin beside its diameter to change it in the
// arithmetic gives 0, and so does a width or depth whose fourth power underflows.
bool Check_Inertia_From_Dimensions(int32_t s, const PileSection& sec) {
  if (!fn_Shape_From_Dimensions(sec)) return true;
  const int32_t shape = sec.i_Elastic_Shape;
  const double given[] = {sec.rd_Elastic_Width_Top, sec.rd_Elastic_Width_Bottom, sec.rd_Elastic_Depth_Top,
                          sec.rd_Elastic_Depth_Bottom};
  const bool us = US_Input();
  // A dimension of 0 or less, or one beyond the usable sizes, is named by its own check.
  for (std::size_t i = 0; i < std::size(given); ++i) {
    if (i >= 2 && shape == kShapeCircular) break;  // a circle reads no depth
    if (!(given[i] > 0) || !Usable_Size(us ? given[i] : In_Input_Unit(given[i], 1000.0))) return true;
  }
  const PilePropertyPoints& pp = g_PropertyPoints;
  const double top = pp.rd_Point_Depth(2 * s - 1), bottom = pp.rd_Point_Depth(2 * s);
  // The moment of inertia of the width (or diameter) w and depth (or wall) d, and the stop
  // at them.
  const auto judge = [&](double w, double d, const std::string& where) {
    const double inertia = Closed_Form_Values(shape, w, d).inertia;
    if (inertia > 0 && !Subnormal(inertia)) return true;
    const std::string dimensions =
        shape == kShapeCircularPipe ? "the pipe's wall thickness there, " + Dimension_Text(d) +
                                          ",\nbeside its outside diameter, " + Dimension_Text(w) + ", gives"
        : shape == kShapeCircular   ? "its diameter there, " + Dimension_Text(w) + ", gives"
                                    : "its width there, " + Dimension_Text(w) + ", and its depth, " +
                                        Dimension_Text(d) + ", give";
    Stop_Unusable(Section_Name(s) + ": " + where + ",\n" + dimensions + " a moment of inertia of " +
                      (us ? Value_Text(inertia, "in^4") : Value_Text(In_Input_Unit(inertia, 1.0e12), "mm4")) +
                      ",\nwhich is 0 or too small to be represented as a number; the section takes its\n"
                      "moment of inertia from its dimensions along its length.",
                  "Enter dimensions that give the section a moment of inertia above 0 at every depth,\nin " +
                      std::string(us ? "inches." : "millimetres."));
    return false;
  };
  const double wt = sec.rd_Elastic_Width_Top, wb = sec.rd_Elastic_Width_Bottom;
  const double dt = sec.rd_Elastic_Depth_Top, db = sec.rd_Elastic_Depth_Bottom;
  if (!judge(wt, dt, "at the top of the section") || !judge(wb, db, "at the bottom of the section")) return false;
  const int32_t increments = g_Options.i_NumberPileIncrements;
  const double length = g_Pile.rd_Pile_Length;
  if (increments < 1 || increments > kMaxNodes || !(length > 0) || !std::isfinite(length) || !(bottom > top))
    return true;
  const double h = length / increments;
  for (int32_t k = 2; k <= increments; ++k) {
    const double x = (k - 1) * h;
    if (x <= top || x >= bottom) continue;
    const double f = (x - top) / (bottom - top);  // the dimensions run linearly along the section
    if (!judge(wt + (wb - wt) * f, dt + (db - dt) * f,
               "at node " + std::to_string(k) + ", " + Value_Text(x, Depth_Unit()) + " below the pile head"))
      return false;
  }
  return true;
}

}  // namespace

bool Check_Elastic_Sections() {
  const int32_t sections = std::clamp(g_Pile.i_Number_of_Sections, 0, kMaxPileSections);
  for (int32_t s = 1; s <= sections; ++s) {
    const PileSection& sec = g_Sections(s);
    if (sec.i_Section_Type != kElastic && sec.i_Section_Type != kElasticPlastic) continue;
    if (!Check_Elastic_Geometry(s, sec) || !Check_Elastic_Magnitudes(s, sec) || !Check_Inertia_From_Dimensions(s, sec))
      return false;
  }
  return true;
}

}  // namespace tarno
