// Control data of the pile-head stiffness matrix, push-over and buckling analyses.
#pragma once

#include <cmath>
#include <cstdint>

#include "model/table.h"

namespace tarno {

// Points of a stiffness, push-over or buckling series.
inline constexpr int32_t kMaxControlPoints = 101;

// Entry k of a logarithmic series of n values from first (k = 1) to last (k = n):
// first + (last - first) log10(k) / log10(n). With n = 1 the single value is first.
inline double Logarithmic_Series_Value(double first, double last, int32_t k, int32_t n) {
  if (k <= 1 || n <= 1) return first;
  return first + (last - first) * std::log10(static_cast<double>(k)) / std::log10(static_cast<double>(n));
}

struct StiffnessControl {
  int32_t i_Kmatrix_Method = 0;  // 0 loads of load case 1, 1 its computed displacements, 2 the maxima below
  int32_t i_Kmatrix_Num_Points = 0;
  int32_t i_Kmatrix_Distribution = 0;  // 0 logarithmic, 1 arithmetic
  double rd_Kmatrix_Max_Deflection = 0;
  double rd_Kmatrix_Max_Rotation = 0;  // radians

  // Load level k of the n points rising to the maximum x, level k - 1 being previous:
  // x / n at k = 1, then the logarithmic series from there to x (distribution 0) or the
  // previous level plus x / n (1). The study's steps and the check of the deflections
  // that they prescribe read these one values.
  double Load_Level(double x, int32_t k, double previous) const {
    const int32_t n = i_Kmatrix_Num_Points;
    const double first = x / n;
    if (k == 1) return first;
    if (i_Kmatrix_Distribution == 0) return Logarithmic_Series_Value(first, x, k, n);
    return previous + x / n;
  }

  void Clear() {
    i_Kmatrix_Method = 0;
    i_Kmatrix_Num_Points = 0;
    i_Kmatrix_Distribution = 0;
    rd_Kmatrix_Max_Deflection = 0;
    rd_Kmatrix_Max_Rotation = 0;
  }
};

struct PushoverControl {
  int32_t i_PO_Fixity = 0;        // 0 free head, 1 fixed head, 2 both
  int32_t i_PO_Distribution = 0;  // 0 logarithmic, 1 arithmetic, 2 user-defined
  int32_t i_PO_Num_Points = 0;
  double rd_PO_Max_Deflection = 0;  // distributions 0 and 1
  double rd_PO_Min_Deflection = 0;
  Table1<double, kMaxControlPoints> rd_PO_User_Deflection{};  // distribution 2
  double rd_PO_Axial_Thrust = 0;

  void Clear() {
    i_PO_Fixity = 0;
    i_PO_Distribution = 0;
    i_PO_Num_Points = 0;
    rd_PO_Max_Deflection = 0;
    rd_PO_Min_Deflection = 0;
    rd_PO_User_Deflection.fill(0);
    rd_PO_Axial_Thrust = 0;
  }
};

struct BucklingControl {
  int32_t i_Buckling_Fixity = 0;  // 0 shear and moment, 1 shear and slope, 2 shear and rotational stiffness
  int32_t i_Buckling_Num_Loads = 0;
  double rd_Buckling_Head_Shear_Input = 0;
  double rd_Buckling_Head_Moment_Input = 0;
  double rd_Buckling_Head_Slope_Input = 0;  // radians
  double rd_Buckling_Head_Rot_Stiffness_Input = 0;
  double rd_Buckling_Max_Compression = 0;

  void Clear() {
    i_Buckling_Fixity = 0;
    i_Buckling_Num_Loads = 0;
    rd_Buckling_Head_Shear_Input = 0;
    rd_Buckling_Head_Moment_Input = 0;
    rd_Buckling_Head_Slope_Input = 0;
    rd_Buckling_Head_Rot_Stiffness_Input = 0;
    rd_Buckling_Max_Compression = 0;
  }
};

// The axial thrust of buckling trial t of n: zero at the first, the maximum compression
// load itself at the last, ((t - 1) max_compression) / (n - 1) formed in this order
// between them. The last is not formed, since the product and quotient may round it below
// the maximum: a maximum lowered to the axial capacity of pile section 1 then always
// leaves the last trial at that capacity, outside the section's axial range.
inline double Buckling_Trial_Thrust(int32_t t, int32_t n, double max_compression) {
  return t == n ? max_compression : ((t - 1) * max_compression) / (n - 1);
}

inline constinit StiffnessControl g_StiffnessControl;
inline constinit PushoverControl g_PushoverControl;
inline constinit BucklingControl g_BucklingControl;

}  // namespace tarno
