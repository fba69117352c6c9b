/*
 * Formats p-y table numbers into fixed 12-character fields, choosing fixed or exponent notation by
 * magnitude, and writes the table's heading and rows to the report. Write_PY_Table_Heading prints
 * the unit line; each Write_PY_Table_Row call then writes one y and p pair using the report's
 * decimal mark.
 */
#include "soil/py_table.h"

#include <cmath>

#include "core/fortran_format.h"
#include "core/report_primitives.h"
#include "core/run_files.h"
#include "core/text_file.h"

namespace tarno {

// For example, 0.0005 falls in the 1e-5 to 0.001 band and prints with 8 decimals, while 123456
// prints with none. NaN fails every comparison and reaches the text fallback. Infinity takes the
// exponent branch.
std::string PY_Table_Field(double v, char decimal_mark) {
  const double a = std::fabs(v);
  // Magnitudes below 1e-12 print as a plain zero.
  if (a < 1e-12 || v == 0) return " " + field::F(0.0, 11, 5, decimal_mark);
  if (a > 99999999.99) return field::ES(v, 12, 5, decimal_mark);
  if (a > 99999.99999 && a <= 99999999.99) return " " + field::F(v, 11, 0, decimal_mark);
  if (a > 0.001 && a <= 99999.999999) return " " + field::F(v, 11, 5, decimal_mark);
  if (a >= 1e-5 && a <= 0.001) return " " + field::F(v, 11, 8, decimal_mark);
  if (a < 1e-5) return field::ES(v, 12, 5, decimal_mark);
  return "Not-a-Number";
}

// Code 1 gives US headings and 2 gives SI; any other value writes only the dashes.
void Write_PY_Table_Heading(int32_t unit_system) {
  if (unit_system == 1)
    Write(report()).nl().a("   y, inches         p, lbs/in   ");
  else if (unit_system == 2)
    Write(report()).nl().a("   y, meters          p, kN/m    ");
  Write_Text_Line("---------------   ---------------");
}

// Both fields use the decimal mark the report is set to.
void Write_PY_Table_Row(double y, double p) {
  const char mark = report().decimal_mark();
  Write_Blanks(2);
  report().Put(PY_Table_Field(y, mark));
  Write_Blanks(6);
  report().Put(PY_Table_Field(p, mark));
  End_Report_Line();
}

}  // namespace tarno
