// The values of the layer lines that a p-y criterion judges at its nodes alone, judged as
// typed at both ends of each layer at the END line of the input file.
#pragma once

namespace tarno {

// Each end of each layer of this input, top before bottom and layer after layer, judged
// by the conditions that its criterion judges its nodes by, with the criterion's own
// error, in the criterion's order: the clays' and cemented c-phi soil's zero cohesion at
// the bottom (input errors 12, 71, 14, 13 and 48; the top of a layer, its first node,
// may have none), the sands' and cemented c-phi soil's zero friction angle (input errors
// 8, 1 and 10) and an effective slope not flatter than the friction angle (input errors
// 9 and 2; cemented c-phi soil's runtime error 23, and input error 11 where it has no
// cohesion there), and massive rock's Poisson's ratio outside 0 to 0.5 (input errors 85
// and 86) and an Ei and an Em both of 0 (input error 82). (An RQD outside 0 to 100 % and
// an Em below 0 are the table of values' input error 93, before.) The nodes interpolate
// between the two ends, so that no node need fall on the end that holds the value. A run
// of the bending properties alone forms no curve and is not judged. False when the run
// has stopped.
bool Check_Layer_End_Values();

}  // namespace tarno
