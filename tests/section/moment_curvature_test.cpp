#include "section/moment_curvature.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/angles.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/moment_curvature_table.h"
#include "model/run_state.h"
#include "model/section_capacities.h"
#include "model/section_curves.h"
#include "model/section_slices.h"
#include "model/section_working_set.h"
#include "model/warning_registry.h"
#include "section/axial_force.h"
#include "section/neutral_axis.h"
#include "section/section_moment.h"
#include "section/section_setup.h"
#include "section/section_test_support.h"
#include "support/allocation_counter.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

class MomentCurvature : public test::SectionTest {
 protected:
  // The curves of section 1 at the thrusts given (kips).
  void Compute(std::initializer_list<double> thrusts) {
    test::Prepare_Section();
    test::Set_Thrusts(thrusts);
    Compute_Moment_Curvature(1);
  }
  int32_t Points(int32_t j) const { return c.i_Sec_Num_Points(j); }
  double Pc() const { return g_Capacities.rd_Nom_Axial_Capacity; }
  double Pt() const { return g_Capacities.rd_Nom_Tensile_Capacity; }
  int32_t Warnings(int32_t number) const { return g_Warnings.i_Warning_Count(number); }
  // The stored depth and curvature of every step of curve 1 give its thrust back.
  void Expect_Every_Step_Balanced(const std::string& what, double thrust) {
    const double tolerance = fn_Neutral_Axis_Force_Tolerance(thrust);
    for (int32_t i = 1; i <= Points(1); ++i) {
      c.i_Curvature_Step = i;
      Compute_Axial_Thrust_Force(c.rd_Sec_NA_Depth(i, 1));
      EXPECT_NEAR(c.rd_Total_Axial_Force, thrust, tolerance) << what << " at " << thrust << ", step " << i;
    }
  }
  // A 12 x 24 in rectangle with one small bar: its curve never reaches the crushing strain.
  void Lightly_Reinforced_Rectangle() {
    test::Reinforced_Rectangle(Section());
    Section().i_Number_of_Bars = 1;
    Section().rd_Bar_Diameter(1) = 0.375;
    Section().rd_Bar_Area(1) = 0.11;
  }
  SectionCurveWork& c = g_SectionCurves;
};

TEST_F(MomentCurvature, SteelPipeFollowsItsElasticStiffnessAndNearsItsPlasticMoment) {
  test::Steel_Pipe(Section());
  const double d = 24, di = 23, fy = 50, e = 29000;
  const double area = kPi / 4 * (d * d - di * di);
  const double mp = fy * (d * d * d - di * di * di) / 6;  // Fy Z
  Compute({0, 0.5 * fy * area});
  ASSERT_FALSE(Failed());
  EXPECT_NEAR(c.rd_Sec_EI(1, 1) / (e * kPi / 64 * (d * d * d * d - di * di * di * di)), 1.0, 1e-4);
  for (int32_t i = 1; i <= Points(1); ++i) EXPECT_NEAR(c.rd_Sec_NA_Depth(i, 1), 12.0, 1e-6) << "step " << i;
  // The curve ends at five times the yield strain, just short of the fully plastic moment.
  const double ratio = c.rd_Sec_Nom_Moment_Cap(1) / mp;
  EXPECT_GT(ratio, 0.985);
  EXPECT_LT(ratio, 0.998);
  EXPECT_EQ(c.rd_Sec_Nom_Moment_Cap(1), c.rd_Sec_Moment(Points(1), 1));
  // Half the squash load leaves less than the thin ring's cos(pi/4) of the plastic moment.
  const double loaded = c.rd_Sec_Nom_Moment_Cap(2) / mp;
  EXPECT_GT(loaded, 0.62);
  EXPECT_LT(loaded, 0.7072);
}

// Transformed section of the reinforced rectangle in the concrete law's initial modulus
// 2 f'c / eps0 = Ec / 0.85: the bars' holes deducted, about the transformed centroid.
struct Transformed {
  double modulus, depth_to_centroid, inertia;
};
Transformed Transformed_Rectangle(double ec) {
  const double e0 = ec / 0.85, n = 29000 / e0, as = 3, b = 12, h = 24, d = 21.5;
  const double area = b * h + (n - 1) * as;
  const double y = (b * h * h / 2 + (n - 1) * as * d) / area;
  const double i = b * h * h * h / 12 + b * h * (h / 2 - y) * (h / 2 - y) + (n - 1) * as * (d - y) * (d - y);
  return {e0, y, i};
}

