/*
 * Writes the report lines for one elastic or elastic-plastic pile section, after the section's
 * first line. Echo_Elastic_Section_Block builds an ElasticBlock from section k and then calls
 * Elastic or Elastic_Plastic, depending on the section type. Each of these switches on the
 * cross-sectional shape and calls a fixed run of small writers, each writing labelled value lines.
 * Unit texts are built once from the run's labels. Area and inertia values come either from the
 * section input or from the property points when the ends are computed from dimensions.
 */
#include "report/echo_elastic_sections.h"

#include <string>
#include <string_view>

#include "core/run_files.h"
#include "core/text_file.h"
#include "core/value_lines.h"
#include "model/pile_property_points.h"
#include "model/pile_section.h"
#include "model/unit_labels.h"

namespace tarno {
namespace {

// The unit texts of the block, built from the trimmed labels.
struct ElasticUnits {
  std::string depth, length, area, inertia, modulus, pole_modulus, moment, stiffness, force;
};

// Labels are trimmed before they are joined. With length "in" and force "lbs", area is "sq. in",
// inertia "in^4", pole modulus "lbs/in^2" and stiffness "lbs-in^2".
ElasticUnits Units() {
  const UnitLabels& l = g_Labels;
  const std::string length(l.s_Label_Length.trimmed());
  const std::string force(l.s_Label_Force.trimmed());
  ElasticUnits u;
  u.depth = l.s_Label_Depth.trimmed();
  u.length = length;
  u.area = "sq. " + length;
  u.inertia = length + "^4";
  u.modulus = l.s_Label_Stress.trimmed();
  u.pole_modulus = force + "/" + length + "^2";
  u.moment = l.s_Label_Moment.trimmed();
  u.stiffness = force + "-" + length + "^2";
  u.force = force;
  return u;
}

// Shape codes run from 1 to 6 in this order. Any other code takes the switch defaults and writes
// no shape lines.
enum Shape : int32_t { kRectangular = 1, kCircular, kPipe, kStrongH, kWeakH, kPole };

// The areas and moments of inertia at the top and the bottom of a section as its nodes
// take them: the input's, or for a rectangle, circle or pipe that takes them from its
// dimensions those of its end points.
struct EndValues {
  double area_top, area_bottom, inertia_top, inertia_bottom;
};

// Property points are paired by section: section k's top is point 2k-1 and its bottom is point 2k,
// so section 3 takes points 5 and 6.
EndValues End_Values(int32_t k) {
  const PileSection& s = g_Sections(k);
  if (!s.b_Ends_From_Dimensions)
    return {s.rd_Elastic_Area_Top, s.rd_Elastic_Area_Bottom, s.rd_Elastic_I_Top, s.rd_Elastic_I_Bottom};
  const PilePropertyPoints& pp = g_PropertyPoints;
  return {pp.rd_Point_Area(2 * k - 1), pp.rd_Point_Area(2 * k), pp.rd_Point_I(2 * k - 1), pp.rd_Point_I(2 * k)};
}

class ElasticBlock {
 public:
  // s_ is a reference into g_Sections, so the block must not outlive the section storage. The
  // caller checks that k exists before constructing the block.
  explicit ElasticBlock(int32_t k) : s_(g_Sections(k)), u_(Units()), v_(End_Values(k)) {}

