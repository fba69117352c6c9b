// The summary chapter of all load cases: one row per case with its pile-head loading and
// responses, the plot records "Line 13", the largest pile-head deflection and rotation,
// and in LRFD runs the page of the LRFD performance tables.
#pragma once

namespace tarno {

// Reads the case summary of cases 1..i_Number_of_Load_Cases; keeps the largest pile-head
// deflection and rotation over the cases and leaves i_Head_BC_Type at the load type of
// the last case (1 in LRFD runs). No error is raised; warning 400 counts the LRFD
// failures.
void Write_Pile_Head_Response_Summary();

}  // namespace tarno
