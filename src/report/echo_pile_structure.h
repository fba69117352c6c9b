// The chapter "Pile Structural Properties and Geometry" of the input echo.
#pragma once

namespace tarno {

// Lists the pile's sections and its diameters against depth. For sections with input
// bending curves it completes each curve point's third value (the curvature of a
// moment-EI point, the EI of a moment-curvature point), which the section analysis reads.
// A pile diameter of 0 or less is input error 27, found after the whole chapter.
void Echo_Pile_Structure();

}  // namespace tarno
