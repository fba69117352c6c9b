#include "analysis/node_response.h"

#include <cmath>

#include "model/pile_node.h"
#include "model/pile_property_points.h"
#include "model/pile_section.h"
#include "model/solution_step.h"
#include "pile/pile_properties.h"

namespace tarno {
namespace {

// Distance from the neutral axis to the extreme fibre at the last depth of
// Compute_Pile_Properties_at_Node, for a node of section s.
double Extreme_Fibre_Distance(int32_t s) {
  const PilePropertyPoints& pp = g_PropertyPoints;
  if (fn_Is_Elastic_Section(s)) {
    const PileSection& sec = g_Sections(s);
    switch (sec.i_Elastic_Shape) {
      case kShapeHPileStrongAxis:  // the flanges are half the section depth out
        return sec.rd_Elastic_Depth_Top / 2;
      case kShapeHPileWeakAxis:  // the flange tips are half the flange width out
        return sec.rd_Elastic_Width_Top / 2;
      case kShapeEmbeddedPole:  // the pole, not the drilled hole
        return pp.rd_Width2_at_X / 2;
      default:
        break;
    }
  }
  return pp.rd_Diameter_at_X / 2;
}

}  // namespace

void Compute_Node_Response(int32_t k) {
  PileNodeTable& nodes = g_Nodes;
  SolutionStep& st = g_SolutionStep;
  NodeResponse& out = g_NodeResponse;
  const int32_t n = nodes.i_Number_of_Nodes;
  if (k < 1 || k > n) return;
  const NodeArray& y = nodes.rd_Node_Deflection;
  NodeArray& r = nodes.rd_Node_EI;
  const double h = nodes.rd_Increment_Length;
  const double h2 = h * h;
  const double h3 = h2 * h;
  const double q = st.rd_Current_Axial_Thrust;

  // Node 2 takes node 1's EI as in the solution, unless it is of an elastic section.
  if ((k == 1 || k == 2) && !fn_Is_Elastic_Section(nodes.i_SectionOfNode(k))) r(2) = r(1);

  double moment = 0;
  double shear = 0;
  double slope = 0;
  if (k == 1) {
    const double y0 = st.rd_Y_Above_Head_1;
    const double y_1 = st.rd_Y_Above_Head_2;
    moment = (y(2) - 2 * y(1) + y0) * r(1) / h2;
    slope = (y(2) - y0) / (2 * h);
    shear = r(1) * (y(3) - 2 * y(2) + 2 * y0 - y_1) / (2 * h3) + q * slope;
    if (st.i_Head_BC_Type == kHeadDeflectionSlope) {
      // A one-sided difference of the moment.
      slope = st.rd_Head_Slope;
      const double m2 = r(2) * (y(1) - 2 * y(2) + y(3)) / h2;
      const double m3 = r(3) * (y(2) - 2 * y(3) + y(4)) / h2;
      shear = q * slope + (4 * m2 - 3 * moment - m3) / (2 * h);
    }
    switch (st.i_Head_BC_Type) {
      case kHeadShearSlope:
      case kHeadShearRotationalRestraint:
        st.rd_Head_Moment = moment;
        break;
      case kHeadDeflectionMoment:
        st.rd_Head_Shear = shear;
        break;
      case kHeadDeflectionSlope:
        st.rd_Head_Moment = moment;
        st.rd_Head_Shear = shear;
        break;
      default:
        break;
    }
    out.rd_Head_Slope_Result = slope;
  } else if (k == n) {
    shear = st.rd_Tip_Shear;
    slope = (y(n) - y(n - 1)) / h;
  } else {
    moment = (y(k - 1) - 2 * y(k) + y(k + 1)) * r(k) / h2;
    slope = (y(k + 1) - y(k - 1)) / (2 * h);
    const double moment_below = r(k + 1) * (y(k) - 2 * y(k + 1) + y(k + 2)) / h2;
    shear = q * slope + (moment_below - nodes.rd_Node_Moment(k - 1)) / (2 * h);
  }
  nodes.rd_Node_Moment(k) = moment;
  nodes.rd_Node_Shear(k) = shear;
  nodes.rd_Node_Slope(k) = slope;
  out.rd_Moment_at_Node = moment;
  out.rd_Shear_at_Node = shear;
  out.rd_Slope_at_Node = slope;

  Compute_Pile_Properties_at_Node(k);
  const PilePropertyPoints& pp = g_PropertyPoints;
  double stress = 0;
  if (pp.rd_I_at_X != 0 && pp.rd_Area_at_X != 0)
    stress = std::fabs(q) / pp.rd_Area_at_X +
             std::fabs(moment) * Extreme_Fibre_Distance(nodes.i_SectionOfNode(k)) / pp.rd_I_at_X;
  out.rd_Total_Stress_at_Node = stress;
  if (std::fabs(stress) > std::fabs(out.rd_Max_Total_Stress)) out.rd_Max_Total_Stress = stress;
}

}  // namespace tarno
