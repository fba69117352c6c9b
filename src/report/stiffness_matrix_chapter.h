// The chapter "Computed Pile-head Stiffness Matrix Values" of the stiffness-matrix
// analysis, with its plot records "Line 14" and "Line 15".
#pragma once

namespace tarno {

// From the pile-head values kept for steps 1..2n (n = i_Kmatrix_Num_Points; steps 1..n
// with zero head rotation, n+1..2n with zero head deflection): K[2,2] = |V/y| and
// K[3,2] = |M/y| of the first steps, K[2,3] = |V/rotation| and K[3,3] = |M/rotation| of
// the second, the plot records and two tables. A term whose head deflection (or
// rotation) is 0 has no value: it is kept as 0, written as 0 in "Line 15" and shown as
// "Undefined" in its table, under which a note says why; the count of such terms is kept
// (g_KMatrix), and a matrix with one of them was not computed in full.
void Write_Pile_Head_Stiffness_Matrix();

}  // namespace tarno
