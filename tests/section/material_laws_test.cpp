#include "section/material_laws.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "model/pile_section.h"
#include "model/section_capacities.h"
#include "model/section_curves.h"
#include "model/section_slices.h"
#include "model/section_working_set.h"
#include "section/concrete_parameters.h"
#include "section/section_test_support.h"

namespace tarno {
namespace {

// A 36 in section of 4 ksi concrete with bars (E 29000 ksi, fy 60 ksi), a casing of
// 36 ksi steel and a steel core of 50 ksi steel, at a trial neutral axis whose tension
// face strain is 0.
class MaterialLaws : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Reset_Section_Model(1);
    Set_Concrete(4.0);
    SectionWorkingSet& w = g_SectionWork;
    w.rd_Depth = 36;
    w.i_Steel_Model = kSteelModelRebar;
    w.i_Work_Number_of_Bars = 8;
    w.rd_Work_Steel_E = 29000;
    w.rd_Work_Steel_Strength = 60;
    w.rd_Work_Casing_E = 29000;
    w.rd_Work_Casing_Fy = 36;
    w.rd_Work_Core_E = 29000;
    w.rd_Work_Core_Fy = 50;
    w.rd_Work_Core_Wall = 0.5;
    g_Slices.i_Core_First_Slice = 1;
    g_Slices.i_Core_Last_Slice = kNumberOfSlices;
    SectionCurveWork& c = g_SectionCurves;
    c.rd_Sec_Curvature(1, 1) = 1e-5;
    c.rd_NA_Trial = 36;
  }
  static void Set_Concrete(double fc) {
    SectionWorkingSet& w = g_SectionWork;
    w.i_Section_Units = 1;
    w.i_Concrete_Model = 2;
    w.i_Core_Concrete_Model = 2;
    w.i_Steel_Model = kSteelModelRebar;
    w.rd_Work_Concrete_fc = fc;
    Compute_Concrete_Parameters(2);
  }
  // Every slice at strain e; the stress of the first slice.
  static double Stress(void (*law)(), const SliceColumn& column, double e) {
    g_Slices.rd_Slice_Strain.fill(e);
    law();
    return column(1);
  }
};

double P(double r) { return 2 * r - r * r; }

TEST_F(MaterialLaws, StressesAtTheBreakpoints) {
  const double e0 = g_Concrete.rd_Eps0;
  const double ecr = g_Concrete.rd_Concrete_Cracking_Strain;
  SectionSlices& s = g_Slices;
  struct Row {
    std::string what;
    void (*law)();
    const SliceColumn* column;
    int32_t steel_model;
    double strain, stress;
  };
  const SliceColumn* concrete = &s.rd_Concrete_Slice_Stress;
  const SliceColumn* inner = &s.rd_Inner_Concrete_Slice_Stress;
  const SliceColumn* steel = &s.rd_Rebar_Slice_Stress;
  const SliceColumn* casing = &s.rd_Casing_Slice_Stress;
  const SliceColumn* core = &s.rd_Core_Slice_Stress;
  auto C = Compute_Concrete_Stress;
  auto I = Compute_Concrete_Stress_Inside_Core;
  auto R = Compute_Rebar_Stress;
  const Row rows[] = {
      {"concrete at zero strain", C, concrete, 2, 0.0, 0.0},
      {"concrete at eps0 / 2", C, concrete, 2, e0 / 2, 3.0},
      {"concrete at eps0", C, concrete, 2, e0, 4.0},
      {"concrete at 0.0038", C, concrete, 2, 0.0038, 3.4},
      {"concrete just past 0.0038", C, concrete, 2, 0.0038 + 1e-12, 0.001},
      {"concrete in tension before cracking", C, concrete, 2, ecr / 2, -4.0 * P(std::fabs(ecr / 2 / e0))},
      {"concrete in tension past cracking", C, concrete, 2, 2 * ecr, 0.0},
      {"inner concrete at eps0", I, inner, 2, e0, 4.0},
      {"inner concrete at 0.0038", I, inner, 2, 0.0038, 0.0},  // 0.0038 > 2 eps0: no tension
      {"inner concrete past 0.0038", I, inner, 2, 0.004, 0.001},
      {"bars elastic", R, steel, 2, 0.001, 29.0},
      {"bars at yield", R, steel, 2, 0.003, 60.0},
      {"bars yielded in tension", R, steel, 2, -0.003, -60.0},
      {"250 ksi strand at its limit", R, steel, 4, 0.0076, 216.6},
      {"250 ksi strand beyond", R, steel, 4, 0.01, 250 - 0.04 / 0.0036},
      {"250 ksi strand in tension", R, steel, 4, -0.01, -(250 - 0.04 / 0.0036)},
      {"270 ksi strand at its limit", R, steel, 5, 0.0086, 245.1},
      {"270 ksi strand beyond", R, steel, 5, 0.02, 270 - 0.04 / 0.013},
      {"300 ksi strand at its limit", R, steel, 6, 0.0088846, 28500 * 0.0088846},
      {"300 ksi strand beyond", R, steel, 6, 0.02, 300 - 0.0835 / 0.0129},
      {"145 ksi bar elastic", R, steel, 7, 0.004, 116.0},
      {"145 ksi bar at -L", R, steel, 7, -0.005, -145.0},
      {"145 ksi bar beyond", R, steel, 7, 0.006, 145.0},
      {"160 ksi bar beyond", R, steel, 8, 0.006, 160.0},
      {"deformed bar beyond its yield strain", R, steel, 9, 0.01, 60.0},  // the working strength
      {"casing elastic", Compute_Casing_Stress, casing, 2, 0.001, 29.0},
      {"casing yielded", Compute_Casing_Stress, casing, 2, -0.002, -36.0},
      {"core yielded", Compute_Core_Stress, core, 2, 0.002, 50.0},
      {"core elastic", Compute_Core_Stress, core, 2, 0.001, 29.0},
  };
  for (const Row& r : rows) {
    g_SectionWork.i_Steel_Model = r.steel_model;
    g_SectionCurves.b_Concrete_Cracked = false;
    EXPECT_NEAR(Stress(r.law, *r.column, r.strain), r.stress, 1e-9 * (1 + std::fabs(r.stress))) << r.what;
  }
}

