// The report written when a load case has not converged within the iterations limit:
// the figures of the failed iteration, an estimate of the iterations it would need, and
// advice on the iterations limit and the convergence tolerance.
#pragma once

#include <cstdint>
#include <string>

#include "analysis/pile_iteration.h"

namespace tarno {

class TextFile;

// The sentence of runtime errors 9 and 10 that names where the run stopped: "The analysis
// stopped in load case c." or, in an LRFD run, "... in LRFD load combination c, " and the
// combination's name; wrapped at the width of the engine's texts, the lines joined by
// '\n'.
std::string Stopped_Case_Text(int32_t c);

// The report of load case (or LRFD combination) c. last_change: the last largest change
// of deflection (dYmax, never negative); change_of_change: the last Delta dYmax; changes:
// the dYmax of every iteration of the case, of which it gives the smallest. Reads the
// tolerance, the iterations limit, the unit system and the length label. After its first
// line it names the case (Stopped_Case_Text), then what the stiffness of the last
// iteration says where it is not positive definite (stiffness_note,
// Last_Iteration_Stiffness_Text; empty otherwise). Written to file: the block of runtime
// error 10, which goes to the message file and to the output report, as every error
// block does. It advises more iterations only where the estimate or the advised limit
// lies above the iterations limit. Where the change no longer falls
// (DeflectionChanges::No_Longer_Falls), the estimate, which follows the last change of
// the change, means nothing: the report says instead that the iteration cycles, that
// more iterations will not help, and what may (the tolerance, the number of increments).
void Write_Nonconvergence_Report(TextFile& file, int32_t c, double last_change, double change_of_change,
                                 const DeflectionChanges& changes, const std::string& stiffness_note = "");

}  // namespace tarno
