// The two-column table of points (deflection y, soil resistance p) that ends every
// printed p-y curve in the report.
#pragma once

#include <cstdint>
#include <string>

namespace tarno {

// An empty line and the column heading of unit system 1 (US customary) or 2 (SI), then
// the rule line; any other unit system writes the rule line alone.
void Write_PY_Table_Heading(int32_t unit_system);

// Two blanks, the y field, six blanks, the p field, the end of the line.
void Write_PY_Table_Row(double y, double p);

// The 12-column field of one value of a table row: its own format by magnitude (zero,
// fixed point with 0, 5 or 8 decimals, or the exponent form), "Not-a-Number" for a NaN.
std::string PY_Table_Field(double v, char decimal_mark);

}  // namespace tarno
