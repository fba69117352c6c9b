// Pile-head load cases, distributed lateral loads and the list of distinct axial thrusts.
#pragma once

#include <algorithm>
#include <cstdint>

#include "model/case_results.h"
#include "model/table.h"

namespace tarno {

// The input gives at most kMaxLoadCases cases; the analysis drivers reuse the rows as
// their lists of steps (the stiffness matrix takes two steps per point).
inline constexpr int32_t kLoadCaseRows = 204;
inline constexpr int32_t kMaxDistLoadPoints = 50;
inline constexpr int32_t kMaxUniqueThrusts = 100;

// Pile-head conditions of a load case.
enum LoadType : int32_t {
  kShearAndMoment = 1,
  kShearAndSlope = 2,
  kShearAndRotationalStiffness = 3,
  kDeflectionAndMoment = 4,
  kDeflectionAndSlope = 5,
};

// Row c of the parallel tables is load case c.
struct LoadCase {
  int32_t i_Number_of_Load_Cases = 0;
  Table1<int32_t, kLoadCaseRows> i_Load_Type{};
  Table1<double, kLoadCaseRows> rd_Load_Condition_1{};  // shear V (types 1 to 3) or deflection y (4, 5)
  Table1<double, kLoadCaseRows> rd_Load_Condition_2{};  // moment M (1, 4), slope S (2, 5) or stiffness R (3)
  Table1<double, kLoadCaseRows> rd_Axial_Thrust_Force{};
  Table1<bool, kMaxLoadCases> b_Compute_Top_y_vs_Length{};

  void Clear() {
    i_Number_of_Load_Cases = 0;
    i_Load_Type.fill(0);
    rd_Load_Condition_1.fill(0);
    rd_Load_Condition_2.fill(0);
    rd_Axial_Thrust_Force.fill(0);
    b_Compute_Top_y_vs_Length.fill(false);
  }
};

// Piecewise-linear lateral load along the pile: profile 0 acts on every load case
// ("UseDistributedLoading ONE"), profile c on load case c ("ALL"). Point i of profile k
// is (i, k). Depths are below the pile head, in inches in US customary runs (the reader
// converts them from feet).
struct DistributedLoadProfile {
  Table<int32_t, 0, kMaxLoadCases> i_DistLoad_Num_Points{};
  Table2<double, 1, kMaxDistLoadPoints, 0, kMaxLoadCases> rd_DistLoad_Depth{};
  Table2<double, 1, kMaxDistLoadPoints, 0, kMaxLoadCases> rd_DistLoad_Value{};  // load per unit length

  void Clear() {
    i_DistLoad_Num_Points.fill(0);
    rd_DistLoad_Depth.fill(0);
    rd_DistLoad_Value.fill(0);
  }
};

// The ascending distinct axial thrusts of the load cases (in an LRFD run, of the factored
// load combinations): kips in US customary runs, kN in SI runs. The load cases choose
// their moment-curvature curves among these thrusts alone.
struct UniqueAxialThrusts {
  int32_t i_Number_of_Unique_Axial_Thrusts = 0;
  Table1<double, kMaxUniqueThrusts> rd_Unique_Axial_Thrust{};

  void Clear() {
    i_Number_of_Unique_Axial_Thrusts = 0;
    rd_Unique_Axial_Thrust.fill(0);
  }
};

// Most thrusts that the studies add beside the load cases': the push-over's and the
// buckling trials' (thinned to kMaxBucklingCurveThrusts).
inline constexpr int32_t kMaxBucklingCurveThrusts = 20;
inline constexpr int32_t kMaxStudyThrusts = 1 + kMaxBucklingCurveThrusts;
inline constexpr int32_t kMaxCurveThrusts = kMaxUniqueThrusts + kMaxStudyThrusts;

// The ascending distinct thrusts at which the section pass computes the moment-curvature
// curves of every section (curve j belongs to thrust j), in the units of the load cases'
// list: the load cases' thrusts and, beside them, those of the push-over analysis and
// the buckling trials, which read their bending stiffness at their own thrusts. Entry i
// of the load cases' list has its curve i_Curve_of_Load_Thrust(i).
struct CurveThrusts {
  int32_t i_Number_of_Curve_Thrusts = 0;
  Table1<double, kMaxCurveThrusts> rd_Curve_Thrust{};
  Table1<int32_t, kMaxUniqueThrusts> i_Curve_of_Load_Thrust{};
  int32_t i_Number_of_Study_Thrusts = 0;  // curves of thrusts that no load case has
  int32_t i_Pushover_Curve = 0;           // the push-over's curve; 0 without one

  // The load cases' thrusts alone, each its own curve.
  void Take_Load_Thrusts(const UniqueAxialThrusts& load) {
    const int32_t n = std::clamp(load.i_Number_of_Unique_Axial_Thrusts, 0, kMaxUniqueThrusts);
    rd_Curve_Thrust.fill(0);
    i_Curve_of_Load_Thrust.fill(0);
    for (int32_t i = 1; i <= n; ++i) {
      rd_Curve_Thrust(i) = load.rd_Unique_Axial_Thrust(i);
      i_Curve_of_Load_Thrust(i) = i;
    }
    i_Number_of_Curve_Thrusts = n;
    i_Number_of_Study_Thrusts = 0;
    i_Pushover_Curve = 0;
  }

  // Whether curve j belongs to a thrust of the load cases.
  bool Is_Load_Curve(int32_t j, int32_t load_thrusts) const {
    for (int32_t i = 1; i <= load_thrusts && i <= kMaxUniqueThrusts; ++i)
      if (i_Curve_of_Load_Thrust(i) == j) return true;
    return false;
  }

  void Clear() { Take_Load_Thrusts(UniqueAxialThrusts{}); }
};

inline constinit LoadCase g_LoadCases;
// The load case (or LRFD combination) being solved.
inline constinit int32_t i_Current_Load_Case = 0;
inline constinit DistributedLoadProfile g_DistLoads;
inline constinit UniqueAxialThrusts g_AxialThrusts;
inline constinit CurveThrusts g_CurveThrusts;

}  // namespace tarno
