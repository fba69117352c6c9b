// The check at END of the steps of the pile-head stiffness and push-over studies: a
// study whose steps all move the pile head by nothing measures nothing.
#pragma once

namespace tarno {

// At the END line, for a full analysis that asks for the study and whose block gives it
// points (a missing block or a count of 0 is the switch checks' error), input error 93,
// naming the study and its values, where every step that drives the pile head is 0:
// - a pile-head stiffness study of method 2 whose maximum pile-head deflection and
//   maximum pile-head rotation are both 0 (each step is a fraction of its maximum). A
//   study with one maximum other than 0 runs: the terms of the other half of the matrix
//   have no value ("Undefined" in the report). Method 0 replaces a load too small to
//   load the pile by a small one, and method 1 takes its maxima from the head movements
//   that load case 1 reaches, which its analysis judges.
// - a push-over whose pile-head deflections are all 0: a minimum of 0 with a maximum of
//   0, or with one point alone (which takes the minimum), in the logarithmic and
//   arithmetic series; every deflection given in the user-defined list. A push-over
//   with one deflection other than 0 runs.
// Codes outside their ranges are left to the errors of the readers and the studies.
bool Check_Study_Steps();

}  // namespace tarno