TEST_F(MomentCurvature, ReinforcedRectangleStiffnessCrackingAndCapacity) {
  test::Reinforced_Rectangle(Section());
  Compute({0});
  ASSERT_FALSE(Failed());
  const double ec = 57 * std::sqrt(4000.0);
  const Transformed t = Transformed_Rectangle(ec);
  EXPECT_NEAR(c.rd_Sec_EI(1, 1) / (t.modulus * t.inertia), 1.0, 0.005);

  // Uncracked, the moment follows fr I / c; the first step beyond the cracking curvature
  // is marked cracked.
  const double fr = 0.0075 * std::sqrt(4000.0);
  const double phi_cr = -g_Concrete.rd_Concrete_Cracking_Strain / (24 - t.depth_to_centroid);
  int32_t first_cracked = 0;
  for (int32_t i = 1; i <= Points(1) && first_cracked == 0; ++i)
    if (c.c_Sec_Msg_Cracked(i, 1) == 'C') first_cracked = i;
  ASSERT_EQ(first_cracked, 9);
  EXPECT_LT(c.rd_Sec_Curvature(8, 1), phi_cr);
  EXPECT_GT(c.rd_Sec_Curvature(9, 1), phi_cr);
  const double m_uncracked = fr * t.inertia / (24 - t.depth_to_centroid) * c.rd_Sec_Curvature(8, 1) / phi_cr;
  EXPECT_NEAR(c.rd_Sec_Moment(8, 1) / m_uncracked, 1.0, 0.02);

  // The rectangular stress block: a = As fy / (0.85 f'c b), Mn = As fy (d - a/2).
  const double a = 3 * 60 / (0.85 * 4 * 12);
  const double mn = 3 * 60 * (21.5 - a / 2);
  EXPECT_NEAR(c.rd_Sec_Nom_Moment_Cap(1) / mn, 1.0, 0.03);
  EXPECT_EQ(c.rd_Sec_Capacity_Strain(1), 0.003);
  EXPECT_EQ(Warnings(355), 0);
}

TEST_F(MomentCurvature, PlainConcreteStartsAtTheLawsInitialStiffness) {
  // f'c (2 r - r^2) with eps0 = 1.7 f'c / Ec has the slope 2 f'c / eps0 = Ec / 0.85 at 0.
  test::Rectangular_Pile(Section(), 24, 12);
  Section().rd_Section_Diameter = 24;
  Compute({0});
  ASSERT_FALSE(Failed());
  const double ec = 57 * std::sqrt(4000.0);
  EXPECT_NEAR(c.rd_Sec_EI(1, 1) / (ec / 0.85 * 12 * 24 * 24 * 24 / 12), 1.0, 0.005);
}

TEST_F(MomentCurvature, CurvatureSteps) {
  EXPECT_EQ(fn_Initial_Curvature_Step(18, true), 1.25e-6);
  EXPECT_EQ(fn_Initial_Curvature_Step(24, true), 1.25e-6);
  EXPECT_EQ(fn_Initial_Curvature_Step(30, true), 1.25e-6);
  EXPECT_EQ(fn_Initial_Curvature_Step(36, true), 6.25e-7);  // 1.5 rounds to 2
  EXPECT_EQ(fn_Initial_Curvature_Step(60, true), 1.25e-6 / 3);
  EXPECT_EQ(fn_Initial_Curvature_Step(0.9144, false), 4.9212598425196856e-05 / 2);

  Lightly_Reinforced_Rectangle();
  Compute({0});
  ASSERT_FALSE(Failed());
  ASSERT_EQ(Points(1), 150);
  const double phi0 = 1.25e-6;
  const std::vector<std::pair<int32_t, double>> steps = {{1, 1},     {39, 39},   {40, 41},   {45, 51},  {79, 119},
                                                         {80, 127}, {119, 439}, {120, 487}, {150, 1927}};
  for (const auto& [i, multiple] : steps) EXPECT_NEAR(c.rd_Sec_Curvature(i, 1) / phi0, multiple, 1e-9) << "step " << i;
}

