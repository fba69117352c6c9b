#include "section/section_properties.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/errors.h"
#include "core/fortran_format.h"
#include "core/plot_record.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "input/bar_placement.h"
#include "input/section_geometry_checks.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/lrfd_factored_loads.h"
#include "model/moment_curvature_report.h"
#include "model/moment_curvature_table.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "model/section_capacities.h"
#include "model/section_working_set.h"
#include "section/elastic_sections.h"
#include "section/moment_curvature.h"
#include "section/moment_curvature_report.h"
#include "section/section_capacities.h"
#include "section/section_dimension_blocks.h"
#include "section/section_report_blocks.h"
#include "section/section_working_set.h"
#include "section/study_thrusts.h"

namespace tarno {
namespace {

// Places the bar circle of a shaft again inside its casing (types 2 and 3) or in the
// whole shaft (type 1). False when the placement failed (its error is set).
bool Place_Bar_Circle(PileSection& sec) {
  const int32_t per_bundle = sec.i_Bars_per_Bundle;
  const int32_t bundles = per_bundle > 0 ? sec.i_Number_of_Bars / per_bundle : 0;
  const bool cased = sec.i_Section_Type != kDrilledShaft;
  bool placed = false;
  Compute_Circular_Bar_Positions(sec.rd_Bar_X, sec.rd_Bar_Y, Bar_Circle_Diameter(sec), sec.rd_Rebar_Cover,
                                 sec.rd_Bar_Diameter_Circle, bundles, per_bundle, placed,
                                 cased ? "the inside diameter of the casing" : "the diameter of the shaft");
  return placed && !Failed();
}

// The clear distance between neighbouring bundles of the bar circle placed; 0 when the
// circle has no second bundle.
double Edge_To_Edge_Spacing(const PileSection& sec) {
  const int32_t per_bundle = sec.i_Bars_per_Bundle;
  const int32_t bundles = per_bundle > 0 ? sec.i_Number_of_Bars / per_bundle : 0;
  return Circle_Bundle_Spacing(Bar_Circle_Diameter(sec), sec.rd_Rebar_Cover, sec.rd_Bar_Diameter_Circle, bundles,
                               per_bundle)
      .value_or(0.0);
}

// Dimension block, strand details or capacities, and bar tables of types 0 to 10.
void Write_Section_Blocks(PileSection& sec, double spacing) {
  const int32_t type = sec.i_Section_Type;
  const double kilo = g_SectionWork.i_Section_Units == 1 ? 1000.0 : 1.0;  // kips to pounds
  Write_Section_Dimensions(type <= kCasedShaftWithCore ? Sum_Working_Bar_Areas() : 0.0, spacing);
  if (type >= kRoundPrestressed) {
    Write_Strand_Details();
    return;
  }
  Compute_Axial_Capacity();
  Compute_Tensile_Capacities();
  sec.rd_Nom_Axial_Capacity_Sec = g_Capacities.rd_Nom_Axial_Capacity * kilo;
  sec.rd_Nom_Tensile_Capacity_Sec = g_Capacities.rd_Nom_Tensile_Capacity * kilo;
  if (type >= kDrilledShaft && type <= kCasedShaftWithCore) Write_Rebar_Positions();
  if (type == kRectangularConcrete && !sec.b_Rebar_In_Circle) Write_Rectangular_Bar_Table();
}

// ---- Input bending curves (type 13) ----

constexpr int32_t kWorkPoints = kMaxInputCurvePoints + 1;
using WorkCurve = std::array<double, kWorkPoints + 1>;  // one-based

// The curve j that the table is built from, in the section units: a first point of zero
// moment ahead of the input points when the first input moment is not 0 (added = 1), or
// the input points alone (refined = false: the table is then the input itself).
struct InputCurve {
  int32_t count = 0;  // points of m and ei
  int32_t added = 0;
  int32_t steps = 0;  // table points per interval
  WorkCurve m{}, ei{};
};

void Form_Work_Curve(const PileSection& sec, int32_t j, double kilo, InputCurve& c) {
  const int32_t points = sec.i_Input_Num_Points(j);
  c.added = points >= 1 && sec.rd_Input_Moment(1, j) != 0.0 ? 1 : 0;
  const int32_t intervals = points + c.added - 1;
  c.steps = intervals >= 1 ? (kMaxMCPoints - points) / intervals : 0;
  const int32_t first = c.steps >= 1 ? c.added : 0;  // the added point serves the refined table only
  c.count = points + first;
  if (first == 1) {
    c.m[1] = 0.0;
    c.ei[1] = sec.rd_Input_EI(1, j) / kilo;
  }
  for (int32_t i = 1; i <= points; ++i) {
    c.m[static_cast<std::size_t>(i + first)] = sec.rd_Input_Moment(i, j) / kilo;
    c.ei[static_cast<std::size_t>(i + first)] = sec.rd_Input_EI(i, j) / kilo;
  }
}

// The points of the table of a work curve, in order, as add(moment, ei): with steps s of
// 1 or more, s points on each interval from its first point and then the last point;
// else the work curve's points themselves.
template <class Add>
void For_Each_Table_Point(const InputCurve& curve, Add add) {
  const auto M = [&](int32_t p) { return curve.m[static_cast<std::size_t>(p)]; };
  const auto EI = [&](int32_t p) { return curve.ei[static_cast<std::size_t>(p)]; };
  const int32_t s = curve.steps;
  if (s >= 1) {
    for (int32_t p = 1; p < curve.count; ++p) {
      const double dm = (M(p + 1) - M(p)) / s;
      const double dei = (EI(p + 1) - EI(p)) / s;
      for (int32_t q = 0; q < s; ++q) add(M(p) + q * dm, EI(p) + q * dei);
    }
  }
  for (int32_t p = s >= 1 ? curve.count : 1; p <= curve.count; ++p) add(M(p), EI(p));
}

void Stop_Curve_Unusable(int32_t k, int32_t j, const std::string& why, const std::string& solution) {
  Input_Error(93, "SECTIONS block, Section " + std::to_string(k) + ", bending curve " + std::to_string(j) + ": " + why,
              solution);
}

// The points of the table rise in curvature M / EI when the points they are built from
// do: between two of those points M and EI change linearly, so M / EI is monotonic.
bool Input_Curve_Usable(int32_t k, int32_t j, const InputCurve& c) {
  if (c.count < 2) {
    Stop_Curve_Unusable(
        k, j,
        std::string(c.count == 0 ? "the curve has no point" : "the curve has a single point, of zero moment") +
            ";\nits table needs two points at least.",
        "Give each bending curve at least two points.");
    return false;
  }
  double previous = 0;
  for (int32_t p = 1; p <= c.count; ++p) {
    const double m = c.m[static_cast<std::size_t>(p)];
    const double ei = c.ei[static_cast<std::size_t>(p)];
    const double curvature = m / ei;
    if (!(ei > 0) || !std::isfinite(curvature)) {
      Stop_Curve_Unusable(k, j,
                          "a point of moment " + field::ES(m, 0, 4) + " has the bending stiffness " +
                              field::ES(ei, 0, 4) + ";\nthe stiffness of every point must be a number above 0.",
                          "Enter a positive bending stiffness EI for every point of the curve.");
      return false;
    }
    if (p >= 2 && !(curvature > previous)) {
      Stop_Curve_Unusable(k, j,
                          "the curvature M / EI of its points falls or stays at " + field::ES(curvature, 0, 4) +
                              ";\nthe pile analysis needs curvatures that rise from point to point.",
                          "Enter the points in the order of rising curvature, each with a moment\n"
                          "that gives a larger curvature than the point before.");
      return false;
    }
    previous = curvature;
  }
  return true;
}

// Whether the section's input thrusts are the n thrusts of the list (in the list's units).
template <class List>
bool Same_Thrusts(const PileSection& sec, double kilo, int32_t n, const List& list) {
  const int32_t nt = sec.i_Input_Num_Thrusts;
  bool same = nt == n;
  for (int32_t j = 1; same && j <= nt; ++j) {
    const double a = sec.rd_Input_Thrust(j) / kilo;
    const double b = list(j);
    same = std::fabs(a - b) <= 1e-9 * std::fmax(1.0, std::fmax(std::fabs(a), std::fabs(b)));
  }
  return same;
}

std::string Thrusts_Text(int32_t n) { return std::to_string(n) + (n == 1 ? " axial thrust" : " axial thrusts"); }

// In a full analysis every section of input bending curves keeps its curves at the
// thrusts of the pile's first such section, between which the pile analysis interpolates
// them all at once. In a bending-properties-only run the curves of this section replace
// the run's thrust list: where another section's curves follow that list, both lists must
// be the same.
bool Thrusts_Agree_With_Pile(int32_t k, const PileSection& sec, double kilo) {
  if (fn_Full_Analysis()) {
    const CurveThrusts& c = g_CurveThrusts;
    if (k == 1 || Same_Thrusts(sec, kilo, c.i_Number_of_Input_Thrusts, c.rd_Input_Curve_Thrust)) return true;
    int32_t first = 1;
    while (first < k && g_Sections(first).i_Section_Type != kUserBendingCurves) ++first;
    Input_Error(93,
                "SECTIONS block, Section " + std::to_string(k) + ": the input bending curves are given at " +
                    Thrusts_Text(sec.i_Input_Num_Thrusts) + ", not at the " +
                    Thrusts_Text(c.i_Number_of_Input_Thrusts) + " of section " + std::to_string(first) +
                    ", the first section of input bending curves of the pile; the pile analysis reads every "
                    "section of input bending curves at one list of thrusts.",
                "Give the bending curves of every section of input bending curves for the same axial thrusts.");
    return false;
  }
  const UniqueAxialThrusts& run = g_AxialThrusts;
  const bool others = g_Options.b_UseLRFD ? g_Pile.i_Number_of_Sections > 1 : k > 1;
  if (!others || Same_Thrusts(sec, kilo, run.i_Number_of_Unique_Axial_Thrusts, run.rd_Unique_Axial_Thrust))
    return true;
  Input_Error(93,
              "SECTIONS block, Section " + std::to_string(k) + ": the input bending curves are given at " +
                  Thrusts_Text(sec.i_Input_Num_Thrusts) + ", not at the " +
                  Thrusts_Text(run.i_Number_of_Unique_Axial_Thrusts) +
                  " of the other sections of the pile; the pile analysis reads the curves of every section at one "
                  "list of thrusts.",
              "Give the bending curves of the section for the axial thrusts of the pile-head loadings, or describe "
              "every nonlinear section of the pile by input bending curves with the same thrusts.");
  return false;
}

}  // namespace

void Build_Input_Bending_Curves(int32_t k) {
  PileSection& sec = g_Sections(k);
  MomentCurvatureTable& t = g_MCTable;
  UniqueAxialThrusts& run = g_AxialThrusts;
  const bool us = g_SectionWork.i_Section_Units == 1;
  const double kilo = us ? 1000.0 : 1.0;
  int32_t nt = sec.i_Input_Num_Thrusts;
  if (nt > kMaxInputCurves) nt = kMaxInputCurves;

  static InputCurve curve;  // 2.4 kB, reused
  for (int32_t j = 1; j <= nt; ++j) {
    Form_Work_Curve(sec, j, kilo, curve);
    if (!Input_Curve_Usable(k, j, curve)) return;
  }
  if (!Thrusts_Agree_With_Pile(k, sec, kilo)) return;

  if (k == 1) PlotRecord().i5(nt).label("Line 3b : Number of axial thrusts for input M-EI section");
  // In a bending-properties-only run the section's thrusts replace the run's list for the
  // rest of the run. In a full analysis the load cases keep theirs, at which the other
  // sections take their curves; pile section 1 makes the curve list as it takes them.
  if (!fn_Full_Analysis()) {
    run.i_Number_of_Unique_Axial_Thrusts = nt < 0 ? 0 : nt;
    for (int32_t j = 1; j <= nt; ++j) run.rd_Unique_Axial_Thrust(j) = sec.rd_Input_Thrust(j) / kilo;
  }
  Hand_Over_Section_Thrusts();
  // Curve j of the input is the section's curve j, at the input's thrust j; the section
  // has no other curves.
  for (int32_t c = 1; c <= kMaxSectionThrusts; ++c) {
    t.i_MC_NumPoints(k, c) = 0;
    t.rd_NomMomentCap(k, c) = 0;
  }
  if (nt <= 0) return;

  for (int32_t j = 1; j <= nt; ++j) {
    Form_Work_Curve(sec, j, kilo, curve);
    int32_t n = 0;
    For_Each_Table_Point(curve, [&](double m, double ei) {
      ++n;
      t.rd_MC_Moment(k, j, n) = m;
      t.rd_MC_Curvature(k, j, n) = m / ei;
      if (n == 1) t.rd_MC_Initial_EI(k, j) = ei;
    });
    t.i_MC_NumPoints(k, j) = n;
    if (j == 1)
      Write(report())
          .a("Moment-Curvature properties for Section ")
          .i(k)
          .a(" were determined from input nonlinear ")
          .nl()
          .a("M-EI properties. Bending stiffness values for computations will be determined by ")
          .nl()
          .a("interpolation along and in between curves using curvature and axial thrust values. ")
          .nl();
    double largest = t.rd_MC_Moment(k, j, 1);
    for (int32_t i = 2; i <= n; ++i) largest = std::fmax(largest, t.rd_MC_Moment(k, j, i));
    t.rd_NomMomentCap(k, j) = largest * kilo;
  }

  const bool us_labels = g_Options.IUNITS == 1;
  for (int32_t j = 1; j <= nt; ++j) {
    const int32_t n = t.i_MC_NumPoints(k, j);
    PlotRecord()
        .i5(n)
        .x10()
        .es(sec.rd_Input_Thrust(j) / kilo)
        .es(t.rd_NomMomentCap(k, j) / kilo)
        .label(us_labels
                   ? "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), "
                     "Section "
                   : "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), "
                     "Section ")
        .i(k);
    // The points once more, with the stiffness of each, which the table keeps at the
    // first point alone.
    Form_Work_Curve(sec, j, kilo, curve);
    int32_t i = 0;
    For_Each_Table_Point(curve, [&](double m, double ei) {
      Write_Curve_Point_Record(us_labels
                                   ? "Line 5b : Input M-EI Moment(in-kips), EI (kip-in2), Curvature (rad/in) for Sect#="
                                   : "Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature (rad/m)  for Sect#=",
                               k, j, ++i, m, ei, m / ei);
    });
  }
}

void Compute_Section_Properties() {
  const int32_t k = g_Pile.i_Current_Section;
  if (k < 1 || k > kMaxPileSections) {
    Runtime_Error(8,
                  "The section analysis was called for section " + std::to_string(k) +
                      "; the pile holds sections 1 to " + std::to_string(kMaxPileSections) + ".",
                  "Please report this problem together with the input data file.");
    return;
  }
  if (k == 1) g_MCFiles.i_MC_Curves_Written = 0;  // the run's first section
  PileSection& sec = g_Sections(k);
  const int32_t type = sec.i_Section_Type;
  if (type == kMicropile) {
    Input_Error(92,
                "Section " + std::to_string(k) +
                    " is a micropile section (type 14). Micropile sections are not available\nin this version of "
                    "Tarno; the section types 0 to 13 can be analysed.",
                "Describe the section by one of the section types 0 to 13.");
    return;
  }

  Check_Section_Dimensions();
  if (Failed()) return;
  double spacing = 0;
  if (type >= kDrilledShaft && type <= kCasedShaftWithCore && sec.b_Rebar_In_Circle && sec.i_Number_of_Bars > 0) {
    if (!Place_Bar_Circle(sec)) return;
    spacing = Edge_To_Edge_Spacing(sec);
  }
  Fill_Section_Working_Set();
  if (Failed()) return;
  Check_Section_Values();
  if (Failed()) return;
  if (type >= kRectangularConcrete && type <= kOctagonalPrestressedVoid) {
    Write_Section_Blocks(sec, spacing);
    if (Failed()) return;
  }
  // The section takes its thrusts once its axial capacities are known (pile section 1
  // bounds the studies' thrusts by them): the moment-curvature driver takes them after
  // its set-up, which computes a prestressed section's; a section that gives its curves,
  // once its own thrusts have replaced the run's.
  if (type >= kRectangularConcrete && type <= kOctagonalPrestressedVoid) {
    Compute_Moment_Curvature(g_SectionWork.i_MC_Mode);
  } else if (type == kElastic) {
    Hand_Over_Section_Thrusts();
    Compute_Elastic_Section_Stiffness(k);
  } else if (type == kElasticPlastic) {
    Hand_Over_Section_Thrusts();
    Compute_Elastic_Plastic_Section_Stiffness(k);
  } else if (type == kUserBendingCurves) {
    Build_Input_Bending_Curves(k);
  }
}

}  // namespace tarno
