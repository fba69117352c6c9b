/*
 * Writes the printed p-y curve blocks to the report and the plot file. Value lines put their
 * label, then "= " at column 56, then the value and a unit whose text follows the unit system.
 * Every writer checks Failed() first, so nothing is written once a run has stopped. A curve is
 * written as Write_PY_Curve_Start followed by one Write_PY_Point per point, which keeps the report
 * table and the plot records in step.
 */
#include "soil/py_print.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "core/angles.h"
#include "core/errors.h"
#include "core/fortran_format.h"
#include "core/plot_record.h"
#include "core/report_primitives.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "input/derived_value_checks.h"
#include "model/analysis_options.h"
#include "model/py_state.h"
#include "model/run_state.h"
#include "model/soil_layer.h"
#include "model/soil_side.h"

namespace tarno {
namespace {

constexpr int kEqualsColumn = 56;

void Write_Unit(Write& w, PYUnits unit) {
  // A unit that trims to nothing writes neither the unit nor its separating blank.
  const std::string_view text = Trim_Right(PY_Unit(unit));
  if (!text.empty()) w.a(" ").a(text);
}

// Whether the printed curve may write the values: none once an error has stopped the
// run, and a value that is not finite (only extreme soil properties give one) stops it
// with input error 93 instead of being printed.
bool Printable(std::string_view what, std::initializer_list<double> values) {
  if (Failed()) return false;
  for (const double v : values) {
    if (std::isfinite(v)) continue;
    Stop_Soil_Value_Not_Finite(g_PYWork.i_PY_Layer, "the " + std::string(what) + " of its printed p-y curve");
    return false;
  }
  return true;
}

}  // namespace

bool PY_US_Units() { return g_Options.IUNITS == 1; }

// Any unit system other than 1 gets the SI text.
std::string_view PY_Unit(PYUnits u) { return PY_US_Units() ? u.us : u.si; }

// In US units the value is divided by 12 and in SI it passes unchanged; for example, 120 gives 10.
double PY_Report_Depth(double v) { return PY_US_Units() ? v / 12 : v; }

void Write_PY_Block_Title(std::string_view title) {
  if (Failed()) return;
  Write(report()).nl(2).a(title).nl();
}

void Write_PY_Value_Line(std::string_view label, double value, PYField field, PYUnits unit) {
  if (!Printable("value \"" + std::string(label) + "\"", {value})) return;
  Write w(report());
  w.a(label).t(kEqualsColumn).a("= ");
  switch (field.kind) {
    case PYField::Kind::Fixed:
      w.f(value, field.w, field.d);
      break;
    case PYField::Kind::Exponent:
      w.es(value, field.w, field.d);
      break;
    case PYField::Kind::Integer:
      // Truncates toward zero, so 2.9 prints as 2.
      w.i(static_cast<long long>(value), field.w);
      break;
    case PYField::Kind::RealValue:
      w.a(field::Real_Value(value, field.w, report().decimal_mark()));
      break;
  }
  Write_Unit(w, unit);
}

void Write_PY_Integer_Line(std::string_view label, int32_t value, int w, PYUnits unit) {
  if (Failed()) return;
  Write line(report());
  line.a(label).t(kEqualsColumn).a("= ").i(value, w);
  Write_Unit(line, unit);
}

void Write_PY_Layer_Lines(const PYSite& s, int layer_width) {
  Write_PY_Integer_Line("Soil Layer Number", s.layer, layer_width);
  Write_PY_Value_Line("Depth of top of Layer " + std::to_string(s.layer) + " below pile head",
                      PY_Report_Depth(g_Layers.XLayerTop(s.layer)), F12(3), kDepthUnit);
  Write_PY_Value_Line("Depth of p-y curve below pile head", PY_Report_Depth(s.xv), F12(3), kDepthUnit);
  Write_PY_Value_Line("Depth of p-y curve below ground surface", PY_Report_Depth(s.z), F12(3), kDepthUnit);
}

void Write_PY_Slope_Angle_Lines() {
  Write_PY_Value_Line("Ground slope angle", Degrees(rd_Ground_Slope), F12(3), kDegreesUnit);
  Write_PY_Value_Line("Pile batter angle", Degrees(rd_Pile_Batter), F12(3), kDegreesUnit);
  Write_PY_Value_Line("Effective slope angle", Degrees(rd_Effective_Slope), F12(3), kDegreesUnit);
}

void Write_PY_Diameter_Line(std::string_view label, double b) {
  // In SI, b is multiplied by 1000 for the "mm" label; for example, 0.6 prints as 600.000.
  Write_PY_Value_Line(label, PY_US_Units() ? b : b * 1000, F12(3), {"in", "mm"});
}

void Write_PY_Plot_Line7(int32_t slot, const PYPlotLabels& labels, int32_t points) {
  // A slot outside 1..kMaxPYOutputDepths writes depth 0 rather than reading the output-depth
  // table.
  const double depth = slot >= 1 && slot <= kMaxPYOutputDepths ? g_PYOutputDepths.PYOutputDepths(slot).rd_PYOut_Depth : 0.0;
  PlotRecord().es(depth).i5(points).label(PY_US_Units() ? labels.line7_us : labels.line7_si).i(slot);
}

void Write_PY_Plot_Line8(int32_t k, double y, double p, const PYPlotLabels& labels) {
  PlotRecord().es(y).es(p).label("Line 8(").i(k).a(PY_US_Units() ? labels.line8_us : labels.line8_si);
}

void Write_PY_Point(int32_t k, double y, double p, const PYPlotLabels& labels) {
  // Both y and p are checked before anything is written, so a table row and its plot record appear
  // together or not at all.
  if (!Printable("point " + std::to_string(k), {y, p})) return;
  Write_PY_Table_Row(y, p);
  Write_PY_Plot_Line8(k, y, p, labels);
}

// Must be called before the points: it writes the table heading and the plot line that carries the
// slot and the point count.
void Write_PY_Curve_Start(const PYSite& s, const PYPlotLabels& labels, int32_t points) {
  if (Failed()) return;
  Write_PY_Table_Heading(g_Options.IUNITS);
  Write_PY_Plot_Line7(s.index, labels, points);
}

}  // namespace tarno