  void Caption(std::string_view text, bool lower_case_shape = false) {
    // Only the elastic rectangular caption uses the lower-case "shape".
    Write_Text_Value_Line(lower_case_shape ? "   Cross-sectional shape" : "   Cross-sectional Shape", text);
  }
  void Length() { Write_Real_Value_Line("   Length of section", s_.rd_Section_Length, u_.depth); }
  // Two lines of one kind: the value at the top and at the bottom of the section.
  void Pair(std::string_view top, std::string_view bottom, double top_value, double bottom_value,
            const std::string& unit) {
    Write_Real_Value_Line(top, top_value, unit);
    Write_Real_Value_Line(bottom, bottom_value, unit);
  }
  void Widths() {
    Pair("   Width of top of section", "   Width of bottom of section", s_.rd_Elastic_Width_Top,
         s_.rd_Elastic_Width_Bottom, u_.length);
  }
  void Depths() {
    Pair("   Top Section Depth", "   Bottom Section Depth", s_.rd_Elastic_Depth_Top, s_.rd_Elastic_Depth_Bottom,
         u_.length);
  }
  // The wall thicknesses are read from the depth fields of the section.
  void Walls() {
    Pair("   Wall Thickness at Top", "   Wall Thickness at Bottom", s_.rd_Elastic_Depth_Top,
         s_.rd_Elastic_Depth_Bottom, u_.length);
  }
  // Unlike Pole_Geometry, which shows the input areas, these come from End_Values and so may be
  // the computed end-point values.
  void Areas() { Pair("   Top Area", "   Bottom Area", v_.area_top, v_.area_bottom, u_.area); }
  // The moments of inertia, and whether the areas and they come from the dimensions.
  void Inertias() {
    Pair("   Moment of Inertia at Top", "   Moment of Inertia at Bottom", v_.inertia_top, v_.inertia_bottom,
         u_.inertia);
    if (s_.b_Ends_From_Dimensions)
      Write(report()).a("   Areas and moments of inertia are computed from the dimensions, not as input");
  }
  void Modulus() { Write_Real_Value_Line("   Elastic Modulus", s_.rd_Elastic_E, u_.modulus); }
  // An H-pile shows only the top-end fields, with no separate bottom values.
  void H_Pile() {
    Write_Real_Value_Line("   Flange Width", s_.rd_Elastic_Width_Top, u_.length);
    Write_Real_Value_Line("   Section Depth", s_.rd_Elastic_Depth_Top, u_.length);
    Write_Real_Value_Line("   Flange Thickness", s_.rd_Flange_Thickness, u_.length);
    Write_Real_Value_Line("   Web Thickness", s_.rd_Web_Thickness, u_.length);
    Write_Real_Value_Line("   Section Area", s_.rd_Elastic_Area_Top, u_.area);
    Write_Real_Value_Line("   Moment of Inertia", s_.rd_Elastic_I_Top, u_.inertia);
    Modulus();
  }
  // The plastic moment at the bottom is read and not used: each node's moment capacity
  // is the top's yield stress (the top plastic moment over the top section modulus)
  // times the node's own section modulus.
  void Plastic(std::string_view top = "   Plastic Moment Capacity at Top",
               std::string_view bottom = "   Plastic Moment Capacity at Bottom") {
    Write_Real_Value_Line(top, s_.rd_Plastic_Moment_Top, u_.moment);
    // The bottom value is still written, with ", not used" appended to its unit text.
    Write_Real_Value_Line(bottom, s_.rd_Plastic_Moment_Bottom, u_.moment + ", not used");
    Write(report()).a("   The nodes take the top's yield stress times their own section modulus");
  }
  void Stiffness() {
    // EI uses the End_Values inertias. Pole_EI instead multiplies the input inertias by E.
    Pair("   Top Elastic Bending Stiffness", "   Bot Elastic Bending Stiffness", v_.inertia_top * s_.rd_Elastic_E,
         v_.inertia_bottom * s_.rd_Elastic_E, u_.stiffness);
  }
  // The drilled hole, the pole's diameters, areas and moments of inertia.
  void Pole_Geometry() {
    Write_Real_Value_Line("   Diameter of drilled hole", s_.rd_Section_Diameter, u_.length);
    Pair("   Diameter of pole at top of section", "   Diameter of pole at bottom of section", s_.rd_Elastic_Width_Top,
         s_.rd_Elastic_Width_Bottom, u_.length);
    Pair("   Area of pole at top of section", "   Area of pole area at bottom of section", s_.rd_Elastic_Area_Top,
         s_.rd_Elastic_Area_Bottom, u_.area);
    Pair("   Moment of inertia of pole at top of section", "   Moment of inertia of pole at bottom of section",
         s_.rd_Elastic_I_Top, s_.rd_Elastic_I_Bottom, u_.inertia);
  }
  void Pole_Modulus(bool as_stress) {
    Write_Real_Value_Line("   Elastic modulus of pole", s_.rd_Elastic_E, as_stress ? u_.modulus : u_.pole_modulus);
  }
  void Pole_EI() {
    Pair("   Computed EI at top of section", "   Computed EI at bottom of section", s_.rd_Elastic_I_Top * s_.rd_Elastic_E,
         s_.rd_Elastic_I_Bottom * s_.rd_Elastic_E, u_.stiffness);
  }
  void Shear_Capacities() {
    // Only the top capacity decides. When it is 0 or less, both lines show 0, whatever the bottom
    // field holds.
    const bool given = s_.rd_Shear_Capacity > 0;
    Pair("   Shear Capacity at top of section", "   Shear Capacity at bottom of section",
         given ? s_.rd_Shear_Capacity : 0.0, given ? s_.rd_Shear_Capacity_Bottom : 0.0, u_.force);
  }

