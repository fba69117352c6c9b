/*
 * Tests the per-section set-up that fills the section working set, slices, concrete properties
 * and, for prestressed types, the strand details, prestress losses and PCI capacity estimates.
 * Each test builds a pile through the shared helpers and calls Set_Up, which runs the steps in a
 * fixed order. It then checks the global records (g_SectionWork, g_Slices, g_Concrete,
 * g_Capacities, g_SectionCurves), the report lines and i_Error_Number.
 */
#include "section/section_setup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/analysis_options.h"
#include "model/run_state.h"
#include "model/section_capacities.h"
#include "model/section_curves.h"
#include "model/section_slices.h"
#include "model/section_working_set.h"
#include "section/section_capacities.h"
#include "section/section_test_support.h"
#include "section/section_working_set.h"

namespace tarno {
namespace {

using test::Value_Line;

class SectionSetUp : public test::SectionTest {
 protected:
  // The working set must be filled first, because the section type and concrete models read below
  // come from it. Strand details are written only for types inside the kRoundPrestressed to
  // kOctagonalPrestressedVoid range. Initialize_EI_Vars then runs with zero for its first two
  // arguments and the working set's two concrete models.
  void Set_Up() {
    Fill_Section_Working_Set();
    const int32_t type = Section().i_Section_Type;
    if (type >= kRoundPrestressed && type <= kOctagonalPrestressedVoid) Write_Strand_Details();
    Initialize_EI_Vars(0.0, 0.0, false, g_SectionWork.i_Concrete_Model, g_SectionWork.i_Core_Concrete_Model);
  }
  void Square_Pile() { test::Prestressed_Square_Pile(Section()); }
  // The report from the line before the first line that equals first.
  std::vector<std::string> Report_From(const std::string& first, long before = 0) {
    // With before = 1 the copy starts at the blank line above the heading. No match gives an empty
    // vector, so a later size or equality check fails instead of reading past the end.
    std::vector<std::string> lines = Report_Lines();
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i] == first) return {lines.begin() + static_cast<long>(i) - before, lines.end()};
    return {};
  }
  // The report from the prestress block on (after the strand block).
  std::vector<std::string> Prestress_Report() { return Report_From("Computation of Loss of Prestress:", 1); }
};

// A 24 deep by 12 wide rectangle, centred on the origin, so outline coordinates are ±6 across and
// ±12 down.
TEST_F(SectionSetUp, RectangleBoundariesRunFromTopToBottom) {
  test::Rectangular_Pile(Section(), 24, 12);
  Set_Up();
  const SectionWorkingSet& w = g_SectionWork;
  EXPECT_EQ(w.rd_Depth, 24.0);
  EXPECT_EQ(w.rd_Width, 12.0);
  EXPECT_EQ(w.i_Outline_Points, 4);
  EXPECT_EQ(w.rd_Rotated_Outline.X(1), -6.0);
  EXPECT_EQ(w.rd_Rotated_Outline.Y(3), 12.0);
  // 24 in over 100 slices gives 0.24 in, so the 101 boundaries run from +12 at slice 1 through 0
  // at slice 51 to -12 at slice 101.
  EXPECT_DOUBLE_EQ(g_Slices.rd_Slice_Thickness, 0.24);
  EXPECT_EQ(g_Slices.SliceY(1), 12.0);
  EXPECT_NEAR(g_Slices.SliceY(51), 0.0, 1e-12);
  EXPECT_NEAR(g_Slices.SliceY(101), -12.0, 1e-12);
  EXPECT_NEAR(g_Concrete.rd_Concrete_Ec, 57 * std::sqrt(4000.0), 1e-9);
  EXPECT_TRUE(Report_Lines().empty());  // no prestress, nothing written
}

// A 30 in shaft gives width 30 and a top boundary at +15. The model is then reset before the same
// section is reused as a 24 in octagon, whose depth and y limits follow its diameter.
TEST_F(SectionSetUp, ShaftAndOctagonDepths) {
  PileSection& s = Section();
  s.i_Section_Type = kDrilledShaft;
  s.rd_Section_Diameter = 30;
  s.rd_Concrete_fc = 4000;
  test::Place_Bars_On_Circle(s, 6, 12, 1, 0.79);
  Set_Up();
  EXPECT_EQ(g_SectionWork.rd_Width, 30.0);
  EXPECT_EQ(g_Slices.SliceY(1), 15.0);
  EXPECT_EQ(g_SectionWork.rd_Rotated_Bar.X(1), 12.0);
  test::Reset_Section_Model(1);
  s.i_Section_Type = kOctagonalPrestressed;
  s.rd_Section_Diameter = 24;
  s.rd_Concrete_fc = 6000;
  s.i_Strand_Type = 1;
  s.i_Number_of_Strands = 1;
  s.rd_Bar_Area(1) = 0.153;
  s.rd_Steel_E = 28000;
  s.rd_Initial_Prestress_Force = 10000;
  Set_Up();
  EXPECT_EQ(g_SectionWork.rd_Depth, 24.0);
  EXPECT_EQ(g_SectionWork.rd_Section_Y_Max, 12.0);
  EXPECT_EQ(g_SectionWork.rd_Section_Y_Min, -12.0);
  EXPECT_EQ(g_SectionWork.i_Section_Shape, kShapeNoncircular);
}