TEST_F(MomentCurvature, CurvesOfTheLargestLengthWarn) {
  // Never reaching 0.003 either, the compressive thrust's capacity is that of point 149.
  Lightly_Reinforced_Rectangle();
  Compute({0, 1});
  ASSERT_FALSE(Failed());
  EXPECT_EQ(Points(1), 150);
  EXPECT_EQ(Points(2), 150);
  EXPECT_EQ(Warnings(305), 2);
  EXPECT_EQ(Warnings(355), 1);
  EXPECT_EQ(c.rd_Sec_Nom_Moment_Cap(2), c.rd_Sec_Moment(149, 2));
  EXPECT_EQ(c.rd_Sec_Capacity_Strain(2), c.rd_Sec_Comp_Strain(149, 2));

  g_Warnings.Clear();
  g_Options.b_PrintSummaryOnly = true;
  Compute({0, 1});
  EXPECT_EQ(Warnings(305), 0);
  EXPECT_EQ(Warnings(355), 1);
}

// The axial range of a load case's thrust runs from the tensile capacity, included, up
// to the compressive capacity, not included: at the squash load the section carries no
// moment.
TEST_F(MomentCurvature, LoadCaseThrustsMustLieWithinTheAxialRange) {
  struct Case {
    bool lrfd;
    bool compression;  // the end of the range: the compressive capacity, or the tensile
    double beyond;     // added to that end
    int32_t error;
  };
  const std::vector<Case> cases = {
      {false, false, -1, 225}, {false, false, 0, 0},   {false, false, 1, 0},
      {false, true, -1, 0},    {false, true, 0, 224},  {false, true, 1, 224},
      {true, false, -1, 227},  {true, false, 0, 0},    {true, false, 1, 0},
      {true, true, -1, 0},     {true, true, 0, 226},   {true, true, 1, 226},
  };
  for (const Case& k : cases) {
    test::Reset_Section_Model(1);
    test::Steel_Pipe(Section());
    g_Options.b_UseLRFD = k.lrfd;
    test::Prepare_Section();
    const double thrust = (k.compression ? Pc() : Pt()) + k.beyond;
    if (k.compression)
      test::Set_Thrusts({0, thrust});
    else
      test::Set_Thrusts({thrust, 0});
    Compute_Moment_Curvature(1);
    EXPECT_EQ(i_Error_Number, k.error) << "LRFD " << k.lrfd << ", compression " << k.compression << ", beyond "
                                       << k.beyond;
  }
}

TEST_F(MomentCurvature, ThrustBeyondTheCapacityWritesItsErrorBlock) {
  test::Steel_Pipe(Section());
  test::Prepare_Section();
  const double pc = Pc();
  test::Set_Thrusts({0, pc + 1});
  // The load cases of the list's thrusts: the block names case 3, whose thrust (in
  // pounds) is entry 2 of the list.
  g_LoadCases.Clear();
  g_LoadCases.i_Number_of_Load_Cases = 3;
  g_LoadCases.rd_Axial_Thrust_Force(3) = (pc + 1) * 1000.0;
  Compute_Moment_Curvature(1);
  EXPECT_EQ(i_Error_Number, 224);
  std::vector<std::string> lines = Report_Lines();
  while (!lines.empty() && lines.front() != "**** Runtime Error No. 24 ****") lines.erase(lines.begin());
  const std::vector<std::string> expected = {
      "**** Runtime Error No. 24 ****",
      "",
      "Problem:  The axial thrust load for load case no. 3 exceeds the axial structural capacity in compression.",
      "          Axial thrust load                  =        1846.686 kips    ",
      "          Nominal axial compressive capacity =        1845.686 kips    ",
      "",
      "Solution: Change the properties of the section to increase the axial structural capacity.",
      "",
      "",
      "",
      "Tarno ended prematurely due to runtime error number RUN00024",
  };
  EXPECT_EQ(lines, expected);
}

