// The SECTIONS block: the pile's sections from the head downwards, with the pile length
// and the pile's property points.
#pragma once

namespace tarno {

void Read_Sections_Block();

// At the END line: refuses sections that this version cannot analyse (micropiles).
void Check_Sections_At_End();

}  // namespace tarno
