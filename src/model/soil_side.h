// Tables that modify the soil springs: lateral soil movements, p- and y-multipliers, the
// depths of printed p-y curves, and the ground slope and pile batter.
#pragma once

#include <cstdint>

#include "model/case_results.h"
#include "model/table.h"

namespace tarno {

inline constexpr int32_t kMaxSoilMovePoints = 100;
inline constexpr int32_t kMaxPYModRows = 80;
inline constexpr int32_t kMaxPYOutputDepths = 100;
inline constexpr int32_t kMaxPYOutputYValues = 50;

// Lateral soil movement against depth below the pile head: profile 0 acts on every load
// case ("UseSoilMovement ONE"), profile c on load case c ("ALL"). Point i of profile p is
// (i, p). SI movements are stored in metres (the reader converts them from millimetres).
// Only the points of a profile's count are ever other than 0, so that clearing and the
// unit conversions visit those alone.
struct SoilMovementProfile {
  Table<int32_t, 0, kMaxLoadCases> i_SoilMove_NumPoints{};  // 2 to 100 once read
  Table2<double, 1, kMaxSoilMovePoints, 0, kMaxLoadCases> rd_SoilMove_Depth{};
  Table2<double, 1, kMaxSoilMovePoints, 0, kMaxLoadCases> rd_SoilMove_Value{};

  // The points of profile p that its count holds.
  int32_t Points(long p) const {
    const int32_t n = i_SoilMove_NumPoints(p);
    return n < 0 ? 0 : n > kMaxSoilMovePoints ? kMaxSoilMovePoints : n;
  }
  // op on the depth and on the movement of every point held.
  template <class Op>
  void Each_Point(Op op) {
    for (long p = 0; p <= kMaxLoadCases; ++p)
      for (long i = 1; i <= Points(p); ++i) op(rd_SoilMove_Depth(i, p), rd_SoilMove_Value(i, p));
  }
  void Clear() {
    for (long p = 0; p <= kMaxLoadCases; ++p) {
      rd_SoilMove_Depth.fill_column(p, Points(p), 0);
      rd_SoilMove_Value.fill_column(p, Points(p), 0);
    }
    i_SoilMove_NumPoints.fill(0);
  }
};

// p- and y-multipliers against depth below the pile head, in depth order. The number of
// rows is AnalysisOptions::i_Num_PYMod_Rows, which the OPTIONS block presets.
struct PYModifierTable {
  Table1<double, kMaxPYModRows> rd_PYMod_Depth{};
  Table1<double, kMaxPYModRows> rd_PYMod_pMult{};
  Table1<double, kMaxPYModRows> rd_PYMod_yMult{};

  void Clear() {
    rd_PYMod_Depth.fill(0);
    rd_PYMod_pMult.fill(0);
    rd_PYMod_yMult.fill(0);
  }
};

// A depth below the pile head at which the p-y curve is printed. The input gives no
// y-values: with none the p-y models print their default points.
struct PYOutputDepth {
  double rd_PYOut_Depth = 0;
  Table1<double, kMaxPYOutputYValues> rd_PYOut_y{};
  int32_t i_PYOut_Num_y = 0;
  int32_t i_PYOut_Spare = 0;
};

struct PYOutputDepthTable {
  int32_t i_Num_PY_Output_Depths = 0;
  Table1<PYOutputDepth, kMaxPYOutputDepths> PYOutputDepths{};  // ascending, no two within 1e-6
  // The depths as the input typed them, in its order and before close ones were merged:
  // the checks of the input judge these.
  int32_t i_Num_Typed_Depths = 0;
  Table1<double, kMaxPYOutputDepths> rd_Typed_Depth{};

  void Clear() {
    i_Num_PY_Output_Depths = 0;
    i_Num_Typed_Depths = 0;
    rd_Typed_Depth.fill(0);
    for (long k = 1; k <= kMaxPYOutputDepths; ++k) {
      PYOutputDepth& d = PYOutputDepths(k);
      d.rd_PYOut_Depth = 0;
      d.rd_PYOut_y.fill(0);
      d.i_PYOut_Num_y = 0;
      d.i_PYOut_Spare = 0;
    }
  }
};

inline constinit SoilMovementProfile g_SoilMovements;
inline constinit PYModifierTable g_PYModifiers;
inline constinit PYOutputDepthTable g_PYOutputDepths;

// Ground slope and pile batter in radians (entered in degrees); the effective slope is
// the slope less the batter, formed once in degrees from the two as the input gives them
// and held in radians for the models.
inline constinit double rd_Ground_Slope = 0;
inline constinit double rd_Pile_Batter = 0;
inline constinit double rd_Effective_Slope = 0;
// The two angles and the effective slope in degrees, which the checks of the input
// compare with their limits: 46 less 1 degree is 45 degrees exactly, where the radians
// of 46 less those of 1 fall below the radians of 45 by rounding.
inline constinit double rd_Ground_Slope_Degrees = 0;
inline constinit double rd_Pile_Batter_Degrees = 0;
inline constinit double rd_Effective_Slope_Degrees = 0;

}  // namespace tarno
