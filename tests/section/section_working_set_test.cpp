/*
 * Tests of how Fill_Section_Working_Set turns the current pile section into the working set that
 * the section analysis uses. They cover its kind and shape codes, its unit labels and the
 * conversion of US stresses from psi to ksi. They also cover the outlines of octagonal and
 * chamfered sections, the reset of everything an earlier section left behind, and the input errors
 * it reports. Each test starts from the clean model of SectionTest, with section 1 current and US
 * units unless the test sets others. Error tests read the report back and check its text and
 * width.
 */
#include "section/section_working_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/angles.h"
#include "model/analysis_options.h"
#include "model/run_state.h"
#include "model/section_slices.h"
#include "model/section_working_set.h"
#include "model/unit_labels.h"
#include "section/section_test_support.h"
#include "support/error_blocks.h"

namespace tarno {
namespace {

class WorkingSet : public test::SectionTest {};

// Each row gives the type, corner chamfer, expected kind and expected shape. Only types 7 and 8
// change shape with the chamfer: 10 and 11 with a chamfer, 1 and 2 without. Types 9 and 10 give
// shapes 10 and 11 even without one. Types 11 to 13 have shape 0, and type 14 has both codes 0.
TEST_F(WorkingSet, KindAndShapeOfEveryType) {
  struct Case {
    int32_t type;
    double chamfer;
    int32_t kind, shape;
  };
  const Case cases[] = {{0, 0, 1, 1},  {1, 0, 2, 3},  {2, 0, 3, 6},   {3, 0, 4, 7},   {4, 0, 5, 9},
                        {5, 0, 6, 3},  {6, 0, 7, 5},  {7, 1, 8, 10},  {7, 0, 8, 1},   {8, 1, 9, 11},
                        {8, 0, 9, 2},  {9, 0, 8, 10}, {10, 0, 9, 11}, {11, 0, 12, 0}, {12, 0, 13, 0},
                        {13, 0, 14, 0}, {14, 0, 0, 0}};
  // The same section 1 is rewritten for every row, so each row sets both fields it depends on.
  for (const Case& c : cases) {
    PileSection& s = Section();
    s.i_Section_Type = c.type;
    s.rd_Corner_Chamfer = c.chamfer;
    EXPECT_EQ(fn_Section_Kind(s), c.kind) << "type " << c.type;
    EXPECT_EQ(fn_Section_Shape(s), c.shape) << "type " << c.type << " chamfer " << c.chamfer;
  }
}

// The labels are compared with their trailing spaces, so a change in padding width also fails the
// test.
TEST_F(WorkingSet, SectionUnitLabels) {
  Set_Section_Unit_Labels(1);
  const UnitLabels& l = g_Labels;
  EXPECT_EQ(l.s_Label_Force.view(), "lbs");
  EXPECT_EQ(l.s_Label_Stress.view(), "psi ");
  EXPECT_EQ(l.s_Label_Moment_Long.view(), "in-kip  ");
  EXPECT_EQ(l.s_Label_EI.view(), "kip-in^2");
  const std::vector<std::string> us = {l.s_Label_Sec_Length.str(), l.s_Label_Sec_Stress.str(),
                                       l.s_Label_Sec_Force.str(), l.s_Label_Sec_Curvature.str(),
                                       l.s_Label_Sec_Area.str(), l.s_Label_Sec_Inertia.str()};
  EXPECT_EQ(us, (std::vector<std::string>{"in      ", "ksi     ", "kips    ", "rad/in  ", "sq. in. ", "in^4    "}));
  Set_Section_Unit_Labels(2);
  const std::vector<std::string> si = {l.s_Label_Force.str(), l.s_Label_Stress.str(), l.s_Label_Moment_Long.str(),
                                       l.s_Label_EI.str(), l.s_Label_Sec_Length.str(), l.s_Label_Sec_Stress.str(),
                                       l.s_Label_Sec_Force.str(), l.s_Label_Sec_Curvature.str(),
                                       l.s_Label_Sec_Area.str(), l.s_Label_Sec_Inertia.str()};
  EXPECT_EQ(si, (std::vector<std::string>{"kN ", "kPa ", "kN-m    ", "kN-m^2  ", "m       ", "kPa     ",
                                          "kN      ", "rad/m   ", "sq. m   ", "m^4     "}));
  // After units 2, a call with 3 leaves every label as the SI call set it.
  Set_Section_Unit_Labels(3);  // generic units: the labels stay
  EXPECT_EQ(l.s_Label_Sec_Force.str(), "kN      ");
}

// The shaft with casing and a filled core, its bars on a circle with a cage offset.
void Cased_Core_Shaft(PileSection& s) {
  test::Cased_Shaft_With_Core(s, true);
  s.rd_Max_Aggregate_Size = 0.75;
  s.rd_Rebar_Cage_Offset = 0.25;
  test::Place_Bar_Circle(s, 8, 14.0, 1.0, 0.79);
}

// US stresses are divided by 1000, so 4000 psi becomes 4.0, 60000 becomes 60.0 and 29e6 becomes
// 29000.0. The casing area uses diameters 36 and 36 - 2 × 0.5 = 35, and the core uses 12 and 11.
// Each bar's Y gains the cage offset of 0.25, and bar 1 on the x axis keeps X = 14.0. The nominal
// axial capacity of 5 is cleared back to 0.
TEST_F(WorkingSet, UsStressesBecomeKsiAndBarsTakeTheCageOffset) {
  Cased_Core_Shaft(Section());
  Section().rd_Nom_Axial_Capacity_Sec = 5;
  Fill_Section_Working_Set();
  const SectionWorkingSet& w = g_SectionWork;
  EXPECT_EQ(w.i_Section_Units, 1);
  EXPECT_EQ(w.i_Section_Shape, kShapeCasedWithCore);
  EXPECT_EQ(w.i_Concrete_Model, 2);
  EXPECT_EQ(w.i_Core_Concrete_Model, 2);
  EXPECT_EQ(w.i_Steel_Model, 2);
  EXPECT_EQ(w.rd_Work_Concrete_fc, 4.0);
  EXPECT_EQ(w.rd_Work_Core_Concrete_fc, 4.0);
  EXPECT_EQ(w.rd_Work_Steel_Strength, 60.0);
  EXPECT_EQ(w.rd_Work_Steel_E, 29000.0);
  EXPECT_EQ(w.rd_Work_Casing_Fy, 36.0);
  EXPECT_EQ(w.rd_Work_Core_Fy, 50.0);
  EXPECT_EQ(w.rd_Work_Aggregate_Size, 0.75);
  EXPECT_DOUBLE_EQ(w.rd_Work_Casing_Area, kPi / 4 * (36 * 36 - 35 * 35));
  EXPECT_DOUBLE_EQ(w.rd_Work_Core_Area, kPi / 4 * (12 * 12 - 11 * 11));
  EXPECT_EQ(w.rd_Station_Depth(1), 36.0);
  EXPECT_EQ(w.rd_Station_Inner_Diameter(1), 12.0);
  EXPECT_EQ(w.i_Number_of_Voids, 1);
  EXPECT_EQ(w.i_Work_Number_of_Bars, 8);
  EXPECT_EQ(w.rd_Work_Bar_Area(8), 0.79);
  EXPECT_EQ(w.rd_Work_Bar.Y(3), Section().rd_Bar_Y(3) + 0.25);
  EXPECT_EQ(w.rd_Work_Bar.X(1), 14.0);
  EXPECT_EQ(Section().rd_Nom_Axial_Capacity_Sec, 0.0);
  EXPECT_EQ(w.i_MC_Mode, 1);
  EXPECT_FALSE(w.b_PCI_Report_Printed);
  // The void core carries no concrete strength.
  Section().b_FillCoreWithConcrete = false;
  Fill_Section_Working_Set();
  EXPECT_EQ(g_SectionWork.rd_Work_Core_Concrete_fc, 0.0);
  EXPECT_FALSE(g_SectionWork.b_Work_Core_Filled);
}

TEST_F(WorkingSet, SiValuesStayAsRead) {
  g_Options.IUNITS = 2;
  PileSection& s = Section();
  s.i_Section_Type = kSteelPipe;
  s.rd_Section_Diameter = 0.6;
  s.rd_Casing_Wall = 0.0125;
  s.rd_Casing_E = 2.0e8;
  s.rd_Casing_Fy = 248000;
  Fill_Section_Working_Set();
  const SectionWorkingSet& w = g_SectionWork;
  EXPECT_EQ(w.i_Section_Units, 2);
  EXPECT_EQ(w.i_Concrete_Model, 1);
  EXPECT_EQ(w.i_Steel_Model, 1);
  EXPECT_EQ(w.rd_Work_Casing_Fy, 248000.0);
  EXPECT_EQ(w.rd_Pipe_Fy, 248000.0);
  EXPECT_EQ(w.rd_Pipe_Radius, 0.3);
  EXPECT_DOUBLE_EQ(w.rd_Pipe_Area, kPi / 4 * (0.36 - 0.575 * 0.575));
  EXPECT_EQ(g_Labels.s_Label_Sec_Force.trimmed(), "kN");
}

// The pipe's own E and Fy stay in psi, while the working casing values of the same pipe are in
// ksi.
TEST_F(WorkingSet, PipeStressesAreKeptInPsiForThePipeValues) {
  test::Steel_Pipe(Section());
  Fill_Section_Working_Set();
  EXPECT_EQ(g_SectionWork.rd_Pipe_E, 29e6);
  EXPECT_EQ(g_SectionWork.rd_Pipe_Fy, 50000.0);
  EXPECT_EQ(g_SectionWork.rd_Work_Casing_E, 29000.0);
  EXPECT_EQ(g_SectionWork.rd_Work_Casing_Fy, 50.0);
}

// The eight outline points run counterclockwise from the bottom edge. Each cut corner starts
// 0.2071 × 24 = 4.9704 in from the centre line, exactly enough to match within 1e-12.
TEST_F(WorkingSet, OctagonAndChamferedSquareOutlines) {
  PileSection& s = Section();
  s.i_Section_Type = kOctagonalPrestressedVoid;
  s.rd_Section_Diameter = 24;
  s.rd_Void_Diameter = 10;
  s.rd_Concrete_fc = 6000;
  Fill_Section_Working_Set();
  const SectionWorkingSet& w = g_SectionWork;
  ASSERT_EQ(w.i_Outline_Points, 8);
  const double xs[] = {4.9704, 12, 12, 4.9704, -4.9704, -12, -12, -4.9704};
  const double ys[] = {-12, -4.9704, 4.9704, 12, 12, 4.9704, -4.9704, -12};
  for (int k = 1; k <= 8; ++k) {
    EXPECT_NEAR(w.rd_Outline.X(k), xs[k - 1], 1e-12);
    EXPECT_NEAR(w.rd_Outline.Y(k), ys[k - 1], 1e-12);
  }
  EXPECT_EQ(w.i_Section_Shape, kShapeComposite);
  EXPECT_EQ(w.i_Number_of_Voids, 1);
  EXPECT_EQ(w.rd_Station_Inner_Diameter(1), 10.0);
  EXPECT_EQ(w.rd_Station_Width(1), 24.0);
  // On the square type a 1.5 in chamfer moves the outline corners in to 12 - 1.5 = 10.5. Its void
  // diameter from the octagon is kept in the record, but it gives no void.
  s.i_Section_Type = kSquarePrestressed;
  s.rd_Corner_Chamfer = 1.5;
  Fill_Section_Working_Set();
  EXPECT_EQ(w.rd_Outline.X(1), 10.5);
  EXPECT_EQ(w.rd_Outline.Y(2), -10.5);
  EXPECT_EQ(w.i_Number_of_Voids, 0);
  s.rd_Corner_Chamfer = 0;
  // Without a chamfer the square keeps its plain shape code and gets no outline points.
  Fill_Section_Working_Set();
  EXPECT_EQ(w.i_Section_Shape, kShapeSquare);
  EXPECT_EQ(w.i_Outline_Points, 0);
}

// What one section leaves in the working set must not reach the next.
TEST_F(WorkingSet, NothingOfAnEarlierSectionLeaksIn) {
  g_Pile.i_Number_of_Sections = 2;
  Cased_Core_Shaft(g_Sections(1));
  test::Steel_Pipe(g_Sections(2));
  g_Slices.i_Core_First_Slice = 7;
  g_Slices.i_Core_Last_Slice = 9;
  g_Slices.rd_Concrete_Slice_Area.fill(1.0);
  g_Pile.i_Current_Section = 1;
  Fill_Section_Working_Set();
  g_SectionWork.s_PCI_Moment_Label = "left over";
  g_SectionWork.b_PCI_Report_Printed = true;
  g_Pile.i_Current_Section = 2;
  Fill_Section_Working_Set();
  const SectionWorkingSet& w = g_SectionWork;
  EXPECT_EQ(w.i_Work_Number_of_Bars, 0);
  EXPECT_EQ(w.rd_Work_Bar.Y(1), 0.0);
  EXPECT_EQ(w.rd_Work_Bar_Area(1), 0.0);
  EXPECT_EQ(w.i_Number_of_Voids, 0);
  EXPECT_EQ(w.rd_Station_Inner_Diameter(1), 0.0);
  EXPECT_FALSE(w.b_Work_Core_Filled);
  EXPECT_FALSE(w.b_Work_Rebar_In_Circle);
  EXPECT_EQ(w.rd_Work_Core_Wall, 0.0);
  EXPECT_EQ(w.rd_Work_Core_E, 0.0);
  EXPECT_EQ(w.i_Core_Concrete_Model, 1);
  EXPECT_EQ(w.rd_Work_Aggregate_Size, 0.0);
  EXPECT_EQ(w.rd_Work_Concrete_fc, 0.0);
  EXPECT_TRUE(w.s_PCI_Moment_Label.is_blank());
  EXPECT_FALSE(w.b_PCI_Report_Printed);
  // The slice area columns, filled with 1.0 above, are cleared by the refill; slice 50 is one
  // sample of them.
  EXPECT_EQ(g_Slices.rd_Concrete_Slice_Area(50), 0.0);
  // The core's slices are kept, as the core moments guard on them.
  EXPECT_EQ(g_Slices.i_Core_First_Slice, 7);
  EXPECT_EQ(g_Slices.i_Core_Last_Slice, 9);
}

// The stored error number is the report's number plus 100, here 193 for No. 93, as 192 is for No.
// 92 in the next test. The report lines at indexes 1, 3 and 4 are the title and the first two
// lines of the problem text.
TEST_F(WorkingSet, ConcreteWithoutStrengthStopsWithInputError93) {
  Cased_Core_Shaft(Section());
  Section().rd_Concrete_fc = 0;
  Fill_Section_Working_Set();
  EXPECT_EQ(i_Error_Number, 193);
  const std::vector<std::string> lines = Report_Lines();
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[1], "**** Input Data Error No. 93 ****");
  EXPECT_EQ(lines[3], "Problem:  SECTIONS block, Section 1: the compressive strength of the concrete,");
  EXPECT_EQ(lines[4], "          f'c = 0.0000E+00, is not greater than 0; the concrete stress-strain");
  test::Expect_Error_Blocks_Within_Report_Width(lines);
}

TEST_F(WorkingSet, MoreBarsThanTheTablesHoldStopWithInputError92) {
  Cased_Core_Shaft(Section());
  Section().i_Number_of_Bars = 301;
  Fill_Section_Working_Set();
  EXPECT_EQ(i_Error_Number, 192);
  EXPECT_EQ(g_SectionWork.i_Work_Number_of_Bars, 0);
  i_Error_Number = 0;
  test::Reset_Section_Model(1);
  test::Prestressed_Square_Pile(Section());
  Section().i_Number_of_Strands = 400;
  Fill_Section_Working_Set();
  EXPECT_EQ(i_Error_Number, 192);
  const auto blocks = test::Error_Blocks(Report_Lines());
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0][2], "Problem:  SECTIONS block, Section 1: 301 bars; a section holds 0 to 300 bars.");
  EXPECT_EQ(std::vector<std::string>(blocks[1].begin() + 2, blocks[1].end()),
            (std::vector<std::string>{"Problem:  SECTIONS block, Section 1: 400 strands;",
                                      "          a section holds 0 to 300 strands.",
                                      "Solution: Enter at most 300 strands."}));
  for (const auto& block : blocks) test::Expect_Within_Report_Width(block);
}

}  // namespace
}  // namespace tarno
