// Unit normalisation of the input values and the unit labels of the report.
//
// US customary input gives depths and lengths in feet, strengths in psf and unit weights
// in pcf; the computations work in inches, psi and pci. After the input echo the run
// converts those values once, in place. SI input is converted by the readers (millimetres
// to metres) and needs nothing here.
#pragma once

#include <cstdint>

#include "model/unit_labels.h"

namespace tarno {

// True once the input values are in internal units. The run sets it before the
// conversion (false for US customary input, true for SI input); the conversion sets it.
inline constinit bool b_Units_Converted = false;

// The factors of the US customary conversion.
inline constexpr double kInchesPerFoot = 12.0;
inline constexpr double kSquareInchesPerSquareFoot = 144.0;
inline constexpr double kCubicInchesPerCubicFoot = 1728.0;

// The unit labels of unit system 1 (US customary), 2 (SI) or 3 (generic), with the slash
// and dash characters (the section analysis's labels blank); of another unit system, the
// two characters alone.
UnitLabels Unit_Labels_Of(int32_t unit_system);

// Sets the unit labels for unit system 1 (US customary), 2 (SI) or 3 (generic), and the
// slash and dash characters. Another unit system sets only the two characters.
void Set_Unit_Labels(int32_t unit_system);

// Feet to inches, psf to psi and pcf to pci, when not converted yet.
void Convert_Input_Units_USCS();
// The SI counterpart: nothing is left to convert but the property-point count.
void Convert_Input_Units_SI();

// Clears every input table that the US customary conversion scales, so that a value kept
// from an earlier call in the same process is never converted twice, and marks the input
// not converted. Called at the start of every call.
void Clear_Unit_Converted_Tables();

}  // namespace tarno
