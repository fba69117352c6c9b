// The working set of the section under analysis: cleared, then filled from the section's
// PileSection record with its kind and shape codes and the section unit labels.
#pragma once

#include <cstdint>

namespace tarno {

struct PileSection;

// Clears the working set and the slice tables (the slices keep the core's first and
// last slice).
void Clear_Section_Working_Set();

// Kind and shape codes of a section type (0 when the type has none).
int32_t fn_Section_Kind(const PileSection& section);
int32_t fn_Section_Shape(const PileSection& section);

// The unit labels of the section analysis for units 1 (US customary) or 2 (SI); other
// codes leave the labels as they are.
void Set_Section_Unit_Labels(int32_t units);

// Clears the working set and fills it from the record of section i_Current_Section:
// constants, codes, units and labels, materials (US stresses and forces in ksi and kips),
// geometry and the working bars. Bars on a circle of types 1 to 3 are taken from the
// record as placed last, with the cage offset added. The record's capacities are set to
// 0. A value the section analysis cannot work with stops with an input error.
void Fill_Section_Working_Set();

}  // namespace tarno
