// The result rows of the pile buckling analysis, one per recorded trial in the order of
// rising axial thrust, and the fitted capacity.
#pragma once

#include <cstdint>

#include "model/table.h"

namespace tarno {

inline constexpr int32_t kBucklingTrialRows = 104;

struct BucklingTrial {
  int32_t i_Buckling_Num_Trials = 0;  // rows recorded by the last analysis
  Table1<double, kBucklingTrialRows> rd_Buckling_Axial_Thrust{};
  Table1<double, kBucklingTrialRows> rd_Buckling_Head_Deflection{};
  Table1<double, kBucklingTrialRows> rd_Buckling_Max_Moment{};  // signed value of the largest magnitude
  Table1<double, kBucklingTrialRows> rd_Buckling_Head_Shear{};
  Table1<double, kBucklingTrialRows> rd_Buckling_Max_Shear{};   // signed value of the largest magnitude
  // The hyperbola thrust = [y - y(1)] / (b + a [y - y(1)]) through the rows, and the
  // capacity of the analysis (its asymptote 1/a, bounded by the thrusts reached).
  double rd_Buckling_Capacity = 0;
  double rd_Buckling_Fit_Slope_a = 0;
  double rd_Buckling_Fit_Intercept_b = 0;
  double rd_Buckling_Fit_R_Squared = 0;
};

inline constinit BucklingTrial g_BucklingTrials;

}  // namespace tarno
