/*
 * Sets the global engine state that the driver tests start from, and reads back what the drivers
 * write. Set_Up_Driver_Pile comes first: it lays out the pile and soil and clears the loads,
 * results and thrust lists. Use_Plastic_User_Curves and Set_Load_Case then adjust that state, and
 * From_Line and Plot_Real parse the output lines.
 */
#include "analysis/driver_harness.h"

#include <string>

#include "analysis/pile_harness.h"
#include "model/analysis_options.h"
#include "model/case_results.h"
#include "model/load_case.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "model/soil_side.h"
#include "model/solution_step.h"
#include "model/tip_shear.h"

namespace tarno::test {

void Set_Up_Driver_Pile(const DriverPile& pile) {
  Set_Soil_Layers({{kElastSGType, pile.ground, pile.length}});
  g_SoilProfile.rd_Elastic_Subgrade(1) = g_SoilProfile.rd_Elastic_Subgrade(2) = pile.ks;
  // The pile's soil modulus is ks times the diameter: 50 x 20 = 1000 with the defaults.
  Lay_Out_Pile({pile.increments, pile.length, pile.ei, pile.ks * pile.diameter, 0, pile.diameter});
  AnalysisOptions& o = g_Options;
  o.i_Analysis_Type = 0;
  o.i_NumberPileIncrements = pile.increments;
  o.i_IterationsLimit = 100;
  o.rd_ConvergenceTolerance = 1e-5;
  o.rd_MaxDeflectionLimit = 100;
  o.b_UseDistributedLoading_One = o.b_UseDistributedLoading_All = false;
  o.b_UseTipShear = false;
  o.b_PrintSummaryOnly = false;
  o.b_ComputeKmatrix = o.b_ComputePushover = o.b_ComputePileBuckling = false;
  g_DistLoads.Clear();
  g_SoilMovements.Clear();
  g_LoadCases.Clear();
  g_CaseResults.Clear();
  g_AxialThrusts.Clear();
  g_CurveThrusts.Clear();
  g_TipShear.i_Num_TipShear_Points = 0;
  g_SolutionStep = SolutionStep{};
}

void Use_Plastic_User_Curves(double y1, double pu) {
  g_Layers.i_SoilLayer_py_Type(1) = kUserPYType;
  UserPYCurve& u = g_UserPY;
  // Curves 1 and 2 get the same three points.
  for (int32_t j = 1; j <= 2; ++j) {
    u.i_UserPY_NumPoints(j) = 3;
    u.rd_UserPY_y(j, 1) = 0;
    u.rd_UserPY_p(j, 1) = 0;
    u.rd_UserPY_y(j, 2) = y1;
    u.rd_UserPY_p(j, 2) = pu;
    u.rd_UserPY_y(j, 3) = 1000;
    u.rd_UserPY_p(j, 3) = pu;
  }
}

void Set_Load_Case(int32_t c, int32_t type, double condition1, double condition2, double thrust) {
  LoadCase& lc = g_LoadCases;
  // The count rises to c but never falls, so cases may be set in any order.
  if (lc.i_Number_of_Load_Cases < c) lc.i_Number_of_Load_Cases = c;
  lc.i_Load_Type(c) = type;
  lc.rd_Load_Condition_1(c) = condition1;
  lc.rd_Load_Condition_2(c) = condition2;
  lc.rd_Axial_Thrust_Force(c) = thrust;
}

std::vector<std::string> From_Line(const std::vector<std::string>& lines, const std::string& start) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind(start, 0) == 0) return {lines.begin() + static_cast<long>(i), lines.end()};
  return {};
}

double Plot_Real(const std::string& record, int i) {
  // Field i is characters 15 i to 15 i + 14, so field 2 is characters 30 to 44. stod throws on a
  // field that holds no number.
  return std::stod(record.substr(static_cast<std::size_t>(15 * i), 15));
}

}  // namespace tarno::test
