// The report written when a load case has not converged within the iterations limit:
// the figures of the failed iteration, an estimate of the iterations it would need, and
// advice on the iterations limit and the convergence tolerance.
#pragma once

namespace tarno {

// last_change: the last largest change of deflection (dYmax, never negative);
// change_of_change: the last Delta dYmax; smallest_change: the smallest dYmax of the case.
// Reads the tolerance, the iterations limit, the unit system and the length label. The
// report goes to the message file and to the output report, as every error block does.
void Write_Nonconvergence_Report(double last_change, double change_of_change, double smallest_change);

}  // namespace tarno