TEST_F(MaterialLaws, DeformedBarsYieldAtTheStrengthOfTheWorkingSet) {
  SectionWorkingSet& w = g_SectionWork;
  w.i_Steel_Model = 9;
  for (const double fpu : {150.0, 157.0, 160.0}) {
    w.i_Section_Units = 1;
    w.rd_Work_Steel_Strength = fpu;
    EXPECT_NEAR(Stress(Compute_Rebar_Stress, g_Slices.rd_Rebar_Slice_Stress, fpu / 29000), fpu, 1e-9);
    EXPECT_EQ(Stress(Compute_Rebar_Stress, g_Slices.rd_Rebar_Slice_Stress, 0.02), fpu);
    EXPECT_EQ(Stress(Compute_Rebar_Stress, g_Slices.rd_Rebar_Slice_Stress, -0.02), -fpu);
    // SI: the working strength is in kPa.
    w.i_Section_Units = 2;
    w.rd_Work_Steel_Strength = fpu * kKpaPerKsi;
    EXPECT_NEAR(Stress(Compute_Rebar_Stress, g_Slices.rd_Rebar_Slice_Stress, 0.02), fpu * kKpaPerKsi, 1e-8);
  }
}

TEST_F(MaterialLaws, StrandsAddThePrestrainAndGiveKpaInSi) {
  g_SectionWork.i_Steel_Model = 4;
  g_SectionWork.rd_Steel_Prestrain = -0.005;
  EXPECT_NEAR(Stress(Compute_Rebar_Stress, g_Slices.rd_Rebar_Slice_Stress, 0.0), -142.5, 1e-9);
  g_SectionWork.i_Section_Units = 2;
  EXPECT_NEAR(Stress(Compute_Rebar_Stress, g_Slices.rd_Rebar_Slice_Stress, 0.0), -142.5 * kKpaPerKsi, 1e-6);
  EXPECT_FALSE(g_SectionCurves.b_Steel_Yielded);  // strand laws never raise the flag
  g_SectionWork.rd_Steel_Prestrain = 0;
  Stress(Compute_Rebar_Stress, g_Slices.rd_Rebar_Slice_Stress, 0.05);
  EXPECT_FALSE(g_SectionCurves.b_Steel_Yielded);
}

