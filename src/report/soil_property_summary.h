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

// Whether layer c, a sand, API sand or cemented c-phi layer, gives k = 0 at its top and
// another k at its bottom: its criterion then takes the default k over the whole layer,
// and the bottom k typed is not used.
bool Bottom_Subgrade_k_Unused(int32_t c);

// The two lines that say so for layer c, the first after `first`, the second after
// `indent`:
//   "The top k of layer c is 0: the default k stands over the whole layer,"
//   "and the k typed for its bottom, 2000. pci, is not used."
void Write_Unused_Bottom_k_Lines(int32_t c, std::string_view first, std::string_view indent);

// "Summary of Input Soil Properties": two rows per layer, and only the property columns
// that the layers of the profile use. An eps50 or k of 0 shows "default" where every
// node takes its own default: at both ends of a layer that gives 0 at both, and of a
// sand or cemented c-phi layer whose top k is 0, with the lines of
// Write_Unused_Bottom_k_Lines below the table when it gives a bottom k. An end that took
// the default of its own values beside a typed end shows that value, and a line below
// the table says it is the default. A Piedmont layer shows the test of its top line in
// both rows, as the analysis takes it.
void Write_Soil_Property_Summary();

}  // namespace tarno
