/*
 * Sets up a pile in the shared globals without an input file, then drives the solver and reads
 * back its results. Lay_Out_Pile comes first: it clears the node table, section, property points,
 * tip shear and solution state, and ends by setting a head of type 1 with no load, so any Set_Head
 * call must follow it. Solve then repeats Solve_Pile_Deflections on that state. Walk_Nodes and
 * Force_Balance_Residual only read the solved g_Nodes, g_SolutionStep and g_NodeResponse.
 */
#include "analysis/pile_harness.h"

#include <cmath>

#include "analysis/node_response.h"
#include "analysis/pile_solver.h"
#include "model/analysis_options.h"
#include "model/pile_node.h"
#include "model/pile_property_points.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "model/solution_step.h"
#include "model/tip_shear.h"

namespace tarno::test {

void Lay_Out_Pile(const TestPile& pile) {
  i_Error_Number = 0;
  PileNodeTable& nodes = g_Nodes;
  for (NodeArray* a : {&nodes.rd_Node_Depth, &nodes.rd_Node_Depth_Vertical, &nodes.rd_Node_Deflection,
                       &nodes.rd_Node_Es, &nodes.rd_Node_EI, &nodes.rd_Node_Load_Term, &nodes.rd_Node_Moment,
                       &nodes.rd_Node_Shear, &nodes.rd_Node_Soil_Reaction, &nodes.rd_Node_Slope,
                       &nodes.rd_Node_Plastic_Moment, &nodes.rd_Node_EI_Initial})
    a->fill(0.0);
  nodes.rd_SoilMove_AtNode.fill(0.0);
  nodes.i_SectionOfNode.fill(1);
  // Depths are evenly spaced: with the defaults, 1200 / 100 gives 12, so the 101 nodes sit at 0,
  // 12, ..., 1200.
  const int32_t n = pile.increments + 1;
  nodes.i_Number_of_Nodes = n;
  nodes.rd_Increment_Length = pile.length / pile.increments;
  for (int32_t k = 1; k <= n; ++k) {
    nodes.rd_Node_Depth(k) = (k - 1) * nodes.rd_Increment_Length;
    nodes.rd_Node_Depth_Vertical(k) = nodes.rd_Node_Depth(k);
    nodes.rd_Node_EI(k) = pile.ei;
    nodes.rd_Node_EI_Initial(k) = pile.ei;
    nodes.rd_Node_Es(k) = pile.es;
    nodes.rd_Node_Load_Term(k) = pile.load;
  }
  // Pins the tip depth to the exact length, so rounding in (k - 1) * h cannot shift it.
  nodes.rd_Node_Depth(n) = pile.length;
  nodes.i_TopNodeOfSection(1) = 1;
  nodes.i_BottomNodeOfSection(1) = n;

  // One elastic circular section whose E x I is the pile's EI.
  const double d = pile.diameter;
  const double inertia = 0.04908738521234052 * d * d * d * d;
  const double area = 0.7853981633974483 * d * d;
  PileSection& sec = g_Sections(1);
  sec.i_Section_Type = kElastic;
  sec.i_Elastic_Shape = 2;
  sec.rd_Elastic_E = pile.ei / inertia;
  sec.rd_Elastic_Width_Top = sec.rd_Elastic_Width_Bottom = d;
  sec.rd_Elastic_Depth_Top = sec.rd_Elastic_Depth_Bottom = 0;
  sec.rd_Elastic_I_Top = sec.rd_Elastic_I_Bottom = inertia;
  sec.rd_Elastic_Area_Top = sec.rd_Elastic_Area_Bottom = area;
  sec.rd_Section_Length = pile.length;
  g_Pile.i_Number_of_Sections = 1;
  g_Pile.rd_Pile_Length = pile.length;

  PilePropertyPoints& pp = g_PropertyPoints;
  pp.i_Number_of_Property_Points = 2;
  for (int32_t j = 1; j <= 2; ++j) {
    pp.rd_Point_Depth(j) = j == 1 ? 0.0 : pile.length;
    pp.rd_Point_Diameter(j) = d;
    pp.rd_Point_Width2(j) = 0;
    pp.rd_Point_I(j) = inertia;
    pp.rd_Point_E(j) = sec.rd_Elastic_E;
    pp.rd_Point_Area(j) = area;
  }

  g_Options.b_UseTipShear = false;
  g_TipShear.i_Num_TipShear_Points = 0;
  // Clears step and response values left by an earlier solution.
  g_SolutionStep = SolutionStep{};
  g_NodeResponse = NodeResponse{};
  Set_Head(1, 0, 0);
}

void Set_Head(int32_t type, double condition1, double condition2, double thrust) {
  SolutionStep& st = g_SolutionStep;
  st.i_Head_BC_Type = type;
  st.rd_Current_Axial_Thrust = thrust;
  st.rd_Tip_Shear = 0;
  // Types up to 3 take condition1 as head shear and the others as head deflection. Fields that a
  // type does not use keep their earlier values.
  if (type <= 3)
    st.rd_Head_Shear = condition1;
  else
    st.rd_Head_Deflection = condition1;
  if (type == 1 || type == 4) st.rd_Head_Moment = condition2;
  if (type == 2 || type == 5) st.rd_Head_Slope = condition2;
  if (type == 3) st.rd_Head_Rot_Stiffness = condition2;
}

int32_t Solve(double tolerance, int32_t limit) {
  for (int32_t k = 1; k <= limit; ++k) {
    Solve_Pile_Deflections(k);
    // Passes the iteration number to the solver and returns it on the first convergence or
    // failure; otherwise it returns the limit.
    if (Failed() || g_SolutionStep.rd_Max_Deflection_Change <= tolerance) return k;
  }
  return limit;
}

Walk Walk_Nodes() {
  Walk w;
  const int32_t n = g_Nodes.i_Number_of_Nodes;
  for (int32_t k = 1; k <= n; ++k) {
    Compute_Node_Response(k);
    const double m = g_NodeResponse.rd_Moment_at_Node;
    if (k == 1) {
      w.head_moment = m;
      w.head_shear = g_NodeResponse.rd_Shear_at_Node;
      w.head_slope = g_NodeResponse.rd_Head_Slope_Result;
    }
    // The strict comparison keeps the shallower node on a tie. If every moment is zero, the depth
    // stays 0.
    if (std::fabs(m) > std::fabs(w.max_moment)) {
      w.max_moment = m;
      w.depth_of_max_moment = g_Nodes.rd_Node_Depth(k);
    }
  }
  w.head_deflection = g_Nodes.rd_Node_Deflection(1);
  w.tip_deflection = g_Nodes.rd_Node_Deflection(n);
  return w;
}

double Force_Balance_Residual(double head_shear) {
  const PileNodeTable& nodes = g_Nodes;
  const int32_t n = nodes.i_Number_of_Nodes;
  const double h = nodes.rd_Increment_Length;
  double sum = 0;
  // Starts from the magnitudes of the two end shears and adds each node's terms, so the result is
  // a fraction of the total force.
  double scale = std::fabs(g_SolutionStep.rd_Tip_Shear) + std::fabs(head_shear);
  for (int32_t k = 1; k <= n; ++k) {
    // Trapezoid weights: each end node stands for half an increment.
    const double w = (k == 1 || k == n) ? h / 2 : h;
    const double load = w * nodes.rd_Node_Load_Term(k);
    const double reaction = w * nodes.rd_Node_Es(k) * nodes.rd_Node_Deflection(k);
    sum += load - reaction;
    scale += std::fabs(load) + std::fabs(reaction);
  }
  return (g_SolutionStep.rd_Tip_Shear - head_shear - sum) / scale;
}

}  // namespace tarno::test