// 0.612 sq.in is four strands of 0.153 on a gross area of 196. 100 kips with 0.2 loss leaves 80
// kips, so f_pc = 80 / 195.388 = 0.409 ksi and Pn = (5.1 - 0.6 × 0.409) × 196 = 951.45 kips. Nt =
// -0.612 × 270 = -165.24 kips, and the steel stress is -80 / 0.612 = -130.719 ksi.
TEST_F(SectionSetUp, PrestressLossesAndPciEstimates) {
  Square_Pile();
  Set_Up();
  ASSERT_EQ(i_Error_Number, 0);
  const SectionWorkingSet& w = g_SectionWork;
  EXPECT_EQ(w.i_Section_Shape, kShapeSquare);  // no chamfer: a plain rectangle
  const double as = 0.612, ac = 196 - as, pe = 80.0;
  EXPECT_NEAR(w.rd_Total_Steel_Area, as, 1e-12);
  const double ec = g_Concrete.rd_Concrete_Ec, et = g_Concrete.rd_Concrete_Cracking_Strain;
  EXPECT_NEAR(g_Concrete.rd_Concrete_Rupture_Modulus, -0.004 * std::sqrt(6000.0), 1e-12);
  // The concrete carries the effective prestress, the strands its reaction, whatever E.
  EXPECT_NEAR(w.rd_Concrete_Prestrain * ec, pe / ac, 1e-12);
  EXPECT_NEAR(w.rd_Steel_Prestrain * 28000, -pe / as, 1e-9);
  const double fpc = pe / ac;
  EXPECT_NEAR(g_Capacities.rd_Nom_Axial_Capacity, (0.85 * 6 - 0.6 * fpc) * 196, 1e-9);
  EXPECT_NEAR(g_Capacities.rd_Nom_Tensile_Capacity, -as * 270, 1e-12);
  EXPECT_NEAR(g_Capacities.rd_Tensile_Cracking_Load, (ac * ec + as * 28000) * et - pe, 1e-9);
  EXPECT_EQ(g_SectionCurves.i_Curvature_Step, 1);
  EXPECT_EQ(w.s_PCI_Moment_Label.trimmed(), "Mn = 0.37 D As fpu");
  EXPECT_TRUE(w.b_PCI_Report_Printed);
  const std::string notes[] = {
      "Note:  The estimate of nominal moment capacity is based on equations that    ",
      "assume compressive strength of concrete is 6,000 psi (41.4 MPa), the value   ",
      "of prestress after losses is 700 psi (4.83 MPa), and axial thrust force is   ",
      "zero. When input values for these factors are different, the estimated value ",
      "of nominal moment capacity will differ from the capacity computed by Tarno   ",
  };
  EXPECT_EQ(Prestress_Report(),
            (std::vector<std::string>{
                "", "Computation of Loss of Prestress:", std::string(33, '-'), "",
                Value_Line("Initial Prestressing Force", "     100.000 kips    "),
                Value_Line("Fraction of Loss of Prestress", "       0.200"),
                Value_Line("Effective Prestressing Force After Losses", "      80.000 kips    "),
                Value_Line("Area of Concrete, Ac", "     195.388 sq.in      "),
                Value_Line("Area of Steel, As", "       0.612 sq.in      "),
                Value_Line("Stress in Concrete After Losses, f_pc", "       0.409 ksi     "),
                Value_Line("Stress in Steel After Losses", "    -130.719 ksi     "),
                Value_Line("Compressive Strain in Concrete After Losses", "   0.0000927"),
                Value_Line("Tensile Strain in Steel After Losses", "  -0.0046685"),
                Value_Line("Axial Tension Load for Cracking of Concrete", "    -133.176 kips    "), "",
                "Estimated Structural Capacities Computed Using PCI Equations:", std::string(61, '-'), "",
                Value_Line("Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag", "     951.450 kips    "),
                Value_Line("Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag", "     366.412 kips    "),
                Value_Line("Axial Capacity in Tension, Nt = As fpu", "    -165.240 kips    "),
                Value_Line("Nom. Moment Capacity, Mn = 0.37 D As fpu", "     855.943 in-kip  "), "", notes[0],
                notes[1], notes[2], notes[3], notes[4], "and should be considered only as an approximate check.",
                ""}));
}

