// Pile-head load cases, distributed lateral loads and the list of distinct axial thrusts.
#pragma once

#include <cstdint>

#include "model/analysis_controls.h"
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

// Most thrusts that the studies add beside the load cases': the push-over's and that of
// every buckling trial.
inline constexpr int32_t kMaxStudyThrusts = 1 + kMaxControlPoints;
inline constexpr int32_t kMaxCurveThrusts = kMaxUniqueThrusts + kMaxStudyThrusts;

// The ascending distinct thrusts at which the section pass of a full analysis computes
// the moment-curvature curves of every section (curve j belongs to thrust j), in the
// units of the load cases' list: the load cases' thrusts and, beside them, the push-over
// analysis's and those of the buckling trials within the axial range of pile section 1,
// which read their bending stiffness at their own thrusts. Made once per call by
// Make_Curve_List and cleared with the run state.
struct CurveThrusts {
  int32_t i_Number_of_Curve_Thrusts = 0;
  Table1<double, kMaxCurveThrusts> rd_Curve_Thrust{};
  // The load cases' list: its entry i has curve i_Curve_of_Load_Thrust(i), and curve j
  // belongs to entry i_Load_Entry_of_Curve(j) (0: a thrust that only a study has).
  int32_t i_Number_of_Load_Thrusts = 0;
  Table1<int32_t, kMaxUniqueThrusts> i_Curve_of_Load_Thrust{};
  Table1<int32_t, kMaxCurveThrusts> i_Load_Entry_of_Curve{};
  int32_t i_Number_of_Study_Thrusts = 0;  // curves of thrusts that no load case has
  int32_t i_Pushover_Curve = 0;           // the push-over's curve; 0 without one
  // The thrusts of the input bending curves of the pile's sections of type 13, which
  // keep their curves apart from this list: curve j of such a section stands at thrust
  // j here, and the section reads its curves by interpolation in thrust, whatever
  // thrusts the load cases and the studies take.
  int32_t i_Number_of_Input_Thrusts = 0;
  Table1<double, kMaxUniqueThrusts> rd_Input_Curve_Thrust{};

  // The entry of the load cases' list that curve j belongs to; 0 for a study's alone or
  // a j that is no curve of the list.
  int32_t Load_Entry(int32_t j) const {
    return j >= 1 && j <= i_Number_of_Curve_Thrusts && j <= kMaxCurveThrusts ? i_Load_Entry_of_Curve(j) : 0;
  }
  // The thrust of entry i of the load cases' list (1 <= i <= i_Number_of_Load_Thrusts).
  double Load_Thrust(int32_t i) const { return rd_Curve_Thrust(i_Curve_of_Load_Thrust(i)); }

  void Clear() {
    static const CurveThrusts empty{};
    *this = empty;
  }
};

inline constinit LoadCase g_LoadCases;
// The load case (or LRFD combination) being solved.
inline constinit int32_t i_Current_Load_Case = 0;
inline constinit DistributedLoadProfile g_DistLoads;
inline constinit UniqueAxialThrusts g_AxialThrusts;
inline constinit CurveThrusts g_CurveThrusts;

}  // namespace tarno
