// The equilibrium check of a converged load case: every pile segment between two nodes is
// tested for the balance of lateral forces and of moments from the nodal deflections,
// moments, soil springs, distributed loads and the axial thrust; after the last segment
// the verdict is written.
#pragma once

#include <cstdint>

namespace tarno {

// The segment between nodes i - 2 and i - 1, for i = 3, 4, ..., N, N + 1 in this order,
// each call (i <= N) right after Compute_Node_Response for node i; the moments of nodes 1
// and 2 are handed over in g_Verify.rd_Verify_Moment_B before the call for node 3, which
// starts the chain from the pile head. The call for N + 1 closes the chain at the tip and
// writes the verdict: a confirmation line when the largest moment imbalance is within the
// limit of the unit system (1 in-lb, or 0.00011298 kN-m) and neither summary-only output
// nor the stiffness matrix is asked for; with report_flag 1 the warning blocks on the
// report and the run-time message file when it is not within the limit. An imbalance that
// is not finite counts as beyond the limit. No error is raised.
void Verify_Output_Equilibrium(int32_t i, int32_t report_flag);

// The same operation under its second name.
void Verify_Output_Equilibrium_2(int32_t i, int32_t report_flag);

}  // namespace tarno
