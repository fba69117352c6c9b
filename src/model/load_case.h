// Pile-head load cases, distributed lateral loads and the list of distinct axial thrusts.
#pragma once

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

// Where an entry of the thrust list that no load case holds comes from: the push-over
// analysis, the buckling trials, or both (the bits of i_Added_By_Study).
enum StudyThrustOrigin : int32_t {
  kThrustOfLoadCases = 0,  // a load case's (or LRFD combination's) thrust, or a section's own
  kThrustOfPushover = 1,
  kThrustOfBuckling = 2,
};

// The ascending distinct axial thrusts for which the section analysis computes its
// moment-curvature tables: kips in US customary runs, kN in SI runs. The load cases read
// their curves among the entries of load cases alone, as if the studies had added none.
struct UniqueAxialThrusts {
  int32_t i_Number_of_Unique_Axial_Thrusts = 0;
  Table1<double, kMaxUniqueThrusts> rd_Unique_Axial_Thrust{};
  // 0 for an entry of the load cases, else the StudyThrustOrigin bits of the studies that
  // added it.
  Table1<int32_t, kMaxUniqueThrusts> i_Added_By_Study{};
  int32_t i_Number_of_Study_Thrusts = 0;  // the entries added by the studies

  // Every entry counts as a load case's: the studies have added none yet.
  void Forget_Study_Thrusts() {
    i_Added_By_Study.fill(kThrustOfLoadCases);
    i_Number_of_Study_Thrusts = 0;
  }

  void Clear() {
    i_Number_of_Unique_Axial_Thrusts = 0;
    rd_Unique_Axial_Thrust.fill(0);
    Forget_Study_Thrusts();
  }
};

inline constinit LoadCase g_LoadCases;
// The load case (or LRFD combination) being solved.
inline constinit int32_t i_Current_Load_Case = 0;
inline constinit DistributedLoadProfile g_DistLoads;
inline constinit UniqueAxialThrusts g_AxialThrusts;

}  // namespace tarno
