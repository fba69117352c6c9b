// The stop of a solution whose pile response is not finite.
#pragma once

#include <cstdint>
#include <string_view>

namespace tarno {

// Input error 93 for a pile response that is not finite: the loading of the step being
// solved (its pile-head condition and axial thrust, printed from the solution step), or
// the soil and pile properties with it, gives `what` a value that cannot be represented
// as a number. case_number is the load case, 0 when the caller does not know it (a step
// of an analysis driver, or the solution itself).
void Stop_Pile_Response_Not_Finite(int32_t case_number, std::string_view what);

}  // namespace tarno
