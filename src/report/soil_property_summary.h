// The summary table of input soil properties that ends the soil and rock layering
// chapter in a wide report, and the captions of the soil types.
#pragma once

#include <cstdint>
#include <string_view>

namespace tarno {

// The keyword of layer c's p-y criterion without trailing blanks; empty when the
// layer's criterion index lies outside the keyword table.
std::string_view Layer_Keyword(int32_t c);

// Line 1 and line 2 of the two-line caption of soil type index type (19 columns each),
// written on the report without ending the line.
void Write_Soil_Caption_Line1(int32_t type);
void Write_Soil_Caption_Line2(int32_t type);

// The one-line caption of soil type index type, centred in 34 columns, written on the
// report without ending the line.
void Write_Soil_Type_Caption(int32_t type);

// "Summary of Input Soil Properties": two rows per layer, and only the property columns
// that the layers of the profile use.
void Write_Soil_Property_Summary();

}  // namespace tarno
