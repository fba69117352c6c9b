// p- and y-multipliers: one lookup rule for the two columns of the modifier table. All
// depth comparisons are exact, so two rows at one depth make a step.

#include "soil/py_multipliers.h"

#include <algorithm>
#include <cstdint>

#include "model/analysis_options.h"
#include "model/soil_side.h"
#include "soil/soil_properties.h"

namespace tarno {
namespace {

using Column = Table1<double, kMaxPYModRows>;

double Multiplier_at_Depth(const Column& m, double x) {
  const PYModifierTable& t = g_PYModifiers;
  const Column& d = t.rd_PYMod_Depth;
  const int32_t rows = std::min(g_Options.i_Num_PYMod_Rows, kMaxPYModRows);
  if (!g_Options.b_UsePYModifiers || rows < 2 || x < d(1) || x > d(rows)) return 1.0;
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
