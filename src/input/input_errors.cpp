#include "input/input_errors.h"

#include <string>

#include "engine/errors.h"
#include "engine/fortran_format.h"
#include "engine/text_file.h"
#include "input/input_file.h"

namespace tarno {

void Stop_With_Lines(std::initializer_list<TextFile*> files, std::initializer_list<std::string_view> lines, int n) {
  for (TextFile* file : files) {
    Write w(*file);
    bool first = true;
    for (std::string_view line : lines) {
      if (!first) w.nl();
      w.a(line);
      first = false;
    }
  }
  Stop_On_Error(Input_Error_Code(n), 100 + n);
}

void Stop_On_Count_Error(std::string_view item, int32_t value, int32_t lo, int32_t hi) {
  Input_Error(92,
              "Input data of the " + Input_Block() + " block:\nthe " + std::string(item) + " is " +
                  field::I(value, 0) + ",\noutside the allowed range of " + field::I(lo, 0) + " to " +
                  field::I(hi, 0) + ".",
              "Correct the input data: give a value from " + field::I(lo, 0) + " to " + field::I(hi, 0) + ".");
}

bool Count_In_Range(std::string_view item, int32_t value, int32_t lo, int32_t hi) {
  if (value >= lo && value <= hi) return true;
  Stop_On_Count_Error(item, value, lo, hi);
  return false;
}

}  // namespace tarno
