// The concrete, rebar and strand lines of the concrete sections, read into the section
// i_Current_Section.
#pragma once

#include <cstdint>

#include "input/input_errors.h"

namespace tarno {

// f'c, the aggregate size, the tensile-strength option and the stress-strain option.
void Read_Concrete_Properties();
// The same lines, with the given way of reporting an option line or a curve point that
// cannot be used.
void Read_Concrete_Lines(LineErrorStyle errors);
// "No rebar", or the continuation line and a bar circle or a list of bars.
void Read_Rebar_Arrangement();
// Autopositioned or manually positioned strands.
void Read_Prestressing_Strands();

// Strand i of the given steel type (0 to 5) and size code: the steel's fpu and modulus,
// and the strand's diameter and area (metres and square metres in SI runs). A type code
// outside 0..5 sets nothing; a size code outside the type's sizes sets neither the
// diameter nor the area (nor, for type 5, fpu).
void Set_Strand_Properties(int32_t i, int32_t type, int32_t size);

// True when the steel type is 0..5 and the size code is one of the type's sizes.
bool Is_Strand_Size(int32_t type, int32_t size);

}  // namespace tarno
