/*
 * Computes the nominal axial compression and tension capacities of the section held in the shared
 * working set and writes their report lines, and fills the strand part of the working set for
 * prestressed sections. Each capacity routine branches on the section shape and sums the working
 * bar areas. It builds the concrete, casing and core areas from the station diameter and wall
 * thicknesses, then stores those areas back into the working set. Compute_Tensile_Capacities
 * refreshes the shared concrete constants before it reads them for the cracking load. A bar
 * diameter for a given area comes from a table of standard bars, with the circle of equal area as
 * the fallback.
 */
#include "section/section_capacities.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "core/angles.h"
#include "core/report_primitives.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "model/pile_section.h"
#include "model/section_capacities.h"
#include "model/section_working_set.h"
#include "model/unit_labels.h"
#include "section/concrete_parameters.h"
#include "section/report_lines.h"

namespace tarno {
namespace {

// Circle is the area of a full circle of diameter d. Ring is the annulus between d and the inner
// diameter d - 2t, so Ring(12, 0.5) is the area between diameters 12 and 11, about 18.06.
double Circle(double d) { return 0.25 * kPi * d * d; }
double Ring(double d, double t) { return 0.25 * kPi * (d * d - (d - 2.0 * t) * (d - 2.0 * t)); }

// Only a round section with the rebar steel model counts as a bar shaft, so a round section with
// another steel model skips the bar-shaft branches below.
bool Is_Bar_Shaft(int32_t shape) { return shape == kShapeRound && g_SectionWork.i_Steel_Model == kSteelModelRebar; }

// Each force is written 12 wide with 3 decimals under the section force label.
void Write_Force_Line(std::string_view label, double value) {
  Write_Value_Line(label, value, 12, 3, g_Labels.s_Label_Sec_Force.view());
}

// Concrete constants of the capacity formulas: 7.5 sqrt(f'c) and 57000 sqrt(f'c) in psi.
void Set_Capacity_Concrete_Parameters() {
  const double fc = g_SectionWork.rd_Work_Concrete_fc;
  ConcreteParameters& c = g_Concrete;
  if (g_SectionWork.i_Section_Units == 2) {
    // A strength that is not positive gives a root of 0, so both constants come out 0 instead of
    // taking the square root of a negative number.
    const double root = fc > 0 ? std::sqrt(0.145037738 * fc) : 0.0;
    c.rd_Concrete_Rupture_Modulus = -51.71067969876 * root;
    c.rd_Concrete_Ec = 393001.165710576 * root;
  } else {
    // The 1000 turns the strength into the psi that the formulas take, and -0.0075 and 57 are
    // those coefficients divided by 1000. fc = 4 gives a root of 63.25, a rupture modulus of
    // -0.474 and an Ec of 3605.
    const double root = fc > 0 ? std::sqrt(1000.0 * fc) : 0.0;
    c.rd_Concrete_Rupture_Modulus = -0.0075 * root;
    c.rd_Concrete_Ec = 57.0 * root;
  }
  // With fc = 4 and Ec = 3605, eps0 is about 0.00189. An Ec of 0 leaves eps0 at 0 instead of
  // dividing by zero.
  c.rd_Eps0 = c.rd_Concrete_Ec > 0 ? 1.7 * fc / c.rd_Concrete_Ec : 0.0;
  // The cracking strain reads the rupture modulus and eps0, so it must come after both lines
  // above.
  c.rd_Concrete_Cracking_Strain = fn_Concrete_Cracking_Strain(fc, c.rd_Concrete_Rupture_Modulus, c.rd_Eps0);
}

struct StandardBar {
  double area;  // square inches
  double diameter;  // inches
};

// Turns millimetre sizes into the table's units, at 25.4 mm to the inch and 645.16 mm² to the
// square inch.
constexpr StandardBar Metric(double mm2, double mm) { return {mm2 / 645.16, mm / 25.4}; }

constexpr std::array<StandardBar, 41> kStandardBars = {{
    {0.11, 0.375}, {0.20, 0.5}, {0.31, 0.625}, {0.44, 0.75}, {0.60, 0.875}, {0.79, 1.0},
    {1.00, 1.128}, {1.27, 1.27}, {1.56, 1.41}, {2.25, 1.693}, {4.00, 2.257},
    Metric(100, 11.3), Metric(200, 16), Metric(300, 19.5), Metric(500, 25.2), Metric(700, 29.9),
    Metric(1000, 35.7), Metric(1500, 43.7), Metric(2500, 56.4),
    Metric(28, 6), Metric(50, 8), Metric(79, 10), Metric(113, 12), Metric(154, 14), Metric(201, 16),
    Metric(314, 20), Metric(491, 25), Metric(804, 32), Metric(1256, 40),
    Metric(31.67, 6.35), Metric(71.33, 9.53), Metric(126.7, 12.7), Metric(198.6, 15.9),
    Metric(286.5, 19.1), Metric(387.1, 22.2), Metric(506.7, 25.4), Metric(642.4, 28.6),
    Metric(794.2, 31.8), Metric(956.6, 34.9), Metric(1140, 38.2), Metric(1340, 41.3),
}};

}  // namespace

double Sum_Working_Bar_Areas() {
  const SectionWorkingSet& w = g_SectionWork;
  // The count is capped at kMaxPolygonPoints, and a count of zero or below gives a sum of 0.
  const int32_t bars = w.i_Work_Number_of_Bars < kMaxPolygonPoints ? w.i_Work_Number_of_Bars : kMaxPolygonPoints;
  double as = 0;
  for (int32_t i = 1; i <= bars; ++i) as += w.rd_Work_Bar_Area(i);
  return as;
}

void Compute_Axial_Capacity() {
  SectionWorkingSet& w = g_SectionWork;
  Write_Block_Title("Axial Structural Capacities:");
  const int32_t shape = w.i_Section_Shape;
  const double d = w.rd_Station_Depth(1);
  const double fc = w.rd_Work_Concrete_fc;
  const double fy = w.rd_Work_Steel_Strength;
  const double t = w.rd_Work_Casing_Wall;
  const double fyc = w.rd_Work_Casing_Fy;
  double as = 0;
  // pn refers into the shared capacities, so each branch writes its result straight into
  // g_Capacities.
  double& pn = g_Capacities.rd_Nom_Axial_Capacity;
  if (shape == kShapeSquare) {
    as = Sum_Working_Bar_Areas();
    // For a square section, the gross d × width less the bars carries 0.85 fc and the bars carry
    // fy. With d = width = 12, as = 2, fc = 4 and fy = 60, this gives 0.85·4·142 + 120 = 602.8.
    pn = 0.85 * fc * (d * w.rd_Station_Width(1) - as) + fy * as;
  } else if (Is_Bar_Shaft(shape)) {
    as = Sum_Working_Bar_Areas();
    pn = 0.85 * fc * (Circle(d) - as) + fy * as;
  } else if (shape == kShapeCased) {
    as = Sum_Working_Bar_Areas();
    // The casing ring yields at its own stress, and the concrete is only the casing interior of
    // diameter d - 2t, less the bars.
    pn = fyc * Ring(d, t) + 0.85 * fc * (Circle(d - 2.0 * t) - as) + fy * as;
  } else if (shape == kShapeCasedWithCore) {
    as = Sum_Working_Bar_Areas();
    const double dc = w.rd_Station_Inner_Diameter(1);
    const double ack = Ring(dc, w.rd_Work_Core_Wall);
    // With a filled core, the concrete is the casing interior less the core wall ring and the
    // bars. With a hollow core, the whole core circle of diameter dc is removed instead.
    const double ac = w.b_Work_Core_Filled ? Circle(d - 2.0 * t) - ack - as : Circle(d - 2.0 * t) - Circle(dc) - as;
    pn = fyc * Ring(d, t) + w.rd_Work_Core_Fy * ack + fy * as + 0.85 * fc * ac;
  } else if (shape == kShapeSteelPipe) {
    // For a steel pipe only the ring yields, and as stays 0, so the working steel area is set to 0
    // below.
    pn = fyc * Ring(d, t);
  } else {
    // Any other shape returns after the title with no capacity line, leaving pn and the working
    // steel area unchanged.
    return;
  }
  w.rd_Work_Steel_Area = as;
  if (shape == kShapeSteelPipe)
    Write_Force_Line("Nom. Axial Structural Capacity = Fy As", pn);
  else
    Write_Force_Line("Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As", pn);
}

void Compute_Tensile_Capacities() {
  SectionWorkingSet& w = g_SectionWork;
  SectionCapacities& cap = g_Capacities;
  // This must come first, because the Ec and cracking strain used below are read from g_Concrete.
  Set_Capacity_Concrete_Parameters();
  const ConcreteParameters& c = g_Concrete;
  const int32_t shape = w.i_Section_Shape;
  const double d = w.rd_Station_Depth(1);
  const double fy = w.rd_Work_Steel_Strength;
  const double es = w.rd_Work_Steel_E;
  const double t = w.rd_Work_Casing_Wall;
  if (shape == kShapeSquare || Is_Bar_Shaft(shape)) {
    const double as = Sum_Working_Bar_Areas();
    const double ac = (shape == kShapeSquare ? d * w.rd_Station_Width(1) : Circle(d)) - as;
    // The cracking load is the transformed axial stiffness, E·A of bars plus concrete, times the
    // concrete cracking strain.
    cap.rd_Tensile_Cracking_Load = (es * as + c.rd_Concrete_Ec * ac) * c.rd_Concrete_Cracking_Strain;
    // Tension is negative and equals full yield of the bars, so as = 2 and fy = 60 give -120.
    cap.rd_Nom_Tensile_Capacity = -fy * as;
    w.rd_Work_Concrete_Area = ac;
    w.rd_Work_Steel_Area = as;
  } else if (shape == kShapeCased || shape == kShapeCasedWithCore) {
    const double as = Sum_Working_Bar_Areas();
    const double acs = Ring(d, t);
    // The default concrete area is the gross circle less the casing ring and the bars. That equals
    // the casing interior less the bars, since Circle(d) - Ring(d, t) = Circle(d - 2t).
    double ack = 0, ac = Circle(d) - acs - as;
    if (shape == kShapeCasedWithCore) {
      const double dc = w.rd_Station_Inner_Diameter(1);
      const double tc = w.rd_Work_Core_Wall;
      ack = Ring(dc, tc);
      // A filled core also removes the core wall ring. A hollow core starts from the gross area
      // less the void inside the core (diameter dc - 2tc), so both the core ring and its void are
      // left out.
      ac = w.b_Work_Core_Filled ? Circle(d) - acs - ack - as
                                : 0.25 * kPi * (d * d - (dc - 2.0 * tc) * (dc - 2.0 * tc)) - acs - ack - as;
      // The core ring area is kept in the working set, where the dimension block of a cased shaft
      // with core reads it back.
      w.rd_Work_Core_Area = ack;
    }
    // Each steel part counts with its own modulus. ack stays 0 for a cased shaft without a core,
    // so the core terms vanish.
    cap.rd_Tensile_Cracking_Load =
        (w.rd_Work_Casing_E * acs + w.rd_Work_Core_E * ack + es * as + c.rd_Concrete_Ec * ac) *
        c.rd_Concrete_Cracking_Strain;
    cap.rd_Nom_Tensile_Capacity = -(w.rd_Work_Casing_Fy * acs + w.rd_Work_Core_Fy * ack + fy * as);
    w.rd_Work_Concrete_Area = ac;
    w.rd_Work_Casing_Area = acs;
    w.rd_Work_Steel_Area = as;
  } else if (shape == kShapeSteelPipe) {
    // A pipe has no concrete, so its cracking load is 0 and only the tensile capacity line is
    // written.
    cap.rd_Tensile_Cracking_Load = 0;
    cap.rd_Nom_Tensile_Capacity = -w.rd_Work_Casing_Fy * Ring(d, t);
    Write_Force_Line("Nominal Axial Tensile Capacity", cap.rd_Nom_Tensile_Capacity);
    End_Report_Line();
    return;
  } else {
    // Other shapes leave without report lines and without touching the capacities or the working
    // areas.
    return;
  }
  Write_Force_Line("Tensile Load for Cracking of Concrete", cap.rd_Tensile_Cracking_Load);
  Write_Force_Line("Nominal Axial Tensile Capacity", cap.rd_Nom_Tensile_Capacity);
  End_Report_Line();
}

void Write_Strand_Details() {
  SectionWorkingSet& w = g_SectionWork;
  const PileSection& sec = g_Sections(g_Pile.i_Current_Section);
  const bool us = w.i_Section_Units != 2;
  w.rd_Initial_Prestress_Force = sec.rd_Initial_Prestress_Force;
  w.rd_Prestress_Loss_Fraction = sec.rd_Prestress_Loss_Fraction;
  w.rd_Work_Cover = sec.rd_Strand_Cover;
  w.rd_Work_Steel_E = sec.rd_Steel_E;
  w.rd_Work_Steel_Strength = us ? sec.rd_Strand_fpu / 1000.0 : sec.rd_Strand_fpu * 6894.75729 / 1000.0;
  const int32_t type = sec.i_Strand_Type;
  const bool known_type = type >= 0 && type <= 5;
  // Strand types 0 to 5 map to steel models 4 to 9. Any other type leaves the steel model as it
  // was and skips the type and fpu lines below.
  if (known_type) w.i_Steel_Model = 4 + type;
  const int32_t strands = sec.i_Number_of_Strands;
  const int32_t rows = strands < kMaxBars ? strands : kMaxBars;  // the reader allows at most 300
  // The working bar count keeps the full strand count, while the loop below fills at most kMaxBars
  // rows.
  w.i_Work_Number_of_Bars = strands;
  w.b_MC_Section_Tapered = false;

  Write_Block_Title("Prestressing Strand Details:");
  if (known_type) {
    static constexpr std::array<std::string_view, 6> kTypeText = {
        "=    PCI 250",          "=    PCI 270",          "=    PCI 300",
        "= Smooth 145 ksi bars", "= Smooth 160 ksi bars", "= Deformed bars (150-160 ksi)"};
    Write(report()).a("Strand Type").t(56).a(kTypeText[static_cast<std::size_t>(type)]);
    Write_Value_Line("Yield Stress, fpu", w.rd_Work_Steel_Strength, 10, 0, g_Labels.s_Label_Sec_Stress.trimmed());
  }
  // Steel models 4 to 6 get their curve text, and models 7 to 9 get none.
  if (w.i_Steel_Model == 4)
    Write(report())
        .a("Stress-strain curve defined using PCI 250 7-wire Lo-lax equation")
        .nl()
        .a("If eps > 0.0076, fps (ksi) = 250 - 0.04/(eps-0.0064)");
  else if (w.i_Steel_Model == 5)
    Write(report())
        .a("Stress-strain curve defined using PCI 270 7-wire Lo-lax equation")
        .nl()
        .a("If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)");
  else if (w.i_Steel_Model == 6)
    Write(report())
        .a("Stress-strain curve defined using grade 300 equation")
        .nl()
        .a("If eps > 0.0088846 fpu (ksi) = 300 - (0.0835/(eps-0.0071)))");
  Write(report()).a("Number of Reinforcing Strands").t(56).a("= ").i(strands, 10);
  // US runs show 3 decimals for both lines, and other runs show 7 for the strand area and 5 for
  // the cover.
  Write_Value_Line("Cross-sectional Area of Single Strand", sec.rd_Strand_Area, 10, us ? 3 : 7,
                   g_Labels.s_Label_Sec_Area.trimmed());
  Write_Value_Line("Concrete Cover Thickness Over Strands", sec.rd_Strand_Cover, 10, us ? 3 : 5,
                   g_Labels.s_Label_Sec_Length.trimmed());

  Write_Block_Title("Prestressing Strand Geometry:");
  const std::string_view length = g_Labels.s_Label_Length.trimmed();
  Write(report())
      .a("Strand     Diameter       Area            X             Y")
      .nl()
      .a("  No.")
      .t(12)
      .a(length)
      .t(29)
      .a("sq. ")
      .a(length)
      .t(43)
      .a(length)
      .t(57)
      .a(length)
      .nl()
      .a("------    ---------    ----------    ----------    ----------");
  const int decimals = us ? 3 : 6;
  // Each row copies the strand's diameter, area and position into the working bars before
  // printing, so this report routine also fills the working set.
  for (int32_t i = 1; i <= rows; ++i) {
    w.rd_Work_Bar_Diameter(i) = sec.rd_Bar_Diameter(i);
    // Autopositioned strands all take the single strand area instead of their own input area.
    w.rd_Work_Bar_Area(i) = sec.b_Autoposition_Strands ? sec.rd_Strand_Area : sec.rd_Bar_Area(i);
    w.rd_Work_Bar.X(i) = sec.rd_Bar_X(i);
    w.rd_Work_Bar.Y(i) = sec.rd_Bar_Y(i);
    Write(report())
        .i(i, 4)
        .f(w.rd_Work_Bar_Diameter(i), 14, decimals)
        .f(w.rd_Work_Bar_Area(i), 14, decimals)
        .f(w.rd_Work_Bar.X(i), 14, decimals)
        .f(w.rd_Work_Bar.Y(i), 14, decimals);
  }
}

void Compute_Bar_Diameter_From_Area(double area, double& diameter) {
  // The table is searched in order, and the first entry within 1e-6 of the area decides the
  // diameter.
  for (const StandardBar& bar : kStandardBars) {
    if (std::fabs(area - bar.area) < 1e-6) {
      diameter = bar.diameter;
      return;
    }
  }
  // The fallback is the circle of equal area, so an area of 0.5 gives sqrt(2/π) ≈ 0.798. A
  // negative area gives 0.
  diameter = area >= 0 ? std::sqrt(4.0 * area / kPi) : 0.0;
}

}  // namespace tarno
