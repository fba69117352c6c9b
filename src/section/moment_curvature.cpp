#include "section/moment_curvature.h"

#include <cmath>
#include <string>

#include "core/angles.h"
#include "core/errors.h"
#include "core/fortran_format.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/moment_curvature_table.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "model/section_capacities.h"
#include "model/section_curves.h"
#include "model/section_slices.h"
#include "model/section_working_set.h"
#include "model/unit_labels.h"
#include "section/axial_thrust_checks.h"
#include "section/neutral_axis.h"
#include "section/section_moment.h"
#include "section/moment_curvature_report.h"
#include "section/section_report_blocks.h"
#include "section/section_setup.h"
#include "section/study_thrusts.h"

namespace tarno {
namespace {

constexpr int32_t n = kNumberOfSlices;
constexpr double kCrushingStrain = 0.0038;
constexpr double kCapacityStrain = 0.003;

// The steel pipe's values in the section's units (ksi in US runs).
struct Pipe {
  double fy = 0, e = 0, area = 0, radius = 0;
};

bool Is_Prestressed() { return g_SectionWork.i_Steel_Model >= kSteelModelFirstPrestressing; }

void Set_Up_Section() {
  const SectionWorkingSet& w = g_SectionWork;
  Initialize_EI_Vars(w.rd_MC_Station_Position, Radians(w.rd_Loading_Angle), false, w.i_Concrete_Model,
                     w.i_Core_Concrete_Model);
}

// The pipe's strength, modulus, area and radius must be positive: the curvature steps
// and the end of the curve divide by them.
bool Pipe_Values_Usable(const Pipe& p) {
  if (p.fy > 0 && p.e > 0 && p.area > 0 && p.radius > 0) return true;
  const int32_t s = g_Pile.i_Current_Section;
  Input_Error(93,
              "SECTIONS block, Section " + std::to_string(s) + ": the steel pipe has a yield stress of " +
                  field::ES(g_SectionWork.rd_Pipe_Fy, 0, 4) + ", a modulus of " + field::ES(g_SectionWork.rd_Pipe_E, 0, 4) +
                  ",\na wall area of " + field::ES(p.area, 0, 4) + " and a radius of " + field::ES(p.radius, 0, 4) +
                  "; its bending curves need all four greater than 0.",
              "Enter the diameter, wall thickness, yield stress and modulus\nof the pipe.");
  return false;
}

// The stress of the largest magnitude, with its sign, over the slices that hold the
// material (the first such slice on equal magnitudes).
double Largest_Steel_Stress(const SliceColumn& stress, const SliceColumn& area) {
  double largest = 0;
  for (int32_t k = 1; k <= n; ++k)
    if (area(k) != 0 && std::fabs(stress(k)) > std::fabs(largest)) largest = stress(k);
  return largest;
}

// Nominal moment capacity of curve j: the moment at the compressive strain 0.003 (the
// pipe: the last moment), or the largest moment before it with warning 355 for a
// compressive thrust when the curve never reaches that strain.
void Compute_Nominal_Moment_Capacity(int32_t j, double thrust) {
  SectionCurveWork& c = g_SectionCurves;
  const int32_t points = c.i_Sec_Num_Points(j);
  const auto e = [&](int32_t i) { return c.rd_Sec_Comp_Strain(i, j); };
  const auto m = [&](int32_t i) { return c.rd_Sec_Moment(i, j); };
  if (g_SectionWork.i_Section_Shape == kShapeSteelPipe) {
    c.rd_Sec_Nom_Moment_Cap(j) = m(points);
    return;
  }
  if (points < 2) {  // a curve ended at its first step has no segment to interpolate
    c.rd_Sec_Nom_Moment_Cap(j) = m(1);
    c.rd_Sec_Capacity_Strain(j) = e(1);
    if (thrust > 0 && e(1) < kCapacityStrain) Record_Warning(-355);
    return;
  }
  int32_t k = 1;
  while (k + 1 < points && e(k + 1) < kCapacityStrain) ++k;
  const double de = e(k + 1) - e(k);
  if (e(k + 1) > kCapacityStrain && m(k + 1) > 0 && de != 0) {
    c.rd_Sec_Nom_Moment_Cap(j) = m(k) + (m(k + 1) - m(k)) * (kCapacityStrain - e(k)) / de;
    c.rd_Sec_Capacity_Strain(j) = kCapacityStrain;
    return;
  }
  c.rd_Sec_Nom_Moment_Cap(j) = m(k);
  c.rd_Sec_Capacity_Strain(j) = e(k);
  if (thrust > 0) Record_Warning(-355);
}

// The run messages of step i and whether the curve ends there.
bool Step_Ends_Curve(int32_t i, int32_t j, double thrust, const Pipe& pipe) {
  SectionCurveWork& c = g_SectionCurves;
  const SectionWorkingSet& w = g_SectionWork;
  const int32_t shape = w.i_Section_Shape;
  const double e = c.rd_Sec_Comp_Strain(i, j);
  c.c_Sec_Msg_Cracked(i, j) = c.b_Concrete_Cracked ? 'C' : ' ';
  c.c_Sec_Msg_Yield(i, j) = c.b_Steel_Yielded ? 'Y' : ' ';
  c.c_Sec_Msg_Tension(i, j) =
      shape >= kShapeSquare && shape <= kShapeCasedWithHPile && c.rd_Sec_Min_Bar_Strain(i, j) < -0.005 &&
              e >= kCapacityStrain
          ? 'T'
          : ' ';
  bool end = false;
  if (shape != kShapeSteelPipe) {
    end = e >= kCrushingStrain;
    if (Is_Prestressed() && c.rd_Sec_NA_Depth(i, j) < 0.1 * w.rd_Depth) {
      end = true;
      c.c_Sec_Msg_Yield(i, j) = 'Z';
    }
  } else {
    const double limit = 5.0 * pipe.fy / pipe.e - thrust / (pipe.area * pipe.e);
    end = std::fmax(std::fabs(e), std::fabs(c.rd_Sec_Tension_Face_Strain(i, j))) >= limit;
  }
  if (c.rd_Sec_Moment(i, j) <= 0) end = true;
  return end;
}

// Curve j: its curvature steps, its capacity and its rows.
void Compute_Curve(int32_t j, double initial_step, const Pipe& pipe) {
  SectionCurveWork& c = g_SectionCurves;
  SectionWorkingSet& w = g_SectionWork;
  const SectionCapacities& cap = g_Capacities;
  const int32_t shape = w.i_Section_Shape;
  const double thrust = w.rd_Section_Thrust_List(j);
  if (shape == kShapeSteelPipe)
    initial_step = (1.7 * pipe.fy / pipe.e - thrust / (pipe.area * pipe.e)) / pipe.radius / 80.0;
  if (!(initial_step > 0) || !std::isfinite(initial_step)) {
    // Only a pipe thrust beyond 1.7 times its yield load gets here: the checks of the
    // thrusts keep every analysed thrust within the capacities.
    Runtime_Error(8,
                  "The first curvature step of the moment-curvature curve for axial thrust " + std::to_string(j) +
                      "\nof section " + std::to_string(g_Pile.i_Current_Section) + " is " +
                      field::ES(initial_step, 0, 4) + "; it must be a positive number.",
                  "Check the section's dimensions, materials and axial thrusts.");
    return;
  }
  if (j >= 2 && thrust != w.rd_Section_Thrust_List(j - 1)) {
    Set_Up_Section();
    if (Failed()) return;
  }
  c.b_End_Of_Curve = false;
  c.b_Steel_Yielded = false;
  c.b_Concrete_Cracked = false;
  c.b_Thrust_Cracked_Section = false;
  if (shape != kShapeSteelPipe && thrust < 0 && thrust < cap.rd_Tensile_Cracking_Load) {
    c.b_Concrete_Cracked = true;
    c.b_Thrust_Cracked_Section = true;
    // The bars or strands alone carry the tension.
    if (w.rd_Work_Steel_E != 0) {
      if (w.rd_Work_Steel_Area > 0) w.rd_Steel_Prestrain = thrust / w.rd_Work_Steel_Area / w.rd_Work_Steel_E;
      if (w.rd_Total_Steel_Area > 0) w.rd_Steel_Prestrain = thrust / w.rd_Total_Steel_Area / w.rd_Work_Steel_E;
    }
  }
  c.rd_NA_Start = 0.5 * w.rd_Depth;
  c.rd_Sec_NA_Depth(1, j) = 0;
  c.i_Thrust_Index = j;
  Write_Moment_Curvature_Heading(1);

  double increment = initial_step;
  int32_t i = 0;
  while (i < kMaxMCPoints) {
    ++i;
    c.i_Curvature_Step = i;
    if (i == 40) increment *= 2.0;
    if (i == 80) increment *= 4.0;
    if (i == 120) increment *= 6.0;
    c.rd_Sec_Curvature(i, j) = i == 1 ? initial_step : c.rd_Sec_Curvature(i - 1, j) + increment;
    Find_Neutral_Axis(j);
    if (Failed()) return;
    if (c.b_End_Of_Curve) {  // no depth carries the thrust at this curvature
      --i;
      break;
    }
    Record_Max_Slice_Stress();
    Compute_Section_Moment(j);
    c.b_End_Of_Curve = Step_Ends_Curve(i, j, thrust, pipe);
    if (c.b_End_Of_Curve) break;
  }
  c.i_Sec_Num_Points(j) = i;
  Compute_Nominal_Moment_Capacity(j, thrust);

  if (g_Options.b_PrintSummaryOnly) return;
  Write_Moment_Curvature_Rows(j);
  if (shape != kShapeSteelPipe && i == kMaxMCPoints && thrust >= 0) {
    Write_Too_Many_Points_Warning(j);
    Record_Warning(-305);
  }
}

// Curve j of a buckling trial's thrust beyond the section's axial range: no point, no
// capacity, and a line in place of its table.
void Skip_Curve(int32_t j) {
  SectionCurveWork& c = g_SectionCurves;
  c.i_Sec_Num_Points(j) = 0;
  c.rd_Sec_Nom_Moment_Cap(j) = 0;
  c.rd_Sec_Capacity_Strain(j) = 0;
  if (g_Options.b_PrintSummaryOnly) return;
  Write(report())
      .nl(2)
      .a("Axial Thrust Force = ")
      .f(g_SectionWork.rd_Section_Thrust_List(j), 10, 3)
      .x(1)
      .a(g_Labels.s_Label_Sec_Force.view())
      .nl()
      .a("This buckling trial thrust lies outside the axial capacities of the section:")
      .nl()
      .a("no moment-curvature curve is computed for it.");
}

// The section's curves into the run's moment-curvature table, each followed by its plot
// records and file.
void Store_Curves(int32_t s) {
  const SectionCurveWork& c = g_SectionCurves;
  const SectionWorkingSet& w = g_SectionWork;
  MomentCurvatureTable& t = g_MCTable;
  const double to_inch_pounds = w.i_Section_Units == 1 ? 1000.0 : 1.0;
  for (int32_t j = 1; j <= w.i_Section_Thrust_Count; ++j) {
    const int32_t points = c.i_Sec_Num_Points(j);
    t.i_MC_NumPoints(s, j) = points;
    t.rd_NomMomentCap(s, j) = c.rd_Sec_Nom_Moment_Cap(j) * to_inch_pounds;
    t.rd_MC_Initial_EI(s, j) = points >= 1 ? c.rd_Sec_EI(1, j) : 0.0;
    for (int32_t i = 1; i <= points; ++i) {
      t.rd_MC_Moment(s, j, i) = c.rd_Sec_Moment(i, j);
      t.rd_MC_Curvature(s, j, i) = c.rd_Sec_Curvature(i, j);
    }
    Write_Moment_Curvature_Curve_Output(s, j);
    if (Failed()) return;
  }
}

// In a full analysis the pile takes its bending stiffness from every curve of the
// section, starting from the stiffness of its first point. A curve whose first moment is
// not positive (as when the thrust of an unsymmetric section bends it against the
// curvature) would give the pile a bending stiffness that is not positive: input error
// 93 names the section and the thrust.
bool Curves_Usable_By_Pile_Analysis(int32_t s) {
  if (!fn_Nonlinear_Bending()) return true;
  const SectionCurveWork& c = g_SectionCurves;
  const SectionWorkingSet& w = g_SectionWork;
  const bool us = w.i_Section_Units == 1;
  const char mark = report().decimal_mark();
  for (int32_t j = 1; j <= w.i_Section_Thrust_Count; ++j) {
    if (w.b_Thrust_Without_Curve(j) || !(c.rd_Sec_EI(1, j) <= 0)) continue;
    Input_Error(93,
                "SECTIONS block, Section " + std::to_string(s) +
                    ": the moment-curvature curve at the axial\nthrust of " +
                    field::F(w.rd_Section_Thrust_List(j), 0, 3, mark) + " " +
                    std::string(g_Labels.s_Label_Sec_Force.trimmed()) + " starts with the moment " +
                    field::ES(c.rd_Sec_Moment(1, j), 0, 4, mark) + (us ? " in-kip" : " kN-m") +
                    " and\nthe bending stiffness " + field::ES(c.rd_Sec_EI(1, j), 0, 4, mark) +
                    (us ? " kip-in2" : " kN-m2") + "; the pile analysis needs a\nbending stiffness above 0.",
                "Check the placement of the bars or strands and the axial thrust,\n"
                "or compute the section's bending properties alone (ComputeEIOnly YES).");
    return false;
  }
  return true;
}

}  // namespace

double fn_Initial_Curvature_Step(double d, bool us) {
  if (us) return 1.25e-6 / std::fmax(1.0, std::round(d / 24.0));
  return 4.9212598425196856e-05 / std::fmax(1.0, std::round(d / 0.0254 / 24.0));
}

void Record_Max_Slice_Stress() {
  SectionCurveWork& c = g_SectionCurves;
  const SectionWorkingSet& w = g_SectionWork;
  const SectionSlices& s = g_Slices;
  const int32_t i = c.i_Curvature_Step;
  const int32_t j = c.i_Thrust_Index;
  const int32_t shape = w.i_Section_Shape;
  const bool bars = w.i_Steel_Model == kSteelModelRebar;
  const bool prestressed = Is_Prestressed();
  const bool shaft = (shape == kShapeSquare || shape == kShapeRound) && bars;
  const bool cased = shape == kShapeCased && bars;
  const bool cased_core = shape == kShapeCasedWithCore;
  if (shaft || cased || cased_core || prestressed) {
    double largest = s.rd_Concrete_Slice_Stress(1);
    for (int32_t k = 2; k <= n; ++k)
      if (s.rd_Concrete_Slice_Stress(k) > largest) largest = s.rd_Concrete_Slice_Stress(k);
    c.rd_Sec_Max_Concrete_Stress(i, j) = largest;
    c.rd_Sec_Rebar_Stress(i, j) = Largest_Steel_Stress(s.rd_Rebar_Slice_Stress, s.rd_Rebar_Slice_Area);
    if (i > c.i_Rebar_Stress_Steps) c.i_Rebar_Stress_Steps = i;
    if (j > c.i_Rebar_Stress_Thrusts) c.i_Rebar_Stress_Thrusts = j;
  }
  if (cased || cased_core || shape == kShapeSteelPipe)
    c.rd_Sec_Casing_Stress(i, j) = Largest_Steel_Stress(s.rd_Casing_Slice_Stress, s.rd_Casing_Slice_Area);
  if (cased_core) c.rd_Sec_Core_Stress(i, j) = Largest_Steel_Stress(s.rd_Core_Slice_Stress, s.rd_Core_Slice_Area);

  // Bar strains from plane sections: the bar's depth below the compression edge is the
  // edge's height less the bar's height in the turned section.
  const int32_t nb = w.i_Work_Number_of_Bars < kMaxPolygonPoints ? w.i_Work_Number_of_Bars : kMaxPolygonPoints;
  const double phi = c.rd_Sec_Curvature(i, j);
  const double na = c.rd_Sec_NA_Depth(i, j);
  const double top = s.SliceY(1);
  double smallest = 0;
  for (int32_t b = 1; b <= nb; ++b) {
    const double strain = phi * (na - (top - w.rd_Rotated_Bar.Y(b)));
    if (b == 1 || strain < smallest) smallest = strain;
  }
  c.rd_Sec_Min_Bar_Strain(i, j) = smallest;
}

void Compute_Moment_Curvature(int32_t mode) {
  (void)mode;  // one loading direction
  SectionWorkingSet& w = g_SectionWork;
  const int32_t s = g_Pile.i_Current_Section;
  PileSection& sec = g_Sections(s);
  const bool us = w.i_Section_Units == 1;
  const double kilo = us ? 1000.0 : 1.0;  // psi to ksi, kips to pounds
  const int32_t shape = w.i_Section_Shape;

  double initial_step = fn_Initial_Curvature_Step(sec.rd_Section_Diameter, us);
  Pipe pipe;
  if (shape == kShapeSteelPipe) {
    pipe = {w.rd_Pipe_Fy / kilo, w.rd_Pipe_E / kilo, w.rd_Pipe_Area, w.rd_Pipe_Radius};
    if (!Pipe_Values_Usable(pipe)) return;
  }
  Set_Up_Section();
  if (Failed()) return;
  if (Is_Prestressed()) {
    sec.rd_Nom_Axial_Capacity_Sec = g_Capacities.rd_Nom_Axial_Capacity * kilo;
    sec.rd_Nom_Tensile_Capacity_Sec = g_Capacities.rd_Nom_Tensile_Capacity * kilo;
  }
  // The section's capacities are known now: pile section 1 bounds the studies' thrusts
  // by them as it takes its thrusts.
  Hand_Over_Section_Thrusts();
  if (shape != kShapeSteelPipe) Write_Concrete_Properties();
  Select_Section_Thrusts();
  if (Failed()) return;
  Write_Axial_Thrust_Table();
  Write_Run_Message_Definitions(1);
  SectionCurveWork& curves = g_SectionCurves;
  curves.rd_Sec_Rebar_Stress.fill(curves.i_Rebar_Stress_Steps, curves.i_Rebar_Stress_Thrusts, 0.0);
  curves.i_Rebar_Stress_Steps = curves.i_Rebar_Stress_Thrusts = 0;

  for (int32_t j = 1; j <= w.i_Section_Thrust_Count; ++j) {
    if (w.b_Thrust_Without_Curve(j)) {
      Skip_Curve(j);
      continue;
    }
    Compute_Curve(j, initial_step, pipe);
    if (Failed()) return;
  }
  Store_Curves(s);
  if (Failed()) return;
  Write_Moment_Capacity_Summary();
  Curves_Usable_By_Pile_Analysis(s);
}

}  // namespace tarno
