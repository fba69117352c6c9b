// The loess p-y model: the curve and its number of cycles, the depth adjustment of the
// cone resistance, the modulus at zero deflection, the printed curve and input error 70.

#include "soil/py_loess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/units.h"
#include "model/analysis_options.h"
#include "model/load_case.h"
#include "model/pile_node.h"
#include "model/py_state.h"
#include "model/run_state.h"
#include "model/soil_layer.h"
#include "model/soil_profile.h"
#include "soil/py_curve_checks.h"
#include "soil/py_dispatch.h"
#include "soil/py_models.h"
#include "soil/soil_harness.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

using namespace test;
using Lines = std::vector<std::string>;

// One loess layer from the pile head down to 10 b, a node every b / 2; qc from top to
// bottom; cyclic loading with n cycles (static when n is 0).
void Single_Layer(bool us, double qc_top, double qc_bottom, double n) {
  const double b = us ? 24 : 0.6;
  Set_Soil_Layers({{kKSLoessType, 0, 10 * b}});
  Lay_Out_Soil_Pile(20, 10 * b, b, b);
  Use_Units(us ? 1 : 2);
  Set_Layer_Points(g_SoilProfile.rd_CPT_qc, 1, qc_top, qc_bottom);
  g_Options.b_Loading_Cyclic = n != 0;
  g_Options.rd_Number_of_Cycles = n;
}

// The loess curve of ultimate resistance p_u and reference deflection y_ref.
struct LoessReference {
  double p_u, y_ref;
  double p(double y) const { return p_u / y_ref * y / (1 + y / y_ref * (1 + 0.1 * std::exp(-y / y_ref))); }
};

LoessReference Reference(double qc, double b, double cycles, double y_ref) {
  return {b * 0.409 * qc / (1 + 0.24 * std::log(cycles)), y_ref};
}

double Es_At(int32_t node, double deflection) { return Es_At_Node(1, node, deflection, Compute_PY_KSLoess); }

TEST(Loess, CurveByNumberOfCyclesInBothUnitSystems) {
  struct Case {
    bool us;
    double qc, cycles;
  };
  const Case cases[] = {{true, 1000, 1}, {true, 1000, 10}, {true, 600, 4}, {false, 7000, 1}, {false, 7000, 10}};
  for (const Case& t : cases) {
    Single_Layer(t.us, t.qc, t.qc, t.cycles);
    const double b = t.us ? 24 : 0.6;
    const LoessReference r = Reference(t.qc, b, t.cycles, t.us ? 0.117 : 0.0029718);
    const std::string name = (t.us ? "US N " : "SI N ") + std::to_string(t.cycles);
    // Node 5 lies 2 b deep, where qc is not adjusted.
    for (double m : {0.1, 1.0, 4.0, 50.0})
      EXPECT_NEAR(Es_At(5, m * r.y_ref), r.p(m * r.y_ref) / (m * r.y_ref), 1e-9 * r.p_u / r.y_ref)
          << name << " m " << m;
    EXPECT_NEAR(r.p(50 * r.y_ref), 50.0 / 51.0 * r.p_u, 1e-6 * r.p_u);
    EXPECT_EQ(i_Error_Number, 0) << name;
    EXPECT_EQ(g_Options.rd_Number_of_Cycles, t.cycles) << name;  // never changed
  }
  // Ten cycles reduce p_u to 0.6440724 of its one-cycle value.
  Single_Layer(true, 1000, 1000, 1);
  const double one = Es_At(5, 1.0);
  Single_Layer(true, 1000, 1000, 10);
  const double ten = Es_At(5, 1.0);
  EXPECT_NEAR(ten / one, 0.6440724, 1e-7);
}

TEST(Loess, ConeResistanceIsReducedNearThePileHead) {
  // A depth d below 2 b: qc (0.5 + d / 4b), from 0.5 at the head to 1 at 2 b;
  // the modulus at zero deflection is then Ei = 0.409 b qc_adj / y_ref. Nodes every b / 2.
  const double factors[] = {0.5, 0.625, 0.75, 0.875, 1.0, 1.0};
  for (const bool us : {true, false}) {
    Single_Layer(us, 1000, 1000, 1);
    const double b = us ? 24 : 0.6;
    const double ei = 0.409 * b * 1000 / (us ? 0.117 : 0.0029718);
    for (int32_t k = 1; k <= 6; ++k)
      EXPECT_NEAR(Es_At(k, 0.0), factors[k - 1] * ei, 1e-9 * ei) << (us ? "US" : "SI") << " node " << k;
  }
  // Under a batter the vertical depth decides, the depth that chose the layer, not the
  // depth along the pile.
  Single_Layer(true, 1000, 1000, 1);
  g_Nodes.rd_Node_Depth(4) = 44;  // vertical 36
  EXPECT_NEAR(Es_At(4, 0.0), 0.875 * 0.409 * 24 * 1000 / 0.117, 1e-6);
  g_Nodes.rd_Node_Depth_Vertical(5) = 40;  // along 48
  EXPECT_NEAR(Es_At(5, 0.0), (0.5 + 40.0 / 96) * 0.409 * 24 * 1000 / 0.117, 1e-6);
}