  void Elastic() {
    switch (s_.i_Elastic_Shape) {
      case kRectangular:
        Caption("=     rectangular", true);
        Length(); Widths(); Depths(); Areas(); Inertias(); Modulus();
        break;
      case kCircular:
        Caption("=   Circular Pile");
        Length(); Widths(); Areas(); Inertias(); Modulus();
        break;
      case kPipe:
        Caption("=   Circular Pipe");
        Length(); Widths(); Walls(); Areas(); Inertias(); Modulus();
        break;
      case kStrongH:
        Caption("= Strong H-Pile");
        Length(); H_Pile();
        break;
      case kWeakH:
        Caption("=   Weak H-Pile");
        Length(); H_Pile();
        break;
      case kPole:
        Caption("= Embedded Pole");
        Length(); Pole_Geometry(); Pole_Modulus(false); Pole_EI();
        break;
      default:
        break;
    }
  }

  void Elastic_Plastic() {
    // An unknown shape writes no shape lines, but the shear capacities after the switch are still
    // written.
    switch (s_.i_Elastic_Shape) {
      case kRectangular:
        Caption("=     rectangular");
        Length(); Widths(); Depths(); Areas(); Inertias(); Modulus(); Plastic(); Stiffness();
        break;
      case kCircular:
        Caption("=        Circular");
        Length(); Widths(); Areas(); Inertias(); Modulus(); Plastic(); Stiffness();
        break;
      case kPipe:
        Caption("=   Circular Pipe");
        Length(); Widths(); Walls(); Areas(); Inertias(); Modulus(); Plastic(); Stiffness();
        break;
      case kStrongH:
      case kWeakH:
        // Strong and weak H-piles share one branch and differ only in the caption. They show a
        // single plastic moment rather than the top and bottom pair.
        Caption(s_.i_Elastic_Shape == kStrongH ? "=   Strong H-Pile" : "=     Weak H-Pile");
        Length(); H_Pile();
        Write_Real_Value_Line("   Plastic Moment Capacity", s_.rd_Plastic_Moment_Top, u_.moment);
        Stiffness();
        break;
      case kPole:
        Caption("=   Embedded Pole");
        // In the elastic-plastic block the pole modulus takes the stress unit, while the elastic
        // block uses force per length squared.
        Length(); Pole_Geometry(); Pole_Modulus(true); Pole_EI();
        Plastic("   Plastic moment capacity at top of section", "   Plastic moment capacity at bottom of section");
        break;
      default:
        break;
    }
    Shear_Capacities();
  }

 private:
  const PileSection& s_;
  ElasticUnits u_;
  EndValues v_;
};

}  // namespace

void Echo_Elastic_Section_Block(int32_t k) {
  // An unknown section number writes nothing.
  if (!g_Sections.contains(k)) return;
  ElasticBlock block(k);
  // Any section type other than kElastic is echoed as elastic-plastic.
  if (g_Sections(k).i_Section_Type == kElastic)
    block.Elastic();
  else
    block.Elastic_Plastic();
}

}  // namespace tarno
