// The equilibrium check of a converged load case, segment by segment from the pile head:
// the values carried from one segment to the next and the largest imbalances.
#pragma once

#include <cstdint>

namespace tarno {

struct OutputVerification {
  // Upper node of the next segment (moment, shear, slope) and the lower node's values.
  double rd_Verify_Moment_A = 0;
  double rd_Verify_Moment_B = 0;
  double rd_Verify_Shear_A = 0;
  double rd_Verify_Slope_A = 0;
  double rd_Verify_Shear_B = 0;
  double rd_Verify_Slope_B = 0;
  // Signed values of the largest magnitude over the case, with the node of the call that
  // found them; a value that is not finite, once met, stays.
  double rd_Max_Force_Imbalance = 0;
  double rd_Max_Moment_Imbalance = 0;
  int32_t i_Node_Max_Force_Imbalance = 0;
  int32_t i_Node_Max_Moment_Imbalance = 0;
};

inline constinit OutputVerification g_Verify;

}  // namespace tarno