TEST_F(MomentCurvature, BendingPropertiesOnlyKeepsTheThrustsWithinTheCapacities) {
  test::Steel_Pipe(Section());
  g_Options.i_Analysis_Type = g_Run.i_Analysis_EI_Only;
  test::Prepare_Section();
  // The tensile capacity lies within the range, the compressive capacity outside it.
  const double pt = Pt();
  test::Set_Thrusts({pt - 1, pt, -10, 0, Pc(), Pc() + 5});
  Compute_Moment_Curvature(1);
  ASSERT_FALSE(Failed());
  const SectionWorkingSet& w = g_SectionWork;
  EXPECT_EQ(w.i_Section_Thrust_Count, 3);
  EXPECT_EQ(g_AxialThrusts.i_Number_of_Unique_Axial_Thrusts, 3);
  const double kept[] = {pt, -10.0, 0.0};
  for (int32_t j = 1; j <= 3; ++j) {
    EXPECT_EQ(w.rd_Section_Thrust_List(j), kept[j - 1]);
    EXPECT_EQ(g_AxialThrusts.rd_Unique_Axial_Thrust(j), kept[j - 1]);
  }
  for (int32_t j = 4; j <= kMaxSectionThrusts; ++j) EXPECT_EQ(w.rd_Section_Thrust_List(j), 0.0);
  EXPECT_GT(g_MCTable.i_MC_NumPoints(1, 3), 1);
}

TEST_F(MomentCurvature, ChecksCoverTheCurveListThatPileSection1Made) {
  // A later section takes the curve list as pile section 1 made it: the run's list, which
  // a section that gives its own curves may have replaced since, does not reach its
  // checks and curves.
  test::Steel_Pipe(Section());
  g_Sections(2) = Section();
  g_Pile.i_Number_of_Sections = 2;
  g_Pile.i_Current_Section = 2;
  test::Prepare_Section();
  test::Set_Thrusts({0, 100});
  g_AxialThrusts.rd_Unique_Axial_Thrust(3) = 1e6;
  g_AxialThrusts.i_Number_of_Unique_Axial_Thrusts = 3;
  Compute_Moment_Curvature(1);
  EXPECT_FALSE(Failed());
  EXPECT_EQ(g_SectionWork.i_Section_Thrust_Count, 2);
  EXPECT_GT(Points(2), 1);
}

TEST_F(MomentCurvature, CurveEndedAtItsFirstStepTakesThatMoment) {
  // A prestressed pile under tension: the neutral axis lies above the section at once.
  // Stale values at point 2 must not enter the capacity.
  test::Prestressed_Square_Pile(Section());
  c.rd_Sec_Comp_Strain(2, 1) = 0.01;
  c.rd_Sec_Moment(2, 1) = 1e9;
  Compute({-100});
  ASSERT_FALSE(Failed());
  ASSERT_EQ(Points(1), 1);
  EXPECT_EQ(c.c_Sec_Msg_Yield(1, 1), 'Z');
  EXPECT_EQ(c.rd_Sec_Nom_Moment_Cap(1), c.rd_Sec_Moment(1, 1));
  EXPECT_EQ(c.rd_Sec_Capacity_Strain(1), c.rd_Sec_Comp_Strain(1, 1));
  EXPECT_EQ(Warnings(355), 0);
}

TEST_F(MomentCurvature, PrestressedPileEndsWhenTheNeutralAxisRisesAboveATenthOfItsDepth) {
  test::Prestressed_Square_Pile(Section());
  Compute({-140});  // beyond the cracking load: the strands alone carry the tension
  ASSERT_FALSE(Failed());
  const int32_t n = Points(1);
  ASSERT_GT(n, 1);
  EXPECT_LT(c.rd_Sec_NA_Depth(n, 1), 1.4);
  EXPECT_GE(c.rd_Sec_NA_Depth(n - 1, 1), 1.4);
  EXPECT_EQ(c.c_Sec_Msg_Yield(n, 1), 'Z');
  EXPECT_EQ(c.c_Sec_Msg_Cracked(1, 1), 'C');
  EXPECT_TRUE(c.b_Thrust_Cracked_Section);
  EXPECT_DOUBLE_EQ(g_SectionWork.rd_Steel_Prestrain, -140 / (4 * 0.153) / 28000.0);
  // The record holds the set-up's capacities in pounds.
  EXPECT_DOUBLE_EQ(Section().rd_Nom_Axial_Capacity_Sec, 1000 * Pc());
  EXPECT_DOUBLE_EQ(Section().rd_Nom_Tensile_Capacity_Sec, 1000 * Pt());
}

