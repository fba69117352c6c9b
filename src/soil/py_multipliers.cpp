// p- and y-multipliers: one lookup rule for the two columns of the modifier table. The
// depth comparisons are exact, so two rows at one depth make a step; a depth beyond the
// first or the last row by a few units in the last place lies on it.

#include "soil/py_multipliers.h"

#include <algorithm>
#include <cstdint>

#include "core/last_place.h"
#include "model/analysis_options.h"
#include "model/soil_side.h"
#include "soil/soil_properties.h"

namespace tarno {
namespace {

using Column = Table1<double, kMaxPYModRows>;

double Multiplier_at_Depth(const Column& m, double depth) {
  const PYModifierTable& t = g_PYModifiers;
  const Column& d = t.rd_PYMod_Depth;
  const int32_t rows = std::min(g_Options.i_Num_PYMod_Rows, kMaxPYModRows);
  if (!g_Options.b_UsePYModifiers || rows < 2) return 1.0;
  const double x = fn_On_Table_Ends(depth, d(1), d(rows));
  if (x < d(1) || x > d(rows)) return 1.0;
  int32_t i = 2;
  while (i < rows && x > d(i)) ++i;
  if (x == d(rows)) return m(i);
  if (x != d(i)) return fn_Value_Between(d(i - 1), d(i), m(i - 1), m(i), x);
  return d(i + 1) == d(i) ? m(i + 1) : m(i);
}

}  // namespace

double fn_Pmult_at_Depth_X(double x) { return Multiplier_at_Depth(g_PYModifiers.rd_PYMod_pMult, x); }

double fn_Ymult_at_Depth_X(double x) { return Multiplier_at_Depth(g_PYModifiers.rd_PYMod_yMult, x); }

}  // namespace tarno
