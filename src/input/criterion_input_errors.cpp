/*
 * Writes the input-error blocks of the p-y criteria through Stop_On_Error, each to the messages
 * file and the report, which stops the run. The massive-rock errors pass Stored_Error_Stop a
 * number 100 above the one they print, while the API sand error uses Input_Error_Stop with its
 * printed number. Stop_On_Poissons_Ratio_Out_Of_Range picks error 85 or 86 and hands the text to
 * Stop_On_Massive_Rock_Value.
 */
#include "input/criterion_input_errors.h"

#include "core/error_record.h"
#include "core/errors.h"
#include "core/run_files.h"
#include "core/text_file.h"

namespace tarno {

void Stop_On_API_Sand_Zero_Friction_Angle(int32_t c) {
  Stop_On_Error(Input_Error_Stop(1), {&messages(), &report()}, [c](TextFile& file) {
    Write(file)
        .a("**** Input Data Error No. 1 ****")
        .nl(2)
        .a("An error was detected in the input data when computing a p-y.")
        .nl()
        .a("curve using the API sand criteria for layer ")
        .i(c)
        .a(".")
        .nl(2)
        .a("Problem:  A zero was input for the friction angle for sand.")
        .nl(2)
        .a("Solution:  Check the friction angle values and revise the ")
        .nl()
        .a("data to correct this problem.")
        .nl();
  });
}

void Stop_On_Massive_Rock_Moduli_Zero() {
  // The stored number is 182 for the printed error 82, the same 100 offset that
  // Stop_On_Massive_Rock_Value applies.
  Stop_On_Error(Stored_Error_Stop(182), {&report(), &messages()}, [](TextFile& f) {
    Write(f)
        .a("**** Input Data Error No. 82 ****")
        .nl(2)
        .a(&f == &report() ? "Problem:  The input values for Intact Rock Modulus and Rock Mass Modulus "
                           : "Problem:  The input values for Intact Rock Modulus, and Rock Mass Modulus ")
        .nl()
        .a("          for massive rock properties are both equal to zero.")
        .nl(2)
        .a("Solution: Correct the input data so that the input data for either Option ")
        .nl()
        .a("          1 or 2 input is valid.");
  });
}

void Stop_On_Massive_Rock_Value(int32_t n, std::string_view problem, int32_t c, std::string_view value_label,
                                double value) {
  // The lambda captures by reference, so the string views and the value must live until
  // Stop_On_Error has written both files.
  Stop_On_Error(Stored_Error_Stop(100 + n), {&report(), &messages()}, [&](TextFile& f) {
    Write w(f);
    w.nl(2).a("***** Input Error No. ").i(n).a(" *****").nl(2);
    w.a(problem).i(c).a(".").nl(2);
    w.a(value_label).es(value, 10, 3).nl();
    w.a("Please revise the input data for this layer.").nl();
  });
}

void Stop_On_Poissons_Ratio_Out_Of_Range(int32_t c, double nu) {
  // Any nu above 0 goes to error 86, and so does NaN because NaN <= 0 is false. Callers therefore
  // call this only once nu is known to lie outside 0 to 0.5.
  if (nu <= 0)
    Stop_On_Massive_Rock_Value(85, "The interpolated value for Poisson's ratio is less than or equal to zero for layer ",
                               c, "Interpolated value of Poisson's ratio = ", nu);
  else
    Stop_On_Massive_Rock_Value(86,
                               "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer ",
                               c, "Interpolated value of Poisson's ratio = ", nu);
}

}  // namespace tarno