TEST_F(MomentCurvature, RunMessagesAndBarStrains) {
  test::Reinforced_Rectangle(Section());
  Compute({0});
  ASSERT_FALSE(Failed());
  bool yielded = false;
  for (int32_t i = 1; i <= Points(1); ++i) {
    const double phi = c.rd_Sec_Curvature(i, 1);
    const double bar = phi * (c.rd_Sec_NA_Depth(i, 1) - 21.5);
    EXPECT_NEAR(c.rd_Sec_Min_Bar_Strain(i, 1), bar, 1e-15) << "step " << i;
    EXPECT_EQ(c.c_Sec_Msg_Cracked(i, 1), i >= 9 ? 'C' : ' ');
    if (yielded) {
      EXPECT_EQ(c.c_Sec_Msg_Yield(i, 1), 'Y') << "step " << i;
    }
    yielded = yielded || c.c_Sec_Msg_Yield(i, 1) == 'Y';
    const bool t = bar < -0.005 && c.rd_Sec_Comp_Strain(i, 1) >= 0.003;
    EXPECT_EQ(c.c_Sec_Msg_Tension(i, 1), t ? 'T' : ' ') << "step " << i;
  }
  EXPECT_TRUE(yielded);
  EXPECT_EQ(c.c_Sec_Msg_Tension(Points(1) - 1, 1), 'T');
}

TEST_F(MomentCurvature, SteelStressesAreThoseOfTheSlicesThatHoldSteel) {
  test::Reinforced_Rectangle(Section());
  Compute({0});
  ASSERT_FALSE(Failed());
  // After the last step the slices hold the last search's state, which the record
  // describes: the bars lie in slices 89 to 94, not at the tension face.
  const SectionSlices& s = g_Slices;
  const int32_t n = Points(1);
  double bars = 0, concrete = s.rd_Concrete_Slice_Stress(1);
  for (int32_t k = 1; k <= kNumberOfSlices; ++k) {
    if (s.rd_Rebar_Slice_Area(k) != 0 && std::fabs(s.rd_Rebar_Slice_Stress(k)) > std::fabs(bars))
      bars = s.rd_Rebar_Slice_Stress(k);
    concrete = std::fmax(concrete, s.rd_Concrete_Slice_Stress(k));
  }
  EXPECT_EQ(c.rd_Sec_Rebar_Stress(n, 1), bars);
  EXPECT_EQ(c.rd_Sec_Max_Concrete_Stress(n, 1), concrete);
  // At the first step no bar has yielded, though the tension face is strained further.
  EXPECT_LT(std::fabs(c.rd_Sec_Rebar_Stress(1, 1)), std::fabs(29000 * c.rd_Sec_Tension_Face_Strain(1, 1)));
  EXPECT_NEAR(c.rd_Sec_Rebar_Stress(1, 1), 29000 * c.rd_Sec_Min_Bar_Strain(1, 1), 0.05);
}

