// "SoftClyJ": the Matlock soft clay curve with the J factor of the layer data (used as
// read, a zero J included), static and cyclic. It keeps the layering correction's
// equivalent depth at every depth.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "core/run_files.h"
#include "input/criterion_input_errors.h"
#include "input/input_errors.h"
#include "model/analysis_options.h"
#include "model/py_state.h"
#include "model/run_state.h"
#include "model/soil_keywords.h"
#include "soil/py_clay_curves.h"
#include "soil/py_models.h"
#include "soil/py_print.h"
#include "soil/py_site.h"
#include "soil/soil_properties.h"

namespace tarno {
namespace {

// The API soft clay titles and row suffixes for the plot file, in US and SI.
constexpr PYPlotLabels kLabels{
    "Line 7:  API soft clay p-y curve depth (in), no. points on p-y curve no. ",
    "Line 7:  API soft clay p-y curve depth (m), no. points on p-y curve no. ",
    "): y(in), p(lb/in), for API soft clay",
    "): y(m),  p(kN/m),  for API soft clay",
};

// Compared with SoftClay's {true, CappedAtPlateau}, the first flag is off and the curve ends with
// the Proportional rule.
constexpr MatlockRules kRules{false, MatlockEnd::Proportional};

// Error 35 is for a not-a-number default modulus and 36 for a computed one; the node number
// follows each message.
constexpr MatlockModulusErrors kModulusErrors{
    35,
    "**** Runtime Error No. 35 ****",
    "The default value of soil modulus computed in API soft clay is not-a-number for node number ",
    36,
    "**** Runtime Error No 36. ****",
    "The computed value of soil modulus computed in API soft clay is not-a-number for node number ",
};

// Must match the length of kCyclicMultiples and of the static multiples.
constexpr int kPrintedPoints = 17;

// The printed deflections in multiples of y50: static through 8 y50 (where the curve
// reaches pu) and 8.5 y50; cyclic ten points up to y50, four more up to 3 y50, then 9, 15
// and 16 y50.
constexpr std::array<double, kPrintedPoints> kCyclicMultiples = {0,   0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8,
                                                                 1.0, 1.5,  2.0, 2.5, 3.0, 9,   15,  16};

// Static loading shares Matlock_Static_Printed_Multiples with SoftClay; cyclic uses the fixed
// table above.
std::array<double, kPrintedPoints> Printed_Multiples(bool cyclic) {
  return cyclic ? kCyclicMultiples : Matlock_Static_Printed_Multiples();
}

// Writes one printed site's report block. Unlike SoftClay, it gives the unit weight and cohesion
// once each, in pcf and psf under US units, and prints no transition depth line.
void Print_Curve(const PYSite& s, const MatlockSoil& soil, const MatlockDepth& d) {
  const bool us = PY_US_Units();
  const double cycles = Clay_Number_of_Cycles();
  const bool cyclic_lines = cycles >= 2;
  Write_Matlock_Block_Opening(s, d,
                              "p-y Curve Computed Using the Soft Clay Criteria with J for Static Loading",
                              "p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading");
  // Under US units, pci times 1728 gives pcf; under SI the value prints unchanged in kN/m3.
  Write_PY_Value_Line("Average effective unit weight", us ? soil.gamma * 1728 : soil.gamma, F12(5), {"pcf", "kN/m3"});
  Write_PY_Value_Line("Undrained cohesion", us ? soil.c * 144 : soil.c, F12(3), {"psf", "kPa"});
  Write_PY_Value_Line("Epsilon_50", soil.eps50, F12(3));
  Write_PY_Value_Line("J parameter", soil.j, F12(3));
  Write_PY_Value_Line("pu_s", d.pu_level, F12(3), kForcePerLengthUnit);
  // The flow-around limit 9 c b, computed here. For example, c = 5 psi and b = 12 in give 540
  // lb/in.
  Write_PY_Value_Line("pu_d", 9 * soil.c * s.b, F12(3), kForcePerLengthUnit);
  Write_PY_Value_Line("y_50", d.y50, F12(5), {"in", "m"});
  Write_PY_Value_Line("p-multiplier", s.pmult, F12(3));
  Write_PY_Value_Line("y-multiplier", s.ymult, F12(3));
  // Whole cycles; a count too large for the field comes out as asterisks.
  if (cyclic_lines)
    Write_PY_Value_Line("Number of cycles of loading", std::clamp(std::trunc(cycles), -1e12, 1e12), I_Field(12));
  Write_Matlock_Slope_Factor_Lines(d);
  Write_PY_Value_Line("pu_static", d.pu, F12(3), kForcePerLengthUnit);
  if (cyclic_lines) Write_PY_Value_Line("pu_cyclic", d.curve.pcyc, F12(3), kForcePerLengthUnit);
  // The rows follow the loading option, while the cycle lines above follow the cycle count.
  Write_Matlock_Curve(s, kLabels, Printed_Multiples(g_Options.b_Loading_Cyclic), d);
}

}  // namespace

// Unlike SoftClay, J is read at each node rather than fixed before the loop. Every path returns 0;
// a stop shows through Failed() or the stop routines.
int32_t Compute_PY_SoftClyJ(int32_t c) {
  if (i_Current_BottomNode < i_Current_TopNode) return 0;
  for (int32_t i = i_Current_TopNode; i <= i_Current_BottomNode; ++i) {
    PYSite s;
    if (!Begin_PY_Site(kPYSoftClyJ, c, i, s)) return 0;
    MatlockSoil soil;
    soil.c = Soil_Property_at_Site(s, SiteProperty::Cu);
    if (Failed()) return 0;
    const bool at_interface = b_AtNode;
    soil.gamma = Soil_Property_at_Site(s, SiteProperty::Avg_Gamma);
    if (Failed()) return 0;
    // No default replaces J, unlike epsilon-50 below.
    soil.j = Soil_Property_at_Site(s, SiteProperty::J);
    if (Failed()) return 0;
    g_PYWork.rd_PY_Cohesion = soil.c;
    g_PYWork.rd_PY_Avg_Gamma = soil.gamma;
    g_PYWork.rd_PY_J = soil.j;
    Record_Cohesion_Range_Warnings(kSoftClayCohesionWarnings, soil.c, at_interface);
    // Here the zero-cohesion check runs before the epsilon-50 lookup, so a stop skips that lookup.
    if (Zero_Cohesion_Below_Layer_Top(i, soil.c)) {
      Stop_On_Clay_Zero_Cohesion(kSoftClayWithJ);
      return 0;
    }
    soil.eps50 = Soil_Property_at_Site(s, SiteProperty::Epsilon_50);
    if (Failed()) return 0;
    // A zero or negative epsilon-50 means the default derived from the cohesion.
    if (soil.eps50 <= 0) soil.eps50 = Default_Epsilon_50(kSoftClayDefaults, soil.c);
    const MatlockDepth d = Matlock_Soft_Clay_Depth(s, soil, kRules);
    // Print mode writes the report block and stores no spring for this node.
    if (s.print) {
      Print_Curve(s, soil, d);
      continue;
    }
    // A not-a-number modulus ends the layer after error 35 or 36.
    if (!Store_Matlock_Spring(s, d, kModulusErrors)) return 0;
  }
  return 0;
}

}  // namespace tarno
