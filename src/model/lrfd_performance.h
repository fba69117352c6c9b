// The LRFD performance checks of every combination against every pile section, and the
// column choice of the table that reports them.
#pragma once

#include <cstdint>

#include "model/case_results.h"
#include "model/table.h"

namespace tarno {

inline constexpr int32_t kLrfdTableSlots = 15;

// Element (s, c): section s, combination c. Moments in in-lbs or kN-m, shears in lbs or kN.
struct LrfdPerformanceTable {
  Table2_1<double, kMaxSections, kMaxLoadCases> rd_LRFD_Moment_Capacity{};  // factored
  Table2_1<double, kMaxSections, kMaxLoadCases> rd_LRFD_Developed_Moment{};
  Table2_1<double, kMaxSections, kMaxLoadCases> rd_LRFD_Moment_Fraction{};
  Table2_1<double, kMaxSections, kMaxLoadCases> rd_LRFD_Shear_Capacity{};  // factored
  Table2_1<double, kMaxSections, kMaxLoadCases> rd_LRFD_Developed_Shear{};
  Table2_1<double, kMaxSections, kMaxLoadCases> rd_LRFD_Shear_Fraction{};
  // Node where the fraction was found; the moment node is 0 when no node search ran.
  Table2_1<int32_t, kMaxSections, kMaxLoadCases> i_LRFD_Moment_Node{};
  Table2_1<int32_t, kMaxSections, kMaxLoadCases> i_LRFD_Shear_Node{};
  int32_t i_LRFD_Critical_Moment_Case = 1;
  int32_t i_LRFD_Critical_Moment_Section = 1;
  int32_t i_LRFD_Critical_Shear_Case = 1;
  int32_t i_LRFD_Critical_Shear_Section = 1;
  int32_t i_LRFD_Fail_Count = 0;  // FAIL cells written by the last table

  // Column choice of the next table: column ids by slot (an id outside 1..15 leaves the
  // slot empty), the width of every column and the blanks before every column but the first.
  Table1<int32_t, kLrfdTableSlots> i_LRFD_Table_Column{};
  int32_t i_LRFD_Table_Width = 12;
  int32_t i_LRFD_Table_Gap = 1;
};

inline constinit LrfdPerformanceTable g_LrfdPerformance;

}  // namespace tarno
