/*
 * Finds and reports a depth that lies in the gap between the bottom of layer c - 1 and the typed
 * top of layer c. Gap_Holding_Depth returns that gap, or an empty LayerGap with upper 0 when x is
 * not in it. Write_Gap_Lines writes the explanation, and how the value runs through the gap, only
 * when such a gap holds x.
 */
#include "soil/layer_gap.h"

#include <string>
#include <utility>

#include "core/text_file.h"
#include "input/input_errors.h"
#include "model/soil_layer.h"
#include "soil/py_print.h"

namespace tarno {

LayerGap Gap_Holding_Depth(int32_t c, double x) {
  const SoilLayers& l = g_Layers;
  // Layer 1 has no layer above it, so it has no gap.
  if (c < 2 || c > l.i_Number_of_Layers) return {};
  const double top = l.XLayerBottom(c - 1);
  const double typed = g_SoilProfile.rd_SoilData_Depth(2 * c - 1);
  // A gap must be wider than the tolerance. x counts from the upper bottom minus the tolerance up
  // to just below the typed top minus the tolerance: with top 10 and typed 12, x = 11 lies in the
  // gap and x = 12 does not.
  if (!(typed - top > kSoilDepthTolerance) || x < top - kSoilDepthTolerance || !(x < typed - kSoilDepthTolerance))
    return {};
  return {c - 1, c, top, typed};
}

bool Write_Gap_Lines(TextFile& file, bool empty_line_first, int32_t c, double x, const GapValue* value) {
  const LayerGap gap = Gap_Holding_Depth(c, x);
  // Upper 0 marks no gap, and nothing is written then.
  if (gap.upper == 0) return false;
  const std::string_view unit = PY_US_Units() ? "ft" : "m";
  const auto [top, typed] = Value_Texts_Apart(PY_Report_Depth(gap.top), PY_Report_Depth(gap.typed), unit);
  const std::string upper = std::to_string(gap.upper);
  const std::string lower = std::to_string(gap.lower);
  Write w(file);
  if (empty_line_first) w.nl();
  w.a("The depth of ").a(Value_Text(PY_Report_Depth(x), unit)).a(" lies in the gap between layer ").a(upper);
  w.a(", which ends at").nl();
  w.a(top).a(", and layer ").a(lower).a(", whose top is typed at ").a(typed).a(".").nl();
  if (value) {
    const Table1<double, kMaxSoilPoints>& v = *value->values;
    // Point 2 * upper is the upper layer's bottom point, and 2 * lower - 1 is the lower layer's
    // top point.
    w.a("Through the gap the ").a(value->name).a(" runs from ").a(Value_Text(v(2 * gap.upper), value->unit));
    w.a(", the value at").nl();
    w.a("the bottom of layer ").a(upper).a(", to ").a(Value_Text(v(2 * gap.lower - 1), value->unit));
    w.a(", the value typed for the top").nl();
    w.a("of layer ").a(lower).a(".").nl();
  }
  w.a("Type the top of layer ").a(lower).a(" at ").a(top).a(", the bottom of layer ").a(upper).a(".");
  return true;
}

}  // namespace tarno