// The void of a hollow pile lies in the core column; it is no steel.
TEST_F(SectionSetUp, SteelAreaOfAHollowPileIsTheStrandsAlone) {
  // Only the strands count as steel, so the area stays 4 × 0.153. The void type switches the PCI
  // moment coefficient from 0.37 to 0.34.
  Square_Pile();
  Section().i_Section_Type = kRoundPrestressedVoid;
  Section().rd_Section_Diameter = 24;
  Section().rd_Void_Diameter = 12;
  Set_Up();
  ASSERT_EQ(i_Error_Number, 0);
  EXPECT_NEAR(g_SectionWork.rd_Total_Steel_Area, 4 * 0.153, 1e-12);
  EXPECT_EQ(g_SectionWork.s_PCI_Moment_Label.trimmed(), "Mn = 0.34 D As fpu");
}

// A second Initialize_EI_Vars call, with concrete models 2 and 1, stands for the set-up of a
// further thrust. The prestress heading must still appear exactly once in the report.
TEST_F(SectionSetUp, PrestressReportIsWrittenOncePerSection) {
  Square_Pile();
  Set_Up();
  Initialize_EI_Vars(0.0, 0.0, false, 2, 1);  // the set-up of a further thrust
  int blocks = 0;
  for (const std::string& line : Report_Lines()) blocks += line == "Computation of Loss of Prestress:";
  EXPECT_EQ(blocks, 1);
}

// The pile is scaled by 0.0254, so lengths are in metres and forces in kN. 100 kips is reported as
// 444.822 kN, and Ac = 195.388 × 0.0254² = 0.126057 sq.m. 193053204 is 28000 ksi times 6894.757,
// which is the steel modulus in kPa.
TEST_F(SectionSetUp, PrestressInSiUnits) {
  g_Options.IUNITS = 2;
  test::Prestressed_Square_Pile(Section(), 0.0254);
  Set_Up();
  ASSERT_EQ(i_Error_Number, 0);
  const double ac = g_Slices.rd_Total_Concrete_Area, as = g_SectionWork.rd_Total_Steel_Area;
  const double pe = 80 * 4.4482216152605;
  EXPECT_NEAR(g_SectionWork.rd_Concrete_Prestrain * g_Concrete.rd_Concrete_Ec, pe / ac, 1e-6);
  EXPECT_NEAR(g_SectionWork.rd_Steel_Prestrain, -pe / (as * 193053204), 1e-15);
  EXPECT_NEAR(g_Capacities.rd_Nom_Tensile_Capacity, -as * 270 * 6894.75729, 1e-9);
  const std::vector<std::string> lines = Prestress_Report();
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[4], Value_Line("Initial Prestressing Force", "     444.822 kN      "));
  EXPECT_EQ(lines[7], Value_Line("Area of Concrete, Ac", "    0.126057 sq.m       "));
}

// With no strands the steel area is 0. i_Error_Number holds 200 plus the runtime error number
// shown in the report, here 215 for error 15, and the report ends after the message.
TEST_F(SectionSetUp, SectionWithoutStrandsStopsWithRuntimeError15) {
  Square_Pile();
  Section().i_Number_of_Strands = 0;
  Set_Up();
  EXPECT_EQ(i_Error_Number, 215);
  const std::vector<std::string> lines = Report_From("**** Runtime Error No. 15 ****");
  EXPECT_EQ(lines, (std::vector<std::string>{"**** Runtime Error No. 15 ****", "",
                                             "An error occurred in prestressing computations",
                                             "The computed area of steel in the section is less than 0.0 =         0.00000",
                                             "", "", "Tarno ended prematurely due to runtime error number RUN00015"}));
}

// A zero diameter leaves a gross area of 0, so the concrete area is 0 - 0.612 = -0.612. That check
// comes before the steel check, so error 14 is raised rather than 15.
TEST_F(SectionSetUp, SectionWithoutConcreteStopsWithRuntimeError14First) {
  Square_Pile();
  Section().rd_Section_Diameter = 0;
  Set_Up();
  EXPECT_EQ(i_Error_Number, 214);
  const std::vector<std::string> lines = Report_From("**** Runtime Error No. 14 ****");
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "**** Runtime Error No. 14 ****");
  EXPECT_EQ(lines[3], "The computed area of concrete in the section is less than 0.0 =        -0.61200");
}

}  // namespace
}  // namespace tarno
