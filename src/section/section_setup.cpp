/*
 * Prepares the current section for the moment-curvature computation. Initialize_EI_Vars takes the
 * depth and width from station 1 of g_SectionWork and builds the rotation matrix for the loading
 * angle. It then turns the outline, bars, voids and H-pile as the shape needs, and places the
 * slice edges from the top of the section downward. Next it fills the slice areas, their
 * mid-depths and the concrete constants. For a prestressing steel model it finally calls
 * Calc_Bending_Strains_Due_To_Prestressing, which sums the slice areas, sets the prestrains in
 * g_SectionWork and the capacities in g_Capacities, and writes the prestress report while
 * b_PCI_Report_Printed is false.
 */
#include "section/section_setup.h"

#include <cmath>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "core/report_primitives.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "core/value_lines.h"
#include "model/pile_section.h"
#include "model/run_state.h"
#include "model/section_capacities.h"
#include "model/section_curves.h"
#include "model/section_slices.h"
#include "model/section_working_set.h"
#include "model/unit_labels.h"
#include "section/concrete_parameters.h"
#include "section/polygon_geometry.h"
#include "section/report_lines.h"
#include "section/slice_areas.h"

namespace tarno {
namespace {

// Slices are indexed 1 to n, and their edges 1 to n + 1.
constexpr int32_t n = kNumberOfSlices;

// The rectangle W x D centred on the origin, counterclockwise from its lower left corner.
void Set_Rectangle_Outline(double w, double d) {
  SectionWorkingSet& s = g_SectionWork;
  s.i_Outline_Points = 4;
  s.rd_Outline.fill(0.0);
  const double x[4] = {-0.5 * w, 0.5 * w, 0.5 * w, -0.5 * w};
  const double y[4] = {-0.5 * d, -0.5 * d, 0.5 * d, 0.5 * d};
  for (int k = 0; k < 4; ++k) {
    s.rd_Outline.X(k + 1) = x[k];
    s.rd_Outline.Y(k + 1) = y[k];
  }
}

// Turns the outline and the bars; the section spans the rotated outline's y range.
void Rotate_Outline_And_Bars(double& top, double& t) {
  SectionWorkingSet& s = g_SectionWork;
  Rotate_Polygon(s.rd_Outline, s.rd_Rotated_Outline, s.i_Outline_Points);
  Rotate_Polygon(s.rd_Work_Bar, s.rd_Rotated_Bar, s.i_Work_Number_of_Bars);
  Find_Polygon_Y_Range(s.rd_Rotated_Outline, s.i_Outline_Points, s.rd_Section_Y_Min, s.rd_Section_Y_Max);
  // Depth becomes the height of the turned outline, so a 12 x 18 rectangle turned a quarter turn
  // has depth 12. t divides that height into the slice count, and top is the highest y, where
  // slice edge 1 is placed.
  s.rd_Depth = s.rd_Section_Y_Max - s.rd_Section_Y_Min;
  t = std::fabs(s.rd_Section_Y_Max - s.rd_Section_Y_Min) / s.rd_Number_of_Slices;
  top = s.rd_Section_Y_Max;
}

// Writes the runtime error with its number to the messages file and the report through
// Stop_On_Error. The negative area is printed in fixed form, 15 wide with 5 decimals.
void Prestress_Area_Error(int number, std::string_view what, double area) {
  Stop_On_Error(Runtime_Error_Stop(number), {&messages(), &report()}, [&](TextFile& file) {
    Write(file)
        .a("**** Runtime Error No. " + std::to_string(number) + " ****")
        .nl(2)
        .a("An error occurred in prestressing computations")
        .nl()
        .a("The computed area of ")
        .a(what)
        .a(" in the section is less than 0.0 = ")
        .f(area, 15, 5);
  });
}

// Factor and text of the nominal moment estimate by section type.
double PCI_Moment_Factor(int32_t type, FixedText<35>& label) {
  // Voided types get the larger factor of their family. Any type not listed gets 0 and an empty
  // label, so its estimate mn is 0.
  switch (type) {
    case kRoundPrestressed: label = "Mn = 0.32 D As fpu "; return 0.32;
    case kRoundPrestressedVoid: label = "Mn = 0.34 D As fpu"; return 0.34;
    case kSquarePrestressed: label = "Mn = 0.37 D As fpu"; return 0.37;
    case kSquarePrestressedVoid: label = "Mn = 0.38 D As fpu"; return 0.38;
    case kOctagonalPrestressed: label = "Mn = 0.32 D As fpu"; return 0.32;
    case kOctagonalPrestressedVoid: label = "Mn = 0.34 D As fpu"; return 0.34;
    default: label = ""; return 0.0;
  }
}

void Write_Prestress_Report(double ac, double as, double pe, double fpc, double unfactored_capacity,
                            double mn) {
  const SectionWorkingSet& w = g_SectionWork;
  const SectionCapacities& cap = g_Capacities;
  // In US runs the prestress forces are held in pounds and are divided by 1000 here. The
  // capacities from g_Capacities are already in the section units and are written unscaled.
  const bool us = w.i_Section_Units == 1;
  const double to_force = us ? 1000.0 : 1.0;  // pounds to kips in US runs
  const std::string_view force = g_Labels.s_Label_Sec_Force.view();
  const std::string_view stress = g_Labels.s_Label_Sec_Stress.view();
  const std::string area_unit = "sq." + g_Labels.s_Label_Sec_Length.str();
  const double es = w.rd_Work_Steel_E;
  Write_Block_Title("Computation of Loss of Prestress:");
  Write_Value_Line("Initial Prestressing Force", w.rd_Initial_Prestress_Force / to_force, 12, 3, force);
  Write_Value_Line("Fraction of Loss of Prestress", g_Sections(g_Pile.i_Current_Section).rd_Prestress_Loss_Fraction, 12, 3, "");
  Write_Value_Line("Effective Prestressing Force After Losses", pe / to_force, 12, 3, force);
  // SI areas in square metres are small, so they are printed with 6 decimals instead of 3.
  Write_Value_Line("Area of Concrete, Ac      ", ac, 12, us ? 3 : 6, area_unit);
  Write_Value_Line("Area of Steel, As         ", as, 12, us ? 3 : 6, area_unit);
  Write_Value_Line("Stress in Concrete After Losses, f_pc", fpc, 12, 3, stress);
  // The steel prestrain is negative (tension), so this stress prints with that sign.
  Write_Value_Line("Stress in Steel After Losses", w.rd_Steel_Prestrain * es, 12, 3, stress);
  Write_Value_Line("Compressive Strain in Concrete After Losses", w.rd_Concrete_Prestrain, 12, 7, "");
  Write_Value_Line("Tensile Strain in Steel After Losses", w.rd_Steel_Prestrain, 12, 7, "");
  Write_Value_Line("Axial Tension Load for Cracking of Concrete", cap.rd_Tensile_Cracking_Load, 12, 3, force);
  Write_Block_Title("Estimated Structural Capacities Computed Using PCI Equations:");
  Write_Value_Line("Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag", cap.rd_Nom_Axial_Capacity, 12, 3, force);
  Write_Value_Line("Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag", unfactored_capacity, 12, 3, force);
  Write_Value_Line("Axial Capacity in Tension, Nt = As fpu", cap.rd_Nom_Tensile_Capacity, 12, 3, force);
  // The label's trailing blanks reach past column 56, where the "= " goes over them.
  Write(report())
      .a("Nom. Moment Capacity, ")
      .a(w.s_PCI_Moment_Label.trimmed())
      .t(56)
      .a("= ")
      .f(mn, 12, 3)
      .x(1)
      .a(g_Labels.s_Label_Moment_Long.view())
      .nl();
  Write(report())
      .a("Note:  The estimate of nominal moment capacity is based on equations that    ")
      .nl()
      .a("assume compressive strength of concrete is 6,000 psi (41.4 MPa), the value   ")
      .nl()
      .a("of prestress after losses is 700 psi (4.83 MPa), and axial thrust force is   ")
      .nl()
      .a("zero. When input values for these factors are different, the estimated value ")
      .nl()
      .a("of nominal moment capacity will differ from the capacity computed by Tarno   ")
      .nl()
      .a("and should be considered only as an approximate check.")
      .nl();
}

}  // namespace

// Areas come from the slice columns, so Compute_Section_Slice_Areas must have run. The total steel
// area is stored before the checks. A zero or negative total stops with error 14 (concrete) or 15
// (steel) before any prestrain is set.
void Calc_Bending_Strains_Due_To_Prestressing() {
  SectionWorkingSet& w = g_SectionWork;
  SectionSlices& s = g_Slices;
  SectionCapacities& cap = g_Capacities;
  g_SectionCurves.i_Curvature_Step = 1;
  double ac = 0, as = 0;
  for (int32_t k = 1; k <= n; ++k) {
    ac += s.rd_Concrete_Slice_Area(k);
    as += s.rd_Rebar_Slice_Area(k);
  }
  w.rd_Total_Steel_Area = as;
  if (!(ac > 0)) {
    Prestress_Area_Error(14, "concrete", ac);
    return;
  }
  if (!(as > 0)) {
    Prestress_Area_Error(15, "steel", as);
    return;
  }
  s.rd_Slice_Strain.fill(0.0);
  // Example: initial force 500000 lb and loss fraction 0.2 give pe = 400000.
  const double pe = (1.0 - w.rd_Prestress_Loss_Fraction) * w.rd_Initial_Prestress_Force;
  const double ec = g_Concrete.rd_Concrete_Ec;
  const double et = g_Concrete.rd_Concrete_Cracking_Strain;
  const double es = w.rd_Work_Steel_E;
  const double fpu = w.rd_Work_Steel_Strength;
  const double fc = w.rd_Work_Concrete_fc;
  const double scale = w.i_Section_Units == 1 ? 1000.0 : 1.0;  // forces in pounds in US runs
  // Example in a US run: as = 2, es = 28500 gives ks = 5.7e7, so the steel prestrain is -0.00702.
  // ac = 300, ec = 4000 gives kc = 1.2e9, so the concrete prestrain is 3.33e-4 and fpc = 1.333.
  const double ks = scale * as * es;
  const double kc = scale * ac * ec;
  // A modulus of 0 carries no prestress.
  w.rd_Steel_Prestrain = ks > 0 ? -pe / ks : 0.0;
  w.rd_Concrete_Prestrain = kc > 0 ? pe / kc : 0.0;
  const double fpc = w.rd_Concrete_Prestrain * ec;
  // With fc = 6 and fpc = 1.333 from the example above: (5.1 - 0.8) * 302 = 1298.6.
  cap.rd_Nom_Axial_Capacity = (0.85 * fc - 0.60 * fpc) * (ac + as);
  // Tension capacity is kept negative, matching the sign of the steel prestrain.
  cap.rd_Nom_Tensile_Capacity = -(as * fpu);
  // The concrete carries the cracking strain et over its area. The steel goes from its prestrain
  // by that same strain.
  cap.rd_Tensile_Cracking_Load = ac * ec * et + (et + w.rd_Steel_Prestrain) * as * es;
  const int32_t type = g_Sections(g_Pile.i_Current_Section).i_Section_Type;
  // rd_Depth here is the depth set by Initialize_EI_Vars just before. Example: square prestressed,
  // 0.37 * 18 * 2 * 270 = 3596.4.
  const double mn = PCI_Moment_Factor(type, w.s_PCI_Moment_Label) * w.rd_Depth * as * fpu;
  // Prestrains and capacities are recomputed on every call; only the report is limited by the
  // flag.
  if (w.b_PCI_Report_Printed) return;
  Write_Prestress_Report(ac, as, pe, fpc, (0.33 * fc - 0.27 * fpc) * (ac + as), mn);
  w.b_PCI_Report_Printed = true;
}

void Initialize_EI_Vars(double position, double angle, bool tapered, int32_t concrete_model,
                        int32_t core_concrete_model) {
  (void)position;  // one station: the section does not vary along its length
  (void)tapered;
  SectionWorkingSet& w = g_SectionWork;
  SectionSlices& s = g_Slices;
  const double d = w.rd_Station_Depth(1);
  const int32_t shape = w.i_Section_Shape;
  w.rd_Depth = d;
  // Only the square shapes have a width of their own. Every other shape uses the diameter for both
  // width and depth.
  w.rd_Width = shape == kShapeSquare || shape == kShapeSquareWithCore ? w.rd_Station_Width(1) : d;
  // The rotation matrix is stored row by row as cos, sin, -sin, cos in entries 1 to 4.
  w.rd_Rotation_Matrix(1) = std::cos(angle);
  w.rd_Rotation_Matrix(2) = std::sin(angle);
  w.rd_Rotation_Matrix(3) = -std::sin(angle);
  w.rd_Rotation_Matrix(4) = std::cos(angle);

  double top = 0, t = 0;
  switch (shape) {
    case kShapeSquare:
    case kShapeSquareWithCore:
      Set_Rectangle_Outline(w.rd_Width, d);
      Rotate_Outline_And_Bars(top, t);
      if (shape == kShapeSquareWithCore) Rotate_Polygon(w.rd_Void_Centre, w.rd_Rotated_Void, 1);
      break;
    // These shapes use the outline already in rd_Outline instead of building one.
    case kShapeNoncircular:
    case kShapeComposite:
      Rotate_Outline_And_Bars(top, t);
      if (shape == kShapeComposite && w.i_Number_of_Voids > 0)
        Rotate_Polygon(w.rd_Void_Centre, w.rd_Rotated_Void, w.i_Number_of_Voids);
      break;
    case kShapeRound:
      // A circle is the same at any angle, so only the bars turn. The centred section runs from
      // +depth/2 down.
      Rotate_Polygon(w.rd_Work_Bar, w.rd_Rotated_Bar, w.i_Work_Number_of_Bars);
      t = w.rd_Depth / w.rd_Number_of_Slices;
      top = 0.5 * w.rd_Depth;
      break;
    case kShapeRoundWithHPile:
    case kShapeRoundWithPipe:
    case kShapeCased:
    case kShapeCasedWithCore:
    case kShapeCasedWithHPile:
    case kShapeSteelPipe:
      // Circular shapes are sliced from d/2 downward. The H-pile, bars and single void are turned
      // only for the shapes listed with each call.
      t = d / w.rd_Number_of_Slices;
      top = 0.5 * d;
      if (shape == kShapeRoundWithHPile || shape == kShapeCasedWithHPile)
        Rotate_Polygon(w.rd_HPile, w.rd_Rotated_HPile, w.i_HPile_Points);
      if (shape != kShapeCasedWithHPile && shape != kShapeSteelPipe)
        Rotate_Polygon(w.rd_Work_Bar, w.rd_Rotated_Bar, w.i_Work_Number_of_Bars);
      if (shape == kShapeRoundWithPipe || shape == kShapeCasedWithCore)
        Rotate_Polygon(w.rd_Void_Centre, w.rd_Rotated_Void, 1);
      break;
    // Any other shape leaves t and top at 0, so every slice edge lies at 0.
    default:
      break;
  }
  s.rd_Slice_Thickness = t;
  // Edge k lies at top - (k - 1) t. Example: depth 24 with 100 slices gives t = 0.24, edge 1 at 12
  // and edge 101 at -12.
  for (int32_t k = 1; k <= n + 1; ++k) s.SliceY(k) = top - (k - 1) * t;

  // The order matters. Areas need the turned geometry and the edges, the concrete constants follow
  // the areas, and the prestress step comes last because it sums the slice areas and uses
  // rd_Depth.
  Compute_Section_Slice_Areas();
  Compute_Slice_Mid_Depths();
  Compute_Concrete_Parameters(concrete_model);
  // Only the round section with a pipe gets a separate core concrete law, and only when its model
  // is not 1.
  if (shape == kShapeRoundWithPipe && core_concrete_model != 1)
    Compute_Concrete_Parameters_Inside_Core(core_concrete_model);
  if (w.i_Steel_Model >= kSteelModelFirstPrestressing) Calc_Bending_Strains_Due_To_Prestressing();
}

}  // namespace tarno
