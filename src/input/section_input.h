// What the SECTIONS block and its sub-readers share: the section being read and the
// scaling of section dimensions, which SI input gives in millimetres.
#pragma once

#include "input/input_file.h"
#include "model/analysis_options.h"
#include "model/pile_section.h"
#include "model/run_state.h"

namespace tarno {

inline PileSection& Current_Section() { return g_Sections(g_Pile.i_Current_Section); }

inline bool SI_Input() { return g_Options.IUNITS == g_Run.i_Units_SI; }

// A dimension, an area and a moment of inertia as stored: metres in SI runs.
inline double From_mm(double v) { return SI_Input() ? v / 1000.0 : v; }
inline double From_mm2(double v) { return SI_Input() ? v / 1000000.0 : v; }
inline double From_mm4(double v) { return SI_Input() ? v / 1000000000000.0 : v; }

// One data line of one real value, and one of a dimension (millimetres in SI input).
inline double Read_Real_Line() {
  double v = 0;
  DataRead() >> v;
  return v;
}
inline double Read_Dimension_Line() { return From_mm(Read_Real_Line()); }

}  // namespace tarno
