// Results kept per load case for the summaries at the end of the report.
#pragma once

#include "model/table.h"

namespace tarno {

inline constexpr long kMaxLoadCases = 100;
inline constexpr long kMaxSections = 20;
inline constexpr long kCaseNodes = 505;

struct CaseResults {
  Table2_1<double, kMaxSections, kMaxLoadCases> rd_Case_Section_Max_Moment{};
  Table2_1<double, kMaxSections, kMaxLoadCases> rd_Case_Section_Max_Shear{};
  Table2_1<double, kCaseNodes, kMaxLoadCases> rd_Case_Node_Deflection{};
  Table2_1<double, kCaseNodes, kMaxLoadCases> rd_Case_Node_Moment{};
  Table2_1<double, kCaseNodes, kMaxLoadCases> rd_Case_Node_Shear{};
  Table2_1<double, kCaseNodes, kMaxLoadCases> rd_Case_Node_Soil_Reaction{};
  Table2_1<double, kCaseNodes, kMaxLoadCases> rd_Case_Node_EI{};

  void Clear() {
    rd_Case_Section_Max_Moment.fill(0);
    rd_Case_Section_Max_Shear.fill(0);
    rd_Case_Node_Deflection.fill(0);
    rd_Case_Node_Moment.fill(0);
    rd_Case_Node_Shear.fill(0);
    rd_Case_Node_Soil_Reaction.fill(0);
    rd_Case_Node_EI.fill(0);
  }
};

inline CaseResults g_CaseResults;

}  // namespace tarno
