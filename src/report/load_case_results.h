// The results chapter of one converged load case (or stiffness-matrix step).
#pragma once

#include <cstdint>

namespace tarno {

// Walks the nodes 1..N of the solved case c once: computes each node's response,
// raises the case and section maxima, forms the soil reaction, runs the equilibrium
// check, keeps the node profiles, writes the node table and the plot records "Line 9"
// (case 1) and "Line 10"; then writes the notes, the equilibrium verdict and the output
// summary, and keeps the case's row of g_CaseSummary. In a stiffness-matrix run
// (b_Kmatrix_Run) it keeps only the step's pile-head values and writes no plot record;
// the last step (c equal to the number of load cases) writes the stiffness chapter. Each
// report part is written only under its options (summary only, full analysis, narrow
// report). Node profiles and section maxima are kept for ordinary load cases only. A case
// number outside the case summary's rows is an internal error (runtime error 8).
void Write_Load_Case_Results(int32_t c, int32_t iterations);

// For node i of case c, right after Compute_Node_Response(i): raises the case maxima
// and (ordinary load cases) the section maxima with the node's moment and shear, and
// stores the node's soil reaction in rd_Node_Soil_Reaction.
void Update_Node_Maxima_And_Soil_Reaction(int32_t i, int32_t c);

}  // namespace tarno
