/*
 * Computes rectangle, circle and pipe areas and inertias in closed form, and tells whether a
 * section derives them from its dimensions.
 */
#include "input/elastic_shapes.h"

#include "core/angles.h"

namespace tarno {

ShapeValues Closed_Form_Values(int32_t shape, double width, double depth) {
  ShapeValues v;
  if (shape == kShapeRectangular) {
    v.area = width * depth;
    v.inertia = v.area * depth * depth / 12;
    return v;
  }
  const double outside = width;
  // For a pipe, inside = outside less two walls, so D = 10, t = 1 gives 8; a circle is solid.
  const double inside = shape == kShapeCircular ? 0.0 : outside - 2 * depth;
  v.area = kQuarterPi * (outside * outside - inside * inside);
  v.inertia = kPiOver64 * (outside * outside * outside * outside - inside * inside * inside * inside);
  return v;
}

bool fn_Shape_From_Dimensions(const PileSection& sec) {
  const int32_t shape = sec.i_Elastic_Shape;
  if (shape != kShapeRectangular && shape != kShapeCircular && shape != kShapeCircularPipe) return false;
  const double e = sec.rd_Elastic_E;
  return e * sec.rd_Elastic_I_Top != e * sec.rd_Elastic_I_Bottom ||
         sec.rd_Elastic_Width_Top != sec.rd_Elastic_Width_Bottom ||
         (shape != kShapeCircular && sec.rd_Elastic_Depth_Top != sec.rd_Elastic_Depth_Bottom);
}

}  // namespace tarno
