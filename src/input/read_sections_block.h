// The SECTIONS block: the pile's sections from the head downwards, with the pile length
// and the pile's property points.
#pragma once

#include "input/input_errors.h"

namespace tarno {

void Read_Sections_Block();

// What distinguishes the SECTIONS block of the current format from that of its earlier
// generations; every other line is read alike.
struct SectionsGrammar {
  // One shear-capacity line after the length (two for elastic-plastic sections, none for
  // elastic ones).
  bool shear_capacity_lines;
  // Whether an input bending curve's third column (the curvature of a moment-EI point,
  // the EI of a moment-curvature point) is derived as the points are read.
  bool derive_curve_column;
  // How a section number out of order is reported.
  LineErrorStyle errors;
  // The reader of a concrete section's concrete lines.
  void (*read_concrete)();
};

void Read_Sections(const SectionsGrammar& grammar);

// The grammar of the current format, which Read_Sections_Block reads.
const SectionsGrammar& Current_Sections_Grammar();

// At the END line: refuses sections that this version cannot analyse (micropiles).
void Check_Sections_At_End();

}  // namespace tarno