// Concrete inside a core follows the parabola without its falling line; below about
// 4 ksi the parabola would turn negative before 0.0038, which compressed concrete cannot
// give.
TEST_F(MaterialLaws, ConcreteInsideACoreGivesNoTensionUnderCompression) {
  Set_Concrete(3.0);
  const double e0 = g_Concrete.rd_Eps0;
  ASSERT_LT(2 * e0, 0.0038);
  for (int32_t k = 1; k <= kNumberOfSlices; ++k) g_Slices.rd_Slice_Strain(k) = 0.0038 * k / kNumberOfSlices;
  Compute_Concrete_Stress_Inside_Core();
  for (int32_t k = 1; k <= kNumberOfSlices; ++k) {
    const double e = g_Slices.rd_Slice_Strain(k);
    const double s = g_Slices.rd_Inner_Concrete_Slice_Stress(k);
    EXPECT_GE(s, 0.0) << "strain " << e;
    if (e < 2 * e0) {
      EXPECT_NEAR(s, 3.0 * P(e / e0), 1e-12);
    }
  }
  // Above 4.06 ksi the whole range keeps the parabola, below f'c past eps0.
  Set_Concrete(5.0);
  const double e5 = g_Concrete.rd_Eps0;
  const double s = Stress(Compute_Concrete_Stress_Inside_Core, g_Slices.rd_Inner_Concrete_Slice_Stress, 0.0038);
  EXPECT_NEAR(s, 5.0 * P(0.0038 / e5), 1e-12);
  EXPECT_LT(s, 5.0);
}

TEST_F(MaterialLaws, CrackingOfTheMainConcrete) {
  SectionCurveWork& c = g_SectionCurves;
  const double small_tension = g_Concrete.rd_Concrete_Cracking_Strain / 10;
  // Recomputed at every evaluation: an uncracked state clears the flag.
  c.b_Concrete_Cracked = true;
  EXPECT_LT(Stress(Compute_Concrete_Stress, g_Slices.rd_Concrete_Slice_Stress, small_tension), 0.0);
  EXPECT_FALSE(c.b_Concrete_Cracked);
  EXPECT_EQ(c.rd_Sec_Tension_Face_Strain(1, 1), 0.0);
  // A tension face beyond the cracking strain: no slice carries tension.
  c.rd_NA_Trial = 0;
  EXPECT_EQ(Stress(Compute_Concrete_Stress, g_Slices.rd_Concrete_Slice_Stress, small_tension), 0.0);
  EXPECT_TRUE(c.b_Concrete_Cracked);
  EXPECT_DOUBLE_EQ(c.rd_Sec_Tension_Face_Strain(1, 1), -36 * 1e-5);
  // The concrete prestrain is added to the tension face.
  g_SectionWork.rd_Concrete_Prestrain = 36 * 1e-5;
  EXPECT_LT(Stress(Compute_Concrete_Stress, g_Slices.rd_Concrete_Slice_Stress, small_tension), 0.0);
  EXPECT_FALSE(c.b_Concrete_Cracked);
  // A thrust that alone cracks the section leaves no tension anywhere.
  c.b_Thrust_Cracked_Section = true;
  EXPECT_EQ(Stress(Compute_Concrete_Stress, g_Slices.rd_Concrete_Slice_Stress, small_tension), 0.0);
  EXPECT_TRUE(c.b_Concrete_Cracked);
  EXPECT_EQ(Stress(Compute_Concrete_Stress, g_Slices.rd_Concrete_Slice_Stress, 0.001), 4.0 * P(0.001 / g_Concrete.rd_Eps0));
  // Cracking at one slice holds for the slices below it.
  c.b_Thrust_Cracked_Section = false;
  g_SectionWork.rd_Concrete_Prestrain = 0;
  c.rd_NA_Trial = 36;
  g_Slices.rd_Slice_Strain.fill(small_tension);
  g_Slices.rd_Slice_Strain(50) = -0.001;
  Compute_Concrete_Stress();
  EXPECT_LT(g_Slices.rd_Concrete_Slice_Stress(49), 0.0);
  EXPECT_EQ(g_Slices.rd_Concrete_Slice_Stress(51), 0.0);
  // A section without concrete.
  g_SectionWork.i_Concrete_Model = 1;
  EXPECT_EQ(Stress(Compute_Concrete_Stress, g_Slices.rd_Concrete_Slice_Stress, 0.001), 0.0);
}

