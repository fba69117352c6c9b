// The moment-curvature curves of every pile section at every axial thrust of the run.
//
// Filled by the section analysis before the first load case (section k at thrust curve j,
// curve j belonging to the j-th distinct axial thrust of the run) and read by the
// nonlinear EI update, the buckling analysis and the LRFD tables. Point i of a curve holds
// its curvature (strictly increasing in i; point 1 is the first curvature step, never
// zero), the moment at that curvature and the secant stiffness moment / curvature (point 1
// the initial stiffness). Units: kip-in, kip-in^2 and rad/in in US customary runs, kN-m,
// kN-m^2 and rad/m in SI runs; the nominal moment capacity is in inch-pounds in US
// customary runs (kN-m in SI runs). Entries of sections not analysed, of thrusts above a
// section's count and of points above a curve's count keep what they held before: readers
// use the counts. About 7 MB: static storage only.
#pragma once

#include <cstdint>

#include "model/pile_section.h"
#include "model/section_working_set.h"
#include "model/table.h"

namespace tarno {

using CurvePoints = Table3_1<double, kMaxPileSections, kMaxSectionThrusts, kMaxMCPoints>;

struct MomentCurvatureTable {
  CurvePoints rd_MC_Curvature{};
  CurvePoints rd_MC_Moment{};
  CurvePoints rd_MC_EI{};
  Table2_1<int32_t, kMaxPileSections, kMaxSectionThrusts> i_MC_NumPoints{};
  Table2_1<double, kMaxPileSections, kMaxSectionThrusts> rd_NomMomentCap{};
};

inline constinit MomentCurvatureTable g_MCTable;

}  // namespace tarno
