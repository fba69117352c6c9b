// The last chapters of the input echo: the pile-head loads of a conventional run, the
// shear resistance curve at the pile tip and the depths of printed p-y curves.
#pragma once

namespace tarno {

void Echo_Pile_Head_Loading();
// Input error 50 when the curve does not start at zero displacement or its
// displacements do not increase.
void Echo_Tip_Shear_Curve();
// Keeps the depths between the ground surface and the pile tip, in their order, and
// decides whether p-y curves are printed; a depth below the tip is input error 30, one
// above the ground surface or the pile head input error 29.
void Echo_PY_Output_Depths();

}  // namespace tarno
