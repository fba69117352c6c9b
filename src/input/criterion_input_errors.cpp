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

}  // namespace tarno
