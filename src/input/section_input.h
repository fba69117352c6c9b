// What the SECTIONS block and its sub-readers share: the section being read and the
// scaling of section dimensions, which SI input gives in millimetres.
#pragma once

#include "input/input_file.h"
#include "input/value_check_support.h"
#include "model/analysis_options.h"
#include "model/pile_section.h"
#include "model/run_state.h"

namespace tarno {

inline PileSection& Current_Section() { return g_Sections(g_Pile.i_Current_Section); }

inline bool SI_Input() { return g_Options.IUNITS == g_Run.i_Units_SI; }

// A dimension, an area or a moment of inertia into its field as stored (metres in SI
// runs) from the value as typed (Store_Converted: a value that the conversion loses is
// kept as typed for the checks of the input).
inline void Store_Scaled(double& field, double typed, double divisor) {
  Store_Converted(field, typed, SI_Input() ? divisor : 1.0);
}
inline void Store_mm(double& field, double typed) { Store_Scaled(field, typed, 1000.0); }
inline void Store_mm2(double& field, double typed) { Store_Scaled(field, typed, 1000000.0); }
inline void Store_mm4(double& field, double typed) { Store_Scaled(field, typed, 1000000000000.0); }

// One data line of one real value, and one of a dimension (millimetres in SI input) into
// its field.
inline double Read_Real_Line() {
  double v = 0;
  DataRead() >> v;
  return v;
}
inline void Read_Dimension_Line(double& field) { Store_mm(field, Read_Real_Line()); }

}  // namespace tarno
