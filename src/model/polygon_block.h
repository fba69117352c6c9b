// Point lists of the section geometry: outlines, void centres, bars and inserts.
//
// A polygon block holds the X coordinates of up to 300 points followed by their Y
// coordinates; its point count is kept beside it. The points of an outline run around it
// (the closing edge goes from the last point back to the first); areas come out positive
// for points listed counterclockwise with y upwards.
#pragma once

#include <cstdint>

#include "model/table.h"

namespace tarno {

inline constexpr int32_t kMaxPolygonPoints = 300;

using PolygonCoords = Table1<double, kMaxPolygonPoints>;

class PolygonBlock {
 public:
  double& X(long k) { return x_(k); }
  double X(long k) const { return x_(k); }
  double& Y(long k) { return y_(k); }
  double Y(long k) const { return y_(k); }
  PolygonCoords& xs() { return x_; }
  const PolygonCoords& xs() const { return x_; }
  PolygonCoords& ys() { return y_; }
  const PolygonCoords& ys() const { return y_; }
  void fill(double v) {
    x_.fill(v);
    y_.fill(v);
  }

 private:
  PolygonCoords x_{};
  PolygonCoords y_{};
};

static_assert(sizeof(PolygonBlock) == 2 * kMaxPolygonPoints * sizeof(double),
              "a polygon block is 600 values, X first");

// Scratch of the clipping of a polygon against a horizontal line.
struct PolygonClipScratch {
  Table1<int32_t, kMaxPolygonPoints> i_Point_Below_Line{};  // 1 when the point lies at or below
  PolygonBlock rd_Clipped{};
  int32_t i_Clipped_Points = 0;  // may exceed the block's 300 points: then nothing more is stored
};

inline constinit PolygonClipScratch g_PolygonClip;

}  // namespace tarno
