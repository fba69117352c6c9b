/*
 * Shared helpers for the input value checks: the unit system follows IUNITS, magnitudes are judged
 * against a bound kept 1e6 below the largest double, and stored values are turned back into input
 * units for messages. Store_Converted notes a typed value when converting it collapses to zero or
 * a subnormal, and Usable_Dimension reads that note back through Typed_Value, so the checks judge
 * what was typed.
 */
#include "input/value_check_support.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/errors.h"
#include "core/units.h"
#include "input/input_errors.h"
#include "model/analysis_options.h"
#include "model/input_text.h"
#include "model/pile_section.h"
#include "model/run_state.h"

namespace tarno {

namespace {

// How far below the largest finite number the bounds of derived quantities must stay.
constexpr double kHeadroom = 1.0e6;

}  // namespace

bool US_Input() { return g_Options.IUNITS == g_Run.i_Units_USCS; }

bool Subnormal(double v) { return v != 0 && !std::isnormal(v); }

// The bound is about 1.8e302, so 1e303 fails while 1e302 passes.
bool Representable(double v) { return std::isfinite(v) && std::fabs(v) <= std::numeric_limits<double>::max() / kHeadroom; }

// A finite 1e-305 still fails here, since its reciprocal 1e305 is past the bound.
bool Usable_Magnitude(double v) { return v == 0 || (Representable(v) && Representable(1.0 / v)); }

bool Usable_Size(double v, double largest, double smallest) {
  const double size = std::fabs(v);
  return v == 0 || (size >= smallest && size <= largest);
}

// The upper exponent comes from largest: kLargestLoadSize (1e100) gives "1E-200 to 1E+100".
std::string Usable_Size_Range(double largest) {
  return "1E-" + std::to_string(kUsableSizeDecades) + " to 1E+" + std::to_string(std::lround(std::log10(largest)));
}

bool Studies_Run() { return fn_Full_Analysis(); }

void Stop_Unusable(std::string_view problem, std::string_view solution) { Input_Error(93, problem, solution); }

std::string_view Depth_Unit() { return US_Input() ? "ft" : "m"; }
std::string_view Depth_Unit_Name() { return US_Input() ? "feet" : "metres"; }
double Internal_Depth(double v) { return US_Input() ? v * kInchesPerFoot : v; }
std::string_view Force_Unit() { return US_Input() ? "lbs" : "kN"; }
std::string_view Deflection_Unit() { return US_Input() ? "in" : "m"; }

std::string Section_Name(int32_t s) { return "SECTIONS block, Section " + std::to_string(s); }

int32_t Sections_Described() {
  // Caps the section count at the sections actually begun in this input, then clamps it to
  // 0..kMaxPileSections.
  return std::clamp(std::min(g_Pile.i_Number_of_Sections, g_InputText.i_Sections_Begun), 0, kMaxPileSections);
}

double In_Input_Unit(double stored, double factor) {
  const double v = stored * factor;
  // Only a finite stored value that overflows is clamped to the largest double, keeping its sign.
  if (std::isfinite(v) || !std::isfinite(stored)) return v;
  return std::copysign(std::numeric_limits<double>::max(), v);
}

void Store_Converted(double& field, double typed, double divisor) {
  field = typed / divisor;
  // The field != typed test leaves a divisor of 1 unnoted; 1e-306 / 1000 gives a subnormal, so
  // 1e-306 is kept.
  if (typed != 0 && !std::isnormal(field) && field != typed)
    Note_Typed_Value(field, typed);
  else
    Forget_Typed_Value(field);
}

std::string Dimension_Text(double stored) {
  return US_Input() ? Value_Text(stored, "in") : Value_Text(In_Input_Unit(stored, 1000.0), "mm");
}

bool Usable_Dimension(const double& stored) {
  const double typed = Typed_Value(&stored, stored);
  // A kept typed value is already in input units; otherwise metres become millimetres for SI.
  if (typed != stored) return Usable_Size(typed);
  return Usable_Size(US_Input() ? stored : In_Input_Unit(stored, 1000.0));
}

std::string Area_Text(double stored) {
  return US_Input() ? Value_Text(stored, "sq. in.") : Value_Text(In_Input_Unit(stored, 1.0e6), "mm2");
}

std::string Coordinate_Text(double stored) {
  return Number_Text(US_Input() ? stored : In_Input_Unit(stored, 1000.0)) + (US_Input() ? " in" : " mm");
}

}  // namespace tarno