// The ultimate resistance is continuous in depth from the head through 2 b and below:
// over every step of a fine sweep it changes by no more than the slope of the factor,
// qc / 4b, allows, and at 2 b the factor meets 1. Once x / 2b + 0.5 rose to 1.5 just
// above 2 b and fell to 1 below it: p_u 623.263 kN/m at 0.7999 m, 415.545 at 0.8001 m.
TEST(Loess, UltimateResistanceIsContinuousInDepth) {
  for (const double b : {0.4, 0.6, 24.0, 36.0}) {
    for (const double cycles : {1.0, 10.0}) {
      const double qc = 2500;
      const double below = Loess_Ultimate_Resistance(qc, 2 * b, b, cycles).p_u;
      EXPECT_NEAR(Loess_Ultimate_Resistance(qc, 0, b, cycles).p_u, 0.5 * below, 1e-12 * below) << b;
      EXPECT_NEAR(Loess_Ultimate_Resistance(qc, std::nextafter(2 * b, 0.0), b, cycles).p_u, below, 1e-12 * below) << b;
      const double step = b / 1000;
      const double most = below / (4 * b) * step * (1 + 1e-9);  // the largest change per step
      double last = Loess_Ultimate_Resistance(qc, 0, b, cycles).p_u;
      for (int32_t i = 1; i <= 4000; ++i) {
        const double p_u = Loess_Ultimate_Resistance(qc, i * step, b, cycles).p_u;
        ASSERT_GE(p_u, last) << b << " at " << i * step;
        ASSERT_LE(p_u - last, most) << b << " at " << i * step;
        last = p_u;
      }
      EXPECT_EQ(last, below);
    }
  }
}

