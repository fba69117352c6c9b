// The print-mode output of the p-y models: the value lines of their report blocks, the
// curve's table and the plot records "Line 7" (one per curve) and "Line 8" (one per
// point).
//
// A value line is the label, then from column 56 "= ", the field, and, when the line has
// a unit, one blank and the unit text. The unit is the US customary text when IUNITS is
// 1, the SI text for any other unit system.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "soil/py_site.h"
#include "soil/py_table.h"

namespace tarno {

struct PYUnits {
  std::string_view us;
  std::string_view si;
};
inline constexpr PYUnits kNoUnit{};
inline constexpr PYUnits kDepthUnit{"ft", "m"};  // values given by PY_Report_Depth
inline constexpr PYUnits kDegreesUnit{"degrees", "degrees"};
inline constexpr PYUnits kForcePerLengthUnit{"lb/in", "kN/m"};
inline constexpr PYUnits kModulusUnit{"pci", "kN/m3"};

// The field of a value line.
struct PYField {
  enum class Kind { Fixed, Exponent, Integer, RealValue };
  Kind kind = Kind::Fixed;
  int w = 12;
  int d = 3;
};
constexpr PYField F12(int d) { return {PYField::Kind::Fixed, 12, d}; }
constexpr PYField ES12(int d) { return {PYField::Kind::Exponent, 12, d}; }
constexpr PYField I_Field(int w) { return {PYField::Kind::Integer, w, 0}; }
// Write_Real_Value's field of width w.
constexpr PYField Real_Value_Field(int w) { return {PYField::Kind::RealValue, w, 0}; }

bool PY_US_Units();
std::string_view PY_Unit(PYUnits u);

// A depth as the report prints it: feet in US customary runs, metres otherwise.
double PY_Report_Depth(double v);

// Two empty lines, the title, one empty line.
void Write_PY_Block_Title(std::string_view title);

void Write_PY_Value_Line(std::string_view label, double value, PYField field, PYUnits unit = kNoUnit);
void Write_PY_Integer_Line(std::string_view label, int32_t value, int w, PYUnits unit = kNoUnit);

// "Soil Layer Number" (in an integer field of width layer_width), then the depths of the
// layer's top, of the curve below the pile head and of the curve below the ground
// surface (F12.3, feet or metres).
void Write_PY_Layer_Lines(const PYSite& s, int layer_width);

// "Ground slope angle", "Pile batter angle" and "Effective slope angle" in degrees.
void Write_PY_Slope_Angle_Lines();

// "Pile diameter" (or the model's label) in inches, or in millimetres in SI runs.
void Write_PY_Diameter_Line(std::string_view label, double b);

// The plot labels of one model. "Line 7" carries the whole label before the slot number
// ("Line 7:  ... curve no. "); "Line 8" the text after "Line 8(" and the point number
// ("): y(in), p(lb/in), for ...").
struct PYPlotLabels {
  std::string_view line7_us;
  std::string_view line7_si;
  std::string_view line8_us;
  std::string_view line8_si;
};

// "Line 7": the depth of the slot's printed-depth record, the number of points, the label
// and the slot number.
void Write_PY_Plot_Line7(int32_t slot, const PYPlotLabels& labels, int32_t points = 17);

// "Line 8" of point k of a printed curve.
void Write_PY_Plot_Line8(int32_t k, double y, double p, const PYPlotLabels& labels);

// One point of a printed curve: the table row and "Line 8" with the same two values.
void Write_PY_Point(int32_t k, double y, double p, const PYPlotLabels& labels);

// The table heading with IUNITS and "Line 7" of a curve of the given number of points.
void Write_PY_Curve_Start(const PYSite& s, const PYPlotLabels& labels, int32_t points);

// The table heading, "Line 7" and the points (ymult y, pmult p(y)) of the unscaled
// deflections y.
template <class Curve>
void Write_PY_Curve(const PYSite& s, const PYPlotLabels& labels, std::span<const double> y, const Curve& p) {
  Write_PY_Curve_Start(s, labels, static_cast<int32_t>(y.size()));
  for (std::size_t k = 0; k < y.size(); ++k)
    Write_PY_Point(static_cast<int32_t>(k + 1), s.ymult * y[k], s.pmult * p(y[k]), labels);
}

}  // namespace tarno
