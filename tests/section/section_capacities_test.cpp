/*
 * Checks the axial and tensile capacities, the strand report and the bar-diameter lookup against
 * hand-worked formulas. Each case builds a section through Section(), copies it into g_SectionWork
 * with Fill_Section_Working_Set, then runs the compute or write calls, which leave their results
 * in g_Capacities, g_Concrete and g_SectionWork. Report_Lines gives the report text that those
 * calls write. The US and SI shaft cases expect the same capacities, apart from the unit
 * conversion.
 */
#include "section/section_capacities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/angles.h"
#include "model/analysis_options.h"
#include "model/section_capacities.h"
#include "model/section_working_set.h"
#include "model/unit_labels.h"
#include "section/section_test_support.h"
#include "section/section_working_set.h"

namespace tarno {
namespace {

using test::Value_Line;

// Kilonewtons per kip; SI results are divided by it so they can be compared with the kip formulas.
constexpr double kKnPerKip = 4.4482216152605;
double Circle(double d) { return kPi * d * d / 4; }
// Area of a tube of outside diameter d and wall t; e.g. Ring(24, 0.5) = pi/4 (576 - 529) = 36.914.
double Ring(double d, double t) { return Circle(d) - Circle(d - 2 * t); }

class Capacities : public test::SectionTest {
 protected:
  // The 36 in drilled shaft of 4 ksi concrete with 12 bars of 1 sq. in. (fy 60 ksi).
  void Shaft_36(bool si) {
    PileSection& s = Section();
    // SI input is given in metres (0.0254 per inch) and kPa (kKpaPerKsi / 1000 per psi); US input
    // is given in inches and psi.
    const double in = si ? 0.0254 : 1.0, in2 = in * in;
    const double psi = si ? kKpaPerKsi / 1000 : 1.0;
    // The report prints kips for IUNITS 1 and kN for IUNITS 2.
    g_Options.IUNITS = si ? 2 : 1;
    s.i_Section_Type = kDrilledShaft;
    s.rd_Section_Diameter = 36 * in;
    s.rd_Concrete_fc = 4000 * psi;
    s.rd_Rebar_Fy = 60000 * psi;
    s.rd_Steel_E = 29e6 * psi;
    // 1.128 in is the diameter that Compute_Bar_Diameter_From_Area gives for a 1 sq. in. bar.
    test::Place_Bar_Circle(s, 12, 14.5 * in, 1.128 * in, 1.0 * in2);
    // The working set is filled before the capacities are computed, because the capacity calls
    // read the areas and strengths from it.
    Fill_Section_Working_Set();
    Compute_Axial_Capacity();
    Compute_Tensile_Capacities();
  }
};

TEST_F(Capacities, DrilledShaftInUsUnits) {
  Shaft_36(false);
  const SectionCapacities& c = g_Capacities;
  // Ec = 57 sqrt(fc) with fc in psi, in ksi: 57 x 63.246 = 3604.997, as checked below.
  const double ec = 57 * std::sqrt(4000.0);
  // The concrete area excludes the bars: 0.85 x 4 x (1017.876 - 12) + 60 x 12 = 3419.98 + 720 =
  // 4139.98 kips.
  EXPECT_NEAR(c.rd_Nom_Axial_Capacity, 0.85 * 4 * (Circle(36) - 12) + 60 * 12, 1e-9);
  EXPECT_NEAR(c.rd_Nom_Axial_Capacity, 4139.98, 0.005);
  // Tension is negative: -fy As = -60 x 12.
  EXPECT_EQ(c.rd_Nom_Tensile_Capacity, -720.0);
  // (Es As + Ec Ac) times the negative cracking strain: (348000 + 3626220) x -0.00011537 = -458.50
  // kips.
  EXPECT_NEAR(c.rd_Tensile_Cracking_Load, (29000 * 12 + ec * (Circle(36) - 12)) * g_Concrete.rd_Concrete_Cracking_Strain,
              1e-9);
  EXPECT_NEAR(c.rd_Tensile_Cracking_Load, -458.50, 0.005);
  EXPECT_NEAR(g_Concrete.rd_Concrete_Ec, 3604.997, 5e-4);
  // -7.5 sqrt(4000) / 1000 ksi.
  EXPECT_NEAR(g_Concrete.rd_Concrete_Rupture_Modulus, -0.474342, 1e-6);
  // 2 x 0.85 fc / Ec = 6.8 / 3604.997.
  EXPECT_NEAR(g_Concrete.rd_Eps0, 0.00188627, 1e-8);
  EXPECT_NEAR(g_Concrete.rd_Concrete_Cracking_Strain, -0.000115370, 1e-9);
  EXPECT_EQ(g_SectionWork.rd_Work_Steel_Area, 12.0);
  EXPECT_NEAR(g_SectionWork.rd_Work_Concrete_Area, Circle(36) - 12, 1e-12);
  EXPECT_EQ(Report_Lines(), (std::vector<std::string>{
                                "", "Axial Structural Capacities:", "----------------------------", "",
                                Value_Line("Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As", "    4139.978 kips    "),
                                Value_Line("Tensile Load for Cracking of Concrete", "    -458.502 kips    "),
                                Value_Line("Nominal Axial Tensile Capacity", "    -720.000 kips    "), ""}));
}

// The same shaft in SI units gives the same capacities in kN.
TEST_F(Capacities, DrilledShaftInSiUnits) {
  Shaft_36(true);
  const SectionCapacities& c = g_Capacities;
  // The tolerance is looser than in US units because each value has gone through the kN and kPa
  // conversions.
  EXPECT_NEAR(c.rd_Nom_Axial_Capacity / kKnPerKip, 0.85 * 4 * (Circle(36) - 12) + 60 * 12, 1e-5);
  EXPECT_NEAR(c.rd_Nom_Tensile_Capacity / kKnPerKip, -720.0, 1e-6);
  EXPECT_NEAR(c.rd_Tensile_Cracking_Load / kKnPerKip, -458.502, 5e-4);
  EXPECT_NEAR(g_Concrete.rd_Concrete_Cracking_Strain, -0.000115370, 1e-9);
  EXPECT_NEAR(g_Concrete.rd_Concrete_Ec / kKpaPerKsi, 3604.997, 5e-4);
  const std::vector<std::string> lines = Report_Lines();
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[4], Value_Line("Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As", "   18415.542 kN      "));
  EXPECT_EQ(lines[5], Value_Line("Tensile Load for Cracking of Concrete", "   -2039.520 kN      "));
  EXPECT_EQ(lines[6], Value_Line("Nominal Axial Tensile Capacity", "   -3202.720 kN      "));
}

TEST_F(Capacities, CasedShaftsCoresAndPipesAgainstTheirFormulas) {
  const double ec = 57 * std::sqrt(4000.0);
  struct Case {
    const char* name;
    std::function<void(PileSection&)> build;
    double pn, pt, pcr_over_cracking_strain;
  };
  // D 36, casing wall 0.5 (E 29000, Fy 36), 10 bars of 1 sq. in. (fy 60, E 29000);
  // core: outside diameter 12, wall 0.5, E 29000, Fy 50.
  const double acs = Ring(36, 0.5), ack = Ring(12, 0.5), as = 10;
  const double ac_cased = Circle(36) - acs - as;
  // A filled core's concrete is part of the concrete area, so only its steel is subtracted.
  const double ac_filled = Circle(36) - acs - ack - as;
  // A void core holds no concrete, so the whole 12 in circle is subtracted.
  const double ac_void = Circle(36) - acs - Circle(12) - as;
  auto cored = [](bool filled) {
    return [filled](PileSection& s) {
      test::Cased_Shaft_With_Core(s, filled);
      test::Place_Bar_Circle(s, 10, 13.5, 1.128, 1.0);
    };
  };
  // This builds the void-core layout and then switches the type to kCasedShaft; the expected
  // values therefore have no core terms.
  auto cased = [cored](PileSection& s) {
    cored(false)(s);
    s.i_Section_Type = kCasedShaft;
  };
  // Each pn adds fy times steel area and 0.85 fc Ac, each pt is minus the steel part alone, and
  // the third value is the sum of E times area, which gets multiplied by the cracking strain.
  const Case cases[] = {
      {"cased shaft", cased, 36 * acs + 0.85 * 4 * ac_cased + 60 * as, -(36 * acs + 60 * as),
       29000 * acs + 29000 * as + ec * ac_cased},
      {"casing and filled core", cored(true), 36 * acs + 50 * ack + 60 * as + 0.85 * 4 * ac_filled,
       -(36 * acs + 50 * ack + 60 * as), 29000 * acs + 29000 * ack + 29000 * as + ec * ac_filled},
      {"casing and void core", cored(false), 36 * acs + 50 * ack + 60 * as + 0.85 * 4 * ac_void,
       -(36 * acs + 50 * ack + 60 * as), 29000 * acs + 29000 * ack + 29000 * as + ec * ac_void},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The section model and its results are globals, so each case starts from a reset model.
    test::Reset_Section_Model(1);
    c.build(Section());
    Fill_Section_Working_Set();
    Compute_Axial_Capacity();
    Compute_Tensile_Capacities();
    EXPECT_NEAR(g_Capacities.rd_Nom_Axial_Capacity, c.pn, 1e-9);
    EXPECT_NEAR(g_Capacities.rd_Nom_Tensile_Capacity, c.pt, 1e-9);
    EXPECT_NEAR(g_Capacities.rd_Tensile_Cracking_Load, c.pcr_over_cracking_strain * g_Concrete.rd_Concrete_Cracking_Strain,
                1e-9);
    EXPECT_NEAR(g_SectionWork.rd_Work_Casing_Area, acs, 1e-12);
  }
}

TEST_F(Capacities, SteelPipeHasNoCrackingLoad) {
  test::Steel_Pipe(Section());
  // The -3 preset shows that the compute call writes 0 itself for a section without concrete.
  g_Capacities.rd_Tensile_Cracking_Load = -3;
  Fill_Section_Working_Set();
  Compute_Axial_Capacity();
  Compute_Tensile_Capacities();
  // Fy As of the pipe alone: 50 x 36.914 = 1845.686 kips.
  EXPECT_NEAR(g_Capacities.rd_Nom_Axial_Capacity, 50 * Ring(24, 0.5), 1e-9);
  EXPECT_NEAR(g_Capacities.rd_Nom_Tensile_Capacity, -50 * Ring(24, 0.5), 1e-9);
  EXPECT_EQ(g_Capacities.rd_Tensile_Cracking_Load, 0.0);
  // With no concrete, the cracking-load line is left out and the formula reads Fy As.
  EXPECT_EQ(Report_Lines(), (std::vector<std::string>{
                                "", "Axial Structural Capacities:", "----------------------------", "",
                                Value_Line("Nom. Axial Structural Capacity = Fy As", "    1845.686 kips    "),
                                Value_Line("Nominal Axial Tensile Capacity", "   -1845.686 kips    "), ""}));
}

TEST_F(Capacities, ShapesWithoutAFormulaKeepTheEarlierCapacities) {
  g_SectionWork.i_Section_Shape = kShapeRound;
  // The working set is set by hand with no fill; no formula matches this shape and steel model, so
  // the values given below stay as they were.
  g_SectionWork.i_Steel_Model = 5;  // a round prestressed pile
  g_Capacities = SectionCapacities{100, -50, -10};
  Compute_Axial_Capacity();
  Compute_Tensile_Capacities();
  EXPECT_EQ(g_Capacities.rd_Nom_Axial_Capacity, 100.0);
  EXPECT_EQ(g_Capacities.rd_Nom_Tensile_Capacity, -50.0);
  EXPECT_EQ(g_Capacities.rd_Tensile_Cracking_Load, -10.0);
  EXPECT_EQ(Report_Lines(), (std::vector<std::string>{"", "Axial Structural Capacities:", "----------------------------", ""}));
}

// Builds the units row of the strand table, padding to columns 11, 28, 42 and 56; "in" gives "
// No." + spaces, "in", "sq. in", "in", "in".
std::string Strand_Unit_Line(const std::string& length) {
  std::string u = "  No.";
  u.resize(11, ' ');
  u += length;
  u.resize(28, ' ');
  u += "sq. " + length;
  u.resize(42, ' ');
  u += length;
  u.resize(56, ' ');
  return u + length;
}

TEST_F(Capacities, StrandDetailsInUsUnits) {
  test::Prestressed_Square_Pile(Section());
  Fill_Section_Working_Set();
  Write_Strand_Details();
  const SectionWorkingSet& w = g_SectionWork;
  EXPECT_EQ(w.i_Steel_Model, 5);
  EXPECT_EQ(w.rd_Work_Steel_Strength, 270.0);
  EXPECT_EQ(w.rd_Work_Steel_E, 28000.0);
  EXPECT_EQ(w.rd_Initial_Prestress_Force, 100000.0);
  EXPECT_EQ(w.rd_Prestress_Loss_Fraction, 0.2);
  EXPECT_EQ(w.rd_Work_Cover, 2.0);
  EXPECT_EQ(w.i_Work_Number_of_Bars, 4);
  // Autopositioned strands all get the strand area, 0.153, in the working set.
  EXPECT_EQ(w.rd_Work_Bar_Area(3), 0.153);  // autopositioned: the strand area
  EXPECT_EQ(w.rd_Work_Bar.Y(2), 4.5);
  EXPECT_EQ(Report_Lines(),
            (std::vector<std::string>{
                "", "Prestressing Strand Details:", "----------------------------", "",
                std::string("Strand Type") + std::string(44, ' ') + "=    PCI 270",
                Value_Line("Yield Stress, fpu", "      270. ksi"),
                "Stress-strain curve defined using PCI 270 7-wire Lo-lax equation",
                "If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)",
                Value_Line("Number of Reinforcing Strands", "         4"),
                Value_Line("Cross-sectional Area of Single Strand", "     0.153 sq. in."),
                Value_Line("Concrete Cover Thickness Over Strands", "     2.000 in"), "",
                "Prestressing Strand Geometry:", "-----------------------------", "",
                "Strand     Diameter       Area            X             Y", Strand_Unit_Line("in"),
                "------    ---------    ----------    ----------    ----------",
                "   1         0.500         0.153         4.500         4.500",
                "   2         0.500         0.153        -4.500         4.500",
                "   3         0.500         0.153        -4.500        -4.500",
                "   4         0.500         0.153         4.500        -4.500"}));
}

// The unit labels are set by hand for the SI report.
TEST_F(Capacities, StrandDetailsInSiUnits) {
  g_Options.IUNITS = 2;
  g_Labels.s_Label_Length = "m";
  test::Prestressed_Square_Pile(Section(), 0.0254);
  Section().b_Autoposition_Strands = false;
  Fill_Section_Working_Set();
  Write_Strand_Details();
  EXPECT_NEAR(g_SectionWork.rd_Work_Steel_Strength, 270 * 6894.75729, 1e-6);
  // With autopositioning off, each strand keeps its own 0.15 sq. in. The summary line still shows
  // the strand area, 0.153 x 0.00064516 = 0.0000987 sq. m, while the table row shows 0.000097.
  EXPECT_NEAR(g_SectionWork.rd_Work_Bar_Area(1), 0.15 * 0.0254 * 0.0254, 1e-18);  // placed by hand: each its own
  const std::vector<std::string> lines = Report_Lines();
  ASSERT_EQ(lines.size(), 22u);
  EXPECT_EQ(lines[5], Value_Line("Yield Stress, fpu", "  1861584. kPa"));
  EXPECT_EQ(lines[9], Value_Line("Cross-sectional Area of Single Strand", " 0.0000987 sq. m"));
  EXPECT_EQ(lines[10], Value_Line("Concrete Cover Thickness Over Strands", "   0.05080 m"));
  EXPECT_EQ(lines[16], Strand_Unit_Line("m"));
  EXPECT_EQ(lines[18], "   1      0.012700      0.000097      0.114300      0.114300");
}

TEST_F(Capacities, UnknownStrandTypeKeepsTheSteelModel) {
  test::Prestressed_Square_Pile(Section());
  Section().i_Strand_Type = 8;
  Fill_Section_Working_Set();
  // The steel model is set after the fill, so the check shows that Write_Strand_Details leaves it
  // unchanged for strand type 8.
  g_SectionWork.i_Steel_Model = 6;
  Write_Strand_Details();
  EXPECT_EQ(g_SectionWork.i_Steel_Model, 6);
  const std::vector<std::string> lines = Report_Lines();
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(lines[4], "Stress-strain curve defined using grade 300 equation");
  EXPECT_EQ(lines[5], "If eps > 0.0088846 fpu (ksi) = 300 - (0.0835/(eps-0.0071)))");
  EXPECT_EQ(lines[6], Value_Line("Number of Reinforcing Strands", "         4"));
}

TEST_F(Capacities, StandardBarDiameters) {
  struct Case {
    double area, diameter;
  };
  const Case cases[] = {
      {0.31, 0.625},
      {200 / 645.16, 0.625},  // 0.31000062 sq. in. is within 1e-6 of the #5 bar, listed first
      {1.00, 1.128},
      {4.0000005, 2.257},
      {100 / 645.16, 11.3 / 25.4},
      {1340 / 645.16, 41.3 / 25.4},
      {0.5, std::sqrt(2.0 / kPi)},
      {0.0, 0.0},
      {-1.0, 0.0},
  };
  for (const Case& c : cases) {
    // The -9 preset shows that the call always writes d.
    double d = -9;
    Compute_Bar_Diameter_From_Area(c.area, d);
    EXPECT_NEAR(d, c.diameter, 1e-12) << "area " << c.area;
  }
}

}  // namespace
}  // namespace tarno