// Whole runs of fixtures/loess_near_head_si.inp, a concrete pile of b = 0.4 m in loess, qc
// rising from 2500 to 3500 kPa over 20 m, and of its US customary counterpart
// loess_near_head_us.inp, a pipe of b = 24 in, qc from 360 to 500 psi over 70 ft: the
// curves printed just above and below 2 b differ by what the depth factor and qc change
// over the 0.2 mm (0.0024 in) between them. Once 623.263 and 415.545 kN/m, 5418.339 and
// 3612.290 lb/in.
TEST(Loess, PrintedResistanceJustAboveAndBelowTwoDiameters) {
  struct Case {
    const char* fixture;
    std::string above, below;
  };
  const Case cases[] = {
      {"loess_near_head_si.inp", "     415.517 kN/m", "     415.545 kN/m"},
      {"loess_near_head_us.inp", "    3612.241 lb/in", "    3612.290 lb/in"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    const std::string text = test::Read_File(std::string(TARNO_TEST_DATA_DIR) + "/soil/fixtures/" + c.fixture);
    const test::RunResult run = test::EngineRun(test::RunScope::Whole).Run(text);
    ASSERT_EQ(run.code, 0);
    const std::string p_u = "p_u                                                    = ";
    const auto above = std::find(run.report.begin(), run.report.end(), p_u + c.above);
    ASSERT_NE(above, run.report.end()) << c.above;
    EXPECT_NE(std::find(above, run.report.end(), p_u + c.below), run.report.end()) << c.below;
  }
}

TEST(Loess, ZeroDeflectionStoresTheLimitOfTheSecant) {
  Single_Layer(true, 1000, 1000, 1);
  Set_Uniform_Multipliers(0.8, 1.6);
  const LoessReference r = Reference(1000, 24, 1, 0.117);
  const double ei = r.p_u / r.y_ref;
  EXPECT_NEAR(Es_At(5, 0.0), 0.8 * ei / 1.6, 1e-9 * ei);
  EXPECT_NEAR(Es_At(5, 1e-12), 0.8 * ei / 1.6, 1e-6 * ei);  // the secant tends to the same value
  EXPECT_NEAR(Es_At(5, -0.4), 0.8 * r.p(0.25) / 0.4, 1e-9 * ei);
  EXPECT_FALSE(std::isnan(g_Nodes.rd_Node_Es(5)));
}

TEST(Loess, SoilMovementChangesTheDeflectionOnly) {
  Single_Layer(true, 1000, 1000, 1);
  const LoessReference r = Reference(1000, 24, 1, 0.117);
  g_DistLoads.Clear();
  g_Options.b_UseSoilMovement_One = true;
  g_Nodes.rd_SoilMove_AtNode(5) = 0.3;
  g_Nodes.rd_Node_Load_Term.fill(-5.0);
  EXPECT_NEAR(Es_At(5, 0.5), r.p(0.2) / 0.2, 1e-9 * r.p_u);
  EXPECT_EQ(g_Nodes.rd_Node_Load_Term(5), -5.0);
  // Deflection equal to the movement: the limit at zero.
  EXPECT_NEAR(Es_At(5, 0.3), r.p_u / r.y_ref, 1e-9 * r.p_u / r.y_ref);
}

TEST(Loess, NumberOfCyclesAboveTenStops) {
  struct Case {
    double cycles;
    bool stops;
  };
  for (const Case& t : {Case{10, false}, Case{10.1, false}, Case{11, true}, Case{-11, true}, Case{-10, false}}) {
    RunFileCapture files;
    Single_Layer(true, 1000, 1000, t.cycles);
    Es_At(5, 0.1);
    EXPECT_EQ(i_Error_Number, t.stops ? 170 : 0) << t.cycles;
    if (t.cycles == 11) {
      EXPECT_EQ(files.Report(),
                Lines({"", "", "**** Input Data Error No. 70 ****", "",
                       "Problem: Soil layer 1 is a loess and the input value for the number of cycles of loading = "
                       "        11.0",
                       "This value is greater than 10. The soil model for loess is valid only for 1 to 10 cycles of "
                       "loading. ",
                       "Solution: Revise the input data so that the number of cycles of loading is in the range of 1 "
                       "to 10.",
                       "", "", "", "Tarno ended prematurely due to input error number INP00170"}));
      // The block stands in the message file as well.
      const Lines report = files.Report();
      EXPECT_EQ(files.Messages(), Lines(report.begin(), report.end() - 3));
    }
  }
  // A negative number counts by its magnitude: -10 cycles is 10.
  Single_Layer(true, 1000, 1000, -10);
  const double minus_ten = Es_At(5, 1.0);
  Single_Layer(true, 1000, 1000, 10);
  EXPECT_DOUBLE_EQ(Es_At(5, 1.0), minus_ten);
}

TEST(Loess, StaticLoadingAndFewerThanOneCycleUseOneCycle) {
  Single_Layer(true, 1000, 1000, 1);
  const double one = Es_At(5, 1.0);
  // Static loading with a number of cycles left from an earlier cyclic run.
  for (double stale : {0.0, 100.0, 0.01}) {
    Single_Layer(true, 1000, 1000, 1);
    g_Options.b_Loading_Cyclic = false;
    g_Options.rd_Number_of_Cycles = stale;
    EXPECT_DOUBLE_EQ(Es_At(5, 1.0), one) << stale;
    EXPECT_EQ(i_Error_Number, 0) << stale;
  }
  Single_Layer(true, 1000, 1000, 0.5);
  EXPECT_DOUBLE_EQ(Es_At(5, 1.0), one);
}

TEST(Loess, ConeResistanceThroughTheLayer) {
  Single_Layer(true, 500, 1500, 1);
  EXPECT_DOUBLE_EQ(fn_Qc_at_Depth_X(1, 1, 120), 1000);
  EXPECT_DOUBLE_EQ(fn_Qc_at_Depth_X(1, 2, 120), 1000);  // the unit system plays no part
  Set_Soil_Layers({{kSandType, 0, 120}, {kKSLoessType, 120, 120}, {kSandType, 120, 240}});
  Set_Layer_Points(g_SoilProfile.rd_CPT_qc, 2, 800, 900);
  EXPECT_DOUBLE_EQ(fn_Qc_at_Depth_X(2, 1, 120), 800);  // no thickness: the top value
  // The value and the layer's points stay in the curve's scratch values.
  EXPECT_EQ(g_PYWork.rd_PY_Test_Value, 800);
  EXPECT_EQ(g_PYWork.i_PY_Point_Top, 3);
  EXPECT_EQ(g_PYWork.i_PY_Point_Bottom, 4);
}

TEST(Loess, PrintedBlockAndRecords) {
  {
    RunFileCapture files;
    Single_Layer(true, 1000, 1000, 10);
    Set_Printed_Depths({12});
    Compute_PY_Printed_Curves();
    const Lines expected =
        Join({US_Block_Head("p-y Curve for Loess", 1, "         1", "       0.000", "       1.000", "       1.000"),
              {Value_Line("Pile diameter", "      24.000", "in"),
               Value_Line("Depth Adj. Cone tip resistance", "     625.000", "psi"),
               Value_Line("Initial Modulus, Ei", "   33772.516", "psi"), Value_Line("p_u0", "     255.625", "psi"),
               Value_Line("p_u", "    3951.384", "lb/in"),
               Value_Line("Number of Cycles of Loading", "         10.", "cycles")},
              US_Block_Tail_Without_Multipliers(),
              {"       0.02925         778.15629"}});
    const Lines report = files.Report();
    Expect_Report_Begins(report, expected, 15 + 3);
    const Lines plot = files.Plot();
    ASSERT_EQ(plot.size(), 18u);
    EXPECT_EQ(plot[0], Plot_Record("  1.2000000E+01   17",
                                   "Line 7:  Loess p-y curve depth (in), no. p-y points on curve no. 1"));
    const LoessReference r = Reference(625, 24, 10, 0.117);
    std::vector<double> y;
    for (double m : {0.0, 0.25, 0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.0, 6.0, 8.0, 12.0, 16.0, 23.0, 30.0, 40.0, 50.0})
      y.push_back(m * 0.117);
    Expect_Plot_Points(
        plot, y, [&](double v) { return r.p(v); }, "US");
    EXPECT_EQ(plot[17].substr(104), "Line 8(17): y(in), p(lb/in), for Loess");
  }
  RunFileCapture files;
  Single_Layer(false, 7000, 7000, 3);
  Set_Printed_Depths({1.8});
  Compute_PY_Printed_Curves();
  const Lines report = files.Report();
  EXPECT_EQ(Lines_After(report, Value_Line("Cone tip resistance", "    7000.000", "kPa"), 1).size(), 1u);
  EXPECT_EQ(Lines_After(report, Value_Line("Number of Cycles of Loading", "          3.", "cycles"), 1).size(), 1u);
  const Lines plot = files.Plot();
  ASSERT_EQ(plot.size(), 18u);
  EXPECT_EQ(plot[0].substr(104), "Line 7:  Loess p-y curve depth (m), no. p-y points on curve no. 1");
  EXPECT_EQ(plot[4].substr(104), "Line 8(4): y(m),  p(kN/m),  for Loess");
  EXPECT_NEAR(Point_Of(plot[17]).first, 50 * 0.0029718, 1e-9);
}

TEST(Loess, BelowWeakRockInAFullPassOfTheRockAndFieldTestModels) {
  // Weak rock, loess, Piedmont residual soil and vuggy limestone under one pass with
  // zero deflections: each node gets its curve's initial modulus, and the layers below
  // the weak rock are marked below rock (the Piedmont layer counts as rock).
  Set_Soil_Layers(
      {{kWeakRockType, 0, 100}, {kKSLoessType, 100, 200}, {kPiedmontType, 200, 300}, {kVuggyLSType, 300, 400}});
  SoilPropertyProfile& p = g_SoilProfile;
  p.rd_RQD.fill(0.0);
  p.rd_k_rm.fill(0.0);
  for (int32_t c = 1; c <= 4; ++c) Set_Unit_Weight(c, 0.04, 0.04);
  Set_Cohesion(1, 500, 500);
  Set_Layer_Points(p.rd_RQD, 1, 40, 40);
  Set_Layer_Points(p.rd_k_rm, 1, 0.0002, 0.0002);
  g_Layers.rd_k_Top(1) = g_Layers.rd_k_Bottom(1) = 2e5;
  Set_Layer_Points(p.rd_CPT_qc, 2, 900, 900);
  p.i_Field_Test_Type(5) = 1;
  Set_Layer_Points(p.rd_SPT_N, 3, 30, 30);
  Set_Cohesion(4, 1500, 1500);
  Lay_Out_Soil_Pile(40, 400, 24, 24);
  Compute_PY_All_Layers(1);
  EXPECT_EQ(i_Error_Number, 0);
  for (int32_t k = 1; k <= 41; ++k) {
    const double es = g_Nodes.rd_Node_Es(k);
    EXPECT_TRUE(std::isfinite(es) && es > 0) << "node " << k << ": " << es;
  }
  EXPECT_NEAR(g_Nodes.rd_Node_Es(15), 0.409 * 24 * 900 / 0.117, 1e-6);  // loess, 140 in
  EXPECT_DOUBLE_EQ(g_Nodes.rd_Node_Es(25), 24 * 22 * 30.0);             // Piedmont, 240 in
  EXPECT_DOUBLE_EQ(g_Nodes.rd_Node_Es(31), 2000 * 750.0);               // vuggy limestone at its top
  EXPECT_FALSE(g_Layers.b_Layer_Below_Rock(1));
  for (int32_t c = 2; c <= 4; ++c) EXPECT_TRUE(g_Layers.b_Layer_Below_Rock(c)) << c;
  EXPECT_EQ(i_Num_Rock_Layers_Above, 3);
}

}  // namespace
}  // namespace tarno
