// The pile-head condition being solved and what one finite-difference solution and the
// node walk after it leave behind.
#pragma once

#include <cstdint>

namespace tarno {

// Pile-head boundary condition types (the load types of a load case).
enum HeadCondition : int32_t {
  kHeadShearMoment = 1,
  kHeadShearSlope = 2,
  kHeadShearRotationalRestraint = 3,
  kHeadDeflectionMoment = 4,
  kHeadDeflectionSlope = 5,
};

struct SolutionStep {
  int32_t i_Head_BC_Type = 0;         // 1..5, see HeadCondition
  double rd_Head_Deflection = 0;      // prescribed (types 4, 5)
  double rd_Head_Shear = 0;           // prescribed (types 1 to 3); computed for 4, 5
  double rd_Head_Moment = 0;          // prescribed (types 1, 4); computed for 2, 3, 5
  double rd_Head_Slope = 0;           // prescribed, radians (types 2, 5)
  double rd_Head_Rot_Stiffness = 0;   // moment per radian of the head restraint (type 3)
  double rd_Current_Axial_Thrust = 0; // compression positive
  double rd_Tip_Shear = 0;            // used by the last solution; 0 without tip shear
  double rd_Max_Deflection_Change = 0;
  int32_t i_Node_of_Max_Change = 0;
  double rd_Change_of_Max_Change = 0;
  double rd_Previous_Max_Change = 0;
  double rd_Y_Above_Head_1 = 0;  // fictitious node 0, one increment above the head
  double rd_Y_Above_Head_2 = 0;  // fictitious node -1, two increments above the head
};

// What Compute_Node_Response leaves for the node of its last call, and the maxima that
// the callers reset before every solution and raise while they walk the nodes.
struct NodeResponse {
  double rd_Moment_at_Node = 0;
  double rd_Shear_at_Node = 0;
  double rd_Slope_at_Node = 0;  // radians
  double rd_Total_Stress_at_Node = 0;
  double rd_Head_Slope_Result = 0;  // written by the call for node 1
  double rd_Max_Total_Stress = 0;   // raised by every call
  double rd_Max_Moment = 0;         // signed value of the largest magnitude
  double rd_Max_Shear = 0;
  double rd_Depth_of_Max_Moment = 0;  // depths of the two maxima below the pile head
  double rd_Depth_of_Max_Shear = 0;
};

inline constinit SolutionStep g_SolutionStep;
inline constinit NodeResponse g_NodeResponse;

}  // namespace tarno
