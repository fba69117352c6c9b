// "SoftClay": the Matlock soft clay criterion with the J factor fixed at its default,
// static and cyclic, with the sloping-ground factor on the bearing factor and the
// layering correction's equivalent depth, which a layer below the first gives up for the
// true depth once the curve lies deeper below the pile head than the transition depth.

#include <array>
#include <cmath>
#include <cstdint>

#include "core/errors.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "input/criterion_input_errors.h"
#include "input/input_errors.h"
#include "model/analysis_options.h"
#include "model/py_state.h"
#include "model/run_state.h"
#include "model/soil_keywords.h"
#include "model/soil_layer.h"
#include "soil/py_clay_curves.h"
#include "soil/py_models.h"
#include "soil/py_print.h"
#include "soil/py_site.h"
#include "soil/soil_properties.h"

namespace tarno {
namespace {

// The US and SI first-line titles, then the US and SI row suffixes, that Write_Matlock_Curve uses
// for the plot file.
constexpr PYPlotLabels kLabels{
    "Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. ",
    "Line 7:  Soft clay p-y curve depth (m), no. p-y points on curve no. ",
    "): y(in), p(lb/in), for soft clay",
    "): y(m),  p(kN/m),  for soft clay",
};

// SoftClyJ uses {false, Proportional}; this criterion sets the first flag and takes the
// CappedAtPlateau end. Matlock_Soft_Clay_Depth reads both.
constexpr MatlockRules kRules{true, MatlockEnd::CappedAtPlateau};

// Store_Matlock_Spring reports error 33 when the default modulus is not-a-number and error 34 when
// the computed one is, each message followed by the node number.
constexpr MatlockModulusErrors kModulusErrors{
    33,
    "**** Runtime Error No. 33 ****",
    "The default value of soil modulus computed in soft clay is not-a-number for node number ",
    34,
    "**** Runtime Error No. 34 ****",
    "The computed value of soil modulus computed in soft clay is not-a-number for node number ",
};

// Must match the length of Matlock_Static_Printed_Multiples, since both branches of
// Printed_Multiples return this array type.
constexpr int kPrintedPoints = 17;

// Under US units the unit weight is printed in pci; Print_Curve adds a separate pcf line.
constexpr PYUnits kUnitWeightUnit{"pci", "kN/m3"};

// The printed deflections in multiples of y50: static through 6.504 y50, 8 y50 (where the
// curve reaches pu) and 8.5 y50; cyclic through 3 y50, 15 y50 and 16 y50.
std::array<double, kPrintedPoints> Printed_Multiples(bool cyclic) {
  // Static loading shares its multiples with SoftClyJ.
  if (!cyclic) return Matlock_Static_Printed_Multiples();
  // m[0] stays zero, so the printed curve starts at the origin.
  std::array<double, kPrintedPoints> m{};
  // Cubic spacing crowds the points near the origin, where the curve is steepest. For example, k =
  // 7 gives t = 0.5 and 3 * 0.125 = 0.375 y50, and k = 14 reaches 3 y50.
  for (int k = 1; k <= 14; ++k) {
    const double t = k / 14.0;
    m[k] = 3 * t * t * t;
  }
  m[15] = 15;
  m[16] = 16;
  return m;
}

// Writes the report block for one printed site. The value lines come first; then
// Write_Matlock_Curve tabulates the curve at Printed_Multiples times y50.
void Print_Curve(const PYSite& s, const MatlockSoil& soil, const MatlockDepth& d) {
  const bool us = PY_US_Units();
  const double cycles = Clay_Number_of_Cycles();
  // One cycle, or a count below 2, prints no cycle lines and no cyclic pu.
  const bool cyclic_lines = cycles >= 2;
  Write_Matlock_Block_Opening(s, d,
                              "p-y Curve Computed Using the Soft Clay Criteria for Static Loading",
                              "p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading");
  Write_PY_Value_Line("Average effective unit weight", soil.gamma, F12(5), kUnitWeightUnit);
  // 1728 cubic inches per cubic foot turns pci into pcf, as a second line under US units only.
  if (us) Write_PY_Value_Line("Average effective unit weight", soil.gamma * 1728, F12(3), {"pcf", ""});
  Write_PY_Value_Line("Undrained cohesion", soil.c, F12(3), {"psi", "kPa"});
  // 144 square inches per square foot turns psi into psf.
  if (us) Write_PY_Value_Line("Undrained cohesion", soil.c * 144, F12(3), {"psf", ""});
  Write_PY_Value_Line("Epsilon_50", soil.eps50, F12(4));
  Write_PY_Value_Line("J (default value)", soil.j, F12(4));
  Write_PY_Value_Line("Transition depth Xr", PY_Report_Depth(d.xr), F12(3), kDepthUnit);
  Write_PY_Value_Line("Static pu_s for flat ground", d.pu_level, F12(3), kForcePerLengthUnit);
  // The flow-around limit is computed here rather than taken from d. For example, c = 10 psi and b
  // = 24 in give 9 * 10 * 24 = 2160 lb/in.
  Write_PY_Value_Line("Static pu_d for flat ground", 9 * soil.c * s.b, F12(3), kForcePerLengthUnit);
  Write_PY_Value_Line("y_50", d.y50, F12(5), {"in", "m"});
  Write_PY_Value_Line("p-multiplier", s.pmult, F12(3));
  Write_PY_Value_Line("y-multiplier", s.ymult, F12(3));
  if (cyclic_lines)
    Write_PY_Value_Line("Number of cycles of loading", std::trunc(cycles), F12(0), {"cycles", "cycles"});
  Write_Matlock_Slope_Factor_Lines(d);
  Write_PY_Value_Line("Positive-y, static pu", d.pu, F12(3), kForcePerLengthUnit);
  if (cyclic_lines) Write_PY_Value_Line("Positive-y, cyclic pu", d.curve.pcyc, F12(3), kForcePerLengthUnit);
  // The table's multiples follow the loading option, while the cycle lines above follow the cycle
  // count. The two can differ.
  Write_Matlock_Curve(s, kLabels, Printed_Multiples(g_Options.b_Loading_Cyclic), d);
}

}  // namespace

// Walks the nodes of layer c from top to bottom, storing one spring per node, or printing its
// curve in print mode. Every path returns 0. A stop shows only through Failed() or the stop
// routines.
int32_t Compute_PY_SoftClay(int32_t c) {
  // J is fixed before the loop and copied into each node's soil, so the work record also holds the
  // default.
  g_PYWork.rd_PY_J = rd_J_Default;
  // An empty node range does nothing.
  if (i_Current_BottomNode < i_Current_TopNode) return 0;
  for (int32_t i = i_Current_TopNode; i <= i_Current_BottomNode; ++i) {
    PYSite s;
    // A false result ends the whole layer, not just this node.
    if (!Begin_PY_Site(kPYSoftClay, c, i, s)) return 0;
    MatlockSoil soil;
    soil.j = g_PYWork.rd_PY_J;
    soil.c = Soil_Property_at_Site(s, SiteProperty::Cu);
    if (Failed()) return 0;
    // The interface flag as the cohesion lookup left it, before the later lookups run; it feeds
    // the range warnings.
    const bool at_interface = b_AtNode;
    soil.gamma = Soil_Property_at_Site(s, SiteProperty::Avg_Gamma);
    if (Failed()) return 0;
    g_PYWork.rd_PY_Cohesion = soil.c;
    g_PYWork.rd_PY_Avg_Gamma = soil.gamma;
    soil.eps50 = Soil_Property_at_Site(s, SiteProperty::Epsilon_50);
    if (Failed()) return 0;
    // A zero or negative epsilon-50 from the input means "use the default from the cohesion".
    if (soil.eps50 <= 0) soil.eps50 = Default_Epsilon_50(kSoftClayDefaults, soil.c);
    Record_Cohesion_Range_Warnings(kSoftClayCohesionWarnings, soil.c, at_interface);
    // Zero cohesion below the layer's top stops the run, since the curve would be flat at zero.
    if (Zero_Cohesion_Below_Layer_Top(i, soil.c)) {
      Stop_On_Clay_Zero_Cohesion(kSoftClay);
      return 0;
    }
    const MatlockDepth d = Matlock_Soft_Clay_Depth(s, soil, kRules);
    // Print mode writes the report block and stores no spring for this node.
    if (s.print) {
      Print_Curve(s, soil, d);
      continue;
    }
    // A not-a-number modulus ends the layer after its error is written.
    if (!Store_Matlock_Spring(s, d, kModulusErrors)) return 0;
  }
  return 0;
}

}  // namespace tarno