TEST_F(MomentCurvature, CurvesGoIntoTheRunsTable) {
  for (int32_t units : {1, 2}) {
    test::Reset_Section_Model(units);
    g_Pile.i_Number_of_Sections = 2;
    g_Pile.i_Current_Section = 2;
    const double inch = units == 1 ? 1.0 : 0.0254;
    PileSection& s = g_Sections(2);
    test::Steel_Pipe(s);
    s.rd_Section_Diameter *= inch;
    s.rd_Casing_Wall *= inch;
    if (units == 2) {
      s.rd_Casing_E = 29000 * kKpaPerKsi;
      s.rd_Casing_Fy = 50 * kKpaPerKsi;
    }
    Compute({0, 100});
    ASSERT_FALSE(Failed());
    const MomentCurvatureTable& t = g_MCTable;
    for (int32_t j = 1; j <= 2; ++j) {
      EXPECT_EQ(t.i_MC_NumPoints(2, j), Points(j));
      EXPECT_EQ(g_AxialThrusts.rd_Unique_Axial_Thrust(j), g_SectionWork.rd_Section_Thrust_List(j));
      EXPECT_EQ(t.rd_NomMomentCap(2, j), c.rd_Sec_Nom_Moment_Cap(j) * (units == 1 ? 1000 : 1));
      EXPECT_EQ(t.rd_MC_Initial_EI(2, j), c.rd_Sec_EI(1, j));
      for (int32_t i = 1; i <= Points(j); ++i) {
        EXPECT_EQ(t.rd_MC_Curvature(2, j, i), c.rd_Sec_Curvature(i, j));
        EXPECT_EQ(t.rd_MC_Moment(2, j, i), c.rd_Sec_Moment(i, j));
        if (i > 1) {
          EXPECT_GT(t.rd_MC_Curvature(2, j, i), t.rd_MC_Curvature(2, j, i - 1));
        }
      }
    }
  }
}

TEST_F(MomentCurvature, PipeWithoutStrengthIsRefused) {
  test::Steel_Pipe(Section());
  Section().rd_Casing_Fy = 0;
  Compute({0});
  EXPECT_EQ(i_Error_Number, 193);
}

// Sections of every family for the equilibrium check.
void Cased_Shaft(PileSection& s, bool with_core, bool filled) {
  test::Cased_Shaft_With_Core(s, filled);
  if (!with_core) s.i_Section_Type = kCasedShaft;
  test::Place_Bars_On_Circle(s, 12, 14.0, 1.0, 0.79);
}
void Prestressed(PileSection& s, int32_t type, double void_diameter) {
  test::Prestressed_Square_Pile(s);
  s.i_Section_Type = type;
  s.rd_Section_Diameter = 24;
  s.rd_Void_Diameter = void_diameter;
  test::Place_Bars_On_Circle(s, 8, 9.0, 0.5, 0.153);
  s.b_Autoposition_Strands = false;
  s.i_Number_of_Strands = 8;
}

TEST_F(MomentCurvature, EveryStepBalancesItsThrust) {
  struct Family {
    const char* name;
    void (*make)(PileSection&);
    std::vector<double> thrusts;
  };
  const std::vector<Family> families = {
      {"rectangle", test::Reinforced_Rectangle, {0, -100}},
      {"drilled shaft", test::Reinforced_Shaft, {0, 1000, 0.95 * 4139.98, -300}},
      {"cased shaft", [](PileSection& s) { Cased_Shaft(s, false, false); }, {0, 1500}},
      {"cased shaft, filled core", [](PileSection& s) { Cased_Shaft(s, true, true); }, {0, 1500, -500}},
      {"cased shaft, empty core", [](PileSection& s) { Cased_Shaft(s, true, false); }, {0, 1500}},
      {"steel pipe", test::Steel_Pipe, {0, 900, -900}},
      {"square prestressed", [](PileSection& s) { test::Prestressed_Square_Pile(s); }, {0, 300, -50}},
      {"round prestressed with void", [](PileSection& s) { Prestressed(s, kRoundPrestressedVoid, 10); }, {0, 500}},
      {"octagonal prestressed with void", [](PileSection& s) { Prestressed(s, kOctagonalPrestressedVoid, 10); },
       {0, 500}},
      {"chamfered square", [](PileSection& s) {
         Prestressed(s, kSquarePrestressed, 0);
         s.rd_Corner_Chamfer = 2;
       }, {0, 500}},
  };
  for (const Family& f : families) {
    for (double thrust : f.thrusts) {
      test::Reset_Section_Model(1);
      f.make(Section());
      Compute({thrust});
      ASSERT_FALSE(Failed()) << f.name << " at " << thrust;
      ASSERT_GT(Points(1), 1) << f.name << " at " << thrust;
      Expect_Every_Step_Balanced(f.name, thrust);
    }
  }
}

