// The moment-curvature curves of the section under analysis while they are computed,
// and the state of the current curvature step that the neutral-axis search, the axial
// force integration and the material laws share.
//
// Element (i, j) of a curve table is point i (curvature step, 1..150) of the curve of
// thrust j of the section's thrust list (1..kMaxSectionThrusts: the load cases' 100 and
// the studies' 102). Curvature is rad/in or rad/m, moments kip-in or kN-m, strains
// dimensionless with compression positive. The table of the run keeps the curvatures,
// the moments and the first point's stiffness of these curves.
#pragma once

#include <cstdint>

#include "model/section_working_set.h"
#include "model/table.h"

namespace tarno {

using CurveTable = Table2_1<double, kMaxMCPoints, kMaxSectionThrusts>;
using CurveMessages = Table2_1<char, kMaxMCPoints, kMaxSectionThrusts>;

struct SectionCurveWork {
  // The current step.
  int32_t i_Thrust_Index = 0;
  int32_t i_Curvature_Step = 0;
  double rd_NA_Start = 0;  // start of the next neutral-axis search
  double rd_NA_Trial = 0;  // depth at which the axial force is being evaluated
  bool b_End_Of_Curve = false;
  bool b_Concrete_Cracked = false;  // set by the concrete laws at every evaluation
  bool b_Steel_Yielded = false;     // raised by the steel laws, reset at every curve
  bool b_Thrust_Cracked_Section = false;  // the thrust alone cracks the concrete

  // Axial forces at the trial neutral axis evaluated last, by material (compression
  // positive; kips or kN).
  double rd_Concrete_Force = 0;       // main concrete
  double rd_Rebar_Force = 0;          // bars or strands
  double rd_Casing_Force = 0;         // casing, or the wall of a steel pipe
  double rd_Core_Force = 0;           // steel core wall
  double rd_Core_Concrete_Force = 0;  // concrete filling a core
  double rd_Total_Axial_Force = 0;    // the materials of the section shape

  // Moments of the step's materials about the section mid-depth (kip-in or kN-m).
  double rd_Concrete_Moment = 0;
  double rd_Core_Concrete_Moment = 0;
  double rd_Rebar_Moment = 0;
  double rd_Core_Moment = 0;
  double rd_Casing_Moment = 0;  // casing, or the steel pipe

  CurveTable rd_Sec_Curvature{};
  CurveTable rd_Sec_Moment{};
  CurveTable rd_Sec_EI{};
  CurveTable rd_Sec_NA_Depth{};
  CurveTable rd_Sec_Comp_Strain{};
  CurveTable rd_Sec_Tension_Face_Strain{};
  CurveTable rd_Sec_Min_Bar_Strain{};
  CurveTable rd_Sec_Max_Concrete_Stress{};
  CurveTable rd_Sec_Rebar_Stress{};
  // Steps 1..i_Rebar_Stress_Steps of thrusts 1..i_Rebar_Stress_Thrusts hold every bar
  // stress written since the table was last cleared; clearing writes those alone.
  int32_t i_Rebar_Stress_Steps = 0;
  int32_t i_Rebar_Stress_Thrusts = 0;
  CurveTable rd_Sec_Casing_Stress{};
  CurveTable rd_Sec_Core_Stress{};
  CurveMessages c_Sec_Msg_Cracked{};  // ' ' or 'C'
  CurveMessages c_Sec_Msg_Yield{};    // ' ', 'Y' or 'Z'
  CurveMessages c_Sec_Msg_Tension{};  // ' ' or 'T'
  Table1<int32_t, kMaxSectionThrusts> i_Sec_Num_Points{};
  Table1<double, kMaxSectionThrusts> rd_Sec_Nom_Moment_Cap{};
  Table1<double, kMaxSectionThrusts> rd_Sec_Capacity_Strain{};
};

inline constinit SectionCurveWork g_SectionCurves;

}  // namespace tarno
