// The checks of the pile-head deflections that the input prescribes, at the END line of
// the input file.
#pragma once

namespace tarno {

// The analysis takes a pile-head deflection at or beyond MaxDeflectionLimit, in either
// direction, for a failure: a deflection that the input prescribes there can give no
// result. In a full analysis, input error 93 for the first load case of type 4 or 5 (not
// in an LRFD run, whose cases are its combinations) whose head deflection lies there (that
// of type 5 given relative to the soil movement at the head, which is added), then for
// a pile-head stiffness study of method 2 whose maximum deflection, that of its largest
// step, lies there; each names the case or the study, the deflection and the limit in
// the units of the input. Called once the sizes of the values have been judged. False
// when the run has stopped.
bool Check_Prescribed_Deflections();

}  // namespace tarno
