// The result rows of the push-over analysis, one per converged step: free-head steps
// first, then fixed-head steps (with a fixed head only, from row 1). Depths are in inches
// in US customary runs, metres in SI runs.
#pragma once

#include <cstdint>

#include "model/case_results.h"
#include "model/table.h"

namespace tarno {

struct PushoverSteps {
  Table1<double, kCaseSummaryRows> rd_PO_Head_Deflection{};
  Table1<double, kCaseSummaryRows> rd_PO_Head_Moment{};
  Table1<double, kCaseSummaryRows> rd_PO_Head_Shear{};  // the push-over force
  Table1<double, kCaseSummaryRows> rd_PO_Max_Moment{};  // largest magnitude along the pile
  Table1<double, kCaseSummaryRows> rd_PO_Depth_Max_Moment{};
  Table1<double, kCaseSummaryRows> rd_PO_Max_Shear{};  // largest magnitude along the pile
  Table1<double, kCaseSummaryRows> rd_PO_Depth_Max_Shear{};
  int32_t i_PO_Num_Free_Head_Steps = 0;
  int32_t i_PO_Num_Fixed_Head_Steps = 0;

  void Clear() {
    for (auto* t : {&rd_PO_Head_Deflection, &rd_PO_Head_Moment, &rd_PO_Head_Shear, &rd_PO_Max_Moment,
                    &rd_PO_Depth_Max_Moment, &rd_PO_Max_Shear, &rd_PO_Depth_Max_Shear})
      t->fill(0);
    i_PO_Num_Free_Head_Steps = 0;
    i_PO_Num_Fixed_Head_Steps = 0;
  }
};

inline constinit PushoverSteps g_PushoverSteps;

}  // namespace tarno
