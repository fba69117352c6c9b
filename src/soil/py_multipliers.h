// p- and y-multipliers against depth: the p values of a curve are multiplied by the
// p-multiplier at its depth, its y values by the y-multiplier.
#pragma once

namespace tarno {

// The multiplier at depth x below the pile head: 1 when the modifiers are off, when the
// table has fewer than two rows or outside its depth range (beyond which a depth by a few
// units in the last place lies on its end, fn_On_Table_Ends); otherwise linear between
// rows, and at a depth that two rows share the second row's value.
double fn_Pmult_at_Depth_X(double x);
double fn_Ymult_at_Depth_X(double x);

}  // namespace tarno
