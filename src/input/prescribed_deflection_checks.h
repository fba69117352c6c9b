// The checks of the pile-head deflections that the input prescribes, at the END line of
// the input file.
#pragma once

namespace tarno {

// The analysis takes a pile-head deflection at or beyond MaxDeflectionLimit, in either
// direction, for a failure (fn_Beyond_Deflection_Limit): a deflection that the input
// prescribes there can give no result. In a full analysis, input error 93 for the first
// load case of type 4 or 5 (not in an LRFD run, whose cases are its combinations) whose
// head deflection lies there (that of type 5 given relative to the soil movement at the
// head, which is added), then for a pile-head stiffness study whose head deflection lies
// there at one of its steps: method 2 with no soil moving at the head when its maximum
// deflection, that of its largest step, does; else the first step, in the study's order,
// whose deflection with the soil movement at the head added does (the deflection steps of
// method 2 and the rotation steps of methods 1 and 2, which hold the deflection at 0, all
// of load type 5). Each names the case, the study or the step, the deflection, the soil
// movement and the limit in the units of the input. The soil movement at the head is the
// one that the nodes take (fn_Soil_Movement_at_Depth, read with the profile's depths in
// the units of the analysis). Called once the sizes of the values and the tables in depth
// have been judged. False when the run has stopped.
bool Check_Prescribed_Deflections();

}  // namespace tarno