TEST_F(MaterialLaws, CrackingOfTheConcreteInsideACoreOnlyRises) {
  SectionCurveWork& c = g_SectionCurves;
  const double small_tension = g_Concrete.rd_Concrete_Cracking_Strain / 10;
  c.b_Concrete_Cracked = false;
  EXPECT_LT(Stress(Compute_Concrete_Stress_Inside_Core, g_Slices.rd_Inner_Concrete_Slice_Stress, small_tension), 0.0);
  EXPECT_FALSE(c.b_Concrete_Cracked);
  c.b_Concrete_Cracked = true;
  EXPECT_EQ(Stress(Compute_Concrete_Stress_Inside_Core, g_Slices.rd_Inner_Concrete_Slice_Stress, small_tension), 0.0);
  EXPECT_TRUE(c.b_Concrete_Cracked);
  c.b_Concrete_Cracked = false;
  Stress(Compute_Concrete_Stress_Inside_Core, g_Slices.rd_Inner_Concrete_Slice_Stress, -0.001);
  EXPECT_TRUE(c.b_Concrete_Cracked);
  // Core concrete model 1: nothing is computed.
  g_SectionWork.i_Core_Concrete_Model = 1;
  g_Slices.rd_Inner_Concrete_Slice_Stress.fill(7.0);
  EXPECT_EQ(Stress(Compute_Concrete_Stress_Inside_Core, g_Slices.rd_Inner_Concrete_Slice_Stress, 0.001), 7.0);
}

TEST_F(MaterialLaws, YieldFlags) {
  SectionCurveWork& c = g_SectionCurves;
  Stress(Compute_Rebar_Stress, g_Slices.rd_Rebar_Slice_Stress, 0.001);
  EXPECT_FALSE(c.b_Steel_Yielded);
  Stress(Compute_Rebar_Stress, g_Slices.rd_Rebar_Slice_Stress, 0.003);
  EXPECT_TRUE(c.b_Steel_Yielded);
  // A clip raises the flag only when the section has bars.
  c.b_Steel_Yielded = false;
  g_SectionWork.i_Work_Number_of_Bars = 0;
  EXPECT_EQ(Stress(Compute_Rebar_Stress, g_Slices.rd_Rebar_Slice_Stress, 0.003), 60.0);
  EXPECT_FALSE(c.b_Steel_Yielded);
  Stress(Compute_Casing_Stress, g_Slices.rd_Casing_Slice_Stress, 0.002);
  EXPECT_TRUE(c.b_Steel_Yielded);
  c.b_Steel_Yielded = false;
  Stress(Compute_Core_Stress, g_Slices.rd_Core_Slice_Stress, -0.002);
  EXPECT_TRUE(c.b_Steel_Yielded);
  // The steel of a pipe section is the casing: bars give nothing.
  g_SectionWork.i_Steel_Model = kSteelModelPipe;
  EXPECT_EQ(Stress(Compute_Rebar_Stress, g_Slices.rd_Rebar_Slice_Stress, 0.001), 0.0);
}

// Very strong concrete reaches its peak only at the crushing strain: there is no falling
// line to divide by.
TEST_F(MaterialLaws, PeakAtTheCrushingStrain) {
  g_Concrete.rd_Eps0 = 0.0038;
  EXPECT_EQ(Stress(Compute_Concrete_Stress, g_Slices.rd_Concrete_Slice_Stress, 0.0038), 4.0);
  g_Concrete.rd_Eps0 = 0;  // no concrete constants: no stress rather than a division by zero
  EXPECT_EQ(Stress(Compute_Concrete_Stress, g_Slices.rd_Concrete_Slice_Stress, 0.002), 0.0);
}

TEST_F(MaterialLaws, CoreStressesCoverOnlyTheCoreSlices) {
  g_Slices.i_Core_First_Slice = 40;
  g_Slices.i_Core_Last_Slice = 60;
  g_Slices.rd_Core_Slice_Stress.fill(9.0);
  g_Slices.rd_Slice_Strain.fill(0.001);
  Compute_Core_Stress();
  EXPECT_EQ(g_Slices.rd_Core_Slice_Stress(39), 9.0);
  EXPECT_EQ(g_Slices.rd_Core_Slice_Stress(40), 29.0);
  EXPECT_EQ(g_Slices.rd_Core_Slice_Stress(60), 29.0);
  EXPECT_EQ(g_Slices.rd_Core_Slice_Stress(61), 9.0);
  g_SectionWork.rd_Work_Core_Wall = 0;  // a void: no steel
  Compute_Core_Stress();
  EXPECT_EQ(g_Slices.rd_Core_Slice_Stress(50), 0.0);
  EXPECT_EQ(g_Slices.rd_Core_Slice_Stress(61), 9.0);
}

