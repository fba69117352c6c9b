// The pile-head stiffness terms of the stiffness-matrix analysis.
#pragma once

#include <cstdint>

#include "model/case_results.h"
#include "model/table.h"

namespace tarno {

// True while the stiffness-matrix analysis reports its steps through the per-case
// results, false for every ordinary load case.
inline constinit bool b_Kmatrix_Run = false;

// Secant stiffness terms by step: K[2,2] and K[3,2] of the zero-rotation steps 1..n,
// K[2,3] and K[3,3] of the zero-deflection steps n+1..2n. A term whose pile-head
// deflection (or rotation) is zero has no value and holds 0; the chapter counts such
// terms, and a matrix with one of them was not computed in full.
struct StiffnessMatrixTerms {
  Table1<double, kCaseSummaryRows> rd_K22{};
  Table1<double, kCaseSummaryRows> rd_K32{};
  Table1<double, kCaseSummaryRows> rd_K23{};
  Table1<double, kCaseSummaryRows> rd_K33{};
  int32_t i_Terms_Without_Value = 0;
};

inline constinit StiffnessMatrixTerms g_KMatrix;

}  // namespace tarno