// Thrusts a millionth to a half inside the tensile and the compressive capacity: near
// the tensile one every bar yields under the Newton steps and the force turns flat; near
// the compressive one the bent section soon cannot carry the thrust any more.
TEST_F(MomentCurvature, ThrustsJustInsideTheAxialCapacitiesGetCurvesBalancedAtEveryStep) {
  struct Family {
    const char* name;
    void (*make)(PileSection&);
  };
  const std::vector<Family> families = {
      {"column with bars on all faces", test::Column_With_Bars_On_All_Faces},
      {"drilled shaft", test::Reinforced_Shaft},
      {"steel pipe", test::Steel_Pipe},
      {"square prestressed", [](PileSection& s) { test::Prestressed_Square_Pile(s); }},
  };
  for (const Family& f : families) {
    test::Reset_Section_Model(1);
    // A bending-properties-only run: the prestressed pile's curves under tension start
    // without a moment, which a full analysis refuses.
    g_Options.i_Analysis_Type = g_Run.i_Analysis_EI_Only;
    f.make(Section());
    Compute({0});  // the set-up of a prestressed section computes its capacities
    const double pc = Pc(), pt = Pt();
    for (const double inside : {1e-6, 1e-4, 1e-2, 0.5}) {
      for (const double thrust : {pt * (1 - inside), pc * (1 - inside)}) {
        test::Set_Thrusts({thrust});
        Compute_Moment_Curvature(1);
        ASSERT_FALSE(Failed()) << f.name << " at " << thrust;
        ASSERT_GE(Points(1), 1) << f.name << " at " << thrust;
        Expect_Every_Step_Balanced(f.name, thrust);
      }
    }
  }
}

TEST_F(MomentCurvature, ACurveEndsWhereTheBentSectionCannotCarryItsThrust) {
  // A tenth of a percent below its compressive capacity, the largest force of a shaft
  // with eight bars falls below the thrust as the curvature grows, before its edge
  // reaches the crushing strain.
  test::Reinforced_Shaft(Section());
  test::Place_Bars_On_Circle(Section(), 8, 14.5, 1.0, 0.79);
  test::Prepare_Section();
  const double thrust = 0.999 * Pc();
  Compute({thrust});
  ASSERT_FALSE(Failed());
  const int32_t points = Points(1);
  ASSERT_LT(points, 150);
  EXPECT_LT(c.rd_Sec_Comp_Strain(points, 1), 0.0038);
  EXPECT_GT(c.rd_Sec_Moment(points, 1), 0);
  // At the next curvature no depth from far above the section to far below it carries
  // the thrust.
  c.rd_Sec_Curvature(points + 1, 1) = 2 * c.rd_Sec_Curvature(points, 1) - c.rd_Sec_Curvature(points - 1, 1);
  c.i_Curvature_Step = points + 1;
  double largest = -1e30;
  for (double depth = -360; depth <= 3600; depth += 0.05) {
    Compute_Axial_Thrust_Force(depth);
    largest = std::fmax(largest, c.rd_Total_Axial_Force);
  }
  EXPECT_LT(largest, thrust);
}

TEST_F(MomentCurvature, CurvatureStepsAllocateNothing) {
  test::Reinforced_Shaft(Section());
  test::Prepare_Section();
  test::Set_Thrusts({500});
  const SectionWorkingSet& w = g_SectionWork;
  Initialize_EI_Vars(0, 0, false, w.i_Concrete_Model, w.i_Core_Concrete_Model);
  c.i_Thrust_Index = 1;
  c.rd_NA_Start = 18;
  test::Start_Counting_Allocations();
  for (int32_t i = 1; i <= 120; ++i) {
    c.i_Curvature_Step = i;
    c.rd_Sec_Curvature(i, 1) = 6.25e-7 * i;
    Find_Neutral_Axis(1);
    Record_Max_Slice_Stress();
    Compute_Section_Moment(1);
  }
  const long allocations = test::Stop_Counting_Allocations();
  EXPECT_FALSE(Failed());
  EXPECT_EQ(allocations, 0);
}

