/*
 * Writes the dimensions-and-properties block that heads the report of the current section,
 * choosing one writer by section type, and the bar table of a rectangular pile. The writers take
 * geometry from the pile's current section and strengths and moduli from the shared working set,
 * so the working set must already hold the current section's materials. The cased shaft with core
 * also reads its core ring area from the working set. Derived areas, inertias, ratios and the
 * plastic modulus are computed here only for printing and are not stored. The unit system decides
 * which labels, scale factors and length units are printed.
 */
#include "section/section_dimension_blocks.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/angles.h"
#include "core/report_primitives.h"
#include "core/run_files.h"
#include "core/text_file.h"
#include "core/value_lines.h"
#include "model/pile_section.h"
#include "model/section_working_set.h"
#include "model/unit_labels.h"
#include "section/report_lines.h"

namespace tarno {
namespace {

double Circle(double d) { return kPi * d * d / 4.0; }
double Ring(double d, double t) { return kPi * (d * d - (d - 2.0 * t) * (d - 2.0 * t)) / 4.0; }
// Ring_Inertia is π/64·(d⁴ - di⁴), so d = 12 and t = 0.5 give π/64·(20736 - 14641) ≈ 299.2.
double Ring_Inertia(double d, double t) {
  const double di = d - 2.0 * t;
  return kPi * (d * d * d * d - di * di * di * di) / 64.0;
}

// part as a percentage of whole; 0 for a whole that is not positive.
double Percent(double part, double whole) { return whole > 0 ? 100.0 * part / whole : 0.0; }

bool US() { return g_SectionWork.i_Section_Units == 1; }

std::string_view Length() { return g_Labels.s_Label_Sec_Length.trimmed(); }
std::string_view Area() { return g_Labels.s_Label_Sec_Area.trimmed(); }
std::string_view Inertia() { return g_Labels.s_Label_Sec_Inertia.trimmed(); }

// A stress of the working set: psi in US customary runs (ksi x 1000), kPa in SI runs.
void Write_Stress_Line(std::string_view label, double working_value) {
  // A working fc of 4 prints as 4000 under the general stress label, while other runs print the
  // stored value under the section stress label.
  if (US())
    Write_Real_Value_Line(label, working_value * 1000.0, g_Labels.s_Label_Stress.trimmed());
  else
    Write_Real_Value_Line(label, working_value, g_Labels.s_Label_Sec_Stress.trimmed());
}

void Write_Length_Line(const PileSection& sec, int width) {
  Write_Value_Label("Length of Section");
  if (US()) {
    // A US section length is divided by 12 and printed in feet, so 480 prints as 40 ft. Callers
    // pass a width of 12 or 10.
    Write_Real_Value(sec.rd_Section_Length / 12.0, width);
    Write(report()).a(" ft");
  } else {
    Write_Real_Value(sec.rd_Section_Length, width);
    Write(report()).a(" m");
  }
}

void Write_Bar_Count_Line(int32_t n) {
  Write_Value_Label("Number of Reinforcing Bars");
  int32_t width = 12;
  Write_Integer_Value(n, width);
  // Only a count of exactly 1 gets the singular. Both words are padded to the same length.
  Write(report()).a(n == 1 ? " bar    " : " bars   ");
}

void Write_Percent_Line(std::string_view label, double percent) {
  // The percentage goes from column 56, 12 wide with 2 decimals.
  Write(report()).a(label).t(56).a("= ").f(percent, 12, 2).a(" percent");
}

void Write_Fixed_Line(std::string_view label, double value) {
  // Prestressed blocks use this fixed 10-wide, 3-decimal line under the general length label.
  Write_Value_Line(label, value, 10, 3, g_Labels.s_Label_Length.trimmed());
}

void Write_Bar_Stress_Lines() {
  Write_Stress_Line("Yield Stress of Reinforcing Bars", g_SectionWork.rd_Work_Steel_Strength);
  Write_Stress_Line("Modulus of Elasticity of Reinforcing Bars", g_SectionWork.rd_Work_Steel_E);
}

// The spacing of a bar circle against the largest aggregate.
void Write_Bar_Spacing_Lines(const PileSection& sec, double spacing) {
  Write_Real_Value_Line("Edge-to-Edge Bar Spacing", spacing, Length());
  Write_Real_Value_Line("Maximum Concrete Aggregate Size", sec.rd_Max_Aggregate_Size, Length());
  // The ratio line appears only for a positive aggregate size, which avoids dividing by zero.
  if (sec.rd_Max_Aggregate_Size > 0)
    Write(report())
        .a("Ratio of Bar Spacing to Aggregate Size")
        .t(56)
        .a("= ")
        .f(spacing / sec.rd_Max_Aggregate_Size, 12, 2);
}

void Write_Cage_Offset_Line(const PileSection& sec) {
  Write_Real_Value_Line("Offset of Center of Rebar Cage from Center of Pile", sec.rd_Rebar_Cage_Offset, Length());
}

void Write_Rectangular_Pile(const PileSection& sec, double as) {
  const SectionWorkingSet& w = g_SectionWork;
  Write_Block_Title("Dimensions and Properties of Rectangular Concrete Pile:");
  Write_Length_Line(sec, 12);
  Write_Real_Value_Line("Depth of Section", sec.rd_Section_Depth, Length());
  Write_Real_Value_Line("Width of Section", sec.rd_Section_Width, Length());
  Write_Bar_Count_Line(sec.i_Number_of_Bars);
  Write_Bar_Stress_Lines();
  Write_Stress_Line("Compressive Strength of Concrete", w.rd_Work_Concrete_fc);
  // 7.5 sqrt(f'c) in psi, as a tension.
  const double fc = w.rd_Work_Concrete_fc > 0 ? w.rd_Work_Concrete_fc : 0.0;
  if (US())
    Write_Real_Value_Line("Modulus of Rupture of Concrete", -7.5 * std::sqrt(1000.0 * fc),
                          g_Labels.s_Label_Stress.trimmed());
  else
    Write_Real_Value_Line("Modulus of Rupture of Concrete", -51.7106796825 * std::sqrt(1000.0 * fc / 6894.757291),
                          g_Labels.s_Label_Sec_Stress.trimmed());
  // The gross area is also the base of the steel ratio, so a 12 × 12 pile has 144, and with as = 2
  // the ratio is 1.39 percent.
  const double gross = sec.rd_Section_Depth * sec.rd_Section_Width;
  Write_Real_Value_Line("Gross Area of Pile", gross, Area());
  Write_Real_Value_Line("Total Area of Reinforcing Steel", as, Area());
  // This shape prints its ratio as a plain value line with a "percent" label, while the circular
  // shapes use Write_Percent_Line.
  Write_Real_Value_Line("Area Ratio of Steel Reinforcement", Percent(as, gross), "percent");
}

void Write_Drilled_Shaft(const PileSection& sec, double as, double spacing) {
  // Cover and bar spacing are written only when the bars lie on a circle.
  const bool circle = sec.b_Rebar_In_Circle;
  const double d = sec.rd_Section_Diameter;
  Write_Block_Title("Dimensions and Properties of Drilled Shaft (Bored Pile):");
  Write_Length_Line(sec, 12);
  Write_Real_Value_Line("Shaft Diameter ", d, Length());
  if (circle) Write_Real_Value_Line("Concrete Cover Thickness", sec.rd_Rebar_Cover, Length());
  Write_Bar_Count_Line(sec.i_Number_of_Bars);
  Write_Bar_Stress_Lines();
  Write_Real_Value_Line("Gross Area of Shaft", Circle(d), Area());
  Write_Real_Value_Line("Total Area of Reinforcing Steel", as, Area());
  // The ratio is taken against the full circle, so d = 24 gives 452.4 and as = 6 gives 1.33
  // percent.
  Write_Percent_Line("Area Ratio of Steel Reinforcement ", Percent(as, Circle(d)));
  if (circle) Write_Bar_Spacing_Lines(sec, spacing);
  Write_Cage_Offset_Line(sec);
}

void Write_Cased_Shaft(const PileSection& sec, double as, double spacing) {
  const SectionWorkingSet& w = g_SectionWork;
  const bool circle = sec.b_Rebar_In_Circle;
  const double d = sec.rd_Section_Diameter;
  const double t = sec.rd_Casing_Wall;
  // The casing ring area is reused in the concrete, total-steel and ratio lines.
  const double casing = Ring(d, t);
  Write_Block_Title("Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent Casing:");
  Write_Length_Line(sec, 12);
  Write_Real_Value_Line("Outer Diameter of Casing", d, Length());
  if (circle) Write_Real_Value_Line("Concrete Cover Thickness Inside Casing", sec.rd_Rebar_Cover, Length());
  Write_Real_Value_Line("Casing Wall Thickness", t, Length());
  Write_Real_Value_Line("Moment of Inertia of Steel Casing", Ring_Inertia(d, t), Inertia());
  Write_Stress_Line("Yield Stress of Casing", w.rd_Work_Casing_Fy);
  Write_Stress_Line("Elastic Modulus of Casing", w.rd_Work_Casing_E);
  Write_Bar_Count_Line(sec.i_Number_of_Bars);
  Write_Real_Value_Line("Area of Single Reinforcing Bar", w.rd_Work_Circle_Bar_Area, Area());
  if (circle) Write_Bar_Spacing_Lines(sec, spacing);
  Write_Cage_Offset_Line(sec);
  Write_Bar_Stress_Lines();
  Write_Real_Value_Line("Gross Area of Pile", Circle(d), Area());
  // The concrete is the gross circle less the casing ring and the bars.
  Write_Real_Value_Line("Area of Concrete", Circle(d) - casing - as, Area());
  Write_Real_Value_Line("Cross-sectional Area of Steel Casing", casing, Area());
  Write_Real_Value_Line("Area of All Steel (Casing and Bars)", casing + as, Area());
  Write_Percent_Line("Area Ratio of All Steel to Gross Area of Pile", Percent(casing + as, Circle(d)));
}

void Write_Cased_Shaft_With_Core(const PileSection& sec, double as, double spacing) {
  const SectionWorkingSet& w = g_SectionWork;
  const bool circle = sec.b_Rebar_In_Circle;
  const bool filled = sec.b_FillCoreWithConcrete;
  const double d = sec.rd_Section_Diameter;
  const double t = sec.rd_Casing_Wall;
  const double dc = sec.rd_Core_OD;
  const double tc = sec.rd_Core_Wall;
  const double casing = Ring(d, t);
  // The core ring area is read from the working set, where Compute_Tensile_Capacities stores it,
  // rather than being recomputed from dc and tc here.
  const double core = w.rd_Work_Core_Area;
  Write_Block_Title(filled ? "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Filled Core:"
                           : "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Hollow Core:");
  Write_Length_Line(sec, 12);
  Write_Real_Value_Line("Outside Diameter of Casing", d, Length());
  if (circle) Write_Real_Value_Line("Concrete Cover Thickness Inside Casing", sec.rd_Rebar_Cover, Length());
  Write_Real_Value_Line("Casing Wall Thickness", t, Length());
  Write_Real_Value_Line("Moment of Inertia of Steel Casing", Ring_Inertia(d, t), Inertia());
  Write_Real_Value_Line("Outside Diameter of Core", dc, Length());
  Write_Real_Value_Line("Core Wall Thickness", tc, Length());
  Write_Real_Value_Line("Moment of Inertia of Steel Core", Ring_Inertia(dc, tc), Inertia());
  Write_Stress_Line("Yield Stress of Casing", w.rd_Work_Casing_Fy);
  Write_Stress_Line("Elastic Modulus of Casing", w.rd_Work_Casing_E);
  Write_Stress_Line("Yield Stress of Core", w.rd_Work_Core_Fy);
  Write_Stress_Line("Elastic Modulus of Core", w.rd_Work_Core_E);
  Write_Bar_Count_Line(sec.i_Number_of_Bars);
  // The bar area, spacing, cage offset and bar stress lines appear only when there is at least one
  // bar.
  if (sec.i_Number_of_Bars > 0) {
    Write_Real_Value_Line("Area of Single Reinforcing Bar", w.rd_Work_Circle_Bar_Area, Area());
    Write_Real_Value_Line("Area of All Reinforcing Bars", as, Area());
    if (circle) Write_Bar_Spacing_Lines(sec, spacing);
    Write_Cage_Offset_Line(sec);
    Write_Bar_Stress_Lines();
  }
  const double gross = Circle(d);
  // A filled core removes only the core ring from the gross area. A hollow core removes the whole
  // core circle of diameter dc instead.
  const double concrete = filled ? gross - as - casing - core : gross - as - Circle(dc) - casing;
  Write_Real_Value_Line("Gross Area of Pile", gross, Area());
  Write_Real_Value_Line("Area of Concrete", concrete, Area());
  Write_Real_Value_Line("Cross-sectional Area of Steel Casing", casing, Area());
  Write_Real_Value_Line("Cross-sectional Area of Steel Core", core, Area());
  Write_Real_Value_Line("Area of All Steel (Casing, Core, and Bars)", as + casing + core, Area());
  Write_Percent_Line("Area Ratio of All Steel to Gross Area", Percent(as + casing + core, gross));
  Write(report()).nl().a(filled ? "Note that the core is assumed to be filled with concrete."
                                : "Note that the core is assumed to be void of concrete.");
}

void Write_Steel_Pipe(const PileSection& sec) {
  const SectionWorkingSet& w = g_SectionWork;
  const double d = sec.rd_Section_Diameter;
  const double t = sec.rd_Casing_Wall;
  const double di = d - 2.0 * t;
  const double inertia = Ring_Inertia(d, t);
  // This is the plastic modulus of a hollow circle, so d = 12 and t = 0.5 give di = 11 and (1728 -
  // 1331)/6 ≈ 66.17. Fy times this gives the plastic moment printed below.
  const double z = (d * d * d - di * di * di) / 6.0;
  Write_Block_Title("Dimensions and Properties of Steel Pipe Pile:");
  Write_Length_Line(sec, 12);
  Write_Real_Value_Line("Outer Diameter of Pipe", d, Length());
  Write_Real_Value_Line("Pipe Wall Thickness", t, Length());
  const std::string_view stress = g_Labels.s_Label_Sec_Stress.trimmed();
  // Pipe stresses are printed as stored under the section stress label, without the ×1000 that
  // Write_Stress_Line applies in US runs.
  Write_Real_Value_Line("Yield Stress of Pipe", w.rd_Work_Casing_Fy, stress);
  Write_Real_Value_Line("Elastic Modulus", w.rd_Work_Casing_E, stress);
  Write_Real_Value_Line("Cross-sectional Area", Ring(d, t), Area());
  Write_Real_Value_Line("Moment of Inertia", inertia, Inertia());
  // The bending stiffness is the casing modulus times the ring inertia computed above.
  Write_Real_Value_Line("Elastic Bending Stiffness", w.rd_Work_Casing_E * inertia, g_Labels.s_Label_EI.trimmed());
  Write_Value_Label("Plastic Modulus, Z");
  Write_Real_Value(z, 12);
  Write(report()).a(Length()).a("^3");
  Write_Value_Label("Plastic Moment Capacity = Fy Z");
  Write_Real_Value(w.rd_Work_Casing_Fy * z, 12);
  Write(report()).a(g_Labels.s_Label_Moment_Long.trimmed());
}

// Types 5 to 10.
void Write_Prestressed_Pile(const PileSection& sec) {
  const int32_t type = sec.i_Section_Type;
  const double d = sec.rd_Section_Diameter;
  // Only six prestressed types are handled, and any other type writes nothing, not even a title.
  switch (type) {
    case kRoundPrestressed:
      Write_Block_Title("Dimensions and Properties of Circular Prestressed Pile:");
      Write_Length_Line(sec, 12);
      Write_Real_Value_Line("Diameter", d, g_Labels.s_Label_Length.trimmed());
      break;
    case kRoundPrestressedVoid:
      Write_Block_Title("Dimensions and Properties of Hollow Core Circular Prestressed Pile:");
      Write_Length_Line(sec, 12);
      Write_Fixed_Line("Outside Diameter", d);
      Write_Fixed_Line("Inside Diameter", sec.rd_Void_Diameter);
      End_Report_Line();
      break;
    case kSquarePrestressed:
      Write_Block_Title("Dimensions of Square Prestressed Pile Section:");
      Write_Length_Line(sec, 10);
      Write_Fixed_Line("Pile Width    ", d);
      Write_Fixed_Line("Corner Chamfer", sec.rd_Corner_Chamfer);
      End_Report_Line();
      break;
    case kSquarePrestressedVoid:
      Write_Block_Title("Dimensions and Properties of Square Prestressed Pile Section with Hollow Core:");
      Write_Length_Line(sec, 10);
      Write_Fixed_Line("Pile Width", d);
      Write_Fixed_Line("Corner Chamfer", sec.rd_Corner_Chamfer);
      End_Report_Line();
      // For the square hollow pile, the void diameter line comes after the line is ended.
      Write_Fixed_Line("Inside Void Diameter", sec.rd_Void_Diameter);
      break;
    case kOctagonalPrestressed:
      Write_Block_Title("Dimensions and Properties of Octagonal Prestressed Pile:");
      Write_Length_Line(sec, 10);
      Write_Fixed_Line("Pile Width", d);
      break;
    case kOctagonalPrestressedVoid:
      Write_Block_Title("Dimensions and Properties of Octagonal Prestressed Pile Section with Hollow Core:");
      Write_Length_Line(sec, 10);
      Write_Fixed_Line("Pile Width", d);
      Write_Fixed_Line("Inside Void Diameter", sec.rd_Void_Diameter);
      break;
    default: break;
  }
}

}  // namespace

void Write_Section_Dimensions(double bar_area, double bar_spacing) {
  const PileSection& sec = g_Sections(g_Pile.i_Current_Section);
  // Each named type has its own writer. Every other type goes to the prestressed writer, which
  // writes only for its six types.
  switch (sec.i_Section_Type) {
    case kRectangularConcrete: Write_Rectangular_Pile(sec, bar_area); break;
    case kDrilledShaft: Write_Drilled_Shaft(sec, bar_area, bar_spacing); break;
    case kCasedShaft: Write_Cased_Shaft(sec, bar_area, bar_spacing); break;
    case kCasedShaftWithCore: Write_Cased_Shaft_With_Core(sec, bar_area, bar_spacing); break;
    case kSteelPipe: Write_Steel_Pipe(sec); break;
    default: Write_Prestressed_Pile(sec); break;
  }
}

void Write_Rectangular_Bar_Table() {
  const PileSection& sec = g_Sections(g_Pile.i_Current_Section);
  // The rows are capped at kMaxBars.
  const int32_t n = sec.i_Number_of_Bars < kMaxBars ? sec.i_Number_of_Bars : kMaxBars;
  Write(report())
      .a("Reinforcing Bar Details:")
      .nl(2)
      .a("   Bar              Bar           Bar Diam.        Bar Area          Bar X            Bar Y")
      .nl()
      .a("  Number           Index")
      .t(38)
      .a(g_Labels.s_Label_Sec_Length.view())
      .t(53)
      .a(g_Labels.s_Label_Sec_Area.view())
      .t(73)
      .a(g_Labels.s_Label_Sec_Length.view())
      .t(89)
      .a(g_Labels.s_Label_Sec_Length.view())
      .nl()
      .a("----------     ------------     ------------     ------------     ------------     ------------");
  // Each row has the number 5 wide and the index 17 wide, then 10 blanks. After that come
  // diameter, area, X and Y, each 12 wide with 6 decimals and separated by 5 blanks.
  for (int32_t i = 1; i <= n; ++i)
    Write(report())
        .i(i, 5)
        .i(sec.i_Bar_Index(i), 17)
        .x(5)
        .x(5)
        .f(sec.rd_Bar_Diameter(i), 12, 6)
        .x(5)
        .f(sec.rd_Bar_Area(i), 12, 6)
        .x(5)
        .f(sec.rd_Bar_X(i), 12, 6)
        .x(5)
        .f(sec.rd_Bar_Y(i), 12, 6);
}

}  // namespace tarno
