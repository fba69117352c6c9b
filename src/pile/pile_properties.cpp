/*
 * Gives the pile's width, inertia, area and bending stiffness at a depth from property points held
 * two per section: point 2s-1 at the top and point 2s at the bottom of section s.
 * Compute_Pile_Properties_at_Depth finds the pair of points around the depth and interpolates
 * between them. For elastic sections it then replaces the result with the section's closed forms,
 * writing into the shared "_at_X" fields of g_PropertyPoints that callers read afterwards.
 * Derive_Elastic_Section_End_Values rewrites elastic sections' end points from their dimensions,
 * so that the interpolation and the closed forms agree at the section ends.
 * Compute_Pile_Properties_at_Node keeps each node's result within a converging loop, keyed by
 * generation and depth.
 */
#include "pile/pile_properties.h"

#include <algorithm>
#include <iterator>

#include "model/pile_node.h"
#include "model/pile_property_points.h"
#include "model/py_depth_values.h"
#include "model/pile_section.h"

namespace tarno {
namespace {

// A straight line in depth, y = slope x + intercept, used for the elastic sections' top-to-bottom
// values.
struct Line {
  double slope = 0;
  double intercept = 0;
  double at(double x) const { return slope * x + intercept; }
};

Line Line_Through(double x1, double x2, double y1, double y2) {
  Line l;
  Compute_Line_Coefficients(x1, x2, y1, y2, l.slope, l.intercept);
  return l;
}

// The values of point j. The second width follows the section that ends at the point:
// an embedded pole's is its pole diameter at the top of the section, as between points.
void Take_Point_Values(int32_t j) {
  auto& pp = g_PropertyPoints;
  pp.rd_Diameter_at_X = pp.rd_Point_Diameter(j);
  pp.rd_I_at_X = pp.rd_Point_I(j);
  pp.rd_Area_at_X = pp.rd_Point_Area(j);
  pp.rd_EI_at_X = pp.rd_Point_E(j) * pp.rd_Point_I(j);
  // Integer division maps both points of a section to it: j = 3 and j = 4 both give section 2.
  const int32_t s = (j + 1) / 2;
  // An embedded pole's second width is always its top width, whatever the point's own value.
  if (fn_Is_Elastic_Section(s) && g_Sections(s).i_Elastic_Shape == kShapeEmbeddedPole)
    pp.rd_Width2_at_X = g_Sections(s).rd_Elastic_Width_Top;
  else
    pp.rd_Width2_at_X = pp.rd_Point_Width2(j);
}

// Replaces the interpolated values between points i-1 and i (section s) by the closed
// forms of the section's elastic shape.
void Apply_Elastic_Shape(int32_t s, int32_t i, double x) {
  auto& pp = g_PropertyPoints;
  const PileSection& sec = g_Sections(s);
  const double z1 = pp.rd_Point_Depth(i - 1);
  const double z2 = pp.rd_Point_Depth(i);
  const double e = sec.rd_Elastic_E;
  const Line ei = Line_Through(z1, z2, e * sec.rd_Elastic_I_Top, e * sec.rd_Elastic_I_Bottom);
  const Line width = Line_Through(z1, z2, sec.rd_Elastic_Width_Top, sec.rd_Elastic_Width_Bottom);
  const Line depth = Line_Through(z1, z2, sec.rd_Elastic_Depth_Top, sec.rd_Elastic_Depth_Bottom);

  double& diameter = pp.rd_Diameter_at_X;
  double& inertia = pp.rd_I_at_X;
  double& area = pp.rd_Area_at_X;
  switch (sec.i_Elastic_Shape) {
    case kShapeRectangular:
      // Without closed forms the upper point's values hold across the whole section, with no
      // interpolation.
      if (!fn_Shape_From_Dimensions(sec)) {
        inertia = pp.rd_Point_I(i - 1);
        diameter = pp.rd_Point_Diameter(i - 1);
        area = pp.rd_Point_Area(i - 1);
      } else {
        const double b = width.at(x);
        // Both dimensions are taken at x before the closed form, so a tapered section's area and
        // inertia follow its width and depth.
        const ShapeValues v = Closed_Form_Values(kShapeRectangular, b, depth.at(x));
        diameter = b;
        area = v.area;
        inertia = v.inertia;
      }
      break;
    case kShapeCircular:
    case kShapeCircularPipe: {
      if (!fn_Shape_From_Dimensions(sec)) {
        inertia = pp.rd_Point_I(i - 1);
        // When the top and bottom widths are equal, the width line has slope 0 and an intercept
        // equal to that width.
        diameter = width.intercept;
        area = pp.rd_Point_Area(i - 1);
      } else {
        const double outside = width.at(x);
        const ShapeValues v = Closed_Form_Values(sec.i_Elastic_Shape, outside, depth.at(x));
        diameter = outside;
        area = v.area;
        inertia = v.inertia;
      }
      break;
    }
    // H-piles take their top values at every depth in the section.
    case kShapeHPileStrongAxis:
      diameter = sec.rd_Elastic_Width_Top;
      inertia = sec.rd_Elastic_I_Top;
      area = sec.rd_Elastic_Area_Top;
      break;
    case kShapeHPileWeakAxis:
      diameter = sec.rd_Elastic_Depth_Top;
      inertia = sec.rd_Elastic_I_Top;
      area = sec.rd_Elastic_Area_Top;
      break;
    case kShapeEmbeddedPole:
      pp.rd_Width2_at_X = sec.rd_Elastic_Width_Top;
      diameter = sec.rd_Section_Diameter;
      // The interpolated inertia and area stand unless both EI and width are constant along the
      // section.
      if (ei.slope == 0 && width.slope == 0) {
        inertia = pp.rd_Point_I(i - 1);
        area = pp.rd_Point_Area(i - 1);
      }
      break;
    default:
      // Returning skips the EI line below, so the interpolated EI is kept for other shapes.
      return;  // the interpolated values stand
  }
  pp.rd_EI_at_X = e * inertia;
}

}  // namespace

void Compute_Line_Coefficients(double x1, double x2, double y1, double y2, double& slope,
                               double& intercept) {
  if (y1 == y2) {
    slope = 0;
    intercept = y1;
    return;
  }
  slope = (y2 - y1) / (x2 - x1);
  // The intercept comes from the second point. For example, (0, 10) and (2, 14) give slope 2 and
  // intercept 14 - 4 = 10.
  intercept = y2 - slope * x2;
}

bool fn_Is_Elastic_Section(int32_t s) {
  if (s < 1 || s > kMaxPileSections) return false;
  const int32_t type = g_Sections(s).i_Section_Type;
  return type == kElastic || type == kElasticPlastic;
}

void Compute_Pile_Properties_at_Depth(double x) {
  auto& pp = g_PropertyPoints;
  const int32_t p = std::clamp(pp.i_Number_of_Property_Points, 0, kMaxPropertyPoints);
  if (p == 0) {
    // No section has given the pile any geometry: nothing to interpolate.
    pp.rd_Diameter_at_X = pp.rd_I_at_X = pp.rd_Area_at_X = pp.rd_EI_at_X = pp.rd_Width2_at_X = 0;
    return;
  }
  int32_t i = 0;
  // Points are ascending, so the first point at or below x closes the interval. With depths 0, 10,
  // 10, 25, x = 12 gives i = 4, and x = 10 gives i = 2, the upper section's bottom.
  for (int32_t j = 2; j <= p; ++j) {
    if (x <= pp.rd_Point_Depth(j)) {
      i = j;
      break;
    }
  }
  // i = 0 means x lies below the last point, so the tip's values apply.
  if (i == 0 || x == pp.rd_Point_Depth(p)) {
    Take_Point_Values(p);
    return;
  }
  const double z1 = pp.rd_Point_Depth(i - 1);
  const double z2 = pp.rd_Point_Depth(i);
  // Equal depths would divide by zero in the interpolation, so that point's own values are taken
  // instead.
  if (x == z2 || z1 == z2) {
    Take_Point_Values(i);
    return;
  }
  // Between points i-1 and i; above the first point the first section is extrapolated.
  const auto along = [&](double v1, double v2) { return v1 + (x - z1) * (v2 - v1) / (z2 - z1); };
  pp.rd_Diameter_at_X = along(pp.rd_Point_Diameter(i - 1), pp.rd_Point_Diameter(i));
  pp.rd_Width2_at_X = along(pp.rd_Point_Width2(i - 1), pp.rd_Point_Width2(i));
  pp.rd_I_at_X = along(pp.rd_Point_I(i - 1), pp.rd_Point_I(i));
  pp.rd_Area_at_X = along(pp.rd_Point_Area(i - 1), pp.rd_Point_Area(i));
  pp.rd_EI_at_X = along(pp.rd_Point_E(i - 1) * pp.rd_Point_I(i - 1), pp.rd_Point_E(i) * pp.rd_Point_I(i));

  // i = 4 gives section 2; an odd i such as 3 gives section 1, the section above that interval.
  const int32_t s = i / 2;
  if (fn_Is_Elastic_Section(s)) Apply_Elastic_Shape(s, i, x);
}

void Derive_Elastic_Section_End_Values() {
  const int32_t sections = std::clamp(g_Pile.i_Number_of_Sections, 0, kMaxPileSections);
  PilePropertyPoints& pp = g_PropertyPoints;
  for (int32_t s = 1; s <= sections; ++s) {
    PileSection& sec = g_Sections(s);
    const int32_t shape = sec.i_Elastic_Shape;
    // The flag is cleared first, so a section skipped below never keeps the flag from an earlier
    // call.
    sec.b_Ends_From_Dimensions = false;
    if (!fn_Is_Elastic_Section(s) || shape < kShapeRectangular || shape > kShapeCircularPipe) continue;
    // A width that meets the soil of 0 or less stops the run in the echo (input error 27),
    // which then prints the values as given: nothing is derived from it.
    if (!(sec.rd_Elastic_Width_Bottom > 0)) continue;
    // The input values are saved before any overwrite so they can be compared with the derived
    // ones.
    const double given[4] = {sec.rd_Elastic_Area_Top, sec.rd_Elastic_I_Top, sec.rd_Elastic_Area_Bottom,
                             sec.rd_Elastic_I_Bottom};
    const ShapeValues bottom = Closed_Form_Values(shape, sec.rd_Elastic_Width_Bottom, sec.rd_Elastic_Depth_Bottom);
    if (sec.b_Section_Tapered) {
      // The chained assignment writes the bottom value into both the section record and its bottom
      // property point.
      if (sec.rd_Elastic_Area_Bottom == 0) sec.rd_Elastic_Area_Bottom = pp.rd_Point_Area(2 * s) = bottom.area;
      if (sec.rd_Elastic_I_Bottom == 0) sec.rd_Elastic_I_Bottom = pp.rd_Point_I(2 * s) = bottom.inertia;
    }
    if (!(sec.rd_Elastic_Width_Top > 0) || !fn_Shape_From_Dimensions(sec)) continue;
    const ShapeValues top = Closed_Form_Values(shape, sec.rd_Elastic_Width_Top, sec.rd_Elastic_Depth_Top);
    pp.rd_Point_Area(2 * s - 1) = top.area;
    pp.rd_Point_I(2 * s - 1) = top.inertia;
    pp.rd_Point_Area(2 * s) = bottom.area;
    pp.rd_Point_I(2 * s) = bottom.inertia;
    const double taken[4] = {top.area, top.inertia, bottom.area, bottom.inertia};
    // The flag is set when any of the four derived values differs exactly from the value given.
    sec.b_Ends_From_Dimensions = !std::equal(std::begin(given), std::end(given), std::begin(taken));
  }
}

void Compute_Pile_Properties_at_Node(int32_t k) {
  const PileNodeTable& nodes = g_Nodes;
  PYDepthValues& loop = g_PYDepthValues;
  // Outside a loop, or for an index outside the node table, nothing is cached.
  if (!loop.b_Keeping || k < 1 || k > kMaxNodes) {
    Compute_Pile_Properties_at_Depth(nodes.rd_Node_Depth(k));
    return;
  }
  const double x = nodes.rd_Node_Depth(k);
  auto& pp = g_PropertyPoints;
  // The pointer order fixes the slot each value takes in rd_Value, so reading and storing must use
  // the same order.
  double* const values[5] = {&pp.rd_Diameter_at_X, &pp.rd_I_at_X, &pp.rd_Area_at_X, &pp.rd_EI_at_X,
                             &pp.rd_Width2_at_X};
  NodePileProperties& kept = loop.pile(k);
  // A hit needs the same generation and exactly the same depth, so a new layout or a new
  // generation forces a recompute.
  if (kept.i_Generation == loop.i_Generation && kept.rd_X == x) {
    for (int v = 0; v < 5; ++v) *values[v] = kept.rd_Value[v];
    return;
  }
  Compute_Pile_Properties_at_Depth(x);
  kept.i_Generation = loop.i_Generation;
  kept.rd_X = x;
  for (int v = 0; v < 5; ++v) kept.rd_Value[v] = *values[v];
}

}  // namespace tarno