// A 12 x 24 in rectangle with three bars of 1 sq. in. along one face, 21.5 in below the
// compression edge, under the thrusts 0 and 200 kips.
std::string One_Face_Rectangle(bool full, bool si) {
  test::RectangleRun run;
  for (const double x : {-4.0, 0.0, 4.0}) run.bars.push_back({x, -9.5, 1.128, 1.0});
  run.thrusts = {0, 200};
  run.full = full;
  run.si = si;
  return test::Rectangle_Run_Input(run);
}

std::vector<std::string> Lines_From(const std::vector<std::string>& lines, const std::string& first) {
  auto at = lines.begin();
  while (at != lines.end() && *at != first) ++at;
  return {at, lines.end()};
}

bool Has_Line_Starting(const std::vector<std::string>& lines, const std::string& start) {
  for (const std::string& line : lines)
    if (line.rfind(start, 0) == 0) return true;
  return false;
}

// Under 200 kips the bars along one face leave the section's resistance below its
// mid-depth: the first moment of the curve about the mid-depth is negative.
TEST(MomentCurvatureRuns, ACurveStartingWithANegativeMomentStopsAFullAnalysisBeforeItsLoadCases) {
  for (const bool si : {false, true}) {
    SCOPED_TRACE(si ? "SI" : "US customary");
    test::EngineRun run(test::RunScope::Whole);
    const test::RunResult r = run.Run(One_Face_Rectangle(true, si));
    EXPECT_EQ(r.code, 193);
    // The section's chapter is written in full: its one-point curve, the capacity summary.
    EXPECT_TRUE(Has_Line_Starting(r.report, "   Summary of Results for Nominal (Unfactored) Moment Capacity"));
    const std::vector<std::string> curves = test::Plot_Records(r.plot, "Line 4acd");
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[1].substr(0, 5), "    1");
    EXPECT_LT(test::Plot_Reals(test::Plot_Records(r.plot, "Line 5acd").back(), 1)[0], 0.0);
    // No load case starts.
    EXPECT_FALSE(Has_Line_Starting(r.messages, "Computing lateral response of pile"));
    EXPECT_TRUE(test::Plot_Records(r.plot, "Line 10").empty());
    const std::vector<std::string> block = Lines_From(r.report, "**** Input Data Error No. 93 ****");
    ASSERT_GE(block.size(), 8u);
    if (si) {  // the US values in kN-m (x 0.112985) and kN-m2 (x 0.00286981)
      EXPECT_EQ(block[3], "          thrust of 889.644 kN starts with the moment -4.4385E+00 kN-m and");
      EXPECT_EQ(block[4], "          the bending stiffness -9.0190E+04 kN-m2; the pile analysis needs a");
      continue;
    }
    const std::vector<std::string> expected = {
        "**** Input Data Error No. 93 ****",
        "",
        "Problem:  SECTIONS block, Section 1: the moment-curvature curve at the axial",
        "          thrust of 200.000 kips starts with the moment -3.9284E+01 in-kip and",
        "          the bending stiffness -3.1427E+07 kip-in2; the pile analysis needs a",
        "          bending stiffness above 0.",
        "Solution: Check the placement of the bars or strands and the axial thrust,",
        "          or compute the section's bending properties alone (ComputeEIOnly YES).",
    };
    EXPECT_EQ(std::vector<std::string>(block.begin(), block.begin() + 8), expected);
  }
}

TEST(MomentCurvatureRuns, ABendingPropertiesRunReportsACurveStartingWithANegativeMoment) {
  test::EngineRun run(test::RunScope::Whole);
  const test::RunResult r = run.Run(One_Face_Rectangle(false, false));
  EXPECT_EQ(r.code, -355);  // the curve at 200 kips ends before the compressive strain 0.003
  const std::vector<std::string> curves = test::Plot_Records(r.plot, "Line 4acd");
  ASSERT_EQ(curves.size(), 2u);
  EXPECT_EQ(curves[1].substr(0, 45), "    1" + std::string(10, ' ') + "  2.0000000E+02 -3.9283995E+01");
  const std::vector<double> point = test::Plot_Reals(test::Plot_Records(r.plot, "Line 5acd").back(), 3);
  EXPECT_LT(point[0], 0.0);
  EXPECT_LT(point[1], 0.0);
}

}  // namespace
}  // namespace tarno
