// The LRFD performance of every load combination against every pile section: the
// factored moment and shear capacities against the moment and shear developed, one table
// row per combination and section, and the combination and section that come nearest to
// their capacity.
#pragma once

#include <cstdint>

namespace tarno {

// The column ids of the table (the catalogue's numbering).
enum LrfdTableColumn : int32_t {
  kLrfdCaseColumn = 1,
  kLrfdSectionColumn = 2,
  kLrfdMomentFactorColumn = 3,
  kLrfdMomentCapacityColumn = 4,
  kLrfdDevelopedMomentColumn = 5,
  kLrfdMomentFractionColumn = 6,
  kLrfdMomentPassColumn = 7,
  kLrfdDevelopedShearColumn = 8,
  kLrfdDeflectionColumn = 9,
  kLrfdRotationColumn = 10,
  kLrfdNameColumn = 11,
  kLrfdShearFactorColumn = 12,
  kLrfdShearCapacityColumn = 13,
  kLrfdShearFractionColumn = 14,
  kLrfdShearPassColumn = 15,
  kLrfdEmptyColumn = 17,
};

// Section s has a shear capacity to check against: a section other than an elastic one
// whose input gives a capacity above 0.
bool Shear_Capacity_Given(int32_t s);

// Checks every combination c = 1..i_Number_of_Load_Cases against every section and
// keeps the results and the critical cases in g_LrfdPerformance; then writes the table
// with the columns of i_LRFD_Table_Column, counting every FAIL cell written (warning
// 400 each), and the closing line. A fraction of 1.0 or more fails. An elastic section is
// never checked ("N/A"); nor is the shear of a section without a given shear capacity,
// which also never becomes the critical shear case. A capacity of 0 against a demand
// other than 0 gives an infinite fraction (shown "Infinite"), which fails. A thrust index
// outside the moment-curvature table is an internal error (runtime error 8).
void Write_LRFD_Performance_Table();

// The critical moment case, and the critical shear case when section 1 has a given
// shear capacity, from the checks of the last table.
void Write_LRFD_Critical_Case();

}  // namespace tarno