// A 14 in square prestressed pile (chamfer 0.75 in) of 6 ksi concrete with four
// deformed bars of the size given on a square, cover 2.5 in, 100 kips of prestress and
// 20 % loss, in a bending-properties-only run at no thrust; SI input gives the same
// values in its units.
std::string Deformed_Bar_Pile(int32_t size, bool si) {
  const double mm = si ? 25.4 : 1.0;
  char text[1024];
  std::snprintf(text, sizeof text,
                "TARNOV8\nOPTIONS\nUnits %s\nComputeEIOnly YES\nEND OPTIONS\nTITLE\nDeformed bars\n-\n-\n-\n-\n"
                "SECTIONS\n1\n1\n7\n%.10g\n0.0\n%.10g\n%.10g\n%.10g\n%.10g\n"
                "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
                "Autoposition strands\n5\n%d\n4\n%.10g\n0.2\n%.10g\n1\n"
                "AXIAL THRUST LOADS\n1\n1 0.0\nEND\n",
                si ? "SI" : "USCS", si ? 20 * 0.3048 : 20.0, 14 * mm, 0.75 * mm, si ? 6 * kKpaPerKsi : 6000.0,
                0.75 * mm, size, si ? 100 * 4.4482216152605 : 100000.0, 2.5 * mm);
  return text;
}

// The value of the first report value line that starts with the label ("= " in column
// 56, then the value).
double Value_After(const std::vector<std::string>& report, const std::string& label) {
  for (const std::string& line : report)
    if (line.rfind(label, 0) == 0 && line.compare(55, 2, "= ") == 0) return std::strtod(line.c_str() + 57, nullptr);
  ADD_FAILURE() << "no line " << label;
  return 0;
}

// The largest magnitude in the "Max Steel Stress" column (the eighth) of the rows of the
// moment-curvature table.
double Largest_Steel_Stress_Of_Rows(const std::vector<std::string>& report) {
  double largest = 0;
  bool rows = false;
  for (const std::string& line : report) {
    if (line.rfind("-------------", 0) == 0) {
      rows = true;
      continue;
    }
    if (!rows) continue;
    std::vector<double> v;
    const char* p = line.c_str();
    for (char* end = nullptr;; p = end) {
      const double x = std::strtod(p, &end);
      if (end == p) break;
      v.push_back(x);
    }
    if (v.size() < 8) {
      rows = false;
      continue;
    }
    largest = std::fmax(largest, std::fabs(v[7]));
  }
  return largest;
}

// The stress law of deformed bars, the fpu the report prints and the tensile capacity
// As fpu take one strength, that of the bars' size in the strand table.
TEST(DeformedBarRuns, TheLawYieldsAtTheStrengthThatTheReportPrintsAndTheTensileCapacityUses) {
  struct Size {
    int32_t code;
    double area;  // sq. in.
    double fpu;   // ksi
  };
  const Size sizes[] = {{0, 0.28, 157}, {1, 0.85, 150}, {2, 0.85, 160}};
  for (const Size& b : sizes) {
    for (const bool si : {false, true}) {
      SCOPED_TRACE("size " + std::to_string(b.code) + (si ? ", SI" : ", US customary"));
      test::EngineRun run(test::RunScope::Whole);
      const test::RunResult r = run.Run(Deformed_Bar_Pile(b.code, si));
      ASSERT_EQ(r.code, 0) << r.messages.back();
      const double fpu = si ? b.fpu * 6894.75729 : b.fpu;  // as the reader's psi are converted
      const double area = si ? b.area * 0.0254 * 0.0254 : b.area;
      EXPECT_NEAR(Value_After(r.report, "Yield Stress, fpu"), fpu, 0.5);
      EXPECT_NEAR(Value_After(r.report, "Axial Capacity in Tension, Nt = As fpu"), -4 * area * fpu, 5e-4);
      // At the end of the curve the bars on the tension side have yielded.
      EXPECT_NEAR(Largest_Steel_Stress_Of_Rows(r.report), fpu, si ? 0.5 : 5e-8);
    }
  }
}

}  // namespace
}  // namespace tarno
