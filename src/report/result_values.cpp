#include "report/result_values.h"

#include <limits>

#include "core/fortran_format.h"
#include "core/report_primitives.h"
#include "core/run_files.h"
#include "core/text_file.h"

namespace tarno {

bool Magnitude_Of_Quotient(double numerator, double denominator, double& q) {
  q = 0;
  const double a = std::fabs(numerator);
  const double b = std::fabs(denominator);
  if (!std::isfinite(a) || !std::isfinite(b) || b == 0) return false;
  // a / b overflows exactly when a > b * max; b * max itself overflows only for b > 1,
  // and then the quotient cannot.
  if (b < 1 && a > b * std::numeric_limits<double>::max()) return false;
  q = a / b;
  return true;
}

void Write_Real_Value_Or_Text(double value, bool has_value, std::string_view text, int n) {
  if (has_value) {
    Write_Real_Value(value, n);
    return;
  }
  Write(report(), Advance::No).x(1).a(field::A(text, n - 1));
}

}  // namespace tarno
