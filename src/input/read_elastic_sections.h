// The lines of elastic (type 11) and elastic-plastic (type 12) sections, read into the
// section i_Current_Section, with the section's property points.
#pragma once

namespace tarno {

void Read_Elastic_Section();
void Read_Elastic_Plastic_Section();

}  // namespace tarno
