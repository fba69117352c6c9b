// The moment-curvature curves of every pile section at every axial thrust of the run.
//
// Filled by the section analysis before the first load case (section k at thrust curve j,
// curve j belonging to the j-th thrust of the run's curve list) and read by the
// nonlinear EI update, the buckling analysis and the LRFD tables. Point i of a curve holds
// its curvature (strictly increasing in i; point 1 is the first curvature step, never
// zero) and the moment at that curvature; of the secant stiffness moment / curvature the
// table keeps that of point 1 alone, the initial stiffness, which is the one its readers
// take (the section analysis writes the stiffness of every point to the plot file from
// the section's own curves as it stores them). Units: kip-in, kip-in^2 and rad/in in US
// customary runs, kN-m, kN-m^2 and rad/m in SI runs; the nominal moment capacity is in
// inch-pounds in US customary runs (kN-m in SI runs). Entries of sections not analysed,
// of thrusts above a section's count and of points above a curve's count keep what they
// held before: readers use the counts. About 10 MB: static storage only, of which a run
// writes the curves it computes.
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
  Table2_1<double, kMaxPileSections, kMaxSectionThrusts> rd_MC_Initial_EI{};  // point 1's secant stiffness
  Table2_1<int32_t, kMaxPileSections, kMaxSectionThrusts> i_MC_NumPoints{};
  Table2_1<double, kMaxPileSections, kMaxSectionThrusts> rd_NomMomentCap{};
};

inline constinit MomentCurvatureTable g_MCTable;

}  // namespace tarno
