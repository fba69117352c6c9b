#include "support/fresh_engine_state.h"

#include <cstdint>

#include "analysis/nonlinear_ei.h"
#include "analysis/pile_solver.h"
#include "analysis/results_link.h"
#include "core/error_record.h"
#include "core/run_files.h"
#include "core/units.h"
#include "engine/run_sequence.h"
#include "input/input_file.h"
#include "model/analysis_controls.h"
#include "model/analysis_options.h"
#include "model/buckling_trials.h"
#include "model/case_results.h"
#include "model/input_text.h"
#include "model/length_trials.h"
#include "model/load_case.h"
#include "model/lrfd.h"
#include "model/lrfd_factored_loads.h"
#include "model/lrfd_node_loads.h"
#include "model/lrfd_performance.h"
#include "model/moment_curvature_report.h"
#include "model/moment_curvature_table.h"
#include "model/output_verification.h"
#include "model/pile_node.h"
#include "model/pile_property_points.h"
#include "model/pile_section.h"
#include "model/polygon_block.h"
#include "model/pushover_steps.h"
#include "model/py_depth_values.h"
#include "model/py_state.h"
#include "model/run_files.h"
#include "model/run_state.h"
#include "model/section_capacities.h"
#include "model/section_curves.h"
#include "model/section_slices.h"
#include "model/section_working_set.h"
#include "model/soil_keywords.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "model/soil_side.h"
#include "model/solution_step.h"
#include "model/stiffness_matrix.h"
#include "model/tip_shear.h"
#include "model/unit_labels.h"
#include "model/warning_registry.h"
#include "pile/distributed_loads.h"

namespace tarno::test {

void Reset_Engine_To_Fresh_Process() {
  Reset_To_Fresh(g_StiffnessControl);
  Reset_To_Fresh(g_PushoverControl);
  Reset_To_Fresh(g_BucklingControl);
  Reset_To_Fresh(g_Options);
  Reset_To_Fresh(g_BucklingTrials);
  Reset_To_Fresh(g_CaseSummary);
  Reset_To_Fresh(g_CaseResults);
  Reset_To_Fresh(g_InputText);
  Reset_To_Fresh(g_LengthTrials);
  Reset_To_Fresh(g_LoadCases);
  i_Current_Load_Case = 0;
  Reset_To_Fresh(g_DistLoads);
  Reset_To_Fresh(g_AxialThrusts);
  Reset_To_Fresh(g_CurveThrusts);
  Reset_To_Fresh(g_LrfdLoads);
  Reset_To_Fresh(g_LrfdCombinations);
  Reset_To_Fresh(g_LrfdFactoredLoads);
  Reset_To_Fresh(g_LrfdNodeLoads);
  Reset_To_Fresh(g_LrfdPerformance);
  Reset_To_Fresh(g_MCColumns);
  Reset_To_Fresh(g_MCFiles);
  Reset_To_Fresh(g_MCTable);
  Reset_To_Fresh(g_Verify);
  Reset_To_Fresh(g_Nodes);
  Reset_To_Fresh(g_PropertyPoints);
  Reset_To_Fresh(g_Sections);
  Reset_To_Fresh(g_Pile);
  Reset_To_Fresh(g_PolygonClip);
  Reset_To_Fresh(g_PushoverSteps);
  i_Current_TopNode = 0;
  i_Current_BottomNode = 0;
  i_Num_Rock_Layers_Above = 0;
  Reset_To_Fresh(s_Current_Soil_Keyword);
  b_AtNode = false;
  Reset_To_Fresh(rd_PY_Output_X);
  Reset_To_Fresh(g_PYWork);
  Reset_To_Fresh(g_RunFiles);
  i_Error_Number = 0;
  Reset_To_Fresh(g_Run);
  g_ErrorRecord.Clear();
  Reset_To_Fresh(g_Capacities);
  Reset_To_Fresh(g_Concrete);
  Reset_To_Fresh(g_Core_Concrete);
  Reset_To_Fresh(g_SectionCurves);
  Reset_To_Fresh(g_Slices);
  Reset_To_Fresh(g_SectionWork);
  Reset_To_Fresh(s_Soil_Keyword);
  Reset_To_Fresh(g_Layers);
  rd_J_Default = 0.5;
  Reset_To_Fresh(g_SoilProfile);
  rd_Ground_Surface_Depth = 0;
  Reset_To_Fresh(g_UserPY);
  Reset_To_Fresh(g_SoilMovements);
  Reset_To_Fresh(g_PYModifiers);
  Reset_To_Fresh(g_PYOutputDepths);
  rd_Ground_Slope = 0;
  rd_Pile_Batter = 0;
  rd_Effective_Slope = 0;
  rd_Ground_Slope_Degrees = 0;
  rd_Pile_Batter_Degrees = 0;
  rd_Effective_Slope_Degrees = 0;
  Reset_To_Fresh(g_SolutionStep);
  Reset_To_Fresh(g_NodeResponse);
  b_Kmatrix_Run = false;
  Reset_To_Fresh(g_KMatrix);
  Reset_To_Fresh(g_TipShear);
  Reset_To_Fresh(g_Labels);
  Reset_To_Fresh(g_Warnings);
  // The caches of the solve loops go with the loop generation that keys their entries,
  // so that no entry of an earlier test passes for one of this test's loops.
  Reset_To_Fresh(g_PYDepthValues);
  Clear_Nonlinear_EI_Caches();
  i_DistLoad_Profile = 0;
  b_Units_Converted = false;
  b_Stop_After_Input = false;
  Clear_Pile_Solver_Work();
  Reset_Results_Link();
  Register_Results_Chapters({});
  Set_Input_Block("");
  // A test that called a block reader by itself leaves no note of its reads for the
  // errors of the next.
  Begin_Block_Reads();
  // A test that opened a run file or a moment-curvature report and stopped before
  // closing it leaves nothing open for the next one to write to, or held.
  report().Close();
  plot().Close();
  messages().Close();
  Abandon_Curve_Reports();
}

}  // namespace tarno::test
