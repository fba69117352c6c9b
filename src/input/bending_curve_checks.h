// The checks of the input bending curves of sections of type 13 at the END line of the
// input file.
#pragma once

namespace tarno {

// The bending stiffness of a section of input bending curves is interpolated along each
// curve between its points and between the curves by their axial thrusts, which the
// interpolation takes as rising from curve to curve. For every such section that this
// call's input describes, in order, input error 93 for: a section without a curve; a
// curve of fewer than two points; a curve whose axial thrust is not above that of the
// curve before it (naming both curves and their thrusts as given). Called once the sizes
// of the values have been judged. False when the run has stopped.
bool Check_Bending_Curve_Tables();

}  // namespace tarno
