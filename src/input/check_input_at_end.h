// Checks made when the input file reaches END, before anything is derived from it.
#pragma once

namespace tarno {

// Stops with input error 92 when the options leave a choice open that the run cannot do
// without: no "Units" line has chosen the unit system, or no "ComputeEIOnly" line has
// chosen the analysis (the run then keeps each section's elastic bending stiffness)
// while a pile section is of a type other than elastic (11) or elastic-plastic (12),
// which has none.
void Check_Required_Choices();

}  // namespace tarno
