// The moment-curvature curves of the section under analysis: for every axial thrust of
// its list the curvature is raised step by step, the neutral axis that balances the
// thrust is found and the section moment integrated, until a strain, moment or count
// limit ends the curve, or the bent section can no longer carry the thrust; each curve
// gives a nominal moment capacity. The curves go into the run's moment-curvature table
// for the pile analysis.
#pragma once

#include <cstdint>

namespace tarno {

// Computes the curves of section i_Current_Section, whose working set, capacities and
// thrust list are in place (mode 1: one loading direction). Failures stop the run through
// the error number: thrusts beyond the axial capacities (runtime errors 24 to 27), a
// neutral axis not found (16), the section set-up's errors, unusable steel-pipe values
// (input error 93) and, in a full analysis, after the section's report and files, a curve
// whose first moment is not positive (input error 93).
void Compute_Moment_Curvature(int32_t mode);

// Records for the current step the largest concrete stress and the steel stresses of the
// largest magnitude of the section's materials, and the smallest bar strain.
void Record_Max_Slice_Stress();

// The first curvature step of a section of depth or diameter d (inches in US customary
// runs, metres in SI runs): 1.25e-6 rad/in for every started 24 in, rounded.
double fn_Initial_Curvature_Step(double d, bool us);

}  // namespace tarno
